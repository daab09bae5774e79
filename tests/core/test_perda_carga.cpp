// Total head and system curve: the curve's flows, Hazen-Williams, the band look-ups of the maker's
// loss table, the four methods, the formula evaluator, the head-loss tables and their demo rows,
// and the saves of the head-loss rows (each in one transaction), on SQLite and PostgreSQL.
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/Expressao.h"
#include "hydraulics/PerdaCarga.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::hidraulica;
using teste::BancoTeste;

namespace {

ComponentePerda tubo(int segmento, const char* nome, int metros, double diametro, double coef)
{
    return {segmento, QString::fromUtf8(nome), QStringLiteral("T"), metros, diametro, coef, std::nullopt};
}

ComponentePerda acessorio(int segmento, const char* nome, int qtd, double diametro, std::optional<double> coef,
                          std::optional<double> comprEquiv)
{
    return {segmento, QString::fromUtf8(nome), QStringLiteral("A"), qtd, diametro, coef, comprEquiv};
}

// The Hazen-Williams loss computed plainly in double precision.
double hw(double q, double c, double l, double d)
{
    return 10.643 * std::pow(q / 3600.0, 1.852) / (std::pow(c, 1.852) * std::pow(d / 1000.0, 4.87)) * l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Flows of the curve

TEST(PerdaCarga, PassoEVazoesDaCurva)
{
    const struct { double q; int s; } casos[] = {
        {150, 38}, // 37.5: the half goes to the even neighbour
        {10, 2},   // 2.5 -> 2
        {14, 4},   // 3.5 -> 4
        {18, 4},   // 4.5 -> 4
        {22, 6},   // 5.5 -> 6
        {7, 2},    // 1.75
        {6, 2},    // 1.5 -> 2
        {2, 0},    // 0.5 -> 0
        {1, 0},    // 0.25
        {0, 0},
        {36, 9},
        {100.4, 25},
        {101, 25}, // 25.25
        {103, 26}, // 25.75
    };
    for (const auto& c : casos)
        EXPECT_EQ(passoCurva(c.q), c.s) << c.q;
    EXPECT_EQ(vazoesCurva(150), (std::array<int, 6>{0, 38, 76, 114, 152, 190}));
    EXPECT_EQ(vazoesCurva(7), (std::array<int, 6>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(vazoesCurva(1), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(passoCurva(-5), 0);
    EXPECT_EQ(passoCurva(std::nan("")), 0);
}

TEST(PerdaCarga, VazaoDigitada)
{
    EXPECT_EQ(lerVazao("150"), 150.0);
    EXPECT_EQ(lerVazao("37,5"), 37.5);
    EXPECT_EQ(lerVazao(" 36.5 "), 36.5);
    EXPECT_EQ(lerVazao("0"), 0.0);
    for (const char* ruim : {"", "  ", "abc", "-1", "1e9", "1,2,3", "nan", "inf"})
        EXPECT_FALSE(lerVazao(QString::fromUtf8(ruim)).has_value()) << "[" << ruim << "]";
}

TEST(PerdaCarga, AlturaGeometricaELetrasDosMetodos)
{
    EXPECT_FLOAT_EQ(alturaGeometrica(20, 5, true), 15.0f);
    EXPECT_FLOAT_EQ(alturaGeometrica(20, 5, false), 25.0f);
    EXPECT_FLOAT_EQ(alturaGeometrica(2.5, 4, true), -1.5f);
    const char* letras[] = {"K", "H", "F", "C"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(letraMetodo(i), letras[i]);
        EXPECT_EQ(indiceMetodo(letras[i]), i);
    }
    EXPECT_EQ(indiceMetodo("X"), -1);
    EXPECT_EQ(indiceMetodo(""), -1);
    EXPECT_EQ(letraMetodo(-1), "");
    EXPECT_EQ(numeroGeral(15), "15");
    EXPECT_EQ(numeroGeral(2.5), "2,5");
    EXPECT_EQ(numeroGeral(2.3f, 7), "2,3");
}

// ---------------------------------------------------------------------------------------------
// Hazen-Williams

TEST(PerdaCarga, HazenWilliams)
{
    // 100 m of pipe, C 100, 100 mm, at 36 m³/h (0.01 m³/s).
    const float perda = perdaHazenWilliams(36, 100, 100, 100);
    EXPECT_NEAR(perda, 3.08, 0.005);
    EXPECT_NEAR(perda, hw(36, 100, 100, 100), 1e-5);
    const struct { double q, c, l, d; } casos[] = {
        {36, 100, 100, 100}, {150, 130, 250, 150}, {10, 150, 12, 50}, {500, 90, 1000, 300}, {1.5, 120, 3, 75},
    };
    for (const auto& c : casos) {
        const double esperado = hw(c.q, c.c, c.l, c.d);
        EXPECT_NEAR(perdaHazenWilliams(c.q, float(c.c), float(c.l), float(c.d)), esperado, esperado * 1e-5)
            << c.q << " " << c.c << " " << c.l << " " << c.d;
    }
    // Nothing flows, or C, L or D missing: no loss.
    EXPECT_EQ(perdaHazenWilliams(0, 100, 100, 100), 0.0f);
    EXPECT_EQ(perdaHazenWilliams(36, 0, 100, 100), 0.0f);
    EXPECT_EQ(perdaHazenWilliams(36, 100, 0, 100), 0.0f);
    EXPECT_EQ(perdaHazenWilliams(36, 100, 100, 0), 0.0f);
    EXPECT_EQ(perdaHazenWilliams(36, -100, 100, 100), 0.0f);
}

TEST(PerdaCarga, SegmentoHazenWilliams)
{
    // Pipe runs add their lengths, fittings quantity x equivalent length; C and D of the last run.
    const std::vector<ComponentePerda> seg{
        tubo(1, "AÇO SOLDADO NOVO", 60, 100, 130),
        acessorio(1, "CURVA DE 90", 2, 100, std::nullopt, 3.0),
        acessorio(1, "REGISTRO DE GAVETA", 1, 100, std::nullopt, 0.8),
        tubo(1, "FERRO FUNDIDO USADO", 40, 100, 100),
    };
    EXPECT_NEAR(perdaSegmentoHW(seg, 36), hw(36, 100, 60 + 40 + 6 + 0.8, 100), 1e-4);
    EXPECT_EQ(perdaSegmentoHW(seg, 0), 0.0f);
    // Without a pipe run the segment loses nothing.
    EXPECT_EQ(perdaSegmentoHW({acessorio(1, "CURVA DE 90", 4, 100, std::nullopt, 3.0)}, 36), 0.0f);
    // A fitting without its equivalent length adds nothing to L.
    EXPECT_NEAR(perdaSegmentoHW({tubo(1, "PVC", 10, 50, 150), acessorio(1, "TÊ", 3, 50, std::nullopt, std::nullopt)}, 10),
                hw(10, 150, 10, 50), 1e-5);
}

TEST(PerdaCarga, CalculoDosMetodosDeComponentes)
{
    // K: the coefficients stored with the components.
    const std::vector<ComponentePerda> k{
        tubo(1, "TUBULAÇÃO", 30, 100, 0.02),
        acessorio(1, "CURVA DE 90", 2, 100, 0.15, std::nullopt),
        tubo(2, "TUBULAÇÃO", 100, 75, 0.05),
        acessorio(2, "VÁLVULA DE RETENÇÃO", 1, 75, 0.9, std::nullopt),
    };
    const ResultadoCalculo rk = calculoTabela(k, 1, 15.0f);
    EXPECT_NEAR(rk.perdaSegmento, 30 * 0.02 + 2 * 0.15, 1e-5);
    EXPECT_NEAR(rk.perdaTotal, 0.9 + 5 + 0.9, 1e-5);
    EXPECT_NEAR(rk.amt, 15 + 6.8, 1e-5);
    EXPECT_NEAR(calculoTabela(k, 2, 0).perdaSegmento, 5.9, 1e-5);
    EXPECT_EQ(calculoTabela(k, 3, 0).perdaSegmento, 0.0f);

    // H: the loss of each segment at the duty flow, plus the static head.
    const std::vector<ComponentePerda> h{
        tubo(1, "FERRO FUNDIDO USADO", 100, 100, 100),
        tubo(2, "PVC", 20, 75, 150),
        acessorio(2, "CURVA DE 90", 2, 75, std::nullopt, 2.25),
    };
    const ResultadoCalculo rh = calculoHazenWilliams(h, 1, 25.0f, 36);
    EXPECT_NEAR(rh.perdaSegmento, 3.08, 0.005);
    const double total = hw(36, 100, 100, 100) + hw(36, 150, 24.5, 75);
    EXPECT_NEAR(rh.perdaTotal, total, 1e-4);
    EXPECT_NEAR(rh.amt, 25 + total, 1e-4);
}

// ---------------------------------------------------------------------------------------------
// Band look-ups of the maker's table

TEST(PerdaCarga, FaixaComparadaComoNumero)
{
    // Out of order, and with upper flows that sort differently as text ("10" < "100" < "9").
    const std::vector<FaixaPerda> faixas{{100, 3.0}, {9, 1.0}, {10, 2.0}, {0, 0.0}};
    const struct { double q; std::optional<double> coef; } casos[] = {
        {0, 0.0},     // the first band
        {0.5, 1.0},   {9, 1.0}, // a flow equal to the upper flow takes that band
        {9.01, 2.0},  {10, 2.0},
        {50, 3.0},    {100, 3.0},
        {100.5, std::nullopt}, // above the last band: nothing
    };
    for (const auto& c : casos)
        EXPECT_EQ(coeficienteNaFaixa(faixas, c.q), c.coef) << c.q;
    EXPECT_FALSE(coeficienteNaFaixa({}, 1).has_value());
}

// The coefficient of a curve point: the band's within the table, the last band's grown with the
// square of the flow above it.
TEST(PerdaCarga, CoeficienteDaCurvaAlemDaTabela)
{
    const std::vector<FaixaPerda> faixas{{100, 3.0}, {0, 0.0}, {50, 1.0}};
    const struct { double q; std::optional<double> coef; } casos[] = {
        {0, 0.0}, {30, 1.0}, {50, 1.0}, {100, 3.0}, {150, 3.0 * 1.5 * 1.5}, {200, 12.0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(coeficienteCurva(faixas, c.q), c.coef) << c.q;
    EXPECT_FALSE(coeficienteCurva({}, 10).has_value());
    EXPECT_EQ(coeficienteCurva({{0, 0.5}}, 10), 0.5) << "a table of one band at zero flow stays flat";
    EXPECT_FALSE(limiteTabela({tubo(1, "TUBULAÇÃO", 10, 80, 0.0)}, [](const ComponentePerda&) {
                     return std::vector<FaixaPerda>{};
                 }).has_value());
}

TEST(PerdaCarga, CurvasDosQuatroMetodos)
{
    // K: each point takes each component's band at the point's flow.
    const std::vector<ComponentePerda> k{
        tubo(1, "TUBULAÇÃO", 100, 100, 0.0),
        acessorio(1, "CURVA DE 90", 2, 100, 0.0, std::nullopt),
    };
    const FonteFaixas faixas = [](const ComponentePerda& c) {
        if (c.tipo == "T")
            return std::vector<FaixaPerda>{{40, 0.02}, {0, 0.0}, {20, 0.01}, {80, 0.05}, {160, 0.2}};
        return std::vector<FaixaPerda>{{0, 0.0}, {50, 0.1}, {100, 0.3}};
    };
    const CurvaSistema ck = curvaTabela(k, 10.0f, 36, faixas); // flows 0, 9, 18, 27, 36, 45
    const double esperadoK[] = {10 + 0, 10 + 100 * 0.01 + 2 * 0.1, 10 + 1 + 0.2, 10 + 2 + 0.2, 10 + 2 + 0.2, 10 + 5 + 0.2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ck[i].indice, i);
        EXPECT_EQ(ck[i].vazao, 9 * i);
        EXPECT_NEAR(ck[i].altura, esperadoK[i], 1e-5) << i;
    }
    // Above a component's last band its loss grows with the square of the flow from that band: the
    // curve never falls beyond the table.
    const CurvaSistema alta = curvaTabela(k, 10.0f, 150, faixas); // 0, 38, 76, 114, 152, 190
    const double curva152 = 2 * 0.3 * (152 / 100.0) * (152 / 100.0);
    EXPECT_NEAR(alta[4].altura, 10 + 100 * 0.2 + curva152, 1e-4) << "152: pipe band 160, the bend extrapolated";
    const double tubo190 = 100 * 0.2 * (190 / 160.0) * (190 / 160.0), curva190 = 2 * 0.3 * (190 / 100.0) * (190 / 100.0);
    EXPECT_NEAR(alta[5].altura, 10 + tubo190 + curva190, 1e-4) << "190 is above every band";
    for (int i = 1; i < 6; ++i)
        EXPECT_GT(alta[i].altura, alta[i - 1].altura) << i;
    EXPECT_EQ(limiteTabela(k, faixas), 100.0) << "the bend's table ends first";

    // H: flow 0 gives the static head.
    const std::vector<ComponentePerda> h{tubo(1, "FERRO FUNDIDO USADO", 100, 100, 100), tubo(2, "PVC", 50, 75, 150)};
    const CurvaSistema ch = curvaHazenWilliams(h, 12.0f, 150);
    EXPECT_EQ(ch[0].vazao, 0);
    EXPECT_NEAR(ch[0].altura, 12, 1e-6);
    for (int i = 1; i < 6; ++i) {
        const double q = 38 * i;
        EXPECT_EQ(ch[i].vazao, 38 * i);
        EXPECT_NEAR(ch[i].altura, 12 + hw(q, 100, 100, 100) + hw(q, 150, 50, 75), 1e-3 * ch[i].altura) << i;
    }

    // F: the formula gives the total head, every q replaced.
    const CurvaSistema cf = *curvaFormula(Expressao::compila("10+0,001*q*q"), 150);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cf[i].vazao, 38 * i);
        EXPECT_NEAR(cf[i].altura, 10 + 0.001 * (38 * i) * (38 * i), 1e-4) << i;
    }
    ErroExpressao erro;
    EXPECT_FALSE(curvaFormula(Expressao::compila("10 + 100/q"), 150, &erro).has_value()) << "q = 0 divides by zero";
    EXPECT_EQ(erro.mensagem(), "A fórmula não tem valor para q = 0: divisão por zero.");
}

// ---------------------------------------------------------------------------------------------
// The formula evaluator

TEST(Expressao, Valores)
{
    const struct { const char* formula; double q; double valor; } casos[] = {
        {"10+0.001*q*q", 150, 32.5},            // every q, not only the first
        {"10+0,001*q*q", 150, 32.5},            // decimal comma
        {"q*q*q/q/q", 7, 7},
        {"2+3*4", 0, 14},                       // precedence
        {"(2+3)*4", 0, 20},
        {"2*3^2", 0, 18},
        {"2^3^2", 0, 512},                      // right-associative
        {"-2^2", 0, -4},                        // the power binds tighter than the sign
        {"(-2)^2", 0, 4},
        {"2^-1", 0, 0.5},
        {"-q+10", 4, 6},
        {"--3", 0, 3},
        {"+5-+2", 0, 3},
        {"10 - 4 - 3", 0, 3},                   // left to right
        {"100/10/5", 0, 2},
        {"  15 +\n0,002 * q ^ 2 ", 50, 20},    // blanks and line breaks
        {"12\n5", 0, 125},                      // lines joined without a separator
        {",5+.5+5.", 0, 6},
        {"3×4÷2−1", 0, 5},                      // ×, ÷ and the minus sign
        {"Q*2", 3, 6},
        {"((((q))))", 9, 9},
        {"10+0.0005*q^1.852", 100, 10 + 0.0005 * std::pow(100, 1.852)},
        {"42", 1000, 42},                       // a formula without q
    };
    for (const auto& c : casos) {
        const ValorExpressao v = avaliaExpressao(QString::fromUtf8(c.formula), c.q);
        ASSERT_TRUE(v.ok()) << c.formula << ": " << v.erro.mensagem().toStdString();
        EXPECT_NEAR(*v.valor, c.valor, 1e-9 * std::max(1.0, std::fabs(c.valor))) << c.formula;
    }
    EXPECT_TRUE(Expressao::compila("10+q").usaVazao());
    EXPECT_FALSE(Expressao::compila("10+2").usaVazao());
}

TEST(Expressao, Erros)
{
    const struct { const char* formula; const char* mensagem; } casos[] = {
        {"", "A fórmula está vazia."},
        {"  \n ", "A fórmula está vazia."},
        {"2+", "Fórmula inválida: falta um valor na posição 3."},
        {"*3", "Fórmula inválida: falta um valor na posição 1."},
        {"2*/3", "Fórmula inválida: falta um valor na posição 3."},
        {"(2+3", "Fórmula inválida: falta \")\" para o \"(\" da posição 1."},
        {"2+3)", "Fórmula inválida: \")\" inesperado na posição 4."},
        {"()", "Fórmula inválida: falta um valor na posição 2."},
        {"2q", "Fórmula inválida: \"q\" inesperado na posição 2."},
        {"10+x", "Fórmula inválida: \"x\" inesperado na posição 4."},
        {"q(2)", "Fórmula inválida: \"(\" inesperado na posição 2."},
        {"1,2,3", "Fórmula inválida: número \"1,2,3\" mal escrito na posição 1."},
        {"1..2", "Fórmula inválida: número \"1..2\" mal escrito na posição 1."},
        {",", "Fórmula inválida: número \",\" mal escrito na posição 1."},
        {"SELECT 1 FROM DUAL", "Fórmula inválida: \"S\" inesperado na posição 1."},
        {"10+0,001*q*q;DROP TABLE PROPOSTA", "Fórmula inválida: \";\" inesperado na posição 13."},
        {"2 % 3", "Fórmula inválida: \"%\" inesperado na posição 3."},
    };
    for (const auto& c : casos) {
        const Expressao e = Expressao::compila(QString::fromUtf8(c.formula));
        ASSERT_FALSE(e.valida()) << c.formula;
        EXPECT_EQ(e.erro()->mensagem().toStdString(), c.mensagem) << c.formula;
        EXPECT_FALSE(e.avalia(1).ok());
    }
    // The translated message keeps the placeholders' values.
    const Expressao e = Expressao::compila("2+3)");
    EXPECT_EQ(e.erro()->mensagem("Invalid formula: unexpected \"%1\" at position %2."),
              "Invalid formula: unexpected \")\" at position 4.");

    // Faults of a value: at the flow that causes them.
    const struct { const char* formula; double q; const char* mensagem; } valores[] = {
        {"10/(q-150)", 150, "A fórmula não tem valor para q = 150: divisão por zero."},
        {"1/0", 1, "A fórmula não tem valor para q = 1: divisão por zero."},
        {"q^-1", 0, "A fórmula não tem valor para q = 0: divisão por zero."},
        {"(-q)^0.5", 2.5, "A fórmula não tem valor para q = 2,5: o resultado não é um número."},
        {"10^400", 0, "A fórmula não tem valor para q = 0: o resultado não é um número."},
        {"q*1e", 1, nullptr},
    };
    for (const auto& c : valores) {
        const ValorExpressao v = avaliaExpressao(QString::fromUtf8(c.formula), c.q);
        EXPECT_FALSE(v.ok()) << c.formula;
        if (c.mensagem) {
            EXPECT_EQ(v.erro.mensagem().toStdString(), c.mensagem) << c.formula;
        }
    }
    EXPECT_TRUE(avaliaExpressao("10/(q-150)", 100).ok());

    // Deep nesting is refused with a message, never by exhausting the stack.
    const QString funda = QString(5000, QLatin1Char('(')) + "1" + QString(5000, QLatin1Char(')'));
    const ValorExpressao v = avaliaExpressao(funda, 0);
    EXPECT_FALSE(v.ok());
    EXPECT_EQ(v.erro.mensagem(), "Fórmula inválida: parênteses ou sinais aninhados demais.");
    EXPECT_FALSE(avaliaExpressao(QString(5000, QLatin1Char('-')) + "1", 0).ok());
    const QString longa = QStringLiteral("1") + QStringLiteral("+q").repeated(20000);
    EXPECT_NEAR(*avaliaExpressao(longa, 2).valor, 40001, 1e-9) << "long flat formulas are fine";
}

// ---------------------------------------------------------------------------------------------
// Tables, on each database

class PerdaCargaBanco : public teste::TesteBanco {};

namespace {

// A user whose role reaches every proposal.
const propostas::Autor kAdmin{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};

// The registered proposal of a line, which its head-loss rows may be written for.
void registrada(const QSqlDatabase& d, const ChaveLinha& chave, const QString& status = QStringLiteral("RE"),
                const QString& coordenador = QStringLiteral("1"))
{
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR) VALUES (?, ?, ?, ?)",
             {chave.numero, chave.versao, status, coordenador});
}

} // namespace

TEST_P(PerdaCargaBanco, TabelasECatalogoDeDemonstracao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    for (const char* t : {"PERDA_CARGA", "PERDA_CARGA_COMPONENTES", "PERDA_CARGA_FORMULA", "CURVA_PERDA_CARGA", "PERDA_CARGA_HWT",
                          "PERDA_CARGA_HWA", "PERDA_CARGA_WQB"})
        EXPECT_TRUE(db::tableExists(d, t)) << t;

    // Hazen-Williams: C by pipe kind, equivalent lengths by diameter.
    EXPECT_EQ(coeficienteHazenWilliams(d, "FERRO FUNDIDO USADO"), 100.0);
    EXPECT_EQ(coeficienteHazenWilliams(d, "PVC"), 150.0);
    EXPECT_FALSE(coeficienteHazenWilliams(d, "BAMBU").has_value());
    const QStringList tubos = tubosHazenWilliams(d);
    EXPECT_GE(tubos.size(), 8);
    EXPECT_TRUE(tubos.contains("AÇO SOLDADO NOVO"));
    EXPECT_EQ(comprimentoEquivalente(d, "CURVA DE 90", 100), 3.0);
    EXPECT_EQ(comprimentoEquivalente(d, "REGISTRO DE GAVETA", 150), 1.2);
    EXPECT_FALSE(comprimentoEquivalente(d, "CURVA DE 90", 123).has_value());
    const std::vector<double> dHw = diametrosHazenWilliams(d);
    EXPECT_EQ(dHw, (std::vector<double>{50, 65, 75, 100, 150, 200, 250, 300}));
    EXPECT_TRUE(acessoriosHazenWilliams(d, 100).contains("VÁLVULA DE RETENÇÃO"));
    EXPECT_TRUE(acessoriosHazenWilliams(d, 12).isEmpty());

    // The maker's table: pipe and fitting bands by diameter, typed by the component's kind.
    const std::vector<double> dK = diametrosTabela(d);
    for (double dn : {50.0, 65.0, 75.0, 100.0, 150.0, 300.0})
        EXPECT_NE(std::find(dK.begin(), dK.end(), dn), dK.end()) << dn;
    EXPECT_EQ(componentesTabela(d, 100, 36, "T"), QStringList{"TUBULAÇÃO"});
    const QStringList acessorios = componentesTabela(d, 100, 36, "A");
    for (const char* a : {"CURVA DE 90", "CURVA DE 45", "REGISTRO DE GAVETA", "VÁLVULA DE RETENÇÃO", "VÁLVULA DE PÉ COM CRIVO"})
        EXPECT_TRUE(acessorios.contains(QString::fromUtf8(a))) << a;
    EXPECT_FALSE(acessorios.contains("TUBULAÇÃO"));
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM PERDA_CARGA_WQB WHERE TIPO_COMPONENTE IS NULL").toInt(), 0);
    EXPECT_EQ(db::scalar(d, "SELECT DISTINCT TIPO_COMPONENTE FROM PERDA_CARGA_WQB WHERE COMPONENTE = 'TUBULAÇÃO'").toString(), "T");
    // Each fitting's ladder rises with the flow and is the bend's ladder scaled by its length.
    for (const char* a : {"CURVA DE 45", "VÁLVULA DE RETENÇÃO"}) {
        const std::vector<FaixaPerda> f = faixasTabela(d, QString::fromUtf8(a), 100, "A");
        ASSERT_GE(f.size(), 5u) << a;
        for (size_t i = 1; i < f.size(); ++i) {
            EXPECT_GT(f[i].vazaoMax, f[i - 1].vazaoMax);
            EXPECT_GE(f[i].coeficiente, f[i - 1].coeficiente) << a << " " << f[i].vazaoMax;
        }
    }
    const double curva90 = *coeficienteTabela(d, "CURVA DE 90", 100, 36, "A");
    const double retencao = *coeficienteTabela(d, "VÁLVULA DE RETENÇÃO", 100, 36, "A");
    EXPECT_NEAR(retencao / curva90, 100.0 / 30.0, 0.02);
    // 100 mm at 36 m³/h: about 1.3 m/s, a few centimetres per metre of pipe.
    const double porMetro = *coeficienteTabela(d, "TUBULAÇÃO", 100, 36, "T");
    EXPECT_GT(porMetro, 0.01);
    EXPECT_LT(porMetro, 0.05);
    // The vertical pumps' column loss still finds the pipe ladder it reads.
    EXPECT_GT(db::scalar(d, "SELECT COUNT(*) FROM PERDA_CARGA_WQB WHERE COMPONENTE = 'TUBULAÇÃO' AND DIAMETRO = 100").toInt(), 5);
}

TEST_P(PerdaCargaBanco, FaixasDaTabelaDoFabricante)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "DELETE FROM PERDA_CARGA_WQB");
    // Bands written out of order; as text "100" < "50" < "9", as numbers 9 < 10 < 100.
    const struct { const char* comp; double q, c; } linhas[] = {
        {"TUBULAÇÃO", 100, 0.3}, {"TUBULAÇÃO", 9, 0.01}, {"TUBULAÇÃO", 10, 0.02}, {"TUBULAÇÃO", 0, 0},
        {"VÁLVULA X", 10, 0.5},  {"VÁLVULA X", 0, 0},    {"VÁLVULA Y", 100, 2.0},
    };
    for (const auto& l : linhas)
        db::exec(d, "INSERT INTO PERDA_CARGA_WQB (COMPONENTE, DIAMETRO, VAZAO_MAX, COEFICIENTE_PERDA) VALUES (?, 80, ?, ?)",
                 {QString::fromUtf8(l.comp), l.q, l.c});
    EXPECT_EQ(coeficienteTabela(d, "TUBULAÇÃO", 80, 50, "T"), 0.3);
    EXPECT_EQ(coeficienteTabela(d, "TUBULAÇÃO", 80, 9.5, "T"), 0.02);
    EXPECT_EQ(coeficienteTabela(d, "TUBULAÇÃO", 80, 9, "T"), 0.01);
    EXPECT_EQ(coeficienteTabela(d, "TUBULAÇÃO", 80, 0, "T"), 0.0);
    EXPECT_FALSE(coeficienteTabela(d, "TUBULAÇÃO", 80, 101, "T").has_value());
    EXPECT_FALSE(coeficienteTabela(d, "TUBULAÇÃO", 80, 50, "A").has_value()) << "the type belongs to the look-up";
    EXPECT_FALSE(coeficienteTabela(d, "TUBULAÇÃO", 100, 50, "T").has_value()) << "so is the diameter";
    // The component lists offer what has a band at or above the flow.
    EXPECT_EQ(componentesTabela(d, 80, 50, "A"), QStringList{"VÁLVULA Y"});
    EXPECT_EQ(componentesTabela(d, 80, 5, "A"), (QStringList{"VÁLVULA X", "VÁLVULA Y"}));
    EXPECT_EQ(componentesTabela(d, 80, 50, "T"), QStringList{"TUBULAÇÃO"});
    EXPECT_EQ(diametrosTabela(d), std::vector<double>{80});

