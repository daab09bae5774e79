#include "curves/GraficoSistema.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga::curvas;

namespace {

// The six points a line gets for duty flow 150 (step 38) with the heads 10 + 0.001 q².
std::vector<Ponto> linha150()
{
    std::vector<Ponto> r;
    for (int i = 0; i < 6; ++i) {
        const double q = 38.0 * i;
        r.push_back({q, 10 + 0.001 * q * q});
    }
    return r;
}

bool temVertice(const std::vector<Polilinha>& curva, Pixel p)
{
    for (const auto& l : curva)
        if (std::find(l.begin(), l.end(), p) != l.end())
            return true;
    return false;
}

std::vector<std::string> textos(const std::vector<Rotulo>& r)
{
    std::vector<std::string> t;
    for (const Rotulo& x : r)
        t.push_back(x.texto);
    return t;
}

} // namespace

TEST(GraficoSistema, GradeFixaENumerosDaLinha150)
{
    const auto d = desenhoSistema(linha150(), 150.0, 1, 1);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->verticais.size(), 20u);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(d->verticais[i - 1], (Traco{{50 + 26 * i, 290}, {50 + 26 * i, 80}}));
    EXPECT_EQ(textos(d->numerosVazao),
              (std::vector<std::string>{"0", "19", "38", "57", "76", "95", "114", "133", "152", "171", "190"}));
    for (int j = 0; j <= 10; ++j)
        EXPECT_EQ(d->numerosVazao[j].pos, (Pixel{45 + 52 * j, 290}));
    // Heads 10 to 46.1: Hmax 46, dH = Round(9.2) = 9 would end the scale at 45, under the last
    // point: the step grows to 10.
    EXPECT_EQ(d->grafico.dH, 10);
    EXPECT_EQ(textos(d->numerosAltura), (std::vector<std::string>{"0", "10", "20", "30", "40", "50"}));
    for (int j = 0; j <= 5; ++j) {
        EXPECT_EQ(d->horizontais[j], (Traco{{45, 280 - 40 * j}, {570, 280 - 40 * j}}));
        EXPECT_EQ(d->numerosAltura[j].pos, (Pixel{30, 275 - 40 * j}));
    }
    EXPECT_EQ(d->eixos[0], (Traco{{50, 280}, {570, 280}}));
    EXPECT_EQ(d->eixos[1], (Traco{{50, 280}, {50, 80}}));
    EXPECT_EQ(d->legendaA, (Pixel{50, 330}));
}

TEST(GraficoSistema, PontoANaCurvaNaVazaoDeServico)
{
    const auto d = desenhoSistema(linha150(), 150.0, 1, 1);
    ASSERT_TRUE(d && d->alturaA && d->pontoA && d->marcadorA);
    // The spline through points of a parabola is that parabola.
    EXPECT_NEAR(*d->alturaA, 10 + 0.001 * 150 * 150, 1e-9);
    EXPECT_EQ(*d->pontoA, (Pixel{50 + 411, 280 - 130})); // 520·150/190 = 410.5; 32.5 / (10/40) = 130
    EXPECT_EQ(d->marcadorA->letra, (Pixel{d->pontoA->x + 15, d->pontoA->y - 10}));
    // The curve runs through every stored point.
    for (const Ponto& p : linha150())
        if (d->grafico.dentro(d->grafico.pixel(p.x, p.y))) {
            EXPECT_TRUE(temVertice(d->curva, d->grafico.pixel(p.x, p.y))) << p.x;
        }
}

