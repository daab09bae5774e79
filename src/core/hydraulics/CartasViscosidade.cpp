#include "hydraulics/CartasViscosidade.h"

#include "db/Lote.h"
#include "db/Sql.h"
#include "hydraulics/Spline.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <vector>

namespace vortiga::hidraulica {

// ---------------------------------------------------------------------------------------------
// The charts
//
// The two charts are generated from the viscosity correction correlation of ANSI/HI 9.6.7-2010
// ("Rotodynamic Pumps - Guideline for Effects of Liquid Viscosity on Performance", Hydraulic
// Institute), which was fitted to the classic correction charts it replaced:
//
//     B     = 26.6 * nu^0.5 * H^0.0625 / (Q^0.375 * N^0.25)   (nu cSt, H ft, Q gpm, N rpm)
//     C_Q   = C_H(at BEP) = exp(-0.165 * (log10 B)^3.15)      for B > 1
//     C_eta = B^(-0.0547 * B^0.69)                            for B > 1
//     C_H   = 1 - (1 - C_H(at BEP)) * (Q / Q_BEP)^0.75        at other flow ratios
//     all factors are 1 for B <= 1.
//
// The charts have no speed axis; they are drawn for N = 3600 rpm (two-pole pumps at 60 Hz).
// For slower pumps they give slightly milder corrections than the correlation at the true speed. The correlation is published for 1 < B < 40; above 40 (very viscous
// liquids in small pumps) the same formulas are continued, which keeps every factor positive
// and falling as the viscosity rises.
//
// Scales (both charts alike, in chart units of 100 per decade):
//   ordinate  y = 100 * log10(Q^0.375 / H^0.0625)      the pump "size" at the duty point
//   abscissa  x = 100 * log10(B)                        0 where the correction starts (B = 1)
// so that B = K * nu^0.5 / 10^(y/100) with K = 26.6 / N^0.25 gives the viscosity line of nu
// as the straight line  x = 100 * log10(K) + 50 * log10(nu) - y  (the ordinate falls by one
// unit for every unit the abscissa grows). A head line holds the ordinate over the flow; the
// correction curves give each factor over the abscissa.
//
// Chart 1 ignores the head correction up to x = 37 (B = 10^0.37 = 2.34): below that the head
// factor is above 0.993, a correction of less than 0.7 %.
//
// Grids: flows on the E24 series (neighbours within 15 % of each other), heads on round values
// within a third of each other, viscosity lines on the E24 series from 1 to 3300 cSt; each
// correction curve holds 20 evenly spaced points. Read with linear interpolation between these
// lines and the spline through the curves, the charts give B within 0.2 % over their ranges,
// the flow and head factors within 0.2 %, and the efficiency factor within 0.5 % up to B = 40
// (1 % up to B = 100).
// ---------------------------------------------------------------------------------------------

namespace {

constexpr double kRotacaoCarta = 3600.0; // rpm implied by the classic charts
constexpr double kGpmPorM3h = 4.403;
constexpr double kPesPorM = 3.281;

// The bounds of the charts' reading the selection stops at (m³/h, m).
constexpr double kVazaoMinimaCartas = 2.2711;
constexpr double kVazaoMaximaCartas = 2271;
constexpr double kAlturaMinimaCartaPequena = 1.8287;
constexpr double kAlturaMaximaCartaPequena = 121.914;
constexpr double kAlturaMaximaCartaGrande = 182.87;

// 100 * log10(K), K = 26.6 / N^0.25: the abscissa offset of the viscosity lines.
double deslocamentoAbscissa()
{
    return 100.0 * std::log10(26.6 / std::pow(kRotacaoCarta, 0.25));
}

double ordenada(double gpm, double pes)
{
    return 100.0 * (0.375 * std::log10(gpm) - 0.0625 * std::log10(pes));
}

// Abscissa of the viscosity line of `cst` at ordinate y.
double abscissaLinha(double cst, double y)
{
    return deslocamentoAbscissa() + 50.0 * std::log10(cst) - y;
}

double parametroB(double x)
{
    return std::pow(10.0, x / 100.0);
}

// Flow factor, equal to the head factor at the best-efficiency point.
double fatorVazao(double x)
{
    if (x <= 0)
        return 1.0;
    return std::exp(-0.165 * std::pow(x / 100.0, 3.15));
}

// Efficiency factor. Below B = 1 the formula gives values above 1, which the reading treats
// as "no correction"; keeping the formula there keeps the curve smooth.
double fatorRendimento(double x)
{
    const double b = parametroB(x);
    return std::pow(b, -0.0547 * std::pow(b, 0.69));
}

// Head factor at `razao` times the best-efficiency flow.
double fatorAltura(double x, double razao)
{
    return 1.0 - (1.0 - fatorVazao(x)) * std::pow(razao, 0.75);
}

// E24 preferred numbers within [de, ate].
std::vector<double> serieE24(double de, double ate)
{
    static const double base[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                  3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    std::vector<double> v;
    for (double decada = 0.1; decada <= ate; decada *= 10.0)
        for (double m : base) {
            const double valor = std::round(m * decada * 1000.0) / 1000.0;
            if (valor >= de - 1e-9 && valor <= ate + 1e-9)
                v.push_back(valor);
        }
    return v;
}

std::vector<double> faixa(double de, double ate, double passo)
{
    std::vector<double> v;
    const int n = static_cast<int>(std::lround((ate - de) / passo));
    for (int i = 0; i <= n; ++i)
        v.push_back(de + i * passo);
    return v;
}

struct DesenhoCarta {
    const char* tabelaHQ;
    QStringList colunasHQ;
    std::vector<double> alturas; // ft
    std::vector<double> vazoes;  // gpm
    const char* tabelaVisc;
    QStringList colunasVisc;
    double yDe, yAte; // ordinate span of the viscosity lines
    double xDe, xAte; // abscissa span of the correction curves
};

// Twenty abscissas, evenly spaced, for a correction curve.
std::vector<double> abscissasCurva(double de, double ate)
{
    constexpr int kPontosCurva = 20;
    std::vector<double> v;
    for (int i = 0; i < kPontosCurva; ++i)
        v.push_back(de + (ate - de) * i / (kPontosCurva - 1));
    return v;
}

void geraCarta(const QSqlDatabase& db, const DesenhoCarta& c)
{
    db::Lote hq(db, QLatin1String(c.tabelaHQ), c.colunasHQ);
    for (double h : c.alturas)
        for (double q : c.vazoes)
            hq.adiciona({h, q, ordenada(q, h)});
    hq.descarrega();

    db::Lote visc(db, QLatin1String(c.tabelaVisc), c.colunasVisc);
    const std::vector<double> ordenadas = faixa(c.yDe, c.yAte, 5.0);
    for (double cst : serieE24(1.0, 3300.0))
        for (auto it = ordenadas.rbegin(); it != ordenadas.rend(); ++it) // ascending abscissa
            visc.adiciona({cst, abscissaLinha(cst, *it), *it});
    visc.descarrega();
}

void geraCurva(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas, const std::vector<double>& xs,
               double (*fator)(double))
{
    db::Lote ins(db, tabela, colunas);
    for (double x : xs)
        ins.adiciona({x, fator(x)});
    ins.descarrega();
}

// Saybolt Seconds Universal to centistokes (ASTM D2161 approximation):
//   cSt = 0.226 * SSU - 195 / SSU   for SSU <= 100
//   cSt = 0.220 * SSU - 135 / SSU   above 100
double sayboltParaCst(double ssu)
{
    return ssu <= 100.0 ? 0.226 * ssu - 195.0 / ssu : 0.220 * ssu - 135.0 / ssu;
}

std::vector<double> linhasSsu()
{
    std::vector<double> v;
    auto junta = [&v](double de, double ate, double passo) {
        for (double s : faixa(de, ate, passo))
            if (v.empty() || s > v.back())
                v.push_back(s);
    };
    junta(31, 40, 1);
    junta(40, 100, 5);
    junta(100, 200, 10);
    junta(200, 500, 25);
    junta(500, 1000, 50);
    junta(1000, 2000, 100);
    junta(2000, 5000, 250);
    junta(5000, 15000, 500);
    return v;
}

} // namespace

void geraCartasViscosidade(const QSqlDatabase& db)
{
    for (const char* t : {"VISC_HQ1", "VISC_HQ2", "VISCOSIDADE_SSU", "VISCOSIDADE1", "VISCOSIDADE2", "COR_VAZAO1",
                          "COR_VAZAO2", "COR_REND1", "COR_REND2", "COR_ALTURA1", "COR_ALTURA2"})
        db::exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));

