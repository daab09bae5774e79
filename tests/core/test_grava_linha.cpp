// The save of a selected pump as a proposal line: the line row, the family row of each family, the
// construction options of a vertical pump, the head-loss row and the totals, all or nothing; on
// SQLite and (when configured) on PostgreSQL.
#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "proposals/Linhas.h"
#include "proposals/Projeto.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Retransmissor.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using propostas::ConstrucaoVertical;
using propostas::LinhaSelecao;
using teste::BancoTeste;

namespace {

// This key is built into linhaExistente and totais and is the default of linha. A test that saves
// under another number has to pass that number to linha and read the header totals itself, as the
// test with the designer's scratch proposal does.
const QString kNum = QStringLiteral("409SE00001");
const QString kVer = QStringLiteral("0");
const propostas::Autor& kAdmin = teste::kAdministrador;
using teste::conta;

// The header starts open for changes (status 'RE') with its totals at 0 instead of NULL. The unit
// standard 'ANTIGO' works as a marker: a save that goes through replaces it with the line's own,
// "SI" here, so finding 'ANTIGO' afterwards proves that the header was not touched.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, int itens = 3)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
             "NOME_PADRAO_UNITARIO, QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, "
             "VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN) "
             "VALUES (?, ?, 'RE', '1', 'R$', ?, 'ANTIGO', 0, 0, 0, 0, 0, 0, 0)",
             {numero, versao, itens});
}

// A priced basic line of `bombas` pumps at 100, and the proposal totals brought up to date.
void linhaExistente(const QSqlDatabase& d, int item, int bombas)
{
    // The price of 100 makes the totals easy to follow: two pumps give a header total of 200. Type
    // 'B' matters too, because the pumps of an alternative line are left out of the pump count.
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_LINHA_PROPOSTA, "
             "TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, MODELO, TIPO_SELECAO) VALUES (?, ?, ?, 'B', 'H', ?, 100, "
             "'ZOQ', 'A')",
             {kNum, kVer, item, bombas});
    // The INSERT above is plain SQL and leaves the header at 0 pumps. Without this call a test
    // would compare the totals after a save with a starting point that does not match the lines.
    Atualiza_Totais(d, kNum, kVer);
}

// Fetches the row of one item from any table that has the three key columns. The table name goes
// in through arg because SQL cannot bind an identifier as a parameter; the callers pass literals.
// The version stays kVer even when another number is given, so a scratch proposal can be read here
// only if its version is "0".
std::optional<QSqlRecord> linha(const QSqlDatabase& d, const QString& tabela, int item, const QString& numero = kNum)
{
    return db::first(d,
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(tabela),
                     {numero, kVer, item});
}

// Comparing the result with "" does not tell an empty text from NULL, since Qt treats a null
// QString as equal to an empty one. Tests that care about the difference add a check with nulo.
QString txt(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna));
}

// A missing row gives -1, which no expected value in these tests equals, so it shows up as a
// failure. A NULL column converts to 0, so an expected 0 proves a stored zero only together with
// nulo.
double num(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? r->value(QLatin1String(coluna)).toDouble() : -1;
}

// A missing row gives false. EXPECT_TRUE on this therefore also proves that the row exists, while
// EXPECT_FALSE does not, and the callers check the row first.
bool nulo(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r && r->isNull(QLatin1String(coluna));
}

// The initial values are what totais returns when the proposal has no header row, so zeros with an
// empty standard can also mean that nothing was found.
struct Totais {
    double bombas = 0, total = 0;
    QString padrao;
};

