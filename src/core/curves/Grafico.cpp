/*
 * Turns pump data into chart geometry: axis scales, grid lines with their numbers, and curves as
 * clipped pixel polylines; nothing is drawn here. There are two families, the screen chart and the
 * printed sheet with its upper and lower boxes. In both, bounds are first turned into a scale, the
 * scale maps values to unrounded offsets from the lower left corner of the plot, the offsets are
 * clipped to the box, and rounding to pixels comes last. The scale therefore has to be built
 * before any grid or curve, because grid and curves read the same scale and line up through it.
 */
#include "curves/Grafico.h"

#include "hydraulics/Selecao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vortiga::curvas {


int arredondaPar(double v)
{
    const double f = std::floor(v);
    const double resto = v - f;
    double r = f;
    if (resto > 0.5)
        r = f + 1;
    else if (resto == 0.5)
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1;
    return static_cast<int>(r);
}

// Cuts towards zero, and gives 0 for NaN or infinity, which could not be cast to int.
int truncInt(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }

namespace {

// Raises v by 1 until it is a multiple of n.
int ateMultiplo(int v, int n)
{
    // Ends after at most n - 1 steps, for negative v too, as the remainder then climbs to 0: -7
    // with n = 5 stops at -5. n must be positive.
    while (v % n != 0)
        ++v;
    return v;
}

std::string inteiro(int v) { return std::to_string(v); }

std::string fixo2(double v)
{
    char buf[64];
    // The precision sets the two decimals (7 gives 7.00); a width of 2 never pads, as the text is
    // always longer.
    std::snprintf(buf, sizeof buf, "%2.2f", v);
    return buf;
}

// Moves clipped offsets to the device. Offsets grow upwards from the origin (x0, y0) while pixel
// rows grow downwards, hence the subtraction in y.
std::vector<Polilinha> paraPixels(const std::vector<std::vector<Ponto>>& pedacos, int x0, int y0)
{
    std::vector<Polilinha> out;
    out.reserve(pedacos.size());
    for (const auto& pedaco : pedacos) {
        Polilinha l;
        l.reserve(pedaco.size());
        for (const Ponto& p : pedaco)
            l.push_back({x0 + arredondaPar(p.x), y0 - arredondaPar(p.y)});
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace

// --- screen chart ----------------------------------------------------------------------------

int passoAltura(int d)
{
    // The steps keep an axis at ten divisions or fewer up to a range of 5000; beyond that the step
    // stays at 1000 and the number of divisions grows with the range.
    if (d <= 10) return 1;
    if (d <= 20) return 2;
    if (d <= 50) return 5;
    if (d <= 100) return 10;
    if (d <= 200) return 20;
    if (d <= 300) return 30;
    if (d <= 400) return 40;
    if (d <= 500) return 50;
    if (d <= 600) return 60;
    if (d <= 700) return 70;
    if (d <= 1000) return 100;
    if (d <= 2000) return 200;
    if (d <= 3000) return 300;
    if (d <= 5000) return 500;
    return 1000;
}

int passoVazao(int d)
{
    if (d < 20) return 1;
    if (d < 40) return 2;
    if (d < 100) return 5;
    if (d < 200) return 10;
    if (d < 400) return 20;
    if (d < 1000) return 50;
    if (d < 2000) return 100;
    if (d < 4000) return 200;
    if (d < 10000) return 500;
    return 1000;
}

// Fits the head axis to whole steps and whole pixels. Bounds 12 to 35 have d = 23 and step 5, so 5
// divisions, plus one because 12 is off the step; the axis then runs from 10 to 40. An empty range
// or a plot too low for one pixel per division gives nothing.
std::optional<EixoAltura> escalaAltura(int Hmin, int Hmax, int h)
{
    const int d = Hmax - Hmin;
    if (d <= 0 || h <= 0)
        return std::nullopt;
    EixoAltura e;
    e.SH = passoAltura(d);
    if (d <= 10)
        e.nH = d;
    else
        e.nH = truncInt((static_cast<double>(d) / e.SH + 0.5) * e.SH) / e.SH;
    // The start is lowered to a multiple of the step below, so one more division makes up for the
    // part added at the bottom.
    if (Hmin % e.SH != 0)
        ++e.nH;
    e.Hmin = e.SH * (Hmin / e.SH);
    e.Htop = e.Hmin + static_cast<double>(e.SH) * e.nH;
    // Whole pixels per division. The remainder of h stays unused above the top line: h = 400 with
    // 6 divisions gives 66 pixels each, 396 in all. escalaRendimento repeats this division, so
    // both scales share the grid lines.
    const int pixDiv = h / e.nH;
    if (pixDiv <= 0)
        return std::nullopt;
    // Axis units per pixel, the divisor that dyAltura uses.
    e.hp = ((e.Htop - e.Hmin) / e.nH) / pixDiv;
    return e;
}

// Fits the flow axis, starting at Qmin itself, with no lowering to a multiple of the step. The
// span DQ is rebuilt from the rounded step, so it can differ from Qmax - Qmin: 0 to 137 has step
// 10, 14 divisions and a DQ of 140.
std::optional<EixoVazao> escalaVazao(int Qmin, int Qmax, double qFator)
{
    const int d = Qmax - Qmin;
    if (d <= 0 || !(qFator > 0))
        return std::nullopt;
    EixoVazao e;
    e.Qmin = Qmin;
    e.Qmax = Qmax;
    e.Q_Fator = qFator;
    e.SQ = passoVazao(d);
    // Adding 0.4 instead of 0.5 makes a further division harder to get: 134 with step 10 gives
    // trunc(138) / 10 = 13, while 137 gives trunc(141) / 10 = 14.
    e.nQ = truncInt((static_cast<double>(d) / e.SQ + 0.4) * e.SQ) / e.SQ;
    if (e.nQ <= 0)
        return std::nullopt;
    // The step can round to 0 when qFator is large against the range; the DQ test below catches
    // that before anything divides by DQ.
    e.sQ = arredondaPar(static_cast<double>(Qmax - Qmin) / qFator / e.nQ);
    e.DQ = e.sQ * e.nQ;
    if (e.DQ <= 0)
        return std::nullopt;
    return e;
}

// Picks a per cent range that splits into whole numbers over the head axis's nH divisions, since
// both axes share the horizontal lines: 6 divisions take 0 to 90 in steps of 15, 8 take 20 to 100
// in steps of 10.
EixoRendimento escalaRendimento(int nH, int h)
{
    EixoRendimento e;
    switch (nH) {
    case 3: e.Emin = 15; e.Emax = 90; break;
    case 6: e.Emin = 0; e.Emax = 90; break;
    case 7: e.Emin = 20; e.Emax = 90; break;
    case 8: e.Emin = 20; e.Emax = 100; break;
    case 9: e.Emin = 10; e.Emax = 100; break;
    default: e.Emin = 0; e.Emax = 100; break;
    }
    // A whole step of per cent: the top is raised to the next multiple of the divisions.
    if (nH > 0 && (e.Emax - e.Emin) % nH != 0)
        e.Emax = e.Emin + nH * ((e.Emax - e.Emin) / nH + 1);
    if (nH > 0 && h / nH > 0)
        e.ep = (static_cast<double>(e.Emax - e.Emin) / nH) / (h / nH);
    return e;
}

// Takes a flow in base units, converts it to the shown unit and returns an unrounded offset in
// pixels. The x and y methods round it, whereas the polylines clip it first.
double GraficoTela::dxVazao(double Q) const
{
    return (Q / vazao.Q_Fator - vazao.Qmin) * (static_cast<double>(quadro.w) / vazao.DQ);
}
double GraficoTela::dyAltura(double H) const { return (H / H_Fator - altura.Hmin) / altura.hp; }
double GraficoTela::dyRendimento(double E) const { return (E - rendimento.Emin) / rendimento.ep; }
int GraficoTela::x(double Q) const { return quadro.x0 + arredondaPar(dxVazao(Q)); }
int GraficoTela::yAltura(double H) const { return quadro.y0 - arredondaPar(dyAltura(H)); }
int GraficoTela::yRendimento(double E) const { return quadro.y0 - arredondaPar(dyRendimento(E)); }

// Takes bounds in base units and builds the axes in shown units. The efficiency axis comes last
// because it needs the number of divisions the head axis settled on. Nothing is returned if a
// factor is not positive or either axis cannot be built.
std::optional<GraficoTela> montaGraficoTela(int Hmin, int Hmax, int Qmin, int Qmax, double qFator,
                                            double hFator, const QuadroTela& quadro)
{
    if (!(hFator > 0) || !(qFator > 0))
        return std::nullopt;
    // The bounds in the shown units, widened to the whole numbers around them (a figure a hair
    // above a whole one, the binary noise of a conversion, counts as that one).
    auto abaixo = [](double v) { return static_cast<int>(std::floor(v + 1e-9)); };
    auto acima = [](double v) { return static_cast<int>(std::ceil(v - 1e-9)); };
    auto a = escalaAltura(abaixo(Hmin / hFator), acima(Hmax / hFator), quadro.h);
    // The bounds are already converted here, so the scale is built with a factor of 1. The real
    // factor is stored afterwards, for dxVazao to apply to the curve points; passing it here would
    // divide the span twice.
    auto v = escalaVazao(abaixo(Qmin / qFator), acima(Qmax / qFator), 1.0);
    if (!a || !v)
        return std::nullopt;
    v->Q_Fator = qFator;
    GraficoTela g;
    g.quadro = quadro;
    g.altura = *a;
    g.vazao = *v;
    g.rendimento = escalaRendimento(a->nH, quadro.h);
    g.H_Fator = hFator;
    return g;
}

// Builds the axes, lines and numbers from the scale. Lines and numbers use the same division
// index, so a number stands by the line of its value.
GradeTela gradeTela(const GraficoTela& g)
{
    const QuadroTela& q = g.quadro;
    const int nQ = g.vazao.nQ;
    const int nH = g.altura.nH;
    GradeTela r;
    r.eixos.push_back({{q.x0, q.y0}, {q.x0 + q.w, q.y0}});
    r.eixos.push_back({{q.x0, q.y0}, {q.x0, q.y0 - q.h}});

    // Each line where the chart draws the value of its number (shown units, whole).
    auto xDivisao = [&](int c) { return q.x0 + arredondaPar(static_cast<double>(c) * g.vazao.sQ * q.w / g.vazao.DQ); };
    auto yDivisao = [&](int c) { return q.y0 - arredondaPar(static_cast<double>(c) * g.altura.SH / g.altura.hp); };
    // Starts at 1 because the line at 0 is the vertical axis, already among the axes.
    for (int c = 1; c <= nQ; ++c) {
        const int x = xDivisao(c);
        r.verticais.push_back({{x, q.y0 + 10}, {x, q.y0 - q.h}});
    }
    for (int c = 0; c <= nH; ++c) {
        const int y = yDivisao(c);
        r.horizontais.push_back({{q.x0 - 5, y}, {q.x0 + q.w, y}});
        const int v = g.altura.Hmin + c * g.altura.SH;
        r.numerosAltura.push_back({{q.x0 - 20, y - 5}, static_cast<double>(v), inteiro(v)});
    }
    for (int d = 0; d <= nQ; ++d) {
        const int x = xDivisao(d);
        r.marcasVazao.push_back({{x, q.y0}, {x, q.y0 + 5}});
        const int v = g.vazao.Qmin + d * g.vazao.sQ;
        r.numerosVazao.push_back({{x - 5, q.y0 + 10}, static_cast<double>(v), inteiro(v)});
    }
    return r;
}

GradeRendimento gradeRendimento(const GraficoTela& g)
{
    const QuadroTela& q = g.quadro;
    const int nH = g.altura.nH;
    const int eMin = g.rendimento.Emin, eMax = g.rendimento.Emax;
    GradeRendimento r;
    r.eixo = {{q.x0 + q.w, q.y0}, {q.x0 + q.w, q.y0 - q.h}};
    for (int c = 0; c <= nH; ++c) {
        // The integer division is exact, since escalaRendimento made the range a multiple of nH.
        const int v = eMin + (c * (eMax - eMin)) / nH;
        r.numeros.push_back({{q.x0 + q.w + 10, g.yRendimento(v) - 10}, static_cast<double>(v), inteiro(v)});
    }
    return r;
}

// The mark is two short strokes from the point, left and down. The letter B goes below and to the
// right, any other letter above, so the captions of two neighbouring points keep apart.
Marcador marcador(Pixel p, char letra)
{
    Marcador m;
    m.esquerda = {p, {p.x - 5, p.y}};
    m.abaixo = {p, {p.x, p.y + 5}};
    m.letra = letra == 'B' ? Pixel{p.x + 5, p.y + 5} : Pixel{p.x + 15, p.y - 10};
    return m;
}

// Caption lines count from 1: the first lies 50 pixels below the flow axis, the next ones 20
// pixels further down each.
Pixel legenda(const QuadroTela& q, int linha) { return {q.x0, q.y0 + 50 + 20 * (linha - 1)}; }

// --- polylines -------------------------------------------------------------------------------

std::vector<Ponto> trechoPorPonto(const Ponto* nos, int n, Ponto por, double meio)
{
    // Fits a spline through the nodes and scales its heights so that it passes exactly through
    // `por`, keeping the curve's shape. If the spline reads 40 at that flow and the point is at
    // 38, the heights are multiplied by 0.95. A reading of 0 or a non-finite one has no such
    // factor and gives an empty piece.
    hidraulica::SplineCubica s;
    if (n < 2 || !s.ajusta(nos, n))
        return {};
    const double h = s.avalia(por.x);
    if (h == 0 || !std::isfinite(h))
        return {};
    const double fator = por.y / h;
    constexpr int kAmostras = 20;
    std::vector<Ponto> r;
    r.reserve(kAmostras);
    for (int i = 0; i < kAmostras; ++i) {
        // Twenty samples, both ends included: i = 0 gives por.x - meio and i = 19 gives por.x +
        // meio.
        const double x = por.x - meio + i * (2 * meio) / (kAmostras - 1);
        r.push_back({x, s.avalia(x) * fator});
    }
    return r;
}

// Samples the curve interval by interval between neighbouring nodes, after the first node itself.
// The style decides where an interval ends and how many of its 20 samples are kept; an interval
// whose spline fails is left out and the others still go in.
std::vector<Ponto> amostraCurva(const Ponto* nos, int n, EstiloCurva estilo)
{
    std::vector<Ponto> out;
    if (nos == nullptr || n < 2)
        return out;
    out.push_back(nos[0]);
    std::array<Ponto, 20> amostra{};
    for (int i = 0; i + 1 < n; ++i) {
        const double ini = nos[i].x;
        double fim = nos[i + 1].x;
        switch (estilo) {
        case EstiloCurva::Limite:
            // Passes over an interval that starts beyond the flow of the last node.
            if (ini > nos[n - 1].x)
                continue;
            break;
        case EstiloCurva::Projeto:
            // Stops just short of the next node, where the next interval starts.
            fim -= 0.01;
            break;
        case EstiloCurva::Rendimento:
            // The last interval runs right up to the last node, the others stop 0.1 short of
            // theirs.
            fim = (i + 2 == n) ? nos[n - 1].x : fim - 0.1;
            break;
        }
        if (!hidraulica::Spline(nos, n, amostra.data(), ini, fim, 20))
            continue;
        // Shortening can leave no length, as with nodes closer than the gap; the first sample then
        // stands for the interval.
        if (!(fim > ini)) {   // a single point
            out.push_back(amostra[0]);
            continue;
        }
        if (estilo == EstiloCurva::Limite) {
            // Keeps samples 3, 5, ... 19, nine an interval. The last one is always among them, so
            // the line reaches the end of the interval.
            for (int k = 3; k < 20; k += 2)
                out.push_back(amostra[static_cast<std::size_t>(k)]);
        } else {
            out.insert(out.end(), amostra.begin(), amostra.end());
        }
    }
    return out;
}

// Clips a polyline to the box 0..w by 0..h, borders included, and splits it wherever it leaves.
// The cut points lie on the border, so a curve runs up to the frame instead of ending at its last
// inside sample. A lone point is kept if it is inside.
std::vector<std::vector<Ponto>> recortaOffsets(const std::vector<Ponto>& pts, double w, double h)
{
    std::vector<std::vector<Ponto>> out;
    if (pts.empty())
        return out;
    auto dentro = [&](const Ponto& p) { return p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h; };
    std::vector<Ponto> atual;
    auto fecha = [&] {
        // A run of one point draws no line and is dropped. The clear that follows also puts the
        // moved-from vector back into a known empty state.
        if (atual.size() >= 2)
            out.push_back(std::move(atual));
        atual.clear();
    };
    if (pts.size() == 1) {
        if (dentro(pts[0]))
            out.push_back({pts[0]});
        return out;
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Ponto a = pts[i], b = pts[i + 1];
        // Liang-Barsky on the segment a-b.
        double t0 = 0, t1 = 1;
        const double dx = b.x - a.x, dy = b.y - a.y;
        // One entry per side (left, right, bottom, top). A negative p means the segment enters
        // across that side and can raise t0; a positive one means it leaves and can lower t1. From
        // x = -50 to 150 in a box 100 wide, t0 = 50 / 200 = 0.25 and t1 = 150 / 200 = 0.75, which
        // cuts at x = 0 and 100.
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x, w - a.x, a.y, h - a.y};
        bool visivel = true;
        for (int k = 0; k < 4 && visivel; ++k) {
            // Parallel to this side: there is no crossing, so the segment is either wholly outside
            // it or not limited by it.
            if (p[k] == 0) {
                if (q[k] < 0)
                    visivel = false;
            } else {
                const double t = q[k] / p[k];
                if (p[k] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                if (t0 > t1)
                    visivel = false;
            }
        }
        if (!visivel) {
            fecha();
            continue;
        }
        const Ponto ca{a.x + t0 * dx, a.y + t0 * dy};
        const Ponto cb{a.x + t1 * dx, a.y + t1 * dy};
        // A start cut by the border, or no open run, begins a new run. Otherwise the run already
        // ends at a, and adding ca would repeat that point.
        if (t0 > 0 || atual.empty()) {
            fecha();
            atual.push_back(ca);
        }
        atual.push_back(cb);
        // The segment left the box before reaching b, so the next visible part must not be joined
        // to this one.
        if (t1 < 1)
            fecha();
    }
    fecha();
    return out;
}

std::vector<Polilinha> pixelsRecortados(const std::vector<Ponto>& offsets, const QuadroTela& q)
{
    // Clipping comes before rounding, so the pixels made here are of points within the frame.
    return paraPixels(recortaOffsets(offsets, q.w, q.h), q.x0, q.y0);
}

std::vector<Polilinha> polilinhaAltura(const GraficoTela& g, const std::vector<Ponto>& pontos)
{
    return pixelsRecortados(mapeiaPontos(pontos, [&](const Ponto& p) { return Ponto{g.dxVazao(p.x), g.dyAltura(p.y)}; }),
                            g.quadro);
}

std::vector<Polilinha> polilinhaRendimento(const GraficoTela& g, const std::vector<Ponto>& pontos)
{
    return pixelsRecortados(
        mapeiaPontos(pontos, [&](const Ponto& p) { return Ponto{g.dxVazao(p.x), g.dyRendimento(p.y)}; }), g.quadro);
}

// --- printed sheet ---------------------------------------------------------------------------

CaixasFolha caixasFolha(const Retangulo& a)
{
    const double largura = a.right - a.left;
    const double altura = a.bottom - a.top;
    CaixasFolha c;
    // Left edge at a tenth of the width and plot width at three quarters, raised to round
    // multiples: an area from 200 to 4650 gives X0 = 645 and W = 3337.5, rounded to 3338 and
    // raised to 3340. Both charts share X0 and W, which puts their flow axes one above the other.
    const int X0 = ateMultiplo(arredondaPar(a.left + 0.1 * largura), 5);
    const int W = ateMultiplo(arredondaPar(0.75 * largura), 10);

    c.superior.X0 = X0;
    c.superior.W = W;
    c.superior.Y0 = ateMultiplo(arredondaPar(a.top + 0.4 * altura), 5);
    // A multiple of 10 makes a fifth of the height a whole number, which yDivisao relies on for
    // even lines.
    c.superior.Hh = ateMultiplo(arredondaPar(0.35 * altura), 10);
    // The upper frame ends 60 units above the point, at 5/9 of the height, where the lower frame
    // starts.
    c.superior.moldura = {a.left, a.top, a.right, arredondaPar(a.top + 5 * altura / 9 - 60)};

    c.inferior.X0 = X0;
    c.inferior.W = W;
    c.inferior.Y0 = ateMultiplo(arredondaPar((a.top + 0.4 * altura) * 1.66), 5);
    c.inferior.Hh = ateMultiplo(arredondaPar(0.35 * altura / 1.3), 10);
    c.inferior.moldura = {a.left, arredondaPar(a.top + 5 * altura / 9), a.right, a.bottom};
    return c;
}

// Flow is divided by r where NPSH is divided by r to the power 1.6; the curve points and the axis
// bounds both use this factor.
double fatorNPSH(double r) { return std::pow(r, 1.6); }

double npshImpresso(double npshBase, double r, double hFator)
{
    // The margin is a height of 0,5 m whatever the unit it is printed in: the curve at the duty
    // flow reads the NPSH required the selection shows.
    return (npshBase / fatorNPSH(r) + hidraulica::kMargemNpsh) / hFator;
}

// Replaces the span by a fixed one above it, each a multiple of 5 so that five divisions fall on
// whole numbers: a span of 5 becomes 10, and 17 becomes 20. A stored line stops at 20 and the
// other sheets at 50, even for a larger span; cobreNPSH can widen the result. The span is at least
// 5, so the offsets never divide by zero.
EscalaNPSH alargaNPSH(int Hmin, int Hmax, TipoFolha tipo)
{
    const int s = Hmax - Hmin;
    EscalaNPSH e{Hmin, Hmax};
    if (s < 5)
        e.Hmax = Hmin + 5;
    else if (s < 10)
        e.Hmax = Hmin + 10;
    else if (s < 15)
        e.Hmax = Hmin + 15;
    else if (tipo == TipoFolha::LinhaGravada || s < 20)
        e.Hmax = Hmin + 20;
    else if (s < 30)
        e.Hmax = Hmin + 30;
    else
        e.Hmax = Hmin + 50;
    return e;
}

// Scales the catalogue bounds as the curve is scaled, then widens them. The margin npshImpresso
// adds to the curve is not added here, so a curve can rise above these bounds.
EscalaNPSH escalaNPSH(double hminCabecalho, double hmaxCabecalho, double r, double hFator, TipoFolha tipo)
{
    const double f = fatorNPSH(r);
    const int hmin = arredondaPar(hminCabecalho / f / hFator);
    const int hmax = arredondaPar(hmaxCabecalho / f / hFator);
    return alargaNPSH(hmin, hmax, tipo);
}

// Widens the axis upwards, with Hmin fixed, until it reaches `maior`. From 2 to 7 with a value of
// 13.5 the span goes 5, 10, 15 and the top ends at 17. A value already covered changes nothing.
EscalaNPSH cobreNPSH(EscalaNPSH e, double maior)
{
    static const int vaos[] = {5, 10, 15, 20, 30, 50};
    // An infinite value could never be reached and the loop below would not end.
    if (!std::isfinite(maior))
        return e;
    int vao = std::max(e.Hmax - e.Hmin, 0);
    while (e.Hmin + vao < maior) {
        // Past the listed spans the next multiple of 50 applies: 50 goes to 100, then 150.
        int proximo = (vao / 50 + 1) * 50;
        for (int v : vaos)
            if (v > vao) {
                proximo = v;
                break;
            }
        vao = proximo;
    }
    e.Hmax = e.Hmin + vao;
    return e;
}

// Each window spans 50 per cent, so its five divisions are 10 per cent each. A value over 90 takes
// 50 to 100, the highest window.
JanelaRendimento janelaRendimento(int maior)
{
    if (maior <= 60)
        return {10, 60};
    if (maior <= 80)
        return {30, 80};
    if (maior <= 90)
        return {40, 90};
    return {50, 100};
}

JanelaRendimento janelaRendimento(const std::vector<double>& curva1, const std::vector<double>& curva2,
                                  double fatorRendimento)
{
    // Curve 1 chooses a window; curve 2 continues from that window's top, so the window of
    // the largest value of both applies.
    double maior = 0;
    for (double v : curva1)
        maior = std::max(maior, v * fatorRendimento);
    // With no values in curve 1, `maior` stays 0 and the lowest window, 10 to 60, is the starting
    // point.
    JanelaRendimento j = janelaRendimento(arredondaPar(maior));
    if (curva2.empty())
        return j;
    // Starting from the top keeps the window from moving down: if curve 1 gave 10 to 60, a curve 2
    // peak of 45 leaves it there, and one of 72 moves it to 30 to 80.
    maior = j.superior;
    for (double v : curva2)
        maior = std::max(maior, v * fatorRendimento);
    return janelaRendimento(arredondaPar(maior));
}

// Serves both scales of the lower chart: the caller gives the bounds of the NPSH or of the
// efficiency axis. hi must be above lo and QSpan not zero.
Ponto GraficoInferior::offset(double q, double valor, double lo, double hi) const
{
    const double escala = (hi - lo) / caixa.Hh;
    return {(q - Qmin) * caixa.W / QSpan, (valor - lo) / escala};
}

Pixel GraficoInferior::pixelNPSH(double q, double v) const
{
    const Ponto o = offset(q, v, npsh.Hmin, npsh.Hmax);
    return {caixa.X0 + arredondaPar(o.x), caixa.Y0 - arredondaPar(o.y)};
}

Pixel GraficoInferior::pixelRendimento(double q, double E) const
{
    const Ponto o = offset(q, E, rendimento.inferior, rendimento.superior);
    return {caixa.X0 + arredondaPar(o.x), caixa.Y0 - arredondaPar(o.y)};
}

int yDivisao(const CaixaGrafico& c, int i)
{
    if (i == 0)
        return c.Y0;
    return c.Y0 - arredondaPar((i - 1) * static_cast<double>(c.Hh) / 5) - c.Hh / 5;
}

GradeInferior gradeInferior(const GraficoInferior& g)
{
    const CaixaGrafico& c = g.caixa;
    GradeInferior r;
    r.eixoRendimento = {{c.X0 + c.W, c.Y0}, {c.X0 + c.W, c.Y0 - c.Hh}};
    const int hmin = g.npsh.Hmin, hmax = g.npsh.Hmax;
    const int rb = g.rendimento.inferior, rt = g.rendimento.superior;
    for (int i = 0; i <= 5; ++i) {
        const int y = yDivisao(c, i);
        r.horizontais.push_back({{c.X0 - 30, y}, {c.X0 + c.W + 80, y}});
        const double vn = i * static_cast<double>(hmax - hmin) / 5 + hmin;
        r.numerosNPSH.push_back({{c.X0 - 180, y - 5}, vn, fixo2(vn)});
        const int ve = (i * (rt - rb)) / 5 + rb;
        r.numerosRendimento.push_back({{c.X0 + c.W + 100, y - 10}, static_cast<double>(ve), inteiro(ve)});
    }
    return r;
}

// Moves a catalogue point to the sheet's speed and units. The flow is treated as in
// rendimentoParaImpresso, so both curves keep the same flow axis.
Ponto npshParaImpresso(Ponto p, double r, double qFator, double hFator)
{
    return {p.x / r / qFator, npshImpresso(p.y, r, hFator)};
}

Ponto rendimentoParaImpresso(Ponto p, double r, double qFator, double fatorRendimento)
{
    // The efficiency is not scaled by r; the correction factor alone changes it.
    return {p.x / r / qFator, p.y * fatorRendimento};
}

std::vector<Polilinha> polilinhaCaixa(const CaixaGrafico& c, const std::vector<Ponto>& offsets)
{
    return paraPixels(recortaOffsets(offsets, c.W, c.Hh), c.X0, c.Y0);
}

std::vector<Polilinha> polilinhaNPSH(const GraficoInferior& g, const std::vector<Ponto>& pontos)
{
    return polilinhaCaixa(
        g.caixa, mapeiaPontos(pontos, [&](const Ponto& p) { return g.offset(p.x, p.y, g.npsh.Hmin, g.npsh.Hmax); }));
}

std::vector<Polilinha> polilinhaRendimento(const GraficoInferior& g, const std::vector<Ponto>& pontos)
{
    return polilinhaCaixa(g.caixa, mapeiaPontos(pontos, [&](const Ponto& p) {
                              return g.offset(p.x, p.y, g.rendimento.inferior, g.rendimento.superior);
                          }));
}

// --- printed sheet: upper chart ----------------------------------------------------------------

int passoVazaoFolha(int F)
{
    if (F < 20) return 1;
    if (F < 40) return 2;
    if (F < 100) return 5;
    if (F < 200) return 10;
    if (F < 400) return 20;
    if (F < 1000) return 50;
    if (F < 2000) return 200;
    if (F < 4000) return 400;
    if (F < 10000) return 1000;
    return 2000;
}

// Unlike the screen scales, this one refuses nothing: reversed or equal bounds count as a range of
// 0 and get one division, so the axis spans are never zero and the offsets can divide by them.
EscalaFolha escalaFolha(int Hmin, int Hmax, int Qmin, int Qmax)
{
    EscalaFolha e;
    const int S = std::max(Hmax - Hmin, 0);
    e.passoH = passoAltura(S);
    e.divH = e.passoH == 1 ? S : truncInt((static_cast<double>(S) / e.passoH + 0.5) * e.passoH) / e.passoH;
    // Makes up for lowering Hmin to the step, as in escalaAltura.
    if (Hmin % e.passoH != 0)
        ++e.divH;
    e.divH = std::max(e.divH, 1);
    // Lowered to the multiple of the step at or below Hmin (also for a negative bound).
    e.Hmin = static_cast<int>(std::floor(static_cast<double>(Hmin) / e.passoH)) * e.passoH;
    e.HmaxEixo = e.Hmin + e.passoH * e.divH;

    const int F = std::max(Qmax - Qmin, 0);
    e.passoQ = passoVazaoFolha(F);
    // A rest under 0.6 of a step adds no division: a range of 145 with step 10 gives trunc(149) /
    // 10 = 14. Curve points beyond the resulting Qmax are clipped by polilinhaCaixa.
    e.divQ = std::max(truncInt((static_cast<double>(F) / e.passoQ + 0.4) * e.passoQ) / e.passoQ, 1);
    e.Qmin = Qmin;
    e.Qmax = Qmin + e.divQ * e.passoQ;
    e.passoRotuloQ = std::max(arredondaPar(static_cast<double>(e.Qmax - e.Qmin) / e.divQ), 1);
    e.QSpan = e.passoRotuloQ * e.divQ;
    return e;
}

// Expects flow and head in axis units, already divided by the unit factors.
Ponto GraficoSuperior::offset(double q, double h) const
{
    const double escalaH = static_cast<double>(escala.HmaxEixo - escala.Hmin) / caixa.Hh;
    return {(q - escala.Qmin) * caixa.W / escala.QSpan, (h - escala.Hmin) / escalaH};
}

Pixel GraficoSuperior::pixel(double q, double h) const
{
    const Ponto o = offset(q, h);
    return {caixa.X0 + arredondaPar(o.x), caixa.Y0 - arredondaPar(o.y)};
}

// The borders count as inside. The top edge is Y0 - Hh, as pixel rows grow downwards.
bool dentroDaCaixa(const CaixaGrafico& c, Pixel p)
{
    return p.x >= c.X0 && p.x <= c.X0 + c.W && p.y <= c.Y0 && p.y >= c.Y0 - c.Hh;
}

GradeVazaoFolha gradeVazaoFolha(const CaixaGrafico& c, int divQ, int Qmin, int passoRotulo)
{
    GradeVazaoFolha r;
    divQ = std::max(divQ, 1);
    // Two lines a step: even k fall on the whole steps numbered in the loop below, odd k halfway
    // between them.
    const int meias = 2 * divQ;
    for (int k = 1; k <= meias; ++k) {
        const int x = c.X0 + c.W / meias + arredondaPar(static_cast<double>(c.W) / meias * (k - 1));
        r.verticais.push_back({{x, c.Y0 + 50}, {x, c.Y0 - c.Hh}});
    }
    for (int i = 0; i <= divQ; ++i) {
        const int x = i == 0 ? c.X0 : c.X0 + c.W / divQ + arredondaPar(static_cast<double>(c.W) / divQ * (i - 1));
        r.marcas.push_back({{x, c.Y0}, {x, c.Y0 + 5}});
        const int v = Qmin + i * passoRotulo;
        r.numeros.push_back({{x - 50, c.Y0 + 80}, static_cast<double>(v), inteiro(v)});
    }
    return r;
}

GradeSuperior gradeSuperior(const GraficoSuperior& g)
{
    const CaixaGrafico& c = g.caixa;
    const EscalaFolha& e = g.escala;
    GradeSuperior r;
    for (int i = 0; i <= e.divH; ++i) {
        const int y = i == 0 ? c.Y0
                             : c.Y0 - arredondaPar(static_cast<double>(i - 1) * c.Hh / e.divH) - c.Hh / e.divH;
        r.horizontais.push_back({{c.X0 - 30, y}, {c.X0 + c.W, y}});
        const int v = arredondaPar(static_cast<double>(e.HmaxEixo - e.Hmin) / e.divH * i + e.Hmin);
        r.numerosAltura.push_back({{c.X0 - 150, y}, static_cast<double>(v), inteiro(v)});
    }
    r.vazao = gradeVazaoFolha(c, e.divQ, e.Qmin, e.passoRotuloQ);
    return r;
}

// Fits one spline through all the nodes and takes 20 samples in each interval, after the first
// node: 5 nodes give 1 + 20 * 4 = 81 points. Fewer than two nodes, or a spline that cannot be
// fitted, give an empty curve.
std::vector<Ponto> amostraFolha(const std::vector<Ponto>& nos, double folga)
{
    std::vector<Ponto> out;
    const int n = static_cast<int>(nos.size());
    hidraulica::SplineCubica s;
    if (n < 2 || !s.ajusta(nos.data(), n))
        return out;
    out.reserve(static_cast<std::size_t>(1 + 20 * (n - 1)));
    out.push_back(nos[0]);
    for (int k = 0; k + 1 < n; ++k) {
        const double ini = nos[static_cast<std::size_t>(k)].x;
        // Each interval stops `folga` before the next node, except the last, which reaches the end
        // of the curve. The max keeps the samples from running backwards when two nodes are closer
        // than `folga`; all 20 then fall on the interval's start.
        const double fim =
            std::max(ini, nos[static_cast<std::size_t>(k + 1)].x - (k + 2 == n ? 0.0 : folga));
        const double passo = (fim - ini) / 19;
        for (int i = 0; i < 20; ++i) {
            const double x = ini + i * passo;
            out.push_back({x, s.avalia(x)});
        }
    }
    return out;
}

std::vector<Polilinha> polilinhaAltura(const GraficoSuperior& g, const std::vector<Ponto>& pontos)
{
    return polilinhaCaixa(g.caixa, mapeiaPontos(pontos, [&](const Ponto& p) { return g.offset(p.x, p.y); }));
}

} // namespace vortiga::curvas
