/*
 * Times the AEP-D and AEP-I reports from the database read to the saved PDF and passes one result
 * per report to the bench's print callback. The division, currency and ten-year window are chosen
 * before either clock starts, so both reports work on the same selection. Each then goes through
 * the same chain: read, answer the currency factor questions with a fixed value, build the
 * content, lay it out and save. AEP-D runs the chain once, while AEP-I reads once and repeats the
 * remaining steps for each coordinator of the division.
 */
#include "Medidas.h"

#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/AepD.h"
#include "reports/AepI.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace vortiga::bancada {

namespace {

// Answers every factor question with "2", so the run needs no user and does the same conversions
// each time.
gerencial::Fatores fatoresBancada(const QStringList& moedas, const QString& escolhida, const QString& padrao)
{
    return gerencial::pedeFatores(moedas, escolhida, padrao, [](const gerencial::PerguntaFator&) {
        return std::optional<QString>(QStringLiteral("2"));
    });
}

} // namespace

void medeAep(const Bancada& b)
{
    const auto divisoes = gerencial::listaDivisoes(b.db);
    // Without divisions there is nothing to select, yet both reports still get their line, with
    // zero time and pages.
    if (divisoes.empty()) {
        b.imprime(QStringLiteral("AEP-D"), 0, 0);
        b.imprime(QStringLiteral("AEP-I"), 0, 0);
        return;
    }
    // The division with the most proposals (characters 4 and 5 of the number).
    QString divisao = divisoes.front().first;
    QSqlQuery q = db::exec(b.db, QStringLiteral("SELECT SUBSTR(NUM_PROPOSTA, 4, 2) AS D, COUNT(*) AS N FROM PROPOSTA "
                                                "GROUP BY SUBSTR(NUM_PROPOSTA, 4, 2) ORDER BY COUNT(*) DESC"));
    while (q.next()) {
        const QString d = q.value(0).toString();
        // The characters cut from a proposal number need not be a listed division, so the rows are
        // walked from the largest count down to the first listed one. With "07" at 90 proposals
        // but unlisted and "03" at 40 and listed, "03" is taken; with no match the first listed
        // division stays.
        if (std::any_of(divisoes.begin(), divisoes.end(), [&d](const auto& x) { return x.first == d; })) {
            divisao = d;
            break;
        }
    }
    const QString moeda = b.contexto.moedaPadrao.isEmpty() ? QStringLiteral("US$") : b.contexto.moedaPadrao;
    const QDate fim = b.contexto.hoje;
    const QDate inicio = fim.addYears(-10);
    const relatorio::Opcoes opcoes = gerencial::opcoesRelatorio(b.db, 0, b.contexto.medidor);

    {
        QElapsedTimer t;
        t.start();
        gerencial::EntradasAepD e{divisao, moeda, inicio, fim};
        const gerencial::DadosAepD dados = gerencial::leAepD(b.db, e, b.contexto);
        const gerencial::Fatores f = fatoresBancada(gerencial::moedasAepD(dados), moeda, b.contexto.moedaPadrao);
        const gerencial::ConteudoAepD ct = gerencial::conteudoAepD(e, dados, f, b.contexto);
        relatorio::Relatorio r = gerencial::layoutAepD(ct);
        const relatorio::Documento doc = relatorio::monta(r, opcoes);
        impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(QStringLiteral("AEP-D.pdf")), doc);
        b.imprime(QStringLiteral("AEP-D"), double(t.nsecsElapsed()) / 1e6, int(doc.paginas.size()));
    }
    {
        QElapsedTimer t;
        t.start();
        gerencial::EntradasAepI e;
        e.divisao = divisao;
        e.moeda = moeda;
        e.inicio = inicio;
        e.fim = fim;
        // The coordinator list is fetched after the clock starts, so this query counts towards the
        // AEP-I time.
        for (const auto& [codigo, nome] : gerencial::listaCoordenadores(b.db, divisao))
            e.coordenadores << codigo;
        const gerencial::DadosAepI dados = gerencial::leAepI(b.db, e, b.contexto);
        int paginas = 0;
        for (const QString& codigo : e.coordenadores) {
            const auto linhas = gerencial::propostasDoCoordenador(dados, codigo);
            const gerencial::Fatores f = fatoresBancada(gerencial::moedasAepI(linhas), moeda, b.contexto.moedaPadrao);
            const gerencial::ConteudoAepI ct =
                gerencial::conteudoAepI(e, codigo, dados.nomes.value(codigo), linhas, f, b.contexto);
            relatorio::Relatorio r = gerencial::layoutAepI(ct);
            const relatorio::Documento doc = relatorio::monta(r, opcoes);
            // A coordinator with an empty document gets no file and adds no pages, though the time
            // spent on it still counts. Documents of 3, 0 and 2 pages leave two files and a total
            // of 5.
            if (doc.vazio())
                continue;
            impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(QStringLiteral("AEP-I-%1.pdf").arg(codigo)), doc);
            paginas += int(doc.paginas.size());
        }
        b.imprime(QStringLiteral("AEP-I"), double(t.nsecsElapsed()) / 1e6, paginas);
    }
}

} // namespace vortiga::bancada
