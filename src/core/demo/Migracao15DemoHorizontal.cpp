// Schema version 15: a group of the manual proposal lines (see db/Migracao15LinhasManuais.cpp).
// Demo rows the horizontal-pump editor reads: motors of the catalogue's motor items with the makers,
// protections, voltages and forms the editor lists, couplings of two makers by the editor's speeds, bases of the
// motors' frames, the seal plans' items, and the horizontal series offered for manual lines with
// its construction data.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"

#include <cmath>

namespace vortiga::demo {

using namespace db;

namespace {

using apoio::NovoItem;

// Adds motors, couplings, bases and construction data to a catalogue that may already hold some of
// them, so each step looks for a row or an empty column before it writes. The motor table serves
// twice: it makes the motor rows, and its distinct frames decide which bases are needed. Couplings
// also produce priced items, which collect in a vector owned by manualDemoHorizontal and are saved
// together with the seal plan items at the end. Bases and construction data touch only the sizes
// of the series named here.
const QString kSerie = QStringLiteral("WQB-ETA");

// The codigo field is the item code that all variants of one motor share, and carcaca is also the
// frame the bases are built for, so a new frame here adds base rows as well.
struct MotorDemo {
    const char* codigo;
    const char* fabricante;
    int rotacao;
    double potencia;
    const char* carcaca;
    int eixo;
};

// The motor items of the accessory catalogue ("MOT…") of the makers the motor catalogue has, 60 Hz,
// IP55 (the explosion-proof and submersible ones have no maker there).
const MotorDemo kMotores[] = {
    {"MOT0102", "WEG/STANDARD", 1800, 2, "90S", 24},    {"MOT0105", "WEG/STANDARD", 1800, 5, "100L", 28},
    {"MOT0110", "WEG/STANDARD", 1800, 10, "132S", 38},  {"MOT0120", "WEG/STANDARD", 1800, 20, "160M", 42},
    {"MOT0140", "WEG/STANDARD", 1800, 40, "200M", 55},  {"MOT0175", "WEG/STANDARD", 1800, 75, "225S/M", 60},
    {"MOT0210", "WEG/STANDARD", 3600, 10, "132S", 38},  {"MOT0230", "WEG/STANDARD", 3600, 30, "160L", 42},
};

struct LuvaDemo {
    const char* modelo;
    double potencia1800; // CV at 1800 rpm
    int eixo;            // largest shaft, mm
    double preco;
};

// The array holds exactly three models, and the loop in luvas counts to the same 3; change both
// together.
struct FabricanteDemo {
    const char* nome;
    const char* sigla;
    LuvaDemo modelos[3];
};

// A model's position becomes the last digit of its code, so reordering the models or inserting one
// in front would give existing codes to other couplings.
const FabricanteDemo kLuvas[] = {
    {"FALK", "K", {{"T10-1040", 12, 32, 380}, {"T10-1060", 40, 48, 720}, {"T10-1080", 120, 70, 1480}}},
    {"FLEXIBOX", "X", {{"FX-25", 15, 35, 420}, {"FX-55", 50, 55, 790}, {"FX-95", 150, 80, 1620}}},
};

const int kRotacoes[] = {1200, 1800, 3600};

// Only the presence of a first row counts, not its value, which is why the queries select a
// constant 1.
bool existe(const QSqlDatabase& db, const QString& sql, const QVariantList& v)
{
    return first(db, sql, v).has_value();
}

// Each motor is written once per voltage and construction form, so the eight motors give up to 32
// rows. No priced items are queued here; the rows just carry the item code of their motor.
void motores(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("MOTOR")))
        return;
    for (const MotorDemo& m : kMotores)
        for (const char* tensao : {"220/380V", "440V"})
            for (const char* forma : {"B3D", "B34D"}) {
                // The order of this list is shared by the placeholders of the query and by the
                // indexes chave[0] to chave[7] in the insert, so a change must be made in all
                // three places. The item code is not part of the key: a motor that matches on
                // these eight values is kept even if it carries another code.
                const QVariantList chave{QLatin1String(m.fabricante), m.rotacao, 60, m.potencia, QStringLiteral("IP55"),
                                         QLatin1String(m.carcaca), QLatin1String(tensao), QLatin1String(forma)};
                if (existe(db,
                           QStringLiteral("SELECT 1 FROM MOTOR WHERE MOTOR_FABRICANTE = ? AND MOTOR_ROTACAO = ? "
                                          "AND MOTOR_FREQUENCIA = ? AND MOTOR_POTENCIA = ? AND MOTOR_PROTECAO = ? "
                                          "AND CARCACA = ? AND MOTOR_VOLTAGEM = ? AND FORMA_CONSTRUTIVA = ?"),
                           chave))
                    continue;
                apoio::insere(db, QStringLiteral("MOTOR"),
                              {{QStringLiteral("MOTOR_FABRICANTE"), chave[0]},
                               {QStringLiteral("MOTOR_ROTACAO"), chave[1]},
                               {QStringLiteral("MOTOR_FREQUENCIA"), chave[2]},
                               {QStringLiteral("MOTOR_POTENCIA"), chave[3]},
                               {QStringLiteral("MOTOR_PROTECAO"), chave[4]},
                               {QStringLiteral("CARCACA"), chave[5]},
                               {QStringLiteral("MOTOR_VOLTAGEM"), chave[6]},
                               {QStringLiteral("FORMA_CONSTRUTIVA"), chave[7]},
                               {QStringLiteral("MOTOR_NUM_FASES"), QStringLiteral("3")},
                               {QStringLiteral("ISOLACAO"), QStringLiteral("F")},
                               {QStringLiteral("COD_SYMIX"), QLatin1String(m.codigo)},
                               {QStringLiteral("DIAM_EIXO"), m.eixo}});
            }
}