// The columns are read by position, so the order in the SELECT and the indexes 0, 1 and 2 below
// have to change together.
Totais totais(const QSqlDatabase& d)
{
    const auto r = db::first(d,
                             "SELECT QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA, NOME_PADRAO_UNITARIO FROM PROPOSTA "
                             "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {kNum, kVer});
    return r ? Totais{r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toString()} : Totais{};
}

// Builds an accepted size with fixed figures. The inner diameter, 214, is larger than the outer
// one, 200, so a horizontal save has to sort the two before it stores them. Tests of other
// families overwrite the diameters, powers or speeds they depend on.
hidraulica::Candidato candidato(const QString& modelo, const QString& tamanho)
{
    hidraulica::Candidato c;
    c.modelo = modelo;
    c.tamanho = tamanho;
    c.rotacao = 3500;
    c.freq = 60;
    c.diamInterno = 214;
    c.diamExt = 200;
    c.npsh = 3.25;
    c.rendimento = 72.5;
    c.potencia = 24.4;
    c.amtShutoff = 61.5;
    c.vazaoMinContinua = 30;
    c.velocidadePeriferica = 39.2;
    c.alturaCorrigida = 51.5;
    c.estado = c.velPerif = QStringLiteral("T");
    return c;
}

// A horizontal line of item `item`, as the forms would hand it over.
LinhaSelecao linhaHorizontal(const QString& item = QStringLiteral("2"))
{
    // The quantities typed on a form stay texts, some with a decimal comma, and the save has to
    // parse them; frequency, specific weight and the calculation results are already numbers. The
    // default item is "2" because several tests first occupy item 1 with linhaExistente.
    LinhaSelecao l;
    l.autor = kAdmin;
    l.numero = kNum;
    l.versao = kVer;
    l.item = item;
    l.padraoUnitario = QStringLiteral("SI");
    l.tag = QStringLiteral("B-101A");
    l.combMatl = QStringLiteral("FF");
    l.qtdBombas = QStringLiteral("3");
    l.frequencia = 60;
    l.liquido = QStringLiteral("ÁGUA LIMPA");
    l.temperatura = QStringLiteral("20");
    l.pesoEspecifico = 0.998;
    l.densidade = QStringLiteral("1,05");
    l.viscosidade = QStringLiteral("1");
    l.vazao = QStringLiteral("100");
    l.altura = QStringLiteral("50,5");
    l.pressaoSuccao = QStringLiteral("0");
    // Empty on purpose beside the "0" of the suction pressure: an empty number is accepted and
    // stored as 0, while a text that is not a number is refused.
    l.pressaoDescarga = QStringLiteral("");
    l.npshDisponivel = QStringLiteral("10");
    l.rotacao = QStringLiteral("3500");
    l.linhaBasica = true;
    l.linhaRefAltern = QStringLiteral("");
    // The code is stored as a letter: 0 becomes "N", 1 becomes "S" and 2 becomes "P".
    l.tipoAssociacao = 2;
    l.qtdAssoc = QStringLiteral("2");
    l.tipoDatasheet = QStringLiteral("H");
    l.potenciaConsumida = QStringLiteral("24,4");
    l.motorRecomendado = QStringLiteral("28,06");
    l.roscada = false;
    l.combMatlBomba = QStringLiteral("FF");
    // Filled by position: body, impeller, shaft, shaft sleeve, body wear ring, impeller wear ring.
    // The families map these six to columns of their own; "TM23", the last one, ends up in the
    // diffuser column of a SUBMERSA row, for example.
    l.materiais = {QStringLiteral("A48CL30"), QStringLiteral("GCUSN10"), QStringLiteral("SAE1045"),
                   QStringLiteral("AISI316"), QStringLiteral("A48CL30"), QStringLiteral("TM23")};
    // The order is diameter, standard, class and position, for both flanges. Suction and discharge
    // differ in diameter and position, so swapping the two flanges makes the checks fail.
    l.succao = {QStringLiteral("80mm"), QStringLiteral("ANSI B16.1"), QStringLiteral("125#"), QStringLiteral("Horiz. a Direita")};
    l.descarga = {QStringLiteral("65mm"), QStringLiteral("ANSI B16.1"), QStringLiteral("125#"), QStringLiteral("Vertical")};
    l.candidato = candidato(QStringLiteral("WQB-ETA"), QStringLiteral("65-200"));
    // These go to FQ, FR, FH1, FH2, FH3 and FH4 in this order. The six values are all different,
    // so a factor in the wrong column is noticed.
    l.fatoresViscosidade = {0.98, 0.95, 0.97, 0.96, 0.94, 0.93};
    l.vazaoCorrigida = 102.0;
    l.pFator = 1;
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules of the family rows (no database).

TEST(RegrasGravaLinha, VedacaoHorizontalPorSerie)
{
    // Letter case does not matter, and TORVEGOLT keeps "M" with a suffix such as " C" or " JET". A
    // name that merely ends in GOLT, or that stops one letter short as TORVEGOL does, gets "G",
    // and so does an empty model.
    const std::pair<const char*, const char*> casos[] = {
        {"OXRAGOLT", "M"}, {"oxragolt", "M"}, {"TORVEGOLT", "M"}, {"TORVEGOLT C", "M"}, {"TORVEGOLT JET", "M"},
        {"OXRAKESTGOLT", "G"}, {"WQB-ETA", "G"}, {"ZOQ FENDRIX", "G"}, {"TORVEGOL", "G"}, {"", "G"},
    };
    for (const auto& [modelo, esperado] : casos)
        EXPECT_EQ(propostas::vedacaoHorizontal(QString::fromUtf8(modelo)), QString::fromUtf8(esperado)) << modelo;
}

// The larger diameter becomes the outer one whichever field it arrives in: 214/200 and 200/214
// both give 214 outside and 200 inside. A zero is sorted like any other number, so 0/150 gives 150
// outside and 0 inside.
TEST(RegrasGravaLinha, DiametrosDoRotorHorizontal)
{
    struct Caso {
        int interno, externo, projExt, projInt;
    };
    const Caso casos[] = {{214, 200, 214, 200}, {200, 214, 214, 200}, {180, 180, 180, 180}, {0, 150, 150, 0}};
    for (const Caso& c : casos) {
        const auto d = propostas::diametrosHorizontal(c.interno, c.externo);
        EXPECT_EQ(d.externo, c.projExt) << c.interno << " " << c.externo;
        EXPECT_EQ(d.interno, c.projInt) << c.interno << " " << c.externo;
    }
}

// The outer diameter follows the inner one in proportion between two curves. For 235 between 230
// and 250, with outer diameters 240 and 260, the result is 240 + (235 - 230) / (250 - 230) * (260
// - 240) = 245. At either end the result is that curve's own outer diameter.
TEST(RegrasGravaLinha, DiametroExternoDoSubmersivelInterpolado)
{
    struct Caso {
        int interno, internoMaior, internoMenor, externoMaior, externoMenor;
        double esperado;
    };
    // When both inner diameters are equal, the proportion would divide by zero. The function then
    // has to return the outer diameter of the larger curve, 260 in the fifth row, and all zeros
    // have to give 0 instead of a NaN.
    const Caso casos[] = {
        {240, 250, 230, 260, 240, 250.0}, // halfway between the bracketing curves
        {250, 250, 230, 260, 240, 260.0},
        {230, 250, 230, 260, 240, 240.0},
        {235, 250, 230, 260, 240, 245.0},
        {240, 250, 250, 260, 240, 260.0}, // one curve only: its outer diameter
        {240, 250, 230, 260, 260, 260.0},
        {240, 0, 0, 0, 0, 0.0},           // no catalogue curve found
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(propostas::diametroExternoSubmersivel(c.interno, c.internoMaior, c.internoMenor, c.externoMaior,
                                                                c.externoMenor),
                         c.esperado)
            << c.interno;
}

TEST(RegrasGravaLinha, PotenciaDaBombaVerticalContaOsMancaisUmaVezNaUnidadeDoPadrao)
{
    // The run adds the bearing losses (cv) to the power before it turns it into the standard's unit.
    hidraulica::Candidato c;
    // The candidate mixes units: its power is already in the unit of the standard, while the
    // bearing losses stay in cv. Only the losses are divided by this factor. With these figures
    // the total is about 10.928 hp, the bearings 1.065 and the pump 9.863; dividing the total
    // again or adding the bearings again would break the sums below.
    const double hpCv = 1.0138697; // P_FATOR of "US": hp -> cv
    c.potenciaDissipMancais = 1.08;          // cv
    c.potencia = (10.0 + 1.08) / hpCv;       // hp, bearings included
    const auto p = propostas::potenciasVertical(c, hpCv);
    // A tolerance is needed because the divisions by the factor are not exact in binary floating
    // point.
    EXPECT_NEAR(p.total, 11.08 / hpCv, 1e-9);
    EXPECT_NEAR(p.mancais, 1.08 / hpCv, 1e-9);
    EXPECT_NEAR(p.bombeador, 10.0 / hpCv, 1e-9);
    EXPECT_NEAR(p.bombeador + p.mancais, p.total, 1e-9);

    // In the base standard (factor 1) the figures are the run's own.
    c.potencia = 11.08;
    const auto q = propostas::potenciasVertical(c, 1.0);
    EXPECT_DOUBLE_EQ(q.total, 11.08);
    EXPECT_DOUBLE_EQ(q.mancais, 1.08);
    // The pump's share is what remains of 11.08 after taking off 1.08, a subtraction with a tiny
    // rounding error. The total and the bearings keep their exact values with a factor of 1.
    EXPECT_NEAR(q.bombeador, 10.0, 1e-12);
}

// A failure holds a sentence with numbered places, the texts for those places and an optional
// technical detail. Keeping them apart lets a caller translate the sentence and a field label
// before they are joined.
TEST(RegrasGravaLinha, MensagemDaFalhaComArgumentosTraduzidos)
{
    propostas::FalhaLinha f{QStringLiteral("O valor \"%1\" de %2 não é um número."), {"12a", "Vazão"}, {}};
    EXPECT_EQ(f.mensagem(), QStringLiteral("O valor \"12a\" de Vazão não é um número."));
    // The translator returns texts it does not know unchanged, so the typed value "12a" comes
    // through as it is while the label "Vazão" becomes "Flow".
    EXPECT_EQ(f.mensagem([](const QString& t) { return t == QStringLiteral("Vazão") ? QStringLiteral("Flow") : t; }),
              QStringLiteral("O valor \"12a\" de Flow não é um número."));
    // The detail goes after the sentence, separated by an empty line, so what the user has to read
    // comes first and the database's own text last.
    f.detalhe = QStringLiteral("no such table");
    EXPECT_TRUE(f.mensagem().endsWith(QLatin1String("\n\nno such table")));
}

// ---------------------------------------------------------------------------------------------
// The save on a database.

class GravaLinha : public teste::TesteBanco {};

TEST_P(GravaLinha, LinhaHorizontalComSuaFolhaDeDadosEOsTotais)
{
    // The parameter names one of the backends that teste::backends lists, so this body runs once
    // for each. The handle d comes from b, which therefore has to live until the end of the test.
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    linhaExistente(d, 1, 2);
    // Confirms the starting point. The 5 pumps expected after the save mean something only if the
    // header really stood at 2 before it.
    ASSERT_DOUBLE_EQ(totais(d).bombas, 2);

    const LinhaSelecao l = linhaHorizontal();
    // The result is an optional failure: empty means that the line was saved. That is why success
    // is checked with ASSERT_FALSE, and why the message may be read only when the assertion fails.
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();

    const auto r = linha(d, "LINHA_PROPOSTA", 2);
    ASSERT_TRUE(r);
    EXPECT_TRUE(nulo(r, "POTENCIA_FINAL_CURVA")); // the rule fits borehole sizes only
    EXPECT_EQ(txt(r, "TAG"), "B-101A");
    EXPECT_EQ(txt(r, "COMB_MATLS"), "FF");
    EXPECT_EQ(num(r, "QTD_BOMBAS"), 3);
    EXPECT_EQ(txt(r, "TIPO_SELECAO"), "A");
    EXPECT_EQ(txt(r, "FREQUENCIA"), "60");
    EXPECT_EQ(txt(r, "LIQUIDO_BOMBEAR"), "ÁGUA LIMPA");
    EXPECT_DOUBLE_EQ(num(r, "TEMPERATURA_OPERACAO"), 20);
    EXPECT_DOUBLE_EQ(num(r, "PESO_ESPECIFICO"), 0.998);
    EXPECT_DOUBLE_EQ(num(r, "DENSIDADE"), 1.05); // typed with a decimal comma
    EXPECT_EQ(txt(r, "VISCOSIDADE_UNIDADE"), "cSt");
    EXPECT_DOUBLE_EQ(num(r, "VISCOSIDADE"), 1);
    EXPECT_EQ(r->value("DATA_LINHA").toDate(), relogio::hoje());
    EXPECT_DOUBLE_EQ(num(r, "VAZAO_NOMINAL"), 100);
    EXPECT_DOUBLE_EQ(num(r, "ALTURA_MANOMETRICA_TOTAL"), 50.5);
    EXPECT_DOUBLE_EQ(num(r, "PRESSAO_SUCCAO"), 0);
    EXPECT_DOUBLE_EQ(num(r, "PRESSAO_DESCARGA"), 0); // empty: 0
    EXPECT_DOUBLE_EQ(num(r, "NPSH_DISPONIVEL"), 10);
    EXPECT_DOUBLE_EQ(num(r, "ROTACAO_NOMINAL"), 3500);
    EXPECT_EQ(txt(r, "TIPO_DATASHEET"), "H");
    EXPECT_DOUBLE_EQ(num(r, "PERDA_COLUNA_CRIVO"), 0); // not a vertical pump
    EXPECT_DOUBLE_EQ(num(r, "NPSH_REQUERIDO"), 3.25);
    EXPECT_DOUBLE_EQ(num(r, "RENDIMENTO_NOMINAL"), 72.5);
    // This comes from the candidate, not from the text in potenciaConsumida. Both are 24.4 here;
    // the power cases of the case table give them different values to prove which one is used.
    EXPECT_DOUBLE_EQ(num(r, "POTENCIA_ABSORVIDA_NOMINAL"), 24.4);
    // The recommended motor, in contrast, is parsed from the form's text "28,06".
    EXPECT_DOUBLE_EQ(num(r, "MOTOR_RECOMENDADO"), 28.06);
    EXPECT_EQ(txt(r, "MODELO"), "WQB-ETA");
    EXPECT_EQ(txt(r, "TAMANHO"), "65-200");
    EXPECT_DOUBLE_EQ(num(r, "FQ"), 0.98);
    EXPECT_DOUBLE_EQ(num(r, "FR"), 0.95);
    EXPECT_DOUBLE_EQ(num(r, "FH1"), 0.97);
    EXPECT_DOUBLE_EQ(num(r, "FH2"), 0.96);
    EXPECT_DOUBLE_EQ(num(r, "FH3"), 0.94);
    EXPECT_DOUBLE_EQ(num(r, "FH4"), 0.93);
    EXPECT_DOUBLE_EQ(num(r, "QC"), 102);
    EXPECT_DOUBLE_EQ(num(r, "HC"), 51.5); // the accepted size's, not the last size evaluated
    EXPECT_DOUBLE_EQ(num(r, "ROTACAO_CURVA"), 3500);
    EXPECT_DOUBLE_EQ(num(r, "AMT_SHUTOFF"), 61.5);
    // VAZAO_MINIMA of the construction row (% of the flow at the end of the curve) x the candidate's flow.
    EXPECT_DOUBLE_EQ(num(r, "VAZAO_MINIMA_CONTINUA"), 20.0 * 30 / 100);
    EXPECT_EQ(txt(r, "TIPO_LINHA_PROPOSTA"), "B");
    // An empty reference on a basic line is stored as 0, not as NULL.
    EXPECT_DOUBLE_EQ(num(r, "LINHA_REF_ALTERN"), 0);
    EXPECT_EQ(txt(r, "TIPO_ASSOCIACAO"), "P");
    EXPECT_DOUBLE_EQ(num(r, "QTD_ASSOC"), 2);
    EXPECT_EQ(txt(r, "ROSCADA_FLANGEADA"), "F");
    EXPECT_EQ(txt(r, "SENTIDO_ROTACAO"), "H"); // of the construction row

    const auto h = linha(d, "HORIZONTAL", 2);
    ASSERT_TRUE(h);
    EXPECT_EQ(txt(h, "TIPO_DATASHEET"), "H");
    EXPECT_EQ(txt(h, "MATL_CORPO_HOR"), "A48CL30");
    EXPECT_EQ(txt(h, "MATL_ROTOR_HOR"), "GCUSN10");
    EXPECT_EQ(txt(h, "MATL_EIXO_HOR"), "SAE1045");
    EXPECT_EQ(txt(h, "MATL_LUVA_PROTETORA_EIXO_HOR"), "AISI316");
    EXPECT_EQ(txt(h, "MATL_ANEL_DESGASTE_CORPO_HOR"), "A48CL30");
    EXPECT_EQ(txt(h, "MATL_ANEL_DESGASTE_ROTOR_HOR"), "TM23");
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_DIAM_HOR"), "80mm");
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_NORMA_HOR"), "ANSI B16.1");
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_CLASSE_HOR"), "125#");
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_POSICAO_HOR"), "Horiz. a Direita");
    EXPECT_EQ(txt(h, "FLANGE_DESCARGA_DIAM_HOR"), "65mm");
    EXPECT_EQ(txt(h, "FLANGE_DESCARGA_POSICAO_HOR"), "Vertical");
    // WQB-ETA is not one of the series that vedacaoHorizontal answers with "M", so the row gets
    // "G".
    EXPECT_EQ(txt(h, "VEDACAO_GAXETA_HOR"), "G");
    // The candidate holds 214 as the inner and 200 as the outer diameter; the row holds them
    // sorted, the larger one outside.
    EXPECT_DOUBLE_EQ(num(h, "ROTOR_DIA_PROJ_EXT_HOR"), 214);
    EXPECT_DOUBLE_EQ(num(h, "ROTOR_DIA_PROJ_INT_HOR"), 200);
    // The size's item code for the form's combination.
    const QString codigo = db::scalar(d, "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = 'WQB-ETA' AND "
                                         "TAMANHO = '65-200' AND COMB_MATL = 'FF'")
                               .toString();
    // Without this check a catalogue that lacks the size would give an empty code, and the
    // comparison below would pass with an equally empty column.
    EXPECT_FALSE(codigo.isEmpty());
    EXPECT_EQ(txt(h, "COD_SYMIX_HOR"), codigo);

    // The unit standard of the proposal and its totals: 2 pumps before, 3 more now.
    const Totais t = totais(d);
    // The save replaces the header's 'ANTIGO' with the unit standard of the line.
    EXPECT_EQ(t.padrao, "SI");
    EXPECT_DOUBLE_EQ(t.bombas, 5);
    // The 200 are the two existing pumps at 100 each. The three new pumps count in the quantity at
    // once but add nothing to the value.
    EXPECT_DOUBLE_EQ(t.total, 200); // the new line has no price yet
    // No other family row.
    for (const char* tabela : {"VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA"})
        EXPECT_EQ(teste::contaForaDaDemo(d, QLatin1String(tabela)), 0) << tabela;
}

TEST_P(GravaLinha, TabelaDeCasosDaLinha)
{
    // Each case changes a fresh standard line and names one column to check. The type of the
    // expected value also decides how it is compared: a text as text, anything else as a number.
    struct Caso {
        const char* nome;
        std::function<void(LinhaSelecao&)> muda;
        const char* coluna;
        QVariant esperado;
    };
    // There are 14 cases of 3 pumps each, and the first two are alternatives. The total checked at
    // the end is therefore 3 * (14 - 2) = 36. A further alternative case needs the 2 in that
    // expression raised as well.
    const std::vector<Caso> casos = {
        {"alternativa", [](LinhaSelecao& l) { l.linhaBasica = false; l.linhaRefAltern = "1"; }, "TIPO_LINHA_PROPOSTA", "A"},
        {"referencia", [](LinhaSelecao& l) { l.linhaBasica = false; l.linhaRefAltern = "1"; }, "LINHA_REF_ALTERN", 1},
        {"50 Hz", [](LinhaSelecao& l) { l.frequencia = 50; }, "FREQUENCIA", "50"},
        {"SSU", [](LinhaSelecao& l) { l.viscosidadeSSU = true; }, "VISCOSIDADE_UNIDADE", "SSU"},
        {"roscada", [](LinhaSelecao& l) { l.roscada = true; }, "ROSCADA_FLANGEADA", "R"},
        {"sem associacao", [](LinhaSelecao& l) { l.tipoAssociacao = 0; }, "TIPO_ASSOCIACAO", "N"},
        {"serie", [](LinhaSelecao& l) { l.tipoAssociacao = 1; }, "TIPO_ASSOCIACAO", "S"},
        {"virgula", [](LinhaSelecao& l) { l.vazao = "12,5"; }, "VAZAO_NOMINAL", 12.5},
        {"vazio", [](LinhaSelecao& l) { l.temperatura = ""; }, "TEMPERATURA_OPERACAO", 0.0},
        {"tag vazio", [](LinhaSelecao& l) { l.tag = QString(); }, "TAG", ""},
        {"apostrofo", [](LinhaSelecao& l) { l.liquido = "ÓLEO D'OLIVA"; }, "LIQUIDO_BOMBEAR", "ÓLEO D'OLIVA"},
        {"temperatura com decimal", [](LinhaSelecao& l) { l.temperatura = "22,5"; }, "TEMPERATURA_OPERACAO", 22.5},
        // The absorbed power the selection worked out for the size, to the hundredth as its
        // candidate list shows it, whatever decimals the selected-pump form shows of it.
        {"potencia absorvida da selecao",
         [](LinhaSelecao& l) {
             // The form's text is rounded to 20,5 and would store 20.5. The expected 20.55 can
             // only come from the candidate's 20.5483 rounded to two places.
             l.candidato.potencia = 20.5483;
             l.potenciaConsumida = "20,5";
         },
         "POTENCIA_ABSORVIDA_NOMINAL", 20.55},
        {"potencia absorvida arredondada para baixo",
         [](LinhaSelecao& l) {
             // Rounding has to happen once, from the full value: 7.4849 gives 7.48. Going through
             // three places first would give 7.485 and could end at 7.49, and the form's text
             // would give 7.5.
             l.candidato.potencia = 7.4849;
             l.potenciaConsumida = "7,5";
         },
         "POTENCIA_ABSORVIDA_NOMINAL", 7.48},
    };
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // One proposal serves all cases, with an item for each. Setting the count to the number of
    // cases keeps the items within it, so no save has to raise the count on the way.
    insereProposta(d, kNum, kVer, static_cast<int>(casos.size()));
    int item = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++item;
        LinhaSelecao l = linhaHorizontal(QString::number(item));
        c.muda(l);
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_FALSE(f) << f->mensagem().toStdString();
        const auto r = linha(d, "LINHA_PROPOSTA", item);
        ASSERT_TRUE(r);
        // A literal such as "50" makes a QVariant that holds a QString, while 1, 12.5 and 0.0 keep
        // their number types. FREQUENCIA is a text column in this sense, so its case expects "50"
        // in quotes.
        if (c.esperado.typeId() == QMetaType::QString)
            EXPECT_EQ(txt(r, c.coluna), c.esperado.toString());
        else
            EXPECT_DOUBLE_EQ(num(r, c.coluna), c.esperado.toDouble());
        // Counting finds a second family row for the same item, which a plain read of the first
        // row would hide.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, item}), 1);
    }
    // Alternative lines count no pumps.
    EXPECT_DOUBLE_EQ(totais(d).bombas, 3.0 * (static_cast<double>(casos.size()) - 2));
}

TEST_P(GravaLinha, LinhaVerticalComDadosDaColunaPotenciasEConstrucao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);

    // Column data of the accepted size.
    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.tipoDatasheet = QStringLiteral("V");
    l.combMatlBomba = QStringLiteral("99");
    l.candidato = candidato(QStringLiteral("WQB-VT"), QStringLiteral("VT100-3"));
    // In contrast to the default candidate, these diameters already have the outer one larger. The
    // outer 190 goes to DIA_ROTOR_PROJ_EXT_VER and the inner 180 to DIA_ROTOR_PROJ_VER.
    l.candidato.diamInterno = 180;
    l.candidato.diamExt = 190;
    l.candidato.potenciaDissipMancais = 1.08;
    // The total includes the bearings. With a factor of 1 the row has to show 11.08 in total, 1.08
    // for the bearings and 11.08 - 1.08 = 10 for the pump.
    l.candidato.potencia = 11.08;
    hidraulica::Dados_Coluna dc;
    // The column data are texts, although several of them land in columns read back as numbers.
    // TUBOS_COL_COMPR and COLUNA keep theirs as text.
    dc.Diametro_Coluna = "100";
    dc.Num_Mancais_Coluna = "3";
    dc.Comprimento_Crivo = "300";
    dc.Compr_Tubos_Coluna = "1500";
    dc.Compr_Tubo_Superior = "1000";
    dc.Compr_Total_Haste = "4090";
    dc.Num_Variacao = "1";
    dc.Tipo_Coluna = "V40";
    // This is the loss of the column alone. The line stores the candidate's loss over the duty
    // head instead, so 1.75 must not turn up in PERDA_COLUNA_CRIVO.
    dc.Perda_Coluna_Crivo = 1.75;
    // Without the strainer the pump's own loss (0,5 m) is over the duty head beside the column's.
    l.candidato.perdaSobreServico = 2.25;
    dc.Potencia_Bombeador = 999; // what acceptance may leave there is not read
    dc.Potencia_Dissip_Mancais = 999;
    // The assignment copies dc, so its fields have to be filled before this line; a later change
    // to dc would not reach the candidate.
    l.candidato.coluna = dc;
    ConstrucaoVertical cv;
    cv.bombaTipo = "VERTICAL TIPO TURBINA";
    cv.acionamento = "MOTOR ELÉTRICO VERTICAL COM EIXO OCO";
    cv.vedacao = "SELO MECÂNICO";
    cv.dreno = true;
    cv.horario = true;
    l.construcao = cv;
    auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();

    auto r = linha(d, "LINHA_PROPOSTA", 1);
    EXPECT_EQ(txt(r, "TIPO_DATASHEET"), "V");
    // The stored value is 1.75 for the column plus 0.5 for the pump, taken from perdaSobreServico.
    EXPECT_DOUBLE_EQ(num(r, "PERDA_COLUNA_CRIVO"), 2.25);
    auto v = linha(d, "VERTICAIS", 1);
    ASSERT_TRUE(v);
    EXPECT_EQ(txt(v, "TIPO_DATASHEET"), "V");
    EXPECT_EQ(txt(v, "COD_COMBINACAO_VER"), "99");
    EXPECT_EQ(txt(v, "MATL_CORPO_VER"), "A48CL30");
    EXPECT_EQ(txt(v, "MATL_ANEL_DESG_ROTOR_VER"), "TM23");
    EXPECT_EQ(txt(v, "FLANGE_SUC_DIA_VER"), "80mm");
    EXPECT_EQ(txt(v, "FLANGE_DESC_POSICAO_VER"), "Vertical");
    EXPECT_DOUBLE_EQ(num(v, "ALTURA_MANOM_NOMINAL"), 50.5);
    EXPECT_DOUBLE_EQ(num(v, "POTENCIA_DISSIP_MANCAIS_VER"), 1.08);
    EXPECT_DOUBLE_EQ(num(v, "POTENCIA_ABSORVIDA_TOTAL"), 11.08); // bearings counted once
    // The tolerance covers the rounding of the subtraction, while the two values before it are
    // stored as they come from the candidate.
    EXPECT_NEAR(num(v, "POTENCIA_ABSORVIDA_BOMBEADOR"), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(num(v, "DIA_ROTOR_PROJ_EXT_VER"), 190);
    EXPECT_DOUBLE_EQ(num(v, "DIA_ROTOR_PROJ_VER"), 180);
    EXPECT_DOUBLE_EQ(num(v, "DIA_TUBO_COL_VER"), 100);
    EXPECT_DOUBLE_EQ(num(v, "NUM_MANCAIS_COL_VER"), 3);
    EXPECT_DOUBLE_EQ(num(v, "COMPRIM_CRIVO_SUC_VER"), 300);
    EXPECT_EQ(txt(v, "TUBOS_COL_COMPR"), "1500");
    EXPECT_DOUBLE_EQ(num(v, "NUM_VARIACAO"), 1);
    EXPECT_EQ(txt(v, "COLUNA"), "V40");
    EXPECT_DOUBLE_EQ(num(v, "TUBO_SUP_COMPR_VER"), 1000);
    EXPECT_DOUBLE_EQ(num(v, "TOTAL_HASTE_COMPR_VER"), 4090);
    // The construction options, with the line.
    EXPECT_EQ(txt(v, "BOMBA_TIPO_VER"), "VERTICAL TIPO TURBINA");
    EXPECT_EQ(txt(v, "ACIONAMENTO_VER"), "MOTOR ELÉTRICO VERTICAL COM EIXO OCO");
    EXPECT_EQ(txt(v, "VEDACAO_VER"), "SELO MECÂNICO");
    EXPECT_EQ(txt(v, "ROTOR_TIPO_VER"), "");
    // A ticked connection is stored as "SIM" and an unticked one as "NÃO". Reading and writing
    // both depend on these words, as the load tests show.
    EXPECT_EQ(txt(v, "CONEXAO_AUX_VER_DRENO"), "SIM");
    EXPECT_EQ(txt(v, "CONEXAO_AUX_VER_MANOMETRO"), "NÃO");
    EXPECT_EQ(txt(v, "SENTIDO_ROTAC_VER"), "H");
    EXPECT_EQ(teste::contaForaDaDemo(d, "HORIZONTAL"), 0);

    // A vertical pump whose column data are empty stores 0 and empty texts; without construction
    // options those columns stay empty.
    l.item = QStringLiteral("2");
    // From here on the same line is reused for item 2. Everything but the column data and the
    // construction options stays as it was, including the candidate's loss of 2.25.
    l.candidato.coluna.reset();
    l.construcao.reset();
    f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    v = linha(d, "VERTICAIS", 2);
    ASSERT_TRUE(v);
    for (const char* c : {"DIA_TUBO_COL_VER", "NUM_MANCAIS_COL_VER", "COMPRIM_CRIVO_SUC_VER", "NUM_VARIACAO",
                          "TUBO_SUP_COMPR_VER", "TOTAL_HASTE_COMPR_VER"}) {
        // This check has to stand beside the next one, since num would give 0 for a NULL column
        // too.
        EXPECT_FALSE(nulo(v, c)) << c;
        EXPECT_DOUBLE_EQ(num(v, c), 0) << c;
    }
    EXPECT_EQ(txt(v, "TUBOS_COL_COMPR"), "");
    EXPECT_FALSE(nulo(v, "TUBOS_COL_COMPR"));
    EXPECT_EQ(txt(v, "COLUNA"), "");
    // Column data and construction options differ when they are absent. Missing column data are
    // written as 0 or an empty text, while missing options are not written at all and their
    // columns stay NULL.
    EXPECT_TRUE(nulo(v, "BOMBA_TIPO_VER"));
    // The candidate still carries a loss of 2.25, yet 0 is stored: the loss counts only when the
    // size comes with column data.
    EXPECT_DOUBLE_EQ(num(linha(d, "LINHA_PROPOSTA", 2), "PERDA_COLUNA_CRIVO"), 0);
}

// Follows the options through both directions of the conversion: written to a new row, read back,
// written over an existing row, and read from values that the form itself would not have written.
// A save needs the reading it is based on, so leConstrucaoVertical is called as part of each save
// here.
TEST_P(GravaLinha, ConstrucaoVerticalCarregadaEGravada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    // A line without a row in VERTICAIS gives an empty optional and not a set of default options,
    // so a caller can tell "nothing stored" from "nothing chosen".
    EXPECT_FALSE(propostas::carregaConstrucaoVertical(d, kNum, kVer, 1));

    // Without a row: an INSERT of the key and the options.
    ConstrucaoVertical c;
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, c,
                                       propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido);
    auto v = linha(d, "VERTICAIS", 1);
    ASSERT_TRUE(v);
    EXPECT_EQ(txt(v, "TIPO_DATASHEET"), "V");
    for (const char* col : {"BOMBA_TIPO_VER", "ACIONAMENTO_VER", "ROTOR_TIPO_VER", "ROTOR_FLUXO_VER", "MANC_COL_LUBRIF_VER",
                            "MANC_ESCORA_LUBRIF_VER", "MANC_ESCORA_REFRIG_VER", "EIXO_ACOPLADOS_VER", "EIXO_TUBO_VER",
                            "BOCA_DESC_VER", "VEDACAO_VER", "VEDACAO_LIQUIDO_VER"}) {
        EXPECT_EQ(txt(v, col), "") << col;
        // Saving default options writes empty texts, not NULL. That differs from a line saved
        // without options, whose columns stay NULL.
        EXPECT_FALSE(nulo(v, col)) << col;
    }
    for (const char* col : {"CONEXAO_AUX_VER_MANOMETRO", "CONEXAO_AUX_VER_DRENO", "CONEXAO_AUX_VER_AGUA",
                            "CONEXAO_AUX_VER_LUB"})
        EXPECT_EQ(txt(v, col), "NÃO") << col;
    // The direction has no third state: an unset horario is stored as "A".
    EXPECT_EQ(txt(v, "SENTIDO_ROTAC_VER"), "A");
    const auto lido = propostas::carregaConstrucaoVertical(d, kNum, kVer, 1);
    ASSERT_TRUE(lido);
    // The default options survive the round trip: empty texts stay empty, "NÃO" reads as unticked
    // and "A" as not clockwise.
    EXPECT_EQ(*lido, c);

    // With a row: an UPDATE that keeps the other columns.
    db::exec(d, "UPDATE VERTICAIS SET COLUNA = 'V30' WHERE NUM_PROPOSTA = ?", {kNum});
    // Only some options change, so the checks below can tell a column that was updated from one
    // that kept its "NÃO".
    c.bombaTipo = "VERTICAL TIPO CAN";
    c.mancEscoraRefrig = "COM";
    c.manometro = c.agua = c.lubrificacao = true;
    c.horario = true;
    // The reading is taken again because the first save created the row. The reading taken before
    // it says that there was no row, and a save based on it would be refused.
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, c,
                                       propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido);
    // The second save must change the row in place; a second INSERT would show here as 2.
    EXPECT_EQ(teste::contaForaDaDemo(d, "VERTICAIS"), 1);
    v = linha(d, "VERTICAIS", 1);
    EXPECT_EQ(txt(v, "COLUNA"), "V30");
    EXPECT_EQ(txt(v, "CONEXAO_AUX_VER_AGUA"), "SIM");
    EXPECT_EQ(txt(v, "CONEXAO_AUX_VER_DRENO"), "NÃO");
    EXPECT_EQ(*propostas::carregaConstrucaoVertical(d, kNum, kVer, 1), c);

    // Any rotation but "H" reads as anticlockwise; the data sheet's "Sim" ticks a connection, a text
    // that is neither yes nor no leaves it unticked; other lines are not touched.
    db::exec(d,
             "UPDATE VERTICAIS SET SENTIDO_ROTAC_VER = 'X', CONEXAO_AUX_VER_DRENO = 'Sim', CONEXAO_AUX_VER_AGUA = 'S' "
             "WHERE NUM_PROPOSTA = ?",
             {kNum});
    const auto outro = propostas::carregaConstrucaoVertical(d, kNum, kVer, 1);
    EXPECT_FALSE(outro->horario);
    EXPECT_TRUE(outro->dreno);
    EXPECT_FALSE(outro->agua);
    // The key includes the item: item 2 still has no row, although item 1 of the same proposal
    // does.
    EXPECT_FALSE(propostas::carregaConstrucaoVertical(d, kNum, kVer, 2));
}

