/*
 * Times RAP-S for the month of the bench's date, from the database read to the saved PDF. The
 * month's window is worked out first because the segment with the most proposals is searched
 * within it, before the clock starts. A single call then produces the document, taking "1" as the
 * answer to each factor question.
 */
#include "Medidas.h"

#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/RapS.h"
#include "session/Relogio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>

namespace vortiga::bancada {

namespace {

// The segment with the most proposals registered in the window (chosen before the timing).
QString segmentoMaisCheio(const QSqlDatabase& db, const gerencial::JanelaRapS& j)
{
    // The window is half-open: a proposal dated exactly `depois` is left out. Segments with equal
    // counts are ordered by name, so the choice is repeatable.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT C.SEGMENTO_MERCADO, COUNT(*) FROM PROPOSTA P JOIN CLIENTES C ON "
                                          "C.NOME_FANTASIA = P.NOME_FANTASIA WHERE P.DATA_CONSULTA >= ? AND "
                                          "P.DATA_CONSULTA < ? AND C.SEGMENTO_MERCADO IS NOT NULL GROUP BY "
                                          "C.SEGMENTO_MERCADO ORDER BY 2 DESC, 1"),
                           {j.inicio, j.depois});
    if (q.next())
        return q.value(0).toString();
    // With no proposal in the window, the first listed segment is used, or an empty string if
    // there are none.
    const QStringList l = gerencial::listaSegmentos(db);
    return l.isEmpty() ? QString() : l.first();
}

} // namespace

void medeRapS(const Bancada& b)
{
    const QDate hoje = b.contexto.hoje.isValid() ? b.contexto.hoje : relogio::hoje();
    gerencial::EntradasRapS e;
    e.mes = hoje.month();
    e.ano = hoje.year();
    e.moeda = b.contexto.moedaPadrao.isEmpty() ? QStringLiteral("R$") : b.contexto.moedaPadrao;
    e.classe = gerencial::Classe::Geral;
    const auto janela = gerencial::janelaRapS(e.mes, e.ano);
    // Without a valid window the function returns before anything is timed or printed.
    if (!janela)
        return;
    e.segmento = segmentoMaisCheio(b.db, *janela);

    QElapsedTimer t;
    t.start();
    const relatorio::Documento doc =
        gerencial::documentoRapS(b.db, e, b.contexto, [](const gerencial::PerguntaFator&) {
            return std::optional<QString>(QStringLiteral("1"));
        });
    if (!doc.vazio())
        impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(QStringLiteral("RAP-S.pdf")), doc);
    b.imprime(QStringLiteral("RAP-S"), double(t.nsecsElapsed()) / 1e6, int(doc.paginas.size()));
}

} // namespace vortiga::bancada
