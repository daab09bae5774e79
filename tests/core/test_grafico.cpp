/*
 * Checks the chart geometry and the operating point search against numbers worked out by hand. The
 * chart tests follow the path of the data: whole-number bounds become rounded scales, the scales
 * become a chart, and the chart turns base-unit values into pixels for grid lines, numbers,
 * markers and clipped curves. The sheet tests do the same for the upper and lower printed charts,
 * adding the NPSH and efficiency scales of the lower one. The last tests find where a pump curve
 * meets a system curve by bisection, first on plain arrays and then in the curve store. Pixel y
 * grows downwards throughout, so a higher head has a smaller y.
 */
#include "curves/Grafico.h"
#include "curves/PontoOperacao.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga::curvas;

namespace {

// Builds a chart that the test expects to be valid. The check is an EXPECT because gtest's ASSERT
// macros need a function returning void; on failure value_or hands back a default chart, so the
// caller goes on without reading an empty optional.
GraficoTela grafico(int hmin, int hmax, int qmin, int qmax, double qf = 1, double hf = 1)
{
    auto g = montaGraficoTela(hmin, hmax, qmin, qmax, qf, hf);
    EXPECT_TRUE(g.has_value());
    return g.value_or(GraficoTela{});
}

// y0 is the bottom edge of the frame, so the inside runs from y0 - h up to y0. Points exactly on
// an edge count as inside, which clipped curves rely on, and an empty polyline passes.
bool dentroDoQuadro(const GraficoTela& g, const Polilinha& l)
{
    for (const Pixel& p : l)
        if (p.x < g.quadro.x0 || p.x > g.quadro.x0 + g.quadro.w || p.y > g.quadro.y0 || p.y < g.quadro.y0 - g.quadro.h)
            return false;
    return true;
}

} // namespace

TEST(Grafico, ArredondaMetadesParaOPar)
{
    // The halves tell this rounding from the common half-away-from-zero kind: 0.5 gives 0 and 2.5
    // gives 2, where std::round would give 1 and 3. The other values are ordinary rounding to the
    // nearest.
    const std::pair<double, int> casos[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {20.83, 21}, {2.49, 2}, {-2.6, -3}};
    for (auto [v, esperado] : casos)
        EXPECT_EQ(arredondaPar(v), esperado) << v;
}

TEST(Grafico, EscalaDeAltura)
{
    struct Caso {
        int hmin, hmax;
        int Hmin, SH, nH;
        double Htop;
        int emin, emax;
    };
    // The span picks the step SH, then both ends move to multiples of it. For 23..87 the span 64
    // gives step 10, the start drops to 20, the top rises to 90 and 7 divisions result. A negative
    // start goes to the multiple nearer zero: -7 with step 5 gives -5.
    const Caso casos[] = {
        {23, 87, 20, 10, 7, 90, 20, 90},
        {0, 10, 0, 1, 10, 10, 0, 100},
        {0, 11, 0, 2, 6, 12, 0, 90},
        {0, 700, 0, 70, 10, 700, 0, 100},
        {0, 701, 0, 100, 7, 700, 20, 90},
        {5, 8, 5, 1, 3, 8, 15, 90},
        {0, 45, 0, 5, 9, 45, 10, 100},
        {-7, 30, -5, 5, 8, 35, 20, 100},
        // Eleven divisions: a whole step of 10 % (0 to 110), each number on its line.
        {5, 105, 0, 10, 11, 110, 0, 110},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hmin << ".." << c.hmax);
        auto e = escalaAltura(c.hmin, c.hmax);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Hmin, c.Hmin);
        EXPECT_EQ(e->SH, c.SH);
        EXPECT_EQ(e->nH, c.nH);
        EXPECT_DOUBLE_EQ(e->Htop, c.Htop);
        // hp is the head one pixel stands for. 200 / nH is an integer division on purpose of the
        // expected value: 7 divisions get 28 pixels each, so hp is 10 / 28 and the divisions fill
        // 196 of the 200 pixels.
        EXPECT_DOUBLE_EQ(e->hp, ((c.Htop - c.Hmin) / c.nH) / (200 / c.nH));
        // The efficiency scale depends on the number of head divisions alone, so that its numbers
        // can share the head lines. In these cases each division is a whole per cent: 6 divisions
        // of 0..90 are 15 % each, 3 divisions of 15..90 are 25 %.
        auto r = escalaRendimento(e->nH);
        EXPECT_EQ(r.Emin, c.emin);
        EXPECT_EQ(r.Emax, c.emax);
    }
    // 23..87: 28 pixels per division.
    EXPECT_EQ(200 / escalaAltura(23, 87)->nH, 28);
}