// Two workstations on one line's construction data: read A, read B, save B, save A. A's save from its
// older reading is refused, one sentence naming the data, and writes nothing (B's options stay); a
// column the data sheet changed meanwhile, which the form neither shows nor writes, refuses nothing
// and is kept; a row deleted or added since A's reading refuses A's save the same way.
TEST_P(GravaLinha, ConstrucaoVerticalDeDuasEstacoes)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    ConstrucaoVertical inicial;
    inicial.bombaTipo = "VERTICAL TIPO CAN";
    // Creates the row that both stations start from, so that the first conflict is a change and
    // not an addition.
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, inicial, propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido);

    // Both readings have to be taken before either save. They hold the same contents, and B's save
    // below is what makes this one out of date.
    const propostas::ConstrucaoLida a = propostas::leConstrucaoVertical(d, kNum, kVer, 1);
    const propostas::ConstrucaoLida bLida = propostas::leConstrucaoVertical(d, kNum, kVer, 1);
    ASSERT_TRUE(a.construcao);
    EXPECT_EQ(*a.construcao, inicial);
    ConstrucaoVertical deB = inicial;
    deB.mancEscoraRefrig = "COM";
    deB.dreno = true;
    // B's reading still matches the row, so this save goes through and changes the cooling option
    // and the drain.
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, deB, bLida.lido);

    // A's options are built on the old contents and lack B's "COM" and drain. If A's save went
    // through, it would silently undo both.
    ConstrucaoVertical deA = inicial;
    deA.horario = true;
    // Attempts A's save and expects a RegistroDesatualizado with the given kind of change and the
    // exact sentence. It captures deA by reference, so it tries to write whatever deA holds at the
    // time of the call. An exception of another type is not caught here and fails the test.
    const auto recusada = [&](const db::RegistroLido& lido, db::Mudanca mudanca, const char* texto) {
        try {
            propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, deA, lido);
            ADD_FAILURE() << "A's save from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            EXPECT_EQ(e.mudanca, mudanca);
            EXPECT_EQ(e.aviso().texto(), QString::fromUtf8(texto));
        }
        // The refused save has to end its own transaction. If it stayed open, the statements that
        // follow on this connection would become part of it.
        EXPECT_FALSE(db::emTransacao(d));
    };
    recusada(a.lido, db::Mudanca::Alterada,
             "Nada foi gravado: outra gravação alterou os dados construtivos do item 1 depois que esta tela leu os dados. "
             "Escolha o registro de novo para ver o que está gravado.");
    EXPECT_EQ(*propostas::carregaConstrucaoVertical(d, kNum, kVer, 1), deB) << "B's change is kept";

    // The data sheet's columns of the row are no part of the form's reading: a change of one merges.
    const db::RegistroLido lidoA = propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido;
    // The change comes after the reading but touches a column outside the form's options, so it
    // does not make lidoA out of date.
    db::exec(d, "UPDATE VERTICAIS SET COLUNA = 'V30' WHERE NUM_PROPOSTA = ?", {kNum});
    // Starting from B's stored options leaves the direction as the one difference, so the save
    // merges with the row instead of taking back B's choices.
    deA = deB;
    deA.horario = true;
    // The save returns a reading of the row as it now stands. The form can use it as the basis of
    // its next save without loading the data again; lidoA no longer fits after this call.
    const db::RegistroLido depois = propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, deA, lidoA);
    EXPECT_EQ(*propostas::carregaConstrucaoVertical(d, kNum, kVer, 1), deA);
    EXPECT_EQ(txt(linha(d, "VERTICAIS", 1), "COLUNA"), "V30");
    // The form's next save, from what the save gave back: through.
    deA.agua = true;
    // Had the form passed lidoA here, the direction changed by its own first save would count as
    // someone else's change and the save would be refused.
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, deA, depois);
    EXPECT_EQ(*propostas::carregaConstrucaoVertical(d, kNum, kVer, 1), deA);

    // Deleted after A read it: refused, the row does not come back.
    const db::RegistroLido antesDeExcluir = propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido;
    db::exec(d, "DELETE FROM VERTICAIS WHERE NUM_PROPOSTA = ?", {kNum});
    // The reading says that a row existed. Finding none must lead to a refusal, because falling
    // back to an INSERT would bring back data that another user had removed.
    recusada(antesDeExcluir, db::Mudanca::Excluida,
             "Nada foi gravado: outra gravação excluiu os dados construtivos do item 1 depois que esta tela leu os dados. "
             "Escolha o registro de novo para ver o que está gravado.");
    EXPECT_FALSE(propostas::carregaConstrucaoVertical(d, kNum, kVer, 1));

    // Added by B after A read the line without a row: refused, B's row kept.
    const propostas::ConstrucaoLida semLinha = propostas::leConstrucaoVertical(d, kNum, kVer, 1);
    // The reading of a missing row is information too: it records that there was nothing, and the
    // save compares against that.
    EXPECT_FALSE(semLinha.construcao);
    propostas::gravaConstrucaoVertical(d, kAdmin, kNum, kVer, 1, deB, propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido);
    // This is the opposite case. A would have inserted, but B's row is there by now, so A must
    // neither overwrite it nor add a second one.
    recusada(semLinha.lido, db::Mudanca::Incluida,
             "Nada foi gravado: outra gravação incluiu os dados construtivos do item 1 depois que esta tela leu os dados. "
             "Escolha o registro de novo para ver o que está gravado.");
    EXPECT_EQ(*propostas::carregaConstrucaoVertical(d, kNum, kVer, 1), deB);
}

