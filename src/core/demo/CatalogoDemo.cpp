// The demo catalogue of a new database and the large generated catalogue of the benchmarks.
//
// The demo catalogue is kept as tables in code: the material combinations with their
// pressure-temperature bands, the series, the sizes with their nominal best-efficiency point
// at the reference speed (the size's highest 60 Hz speed, largest impeller), and the column
// data of the vertical sizes. GravadorCurvas derives every curve from those numbers.
#include "demo/CatalogoDemo.h"

#include "catalogue/GeradorCatalogo.h"
#include "catalogue/ReservaMotor.h"
#include "db/Lote.h"
#include "db/Sql.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vortiga::catalogo {

using namespace gerador;

namespace {

// ---------------------------------------------------------------------------------------------
// Material combinations

struct BandaPressao {
    // Neighbouring bands share their limit: 80 °C ends the first band of FF and starts the second,
    // so the order of the bands decides which one a temperature on the limit falls in.
    double tInicial, tFinal; // °C
    double pressaoMax;       // kgf/cm²
};

// One material combination, found by its code from the lists in SerieDemo::combinacoes. The texts
// are string literals, read as Latin-1 when written, so they must stay plain ASCII.
struct Combinacao {
    const char* codigo;
    const char* rotor;
    const char* carcaca;
    const char* eixo;
    const char* luva;
    std::vector<BandaPressao> bandas; // in the order the selection walks them
};

// A function static, so the address of an entry stays good for the whole run; combinacao() returns
// such addresses.
const std::vector<Combinacao>& combinacoes()
{
    static const std::vector<Combinacao> lista = {
        // code  impeller            casing              shaft        sleeve
        {"FF", "A48CL30", "A48CL30", "SAE 1045", "AISI 420", {{-10, 80, 16}, {80, 120, 12}, {120, 150, 10}}},
        {"FB", "GCUSN10", "A48CL30", "SAE 1045", "AISI 420", {{-10, 80, 16}, {80, 120, 12}, {120, 150, 10}}},
        {"AI", "A743CF8", "A743CF8", "AISI 304", "AISI 304", {{-10, 100, 20}, {100, 150, 17}, {150, 200, 14}}},
        {"AA", "A743CF8M", "A743CF8M", "AISI 316", "AISI 316", {{-10, 100, 20}, {100, 150, 17}, {150, 200, 14}}},
        {"NN", "A536GR.60.40.18", "A536GR.60.40.18", "AISI 420", "AISI 420",
         {{-10, 100, 25}, {100, 150, 21}, {150, 180, 18}}},
        // High-chrome white iron for abrasive slurries.
        {"HC", "A532", "A532", "SAE 4140", "AISI 420", {{-10, 60, 10}, {60, 90, 8}}},
    };
    return lista;
}

// Null when the code is not in the table. geraCatalogoDemo skips a null result, while
// geraCatalogoGrande uses the result for FF and AI directly, so those two codes must stay in the
// table.
const Combinacao* combinacao(const QString& codigo)
{
    for (const Combinacao& c : combinacoes())
        if (codigo == QLatin1String(c.codigo))
            return &c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Series

struct SerieDemo {
    // The key of the series: geraCatalogoDemo joins the sizes to it by this exact text, so a
    // renamed series needs the same change in tamanhos() and verticais().
    const char* modelo;
    const char* familia; // TIPO_DATASHEET
    const char* descricao;
    const char* roscadaFlangeada; // "F" flanged, "R" threaded
    double reducRend12, reducRend15; // efficiency points taken off for solids passages up to 12 and 15 mm
    // Shared by all sizes of the series: 1.28 for WQB-ETA puts the 80-200, with 73 m at its best
    // point, at about 93.4 m with no flow.
    double shutoff;                  // shut-off head over best-efficiency head
    // Also sets the largest catalogue flow of a size: 1.35 with a best flow of 120 m³/h gives 162
    // m³/h, which for vertical sizes may widen the column loss tables.
    double qMaxRelativa;             // last flow of a curve over the best-efficiency flow
    int pontosAltura, pontosRendimento, pontosNpsh;
    // 1.0 where both diameters are the same; the mixed-flow ZOQ has 1.12, so an inner diameter of
    // 300 mm goes with an outer one of 336 mm.
    double razaoExterno;  // outer over inner impeller diameter
    double perdaPropria;  // own loss at the best-efficiency point of a vertical pump, m (0: none)
    // Codes of combinacoes() separated by blanks. geraCatalogoDemo splits them and passes over a
    // code it does not find, without an error.
    const char* combinacoes;
    // Multiplies every band of every combination of the series: the 16 kgf/cm² of FF becomes 25.5
    // at a factor of 1.6, after the rounding in Gravador::combinacao.
    double fatorPressao;  // casing pressure over the combination's bands
    const char* norma;
    const char* classe;
    const char* posicaoFlange;
};

// Each model name appears once, since geraCatalogoDemo indexes the series by it and a second row
// would take the place of the first. Descriptions are read as UTF-8 and may hold accents; the
// threaded or flanged letter, the family and the codes are read as Latin-1.
const std::vector<SerieDemo>& series()
{
    static const std::vector<SerieDemo> lista = {
        {"TORVEGOLT", "H", "Bomba centrífuga compacta monobloco com rotor fixo", "R", 3, 1.5, 1.25, 1.35, 12, 10, 10,
         1.0, 0, "FF FB", 1.0, "NBR NM ISO 7-1", "BSP", "Topo"},
        {"TORVEGOLT FENDRIX", "B", kDescricaoTorvegoltFendrix, "F", 3, 1.5, 1.22, 1.35, 12, 10, 10, 1.0, 0, "FF AI", 1.0,
         "ANSI B16.1", "125#", "Topo"},
        {"TORVEGOLT SUBMERSA", "S", "Bomba submersa compacta multiestágio", "R", 3, 1.5, 1.32, 1.4, 12, 10, 10, 1.0, 0,
         "AI AA", 1.0, "NBR NM ISO 7-1", "BSP", "Topo"},
        {"ZOQ", "V", "Bomba vertical de fluxo misto para grandes vazões", "F", 2, 1, 1.35, 1.3, 12, 12, 10, 1.12, 0.6,
         "FB AI", 0.6, "ANSI B16.1", "125#", "Lateral"},
        {"ZOQ FENDRIX", "H", "Bomba bipartida axialmente de dupla sucção", "F", 2, 1, 1.2, 1.35, 14, 12, 10, 1.0, 0,
         "FF FB AI", 1.0, "ANSI B16.1", "125#", "Lateral"},
        {"OXRAKESTGOLT", "L", "Bomba de alta pressão para polpa com rotor de ferro fundido", "F", 3, 1.5, 1.22, 1.35, 14,
         12, 10, 1.0, 0, "FF HC", 1.6, "ANSI B16.1", "250#", "Topo"},
        {"OXRAGOLT", "H", "Bomba de alta pressão com rotor de ferro nodular", "F", 3, 1.5, 1.2, 1.35, 14, 12, 10, 1.0, 0,
         "NN AA", 1.6, "ANSI B16.42", "300#", "Topo"},
        {"WQB-ETA", "H", "Bomba centrífuga de sucção axial normalizada", "F", 3, 1.5, 1.28, 1.35, 14, 12, 10, 1.0, 0,
         "FF FB AI AA", 1.0, "ANSI B16.1", "125#", "Topo"},
        {"WQB-VT", "V", "Bomba turbina vertical para poço", "F", 3, 1.5, 1.3, 1.35, 13, 12, 10, 1.0, 0.4, "FB AI", 1.0,
         "ANSI B16.1", "125#", "Lateral"},
        {"WQB-DRENO", "B", "Bomba submersível para drenagem e esgoto", "F", 3, 1.5, 1.35, 1.4, 12, 10, 10, 1.0, 0,
         "FF AI", 1.0, "ANSI B16.1", "125#", "Topo"},
        {"WQB-SUB", "S", "Bomba submersa multiestágio para poço profundo", "R", 3, 1.5, 1.32, 1.4, 16, 12, 10, 1.0, 0,
         "AI AA", 1.6, "NBR NM ISO 7-1", "BSP", "Topo"},
        {"WQB-POLPA", "L", "Bomba centrífuga para polpa e mineração", "F", 3, 1.5, 1.2, 1.35, 12, 10, 10, 1.0, 0,
         "HC FF", 1.0, "ANSI B16.1", "125#", "Topo"},
    };
    return lista;
}

// ---------------------------------------------------------------------------------------------
// Sizes

constexpr Faixa DQ = Faixa::DoisQuatroPolos; // 3500/1750 rpm at 60 Hz, 2900/1450 rpm at 50 Hz
constexpr Faixa QS = Faixa::QuatroSeisPolos; // 1750/1160 rpm at 60 Hz, 1450/960 rpm at 50 Hz
constexpr Faixa DP = Faixa::DoisPolos;       // 3500 rpm at 60 Hz, 2900 rpm at 50 Hz
constexpr Faixa LE = Faixa::Lenta;           // 880/710 rpm at 60 Hz, 730/590 rpm at 50 Hz

// What sets one size apart within its series. nominal() joins it with the series' ratios and point
// counts into the input of the curve generator, and the construction fields go to CONSTRUTIVOS.
struct TamanhoDemo {
    const char* modelo;
    const char* tamanho;
    // The head is that of the whole pump, not of one stage: VT100-3 has 84 m in 3 stages and
    // VT100-5 has 140 m in 5, both 28 m a stage.
    double q, h;              // best-efficiency point at the reference speed (m³/h, m), largest impeller
    int dMax, dMin, diametros; // impeller diameters, mm, and how many the catalogue shows
    double rendimento;        // peak efficiency, %
    Faixa faixa;
    // Written to NUM_ESTAGIOS_CON only. nominal() does not multiply the head by it, so a change of
    // the stage count needs the head changed as well.
    int estagios;
    int solidos;              // LARGURA_SOLIDOS, mm
    double reducao;           // REDUCAO_RENDIMENTO, points
    bool rebaixavel;
    // Must not be the suction's own size: Gravador::construtivo works that out with dnSeguinte, so
    // 80 here gives a suction of 100.
    int dnDescarga;           // discharge DN; the suction is one DN larger
};

// The size without NPSH data: the drainage pump D65-140 always works submerged, and its
// catalogue sheet never had an NPSH curve.
constexpr const char* kSerieSemNpsh = "WQB-DRENO";
// Compared together with kSerieSemNpsh in nominal(). Both texts must equal a row of tamanhos()
// exactly; a size renamed there alone would get an NPSH curve again.
constexpr const char* kTamanhoSemNpsh = "D65-140";

// A row whose series is not in series() is left out by geraCatalogoDemo without an error. Model
// and size together are the key of the rows written, so a pair must not appear twice.
const std::vector<TamanhoDemo>& tamanhos()
{
    static const std::vector<TamanhoDemo> lista = {
        // series               size        Q      H     Dmax Dmin n  eta  speeds stg solids red  trim   DN2
        {"TORVEGOLT",           "TV-05",      6,    20,  110,  95, 3, 56, DQ,  1,  5, 0,   false,  25},
        {"TORVEGOLT",           "TV-10",     10,    26,  124, 106, 3, 58, DQ,  1,  6, 0,   false,  32},
        {"TORVEGOLT",           "TV-20",     16,    32,  138, 118, 3, 60, DQ,  1,  6, 0,   false,  32},
        {"TORVEGOLT",           "TV-30",     24,    38,  150, 128, 3, 63, DQ,  1,  8, 0,   false,  40},
        {"TORVEGOLT",           "TV-50",     34,    45,  164, 140, 3, 65, DQ,  1,  8, 0,   false,  50},

        {"TORVEGOLT FENDRIX",   "TF-40",     40,    30,  134, 115, 3, 66, DQ,  1, 10, 0,   false,  50},
        {"TORVEGOLT FENDRIX",   "TF-60",     60,    40,  155, 132, 3, 70, DQ,  1, 12, 0,   false,  65},
        {"TORVEGOLT FENDRIX",   "TF-90",     90,    50,  172, 146, 3, 73, DQ,  1, 14, 0,   false,  80},

        {"TORVEGOLT SUBMERSA",  "TS-03",      3,    35,   64,  55, 3, 56, DP,  5,  3, 0,   false,  25},
        {"TORVEGOLT SUBMERSA",  "TS-06",      6,    48,   68,  58, 3, 58, DP,  6,  3, 0,   false,  32},
        {"TORVEGOLT SUBMERSA",  "TS-10",     10,    60,   77,  66, 3, 61, DP,  6,  4, 0,   false,  40},
        {"TORVEGOLT SUBMERSA",  "TS-16",     16,    72,   84,  72, 3, 64, DP,  6,  4, 0,   false,  50},

        {"ZOQ",                 "150-300",  160,   9.5,  300, 250, 4, 80, LE,  1, 25, 0,   true,  150},
        {"ZOQ",                 "150-350",  220,    13,  350, 290, 4, 82, LE,  1, 28, 0,   true,  150},
        {"ZOQ",                 "150-400",  290,    17,  400, 330, 4, 84, LE,  1, 32, 0,   true,  150},
        {"ZOQ",                 "150-450",  360,  21.5,  450, 370, 5, 86, LE,  1, 36, 0,   true,  150},

        {"ZOQ FENDRIX",         "150-400F", 350,    50,  345, 290, 4, 84, QS,  1, 20, 0,   true,  150},
        {"ZOQ FENDRIX",         "200-400F", 600,    55,  360, 300, 4, 86, QS,  1, 24, 0,   true,  200},
        {"ZOQ FENDRIX",         "250-450F", 900,    65,  392, 330, 4, 87, QS,  1, 28, 0,   true,  250},
        {"ZOQ FENDRIX",         "300-500F", 1300,   80,  435, 365, 5, 88, QS,  1, 32, 0,   true,  300},

        // Cast-iron impellers running above 40 m/s at 3500 rpm.
        {"OXRAKESTGOLT",        "50-250K",   40,   100,  250, 210, 4, 56, DQ,  1, 12, 1,   true,   50},
        {"OXRAKESTGOLT",        "65-270K",   70,   118,  270, 225, 4, 60, DQ,  1, 14, 1,   true,   65},
        {"OXRAKESTGOLT",        "80-290K",  110,   135,  290, 240, 4, 64, DQ,  1, 16, 2,   true,   80},

        // Ductile-iron impellers running above 40 m/s at 3500 rpm.
        {"OXRAGOLT",            "40-250",    25,   100,  250, 210, 4, 56, DQ,  1,  6, 0,   true,   40},
        {"OXRAGOLT",            "50-260",    45,   112,  262, 220, 4, 60, DQ,  1,  7, 0,   true,   50},
        {"OXRAGOLT",            "65-280",    80,   128,  282, 235, 4, 66, DQ,  1,  9, 0,   true,   65},
        {"OXRAGOLT",            "80-315",   130,   165,  318, 265, 4, 70, DQ,  1, 12, 0,   true,   80},

        // End-suction pumps; 80-160, 80-200 and 100-200 cover 100 m³/h at 50 m, 3500 rpm.
        {"WQB-ETA",             "32-160",    15,    46,  174, 136, 4, 55, DQ,  1,  6, 0,   true,   32},
        {"WQB-ETA",             "40-200",    30,    72,  219, 172, 4, 58, DQ,  1,  7, 0,   true,   40},
        {"WQB-ETA",             "50-160",    45,    45,  174, 136, 4, 64, DQ,  1,  9, 0,   true,   50},
        {"WQB-ETA",             "50-200",    55,    72,  219, 172, 4, 65, DQ,  1,  9, 0,   true,   50},
        {"WQB-ETA",             "65-160",    80,    44,  174, 136, 4, 70, DQ,  1, 12, 0,   true,   65},
        {"WQB-ETA",             "65-200",    90,    71,  219, 172, 4, 71, DQ,  1, 12, 0,   true,   65},
        {"WQB-ETA",             "80-160",   110,    52,  184, 142, 4, 75, DQ,  1, 14, 0,   true,   80},
        {"WQB-ETA",             "80-200",   120,    73,  219, 170, 4, 74, DQ,  1, 15, 0,   true,   80},
        {"WQB-ETA",             "100-200",  190,    70,  219, 160, 5, 78, DQ,  1, 18, 0,   true,  100},
        {"WQB-ETA",             "100-250",  200,   105,  266, 210, 4, 79, DQ,  1, 18, 0,   true,  100},
        {"WQB-ETA",             "125-250",  220,    27,  266, 210, 4, 82, QS,  1, 22, 0,   true,  125},
        {"WQB-ETA",             "150-315",  400,    42,  334, 262, 5, 84, QS,  1, 26, 1,   true,  150},

        // Vertical turbines: head of all stages.
        {"WQB-VT",              "VT75-4",    25,    68,  106,  88, 4, 68, DQ,  4,  8, 0,   true,   75},
        {"WQB-VT",              "VT100-3",   55,    84,  135, 112, 4, 73, DQ,  3, 10, 0,   true,  100},
        {"WQB-VT",              "VT100-5",   55,   140,  135, 112, 4, 73, DQ,  5, 10, 0,   true,  100},
        {"WQB-VT",              "VT100-7",   40,   147,  117,  98, 4, 71, DQ,  7,  9, 0,   true,  100},
        {"WQB-VT",              "VT150-4",  160,    96,  250, 210, 4, 80, QS,  4, 16, 0,   true,  150},

        // Drainage: D50-120 has a fixed vortex impeller.
        {"WQB-DRENO",           "D50-120",   18,    16,  112,  96, 3, 55, DQ,  1, 40, 0,   false,  50},
        {"WQB-DRENO",           "D65-140",   35,    20,  126, 104, 3, 58, DQ,  1, 50, 0,   true,   65},
        {"WQB-DRENO",           "D80-160",   60,    26,  144, 118, 4, 62, DQ,  1, 60, 0,   true,   80},
        {"WQB-DRENO",           "D100-200", 110,    34,  165, 135, 4, 66, DQ,  1, 75, 2,   true,  100},

        // Borehole pumps: head of all stages; the 4" 20-stage pump has a fixed impeller.
        {"WQB-SUB",             "4S05-20",    5,   160,   72,  62, 3, 56, DP, 20,  3, 0,   false,  32},
        {"WQB-SUB",             "4S08-14",    8,   119,   74,  63, 3, 60, DP, 14,  3, 0,   true,   40},
        {"WQB-SUB",             "6S17-10",   17,   150,   99,  84, 4, 69, DP, 10,  4, 0,   true,   50},
        {"WQB-SUB",             "6S30-08",   30,   136,  105,  89, 4, 72, DP,  8,  5, 0,   true,   65},
        {"WQB-SUB",             "8S60-06",   60,   168,  135, 115, 4, 76, DP,  6,  6, 0,   true,   80},

        {"WQB-POLPA",           "40-250P",   25,    22,  250, 205, 4, 56, QS,  1, 18, 0,   true,   40},
        {"WQB-POLPA",           "50-315P",   50,    35,  315, 260, 4, 60, QS,  1, 22, 0,   true,   50},
        {"WQB-POLPA",           "80-315P",  110,    35,  315, 260, 4, 68, QS,  1, 28, 1,   true,   80},
        {"WQB-POLPA",           "100-400P", 220,    55,  400, 330, 4, 74, QS,  1, 35, 2,   true,  100},
        {"WQB-POLPA",           "150-500P", 450,    85,  500, 410, 5, 78, QS,  1, 45, 2,   true,  150},
    };
    return lista;
}

// ---------------------------------------------------------------------------------------------
// Vertical sizes: dimensions (mm) and column type

struct VerticalDemo {
    // Model and size must match a row of tamanhos(): the pair is how the largest flow of the size
    // is found for the loss tables.
    const char* modelo;
    const char* tamanho;
    // Also the key under which the largest flow is gathered. It must be one of kDiametrosPerda for
    // that flow to reach a loss table, as 75, 100 and 150 are.
    int dn3;            // column nominal diameter
    // Names the rows of COLUNA that belong to the size, so it has to be one of kTiposColuna, or
    // the size would have no column sections.
    const char* coluna; // column type
    int e1, f, l, t1, t2, g1;
};

// Holds every size of the two series of family V, ZOQ and WQB-VT. A vertical size added to
// tamanhos() needs a row here too, or it gets no dimensions and no column type.
const std::vector<VerticalDemo>& verticais()
{
    static const std::vector<VerticalDemo> lista = {
        // series   size        DN3  column  e1   F    L     t1   t2   g1
        {"WQB-VT", "VT75-4",    75, "V30",  200, 250,  930, 300, 150, 250},
        {"WQB-VT", "VT100-3",  100, "V40",  200, 300,  910, 320, 180, 280},
        {"WQB-VT", "VT100-5",  100, "V40R", 200, 300, 1330, 320, 180, 280},
        {"WQB-VT", "VT100-7",  100, "V50",  200, 300, 1610, 320, 180, 280},
        {"WQB-VT", "VT150-4",  150, "V60",  250, 400, 1630, 380, 220, 350},
        {"ZOQ",    "150-300",  150, "V60",  200, 200,  560, 400, 250, 380},
        {"ZOQ",    "150-350",  150, "V60",  200, 200,  590, 400, 250, 380},
        {"ZOQ",    "150-400",  150, "V60",  200, 220,  620, 420, 260, 400},
        {"ZOQ",    "150-450",  150, "V60",  200, 240,  650, 420, 260, 400},
    };
    return lista;
}

// Column types with their nominal diameter.
struct TipoColuna {
    const char* tipo;
    int diametro;
};
// gravaColunas writes a full set of lengths and speeds for each type, so one more type adds 1190
// rows to COLUNA.
constexpr TipoColuna kTiposColuna[] = {{"V30", 75}, {"V40", 100}, {"V40R", 100}, {"V50", 100}, {"V60", 150}};

// Speeds of the column table: every catalogue speed of a vertical pump.
constexpr int kRotacoesColuna[] = {3500, 2900, 1750, 1450, 1160, 960, 880, 730, 710, 590};

// Diameters of the head-loss table of the column pipes and bends, mm.
constexpr int kDiametrosPerda[] = {75, 100, 150, 200, 250, 300};

// ---------------------------------------------------------------------------------------------
// Writing

// Nominal diameters; the suction of a size is the one after its discharge.
int dnSeguinte(int dn)
{
    // Ascending order matters, since the first value greater than dn is taken. The comparison is
    // strict, so 80 gives 100, and a diameter that is not on the ladder moves to the next one
    // above it: 75 gives 80.
    static const int ladder[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500};
    for (const int d : ladder)
        if (d > dn)
            return d;
    // Past the end of the ladder the result still grows, so 500 gives 600 and a loop that climbs
    // with this function always ends.
    return dn + 100;
}

// Collects the rows of the catalogue tables, one batch for each table, beside the curve writer.
// The methods only add rows; both generators call descarrega once at their end, and anything that
// reads the tables back must come after it.
class Gravador {
public:
    // The column lists fix the order of the values: each adiciona below gives its values by
    // position, so a column added or moved here needs the same change in the method that fills its
    // table.
    explicit Gravador(const QSqlDatabase& db)
        : curvas(db),
          modelos(db, QStringLiteral("MODELO_BOMBAS"),
                  {QStringLiteral("MODELO"), QStringLiteral("DESCRICAO"), QStringLiteral("TIPO_DATASHEET"),
                   QStringLiteral("COM_CURVA"), QStringLiteral("SELECAO_PROJETISTA"),
                   QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("REDUC_REND12"),
                   QStringLiteral("REDUC_REND15")}),
          construtivos(db, QStringLiteral("CONSTRUTIVOS"),
                       {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("ROTOR_REBAIXAVEL"),
                        QStringLiteral("LARGURA_SOLIDOS"), QStringLiteral("REDUCAO_RENDIMENTO"),
                        QStringLiteral("POTENCIA_MAX_EIXO"), QStringLiteral("NUM_ESTAGIOS_CON"),
                        QStringLiteral("FLANGE_SUCCAO_DN1"), QStringLiteral("FLANGE_DESCARGA_DN2"),
                        QStringLiteral("FLANGE_SUCCAO_NORMA_CON"), QStringLiteral("FLANGE_SUCCAO_CLASSE_CON")}),
          materiais(db, QStringLiteral("MATERIAIS"),
                    {QStringLiteral("MODELO"), QStringLiteral("COMB_MATL"), QStringLiteral("NOME_PECA"),
                     QStringLiteral("NOME_MATERIAL")}),
          pressaoTemp(db, QStringLiteral("PRESSAO_TEMP"),
                      {QStringLiteral("MODELO"), QStringLiteral("COMB_MATL"), QStringLiteral("ORDEM"),
                       QStringLiteral("TEMP_INICIAL_PRE_TEM"), QStringLiteral("TEMP_FINAL_PRE_TEM"),
                       QStringLiteral("PRESSAO_MAX_PRE_TEM")}),
          flanges(db, QStringLiteral("FLANGE"),
                  {QStringLiteral("MODELO"), QStringLiteral("COMB_MATL"), QStringLiteral("ORDEM"),
                   QStringLiteral("TEMP_INICIAL_FLANGE"), QStringLiteral("TEMP_FINAL_FLANGE"),
                   QStringLiteral("PRESSAO_INICIAL_FLANGE"), QStringLiteral("PRESSAO_FINAL_FLANGE"),
                   QStringLiteral("POSICAO_FLANGE")}),
          dimensoes(db, QStringLiteral("DIM_BOMBA_DETALHE"),
                    {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("DIM_BOMBA_A"),
                     QStringLiteral("COMPLEMENTO"), QStringLiteral("DIM_BOMBA_B")}),
          colunas(db, QStringLiteral("COLUNA"),
                  {QStringLiteral("COLUNA"), QStringLiteral("ROTACAO"), QStringLiteral("COMPRIMENTO"),
                   QStringLiteral("NUM_COLUNAS"), QStringLiteral("COMPR_TUBOS_COL"), QStringLiteral("COMPR_TUBO_SUP"),
                   QStringLiteral("NUM_VARIACAO")}),
          perdasWqb(db, QStringLiteral("PERDA_CARGA_WQB"),
                    {QStringLiteral("COMPONENTE"), QStringLiteral("DIAMETRO"), QStringLiteral("VAZAO_MAX"),
                     QStringLiteral("COEFICIENTE_PERDA")})
    {
    }

    void modelo(const QString& modelo, const QString& descricao, const QString& familia, const QString& roscada,
                double reduc12, double reduc15)
    {
        // The two fixed S values are COM_CURVA and SELECAO_PROJETISTA: every series written here
        // has curves and is offered to the selection.
        modelos.adiciona({modelo, descricao, familia, QStringLiteral("S"), QStringLiteral("S"), roscada, reduc12, reduc15});
    }

    // Materials of the four parts and the pressure-temperature and flange bands of a combination.
    void combinacao(const QString& modelo, const Combinacao& c, double fatorPressao, const QString& posicao)
    {
        const QString cod = QString::fromLatin1(c.codigo);
        // The part names are data that later readers match by text, and the four rows repeat the
        // combination's code. geraCodigosBombaDemo therefore reads the codes of MATERIAIS with
        // DISTINCT.
        materiais.adiciona({modelo, cod, QStringLiteral("ROTOR"), QString::fromLatin1(c.rotor)});
        materiais.adiciona({modelo, cod, QStringLiteral("CARCAÇA"), QString::fromLatin1(c.carcaca)});
        materiais.adiciona({modelo, cod, QStringLiteral("EIXO"), QString::fromLatin1(c.eixo)});
        materiais.adiciona({modelo, cod, QStringLiteral("LUVA"), QString::fromLatin1(c.luva)});
        // Starts again at 1 for each combination and numbers both tables alike, so a pressure band
        // and its flange band carry the same ORDEM.
        int ordem = 0;
        for (const BandaPressao& b : c.bandas) {
            ++ordem;
            // Doubling before the rounding and halving after it gives steps of one half: 16 × 1.6
            // × 2 is 51.2, rounded to 51, so 25.5. With the factor 0.6 of ZOQ, 12 × 0.6 × 2 is
            // 14.4, rounded to 14, so 7.
            const double pMax = arredonda(b.pressaoMax * fatorPressao * 2, 0) / 2; // to 0.5 kgf/cm²
            pressaoTemp.adiciona({modelo, cod, ordem, b.tInicial, b.tFinal, pMax});
            // The suction flange of the band takes up to half the casing pressure, from full vacuum.
            flanges.adiciona({modelo, cod, ordem, b.tInicial, b.tFinal, -1.0, arredonda(pMax / 2, 1), posicao});
        }
    }

    // Takes the discharge only and works out the suction from it. The shaft power comes in ready,
    // already brought to a catalogue value by the caller.
    void construtivo(const QString& modelo, const QString& tamanho, bool rebaixavel, double solidos, double reducao,
                     double potenciaMax, int estagios, int dnDescarga, const QString& norma, const QString& classe,
                     bool roscada)
    {
        // The suction is stored as a bare number, while the discharge goes through textoBocal,
        // which also needs to know whether it is threaded. completaConstrutivosDemo reads the
        // discharge back with dnDoBocal, so those two functions must agree on the text.
        construtivos.adiciona({modelo, tamanho, rebaixavel ? QStringLiteral("S") : QStringLiteral("N"), solidos, reducao,
                               potenciaMax, estagios, QString::number(dnSeguinte(dnDescarga)),
                               textoBocal(dnDescarga, roscada), norma, classe});
    }

    // One row for each named dimension, the value held as text. That lets the column type, which
    // is not a number, share the table with the lengths in mm.
    void dimensao(const QString& modelo, const QString& tamanho, const QString& nome, const QString& valor)
    {
        dimensoes.adiciona({modelo, tamanho, nome, QStringLiteral("0"), valor});
    }

    // Must be called after the last row is added. completaConstrutivosDemo reads the sizes and
    // curves from the database, and geraCodigosBombaDemo reads the materials, so neither would see
    // rows still waiting here.
    void descarrega()
    {
        modelos.descarrega();
        construtivos.descarrega();
        materiais.descarrega();
        pressaoTemp.descarrega();
        flanges.descarrega();
        dimensoes.descarrega();
        colunas.descarrega();
        perdasWqb.descarrega();
        curvas.descarrega();
    }

    // Members are built in the order they are declared, and the constructor's list follows that
    // order; keep the two alike when a table is added.
    GravadorCurvas curvas;
    Lote modelos, construtivos, materiais, pressaoTemp, flanges, dimensoes, colunas, perdasWqb;
};

// Brings one size and its series into the form GravadorCurvas takes. The best point, efficiency
// and diameters come from the size; the curve's shape, point counts and own loss come from the
// series.
TamanhoNominal nominal(const SerieDemo& s, const TamanhoDemo& t)
{
    TamanhoNominal n;
    // Built in the same way as the series key and the key of the vertical sizes, so the texts
    // compare equal in the lookups of geraCatalogoDemo.
    n.modelo = QString::fromUtf8(t.modelo);
    n.tamanho = QString::fromUtf8(t.tamanho);
    n.qBep = t.q;
    n.hBep = t.h;
    n.rendimento = t.rendimento;
    n.shutoff = s.shutoff;
    n.qMaxRelativa = s.qMaxRelativa;
    n.diametros = diametrosEntre(t.dMax, t.dMin, t.diametros);
    n.razaoExterno = s.razaoExterno;
    n.rotacoes = rotacoes(t.faixa);
    n.pontosAltura = s.pontosAltura;
    n.pontosRendimento = s.pontosRendimento;
    n.pontosNpsh = s.pontosNpsh;
    // Both texts have to match for the size to lose its NPSH curve; the other sizes of WQB-DRENO
    // keep theirs.
    n.comNpsh = !(qstrcmp(t.modelo, kSerieSemNpsh) == 0 && qstrcmp(t.tamanho, kTamanhoSemNpsh) == 0);
    n.perdaPropria = s.perdaPropria;
    return n;
}

// Column sections: the line shaft needs a bearing every 3 m, every 1.5 m above 1800 rpm.
void gravaColunas(Gravador& g)
{
    // Every type gets the same 119 lengths at each of the 10 speeds, which makes 5950 rows for the
    // five types.
    for (const TipoColuna& tipo : kTiposColuna) {
        for (const int rpm : kRotacoesColuna) {
            // Only 3500 and 2900 rpm take the short section; 1750 rpm and below take 3000 mm.
            const int secao = rpm > 1800 ? 1500 : 3000;
            // Lengths from 1 m to 60 m in steps of 500 mm. Both section lengths are multiples of
            // that step, which keeps the upper pipe at 500 mm or more.
            for (int comprimento = 1000; comprimento <= 60000; comprimento += 500) {
                // Integer division rounded up: 7000 mm in sections of 3000 is 9999 / 3000, so 3
                // sections, while exactly 6000 stays at 2.
                const int num = (comprimento + secao - 1) / secao;
                // The upper pipe takes what the full sections leave: 7000 - 2 × 3000 is 1000 mm. A
                // length that divides evenly gets a full section here, never zero: 6000 - 3000 is
                // 3000.
                const int superior = comprimento - (num - 1) * secao;
                // Longer columns carry a thicker line shaft.
                const int variacao = 1 + (comprimento > 15000) + (comprimento > 30000) + (comprimento > 45000);
                // Each length limit passed adds 1 to the variation, so 15000 mm is still 1, 15500
                // mm is 2 and 60000 mm is 4. The section, the upper pipe and the variation are
                // stored as text, the speed, length and count as numbers.
                g.colunas.adiciona({QString::fromLatin1(tipo.tipo), rpm, comprimento, num, QString::number(secao),
                                    QString::number(superior), QString::number(variacao)});
            }
        }
    }
}

// Loss tables of the column pipe and of one 90° bend, by diameter and a ladder of flows up to
// the largest flow a vertical pump of that column diameter delivers (at least 4 m/s).
// The pipe coefficient is the loss in m per 1000 mm of pipe: the column lengths are in mm, and
// the column loss is the coefficient times the length / 1000. The bend coefficient is the loss
// of one bend in m, taken as 30 diameters of pipe.
void gravaPerdasColuna(Gravador& g, const QHash<int, double>& vazaoMaxima)
{
    // Diameters without a vertical pump get a table too: 200, 250 and 300 mm have no entry in the
    // hash, which then gives 0, and the flow at 4 m/s sets their range.
    for (const int d : kDiametrosPerda) {
        // Area in m² from a diameter in mm: the 4 is that of the circle and the 1e6 turns mm² into
        // m². For 100 mm it is 0.00785 m².
        const double area = std::numbers::pi * d * d / 4e6;
        // The 3600 turns m³/s into m³/h. A 100 mm column reaches 113.1 m³/h at 4 m/s, above the
        // 74.25 of its largest pump; a 150 mm column reaches 254.5, but ZOQ 150-450 delivers 468,
        // so its table goes up to 468.
        const double topo = std::max(4.0 * area * 3600.0, vazaoMaxima.value(d));
        // Aims at about 15 steps. The step is rounded afterwards, so the number of steps is worked
        // out again from it below.
        const double passo = arredondaEscala(topo / 15.0);
        // Rounded up so that the last flow is not below the top of the range. The small amount
        // taken off keeps a quotient that should be whole, such as 15.0000000000001, from adding a
        // needless step.
        const int degraus = static_cast<int>(std::ceil(topo / passo - 1e-9));
        for (int i = 0; i <= degraus; ++i) {
            // The rounding clears the noise of the multiplication, so the flows are stored as
            // short decimals. The first row is at zero flow, so the table has a starting point.
            const double q = arredonda(i * passo, 3);
            // One call gives both losses at the same flow, which keeps the pipe rows and the bend
            // rows on the same ladder.
            const PerdasColuna p = perdasColuna(q, d);
            g.perdasWqb.adiciona({QStringLiteral("TUBULAÇÃO"), double(d), q, p.tubo});
            g.perdasWqb.adiciona({QStringLiteral("CURVA DE 90"), double(d), q, p.curva90});
        }
    }
}

} // namespace

// The columns completaConstrutivosDemo can fill. It compares them by name and takes the last one,
// DIAM_MIN_POCO, as what remains, so a name added here needs a branch of its own there.
const QStringList& colunasConstrutivoLinha()
{
    static const QStringList c{QStringLiteral("VAZAO_MINIMA"), QStringLiteral("SENTIDO_ROTACAO"),
                               QStringLiteral("SUBMERGENCIA_MIN"), QStringLiteral("COMPRIM_TOTAL_CON"),
                               QStringLiteral("DIAM_MIN_POCO")};
    return c;
}

// Works from what the database holds, not from the tables in code, so the demo sizes and the
// generated ones are filled alike. An empty list of models means every series. Only the named
// columns are written, which lets a caller fill just those it has added.
void completaConstrutivosDemo(const QSqlDatabase& db, const QStringList& colunas, const QStringList& modelos)
{
    // Without a column the statement below would have nothing after SET and would not be valid
    // SQL.
    if (colunas.isEmpty())
        return;
    // The bar between the two parts keeps different pairs apart: without it, model A with size 12
    // and model A1 with size 2 would share a key.
    QHash<QString, int> rotorMaximo; // model|size -> largest impeller of its curves
    {
        // The inner block ends this query before the next one starts, and the sizes are likewise
        // read to the end before the first update, so no update runs while its own table is still
        // being read.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT MODELO, TAMANHO, MAX(DIAM_ROTOR_INTERNO) FROM CURVA_BOMBA "
                                                  "GROUP BY MODELO, TAMANHO"));
        while (q.next())
            rotorMaximo.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString(), q.value(2).toInt());
    }
    struct Tamanho {
        QString modelo, tamanho, familia;
        int estagios, dn;
    };
    // Hides the function tamanhos() inside this method; the sizes here are those of the database.
    std::vector<Tamanho> tamanhos;
    {
        // The left join keeps a size whose series has no row in MODELO_BOMBAS; its family is then
        // an empty text.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT c.MODELO, c.TAMANHO, m.TIPO_DATASHEET, c.NUM_ESTAGIOS_CON, "
                                                  "c.FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS c "
                                                  "LEFT JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO"));
        while (q.next()) {
            const QString modelo = q.value(0).toString();
            // An exact comparison of the model, made here so that one statement serves both the
            // filtered and the full run.
            if (!modelos.isEmpty() && !modelos.contains(modelo))
                continue;
            // The family is trimmed so that padding from the column does not spoil the comparison
            // by letter. A null stage count becomes 0.
            tamanhos.push_back({modelo, q.value(1).toString(), q.value(2).toString().trimmed(), q.value(3).toInt(),
                                dnDoBocal(q.value(4).toString())});
        }
    }
    QStringList atribuicoes;
    for (const QString& c : colunas)
        atribuicoes << c + QStringLiteral(" = ?");
    // The column names become part of the statement, so they must come from code; the values are
    // bound. For VAZAO_MINIMA alone the text is UPDATE CONSTRUTIVOS SET VAZAO_MINIMA = ? WHERE
    // MODELO = ? AND TAMANHO = ?.
    const QString sql = QStringLiteral("UPDATE CONSTRUTIVOS SET ") + atribuicoes.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE MODELO = ? AND TAMANHO = ?");
    for (const Tamanho& t : tamanhos) {
        // A size without curves has no entry in the hash and passes 0 as its largest impeller.
        const ConstrutivoLinha v =
            construtivoLinhaDemo(t.familia, t.estagios, t.dn, rotorMaximo.value(t.modelo + QLatin1Char('|') + t.tamanho));
        QVariantList valores;
        // Walks the columns in the order used for the statement, so each value meets its own
        // placeholder. Submergence and minimum well diameter may be missing; they are then bound
        // as nulls that still carry their type, not as 0 or an empty text.
        for (const QString& c : colunas) {
            if (c == QLatin1String("VAZAO_MINIMA"))
                valores << v.vazaoMinima;
            else if (c == QLatin1String("SENTIDO_ROTACAO"))
                valores << v.sentidoRotacao;
            else if (c == QLatin1String("SUBMERGENCIA_MIN"))
                valores << (v.submergencia ? QVariant(*v.submergencia) : QVariant(QMetaType(QMetaType::Double)));
            else if (c == QLatin1String("COMPRIM_TOTAL_CON"))
                valores << v.comprimento;
            else
                valores << (v.diametroMinimoPoco.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                           : QVariant(v.diametroMinimoPoco));
        }
        // The key goes last, since its two placeholders stand in the WHERE after those of the
        // columns.
        valores << t.modelo << t.tamanho;
        db::exec(db, sql, valores);
    }
}

