/*
 * Turns the stored points of a system curve into pixel geometry for a painter. desenhoSistema
 * sorts the points, samples the spline and finds the head at the duty flow first, because
 * montaGraficoSistema needs the highest of these heads to size its scale. The resulting scales
 * then place the grid, numbers, curve and point A. Drawing and numbering share the same origin and
 * steps, so a number and its line agree.
 */
#include "curves/GraficoSistema.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vortiga::curvas {


namespace {

// Floors rather than truncates, so a negative lower bound still covers its point: -2.5 gives -3,
// where truncation would give -2.
int pisoInt(double v) { return static_cast<int>(std::floor(v)); }

// The points used as knots, in ascending flow (equal flows keep their order).
std::vector<Ponto> nosDaCurva(const std::vector<Ponto>& pontos)
{
    std::vector<Ponto> nos = pontos;
    std::stable_sort(nos.begin(), nos.end(), [](const Ponto& a, const Ponto& b) { return a.x < b.x; });
    return nos;
}

// Compares neighbours only, so the knots must already be sorted by flow: 0, 10, 10, 20 counts 3.
int vazoesDistintas(const std::vector<Ponto>& nos)
{
    int n = 0;
    for (std::size_t i = 0; i < nos.size(); ++i)
        if (i == 0 || nos[i].x != nos[i - 1].x)
            ++n;
    return n;
}

std::vector<Polilinha> polilinha(const GraficoSistema& g, const std::vector<Ponto>& pontos)
{
    return pixelsRecortados(mapeiaPontos(pontos, [&](const Ponto& p) { return Ponto{g.dxVazao(p.x), g.dyAltura(p.y)}; }),
                            g.quadro);
}

// The flow numbers are whole values held in a double; to_string on the double itself would print
// 20.000000.
std::string inteiro(double v) { return std::to_string(std::lround(v)); }

} // namespace

double GraficoSistema::dxVazao(double Q) const
{
    // With a factor of 3.6, origin 0, step 2 and a width of 400, Q = 36 is 10 shown units, half of
    // the 20 on the axis, so 200 pixels.
    return (Q / qFator - qOrigem) * quadro.w / (kNumerosVazaoSistema * qPasso);
}

double GraficoSistema::dyAltura(double H) const
{
    // The cast keeps the fraction of a division's height: 303 pixels give 60.6 per division, not
    // 60.
    return (H / hFator - hOrigem) * (static_cast<double>(quadro.h) / kDivisoesAlturaSistema) / dH;
}

Pixel GraficoSistema::pixel(double Q, double H) const
{
    // Screen y grows downwards, so the head offset is subtracted from y0, the bottom of the
    // plotting area.
    return {quadro.x0 + arredondaPar(dxVazao(Q)), quadro.y0 - arredondaPar(dyAltura(H))};
}

bool GraficoSistema::dentro(Pixel p) const
{
    return p.x >= quadro.x0 && p.x <= quadro.x0 + quadro.w && p.y >= quadro.y0 - quadro.h && p.y <= quadro.y0;
}

std::optional<GraficoSistema> montaGraficoSistema(const std::vector<Ponto>& pontos, double qFator, double hFator,
                                                  const QuadroTela& quadro, double alturaMaxima)
{
    // Written as !(x > 0) so that a NaN factor is refused as well as zero and negatives.
    if (pontos.empty() || !(qFator > 0) || !(hFator > 0) || quadro.w <= 0 || quadro.h <= 0)
        return std::nullopt;
    GraficoSistema g;
    g.quadro = quadro;
    g.qFator = qFator;
    g.hFator = hFator;
    for (const Ponto& p : pontos) {
        // Converting NaN or infinity to int is undefined, so such points take no part in the
        // bounds.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (p.x < g.Qmin) g.Qmin = pisoInt(p.x);
        if (p.x > g.Qmax) g.Qmax = truncInt(p.x);
        if (p.y < g.Hmin) g.Hmin = pisoInt(p.y);
        if (p.y > g.Hmax) g.Hmax = truncInt(p.y);
    }
    // Whole numbers of the shown unit at every numbered line: the step is the tenth of the span
    // raised to a whole unit (a 12,5 l/s span is numbered 0, 2, 4 … 20, never 0, 1, 3, 4 … 13 on
    // lines of 1,25 l/s).
    g.qOrigem = std::floor(g.Qmin / qFator);
    // The 1e-9 absorbs rounding noise in the division: a span of ten units that comes out as
    // 1.0000000001 per division keeps step 1 instead of jumping to 2.
    g.qPasso = std::max(1.0, std::ceil((g.Qmax / qFator - g.qOrigem) / kNumerosVazaoSistema - 1e-9));
    g.hOrigem = pisoInt(g.Hmin / hFator);
    g.dH = std::max(1, arredondaPar((g.Hmax - g.Hmin) / hFator / kDivisoesAlturaSistema));
    // The top of the chart covers every head drawn.
    double topo = alturaMaxima;
    for (const Ponto& p : pontos)
        if (std::isfinite(p.y))
            topo = std::max(topo, p.y);
    // An infinite top would keep the loop below running without end. With origin 0, factor 1 and a
    // step of 12 the chart ends at 60, so a head of 62 raises the step to 13 (top 65).
    if (std::isfinite(topo))
        while (g.hOrigem + kDivisoesAlturaSistema * static_cast<double>(g.dH) < topo / hFator - 1e-9)
            ++g.dH;
    return g;
}