TEST_P(GravaLinha, LinhaSubmersivelComODiametroInterpolado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    // The save looks up the outer diameters in these curves by model, size, speed and frequency,
    // together with the inner diameter of the curve.
    const QString ins = QStringLiteral(
        "INSERT INTO CURVA_BOMBA (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_BOM) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    db::exec(d, ins, {"TESTE-B", "TB-1", 1750, 60, 250, 260});
    db::exec(d, ins, {"TESTE-B", "TB-1", 1750, 60, 230, 240});
    db::exec(d, ins, {"TESTE-B", "TB-1", 1750, 50, 250, 999}); // another frequency

    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.tipoDatasheet = QStringLiteral("B");
    l.candidato = candidato(QStringLiteral("TESTE-B"), QStringLiteral("TB-1"));
    l.candidato.rotacao = 1750;
    l.candidato.diamInterno = 240;
    // The run leaves the inner diameters of the two curves around the chosen impeller here. They
    // are the keys for finding the outer diameters 260 and 240 in CURVA_BOMBA.
    l.candidato.rpMaior = 250;
    l.candidato.rpMenor = 230;
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    const auto s = linha(d, "SUBMERSIVEL", 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(txt(s, "TIPO_DATASHEET"), "B");
    // Worked out from the two 60 Hz curves: 240 + (240 - 230) / (250 - 230) * (260 - 240) = 250.
    // The candidate's own outer diameter of 200 is not used, and the 999 of the 50 Hz curve would
    // have given a far larger result.
    EXPECT_DOUBLE_EQ(num(s, "ROTOR_DIA_SUBVEL"), 250);
    EXPECT_DOUBLE_EQ(num(s, "ROTOR_PROJETO_SUBVEL"), 240);
    // The seal texts are fixed for this family and do not come from the line. They are spelled
    // "SÊLO", with the accent, unlike the "SELO" among the options of the vertical test, so a
    // comparison of the two would fail.
    EXPECT_EQ(txt(s, "VEDACAO_SUPERIOR_SUBVEL"), "SÊLO MECÂNICO");
    EXPECT_EQ(txt(s, "VEDACAO_INFERIOR_SUBVEL"), "SÊLO MECÂNICO");
    EXPECT_EQ(txt(s, "MATL_CORPO_SUBVEL"), "A48CL30");
    EXPECT_EQ(txt(s, "MATL_ANEL_DESG_CORPO_SUBVEL"), "A48CL30");
    EXPECT_EQ(txt(s, "MATL_ANEL_DESG_ROTOR_SUBVEL"), "TM23");
    // The suction flange of the line goes to the FLANGE_BOMBA columns and the discharge flange to
    // the FLANGE_CURVA columns.
    EXPECT_EQ(txt(s, "FLANGE_BOMBA_DIAM_SUBVEL"), "80mm");
    EXPECT_EQ(txt(s, "FLANGE_CURVA_DIAM_SUBVEL"), "65mm");
    EXPECT_EQ(txt(s, "FLANGE_CURVA_POSICAO_SUBVEL"), "Vertical");
}

TEST_P(GravaLinha, LinhaSubmersaComOsMateriaisDoMotor)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    const QString ins = QStringLiteral("INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, ?, ?, ?)");
    db::exec(d, ins, {"TESTE-S", "SS", "BUCHA MANCAL", "BRONZE"});
    db::exec(d, ins, {"TESTE-S", "SS", "EIXO MOTOR", "AISI420"});
    db::exec(d, ins, {"TESTE-S", "SS", "CORPO BOMBA", "A743CF8M"}); // not a motor part
    db::exec(d, ins, {"TESTE-S", "FF", "MANCAL AXIAL", "GRAFITE"}); // another combination

    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.tipoDatasheet = QStringLiteral("S");
    // Only combMatl changes; combMatlBomba stays "FF". The motor's materials have to be looked up
    // with combMatl, so the "FF" row above must have no effect.
    l.combMatl = QStringLiteral("SS");
    l.candidato = candidato(QStringLiteral("TESTE-S"), QStringLiteral("TS-4"));
    l.candidato.diamInterno = 98;
    l.candidato.diamExt = 102;
    // The power at the end of the curve the run gives (in the power unit of the standard, as the
    // absorbed power), to the hundredth.
    l.candidato.potenciaFinalCurva = 15.2149;
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    // Rounded to two places, 15.2149 gives 15.21. The horizontal test expects NULL in this same
    // column.
    EXPECT_DOUBLE_EQ(num(linha(d, "LINHA_PROPOSTA", 1), "POTENCIA_FINAL_CURVA"), 15.21);
    const auto s = linha(d, "SUBMERSA", 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(txt(s, "TIPO_DATASHEET"), "S");
    EXPECT_EQ(txt(s, "MATL_DIFUSOR_SUBSA"), "TM23");
    EXPECT_EQ(txt(s, "MATL_CORPO_BOMBA_SUBSA"), "A48CL30");
    EXPECT_EQ(txt(s, "MATL_ROTOR_BOMBA_SUBSA"), "GCUSN10");
    EXPECT_EQ(txt(s, "MATL_EIXO_BOMBA_SUBSA"), "SAE1045");
    EXPECT_EQ(txt(s, "MATL_LUVA_MANCAL_SUBSA"), "AISI316");
    EXPECT_EQ(txt(s, "MATL_CORPO_MOTOR_SUBSA"), "A48CL30");
    // The motor parts come from MATERIAIS by part name, while the pump's parts above come from the
    // line. The "CORPO BOMBA" row of the catalogue therefore does not replace the line's A48CL30.
    EXPECT_EQ(txt(s, "MATL_BUCHA_MANCAL_SUBSA"), "BRONZE");
    EXPECT_EQ(txt(s, "MATL_EIXO_MOTOR_SUBSA"), "AISI420");
    // The axial bearing has a catalogue row only under "FF" and the stator sleeve has none. A part
    // that is not found stays NULL instead of receiving an empty text.
    EXPECT_TRUE(nulo(s, "MATL_MANCAL_AXIAL_MOTOR_SUBSA"));
    EXPECT_TRUE(nulo(s, "MATL_CAMISA_ESTATOR_SUBSA"));
    // The inner diameter is stored as the design diameter and the outer one in its own column.
    EXPECT_DOUBLE_EQ(num(s, "DIAM_ROTOR_PROJETO"), 98);
    EXPECT_DOUBLE_EQ(num(s, "DIAM_ROTOR_EXT_SUBSA"), 102);
    EXPECT_DOUBLE_EQ(num(s, "COMPR_TOT_GRUPO_SUBSA"), 0);
}

TEST_P(GravaLinha, LinhaDePolpaComSuaLinhaEmPolpa)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.tipoDatasheet = QStringLiteral("L");
    l.candidato = candidato(QStringLiteral("WQB-POLPA"), QStringLiteral("P100"));
    l.candidato.diamInterno = 330;
    l.candidato.velocidadePeriferica = 30.24;
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    EXPECT_EQ(txt(linha(d, "LINHA_PROPOSTA", 1), "TIPO_DATASHEET"), "L");
    const auto p = linha(d, "POLPA", 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(txt(p, "TIPO_DATASHEET"), "L");
    EXPECT_DOUBLE_EQ(num(p, "ROTOR_DIAMETRO"), 330);
    EXPECT_DOUBLE_EQ(num(p, "VELOC_PERIF"), 30.24);
    // The sieve labels are fixed texts that the save writes into each new slurry row. They do not
    // depend on the line.
    EXPECT_EQ(txt(p, "LB_RET_MALHA_20"), "#20");
    EXPECT_EQ(txt(p, "LB_RET_MALHA_35"), "#35");
    EXPECT_EQ(txt(p, "LB_RET_MALHA_48"), "#48");
    EXPECT_EQ(txt(p, "LB_RET_MALHA_100"), "#100");
    EXPECT_EQ(txt(p, "LB_RET_MALHA_200"), "#200");
    EXPECT_EQ(txt(p, "LB_RET_MALHA_M200"), ">#200");
    EXPECT_EQ(txt(p, "FLANGE_SUCCAO_POSICAO_POLP"), "Horiz. a Direita");
    EXPECT_EQ(txt(p, "MATL_CARCACA"), "A48CL30");
    EXPECT_EQ(txt(p, "MATL_ROTOR"), "GCUSN10");
    // The selection has no value for this column, so it stays NULL and is not filled with a 0 that
    // would look like a measured figure.
    EXPECT_TRUE(nulo(p, "D50"));
    for (const char* tabela : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA"})
        EXPECT_EQ(teste::contaForaDaDemo(d, QLatin1String(tabela)), 0) << tabela;
}

// The selected-pump form shows no materials for a slurry pump: its line keeps the materials the
// catalogue gives its combination, those its data sheet prints, so that every page of the offer
// prints them (the simplified proposal reads them from the line's POLPA row).
TEST_P(GravaLinha, LinhaDePolpaSemMateriaisNoFormularioGuardaOsDoCatalogo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.tipoDatasheet = QStringLiteral("L");
    l.combMatl = l.combMatlBomba = QStringLiteral("HC");
    // All six materials are empty here, which is what makes the save turn to the catalogue.
    l.materiais = {};
    l.candidato = candidato(QStringLiteral("WQB-POLPA"), QStringLiteral("P100"));
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    const auto p = linha(d, "POLPA", 1);
    ASSERT_TRUE(p);
    // Pairs each column of the row with the part name under which MATERIAIS keeps its material.
    // The names have to match the catalogue exactly, including accents and full stops as in "LUVA
    // PROT. DO EIXO".
    const std::pair<const char*, const char*> colunas[] = {
        {"MATL_CARCACA", "CARCAÇA"}, {"MATL_EIXO", "EIXO"},     {"MATL_REVESTIMENTO", "REVESTIMENTO"},
        {"MATL_ROTOR", "ROTOR"},     {"MATL_PEDESTAL", "PEDESTAL"}, {"MATL_LUVA", "LUVA PROT. DO EIXO"},
        {"MATL_BASE", "BASE"},       {"MATL_GAXETAS", "GAXETAS"},
    };
    for (const auto& [coluna, peca] : colunas) {
        const QString esperado = db::scalar(d,
                                            "SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = 'WQB-POLPA' AND "
                                            "COMB_MATL = 'HC' AND NOME_PECA = ?",
                                            {QString::fromUtf8(peca)})
                                     .toString();
        // Makes sure that the catalogue really has the part; otherwise two empty texts would be
        // equal and the next check would prove nothing.
        EXPECT_FALSE(esperado.isEmpty()) << peca;
        EXPECT_EQ(txt(p, coluna), esperado) << coluna;
    }
    // What the form shows wins over the catalogue.
    l.item = QStringLiteral("2");
    // Only the body is given, so the choice between form and catalogue is made for each material
    // by itself: the casing takes the form's text and the shaft still gets the catalogue's "SAE
    // 4140".
    l.materiais.corpo = QStringLiteral("A890 4A");
    ASSERT_FALSE(propostas::gravaLinhaSelecao(d, l));
    EXPECT_EQ(txt(linha(d, "POLPA", 2), "MATL_CARCACA"), "A890 4A");
    EXPECT_EQ(txt(linha(d, "POLPA", 2), "MATL_EIXO"), "SAE 4140");
}

TEST_P(GravaLinha, OutraFamiliaSoGravaALinha)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    // "F" is none of the five families with a table of their own (H, V, B, S and L). The save
    // still succeeds and writes the line alone.
    l.tipoDatasheet = QStringLiteral("F");
    ASSERT_FALSE(propostas::gravaLinhaSelecao(d, l));
    EXPECT_EQ(teste::contaForaDaDemo(d, "LINHA_PROPOSTA"), 1);
    for (const char* tabela : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA"})
        EXPECT_EQ(teste::contaForaDaDemo(d, QLatin1String(tabela)), 0) << tabela;
}

TEST_P(GravaLinha, AlturaCalculadaNaLinhaDePerdaDeCarga)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    // Without the table the later checks would fail with less clear messages, so its presence is
    // confirmed first.
    ASSERT_TRUE(db::tableExists(d, "PERDA_CARGA"));
    const QString ins = QStringLiteral(
        "INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, AMT_CALCULADA) VALUES (?, ?, ?, ?)");
    db::exec(d, ins, {kNum, kVer, 1, 10.0});
    db::exec(d, ins, {kNum, kVer, 2, 10.0});

    LinhaSelecao l = linhaHorizontal(QStringLiteral("1"));
    l.amtCalculada = QStringLiteral("48,75"); // decimal comma
    ASSERT_FALSE(propostas::gravaLinhaSelecao(d, l));
    // The text "48,75" is parsed like the other numbers of the form. The update has to be limited
    // to the item, which the untouched 10 of item 2 confirms.
    EXPECT_DOUBLE_EQ(num(linha(d, "PERDA_CARGA", 1), "AMT_CALCULADA"), 48.75);
    EXPECT_DOUBLE_EQ(num(linha(d, "PERDA_CARGA", 2), "AMT_CALCULADA"), 10.0);

    l = linhaHorizontal(QStringLiteral("2"));
    l.amtCalculada = QString(); // no total head: the row stays
    // An empty head means that none was calculated. Here it leaves the stored 10 alone, whereas an
    // empty temperature or pressure is written as 0.
    ASSERT_FALSE(propostas::gravaLinhaSelecao(d, l));
    EXPECT_DOUBLE_EQ(num(linha(d, "PERDA_CARGA", 2), "AMT_CALCULADA"), 10.0);

    l = linhaHorizontal(QStringLiteral("3"));
    l.amtCalculada = QStringLiteral("30"); // a line without a head-loss row: nothing to update
    ASSERT_FALSE(propostas::gravaLinhaSelecao(d, l));
    // Still the two rows inserted above: the save updates a head-loss row but does not create one
    // for item 3.
    EXPECT_EQ(teste::contaForaDaDemo(d, "PERDA_CARGA"), 2);
}

TEST_P(GravaLinha, EntradaRuimDizOQueEstaErradoENadaMuda)
{
    struct Caso {
        const char* nome;
        std::function<void(LinhaSelecao&)> muda;
        const char* trecho;
    };
    // Each case spoils one value of a line that is otherwise valid, so the expected fragment
    // belongs to that value. The default item 2 is free, while item 1 is taken by linhaExistente,
    // and the case "item existente" relies on that.
    const std::vector<Caso> casos = {
        {"item texto", [](LinhaSelecao& l) { l.item = "x"; }, "não é um ítem válido"},
        {"item zero", [](LinhaSelecao& l) { l.item = "0"; }, "não é um ítem válido"},
        {"item fracao", [](LinhaSelecao& l) { l.item = "2,5"; }, "não é um ítem válido"},
        {"item existente", [](LinhaSelecao& l) { l.item = "1"; }, "já está gravado"},
        {"sem proposta", [](LinhaSelecao& l) { l.numero = "409SE09999"; }, "não foi encontrada"},
        {"outra versao", [](LinhaSelecao& l) { l.versao = "1"; }, "não foi encontrada"},
        {"sem numero", [](LinhaSelecao& l) { l.numero = ""; }, "obrigatórios"},
        {"sem candidato", [](LinhaSelecao& l) { l.candidato = {}; }, "Escolha na lista"},
        {"quantidade vazia", [](LinhaSelecao& l) { l.qtdBombas = ""; }, "quantidade de bombas"},
        {"quantidade zero", [](LinhaSelecao& l) { l.qtdBombas = "0"; }, "quantidade de bombas"},
        {"vazao", [](LinhaSelecao& l) { l.vazao = "12a"; }, "de Vazão não é um número"},
        {"densidade", [](LinhaSelecao& l) { l.densidade = "1,0,5"; }, "de Densidade não é um número"},
        {"altura calculada", [](LinhaSelecao& l) { l.amtCalculada = "abc"; }, "Altura manométrica total calculada"},
        {"referencia", [](LinhaSelecao& l) { l.linhaRefAltern = "um"; }, "referência da alternativa"},
        {"frequencia", [](LinhaSelecao& l) { l.frequencia = 55; }, "frequência"},
        {"tag longo", [](LinhaSelecao& l) { l.tag = QString(31, 'T'); }, "Tag"},
        {"liquido longo", [](LinhaSelecao& l) { l.liquido = QString(61, 'L'); }, "Líquido"},
        {"material longo", [](LinhaSelecao& l) { l.materiais.rotor = QString(31, 'M'); }, "material"},
        {"flange longo", [](LinhaSelecao& l) { l.descarga.norma = QString(21, 'N'); }, "flanges"},
    };
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    linhaExistente(d, 1, 2);
    // Taken once before the loop: since no case may change anything, the same figures have to hold
    // after all of them.
    const Totais antes = totais(d);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaSelecao l = linhaHorizontal();
        c.muda(l);
        // The form can ask for this check before it saves, and the save makes the same check
        // again. Both have to give the same sentence, so the user reads one explanation whichever
        // finds the problem.
        const auto v = propostas::validaLinhaSelecao(d, l);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->mensagem().contains(QString::fromUtf8(c.trecho))) << v->mensagem().toStdString();
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->mensagem(), v->mensagem());
        // The detail is for errors reported by the database. Bad input is found before any write,
        // so there is nothing technical to add.
        EXPECT_TRUE(f->detalhe.isEmpty());
        EXPECT_EQ(teste::contaForaDaDemo(d, "LINHA_PROPOSTA"), 1);
        EXPECT_EQ(teste::contaForaDaDemo(d, "HORIZONTAL"), 0);
        const Totais t = totais(d);
        EXPECT_DOUBLE_EQ(t.bombas, antes.bombas);
        EXPECT_EQ(t.padrao, antes.padrao);
    }
    // The counter-check: the unchanged line passes, which shows that the refusals above come from
    // the change made in each case.
    EXPECT_FALSE(propostas::validaLinhaSelecao(d, linhaHorizontal()));
}