TEST(Grafico, PassosNosLimitesDasTabelas)
{
    // Pairs stand on both sides of each change of step. For heads the limit still belongs to the
    // smaller step: 10 gives 1 and 11 gives 2.
    const std::pair<int, int> altura[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 5}, {50, 5}, {51, 10}, {100, 10},
                                          {101, 20}, {200, 20}, {201, 30}, {300, 30}, {301, 40}, {400, 40}, {401, 50},
                                          {500, 50}, {501, 60}, {600, 60}, {601, 70}, {700, 70}, {701, 100}, {1000, 100},
                                          {1001, 200}, {2000, 200}, {2001, 300}, {3000, 300}, {3001, 500}, {5000, 500},
                                          {5001, 1000}};
    for (auto [d, passo] : altura)
        EXPECT_EQ(passoAltura(d), passo) << "head span " << d;
    // For flows the limit already belongs to the larger step, unlike the heads: 19 gives 1 and 20
    // gives 2.
    const std::pair<int, int> vazao[] = {{1, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 5}, {99, 5}, {100, 10}, {199, 10},
                                         {200, 20}, {399, 20}, {400, 50}, {999, 50}, {1000, 100}, {1999, 100},
                                         {2000, 200}, {3999, 200}, {4000, 500}, {9999, 500}, {10000, 1000}};
    for (auto [d, passo] : vazao)
        EXPECT_EQ(passoVazao(d), passo) << "flow span " << d;
}

TEST(Grafico, EscalaDeVazao)
{
    // SQ is the step in base units and fixes the number of divisions nQ; sQ is the rounded label
    // step in the displayed unit and DQ = nQ * sQ is the span drawn. For 0..250 there are 12
    // divisions, 250 / 12 = 20.83 rounds to 21 and DQ is 252. With factor 2 the same 12 divisions
    // get 10.42, rounded to 10, and DQ is 120.
    struct Caso {
        int qmin, qmax;
        double fator;
        int SQ, nQ, sQ, DQ;
    };
    const Caso casos[] = {
        {0, 250, 1, 20, 12, 21, 252},
        {0, 19, 1, 1, 19, 1, 19},
        {0, 250, 2, 20, 12, 10, 120},
        {10, 60, 1, 5, 10, 5, 50},
        {0, 400, 1, 50, 8, 50, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.qmin << ".." << c.qmax << " factor " << c.fator);
        auto e = escalaVazao(c.qmin, c.qmax, c.fator);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Qmin, c.qmin);
        EXPECT_EQ(e->SQ, c.SQ);
        EXPECT_EQ(e->nQ, c.nQ);
        EXPECT_EQ(e->sQ, c.sQ);
        EXPECT_EQ(e->DQ, c.DQ);
    }
}

TEST(Grafico, FaixasDegeneradasNaoDaoGrafico)
{
    // Equal or inverted bounds leave no span to divide, and a zero factor cannot convert to a
    // displayed unit. The result is then empty, so callers have to test it before use.
    EXPECT_FALSE(escalaAltura(5, 5));
    EXPECT_FALSE(escalaAltura(9, 5));
    EXPECT_FALSE(escalaVazao(100, 100, 1));
    EXPECT_FALSE(escalaVazao(0, 100, 0));
    EXPECT_FALSE(escalaVazao(0, 1, 10));   // label step rounds to 0
    // The bounds here are valid; the last argument, the head factor of 0, is what makes the whole
    // chart fail.
    EXPECT_FALSE(montaGraficoTela(0, 10, 0, 100, 1, 0));
}

TEST(Grafico, GradeENumerosDaTela)
{
    const GraficoTela g = grafico(23, 87, 0, 250);
    const GradeTela grade = gradeTela(g);
    ASSERT_EQ(grade.eixos.size(), 2u);
    EXPECT_EQ(grade.eixos[0], (Traco{{50, 280}, {570, 280}}));
    EXPECT_EQ(grade.eixos[1], (Traco{{50, 280}, {50, 80}}));

    // The origin is drawn as the head axis and not as a vertical, so 12 divisions give 12
    // verticals but 13 flow numbers and marks. The first stands at 50 + 520 / 12 = 93.3, rounded
    // to 93.
    ASSERT_EQ(grade.verticais.size(), 12u);
    EXPECT_EQ(grade.verticais.front(), (Traco{{93, 290}, {93, 80}}));
    EXPECT_EQ(grade.verticais.back(), (Traco{{570, 290}, {570, 80}}));

    // Here the base line is counted, so 7 divisions give 8 lines. The top one lies at 84, four
    // pixels under the frame edge at 80, because 200 / 7 is cut to 28.
    ASSERT_EQ(grade.horizontais.size(), 8u);
    // 28 pixels a division: each line where its head is drawn (20 m at 280, 90 m at 84).
    const int ys[] = {280, 252, 224, 196, 168, 140, 112, 84};
    for (int c = 0; c <= 7; ++c) {
        EXPECT_EQ(grade.horizontais[c], (Traco{{45, ys[c]}, {570, ys[c]}})) << c;
        EXPECT_EQ(grade.numerosAltura[c].pos, (Pixel{30, ys[c] - 5}));
        EXPECT_EQ(grade.numerosAltura[c].texto, std::to_string(20 + 10 * c));
    }
    ASSERT_EQ(grade.numerosVazao.size(), 13u);
    for (int d = 0; d <= 12; ++d)
        EXPECT_EQ(grade.numerosVazao[d].texto, std::to_string(21 * d));
    EXPECT_EQ(grade.marcasVazao[0], (Traco{{50, 280}, {50, 285}}));
    EXPECT_EQ(grade.numerosVazao[0].pos, (Pixel{45, 290}));
    EXPECT_EQ(grade.numerosVazao[12].pos, (Pixel{565, 290}));

    const GradeRendimento r = gradeRendimento(g);
    EXPECT_EQ(r.eixo, (Traco{{570, 280}, {570, 80}}));
    ASSERT_EQ(r.numeros.size(), 8u);
    // These texts equal the head numbers only because 23..87 gives both scales the range 20..90.
    // With other bounds the two columns differ, although they still share their lines.
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(r.numeros[c].texto, std::to_string(20 + 10 * c)) << c;
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(r.numeros[c].pos, (Pixel{580, ys[c] - 10})) << c;   // on the head line of its efficiency
}

