#pragma once
// The demo catalogue created with a new database, and the large generated catalogue used by
// the benchmarks. Both write the catalogue tables of schema version 2 (the tables must exist).
#include "db/MigracaoApoio.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::catalogo {

// The texts, formulas and formats the schema steps write the catalogue with (db/MigracaoApoio.h).
using db::apoio::ConstrutivoLinha;
using db::apoio::PerdasColuna;
using db::apoio::construtivoLinhaDemo;
using db::apoio::dnDoBocal;
using db::apoio::kDescricaoTorvegoltFendrix;
using db::apoio::kTextoTorvegoltFendrix;
using db::apoio::perdaTubo;
using db::apoio::perdasColuna;
using db::apoio::textoBocal;

// Writes the demo catalogue: series, sizes, curves at the catalogue speeds of 60 and 50 Hz,
// NPSH and efficiency curves, construction, materials, pressure-temperature and flange bands,
// pump losses and column data of the vertical sizes.
void geraCatalogoDemo(const QSqlDatabase& db);

// The series of the demo catalogue, in its order.
QStringList seriesDemo();

// Writes `series` generated series of `tamanhos` sizes each, named prefixo + "-001", ...,
// with the same structure as the demo catalogue (family "H", 60 Hz at 3500 rpm and 50 Hz).
void geraCatalogoGrande(const QSqlDatabase& db, int series, int tamanhos, const QString& prefixo = QStringLiteral("GEN"));

// The CONSTRUTIVOS columns that the line save reads beyond those of the selection: VAZAO_MINIMA,
// SENTIDO_ROTACAO, SUBMERGENCIA_MIN, COMPRIM_TOTAL_CON, DIAM_MIN_POCO.
const QStringList& colunasConstrutivoLinha();

// Writes the demo values of `colunas` (some of colunasConstrutivoLinha()) into the CONSTRUTIVOS rows
// of the series `modelos`, or of every series when it is empty.
void completaConstrutivosDemo(const QSqlDatabase& db, const QStringList& colunas, const QStringList& modelos = {});

// Writes a demo item code into BOMBA_SYMIX for every size of the series `modelos` (every series
// when empty) and every material combination of its series: codes "BB" and a serial number.
void geraCodigosBombaDemo(const QSqlDatabase& db, const QStringList& modelos = {});

// The next standard motor (cv) at or above a power.
double motorPadrao(double cv);

// The motor (cv) of the pump codes of a package size: the next standard motor at or above the
// largest power the size's curves let it absorb (CONSTRUTIVOS.POTENCIA_MAX_EIXO, the power the
// selection lists for it) with the series' motor reserve, so that the motor drives the size
// wherever its curves let it work. None for a size without that power.
std::optional<double> motorPacoteDemo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

} // namespace vortiga::catalogo
