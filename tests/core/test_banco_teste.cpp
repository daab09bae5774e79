// The test databases themselves: each one is a fresh copy of the demo database, separate from
// the others, and goes with its object.
#include "db/Sql.h"
#include "install/Instalacao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Adds nothing to the shared fixture; the class exists to give these tests a suite name that can
// be instantiated per backend. It holds no database, because the tests open and destroy their own
// to see what happens at each step.
class BancoDeTeste : public teste::TesteBanco {};

int usuarios(const BancoTeste& b)
{
    return db::scalar(b.db(), "SELECT COUNT(*) FROM USUARIO").toInt();
}

TEST_P(BancoDeTeste, CadaBancoEUmaCopiaNovaESeparada)
{
    // Declared outside the block because the count must outlive the first database, which is
    // destroyed at the closing brace.
    int inicial = 0;
    {
        BancoTeste b(GetParam());
        inicial = usuarios(b);
        ASSERT_GT(inicial, 0);
        db::exec(b.db(), "INSERT INTO USUARIO (LOGIN_USUARIO, CARGO_USUARIO) VALUES ('OUTRO', 'C')");
        EXPECT_EQ(usuarios(b), inicial + 1);
    }
    // A later database does not see the row; two open at once do not share it either.
    BancoTeste b(GetParam());
    // Open at the same time as b, so it is given a third argument of its own where b keeps the
    // default.
    BancoTeste c(GetParam(), true, QStringLiteral("teste_segundo"));
    EXPECT_EQ(usuarios(b), inicial);
    db::exec(c.db(), "DELETE FROM USUARIO");
    EXPECT_EQ(usuarios(b), inicial);
    EXPECT_EQ(usuarios(c), 0);
    // The copy already has the newest schema version the program knows, so a test can query it
    // without migrating first.
    EXPECT_EQ(db::versaoAtual(b.db()), db::versaoConhecida());
}

TEST_P(BancoDeTeste, PastasDaInstalacaoNoBancoDoTeste)
{
    BancoTeste b(GetParam());
    const Instalacao inst = carregaInstalacao(b.db(), "WQB");
    ASSERT_TRUE(inst.existe);
    for (const QString& pasta : {inst.pastaRtf, inst.pastaRtfEst}) {
        // The slash matters: without it a sibling folder whose name merely begins with the test's
        // folder name would pass.
        EXPECT_TRUE(pasta.startsWith(b.pasta() + QLatin1Char('/'))) << pasta.toStdString();
        EXPECT_TRUE(QDir(pasta).exists()) << pasta.toStdString();
    }
}

TEST_P(BancoDeTeste, SemCriarOBancoFicaVazio)
{
    BancoTeste b(GetParam(), false);
    EXPECT_TRUE(b.db().isOpen());
    EXPECT_TRUE(b.db().tables(QSql::Tables).isEmpty());
    EXPECT_EQ(db::versaoAtual(b.db()), 0);
}

TEST_P(BancoDeTeste, BancoDoServidorSaiComOObjeto)
{
    if (GetParam() != "postgres")
        GTEST_SKIP() << "an SQLite database goes with its temporary folder";
    QString nome;
    {
        BancoTeste b(GetParam(), false);
        // The name is read while the object lives; afterwards pg_database, which lists the
        // databases of the whole server, is asked through another connection.
        nome = b.config().database;
    }
    BancoTeste outro(GetParam(), false);
    EXPECT_NE(outro.config().database, nome);
    EXPECT_EQ(db::scalar(outro.db(), "SELECT COUNT(*) FROM pg_database WHERE datname = ?", {nome}).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, BancoDeTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

TEST(ImpedimentoDeBanco, BackendDesconhecidoFalha)
{
    const teste::Impedimento i = teste::impedimento("oracle");
    EXPECT_TRUE(i.falha);
    EXPECT_FALSE(i.vazio());
    EXPECT_THROW(BancoTeste b("oracle"), std::runtime_error);
    EXPECT_TRUE(teste::impedimento("sqlite").vazio());
}

} // namespace
