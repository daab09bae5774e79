// The accessory catalogue register: the description's two parts, the weight shown with a decimal
// comma and read back as a number, a save that never touches a price, refusals that write nothing,
// and the delete; on SQLite and PostgreSQL.
#include "cadastros/AcessoriosCadastro.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace vortiga;
using namespace vortiga::cadastros;
using teste::BancoTeste;

// Two plain tests check the pure text helpers without a database; the rest run on a fixture that
// opens a test database for the backend under test and seeds two accessories. Each save or delete
// is given the `lido` state that leItemCatalogoLido has just read for the same code. The outcome
// is then checked mostly through linha(), which reads the raw row, so a mistake shared by the
// catalogue's reader and writer cannot hide itself.
TEST(PartesDescricao, PrimeirosDezenoveEOsVinteEUmSeguintes)
{
    const QString d45 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi"); // 45 characters
    ASSERT_EQ(d45.size(), 45);
    const QString d40 = d45.left(40);
    struct Caso {
        QString descricao, desc, txt;
    };
    // The cases surround the cut at 19: exactly 19 characters leave the second part empty, and 20
    // put a single "T" there. The accented case shows that characters are counted, not UTF-8
    // bytes: "ACOPLAMENTO ELÁSTIC" is 19 characters but 20 bytes.
    const Caso casos[] = {
        {d45, d45.left(19), d45.mid(19, 21)}, // characters 41 to 45 in neither part
        {d40, d40.left(19), d40.mid(19)},
        {QStringLiteral("VALVULA 2"), QStringLiteral("VALVULA 2"), QString()},
        {QStringLiteral("0123456789"), QStringLiteral("0123456789"), QString()},
        {d45.left(19), d45.left(19), QString()},
        {d45.left(20), d45.left(19), QStringLiteral("T")},
        {QString(), QString(), QString()},
        {QStringLiteral("ACOPLAMENTO ELÁSTICO ÇÃO"), QStringLiteral("ACOPLAMENTO ELÁSTIC"), QStringLiteral("O ÇÃO")},
    };
    for (const Caso& c : casos) {
        const PartesDescricao p = partesDescricao(c.descricao);
        EXPECT_EQ(p.descAces, c.desc) << c.descricao.toStdString();
        EXPECT_EQ(p.txtAces, c.txt) << c.descricao.toStdString();
        EXPECT_LE(p.descAces.size(), 19);
        EXPECT_LE(p.txtAces.size(), 21);
    }
    // Written out by hand rather than with mid(): index 19 is "T", and 7 letters, 10 digits and
    // "abcd" make the 21 characters.
    EXPECT_EQ(partesDescricao(d45).txtAces, QStringLiteral("TUVWXYZ0123456789abcd"));
}

TEST(TextoPeso, DuasCasasComVirgula)
{
    EXPECT_EQ(textoPeso(12.5), "12,50");
    EXPECT_EQ(textoPeso(0.0), "0,00");
    EXPECT_EQ(textoPeso(0.5), "0,50");
    // Rounded to two decimals, with no thousands separator.
    EXPECT_EQ(textoPeso(1234.567), "1234,57");
    // A missing weight gives an empty text, distinct from a weight of zero, "0,00".
    EXPECT_EQ(textoPeso(std::nullopt), "");
    // Prices, unlike weights, are not padded to two decimals: 1850.0 gives "1850".
    EXPECT_EQ(textoPreco(QVariant(1850.0)), "1850");
    EXPECT_EQ(textoPreco(QVariant(355.77)), "355,77");
    EXPECT_EQ(textoPreco(QVariant()), "");
}