// Gives a code to each pair of size and material combination, read back from the database, so the
// materials and sizes must be stored before the call. An empty list of models means every series.
// Existing rows are not looked up, so a second run over the same models would add them again.
void geraCodigosBombaDemo(const QSqlDatabase& db, const QStringList& modelos)
{
    QHash<QString, QStringList> combinacoes;
    {
        // MATERIAIS has four rows for each combination, one for each part; without DISTINCT every
        // combination would get four codes.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT MODELO, COMB_MATL FROM MATERIAIS"));
        while (q.next())
            combinacoes[q.value(0).toString()] << q.value(1).toString();
    }
    QHash<QString, QString> roscada;
    {
        // Read once into memory, since the value belongs to the series and is repeated on each of
        // its rows below.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT MODELO, ROSCADA_FLANGEADA FROM MODELO_BOMBAS"));
        while (q.next())
            roscada.insert(q.value(0).toString(), q.value(1).toString());
    }
    std::vector<std::pair<QString, QString>> tamanhos;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT MODELO, TAMANHO FROM CONSTRUTIVOS"));
        // Model and size are kept as a pair, which the sort below orders by model first and then
        // by size.
        while (q.next())
            if (modelos.isEmpty() || modelos.contains(q.value(0).toString()))
                tamanhos.emplace_back(q.value(0).toString(), q.value(1).toString());
    }
    // Sorted here, so that both databases number them alike whatever their collation.
    std::sort(tamanhos.begin(), tamanhos.end());
    // New codes go on from the number of rows present: with 200 rows the next one is BB000201.
    // This holds while the existing codes run without gaps from 1.
    int serie = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX")).toInt();
    db::Lote lote(db, QStringLiteral("BOMBA_SYMIX"),
                  {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("COMB_MATL"),
                   QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("COD_SYMIX_BOMBA")});
    for (const auto& [modelo, tamanho] : tamanhos) {
        // A series without materials gives an empty list, so its sizes get no code.
        QStringList combs = combinacoes.value(modelo);
        // The query sets no order, so the combinations are sorted too; otherwise the same pair
        // could get another number in another database.
        combs.sort();
        for (const QString& comb : std::as_const(combs))
            lote.adiciona({modelo, tamanho, comb, roscada.value(modelo),
                           QStringLiteral("BB%1").arg(++serie, 6, 10, QLatin1Char('0'))});
    }
    // The rows are in the batch until here; the numbering reads the table only once, before the
    // first of them.
    lote.descarrega();
}

