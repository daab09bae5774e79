// The commercial part of the complete proposal: the price sheet as values (motor apart, the cap,
// rounding halves to even, motor supplied by the client, models never split, alternatives,
// totals), the covers, the text sections, the annex list, the comments, and the composite's order
// and job name. Read from fixtures on SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaCompleta.h"
#include "support/BancoTeste.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// Fixed, so that the printed date (07/05/2031) and the division row picked by year do not depend
// on the day the tests run.
const QDate kHoje(2031, 5, 7);
// Two versions of one proposal number: a query that forgets the version would mix their lines, and
// the sheet tests below would see it.
const ChaveProposta kV0{QStringLiteral("C0001"), QStringLiteral("0")};
const ChaveProposta kV1{QStringLiteral("C0001"), QStringLiteral("1")};

// A translator of the tests: known words get a mark, the rest stays.
QString traducaoTeste(const QString& t)
{
    // The last entry is in small letters and its translation brings new accented words, so the
    // annex test can tell that the translation comes before the capitals: looked up in capitals,
    // the key would not be found.
    static const QHash<QString, QString> termos{
        {QStringLiteral("Linha Básica"), QStringLiteral("Basic Line")},
        {QStringLiteral("Alternativa do Item"), QStringLiteral("Alternative to Item")},
        {QStringLiteral("Gerente Regional"), QStringLiteral("Regional Manager")},
        {QStringLiteral("DIVISÃO TESTE"), QStringLiteral("TEST DIVISION")},
        {QStringLiteral("Coordenador de Vendas"), QStringLiteral("Sales Coordinator")},
        {QStringLiteral("PROPOSTA COMERCIAL"), QStringLiteral("COMMERCIAL PROPOSAL")},
        {QStringLiteral("relação de válvulas"), QStringLiteral("relação de válvulas e ações")},
    };
    // A text without an entry comes back unchanged, which is how the tests tell translated words
    // from stored ones.
    return termos.value(t, t);
}

// ------------------------------------------------------------------------------------------------
// Price sheet as values.

LinhaPrecoEntrada linha(int item, double bombas, double unitLinha, const char* tipo = "B")
{
    LinhaPrecoEntrada l;
    l.item = item;
    l.qtdBombas = bombas;
    l.modelo = QStringLiteral("MEGA");
    l.tamanho = QStringLiteral("50-200");
    l.tipoLinha = QString::fromLatin1(tipo);
    l.linhaRefAltern = QStringLiteral("0");
    // The price of one pump set. The next field, in spite of its name, holds the whole line: 2
    // pumps at 10000 give 10000 here and 20000 there.
    l.valorUnitLinha = Decimal::deDouble(unitLinha);
    l.valorUnitario = Decimal::deDouble(unitLinha * bombas);
    return l;
}

// The driver row of a line as the price sheet reads it, with the motor its price holds worked out
// as every page works it out (precos::motorDaLinha: the line's pumps, its set price as the cap).
LinhaPrecoEntrada::Acionador acionador(const LinhaPrecoEntrada& l, double qtd, double preco, const char* ca6 = "",
                                       double fator = 1, double desconto = 0, precos::Percentuais pc = {})
{
    LinhaPrecoEntrada::Acionador a;
    // The list price of the driver as stored, before factor, discount and charges; the worked-out
    // price goes into a.motor below.
    a.valorUnitario = Decimal::deDouble(preco);
    a.quantidadeTexto = QString::number(qtd);
    a.descricao = QStringLiteral("MOTOR 15 CV");
    a.ca6 = QString::fromLatin1(ca6);
    precos::ItemPreco i;
    i.chave = QStringLiteral("ACIONADOR");
    // The cast drops any fraction, while quantidadeTexto above keeps the quantity as given; the
    // tests pass whole quantities.
    i.quantidade = qint64(qtd);
    i.preco = *a.valorUnitario;
    i.fator = *Decimal::deDouble(fator);
    i.desconto = *Decimal::deDouble(desconto);
    i.ca6 = a.ca6;
    precos::EncargosLinha e;
    e.percentuais = pc;
    // A line may have no pump count, or zero. The motor is still worked out, for one pump, so the
    // case without pumps reaches the sheet with a motor on it.
    const double bombas = l.qtdBombas.value_or(0);
    // The set price is read from the line at this moment as the cap, so a test must set
    // valorUnitLinha before it calls this function; with the price still at zero the cap would be
    // zero.
    a.motor = precos::motorDaLinha({i}, e, bombas >= 1 ? int(bombas) : 1, l.valorUnitLinha);
    return a;
}

} // namespace

TEST(PlanilhaComercial, CasosDoMotorSeparado)
{
    // One line, whether the motor is asked apart, and the texts the sheet must print. The last
    // field is the line's whole value, which the totals must show too.
    struct Caso {
        const char* nome;
        LinhaPrecoEntrada entrada;
        bool separado;
        const char *unitario, *total, *motorQtd, *motorUnitario, *motorTotal;
        Decimal valor;
    };
    // The line comes in by value, so a case can change its copy afterwards without touching
    // another case. The driver is worked out from the line before it is attached to it.
    auto com = [](LinhaPrecoEntrada l, double qtd, double preco, const char* ca6 = "") {
        l.acionador = acionador(l, qtd, preco, ca6);
        return l;
    };
    // The model changes after the driver is attached: the line carries a motor with a price, and
    // its model alone keeps the sheet from splitting it.
    LinhaPrecoEntrada zoq = com(linha(1, 2, 10000), 2, 1500);
    zoq.modelo = QStringLiteral("ZOQ");
    // The worked-out motor stays in place and just the stored price goes, which shows that a
    // driver without a stored price is not split off even when a motor amount exists.
    LinhaPrecoEntrada semPreco = com(linha(1, 2, 10000), 2, 1500);
    semPreco.acionador->valorUnitario.reset();
    LinhaPrecoEntrada cliente = com(linha(1, 2, 10000), 2, 1500, "MOTOR CLIENTE");
    // With 12345 stored, the case still expects 20000 as value and totals, that is 2 pumps x
    // 10000.
    cliente.valorUnitario = Decimal{12345}; // the stored total is not what the split prints
    // With no pumps the line's total is 10000 x 0 = 0 and there is nothing to divide by, so the
    // two per-pump prices print blank while the totals print R$ 0,00.
    LinhaPrecoEntrada semBombas = com(linha(1, 0, 10000), 1, 1500);
    // Splitting moves money and adds none: 10000 - 1500 = 8500 a pump, twice 8500 is 17000, twice
    // 1500 is 3000, together the same 20000. A motor of 15000 is held to the line's 10000, which
    // leaves the pump at zero instead of below it. The two halves show rounding to the even unit:
    // 1234,5 goes down to 1234 and 1235,5 up to 1236, and the pump takes the rest (8766 and 8764).
    const Caso casos[] = {
        {"2x10000 com acionador 2x1500", com(linha(1, 2, 10000), 2, 1500), true, "R$ 8.500,00",
         "R$ 17.000,00", "2", "R$ 1.500,00", "R$ 3.000,00", Decimal{20000}},
        {"motor acima da linha", com(linha(1, 2, 10000), 2, 15000), true, "R$ 0,00", "R$ 0,00", "2",
         "R$ 10.000,00", "R$ 20.000,00", Decimal{20000}},
        {"1234,5 arredonda a 1234", com(linha(1, 1, 10000), 1, 1234.5), true, "R$ 8.766,00",
         "R$ 8.766,00", "1", "R$ 1.234,00", "R$ 1.234,00", Decimal{10000}},
        {"1235,5 arredonda a 1236", com(linha(1, 1, 10000), 1, 1235.5), true, "R$ 8.764,00",
         "R$ 8.764,00", "1", "R$ 1.236,00", "R$ 1.236,00", Decimal{10000}},
        {"motor de preço 0 não aparece", com(linha(1, 2, 10000), 2, 0), true, "R$ 10.000,00", "R$ 20.000,00", "", "",
         "", Decimal{20000}},
        {"motor do cliente", cliente, true, "R$ 10.000,00", "R$ 20.000,00", "", "", "", Decimal{20000}},
        {"ZOQ nunca separa", zoq, true, "R$ 10.000,00", "R$ 20.000,00", "", "", "", Decimal{20000}},
        {"sem preço do acionador", semPreco, true, "R$ 10.000,00", "R$ 20.000,00", "", "", "", Decimal{20000}},
        {"sem acionador", linha(1, 2, 10000), true, "R$ 10.000,00", "R$ 20.000,00", "", "", "", Decimal{20000}},
        {"sem pedir motor separado", com(linha(1, 2, 10000), 2, 1500), false, "R$ 10.000,00",
         "R$ 20.000,00", "", "", "", Decimal{20000}},
        {"sem bombas: preços por bomba vazios", semBombas, true, "", "R$ 0,00", "1", "", "R$ 0,00", Decimal{}},
        {"valor grande sem expoente", linha(1, 1, 1234567890.12), true, "R$ 1.234.567.890,12",
         "R$ 1.234.567.890,12", "", "", "", Decimal::deMicros(1234567890120000)},
    };
    // Each case gets a sheet of its own, so its totals hold one line and can be compared with that
    // line's value.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const PlanilhaPrecos p = calculaPlanilha({c.entrada}, Formato::doIdioma(0, QStringLiteral("R$")), c.separado, traducaoTeste);
        ASSERT_EQ(p.linhas.size(), 1u);
        const LinhaPreco& l = p.linhas.front();
        EXPECT_EQ(l.unitario, QString::fromUtf8(c.unitario));
        EXPECT_EQ(l.total, QString::fromUtf8(c.total));
        EXPECT_EQ(l.motorQtd, QString::fromUtf8(c.motorQtd));
        EXPECT_EQ(l.motorUnitario, QString::fromUtf8(c.motorUnitario));
        EXPECT_EQ(l.motorTotal, QString::fromUtf8(c.motorTotal));
        // The description goes with the motor's total: where no motor is split off, its name must
        // not print either. In the case without pumps the total is R$ 0,00, not blank, so the name
        // stays.
        EXPECT_EQ(l.motorDescricao.isEmpty(), QString::fromUtf8(c.motorTotal).isEmpty());
        EXPECT_EQ(l.valor, c.valor);
        // The sheet has one basic line and no alternative, hence the grand total and the basic
        // total are equal and the alternatives stay at zero.
        EXPECT_EQ(p.totalGeral, c.valor);
        EXPECT_EQ(p.totalBasico, c.valor);
        EXPECT_EQ(p.totalAlternativas, Decimal{});
    }
}

