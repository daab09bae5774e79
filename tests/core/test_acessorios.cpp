// Accessory rows of a proposal line: the record's reset, its price from the catalogue by the
// proposal's currency, its insert, the selling price of one unit, and the demo catalogue; on SQLite
// and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Insert tests use this one key, so they must give each row its own accessory kind, the fifth part
// of the key; a kind used twice on this line is refused.
const ChaveLinha kChave{QStringLiteral("T0500"), QStringLiteral("0"), 1, QStringLiteral("H")};

// The prices are QVariants so that a test can store a NULL price, and they follow the order of the
// columns: local, dollar, FPK.
void insereItem(const QSqlDatabase& d, const QString& codigo, const QVariant& local, const QVariant& dolar,
                const QVariant& fpk)
{
    db::exec(d,
             "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, "
             "PRECO_UNITARIO_FPK) VALUES (?, ?, ?, ?, ?)",
             {codigo, QStringLiteral("ITEM DE TESTE"), local, dolar, fpk});
}

// The row is looked up by the four parts of the line's key plus the accessory kind, and the result
// is empty when there is none. Callers assert that it has a value before reading columns.
std::optional<QSqlRecord> linhaAcessorio(const QSqlDatabase& d, const ChaveLinha& k, const QString& tipo)
{
    return db::first(d,
                     "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                     "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ? AND ACESSORIO_PARA_BOMBA = ?",
                     {k.numero, k.versao, k.linha, k.tipoDatasheet, tipo});
}

