// Viscosity correction: the generated charts and their reading.
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace vortiga;
using hidraulica::Correcao_Viscosidade;
using hidraulica::FatoresCorrecao;
using teste::BancoTeste;

namespace {

constexpr double kGpm = 4.403; // gpm per m3/h
constexpr double kFt = 3.281;  // ft per m

// The published correlation the charts are drawn from (two-pole speed, 3600 rpm).
struct Correlacao {
    double B, cq, ceta, ch;
};

Correlacao correlacao(double gpm, double ft, double cst)
{
    const double B = 26.6 * std::sqrt(cst) * std::pow(ft, 0.0625) / (std::pow(gpm, 0.375) * std::pow(3600.0, 0.25));
    if (B <= 1)
        return {B, 1, 1, 1};
    const double cq = std::exp(-0.165 * std::pow(std::log10(B), 3.15));
    return {B, cq, std::pow(B, -0.0547 * std::pow(B, 0.69)), cq};
}

// A metric value whose product with `fator` is exactly `alvo` (so the converted value lands on
// a stored chart line).
double metricoExato(double alvo, double fator)
{
    double m = alvo / fator;
    for (int i = 0; i < 64 && m * fator != alvo; ++i)
        m = std::nextafter(m, m * fator < alvo ? std::numeric_limits<double>::infinity() : 0.0);
    return m;
}

const FatoresCorrecao kSemCorrecao{1, 1, 1, 0, 0, 0, 1};

} // namespace

// The charts are only read: one database per backend serves every test of the suite.
class Viscosidade : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        std::unique_ptr<BancoTeste>& b = bancos_[GetParam()];
        if (!b)
            b = std::make_unique<BancoTeste>(GetParam(), true, QString::fromStdString("viscosidade_" + GetParam()));
        banco_ = b.get();
    }
    static void TearDownTestSuite()
    {
        banco_ = nullptr;
        bancos_.clear();
    }
    static QSqlDatabase db() { return banco_->db(); }
    static FatoresCorrecao le(const char* unidade, double m, double m3h, double visc)
    {
        return Correcao_Viscosidade(db(), QString::fromLatin1(unidade), m, m3h, visc);
    }
    static inline std::map<std::string, std::unique_ptr<BancoTeste>> bancos_;
    static inline BancoTeste* banco_ = nullptr;
};