// The motor's description prints as every stored value does: in the print language when the
// dictionary holds it, as stored otherwise.
TEST(PlanilhaComercial, DescricaoDoMotorNoIdiomaDaFolha)
{
    const auto traduz = [](const QString& t) {
        return t == QStringLiteral("MOTOR ELÉTRICO") ? QStringLiteral("ELECTRIC MOTOR") : t;
    };
    // The first description is known to the translator and changes; the second is not and must
    // print as stored, not blank.
    for (const auto& [guardada, impressa] : {std::pair{"MOTOR ELÉTRICO", "ELECTRIC MOTOR"},
                                             std::pair{"MOTOR 15 CV", "MOTOR 15 CV"}}) {
        LinhaPrecoEntrada l = linha(1, 2, 10000);
        l.acionador = acionador(l, 2, 1500);
        // Replaces the fixed description that acionador() writes, after the motor's price has been
        // worked out; the price does not depend on it.
        l.acionador->descricao = QString::fromUtf8(guardada);
        const PlanilhaPrecos p = calculaPlanilha({l}, Formato::doIdioma(2, QStringLiteral("US$")), true, traduz);
        ASSERT_EQ(p.linhas.size(), 1u);
        EXPECT_EQ(p.linhas.front().motorDescricao, QString::fromUtf8(impressa)) << guardada;
    }
}

TEST(PlanilhaComercial, PrecoDeVendaComFatorDescontoEEncargos)
{
    // 1000 x 1,5 x (1 - 0,1) x (1 + 0,2) = 1620 a motor, two motors on a line of 2 x 5000.
    LinhaPrecoEntrada l = linha(1, 2, 5000);
    // Read from text, so that 0.05 or 0.03 is an exact decimal and no binary remainder reaches the
    // rounding.
    const auto d = [](const char* t) { return *Decimal::deTexto(QLatin1String(t)); };
    // The five charges are added before they are applied: 0,05 + 0,05 + 0,03 + 0,03 + 0,04 = 0,20.
    // Applied one upon the other they would come to about 0,216 and the motor to about 1642
    // instead of 1620.
    l.acionador = acionador(l, 2, 1000, "", 1.5, 0.1, {d("0.05"), d("0.05"), d("0.03"), d("0.03"), d("0.04")});
    // The empty translator at the end leaves the words as written; this test reads amounts alone.
    const PlanilhaPrecos p = calculaPlanilha({l}, Formato::doIdioma(0, QStringLiteral("US$")), true, {});
    EXPECT_EQ(p.linhas[0].motorTotal, QStringLiteral("US$ 3.240,00"));
    EXPECT_EQ(p.linhas[0].motorUnitario, QStringLiteral("US$ 1.620,00"));
    // What is left for the pumps: 5000 - 1620 = 3380 a set, 6760 for two. With the motors' 3240
    // this gives back the line's 10000.
    EXPECT_EQ(p.linhas[0].total, QStringLiteral("US$ 6.760,00"));
}

// A unit price printed to the cent times the pumps is the printed total, or the page says what the
// total was rounded from: 21 206 for 3 pumps prints 7 068,67 each and "Total arredondado de
// R$ 21.206,01"; a motor apart is one set's whole price times the pumps.
TEST(PlanilhaComercial, ArredondamentoDoPrecoUnitarioDito)
{
    const auto traduz = [](const QString& t) { return t == QStringLiteral("Total arredondado de") ? QStringLiteral("Total rounded from") : t; };
    LinhaPrecoEntrada tres = linha(1, 3, 0);
    // The whole amount is set by hand, because linha() works the total out from the unit price,
    // and here the unit price has to come from the total.
    tres.valorUnitario = Decimal(21206);
    // The division leaves 7068,666..., which the cent turns into 7068,67; three times that is
    // 21206,01, one cent more than the total.
    tres.valorUnitLinha = Decimal(21206) / Decimal(3);
    // The counterpart: 2 x 5000,50 is exactly 10001, so the second line must carry no rounding
    // note.
    const LinhaPrecoEntrada duas = linha(2, 2, 5000.5);
    const PlanilhaPrecos p = calculaPlanilha({tres, duas}, Formato::doIdioma(2, QStringLiteral("R$")), false, traduz);
    ASSERT_EQ(p.linhas.size(), 2u);
    EXPECT_EQ(p.linhas[0].unitario, QStringLiteral("R$ 7,068.67"));
    EXPECT_EQ(p.linhas[0].total, QStringLiteral("R$ 21,206.00"));
    // The note gives the product of the printed unit price, 3 x 7,068.67, while the total column
    // keeps the stored 21,206.00. A reader who multiplies finds the cent explained.
    EXPECT_EQ(p.linhas[0].arredondamento, QStringLiteral("Total rounded from R$ 21,206.01"));
    EXPECT_EQ(p.linhas[1].arredondamento, QString());

    // With the motor apart: 3 x 2 637,33 is one set's motor to the whole unit, 2 637, times 3.
    LinhaPrecoEntrada m = linha(3, 3, 0);
    m.valorUnitario = Decimal(21206);
    m.valorUnitLinha = Decimal(21206) / Decimal(3);
    // One driver row of 7912 serves three pumps, so a set's share is 7912 / 3 = 2637,33. The call
    // must follow the two prices set above, since the unit price is the cap of the motor.
    m.acionador = acionador(m, 1, 7912);
    const PlanilhaPrecos q = calculaPlanilha({m}, Formato::doIdioma(0, QStringLiteral("R$")), true, {});
    EXPECT_EQ(q.linhas[0].motorUnitario, QStringLiteral("R$ 2.637,00"));
    EXPECT_EQ(q.linhas[0].motorTotal, QStringLiteral("R$ 7.911,00"));
    // 21206 - 7911 = 13295 stays with the pumps. Divided by 3 this is 4431,666..., printed
    // 4431,67, and 3 x 4431,67 = 13295,01: the rounding note is worked out on what is left after
    // the split, not on the whole line.
    EXPECT_EQ(q.linhas[0].total, QStringLiteral("R$ 13.295,00"));
    EXPECT_EQ(q.linhas[0].unitario, QStringLiteral("R$ 4.431,67"));
    EXPECT_EQ(q.linhas[0].arredondamento, QStringLiteral("Total arredondado de R$ 13.295,01"));
}

