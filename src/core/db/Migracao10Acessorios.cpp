// The catalogues of the scope of supply of horizontal pumps, with their demo rows:
//
// - MOTORX: electric motors (maker, synchronous speed, frequency, power, protection, frame,
//   voltage, insulation, mounting form, shaft diameter, item code);
// - LUVA: flexible couplings per maker, speed class and spacer length, with the codes of their
//   guards in carbon steel and in brass;
// - DIM_ACOPLAMENTO: the base of each pump size per motor frame, spacer ("S"/"N") and base kind
//   ("BD" folded, "BS" structural, "BL" light);
// - GAXETA_COD_EXEC: the packing executions of each series and their application texts;
// - SELO: mechanical seals per seal data sheet (LIQUIDO.FICHA_TEC_SELO, or "99") and bearing support;
// - ACESSORIOS_POSSIVEIS_BOMBA: the accessory key words each family may carry;
// - MODELO_BOMBAS.CLASSE_BOMBA ("STD" standard, "ESP" special), CONSTRUTIVOS.COMPR_ESPACADOR,
//   DIAM_EIXO_CON, SUPORTE_MANCAL, COD_SYMIX_PNT2 and COD_SYMIX_PNT3;
// - BOMBA_SYMIX: the pump codes of the series "OXRAGOLT" by motor frequency, power and speed;
// - CONSTRUTIVOS.FLANGE_DESCARGA_DN2 written as the catalogue writes a nozzle ("65m", or inches
//   with the inch mark for threaded nozzles) where it still holds bare digits.
//
// Every item code these rows name gets its ACESSORIOS row (description, weight and a price in each
// of the three currencies), except the seal code kSeloSemCadastro, left out on purpose so that a
// row without a catalogue price can be tried. Tables, columns and demo rows are created only where
// missing: a table made here gets its rows, a column added here its values.
#include "db/Lote.h"

#include <QHash>
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

// Fills %1 in the CREATE TABLE texts of MOTORX and LUVA.
const QString D = QStringLiteral("DOUBLE PRECISION");

// The seal item code deliberately left out of ACESSORIOS.
const char* const kSeloSemCadastro = "SMF09-3";

// ---------------------------------------------------------------------------------------------
// Construction columns

int espacadorDemo(int dn) { return dn <= 50 ? 100 : dn <= 100 ? 140 : 180; }
// Shaft diameter for the nozzle size `dn`, each limit included: 65 gives 32, 80 gives 42, and
// anything above 150 gives 60.
int eixoDemo(int dn) { return dn <= 40 ? 24 : dn <= 65 ? 32 : dn <= 100 ? 42 : dn <= 150 ? 48 : 60; }
// Takes the shaft diameter and not the nozzle size: dn 100 has shaft 42 and so "SUP 2", dn 150 has
// shaft 48 and "SUP 3". selos later reads these texts back from the table to make a seal for each.
QString suporteDemo(int eixo)
{
    return eixo <= 24 ? QStringLiteral("SUP 1") : eixo <= 42 ? QStringLiteral("SUP 2") : QStringLiteral("SUP 3");
}