// Each number of every axis is the value of the line it stands on, in the unit standard shown: a
// US chart of 25 to 70 m (82 to 230 ft) is numbered 80, 100 … 240 ft on the lines of those heads,
// never 82, 98 … 229 ft rounded from metres, and the duty head of 164 ft lies between 160 and 180.
TEST(Grafico, CadaNumeroEOValorDaSuaLinha)
{
    // qf and hf are base units per displayed unit: 0.3048 m in a foot, 3.6 m³/h in a litre per
    // second. Multiplying a shown number by its factor gives the base value, which the checks
    // below feed back to the chart.
    const struct {
        int hmin, hmax, qmin, qmax;
        double qf, hf;
    } casos[] = {{25, 70, 0, 120, 0.22712471, 0.3048}, {23, 87, 0, 250, 1, 1}, {25, 70, 0, 120, 3.6, 1},
                 {0, 45, 0, 19, 3.6, 1}, {5, 12, 10, 60, 0.22712471, 0.3048}, {0, 11, 0, 30, 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hmin << ".." << c.hmax << " qf " << c.qf << " hf " << c.hf);
        const GraficoTela g = grafico(c.hmin, c.hmax, c.qmin, c.qmax, c.qf, c.hf);
        const GradeTela grade = gradeTela(g);
        ASSERT_EQ(grade.numerosAltura.size(), grade.horizontais.size());
        for (std::size_t i = 0; i < grade.numerosAltura.size(); ++i) {
            const Rotulo& r = grade.numerosAltura[i];
            EXPECT_EQ(r.texto, std::to_string(static_cast<int>(r.valor)));
            // The number goes back to metres and through the chart's own mapping, and must hit the
            // line it labels. A label merely rounded after the line was placed would land on
            // another pixel wherever the rounding is large enough.
            EXPECT_EQ(g.yAltura(r.valor * c.hf), grade.horizontais[i].de.y) << r.texto;
            EXPECT_EQ(r.pos.y, grade.horizontais[i].de.y - 5);
        }
        ASSERT_EQ(grade.numerosVazao.size(), grade.marcasVazao.size());
        for (std::size_t i = 0; i < grade.numerosVazao.size(); ++i) {
            const Rotulo& r = grade.numerosVazao[i];
            EXPECT_EQ(r.texto, std::to_string(static_cast<int>(r.valor)));
            EXPECT_EQ(g.x(r.valor * c.qf), grade.marcasVazao[i].de.x) << r.texto;
            // The first number stands at the origin, which has a mark but no vertical, so number i
            // belongs to vertical i - 1.
            if (i > 0) {
                EXPECT_EQ(grade.verticais[i - 1].de.x, grade.marcasVazao[i].de.x);
            }
        }
        // The efficiency numbers: whole per cent, on the head lines, where their efficiency is drawn.
        const GradeRendimento e = gradeRendimento(g);
        ASSERT_EQ(e.numeros.size(), grade.horizontais.size());
        for (std::size_t i = 0; i < e.numeros.size(); ++i) {
            EXPECT_EQ(e.numeros[i].pos.y + 10, grade.horizontais[i].de.y);
            EXPECT_EQ(g.yRendimento(e.numeros[i].valor), grade.horizontais[i].de.y);
        }
        // The frame still covers the bounds.
        EXPECT_LE(g.alturaInicio(), c.hmin + 1e-9);
        EXPECT_GE(g.alturaTopo(), c.hmax - 1e-9);
    }
    const GradeTela us = gradeTela(grafico(25, 70, 0, 120, 0.22712471, 0.3048));
    std::vector<std::string> pes;
    for (const Rotulo& r : us.numerosAltura)
        pes.push_back(r.texto);
    EXPECT_EQ(pes, (std::vector<std::string>{"80", "100", "120", "140", "160", "180", "200", "220", "240"}));
    // The same head lands on the same height of its frame whatever the unit it is numbered in.
    const GraficoTela pesG = grafico(25, 70, 0, 120, 0.22712471, 0.3048);
    const int y164 = pesG.yAltura(164 * 0.3048);
    // Eight divisions get 25 pixels each, so 164 ft is 4.2 divisions above 80 ft, at y 175. That
    // is above the 160 ft line at 180 and below the 180 ft line at 155, hence the reversed
    // comparisons.
    EXPECT_LT(y164, pesG.yAltura(160 * 0.3048));
    EXPECT_GT(y164, pesG.yAltura(180 * 0.3048));
}