TEST(PlanilhaComercial, TipoDoItemModelosETotais)
{
    // A line that stands for several models: when the model or the size holds the words for
    // "several", the sheet prints the list kept in obs9 or obs10 in its place.
    LinhaPrecoEntrada b = linha(1, 1, 1000);
    b.modelo = QStringLiteral("VÁRIOS MODELOS");
    b.obs9 = QStringLiteral("MEGA / MINI");
    b.tamanho = QStringLiteral("VÁRIOS TAMANHOS");
    b.obs10 = QStringLiteral("32-160 / 40-200");
    LinhaPrecoEntrada a = linha(2, 1, 700, "A");
    // The item this alternative stands against. It need not be on the sheet: the lines here are 1
    // and 2, and the text still says item 3.
    a.linhaRefAltern = QStringLiteral("3");
    const PlanilhaPrecos p = calculaPlanilha({b, a}, Formato::doIdioma(0, QStringLiteral("R$")), false, traducaoTeste);
    ASSERT_EQ(p.linhas.size(), 2u);
    EXPECT_EQ(p.linhas[0].modelo, QStringLiteral("MEGA / MINI"));
    EXPECT_EQ(p.linhas[0].tamanho, QStringLiteral("32-160 / 40-200"));
    EXPECT_EQ(p.linhas[0].tipoItem, QStringLiteral("Basic Line"));
    EXPECT_TRUE(p.linhas[0].basica);
    EXPECT_EQ(p.linhas[1].tipoItem, QStringLiteral("Alternative to Item 3"));
    EXPECT_FALSE(p.linhas[1].basica);
    // The item an alternative refers to follows its words after a blank, in every language.
    const struct {
        const char* palavras;
        const char* impresso;
    } idiomas[] = {{"Alternativa do Item", "Alternativa do Item 3"},
                   {"Alternativa del Ítem", "Alternativa del Ítem 3"},
                   {"Alternative to Item", "Alternative to Item 3"}};
    for (const auto& i : idiomas) {
        // Knows just the Portuguese words without the number, so the number has to be appended
        // after the lookup; a lookup of the whole "Alternativa do Item 3" would find nothing.
        const auto traduz = [&i](const QString& t) {
            return t == QLatin1String("Alternativa do Item") ? QString::fromUtf8(i.palavras) : t;
        };
        const PlanilhaPrecos q = calculaPlanilha({b, a}, Formato::doIdioma(0, QStringLiteral("R$")), false, traduz);
        EXPECT_EQ(q.linhas.at(1).tipoItem, QString::fromUtf8(i.impresso));
    }
    // Basic lines and alternatives are summed apart, 1000 and 700, and the grand total takes both,
    // 1700.
    EXPECT_EQ(p.totalBasico, Decimal{1000});
    EXPECT_EQ(p.totalAlternativas, Decimal{700});
    EXPECT_EQ(p.totalGeral, Decimal{1700});

    // A second sheet starts its totals at zero.
    const PlanilhaPrecos q = calculaPlanilha({a}, Formato::doIdioma(0, QStringLiteral("R$")), false, traducaoTeste);
    // This sheet has the alternative alone. Totals kept from the sheet before it would show 1000
    // here and 2400 below.
    EXPECT_EQ(q.totalBasico, Decimal{});
    EXPECT_EQ(q.totalGeral, Decimal{700});
}

TEST(CartaProposta, CorpoPorIdioma)
{
    EXPECT_EQ(corpoCartaPortugues().size(), 9);
    EXPECT_EQ(corpoCartaPortugues().last(), QStringLiteral("Atenciosamente."));
    const QStringList ingles = corpoCartaIngles();
    // Checked before the lines are read by position: fewer than eleven lines would make the last
    // index run past the end.
    ASSERT_EQ(ingles.size(), 11);
    EXPECT_EQ(ingles[0], QStringLiteral("Answering your inquiry mentioned above, we are glad to submit our offer."));
    EXPECT_EQ(ingles[6], QStringLiteral("Best Regards"));
    // The English letter ends in blank lines after its greeting; they count as lines of the body,
    // and the size of eleven includes them.
    EXPECT_TRUE(ingles[10].isEmpty());
    EXPECT_EQ(corpoCarta(0), corpoCartaPortugues());
    EXPECT_EQ(corpoCarta(1), corpoCartaPortugues()); // no dictionary: the lines as written
    EXPECT_EQ(corpoCarta(2), ingles);

    // Spanish: each line through the dictionary, looked up without the blanks around it, which stay
    // around its translation; a line the dictionary does not hold prints as written.
    const Tradutor espanhol = [](const QString& t) {
        static const QHash<QString, QString> linhas{
            {QStringLiteral("Em atendimento à consulta em epígrafe, temos a satisfação de submeter à sua apreciação"),
             QStringLiteral("En atención a la consulta")},
            {QStringLiteral("Atenciosamente."), QStringLiteral("Atentamente.")},
        };
        return linhas.value(t, t);
    };
    const QStringList espanholImpresso = corpoCarta(1, espanhol);
    ASSERT_EQ(espanholImpresso.size(), 9);
    // The line as written ends with a blank that the dictionary key lacks. It is put back after
    // the translation because the next line runs on from this one; without it two words would
    // stick together.
    EXPECT_EQ(espanholImpresso[0], QStringLiteral("En atención a la consulta "));
    // Not in the table above, so the Portuguese line stays in the middle of a Spanish letter
    // instead of disappearing.
    EXPECT_EQ(espanholImpresso[1], QStringLiteral("nossa proposta correspondente."));
    EXPECT_TRUE(espanholImpresso[2].isEmpty());
    EXPECT_EQ(espanholImpresso[8], QStringLiteral("Atentamente."));
    // English has a text of its own and ignores the translator it is given.
    EXPECT_EQ(corpoCarta(2, espanhol), ingles);
}

// ------------------------------------------------------------------------------------------------
// Documents read from the database.

