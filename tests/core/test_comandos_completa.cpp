// The print commands of the complete-proposal form: the painting plans a version needs, the
// header of the characteristic-curve page (recorded canvas texts), a model without curves, and
// the manual fax cover's values. On SQLite and (when configured) on PostgreSQL.
#include "curves/Canvas.h"
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/CurvaProposta.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// Shared by the rows the fixtures write and by the reads under test; a row with another number or
// version would not be found through it.
const ChaveProposta kChave{QStringLiteral("K0701"), QStringLiteral("0")};

// Compares the whole text, blanks included: "fq: " and "fq:" are different texts here. The
// viscosity test relies on this to tell the header's captions from those of the chart's corner.
bool temTexto(const curvas::CanvasGravador& t, const QString& texto)
{
    const auto l = t.textos();
    return std::find(l.begin(), l.end(), texto) != l.end();
}

// The bold text drawn at (x, y) (undivided), or "" when none.
QString textoEm(const curvas::CanvasGravador& t, int x, int y)
{
    // The first text recorded at exactly this point wins; a position off by one finds nothing. A
    // layout change in the header therefore means changing the coordinates in the tests.
    for (const auto& c : t.comandos())
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y)
            return c.texto;
    // A null QString equals "", which is how the tests check that nothing was drawn at a place.
    return {};
}

} // namespace

// --- painting plans (no database) ---------------------------------------------------------------

TEST(PlanosPintura, PorFamiliaETemperatura)
{
    using P = PlanoPintura;
    struct Caso {
        const char* nome;
        std::vector<LinhaPintura> linhas;
        std::set<P> esperado;
    };
    // A temperature of exactly 90 still gives HV1, as a number or as text, and so does a missing
    // one; 120 gives HV2. H and V share these plans, while S and B have their own. L, E, P and F
    // give none. The result is a set, so lines needing the same plan count once.
    const Caso casos[] = {
        {"80 e 120", {{"H", 80.0}, {"V", 120.0}}, {P::HV1, P::HV2}},
        {"exatamente 90", {{"H", 90.0}}, {P::HV1}},
        {"90 como texto", {{"V", QStringLiteral("90")}}, {P::HV1}},
        {"120", {{"V", 120}}, {P::HV2}},
        {"só polpa", {{"L", 150.0}, {"L", 20.0}}, {}},
        {"outras famílias", {{"E", 20.0}, {"P", 20.0}, {"F", 20.0}}, {}},
        {"S e B", {{"S", 20.0}, {"B", 200.0}}, {P::S, P::B}},
        {"sem temperatura", {{"H", QVariant()}}, {P::HV1}},
        {"nenhuma linha", {}, {}},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to a failure message, since the compared sets alone do not tell
        // which row failed.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(planosPintura(c.linhas), c.esperado);
    }
}

// --- database cases -----------------------------------------------------------------------------

