// Times each management report, from the selection to a finished PDF file, over generated
// proposals (100 000 by default, or the number given), on the embedded database and on the
// PostgreSQL server named by PGHOST/PGPORT/PGUSER/PGDATABASE when set. Prints one line per report.
#include "db/Connection.h"
#include "print/Relatorios.h"
#include "proposals/GeradorPropostas.h"
#include "relatorios/Medidas.h"
#include "reports/Gerencial.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vortiga;

// For each backend in turn, generates the proposals, fills one Bancada with the connection, the
// report context and an output folder, and passes it to the five report measurements, which report
// through its imprime callback. The exit code is 1 if a backend threw; a skipped one does not
// count as an error.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The count is never below 100: an argument of 50 gives 100, and so does text that is not a
    // number, because atoi then returns 0.
    const int total = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
    std::printf("management reports over %d generated proposals, selection to PDF\n", total);
    int erros = 0;
    for (const std::string& backend : {std::string("sqlite"), std::string("postgres")}) {
        const QString motivo = teste::motivoIndisponivel(backend);
        if (!motivo.isEmpty()) {
            std::printf("%-9s skipped: %s\n", backend.c_str(), qPrintable(motivo));
            continue;
        }
        // The try block is inside the loop so that a failure on one backend still lets the next
        // one run.
        try {
            const teste::BancoTeste banco(backend);
            // Started after the test database is ready, so the time printed covers the generation
            // alone.
            QElapsedTimer t;
            t.start();
            propostas::OpcoesGerador o;
            o.quantas = total;
            const propostas::ResumoGerador r = propostas::geraPropostas(banco.db(), o);
            std::printf("%-9s generated %d proposals, %d rows in %.1f s\n", backend.c_str(), r.propostas, r.linhas,
                        t.elapsed() / 1000.0);
            // Has to live until the last measurement, because its folder is deleted with it.
            QTemporaryDir pasta;
            bancada::Bancada b;
            b.db = banco.db();
            b.contexto.autor = propostas::Autor{QStringLiteral("bench"), QStringLiteral("A"), QString()};
            b.contexto.moedaPadrao = gerencial::moedaPadrao(banco.db(), sessao().Nome_Instalacao);
            b.contexto.hoje = relogio::hoje();
            b.contexto.medidor = &impressao::medidorImpressao();
            b.pasta = pasta.path();
            // Captures backend by reference, which holds because b ends within the same loop pass.
            // A report with zero pages is still listed, with a note.
            b.imprime = [&](const QString& relatorio, double ms, int paginas) {
                std::printf("%-9s %-8s %9.1f ms %6d pages%s\n", backend.c_str(), qPrintable(relatorio), ms, paginas,
                            paginas > 0 ? "" : "  (nothing printed)");
            };
            bancada::medeRap(b);
            bancada::medeRapS(b);
            bancada::medeAep(b);
            bancada::medeApvp(b);
            bancada::medeApvi(b);
        } catch (const std::exception& e) {
            std::printf("%-9s failed: %s\n", backend.c_str(), e.what());
            ++erros;
        }
    }
    return erros == 0 ? 0 : 1;
}
