// MOTOR: the electric motors of the vertical and slurry scopes (maker, synchronous speed class,
// frequency, power, protection, frame, voltage, mounting form, phases, insulation, item code and
// shaft diameter). Vertical motors ("V1") are listed in frames with the "TP" mark of vertical
// hollow-shaft motors, horizontal-foot motors ("B3D") in the IEC frames, so that a look-up by
// frame never mixes the two. Every motor code gets its ACESSORIOS row.
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

// A power and its place in the frame lists at two or four poles; escopoMotores moves the place up
// for slower motors.
struct Potencia {
    double cv;
    int carcaca; // index into the frame lists
};

// Neighbouring powers may share a frame, as 1 and 1.5 CV both start at index 0; the power in the
// table key and in the code keeps them apart.
const Potencia kPotencias[] = {
    {1, 0},   {1.5, 0},  {2, 1},   {3, 2},   {4, 3},    {5, 3},    {6, 4},    {7.5, 4},   {10, 5},   {12.5, 6}, {15, 6},
    {20, 7},  {25, 8},   {30, 9},  {40, 10}, {50, 11},  {60, 12},  {75, 12},  {100, 13}, {125, 14}, {150, 14},
};

// The two frame lists, kEixo and kPeso are read with one index, so they must keep the same length
// and order.
const char* const kCarcacasIec[] = {"80", "90S", "90L", "100L", "112M", "132S", "132M", "160M",
                                    "160L", "180M", "200M", "200L", "225S/M", "250S/M", "280S/M"};
const char* const kCarcacasVerticais[] = {"143TP", "145TP", "182TP", "184TP", "213TP", "215TP", "254TP", "256TP",
                                          "284TP", "286TP", "324TP", "326TP", "364TP", "404TP", "444TP"};
// Shaft diameter by frame index, the same for both mounting forms. The length of this array also
// sets the upper bound of the index.
const int kEixo[] = {19, 24, 24, 28, 28, 38, 38, 42, 42, 48, 55, 55, 60, 65, 75};
// Weight by frame index for the horizontal form; vertical motors add a quarter.
const double kPeso[] = {11, 15, 18, 26, 35, 52, 65, 105, 125, 170, 215, 245, 330, 440, 600};

} // namespace

