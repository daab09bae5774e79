// The preview of a proposal's lines: one page per line of the chosen version in item order (or
// the chosen line), values as stored with the unit captions, the family blocks, the scope list in
// two columns beyond 25 rows, and one page saying why when there is no line. On SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// The chosen proposal and version. The expected texts below ("N/Ref.: K0801-1", the two notices)
// are built from these values, so they change together.
const ChaveProposta kChave{QStringLiteral("K0801"), QStringLiteral("1")};

// Counts the scope rows placed on a page by item name. The title shares the prefix "qrlEscopo" and
// has to be left out, or a page with 7 rows would count 8.
int lugaresEscopo(const relatorio::Pagina& p)
{
    int n = 0;
    for (const auto& i : p.itens)
        if (i.nome.startsWith(QStringLiteral("qrlEscopo")) && i.nome != QStringLiteral("qrlEscopoTitulo"))
            ++n;
    return n;
}

} // namespace

// Fixture for the tests below, run once per configured database. The database member is created
// deferred, so SetUp can return before opening it when the backend is not available.
class ConsultaPropostaTeste : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Everything after this needs an open connection, so an unavailable backend must leave
        // here.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // Two versions of the same number exist, so a test can put a line in version 0 and prove
        // that the page set of version 1 ignores it.
        for (const char* v : {"0", "1"}) {
            teste::PropostaDeTeste p;
            p.numero = kChave.numero;
            p.versao = QString::fromLatin1(v);
            p.padrao = QStringLiteral("TESTE-CP");
            p.insere(d);
        }
        // The unit captions the pages must show. The name has to equal p.padrao above, since the
        // proposal finds its standard by that name; gpm, ft and hp then appear beside the stored
        // numbers.
        teste::insere(d, QStringLiteral("PADROES_UNITARIOS"),
                      {{QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("TESTE-CP")},
                       {QStringLiteral("Q_ORIGEM"), QStringLiteral("gpm")},
                       {QStringLiteral("H_ORIGEM"), QStringLiteral("ft")},
                       {QStringLiteral("P_ORIGEM"), QStringLiteral("hp")}});
    }

    // Inserts one line with fixed model, size and temperature. Tests rely on these: "KP" and
    // "80-200" form the model text, and 45.5 prints as "45,5 °C".
    void linha(const QString& versao, int n, const char* familia, double vazao = 100)
    {
        teste::insere(banco.db(), QStringLiteral("LINHA_PROPOSTA"),
                      {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), versao},
                       {QStringLiteral("LINHA_PROPOSTA"), n},
                       {QStringLiteral("TIPO_DATASHEET"), QString::fromLatin1(familia)},
                       {QStringLiteral("TIPO_SELECAO"), QStringLiteral("A")},
                       {QStringLiteral("MODELO"), QStringLiteral("KP")},
                       {QStringLiteral("TAMANHO"), QStringLiteral("80-200")},
                       {QStringLiteral("VAZAO_NOMINAL"), vazao},
                       {QStringLiteral("TEMPERATURA_OPERACAO"), 45.5}});
    }

    // Scope rows of line `n`, of its family letter (the lines of these tests are "E").
    void escopo(int n, int quantos, const char* familia = "E")
    {
        // Names are padded to two digits and start at 00, so text order and insertion order agree
        // up to ITEM99. Row i is expected at place i + 1: ITEM00 at qrlEscopo1.
        for (int i = 0; i < quantos; ++i)
            teste::insere(banco.db(), QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
                          {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                           {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                           {QStringLiteral("LINHA_PROPOSTA"), n},
                           {QStringLiteral("TIPO_DATASHEET"), QString::fromLatin1(familia)},
                           {QStringLiteral("ACESSORIO_PARA_BOMBA"), QStringLiteral("ITEM%1").arg(i, 2, 10, QLatin1Char('0'))}});
    }

    relatorio::Documento doc(int linha = 0) { return consultaProposta(banco.db(), kChave, linha, 0); }

    // Declared without opening anything; SetUp calls abre() once the backend is known to be there.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// Item 2 is inserted before item 1, so the page order has to come from the item number and not
// from the order of insertion. Item 3 belongs to version 0 and must not add a third page.
TEST_P(ConsultaPropostaTeste, UmaPaginaPorLinhaDaVersaoEscolhida)
{
    linha(kChave.versao, 2, "E");
    linha(kChave.versao, 1, "E", 123.25);
    linha(QStringLiteral("0"), 3, "E");
    const relatorio::Documento todas = doc();
    // The size is asserted, not just expected, because the next lines index into the pages.
    ASSERT_EQ(todas.paginas.size(), 2u);
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlItem")), "Item: 1");
    EXPECT_EQ(todas.paginas[1].texto(QStringLiteral("qrlItem")), "Item: 2");
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlNRef")), "N/Ref.: K0801-1");
    // Values as stored, with the captions of the unit standard; no conversion.
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlVazao")), "123,25 gpm");
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlTemperatura")), "45,5 °C");
    // A family without a block: empty model line, fixed captions in Portuguese.
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlModelo")), "");
    EXPECT_EQ(todas.paginas[0].texto(QStringLiteral("qrlVazaoLeg")), "Vazão");

    // With one item chosen its page is the first and only one, so item 2 is now at index 0.
    const relatorio::Documento uma = doc(2);
    ASSERT_EQ(uma.paginas.size(), 1u);
    EXPECT_EQ(uma.paginas[0].texto(QStringLiteral("qrlItem")), "Item: 2");
}

// Two different reasons give the notice page: a version with no lines, and an item that is absent
// although the version has a line. Each has its own wording, and in both cases exactly one page
// comes back.
TEST_P(ConsultaPropostaTeste, SemLinhasUmaPaginaDizendoPorque)
{
    const relatorio::Documento vazia = doc();
    ASSERT_EQ(vazia.paginas.size(), 1u);
    EXPECT_EQ(vazia.paginas[0].texto(QStringLiteral("qrlAviso")), "A proposta K0801 versão 1 não tem linhas.");
    linha(kChave.versao, 1, "E");
    const relatorio::Documento semItem = doc(7);
    ASSERT_EQ(semItem.paginas.size(), 1u);
    EXPECT_EQ(semItem.paginas[0].texto(QStringLiteral("qrlAviso")),
              "O item 7 da proposta K0801 revisão 1 não foi encontrado.");
}

TEST_P(ConsultaPropostaTeste, RotorHorizontalEPosicaoVertical)
{
    linha(kChave.versao, 1, "H");
    linha(kChave.versao, 2, "H");
    linha(kChave.versao, 3, "S");
    // Adds the family row of a horizontal line. Number, version, item and letter repeat the key of
    // the line it belongs to.
    const auto horizontal = [&](int n, int interno, int externo) {
        teste::insere(banco.db(), QStringLiteral("HORIZONTAL"),
                      {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                       {QStringLiteral("LINHA_PROPOSTA"), n},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), interno},
                       {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), externo}});
    };
    horizontal(1, 260, 245);
    // Equal inner and outer diameters print as one number: 260 and 260 give "260 mm", while 260
    // and 245 give "260/245 mm".
    horizontal(2, 260, 260);
    teste::insere(banco.db(), QStringLiteral("SUBMERSA"),
                  {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                   {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                   {QStringLiteral("LINHA_PROPOSTA"), 3},
                   {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("S")},
                   {QStringLiteral("DIAM_ROTOR_PROJETO"), 180}});
    const relatorio::Documento d = doc();
    ASSERT_EQ(d.paginas.size(), 3u);
    // In the order the forms type them, as every page of the offer prints them: inner/outer.
    EXPECT_EQ(d.paginas[0].texto(QStringLiteral("qrlDiamRotor")), "260/245 mm");
    EXPECT_EQ(d.paginas[1].texto(QStringLiteral("qrlDiamRotor")), "260 mm");
    EXPECT_EQ(d.paginas[0].texto(QStringLiteral("qrlModelo")), "Conjunto Moto Bomba Modelo: KP 80-200");
    // The test inserts no position and no suction diameter for this line, yet the page of family S
    // shows "VERTICAL" and leaves the suction empty.
    EXPECT_EQ(d.paginas[2].texto(QStringLiteral("qrlRecalquePosicao")), "VERTICAL");
    EXPECT_EQ(d.paginas[2].texto(QStringLiteral("qrlSuccaoDiam")), "");
    EXPECT_EQ(d.paginas[2].texto(QStringLiteral("qrlDiamRotor")), "180 mm");
}

