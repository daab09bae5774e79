/*
 * Builds catalogue curves from the few nominal figures of a pump size. The shape functions give
 * head, efficiency and NPSH relative to the best-efficiency point; GravadorCurvas::grava scales
 * them to each speed and impeller and adds a header row and detail points per curve.
 * potenciaMaximaCurva samples the same head and efficiency shapes, so a change to them moves the
 * power as well as the stored curves. descarrega goes through the same seven table writers that
 * grava adds to.
 */
#include "catalogue/GeradorCatalogo.h"

#include <algorithm>
#include <cmath>

namespace vortiga::catalogo::gerador {

// ---------------------------------------------------------------------------------------------
// Shapes and rounding

QVector<Rotacao> rotacoes(Faixa faixa)
{
    switch (faixa) {
    case Faixa::DoisQuatroPolos:
        return {{3500, 60}, {1750, 60}, {2900, 50}, {1450, 50}};
    case Faixa::QuatroSeisPolos:
        return {{1750, 60}, {1160, 60}, {1450, 50}, {960, 50}};
    case Faixa::DoisPolos:
        return {{3500, 60}, {2900, 50}};
    case Faixa::Lenta:
        return {{880, 60}, {710, 60}, {730, 50}, {590, 50}};
    }
    return {};
}

double alturaRelativa(double x, double shutoff)
{
    // A small linear term keeps the curve falling right from shut-off; the square term
    // makes it pass through 1 at the best-efficiency flow.
    const double linear = 0.1;
    // With a shutoff of 1.25 the square term is 0.15, and x = 1 gives 1.25 - 0.1 - 0.15 = 1. Below
    // 1.1 the term is held at 0 so that the curve cannot bend upwards, and x = 1 then gives
    // shutoff - 0.1.
    const double quadratico = std::max(0.0, shutoff - 1.0 - linear);
    return shutoff - linear * x - quadratico * x * x;
}

double rendimentoRelativo(double x)
{
    // Two parabolas meet at x = 1 with value 1 and no slope: x = 0.5 gives 0.75 and x = 1.4 gives
    // 0.792. The second is cut off at 0 because far beyond the peak it would turn negative.
    if (x <= 1.0)
        return 1.0 - (1.0 - x) * (1.0 - x);
    return std::max(0.0, 1.0 - 1.3 * (x - 1.0) * (x - 1.0));
}

// qBep is in m³/h, hence the 3600, and the exponent 4/3 undoes the 0.75 of S. For 1750 rpm and 100
// m³/h the result is about 2.37 m.
double npshBep(int rpm, double qBep)
{
    // Suction speed number S = n·√Q / NPSH^0.75 of about 260 (rpm, m³/s, m), plus a margin for small eyes.
    return 1.2 + std::pow(rpm * std::sqrt(qBep / 3600.0) / 260.0, 4.0 / 3.0);
}

// NPSH required over its value at the best-efficiency flow, at y = Q / Qbep of the largest
// impeller at the same speed.
static double npshRelativo(double y) { return 0.4 + 0.3 * y + 0.3 * y * y; }

// Rounds up to the next listed step of the value's decade: 37 gives p = 10 and returns 40. The
// 1e-9 keeps a value that sits on a step, give or take rounding error, from jumping to the next
// one.
double arredondaEscala(double valor)
{
    if (valor <= 0)
        return 0;
    const double p = std::pow(10.0, std::floor(std::log10(valor)));
    for (const double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * p >= valor - 1e-9)
            return arredonda(m * p, 6);
    return 10 * p;
}

double potenciaEixoCatalogo(double potencia)
{
    if (potencia <= 0)
        return 0;
    // The step is one digit below the leading one, so the power is rounded up to two significant
    // digits: 12.3 gives 13 and 123 gives 130.
    const double passo = std::pow(10.0, std::floor(std::log10(potencia)) - 1);
    return arredonda(std::ceil(potencia / passo - 1e-9) * passo, 6);
}

int TamanhoNominal::externo(int interno) const
{
    return static_cast<int>(std::lround(interno * razaoExterno));
}

double TamanhoNominal::potenciaMaximaCurva() const
{
    double maximo = 0;
    for (int i = 1; i < pontosAltura; ++i) {
        const double x = qMaxRelativa * i / (pontosAltura - 1);
        const double eta = rendimento * rendimentoRelativo(x);
        // Shaft power grows without limit as efficiency nears zero, so points under 1 % are
        // skipped; they would swamp the maximum. The result is the highest of the sampled points,
        // for the largest impeller at the reference speed.
        if (eta < 1)
            continue;
        maximo = std::max(maximo, potenciaCv(x * qBep, hBep * alturaRelativa(x, shutoff), eta));
    }
    return maximo;
}

QVector<int> diametrosEntre(int dMax, int dMin, int n)
{
    QVector<int> d;
    if (n <= 1) {
        d << dMax;
        return d;
    }
    // Runs from largest to smallest with both ends included: 260, 200 and 4 give 260, 240, 220,
    // 200. A span smaller than n - 1 makes rounding repeat a diameter, and with it the key of the
    // curve rows.
    for (int i = 0; i < n; ++i)
        d << static_cast<int>(std::lround(dMax - double(dMax - dMin) * i / (n - 1)));
    return d;
}

// Relative flow of efficiency point j of n (1-based): evenly up to the best-efficiency flow,
// which is always a point, then evenly to the end of the curve.
static double fluxoRendimento(int j, int n, double qMaxRelativa)
{
    if (n < 3)
        return qMaxRelativa * j / n;
    // Shares the points out by the length of the two stretches: n = 7 and qMaxRelativa = 1.4 put
    // five points up to x = 1 and two beyond, at 1.2 and 1.4. The clamp leaves a point past the
    // peak, so n - ate is never 0.
    const int ate = std::clamp(static_cast<int>(std::lround(n / qMaxRelativa)), 2, n - 1);
    if (j <= ate)
        return double(j) / ate;
    return 1.0 + (qMaxRelativa - 1.0) * (j - ate) / (n - ate);
}

// ---------------------------------------------------------------------------------------------
// GravadorCurvas

static QStringList chave(const QString& externo)
{
    // The order must match the base values in grava; only the outer-diameter column changes its
    // name between tables.
    return {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("ROTACAO"), QStringLiteral("FREQ"),
            QStringLiteral("DIAM_ROTOR_INTERNO"), externo};
}

GravadorCurvas::GravadorCurvas(const QSqlDatabase& db)
    : curva_(db, QStringLiteral("CURVA_BOMBA"),
             chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"))
                 << QStringLiteral("QMIN_CUR_BOM") << QStringLiteral("HMIN_CUR_BOM") << QStringLiteral("QMAX_CUR_BOM")
                 << QStringLiteral("HMAX_CUR_BOM")),
      curvaDet_(db, QStringLiteral("CURVA_BOMBA_DETALHE"),
                chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"))
                    << QStringLiteral("PONTO") << QStringLiteral("CURVA_BOMBA_Q") << QStringLiteral("CURVA_BOMBA_H")),
      rend_(db, QStringLiteral("CURVA_RENDIMENTO"),
            chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_REN"))
                << QStringLiteral("QMIN_CUR_REN") << QStringLiteral("QMAX_CUR_REN") << QStringLiteral("RMIN_CUR_REN")
                << QStringLiteral("RMAX_CUR_REN")),
      rendDet_(db, QStringLiteral("CURVA_RENDIMENTO_DETALHE"),
               chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_REN"))
                   << QStringLiteral("PONTO") << QStringLiteral("CURVA_RENDIMENTO_Q")
                   << QStringLiteral("CURVA_RENDIMENTO_H")),
      npsh_(db, QStringLiteral("CURVA_NPSH"),
            chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_NPS"))
                << QStringLiteral("QMIN_CUR_NPS") << QStringLiteral("HMIN_CUR_NPS") << QStringLiteral("QMAX_CUR_NPS")
                << QStringLiteral("HMAX_CUR_NPS")),
      npshDet_(db, QStringLiteral("CURVA_NPSH_DETALHE"),
               chave(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_NPS"))
                   << QStringLiteral("PONTO") << QStringLiteral("CURVA_NPSH_Q") << QStringLiteral("CURVA_NPSH_H")),
      perda_(db, QStringLiteral("PERDA_CARGA_BOMBA"),
             {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("ROTACAO"), QStringLiteral("PONTO"),
              QStringLiteral("PERDA_CARGA_BOMBA_Q"), QStringLiteral("PERDA_CARGA_BOMBA_H")})
{
}

void GravadorCurvas::grava(const TamanhoNominal& t)
{
    if (t.diametros.isEmpty() || t.rotacoes.isEmpty())
        return;
    const int dMax = t.diametroMaximo();
    const int nRef = t.rotacaoReferencia();
    const double qMaxRef = t.qMaxRelativa * t.qBep;
    // Rounded up to the next ten with half a point of headroom: 78 gives 80 and 79.6 gives 90,
    // with 100 as the limit.
    const double rEscala = std::min(100.0, std::ceil((t.rendimento + 0.5) / 10.0) * 10.0);

    for (const Rotacao& r : t.rotacoes) {
        // Affinity laws: flow goes with s, head and NPSH with s². Half the reference speed halves
        // the flow and quarters the head. The trim ratio rz acts on flow and head in the same way.
        const double s = double(r.rpm) / nRef;
        // Smaller machines lose a little efficiency at lower speeds (about 1 point per halving).
        const double perdaRotacao = std::log2(double(nRef) / r.rpm);
        const double qEscala = arredondaEscala(qMaxRef * s);
        const double hEscala = arredondaEscala(t.hBep * t.shutoff * s * s);
        const double npshNominal = npshBep(nRef, t.qBep) * s * s;
        const double npshEscala = arredondaEscala(npshNominal * npshRelativo(t.qMaxRelativa));

        for (int k = 0; k < t.diametros.size(); ++k) {
            const int d = t.diametros[k];
            const int ext = t.externo(d);
            const double rz = double(d) / dMax;
            const QVariantList base{t.modelo, t.tamanho, r.rpm, r.freq, d, ext};

            curva_.adiciona(QVariantList(base) << 0.0 << 0.0 << qEscala << hEscala);
            for (int i = 0; i < t.pontosAltura; ++i) {
                const double x = t.qMaxRelativa * i / (t.pontosAltura - 1);
                const double q = arredonda(x * t.qBep * rz * s, 2);
                const double h = arredonda(t.hBep * alturaRelativa(x, t.shutoff) * rz * rz * s * s, 2);
                curvaDet_.adiciona(QVariantList(base) << i + 1 << q << h);
            }

            // Trimmed impellers lose efficiency (about 1 point per 10 % of trim) and peak at a
            // proportionally lower flow.
            const double pico = t.rendimento - 10.0 * (1.0 - rz) - perdaRotacao;
            // Unlike the curva_ and npsh_ headers, this table lists both flows first and then both
            // efficiencies.
            rend_.adiciona(QVariantList(base) << 0.0 << qEscala << 0.0 << rEscala);
            for (int j = 1; j <= t.pontosRendimento; ++j) {
                const double x = fluxoRendimento(j, t.pontosRendimento, t.qMaxRelativa);
                const double q = arredonda(x * t.qBep * rz * s, 2);
                const double eta = arredonda(pico * rendimentoRelativo(x), 1);
                rendDet_.adiciona(QVariantList(base) << j << q << eta);
            }

            // NPSH: the smallest and the largest impeller. A trimmed impeller needs a little
            // more at the same flow.
            if (t.comNpsh && (k == 0 || k == t.diametros.size() - 1)) {
                const double fator = 1.0 + 0.25 * (1.0 - rz);
                npsh_.adiciona(QVariantList(base) << 0.0 << 0.0 << qEscala << npshEscala);
                for (int i = 0; i < t.pontosNpsh; ++i) {
                    const double x = t.qMaxRelativa * i / (t.pontosNpsh - 1);
                    const double q = arredonda(x * t.qBep * rz * s, 2);
                    // npshRelativo expects the flow relative to the largest impeller's best point,
                    // so x is multiplied by rz; the speed ratio cancels out.
                    const double n = arredonda(npshNominal * fator * npshRelativo(x * rz), 2);
                    npshDet_.adiciona(QVariantList(base) << i + 1 << q << n);
                }
            }
        }

        // Own loss of the pump (suction bell and strainer): the same K·Q² at every speed.
        if (t.perdaPropria > 0) {
            // K is set so that the loss at qBep equals perdaPropria: 0.5 at a flow of 100 gives
            // 0.98 at 140. The rows carry no impeller diameter, so they are added once per speed,
            // outside the impeller loop.
            const double k = t.perdaPropria / (t.qBep * t.qBep);
            const int pontos = 6;
            for (int j = 0; j < pontos; ++j) {
                const double q = arredonda(qMaxRef * s * j / (pontos - 1), 2);
                perda_.adiciona({t.modelo, t.tamanho, r.rpm, j + 1, q, arredonda(k * q * q, 3)});
            }
        }
    }
}

void GravadorCurvas::descarrega()
{
    curva_.descarrega();
    curvaDet_.descarrega();
    rend_.descarrega();
    rendDet_.descarrega();
    npsh_.descarrega();
    npshDet_.descarrega();
    perda_.descarrega();
}

} // namespace vortiga::catalogo::gerador
