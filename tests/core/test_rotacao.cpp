#include "hydraulics/Rotacao.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga::hidraulica;

TEST(Rotacao, ClassesDeRotacao)
{
    const struct { int n; int freq; const char* modelo; int classe; } casos[] = {
        {3550, 60, "WQB-ETA", 3550}, {3600, 60, "WQB-ETA", 3500}, {3500, 60, "WQB-ETA", 3500},
        {3450, 60, "WQB-ETA", 3500}, {1750, 60, "WQB-ETA", 1750}, {1160, 60, "WQB-ETA", 1160},
        {875, 60, "WQB-ETA", 875},   {880, 60, "WQB-ETA", 880},   {710, 60, "ZOQ", 710},
        {710, 60, "WQB-ETA", 700},   {710, 60, "ZOQ FENDRIX", 700}, {580, 60, "WQB-ETA", 580},
        {1450, 50, "WQB-ETA", 1750}, {2900, 50, "WQB-ETA", 3500}, {960, 50, "WQB-ETA", 1160},
        {730, 50, "WQB-ETA", 880},   {590, 50, "ZOQ", 700},
    };
    for (const auto& c : casos) {
        const auto k = classeRotacao(c.n, c.freq, c.modelo);
        ASSERT_TRUE(k.has_value()) << c.n << " " << c.freq;
        EXPECT_EQ(*k, c.classe) << c.n << " rpm " << c.freq << " Hz " << c.modelo;
    }
    for (int fora : {0, 300, 3700, 5000})
        EXPECT_FALSE(classeRotacao(fora, 60, "WQB-ETA").has_value()) << fora;
    EXPECT_FALSE(classeRotacao(3100, 50, "WQB-ETA").has_value()) << "1.2 x 3100 = 3720";
}

TEST(Rotacao, LeisDeAfinidade)
{
    Ponto nos[3] = {{0, 80}, {100, 60}, {200, 20}};
    const FatoresRotacao f = Corrige_Rotacao(nos, 3, ModoEscala::Rotor, 3500, 1750);
    EXPECT_DOUBLE_EQ(f.r, 2.0);
    EXPECT_DOUBLE_EQ(nos[1].x, 50);
    EXPECT_DOUBLE_EQ(nos[1].y, 15);
    Ponto npsh[1] = {{100, 4}};
    Corrige_Rotacao(npsh, 1, ModoEscala::NPSH, 3500, 1750);
    EXPECT_NEAR(npsh[0].y, 4 / std::pow(2.0, 1.6), 1e-12);
    Ponto rend[1] = {{100, 70}};
    Corrige_Rotacao(rend, 1, ModoEscala::Rendimento, 3500, 1750);
    EXPECT_DOUBLE_EQ(rend[0].x, 50);
    EXPECT_DOUBLE_EQ(rend[0].y, 70);
    Ponto igual[1] = {{100, 70}};
    Corrige_Rotacao(igual, 1, ModoEscala::Rotor, 1750, 1750);
    EXPECT_DOUBLE_EQ(igual[0].x, 100);
    EXPECT_DOUBLE_EQ(igual[0].y, 70);
}

namespace {
// Impeller curves following the trimming laws from a 200 mm impeller: H = 60 - 0.002 Q².
CurvaRotor rotor(int d)
{
    CurvaRotor c{d, d, {}};
    const double k = d / 200.0;
    for (double q : {0.0, 40.0, 80.0, 120.0, 160.0})
        c.pontos.push_back({q * k, (60 - 0.002 * q * q) * k * k});
    return c;
}
} // namespace

TEST(Rotacao, DiametroRebaixadoEntreDoisRotores)
{
    const std::vector<CurvaRotor> rotores{rotor(160), rotor(180), rotor(200)};
    Diametros preset{160, 160, 200, 200, 0, 0};
    // Duty head between the 180 and 200 mm curves at 80 m³/h.
    const double Hc = 45.0, Qc = 80.0;
    const ResultadoDiametro r = Calcula_Diametro_Rotor(rotores, 3500, 3500, Hc, Qc, false, preset);
    EXPECT_EQ(r.d.intMenor, 180);
    EXPECT_EQ(r.d.intMaior, 200);
    const double h180 = (60 - 0.002 * std::pow(80 / 0.9, 2)) * 0.81;
    const double h200 = 60 - 0.002 * 80 * 80;
    EXPECT_NEAR(r.alturaSuperior, h200, 1e-6);
    EXPECT_NEAR(r.alturaInferior, h180, 1e-6);
    const int esperado = static_cast<int>(std::trunc(200 - (h200 - Hc) / (h200 - h180) * 20 + 0.5));
    EXPECT_EQ(r.d.intRebaixado, esperado);
    EXPECT_EQ(r.d.extRebaixado, esperado);
    EXPECT_FALSE(r.hcalcNaoRebaixavel.has_value());

    // A duty head equal to one impeller's head: that impeller is both brackets.
    const ResultadoDiametro igual = Calcula_Diametro_Rotor(rotores, 3500, 3500, h200, Qc, false, preset);
    EXPECT_EQ(igual.d.intMenor, 200);
    EXPECT_EQ(igual.d.intMaior, 200);
    EXPECT_EQ(igual.d.intRebaixado, 200);

    // Untrimmable: the upper bracket's head becomes the size's head.
    const ResultadoDiametro nr = Calcula_Diametro_Rotor(rotores, 3500, 3500, Hc, Qc, true, preset);
    ASSERT_TRUE(nr.hcalcNaoRebaixavel.has_value());
    EXPECT_NEAR(*nr.hcalcNaoRebaixavel, h200, 1e-6);
}