class CadastroAcessorios : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    // Stays a default, closed connection when SetUp returns early; every TEST_P checks isOpen()
    // first for that reason.
    QSqlDatabase d;
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        // The three prices differ from one another, so reading or writing the wrong price column
        // would show.
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, "
                 "DESC_MATL_ACE, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK, DESC_ACES, TXT_ACES) "
                 "VALUES ('TST-001', 'VALVULA DE RETENCAO', 'DIN', 3.25, 'FOFO', 1000.5, 192.4, 780.39, "
                 "'VALVULA DE RETENCAO', '')");
        // The second item is the bystander when TST-001 is saved, and the one that is damaged or
        // deleted in other tests.
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, ACESSORIO_PESO, PRECO_UNITARIO_ACESSORIO) "
                 "VALUES ('TST-002', 'MANOMETRO', 1, 50)");
    }
    // The whole stored row, or nullopt when the code is not in the table.
    std::optional<QSqlRecord> linha(const QString& codigo) const
    {
        return db::first(d, "SELECT * FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo});
    }
};

TEST_P(CadastroAcessorios, LeItemComPrecos)
{
    if (!d.isOpen())
        return;
    EXPECT_TRUE(codigosCatalogo(d).contains("TST-001"));
    const auto i = leItemCatalogo(d, "TST-001");
    ASSERT_TRUE(i);
    EXPECT_EQ(i->descricao, "VALVULA DE RETENCAO");
    EXPECT_EQ(i->norma, "DIN");
    EXPECT_EQ(i->material, "FOFO");
    EXPECT_EQ(textoPeso(i->peso), "3,25");
    EXPECT_EQ(textoPreco(i->precoLocal), "1000,5");
    EXPECT_EQ(textoPreco(i->precoUss), "192,4");
    EXPECT_EQ(textoPreco(i->precoFpk), "780,39");
    EXPECT_FALSE(leItemCatalogo(d, "NAO-EXISTE"));
}

TEST_P(CadastroAcessorios, GravaColunasDescritivasNuncaPrecos)
{
    if (!d.isOpen())
        return;
    // The cut falls right after "VALVULA DE RETENCAO" (19 characters), so TXT_ACES must be "
    // PORTINHOLA DN 150 PN", its leading space kept, and " 16 X" is in neither part.
    const QString d45 = QStringLiteral("VALVULA DE RETENCAO PORTINHOLA DN 150 PN 16 X");
    ASSERT_EQ(d45.size(), 45);
    gravaItemCatalogo(d, {"TST-001", d45, "ASME B16", "ACO INOX", "12,5"}, leItemCatalogoLido(d, "TST-001").lido);
    auto r = linha("TST-001");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("DESCRICAO_ACESSORIO").toString(), d45);
    EXPECT_EQ(r->value("DESC_ACES").toString(), d45.left(19));
    EXPECT_EQ(r->value("TXT_ACES").toString(), d45.mid(19, 21));
    EXPECT_EQ(r->value("NORMA_ACESSORIO").toString(), "ASME B16");
    EXPECT_EQ(r->value("DESC_MATL_ACE").toString(), "ACO INOX");
    EXPECT_DOUBLE_EQ(r->value("ACESSORIO_PESO").toDouble(), 12.5);
    // The edit carries no price, so all three must still hold their seeded values.
    EXPECT_DOUBLE_EQ(r->value("PRECO_UNITARIO_ACESSORIO").toDouble(), 1000.5);
    EXPECT_DOUBLE_EQ(r->value("PRECO_UNITARIO_USS").toDouble(), 192.4);
    EXPECT_DOUBLE_EQ(r->value("PRECO_UNITARIO_FPK").toDouble(), 780.39);
    EXPECT_EQ(textoPeso(leItemCatalogo(d, "TST-001")->peso), "12,50");

    // A short description leaves TXT_ACES empty; a weight with a point is read too.
    gravaItemCatalogo(d, {"TST-001", "VALVULA 10", "", "", "7,25"}, leItemCatalogoLido(d, "TST-001").lido);
    r = linha("TST-001");
    EXPECT_EQ(r->value("DESC_ACES").toString(), "VALVULA 10");
    // The save above had filled this column, so an empty text proves the old second part was
    // cleared. A NULL would also read as "" here.
    EXPECT_EQ(r->value("TXT_ACES").toString(), "");
    EXPECT_DOUBLE_EQ(r->value("ACESSORIO_PESO").toDouble(), 7.25);
    // The other item is untouched.
    EXPECT_EQ(linha("TST-002")->value("DESCRICAO_ACESSORIO").toString(), "MANOMETRO");
}