// Adds five columns and fills each one only when this call added it, so values already standing in
// an older column are left alone. It must run before luvas, which reads COMPR_ESPACADOR, and
// selos, which reads SUPORTE_MANCAL. Without the table it does nothing.
void colunasConstrutivos(const QSqlDatabase& db)
{
    const QString c = QStringLiteral("CONSTRUTIVOS");
    if (!tableExists(db, c))
        return;
    const bool espacador = acrescentaColuna(db, c, QStringLiteral("COMPR_ESPACADOR"), QStringLiteral("INTEGER"));
    const bool eixo = acrescentaColuna(db, c, QStringLiteral("DIAM_EIXO_CON"), QStringLiteral("INTEGER"));
    const bool suporte = acrescentaColuna(db, c, QStringLiteral("SUPORTE_MANCAL"), QStringLiteral("VARCHAR(20)"));
    const bool pnt2 = acrescentaColuna(db, c, QStringLiteral("COD_SYMIX_PNT2"), QStringLiteral("VARCHAR(20)"));
    const bool pnt3 = acrescentaColuna(db, c, QStringLiteral("COD_SYMIX_PNT3"), QStringLiteral("VARCHAR(20)"));

    // Nozzle sizes still written as bare digits: the threaded ones get their inch size.
    const QRegularExpression digitos(QStringLiteral("^\\s*\\d+\\s*$"));
    // The nozzle text is looked at on every run, whether or not a column was added. A value once
    // rewritten is no longer bare digits, so the next run passes over it.
    for (const DadosTamanho& t : tamanhos(db)) {
        const QString dn2 = scalar(db, QStringLiteral("SELECT FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                                   {t.modelo, t.tamanho})
                                .toString();
        // A size without a known nozzle (dn of 0) keeps its digits. The flag "R" asks textoBocal
        // for the threaded form, in inches.
        if (digitos.match(dn2).hasMatch() && t.dn > 0)
            exec(db, QStringLiteral("UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = ? WHERE MODELO = ? AND TAMANHO = ?"),
                 {textoBocal(t.dn, t.roscada == QLatin1String("R")), t.modelo, t.tamanho});
        // Worked out once because two columns depend on it: the shaft itself and the bearing
        // support chosen from it.
        const int e = eixoDemo(t.dn);
        QStringList sets;
        QVariantList valores;
        if (espacador) {
            sets << QStringLiteral("COMPR_ESPACADOR = ?");
            valores << espacadorDemo(t.dn);
        }
        if (eixo) {
            sets << QStringLiteral("DIAM_EIXO_CON = ?");
            valores << e;
        }
        if (suporte) {
            sets << QStringLiteral("SUPORTE_MANCAL = ?");
            valores << suporteDemo(e);
        }
        if (pnt2) {
            sets << QStringLiteral("COD_SYMIX_PNT2 = ?");
            valores << QStringLiteral("PIN0201");
        }
        if (pnt3) {
            sets << QStringLiteral("COD_SYMIX_PNT3 = ?");
            valores << QStringLiteral("PIN0202");
        }
        // When no column is new there is nothing to set, and an UPDATE with an empty SET would be
        // invalid SQL.
        if (sets.isEmpty())
            continue;
        // The key follows the SET values, in the order of the marks. If only the shaft column is
        // new, the values are shaft, model, size.
        valores << t.modelo << t.tamanho;
        exec(db, QStringLiteral("UPDATE CONSTRUTIVOS SET %1 WHERE MODELO = ? AND TAMANHO = ?").arg(sets.join(QStringLiteral(", "))),
             valores);
    }
}

void classeBomba(const QSqlDatabase& db)
{
    // The classes are written only in the run that adds the column, so one changed afterwards is
    // not overwritten.
    if (!acrescentaColuna(db, QStringLiteral("MODELO_BOMBAS"), QStringLiteral("CLASSE_BOMBA"), QStringLiteral("VARCHAR(3)")))
        return;
    // The split-case series is built to order; the others are standard.
    exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET CLASSE_BOMBA = CASE WHEN MODELO = 'ZOQ FENDRIX' THEN 'ESP' ELSE 'STD' END"));
}

// ---------------------------------------------------------------------------------------------
// Motors

struct Potencia {
    double cv;
    int carcaca; // index into kCarcacas for 2 and 4 poles
};

// This array and the two below run in parallel, with 15 entries each: index 7 is frame "160M",
// shaft 42, weight 105. A frame added to one needs its shaft and weight at the same place in the
// others, and the indexes in kPotencias moved to match.
const char* const kCarcacas[] = {"80",   "90S",  "90L",  "100L", "112M", "132S",   "132M",
                                 "160M", "160L", "180M", "200M", "200L", "225S/M", "250S/M", "280S/M"};
const int kEixoCarcaca[] = {19, 24, 24, 28, 28, 38, 38, 42, 42, 48, 55, 55, 60, 65, 75};
const double kPesoCarcaca[] = {11, 15, 18, 26, 35, 52, 65, 105, 125, 170, 215, 245, 330, 440, 600};

// The indexes rise with the power up to 14, the last frame, so whatever motores adds to them has
// to be limited there.
const Potencia kPotencias[] = {
    {1, 0},   {1.5, 0},  {2, 1},   {3, 2},   {4, 3},    {5, 3},    {6, 4},    {7.5, 4},   {10, 5},   {12.5, 6}, {15, 6},
    {20, 7},  {25, 8},   {30, 9},  {40, 10}, {50, 11},  {60, 12},  {75, 12},  {100, 13}, {125, 14}, {150, 14},
};

// motores compares the maker with this text to choose its ranges, and the same text is written to
// FABRICANTE.
const QString kWeg = QStringLiteral("WEG/STANDARD");
const QString kSulmotor = QStringLiteral("SULMOTOR");


// Creates and fills MOTORX, adds one catalogue item per motor code, and hands back the frames used
// for bases. When the table already exists it returns at once with `carcacasUsadas` untouched;
// escopoAcessorios sees the empty list and reads the frames from the table instead.
void motores(const QSqlDatabase& db, std::vector<NovoItem>& itens, QStringList& carcacasUsadas)
{
    if (!criaTabela(db, QStringLiteral("MOTORX"),
                    QStringLiteral("CREATE TABLE MOTORX (FABRICANTE VARCHAR(30) NOT NULL, ROTACAO INTEGER NOT NULL, "
                                   "FREQUENCIA INTEGER NOT NULL, POTENCIA %1 NOT NULL, PROTECAO VARCHAR(10) NOT NULL, "
                                   "CARCACA VARCHAR(10) NOT NULL, VOLTAGEM VARCHAR(20) NOT NULL, ISOLACAO VARCHAR(5) NOT NULL, "
                                   "FORMA_CONSTRUTIVA VARCHAR(10) NOT NULL, DIAM_EIXO INTEGER, COD_SYMIX VARCHAR(20), "
                                   "PRIMARY KEY (FABRICANTE, ROTACAO, FREQUENCIA, POTENCIA, PROTECAO, CARCACA, VOLTAGEM, "
                                   "ISOLACAO, FORMA_CONSTRUTIVA))")
                        .arg(D)))
        return;
    Lote lote(db, QStringLiteral("MOTORX"),
              {QStringLiteral("FABRICANTE"), QStringLiteral("ROTACAO"), QStringLiteral("FREQUENCIA"), QStringLiteral("POTENCIA"),
               QStringLiteral("PROTECAO"), QStringLiteral("CARCACA"), QStringLiteral("VOLTAGEM"), QStringLiteral("ISOLACAO"),
               QStringLiteral("FORMA_CONSTRUTIVA"), QStringLiteral("DIAM_EIXO"), QStringLiteral("COD_SYMIX")});
    // Many motors share a frame; the set keeps each one once.
    QSet<QString> carcacas;
    struct Rotacao {
        int freq, rpm, polos;
    };
    // Speeds are synchronous, 120 * frequency / poles: 120 * 60 / 4 = 1800. The three fields have
    // to agree, since the frame, the price and the code go by `polos` while the row stores `rpm`.
    const Rotacao rotacoes[] = {{60, 3600, 2}, {60, 1800, 4}, {60, 1200, 6}, {60, 900, 8},
                                {50, 3000, 2}, {50, 1500, 4}, {50, 1000, 6}, {50, 750, 8}};
    for (const QString& fabricante : {kWeg, kSulmotor}) {
        const bool weg = fabricante == kWeg;
        for (const Rotacao& r : rotacoes) {
            // The second maker has 2 and 4 poles only, so the limits for 6 and 8 poles below
            // concern the first maker alone.
            if (!weg && r.polos > 4)
                continue;
            // Slower motors of a power take a larger frame and stop at smaller powers.
            const double maxima = !weg ? 75 : r.polos == 6 ? 75 : r.polos == 8 ? 40 : 150;
            // Steps added to the frame index. The 5 cv motor has index 3, "100L"; with 6 poles it
            // becomes "112M" and with 8 poles "132S".
            const int acrescimo = r.polos == 6 ? 1 : r.polos == 8 ? 2 : 0;
            // Two voltages at 60 Hz and one at 50 Hz. With the two mounting forms of the first
            // maker, one of its 60 Hz motors takes four rows, all under the same item code.
            const QStringList voltagens = r.freq == 60 ? QStringList{QStringLiteral("220/380"), QStringLiteral("440")}
                                                       : QStringList{QStringLiteral("380/660")};
            const QStringList formas = weg ? QStringList{QStringLiteral("B3D"), QStringLiteral("B3E")}
                                           : QStringList{QStringLiteral("B3D")};
            for (const Potencia& p : kPotencias) {
                if (p.cv > maxima)
                    continue;
                // Protections: IP55 always; the maker's IP56 line (4 poles, 10 cv and up) one frame larger.
                std::vector<std::pair<QString, int>> protecoes{{QStringLiteral("IP55"), p.carcaca + acrescimo}};
                if (weg && r.polos == 4 && p.cv >= 10)
                    protecoes.emplace_back(QStringLiteral("IP56"), p.carcaca + 1);
                for (const auto& [protecao, indice] : protecoes) {
                    // The IP56 motors of 125 and 150 cv ask for index 15, one past the last frame;
                    // they stay on "280S/M" instead of reading beyond the arrays.
                    const int i = std::min(indice, int(std::size(kCarcacas)) - 1);
                    const QString carcaca = QString::fromLatin1(kCarcacas[i]);
                    carcacas.insert(carcaca);
                    // Built from the maker's letter, frequency, poles, last digit of the
                    // protection and ten times the power: 7.5 cv, 60 Hz, 4 poles, IP55 of the
                    // first maker is "MW6045-0075". The factor of ten keeps the half cv of 7.5 and
                    // 12.5 in the code.
                    const QString codigo = QStringLiteral("M%1%2%3%4-%5")
                                               .arg(weg ? QLatin1Char('W') : QLatin1Char('S'))
                                               .arg(r.freq)
                                               .arg(r.polos)
                                               .arg(protecao.right(1))
                                               .arg(int(std::lround(p.cv * 10)), 4, 10, QLatin1Char('0'));
                    for (const QString& v : voltagens)
                        for (const QString& f : formas)
                            lote.adiciona({fabricante, r.rpm, r.freq, p.cv, protecao, carcaca, v, QStringLiteral("F"), f,
                                           kEixoCarcaca[i], codigo});
                    // For 10 cv, 4 poles and IP55 of the first maker: (420 + 3100) * 1.24 =
                    // 4364.80. IP56 raises that by 15 percent, and the second maker is 7 percent
                    // cheaper.
                    const double preco = (420 + 310 * p.cv) * (1 + 0.12 * (r.polos - 2)) * (weg ? 1.0 : 0.93) *
                                         (protecao == QLatin1String("IP56") ? 1.15 : 1.0);
                    // Stands outside the loops of voltage and form because the code names neither;
                    // inside them the same item would be added up to four times.
                    itens.push_back({codigo,
                                     QStringLiteral("MOTOR %1CV %2P %3 %4 %5")
                                         .arg(potenciaTexto(p.cv))
                                         .arg(r.polos)
                                         .arg(carcaca, protecao, weg ? QStringLiteral("WEG") : fabricante),
                                     kPesoCarcaca[i], preco});
                }
            }
        }
    }
    // Lote's destructor sends nothing, so without this call the rows that did not fill a whole
    // statement would be lost. The same holds for each Lote below.
    lote.descarrega();
    carcacasUsadas = QStringList(carcacas.begin(), carcacas.end());
    // A QSet has no fixed order, and bases takes the weight of a base from its frame's position in
    // this list. Sorting makes those weights the same from run to run.
    carcacasUsadas.sort();
}

// ---------------------------------------------------------------------------------------------
// Couplings

struct ModeloDemo {
    const char* nome;
    double potenciaPor1000; // power rated per 1000 rpm
    int diamMaxEixo;
    double peso;
};

// `sigla` goes into the item code, so it must differ between makers: two alike would give equal
// values of COD_SYMIX, the primary key of LUVA. Each maker has three models, the number luvas
// counts through, and the model's place in the array ends the code.
struct FabricanteLuva {
    const char* nome;
    const char* sigla;
    bool espacador; // also with spacer
    ModeloDemo modelos[3];
};

const FabricanteLuva kLuvas[] = {
    {"VULKAN NOR-MEX", "V", true, {{"H-67", 8, 38, 3.2}, {"H-110", 40, 55, 8.5}, {"H-160", 120, 80, 21}}},
    {"FLEXIBOX", "X", true, {{"FX-20", 9, 38, 3.0}, {"FX-50", 42, 55, 8.0}, {"FX-90", 125, 80, 20}}},
    {"FALK", "K", true, {{"T10-1050", 10, 42, 3.6}, {"T10-1070", 45, 60, 9.2}, {"T10-1090", 130, 80, 23}}},
    {"TETEFLEX", "T", false, {{"TX-25", 7, 38, 2.8}, {"TX-40", 35, 55, 7.4}, {"TX-60", 110, 75, 18}}},
};

// Speeds in rpm. Each one becomes a row of its own, because the power a coupling carries grows
// with the speed.
const int kClasses[] = {960, 1160, 1450, 1750, 2900, 3500};

// Writes one coupling for each maker, speed class, spacer length and model, with its catalogue
// item. The spacer lengths come from CONSTRUTIVOS, so colunasConstrutivos has to run first. When
// LUVA already exists neither rows nor items are added.
void luvas(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    if (!criaTabela(db, QStringLiteral("LUVA"),
                    QStringLiteral("CREATE TABLE LUVA (COD_SYMIX VARCHAR(20) NOT NULL PRIMARY KEY, LUVA_FABRICANTE VARCHAR(30), "
                                   "LUVA_MODELO VARCHAR(30), POTENCIA_LUVA %1, ROTACAO_LUV INTEGER, COMPR_ESPACADOR INTEGER, "
                                   "DIAM_MAX_EIXO INTEGER, COD_SYMIX_PROT_ACO VARCHAR(20), COD_SYMIX_PROT_LATAO VARCHAR(20))")
                        .arg(D)))
        return;
    exec(db, QStringLiteral("CREATE INDEX LUVA_ESCOLHA ON LUVA (LUVA_FABRICANTE, ROTACAO_LUV, COMPR_ESPACADOR)"));
    // Spacer lengths: none, and every spacer of the pumps.
    QList<int> espacadores{0};
    // Without the column the list stays at 0, and only couplings without spacer are made.
    if (temColuna(db, QStringLiteral("CONSTRUTIVOS"), QStringLiteral("COMPR_ESPACADOR"))) {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT COMPR_ESPACADOR FROM CONSTRUTIVOS WHERE COMPR_ESPACADOR > 0"));
        while (q.next())
            espacadores << q.value(0).toInt();
    }
    std::sort(espacadores.begin(), espacadores.end());
    // std::unique drops only neighbours that are equal, hence the sort before it. A repeated
    // length would repeat item codes and break the primary key.
    espacadores.erase(std::unique(espacadores.begin(), espacadores.end()), espacadores.end());

    Lote lote(db, QStringLiteral("LUVA"),
              {QStringLiteral("COD_SYMIX"), QStringLiteral("LUVA_FABRICANTE"), QStringLiteral("LUVA_MODELO"),
               QStringLiteral("POTENCIA_LUVA"), QStringLiteral("ROTACAO_LUV"), QStringLiteral("COMPR_ESPACADOR"),
               QStringLiteral("DIAM_MAX_EIXO"), QStringLiteral("COD_SYMIX_PROT_ACO"), QStringLiteral("COD_SYMIX_PROT_LATAO")});
    for (const FabricanteLuva& f : kLuvas)
        for (const int classe : kClasses)
            for (const int espacador : std::as_const(espacadores)) {
                if (espacador > 0 && !f.espacador)
                    continue;
                // The position of the model closes the code: the second model of maker "V" in
                // class 960 without spacer is "LV0960-000-2". Class and spacer are padded with
                // zeros so that the codes sort as text in the order of the numbers.
                for (int m = 0; m < 3; ++m) {
                    const ModeloDemo& md = f.modelos[m];
                    // Codes in the order of maker, class, spacer and size: the key order is the list order.
                    const QString codigo =
                        QStringLiteral("L%1%2-%3-%4").arg(QLatin1String(f.sigla)).arg(classe, 4, 10, QLatin1Char('0')).arg(espacador, 3, 10, QLatin1Char('0')).arg(m + 1);
                    // The rated power is scaled to the class: a model of 40 per 1000 rpm carries
                    // 40 * 1750 / 1000 = 70 in class 1750.
                    lote.adiciona({codigo, QString::fromLatin1(f.nome), QString::fromLatin1(md.nome),
                                   arredonda(md.potenciaPor1000 * classe / 1000.0, 1), classe, espacador, md.diamMaxEixo,
                                   QStringLiteral("PRT0101"), QStringLiteral("PRT0102")});
                    const QString desc = QStringLiteral("LUVA %1 %2%3")
                                             .arg(QLatin1String(f.nome), QLatin1String(md.nome),
                                                  espacador > 0 ? QStringLiteral(" ESP.%1MM").arg(espacador) : QString());
                    // Model "H-110" with a 100 mm spacer in class 1750 costs 180 + 560 + 360 +
                    // 17.50 = 1117.50 and weighs 8.5 + 2 = 10.5.
                    itens.push_back({codigo, desc, md.peso + (espacador > 0 ? 2.0 : 0.0),
                                     180 + 14 * md.potenciaPor1000 + (espacador > 0 ? 260 + espacador : 0) + classe / 100.0});
                }
            }
    lote.descarrega();
}

// ---------------------------------------------------------------------------------------------
// Bases

void bases(const QSqlDatabase& db, const QStringList& carcacas, std::vector<NovoItem>& itens)
{
    // DIM_ACOPLAMENTO has a row for each pump size, frame, spacer and kind, but the base code
    // depends only on kind, spacer, frame and `porte`. Many pump sizes therefore share one base,
    // and the rows and the items are made in two separate passes.
    if (!criaTabela(db, QStringLiteral("DIM_ACOPLAMENTO"),
                    QStringLiteral("CREATE TABLE DIM_ACOPLAMENTO (MODELO VARCHAR(20) NOT NULL, TAMANHO VARCHAR(15) NOT NULL, "
                                   "CARCACA VARCHAR(10) NOT NULL, ESPACADOR VARCHAR(1) NOT NULL, BASE_TIPO VARCHAR(2) NOT NULL, "
                                   "BASE_COD_SYMIX VARCHAR(20), PRIMARY KEY (MODELO, TAMANHO, CARCACA, ESPACADOR, BASE_TIPO))")))
        return;
    if (!tableExists(db, QStringLiteral("CONSTRUTIVOS")))
        return;
    Lote lote(db, QStringLiteral("DIM_ACOPLAMENTO"),
              {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("CARCACA"), QStringLiteral("ESPACADOR"),
               QStringLiteral("BASE_TIPO"), QStringLiteral("BASE_COD_SYMIX")});
    // The two letters go into the row and the code, the word into the item's description.
    const std::pair<const char*, const char*> tipos[] = {{"BD", "DOBRADA"}, {"BS", "ESTRUTURAL"}, {"BL", "LEVE"}};
    for (const DadosTamanho& t : tamanhos(db)) {
        // Only sizes of family "H" get bases; the other families add no row here.
        if (t.familia != QLatin1String("H"))
            continue;
        // Bases grow with the pump: the larger sizes take the next base of the same frame.
        const int porte = t.dn <= 65 ? 1 : 2;
        // Six rows per frame: two spacer flags by three kinds. A pump with dn 80 on frame "132M",
        // with spacer and kind "BS", gets "BBSS-132M-2", the final 2 because its dn is above 65.
        for (const QString& carcaca : carcacas)
            for (const QString& esp : {QStringLiteral("N"), QStringLiteral("S")})
                for (const auto& [tipo, nome] : tipos)
                    lote.adiciona({t.modelo, t.tamanho, carcaca, esp, QLatin1String(tipo),
                                   QStringLiteral("B%1%2-%3-%4").arg(QLatin1String(tipo), esp, carcaca).arg(porte)});
    }
    lote.descarrega();
    // The pump sizes are left out of this pass, so each code comes up once: 12 items per frame,
    // from two spacer flags, three kinds and two values of `porte`. They are made for every frame,
    // whether or not a pump row names the code.
    for (int c = 0; c < carcacas.size(); ++c)
        for (const QString& esp : {QStringLiteral("N"), QStringLiteral("S")})
            for (const auto& [tipo, nome] : tipos)
                for (int porte = 1; porte <= 2; ++porte) {
                    const double fatorTipo = QLatin1String(tipo) == QLatin1String("BS") ? 1.8
                                             : QLatin1String(tipo) == QLatin1String("BD") ? 1.0
                                                                                          : 0.7;
                    // The weight grows with the frame's position `c` in the list, not with its
                    // name. For c = 2, kind "BS", no spacer and `porte` 1 it is (20 + 18) * 1.8 =
                    // 68.4, and the price is 300 + 68.4 * 24 = 1941.60.
                    const double peso = arredonda((20 + 9 * c) * fatorTipo * (esp == QLatin1String("S") ? 1.15 : 1.0) * (porte == 1 ? 1.0 : 1.3), 1);
                    // This pattern has to stay equal to the one of the rows above; if they drift
                    // apart, DIM_ACOPLAMENTO names codes that have no item.
                    itens.push_back({QStringLiteral("B%1%2-%3-%4").arg(QLatin1String(tipo), esp, carcacas[c]).arg(porte),
                                     QStringLiteral("BASE %1 CARC.%2%3").arg(QLatin1String(nome), carcacas[c],
                                                                              esp == QLatin1String("S") ? QStringLiteral(" C/ESP.") : QString()),
                                     peso, 300 + peso * 24});
                }
}

// ---------------------------------------------------------------------------------------------
// Packing executions and seals

void gaxetas(const QSqlDatabase& db)
{
    // Each series gets exactly two executions: 1 with a lantern ring and external sealing liquid,
    // 2 without the ring, lubricated by the pumped liquid. The texts are the same for all series.
    if (!criaTabela(db, QStringLiteral("GAXETA_COD_EXEC"),
                    QStringLiteral("CREATE TABLE GAXETA_COD_EXEC (MODELO VARCHAR(20) NOT NULL, COD_EXEC INTEGER NOT NULL, "
                                   "EXEC_GAXETA_APLIC VARCHAR(255), PRIMARY KEY (MODELO, COD_EXEC))")))
        return;
    if (!tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    QStringList modelos;
    {
        // The query lives in this block, so it is finished before the INSERTs below start on the
        // same connection.
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS"));
        while (q.next())
            modelos << q.value(0).toString();
    }
    modelos.sort();
    for (const QString& m : std::as_const(modelos)) {
        exec(db, QStringLiteral("INSERT INTO GAXETA_COD_EXEC (MODELO, COD_EXEC, EXEC_GAXETA_APLIC) VALUES (?, 1, ?)"),
             {m, QStringLiteral("Gaxeta com anel lanterna e líquido de selagem externo: para líquidos com sólidos, "
                                "sucção negativa ou temperatura acima de 80 °C.")});
        exec(db, QStringLiteral("INSERT INTO GAXETA_COD_EXEC (MODELO, COD_EXEC, EXEC_GAXETA_APLIC) VALUES (?, 2, ?)"),
             {m, QStringLiteral("Gaxeta sem anel lanterna, lubrificada pelo próprio líquido bombeado: para água limpa "
                                "até 80 °C com sucção positiva.")});
    }
}

// Makes one seal for each pair of data sheet and bearing support, plus the rows of sheet "99". The
// supports come from the column that colunasConstrutivos fills, so that step goes first; with no
// supports found, SELO stays empty and only the two seal plans are added as items.
void selos(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    if (!criaTabela(db, QStringLiteral("SELO"),
                    QStringLiteral("CREATE TABLE SELO (FICHA_TEC_SELO VARCHAR(80) NOT NULL, SUPORTE_MANCAL VARCHAR(20) NOT NULL, "
                                   "COD_SYMIX VARCHAR(20) NOT NULL, FABRICANTE_SELO VARCHAR(20), TIPO_SELO VARCHAR(20), "
                                   "MATERIAL_SELO VARCHAR(20), COD_API_SELO VARCHAR(20), "
                                   "PRIMARY KEY (FICHA_TEC_SELO, SUPORTE_MANCAL, COD_SYMIX))")))
        return;
    QStringList fichas;
    if (tableExists(db, QStringLiteral("LIQUIDO"))) {
        // The order by liquid code fixes the number of each sheet, and that number goes into the
        // seal's code. A sheet shared by several liquids counts at its first appearance.
        QSqlQuery q = exec(db, QStringLiteral("SELECT FICHA_TEC_SELO FROM LIQUIDO ORDER BY COD_LIQUIDO"));
        while (q.next()) {
            const QString f = q.value(0).toString();
            // Blank sheets take no number. A repeated one would only get a second set of seals
            // under other codes.
            if (!f.trimmed().isEmpty() && !fichas.contains(f))
                fichas << f;
        }
    }
    QStringList suportes;
    if (temColuna(db, QStringLiteral("CONSTRUTIVOS"), QStringLiteral("SUPORTE_MANCAL"))) {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT SUPORTE_MANCAL FROM CONSTRUTIVOS"));
        while (q.next())
            if (!q.value(0).toString().trimmed().isEmpty())
                suportes << q.value(0).toString();
    }
    // The position in this sorted list is the last digit of the seal code, so "SUP 1" ends in 1
    // when all three supports are present.
    suportes.sort();
    // Two makers but three types, materials and API codes: the sheet number picks the maker by its
    // remainder by 2 and the rest by its remainder by 3. The three lists of three are read with
    // one index and have to stay in step.
    const char* const fabricantes[] = {"VEDAMAX", "SELOTEC"};
    const char* const tipos[] = {"TIPO 21", "TIPO 1", "TIPO 8B1"};
    const char* const materiais[] = {"CAR/CER/EPDM", "SIC/SIC/VITON", "TC/TC/KALREZ"};
    const char* const apis[] = {"BSTFN", "BQ1EF", "BSSFM"};
    // Writes the SELO row and adds its item, so that both carry the same code. `f` and `s` count
    // from 1.
    auto insere = [&](const QString& ficha, int f, const QString& suporte, int s) {
        // Sheet 9 on the third support gives "SMF09-3", the code in kSeloSemCadastro: its SELO row
        // exists, and only the item is held back in gravaItens.
        const QString codigo = QStringLiteral("SMF%1-%2").arg(f, 2, 10, QLatin1Char('0')).arg(s);
        exec(db, QStringLiteral("INSERT INTO SELO (FICHA_TEC_SELO, SUPORTE_MANCAL, COD_SYMIX, FABRICANTE_SELO, TIPO_SELO, "
                                "MATERIAL_SELO, COD_API_SELO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {ficha, suporte, codigo, QLatin1String(fabricantes[f % 2]), QLatin1String(tipos[f % 3]),
              QLatin1String(materiais[f % 3]), QLatin1String(apis[f % 3])});
        // Sheet 2 on support 3 costs 520 + 140 * 2 + 90 * 3 = 1070 and weighs 0.6 + 0.9 = 1.5.
        itens.push_back({codigo, QStringLiteral("SELO MECANICO %1 %2 %3").arg(QLatin1String(tipos[f % 3]), QLatin1String(materiais[f % 3]), suporte),
                         arredonda(0.6 + 0.3 * s, 1), 520 + 140.0 * (f % 3) + 90.0 * s});
    };
    for (int f = 0; f < fichas.size(); ++f)
        for (int s = 0; s < suportes.size(); ++s)
            insere(fichas[f], f + 1, suportes[s], s + 1);
    // The data sheet "99" of the series "OXRAKEST", looked up with "KEST" after the support.
    for (int s = 0; s < suportes.size(); ++s)
        insere(QStringLiteral("99"), 99, suportes[s] + QStringLiteral("KEST"), s + 1);
    // The seal plans priced by code.
    itens.push_back({QStringLiteral("010907552"), QStringLiteral("SISTEMA DE SELAGEM PLANO API 11"), 3.0, 980});
    // This item and the one before it have no SELO row; they are catalogue items only.
    itens.push_back({QStringLiteral("010907560"), QStringLiteral("SISTEMA DE SELAGEM PLANO API 13"), 3.2, 1040});
}

// ---------------------------------------------------------------------------------------------
// Accessory key words per family

void possiveis(const QSqlDatabase& db)
{
    if (!criaTabela(db, QStringLiteral("ACESSORIOS_POSSIVEIS_BOMBA"),
                    QStringLiteral("CREATE TABLE ACESSORIOS_POSSIVEIS_BOMBA (TIPO_DATASHEET VARCHAR(1) NOT NULL, "
                                   "ACESSORIO_PARA_BOMBA VARCHAR(30) NOT NULL, PRIMARY KEY (TIPO_DATASHEET, ACESSORIO_PARA_BOMBA))")))
        return;
    // Joined to the words of every family below. A word listed here must not appear in a family's
    // own list as well, because the pair of family and word is the primary key.
    const QStringList comuns{QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("DESENHOS"), QStringLiteral("SUPMONTAGEM"),
                             QStringLiteral("PINTURA"), QStringLiteral("MANOMETRO"), QStringLiteral("VALVULA DE RETENCAO"),
                             QStringLiteral("VALVULA GAVETA"), QStringLiteral("JUNTA DE EXPANSAO"),
                             // Never offered: the tests rows and the drawings row of the list.
                             QStringLiteral("PCQ 01"), QStringLiteral("PCQ 02"), QStringLiteral("DESENHO")};
    // The key is the one-letter TIPO_DATASHEET. Family "B" has 4 words of its own and 11 common
    // ones, so it gets 15 rows.
    const std::map<QString, QStringList> proprios{
        {QStringLiteral("H"),
         {QStringLiteral("BOMBA"), QStringLiteral("ACIONADOR"), QStringLiteral("BASE"), QStringLiteral("GAXETA"),
          QStringLiteral("LUVA ELASTICA"), QStringLiteral("MANOVACUOMETRO"), QStringLiteral("PROTETOR"),
          QStringLiteral("SELO MECANICO"), QStringLiteral("PLANO SELAGEM"), QStringLiteral("SERVICO CONJUGACAO"),
          QStringLiteral("FILTRO Y"), QStringLiteral("VALVULA DE PE")}},
        {QStringLiteral("V"),
         {QStringLiteral("BOMBA"), QStringLiteral("ACIONADOR"), QStringLiteral("COLUNA"), QStringLiteral("BOMBA GRAXA"),
          QStringLiteral("LANTERNA"), QStringLiteral("CRIVO")}},
        {QStringLiteral("B"), {QStringLiteral("BOMBA"), QStringLiteral("CABO"), QStringLiteral("CHAVE DE NIVEL"), QStringLiteral("QUADRO")}},
        {QStringLiteral("S"), {QStringLiteral("BOMBA"), QStringLiteral("CABO"), QStringLiteral("QUADRO"), QStringLiteral("TUBO EDUTOR")}},
        {QStringLiteral("L"), {QStringLiteral("BOMBA"), QStringLiteral("ACIONADOR"), QStringLiteral("LUVA ELASTICA"), QStringLiteral("POLIAS")}},
        {QStringLiteral("F"), {QStringLiteral("ATUADOR"), QStringLiteral("FLANGES")}},
        {QStringLiteral("P"), {QStringLiteral("JOGO DE GAXETAS"), QStringLiteral("ROLAMENTOS")}},
        {QStringLiteral("D"), {QStringLiteral("BOMBA"), QStringLiteral("CABO"), QStringLiteral("CHAVE DE NIVEL")}},
        {QStringLiteral("E"), {QStringLiteral("BOMBA"), QStringLiteral("MOTOR A DIESEL"), QStringLiteral("TANQUE")}},
    };
    for (const auto& [familia, lista] : proprios)
        for (const QString& a : lista + comuns)
            exec(db, QStringLiteral("INSERT INTO ACESSORIOS_POSSIVEIS_BOMBA (TIPO_DATASHEET, ACESSORIO_PARA_BOMBA) VALUES (?, ?)"),
                 {familia, a});
}

// ---------------------------------------------------------------------------------------------
// Pump codes of the series "OXRAGOLT" by motor power and speed

void codigosOxragolt(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    // Unlike the steps before it, this one extends a table that it does not create: it adds the
    // motor columns that are missing, then one row and one item per size, material combination,
    // speed and power of this single series.
    const QString serie = QStringLiteral("OXRAGOLT");
    if (!tableExists(db, QStringLiteral("BOMBA_SYMIX")))
        return;
    // Read once before the changes. That is enough, because the names in the list below are all
    // different and each is tested against this record once.
    const QSqlRecord r = tableRecord(db, QStringLiteral("BOMBA_SYMIX"));
    const std::pair<const char*, const char*> colunas[] = {
        {"ROSCADA_FLANGEADA", "VARCHAR(1)"}, {"FASES_MOTOR", "VARCHAR(1)"},   {"FREQUENCIA_MOTOR", "VARCHAR(2)"},
        {"VOLTAGEM_MOTOR", "VARCHAR(10)"},   {"POTENCIA_MOTOR", "DOUBLE PRECISION"}, {"ROTACAO_MOTOR", "INTEGER"},
        {"COD_SYMIX_BOMBA", "VARCHAR(20)"},
    };
    for (const auto& [coluna, tipo] : colunas)
        if (r.indexOf(QLatin1String(coluna)) < 0)
            exec(db, QStringLiteral("ALTER TABLE BOMBA_SYMIX ADD COLUMN %1 %2").arg(QLatin1String(coluna), QLatin1String(tipo)));
    if (!tableExists(db, QStringLiteral("MATERIAIS")) || !tableExists(db, QStringLiteral("CONSTRUTIVOS")))
        return;
    // A row of the series with a motor power shows that an earlier run made the codes. Without
    // this test the numbering would start again at 1 and give the same codes a second time.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND POTENCIA_MOTOR IS NOT NULL"), {serie})
            .toInt() > 0)
        return;
    QStringList combs;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT COMB_MATL FROM MATERIAIS WHERE MODELO = ?"), {serie});
        while (q.next())
            combs << q.value(0).toString();
    }
    // The codes are numbered in loop order, so the combinations are sorted to give the same code
    // to the same pump whatever order the database returns.
    combs.sort();
    const QString roscada = scalar(db, QStringLiteral("SELECT ROSCADA_FLANGEADA FROM MODELO_BOMBAS WHERE MODELO = ?"), {serie}).toString();
    const std::pair<int, int> rotacoes[] = {{60, 1800}, {60, 3600}, {50, 1500}, {50, 3000}};
    const double potencias[] = {10, 15, 20, 25, 30, 40, 50, 60, 75, 100};
    Lote lote(db, QStringLiteral("BOMBA_SYMIX"),
              {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("COMB_MATL"), QStringLiteral("ROSCADA_FLANGEADA"),
               QStringLiteral("FASES_MOTOR"), QStringLiteral("FREQUENCIA_MOTOR"), QStringLiteral("VOLTAGEM_MOTOR"),
               QStringLiteral("POTENCIA_MOTOR"), QStringLiteral("ROTACAO_MOTOR"), QStringLiteral("COD_SYMIX_BOMBA")});
    // Counts through all sizes and combinations without restarting. Each pair takes 4 speeds * 10
    // powers = 40 numbers, so the first runs from BX000001 to BX000040.
    int n = 0;
    for (const DadosTamanho& t : tamanhos(db)) {
        if (t.modelo != serie)
            continue;
        for (const QString& comb : std::as_const(combs))
            for (const auto& [freq, rpm] : rotacoes)
                for (const double cv : potencias) {
                    const QString codigo = QStringLiteral("BX%1").arg(++n, 6, 10, QLatin1Char('0'));
                    // The frequency is bound as text because FREQUENCIA_MOTOR is a VARCHAR(2)
                    // column; power and speed are numbers.
                    lote.adiciona({serie, t.tamanho, comb, roscada, QStringLiteral("3"), QString::number(freq),
                                   freq == 60 ? QStringLiteral("220/380") : QStringLiteral("380/660"), cv, rpm, codigo});
                    // With 20 cv, dn 50 and combination "AA" the price is 9800 + 7600 + 2250 +
                    // 3100 = 22750 and the weight 60 + 90 + 20 = 170.
                    itens.push_back({codigo,
                                     QStringLiteral("BOMBA %1 %2 %3 %4CV %5RPM").arg(serie, t.tamanho, comb, potenciaTexto(cv)).arg(rpm),
                                     arredonda(60 + 4.5 * cv + t.dn * 0.4, 1), 9800 + 380 * cv + 45.0 * t.dn + (comb == QLatin1String("AA") ? 3100 : 0)});
                }
    }
    lote.descarrega();
}

// The demo pump codes (made with the demo catalogue) get their catalogue item, so that a pump
// row of a proposal line has a price; a catalogue of the maker's own keeps its codes as they are.
void precosBombasDemo(const QSqlDatabase& db, std::vector<NovoItem>& itens)
{
    // Nozzle size by model and size. The newline between the two keeps pairs such as "AB" + "C"
    // and "A" + "BC" from sharing a key.
    QHash<QString, int> dn;
    for (const DadosTamanho& t : tamanhos(db))
        dn.insert(t.modelo + QLatin1Char('\n') + t.tamanho, t.dn);
    // A null motor power leaves out the rows codigosOxragolt wrote, which have their items
    // already. The prefix limits the rest to the demo codes.
    QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA FROM BOMBA_SYMIX "
                                          "WHERE COD_SYMIX_BOMBA LIKE 'BB%' AND POTENCIA_MOTOR IS NULL"));
    while (q.next()) {
        const QString modelo = q.value(0).toString(), tamanho = q.value(1).toString(), comb = q.value(2).toString();
        // A pump whose size tamanhos does not give is priced as dn 50: 5200 + 48 * 50 = 7600, or
        // 10200 in combination "AA".
        const int d = dn.value(modelo + QLatin1Char('\n') + tamanho, 50);
        itens.push_back({q.value(3).toString(), QStringLiteral("BOMBA %1 %2 %3").arg(modelo, tamanho, comb),
                         arredonda(35 + 0.6 * d, 1), 5200 + 48.0 * d + (comb == QLatin1String("AA") ? 2600 : 0)});
    }
}

} // namespace