namespace {

// Writes two versions of one proposal with what their letter and price sheet read: client,
// coordinator, sales division, installations, lines and drivers. The rows hang together by value:
// the coordinator 901 has the division "TS", and "TS" finds both the division's row and its
// installation. A change to one of these codes has to be made in the other rows too.
void fixture(const QSqlDatabase& d)
{
    using teste::insere;
    // The state "EX" is the case where the letter prints the country, here ARGENTINA, in the place
    // of the state.
    insere(d, QStringLiteral("CLIENTES"),
           {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("CLIENTE COM")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Águas do Sul S.A.")},
            {QStringLiteral("ENDERECO1"), QStringLiteral("Rua das Águas, 100")},
            {QStringLiteral("MUNICIPIO"), QStringLiteral("Buenos Aires")},
            {QStringLiteral("CEP"), QStringLiteral("C1000")},
            {QStringLiteral("UF"), QStringLiteral("EX")},
            {QStringLiteral("PAIS"), QStringLiteral("ARGENTINA")}});
    insere(d, QStringLiteral("COORDENADOR"),
           {{QStringLiteral("COD_COORDENADOR"), QStringLiteral("901")},
            {QStringLiteral("NOME"), QStringLiteral("Paulo")},
            {QStringLiteral("SOBRENOME"), QStringLiteral("Teixeira")},
            {QStringLiteral("COD_DIV_VENDAS"), QStringLiteral("TS")},
            {QStringLiteral("CARGO"), QStringLiteral("Coordenador de Vendas")}});
    // The same division code in two years with another name and another manager. The letter must
    // take the row of the year of kHoje; a read by code alone could return "Gerente Antigo".
    for (const auto& [ano, nome, gerente] :
         {std::tuple{kHoje.year(), "DIVISÃO TESTE", "Carla Nunes"}, std::tuple{kHoje.year() - 1, "DIVISÃO ANTIGA", "Gerente Antigo"}})
        insere(d, QStringLiteral("DIV_VENDAS"),
               {{QStringLiteral("ANO"), ano},
                {QStringLiteral("COD_DIV_VENDAS"), QStringLiteral("TS")},
                {QStringLiteral("DIV_VENDAS"), QString::fromUtf8(nome)},
                {QStringLiteral("GERENTE"), QString::fromUtf8(gerente)},
                {QStringLiteral("CARGO"), QStringLiteral("Gerente Regional")}});
    // The footer is stored with a carriage return and line feed, and the letter's tests expect a
    // plain line feed.
    insere(d, QStringLiteral("INSTALACAO"),
           {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("TS")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("WQB Filial Campinas Ltda.")},
            {QStringLiteral("MUNICIPIO"), QStringLiteral("Campinas")},
            {QStringLiteral("RODAPE_CARTA"), QStringLiteral("Av. das Bombas, 10\r\nCampinas - SP")}});
    // The maker's row, as this test needs it.
    db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = ?", {QStringLiteral("WQB")});
    insere(d, QStringLiteral("INSTALACAO"),
           {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("WQB")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("WQB Bombas Ltda.")},
            {QStringLiteral("MUNICIPIO"), QStringLiteral("São Paulo")},
            {QStringLiteral("RODAPE_CARTA"), QStringLiteral("Matriz")}});
    // The percentages are stored as zeros, which the price sheet takes as "none set": it then
    // applies its default charges, as the sheet test shows with 1500 becoming 1582,50. The
    // client's request number differs by version (RFQ-0, RFQ-1), so the letter's test can tell
    // which version was read.
    for (const ChaveProposta& k : {kV0, kV1})
        insere(d, QStringLiteral("PROPOSTA"),
               {{QStringLiteral("NUM_PROPOSTA"), k.numero},
                {QStringLiteral("VERSAO_PROPOSTA"), k.versao},
                {QStringLiteral("NOME_FANTASIA"), QStringLiteral("CLIENTE COM")},
                {QStringLiteral("STATUS"), QStringLiteral("RE")},
                {QStringLiteral("COD_COORDENADOR"), QStringLiteral("901")},
                {QStringLiteral("MOEDA"), QStringLiteral("R$")},
                {QStringLiteral("NOME_PROJETO"), QStringLiteral("Adutora Norte")},
                {QStringLiteral("CONTATO"), QStringLiteral("Ana Lima")},
                {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("RFQ-%1").arg(k.versao)},
                {QStringLiteral("PERCENTO_EMBALAGEM"), 0.0},
                {QStringLiteral("PERCENTO_FRETE"), 0.0},
                {QStringLiteral("PERCENTO_COMISSAO"), 0.0},
                {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
                {QStringLiteral("PERCENTO_OUTROS"), 0.0}});

    // The pump count is fixed at 2, and the stored total is twice the unit price to match; a test
    // that changes one of them has to change the other.
    auto insereLinha = [&](const ChaveProposta& k, int n, const char* familia, const char* modelo, const char* tipo,
                           int ref, double unit) {
        insere(d, QStringLiteral("LINHA_PROPOSTA"),
               {{QStringLiteral("NUM_PROPOSTA"), k.numero},
                {QStringLiteral("VERSAO_PROPOSTA"), k.versao},
                {QStringLiteral("LINHA_PROPOSTA"), n},
                {QStringLiteral("TIPO_DATASHEET"), QString::fromLatin1(familia)},
                {QStringLiteral("TIPO_SELECAO"), QStringLiteral("M")},
                {QStringLiteral("MODELO"), QString::fromUtf8(modelo)},
                {QStringLiteral("TAMANHO"), QStringLiteral("50-200")},
                {QStringLiteral("QTD_BOMBAS"), 2},
                {QStringLiteral("TIPO_LINHA_PROPOSTA"), QString::fromLatin1(tipo)},
                {QStringLiteral("LINHA_REF_ALTERN"), ref},
                {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), unit},
                {QStringLiteral("VALOR_UNITARIO"), 2 * unit}});
    };
    // The family letter is fixed at "H", so the row belongs to a line of that family. The
    // description joins kind and price ("ACIONADOR 1500"), which lets a test see on the printed
    // sheet which row was chosen.
    auto insereAcionador = [&](const ChaveProposta& k, int n, const char* tipo, double preco) {
        insere(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
               {{QStringLiteral("NUM_PROPOSTA"), k.numero},
                {QStringLiteral("VERSAO_PROPOSTA"), k.versao},
                {QStringLiteral("LINHA_PROPOSTA"), n},
                {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                {QStringLiteral("ACESSORIO_PARA_BOMBA"), QString::fromLatin1(tipo)},
                {QStringLiteral("DESCRICAO"), QStringLiteral("%1 %2").arg(QString::fromLatin1(tipo)).arg(preco)},
                {QStringLiteral("QUANTIDADE"), 2},
                {QStringLiteral("VALOR_UNITARIO"), preco},
                {QStringLiteral("FATOR"), 1},
                {QStringLiteral("PERC_DESCONTO"), 0}});
    };
    // Version 0: one old line with its own driver.
    insereLinha(kV0, 1, "H", "VELHO", "B", 0, 3000);
    // Version 0 has its own model and driver price; if either turned up in a sheet of version 1,
    // the version filter would have failed.
    insereAcionador(kV0, 1, "ACIONADOR", 999);
    // Version 1, written out of order: an alternative, a spare-parts line and the basic line.
    insereLinha(kV1, 3, "H", "VÁLVULA", "A", 1, 700);
    insereLinha(kV1, 2, "P", "PEÇAS", "B", 0, 50);
    insereLinha(kV1, 1, "H", "MEGA", "B", 0, 10000);
    // Written before the ACIONADOR row and with another price: the sheet must still print
    // ACIONADOR 1500, so the choice does not follow the order in which the rows were inserted.
    insereAcionador(kV1, 1, "MOTOR", 1700);
    insereAcionador(kV1, 1, "ACIONADOR", 1500);
}

// The input the database tests start from. No texts folder is set here; the test class adds one
// through its own function of the same name.
EntradaParte entrada(const ChaveProposta& k, quint8 idioma = 0)
{
    EntradaParte e;
    e.ctx.chave = k;
    e.ctx.idioma = idioma;
    // Asked for by default, so the sheets of these tests print the motor apart wherever the line
    // allows it.
    e.ctx.precoMotorSeparado = true;
    e.hoje = kHoje;
    e.traduz = traducaoTeste;
    return e;
}

// The pointers lead into the document's own pages: the document has to outlive the result, so a
// caller keeps it in a variable first.
std::vector<const relatorio::Pagina*> paginasDe(const relatorio::Documento& doc, const QString& relatorio)
{
    std::vector<const relatorio::Pagina*> r;
    for (const relatorio::Pagina& p : doc.paginas)
        if (p.relatorio == relatorio)
            r.push_back(&p);
    return r;
}

QStringList relatoriosDe(const relatorio::Documento& doc)
{
    QStringList l;
    // Pages in a row of the same report count once, so a section that runs over several pages is
    // one name and the result shows the order of the sections. A report that came back later would
    // show again.
    for (const relatorio::Pagina& p : doc.paginas)
        if (l.isEmpty() || l.last() != p.relatorio)
            l << p.relatorio;
    return l;
}

// Whether the layout continues a growing text on further pages (a text of 300 lines).
bool textoFluiEntrePaginas()
{
    // A probe of the layout itself. The test of long texts depends on this ability and is skipped
    // when 300 lines still end up on one page.
    QStringList linhas;
    for (int i = 0; i < 300; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    DesenhoTexto d;
    d.nome = QStringLiteral("Sonda");
    relatorio::Relatorio r =
        relatorioTexto(d, std::make_shared<const rtf::Documento>(rtf::dePlano(linhas.join(QLatin1Char('\n')))),
                       QStringLiteral("X/0"));
    return relatorio::monta(r).paginas.size() > 1;
}

// Every text of the pages of a report, joined.
QString textoDe(const relatorio::Documento& doc, const QString& relatorio)
{
    // Joined by line feeds, so a text that continues over pages can be searched whole and the
    // positions of two texts in it can be compared.
    QStringList l;
    for (const relatorio::Pagina* p : paginasDe(doc, relatorio))
        l << p->textos();
    return l.join(QLatin1Char('\n'));
}

} // namespace

