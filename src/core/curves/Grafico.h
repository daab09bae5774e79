#pragma once
// Geometry of the performance charts: frames, axis scales, grid lines, label positions, the
// mapping of curve values (base units) to chart coordinates and the clipping of curves to their
// chart. Plain numbers only; a painter draws what these structures describe.
//
// Two kinds of chart are described:
// - the screen chart of the curve views (pixels of the form, y downwards), and
// - the lower chart (NPSHr and efficiency) of the printed characteristic-curve sheet, in printer
//   units, inside a box derived from the chart area of the page.
#include "hydraulics/Spline.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace vortiga::curvas {

using hidraulica::Ponto;

// Rounds to the nearest whole number, halves to the even neighbour.
int arredondaPar(double v);
// The whole part (towards zero); 0 for a value that is not finite.
int truncInt(double v);

struct Pixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A straight stroke from `de` to `ate`.
struct Traco {
    Pixel de, ate;
    friend bool operator==(const Traco&, const Traco&) = default;
};

// A number written at `pos` (top-left corner of the text); `texto` is the text to write.
struct Rotulo {
    Pixel pos;
    double valor = 0;
    std::string texto;
};

// ---------------------------------------------------------------------------------------------
// Screen chart
// ---------------------------------------------------------------------------------------------

// The plotting area of a screen chart: from x0 to x0 + w, from y0 - h (top) to y0 (flow axis).
struct QuadroTela {
    int x0 = 50;
    int y0 = 280;
    int w = 520;
    int h = 200;
};

// Head step for a head span d (metres, whole): 1, 2, 5, 10, 20 ... 1000.
int passoAltura(int d);
// Flow step for a flow span d (m³/h, whole): 1, 2, 5, 10, 20, 50 ... 1000.
int passoVazao(int d);

// Head axis of a screen chart.
struct EixoAltura {
    int Hmin = 0;      // lowered to a multiple of SH
    int SH = 1;        // head step
    int nH = 0;        // number of head divisions
    double Htop = 0;   // head at the top of the frame: Hmin + SH * nH
    double hp = 0;     // metres per pixel
};
// Head scale for the bounds Hmin..Hmax and the frame height h; nothing when Hmax <= Hmin or the
// frame is too short for the divisions.
std::optional<EixoAltura> escalaAltura(int Hmin, int Hmax, int h = QuadroTela{}.h);

// Flow axis of a screen chart (Qmin is not lowered to the step), in the units of its bounds.
struct EixoVazao {
    int Qmin = 0, Qmax = 0;
    int SQ = 1;    // flow step
    int nQ = 0;    // number of flow divisions
    int sQ = 0;    // flow label step in the display units
    int DQ = 0;    // sQ * nQ: the flow span of the frame in the display units
    double Q_Fator = 1;
};
// Flow scale for the bounds Qmin..Qmax shown in a unit standard of flow factor qFator; nothing
// when Qmax <= Qmin, the factor is not positive or the label step rounds to 0. A chart scales its
// flow axis in the shown unit (bounds already divided, factor 1), so that its numbers are whole
// numbers of that unit, each the flow of its line.
std::optional<EixoVazao> escalaVazao(int Qmin, int Qmax, double qFator);

// Efficiency axis on the right of a screen chart; its bounds follow the head divisions so that
// its numbers sit on the head grid lines. The step is a whole number of per cent, so that each
// number is the efficiency of its line (eleven divisions run from 0 to 110).
struct EixoRendimento {
    int Emin = 0, Emax = 100;
    double ep = 0;   // per cent per pixel
};
EixoRendimento escalaRendimento(int nH, int h = QuadroTela{}.h);

// A complete screen chart: frame, axes and the unit standard's factors. Both axes are scaled in
// the standard's units (the head axis from the head bounds divided by the head factor, the flow
// axis likewise), so that every number is a whole number of the unit shown and stands on the line
// of that value; curves and points come in base units and are divided by the factors.
struct GraficoTela {
    QuadroTela quadro;
    EixoAltura altura;     // head unit of the standard
    EixoVazao vazao;       // flow unit of the standard (its Q_Fator the standard's flow factor)
    EixoRendimento rendimento;
    double H_Fator = 1;

