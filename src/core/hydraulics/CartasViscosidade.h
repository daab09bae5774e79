#pragma once
// Viscosity correction from the two digitised correction charts (chart 1 up to 100 gpm and
// 400 ft, chart 2 above 100 up to 10000 gpm, 15 to 600 ft).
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

} // namespace vortiga::hidraulica
