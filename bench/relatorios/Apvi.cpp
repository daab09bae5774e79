// APV-I timed for the busiest coordinator of the latest year: reading, factors, content, layout
// and the PDF file.
#include "Medidas.h"

#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/Apvi.h"
#include "reports/Gerencial.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>

namespace vortiga::bancada {

void medeApvi(const Bancada& b)
{
    const QStringList anos = gerencial::listaAnos(b.db, b.contexto.hoje);
    if (anos.isEmpty()) {
        // With no year to report on, the line is still printed, with zeros.
        b.imprime(QStringLiteral("APV-I"), 0, 0);
        return;
    }
    const int ano = anos.first().toInt();
    // The coordinator with the most purchase proposals of that year (not timed).
    QSqlQuery q = db::exec(b.db,
                           QStringLiteral("SELECT P.COD_COORDENADOR, C.COD_DIV_VENDAS, COUNT(*) FROM PROPOSTA P "
                                          "JOIN COORDENADOR C ON C.COD_COORDENADOR = P.COD_COORDENADOR "
                                          "WHERE P.CLASSE_PROPOSTA = 'C' AND P.NUM_PROPOSTA LIKE ? "
                                          "GROUP BY P.COD_COORDENADOR, C.COD_DIV_VENDAS ORDER BY 3 DESC"),
                           {QString::number(ano % 10) + QStringLiteral("%")});
    // The pattern bound above holds only the last digit of the year, so 2024 searches for "4%".
    // Rows come with the largest count first, and just the first one is read.
    if (!q.next()) {
        b.imprime(QStringLiteral("APV-I"), 0, 0);
        return;
    }
    // The division comes from the query's second column and the coordinator from its first. Both
    // are trimmed so that padding in the columns does not end up in the report's selection.
    const gerencial::EntradasApvi e{q.value(1).toString().trimmed(), QStringLiteral("US$"), ano,
                                    q.value(0).toString().trimmed()};
    // Kept in a variable because two steps ask questions: the currency factors and, after them,
    // the plan factor. Both get "2".
    const gerencial::Perguntador responde = [](const gerencial::PerguntaFator&) {
        return std::optional<QString>(QStringLiteral("2"));
    };

    QElapsedTimer t;
    t.start();
    const gerencial::DadosApvi dados = gerencial::leApvi(b.db, e, b.contexto);
    const gerencial::Fatores fatores =
        gerencial::pedeFatores(gerencial::moedasApvi(dados), e.moeda, b.contexto.moedaPadrao, responde);
    // Needs the factors already collected, so it must follow pedeFatores.
    const Decimal fatorPlano = gerencial::fatorPlanoApvi(fatores, e.moeda, responde);
    const gerencial::ConteudoApvi c =
        gerencial::conteudoApvi(e, dados, fatores, fatorPlano, b.contexto.idioma, b.contexto.hoje);
    const relatorio::Documento doc = gerencial::documentoApvi(b.db, c, b.contexto.medidor);
    // An empty document is not sent to the PDF writer. In that case, or when saving fails, the
    // line shows zero pages next to the time actually spent.
    const bool ok = !doc.vazio() && impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(QStringLiteral("APV-I.pdf")), doc);
    b.imprime(QStringLiteral("APV-I"), double(t.nsecsElapsed()) / 1e6, ok ? int(doc.paginas.size()) : 0);
}

} // namespace vortiga::bancada