    // Unrounded offsets from the origin (right and up, pixels) of a point in base units.
    double dxVazao(double Q) const;
    double dyAltura(double H) const;
    double dyRendimento(double E) const;
    // Pixel of a flow, a head, an efficiency (base units: m³/h, m, %).
    int x(double Q) const;
    int yAltura(double H) const;
    int yRendimento(double E) const;
    Pixel pixel(double Q, double H) const { return {x(Q), yAltura(H)}; }
    // The bounds of the frame in base units: the head at the flow axis and at the top of the head
    // axis, the flow at the head axis.
    double alturaInicio() const { return altura.Hmin * H_Fator; }
    double alturaTopo() const { return altura.Htop * H_Fator; }
    double vazaoInicio() const { return vazao.Qmin * vazao.Q_Fator; }
};
// Builds the chart for head bounds, flow bounds (base units, whole) and the unit standard's
// factors; the bounds are taken to the whole numbers of the shown units around them. Nothing when
// either range is degenerate.
std::optional<GraficoTela> montaGraficoTela(int Hmin, int Hmax, int Qmin, int Qmax, double qFator,
                                            double hFator, const QuadroTela& quadro = {});

// The frame and grid of a screen chart with its head and flow numbers. Every grid line stands
// where the chart draws the value of its number.
struct GradeTela {
    std::vector<Traco> eixos;         // flow axis, then head axis
    std::vector<Traco> verticais;     // nQ vertical grid lines, 10 pixels below the flow axis up to the top
    std::vector<Traco> horizontais;   // nH + 1 head grid lines, from 5 pixels left of the head axis
    std::vector<Rotulo> numerosAltura;// nH + 1 head numbers in the display unit
    std::vector<Traco> marcasVazao;   // nQ + 1 flow ticks
    std::vector<Rotulo> numerosVazao; // nQ + 1 flow numbers in the display unit
};
GradeTela gradeTela(const GraficoTela& g);

// The efficiency axis line and its numbers, each on the head grid line of its efficiency.
struct GradeRendimento {
    Traco eixo;
    std::vector<Rotulo> numeros;   // nH + 1 numbers
};
GradeRendimento gradeRendimento(const GraficoTela& g);

// Operating-point marker: two strokes (left, down) and the letter's position.
struct Marcador {
    Traco esquerda, abaixo;
    Pixel letra;
};
// "A" (and any letter but "B") stands up and right of the point, "B" down and right.
Marcador marcador(Pixel p, char letra);

// Legend line positions below a screen chart (first and second line).
Pixel legenda(const QuadroTela& q, int linha);

// The captions of the two points of a chart (screen or paper) whose duty point the viscosity
// correction moved (the dictionary keys): A is the water point the design impeller meets (the duty
// corrected for viscosity), B the duty point itself, in the liquid pumped.
inline const QString kLegendaPontoCorrigido = QStringLiteral("A = Ponto corrigido em função da viscosidade");
inline const QString kLegendaPontoLiquido = QStringLiteral("B = Ponto de operação para o líquido bombeado");
// After the legend of a point the chart cannot show (a flow or head beyond its scales).
inline constexpr const char* kForaDoGrafico = "(fora do gráfico)";

// ---------------------------------------------------------------------------------------------
// Curves as polylines
// ---------------------------------------------------------------------------------------------

enum class EstiloCurva {
    Limite,      // largest/smallest impeller: every other sample, 4th..20th (9 per interval)
    Projeto,     // design impeller: 20 samples per interval, ending 0.01 short of the next knot
    Rendimento,  // efficiency: 20 samples ending 0.1 short, the last interval up to the last knot
};

// Points of the polyline of a curve through its n knots (ascending flow): the first point is the
// first knot (a move), the others are joined by strokes. Fewer than two knots give no points.
std::vector<Ponto> amostraCurva(const Ponto* nos, int n, EstiloCurva estilo);

// The curve through n knots scaled so that it passes through `por`: 20 points evenly spaced from
// por.x - meio to por.x + meio. Empty when the curve is 0 (or not finite) at por.x or has fewer
// than two knots.
std::vector<Ponto> trechoPorPonto(const Ponto* nos, int n, Ponto por, double meio);

// A polyline in chart coordinates.
using Polilinha = std::vector<Pixel>;

// Clips a polyline given by offsets from the chart origin (x right, y up) to the rectangle
// [0, w] x [0, h]; each stretch that stays inside becomes one polyline, its ends cut on the border.
std::vector<std::vector<Ponto>> recortaOffsets(const std::vector<Ponto>& offsets, double w, double h);

// The points mapped one by one through `f` (a curve to offsets from a chart's origin, say).
template <class F> std::vector<Ponto> mapeiaPontos(const std::vector<Ponto>& pontos, F f)
{
    std::vector<Ponto> r;
    r.reserve(pontos.size());
    for (const Ponto& p : pontos)
        r.push_back(f(p));
    return r;
}