    const std::vector<double> alturas1{5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 200, 250, 300,
                                       400, 500};
    const std::vector<double> alturas2{12, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 200, 250, 300, 400, 500, 600,
                                       700};
    // Chart 1: 10..100 gpm, 6..400 ft (ordinate about 19..72, abscissa about 14..200).
    // Chart 2: 100..10000 gpm, 15..600 ft (ordinate about 56..143, abscissa about -58..175).
    const DesenhoCarta carta1{"VISC_HQ1", {"ALTURA1", "VISC_HQ1_Q", "VISC_HQ1_Y"}, alturas1, serieE24(9.1, 110),
                              "VISCOSIDADE1", {"CS", "VISCOSIDADE1_Q", "VISCOSIDADE1_Y"}, 10, 80, 0, 210};
    const DesenhoCarta carta2{"VISC_HQ2", {"ALTURA2", "VISC_HQ2_Q", "VISC_HQ2_Y"}, alturas2, serieE24(91, 11000),
                              "VISCOSIDADE2", {"CS", "VISCOSIDADE2_Q", "VISCOSIDADE2_Y"}, 50, 150, -60, 180};
    geraCarta(db, carta1);
    geraCarta(db, carta2);

    db::Lote ssu(db, QStringLiteral("VISCOSIDADE_SSU"), {"SSU", "CST"});
    for (double s : linhasSsu())
        ssu.adiciona({s, sayboltParaCst(s)});
    ssu.descarrega();