class ComandosCompleta : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        teste::PropostaDeTeste p;
        p.numero = kChave.numero;
        // Names the row of units inserted below; the header test expects its flow unit, "m3/h",
        // beside the flow.
        p.padrao = QStringLiteral("TESTE-UN");
        p.insere(d);
        // These two texts are looked for in the header, the project name at (2600, 710) and the
        // client's request number at (2600, 420).
        db::exec(d, "UPDATE PROPOSTA SET NOME_PROJETO = ?, NUM_SOLICITACAO_CLIENTE = ? WHERE NUM_PROPOSTA = ?",
                 {QStringLiteral("Adutora Sul"), QStringLiteral("RFQ-77"), kChave.numero});
        teste::insere(d, QStringLiteral("PADROES_UNITARIOS"),
                      {{QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("TESTE-UN")},
                       {QStringLiteral("Q_ORIGEM"), QStringLiteral("m3/h")},
                       {QStringLiteral("H_ORIGEM"), QStringLiteral("m")},
                       {QStringLiteral("P_ORIGEM"), QStringLiteral("cv")}});
        // Both models have curves, so lines of either get a page; the second exists for the header
        // that leaves out the NPSH and the rotor diameter.
        for (const char* m : {"KC-CURVA", "TORVEGOLT KC"})
            teste::insere(d, QStringLiteral("MODELO_BOMBAS"),
                          {{QStringLiteral("MODELO"), QString::fromLatin1(m)},
                           {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                           {QStringLiteral("COM_CURVA"), QStringLiteral("S")}});
        // COM_CURVA "N" is what makes a line of this model end in FalhaCurva::SemCurva.
        teste::insere(d, QStringLiteral("MODELO_BOMBAS"),
                      {{QStringLiteral("MODELO"), QStringLiteral("KC-SEM")},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("COM_CURVA"), QStringLiteral("N")}});
    }

    // A horizontal line with its family row.
    // `corrigida`: its figures corrected for a viscous liquid (factors below 1), else water's (1).
    void linha(int n, const char* modelo, double viscosidade, int interno, int externo, double temperatura = 80,
               bool corrigida = true)
    {
        // Scales the distance of each factor from 1. With f = 1, FQ is 1 - 0.05 = 0.95, printed
        // "0,950"; with f = 0 it is 1, as are FR and FH1 to FH4.
        const double f = corrigida ? 1.0 : 0.0; // 1: the factors below; 0: every factor 1
        const QSqlDatabase d = banco.db();
        teste::insere(d, QStringLiteral("LINHA_PROPOSTA"),
                      {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                       {QStringLiteral("LINHA_PROPOSTA"), n},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("TIPO_SELECAO"), QStringLiteral("A")},
                       {QStringLiteral("MODELO"), QString::fromLatin1(modelo)},
                       {QStringLiteral("TAMANHO"), QStringLiteral("65-250")},
                       {QStringLiteral("TAG"), QStringLiteral("B-10%1").arg(n)},
                       {QStringLiteral("VAZAO_NOMINAL"), 120.5},
                       {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), 45.25},
                       {QStringLiteral("NPSH_REQUERIDO"), 3.5},
                       {QStringLiteral("ROTACAO_NOMINAL"), 1750},
                       {QStringLiteral("VISCOSIDADE"), viscosidade},
                       {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
                       {QStringLiteral("TEMPERATURA_OPERACAO"), temperatura},
                       {QStringLiteral("FQ"), 1 - f * 0.05},
                       {QStringLiteral("FR"), 1 - f * 0.1},
                       {QStringLiteral("FH1"), 1 - f * 0.01},
                       {QStringLiteral("FH2"), 1 - f * 0.02},
                       {QStringLiteral("FH3"), 1 - f * 0.03},
                       {QStringLiteral("FH4"), 1 - f * 0.04}});
        // The rotor diameters live in this family row, tied to the line by number, version, line
        // and sheet type. A test that turns the line into another family has to add that family's
        // row itself.
        teste::insere(d, QStringLiteral("HORIZONTAL"),
                      {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                       {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                       {QStringLiteral("LINHA_PROPOSTA"), n},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), interno},
                       {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), externo}});
    }

    // Reads the curve page of line n and draws just its header on a recording canvas, whose texts
    // the tests then look up. Language 0 prints the decimal comma and 2 the decimal point. The
    // line must be inserted before the call.
    curvas::CanvasGravador cabecalho(int n, quint8 idioma = 0)
    {
        const PaginaCurva p = lePaginaCurva(banco.db(), kChave, n, idioma);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(p.falha, FalhaCurva::Nenhuma);
        curvas::CanvasGravador t;
        desenhaCabecalhoCurva(t, p.cabecalho, {});
        return t;
    }

    BancoTeste banco{BancoTeste::Adiado{}};
};