TEST(Grafico, PontoEmUnidadesBaseParaPixel)
{
    // Q and H are in base units whatever qf is. yE equals the y of the head because each case uses
    // the same number for H and E and both scales run from 20 to 90.
    struct Caso {
        double qf;
        double Q, H, E;
        Pixel esperado;
        int yE;
    };
    const Caso casos[] = {
        {1, 0, 20, 20, {50, 280}, 280},
        {1, 125, 55, 55, {308, 182}, 182},   // 125 * 520 / 252 = 257.9; 35 / (10 / 28) = 98
        {1, 252, 90, 90, {570, 84}, 84},   // 7 divisions of 28 pixels: the top is 196 pixels up
        {2, 120, 20, 20, {310, 280}, 280},   // 60 display units of a 120-unit span
    };
    for (const Caso& c : casos) {
        const GraficoTela g = grafico(23, 87, 0, 250, c.qf);
        EXPECT_EQ(g.pixel(c.Q, c.H), c.esperado) << c.Q;
        EXPECT_EQ(g.yRendimento(c.E), c.yE) << c.E;
    }
}

TEST(Grafico, Marcadores)
{
    // The marker is two ticks of 5 pixels, left and down from the point. A and B use different
    // letter offsets, so the letters stay apart even if both mark the same pixel.
    const Marcador a = marcador({300, 150}, 'A');
    EXPECT_EQ(a.esquerda, (Traco{{300, 150}, {295, 150}}));
    EXPECT_EQ(a.abaixo, (Traco{{300, 150}, {300, 155}}));
    EXPECT_EQ(a.letra, (Pixel{315, 140}));
    EXPECT_EQ(marcador({300, 150}, 'B').letra, (Pixel{305, 155}));
    // Legend lines count from 1: the first is 50 pixels under the base line at 280, and each
    // further one adds 20.
    EXPECT_EQ(legenda(QuadroTela{}, 1), (Pixel{50, 330}));
    EXPECT_EQ(legenda(QuadroTela{}, 2), (Pixel{50, 350}));
}

TEST(Grafico, AmostragemDasCurvas)
{
    // The knots lie on H = 50 - 0.0025 Q². Six knots make five intervals, and the expected counts
    // are one starting point plus the samples of each interval: 9 for Limite, 20 for the other two
    // styles. Projeto stops 0.01 before the last knot.
    const Ponto nos[] = {{0, 50}, {20, 49}, {40, 46}, {60, 41}, {80, 34}, {100, 25}};
    struct Caso {
        EstiloCurva estilo;
        std::size_t pontos;
        double ultimoX;
    };
    const Caso casos[] = {
        {EstiloCurva::Limite, 1 + 5 * 9, 100},
        {EstiloCurva::Projeto, 1 + 5 * 20, 99.99},
        {EstiloCurva::Rendimento, 1 + 5 * 20, 100},
    };
    for (const Caso& c : casos) {
        const auto v = amostraCurva(nos, 6, c.estilo);
        ASSERT_EQ(v.size(), c.pontos);
        EXPECT_DOUBLE_EQ(v.front().x, 0);
        EXPECT_DOUBLE_EQ(v.front().y, 50);
        EXPECT_NEAR(v.back().x, c.ultimoX, 1e-9);
    }
    // Bounding style: the 4th sample of the first interval is at 3/19 of it.
    const auto v = amostraCurva(nos, 6, EstiloCurva::Limite);
    EXPECT_NEAR(v[1].x, 20.0 * 3 / 19, 1e-9);
    EXPECT_TRUE(amostraCurva(nos, 1, EstiloCurva::Limite).empty());
}