// Each test gets a database freshly filled by fixture(), so a test may update or delete rows
// without regard to the others. The members parte() and entrada() shorten the way from a version
// to its laid-out document.
class ParteComercial : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Asked before the database is opened, so an unavailable one is not touched.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        fixture(banco.db());
    }
    relatorio::Documento parte(const EntradaParte& e, std::vector<DocComercial> docs)
    {
        return parteComercial(banco.db(), e, docs);
    }
    // The input of a print, with an empty texts folder of its own.
    EntradaParte entrada(const ChaveProposta& k, quint8 idioma = 0)
    {
        // The leading colons are needed: inside the class the plain name means this very function,
        // which would call itself without end.
        EntradaParte e = ::entrada(k, idioma);
        e.pasta = textos.path();
        return e;
    }
    // Built without opening anything, because the parameter's database is opened in SetUp, after
    // the check that it is available.
    BancoTeste banco{BancoTeste::Adiado{}};
    // A member, not a local of entrada(): the folder is removed when its object ends, and the path
    // in the input has to hold until the test is over.
    QTemporaryDir textos;
};

TEST_P(ParteComercial, DadosDaCarta)
{
    // The second version is read while the first exists as well; the request number RFQ-1 below
    // tells them apart.
    const DadosCarta d = leDadosCarta(banco.db(), kV1, kHoje);
    EXPECT_TRUE(d.proposta);
    struct Caso {
        const char* campo;
        QString valor;
        const char* esperado;
    };
    // Several values are not stored in the form they print in: the city beside the date comes from
    // the division's installation, not from the client; the coordinator's name joins two columns;
    // and the manager comes from the division's row of 2031.
    const Caso casos[] = {
        {"razao", d.razao, "Águas do Sul S.A."},
        {"endereco", d.endereco, "Rua das Águas, 100"},
        {"municipio", d.municipio, "Buenos Aires"},
        {"cep", d.cep, "C1000"},
        {"estado (UF EX: o país)", d.estado, "ARGENTINA"},
        {"suaRef", d.suaRef, "RFQ-1"},
        {"numero", d.numero, "C0001"},
        {"versao", d.versao, "1"},
        {"assunto", d.assunto, "Adutora Norte"},
        {"contato", d.contato, "Ana Lima"},
        {"localData", d.localData, "Campinas, 07/05/2031"},
        {"nomeGerente (divisão do ano)", d.nomeGerente, "Carla Nunes"},
        {"cargoGerente", d.cargoGerente, "Gerente Regional"},
        {"divisao", d.divisao, "DIVISÃO TESTE"},
        {"nomeCoord", d.nomeCoord, "Paulo Teixeira"},
        {"cargoCoord", d.cargoCoord, "Coordenador de Vendas"},
        {"razaoInstalacao", d.razaoInstalacao, "WQB Filial Campinas Ltda."},
        {"rodape", d.rodape, "Av. das Bombas, 10\nCampinas - SP"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.valor, QString::fromUtf8(c.esperado)) << c.campo;
}

TEST_P(ParteComercial, EstadoPelaUfEPapelTimbradoDoFabricante)
{
    struct Caso {
        const char *uf, *esperado;
    };
    // The comparison is exact: "EX" gives way to the country, while "ex" in small letters prints
    // as stored, like an ordinary state.
    for (const Caso c : {Caso{"EX", "ARGENTINA"}, Caso{"SP", "SP"}, Caso{"ex", "ex"}}) {
        db::exec(banco.db(), "UPDATE CLIENTES SET UF = ? WHERE NOME_FANTASIA = ?",
                 {QString::fromLatin1(c.uf), QStringLiteral("CLIENTE COM")});
        EXPECT_EQ(leDadosCarta(banco.db(), kV1, kHoje).estado, QString::fromLatin1(c.esperado)) << c.uf;
    }
    // A division without its own installation row prints the maker's letterhead.
    db::exec(banco.db(), "UPDATE COORDENADOR SET COD_DIV_VENDAS = ? WHERE COD_COORDENADOR = ?",
             {QStringLiteral("ZZ"), QStringLiteral("901")});
    // The division "ZZ" has neither an installation nor a row of its own. The letterhead and the
    // city fall back on the maker's, but the manager's name has no such fallback and stays empty.
    const DadosCarta d = leDadosCarta(banco.db(), kV1, kHoje);
    EXPECT_EQ(d.razaoInstalacao, QStringLiteral("WQB Bombas Ltda."));
    EXPECT_EQ(d.localData, QStringLiteral("São Paulo, 07/05/2031"));
    EXPECT_TRUE(d.nomeGerente.isEmpty());
}

TEST_P(ParteComercial, CapasComercialETecnica)
{
    const DadosCarta d = leDadosCarta(banco.db(), kV1, kHoje);
    relatorio::Relatorio com = relatorioCarta(Parte::Comercial, d, corpoCartaPortugues(), traducaoTeste);
    relatorio::Relatorio tec = relatorioCarta(Parte::Tecnica, d, corpoCartaPortugues(), traducaoTeste);
    relatorio::Opcoes o;
    // The translator is given twice, once to build each report and once here to lay it out.
    o.traduz = traducaoTeste;
    const relatorio::Documento dc = relatorio::monta(com, o);
    const relatorio::Documento dt = relatorio::monta(tec, o);
    // One page for each cover, asserted before the references below are taken: on an empty
    // document they would point at nothing.
    ASSERT_EQ(dc.paginas.size(), 1u);
    ASSERT_EQ(dt.paginas.size(), 1u);
    const relatorio::Pagina& pc = dc.paginas[0];
    const relatorio::Pagina& pt = dt.paginas[0];

    // Both covers translate the staff titles and the division; the technical one's own title is
    // a caption the test translator lacks.
    EXPECT_EQ(pc.texto(QStringLiteral("qrlTitulo")), QStringLiteral("COMMERCIAL PROPOSAL"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlCargo_Gerente")), QStringLiteral("Regional Manager"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlDiv_Gerente")), QStringLiteral("TEST DIVISION"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlCargo_Coord")), QStringLiteral("Sales Coordinator"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlDiv_Coord")), QStringLiteral("TEST DIVISION"));
    // The test translator has no entry for this title, so it prints in Portuguese while the staff
    // titles around it are translated.
    EXPECT_EQ(pt.texto(QStringLiteral("qrlTitulo")), QStringLiteral("PROPOSTA TÉCNICA"));
    EXPECT_EQ(pt.texto(QStringLiteral("qrlCargo_Gerente")), QStringLiteral("Regional Manager"));
    EXPECT_EQ(pt.texto(QStringLiteral("qrlDiv_Coord")), QStringLiteral("TEST DIVISION"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlNome_Coord")), QStringLiteral("Paulo Teixeira"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlNome_Gerente")), QStringLiteral("Carla Nunes"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrlEstado")), QStringLiteral("ARGENTINA"));
    EXPECT_EQ(pc.texto(QStringLiteral("qrmRodape")), QStringLiteral("Av. das Bombas, 10\nCampinas - SP"));
    EXPECT_TRUE(pc.texto(QStringLiteral("QRMemo1")).startsWith(QStringLiteral("Em atendimento")));
    // The same letter text, but the two covers name their memo differently; code that looks an
    // item up must use the name of its own cover.
    EXPECT_TRUE(pt.texto(QStringLiteral("QRMemo44")).startsWith(QStringLiteral("Em atendimento")));

    // Positions (paper corner: band + 10 mm margins) and the technical cover's bold values.
    struct Pos {
        const relatorio::Pagina* p;
        const char* nome;
        double x, y;
        bool negrito;
    };
    const Pos posicoes[] = {
        {&pc, "qrlRazao", 31.9, 37.6, false},   {&pc, "qrlEstado", 101.1, 51.6, false},
        {&pc, "qrlNumero", 113.2, 74.6, false}, {&pc, "qrlTitulo", 10.3, 111.1, true},
        {&pc, "qrlDiv_Coord", 126.0, 204.3, true}, {&pc, "qrlRazaoInstalacao", 10.3, 241.5, true},
        {&pt, "qrlRazao", 40.4, 37.8, true},    {&pt, "qrlEstado", 109.9, 51.7, true},
        {&pt, "qrlNumero", 120.8, 74.8, true},  {&pt, "qrlTitulo", 10.3, 111.1, true},
        {&pt, "qrlNome_Coord", 135.3, 193.9, false}, {&pt, "qrlDiv_Gerente", 38.1, 205.1, true},
    };
    for (const Pos& c : posicoes) {
        // An item that was not printed gives a null pointer, hence the assertion before its fields
        // are read.
        const relatorio::ItemPosto* i = c.p->procura(QString::fromLatin1(c.nome));
        ASSERT_NE(i, nullptr) << c.nome;
        // The tolerance covers the remainder of adding band and margin in binary and nothing more:
        // an item moved by a tenth of a millimetre fails.
        EXPECT_NEAR(i->x, c.x, 1e-6) << c.nome;
        EXPECT_NEAR(i->y, c.y, 1e-6) << c.nome;
        EXPECT_EQ(i->fonte.negrito, c.negrito) << c.nome;
    }
    const relatorio::ItemPosto* att = pt.procura(QStringLiteral("qrlContato"));
    ASSERT_NE(att, nullptr);
    EXPECT_TRUE(att->fonte.sublinhado);
}

