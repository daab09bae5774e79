/*
 * Scales catalogue curves to a typed speed by the affinity laws and builds the curve of a trimmed
 * impeller between two neighbouring ones. Both curves must already be at one speed: their flows
 * are merged, each merged flow is read on both splines, and the weighted points become curve 3 of
 * an `ArmazemCurvas`, which `Fim_Curva` then cuts. The cut points are read from the store's shared
 * `nos`, so nothing may overwrite those in between. The weight comes from diameters in
 * `Curva_Rotor_Rebaixado` and from heads at the duty flow in `curvaProjetoAltura`.
 */
#include "hydraulics/Rotacao.h"

#include <algorithm>
#include <cmath>

namespace vortiga::hidraulica {

std::optional<int> classeRotacao(int n, int frequencia, const QString& modelo)
{
    std::optional<int> c;
    if (frequencia == 60) {
        // A later match overrides an earlier one.
        if (n > 3550 && n < 3700) c = 3500;
        // The exact speeds 3550, 875 and 710 must stay below or apart from the ranges that contain
        // them: 875 first gets 880 from the range above and is then corrected to 875.
        if (n == 3550) c = 3550;
        if (n > 1800 && n < 3550) c = 3500;
        if (n > 1200 && n <= 1800) c = 1750;
        if (n > 900 && n <= 1200) c = 1160;
        if (n > 750 && n <= 900) c = 880;
        if (n == 875) c = 875;
        if (n > 600 && n <= 750) c = 700;
        if (n > 400 && n <= 600) c = 580;
        if (modelo.trimmed().toUpper() == QLatin1String("ZOQ") && n == 710) c = 710;
    } else {
        // Any frequency other than 60 is brought to the 60 Hz scale first: 1450 rpm gives 1740 and
        // so class 1750, 2900 rpm gives 3480 and so class 3500. The exact-speed classes do not
        // exist here.
        const double m = 1.2 * n;
        if (m > 1800 && m < 3700) c = 3500;
        if (m > 1200 && m <= 1800) c = 1750;
        if (m > 900 && m <= 1200) c = 1160;
        if (m > 750 && m <= 900) c = 880;
        if (m > 600 && m <= 750) c = 700;
        if (m > 400 && m <= 600) c = 580;
    }
    return c;
}

// Changes the knots in place, so a second call on the same knots scales them twice. Both speeds
// must be non-zero. With curve speed 1750 and typed speed 1400, r is 1.25: a knot at flow 100 and
// head 50 moves to flow 80 and head 32.
FatoresRotacao Corrige_Rotacao(Ponto* nos, int n, ModoEscala modo, double rotacaoCurva, double rotacaoDigitada)
{
    FatoresRotacao f;
    f.r = rotacaoCurva / rotacaoDigitada;
    f.r2 = f.r * f.r;
    f.r16 = std::pow(f.r, 1.6);
    for (int i = 0; i < n; ++i) {
        nos[i].x /= f.r;
        if (modo == ModoEscala::Rotor)
            nos[i].y /= f.r2;
        else if (modo == ModoEscala::NPSH)
            nos[i].y /= f.r16;
    }
    return f;
}

ResultadoDiametro Calcula_Diametro_Rotor(const std::vector<CurvaRotor>& rotores, double rotacaoCurva,
                                         double rotacaoDigitada, double Hc, double Qc, bool naoRebaixavel,
                                         const Diametros& preset)
{
    ResultadoDiametro r;
    r.d = preset;
    for (const CurvaRotor& rotor : rotores) {
        r.nos = rotor.pontos;
        r.nNos = static_cast<int>(r.nos.size());
        Corrige_Rotacao(r.nos.data(), r.nNos, ModoEscala::Rotor, rotacaoCurva, rotacaoDigitada);
        const double H = valorSpline(r.nos.data(), r.nNos, Qc);
        // The upper bracket is the lowest head at or above Hc, the lower one the highest head at
        // or below it, whatever the order of the impellers. On equal heads the later impeller
        // wins, and a head equal to Hc fills both brackets.
        if (Hc <= H && H <= r.alturaSuperior) {
            r.d.intMaior = rotor.diamInterno;
            r.d.extMaior = rotor.diamExterno;
            r.alturaSuperior = H;
            if (naoRebaixavel)
                r.hcalcNaoRebaixavel = H;
        }
        if (r.alturaInferior <= H && H <= Hc) {
            r.d.intMenor = rotor.diamInterno;
            r.d.extMenor = rotor.diamExterno;
            r.alturaInferior = H;
        }
    }
    const double dif = r.alturaSuperior - r.alturaInferior;
    auto interpola = [&](int maior, int menor) {
        if (maior == menor || dif == 0.0)
            return maior; // equal brackets (or equal heads): the upper bracket
        // Linear in head, rounded to the nearest whole diameter: brackets 200 (head 50) and 180
        // (head 40) with Hc 45 give 190.
        return static_cast<int>(std::trunc(maior - (r.alturaSuperior - Hc) / dif * (maior - menor) + 0.5));
    };
    r.d.intRebaixado = interpola(r.d.intMaior, r.d.intMenor);
    r.d.extRebaixado = interpola(r.d.extMaior, r.d.extMenor);
    return r;
}

std::vector<double> mesclaVazoes(const Curva& c1, const Curva& c2)
{
    constexpr double kFim = 999999.0; // a cursor past its curve
    std::vector<double> xs;
    int i1 = 0, i2 = 0;
    for (;;) {
        const double x1 = i1 < c1.n ? c1.p[static_cast<size_t>(i1)].x : kFim;
        const double x2 = i2 < c2.n ? c2.p[static_cast<size_t>(i2)].x : kFim;
        if (x1 == kFim || x2 == kFim)
            break;
        // The equality test is needed at flow 0, where the 5 % tolerance is itself 0. Curve-1
        // flows 0, 100, 200 and curve-2 flows 0, 103, 150 give 0, 100, 150: 103 is absorbed by
        // 100, and 200 is dropped because curve 2 has ended.
        if (x1 == x2 || std::fabs(x1 - x2) < 0.05 * x1) {
            xs.push_back(x1);
            ++i1;
            ++i2;
        } else if (x1 > x2) {
            xs.push_back(x2);
            ++i2;
        } else {
            xs.push_back(x1);
            ++i1;
        }
    }
    return xs;
}

void Curva_Rotor_Rebaixado(ArmazemCurvas& a, ModoRebaixado modo, int da, int db, int dc, double& vazaoFinal,
                           double& alturaFinal, double& vazaoContinua)
{
    Curva& c1 = a.curva(1);
    Curva& c2 = a.curva(2);
    Curva& c3 = a.curva(3);
    const int N1 = c1.n, N2 = c2.n;
    // Leaving here keeps the three outputs and the knots as the caller set them.
    if (N1 == 0 || N2 == 0 || c2.p[static_cast<size_t>(N2 - 1)].x == 0.0)
        return;
    int N = N1;
    if (da != db) {
        const std::vector<double> xs = mesclaVazoes(c1, c2);
        const int M = static_cast<int>(xs.size());
        if (M == 0)
            return;
        SplineCubica s1, s2;
        s1.ajusta(c1.p.data(), N1);
        s2.ajusta(c2.p.data(), N2);
        // Share of the lower curve: diameters 180 and 200 trimmed to 190 give 0.5, so heads 40 and
        // 50 blend to 45.
        const double w = static_cast<double>(db - dc) / static_cast<double>(db - da);
        Pontos pontos(static_cast<size_t>(M));
        for (int k = 0; k < M; ++k) {
            const double x = xs[static_cast<size_t>(k)];
            double y1, y2;
            if (k == 0) {
                y1 = c1.p[0].y;
                y2 = c2.p[0].y;
            } else {
                // Below a curve's first flow its first head is held instead of reading the spline
                // outside its points.
                y2 = x >= c2.p[0].x ? s2.avalia(x) : c2.p[0].y;
                y1 = x >= c1.p[0].x ? s1.avalia(x) : c1.p[0].y;
            }
            pontos[static_cast<size_t>(k)] = {x, y2 - (y2 - y1) * w};
        }
        // The first point is replaced by the midpoint of the two starting points, whatever the
        // trimmed diameter.
        pontos[0] = {std::fabs((c1.p[0].x + c2.p[0].x) / 2.0), std::fabs((c1.p[0].y + c2.p[0].y) / 2.0)};
        c3.define(std::move(pontos));
        Fim_Curva(a);
        // Read after the cut, which may change the count. With equal diameters no curve 3 is built
        // and the caller's knots are used with the count of curve 1.
        N = c3.n;
    }
    // Flows of greatest value of curves 1 and 2.
    auto xMaiorY = [](const Curva& c, int n) {
        int melhor = 0;
        for (int i = 1; i < n; ++i)
            if (c.p[static_cast<size_t>(i)].y > c.p[static_cast<size_t>(melhor)].y)
                melhor = i;
        return c.p[static_cast<size_t>(melhor)].x;
    };
    const double xA = xMaiorY(c1, N1), xB = xMaiorY(c2, N2);
    const int n = std::min(N, static_cast<int>(a.nos.size()));
    if (modo == ModoRebaixado::QFinal) {
        if (n > 0) {
            vazaoFinal = a.nos[static_cast<size_t>(n - 1)].x;
            alturaFinal = a.nos[static_cast<size_t>(n - 1)].y;
        }
        return;
    }
    const double xi = std::min(xA, xB), xf = std::max(xA, xB);
    if (!(xf > xi)) {
        vazaoContinua = xi; // both curves peak at one flow
        return;
    }
    a.resultado.resize(kAmostras);
    Spline(a.nos.data(), n, a.resultado.data(), xi, xf, kAmostras);
    for (int i = 0; i < kAmostras; ++i) {
        const double q = a.resultado[static_cast<size_t>(i)].x;
        // Depends on the order of the samples: a flow not above the one kept resets the result to
        // 0, so with ascending samples the last one remains.
        vazaoContinua = q > vazaoContinua ? q : 0.0;
    }
}

std::vector<Ponto> curvaNaRotacao(const std::vector<Ponto>& catalogo, ModoEscala modo, double rotacaoCurva,
                                  double rotacaoDigitada)
{
    std::vector<Ponto> v = catalogo;
    // Works on a copy; an empty curve or a speed that is not positive returns the catalogue points
    // unscaled, which also avoids a division by zero.
    if (!v.empty() && rotacaoCurva > 0 && rotacaoDigitada > 0)
        Corrige_Rotacao(v.data(), static_cast<int>(v.size()), modo, rotacaoCurva, rotacaoDigitada);
    return v;
}

namespace {

// The design curve when there is nothing to interpolate: one impeller for both brackets (or a lower
// curve of fewer than two points) gives U, an upper curve of fewer than two points gives L; `fim`
// receives the end flow of the curve given. Nothing when both curves take part.
std::optional<std::vector<Ponto>> umSoRotor(const std::vector<Ponto>& L, const std::vector<Ponto>& U, bool mesmoRotor,
                                            double* fim)
{
    if (fim)
        *fim = U.empty() ? (L.empty() ? 0.0 : L.back().x) : U.back().x;
    if (mesmoRotor || L.size() < 2)
        return U;
    if (U.size() < 2) {
        if (fim)
            *fim = L.back().x;
        return L;
    }
    // From here both curves have at least two points, so callers may index their first points and
    // fit splines.
    return std::nullopt;
}

// Curve 3 of the store as `Fim_Curva` cut it (the knots up to its count); `fim` receives its end flow.
std::vector<Ponto> curvaCortada(const ArmazemCurvas& a, double* fim)
{
    const int n = std::clamp(a.curva(3).n, 0, static_cast<int>(a.nos.size()));
    if (fim)
        *fim = a.curva(3).slot(44);
    return std::vector<Ponto>(a.nos.begin(), a.nos.begin() + n);
}

} // namespace

std::vector<Ponto> curvaRotorProjeto(const std::vector<Ponto>& L, const std::vector<Ponto>& U, int dL, int dU, int d,
                                     double* fim)
{
    if (auto unico = umSoRotor(L, U, dL == dU, fim))
        return *unico;
    ArmazemCurvas a;
    a.curva(1).define(L);
    a.curva(2).define(U);
    double vazaoFinal = 0, alturaFinal = 0, vazaoContinua = 0;
    // QFinal stops before the sampling of the continuous flow; the end point it gives is not used,
    // only the cut curve left in the store.
    Curva_Rotor_Rebaixado(a, ModoRebaixado::QFinal, dL, dU, d, vazaoFinal, alturaFinal, vazaoContinua);
    return curvaCortada(a, fim);
}

std::vector<Ponto> curvaProjetoAltura(std::vector<Ponto> L, std::vector<Ponto> U, bool mesmoRotor, double Q, double H,
                                      double* fim)
{
    if (auto unico = umSoRotor(L, U, mesmoRotor, fim))
        return *unico;
    // Both curves start at the same flow unless L starts at (about) zero flow.
    if (L[0].x > 2 && L[0].x != U[0].x)
        L[0].x = U[0].x = std::min(L[0].x, U[0].x);

    ArmazemCurvas a;
    Curva& c1 = a.curva(1);
    Curva& c2 = a.curva(2);
    c1.define(std::move(L));
    c2.define(std::move(U));
    const std::vector<double> xs = mesclaVazoes(c1, c2);
    // `fim` already holds the end flow of U, set by `umSoRotor`.
    if (xs.empty())
        return c2.p;
    SplineCubica sL, sU;
    sL.ajusta(c1.p.data(), c1.n);
    sU.ajusta(c2.p.data(), c2.n);
    const double HL = sL.avalia(Q);
    const double HU = sU.avalia(Q);
    sL.reinicia();
    sU.reinicia();
    // Chosen so that the blend passes through H at Q: HU 50, HL 40 and H 45 give 0.5. It is not
    // limited to 0..1, so an H outside the two heads extends the blend beyond the brackets. Equal
    // heads give 1, the lower curve, and avoid dividing by zero.
    const double f = HU == HL ? 1.0 : (HU - H) / (HU - HL);
    Pontos pontos;
    pontos.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        const double yL = k == 0 ? c1.p[0].y : sL.avalia(x);
        const double yU = k == 0 ? c2.p[0].y : sU.avalia(x);
        pontos.push_back({x, yU - (yU - yL) * f});
    }
    a.curva(3).define(std::move(pontos));
    Fim_Curva(a);
    return curvaCortada(a, fim);
}

} // namespace vortiga::hidraulica
