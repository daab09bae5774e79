/*
 * Works out a line's total head from a typed formula, six typed points or the stored data. The
 * typed paths return the curve with the result, or the first failure found. The stored path gives
 * only the head and no reason when it has none.
 */
#include "hydraulics/AlturaTotal.h"

#include "text/Texto.h"

#include <cmath>

namespace vortiga::hidraulica {

ResultadoFormula calculaFormula(const QString& formula, double vazaoServico)
{
    ResultadoFormula r;
    const Expressao e = Expressao::compila(formula);
    if (!e.valida()) {
        r.erro = *e.erro();
        return r;
    }
    const ValorExpressao amt = e.avalia(vazaoServico);
    if (!amt.ok()) {
        r.erro = amt.erro;
        return r;
    }
    const std::optional<CurvaSistema> curva = curvaFormula(e, vazaoServico, &r.erro);
    if (!curva)
        return r;
    // Curve and head are set together, only after every step has succeeded, so ok() also means
    // that the curve is filled.
    r.curva = *curva;
    r.amt = amt.valor;
    return r;
}

PontosDigitados lePontosDigitados(const std::array<QString, 6>& vazoes, const std::array<QString, 6>& alturas)
{
    PontosDigitados r;
    CurvaSistema curva{};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<size_t>(i);
        const std::optional<int> q = lerInteiro(vazoes[k]);
        if (!q || *q < 0) {
            r.ponto = i;
            r.falha = CampoDigitado::Vazao;
            return r;
        }
        // A blank head is a failure here, whatever lerNumero would make of it; zero and negative
        // heads pass.
        const std::optional<double> h = alturas[k].trimmed().isEmpty() ? std::nullopt : lerNumero(alturas[k]);
        if (!h || !std::isfinite(*h)) {
            r.ponto = i;
            r.falha = CampoDigitado::Altura;
            return r;
        }
        curva[k] = {i, *q, static_cast<double>(static_cast<float>(*h))};
    }
    r.curva = curva;
    return r;
}

std::optional<double> amtGravada(const QSqlDatabase& db, const ChaveLinha& chave, int metodo, double vazaoServico)
{
    if (metodo == MetodoFormula) {
        const std::optional<QString> f = carregaFormula(db, chave);
        if (!f)
            return std::nullopt;
        return Expressao::compila(*f).avalia(vazaoServico).valor;
    }
    if (metodo == MetodoCoordenadas) {
        const std::vector<PontoSistema> pontos = carregaCurva(db, chave);
        // Five points are enough, since index 4 is the fifth; a shorter curve gives no head.
        if (pontos.size() >= 5)
            return pontos[4].altura;
    }
    return std::nullopt;
}

} // namespace vortiga::hidraulica