// Polylines of points given as offsets from the origin of a screen frame (right, up), clipped to
// the frame and mapped to its pixels.
std::vector<Polilinha> pixelsRecortados(const std::vector<Ponto>& offsets, const QuadroTela& q);

// The head curve (base units) on the screen chart, clipped to the plotting area.
std::vector<Polilinha> polilinhaAltura(const GraficoTela& g, const std::vector<Ponto>& pontos);
// The efficiency curve (flow in base units, efficiency %) on the screen chart, clipped.
std::vector<Polilinha> polilinhaRendimento(const GraficoTela& g, const std::vector<Ponto>& pontos);

// ---------------------------------------------------------------------------------------------
// Printed characteristic-curve sheet: chart areas and the lower (NPSHr / efficiency) chart
// ---------------------------------------------------------------------------------------------

struct Retangulo {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Retangulo&, const Retangulo&) = default;
};

// One chart box of the sheet (printer units): the plot runs from X0 to X0 + W and from Y0 up to
// Y0 - Hh; `moldura` is the part of the chart area that holds the chart.
struct CaixaGrafico {
    int X0 = 0, Y0 = 0, W = 0, Hh = 0;
    Retangulo moldura;
};
struct CaixasFolha {
    CaixaGrafico superior;  // head chart
    CaixaGrafico inferior;  // NPSHr and efficiency chart
};
// The chart area every caller passes, and the one of the fax proposal.
inline constexpr Retangulo kAreaPadrao{200, 1400, 4650, 6150};
inline constexpr Retangulo kAreaFax{2200, 1400, 4650, 5300};
CaixasFolha caixasFolha(const Retangulo& area);

// Speed-ratio factor of NPSH: r^1.6 (r = catalogue speed / duty speed).
double fatorNPSH(double r);
// An NPSHr value as printed: the stored value (m) moved to the duty speed, plus the margin of
// 0,5 m the selection adds, shown in the head unit.
double npshImpresso(double npshBase, double r, double hFator);

// NPSHr scale bounds of the lower chart, whole numbers in the printed head unit.
struct EscalaNPSH {
    int Hmin = 0, Hmax = 5;
};
// From the header bounds (m, catalogue speed): both moved to the duty speed, shown in the head
// unit and rounded, then the span widened to 5, 10, 15, 20, 30 or 50 (selection sheet) or to
// 5, 10, 15 or 20 (stored-line sheet).
enum class TipoFolha { Selecao, LinhaGravada };
EscalaNPSH escalaNPSH(double hminCabecalho, double hmaxCabecalho, double r, double hFator,
                      TipoFolha tipo = TipoFolha::Selecao);
// The widening alone, on whole bounds.
EscalaNPSH alargaNPSH(int Hmin, int Hmax, TipoFolha tipo = TipoFolha::Selecao);

// Widens the NPSHr scale further until it covers the largest printed NPSHr value: the span
// steps on through 5, 10, 15, 20, 30, 50 and then by 50 (the lower bound stays).
EscalaNPSH cobreNPSH(EscalaNPSH e, double maior);

// Efficiency window of the lower chart: 10-60, 30-80 or 40-90 per cent (50-100 above 90, so
// that the window always covers the curve).
struct JanelaRendimento {
    int inferior = 10, superior = 60;
    friend bool operator==(const JanelaRendimento&, const JanelaRendimento&) = default;
};
// The window for the largest efficiency M (already rounded): M <= 60, M <= 80, M <= 90, otherwise.
JanelaRendimento janelaRendimento(int maior);
// The window for the efficiencies of the two bracketing curves (values in %, each multiplied by
// the efficiency factor): the largest of all, rounded, chooses it. No value gives 10-60.
JanelaRendimento janelaRendimento(const std::vector<double>& curva1, const std::vector<double>& curva2,
                                  double fatorRendimento = 1.0);

// The lower chart of the sheet: a box, the flow axis shared with the upper chart (bounds and span
// in the printed flow unit), the NPSHr scale and the efficiency window. Always 5 divisions.
struct GraficoInferior {
    CaixaGrafico caixa;
    double Qmin = 0;      // lower flow bound (printed unit)
    double QSpan = 1;     // flow span of the axis (printed unit)
    EscalaNPSH npsh;
    JanelaRendimento rendimento;

    // A point in the printed units (flow; NPSHr in the head unit, or efficiency in %).
    Pixel pixelNPSH(double q, double npsh) const;
    Pixel pixelRendimento(double q, double E) const;
    // Unrounded offsets from the origin (right, up) of a printed point on a scale lo..hi.
    Ponto offset(double q, double valor, double lo, double hi) const;
};