TEST_P(CadastroAcessorios, RecusasNaoGravamNada)
{
    if (!d.isOpen())
        return;
    struct Caso {
        EdicaoItemCatalogo e;
        MotivoCadastro motivo;
        const char* coluna;
    };
    const Caso casos[] = {
        {{"TST-001", "OUTRA", "", "", "doze"}, MotivoCadastro::NaoNumero, "ACESSORIO_PESO"},
        {{"TST-001", "OUTRA", "", "", "12,5 kg"}, MotivoCadastro::NaoNumero, "ACESSORIO_PESO"},
        {{"TST-001", "OUTRA", "", "", "nan"}, MotivoCadastro::NaoNumero, "ACESSORIO_PESO"},
        {{"TST-001", QString(61, QLatin1Char('D')), "", "", "1"}, MotivoCadastro::Longo, "DESCRICAO_ACESSORIO"},
        {{"TST-001", "OUTRA", QString(31, QLatin1Char('N')), "", "1"}, MotivoCadastro::Longo, "NORMA_ACESSORIO"},
        {{"NAO-EXISTE", "OUTRA", "", "", "1"}, MotivoCadastro::Inexistente, "COD_SYMIX"},
    };
    for (const Caso& c : casos) {
        try {
            gravaItemCatalogo(d, c.e, leItemCatalogoLido(d, c.e.codigo).lido);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.coluna << ": saved";
        } catch (const CadastroRecusado& e) {
            EXPECT_EQ(e.motivo, c.motivo) << c.coluna;
            EXPECT_EQ(e.coluna, QLatin1String(c.coluna));
        }
    }
    // Checked after all the refusals: "OUTRA" is a valid description, so a save that wrote it
    // before rejecting the weight would be seen here.
    EXPECT_EQ(linha("TST-001")->value("DESCRICAO_ACESSORIO").toString(), "VALVULA DE RETENCAO");
    EXPECT_DOUBLE_EQ(linha("TST-001")->value("ACESSORIO_PESO").toDouble(), 3.25);
    EXPECT_FALSE(linha("NAO-EXISTE"));
    try {
        gravaItemCatalogo(d, {"TST-001", "X", "", "", "doze"}, leItemCatalogoLido(d, "TST-001").lido);
    } catch (const CadastroRecusado& e) {
        // The message names the field by its label, "Peso", not by its column, and quotes the text
        // as typed.
        EXPECT_EQ(e.message(), QString::fromUtf8("O valor de \"Peso\" não é um número: \"doze\"."));
    }
}

TEST_P(CadastroAcessorios, PesoDanificadoRecusadoNaLeitura)
{
    if (!d.isOpen())
        return;
    // SQLite keeps a word in a numeric column, whereas PostgreSQL rejects it, so there the
    // unusable weight is NaN.
    if (banco.config().isServer())
        db::exec(d, "UPDATE ACESSORIOS SET ACESSORIO_PESO = 'NaN' WHERE COD_SYMIX = 'TST-002'");
    else
        db::exec(d, "UPDATE ACESSORIOS SET ACESSORIO_PESO = 'pesado' WHERE COD_SYMIX = 'TST-002'");
    // The read must throw rather than pass the damaged weight off as zero or as missing.
    EXPECT_THROW(leItemCatalogo(d, "TST-002"), db::DataError);
}

TEST_P(CadastroAcessorios, Exclui)
{
    if (!d.isOpen())
        return;
    excluiItemCatalogo(d, "TST-002", leItemCatalogoLido(d, "TST-002").lido);
    EXPECT_FALSE(linha("TST-002"));
    EXPECT_FALSE(codigosCatalogo(d).contains("TST-002"));
    // The delete must reach only the row of the given code.
    EXPECT_TRUE(linha("TST-001"));
}

// Runs each TEST_P once per name in backends(); GetParam() hands that name to SetUp.
INSTANTIATE_TEST_SUITE_P(Bancos, CadastroAcessorios, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