TEST_P(GravaLinha, AlteracaoRecusadaPeloCargoStatusOuDonoNaoMudaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    // The allowed codes in the cases are leading parts of these two: coordinator "1" fits "12" and
    // estimator "12" fits "125", while "13" and "126" do not fit.
    db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '12', COD_ORCAMENTISTA = '125' WHERE NUM_PROPOSTA = ?", {kNum});
    linhaExistente(d, 1, 2);
    // Version 5 of the scratch proposal belongs to the login "Outro".
    db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES ('Outro', '3', 'A')");
    db::exec(d, "INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES ('Outro', '5')");
    // The scratch proposal follows other rules than kNum. What counts is the login that owns the
    // version, here 5, and not the role or the code of the author.
    insereProposta(d, propostas::kNumProjeto, QStringLiteral("5"));

    using M = propostas::MotivoRecusa;
    // An empty motivo means that the change is allowed; otherwise it names the reason that has to
    // come back.
    struct Caso {
        const char* nome;
        propostas::Autor autor;
        const char* status;
        QString numero, versao;
        std::optional<M> motivo;
    };
    // Two cases mark the limits of the rules. An administrator is let in by role but still stopped
    // by a status such as "EM", and the owner of a scratch version may change it even with that
    // status. Version 6 does not exist, so it is reported as missing and not as belonging to
    // another login.
    const std::vector<Caso> casos = {
        {"administrador", kAdmin, "RE", kNum, kVer, std::nullopt},
        {"coordenador do ramo", {"c", "C", "1"}, "RE", kNum, kVer, std::nullopt},
        {"orcamentista do ramo", {"o", "O", "12"}, "RE", kNum, kVer, std::nullopt},
        {"coordenador de outro ramo", {"c", "G", "13"}, "RE", kNum, kVer, M::SemAcesso},
        {"orcamentista de outro ramo", {"o", "O", "126"}, "RE", kNum, kVer, M::SemAcesso},
        {"cargo desconhecido", {"x", "X", "1"}, "RE", kNum, kVer, M::SemAcesso},
        {"sem login", {}, "RE", kNum, kVer, M::SemAcesso},
        {"emitida", kAdmin, "EM", kNum, kVer, M::Status},
        {"declinada", kAdmin, "DE", kNum, kVer, M::Status},
        {"ganha", {"c", "C", "1"}, "GT", kNum, kVer, M::Status},
        {"cancelada", kAdmin, "CA", kNum, kVer, M::Status},
        {"sem status", kAdmin, "", kNum, kVer, M::Status},
        {"inexistente", kAdmin, "RE", kNum, "7", M::PropostaInexistente},
        {"projeto de outro login", kAdmin, "RE", propostas::kNumProjeto, "5", M::ProjetoDeOutroLogin},
        {"projeto sem dono", {"Outro", "A", "3"}, "RE", propostas::kNumProjeto, "6", M::PropostaInexistente},
        {"projeto do proprio login", {"Outro", "O", "3"}, "EM", propostas::kNumProjeto, "5", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // There is no WHERE, so the scratch proposal gets the status of the case as well; the last
        // case depends on this.
        db::exec(d, "UPDATE PROPOSTA SET STATUS = ?", {QString::fromUtf8(c.status)});
        EXPECT_EQ(propostas::recusaAlteracao(d, c.autor, c.numero, c.versao), c.motivo);
        // The allowed cases end here. Saving them would add lines and change the counts that the
        // remaining refusals are compared with.
        if (!c.motivo)
            continue;
        const Totais antes = totais(d);
        // Counted anew in each round, so the comparison holds whatever the earlier cases left
        // behind.
        const int linhas = teste::contaForaDaDemo(d, "LINHA_PROPOSTA");

        // The line save: refused before anything is written, the unit standard of the header included.
        LinhaSelecao l = linhaHorizontal();
        l.autor = c.autor;
        l.numero = c.numero;
        l.versao = c.versao;
        l.amtCalculada = QStringLiteral("55");
        const auto v = propostas::validaLinhaSelecao(d, l);
        ASSERT_TRUE(v);
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->mensagem(), v->mensagem());
        // The sentence has to name the proposal for each reason, including a proposal that does
        // not exist.
        EXPECT_TRUE(f->mensagem().contains(c.numero)) << f->mensagem().toStdString();
        EXPECT_EQ(teste::contaForaDaDemo(d, "LINHA_PROPOSTA"), linhas);
        EXPECT_EQ(teste::contaForaDaDemo(d, "HORIZONTAL"), 0);
        EXPECT_EQ(totais(d).padrao, antes.padrao);
        EXPECT_DOUBLE_EQ(totais(d).bombas, antes.bombas);

        // The construction data of a vertical line: refused with its reason, nothing written.
        try {
            // This save reports a refusal by throwing, while gravaLinhaSelecao returns it. Motive
            // and sentence have to agree between the two ways.
            propostas::gravaConstrucaoVertical(d, c.autor, c.numero, c.versao, 1, ConstrucaoVertical{},
                                               propostas::leConstrucaoVertical(d, c.numero, c.versao, 1).lido);
            ADD_FAILURE() << "the construction data should be refused";
        } catch (const propostas::AlteracaoRecusada& r) {
            EXPECT_EQ(r.motivo, *c.motivo);
            EXPECT_EQ(r.message(), f->mensagem());
        }
        EXPECT_EQ(teste::contaForaDaDemo(d, "VERTICAIS"), 0);
        // The exception must not leave a transaction open, or the next case would run inside it.
        EXPECT_FALSE(db::emTransacao(d));
    }
}