// Grid of the lower chart: the six horizontal lines with the NPSHr numbers ("%2.2f") on the left
// and the efficiency numbers (whole) on the right.
struct GradeInferior {
    std::vector<Traco> horizontais;
    std::vector<Rotulo> numerosNPSH;
    std::vector<Rotulo> numerosRendimento;
    Traco eixoRendimento;
};
GradeInferior gradeInferior(const GraficoInferior& g);
// y of grid line i (0..5) of a 5-division chart.
int yDivisao(const CaixaGrafico& c, int i);

// A catalogue point (m³/h, m at the catalogue speed) as printed: flow moved to the duty speed and
// shown in the flow unit, NPSHr as npshImpresso.
Ponto npshParaImpresso(Ponto catalogo, double r, double qFator, double hFator);
// A catalogue efficiency point (m³/h, %) as printed: flow as above, efficiency times the factor.
Ponto rendimentoParaImpresso(Ponto catalogo, double r, double qFator, double fatorRendimento);

// The NPSHr and efficiency curves (printed units) on the lower chart, clipped to its plot.
std::vector<Polilinha> polilinhaNPSH(const GraficoInferior& g, const std::vector<Ponto>& pontos);
std::vector<Polilinha> polilinhaRendimento(const GraficoInferior& g, const std::vector<Ponto>& pontos);

// ---------------------------------------------------------------------------------------------
// Printed characteristic-curve sheet: the upper (head) chart
// ---------------------------------------------------------------------------------------------

// Flow step of the sheet for a flow span F (printed unit, whole): 1, 2, 5, 10, 20, 50, 200, 400,
// 1000, 2000 for F below 20, 40, 100, 200, 400, 1000, 2000, 4000, 10000, otherwise.
int passoVazaoFolha(int F);

// Axis scale of the upper chart from whole bounds in the printed units. The head axis runs from
// Hmin (lowered to a multiple of the head step) to HmaxEixo = Hmin + passoH * divH; the flow
// axis from Qmin over divQ divisions of passoRotuloQ, QSpan = divQ * passoRotuloQ. A span of 0
// (or less) gives one division.
struct EscalaFolha {
    int Hmin = 0, HmaxEixo = 1;
    int passoH = 1, divH = 1;
    int Qmin = 0, Qmax = 1;      // Qmax = Qmin + divQ * passoQ
    int passoQ = 1, divQ = 1;
    int passoRotuloQ = 1;        // round((Qmax - Qmin) / divQ)
    int QSpan = 1;               // passoRotuloQ * divQ
};
EscalaFolha escalaFolha(int Hmin, int Hmax, int Qmin, int Qmax);

// The upper chart: its box and scale. Points are in the printed units (flow, head).
struct GraficoSuperior {
    CaixaGrafico caixa;
    EscalaFolha escala;

    // Unrounded offsets from the origin (right, up) and the mapped point.
    Ponto offset(double q, double h) const;
    Pixel pixel(double q, double h) const;
};
// True when the point lies on or inside the plot of the box.
bool dentroDaCaixa(const CaixaGrafico& c, Pixel p);

// Flow grid of a sheet chart: vertical lines at every half flow step (from 50 below the flow
// axis to the top), the ticks and the flow numbers (Qmin + i * passoRotulo).
struct GradeVazaoFolha {
    std::vector<Traco> verticais;
    std::vector<Traco> marcas;
    std::vector<Rotulo> numeros;
};
GradeVazaoFolha gradeVazaoFolha(const CaixaGrafico& c, int divQ, int Qmin, int passoRotulo);

// Grid of the upper chart: head lines with their numbers, and the flow grid.
struct GradeSuperior {
    std::vector<Traco> horizontais;
    std::vector<Rotulo> numerosAltura;
    GradeVazaoFolha vazao;
};
GradeSuperior gradeSuperior(const GraficoSuperior& g);

// A curve through its knots as the sheet samples it: 20 equally spaced flows on every span, from
// the knot's flow to the next knot's flow less `folga`, the last span up to the last knot. The
// first point is the first knot. Fewer than two knots give no points.
std::vector<Ponto> amostraFolha(const std::vector<Ponto>& nos, double folga);

// Polylines of points given as offsets from the origin of a box (right, up), clipped to its plot.
std::vector<Polilinha> polilinhaCaixa(const CaixaGrafico& c, const std::vector<Ponto>& offsets);
// A head curve (printed units) on the upper chart, clipped to its plot.
std::vector<Polilinha> polilinhaAltura(const GraficoSuperior& g, const std::vector<Ponto>& pontos);

} // namespace vortiga::curvas