    // The K curve of a line reads the bands at each point's flow: 40 m³/h gives 0, 10, 20, 30, 40, 50.
    // The valve's table ends at 10 m³/h: above it its loss grows with the square of the flow.
    const std::vector<ComponentePerda> linha{tubo(1, "TUBULAÇÃO", 10, 80, 0.0),
                                             acessorio(1, "VÁLVULA X", 2, 80, 0.0, std::nullopt)};
    const CurvaSistema c = curvaTabela(d, linha, 5.0f, 40);
    const double esperado[] = {5 + 0 + 0, 5 + 0.2 + 1.0, 5 + 3 + 4.0, 5 + 3 + 9.0, 5 + 3 + 16.0, 5 + 3 + 25.0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c[i].vazao, 10 * i);
        EXPECT_NEAR(c[i].altura, esperado[i], 1e-5) << i;
    }
}

// 100 m of 100 mm pipe at a duty flow of 100 m³/h: the sixth point (125 m³/h) lies above the maker's
// table; the curve rises at every point, and the stored curve says from which flow it is extrapolated.
TEST_P(PerdaCargaBanco, CurvaKAcimaDaTabelaSobeSempre)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const std::vector<FaixaPerda> faixas = faixasTabela(d, "TUBULAÇÃO", 100, "T");
    ASSERT_FALSE(faixas.empty());
    const double ultima = faixas.back().vazaoMax;
    ASSERT_LT(ultima, 125) << "the demo table of 100 mm ends below the sixth point";
    const std::vector<ComponentePerda> linha{tubo(1, "TUBULAÇÃO", 100, 100, 0.0)};
    for (int duty = 90; duty <= 130; ++duty) {
        SCOPED_TRACE(duty);
        const CurvaSistema c = curvaTabela(d, linha, 10.0f, duty);
        for (int i = 1; i < 6; ++i)
            EXPECT_GT(c[i].altura, c[i - 1].altura) << i;
    }
    const CurvaSistema c = curvaTabela(d, linha, 10.0f, 100);
    EXPECT_EQ(c[5].vazao, 125);
    EXPECT_NEAR(c[5].altura, 10 + 100 * faixas.back().coeficiente * (125 / ultima) * (125 / ultima), 1e-3);

    // The stored curve of a K line knows where the table ends; that of an H line does not.
    const ChaveLinha chave{"409SE00002", "0", 1};
    registrada(d, chave);
    gravaInstalacao(d, kAdmin, chave, {0, "P", 10, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    gravaComponente(d, kAdmin, chave, linha.front());
    gravaCurva(d, kAdmin, chave, c);
    EXPECT_EQ(extrapolacaoCurva(d, chave, carregaCurva(d, chave)), ultima);
    const CurvaSistema dentro = curvaTabela(d, linha, 10.0f, 60); // up to 75 m³/h
    gravaCurva(d, kAdmin, chave, dentro);
    EXPECT_FALSE(extrapolacaoCurva(d, chave, carregaCurva(d, chave)).has_value());
    gravaCurva(d, kAdmin, chave, c);
    gravaInstalacao(d, kAdmin, chave, {0, "P", 10, "H", std::nullopt}, leInstalacaoLida(d, chave).lido);
    EXPECT_FALSE(extrapolacaoCurva(d, chave, carregaCurva(d, chave)).has_value());
}

TEST_P(PerdaCargaBanco, GravacoesDasLinhasDePerda)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 1};
    const ChaveLinha outraVersao{"409SE00001", "1", 1};
    registrada(d, chave);
    registrada(d, outraVersao);

    // Installation row: inserted, then updated in place; AMT_CALCULADA untouched.
    EXPECT_FALSE(carregaInstalacao(d, chave).has_value());
    gravaInstalacao(d, kAdmin, chave, {5, "P", 20, "H", std::nullopt}, leInstalacaoLida(d, chave).lido);
    gravaInstalacao(d, kAdmin, outraVersao, {1, "N", 2, "K", std::nullopt}, leInstalacaoLida(d, outraVersao).lido);
    db::exec(d, "UPDATE PERDA_CARGA SET AMT_CALCULADA = 18.1 WHERE NUM_PROPOSTA = '409SE00001' AND VERSAO_PROPOSTA = '0'");
    gravaInstalacao(d, kAdmin, chave, {4.5, "N", 21, "F", std::nullopt}, leInstalacaoLida(d, chave).lido);
    const auto inst = carregaInstalacao(d, chave);
    ASSERT_TRUE(inst.has_value());
    EXPECT_EQ(inst->desnivelSuccao, 4.5);
    EXPECT_EQ(inst->tipoDesnivelSuccao, "N");
    EXPECT_EQ(inst->desnivelRecalque, 21);
    EXPECT_EQ(inst->metodo, "F");
    EXPECT_EQ(inst->amtCalculada, 18.1);
    EXPECT_EQ(teste::contaForaDaDemo(d, "PERDA_CARGA"), 2);
    EXPECT_EQ(carregaInstalacao(d, outraVersao)->metodo, "K") << "lookups use number and version";

    // Components: one row per segment and name, edited in place.
    gravaComponente(d, kAdmin, chave, tubo(2, "PVC", 30, 75, 150));
    gravaComponente(d, kAdmin, chave, acessorio(1, "CURVA DE 90", 2, 100, std::nullopt, 3.0));
    gravaComponente(d, kAdmin, chave, tubo(1, "FERRO FUNDIDO USADO", 100, 100, 100));
    gravaComponente(d, kAdmin, chave, acessorio(1, "CURVA DE 90", 4, 100, std::nullopt, 3.0));
    gravaComponente(d, kAdmin, outraVersao, tubo(1, "PVC", 1, 50, 150));
    const std::vector<ComponentePerda> todos = carregaComponentes(d, chave);
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos[0].componente, "CURVA DE 90");
    EXPECT_EQ(todos[0].quantidade, 4);
    EXPECT_FALSE(todos[0].coeficiente.has_value()) << "an H fitting has no coefficient";
    EXPECT_EQ(todos[0].comprEquiv, 3.0);
    EXPECT_EQ(todos[1].tipo, "T");
    EXPECT_EQ(todos[1].coeficiente, 100.0);
    EXPECT_EQ(segmentos(d, chave), (std::vector<int>{1, 2}));
    EXPECT_EQ(carregaComponentes(d, chave, 2).size(), 1u);
    EXPECT_TRUE(carregaComponente(d, chave, 1, "FERRO FUNDIDO USADO").has_value());
    EXPECT_FALSE(carregaComponente(d, chave, 2, "FERRO FUNDIDO USADO").has_value());
    excluiComponente(d, kAdmin, chave, 2, "PVC");
    EXPECT_EQ(segmentos(d, chave), std::vector<int>{1});
    EXPECT_NEAR(calculoHazenWilliams(carregaComponentes(d, chave), 1, 15, 36).amt, 15 + hw(36, 100, 112, 100), 1e-4);

    // Formula and curve: written together.
    const CurvaSistema curva = *curvaFormula(Expressao::compila("10+0,001*q*q"), 150);
    gravaFormula(d, kAdmin, chave, "10+0,001*q*q", curva);
    gravaFormula(d, kAdmin, chave, "10+0,001*q*q", curva); // a second save stores the same row again
    EXPECT_EQ(carregaFormula(d, chave), "10+0,001*q*q");
    const std::vector<PontoSistema> pontos = carregaCurva(d, chave);
    ASSERT_EQ(pontos.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pontos[i].indice, i);
        EXPECT_EQ(pontos[i].vazao, 38 * i);
        EXPECT_NEAR(pontos[i].altura, curva[i].altura, 1e-9);
    }
    gravaCurva(d, kAdmin, outraVersao, curva);

    // A change of method deletes components, curve and formula of the line only.
    gravaInstalacao(d, kAdmin, chave, {4.5, "N", 21, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    EXPECT_TRUE(carregaComponentes(d, chave).empty());
    EXPECT_TRUE(carregaCurva(d, chave).empty());
    EXPECT_FALSE(carregaFormula(d, chave).has_value());
    EXPECT_TRUE(carregaInstalacao(d, chave).has_value()) << "the installation row stays";
    EXPECT_EQ(carregaComponentes(d, outraVersao).size(), 1u);
    EXPECT_EQ(carregaCurva(d, outraVersao).size(), 6u);
}

TEST_P(PerdaCargaBanco, GravacaoRecusadaNaoMudaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 1};
    registrada(d, chave, "RE", "12");
    const CurvaSistema curva = *curvaFormula(Expressao::compila("10+0,001*q*q"), 150);
    gravaInstalacao(d, kAdmin, chave, {5, "P", 20, "F", std::nullopt}, leInstalacaoLida(d, chave).lido);
    gravaComponente(d, kAdmin, chave, tubo(1, "PVC", 10, 50, 150));
    gravaFormula(d, kAdmin, chave, "10+0,001*q*q", curva);

    // What the line holds, read back after every refused write.
    auto estado = [&] {
        QStringList e;
        const auto i = carregaInstalacao(d, chave);
        e << (i ? i->metodo + QString::number(i->desnivelRecalque) : QStringLiteral("-"));
        for (const ComponentePerda& c : carregaComponentes(d, chave))
            e << c.componente + QString::number(c.quantidade);
        e << carregaFormula(d, chave).value_or("-");
        for (const PontoSistema& p : carregaCurva(d, chave))
            e << QString::number(p.altura);
        return e;
    };
    const QStringList antes = estado();
    const CurvaSistema outra = *curvaFormula(Expressao::compila("5"), 150);
    const std::vector<std::pair<const char*, std::function<void(const propostas::Autor&)>>> escritas = {
        {"instalação", [&](const propostas::Autor& a) { gravaInstalacao(d, a, chave, {1, "N", 2, "K", std::nullopt}, leInstalacaoLida(d, chave).lido); }},
        {"componente", [&](const propostas::Autor& a) { gravaComponente(d, a, chave, tubo(1, "PVC", 99, 50, 150)); }},
        {"exclusão", [&](const propostas::Autor& a) { excluiComponente(d, a, chave, 1, "PVC"); }},
        {"método", [&](const propostas::Autor& a) { gravaInstalacao(d, a, chave, {1, "N", 2, "H", std::nullopt}, leInstalacaoLida(d, chave).lido); }},
        {"fórmula", [&](const propostas::Autor& a) { gravaFormula(d, a, chave, "5", outra); }},
        {"curva", [&](const propostas::Autor& a) { gravaCurva(d, a, chave, outra); }},
    };
    using M = propostas::MotivoRecusa;
    const struct {
        const char* status;
        propostas::Autor autor;
        M motivo;
    } casos[] = {
        {"RE", {"o", "O", "13"}, M::SemAcesso},
        {"RE", {"g", "G", "2"}, M::SemAcesso},
        {"EM", kAdmin, M::Status},
        {"PE", {"c", "C", "1"}, M::Status},
    };
    for (const auto& c : casos) {
        db::exec(d, "UPDATE PROPOSTA SET STATUS = ? WHERE NUM_PROPOSTA = ?", {c.status, chave.numero});
        for (const auto& [nome, escreve] : escritas) {
            SCOPED_TRACE(std::string(nome) + " " + c.status + " " + c.autor.cargo.toStdString());
            try {
                escreve(c.autor);
                ADD_FAILURE() << "the write should be refused";
            } catch (const propostas::AlteracaoRecusada& r) {
                EXPECT_EQ(r.motivo, c.motivo);
                EXPECT_TRUE(r.message().endsWith("nada foi gravado.")) << r.message().toStdString();
            }
            EXPECT_EQ(estado(), antes);
            EXPECT_FALSE(db::emTransacao(d));
        }
    }
    // A line of a proposal that does not exist takes no head-loss rows.
    EXPECT_THROW(gravaInstalacao(d, kAdmin, {"409SE09999", "0", 1}, {1, "N", 2, "K", std::nullopt}, leInstalacaoLida(d, {"409SE09999", "0", 1}).lido),
                 propostas::AlteracaoRecusada);
    EXPECT_EQ(teste::contaForaDaDemo(d, "PERDA_CARGA"), 1);
    // Registered again, the coordinator's branch may write.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {chave.numero});
    gravaComponente(d, {"c", "C", "1"}, chave, tubo(1, "PVC", 99, 50, 150));
    EXPECT_EQ(carregaComponentes(d, chave).front().quantidade, 99);
}