    const std::vector<double> xs1 = abscissasCurva(carta1.xDe, carta1.xAte);
    const std::vector<double> xs2 = abscissasCurva(carta2.xDe, carta2.xAte);
    geraCurva(db, "COR_VAZAO1", {"COR_VAZAO1_Q", "COR_VAZAO1_Y"}, xs1, fatorVazao);
    geraCurva(db, "COR_REND1", {"COR_REND1_Q", "COR_REND1_Y"}, xs1, fatorRendimento);
    geraCurva(db, "COR_ALTURA1", {"COR_ALTURA1_Q", "COR_ALTURA1_Y"}, xs1, fatorVazao);
    geraCurva(db, "COR_VAZAO2", {"COR_VAZAO2_Q", "COR_VAZAO2_Y"}, xs2, fatorVazao);
    geraCurva(db, "COR_REND2", {"COR_REND2_Q", "COR_REND2_Y"}, xs2, fatorRendimento);

    // Chart 2's head curves at 0.6, 0.8, 1.0 and 1.2 of the best-efficiency flow.
    db::Lote alt2(db, QStringLiteral("COR_ALTURA2"), {"NUM_CURVA_ALTURA2", "COR_ALTURA2_Q", "COR_ALTURA2_Y"});
    const double razoes[] = {0.6, 0.8, 1.0, 1.2};
    for (int curva = 1; curva <= 4; ++curva)
        for (double x : xs2)
            alt2.adiciona({curva, x, fatorAltura(x, razoes[curva - 1])});
    alt2.descarrega();
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------

namespace {

struct LeituraCarta {
    QString alturaMax, alturaMin;   // head lines around the head
    QString vazaoMax, vazaoMin;     // flow points around the flow on one head line
    QString ordenadaHQ;             // ordinate of a flow point
    QString viscMax, viscMin;       // viscosity lines around the viscosity
    QString abscissaMin, abscissaMax; // points around the ordinate on one viscosity line
    QString ordenadaVisc;           // ordinate of a viscosity-line point
    QString curvaVazao, curvaRend, curvaAltura;
};

const LeituraCarta& leituraCarta(int n)
{
    static const LeituraCarta c1{
        QStringLiteral("SELECT MAX(ALTURA1) As MaxAlt1 FROM VISC_HQ1 WHERE ALTURA1 <= ?"),
        QStringLiteral("SELECT MIN(ALTURA1) As MinAlt1 FROM VISC_HQ1 WHERE ALTURA1 > ?"),
        QStringLiteral("SELECT MAX(VISC_HQ1_Q) As MaxViscHq1Q FROM VISC_HQ1 WHERE VISC_HQ1_Q <= ? AND ALTURA1 = ?"),
        QStringLiteral("SELECT MIN(VISC_HQ1_Q) As MinViscHq1Q FROM VISC_HQ1 WHERE VISC_HQ1_Q > ? AND ALTURA1 = ?"),
        QStringLiteral("SELECT VISC_HQ1_Y FROM VISC_HQ1 WHERE ALTURA1 = ? AND VISC_HQ1_Q = ?"),
        QStringLiteral("SELECT MAX(CS) As MaxCS FROM VISCOSIDADE1 WHERE CS <= ?"),
        QStringLiteral("SELECT MIN(CS) As MinCS FROM VISCOSIDADE1 WHERE CS > ?"),
        QStringLiteral("SELECT MIN(VISCOSIDADE1_Q) As MinViscQ FROM VISCOSIDADE1 WHERE VISCOSIDADE1_Y <= ? AND CS = ?"),
        QStringLiteral("SELECT MAX(VISCOSIDADE1_Q) As MaxViscQ FROM VISCOSIDADE1 WHERE VISCOSIDADE1_Y > ? AND CS = ?"),
        QStringLiteral("SELECT VISCOSIDADE1_Y FROM VISCOSIDADE1 WHERE CS = ? AND VISCOSIDADE1_Q = ?"),
        QStringLiteral("Select COR_VAZAO1_Q, COR_VAZAO1_Y From COR_VAZAO1 Order By COR_VAZAO1_Q"),
        QStringLiteral("Select COR_REND1_Q, COR_REND1_Y From COR_REND1 Order By COR_REND1_Q"),
        QStringLiteral("Select COR_ALTURA1_Q, COR_ALTURA1_Y From COR_ALTURA1 Order By COR_ALTURA1_Q"),
    };
    static const LeituraCarta c2{
        QStringLiteral("SELECT MAX(ALTURA2) As MaxAlt2 FROM VISC_HQ2 WHERE ALTURA2 <= ?"),
        QStringLiteral("SELECT MIN(ALTURA2) As MinAlt2 FROM VISC_HQ2 WHERE ALTURA2 > ?"),
        QStringLiteral("SELECT MAX(VISC_HQ2_Q) As MaxViscHQ2Q FROM VISC_HQ2 WHERE VISC_HQ2_Q <= ? AND ALTURA2 = ?"),
        QStringLiteral("SELECT MIN(VISC_HQ2_Q) As MinViscHQ2Q FROM VISC_HQ2 WHERE VISC_HQ2_Q > ? AND ALTURA2 = ?"),
        QStringLiteral("SELECT VISC_HQ2_Y FROM VISC_HQ2 WHERE ALTURA2 = ? AND VISC_HQ2_Q = ?"),
        QStringLiteral("SELECT MAX(CS) As MaxCS FROM VISCOSIDADE2 WHERE CS <= ?"),
        QStringLiteral("SELECT MIN(CS) As MinCS FROM VISCOSIDADE2 WHERE CS > ?"),
        QStringLiteral("SELECT MIN(VISCOSIDADE2_Q) As MinVisc2Q FROM VISCOSIDADE2 WHERE VISCOSIDADE2_Y <= ? AND CS = ?"),
        QStringLiteral("SELECT MAX(VISCOSIDADE2_Q) As MaxVisc2Q FROM VISCOSIDADE2 WHERE VISCOSIDADE2_Y > ? AND CS = ?"),
        QStringLiteral("SELECT VISCOSIDADE2_Y FROM VISCOSIDADE2 WHERE CS = ? AND VISCOSIDADE2_Q = ?"),
        QStringLiteral("Select COR_VAZAO2_Q, COR_VAZAO2_Y From COR_VAZAO2 Order By COR_VAZAO2_Q"),
        QStringLiteral("Select COR_REND2_Q, COR_REND2_Y From COR_REND2 Order By COR_REND2_Q"),
        QStringLiteral("Select COR_ALTURA2_Q, COR_ALTURA2_Y From COR_ALTURA2 Where NUM_CURVA_ALTURA2 = 3 Order By COR_ALTURA2_Q"),
    };
    return n == 1 ? c1 : c2;
}

// One value read; no row, or an aggregate over no row, reads as 0.
double le(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    const QVariant v = db::scalar(db, sql, valores);
    return v.isNull() ? 0.0 : v.toDouble();
}

// Linear interpolation as the charts are read by hand: the value at `t` between (a, ya) and
// (b, yb); the first value when both abscissas coincide.
double interpola(double t, double a, double ya, double b, double yb)
{
    if (a == b)
        return ya;
    return ya - (a - t) * (ya - yb) / (a - b);
}

// Ordinate of head line h at the flow qg (gpm).
double ordenadaNaLinha(const QSqlDatabase& db, const LeituraCarta& c, double h, double qg)
{
    const double qa = le(db, c.vazaoMax, {qg, h});
    const double ya = le(db, c.ordenadaHQ, {h, qa});
    const double qb = le(db, c.vazaoMin, {qg, h});
    const double yb = le(db, c.ordenadaHQ, {h, qb});
    return interpola(qg, qa, ya, qb, yb);
}

// Abscissa of viscosity line k at the ordinate v.
double abscissaNaLinha(const QSqlDatabase& db, const LeituraCarta& c, double k, double v)
{
    const double xa = le(db, c.abscissaMin, {v, k});
    const double ya = le(db, c.ordenadaVisc, {k, xa});
    const double xb = le(db, c.abscissaMax, {v, k});
    const double yb = le(db, c.ordenadaVisc, {k, xb});
    if (xa == xb)
        return xa;
    return xb - (yb - v) * (xb - xa) / (yb - ya);
}

// The factor of a correction curve at x: the spline through its rows in ascending abscissa
// (a server returns rows in no particular order without one);
// 1 unless the value lies strictly between 0 and 1.
double fatorCurva(const QSqlDatabase& db, const QString& sql, double x)
{
    Pontos pontos;
    QSqlQuery q = db::exec(db, sql);
    while (q.next())
        pontos.push_back({q.value(0).toDouble(), q.value(1).toDouble()});
    const double f = valorSpline(pontos, x);
    return (f > 0 && f < 1) ? f : 1.0;
}

bool entre(double v, double de, double ate)
{
    return v >= de && v <= ate;
}

} // namespace

int cartaDaLeitura(const QString& unidade, double altura, double vazao, double viscosidade)
{
    const double Q = vazao, H = altura, nu = viscosidade;
    const bool cst = unidade == QLatin1String("cSt");
    const bool ssu = unidade == QLatin1String("SSU");

    // Outer range.
    if (!entre(Q, 2.27, kVazaoMaximaCartas) || !entre(H, 1.82, kAlturaMaximaCartaGrande))
        return 0;
    if ((cst && !entre(nu, kViscosidadeMinimaCst, kViscosidadeMaximaCst)) ||
        (ssu && !entre(nu, kViscosidadeMinimaSsu, kViscosidadeMaximaSsu)))
        return 0;

    // Chart ranges (10..100 gpm with 6..400 ft; 100..10000 gpm with 15..600 ft).
    const bool faixa1 = entre(Q, kVazaoMinimaCartas, 22.7117) &&
                        entre(H, kAlturaMinimaCartaPequena, kAlturaMaximaCartaPequena) &&
                        ((ssu && entre(nu, 40, 10000)) || (cst && entre(nu, 4.3, 2200)));
    const bool faixa2 = entre(Q, 22.7117, 2271.1787) && entre(H, 4.5717, 182.871) &&
                        ((ssu && entre(nu, 40, 15000)) || (cst && entre(nu, 4.3, 3300)));
    if (!faixa1 && !faixa2)
        return 0;

    const double qg = Q * kGpmPorM3h;
    const double hf = H * kPesPorM;
    if (entre(qg, 0, 100) && entre(hf, 0, 400))
        return 1;
    if (qg > 100 && qg <= 10000 && entre(hf, 15, 600))
        return 2;
    return 0;
}

LimiteCartas limiteCartas(const QString& unidade, double altura, double vazao, double viscosidade)
{
    const bool cst = unidade == QLatin1String("cSt");
    const bool ssu = unidade == QLatin1String("SSU");
    if (!cst && !ssu)
        return LimiteCartas::Nenhum;
    if (!(viscosidade > (cst ? kViscosidadeMinimaCst : kViscosidadeMinimaSsu)))
        return LimiteCartas::Nenhum; // as thin as water: no correction needed
    if (cartaDaLeitura(unidade, altura, vazao, viscosidade) != 0)
        return LimiteCartas::Nenhum;
    if (viscosidade > (cst ? kViscosidadeMaximaCst : kViscosidadeMaximaSsu))
        return LimiteCartas::ViscosidadeAcima;
    if (!(vazao >= kVazaoMinimaCartas))
        return LimiteCartas::VazaoAbaixo;
    if (!(vazao <= kVazaoMaximaCartas))
        return LimiteCartas::VazaoAcima;
    // The head lines of the chart that the flow belongs to.
    const bool cartaPequena = vazao * kGpmPorM3h <= 100;
    const double alturaMinima = cartaPequena ? kAlturaMinimaCartaPequena : 15 / kPesPorM;
    return altura < alturaMinima ? LimiteCartas::AlturaAbaixo : LimiteCartas::AlturaAcima;
}

LimiteCartas limiteCalculadora(bool ssu, double viscosidade, double gpm, double pes, double vazao, double altura)
{
    // Every comparison is written so that a value that is no number stops at the first limit.
    if (!(gpm >= 10))
        return LimiteCartas::VazaoAbaixo;
    if (!(gpm <= 10000))
        return LimiteCartas::VazaoAcima;
    // The head lines of the chart the flow belongs to (up to 100 gpm the small pumps' chart).
    const bool cartaPequena = gpm <= 100;
    if (!(pes >= (cartaPequena ? 6 : 15)))
        return LimiteCartas::AlturaAbaixo;
    if (!(pes <= (cartaPequena ? 400 : 600)))
        return LimiteCartas::AlturaAcima;
    if (!(viscosidade >= (ssu ? kViscosidadeMinimaSsu : kViscosidadeMinimaCst)))
        return LimiteCartas::ViscosidadeAbaixo;
    if (!(viscosidade <= (ssu ? kViscosidadeMaximaSsu : kViscosidadeMaximaCst)))
        return LimiteCartas::ViscosidadeAcima;
    return limiteCartas(ssu ? QStringLiteral("SSU") : QStringLiteral("cSt"), altura, vazao, viscosidade);
}

Mensagem mensagemLimiteCartas(LimiteCartas limite, double viscosidade, bool ssu, double vazao, double altura,
                              UsoCartas uso)
{
    // The numbers are written as the interface writes them (decimal comma), as beside the grids of
    // the factors and of the candidates; a value and the bound it lies beyond always read apart,
    // the bound being the one the check compared (the calculator's lower bounds are its 10 gpm
    // and 6 ft, the selection's those of the charts' reading).
    // The charts of small pumps reach up to 22.7 m³/h (100 gpm).
    const bool cartaPequena = vazao * kGpmPorM3h <= 100;
    const bool calculadora = uso == UsoCartas::Calculadora;
    const QString consequencia = uso == UsoCartas::Selecao ? QStringLiteral("a seleção não é feita")
                                                           : QStringLiteral("os fatores de correção não são calculados");
    switch (limite) {
    case LimiteCartas::Nenhum: return {};
    case LimiteCartas::ViscosidadeAcima:
        return Mensagem("As cartas de correção de viscosidade vão até 2200 cSt (10000 SSU): a viscosidade de %1 %2 está "
                        "acima desse limite e %3.")
            .arg(numeroMensagem(viscosidade))
            .arg(ssu ? QStringLiteral("SSU") : QStringLiteral("cSt"))
            .termo(consequencia);
    case LimiteCartas::ViscosidadeAbaixo:
        return Mensagem("As cartas de correção de viscosidade começam em 4,3 cSt (40 SSU): a viscosidade de %1 %2 está "
                        "abaixo desse limite e %3.")
            .arg(numeroMensagem(viscosidade))
            .arg(ssu ? QStringLiteral("SSU") : QStringLiteral("cSt"))
            .termo(consequencia);
    case LimiteCartas::VazaoAbaixo: {
        const double limite = calculadora ? 10 / kGpmPorM3h : kVazaoMinimaCartas;
        const FigurasComparadas f = figurasComparadas(limite, vazao, 2);
        return Mensagem("As cartas de correção de viscosidade começam na vazão de %1 m³/h (10 gpm): a vazão de %2 m³/h "
                        "está abaixo desse limite e %3.")
            .arg(f.maior)
            .arg(f.menor)
            .termo(consequencia);
    }
    case LimiteCartas::VazaoAcima: {
        const FigurasComparadas f = figurasComparadas(vazao, kVazaoMaximaCartas, 1, 0);
        return Mensagem("As cartas de correção de viscosidade vão até a vazão de %1 m³/h (10000 gpm): a vazão de %2 m³/h "
                        "está acima desse limite e %3.")
            .arg(f.menor)
            .arg(f.maior)
            .termo(consequencia);
    }
    case LimiteCartas::AlturaAbaixo: {
        const double limite = !cartaPequena ? 15 / kPesPorM : calculadora ? 6 / kPesPorM : kAlturaMinimaCartaPequena;
        const FigurasComparadas f = figurasComparadas(limite, altura, 2);
        return Mensagem("As cartas de correção de viscosidade começam na altura de %1 m (%2 ft) nesta vazão: a altura de "
                        "%3 m está abaixo desse limite e %4.")
            .arg(f.maior)
            .arg(cartaPequena ? 6 : 15)
            .arg(f.menor)
            .termo(consequencia);
    }
    case LimiteCartas::AlturaAcima: {
        const FigurasComparadas f = figurasComparadas(altura, cartaPequena ? kAlturaMaximaCartaPequena : kAlturaMaximaCartaGrande,
                                                      2, cartaPequena ? 1 : 2);
        return Mensagem("As cartas de correção de viscosidade vão até a altura de %1 m (%2 ft) nesta vazão: a altura de "
                        "%3 m está acima desse limite e %4.")
            .arg(f.menor)
            .arg(cartaPequena ? 400 : 600)
            .arg(f.maior)
            .termo(consequencia);
    }
    }
    return {};
}

FatoresCorrecao Correcao_Viscosidade(const QSqlDatabase& db, const QString& unidade, double altura, double vazao,
                                     double viscosidade)
{
    FatoresCorrecao r{1, 1, 1, 0, 0, 0, 1};
    const bool ssu = unidade == QLatin1String("SSU");
    const double H = altura, nu = viscosidade;
    const int carta = cartaDaLeitura(unidade, altura, vazao, viscosidade);
    if (carta == 0)
        return r;
    const double qg = vazao * kGpmPorM3h;
    const double hf = H * kPesPorM;
    const LeituraCarta& c = leituraCarta(carta);

    // From the flow up to the head lines.
    const double h1 = le(db, c.alturaMax, {hf});
    const double h2 = le(db, c.alturaMin, {hf});
    const double y1 = ordenadaNaLinha(db, c, h1, qg);
    const double y2 = ordenadaNaLinha(db, c, h2, qg);
    const double v = interpola(hf, h1, y1, h2, y2);

    // The viscosity in centistokes.
    double cs = nu;
    if (ssu) {
        const QString ssuMax = QStringLiteral("SELECT MAX(SSU) As MaxSSU FROM VISCOSIDADE_SSU WHERE SSU <= ?");
        const QString ssuMin = QStringLiteral("SELECT MIN(SSU) As MinSSU FROM VISCOSIDADE_SSU WHERE SSU > ?");
        const QString cstEm = QStringLiteral("SELECT cSt FROM VISCOSIDADE_SSU WHERE SSU = ?");
        const double s1 = le(db, ssuMax, {nu});
        const double c1 = le(db, cstEm, {s1});
        const double s2 = le(db, ssuMin, {nu});
        const double c2 = le(db, cstEm, {s2});
        cs = interpola(nu, s1, c1, s2, c2);
    }

    // Across to the viscosity lines.
    const double k1 = le(db, c.viscMax, {cs});
    const double k2 = le(db, c.viscMin, {cs});
    const double x1 = abscissaNaLinha(db, c, k1, v);
    const double x2 = abscissaNaLinha(db, c, k2, v);
    const double x = interpola(cs, k1, x1, k2, x2);

    // Up to the correction curves.
    const double fq = fatorCurva(db, c.curvaVazao, x);
    const double fr = fatorCurva(db, c.curvaRend, x);
    double fh = fatorCurva(db, c.curvaAltura, x);
    if (carta == 1 && !(x > 37))
        fh = 1.0;
    return {fq, fr, fh, 0, 0, 0, x};
}

double fatorAlturaNaVazao(double fh, double razao)
{
    const double f = std::isfinite(fh) && fh > 0 ? fh : 1.0;
    return 1.0 - (1.0 - f) * std::pow(razao, 0.75);
}

std::array<double, 6> fatoresImpressos(const std::array<double, 6>& guardados)
{
    std::array<double, 6> r = guardados;
    for (std::size_t i = 0; i < kRazoesFatorAltura.size(); ++i)
        r[2 + i] = fatorAlturaNaVazao(guardados[2], kRazoesFatorAltura[i]);
    return r;
}

std::array<double, 6> fatoresDaSelecao(const FatoresCorrecao& f)
{
    std::array<double, 6> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = f[i];
    for (std::size_t i = 2; i < r.size(); ++i)
        if (r[i] == 0)
            r[i] = 1.0;
    return r;
}

} // namespace vortiga::hidraulica