// Makes one coupling per maker, speed and model, 18 in all. The power is scaled from its 1800 rpm
// value and rounded to the nearest half: 40 CV becomes 26.67 and then 26.5 at 1200 rpm, and 80 at
// 3600 rpm. Without the LUVA table nothing is added to the caller's list.
void luvas(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    if (!tableExists(db, QStringLiteral("LUVA")))
        return;
    for (const FabricanteDemo& f : kLuvas)
        for (const int rotacao : kRotacoes)
            for (int i = 0; i < 3; ++i) {
                const LuvaDemo& l = f.modelos[i];
                // The first model of the maker with the letter "K" at 1200 rpm gets "LHK1200-1".
                // The speed is part of the code because the same model is stored once for each
                // speed.
                const QString codigo = QStringLiteral("LH%1%2-%3").arg(QLatin1String(f.sigla)).arg(rotacao).arg(i + 1);
                // Skipping an existing coupling also skips its item below, so only couplings
                // inserted in this run are priced by it.
                if (existe(db, QStringLiteral("SELECT 1 FROM LUVA WHERE COD_SYMIX = ?"), {codigo}))
                    continue;
                // The power a coupling carries grows with its speed.
                const double potencia = std::round(l.potencia1800 * rotacao / 1800.0 * 2) / 2;
                apoio::insere(db, QStringLiteral("LUVA"),
                              {{QStringLiteral("COD_SYMIX"), codigo},
                               {QStringLiteral("LUVA_FABRICANTE"), QLatin1String(f.nome)},
                               {QStringLiteral("LUVA_MODELO"), QLatin1String(l.modelo)},
                               {QStringLiteral("POTENCIA_LUVA"), potencia},
                               {QStringLiteral("ROTACAO_LUV"), rotacao},
                               {QStringLiteral("COMPR_ESPACADOR"), 0},
                               {QStringLiteral("DIAM_MAX_EIXO"), l.eixo},
                               {QStringLiteral("COD_SYMIX_PROT_ACO"), QStringLiteral("PRT0101")},
                               {QStringLiteral("COD_SYMIX_PROT_LATAO"), QStringLiteral("PRT0102")}});
                // The price rises with the speed: a model of 380 costs 392 at 1200 rpm, 398 at
                // 1800 and 416 at 3600.
                itens.push_back({codigo,
                                 QStringLiteral("LUVA ELASTICA %1 %2 %3RPM").arg(QLatin1String(f.nome), QLatin1String(l.modelo)).arg(rotacao),
                                 2.5 + i * 3.0, l.preco + rotacao / 100.0});
            }
}