// Rounds a power in cv up to a motor size, never down: 12.5 stays 12.5, while 12.6 gives 15. Zero
// or a negative power gives the smallest motor, 1, so a caller that must tell a missing power
// apart checks for it first, as motorPacoteDemo does.
double motorPadrao(double cv)
{
    // Ascending order is required, since the first size that is large enough is returned.
    static const double potencias[] = {1,  1.5, 2,  3,  4,  5,   6,   7.5, 10,  12.5, 15,  20,
                                       25, 30,  40, 50, 60, 75, 100, 125, 150, 200,  250, 300};
    for (const double p : potencias)
        if (p >= cv)
            return p;
    // Above the list the sizes go in steps of 50: 310 / 50 is 6.2, rounded up to 7, so 350.
    return std::ceil(cv / 50.0) * 50.0;
}

// The motor of a package: the largest shaft power stored for the size, raised by the reserve of
// its series, then rounded up to a motor size. No value when the size has no usable power.
std::optional<double> motorPacoteDemo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    const QVariant eixo =
        db::scalar(db, QStringLiteral("SELECT POTENCIA_MAX_EIXO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                   {modelo, tamanho});
    // A null power becomes 0, which the check below turns into no motor.
    const double potencia = eixo.isNull() ? 0.0 : eixo.toDouble();
    // Infinite and not-a-number values are refused here because motorPadrao compares and rounds
    // and would pass them on as a motor.
    if (!std::isfinite(potencia) || potencia <= 0)
        return std::nullopt;
    // The table is looked for first, since a database at an earlier schema step may not have it
    // and the query would fail. With an empty list motorComReserva alone decides what is added.
    const std::vector<FaixaReserva> reservas = db::tableExists(db, QStringLiteral("RESERVA_POTENCIA"))
                                                   ? carregaFaixasReserva(db, modelo)
                                                   : std::vector<FaixaReserva>{};
    // The reserve comes before the rounding: the motor size chosen has to cover the power with its
    // reserve included.
    return motorPadrao(motorComReserva(reservas, potencia));
}

// The names in the order of series(), built anew at each call.
QStringList seriesDemo()
{
    QStringList l;
    for (const SerieDemo& s : series())
        l << QString::fromUtf8(s.modelo);
    return l;
}

// The order of the steps carries data forward: the series fill the index that the sizes need, the
// sizes give the flows that the vertical sizes gather by column, and the loss tables need those
// flows complete. No transaction is opened here, so a caller that wants all or nothing has to open
// one.
void geraCatalogoDemo(const QSqlDatabase& db)
{
    Gravador g(db);
    // The pointers lead into the static list of series(), which does not change, so they stay
    // valid throughout.
    QHash<QString, const SerieDemo*> porModelo;
    for (const SerieDemo& s : series()) {
        const QString modelo = QString::fromUtf8(s.modelo);
        porModelo.insert(modelo, &s);
        g.modelo(modelo, QString::fromUtf8(s.descricao), QString::fromLatin1(s.familia),
                 QString::fromLatin1(s.roscadaFlangeada), s.reducRend12, s.reducRend15);
        const QStringList codigos = QString::fromLatin1(s.combinacoes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Bands and materials are written for each pair of series and combination, so the same
        // code can have other pressures in another series: FF starts at 16 kgf/cm² in WQB-ETA and
        // at 25.5 in OXRAKESTGOLT.
        for (const QString& codigo : codigos)
            if (const Combinacao* c = combinacao(codigo))
                g.combinacao(modelo, *c, s.fatorPressao, QString::fromUtf8(s.posicaoFlange));
    }

    QHash<QString, double> vazaoMaximaTamanho; // largest catalogue flow of each size
    for (const TamanhoDemo& t : tamanhos()) {
        // A value lookup that gives null for an unknown model, so nothing is added to the hash.
        const SerieDemo* s = porModelo.value(QString::fromUtf8(t.modelo));
        if (!s)
            continue;
        const TamanhoNominal n = nominal(*s, t);
        g.curvas.grava(n);
        // Kept in m³/h: ZOQ 150-450 has 1.3 × 360, so 468. Every size is entered, though only the
        // vertical ones are looked up later.
        vazaoMaximaTamanho.insert(n.modelo + QLatin1Char('|') + n.tamanho, n.qMaxRelativa * n.qBep);
        // The shaft power is not typed in the table: it is the largest power of the size's own
        // curves, brought to a catalogue value. A change of flow, head or efficiency therefore
        // also changes POTENCIA_MAX_EIXO, and with it the motor motorPacoteDemo returns.
        g.construtivo(n.modelo, n.tamanho, t.rebaixavel, t.solidos, t.reducao, potenciaEixoCatalogo(n.potenciaMaximaCurva()),
                      t.estagios, t.dnDescarga, QString::fromUtf8(s->norma), QString::fromUtf8(s->classe),
                      QLatin1String(s->roscadaFlangeada) == QLatin1String("R"));
    }

    QHash<int, double> vazaoMaximaColuna; // per column diameter
    for (const VerticalDemo& v : verticais()) {
        const QString modelo = QString::fromUtf8(v.modelo);
        const QString tamanho = QString::fromUtf8(v.tamanho);
        // The suction is one diameter above the column: 150 gives 200, and 75, which is not on the
        // ladder, gives 80.
        g.dimensao(modelo, tamanho, QStringLiteral("DN1"), QString::number(dnSeguinte(v.dn3)));
        g.dimensao(modelo, tamanho, QStringLiteral("DN3"), QString::number(v.dn3));
        g.dimensao(modelo, tamanho, QStringLiteral("e1"), QString::number(v.e1));
        g.dimensao(modelo, tamanho, QStringLiteral("F"), QString::number(v.f));
        g.dimensao(modelo, tamanho, QStringLiteral("L"), QString::number(v.l));
        g.dimensao(modelo, tamanho, QStringLiteral("t1"), QString::number(v.t1));
        g.dimensao(modelo, tamanho, QStringLiteral("t2"), QString::number(v.t2));
        g.dimensao(modelo, tamanho, QStringLiteral("g1"), QString::number(v.g1));
        // The link to the section table: the text must equal the COLUNA value gravaColunas writes.
        g.dimensao(modelo, tamanho, QStringLiteral("COLUNA"), QString::fromLatin1(v.coluna));
        const double q = vazaoMaximaTamanho.value(modelo + QLatin1Char('|') + tamanho);
        // Several sizes share a diameter and the largest flow wins: at 150 mm the flows are 216
        // for VT150-4 and 208, 286, 377 and 468 for the ZOQ sizes, so 468 stays. A diameter not
        // met before starts from 0.
        vazaoMaximaColuna[v.dn3] = std::max(vazaoMaximaColuna.value(v.dn3), q);
    }
    gravaColunas(g);
    // Has to follow the loop above, because a later size could still raise the largest flow of its
    // column.
    gravaPerdasColuna(g, vazaoMaximaColuna);
    g.descarrega();
}

// ---------------------------------------------------------------------------------------------
// Large generated catalogue

namespace {

// Low-discrepancy sequence in [0, 1): the sizes spread evenly over the flow-head field.
double sequencia(int i, double passo, double inicio)
{
    // Depends only on its arguments, so every run gives the same catalogue and benchmark results
    // can be compared.
    const double v = inicio + i * passo;
    // Keeps the fraction: with step 0.618 and start 0, the third term is 1.236, which gives 0.236.
    return v - std::floor(v);
}

} // namespace

// Writes series × sizes pumps of one family, with flows and heads spread over a fixed field. The
// model names depend only on the prefix and the number, so a second run on the same database needs
// another prefix.
void geraCatalogoGrande(const QSqlDatabase& db, int series, int tamanhos, const QString& prefixo)
{
    if (series <= 0 || tamanhos <= 0)
        return;
    // Covers the catalogue rows and the two later steps that read them back, so the sizes, their
    // construction values and their codes are committed together.
    db::Transaction transacao(db);
    // Limits those later steps to the series made here, which leaves the values and codes of the
    // demo catalogue as they are.
    QStringList geradas;
    {
        // The inner block ends the writer's life before its rows are read back from the tables.
        Gravador g(db);
        // The same speeds serve every size, so they are worked out once, outside the loops.
        const QVector<Rotacao> velocidades = rotacoes(Faixa::DoisPolos);
        for (int s = 0; s < series; ++s) {
            // The number has at least three digits, from 001, so the names sort in the order they
            // were made up to 999 series.
            const QString modelo = QStringLiteral("%1-%2").arg(prefixo).arg(s + 1, 3, 10, QLatin1Char('0'));
            g.modelo(modelo, QStringLiteral("Série gerada %1 (sucção axial)").arg(s + 1), QStringLiteral("H"),
                     QStringLiteral("F"), 3, 1.5);
            g.combinacao(modelo, *combinacao(QStringLiteral("FF")), 1.0, QStringLiteral("Topo"));
            // The second, fourth and every other even-numbered series also gets AI, so the
            // catalogue holds series with one combination and series with two.
            if (s % 2 == 1)
                g.combinacao(modelo, *combinacao(QStringLiteral("AI")), 1.0, QStringLiteral("Topo"));

            for (int t = 0; t < tamanhos; ++t) {
                // Best-efficiency points between 60 and 220 m³/h and 35 and 110 m at 3500 rpm:
                // a duty point of 100 m³/h at 50 m lies within a good share of them.
                const double u = sequencia(t, 0.6180339887, 0.137 * s);
                // Another step and another start than for the flow, so head and flow do not rise
                // together; the series number shifts both, which gives each series other points.
                const double v = sequencia(t, 0.7548776662, 0.291 * s + 0.05);
                TamanhoNominal n;
                n.modelo = modelo;
                // The scale is geometric, so small and large flows are covered in equal ratios: u
                // = 0 gives 60, u = 0.5 gives 114.9 and u near 1 comes close to 220.
                n.qBep = arredonda(60.0 * std::pow(220.0 / 60.0, u), 1);
                // Likewise geometric: v = 0.5 gives 62.0 m, not the 72.5 m of an even split.
                n.hBep = arredonda(35.0 * std::pow(110.0 / 35.0, v), 1);
                // Tied to the flow through u, so larger pumps are more efficient: 62 % at 60 m³/h
                // and up to 78 % near 220.
                n.rendimento = arredonda(62.0 + 16.0 * u, 1);
                // Between 1.22 and 1.34. No series number enters here, so size t has the same
                // ratio in every series.
                n.shutoff = 1.22 + 0.12 * sequencia(t, 0.4142135624, 0.0);
                n.qMaxRelativa = 1.35;
                // At a fixed speed head goes with the square of the diameter, hence the root: 50 m
                // gives 25.5 × 7.07, so 180 mm.
                const int dMax = static_cast<int>(std::lround(25.5 * std::sqrt(n.hBep)));
                // The smallest impeller is 74 % of the largest: 180 mm goes down to 133 mm, with
                // four diameters in all.
                n.diametros = diametrosEntre(dMax, static_cast<int>(std::lround(dMax * 0.74)), 4);
                n.rotacoes = velocidades;
                n.pontosAltura = 15;
                n.pontosRendimento = 15;
                n.pontosNpsh = 10;
                // Discharge DN for about 4 m/s at the best-efficiency flow.
                const double dnIdeal = std::sqrt(4.0 * n.qBep / 3600.0 / (std::numbers::pi * 4.0)) * 1000.0;
                // Climbs the ladder to the first diameter not below the ideal one: 120 m³/h needs
                // 103 mm and gets 125. Over the flows made here the result lies between 80 and
                // 150.
                int dn = 32;
                while (dn < dnIdeal)
                    dn = dnSeguinte(dn);
                // The running number keeps sizes apart when diameter and impeller repeat, as in
                // 125-180-001 and 125-180-014.
                n.tamanho = QStringLiteral("%1-%2-%3").arg(dn).arg(dMax).arg(t + 1, 3, 10, QLatin1Char('0'));
                g.curvas.grava(n);
                // Solids passages cycle from 8 to 19 mm, so a solids limit in the selection
                // rejects some sizes and not others. All are flanged, single-stage and trimmable.
                g.construtivo(modelo, n.tamanho, true, 8 + (t % 12), 0, potenciaEixoCatalogo(n.potenciaMaximaCurva()), 1, dn,
                              QStringLiteral("ANSI B16.1"), QStringLiteral("125#"), false);
            }
            geradas << modelo;
        }
        // Needed before the block ends: the steps below select from CONSTRUTIVOS, CURVA_BOMBA and
        // MATERIAIS.
        g.descarrega();
    }
    // What the line save reads of the generated sizes.
    if (db::tableRecord(db, QStringLiteral("CONSTRUTIVOS")).indexOf(QStringLiteral("VAZAO_MINIMA")) >= 0)
        completaConstrutivosDemo(db, colunasConstrutivoLinha(), geradas);
    // A schema without the code table is accepted, and the sizes then simply have no pump codes.
    if (db::tableExists(db, QStringLiteral("BOMBA_SYMIX")))
        geraCodigosBombaDemo(db, geradas);
    // The last step, after everything that can throw, so a failure on the way never reaches the
    // commit.
    transacao.commit();
}

} // namespace vortiga::catalogo