// Nests maker, speed, mounting form and power. Each accepted combination yields one item code,
// shared by its MOTOR rows, one per voltage.
void escopoMotores(QSqlDatabase& db, const OpcoesCarga&)
{
    // When the table isn't created here, neither motors nor items are written, so an existing
    // catalogue stays as it is.
    if (!criaTabela(db, QStringLiteral("MOTOR"),
                    QStringLiteral("CREATE TABLE MOTOR (MOTOR_FABRICANTE VARCHAR(30) NOT NULL, MOTOR_ROTACAO INTEGER NOT NULL, "
                                   "MOTOR_FREQUENCIA INTEGER NOT NULL, MOTOR_POTENCIA DOUBLE PRECISION NOT NULL, "
                                   "MOTOR_PROTECAO VARCHAR(10) NOT NULL, CARCACA VARCHAR(10) NOT NULL, "
                                   "MOTOR_VOLTAGEM VARCHAR(20) NOT NULL, FORMA_CONSTRUTIVA VARCHAR(10) NOT NULL, "
                                   "MOTOR_NUM_FASES VARCHAR(2), ISOLACAO VARCHAR(5), COD_SYMIX VARCHAR(20), DIAM_EIXO INTEGER, "
                                   "PRIMARY KEY (MOTOR_FABRICANTE, MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, "
                                   "MOTOR_PROTECAO, CARCACA, MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA))")))
        return;
    // Values are matched by position: the list given to adiciona below must follow this column
    // order.
    Lote lote(db, QStringLiteral("MOTOR"),
              {QStringLiteral("MOTOR_FABRICANTE"), QStringLiteral("MOTOR_ROTACAO"), QStringLiteral("MOTOR_FREQUENCIA"),
               QStringLiteral("MOTOR_POTENCIA"), QStringLiteral("MOTOR_PROTECAO"), QStringLiteral("CARCACA"),
               QStringLiteral("MOTOR_VOLTAGEM"), QStringLiteral("FORMA_CONSTRUTIVA"), QStringLiteral("MOTOR_NUM_FASES"),
               QStringLiteral("ISOLACAO"), QStringLiteral("COD_SYMIX"), QStringLiteral("DIAM_EIXO")});
    std::vector<NovoItem> itens;
    struct Rotacao {
        int freq, rpm, polos;
    };
    // Speeds are synchronous, 120 * freq / polos: 120 * 60 / 4 = 1800.
    const Rotacao rotacoes[] = {{60, 3600, 2}, {60, 1800, 4}, {60, 1200, 6}, {60, 900, 8}, {50, 3000, 2}, {50, 1500, 4}};
    const QString weg = QStringLiteral("WEG/STANDARD");
    for (const QString& fabricante : {weg, QStringLiteral("SULMOTOR")}) {
        const bool w = fabricante == weg;
        for (const Rotacao& r : rotacoes) {
            if (!w && r.polos == 8)
                continue;
            // Largest power offered, in CV: 75 for the second maker, else 60 at eight poles, 100
            // at six and 150 at two or four.
            const double maxima = !w ? 75 : r.polos == 8 ? 60 : r.polos == 6 ? 100 : 150;
            // A slower motor needs more torque for the same power, hence a larger frame: one step
            // up at six poles, two at eight.
            const int acrescimo = r.polos == 6 ? 1 : r.polos == 8 ? 2 : 0;
            const QStringList voltagens = r.freq == 60 ? QStringList{QStringLiteral("220/380"), QStringLiteral("440")}
                                                       : QStringList{QStringLiteral("380/660")};
            for (const bool vertical : {true, false}) {
                const QString forma = vertical ? QStringLiteral("V1") : QStringLiteral("B3D");
                for (const Potencia& p : kPotencias) {
                    // The vertical range starts at 3 CV.
                    if (p.cv > maxima || (vertical && p.cv < 3))
                        continue;
                    // 7.5 CV starts at index 4 (112M or 213TP); six poles give 5 (132S or 215TP),
                    // eight give 6 (132M or 254TP). With the present limits the highest index is
                    // exactly 14, so the clamp matters only if powers or limits grow.
                    const int i = std::min(p.carcaca + acrescimo, int(std::size(kEixo)) - 1);
                    const QString carcaca = QString::fromLatin1(vertical ? kCarcacasVerticais[i] : kCarcacasIec[i]);
                    // Power goes in tenths of a CV, so halves stay distinct: a vertical WEG motor
                    // of 7.5 CV, 60 Hz and four poles is MVW604-0075. Voltage is not part of the
                    // code.
                    const QString codigo = QStringLiteral("M%1%2%3%4-%5")
                                               .arg(vertical ? QLatin1Char('V') : QLatin1Char('B'))
                                               .arg(w ? QLatin1Char('W') : QLatin1Char('S'))
                                               .arg(r.freq)
                                               .arg(r.polos)
                                               .arg(int(std::lround(p.cv * 10)), 4, 10, QLatin1Char('0'));
                    // Voltage belongs to the primary key, so a 60 Hz motor takes two rows with the
                    // same code.
                    for (const QString& v : voltagens)
                        lote.adiciona({fabricante, r.rpm, r.freq, p.cv, QStringLiteral("IP55"), carcaca, v, forma,
                                       QStringLiteral("3"), QStringLiteral("F"), codigo, kEixo[i]});
                    // For MVW604-0075: (460 + 330 * 7.5) * 1.24 * 1.0 * 1.35 = 4913.19.
                    const double preco = (460 + 330 * p.cv) * (1 + 0.12 * (r.polos - 2)) * (w ? 1.0 : 0.93) *
                                         (vertical ? 1.35 : 1.0);
                    // Added outside the voltage loop, so that each code gives a single item.
                    itens.push_back({codigo,
                                     QStringLiteral("MOTOR %1 %2CV %3P %4 IP55 %5")
                                         .arg(vertical ? QStringLiteral("VERTICAL") : QStringLiteral("HORIZ."))
                                         .arg(potenciaTexto(p.cv))
                                         .arg(r.polos)
                                         .arg(carcaca, w ? QStringLiteral("WEG") : fabricante),
                                     arredonda(kPeso[i] * (vertical ? 1.25 : 1.0), 1), preco});
                }
            }
        }
    }
    lote.descarrega();
    gravaItens(db, itens);
}

} // namespace vortiga::db
