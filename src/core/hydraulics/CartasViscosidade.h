#pragma once
// Viscosity correction from the two digitised correction charts (chart 1 up to 100 gpm and
// 400 ft, chart 2 above 100 up to 10000 gpm, 15 to 600 ft).
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <array>

namespace vortiga::hidraulica {

// Writes the chart tables (VISC_HQ1/2, VISCOSIDADE_SSU, VISCOSIDADE1/2, COR_VAZAO1/2,
// COR_REND1/2, COR_ALTURA1/2); the tables must exist.
void geraCartasViscosidade(const QSqlDatabase& db);

// Factors of a duty point: slot 0 "Fq", 1 "Fr", 2 "Fh", 3..5 further head factors (0),
// 6 the chart abscissa. Outside the charts: 1, 1, 1, 0, 0, 0, 1.
using FatoresCorrecao = std::array<double, 7>;

FatoresCorrecao Correcao_Viscosidade(const QSqlDatabase& db, const QString& unidade, double altura, double vazao,
                                     double viscosidade);

// The six factors a run keeps and a line stores (FQ, FR, FH1 … FH4): slots 0 to 5, a head factor
// that was not worked out (0) read as 1. Every page prints these, whichever road it comes by.
std::array<double, 6> fatoresDaSelecao(const FatoresCorrecao& f);

// The flows, as fractions of the best-efficiency flow, of the four head factors a page prints
// ("fh(0,6)" … "fh(1,2)").
inline constexpr std::array<double, 4> kRazoesFatorAltura{0.6, 0.8, 1.0, 1.2};

// The head factor at `razao` times the best-efficiency flow, from the factor at that flow (`fh`, the
// one the charts give and the run divides the head by), by the correlation the charts are built
// from: 1 − (1 − fh)·razao^0.75. A factor that was not worked out (0, or not finite) reads as 1.
double fatorAlturaNaVazao(double fh, double razao);

// The six factors a page prints for the six a run keeps and a line stores (FQ, FR, FH1 … FH4): fq,
// fr and the head factors at 0,6, 0,8, 1,0 and 1,2 times the best-efficiency flow, each worked out
// from FH1, the factor the run used (fatorAlturaNaVazao). Every page that prints the factors prints
// these.
std::array<double, 6> fatoresImpressos(const std::array<double, 6>& guardados);

// The chart that reads a duty point (head m, flow m³/h, viscosity in `unidade`): 1 or 2, 0 when
// none does (Correcao_Viscosidade then gives no correction).
int cartaDaLeitura(const QString& unidade, double altura, double vazao, double viscosidade);

// Which limit of the charts a duty point of a viscous liquid lies beyond.
enum class LimiteCartas {
    Nenhum,           // the charts read the point, or the liquid needs no correction
    ViscosidadeAcima, // above 2200 cSt (10000 SSU)
    ViscosidadeAbaixo, // below 4.3 cSt (40 SSU), where the charts begin (only the calculator stops there)
    VazaoAbaixo,      // below 2.27 m³/h (10 gpm)
    VazaoAcima,       // above 2271 m³/h (10000 gpm)
    AlturaAbaixo,     // below the lowest head line: 1.83 m (6 ft) up to 22.7 m³/h, 4.57 m (15 ft) above
    AlturaAcima,      // above the highest head line: 121.9 m (400 ft) up to 22.7 m³/h, 182.87 m (600 ft) above
};

// Lowest viscosity the charts correct: a thinner liquid behaves as water and needs no correction.
inline constexpr double kViscosidadeMinimaCst = 4.3;
inline constexpr double kViscosidadeMinimaSsu = 40;
// Highest viscosity the charts read.
inline constexpr double kViscosidadeMaximaCst = 2200;
inline constexpr double kViscosidadeMaximaSsu = 10000;

// Nenhum when the liquid needs no correction (up to 4.3 cSt or 40 SSU, or a unit the charts do not
// know) or when a chart reads the point; otherwise the limit the point lies beyond, so that a
// viscous liquid is never taken as water because the charts end.
LimiteCartas limiteCartas(const QString& unidade, double altura, double vazao, double viscosidade);

// Why the calculator of the correction factors shows none for a typed point: Nenhum when the charts
// read it. The calculator takes points from 10 to 10000 gpm, with 6 to 400 ft up to 100 gpm and 15
// to 600 ft above, and from 4.3 cSt (40 SSU) up to the highest viscosity the charts read; the limit
// named is that of the flow, else of the head at that flow, else of the viscosity, else the one
// limiteCartas names. The point is given as the calculator has it: `gpm` and `pes` (ft) beside
// `vazao` (m³/h) and `altura` (m), so that a bound typed in either unit is met exactly; the
// viscosity in SSU when `ssu`, else in cSt.
LimiteCartas limiteCalculadora(bool ssu, double viscosidade, double gpm, double pes, double vazao, double altura);

// What stops at a limit of the charts: the selection run judges no size, the calculator of the
// correction factors shows none.
enum class UsoCartas { Selecao, Calculadora };

// Why a duty point (head m, flow m³/h, viscosity in SSU when `ssu`, else cSt) lies beyond the
// charts, naming the limit and what does not happen; empty for LimiteCartas::Nenhum.
Mensagem mensagemLimiteCartas(LimiteCartas limite, double viscosidade, bool ssu, double vazao, double altura,
                              UsoCartas uso);

} // namespace vortiga::hidraulica
