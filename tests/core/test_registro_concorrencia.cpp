// Enquiries registered at the same time from several workstations of one sales division: every
// one gets its own number and the division's counter advances once per enquiry.
#include "db/Sql.h"
#include "proposals/Registro.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QSet>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

// Apart from the station number in the client's names and the contact, every enquiry is identical,
// so the threads differ in nothing else they register.
Consulta consulta(int estacao)
{
    Consulta c;
    c.nomeFantasia = QStringLiteral("CLIENTE %1").arg(estacao);
    c.razaoSocial = QStringLiteral("Cliente da estação %1").arg(estacao);
    c.endereco1 = QStringLiteral("Rua B, 1");
    c.municipio = QStringLiteral("Santos");
    c.cep = QStringLiteral("11000-000");
    c.uf = QStringLiteral("SP");
    c.pais = QStringLiteral("BRASIL");
    c.contato = QStringLiteral("CONTATO %1").arg(estacao);
    c.depto = QStringLiteral("COMPRAS");
    c.ufProjeto = QStringLiteral("SP");
    c.moeda = QStringLiteral("R$");
    c.padraoUnitario = QStringLiteral("SI");
    c.dataVencimento = QStringLiteral("01/06/30");
    c.quantidadeItens = QStringLiteral("1");
    c.codCoordenador = QStringLiteral("101");
    c.codOrcamentista = QStringLiteral("1011");
    return c;
}

} // namespace

class RegistroConcorrente : public teste::TesteBanco {};

TEST_P(RegistroConcorrente, EstacoesDeUmaDivisaoTomamNumerosDistintos)
{
    BancoTeste b(GetParam());
    const bool servidor = b.config().isServer();
    // A server backend gets 8 × 500 = 4000 enquiries, any other 4 × 25 = 100.
    const int estacoes = servidor ? 8 : 4;
    const int porEstacao = servidor ? 500 : 25;
    // Read once and shared by all threads, so that a run passing midnight at the year's end still
    // uses one counter row and one date for its numbers.
    const QDate hoje = relogio::hoje();
    const auto contador = [&b, &hoje] {
        return db::scalar(b.db(), "SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'",
                          {hoje.year()})
            .toInt();
    };
    // The counter holds the next number to give: from 120, a run of 100 should take 120 to 219 and
    // leave 220.
    const int antes = contador();
    const int propostasAntes = db::scalar(b.db(), "SELECT COUNT(*) FROM PROPOSTA").toInt();

    // Each thread writes only to its own element and the vectors are never resized while threads
    // run, so no lock is needed.
    std::vector<QStringList> numeros(static_cast<size_t>(estacoes));
    std::vector<QString> falhas(static_cast<size_t>(estacoes));
    std::latch largada(estacoes);
    std::vector<std::thread> fios;
    for (int i = 0; i < estacoes; ++i)
        fios.emplace_back([&, i] {
            db::AliasConfig cfg = b.config();
            // A Qt connection belongs to the thread that opened it, hence one alias per station.
            cfg.alias = QStringLiteral("estacao_registro_%1").arg(i);
            const db::OpenResult aberto = db::openAlias(cfg);
            // Reached even when the opening failed: returning earlier would leave the count above
            // zero and the other threads waiting for ever.
            largada.arrive_and_wait();
            if (!aberto.ok) {
                falhas[static_cast<size_t>(i)] = aberto.message;
                return;
            }
            {
                // The enclosing block destroys this handle and the Registrador before closeAlias,
                // as Qt wants no copy in use when a connection is removed.
                const QSqlDatabase d = db::database(cfg.alias);
                const Consulta c = consulta(i);
                // An exception leaving a thread's function would end the whole process, so the
                // message is kept for the main thread to check.
                try {
                    Registrador r(d);
                    for (int n = 0; n < porEstacao; ++n)
                        numeros[static_cast<size_t>(i)] << r.registra(c, hoje);
                } catch (const db::DbError& e) {
                    falhas[static_cast<size_t>(i)] = e.message();
                }
            }
            db::closeAlias(cfg.alias);
        });
    for (std::thread& f : fios)
        f.join();

    // The set drops repeats, so a number given twice leaves it smaller than the total.
    QSet<QString> todos;
    for (int i = 0; i < estacoes; ++i) {
        EXPECT_EQ(falhas[static_cast<size_t>(i)], "") << i;
        EXPECT_EQ(numeros[static_cast<size_t>(i)].size(), porEstacao) << i;
        for (const QString& n : numeros[static_cast<size_t>(i)])
            todos.insert(n);
    }
    const int total = estacoes * porEstacao;
    EXPECT_EQ(todos.size(), total);
    EXPECT_EQ(contador(), antes + total);
    EXPECT_EQ(db::scalar(b.db(), "SELECT COUNT(*) FROM PROPOSTA").toInt(), propostasAntes + total);
    // With the size already checked, finding each number from antes on proves the run has no gaps.
    for (int k = antes; k < antes + total; ++k)
        EXPECT_TRUE(todos.contains(numeroProposta(hoje, "SE", k))) << k;
}

INSTANTIATE_TEST_SUITE_P(Bancos, RegistroConcorrente, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