TEST(Grafico, CurvasRecortadasAoQuadro)
{
    // Head 0..50 (SH 5, 10 divisions, 0.25 m per pixel), flow 0..250 (DQ 252).
    const GraficoTela g = grafico(0, 50, 0, 250);
    // The expected pixels below depend on 10 divisions of 20 pixels, so another scale ends the
    // test here.
    ASSERT_EQ(g.altura.nH, 10);

    struct Caso {
        const char* nome;
        std::vector<Ponto> pontos;
        std::vector<Polilinha> esperado;
    };
    // Cuts are made on the segment itself, not by dropping its outer points. From (0, 100) to
    // (250, 0) the head is 50 at Q 125, so the line starts at x = 50 + 125 * 520 / 252 = 308 on
    // the top edge. A curve that leaves and returns becomes two polylines, cut at Q 25 and Q 175.
    // The right edge is at flow 252, not at the bound 250.
    const Caso casos[] = {
        {"inside", {{0, 40}, {125, 30}}, {{{50, 120}, {308, 160}}}},
        {"leaves through the top", {{0, 100}, {250, 0}}, {{{308, 80}, {566, 280}}}},
        {"starts left of the head axis", {{-125, 10}, {125, 10}}, {{{50, 240}, {308, 240}}}},
        {"entirely above", {{0, 60}, {250, 70}}, {}},
        {"out and back in", {{0, 40}, {100, 80}, {200, 40}}, {{{50, 120}, {102, 80}}, {{411, 80}, {463, 120}}}},
        {"beyond the right edge", {{200, 20}, {300, 20}}, {{{463, 200}, {570, 200}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto linhas = polilinhaAltura(g, c.pontos);
        ASSERT_EQ(linhas.size(), c.esperado.size());
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i], c.esperado[i]);
            EXPECT_TRUE(dentroDoQuadro(g, linhas[i]));
        }
    }
    // A sampled curve partly above the frame stays inside it.
    const Ponto nos[] = {{0, 70}, {50, 60}, {100, 45}, {150, 30}, {200, 10}, {250, -10}};
    // The last knot has a negative head, so this curve also leaves through the bottom of the
    // frame.
    for (const auto& l : polilinhaAltura(g, amostraCurva(nos, 6, EstiloCurva::Projeto)))
        EXPECT_TRUE(dentroDoQuadro(g, l));
    // Efficiency above 100 % is clipped at the top of the efficiency scale (0..100 for 10 divisions).
    const auto rend = polilinhaRendimento(g, {{0, 50}, {125, 150}});
    ASSERT_EQ(rend.size(), 1u);
    EXPECT_EQ(rend[0].back().y, 80);
}

TEST(Grafico, AreasEOrigensDaFolha)
{
    // X0 and Y0 are the lower left corner of the plot, with W to the right and Hh upwards. The
    // moldura lists left, top, right and bottom; in both cases the lower frame starts 60 units
    // under the end of the upper one.
    struct Caso {
        Retangulo area;
        CaixaGrafico sup, inf;
    };
    const Caso casos[] = {
        {kAreaPadrao, {645, 3300, 3340, 1670, {200, 1400, 4650, 3979}}, {645, 5480, 3340, 1280, {200, 4039, 4650, 6150}}},
        {kAreaFax, {2445, 2960, 1840, 1370, {2200, 1400, 4650, 3507}}, {2445, 4915, 1840, 1050, {2200, 3567, 4650, 5300}}},
    };
    for (const Caso& c : casos) {
        const CaixasFolha f = caixasFolha(c.area);
        for (const auto& [obtida, esperada] : {std::pair{f.superior, c.sup}, std::pair{f.inferior, c.inf}}) {
            EXPECT_EQ(obtida.X0, esperada.X0);
            EXPECT_EQ(obtida.Y0, esperada.Y0);
            EXPECT_EQ(obtida.W, esperada.W);
            EXPECT_EQ(obtida.Hh, esperada.Hh);
            EXPECT_EQ(obtida.moldura, esperada.moldura);
        }
    }
    // Plot extents of the standard area.
    const CaixasFolha f = caixasFolha(kAreaPadrao);
    EXPECT_EQ(f.superior.X0 + f.superior.W, 3985);
    EXPECT_EQ(f.superior.Y0 - f.superior.Hh, 1630);
    EXPECT_EQ(f.inferior.Y0 - f.inferior.Hh, 4200);
}

TEST(Grafico, AlargamentoDaEscalaNPSH)
{
    struct Caso {
        int hmin, hmax;
        int selecao, linha;   // resulting Hmax
    };
    // Hmax becomes Hmin plus the first width of 5, 10, 15, 20, 30 or 50 that ends strictly above
    // the given maximum: from 2, a maximum of 6 gives 7 but 7 already gives 12. The last width is
    // used even when too small, so 90 gives 52. LinhaGravada stops at width 20.
    const Caso casos[] = {
        {0, 0, 5, 5},     {2, 6, 7, 7},     {2, 7, 12, 12},   {2, 9, 12, 12},   {2, 12, 17, 17},
        {2, 16, 17, 17},  {2, 17, 22, 22},  {2, 21, 22, 22},  {2, 22, 32, 22},  {2, 31, 32, 22},
        {2, 32, 52, 22},  {2, 40, 52, 22},  {2, 90, 52, 22},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hmin << ".." << c.hmax);
        EXPECT_EQ(alargaNPSH(c.hmin, c.hmax).Hmin, c.hmin);
        EXPECT_EQ(alargaNPSH(c.hmin, c.hmax, TipoFolha::Selecao).Hmax, c.selecao);
        EXPECT_EQ(alargaNPSH(c.hmin, c.hmax, TipoFolha::LinhaGravada).Hmax, c.linha);
    }
    // Header bounds are moved to the duty speed and shown in the head unit before rounding.
    const EscalaNPSH e = escalaNPSH(1.0, 3.0, 0.5, 1.0);   // 3.03 .. 9.09 -> 3 .. 9 -> 3 .. 13
    EXPECT_EQ(e.Hmin, 3);
    EXPECT_EQ(e.Hmax, 13);
    // The rounded maximum 30 equals 10 + 20, and an equal end is not enough, so the scale takes
    // the next width and ends at 40.
    const EscalaNPSH p = escalaNPSH(3.0, 9.0, 1.0, 0.3048);   // 9.84 .. 29.53 -> 10 .. 30 -> 10 .. 40
    EXPECT_EQ(p.Hmin, 10);
    EXPECT_EQ(p.Hmax, 40);
}

