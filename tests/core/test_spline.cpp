/*
 * Checks the natural working range and the edges of the spline code, then the trimming of a third
 * pump curve against two others. The spline tests fit knots taken from known functions and compare
 * values between them, both through the one-call function and through the object that remembers
 * its interval between evaluations. The trimming tests fill three curves in a store, run the trim
 * once, and read back the end flow from slot 44 and the knots from the store's shared list.
 */
#include "hydraulics/Rotacao.h"
#include "hydraulics/Spline.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga::hidraulica;

namespace {
std::vector<Ponto> amostra(double (*f)(double), std::initializer_list<double> xs)
{
    std::vector<Ponto> v;
    for (double x : xs)
        v.push_back({x, f(x)});
    return v;
}
} // namespace

TEST(Spline, ExataEmCubicasParabolasERetas)
{
    struct Caso {
        const char* nome;
        double (*f)(double);
        std::initializer_list<double> xs;
    };
    const Caso casos[] = {
        {"cubic, 6 knots", [](double x) { return 2 + 3 * x - 0.5 * x * x + 0.04 * x * x * x; }, {0, 1, 2.5, 4, 6, 9}},
        {"cubic, 4 knots", [](double x) { return 1 - x + x * x * x; }, {-1, 0, 0.5, 2}},
        {"parabola, 3 knots", [](double x) { return 50 - 0.002 * x * x; }, {0, 80, 150}},
        {"parabola, 8 knots", [](double x) { return 60 + 0.1 * x - 0.003 * x * x; }, {0, 10, 25, 40, 60, 80, 100, 130}},
        {"line, 2 knots", [](double x) { return 3 - 2 * x; }, {1, 4}},
    };
    for (const Caso& c : casos) {
        const auto nos = amostra(c.f, c.xs);
        const double xi = nos.front().x, xf = nos.back().x;
        for (int i = 0; i <= 10; ++i) {
            // Eleven points from the first knot to the last, both included. For the parabola on 0,
            // 80, 150 the step is 15, so 75 and 90 fall on either side of the middle knot.
            const double x = xi + (xf - xi) * i / 10.0;
            EXPECT_NEAR(valorSpline(nos.data(), static_cast<int>(nos.size()), x), c.f(x), 1e-9) << c.nome << " at " << x;
        }
    }
}

TEST(Spline, ForaDosNosUsaOIntervaloMaisProximo)
{
    // A curve whose first and last intervals differ: just left of the first knot the value stays
    // continuous with the first knot (the first interval's cubic), just right of the last knot
    // with the last knot.
    const std::vector<Ponto> nos{{0, 0}, {1, 1}, {2, 0}, {3, 5}, {4, 1}};
    SplineCubica s;
    ASSERT_TRUE(s.ajusta(nos.data(), 5));
    EXPECT_NEAR(s.avalia(4.001), 1.0, 0.05);
    EXPECT_NEAR(s.avalia(-0.001), 0.0, 0.05);
    // Ascending evaluations walk forward; going back left restarts from the first interval.
    s.reinicia();
    // No reset between these two calls: the second has to find the first interval by itself after
    // the first stopped in the last one.
    const double a = s.avalia(3.5);
    const double b = s.avalia(0.5);
    s.reinicia();
    EXPECT_DOUBLE_EQ(b, s.avalia(0.5));
    EXPECT_NE(a, b);
}

TEST(Spline, SaidaAmostradaEValorUnico)
{
    const std::vector<Ponto> nos{{0, 10}, {10, 9}, {20, 7}, {30, 4}};
    Ponto saida[20];
    // A marker in the second record, to show whether the next call writes past the first.
    saida[1] = {-1, -1};
    ASSERT_TRUE(Spline(nos.data(), 4, saida, 15, 15, 2));
    EXPECT_DOUBLE_EQ(saida[0].x, 15);
    EXPECT_DOUBLE_EQ(saida[1].x, -1) << "a single value writes only the first record";
    ASSERT_TRUE(Spline(nos.data(), 4, saida, 0, 30, 20));
    EXPECT_DOUBLE_EQ(saida[19].x, 30);
    EXPECT_NEAR(saida[19].y, 4, 1e-9);
    EXPECT_FALSE(Spline(nos.data(), 1, saida, 0, 30, 20));
    // One output cannot span a range with different ends; it is accepted above only because start
    // and end are both 15.
    EXPECT_FALSE(Spline(nos.data(), 4, saida, 0, 30, 1));
}

TEST(Spline, NosCoincidentesNaoGeramLixo)
{
    const std::vector<Ponto> nos{{0, 10}, {10, 9}, {10, 9.5}, {20, 7}, {30, 4}};
    const double v = valorSpline(nos.data(), 5, 15);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 7);
    EXPECT_LT(v, 9);
    // With no interval of positive width there is nothing to interpolate, and the result is 0
    // rather than a division by zero.
    const std::vector<Ponto> iguais{{5, 1}, {5, 2}};
    EXPECT_EQ(valorSpline(iguais.data(), 2, 5), 0.0);
}

TEST(FimCurva, CortaNaCordaEntreAsExtremidades)
{
    ArmazemCurvas a;
    // Curves 1 and 2 end at (100, 30) and (140, 40); curve 3 runs beyond the chord.
    a.curva(1).define({{0, 50}, {50, 45}, {100, 30}});
    a.curva(2).define({{0, 60}, {70, 55}, {140, 40}});
    a.curva(3).define({{0, 55}, {60, 50}, {120, 36}, {160, 20}});
    Fim_Curva(a);
    const Curva& c3 = a.curva(3);
    const double fim = c3.slot(44);
    EXPECT_GT(fim, 100);
    EXPECT_LT(fim, 140);
    ASSERT_GE(c3.n, 1);
    const Ponto ultimo = a.nos[static_cast<size_t>(c3.n - 1)];
    EXPECT_DOUBLE_EQ(ultimo.x, fim);
    // The chord's height at the end flow: at 120 it would be 40 - 10 * 20 / 40 = 35.
    const double corda = 40 - (40 - 30) * (140 - fim) / 40.0;
    EXPECT_NEAR(ultimo.y, corda, 0.2);
    EXPECT_EQ(a.curva(3).p[3].x, 160) << "the stored points of curve 3 are not changed";
}

TEST(FimCurva, MesmoFimParaAsDuasCurvasParaDeImediato)
{
    ArmazemCurvas a;
    a.curva(1).define({{0, 50}, {100, 30}});
    a.curva(2).define({{0, 60}, {100, 40}});
    a.curva(3).define({{0, 55}, {80, 40}});
    Fim_Curva(a);
    // The end flow is the shared 100, although curve 3 itself stops at 80.
    EXPECT_DOUBLE_EQ(a.curva(3).slot(44), 100);
    EXPECT_EQ(a.curva(3).n, 2) << "no knot beyond the end flow: the count stays";
}