// Bases of the series for the frames of the motors above, where the catalogue lacks them; the
// codes are the base items of the accessory catalogue.
void bases(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("DIM_ACOPLAMENTO")))
        return;
    // Frames are kept once each, in order of first appearance; "132S" serves two motors, so eight
    // motors give seven frames.
    QStringList carcacas;
    for (const MotorDemo& m : kMotores)
        if (!carcacas.contains(QLatin1String(m.carcaca)))
            carcacas << QLatin1String(m.carcaca);
    // Looked up once before the loops, because the answer holds for every row and the column may
    // be absent from the table.
    const bool complemento = apoio::temColuna(db, QStringLiteral("DIM_ACOPLAMENTO"), QStringLiteral("COMPLEMENTO"));
    for (const apoio::DadosTamanho& t : apoio::tamanhos(db)) {
        if (t.modelo != kSerie)
            continue;
        for (const QString& carcaca : std::as_const(carcacas)) {
            const bool pequena = carcaca == QLatin1String("90S") || carcaca == QLatin1String("100L");
            // Types "BD" and "BS" choose their item by frame, while "BL" has one item for all.
            // Frame "90S" gets BAS0101, BAS0201 and BAS0301; frame "225S/M" gets BAS0102, BAS0202
            // and BAS0301.
            const std::pair<const char*, QString> tipos[] = {
                {"BD", pequena ? QStringLiteral("BAS0101") : QStringLiteral("BAS0102")},
                {"BS", carcaca.startsWith(QLatin1String("225")) ? QStringLiteral("BAS0202") : QStringLiteral("BAS0201")},
                {"BL", QStringLiteral("BAS0301")},
            };
            for (const auto& [tipo, codigo] : tipos) {
                // The base item is left out of the test, so a base already recorded for this size,
                // frame and type keeps its own code.
                if (existe(db,
                           QStringLiteral("SELECT 1 FROM DIM_ACOPLAMENTO WHERE MODELO = ? AND TAMANHO = ? AND CARCACA = ? "
                                          "AND ESPACADOR = 'N' AND BASE_TIPO = ?"),
                           {t.modelo, t.tamanho, carcaca, QLatin1String(tipo)}))
                    continue;
                apoio::Colunas c{{QStringLiteral("MODELO"), t.modelo},
                                 {QStringLiteral("TAMANHO"), t.tamanho},
                                 {QStringLiteral("CARCACA"), carcaca},
                                 {QStringLiteral("ESPACADOR"), QStringLiteral("N")},
                                 {QStringLiteral("BASE_TIPO"), QLatin1String(tipo)},
                                 {QStringLiteral("BASE_COD_SYMIX"), codigo}};
                if (complemento)
                    c.emplace_back(QStringLiteral("COMPLEMENTO"), QStringLiteral("0"));
                apoio::insere(db, QStringLiteral("DIM_ACOPLAMENTO"), c);
            }
        }
    }
}

// Suction nozzle of a discharge DN: the next size up.
int dnSuccao(int dn)
{
    // The first pair whose discharge is not below dn wins, so the pairs must stay in ascending
    // order. A discharge of 50 gives 65, and one between two entries takes the larger entry's
    // suction.
    const std::pair<int, int> t[] = {{32, 50}, {40, 65}, {50, 65}, {65, 80}, {80, 100}, {100, 125}, {125, 150}, {150, 200}};
    for (const auto& [recalque, succao] : t)
        if (dn <= recalque)
            return succao;
    // Reached only above 150, for example 200 gives 250.
    return dn + 50;
}

