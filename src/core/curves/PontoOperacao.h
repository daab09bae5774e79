#pragma once
// Operating point of a pump (or association) curve on the six-point system curve, by bisection.
#include "hydraulics/Spline.h"

#include <array>
#include <optional>

namespace vortiga::curvas {

using hidraulica::ArmazemCurvas;
using hidraulica::Ponto;
using hidraulica::Pontos;

using PontosSistema = std::array<Ponto, 6>;

inline constexpr int kIteracoesOperacao = 10;
inline constexpr double kToleranciaOperacao = 0.05;   // metres

// The raw bisection between the first system flow b and the last pump flow a: at most ten
// midpoints; it stops when the system and pump heads at the midpoint differ by less than 0.05 m.
struct Bisseccao {
    double Q = 0;          // flow found (after ten iterations: the last midpoint)
    double Hp = 0;         // pump head of the last iteration evaluated
    int iteracoes = 0;     // iterations evaluated (1..10)
    bool convergiu = false;// the heads met within the tolerance
};
// Nothing when the pump curve has fewer than two points.
std::optional<Bisseccao> bisseccaoOperacao(const Ponto* bomba, int m, const PontosSistema& sistema);

// The operating point found on crossing curves.
struct PontoOperacao {
    double Q = 0;        // flow of the point (m³/h)
    double H = 0;        // head of the point: the system curve at Q (m)
    double Hp = 0;       // pump head of the last bisection step
    int iteracoes = 0;
    bool convergiu = false;
    // The pump curve cut at the point: the first point beyond Q replaced by (Q, Hp).
    Pontos pontos;
    int n = 0;
};

// True when the curves cross between the first system flow and the last pump flow the way the
// bisection expects: the system below (or within 0.05 m of) the pump curve at the first system
// flow and above (or within 0.05 m) at the last pump flow.
bool curvasCruzam(const Ponto* bomba, int m, const PontosSistema& sistema);

// The operating point, or nothing when the curves do not cross (or the pump curve has fewer than
// two points, or its last flow is not beyond the first system flow).
std::optional<PontoOperacao> Ponto_Operacao(const Ponto* bomba, int m, const PontosSistema& sistema);

// The store form: the pump curve is curve 3 of the store. When a point is found, curve 3's count
// becomes the position of its cut point and slot 44 the flow of the point; otherwise the store is
// left unchanged.
std::optional<PontoOperacao> Ponto_Operacao(ArmazemCurvas& armazem, const PontosSistema& sistema);

} // namespace vortiga::curvas