// Runs the steps in the order their data needs: the construction columns first, then the motors
// whose frames the bases use, then couplings, bases, packing, seals, key words and pump codes. The
// steps collect their items in one list, written at the end. `demo` is taken before motores runs,
// since afterwards MOTORX exists in any case and the test would no longer tell a new database from
// an old one.
void escopoAcessorios(QSqlDatabase& db, const OpcoesCarga&)
{
    std::vector<NovoItem> itens;
    // A new database (or one made before the scope catalogues) gets the demo rows.
    const bool demo = !tableExists(db, QStringLiteral("MOTORX"));
    classeBomba(db);
    colunasConstrutivos(db);
    QStringList carcacas;
    motores(db, itens, carcacas);
    // An empty list here means that MOTORX was already there. Its frames are read back so that
    // bases can still fill DIM_ACOPLAMENTO if that table is missing.
    if (carcacas.isEmpty() && tableExists(db, QStringLiteral("MOTORX"))) {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT CARCACA FROM MOTORX"));
        while (q.next())
            carcacas << q.value(0).toString();
        // The same order as motores leaves, because bases weighs a base by its frame's position.
        carcacas.sort();
    }
    luvas(db, itens);
    bases(db, carcacas, itens);
    gaxetas(db);
    selos(db, itens);
    possiveis(db);
    codigosOxragolt(db, itens);
    // Only in the run that found no MOTORX; later runs do not offer the demo pumps' items again.
    if (demo && tableExists(db, QStringLiteral("BOMBA_SYMIX")) && tableExists(db, QStringLiteral("CONSTRUTIVOS")))
        precosBombasDemo(db, itens);
    // One call for the items of all steps, with the one seal code that gets no ACESSORIOS row.
    gravaItens(db, itens, {QLatin1String(kSeloSemCadastro)});
}

} // namespace vortiga::db
