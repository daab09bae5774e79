#pragma once
// The demo catalogue created with a new database, and the large generated catalogue used by
// the benchmarks. Both write the catalogue tables of schema version 2 (the tables must exist).
#include <QSqlDatabase>
#include <QString>

namespace vortiga::catalogo {

// Writes the demo catalogue: series, sizes, curves at the catalogue speeds of 60 and 50 Hz,
// NPSH and efficiency curves, construction, materials, pressure-temperature and flange bands,
// pump losses and column data of the vertical sizes.
void geraCatalogoDemo(const QSqlDatabase& db);

// Writes `series` generated series of `tamanhos` sizes each, named prefixo + "-001", ...,
// with the same structure as the demo catalogue (family "H", 60 Hz at 3500 rpm and 50 Hz).
void geraCatalogoGrande(const QSqlDatabase& db, int series, int tamanhos, const QString& prefixo = QStringLiteral("GEN"));

// Loss in m per m of steel pipe (Hazen-Williams, C = 120) at q m³/h in a pipe of d mm.
double perdaTubo(double q, int d);

// The demo loss coefficients of the column at q m³/h in a pipe of d mm, as written in PERDA_CARGA_WQB:
// the pipe's loss per metre (6 decimals) and the loss of one 90° bend, taken as 30 diameters of pipe
// (4 decimals).
struct PerdasColuna {
    double tubo = 0;
    double curva90 = 0;
};
PerdasColuna perdasColuna(double q, int d);

} // namespace vortiga::catalogo