// Both covers print the letter's paragraphs whole in every language: the lines of a paragraph run
// on and the memo breaks them at its own width, so a translated line never leaves its last words
// alone before the next line ("someter a su / consideración / nuestra propuesta").
TEST_P(ParteComercial, CapasComOParagrafoInteiroNoIdiomaDaImpressao)
{
    // The dictionary stored in the database, not the test translator: the point is how the real
    // translated lines join.
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(banco.db());
    const DadosCarta d = leDadosCarta(banco.db(), kV1, kHoje);
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        // The lambda keeps its own shared hold on the dictionary, so it stays valid for as long as
        // the translator is used.
        const Tradutor traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
        const QStringList corpo = corpoCarta(idioma, traduz);
        for (const Parte parte : {Parte::Comercial, Parte::Tecnica}) {
            relatorio::Relatorio r = relatorioCarta(parte, d, corpo, traduz);
            // Read from the report before it is laid out, so a line feed in it is the end of a
            // paragraph and not a break made by the memo's width.
            const QString memo = r.detalhe->item(parte == Parte::Comercial ? QStringLiteral("QRMemo1")
                                                                          : QStringLiteral("QRMemo44"))
                                     .texto;
            // Paragraphs: the first (the offer), the second (the coordinator), the greeting.
            const QStringList paragrafos = memo.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Blank lines between paragraphs are skipped and do not count. A line of the letter
            // left unjoined would raise the number above three.
            ASSERT_EQ(paragrafos.size(), 3) << memo.toStdString();
            if (idioma == 1) {
                // The phrase spans two lines of the letter as written: the first ends after
                // "consideración", the second starts with "nuestra propuesta". It is found just
                // when they are joined with one blank between them.
                EXPECT_TRUE(paragrafos[0].contains(QStringLiteral("someter a su consideración nuestra propuesta")))
                    << paragrafos[0].toStdString();
                EXPECT_TRUE(paragrafos[1].contains(QStringLiteral("a través de nuestro Coordinador")))
                    << paragrafos[1].toStdString();
            }
        }
    }
}

TEST_P(ParteComercial, CompostoNaOrdemFixaSoOsMarcados)
{
    struct Caso {
        PartesProposta partes;
        QStringList esperado;
    };
    PartesProposta todas;
    todas.capaCom = todas.complCom = todas.escopoForn = todas.precos = todas.anexosCom = todas.garantia =
        todas.comentarios = true;
    // Three documents with gaps between them: the ones left out must leave no empty section
    // behind, and the rest keep their order.
    PartesProposta algumas;
    algumas.comentarios = algumas.precos = algumas.capaCom = true;
    const Caso casos[] = {
        {todas,
         {"CapaCom", "ComplCom", "Fornec", "Precos", "AnexosCom", "Garantia", "Comentarios"}},
        {algumas, {"CapaCom", "Precos", "Comentarios"}},
        {PartesProposta{}, {}},
    };
    for (const Caso& c : casos) {
        const relatorio::Documento doc = parte(entrada(kV1), documentosComerciais(c.partes));
        EXPECT_EQ(relatoriosDe(doc), c.esperado);
        // With nothing ticked there are no pages, and the job's name is not looked at.
        if (!c.esperado.isEmpty()) {
            EXPECT_EQ(doc.nome, QStringLiteral("Proposta Comercial"));
        }
    }
    // One document by itself is its own job.
    EXPECT_EQ(parte(entrada(kV1), {DocComercial::Precos}).nome, QStringLiteral("Planilha de Preços"));
}