// Counts the whole table, demo rows included, so a test has to compare with a count taken before
// its own inserts.
int contaLinhas(const QSqlDatabase& d)
{
    return db::scalar(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA").toInt();
}

// Each field differs from what Inic_Reg_Aces puts there, so a field the reset forgot would show.
// The discount and factor use a decimal comma, which the insert has to read as 0.1 and 1.2.
Reg_Aces preenchido()
{
    Reg_Aces r;
    r.ACESSORIO_PARA_BOMBA = "ACIONADOR";
    r.DESCRICAO = "MOTOR";
    r.QUANTIDADE = "2";
    r.PERC_DESCONTO = "0,1";
    r.VALOR_UNITARIO = "4980";
    r.FATOR = "1,2";
    r.CODIGO_SYMIX = "MOT0110";
    // Attributes are numbered from 1, and each text carries its number so that two swapped columns
    // are noticed.
    for (int i = 1; i <= 15; ++i)
        r.ca(i) = QStringLiteral("atributo %1").arg(i);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database.

TEST(Acessorios, InicRegAcesRepoeOsValoresIniciais)
{
    Reg_Aces r = preenchido();
    Inic_Reg_Aces(r);
    EXPECT_EQ(r.ACESSORIO_PARA_BOMBA, "");
    EXPECT_EQ(r.DESCRICAO, "");
    EXPECT_EQ(r.QUANTIDADE, "0");
    EXPECT_EQ(r.VALOR_UNITARIO, "0");
    EXPECT_EQ(r.PERC_DESCONTO, "0");
    // The factor restarts at 1 because it multiplies the selling price; 0 would make that price 0.
    EXPECT_EQ(r.FATOR, "1");
    EXPECT_EQ(r.CODIGO_SYMIX, "");
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(r.ca(i), "") << "CA" << i;
}

// Writing through ca(n) must reach the member CAn itself, which is why the values are read back by
// member name.
TEST(Acessorios, AtributosPorNumero)
{
    Reg_Aces r;
    r.ca(1) = "um";
    r.ca(9) = "nove";
    r.ca(15) = "quinze";
    EXPECT_EQ(r.CA1, "um");
    EXPECT_EQ(r.CA9, "nove");
    EXPECT_EQ(r.CA15, "quinze");
    // A const reference checks the read-only access as well.
    const Reg_Aces& c = r;
    EXPECT_EQ(c.ca(9), "nove");
}

TEST(Acessorios, ChaveDaLinhaAtualVemDaSessao)
{
    Sessao& s = sessao();
    // The session is shared by the whole process, so it is copied here and put back before the
    // checks, leaving later tests with the state they would have had. The key has to hold its own
    // values, since it is read after the session is restored.
    const Sessao antes = s;
    s.Num_Proposta_Atual = "PROJETISTA";
    s.Versao_Proposta_Atual = "0";
    s.Linha_Proposta_Atual = "3";
    s.Tipo_Datasheet_Atual = "V";
    const ChaveLinha k = chaveLinhaAtual();
    s = antes;
    EXPECT_EQ(k.numero, "PROJETISTA");
    EXPECT_EQ(k.versao, "0");
    // The session keeps the line as text, while the key holds it as a number: "3" becomes 3.
    EXPECT_EQ(k.linha, 3);
    EXPECT_EQ(k.tipoDatasheet, "V");
}

// Fields stand in the order of the arguments of Preco_Venda_Acessorio. Discount and surcharges are
// fractions, not percentages: 0.1 means 10%.
struct CasoPreco {
    double unitario, fator, desconto, embalagem, frete, comissao, encargos, outros, esperado;
};

class PrecoVenda : public ::testing::TestWithParam<CasoPreco> {};

// The result is compared within 1e-9 because factors such as 1.2 and 0.9 have no exact binary
// form.
TEST_P(PrecoVenda, Formula)
{
    const CasoPreco& c = GetParam();
    EXPECT_NEAR(Preco_Venda_Acessorio(c.unitario, c.fator, c.desconto, c.embalagem, c.frete, c.comissao, c.encargos,
                                      c.outros),
                c.esperado, 1e-9);
}

// The surcharges are added together before they multiply: 80 x 1.5 x (1 + 0.05 + 0.05) = 132,
// whereas compounding them would give 132.3. A full discount or a zero unit price gives 0 whatever
// the surcharges are.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrecoVenda,
    ::testing::Values(
        // 100 x 1.2 x 0.9 x 1.055
        CasoPreco{100, 1.2, 0.1, 0.01, 0.02, 0.025, 0, 0, 113.94},
        CasoPreco{100, 1, 0, 0, 0, 0, 0, 0, 100},
        CasoPreco{250, 1, 0.2, 0, 0, 0, 0, 0, 200},
        CasoPreco{80, 1.5, 0, 0, 0, 0, 0.05, 0.05, 132},
        CasoPreco{0, 1.2, 0.1, 0.01, 0.02, 0.025, 0.03, 0.04, 0},
        CasoPreco{100, 1, 1, 0.5, 0, 0, 0, 0, 0}));

// ---------------------------------------------------------------------------------------------
// With a database.

class AcessoriosBanco : public teste::TesteBanco {};

TEST_P(AcessoriosBanco, ColunaDePrecoPelaMoeda)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereItem(d, "TESTE01", 100.0, 20.5, 80.0);
    // This is a typed null, stored as a NULL dollar price while the other two prices are present.
    insereItem(d, "TESTE02", 100.0, QVariant(QMetaType(QMetaType::Double)), 80.0);
    struct Caso {
        const char *codigo, *moeda, *preco;
    };
    // A currency other than US$ and FPK, even an empty one, takes the local price. An empty code
    // gives "0", but an unknown code or a NULL price gives an empty text: TESTE02 in US$ does not
    // fall back to its local 100.
    const Caso casos[] = {
        {"TESTE01", "US$", "20.5"}, {"TESTE01", "FPK", "80"},      {"TESTE01", "R$", "100"},
        {"TESTE01", "", "100"},     {"TESTE01", "EUR", "100"},     {"", "US$", "0"},
        {"NAOEXISTE", "R$", ""},    {"TESTE02", "US$", ""},
    };
    for (const Caso& c : casos) {
        Reg_Aces r;
        r.CODIGO_SYMIX = c.codigo;
        // Starting from 7, a price no case expects, shows that the search replaces the old value
        // even when it finds nothing.
        r.VALOR_UNITARIO = "7";
        Busca_Preco(d, r, c.moeda);
        EXPECT_EQ(r.VALOR_UNITARIO, QString::fromUtf8(c.preco)) << c.codigo << " " << c.moeda;
    }
    EXPECT_EQ(colunaPreco("US$"), "PRECO_UNITARIO_USS");
    EXPECT_EQ(colunaPreco("FPK"), "PRECO_UNITARIO_FPK");
    EXPECT_EQ(colunaPreco("R$"), "PRECO_UNITARIO_ACESSORIO");
}

// Two versions of one proposal carry different currencies, so a search by number alone would fail
// here. A version that does not exist gives an empty text.
TEST_P(AcessoriosBanco, MoedaDaPropostaPorNumeroEVersao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, MOEDA) VALUES (?, ?, ?)", {"T0500", "0", "R$"});
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, MOEDA) VALUES (?, ?, ?)", {"T0500", "1", "US$"});
    EXPECT_EQ(moedaProposta(d, "T0500", "0"), "R$");
    EXPECT_EQ(moedaProposta(d, "T0500", "1"), "US$");
    EXPECT_EQ(moedaProposta(d, "T0500", "2"), "");
}