// The viscosity factors of a line corrected for a viscous liquid, never of water's (whatever
// viscosity it keeps); once, in the header.
TEST_P(ComandosCompleta, FatoresDeViscosidadeSoDeLinhaCorrigida)
{
    // The more viscous of the two lines, 31 against 10.5, is the one without correction. Printing
    // decided by viscosity instead of by the factors would swap the two results and fail.
    linha(1, "KC-CURVA", 31.0, 250, 250, 80, false);
    linha(2, "KC-CURVA", 10.5, 250, 250);
    const auto dez = cabecalho(1);
    EXPECT_FALSE(temTexto(dez, QStringLiteral("fq: ")));
    EXPECT_EQ(textoEm(dez, 400, 1150), "");
    const auto acima = cabecalho(2);
    for (const char* legenda : {"fq: ", "fr: ", "fh(0,6): ", "fh(0,8): ", "fh(1,0): ", "fh(1,2): "})
        EXPECT_TRUE(temTexto(acima, QString::fromLatin1(legenda))) << legenda;
    // Worked out for the flow ratio 0.6: 0.6^0.75 is about 0.682, so 1 - 0.01 × 0.682 = 0.9932,
    // printed "0,993". A ratio of 1.2 gives about 1.147 and "0,989". The row's own FH2 to FH4
    // (0.98, 0.97, 0.96) are not the printed figures.
    struct Caso {
        int x;
        const char* valor;
    };
    // Each head factor is the one of its caption's flow, from the 0,99 the run used at the
    // best-efficiency flow: 1 − 0,01·(Q/Qbep)^0,75.
    for (const Caso& c : {Caso{400, "0,950"}, Caso{1100, "0,900"}, Caso{1900, "0,993"}, Caso{2700, "0,992"},
                          Caso{3500, "0,990"}, Caso{4250, "0,989"}})
        EXPECT_EQ(textoEm(acima, c.x, 1150), QString::fromLatin1(c.valor)) << c.x;
    // On an English page the captions and the values with the decimal point.
    const auto ingles = cabecalho(2, 2);
    // The decimal point reaches the caption too, not just the value under it.
    EXPECT_TRUE(temTexto(ingles, QStringLiteral("fh(0.6): ")));
    EXPECT_EQ(textoEm(ingles, 400, 1150), "0.950");
    // The whole page prints them once: the chart's corner leaves them to the header; a water
    // line's page prints none.
    for (const int n : {1, 2}) {
        // A new canvas for each line, since texts recorded for the corrected line would otherwise
        // also be found for the other.
        curvas::CanvasGravador pagina;
        desenhaPaginaCurva(pagina, banco.db(), kChave, n, lePaginaCurva(banco.db(), kChave, n, 0), 0, 1, {});
        EXPECT_EQ(temTexto(pagina, QStringLiteral("fq: ")), n == 2) << n;
        // These captions have no blank after the colon, so the header's "fq: " does not match
        // them; a match would mean the factors were printed a second time.
        for (const char* canto : {"fq:", "fr:", "fn:"})
            EXPECT_FALSE(temTexto(pagina, QString::fromLatin1(canto))) << canto;
    }
}

TEST_P(ComandosCompleta, CabecalhoDiametroETorvegolt)
{
    linha(1, "KC-CURVA", 1.0, 250, 260);
    linha(2, "KC-CURVA", 1.0, 250, 250);
    linha(3, "TORVEGOLT KC", 1.0, 250, 260);
    const auto diferentes = cabecalho(1);
    // The design diameters as every page of the offer prints them, in the order the forms type them.
    EXPECT_EQ(textoEm(diferentes, 4100, 850), "250/260");
    EXPECT_TRUE(temTexto(diferentes, QStringLiteral("NPSHR:")));
    EXPECT_EQ(textoEm(diferentes, 2600, 850), "3,50");
    EXPECT_EQ(textoEm(diferentes, 900, 420), "K0701");
    EXPECT_EQ(textoEm(diferentes, 2600, 420), "RFQ-77");
    EXPECT_EQ(textoEm(diferentes, 2600, 710), "Adutora Sul");
    EXPECT_EQ(textoEm(diferentes, 900, 710), "KC-CURVA 65-250");
    // Flow and head are padded with blanks on the left to seven characters, " 120,50" and "
    // 45,25", while the NPSH is printed without padding. The blanks are part of the comparison.
    EXPECT_EQ(textoEm(diferentes, 900, 850), " 120,50");
    EXPECT_EQ(textoEm(diferentes, 890, 1000), "  45,25");
    EXPECT_EQ(textoEm(diferentes, 2600, 1000), "1750");
    EXPECT_EQ(textoEm(diferentes, 1300, 850), "m3/h");
    // The same page in English: the decimal point.
    const auto ingles = cabecalho(1, 2);
    EXPECT_EQ(textoEm(ingles, 2600, 850), "3.50");
    EXPECT_EQ(textoEm(ingles, 900, 850), " 120.50");
    EXPECT_EQ(textoEm(ingles, 890, 1000), "  45.25");

    // Two equal diameters are printed once, not as "250/250".
    EXPECT_EQ(textoEm(cabecalho(2), 4100, 850), "250");

    // A slurry line (its page in Spanish): the diameter its row keeps, as its simplified page prints it.
    linha(4, "KC-CURVA", 1.0, 0, 0);
    // linha() writes a horizontal line, so its sheet type is changed afterwards. The horizontal
    // row stays, with both diameters 0, so the 279 expected below can only come from the slurry
    // row.
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = 'L' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 4",
             {kChave.numero});
    teste::insere(banco.db(), QStringLiteral("POLPA"),
                  {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                   {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                   {QStringLiteral("LINHA_PROPOSTA"), 4},
                   {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("L")},
                   {QStringLiteral("ROTOR_DIAMETRO"), 279}});
    EXPECT_EQ(textoEm(cabecalho(4, 1), 4100, 850), "279");

    const auto torvegolt = cabecalho(3);
    EXPECT_FALSE(temTexto(torvegolt, QStringLiteral("NPSHR:")));
    EXPECT_FALSE(temTexto(torvegolt, QStringLiteral("Diâm. Rotor Projeto:")));
    EXPECT_EQ(textoEm(torvegolt, 2600, 850), "");
    EXPECT_EQ(textoEm(torvegolt, 4100, 850), "");
}

