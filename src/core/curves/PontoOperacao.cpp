/*
 * Finds where a pump curve meets the system curve and cuts the pump curve there. curvasCruzam
 * checks the signs at both ends of the flow interval, bisseccaoOperacao halves that interval, and
 * Ponto_Operacao joins the two and builds the cut curve. The store overload applies the result to
 * curve 3.
 */
#include "curves/PontoOperacao.h"

#include <algorithm>
#include <cmath>

namespace vortiga::curvas {

using hidraulica::valorSpline;

std::optional<Bisseccao> bisseccaoOperacao(const Ponto* bomba, int m, const PontosSistema& sistema)
{
    if (bomba == nullptr || m < 2)
        return std::nullopt;
    double a = bomba[m - 1].x;   // upper flow
    double b = sistema[0].x;     // lower flow
    double Q = (a + b) / 2;
    Bisseccao r;
    for (int i = 1; i <= kIteracoesOperacao; ++i) {
        r.iteracoes = i;
        r.Hp = valorSpline(bomba, m, Q);
        const double Hs = valorSpline(sistema.data(), static_cast<int>(sistema.size()), Q);
        // Leaving here keeps Q and Hp from the same midpoint. Without convergence Q moves on once
        // more, so Hp belongs to the midpoint before it.
        if (std::abs(Hs - r.Hp) < kToleranciaOperacao) {
            r.convergiu = true;
            break;
        }
        // A system head below the pump head means that the crossing lies at a higher flow, so the
        // lower bound moves up. From 0 to 100 the next midpoint after 50 is then 75.
        if (Hs < r.Hp)
            b = Q;
        if (Hs > r.Hp)
            a = Q;
        Q = (a + b) / 2;
    }
    r.Q = Q;
    return r;
}

bool curvasCruzam(const Ponto* bomba, int m, const PontosSistema& sistema)
{
    if (bomba == nullptr || m < 2)
        return false;
    const double a = bomba[m - 1].x;
    const double b = sistema[0].x;
    if (!(a > b))
        return false;
    const int ns = static_cast<int>(sistema.size());
    // Both differences are system minus pump. System 20 against pump 50 at the first flow gives
    // -30, and 60 against 30 at the last gives 30: they cross.
    const double fb = valorSpline(sistema.data(), ns, b) - valorSpline(bomba, m, b);
    const double fa = valorSpline(sistema.data(), ns, a) - valorSpline(bomba, m, a);
    return fb < kToleranciaOperacao && fa > -kToleranciaOperacao;
}

std::optional<PontoOperacao> Ponto_Operacao(const Ponto* bomba, int m, const PontosSistema& sistema)
{
    if (!curvasCruzam(bomba, m, sistema))
        return std::nullopt;
    // The crossing check has accepted the curve, so the bisection runs.
    const Bisseccao bis = bisseccaoOperacao(bomba, m, sistema).value();
    PontoOperacao p;
    p.Q = bis.Q;
    p.Hp = bis.Hp;
    p.iteracoes = bis.iteracoes;
    p.convergiu = bis.convergiu;
    p.H = valorSpline(sistema.data(), static_cast<int>(sistema.size()), p.Q);
    p.pontos.assign(bomba, bomba + m);
    p.n = m;
    for (int i = 0; i < m; ++i) {
        // With flows 0, 20, 40, 60 and Q = 33, the point at 40 is replaced and n becomes 3; the
        // point at 60 stays in the vector beyond n.
        if (p.pontos[static_cast<std::size_t>(i)].x > p.Q) {
            p.pontos[static_cast<std::size_t>(i)] = {p.Q, p.Hp};
            p.n = i + 1;
            break;
        }
    }
    return p;
}

std::optional<PontoOperacao> Ponto_Operacao(ArmazemCurvas& armazem, const PontosSistema& sistema)
{
    auto& c3 = armazem.curva(3);
    // The clamp keeps a stored count from reaching past the curve's points. Those points are not
    // altered here: the cut point is only in the returned copy.
    auto p = Ponto_Operacao(c3.p.data(), std::clamp(c3.n, 0, static_cast<int>(c3.p.size())), sistema);
    if (p) {
        c3.n = p->n;
        c3.slot(44) = p->Q;
    }
    return p;
}

} // namespace vortiga::curvas
