// RAP-I, RAP-D and RAP-M over the last twelve months: read, content, layout and PDF, timed.
#include "Medidas.h"

#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/RapD.h"
#include "reports/RapI.h"
#include "reports/RapM.h"
#include "session/Relogio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <exception>

namespace vortiga::bancada {

namespace {

// Every factor question answered "2".
gerencial::Fatores fatoresDaBancada(const std::vector<gerencial::PropostaRap>& linhas, const QString& escolhida,
                                    const QString& padrao)
{
    // One entry per proposal line goes into the list, so a currency used by several lines appears
    // several times.
    QStringList moedas;
    for (const gerencial::PropostaRap& p : linhas)
        moedas << p.moeda;
    return gerencial::pedeFatores(moedas, escolhida, padrao,
                                  [](const gerencial::PerguntaFator&) { return std::optional<QString>(QStringLiteral("2")); });
}

// Writes the PDF and returns its page count. An empty document leaves no file and returns 0, which
// is what the printed line then shows.
int salva(const Bancada& b, const relatorio::Documento& doc, const QString& nome)
{
    if (doc.vazio())
        return 0;
    impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(nome + QStringLiteral(".pdf")), doc);
    return int(doc.paginas.size());
}

// The model of the latest proposal line, as a user would type it.
QString modeloRecente(const Bancada& b)
{
    // Only the first row is used: the highest proposal number and, within it, the highest version.
    // Without any model the result is an empty string.
    QSqlQuery q = db::exec(b.db, QStringLiteral("SELECT MODELO FROM LINHA_PROPOSTA WHERE MODELO IS NOT NULL AND "
                                                "MODELO <> '' ORDER BY NUM_PROPOSTA DESC, VERSAO_PROPOSTA DESC"));
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace

// Runs the three reports one after the other, each in its own try block. An exception in one is
// printed as that report's line, with its message and zeros, and the next report still runs.
void medeRap(const Bancada& b)
{
    const QDate hoje = b.contexto.hoje.isValid() ? b.contexto.hoje : relogio::hoje();
    // The prefix is the last digit of the year followed by the month in two digits, so March 2024
    // gives "403". The padding keeps the length at three characters for every month.
    const QString atual = QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
    // Going back 11 months and including the current one makes twelve: from "403" the window
    // starts at "304", April 2023. If no earlier prefix can be formed, the window shrinks to the
    // current month.
    const QString inicial = gerencial::prefixoAnterior(atual, 11).value_or(atual);
    const auto divisoes = gerencial::listaDivisoes(b.db);
    // Takes the first division listed, whatever its number of proposals. RAP-I and RAP-D share it.
    const QString divisao = divisoes.empty() ? QString() : divisoes.front().first;
    const QString moeda = b.contexto.moedaPadrao.isEmpty() ? QStringLiteral("R$") : b.contexto.moedaPadrao;

    // RAP-I: the division's coordinator with the most rows.
    try {
        QElapsedTimer t;
        t.start();
        gerencial::EntradasRapI e;
        e.divisao = divisao;
        e.moeda = moeda;
        e.prefixoInicial = inicial;
        e.prefixoFinal = atual;
        std::vector<gerencial::PropostaRap> melhor;
        QString codigo;
        for (const auto& [c, nome] : gerencial::listaCoordenadores(b.db, divisao)) {
            auto l = gerencial::leRapI(b.db, e, c, b.contexto);
            // Because of >=, the first coordinator is accepted even with no rows, so `codigo` is
            // set whenever the division has a coordinator. On a tie the later one wins: sizes 5, 8
            // and 8 choose the third.
            if (l.size() >= melhor.size()) {
                melhor = std::move(l);
                codigo = c;
            }
        }
        t.restart(); // the coordinator search is not part of a run: time one run of the chosen one
        // The rows kept in `melhor` served only to compare sizes; reading them again puts the read
        // inside the measured time.
        const auto linhas = gerencial::leRapI(b.db, e, codigo, b.contexto);
        const gerencial::Fatores f = fatoresDaBancada(linhas, moeda, b.contexto.moedaPadrao);
        const gerencial::ConteudoRap c =
            gerencial::conteudoRapI(e, gerencial::nomeCoordenador(b.db, codigo), linhas, f, b.contexto);
        // Layout and saving both happen within this call, so they are finished before the elapsed
        // time is taken.
        const int paginas = salva(b, gerencial::documentoRapI(b.db, c, b.contexto.medidor), QStringLiteral("RAP-I"));
        b.imprime(QStringLiteral("RAP-I"), double(t.nsecsElapsed()) / 1e6, paginas);
    } catch (const std::exception& erro) {
        b.imprime(QStringLiteral("RAP-I ") + QString::fromUtf8(erro.what()), 0, 0);
    }

    try {
        QElapsedTimer t;
        t.start();
        gerencial::EntradasRapD e;
        e.divisao = divisao;
        e.moeda = moeda;
        e.prefixoInicial = inicial;
        e.prefixoFinal = atual;
        // Covers the whole division in one read, so no coordinator search precedes it and the
        // clock needs no restart.
        const auto linhas = gerencial::leRapD(b.db, e, b.contexto);
        const gerencial::Fatores f = fatoresDaBancada(linhas, moeda, b.contexto.moedaPadrao);
        const gerencial::ConteudoRap c = gerencial::conteudoRapD(e, linhas, f, b.contexto);
        const int paginas = salva(b, gerencial::documentoRapD(b.db, c, b.contexto.medidor), QStringLiteral("RAP-D"));
        b.imprime(QStringLiteral("RAP-D"), double(t.nsecsElapsed()) / 1e6, paginas);
    } catch (const std::exception& erro) {
        b.imprime(QStringLiteral("RAP-D ") + QString::fromUtf8(erro.what()), 0, 0);
    }

    try {
        QElapsedTimer t;
        t.start();
        gerencial::EntradasRapM e;
        e.prefixoInicial = inicial;
        e.prefixoFinal = atual;
        // This lookup runs after the clock has started, so its query is included in the RAP-M
        // time.
        e.modelo = modeloRecente(b);
        const auto linhas = gerencial::leRapM(b.db, e, b.contexto);
        // Unlike the two reports above, the content is built without currency factors, so no
        // questions are answered here.
        const gerencial::ConteudoRapM c = gerencial::conteudoRapM(e, linhas, b.contexto);
        const int paginas = salva(b, gerencial::documentoRapM(c, b.contexto.medidor), QStringLiteral("RAP-M"));
        b.imprime(QStringLiteral("RAP-M"), double(t.nsecsElapsed()) / 1e6, paginas);
    } catch (const std::exception& erro) {
        b.imprime(QStringLiteral("RAP-M ") + QString::fromUtf8(erro.what()), 0, 0);
    }
}

} // namespace vortiga::bancada