TEST_P(AcessoriosBanco, InsereRegistroInicial)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    Reg_Aces r = preenchido();
    Inic_Reg_Aces(r);
    r.ACESSORIO_PARA_BOMBA = "BASE";
    Insere_Reg_Aces(d, r, kChave);
    const auto l = linhaAcessorio(d, kChave, "BASE");
    ASSERT_TRUE(l.has_value());
    EXPECT_DOUBLE_EQ(l->value("QUANTIDADE").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l->value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l->value("PERC_DESCONTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l->value("FATOR").toDouble(), 1);
    EXPECT_FALSE(l->value("VALOR_UNITARIO").isNull());
    EXPECT_EQ(l->value("DESCRICAO").toString(), "");
    EXPECT_EQ(l->value("CODIGO_SYMIX").toString(), "");
    for (int i = 1; i <= 15; ++i) {
        // Empty attributes are stored as empty texts, not NULL; toString() alone would not show
        // the difference.
        EXPECT_FALSE(l->value(QStringLiteral("CA%1").arg(i)).isNull()) << "CA" << i;
        EXPECT_EQ(l->value(QStringLiteral("CA%1").arg(i)).toString(), "") << "CA" << i;
    }
    EXPECT_EQ(l->value("LINHA_PROPOSTA").toInt(), 1);
}

TEST_P(AcessoriosBanco, InsereTodosOsCampos)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    Reg_Aces r = preenchido();
    // The decimal comma must be read as 12.5.
    r.VALOR_UNITARIO = "12,50";
    // The apostrophe would end a quoted literal if the text were pasted into the statement.
    r.DESCRICAO = "Motor d'água 10 cv";
    r.CA2 = "WEG/PROV.EXPL.";
    Insere_Reg_Aces(d, r, kChave);
    const auto l = linhaAcessorio(d, kChave, "ACIONADOR");
    ASSERT_TRUE(l.has_value());
    EXPECT_DOUBLE_EQ(l->value("QUANTIDADE").toDouble(), 2);
    EXPECT_DOUBLE_EQ(l->value("VALOR_UNITARIO").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(l->value("PERC_DESCONTO").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(l->value("FATOR").toDouble(), 1.2);
    EXPECT_EQ(l->value("DESCRICAO").toString(), "Motor d'água 10 cv");
    EXPECT_EQ(l->value("CODIGO_SYMIX").toString(), "MOT0110");
    EXPECT_EQ(l->value("CA2").toString(), "WEG/PROV.EXPL.");
    // CA2 is left out because it was overwritten above; these samples still hold their numbered
    // texts.
    for (int i : {1, 3, 9, 15})
        EXPECT_EQ(l->value(QStringLiteral("CA%1").arg(i)).toString(), QStringLiteral("atributo %1").arg(i));
}

TEST_P(AcessoriosBanco, PrecoBuscadoEInserido)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereItem(d, "TESTE01", 100.0, 20.5, 80.0);
    // Every case has its own kind, since all of them go to the same line and a repeated kind would
    // break the key.
    struct Caso {
        const char *tipo, *codigo, *moeda;
        double gravado;
    };
    const Caso casos[] = {
        {"DOLAR", "TESTE01", "US$", 20.5},
        {"LOCAL", "TESTE01", "R$", 100},
        {"FPK", "TESTE01", "FPK", 80},
        // A code not in the catalogue gives an empty price, stored as 0.
        {"SEM CATALOGO", "NAOEXISTE", "R$", 0},
        {"SEM CODIGO", "", "R$", 0},
    };
    for (const Caso& c : casos) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = c.tipo;
        r.CODIGO_SYMIX = c.codigo;
        r.QUANTIDADE = "1";
        // The price must be fetched before the insert, which stores whatever VALOR_UNITARIO holds
        // at that moment.
        Busca_Preco(d, r, c.moeda);
        Insere_Reg_Aces(d, r, kChave);
        const auto l = linhaAcessorio(d, kChave, c.tipo);
        ASSERT_TRUE(l.has_value()) << c.tipo;
        EXPECT_DOUBLE_EQ(l->value("VALOR_UNITARIO").toDouble(), c.gravado) << c.tipo;
    }
}

TEST_P(AcessoriosBanco, PrecoQueNaoENumeroGravaZero)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // An unreadable price is stored as 0 and the row still goes in, unlike an unreadable quantity,
    // discount or factor, which refuses the row. "1,2,3" fails as a number because of its second
    // comma.
    for (const char* preco : {"", "abc", "1,2,3"}) {
        Reg_Aces r;
        r.ACESSORIO_PARA_BOMBA = QStringLiteral("ITEM %1").arg(QString::fromUtf8(preco));
        r.VALOR_UNITARIO = preco;
        Insere_Reg_Aces(d, r, kChave);
        const auto l = linhaAcessorio(d, kChave, r.ACESSORIO_PARA_BOMBA);
        ASSERT_TRUE(l.has_value()) << preco;
        EXPECT_DOUBLE_EQ(l->value("VALOR_UNITARIO").toDouble(), 0) << preco;
    }
}