TEST_P(PerdaCargaBanco, FalhaNaGravacaoNaoDeixaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 1};
    registrada(d, chave);
    const CurvaSistema antiga = *curvaFormula(Expressao::compila("5"), 100);
    gravaCurva(d, kAdmin, chave, antiga);

    // The sixth point is refused by the database.
    if (db::isServer(d)) {
        db::exec(d, "CREATE FUNCTION falha_ponto() RETURNS trigger AS $$ BEGIN IF NEW.i_perda = 5 THEN "
                    "RAISE EXCEPTION 'ponto recusado'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        db::exec(d, "CREATE TRIGGER falha_ponto BEFORE INSERT ON CURVA_PERDA_CARGA FOR EACH ROW EXECUTE FUNCTION falha_ponto()");
    } else {
        db::exec(d, "CREATE TRIGGER FALHA_PONTO BEFORE INSERT ON CURVA_PERDA_CARGA WHEN NEW.I_PERDA = 5 "
                    "BEGIN SELECT RAISE(ABORT, 'ponto recusado'); END");
    }
    const CurvaSistema nova = *curvaFormula(Expressao::compila("10+0,001*q*q"), 150);
    try {
        gravaFormula(d, kAdmin, chave, "10+0,001*q*q", nova);
        FAIL() << "the save should fail";
    } catch (const FalhaGravacao& e) {
        EXPECT_EQ(e.modelo, "Não foi possível gravar o ponto %1 da curva do sistema; nada foi gravado.");
        EXPECT_EQ(e.argumento, "6");
        EXPECT_TRUE(e.message().startsWith("Não foi possível gravar o ponto 6 da curva do sistema; nada foi gravado."))
            << e.message().toStdString();
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("ponto recusado"))) << e.detalhe.toStdString();
    }
    // Nothing of the save is kept: no formula row, the old points as they were.
    EXPECT_FALSE(carregaFormula(d, chave).has_value());
    std::vector<PontoSistema> pontos = carregaCurva(d, chave);
    ASSERT_EQ(pontos.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pontos[i].vazao, 25 * i);
        EXPECT_EQ(pontos[i].altura, 5);
    }
    EXPECT_THROW(gravaCurva(d, kAdmin, chave, nova), FalhaGravacao);
    EXPECT_EQ(carregaCurva(d, chave).front().altura, 5);

    // A change of method deletes three tables' rows together: the last one failing keeps the others.
    gravaInstalacao(d, kAdmin, chave, {1, "N", 2, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    gravaComponente(d, kAdmin, chave, tubo(1, "PVC", 10, 50, 150));
    db::exec(d, "DROP TABLE PERDA_CARGA_FORMULA");
    try {
        gravaInstalacao(d, kAdmin, chave, {1, "N", 2, "F", std::nullopt}, leInstalacaoLida(d, chave).lido);
        FAIL() << "the delete should fail";
    } catch (const FalhaGravacao& e) {
        EXPECT_TRUE(e.message().startsWith("Não foi possível gravar os dados da instalação; nada foi gravado."))
            << e.message().toStdString();
    }
    EXPECT_EQ(carregaInstalacao(d, chave)->metodo, "K");
    EXPECT_EQ(carregaComponentes(d, chave).size(), 1u);
    EXPECT_EQ(carregaCurva(d, chave).size(), 6u);

    // A table that is gone: the message says what failed.
    db::exec(d, "DROP TABLE PERDA_CARGA_COMPONENTES");
    try {
        gravaComponente(d, kAdmin, chave, tubo(1, "PVC", 10, 50, 150));
        FAIL() << "the save should fail";
    } catch (const FalhaGravacao& e) {
        EXPECT_TRUE(e.message().startsWith("Não foi possível gravar o componente \"PVC\"; nada foi gravado."))
            << e.message().toStdString();
    }
}

// A save with another method deletes the old method's rows of the line in the same transaction.
TEST_P(PerdaCargaBanco, MudancaDeMetodoNaGravacao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 1};
    const ChaveLinha outra{"409SE00001", "0", 2};
    registrada(d, chave);
    const CurvaSistema curva = *curvaFormula(Expressao::compila("10+0,001*q*q"), 150);
    auto linhas = [&d](const ChaveLinha& c) {
        return std::array<size_t, 3>{carregaComponentes(d, c).size(), carregaCurva(d, c).size(),
                                     carregaFormula(d, c).has_value() ? 1u : 0u};
    };
    for (const ChaveLinha& c : {chave, outra}) {
        gravaInstalacao(d, kAdmin, c, {5, "P", 20, "K", std::nullopt}, leInstalacaoLida(d, c).lido);
        gravaComponente(d, kAdmin, c, tubo(1, "TUBULAÇÃO", 10, 100, 0.03));
        gravaFormula(d, kAdmin, c, "10+0,001*q*q", curva);
    }
    const std::array<size_t, 3> tudo{1, 6, 1}, nada{0, 0, 0};
    ASSERT_EQ(linhas(chave), tudo);

    // The same method with other levels keeps the rows; so does a row whose letter is unknown.
    gravaInstalacao(d, kAdmin, chave, {2, "N", 30, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    EXPECT_EQ(linhas(chave), tudo);
    EXPECT_EQ(carregaInstalacao(d, chave)->desnivelRecalque, 30);
    db::exec(d, "UPDATE PERDA_CARGA SET METODO_CALCULO = 'X' WHERE LINHA_PROPOSTA = 2");
    gravaInstalacao(d, kAdmin, outra, {5, "P", 20, "H", std::nullopt}, leInstalacaoLida(d, outra).lido);
    EXPECT_EQ(linhas(outra), tudo);

    // Another method: the line's rows go, the other line's stay.
    gravaInstalacao(d, kAdmin, chave, {2, "N", 30, "H", std::nullopt}, leInstalacaoLida(d, chave).lido);
    EXPECT_EQ(carregaInstalacao(d, chave)->metodo, "H");
    EXPECT_EQ(linhas(chave), nada);
    EXPECT_EQ(linhas(outra), tudo);

    // Refused by the database: neither the method nor the deletes are kept.
    gravaComponente(d, kAdmin, chave, tubo(1, "PVC", 10, 100, 150));
    gravaCurva(d, kAdmin, chave, curva);
    if (db::isServer(d)) {
        db::exec(d, "CREATE FUNCTION recusa_perda() RETURNS trigger AS $$ BEGIN "
                    "RAISE EXCEPTION 'instalação recusada'; END $$ LANGUAGE plpgsql");
        db::exec(d, "CREATE TRIGGER recusa_perda BEFORE UPDATE ON PERDA_CARGA FOR EACH ROW EXECUTE FUNCTION recusa_perda()");
    } else {
        db::exec(d, "CREATE TRIGGER RECUSA_PERDA BEFORE UPDATE ON PERDA_CARGA BEGIN SELECT RAISE(ABORT, 'instalação recusada'); END");
    }
    try {
        gravaInstalacao(d, kAdmin, chave, {2, "N", 30, "F", std::nullopt}, leInstalacaoLida(d, chave).lido);
        FAIL() << "the save should fail";
    } catch (const FalhaGravacao& e) {
        EXPECT_EQ(e.modelo, "Não foi possível gravar os dados da instalação; nada foi gravado.");
        EXPECT_TRUE(teste::recusaDoGatilho(e, QString::fromUtf8("instalação recusada"))) << e.detalhe.toStdString();
    }
    EXPECT_EQ(carregaInstalacao(d, chave)->metodo, "H");
    EXPECT_EQ(carregaComponentes(d, chave).size(), 1u);
    EXPECT_EQ(carregaCurva(d, chave).size(), 6u);
}

// Two workstations on one line's installation data: read A, read B, save B, save A. A's save from
// its older reading is refused, one sentence naming the data, and writes nothing (B's levels and
// the rows of B's method stay); a row deleted or added since A's reading refuses it the same way;
// A reads again and saves: through.
TEST_P(PerdaCargaBanco, DuasEstacoesNaInstalacaoDaLinha)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ChaveLinha chave{"409SE00001", "0", 2};
    registrada(d, chave);
    gravaInstalacao(d, kAdmin, chave, {3, "P", 25, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    gravaComponente(d, kAdmin, chave, tubo(1, "TUBULAÇÃO", 12, 100, 0.03));

    const InstalacaoLida a = leInstalacaoLida(d, chave);
    const InstalacaoLida bLida = leInstalacaoLida(d, chave);
    ASSERT_TRUE(a.instalacao.has_value());
    EXPECT_EQ(a.instalacao->desnivelRecalque, 25);
    gravaInstalacao(d, kAdmin, chave, {3, "P", 41, "K", std::nullopt}, bLida.lido);

    const auto recusada = [&](const db::RegistroLido& lido, db::Mudanca mudanca, const char* texto) {
        try {
            gravaInstalacao(d, kAdmin, chave, {7.5, "N", 25, "H", std::nullopt}, lido);
            ADD_FAILURE() << "A's save from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            EXPECT_EQ(e.mudanca, mudanca);
            EXPECT_EQ(e.aviso().texto(), QString::fromUtf8(texto));
        }
    };
    recusada(a.lido, db::Mudanca::Alterada,
             "Nada foi gravado: outra gravação alterou os dados da instalação do item 2 depois que esta tela leu os "
             "dados. Escolha o registro de novo para ver o que está gravado.");
    ASSERT_TRUE(carregaInstalacao(d, chave).has_value());
    EXPECT_EQ(carregaInstalacao(d, chave)->desnivelRecalque, 41) << "B's change is kept";
    EXPECT_EQ(carregaInstalacao(d, chave)->metodo, "K");
    EXPECT_EQ(carregaComponentes(d, chave).size(), 1u) << "the rows of B's method are not deleted";

    // The value the total head writes is no change of the data the form read.
    const db::RegistroLido lidoA = leInstalacaoLida(d, chave).lido;
    db::exec(d, "UPDATE PERDA_CARGA SET AMT_CALCULADA = 31.5 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                "AND LINHA_PROPOSTA = ?", {chave.numero, chave.versao, chave.linha});
    // A reads again and saves: through; its next save from what the save gave back: through too.
    const db::RegistroLido depois = gravaInstalacao(d, kAdmin, chave, {7.5, "N", 25, "K", std::nullopt}, lidoA);
    EXPECT_EQ(carregaInstalacao(d, chave)->desnivelSuccao, 7.5);
    gravaInstalacao(d, kAdmin, chave, {7.5, "N", 26, "K", std::nullopt}, depois);
    EXPECT_EQ(carregaInstalacao(d, chave)->desnivelRecalque, 26);

    // Deleted after A read it: refused, the row does not come back.
    const db::RegistroLido antesDeExcluir = leInstalacaoLida(d, chave).lido;
    db::exec(d, "DELETE FROM PERDA_CARGA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
             {chave.numero, chave.versao, chave.linha});
    recusada(antesDeExcluir, db::Mudanca::Excluida,
             "Nada foi gravado: outra gravação excluiu os dados da instalação do item 2 depois que esta tela leu os "
             "dados. Escolha o registro de novo para ver o que está gravado.");
    EXPECT_FALSE(carregaInstalacao(d, chave).has_value());

    // Added by B after A read the line without a row: refused, B's row kept.
    const db::RegistroLido semLinha = leInstalacaoLida(d, chave).lido;
    gravaInstalacao(d, kAdmin, chave, {1, "P", 9, "K", std::nullopt}, leInstalacaoLida(d, chave).lido);
    recusada(semLinha, db::Mudanca::Incluida,
             "Nada foi gravado: outra gravação incluiu os dados da instalação do item 2 depois que esta tela leu os "
             "dados. Escolha o registro de novo para ver o que está gravado.");
    EXPECT_EQ(carregaInstalacao(d, chave)->desnivelRecalque, 9);
}

INSTANTIATE_TEST_SUITE_P(Backends, PerdaCargaBanco, ::testing::ValuesIn(teste::backends()),
                         [](const auto& info) { return info.param; });