TEST(Grafico, NPSHImpresso)
{
    struct Caso {
        double npsh, r, hf, esperado;
    };
    // The NPSH is divided by the speed ratio to the power 1.6, then the margin is added in metres,
    // and only then is the sum converted to the displayed unit. An NPSH of zero therefore still
    // prints the margin.
    const Caso casos[] = {
        {2.0, 0.5, 1.0, 2.0 / std::pow(0.5, 1.6) + 0.5},
        {2.0, 1.0, 1.0, 2.5},
        // The margin is 0,5 m in every unit: 10 ft of NPSH required print 10 ft + 0,5 m.
        {3.048, 1.0, 0.3048, (3.048 + 0.5) / 0.3048},
        {0.0, 0.5, 1.0, 0.5},
        {0.0, 1.0, 0.3048, 0.5 / 0.3048},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(npshImpresso(c.npsh, c.r, c.hf), c.esperado, 1e-12);
    EXPECT_NEAR(npshImpresso(2.0, 0.5, 1.0), 6.56, 0.005);
    EXPECT_NEAR(fatorNPSH(0.5), std::pow(0.5, 1.6), 1e-15);
    const Ponto p = npshParaImpresso({100, 2.0}, 0.5, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(p.x, 200);
    EXPECT_NEAR(p.y, 6.56, 0.005);
    // Flow is divided by the speed ratio and by the flow factor, which cancel here: 100 / 0.5 / 2
    // = 100. The efficiency takes only its own factor, 70 * 0.9 = 63.
    const Ponto e = rendimentoParaImpresso({100, 70}, 0.5, 2.0, 0.9);
    EXPECT_DOUBLE_EQ(e.x, 100);
    EXPECT_DOUBLE_EQ(e.y, 63);
}

TEST(Grafico, JanelasDeRendimento)
{
    struct Caso {
        std::vector<double> c1, c2;
        double fator;
        JanelaRendimento esperada;
    };
    // The highest efficiency of both curves, times the factor and rounded, chooses the window: up
    // to 60 gives 10..60, up to 80 gives 30..80, above that 40..90. The peak can stand anywhere in
    // the list, and each window is 50 wide, giving five divisions of 10.
    const Caso casos[] = {
        {{30, 55, 60.4, 50}, {}, 1, {10, 60}},
        {{30, 55, 60.6, 50}, {}, 1, {30, 80}},
        {{40, 82, 70}, {}, 1, {40, 90}},
        {{80.4}, {}, 1, {30, 80}},
        {{80.5}, {}, 1, {30, 80}},   // halves to the even neighbour: 80
        {{80.6}, {}, 1, {40, 90}},
        {{}, {}, 1, {10, 60}},       // no curve stored
        {{50}, {70}, 1, {30, 80}},   // the upper bracket's peak decides
        {{85}, {50}, 1, {40, 90}},   // the lower bracket's window stays
        {{70}, {}, 0.9, {30, 80}},   // 63 after the efficiency factor
        {{70}, {}, 0.85, {10, 60}},  // 59.5 -> 60
    };
    for (const Caso& c : casos)
        EXPECT_EQ(janelaRendimento(c.c1, c.c2, c.fator), c.esperada);

    // The window labels: 10, 20 ... 60 (30 ... 80, 40 ... 90).
    for (JanelaRendimento j : {JanelaRendimento{10, 60}, JanelaRendimento{30, 80}, JanelaRendimento{40, 90}}) {
        GraficoInferior g{caixasFolha(kAreaPadrao).inferior, 0, 100, {}, j};
        const GradeInferior grade = gradeInferior(g);
        ASSERT_EQ(grade.numerosRendimento.size(), 6u);
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(grade.numerosRendimento[i].texto, std::to_string(j.inferior + 10 * i));
    }
}

TEST(Grafico, GradeEPontosDoGraficoInferior)
{
    // alargaNPSH(2, 9) gives 2..12, so each of the five divisions is 2 m of NPSH, 10 % of
    // efficiency and 1280 / 5 = 256 units of height. NPSH 7 and efficiency 55 are both mid-scale
    // and share y 4840.
    GraficoInferior g{caixasFolha(kAreaPadrao).inferior, 0, 300, alargaNPSH(2, 9), {30, 80}};
    const GradeInferior grade = gradeInferior(g);
    const int ys[] = {5480, 5224, 4968, 4712, 4456, 4200};
    const char* npsh[] = {"2.00", "4.00", "6.00", "8.00", "10.00", "12.00"};
    ASSERT_EQ(grade.horizontais.size(), 6u);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(yDivisao(g.caixa, i), ys[i]);
        EXPECT_EQ(grade.horizontais[i], (Traco{{615, ys[i]}, {4065, ys[i]}}));
        EXPECT_EQ(grade.numerosNPSH[i].texto, npsh[i]);
        EXPECT_EQ(grade.numerosNPSH[i].pos, (Pixel{465, ys[i] - 5}));
        EXPECT_EQ(grade.numerosRendimento[i].pos, (Pixel{4085, ys[i] - 10}));
    }
    EXPECT_EQ(grade.eixoRendimento, (Traco{{3985, 5480}, {3985, 4200}}));

    EXPECT_EQ(g.pixelNPSH(0, 2), (Pixel{645, 5480}));
    EXPECT_EQ(g.pixelNPSH(300, 12), (Pixel{3985, 4200}));
    EXPECT_EQ(g.pixelNPSH(150, 7), (Pixel{2315, 4840}));
    EXPECT_EQ(g.pixelRendimento(150, 55), (Pixel{2315, 4840}));

    // Curves outside the lower chart are clipped to its plot.
    const auto linhas = polilinhaNPSH(g, {{0, 1}, {300, 20}});
    ASSERT_EQ(linhas.size(), 1u);
    for (const Pixel& p : linhas[0]) {
        EXPECT_GE(p.x, 645);
        EXPECT_LE(p.x, 3985);
        EXPECT_GE(p.y, 4200);
        EXPECT_LE(p.y, 5480);
    }
    EXPECT_EQ(linhas[0].front().y, 5480);
    EXPECT_EQ(linhas[0].back().y, 4200);
    // A curve wholly above the 30..80 window gives no polyline at all, rather than one flattened
    // along the edge.
    EXPECT_TRUE(polilinhaRendimento(g, {{0, 90}, {300, 95}}).empty());
}

// --- operating point -----------------------------------------------------------------------

namespace {

// Pump curve H = 100 - 0.002 Q² at 0, 40 ... 200 m³/h.
std::vector<Ponto> bombaParabola()
{
    std::vector<Ponto> v;
    // Steps of 40 are exact in a double, so the loop does reach 200 and gives six points.
    for (double q = 0; q <= 200; q += 40)
        v.push_back({q, 100 - 0.002 * q * q});
    return v;
}

// System curve H = h0 + k Q² at 0, s, 2s ... 5s.
PontosSistema sistema(double h0, double k, double s = 40)
{
    PontosSistema p{};
    for (int i = 0; i < 6; ++i)
        p[static_cast<std::size_t>(i)] = {i * s, h0 + k * (i * s) * (i * s)};
    return p;
}

} // namespace

TEST(PontoOperacao, BisseccaoNosCruzamentos)
{
    const auto bomba = bombaParabola();
    struct Caso {
        const char* nome;
        PontosSistema sis;
        double Q;
        int iteracoes;
        bool convergiu;
        int n;   // points of the cut pump curve
    };
    // The search interval is 0..200 and stops once the two heads differ by less than 0.05 m.
    // Without a hit the count ends at 10 and the flow is the middle of the last interval, 200 /
    // 1024 wide, hence 200 / 2048 from its end. The cut curve keeps the pump points below Q and
    // adds the found point: 0, 40, 80, 120 and 141.4 make n = 5.
    const Caso casos[] = {
        // 100 - 0.002 Q² = 20 + 0.002 Q² at Q = 141.42; the eighth midpoint is within 0.05 m.
        {"crossing inside", sistema(20, 0.002), 141.40625, 8, true, 5},
        // The first midpoint (100) is already the crossing.
        {"met at the first midpoint", sistema(20, 0.006), 100, 1, true, 4},
        // Shut-off heads equal: the crossing is at the first system flow.
        {"crossing at the first point", sistema(100, 0.001), 3.125, 6, true, 2},
        // The system meets the pump at its last point (200, 20): ten halvings end 200 / 2048 short.
        {"crossing at the last point", sistema(0, 0.0005), 200 - 200.0 / 2048, 10, false, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto p = Ponto_Operacao(bomba.data(), static_cast<int>(bomba.size()), c.sis);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->Q, c.Q, 1e-9);
        EXPECT_EQ(p->iteracoes, c.iteracoes);
        EXPECT_EQ(p->convergiu, c.convergiu);
        // H is read on the system curve. The coefficient comes from the first two system points,
        // which are 40 m³/h apart starting at zero, so 1600 is 40².
        EXPECT_NEAR(p->H, c.sis[0].y + (c.sis[1].y - c.sis[0].y) / 1600 * p->Q * p->Q, 1e-6);
        EXPECT_EQ(p->n, c.n);
        EXPECT_DOUBLE_EQ(p->pontos[static_cast<std::size_t>(p->n - 1)].x, p->Q);
        // The added last point carries the pump head Hp and not the system head H; the two can
        // differ slightly.
        EXPECT_DOUBLE_EQ(p->pontos[static_cast<std::size_t>(p->n - 1)].y, p->Hp);
        if (c.convergiu) {
            EXPECT_LT(std::abs(p->H - p->Hp), 0.05);
        }
    }
}

TEST(PontoOperacao, SemCruzamentoNaoHaPonto)
{
    const auto bomba = bombaParabola();
    const int m = static_cast<int>(bomba.size());
    struct Caso {
        const char* nome;
        PontosSistema sis;
        double Qbisseccao;   // where the plain bisection ends
    };
    const Caso casos[] = {
        {"system above the pump curve", sistema(120, 0.002), 0 + 200.0 / 2048},
        {"system below the pump curve", sistema(5, 0.0001), 200 - 200.0 / 2048},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(curvasCruzam(bomba.data(), m, c.sis));
        EXPECT_FALSE(Ponto_Operacao(bomba.data(), m, c.sis));
        // Bisection alone still returns a flow, pushed towards one end of the range, when the
        // curves never meet. convergiu cannot replace the crossing test: it is also false for the
        // valid crossing at the last pump point in the test above.
        const auto b = bisseccaoOperacao(bomba.data(), m, c.sis);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->iteracoes, 10);
        EXPECT_FALSE(b->convergiu);
        EXPECT_NEAR(b->Q, c.Qbisseccao, 1e-9);
    }
    // A pump curve ending before the first system flow, or with one point, gives nothing.
    PontosSistema depois = sistema(20, 0.002);
    // The shift makes the system start at 300, past the last pump flow of 200, so the two ranges
    // share no flow.
    for (auto& q : depois)
        q.x += 300;
    EXPECT_FALSE(curvasCruzam(bomba.data(), m, depois));
    EXPECT_FALSE(Ponto_Operacao(bomba.data(), m, depois));
    EXPECT_FALSE(Ponto_Operacao(bomba.data(), 1, sistema(20, 0.002)));
    EXPECT_FALSE(bisseccaoOperacao(bomba.data(), 1, sistema(20, 0.002)));
}