TEST_P(GravaLinha, PropostaEmitidaEntreAVerificacaoEAGravacaoERecusada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer);
    const LinhaSelecao l = linhaHorizontal();
    // The check passes at this moment, but it holds nothing back: the status can change before the
    // save starts.
    EXPECT_FALSE(propostas::validaLinhaSelecao(d, l));
    // Someone else issues the proposal while the user answers the construction questions.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM'");
    // The save has to read the status again for itself. If it relied on the check made above, the
    // line would be added to a proposal that has already been issued.
    const auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem(), QStringLiteral("A proposta %1 revisão %2 não está mais registrada (status \"EM\") e não pode "
                                            "ser alterada: nada foi gravado.")
                                 .arg(kNum, kVer));
    EXPECT_EQ(teste::contaForaDaDemo(d, "LINHA_PROPOSTA"), 0);
    // The unit standard of the header is written by the save too, so it has to keep its old value
    // along with the missing line.
    EXPECT_EQ(totais(d).padrao, "ANTIGO");
}

TEST_P(GravaLinha, FalhaNoMeioDaGravacaoNaoDeixaNada)
{
    struct Falha {
        const char* familia;
        const char* tabela;
        const char* operacao; // nullptr: the table is dropped
    };
    // The failures strike at different steps: the line itself, the family row, a later UPDATE of
    // that row and the head-loss row. The later the step, the more has already been written and
    // must be taken back.
    const Falha falhas[] = {
        {"H", "HORIZONTAL", nullptr},   {"H", "HORIZONTAL", "INSERT"}, {"V", "VERTICAIS", "UPDATE"},
        {"B", "SUBMERSIVEL", nullptr},  {"S", "SUBMERSA", "UPDATE"},   {"L", "POLPA", nullptr},
        {"H", "PERDA_CARGA", "UPDATE"}, {"H", "LINHA_PROPOSTA", "INSERT"},
    };
    for (const Falha& falha : falhas) {
        SCOPED_TRACE(std::string(falha.tabela) + " " + (falha.operacao ? falha.operacao : "DROP"));
        // Each round needs a database of its own, because a dropped table or a refused operation
        // would otherwise remain for the next one.
        BancoTeste b(GetParam());
        const QSqlDatabase d = b.db();
        insereProposta(d, kNum, kVer);
        linhaExistente(d, 1, 2);
        // The line saved below is item 2. Without this row the UPDATE of PERDA_CARGA would find
        // nothing to change, and its refusal might not show.
        db::exec(d, "INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, AMT_CALCULADA) VALUES (?, ?, 2, 10)",
                 {kNum, kVer});
        // Gives model TESTE a motor part under "FF". The SUBMERSA case needs it, since the UPDATE
        // that is refused there stores the motor's materials.
        db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES ('TESTE', 'FF', "
                    "'EIXO MOTOR', 'AISI420')");
        const Totais antes = totais(d);
        if (falha.operacao)
            teste::recusa(b, falha.tabela, falha.operacao);
        else
            db::exec(d, QStringLiteral("DROP TABLE %1").arg(QLatin1String(falha.tabela)));

        LinhaSelecao l = linhaHorizontal(QStringLiteral("2"));
        l.tipoDatasheet = QString::fromLatin1(falha.familia);
        l.candidato.modelo = QStringLiteral("TESTE");
        l.amtCalculada = QStringLiteral("45");
        // The options are set for all families but matter for "V": writing them is what brings
        // about the UPDATE of VERTICAIS that is refused in that case.
        ConstrucaoVertical cv;
        cv.bombaTipo = "VERTICAL TUBULAR";
        l.construcao = cv;
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains(QStringLiteral("Os dados não foram Gravados"))) << f->mensagem().toStdString();
        // The sentence names the table where the save stopped, and the database's own text goes to
        // the detail.
        EXPECT_TRUE(f->mensagem().contains(QLatin1String(falha.tabela))) << f->mensagem().toStdString();
        EXPECT_FALSE(f->detalhe.isEmpty());

        EXPECT_EQ(teste::contaForaDaDemo(d, "LINHA_PROPOSTA"), 1);
        for (const char* tabela : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA"}) {
            // In the cases that drop a table it cannot be counted, and asking for it would raise
            // an error of its own.
            if (db::tableExists(d, QLatin1String(tabela))) {
                EXPECT_EQ(teste::contaForaDaDemo(d, QLatin1String(tabela)), 0) << tabela;
            }
        }
        const Totais t = totais(d);
        EXPECT_DOUBLE_EQ(t.bombas, antes.bombas);
        EXPECT_DOUBLE_EQ(t.total, antes.total);
        EXPECT_EQ(t.padrao, QStringLiteral("ANTIGO"));
        // In the rounds that fail earlier the 45 is not reached; in the round that refuses this
        // UPDATE, the old value has to remain as well.
        EXPECT_DOUBLE_EQ(num(linha(d, "PERDA_CARGA", 2), "AMT_CALCULADA"), 10);
        // The connection is usable again, and the same line can be saved once the table accepts it.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    }
}