TEST_P(ComandosCompleta, ModeloSemCurvaELinhaInexistente)
{
    linha(1, "KC-SEM", 1.0, 250, 250);
    const PaginaCurva sem = lePaginaCurva(banco.db(), kChave, 1, 0);
    EXPECT_EQ(sem.falha, FalhaCurva::SemCurva);
    // The message names the model, so the read has to fill in `modelo` even when it ends in a
    // failure.
    EXPECT_EQ(mensagemFalhaCurva(sem.falha, kChave, 1, sem.modelo).texto(),
              "O modelo KC-SEM não tem curvas características: o item 1 não tem página de curva.");
    EXPECT_EQ(lePaginaCurva(banco.db(), kChave, 9, 0).falha, FalhaCurva::SemLinha);
    EXPECT_EQ(preparaSistemaLinha(banco.db(), kChave, 1, 0, 1).falha, FalhaCurva::SemCurva);
    EXPECT_EQ(preparaSistemaLinha(banco.db(), kChave, 9, 0, 1).falha, FalhaCurva::SemLinha);
}

TEST_P(ComandosCompleta, PlanosDaVersaoEscolhida)
{
    // One line at 80 and one at 120, on either side of the change of plan, so the version needs
    // both HV1 and HV2.
    linha(1, "KC-CURVA", 1.0, 250, 250, 80);
    linha(2, "KC-CURVA", 1.0, 250, 250, 120);
    // Another version of the number does not count.
    teste::LinhaDeTeste outra;
    // Family S would add its own plan to the set if lines were gathered by number alone.
    outra.numero = kChave.numero;
    outra.versao = QStringLiteral("1");
    outra.familia = QStringLiteral("S");
    outra.insere(banco.db());
    EXPECT_EQ(planosPintura(linhasPintura(banco.db(), kChave)),
              (std::set<PlanoPintura>{PlanoPintura::HV1, PlanoPintura::HV2}));
}

