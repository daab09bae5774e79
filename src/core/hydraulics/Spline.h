#pragma once
// Cubic interpolating spline through the knots of a curve, and the curve store shared by the
// selection, the curve views and the curve sheets. A curve keeps every point it was given.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace vortiga::hidraulica {

// Number of points at which a curve is sampled for drawing, printing and resampling.
inline constexpr int kAmostras = 20;

struct Ponto {
    double x = 0;
    double y = 0;
};

using Pontos = std::vector<Ponto>;

// The spline fitted through knots 1..n (x strictly ascending). With two knots it is the straight
// line, with three the parabola through them; otherwise the end conditions make the third
// derivative at each end equal to that of the cubic through the first (last) four knots.
class SplineCubica {
public:
    // Fits the first n knots (n >= 2). Knots whose x repeats the previous x are skipped.
    // Returns false when fewer than two distinct knots remain (nothing is fitted).
    bool ajusta(const Ponto* nos, int n);
    // Value at x. Evaluation walks forward from the interval it last used; a point left of the
    // first knot is evaluated on the first interval, a point right of the last on the last one.
    double avalia(double x);
    void reinicia() { k_ = 0; }
    int n() const { return n_; }

private:
    std::vector<double> x_, y_, b_, c_, d_;
    int n_ = 0;
    int k_ = 0;
};

// Fits the first n knots and evaluates m equally spaced points from xInicio to xFim into
// saida[0..m-1]. When the step is not positive only saida[0] is written (x = xInicio).
// With n < 2 or m < 2 nothing is written and false is returned.
bool Spline(const Ponto* nos, int n, Ponto* saida, double xInicio, double xFim, int m);

// The single-value form: the spline through the first n knots at x (0 when n < 2).
double valorSpline(const Ponto* nos, int n, double x);
// The same through all the knots of a list.
double valorSpline(const std::vector<Ponto>& nos, double x);

// One curve of the store: its points, the count of those in use and the header values of the
// curve (slots 41..49 of the original layout: index 1 = slot 41 ... index 9 = slot 49).
struct Curva {
    Pontos p;
    int n = 0;
    // Replaces the points; the count becomes their number.
    void define(Pontos pontos)
    {
        p = std::move(pontos);
        n = static_cast<int>(p.size());
    }
    std::array<double, 10> extra{};
    double& slot(int s) { return extra[static_cast<std::size_t>(s - 40)]; }
    double slot(int s) const { return extra[static_cast<std::size_t>(s - 40)]; }
    void limpa() { *this = Curva{}; }
};

// The curve store: curves 1 and 2 are two bounding curves, curve 3 the curve between them;
// knots and output are the working buffers of the spline.
struct ArmazemCurvas {
    std::array<Curva, 3> curvas{};
    Pontos nos;
    int nNos = 0;
    Pontos resultado;
    Curva& curva(int c) { return curvas[static_cast<std::size_t>(c - 1)]; }
    const Curva& curva(int c) const { return curvas[static_cast<std::size_t>(c - 1)]; }
    void limpaNos() { nos.clear(); nNos = 0; }
    // The knots become the given points.
    void defineNos(Pontos pontos)
    {
        nos = std::move(pontos);
        nNos = static_cast<int>(nos.size());
    }
};

// Cuts curve 3 where it meets the straight line joining the ends of curves 1 and 2: the knots
// receive curve 3 with the first knot beyond the crossing replaced by the crossing point, the
// count of curve 3 becomes the number of knots to use, and slot 44 of curve 3 the end flow.
void Fim_Curva(ArmazemCurvas& a);

} // namespace vortiga::hidraulica