std::optional<DesenhoSistema> desenhoSistema(const std::vector<Ponto>& pontos, std::optional<double> vazaoServico,
                                             double qFator, double hFator, const QuadroTela& quadro)
{
    // The curve and A, in base units, before the scales: the head scale reaches both.
    const std::vector<Ponto> nos = nosDaCurva(pontos);
    // A spline needs two distinct flows; with fewer, the knots themselves serve as the samples.
    const bool curva = vazoesDistintas(nos) >= 2;
    const std::vector<Ponto> amostras =
        curva ? amostraCurva(nos.data(), static_cast<int>(nos.size()), EstiloCurva::Limite) : nos;
    std::optional<double> alturaA;
    if (curva && vazaoServico && std::isfinite(*vazaoServico))
        alturaA = hidraulica::valorSpline(nos.data(), static_cast<int>(nos.size()), *vazaoServico);
    // Starts at minus infinity so that a curve lying wholly below zero still reports its own
    // highest head.
    double alturaMaxima = -std::numeric_limits<double>::infinity();
    for (const Ponto& p : amostras)
        if (std::isfinite(p.y))
            alturaMaxima = std::max(alturaMaxima, p.y);
    if (alturaA && std::isfinite(*alturaA))
        alturaMaxima = std::max(alturaMaxima, *alturaA);
    const std::optional<GraficoSistema> g = montaGraficoSistema(pontos, qFator, hFator, quadro, alturaMaxima);
    if (!g)
        return std::nullopt;
    const QuadroTela& q = g->quadro;
    DesenhoSistema d;
    d.grafico = *g;
    d.eixos = {{{q.x0, q.y0}, {q.x0 + q.w, q.y0}}, {{q.x0, q.y0}, {q.x0, q.y0 - q.h}}};
    for (int i = 1; i <= kLinhasVazaoSistema; ++i) {
        const int x = q.x0 + arredondaPar(static_cast<double>(q.w) * i / kLinhasVazaoSistema);
        d.verticais.push_back({{x, q.y0 + 10}, {x, q.y0 - q.h}});
    }
    for (int j = 0; j <= kNumerosVazaoSistema; ++j) {
        const int x = q.x0 + arredondaPar(static_cast<double>(q.w) * j / kNumerosVazaoSistema);
        const double v = g->qOrigem + j * g->qPasso;
        d.numerosVazao.push_back({{x - 5, q.y0 + 10}, v, inteiro(v)});
    }
    for (int j = 0; j <= kDivisoesAlturaSistema; ++j) {
        const int y = q.y0 - arredondaPar(static_cast<double>(q.h) * j / kDivisoesAlturaSistema);
        d.horizontais.push_back({{q.x0 - 5, y}, {q.x0 + q.w, y}});
        const int v = g->hOrigem + j * g->dH;
        d.numerosAltura.push_back({{q.x0 - 20, y - 5}, static_cast<double>(v), std::to_string(v)});
    }
    d.rotuloVazao = {q.x0 + q.w / 2, q.y0 + 28};
    d.rotuloAltura = {q.x0 - 20, q.y0 - q.h - 24};
    d.legendaA = legenda(q, 1);

    d.nos = nos;
    d.curva = polilinha(*g, amostras);
    if (!curva)
        return d;
    if (alturaA) {
        // The head is kept even when A falls outside the plotting area; only the pixel and the
        // marker are then left out.
        d.alturaA = alturaA;
        const Pixel p = g->pixel(*vazaoServico, *d.alturaA);
        if (g->dentro(p)) {
            d.pontoA = p;
            d.marcadorA = marcador(p, 'A');
        }
    }
    return d;
}

} // namespace vortiga::curvas