TEST(PontoOperacao, NoArmazemDeCurvas)
{
    const auto bomba = bombaParabola();
    vortiga::hidraulica::ArmazemCurvas a;
    // c3 refers to the curve inside the store, so the later checks see what Ponto_Operacao writes
    // there. Slot 44 starts at 200 to show that a failed search leaves it alone.
    auto& c3 = a.curva(3);
    c3.define(bomba);
    c3.slot(44) = 200;

    EXPECT_FALSE(Ponto_Operacao(a, sistema(120, 0.002)));
    EXPECT_EQ(c3.n, 6);
    EXPECT_DOUBLE_EQ(c3.slot(44), 200);

    const auto p = Ponto_Operacao(a, sistema(20, 0.002));
    ASSERT_TRUE(p);
    EXPECT_EQ(c3.n, 5);
    EXPECT_DOUBLE_EQ(c3.slot(44), 141.40625);
    EXPECT_DOUBLE_EQ(c3.p[4].x, 160);   // the store keeps its points; only count and slot 44 change
}

TEST(Grafico, TruncaParaZeroENaoFinitoDaZero)
{
    // Fractions are dropped towards zero, so -2.9 gives -2 where arredondaPar would give -3. NaN
    // and the infinities need their own answer because converting them to int is undefined in C++.
    const std::pair<double, int> casos[] = {{2.9, 2},   {-2.9, -2}, {0.0, 0}, {NAN, 0},
                                            {INFINITY, 0}, {-INFINITY, 0}};
    for (const auto& [v, esperado] : casos)
        EXPECT_EQ(truncInt(v), esperado) << v;
}