TEST(GraficoSistema, EscalaDeAlturaCobreACurvaEOPontoA)
{
    struct Caso {
        const char* nome;
        std::vector<Ponto> pontos;
        double vazao;
        std::vector<std::string> alturas;
    };
    std::vector<Ponto> ate12, ate12ComA;
    for (int i = 0; i < 6; ++i)
        ate12.push_back({20.0 * i, 12.0 * i * i / 25.0});
    const Caso casos[] = {
        // Heads 0 to 12: Round(2.4) = 2 would end the scale at 10; it grows to 3 (0..15).
        {"heads 0 to 12", ate12, 80.0, {"0", "3", "6", "9", "12", "15"}},
        // A beyond the last point (flow 120, head 17.28) raises the scale to 4 (0..20).
        {"A above the points", ate12, 120.0, {"0", "4", "8", "12", "16", "20"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto d = desenhoSistema(c.pontos, c.vazao, 1, 1);
        ASSERT_TRUE(d);
        EXPECT_EQ(textos(d->numerosAltura), c.alturas);
        ASSERT_FALSE(d->curva.empty());
        int topo = 1000;
        for (const auto& l : d->curva)
            for (const Pixel& p : l) {
                EXPECT_TRUE(d->grafico.dentro(p)) << p.x << "," << p.y;
                topo = std::min(topo, p.y);
            }
        EXPECT_GT(topo, 80) << "the curve is never cut at the top";
        ASSERT_TRUE(d->alturaA);
        const Pixel a = d->grafico.pixel(c.vazao, *d->alturaA);
        EXPECT_GE(a.y, 80) << "A is inside the chart";
    }
}

TEST(GraficoSistema, NumerosNoPadraoUnitario)
{
    struct Caso {
        double qFator, hFator;
        std::vector<std::string> vazoes, alturas;
        int xA; // point A at the duty flow, 150 m³/h
    };
    const Caso casos[] = {
        {1, 1, {"0", "19", "38", "57", "76", "95", "114", "133", "152", "171", "190"}, {"0", "10", "20", "30", "40", "50"},
         461},
        // US: 190 m³/h = 836.5 gpm, a tenth 83.65 raised to 84 gpm a division (each number its line's
        // flow); 46 m = 150.9 ft, dH = Round(30.18) = 30, grown to 31 so that the top (155 ft)
        // reaches the last point (46.1 m = 151.2 ft).
        {0.22712471, 0.3048, {"0", "84", "168", "252", "336", "420", "504", "588", "672", "756", "840"},
         {"0", "31", "62", "93", "124", "155"}, 459},
        // SI l/s: 190 m³/h = 52.8 l/s, 6 l/s a division.
        {3.6, 1, {"0", "6", "12", "18", "24", "30", "36", "42", "48", "54", "60"}, {"0", "10", "20", "30", "40", "50"}, 411},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.qFator);
        const auto d = desenhoSistema(linha150(), 150.0, c.qFator, c.hFator);
        ASSERT_TRUE(d);
        EXPECT_EQ(textos(d->numerosVazao), c.vazoes);
        EXPECT_EQ(textos(d->numerosAltura), c.alturas);
        // The points keep about their place (the steps are whole in the shown unit): only the
        // numbers change.
        ASSERT_TRUE(d->pontoA);
        EXPECT_EQ(d->pontoA->x, c.xA);
        EXPECT_NEAR(d->pontoA->y, 146, 5);
    }
}

// Each number is the value of the line it stands on, in every unit standard: a system curve up to
// 45 m³/h (12,5 l/s) is numbered 0, 2, 4 … 20 l/s, never 0, 1, 3, 4 … 13 on lines of 1,25 l/s.
TEST(GraficoSistema, CadaNumeroEOValorDaSuaLinha)
{
    std::vector<Ponto> pequena;
    for (int i = 0; i < 6; ++i)
        pequena.push_back({9.0 * i, 5 + 0.004 * 81.0 * i * i});
    const struct {
        std::vector<Ponto> pontos;
        double qFator, hFator;
    } casos[] = {{pequena, 3.6, 1}, {pequena, 0.22712471, 0.3048}, {pequena, 1, 1}, {linha150(), 3.6, 1},
                 {linha150(), 0.22712471, 0.3048}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pontos.back().x << " " << c.qFator);
        const auto d = desenhoSistema(c.pontos, c.pontos[4].x, c.qFator, c.hFator);
        ASSERT_TRUE(d);
        const GraficoSistema& g = d->grafico;
        ASSERT_EQ(d->numerosVazao.size(), 11u);
        for (std::size_t j = 0; j < d->numerosVazao.size(); ++j) {
            const Rotulo& r = d->numerosVazao[j];
            EXPECT_EQ(r.texto, std::to_string(static_cast<long>(r.valor))) << "a whole number";
            EXPECT_DOUBLE_EQ(r.valor, std::round(r.valor));
            // Its line: the origin or every other vertical line.
            const int x = j == 0 ? g.quadro.x0 : d->verticais[2 * j - 1].de.x;
            EXPECT_EQ(g.pixel(r.valor * c.qFator, 0).x, x) << r.texto;
        }
        for (std::size_t j = 0; j < d->numerosAltura.size(); ++j) {
            const Rotulo& r = d->numerosAltura[j];
            EXPECT_EQ(g.pixel(0, r.valor * c.hFator).y, d->horizontais[j].de.y) << r.texto;
        }
        // The last number covers the curve's last flow.
        EXPECT_GE(d->numerosVazao.back().valor * c.qFator, c.pontos.back().x - 1e-9);
    }
    const auto ls = desenhoSistema(pequena, 36, 3.6, 1);
    ASSERT_TRUE(ls);
    EXPECT_EQ(textos(ls->numerosVazao),
              (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
}

TEST(GraficoSistema, EscalasDegeneradasTemPassoDeUmaUnidade)
{
    struct Caso {
        std::vector<Ponto> pontos;
        double qPasso;
        int dH;
    };
    const Caso casos[] = {
        {{{0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}}, 1, 2},       // every flow 0 (duty under 2)
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 1, 1},             // every head 0
        {{{0, 2}, {1, 2.2}, {2, 2.4}, {3, 2.6}, {4, 2.8}, {5, 3}}, 1, 1},     // span 3 m: Round(0.6) = 1
        {{{7, 0}}, 1, 1},                                                   // one point
    };
    for (const Caso& c : casos) {
        const auto d = desenhoSistema(c.pontos, 1.5, 1, 1);
        ASSERT_TRUE(d);
        EXPECT_DOUBLE_EQ(d->grafico.qPasso, c.qPasso);
        EXPECT_EQ(d->grafico.dH, c.dH);
        for (const Rotulo& r : d->numerosVazao)
            EXPECT_TRUE(std::isfinite(r.valor));
        for (const auto& l : d->curva)
            for (const Pixel& p : l)
                EXPECT_TRUE(d->grafico.dentro(p));
    }
    // Every flow 0: the points are joined straight up the head axis and there is no point A.
    const auto zero = desenhoSistema(casos[0].pontos, 1.5, 1, 1);
    ASSERT_EQ(zero->curva.size(), 1u);
    for (const Pixel& p : zero->curva.front())
        EXPECT_EQ(p.x, 50);
    EXPECT_FALSE(zero->alturaA);
    EXPECT_FALSE(zero->pontoA);
}

TEST(GraficoSistema, NosEmOrdemDeVazaoEPontoAForaDoQuadro)
{
    std::vector<Ponto> pts = linha150();
    std::swap(pts[1], pts[4]);
    const auto d = desenhoSistema(pts, 400.0, 1, 1);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->nos.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(d->nos[i].x, 38.0 * static_cast<double>(i));
    EXPECT_TRUE(d->alturaA);  // the spline is evaluated beyond the last point ...
    EXPECT_FALSE(d->pontoA);  // ... but the point falls outside the chart: not marked
    EXPECT_FALSE(d->marcadorA);
}

TEST(GraficoSistema, SemPontosOuFatorInvalidoNaoDesenha)
{
    EXPECT_FALSE(desenhoSistema({}, 150.0, 1, 1));
    EXPECT_FALSE(desenhoSistema(linha150(), 150.0, 0, 1));
    EXPECT_FALSE(desenhoSistema(linha150(), 150.0, 1, -1));
    EXPECT_FALSE(desenhoSistema(linha150(), std::nullopt, 1, 1)->pontoA);
}

TEST(GraficoSistema, QuadroMaiorEscalaAGrade)
{
    const QuadroTela q{60, 600, 1040, 570};
    const auto d = desenhoSistema(linha150(), 150.0, 1, 1, q);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->verticais.back(), (Traco{{1100, 610}, {1100, 30}}));
    EXPECT_EQ(d->numerosVazao.back().pos, (Pixel{1095, 610}));
    EXPECT_EQ(d->horizontais.back(), (Traco{{55, 30}, {1100, 30}}));
    EXPECT_EQ(d->grafico.pixel(190, 0), (Pixel{1100, 600}));
    EXPECT_EQ(d->legendaA, (Pixel{60, 650}));
}
