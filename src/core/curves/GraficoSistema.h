#pragma once
// Geometry of the system-curve view: the system curve of a proposal line (its stored points, flows
// in m³/h and heads in metres) on a screen chart with a fixed grid, 20 flow lines of which every
// other one is numbered and 5 head divisions, and the duty point A on the curve. Numbers are shown
// in the unit standard's units (base value ÷ factor). Plain numbers only; a painter draws them.
#include "curves/Grafico.h"

#include <limits>
#include <optional>
#include <vector>

namespace vortiga::curvas {

inline constexpr int kLinhasVazaoSistema = 20;   // vertical grid lines
inline constexpr int kNumerosVazaoSistema = 10;  // numbered flow divisions (every other line)
inline constexpr int kDivisoesAlturaSistema = 5; // head divisions

// The scales of the chart. Bounds are whole numbers that start at 0 and widen to cover the points
// (values truncated towards zero); the steps are in the unit standard's units, one unit at least.
struct GraficoSistema {
    QuadroTela quadro;
    double qFator = 1, hFator = 1;
    int Qmin = 0, Qmax = 0, Hmin = 0, Hmax = 0; // base units
    double qOrigem = 0; // flow at the head axis, shown units (whole)
    double qPasso = 1;  // flow per numbered division, shown units (whole: each number is its line's flow)
    int hOrigem = 0;    // head at the flow axis, shown units
    int dH = 1;         // head per division, shown units

    // Unrounded offsets from the origin (right and up, pixels) of a point in base units.
    double dxVazao(double Q) const;
    double dyAltura(double H) const;
    Pixel pixel(double Q, double H) const;
    // Whether a pixel lies in the plotting area (its border included).
    bool dentro(Pixel p) const;
};

// The scales for the points (base units); nothing when there is no point or a factor is not
// positive. Both steps are whole units of the shown unit, so that each number is the value of its
// line; a flow span under ten units or a head span under five gives steps of one unit. The
// head step grows until the top of the chart reaches the highest point and `alturaMaxima` (base
// units; the highest head drawn), so that nothing drawn is cut at the top.
std::optional<GraficoSistema> montaGraficoSistema(const std::vector<Ponto>& pontos, double qFator, double hFator,
                                                  const QuadroTela& quadro = {},
                                                  double alturaMaxima = -std::numeric_limits<double>::infinity());

// One drawing of the view.
struct DesenhoSistema {
    GraficoSistema grafico;
    std::vector<Traco> eixos;          // flow axis, then head axis
    std::vector<Traco> verticais;      // the 20 flow lines, 10 pixels below the flow axis up to the top
    std::vector<Traco> horizontais;    // the 6 head lines, from 5 pixels left of the head axis
    std::vector<Rotulo> numerosVazao;  // 11 flow numbers, shown units, whole
    std::vector<Rotulo> numerosAltura; // 6 head numbers, shown units, whole
    Pixel rotuloVazao, rotuloAltura;   // where the axis captions ("Q = unit", "H = unit") stand
    std::vector<Ponto> nos;            // the knots of the curve: the points in ascending flow
    std::vector<Polilinha> curva;      // the curve, clipped to the plotting area
    std::optional<double> alturaA;     // head of the curve at the duty flow (base units)
    std::optional<Pixel> pontoA;       // point A, when it falls inside the plotting area
    std::optional<Marcador> marcadorA;
    Pixel legendaA;                    // where "A = Ponto corrigido" stands
};

// The drawing of the points (base units, as stored) with the duty flow (base
// units; none: no point A). The curve is the cubic spline through the points, sampled as the
// bounding curves of the pump charts; points of fewer than two distinct flows are joined straight
// and get no point A. Nothing when there is no point or a factor is not positive.
std::optional<DesenhoSistema> desenhoSistema(const std::vector<Ponto>& pontos, std::optional<double> vazaoServico,
                                             double qFator, double hFator, const QuadroTela& quadro = {});

} // namespace vortiga::curvas