TEST(Grafico, TrechoDaCurvaPassaPeloPonto)
{
    // A straight curve H = 100 - Q scaled through (40, 90): the curve gives 60 there, factor 1.5.
    const Ponto reta[] = {{0, 100}, {50, 50}, {100, 0}};
    // The last argument is the half width in flow: 10 around 40 gives samples from 30 to 50. All
    // heads are multiplied by the ratio of wanted to actual head at that flow, 90 / 60 = 1.5.
    const std::vector<Ponto> t = trechoPorPonto(reta, 3, {40, 90}, 10);
    ASSERT_EQ(t.size(), 20u);
    EXPECT_DOUBLE_EQ(t.front().x, 30);
    EXPECT_DOUBLE_EQ(t.back().x, 50);
    for (const Ponto& p : t)
        EXPECT_NEAR(p.y, 1.5 * (100 - p.x), 1e-9) << p.x;

    struct Caso {
        const char* nome;
        int n;
        Ponto por;
    };
    // At flow 100 the line has head 0, so no factor can lift it to 30; one knot has no interval to
    // evaluate. Both give an empty list.
    const Caso vazios[] = {{"curve is zero at the point", 3, {100, 30}}, {"a single knot", 1, {40, 90}}};
    for (const Caso& c : vazios)
        EXPECT_TRUE(trechoPorPonto(reta, c.n, c.por, 10).empty()) << c.nome;
}