TEST_P(ConsultaPropostaTeste, EscopoPorLinhaEmDuasColunas)
{
    linha(kChave.versao, 1, "E");
    linha(kChave.versao, 2, "E");
    linha(kChave.versao, 3, "E");
    escopo(1, 7);
    escopo(2, 3);
    escopo(3, 30);
    const relatorio::Documento d = doc();
    ASSERT_EQ(d.paginas.size(), 3u);
    EXPECT_EQ(lugaresEscopo(d.paginas[0]), 7);
    EXPECT_EQ(lugaresEscopo(d.paginas[1]), 3);
    EXPECT_EQ(d.paginas[1].texto(QStringLiteral("qrlEscopo1")), "ITEM00");
    ASSERT_EQ(lugaresEscopo(d.paginas[2]), 30);
    const relatorio::ItemPosto* primeiro = d.paginas[2].procura(QStringLiteral("qrlEscopo1"));
    // Place 26 is the top of the second column: 25 rows fill the first, so it holds ITEM25, at the
    // height of place 1 and more than 50 units to its right.
    const relatorio::ItemPosto* vigesimoSexto = d.paginas[2].procura(QStringLiteral("qrlEscopo26"));
    // Both pointers are dereferenced below, and an item that is not found would end the test here.
    ASSERT_TRUE(primeiro && vigesimoSexto);
    EXPECT_EQ(vigesimoSexto->texto, "ITEM25");
    EXPECT_NEAR(vigesimoSexto->y, primeiro->y, 1e-9);
    EXPECT_GT(vigesimoSexto->x, primeiro->x + 50);
    EXPECT_EQ(d.paginas[2].texto(QStringLiteral("qrlEscopo30")), "ITEM29");
}