TEST_P(Viscosidade, ForaDasFaixasNaoCorrige)
{
    struct Caso {
        const char* nome;
        const char* unidade;
        double altura, vazao, visc;
    };
    const Caso casos[] = {
        {"flow below the outer range", "cSt", 50, 2.26, 100},
        {"flow above the outer range", "cSt", 50, 2272, 100},
        {"head above the outer range", "cSt", 182.88, 100, 100},
        {"head below the outer range", "cSt", 1.81, 10, 100},
        {"viscosity below 4.3 cSt", "cSt", 50, 100, 4.2},
        {"water", "cSt", 50, 100, 1.0},
        {"viscosity above 2200 cSt", "cSt", 50, 500, 2500},
        {"viscosity below 40 SSU", "SSU", 50, 100, 39},
        {"viscosity above 10000 SSU", "SSU", 50, 100, 10001},
        {"unknown unit text", "cst", 50, 100, 100},
        {"empty unit text", "", 50, 100, 100},
        {"boundary flow above the head of chart 1", "cSt", 150, 22.7117, 100},
        {"below 6 ft on the small-pump chart", "cSt", 1.825, 10, 100},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(le(c.unidade, c.altura, c.vazao, c.visc), kSemCorrecao) << c.nome;
}

TEST_P(Viscosidade, ExemploDeSelecaoDaNormaHidraulica)
{
    // 110 m3/h (484 gpm) at 77 m (253 ft) with 120 cSt: C_Q 0.94, C_eta 0.74, C_H 0.94.
    const FatoresCorrecao f = le("cSt", 77, 110, 120);
    EXPECT_NEAR(f[0], 0.94, 0.02);
    EXPECT_NEAR(f[1], 0.74, 0.03);
    EXPECT_NEAR(f[2], 0.94, 0.02);
    EXPECT_EQ(f[3], 0);
    EXPECT_EQ(f[4], 0);
    EXPECT_EQ(f[5], 0);
    EXPECT_NEAR(f[6], 100 * std::log10(correlacao(110 * kGpm, 77 * kFt, 120).B), 0.1);
}

TEST_P(Viscosidade, LimiteDeVazaoEntreAsCartas)
{
    // 6 cSt gives an abscissa near 31: chart 1 ignores the head correction there, chart 2
    // does not. 22.7117 m3/h is 99.9996 gpm (chart 1), 22.72 m3/h is 100.04 gpm (chart 2).
    const FatoresCorrecao c1 = le("cSt", 50, 22.7117, 6);
    EXPECT_LT(c1[6], 37);
    EXPECT_LT(c1[0], 1);
    EXPECT_EQ(c1[2], 1);
    const FatoresCorrecao c2 = le("cSt", 50, 22.72, 6);
    EXPECT_LT(c2[0], 1);
    EXPECT_LT(c2[2], 1);
    EXPECT_NEAR(c2[2], c2[0], 1e-6);
}

TEST_P(Viscosidade, Carta1IgnoraAlturaAte37)
{
    // 95 gpm at 8 ft; the abscissa grows with the viscosity and crosses 37 near 11 cSt.
    const double vazao = 95 / kGpm, altura = 8 / kFt;
    bool abaixo = false, acima = false;
    for (double visc : {4.5, 6.0, 8.0, 10.0, 11.0, 12.0, 14.0, 20.0, 50.0}) {
        const FatoresCorrecao f = le("cSt", altura, vazao, visc);
        ASSERT_LT(f[0], 1) << visc;
        if (f[6] <= 37) {
            abaixo = true;
            EXPECT_EQ(f[2], 1) << visc;
        } else {
            acima = true;
            EXPECT_LT(f[2], 1) << visc;
            EXPECT_NEAR(f[2], f[0], 1e-6) << visc; // at the best-efficiency point C_H = C_Q
        }
    }
    EXPECT_TRUE(abaixo);
    EXPECT_TRUE(acima);
}

TEST_P(Viscosidade, PontoSobreAsLinhasDaCartaReproduzACorrelacao)
{
    // Head, flow and viscosity exactly on stored lines: no interpolation error is left, so the
    // abscissa is 100 * log10(B) to rounding.
    struct Caso {
        double ft, gpm, cst;
    };
    const Caso casos[] = {{100, 51, 100}, {15, 13, 47}, {300, 91, 2200}, {300, 470, 330}, {400, 9100, 1000},
                          {20, 150, 15}};
    for (const Caso& c : casos) {
        const double altura = metricoExato(c.ft, kFt), vazao = metricoExato(c.gpm, kGpm);
        ASSERT_EQ(altura * kFt, c.ft);
        ASSERT_EQ(vazao * kGpm, c.gpm);
        const FatoresCorrecao f = le("cSt", altura, vazao, c.cst);
        EXPECT_NEAR(f[6], 100 * std::log10(correlacao(c.gpm, c.ft, c.cst).B), 1e-9) << c.ft << " ft " << c.gpm;
    }
    // Just off the head line the reading interpolates between two lines and drifts slightly.
    const FatoresCorrecao f = le("cSt", 90 / kFt, metricoExato(51, kGpm), 100);
    EXPECT_GT(std::abs(f[6] - 100 * std::log10(correlacao(51, 90, 100).B)), 1e-6);
}

TEST_P(Viscosidade, SsuEntreLinhasDaTabelaEhInterpolado)
{
    const double vazao = 300 / kGpm, altura = 120 / kFt;
    for (double ssu : {47.0, 42.5, 137.5, 1234.0, 10000.0}) {
        const double s1 = db::scalar(db(), "SELECT MAX(SSU) FROM VISCOSIDADE_SSU WHERE SSU <= ?", {ssu}).toDouble();
        const double s2 = db::scalar(db(), "SELECT MIN(SSU) FROM VISCOSIDADE_SSU WHERE SSU > ?", {ssu}).toDouble();
        const double c1 = db::scalar(db(), "SELECT CST FROM VISCOSIDADE_SSU WHERE SSU = ?", {s1}).toDouble();
        const double c2 = db::scalar(db(), "SELECT CST FROM VISCOSIDADE_SSU WHERE SSU = ?", {s2}).toDouble();
        ASSERT_GT(s2, s1);
        const double cst = c1 + (ssu - s1) * (c2 - c1) / (s2 - s1);
        const FatoresCorrecao emSsu = le("SSU", altura, vazao, ssu);
        const FatoresCorrecao emCst = Correcao_Viscosidade(db(), "cSt", altura, vazao, cst);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(emSsu[i], emCst[i], 1e-9) << ssu << " SSU, slot " << i;
    }
    // The conversion table: 31 to 15000 SSU, about 0.22 cSt per SSU for thick liquids.
    EXPECT_EQ(db::scalar(db(), "SELECT MIN(SSU) FROM VISCOSIDADE_SSU").toDouble(), 31);
    EXPECT_EQ(db::scalar(db(), "SELECT MAX(SSU) FROM VISCOSIDADE_SSU").toDouble(), 15000);
    EXPECT_NEAR(db::scalar(db(), "SELECT CST FROM VISCOSIDADE_SSU WHERE SSU = ?", {1000.0}).toDouble(), 219.865, 1e-9);
    EXPECT_NEAR(db::scalar(db(), "SELECT CST FROM VISCOSIDADE_SSU WHERE SSU = ?", {100.0}).toDouble(), 20.65, 1e-9);
}

TEST_P(Viscosidade, LeituraConcordaComACorrelacao)
{
    struct Grade {
        int carta;
        std::vector<double> gpm, ft, cst;
    };
    const Grade grades[] = {
        {1, {11, 25, 45, 70, 97}, {7, 35, 130, 390}, {5, 20, 80, 300, 1000, 2000}},
        {2, {105, 600, 2500, 9500}, {16, 90, 310, 590}, {5, 30, 150, 700, 2000}},
    };
    int lidos = 0;
    double pior = 0;
    for (const Grade& g : grades)
        for (double q : g.gpm)
            for (double h : g.ft)
                for (double cst : g.cst) {
                    const Correlacao esperado = correlacao(q, h, cst);
                    if (esperado.B > 40) // the correlation is published up to B = 40
                        continue;
                    const FatoresCorrecao f = le("cSt", h / kFt, q / kGpm, cst);
                    const double x = 100 * std::log10(esperado.B);
                    const double ch = (g.carta == 1 && !(f[6] > 37)) ? 1.0 : esperado.ch;
                    const double erros[] = {f[0] / esperado.cq - 1, f[1] / esperado.ceta - 1, f[2] / ch - 1};
                    for (double e : erros) {
                        EXPECT_LT(std::abs(e), 0.03) << g.carta << ": " << q << " gpm " << h << " ft " << cst << " cSt";
                        pior = std::max(pior, std::abs(e));
                    }
                    EXPECT_NEAR(f[6], x, 0.5) << q << " gpm " << h << " ft " << cst << " cSt";
                    ++lidos;
                }
    EXPECT_GT(lidos, 120);
    RecordProperty("maior_desvio_relativo", std::to_string(pior));
}

TEST_P(Viscosidade, FatoresCaemComAViscosidade)
{
    struct Ponto {
        double gpm, ft;
    };
    for (const Ponto p : {Ponto{30, 100}, Ponto{80, 20}, Ponto{400, 200}, Ponto{5000, 500}}) {
        FatoresCorrecao anterior = kSemCorrecao;
        double xAnterior = -1e9;
        for (double cst : {4.5, 10.0, 25.0, 60.0, 150.0, 400.0, 1000.0, 2200.0}) {
            const FatoresCorrecao f = le("cSt", p.ft / kFt, p.gpm / kGpm, cst);
            EXPECT_GT(f[6], xAnterior) << p.gpm << " gpm, " << cst << " cSt";
            for (int i = 0; i < 3; ++i) {
                // Ripples of the spline below B = 1 stay under 1e-5.
                EXPECT_LE(f[i], anterior[i] + 1e-5) << p.gpm << " gpm, " << cst << " cSt, slot " << i;
                EXPECT_GT(f[i], 0) << p.gpm << " gpm, " << cst << " cSt, slot " << i;
            }
            anterior = f;
            xAnterior = f[6];
        }
        EXPECT_LT(anterior[1], 0.6) << p.gpm << " gpm"; // thick liquids cost much efficiency
    }
}

TEST_P(Viscosidade, CurvasDeCorrecaoGravadasEmOrdem)
{
    const char* curvas[] = {"SELECT COR_VAZAO1_Q, COR_VAZAO1_Y FROM COR_VAZAO1",
                            "SELECT COR_REND1_Q, COR_REND1_Y FROM COR_REND1",
                            "SELECT COR_ALTURA1_Q, COR_ALTURA1_Y FROM COR_ALTURA1",
                            "SELECT COR_VAZAO2_Q, COR_VAZAO2_Y FROM COR_VAZAO2",
                            "SELECT COR_REND2_Q, COR_REND2_Y FROM COR_REND2",
                            "SELECT COR_ALTURA2_Q, COR_ALTURA2_Y FROM COR_ALTURA2 WHERE NUM_CURVA_ALTURA2 = 1",
                            "SELECT COR_ALTURA2_Q, COR_ALTURA2_Y FROM COR_ALTURA2 WHERE NUM_CURVA_ALTURA2 = 4"};
    for (const char* sql : curvas) {
        QSqlQuery q = db::exec(db(), sql);
        int n = 0;
        double x = -1e9;
        while (q.next()) {
            EXPECT_GT(q.value(0).toDouble(), x) << sql;
            x = q.value(0).toDouble();
            ++n;
        }
        EXPECT_GE(n, 10) << sql;
        EXPECT_LE(n, 20) << sql;
    }
    // The head falls off faster the further right of the best-efficiency point.
    const QString alt2 = "SELECT COR_ALTURA2_Y FROM COR_ALTURA2 WHERE NUM_CURVA_ALTURA2 = ? AND COR_ALTURA2_Q = "
                         "(SELECT MAX(COR_ALTURA2_Q) FROM COR_ALTURA2)";
    double anterior = 2;
    for (int curva = 1; curva <= 4; ++curva) {
        const double y = db::scalar(db(), alt2, {curva}).toDouble();
        EXPECT_LT(y, anterior) << curva;
        anterior = y;
    }
    // Along a viscosity line the ordinate falls as the abscissa grows.
    for (const char* sql : {"SELECT VISCOSIDADE1_Q, VISCOSIDADE1_Y FROM VISCOSIDADE1 WHERE CS = ? ORDER BY VISCOSIDADE1_Q",
                            "SELECT VISCOSIDADE2_Q, VISCOSIDADE2_Y FROM VISCOSIDADE2 WHERE CS = ? ORDER BY VISCOSIDADE2_Q"}) {
        QSqlQuery q = db::exec(db(), sql, {100.0});
        double y = 1e9;
        int n = 0;
        while (q.next()) {
            EXPECT_LT(q.value(1).toDouble(), y) << sql;
            y = q.value(1).toDouble();
            ++n;
        }
        EXPECT_GE(n, 2) << sql;
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, Viscosidade, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// The calculator's lower bounds, typed in the unit of each bound, are inside (10 gpm, 6 ft up to
// 100 gpm, 15 ft above, 4.3 cSt and 40 SSU), and so are 2200 cSt and 10000 SSU;
// just beyond each, the limit named is that of the field, the flow first, a value that is no number
// included; inside every range the limit is the one the charts' reading names.
TEST(ViscosidadeCalculadora, LimiteNomeiaOCampo)
{
    using hidraulica::LimiteCartas;
    struct Caso {
        double gpm, pes, viscosidade;
        bool ssu;
        LimiteCartas limite;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {10, 100, 200, false, LimiteCartas::Nenhum},        {9.99, 100, 200, false, LimiteCartas::VazaoAbaixo},
        {9999, 100, 200, false, LimiteCartas::Nenhum},      {10000.1, 100, 200, false, LimiteCartas::VazaoAcima},
        {50, 6, 200, false, LimiteCartas::Nenhum},          {50, 5.9, 200, false, LimiteCartas::AlturaAbaixo},
        {50, 399, 200, false, LimiteCartas::Nenhum},        {50, 401, 200, false, LimiteCartas::AlturaAcima},
        {500, 15, 200, false, LimiteCartas::Nenhum},        {500, 14, 200, false, LimiteCartas::AlturaAbaixo},
        {500, 599, 200, false, LimiteCartas::Nenhum},       {500, 601, 200, false, LimiteCartas::AlturaAcima},
        // The reading of the charts stops at their bounds in metres, rounded: 10000 gpm (2271.18 m³/h)
        // is above its 2271 m³/h, 400 ft (121.9141 m) above its 121.914 m, 600 ft (182.871 m) above its
        // 182.87 m; the limit is still named.
        {10000, 100, 200, false, LimiteCartas::VazaoAcima}, {50, 400, 200, false, LimiteCartas::AlturaAcima},
        {500, 600, 200, false, LimiteCartas::AlturaAcima},
        {500, 100, 4.3, false, LimiteCartas::Nenhum},       {500, 100, 4.2, false, LimiteCartas::ViscosidadeAbaixo},
        {500, 100, -5, false, LimiteCartas::ViscosidadeAbaixo},
        {500, 100, 40, true, LimiteCartas::Nenhum},         {500, 100, 39, true, LimiteCartas::ViscosidadeAbaixo},
        {500, 100, 2200, false, LimiteCartas::Nenhum},      {500, 100, 2201, false, LimiteCartas::ViscosidadeAcima},
        {500, 100, 3000, false, LimiteCartas::ViscosidadeAcima},
        {500, 100, 10000, true, LimiteCartas::Nenhum},      {500, 100, 10001, true, LimiteCartas::ViscosidadeAcima},
        {0, 5000, -5, false, LimiteCartas::VazaoAbaixo},    {500, 5000, -5, false, LimiteCartas::AlturaAcima},
        {nan, 100, 200, false, LimiteCartas::VazaoAbaixo},  {50, nan, 200, false, LimiteCartas::AlturaAbaixo},
        {50, 100, nan, false, LimiteCartas::ViscosidadeAbaixo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.gpm << " gpm " << c.pes << " ft " << c.viscosidade << (c.ssu ? " SSU" : " cSt"));
        EXPECT_EQ(hidraulica::limiteCalculadora(c.ssu, c.viscosidade, c.gpm, c.pes, c.gpm / kGpm, c.pes / kFt), c.limite);
        if (c.limite != LimiteCartas::Nenhum) {
            const QString m = hidraulica::mensagemLimiteCartas(c.limite, c.viscosidade, c.ssu, c.gpm / kGpm, c.pes / kFt,
                                                               hidraulica::UsoCartas::Calculadora)
                                  .texto();
            EXPECT_TRUE(m.endsWith(QStringLiteral("e os fatores de correção não são calculados."))) << m.toStdString();
        }
    }
}