INSTANTIATE_TEST_SUITE_P(Bancos, ComandosCompleta, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// --- the manual fax cover -----------------------------------------------------------------------

class CapaFaxManual : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // Takes the parts that differ between the two coordinators; the job title is the same for
        // both.
        const auto coordenador = [&](const char* cod, const char* nome, const char* sobrenome, const char* div,
                                     const char* fone) {
            teste::insere(d, QStringLiteral("COORDENADOR"),
                          {{QStringLiteral("COD_COORDENADOR"), QString::fromUtf8(cod)},
                           {QStringLiteral("NOME"), QString::fromUtf8(nome)},
                           {QStringLiteral("SOBRENOME"), QString::fromUtf8(sobrenome)},
                           {QStringLiteral("COD_DIV_VENDAS"), QString::fromUtf8(div)},
                           {QStringLiteral("CARGO"), QStringLiteral("Coordenador")},
                           {QStringLiteral("FONE"), QString::fromUtf8(fone)}});
        };
        // K71 coordinates both versions and K72 estimates version 0. Their divisions and
        // telephones differ, so a value taken from the wrong person shows up in the cover.
        coordenador("K71", "Lia", "Prado", "SP", "11 4000-0071");
        coordenador("K72", "Ivo", "Reis", "RJ", "21 4000-0072");
        // Its key "SP" is also the division of K71. The sender's legal name and address expected
        // on the cover are the ones of this row.
        teste::insere(d, QStringLiteral("INSTALACAO"),
                      {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("SP")},
                       {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("WQB Filial São Paulo")},
                       {QStringLiteral("ENDERECO1"), QStringLiteral("Rua A, 1")},
                       {QStringLiteral("MUNICIPIO"), QStringLiteral("São Paulo")},
                       {QStringLiteral("UF"), QStringLiteral("SP")},
                       {QStringLiteral("PAIS"), QStringLiteral("Brasil")},
                       {QStringLiteral("FAX"), QStringLiteral("11 4000-0000")}});
        // K99 has no coordinator row, which gives version 1 an estimator that cannot be found.
        for (const auto& [versao, orc] : {std::pair{"0", "K72"}, std::pair{"1", "K99"}}) {
            teste::PropostaDeTeste p;
            p.numero = kChave.numero;
            p.versao = QString::fromLatin1(versao);
            p.coordenador = QStringLiteral("K71");
            p.orcamentista = QString::fromLatin1(orc);
            p.insere(d);
        }
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(CapaFaxManual, CoordenadorDeAmbosOsLados)
{
    // A fixed day passed in, so the result does not depend on the clock.
    const QDate hoje(2031, 5, 7);
    const DadosCapa d = leDadosCapaManual(banco.db(), kChave, hoje);
    // The sender's side and the coordinator's side both show K71; the estimator appears just in
    // the remark for technical questions.
    EXPECT_EQ(d.deptoDe, "COMERCIAL - SP");
    EXPECT_EQ(d.deptoCoord, "COMERCIAL - SP");
    EXPECT_EQ(d.nomeDe, "Lia Prado");
    EXPECT_EQ(d.nomeCoord, "Lia Prado");
    EXPECT_EQ(d.telDe, "11 4000-0071");
    EXPECT_EQ(d.razaoDe, "WQB Filial São Paulo");
    // Put together from the row's street, town, state and country, with " - " and "/" between
    // them.
    EXPECT_EQ(d.enderecoDe, "Rua A, 1 - São Paulo/SP - Brasil");
    EXPECT_EQ(d.obs, "Para esclarecimentos de dúvidas técnicas, falar com Ivo Reis - RJ, Tel.: 21 4000-0072.");
    EXPECT_EQ(d.verProp, "0");
    EXPECT_EQ(d.corpo, corpoCapaPortugues());

    // Version 1: an estimator without a row leaves the name parts empty.
    const DadosCapa v1 = leDadosCapaManual(banco.db(), {kChave.numero, QStringLiteral("1")}, hoje);
    EXPECT_EQ(v1.verProp, "1");
    // The fixed words and separators stay when the name parts are empty: the blank after "com",
    // the one between name and surname and the one before the dash make the three blanks in a row.
    EXPECT_EQ(v1.obs, "Para esclarecimentos de dúvidas técnicas, falar com   - , Tel.: .");

    // Laid out untranslated on one Letter page.
    const relatorio::Documento doc = capaFaxManual(banco.db(), kChave, hoje);
    // Fatal, because the page is then taken by index from the list.
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.papel, relatorio::Papel::Carta);
    EXPECT_EQ(p.texto(QStringLiteral("qrlDeptoDe")), "COMERCIAL - SP");
    EXPECT_EQ(p.texto(QStringLiteral("qrlDepto_Coord")), "COMERCIAL - SP");
    EXPECT_EQ(p.texto(QStringLiteral("qrlPara")), "Para:");
    const relatorio::ItemPosto* obs = p.procura(QStringLiteral("qrlObs"));
    ASSERT_NE(obs, nullptr);
    // The expected place is the sum of 10 and the item's own offset on each axis: 34.6 across and
    // 244.9 down. The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(obs->x, 10 + 24.6, 1e-9);
    EXPECT_NEAR(obs->y, 10 + 234.9, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Bancos, CapaFaxManual, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
