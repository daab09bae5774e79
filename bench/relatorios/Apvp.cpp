// Sales versus proposals per division, segment and coordinator over the current year: the
// division, segment and coordinator with the most proposals of the year are chosen (outside the
// timing), then each report is timed from its selection to the finished PDF.
#include "Medidas.h"

#include "print/Relatorios.h"
#include "reports/ApvpD.h"
#include "reports/ApvpI.h"
#include "reports/ApvpS.h"

#include <QDir>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace vortiga::bancada {

namespace {

// Collects the currencies found in the lines read and answers each factor question with "1", so no
// user is needed.
gerencial::Fatores fatoresApvp(const std::vector<gerencial::PropostaLida>& linhas, const QString& moeda,
                               const QString& padrao)
{
    return gerencial::pedeFatores(gerencial::moedasApvp(linhas), moeda, padrao, [](const gerencial::PerguntaFator&) {
        return std::optional<QString>(QStringLiteral("1"));
    });
}

// Times one report. The clock starts before `executa` is called, so the reading, factors and
// content done inside the callback are counted along with layout and PDF. An empty document writes
// no file and is printed with zero pages. `codigo` serves both as the printed name and as the file
// name.
void mede(const Bancada& b, const QString& codigo,
          const std::function<gerencial::ConteudoApvp(const gerencial::ContextoRelatorio&)>& executa)
{
    QElapsedTimer t;
    t.start();
    auto c = std::make_shared<const gerencial::ConteudoApvp>(executa(b.contexto));
    const relatorio::Documento doc = gerencial::documentoApvp(b.db, c, b.contexto.medidor);
    if (!doc.vazio())
        impressao::salvaDocumentoPdf(QDir(b.pasta).filePath(codigo + QStringLiteral(".pdf")), doc);
    b.imprime(codigo, double(t.nsecsElapsed()) / 1e6, int(doc.paginas.size()));
}

} // namespace

void medeApvp(const Bancada& b)
{
    const int ano = b.contexto.hoje.year();
    const QString moeda = b.contexto.moedaPadrao.isEmpty() ? QStringLiteral("R$") : b.contexto.moedaPadrao;

    // The division and the coordinator with the most proposals of the year.
    QString divisao;
    // Candidates are ranked by the report's own reading, so the count is exactly the number of
    // lines the report would get. The empty-string test takes the first division even when it has
    // no lines, and the strict comparison keeps the earlier one on a tie: counts of 0, 4 and 4
    // choose the second.
    std::size_t maisD = 0;
    for (const auto& [codigo, nome] : gerencial::listaDivisoes(b.db)) {
        const std::size_t n = gerencial::leApvpD(b.db, {codigo, ano, moeda}, b.contexto).size();
        if (divisao.isEmpty() || n > maisD) {
            divisao = codigo;
            maisD = n;
        }
    }
    QString coordenador;
    std::size_t maisI = 0;
    // Searches only inside the division just chosen, so this loop must come after that one. If the
    // division has no coordinators, the code stays empty.
    for (const auto& [codigo, nome] : gerencial::listaCoordenadores(b.db, divisao)) {
        const std::size_t n = gerencial::leApvpI(b.db, {divisao, codigo, ano, moeda}, b.contexto).size();
        if (coordenador.isEmpty() || n > maisI) {
            coordenador = codigo;
            maisI = n;
        }
    }
    // Segments are ranked over the whole database, independently of the division chosen above.
    QString segmento;
    std::size_t maisS = 0;
    for (const QString& s : gerencial::listaSegmentos(b.db)) {
        const std::size_t n = gerencial::leApvpS(b.db, {s, ano, moeda}, b.contexto).size();
        if (segmento.isEmpty() || n > maisS) {
            segmento = s;
            maisS = n;
        }
    }

    const gerencial::EntradasApvpD d{divisao, ano, moeda};
    // Reads the lines again instead of reusing those of the search, so that the read is part of
    // the measured time; the objective is fetched inside the clock too. Capturing by reference
    // works because `mede` calls the callback before it returns.
    mede(b, QStringLiteral("APVP-D"), [&](const gerencial::ContextoRelatorio& ctx) {
        const auto l = gerencial::leApvpD(b.db, d, ctx);
        return gerencial::conteudoApvpD(l, fatoresApvp(l, moeda, ctx.moedaPadrao), d, ctx,
                                        gerencial::objetivoApvpD(b.db, d));
    });
    const gerencial::EntradasApvpS s{segmento, ano, moeda};
    mede(b, QStringLiteral("APVP-S"), [&](const gerencial::ContextoRelatorio& ctx) {
        const auto l = gerencial::leApvpS(b.db, s, ctx);
        return gerencial::conteudoApvpS(l, fatoresApvp(l, moeda, ctx.moedaPadrao), s, ctx,
                                        gerencial::objetivoApvpS(b.db, s));
    });
    const gerencial::EntradasApvpI i{divisao, coordenador, ano, moeda};
    // Besides the lines and the objective, this report looks up the coordinator's name, which also
    // counts in its time.
    mede(b, QStringLiteral("APVP-I"), [&](const gerencial::ContextoRelatorio& ctx) {
        const auto l = gerencial::leApvpI(b.db, i, ctx);
        return gerencial::conteudoApvpI(l, fatoresApvp(l, moeda, ctx.moedaPadrao), i, ctx,
                                        gerencial::objetivoApvpI(b.db, i),
                                        gerencial::nomeCoordenador(b.db, coordenador));
    });
}

} // namespace vortiga::bancada
