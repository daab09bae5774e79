// Enquiries registered per second from one and from eight clients at once, all in one sales
// division (the counter row they share is the point of contention): on an embedded database in a
// temporary file, and on the PostgreSQL server named by PGHOST/PGPORT/PGUSER/PGDATABASE when set.
#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Registro.h"
#include "support/BancoTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace vortiga;

namespace {

// Only the two customer names and the contact depend on `cliente`; the rest, coordinator included,
// is the same for all clients.
propostas::Consulta consulta(int cliente)
{
    propostas::Consulta c;
    c.nomeFantasia = QStringLiteral("BENCH %1").arg(cliente);
    c.razaoSocial = QStringLiteral("Cliente de medida %1").arg(cliente);
    c.endereco1 = QStringLiteral("Rua C, 3");
    c.municipio = QStringLiteral("Santos");
    c.cep = QStringLiteral("11000-000");
    c.uf = QStringLiteral("SP");
    c.pais = QStringLiteral("BRASIL");
    c.contato = QStringLiteral("CONTATO %1").arg(cliente);
    c.depto = QStringLiteral("COMPRAS");
    c.ufProjeto = QStringLiteral("SP");
    c.moeda = QStringLiteral("R$");
    c.padraoUnitario = QStringLiteral("SI");
    c.dataVencimento = QStringLiteral("01/06/30");
    c.quantidadeItens = QStringLiteral("2");
    c.codCoordenador = QStringLiteral("101");
    c.codOrcamentista = QStringLiteral("1011");
    return c;
}

// Registers `porCliente` enquiries from each of `clientes` connections at once; enquiries per
// second, or a negative number after a failure (printed).
double mede(const teste::BancoTeste& banco, int clientes, int porCliente)
{
    // Each thread writes only its own slot and the vector is not resized while they run, so no
    // lock is needed. It is read after the joins.
    std::vector<std::string> falhas(static_cast<size_t>(clientes));
    // Counts the clients and the main thread: eight clients need nine arrivals before any of them
    // goes on.
    std::latch largada(clientes + 1);
    std::vector<std::thread> fios;
    // `i` is copied because the loop changes it while the threads run; the rest may be captured by
    // reference since all threads are joined before this function returns.
    for (int i = 0; i < clientes; ++i)
        fios.emplace_back([&, i] {
            db::AliasConfig cfg = banco.config();
            // A Qt SQL connection may be used only in the thread that made it, so each thread
            // opens its own under its own alias.
            cfg.alias = QStringLiteral("bench_numbering_%1").arg(i);
            const db::OpenResult aberto = db::openAlias(cfg);
            // Reached even when opening failed; a thread that left earlier would keep the others
            // and the main thread waiting for ever.
            largada.arrive_and_wait();
            if (!aberto.ok) {
                falhas[static_cast<size_t>(i)] = aberto.message.toStdString();
                return;
            }
            {
                // The inner block ends the life of this handle and of the registrar before the
                // alias is closed.
                const QSqlDatabase d = db::database(cfg.alias);
                const propostas::Consulta c = consulta(i);
                try {
                    propostas::Registrador r(d);
                    for (int n = 0; n < porCliente; ++n)
                        r.registra(c);
                } catch (const db::DbError& e) {
                    falhas[static_cast<size_t>(i)] = e.message().toStdString();
                }
            }
            db::closeAlias(cfg.alias);
        });
    QElapsedTimer relogio;
    largada.arrive_and_wait();
    // Started once everyone has arrived, so opening the connections is not timed; closing them is,
    // as it happens before the threads end.
    relogio.start();
    for (std::thread& f : fios)
        f.join();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    // One failed client spoils the whole measurement, because fewer enquiries were registered than
    // the rate assumes.
    for (const std::string& f : falhas)
        if (!f.empty()) {
            std::printf("  failed: %s\n", f.c_str());
            return -1;
        }
    // Eight clients with 100 enquiries each in 0.5 s give 1600 per second.
    return clientes * porCliente / segundos;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // At least 8, so that each of eight clients has one enquiry to register.
    const int total = argc > 1 ? std::max(8, std::atoi(argv[1])) : 800;
    std::printf("enquiries registered in one division, %d per run\n", total);
    int erros = 0;
    for (const std::string& backend : {std::string("sqlite"), std::string("postgres")}) {
        const QString motivo = teste::motivoIndisponivel(backend);
        if (!motivo.isEmpty()) {
            std::printf("%-9s skipped: %s\n", backend.c_str(), qPrintable(motivo));
            continue;
        }
        try {
            // Both client counts use the same database, so the run with eight starts with the
            // enquiries of the first already stored.
            const teste::BancoTeste banco(backend);
            for (int clientes : {1, 8}) {
                // The division drops the remainder: 803 gives eight clients 100 each. The rate
                // stays right because it is computed from the enquiries per client.
                const double taxa = mede(banco, clientes, total / clientes);
                // The reason was already printed by `mede`, so the failure is only counted.
                if (taxa < 0)
                    ++erros;
                else
                    std::printf("%-9s %d client%s %10.1f enquiries/s\n", backend.c_str(), clientes,
                                clientes == 1 ? " " : "s", taxa);
            }
        } catch (const std::exception& e) {
            std::printf("%-9s failed: %s\n", backend.c_str(), e.what());
            ++erros;
        }
    }
    return erros == 0 ? 0 : 1;
}
