#pragma once
// The demo catalogue created with a new database, and the large generated catalogue used by
// the benchmarks. Both write the catalogue tables of schema version 2 (the tables must exist).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace vortiga::catalogo {

// Description and text of the demo series "TORVEGOLT FENDRIX", a submersible series (family "B").
inline constexpr const char* kDescricaoTorvegoltFendrix = "Bomba submersível compacta com motor estanque e rotor fixo";
inline constexpr const char* kTextoTorvegoltFendrix =
    "Bomba submersível de construção compacta, motor estanque acoplado e rotor fechado fixo, flanges ANSI B16.1 125#. "
    "Para esgotamento de cisternas, poços de drenagem, subsolos de prédios e uso industrial geral. "
    "Vazões até 120 m³/h.";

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

// Those columns of one size as the demo catalogue gives them, from the family letter of the
// series, the number of stages, the discharge nozzle (DN) and the largest impeller (mm).
struct ConstrutivoLinha {
    double vazaoMinima = 0;             // VAZAO_MINIMA: minimum continuous flow, % of the flow at the end of the curve
    QString sentidoRotacao;             // SENTIDO_ROTACAO: "H" clockwise, "A" anticlockwise
    std::optional<double> submergencia; // SUBMERGENCIA_MIN, mm: vertical, submersible and borehole pumps only
    int comprimento = 0;                // COMPRIM_TOTAL_CON: length of the pump (bowl assembly, pump and motor), mm
    QString diametroMinimoPoco;         // DIAM_MIN_POCO: smallest well, mm: borehole pumps only
};
ConstrutivoLinha construtivoLinhaDemo(const QString& familia, int estagios, int dnDescarga, int diametroRotorMaximo);

// Writes the demo values of `colunas` (some of colunasConstrutivoLinha()) into the CONSTRUTIVOS rows
// of the series `modelos`, or of every series when it is empty.
void completaConstrutivosDemo(const QSqlDatabase& db, const QStringList& colunas, const QStringList& modelos = {});

// Writes a demo item code into BOMBA_SYMIX for every size of the series `modelos` (every series
// when empty) and every material combination of its series: codes "BB" and a serial number.
void geraCodigosBombaDemo(const QSqlDatabase& db, const QStringList& modelos = {});

// The text of a nozzle size as the catalogue keeps it: millimetres followed by "m" ("65m"), or for
// threaded nozzles inches followed by the inch mark ("2\"", "1 1/2\""). A DN without an inch size
// is written in millimetres.
QString textoBocal(int dn, bool roscada);
// The DN in millimetres of a nozzle text: "65m", an inch size of textoBocal, or bare digits as
// older catalogues wrote them; 0 when the text is none of these.
int dnDoBocal(const QString& texto);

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