TEST(Rotacao, AlturasIguaisNosDoisRotoresFicamNoRotorMaior)
{
    // Two impellers with the same head at the duty flow (a damaged catalogue): no division by zero.
    CurvaRotor a = rotor(180), b = rotor(180);
    b.diamInterno = b.diamExterno = 190;
    Diametros preset{180, 180, 190, 190, 0, 0};
    const double Qc = 80;
    const double h = valorSpline(a.pontos.data(), static_cast<int>(a.pontos.size()), Qc);
    const ResultadoDiametro r = Calcula_Diametro_Rotor({a, b}, 3500, 3500, h, Qc, false, preset);
    EXPECT_EQ(r.d.intRebaixado, r.d.intMaior);
}

TEST(Rotacao, CurvaDoRotorRebaixado)
{
    ArmazemCurvas a;
    const CurvaRotor menor = rotor(180), maior = rotor(200);
    a.curva(1).define(menor.pontos);
    a.curva(2).define(maior.pontos);
    double qf = 0, hf = 0, qc = 0;
    Curva_Rotor_Rebaixado(a, ModoRebaixado::QFinal, 180, 200, 190, qf, hf, qc);
    const Curva& c3 = a.curva(3);
    // Shut-off of the trimmed curve is the mean of the two shut-off heads.
    EXPECT_DOUBLE_EQ(c3.p[0].x, 0);
    EXPECT_NEAR(c3.p[0].y, (60 * 0.81 + 60) / 2, 1e-9);
    // The end lies between the ends of the two bounding curves.
    EXPECT_GT(qf, 144 - 1e-9);
    EXPECT_LT(qf, 160 + 1e-9);
    EXPECT_GT(hf, 0);
    // Equal brackets: nothing is built, the end is the caller's last knot counted by curve 1.
    ArmazemCurvas b = a;
    b.nos.resize(5);
    b.nos[4] = {123, 4.5};
    b.nNos = 5;
    Curva_Rotor_Rebaixado(b, ModoRebaixado::QFinal, 200, 200, 200, qf, hf, qc);
    EXPECT_DOUBLE_EQ(qf, 123);
    EXPECT_DOUBLE_EQ(hf, 4.5);
}

// The trimmed impeller's curve lies between its bracketing curves, nearer the one whose diameter
// is nearer; equal brackets give the bracket itself, and a missing curve falls back to the other.
TEST(Rotacao, CurvaDoRotorDeProjetoEntreOsRotores)
{
    const std::vector<Ponto> L = {{0, 40}, {50, 38}, {100, 32}, {150, 22}};
    const std::vector<Ponto> U = {{0, 60}, {50, 57}, {100, 50}, {150, 38}, {180, 28}};
    double fim = 0;
    const auto meio = curvaRotorProjeto(L, U, 400, 500, 450, &fim);
    ASSERT_GE(meio.size(), 2u);
    EXPECT_GT(fim, L.back().x);
    EXPECT_LE(fim, U.back().x);
    for (const Ponto& p : meio) {
        if (p.x > L.back().x)
            continue;
        const double hL = valorSpline(L.data(), int(L.size()), p.x);
        const double hU = valorSpline(U.data(), int(U.size()), p.x);
        EXPECT_GT(p.y, hL - 1e-9) << p.x;
        EXPECT_LT(p.y, hU + 1e-9) << p.x;
    }
    const auto perto = curvaRotorProjeto(L, U, 400, 500, 490);
    EXPECT_GT(valorSpline(perto.data(), int(perto.size()), 50), valorSpline(meio.data(), int(meio.size()), 50));

    const struct { std::vector<Ponto> l, u; int dL, dU; const std::vector<Ponto>* esperado; } casos[] = {
        {L, U, 500, 500, &U},  // equal brackets: the bracket itself
        {{}, U, 400, 500, &U}, // no lower curve
        {L, {}, 400, 500, &L}, // no upper curve
    };
    for (const auto& c : casos) {
        const auto r = curvaRotorProjeto(c.l, c.u, c.dL, c.dU, 450, &fim);
        ASSERT_EQ(r.size(), c.esperado->size());
        EXPECT_DOUBLE_EQ(fim, c.esperado->back().x);
    }
}

// Catalogue curves reach the typed speed by the affinity laws, every point kept.
TEST(Rotacao, CurvaNaRotacaoDigitada)
{
    std::vector<Ponto> longa;
    for (int i = 0; i < 25; ++i)
        longa.push_back({i * 10.0, 100.0 - i});
    const auto v = curvaNaRotacao(longa, ModoEscala::Rotor, 3500, 1750);
    ASSERT_EQ(v.size(), 25u);
    EXPECT_DOUBLE_EQ(v.back().x, 240 / 2.0);
    EXPECT_DOUBLE_EQ(v.back().y, 76 / 4.0);
    EXPECT_DOUBLE_EQ(v[2].x, 10);
    EXPECT_DOUBLE_EQ(v[2].y, 98 / 4.0);
    EXPECT_TRUE(curvaNaRotacao({}, ModoEscala::Rotor, 3500, 1750).empty());
}