TEST_P(ParteComercial, PlanilhaDaVersaoEscolhidaEmOrdemDeItem)
{
    const relatorio::Documento doc = parte(entrada(kV1), {DocComercial::Precos});
    const auto paginas = paginasDe(doc, QStringLiteral("Precos"));
    ASSERT_EQ(paginas.size(), 1u);
    const relatorio::Pagina& p = *paginas[0];
    QStringList itens, modelos;
    // The names repeat from row to row of the sheet, so the items are gathered by name in page
    // order; this gives the order of the rows as printed.
    for (const relatorio::ItemPosto& i : p.itens) {
        if (i.nome == QLatin1String("qrlItem"))
            itens << i.texto;
        if (i.nome == QLatin1String("qrlModelo"))
            modelos << i.texto;
    }
    // Version 1 only, in item order, the spare-parts line left out.
    EXPECT_EQ(itens, (QStringList{"1", "3"}));
    EXPECT_EQ(modelos, (QStringList{"MEGA", "VÁLVULA"}));
    EXPECT_FALSE(p.textos().join(QLatin1Char('|')).contains(QStringLiteral("VELHO")));
    // The driver row is the version's first ACIONADOR/MOTOR row: 2 x 1500 with the charges of a
    // proposal that has none set, the defaults (5,5 %): 1582,50 a set, 1582 as printed apart.
    const QStringList t = p.textos();
    // Half to even takes 1582,50 to 1582. The pump keeps 10000 - 1582 = 8418, twice that is 16836,
    // and the two motors make 3164. The alternative has no driver and prints whole, 2 x 700 =
    // 1400. The basic total is 16836 + 3164 = 20000, and with the alternative 21400.
    for (const char* s : {"R$ 8.418,00", "R$ 16.836,00", "R$ 1.582,00", "R$ 3.164,00", "ACIONADOR 1500",
                          "Basic Line", "Alternative to Item 1", "R$ 700,00", "R$ 1.400,00", "R$ 20.000,00",
                          "R$ 21.400,00", "C0001", "CLIENTE COM", "07/05/2031", "(*) - Conforme Proposta Técnica"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(p.texto(QStringLiteral("qrlBasico")), QStringLiteral("R$ 20.000,00"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlAlternativas")), QStringLiteral("R$ 1.400,00"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTotalGeral")), QStringLiteral("R$ 21.400,00"));

    // Laid out again, the totals start from zero.
    const relatorio::Documento outra = parte(entrada(kV1), {DocComercial::Precos, DocComercial::Precos});
    const auto duas = paginasDe(outra, QStringLiteral("Precos"));
    // The same sheet twice in one job gives two pages. If the second started from the totals of
    // the first, it would print R$ 42.800,00.
    ASSERT_EQ(duas.size(), 2u);
    for (const relatorio::Pagina* q : duas)
        EXPECT_EQ(q->texto(QStringLiteral("qrlTotalGeral")), QStringLiteral("R$ 21.400,00"));

    // Version 0 shows its own line and driver.
    const relatorio::Documento v0 = parte(entrada(kV0), {DocComercial::Precos});
    ASSERT_EQ(v0.paginas.size(), 1u);
    EXPECT_EQ(v0.paginas[0].texto(QStringLiteral("qrlModelo")), QStringLiteral("VELHO"));
    EXPECT_EQ(v0.paginas[0].texto(QStringLiteral("qrlMotorDescricao")), QStringLiteral("ACIONADOR 999"));
}

// With the motor apart the sheet splits off only a driver that the line's price holds (a row its
// price sheet counts), and names a driver saved without a description by its kind in the sheet's
// language: a driver kept under another family letter, or the motor of a submersible line (priced
// with its pump), is not split off and the line prints whole.
TEST_P(ParteComercial, MotorAparteSoDoQueOPrecoDaLinhaContem)
{
    const QSqlDatabase d = banco.db();
    // Prints the sheet with the rows as they stand at the moment of the call, so each step below
    // changes the database and calls it again.
    const auto motorDaLinha1 = [&](quint8 idioma = 0) {
        EntradaParte e = entrada(kV1, idioma);
        // Replaces the test translator, which does not know these words; the language is captured
        // by value and decides the answer.
        e.traduz = [idioma](const QString& t) {
            if (t != QStringLiteral("MOTOR ELÉTRICO"))
                return t;
            return idioma == 2 ? QStringLiteral("ELECTRIC MOTOR") : idioma == 1 ? QStringLiteral("MOTOR ELÉCTRICO") : t;
        };
        const relatorio::Documento doc = parte(e, {DocComercial::Precos});
        const relatorio::Pagina& p = doc.paginas.at(0);
        // The pair holds copies of the texts, because the document they come from ends with the
        // lambda.
        return std::pair{p.texto(QStringLiteral("qrlMotorDescricao")), p.texto(QStringLiteral("qrlTotal"))};
    };
    const char* const onde = "NUM_PROPOSTA = 'C0001' AND VERSAO_PROPOSTA = '1' AND LINHA_PROPOSTA = 1";
    // Both driver rows of the line lose their description, so the result does not depend on which
    // of them the sheet picks.
    db::exec(d, QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = '' WHERE %1").arg(QLatin1String(onde)));
    // Named by its kind in capitals, as the drivers stored with a description are ("MOTOR ELÉTRICO"):
    // one motor reads one way on a sheet, in every language.
    EXPECT_EQ(motorDaLinha1(0), (std::pair{QStringLiteral("MOTOR ELÉTRICO"), QStringLiteral("R$ 16.836,00")}));
    EXPECT_EQ(motorDaLinha1(1).first, QStringLiteral("MOTOR ELÉCTRICO"));
    EXPECT_EQ(motorDaLinha1(2).first, QStringLiteral("ELECTRIC MOTOR"));

    // The driver rows kept under another family letter: the line prints whole.
    db::exec(d, QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET TIPO_DATASHEET = 'E' WHERE %1").arg(QLatin1String(onde)));
    // The rows now say "E" and the line still "H". With the motor left out the line shows its full
    // 2 x 10000 and no description.
    EXPECT_EQ(motorDaLinha1(), (std::pair{QString(), QStringLiteral("R$ 20.000,00")}));

    // A submersible line's motor.
    db::exec(d, QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET TIPO_DATASHEET = 'B' WHERE %1 AND "
                               "ACESSORIO_PARA_BOMBA = 'MOTOR'").arg(QLatin1String(onde)));
    // Line and motor row now have the same letter, so a mismatch of letters cannot be what keeps
    // the motor in. The other driver row stays under "E" from the step before; the steps build on
    // each other and keep their order.
    db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = 'B' WHERE %1").arg(QLatin1String(onde)));
    EXPECT_EQ(motorDaLinha1(), (std::pair{QString(), QStringLiteral("R$ 20.000,00")}));
}

TEST_P(ParteComercial, PlanilhaSoComSobressalentesNaoImprime)
{
    db::exec(banco.db(), "DELETE FROM LINHA_PROPOSTA WHERE TIPO_DATASHEET <> 'P'");
    // The lines left are spare parts, which the sheet leaves out: it gives no page at all, rather
    // than an empty table with zero totals.
    EXPECT_TRUE(parte(entrada(kV1), {DocComercial::Precos}).vazio());
}

TEST_P(ParteComercial, LinhaSemFamiliaEntraNaPlanilha)
{
    // In SQL a comparison of NULL with 'P' is neither true nor false, so a plain "<> 'P'" filter
    // would drop this line without a word, and its amount with it.
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = NULL WHERE VERSAO_PROPOSTA = '1' AND LINHA_PROPOSTA = 3");
    const relatorio::Documento doc = parte(entrada(kV1), {DocComercial::Precos});
    ASSERT_FALSE(doc.vazio());
    EXPECT_TRUE(doc.paginas[0].textos().contains(QStringLiteral("VÁLVULA")));
}

// A damaged amount (SQLite keeps any text in a number column) stops the sheet naming the column,
// instead of printing a blank price that adds nothing to the totals.
TEST_P(ParteComercial, ValorDanificadoParaAPlanilha)
{
    if (GetParam() != "sqlite")
        GTEST_SKIP() << "only SQLite stores a text in a number column";
    // Each statement that spoils a column has one that restores it, so one fixture serves the
    // three cases.
    struct Caso {
        const char* estraga;
        const char* conserta;
    };
    const Caso casos[] = {
        {"UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 'abc' WHERE VERSAO_PROPOSTA = '1' AND LINHA_PROPOSTA = 3",
         "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 1400 WHERE VERSAO_PROPOSTA = '1' AND LINHA_PROPOSTA = 3"},
        {"UPDATE PROPOSTA SET PERCENTO_FRETE = 'x' WHERE VERSAO_PROPOSTA = '1'",
         "UPDATE PROPOSTA SET PERCENTO_FRETE = 0 WHERE VERSAO_PROPOSTA = '1'"},
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET FATOR = 'um' WHERE VERSAO_PROPOSTA = '1'",
         "UPDATE ACESSORIO_LIN_PROPOSTA SET FATOR = 1 WHERE VERSAO_PROPOSTA = '1'"},
    };
    // First shown to work on intact rows: a later exception then comes from the damaged value and
    // not from the fixture.
    ASSERT_NO_THROW(parte(entrada(kV1), {DocComercial::Precos}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estraga);
        db::exec(banco.db(), QString::fromLatin1(c.estraga));
        // The three columns are read at different places, the line's total, the proposal's freight
        // and the driver's factor, and each must stop the sheet.
        EXPECT_THROW(parte(entrada(kV1), {DocComercial::Precos}), db::DataError);
        // Without the repair the next case would fail on the column before it, and its own column
        // would go untested.
        db::exec(banco.db(), QString::fromLatin1(c.conserta));
    }
}

TEST_P(ParteComercial, AnexosEmMaiusculasComAcentos)
{
    EntradaParte e = entrada(kV1);
    // The third entry is empty on purpose: it prints nothing, but the fourth keeps its place and
    // does not move up.
    e.anexosCom = QStringList{QStringLiteral("relação de válvulas"), QStringLiteral("cotação em ação"), {},
                              QStringLiteral("Água")};
    const relatorio::Documento doc = parte(e, {DocComercial::Anexos});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.texto(QStringLiteral("qrlAnexo1")), QStringLiteral("RELAÇÃO DE VÁLVULAS E AÇÕES"));
    // No entry in the translator, so the stored words go straight to capitals; ç and ã must change
    // too, which a conversion limited to ASCII would leave small.
    EXPECT_EQ(p.texto(QStringLiteral("qrlAnexo2")), QStringLiteral("COTAÇÃO EM AÇÃO"));
    EXPECT_EQ(p.procura(QStringLiteral("qrlAnexo3")), nullptr);
    EXPECT_EQ(p.texto(QStringLiteral("qrlAnexo4")), QStringLiteral("ÁGUA"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNumeroVersao")), QStringLiteral("C0001/1"));
    const relatorio::ItemPosto* quinze = p.procura(QStringLiteral("qrlParte"));
    ASSERT_NE(quinze, nullptr);
    EXPECT_NEAR(quinze->y, 65.6, 1e-6);
}

TEST_P(ParteComercial, CorpoInglesNoComposto)
{
    struct Caso {
        quint8 idioma;
        const char* inicio;
    };
    // Language 1 starts in Portuguese because the test translator holds no line of the letter;
    // what changes with language 2 is the body itself.
    for (const Caso c : {Caso{0, "Em atendimento"}, Caso{1, "Em atendimento"}, Caso{2, "Answering your inquiry"}}) {
        // The cover is asked for together with the sheet, so the language is seen to reach the
        // letter through the whole composite and not just through corpoCarta().
        const relatorio::Documento doc = parte(entrada(kV1, c.idioma), {DocComercial::Capa, DocComercial::Precos});
        ASSERT_FALSE(doc.paginas.empty());
        EXPECT_TRUE(doc.paginas[0].texto(QStringLiteral("QRMemo1")).startsWith(QString::fromUtf8(c.inicio)))
            << int(c.idioma);
    }
}

TEST_P(ParteComercial, TextoSemArquivoImprimeSecaoVazia)
{
    QTemporaryDir pasta;
    EntradaParte e = entrada(kV1);
    e.pasta = pasta.path();
    const relatorio::Documento doc = parte(e, {DocComercial::Complemento, DocComercial::Garantia});
    // A text without a file does not remove its section: a ticked section keeps its page, title
    // and proposal number.
    EXPECT_EQ(relatoriosDe(doc), (QStringList{"ComplCom", "Garantia"}));
    ASSERT_EQ(doc.paginas.size(), 2u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.texto(QStringLiteral("qrlTitulo")), QStringLiteral("COMPLEMENTO COMERCIAL"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNumeroVersao")), QStringLiteral("C0001/1"));
    // The text item itself is missing from the page, rather than printed empty.
    EXPECT_EQ(p.procura(QStringLiteral("rtTexto")), nullptr);
    const relatorio::ItemPosto* nv = p.procura(QStringLiteral("qrlNumeroVersao"));
    ASSERT_NE(nv, nullptr);
    EXPECT_NEAR(nv->x, 165.7, 1e-6);
    EXPECT_NEAR(nv->y, 27.0, 1e-6);
    EXPECT_EQ(nv->fonte.pontos, 9);
    EXPECT_EQ(doc.paginas[1].texto(QStringLiteral("qrlTitulo")), QStringLiteral("TERMO DE GARANTIA"));
}

TEST_P(ParteComercial, EscopoQueNaoPodeSerGravadoParaOTrabalho)
{
    // No texts folder: the scope cannot be saved, so nothing is laid out and the reason is given.
    EntradaParte e = entrada(kV1);
    // Undoes the folder that entrada() has just set; the scope below is then a text with nowhere
    // to go.
    e.pasta.clear();
    e.escopo = rtf::dePlano(QStringLiteral("Bomba e motor."));
    try {
        // The cover comes first and could be laid out, but the exception ends the whole call, so
        // no half job reaches the caller.
        parte(e, {DocComercial::Capa, DocComercial::Escopo});
        // Reached when parte() returns normally, which is the failure here: without this line a
        // job that went on would pass unnoticed.
        ADD_FAILURE() << "the job went on";
    } catch (const std::runtime_error& x) {
        EXPECT_FALSE(QString::fromUtf8(x.what()).isEmpty());
    }
}

TEST_P(ParteComercial, EscopoGravadoAoImprimir)
{
    QTemporaryDir pasta;
    const rtf::Documento escopo = rtf::dePlano(QStringLiteral("Bomba, motor e base."));
    // The text is saved for version 0 while the print below is of version 1, which has no file of
    // its own yet and falls back on the earlier one.
    if (gravaTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV0, escopo,
                   leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV0).proprio) != FalhaTexto::Nenhuma)
        GTEST_SKIP() << "text files cannot be written here";
    EntradaParte e = entrada(kV1);
    e.pasta = pasta.path();
    e.escopo = escopo;
    const relatorio::Documento doc = parte(e, {DocComercial::Escopo});
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_TRUE(textoDe(doc, QStringLiteral("Fornec")).contains(QStringLiteral("Bomba, motor e base.")));
    // Laying it out writes nothing (the version reads version 0's file); the road saves it once
    // the job is written.
    EXPECT_EQ(leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV1).arquivo,
              leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV0).arquivo);
    // The scope is in the input, but its document is not among those printed: the call reports
    // success and version 1 still reads the file of version 0.
    EXPECT_EQ(gravaEscopoImpresso(banco.db(), e, {DocComercial::Capa}), FalhaTexto::Nenhuma);
    EXPECT_EQ(leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV1).arquivo,
              leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV0).arquivo);
    // Now the scope is among the printed documents, and the call saves it under version 1.
    ASSERT_EQ(gravaEscopoImpresso(banco.db(), e, {DocComercial::Escopo}), FalhaTexto::Nenhuma);
    const TextoLido lido = leTexto(banco.db(), pasta.path(), TextoProposta::EscopoFor, kV1);
    ASSERT_TRUE(lido.texto.has_value());
    // Compared as plain text, so the check holds to the words and not to how the formatting is
    // written in the file.
    EXPECT_EQ(lido.texto->textoPlano(), escopo.textoPlano());
}