// The construction data the editor shows, where the catalogue has none.
void construtivos(const QSqlDatabase& db)
{
    // This step only updates: a size without a row in CONSTRUTIVOS gains none.
    for (const apoio::DadosTamanho& t : apoio::tamanhos(db)) {
        if (t.modelo != kSerie)
            continue;
        // The shaft follows the discharge in steps: a DN of 65 gives a 32 mm shaft, and its
        // suction flange becomes 80.
        const int eixo = t.dn <= 50 ? 24 : t.dn <= 80 ? 32 : t.dn <= 125 ? 42 : 48;
        const std::pair<const char*, QVariant> valores[] = {
            {"CARCACA_TIPO", QStringLiteral("RADIAL")},
            {"CARCACA_MONTAGEM", QStringLiteral("PÉS")},
            {"ROTOR_TIPO_CON", QStringLiteral("FECHADO")},
            {"ROTOR_ENTRADA", QStringLiteral("SIMPLES")},
            {"ROTOR_MONTAGEM", QStringLiteral("EM BALANÇO")},
            {"MANCAIS_TIPO", QStringLiteral("ROLAMENTO")},
            {"MANCAIS_LUBRIFICACAO", QStringLiteral("ÓLEO")},
            {"NUM_ESTAGIOS_CON", 1},
            {"SENTIDO_ROTACAO", QStringLiteral("H")},
            {"DIAM_EIXO_CON", eixo},
            {"FLANGE_SUCCAO_DN1", QString::number(dnSuccao(t.dn))},
            {"FLANGE_DESCARGA_DN2", QString::number(t.dn)},
            {"FLANGE_SUCCAO_NORMA_CON", QStringLiteral("ANSI B16.1")},
            {"FLANGE_SUCCAO_CLASSE_CON", QStringLiteral("125#")},
            {"FLANGE_SUCCAO_POSICAO_CON", QStringLiteral("HORIZONTAL")},
            {"FLANGE_DESCARGA_NORMA_CON", QStringLiteral("ANSI B16.1")},
            {"FLANGE_DESCARGA_CLASSE_CON", QStringLiteral("125#")},
            {"FLANGE_DESCARGA_POSICAO_CON", QStringLiteral("VERTICAL")},
            {"FLANGE_SUCCAO_NORMA_ACO", QStringLiteral("BSP")},
            {"FLANGE_SUCCAO_CLASSE_ACO", QStringLiteral("150#")},
            {"FLANGE_DESCARGA_NORMA_ACO", QStringLiteral("BSP")},
            {"FLANGE_DESCARGA_CLASSE_ACO", QStringLiteral("150#")},
        };
        for (const auto& [coluna, valor] : valores) {
            const QString c = QLatin1String(coluna);
            if (!apoio::temColuna(db, QStringLiteral("CONSTRUTIVOS"), c))
                continue;
            // A column name cannot be bound as a parameter, so it is put into the text, where arg
            // fills both places marked %1. The NULL test works column by column: a partly filled
            // row gets only its gaps, and an empty string counts as filled.
            exec(db, QStringLiteral("UPDATE CONSTRUTIVOS SET %1 = ? WHERE MODELO = ? AND TAMANHO = ? AND %1 IS NULL").arg(c),
                 {valor, t.modelo, t.tamanho});
        }
    }
}

} // namespace

// The vector has to outlive luvas and be saved after it, or the new couplings would have no items.
// The two seal plan items are queued on every run, so the list is never empty even when the LUVA
// table is missing.
void manualDemoHorizontal(const QSqlDatabase& db)
{
    std::vector<NovoItem> itens;
    motores(db);
    luvas(db, itens);
    bases(db);
    construtivos(db);
    // The items of the seal plans 11 and 13.
    itens.push_back({QStringLiteral("010907552"), QStringLiteral("SISTEMA DE SELAGEM PLANO 11 API 682"), 3.0, 980.00});
    itens.push_back({QStringLiteral("010907560"), QStringLiteral("SISTEMA DE SELAGEM PLANO 13 API 682"), 3.2, 1040.00});
    apoio::gravaItens(db, itens);
    // Unlike the steps above, this update does not look at the current value: the series is set to
    // 'S' whatever it held before, provided the column exists.
    if (apoio::temColuna(db, QStringLiteral("MODELO_BOMBAS"), QStringLiteral("SELECAO_SIMPLIFICADA")))
        exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET SELECAO_SIMPLIFICADA = 'S' WHERE MODELO = ?"), {kSerie});
}

} // namespace vortiga::demo