// A line whose item is above the proposal's item count raises the count in the save's own
// transaction: a refused save leaves the count as it was.
TEST_P(GravaLinha, ItemAlemDaQuantidadeAumentaAQuantidade)
{
    // The count becomes the larger of the old count and the item: 3 and item 7 give 7, while items
    // 2 and 3 leave it at 3. The gap between 3 and 7 is allowed. Item 1999 is refused outright,
    // and the count stays at 3.
    const struct {
        const char* item;
        const char* recusada; // a table whose INSERT the database refuses, or nullptr
        int quantidade;       // the proposal's item count after the save
        bool grava;
    } casos[] = {
        {"4", nullptr, 4, true},       {"7", nullptr, 7, true},
        {"2", nullptr, 3, true},       {"3", nullptr, 3, true},
        {"4", "HORIZONTAL", 3, false}, {"1999", nullptr, 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("item ") + c.item + (c.recusada ? " refused" : ""));
        BancoTeste b(GetParam());
        const QSqlDatabase d = b.db();
        insereProposta(d, kNum, kVer, 3);
        if (c.recusada)
            teste::recusa(b, c.recusada, "INSERT");
        const auto f = propostas::gravaLinhaSelecao(d, linhaHorizontal(QString::fromLatin1(c.item)));
        // A failure makes f hold a value, so !f means that the line was saved. The message is read
        // only when there is one.
        EXPECT_EQ(!f, c.grava) << (f ? f->mensagem().toStdString() : std::string());
        EXPECT_EQ(conta(d, "SELECT QUANTIDADE_ITENS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), c.quantidade);
        // The count of items and the lines have to agree in both directions: a raised count
        // without its line would be as wrong as a line beyond the count.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), c.grava ? 1 : 0);
        if (c.grava) {
            // The lists built from the count offer the new line.
            EXPECT_TRUE(catalogo::linhasDaProposta(d, kNum, kVer).contains(QString::fromLatin1(c.item).toInt()));
            EXPECT_EQ(catalogo::cabecalhoProposta(d, kNum, kVer).quantidadeItens, c.quantidade);
        }
    }
}

// The lowest free number wins. With items 1 and 3 taken the answer is still 2; once 2 is filled as
// well it is 4, beyond the proposal's count of 3. A proposal that does not exist gets "1" and no
// error.
TEST_P(GravaLinha, ProximoItemLivre)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, kNum, kVer, 3);
    EXPECT_EQ(propostas::proximoItemLivre(d, kNum, kVer), "1");
    linhaExistente(d, 1, 1);
    EXPECT_EQ(propostas::proximoItemLivre(d, kNum, kVer), "2");
    linhaExistente(d, 3, 1);
    EXPECT_EQ(propostas::proximoItemLivre(d, kNum, kVer), "2");
    linhaExistente(d, 2, 1);
    EXPECT_EQ(propostas::proximoItemLivre(d, kNum, kVer), "4"); // every item has its line: the next one
    EXPECT_EQ(propostas::proximoItemLivre(d, "NENHUMA", kVer), "1");
}

