// Schema version 15: the engine-driven pumps of the demo catalogue (see db/Migracao15LinhasManuais.cpp).
//
// Two series offered to manual lines, without curves: "OXRAPOLDEN", catalogued as a horizontal
// pump ("H") whose lines the engine-driven editor takes by its name, and "OXRADIESEL", catalogued
// "E". Each has its sizes, construction rows, material combinations, pump codes with their prices,
// and the engine the catalogue pairs with a size (BOMBA_MOTORSUB, MOTOR_COMBUSTAO); the size
// "100-315" of "OXRADIESEL" has no engine. Rows a database already has are left as they are.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"

namespace vortiga::demo {

using namespace db;

namespace {

using apoio::Colunas;
using apoio::insereSeFalta;

// Builds the catalogue rows from the constant tables below, which are tied together by text alone:
// a size names its series and its engine, and each pairing of a size with a material combination
// makes one pump code. The series are written first, then for each size its construction row, its
// pump codes and its engine pairing if it has one, and last the materials and the engines. The
// priced items take a separate path: they gather in a vector during the size loop and are written
// in one call after it.
struct Serie {
    const char* modelo;
    const char* letra;
    const char* descricao;
};
constexpr Serie kSeries[] = {
    {"OXRAPOLDEN", "H", "Bomba centrífuga acionada por motor diesel"},
    {"OXRADIESEL", "E", "Conjunto moto-bomba diesel autoescorvante"},
};

// The modelo field must repeat a kSeries entry and motor a kMotores entry, letter for letter,
// because nothing here checks the links. A size without an engine needs an empty string in motor,
// not a null pointer, since the loop reads its first character; its rotacao and potencia are then
// never read.
struct Tamanho {
    const char* modelo;
    const char* tamanho;
    const char* dnSuccao;
    const char* dnDescarga;
    const char* sentido;
    double solidos;  // mm
    double eixo;     // mm
    const char* motor; // engine paired by the catalogue; empty: none
    int rotacao;
    double potencia; // CV
    double preco;    // the pump's price, per combination "FF" (the bronze impeller 18 % more)
};
// A new row here is enough to give a size its construction data, two pump codes and two prices. A
// new engine also needs its own row in kMotores.
constexpr Tamanho kTamanhos[] = {
    {"OXRAPOLDEN", "50-200", "65", "50", "H", 10, 32, "MWM D229-3", 1800, 25, 9800},
    {"OXRAPOLDEN", "65-250", "80", "65", "H", 14, 38, "MWM D229-4", 1800, 44, 13400},
    {"OXRADIESEL", "80-250", "100", "80", "A", 40, 42, "SCANIA DC09", 1800, 120, 21500},
    {"OXRADIESEL", "100-315", "125", "100", "A", 50, 48, "", 0, 0, 27900},
};

// The modelo text is stored as MOTOR_MODELO here and as CODIGO_MOTOR in the size's pairing, so
// renaming an engine means changing both tables.
struct Motor {
    const char* modelo;
    const char* fabricante;
    const char* combustivel;
    const char* tanque;
    const char* dimensoes;
};
// These texts are written through QLatin1String, so they must stay plain ASCII; accented text
// would need the UTF-8 conversion that the series descriptions get.
constexpr Motor kMotores[] = {
    {"MWM D229-3", "MWM", "DIESEL", "40 L", "1100 x 650 x 900 mm"},
    {"MWM D229-4", "MWM", "DIESEL", "60 L", "1250 x 700 x 950 mm"},
    {"SCANIA DC09", "SCANIA", "DIESEL", "200 L", "1800 x 900 x 1200 mm"},
};

// The codigo field ends the pump code and also links BOMBA_SYMIX with MATERIAIS, while fatorPreco
// multiplies the price of the size.
struct Combinacao {
    const char* codigo;
    const char* rotor;
    double fatorPreco;
};
// For the size priced at 9800, "FF" keeps 9800 and "FB" gives 9800 x 1.18 = 11564.
constexpr Combinacao kCombinacoes[] = {
    {"FF", "FERRO FUNDIDO", 1.0},
    {"FB", "BRONZE", 1.18},
};

// Any series other than the one tested here gets the prefix "DS", so a third series that repeated
// a size of the second would produce the same codes.
QString codigoBomba(const Tamanho& t, const Combinacao& c)
{
    // "OXRAPOLDEN" "50-200" "FF" -> "PD-50200-FF"
    const QString serie = QLatin1String(t.modelo) == QLatin1String("OXRAPOLDEN") ? QStringLiteral("PD") : QStringLiteral("DS");
    // Only the hyphen inside the size is dropped: "100-315" with "FB" in the second series becomes
    // "DS-100315-FB".
    return serie + QLatin1Char('-') + QString::fromLatin1(t.tamanho).remove(QLatin1Char('-')) + QLatin1Char('-') +
           QLatin1String(c.codigo);
}

} // namespace

void manualDemoMotorDiesel(const QSqlDatabase& db)
{
    // The columns that identify a row come first in each list, and the closing number matches
    // their count: 1 for a series, 2 for a size, 3 for a size with its combination. Keep that
    // order when adding columns.
    for (const Serie& s : kSeries)
        insereSeFalta(db, QStringLiteral("MODELO_BOMBAS"),
                      {{QStringLiteral("MODELO"), QLatin1String(s.modelo)},
                       {QStringLiteral("DESCRICAO"), QString::fromUtf8(s.descricao)},
                       {QStringLiteral("TIPO_DATASHEET"), QLatin1String(s.letra)},
                       {QStringLiteral("COM_CURVA"), QStringLiteral("N")},
                       {QStringLiteral("SELECAO_PROJETISTA"), QStringLiteral("N")},
                       {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("F")},
                       {QStringLiteral("SELECAO_SIMPLIFICADA"), QStringLiteral("S")}},
                      1);

    std::vector<apoio::NovoItem> itens;
    for (const Tamanho& t : kTamanhos) {
        const QString modelo = QLatin1String(t.modelo);
        const QString tamanho = QLatin1String(t.tamanho);
        // Only the solids width, the two flange diameters, the rotation and the shaft differ
        // between sizes; the other construction values are shared by both series.
        insereSeFalta(db, QStringLiteral("CONSTRUTIVOS"),
                      {{QStringLiteral("MODELO"), modelo},
                       {QStringLiteral("TAMANHO"), tamanho},
                       {QStringLiteral("ROTOR_REBAIXAVEL"), QStringLiteral("S")},
                       {QStringLiteral("LARGURA_SOLIDOS"), t.solidos},
                       {QStringLiteral("NUM_ESTAGIOS_CON"), 1},
                       {QStringLiteral("FLANGE_SUCCAO_DN1"), QLatin1String(t.dnSuccao)},
                       {QStringLiteral("FLANGE_SUCCAO_NORMA_CON"), QStringLiteral("ANSI B16.1")},
                       {QStringLiteral("FLANGE_SUCCAO_CLASSE_CON"), QStringLiteral("125#")},
                       {QStringLiteral("FLANGE_SUCCAO_POSICAO_CON"), QStringLiteral("HORIZONTAL")},
                       {QStringLiteral("FLANGE_DESCARGA_DN2"), QLatin1String(t.dnDescarga)},
                       {QStringLiteral("FLANGE_DESCARGA_NORMA_CON"), QStringLiteral("ANSI B16.1")},
                       {QStringLiteral("FLANGE_DESCARGA_CLASSE_CON"), QStringLiteral("125#")},
                       {QStringLiteral("FLANGE_DESCARGA_POSICAO_CON"), QStringLiteral("VERTICAL")},
                       {QStringLiteral("CARCACA_TIPO"), QStringLiteral("ESPIRAL")},
                       {QStringLiteral("CARCACA_MONTAGEM"), QStringLiteral("SUPORTE")},
                       {QStringLiteral("ROTOR_TIPO_CON"), QStringLiteral("SEMI-ABERTO")},
                       {QStringLiteral("ROTOR_ENTRADA"), QStringLiteral("SIMPLES")},
                       {QStringLiteral("ROTOR_MONTAGEM"), QStringLiteral("EM BALANÇO")},
                       {QStringLiteral("MANCAIS_TIPO"), QStringLiteral("ROLAMENTOS")},
                       {QStringLiteral("MANCAIS_LUBRIFICACAO"), QStringLiteral("GRAXA")},
                       {QStringLiteral("SENTIDO_ROTACAO"), QLatin1String(t.sentido)},
                       {QStringLiteral("DIAM_EIXO_CON"), t.eixo}},
                      2);
        for (const Combinacao& c : kCombinacoes) {
            const QString codigo = codigoBomba(t, c);
            insereSeFalta(db, QStringLiteral("BOMBA_SYMIX"),
                          {{QStringLiteral("MODELO"), modelo},
                           {QStringLiteral("TAMANHO"), tamanho},
                           {QStringLiteral("COMB_MATL"), QLatin1String(c.codigo)},
                           {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("F")},
                           {QStringLiteral("COD_SYMIX_BOMBA"), codigo}},
                          3);
            // The item is queued whether or not the BOMBA_SYMIX row was already there, so the list
            // handed over below holds all eight pump codes on each run.
            itens.push_back({codigo, QStringLiteral("BOMBA %1 %2 %3").arg(modelo, tamanho, QLatin1String(c.codigo)), 0,
                             t.preco * c.fatorPreco});
        }
        // An empty engine name starts with the terminating zero, which skips the pairing, so the
        // zero speed and power of that size never reach the table.
        if (*t.motor)
            insereSeFalta(db, QStringLiteral("BOMBA_MOTORSUB"),
                          {{QStringLiteral("MODELO"), modelo},
                           {QStringLiteral("TAMANHO"), tamanho},
                           {QStringLiteral("ROTACAO"), t.rotacao},
                           {QStringLiteral("POTENCIA_NOMINAL"), t.potencia},
                           {QStringLiteral("TEMPERATURA"), 40},
                           {QStringLiteral("STD_EXPL"), QStringLiteral("S")},
                           {QStringLiteral("CODIGO_MOTOR"), QLatin1String(t.motor)}},
                          2);
    }
    apoio::gravaItens(db, itens);

    for (const Serie& s : kSeries) {
        for (const Combinacao& c : kCombinacoes) {
            // Of the three parts only the impeller follows the combination; body and shaft repeat
            // the same material. Two series, two combinations and three parts make twelve rows.
            const std::pair<const char*, QString> pecas[] = {
                {"CORPO", QStringLiteral("FERRO FUNDIDO")},
                {"ROTOR", QString::fromUtf8(c.rotor)},
                {"EIXO", QStringLiteral("AÇO SAE 1045")},
            };
            for (const auto& [peca, material] : pecas)
                insereSeFalta(db, QStringLiteral("MATERIAIS"),
                              {{QStringLiteral("MODELO"), QLatin1String(s.modelo)},
                               {QStringLiteral("COMB_MATL"), QLatin1String(c.codigo)},
                               {QStringLiteral("NOME_PECA"), QLatin1String(peca)},
                               {QStringLiteral("NOME_MATERIAL"), material}},
                              3);
        }
    }

    for (const Motor& m : kMotores)
        insereSeFalta(db, QStringLiteral("MOTOR_COMBUSTAO"),
                      {{QStringLiteral("MOTOR_MODELO"), QLatin1String(m.modelo)},
                       {QStringLiteral("MOTOR_FABRICANTE"), QLatin1String(m.fabricante)},
                       {QStringLiteral("COMBUSTIVEL"), QLatin1String(m.combustivel)},
                       {QStringLiteral("CAPACIDADE_TANQUE"), QLatin1String(m.tanque)},
                       {QStringLiteral("DIMENSOES"), QLatin1String(m.dimensoes)}},
                      1);
}

} // namespace vortiga::demo