// The line's motor is the motor its scope chose, as every page prints it (the set's driver in the
// catalogue's cv), never the recommended motor the selection stored beside it; a line without a
// driver row prints its own motor in the standard's unit.
TEST_P(ConsultaPropostaTeste, MotorDoEscopoComoEmTodaPagina)
{
    linha(kChave.versao, 1, "V");
    linha(kChave.versao, 2, "H");
    linha(kChave.versao, 3, "E");
    // All lines get the same recommended motor, so a page that wrongly used it would show 6,83
    // instead of the power of the driver row.
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 6.83 WHERE NUM_PROPOSTA = ?", {kChave.numero});
    const auto acionador = [&](int n, const char* tipo, const char* coluna, const char* potencia) {
        teste::insere(banco.db(), QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
                      {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                       {QStringLiteral("LINHA_PROPOSTA"), n},
                       {QStringLiteral("TIPO_DATASHEET"), n == 1 ? QStringLiteral("V") : QStringLiteral("H")},
                       {QStringLiteral("ACESSORIO_PARA_BOMBA"), QString::fromLatin1(tipo)},
                       {QStringLiteral("CA1"), QStringLiteral("WQB")},
                       {QString::fromLatin1(coluna), QString::fromLatin1(potencia)}});
    };
    acionador(1, "MOTOR", "CA2", "7,5");
    acionador(2, "ACIONADOR", "CA9", "20");
    const relatorio::Documento d = doc();
    ASSERT_EQ(d.paginas.size(), 3u);
    EXPECT_EQ(d.paginas[0].texto(QStringLiteral("qrlMotor")), "7,5 cv");
    EXPECT_EQ(d.paginas[1].texto(QStringLiteral("qrlMotor")), "20 cv");
    EXPECT_EQ(d.paginas[2].texto(QStringLiteral("qrlMotor")), "6,83 hp");
}

// Beyond 50 rows every row still prints, each in its own place.
TEST_P(ConsultaPropostaTeste, EscopoAlemDeCinquentaLinhas)
{
    linha(kChave.versao, 1, "E");
    // Sixty rows are more than two columns of 25 can hold, so the layout has to find room for ten
    // more.
    escopo(1, 60);
    const relatorio::Documento d = doc();
    ASSERT_EQ(d.paginas.size(), 1u);
    ASSERT_EQ(lugaresEscopo(d.paginas[0]), 60);
    // Positions are rounded to tenths and kept in a set. Two rows printed at the same place would
    // fall together, and the set would end with fewer than 60 entries.
    std::set<std::pair<int, int>> lugares;
    for (int i = 1; i <= 60; ++i) {
        const relatorio::ItemPosto* it = d.paginas[0].procura(QStringLiteral("qrlEscopo%1").arg(i));
        ASSERT_TRUE(it);
        // Places count from 1 and the inserted names from 0, so place 60 holds ITEM59.
        EXPECT_EQ(it->texto, QStringLiteral("ITEM%1").arg(i - 1, 2, 10, QLatin1Char('0')));
        // The right edge of each row must stay within 200; the small margin only absorbs
        // floating-point rounding.
        EXPECT_LE(it->x + it->largura, 200.0 + 1e-6);
        lugares.insert({int(std::lround(it->x * 10)), int(std::lround(it->y * 10))});
    }
    EXPECT_EQ(lugares.size(), 60u);
}

// Creates the whole suite once for each backend that teste::backends() returns, with the backend
// in the test name.
INSTANTIATE_TEST_SUITE_P(Bancos, ConsultaPropostaTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
