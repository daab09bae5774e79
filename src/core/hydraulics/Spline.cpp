/*
 * Fits cubic splines through curve points, samples them, and uses them to cut a third curve where
 * it meets the line between the ends of two others. A fit stores the knots and the coefficients of
 * each interval, which evaluation then reads, so ajusta must come before avalia. Knots are
 * expected in ascending x, and this is not checked. Evaluating without a successful fit gives 0,
 * which a caller cannot tell from a real zero.
 */
#include "hydraulics/Spline.h"

#include <algorithm>
#include <cmath>

namespace vortiga::hidraulica {

bool SplineCubica::ajusta(const Ponto* nos, int n)
{
    n_ = 0;
    k_ = 0;
    x_.clear();
    y_.clear();
    for (int i = 0; i < n; ++i) {
        // Equal neighbours would make an interval of width 0 and divide by it below.
        if (n_ > 0 && nos[i].x == x_[static_cast<std::size_t>(n_ - 1)])
            continue; // coincident knot: keep the first
        x_.push_back(nos[i].x);
        y_.push_back(nos[i].y);
        ++n_;
    }
    if (n_ < 2) {
        n_ = 0;
        return false;
    }
    const int N = n_;
    const auto tam = static_cast<std::size_t>(N + 1);
    // 1-based working copies keep the recurrences readable.
    std::vector<double> x(tam), y(tam), b(tam), c(tam), d(tam), h(tam);
    for (int i = 1; i <= N; ++i) {
        x[i] = x_[static_cast<std::size_t>(i - 1)];
        y[i] = y_[static_cast<std::size_t>(i - 1)];
    }
    if (N == 2) {
        b[1] = b[2] = (y[2] - y[1]) / (x[2] - x[1]);
        c[1] = c[2] = d[1] = d[2] = 0;
    } else {
        h[1] = x[2] - x[1];
        c[2] = (y[2] - y[1]) / h[1];
        // Here c briefly holds slopes: c[i + 1] takes the next slope before c[i] becomes the
        // difference of the two, the right-hand side of the system.
        for (int i = 2; i <= N - 1; ++i) {
            h[i] = x[i + 1] - x[i];
            b[i] = 2.0 * (h[i - 1] + h[i]);
            c[i + 1] = (y[i + 1] - y[i]) / h[i];
            c[i] = c[i + 1] - c[i];
        }
        b[1] = -h[1];
        b[N] = -h[N - 1];
        c[1] = 0;
        c[N] = 0;
        // With four knots or more, the end conditions take the third derivative from the four
        // outermost points. With three, the zeros leave one parabola: (0,0), (1,1), (2,4) gives
        // x².
        if (N > 3) {
            c[1] = c[3] / (x[4] - x[2]) - c[2] / (x[3] - x[1]);
            c[N] = c[N - 1] / (x[N] - x[N - 2]) - c[N - 2] / (x[N - 1] - x[N - 3]);
            c[1] = c[1] * h[1] * h[1] / (x[4] - x[1]);
            c[N] = -c[N] * h[N - 1] * h[N - 1] / (x[N] - x[N - 3]);
        }
        for (int i = 2; i <= N; ++i) {
            const double t = h[i - 1] / b[i - 1];
            b[i] = b[i] - t * h[i - 1];
            c[i] = c[i] - t * c[i - 1];
        }
        c[N] = c[N] / b[N];
        for (int i = N - 1; i >= 1; --i)
            c[i] = (c[i] - h[i] * c[i + 1]) / b[i];
        b[N] = (y[N] - y[N - 1]) / h[N - 1] + h[N - 1] * (c[N - 1] + 2.0 * c[N]);
        // Must run upwards: b[i] and d[i] need c[i + 1] as solved, so c[i] is tripled only after
        // its last use.
        for (int i = 1; i <= N - 1; ++i) {
            b[i] = (y[i + 1] - y[i]) / h[i] - h[i] * (c[i + 1] + 2.0 * c[i]);
            d[i] = (c[i + 1] - c[i]) / h[i];
            c[i] = 3.0 * c[i];
        }
        c[N] = 3.0 * c[N];
        d[N] = d[N - 1];
    }
    b_.assign(b.begin() + 1, b.end());
    c_.assign(c.begin() + 1, c.end());
    d_.assign(d.begin() + 1, d.end());
    return true;
}

// Keeps the interval found as the start of the next search, so rising x values are cheap. Outside
// the knots, the first or last cubic is extended.
double SplineCubica::avalia(double x)
{
    if (n_ < 2)
        return 0.0;
    auto k = static_cast<std::size_t>(k_);
    // Left of the current interval: start again from the first one.
    if (x < x_[k])
        k = 0;
    while (x > x_[k + 1] && static_cast<int>(k) < n_ - 2)
        ++k;
    k_ = static_cast<int>(k);
    const double dx = x - x_[k];
    return y_[k] + dx * (b_[k] + dx * (c_[k] + dx * d_[k]));
}

bool Spline(const Ponto* nos, int n, Ponto* saida, double xInicio, double xFim, int m)
{
    if (n < 2 || m < 2)
        return false;
    SplineCubica s;
    if (!s.ajusta(nos, n))
        return false;
    const double passo = (xFim - xInicio) / (m - 1);
    // An empty or reversed range writes only saida[0] and still returns true; the other m - 1
    // places stay untouched.
    if (!(passo > 0)) {
        saida[0] = {xInicio, s.avalia(xInicio)};
        return true;
    }
    for (int i = 0; i < m; ++i) {
        const double x = xInicio + i * passo;
        saida[i] = {x, s.avalia(x)};
    }
    return true;
}

double valorSpline(const Ponto* nos, int n, double x)
{
    SplineCubica s;
    if (n < 2 || !s.ajusta(nos, n))
        return 0.0;
    return s.avalia(x);
}

double valorSpline(const std::vector<Ponto>& nos, double x)
{
    return valorSpline(nos.data(), static_cast<int>(nos.size()), x);
}

void Fim_Curva(ArmazemCurvas& a)
{
    Ponto fim[2];
    for (int c = 1; c <= 2; ++c) {
        const Curva& cv = a.curva(c);
        const int n = std::clamp(cv.n, 0, static_cast<int>(cv.p.size()));
        const double xE = n > 0 ? cv.p[static_cast<std::size_t>(n - 1)].x : 0.0;
        fim[c - 1] = {xE, valorSpline(cv.p.data(), n, xE)};
    }
    Curva& c3 = a.curva(3);
    const int N = std::clamp(c3.n, 0, static_cast<int>(c3.p.size()));
    a.defineNos(Pontos(c3.p.begin(), c3.p.begin() + N));
    SplineCubica s3;
    const bool ok3 = s3.ajusta(a.nos.data(), N);
    auto y3em = [&](double x) { return ok3 ? (s3.reinicia(), s3.avalia(x)) : 0.0; };

    const double xE1 = fim[0].x, yE1 = fim[0].y, xE2 = fim[1].x, yE2 = fim[1].y;
    double lo = xE1, hi = xE2, mid = (lo + hi) / 2.0;
    double y3 = 0.0;
    for (int vez = 0; vez < 10; ++vez) {
        y3 = y3em(mid);
        // Height at mid of the line joining the two ends. Ends at the same x stop the search at
        // once, avoiding a division by zero.
        const double alvo = (xE2 == xE1) ? y3 : yE2 - (yE2 - yE1) * (xE2 - mid) / (xE2 - xE1);
        const double dif = alvo - y3;
        if ((dif > -0.05 && dif < 0.05) || alvo == y3)
            break;
        // Above the line the search moves towards the higher end, below it towards the lower; lo
        // may therefore exceed hi.
        if (alvo < y3) {
            if (yE1 <= yE2) lo = mid; else hi = mid;
        } else {
            if (yE1 <= yE2) hi = mid; else lo = mid;
        }
        mid = (lo + hi) / 2.0; // after the tenth halving: this mid with the y3 of the halving before
    }
    // The first knot past the cut becomes the new last point. If none lies past it, the curve
    // keeps its length.
    for (int j = 0; j < N; ++j) {
        if (a.nos[static_cast<std::size_t>(j)].x > mid) {
            a.nos[static_cast<std::size_t>(j)] = {mid, y3};
            c3.n = j + 1;
            a.nNos = j + 1;
            break;
        }
    }
    c3.slot(44) = mid;
}

} // namespace vortiga::hidraulica