// Goes the whole way a user takes: create a project, run a selection, save two of its accepted
// sizes and then start another project. It joins the output of the real selection to the save,
// where the other tests use made-up candidates.
TEST_P(GravaLinha, DuasLinhasDeUmaSelecaoNaPropostaDoProjetista)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    propostas::Projeto p;
    p.nome = QStringLiteral("Obra Teste");
    p.contato = QStringLiteral("Ana");
    p.data = QDate(2024, 3, 9);
    // An empty message text means success. This save creates the scratch proposal that the lines
    // below are added to, so it has to come first.
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), p).mensagem.texto(), QString());
    // The fallback "?" avoids reading an empty optional. If no version was given, the line saves
    // below then fail with a message of their own.
    const QString versao = propostas::versaoProjeto(d, b.login()).value_or("?");

    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = QStringLiteral("WQB-ETA");
    // Takes a combination that the catalogue really has for this model instead of a fixed name, so
    // the selection has limits to work with.
    e.combMatl = db::scalar(d, "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = 'WQB-ETA'").toString();
    e.padraoUnitario = QStringLiteral("SI");
    e.vazao = "100";
    e.altura = "50";
    e.npshDisponivel = "10";
    e.temperatura = "20";
    e.pressaoSuccao = "0";
    e.densidade = "1";
    e.rotacao = "3500";
    e.frequencia = 60;
    const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(d, e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const auto aceitos = r.aceitos();
    // The loop takes the first two accepted sizes by index, so with fewer than two the test has to
    // stop here.
    ASSERT_GE(aceitos.size(), 2u);

    for (int i = 0; i < 2; ++i) {
        // The next free item is asked for in each round, after the previous save. It gives 1 and
        // then 2, which is why the row is read back as i + 1.
        LinhaSelecao l = linhaHorizontal(propostas::proximoItemLivre(d, propostas::kNumProjeto, versao));
        l.autor = {b.login(), QStringLiteral("O"), QStringLiteral("99")}; // the login's own scratch proposal, whatever the role
        l.numero = propostas::kNumProjeto;
        l.versao = versao;
        l.qtdBombas = QStringLiteral("1");
        l.candidato = *aceitos[static_cast<size_t>(i)];
        // Factors and corrected flow belong to the run as a whole, while the corrected head
        // belongs to each size. That is why HC is compared with the candidate below.
        l.fatoresViscosidade = r.Fatores_Viscosidade;
        l.vazaoCorrigida = r.Vazao_Corrigida;
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_FALSE(f) << f->mensagem().toStdString();
        const auto linhaGravada = linha(d, "LINHA_PROPOSTA", i + 1, propostas::kNumProjeto);
        ASSERT_TRUE(linhaGravada);
        EXPECT_EQ(txt(linhaGravada, "TAMANHO"), aceitos[static_cast<size_t>(i)]->tamanho);
        EXPECT_DOUBLE_EQ(num(linhaGravada, "HC"), aceitos[static_cast<size_t>(i)]->alturaCorrigida);
        EXPECT_TRUE(linha(d, "HORIZONTAL", i + 1, propostas::kNumProjeto));
    }
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?",
                                {propostas::kNumProjeto})
                         .toDouble(),
                     2);
    // A new project empties the scratch proposal's lines, the family rows included.
    p.nome = QStringLiteral("Obra Dois");
    // The earlier project's lines are read first and handed to the save, which then removes them.
    // Without an earlier project, value_or supplies an empty reading.
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), p, propostas::projetoAnterior(d, b.login()).value_or(propostas::ProjetoAnterior{}).linhas).mensagem.texto(), QString());
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}), 0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}), 0);
}

// Creates the parameterised tests once for each backend. The lambda uses the backend's name as the
// suffix of the test name, so these names have to be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Bancos, GravaLinha, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

namespace {

// Saves a line of every family on `c` (through `rele`): a first save, which reads the catalogue's rows
// of the line, then a second one, counted.
void salvaCadaFamilia(const QSqlDatabase& c, const QSqlDatabase& d, teste::Retransmissor& rele)
{
    // The assertions in this helper leave only the helper when they fail. The caller goes on to
    // close its connection, which it could not do if the loop stood in the test itself.
    struct Caso {
        const char* familia;
        int idas;
    };
    // Four round trips for every family, although they write different tables. A statement sent by
    // itself instead of with the others adds a trip and makes the count fail.
    const Caso casos[] = {{"H", 4}, {"V", 4}, {"B", 4}, {"S", 4}, {"L", 4}};
    // Each family uses two items, one for the uncounted save and one for the counted one, so the
    // counted items are 2, 4, 6, 8 and 10. The last is above the proposal's count of 9, so its
    // four trips include raising that count.
    int item = 0;
    for (const Caso& k : casos) {
        LinhaSelecao l = linhaHorizontal(QString::number(++item));
        l.tipoDatasheet = QString::fromLatin1(k.familia);
        // Fetches the column lists of these tables on the counted connection beforehand, so that
        // the trips needed for them do not fall into the count.
        for (const char* tabela : {"CONSTRUTIVOS", "BOMBA_SYMIX", "MATERIAIS"})
            db::tableRecord(c, QLatin1String(tabela));
        // The catalogue's rows of the line as a first save of the session reads them.
        ASSERT_FALSE(propostas::gravaLinhaSelecao(c, l)) << k.familia;
        // Goes through the direct connection d, so the relay does not see it.
        db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, item});
        l.item = QString::number(++item);
        // Reset immediately before the save: anything sent through c between this line and the
        // reading of the count would be charged to the save.
        rele.zera();
        const auto f = propostas::gravaLinhaSelecao(c, l);
        ASSERT_FALSE(f) << k.familia << ": " << f->mensagem().toStdString();
        // When the count differs, the recorded texts are printed, which shows the statement that
        // caused the extra trip.
        EXPECT_EQ(rele.contagem().trocas, k.idas) << k.familia << "\n"
                                                  << rele.contagem().textos.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

// The save of a line of every family through a server far away (a relay that counts the round
// trips): its reads with the transaction's start; every statement of the save with the reads of the
// proposal's totals; the totals; the commit. The catalogue's columns are kept, as after the
// session's first save.
TEST_P(GravaLinha, CadaFamiliaGravadaEmPoucasIdas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // SQLite has no server and so no round trips to count; the test ends there without a check and
    // counts as passed.
    if (!db::isServer(d))
        return;
    insereProposta(d, kNum, kVer, 9);
    db::AliasConfig cfg = b.config();
    // The relay passes the traffic on to the real server, so it has to be created from the
    // configuration before host and port are replaced below.
    teste::Retransmissor rele(cfg.host, cfg.port);
    ASSERT_GT(rele.porta(), 0);
    // A name of its own opens a second connection. The connection behind d stays direct and can
    // prepare and delete rows without being counted.
    cfg.alias = QStringLiteral("grava_linha_idas");
    cfg.host = QStringLiteral("127.0.0.1");
    cfg.port = rele.porta();
    ASSERT_TRUE(db::openAlias(cfg).ok);
    rele.registraTextos();
    // The connection handle is passed as a temporary and is gone when the call returns. That
    // matters for the next line, as Qt expects no handle to be in use when a connection is
    // removed.
    salvaCadaFamilia(db::database(cfg.alias), d, rele);
    db::closeAlias(cfg.alias);
}