TEST_P(ParteComercial, TextosLongosContinuamNasPaginasSeguintes)
{
    if (!textoFluiEntrePaginas())
        GTEST_SKIP() << "the layout does not continue growing texts on further pages";
    QStringList notas, desvios;
    // The lines are numbered, so a line lost at a page break is named in the failure.
    for (int i = 0; i < 80; ++i) {
        notas << QStringLiteral("Nota %1 sobre o fornecimento.").arg(i);
        desvios << QStringLiteral("Desvio %1 da especificação.").arg(i);
    }
    EntradaParte e = entrada(kV1);
    e.notas = notas.join(QLatin1Char('\n'));
    e.desvios = desvios.join(QLatin1Char('\n'));
    const relatorio::Documento doc = parte(e, {DocComercial::Comentarios});
    EXPECT_GT(doc.paginas.size(), 1u);
    const QString tudo = textoDe(doc, QStringLiteral("Comentarios"));
    for (const QString& l : notas + desvios)
        EXPECT_TRUE(tudo.contains(l)) << l.toStdString();
    // The heading of the deviations must follow the last note: growing notes push it down. A
    // heading that is missing gives position -1 and fails here as well.
    EXPECT_LT(tudo.indexOf(QStringLiteral("Nota 79")), tudo.indexOf(QStringLiteral("Lista de Desvios:")));

    // A long scope of supply: every line printed, over more than one page.
    QStringList escopo;
    for (int i = 0; i < 150; ++i)
        escopo << QStringLiteral("Item de escopo %1").arg(i);
    DesenhoTexto d;
    d.nome = QStringLiteral("Fornec");
    // Built straight from the text, with no database or folder, so this half tests the flow over
    // pages by itself.
    relatorio::Relatorio r = relatorioTexto(
        d, std::make_shared<const rtf::Documento>(rtf::dePlano(escopo.join(QLatin1Char('\n')))), QStringLiteral("C0001/1"));
    const relatorio::Documento de = relatorio::monta(r);
    EXPECT_GT(de.paginas.size(), 1u);
    const QString todo = textoDe(de, QStringLiteral("Fornec"));
    for (const QString& l : escopo)
        EXPECT_TRUE(todo.contains(l)) << l.toStdString();
    // The heading with the proposal number repeats on the continuation pages, so a loose sheet can
    // still be told apart.
    for (const relatorio::Pagina& p : de.paginas)
        EXPECT_EQ(p.texto(QStringLiteral("qrlNumeroVersao")), QStringLiteral("C0001/1"));
}

TEST_P(ParteComercial, ComentariosNasPosicoes)
{
    EntradaParte e = entrada(kV1);
    e.notas = QStringLiteral("Prazo de entrega: 90 dias.");
    e.desvios = QStringLiteral("Nenhum.");
    // One line in each memo leaves the sections at the places they were drawn at; with the long
    // texts of the test above the deviations move down.
    const relatorio::Documento doc = parte(e, {DocComercial::Comentarios});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    struct Caso {
        const char* nome;
        double y;
    };
    // Heights in millimetres from the top of the paper. The notes' memo starts at 39,9 and the
    // next heading stands at 148,2, so a short note leaves the space between them blank.
    for (const Caso c : {Caso{"qrlNotasLeg", 30.5}, Caso{"qrmNotas", 39.9}, Caso{"qrlDesviosLeg", 148.2},
                         Caso{"qrmDesvios", 158.2}}) {
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(c.nome));
        ASSERT_NE(i, nullptr) << c.nome;
        EXPECT_NEAR(i->y, c.y, 1e-6) << c.nome;
        EXPECT_EQ(i->fonte.nome, QStringLiteral("Times New Roman")) << c.nome;
    }
    EXPECT_TRUE(p.textos().join(QLatin1Char('\n')).contains(QStringLiteral("Prazo de entrega: 90 dias.")));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNumeroVersao")), QStringLiteral("C0001/1"));
}

// The database tests run once for each available backend; the price sheet and letter tests near
// the top work on values alone and run once.
INSTANTIATE_TEST_SUITE_P(Bancos, ParteComercial, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