TEST_P(AcessoriosBanco, InsercaoRecusadaNaoGravaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const int demo = contaLinhas(d); // the rows of the demo proposals
    Reg_Aces r;
    r.ACESSORIO_PARA_BOMBA = "BASE";
    Insere_Reg_Aces(d, r, kChave);
    // The same kind again: the key exists.
    EXPECT_THROW(Insere_Reg_Aces(d, r, kChave), db::DbError);
    EXPECT_EQ(contaLinhas(d), demo + 1);
    // Numbers that are not numbers.
    struct Caso {
        const char *quantidade, *desconto, *fator;
    };
    // Each case spoils one field and keeps the other two valid, so the refusal can only come from
    // that field. "10%" is refused: the discount is written as a fraction.
    for (const Caso& c : {Caso{"dois", "0", "1"}, Caso{"1", "10%", "1"}, Caso{"1", "0", "x"}}) {
        Reg_Aces s;
        s.ACESSORIO_PARA_BOMBA = "LUVA ELASTICA";
        s.QUANTIDADE = c.quantidade;
        s.PERC_DESCONTO = c.desconto;
        s.FATOR = c.fator;
        // The message is checked too, because a refusal by the database for another reason would
        // also be a DbError.
        try {
            Insere_Reg_Aces(d, s, kChave);
            ADD_FAILURE() << "accepted " << c.quantidade << " " << c.desconto << " " << c.fator;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("não é um número"))) << e.what();
        }
    }
    // Neither the repeated key nor the three bad numbers left a row behind.
    EXPECT_EQ(contaLinhas(d), demo + 1);
    // Another line, version or family letter is another key.
    Insere_Reg_Aces(d, r, {kChave.numero, kChave.versao, 2, kChave.tipoDatasheet});
    Insere_Reg_Aces(d, r, {kChave.numero, "1", 1, kChave.tipoDatasheet});
    Insere_Reg_Aces(d, r, {kChave.numero, kChave.versao, 1, "V"});
    // The first row plus the three that each change one part of the key: line, version, family
    // letter.
    EXPECT_EQ(contaLinhas(d), demo + 4);
}

TEST_P(AcessoriosBanco, CatalogoDeDemonstracao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    EXPECT_GE(db::scalar(d, "SELECT COUNT(*) FROM ACESSORIOS").toInt(), 36);
    for (const char* prefixo : {"MOT", "LUV", "BAS", "SEL", "INS", "PIN", "PRT", "GAX"})
        EXPECT_GE(db::scalar(d, "SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX LIKE ?",
                             {QString::fromUtf8(prefixo) + "%"})
                      .toInt(),
                  2)
            << prefixo;
    // The per-copy items of the drawings list.
    for (const char* codigo : {"DES098", "DES099"})
        EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo}).toInt(), 1);

    QSqlQuery q = db::exec(d, "SELECT COD_SYMIX, DESCRICAO_ACESSORIO, DESC_ACES, TXT_ACES, PRECO_UNITARIO_ACESSORIO, "
                              "PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK FROM ACESSORIOS");
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        const QString descricao = q.value(1).toString();
        // The description is held a second time in two pieces: characters 1 to 19 here and the
        // next 21 below. One of 25 characters splits into 19 and 6.
        EXPECT_EQ(q.value(2).toString(), descricao.left(19)) << codigo.toStdString();
        EXPECT_EQ(q.value(3).toString(), descricao.mid(19, 21)) << codigo.toStdString();
        const double local = q.value(4).toDouble(), dolar = q.value(5).toDouble(), fpk = q.value(6).toDouble();
        EXPECT_GT(local, 0) << codigo.toStdString();
        EXPECT_GT(dolar, 0) << codigo.toStdString();
        EXPECT_GT(fpk, 0) << codigo.toStdString();
        EXPECT_LT(dolar, local) << codigo.toStdString();
    }

    Reg_Aces r;
    r.CODIGO_SYMIX = "MOT0110";
    Busca_Preco(d, r, "R$");
    EXPECT_EQ(r.VALOR_UNITARIO, "4980");
    Busca_Preco(d, r, "US$");
    EXPECT_DOUBLE_EQ(r.VALOR_UNITARIO.toDouble(), 957.69);
}

// The backend's name becomes the suffix of each test name, so it must be made only of characters
// GoogleTest accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bancos, AcessoriosBanco, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
