// The catalogues of the scope of supply of submersible (drainage) pumps:
// - BOMBA_MOTORSUB: which motors fit a pump series, size and speed (power offered, highest liquid
//   temperature the motor accepts, standard "S" or explosion-proof "E", motor code). The speeds
//   880 and 875, and 710 and 700, are the same pole class; the demo sizes use both spellings.
// - MOTOR_SUBMERSIVEL: the data of each motor code at each operating voltage ("110M", "220M" single
//   phase, "230T", "380T", "460T", "575T" three phase): winding, insulation and protection classes,
//   starting method, rated current and the power and control cable types.
// Demo rows go into the tables made here: every size of the drainage series "WQB-DRENO" at 3500,
// 1750, 880/875 and 710/700 rpm, its flanged pump codes in BOMBA_SYMIX by phases, frequency, power
// and speed, and the catalogue items of every code named (motors, pumps, cables, chain, hose,
// sensors, starters and float switches).
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSqlQuery>

#include <cmath>
#include <map>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

const QString kSerie = QStringLiteral("WQB-DRENO");

// Powers offered (CV).
const double kPotencias[] = {0.5, 0.75, 1, 1.5, 2, 3, 4, 5, 6, 7.5, 10, 12.5, 15, 20, 25, 30, 40};

// The demo speeds of a size: the slow classes spelt one way or the other, so both are in use.
std::vector<int> rotacoesDoTamanho(int indice)
{
    if (indice % 2 == 0)
        return {3500, 1750, 880, 710};
    return {3500, 1750, 875, 700};
}

int polosDe(int rpm)
{
    if (rpm >= 3000)
        return 2;
    if (rpm >= 1500)
        return 4;
    if (rpm >= 850)
        return 8;
    return 10;
}

// The powers that fit a size whose reference power at 3500 rpm is `referencia`, at `rpm`: from the
// first at or above 80 % of the power at that speed, four of them.
std::vector<double> potenciasDe(double referencia, int rpm)
{
    const double p = referencia * std::pow(rpm / 3500.0, 3);
    std::vector<double> r;
    for (const double cv : kPotencias)
        if (cv >= 0.8 * p && r.size() < 4)
            r.push_back(cv);
    return r;
}

QString codigoMotor(int polos, double cv, const QString& stdExpl, int temperatura)
{
    return QStringLiteral("MSB%1%2%3%4")
        .arg(polos, 2, 10, QLatin1Char('0'))
        .arg(int(std::lround(cv * 100)), 4, 10, QLatin1Char('0'))
        .arg(stdExpl)
        .arg(temperatura);
}

struct Motor {
    int polos;
    double cv;
    QString stdExpl;
    int temperatura;
};

// The power cable cross-section (mm2) for a current.
QString bitola(double corrente)
{
    const std::pair<double, const char*> faixas[] = {{28, "4"}, {36, "6"}, {50, "10"}, {68, "16"}, {89, "25"}};
    for (const auto& [limite, secao] : faixas)
        if (corrente <= limite)
            return QString::fromLatin1(secao);
    return QStringLiteral("35");
}

QString numeroVirgula(double v, int casas)
{
    return QString::number(v, 'f', casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Items of the submersible scope typed on the pages by their codes (digits only).
const NovoItem kItensDigitados[] = {
    {QStringLiteral("2070004"), QStringLiteral("CABO PP SUBMERSÍVEL 4X4MM2 (METRO)"), 0.35, 21.40},
    {QStringLiteral("2070006"), QStringLiteral("CABO PP SUBMERSÍVEL 4X6MM2 (METRO)"), 0.45, 29.80},
    {QStringLiteral("2070010"), QStringLiteral("CABO PP SUBMERSÍVEL 4X10MM2 (METRO)"), 0.70, 46.20},
    {QStringLiteral("2070016"), QStringLiteral("CABO PP SUBMERSÍVEL 4X16MM2 (METRO)"), 1.05, 71.50},
    {QStringLiteral("2070025"), QStringLiteral("CABO PP SUBMERSÍVEL 4X25MM2 (METRO)"), 1.55, 108.00},
    {QStringLiteral("2070035"), QStringLiteral("CABO PP SUBMERSÍVEL 4X35MM2 (METRO)"), 2.10, 149.00},
    {QStringLiteral("2071001"), QStringLiteral("CORRENTE DE IÇAMENTO AÇO GALVANIZADO (METRO)"), 1.40, 2.50},
    {QStringLiteral("2071002"), QStringLiteral("CORRENTE DE IÇAMENTO AÇO INOX (METRO)"), 1.40, 18.90},
    {QStringLiteral("2072050"), QStringLiteral("MANGUEIRA FLEXÍVEL DN50 (METRO)"), 0.60, 38.00},
    {QStringLiteral("2072080"), QStringLiteral("MANGUEIRA FLEXÍVEL DN80 (METRO)"), 1.10, 64.00},
    {QStringLiteral("2072100"), QStringLiteral("MANGUEIRA FLEXÍVEL DN100 (METRO)"), 1.60, 92.00},
    {QStringLiteral("2073001"), QStringLiteral("SENSOR DE UMIDADE DA CÂMARA DE ÓLEO"), 0.10, 340.00},
    {QStringLiteral("2073002"), QStringLiteral("SENSOR TÉRMICO DO ENROLAMENTO"), 0.05, 190.00},
    {QStringLiteral("2073003"), QStringLiteral("SENSOR DE NÍVEL DE ÓLEO"), 0.10, 410.00},
    {QStringLiteral("2074001"), QStringLiteral("CHAVE DE PARTIDA DIRETA ATÉ 10CV"), 6.0, 1280.00},
    {QStringLiteral("2074002"), QStringLiteral("CHAVE DE PARTIDA ESTRELA-TRIÂNGULO ATÉ 40CV"), 14.0, 3650.00},
    {QStringLiteral("2075001"), QStringLiteral("CHAVE BÓIA DE NÍVEL 10A"), 0.8, 210.00},
};

} // namespace

void escopoSubmersivel(QSqlDatabase& db, const OpcoesCarga&)
{
    const bool bombaMotor = criaTabela(
        db, QStringLiteral("BOMBA_MOTORSUB"),
        QStringLiteral("CREATE TABLE BOMBA_MOTORSUB (MODELO VARCHAR(20) NOT NULL, TAMANHO VARCHAR(15) NOT NULL, "
                       "ROTACAO INTEGER NOT NULL, POTENCIA_NOMINAL DOUBLE PRECISION NOT NULL, TEMPERATURA INTEGER NOT NULL, "
                       "STD_EXPL VARCHAR(1) NOT NULL, CODIGO_MOTOR VARCHAR(20) NOT NULL, "
                       "PRIMARY KEY (MODELO, TAMANHO, ROTACAO, POTENCIA_NOMINAL, STD_EXPL, TEMPERATURA, CODIGO_MOTOR))"));
    const bool motorSub = criaTabela(
        db, QStringLiteral("MOTOR_SUBMERSIVEL"),
        QStringLiteral("CREATE TABLE MOTOR_SUBMERSIVEL (CODIGO_MOTOR VARCHAR(20) NOT NULL, TENSAO_OPERACAO VARCHAR(10) NOT NULL, "
                       "ENROLAMENTO VARCHAR(30), CLASSE_ISOLACAO VARCHAR(5), CLASSE_PROTECAO VARCHAR(10), "
                       "TIPO_PARTIDA VARCHAR(30), CORRENTE_NOMINAL_100 VARCHAR(10), TIPO_CABO_FORCA VARCHAR(30), "
                       "TIPO_CABO_CONTROLE VARCHAR(30), PRIMARY KEY (CODIGO_MOTOR, TENSAO_OPERACAO))"));
    if (!bombaMotor && !motorSub)
        return;

    // The sizes of the demo series with their reference power at 3500 rpm (CV).
    std::vector<std::pair<QString, double>> tamanhosSerie;
    for (const DadosTamanho& t : tamanhos(db))
        if (t.modelo == kSerie)
            tamanhosSerie.emplace_back(t.tamanho, std::max(1.0, t.dn * t.dn / 900.0));

    std::vector<NovoItem> itens;
    std::map<QString, Motor> motores; // by code, in code order
    // Pump size, speed and power of the flanged pump codes.
    struct Combinacao {
        QString tamanho;
        int rpm;
        double cv;
    };
    std::vector<Combinacao> combinacoes;

    if (bombaMotor) {
        Lote lote(db, QStringLiteral("BOMBA_MOTORSUB"),
                  {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("ROTACAO"), QStringLiteral("POTENCIA_NOMINAL"),
                   QStringLiteral("TEMPERATURA"), QStringLiteral("STD_EXPL"), QStringLiteral("CODIGO_MOTOR")});
        for (size_t i = 0; i < tamanhosSerie.size(); ++i) {
            const auto& [tamanho, referencia] = tamanhosSerie[i];
            for (const int rpm : rotacoesDoTamanho(int(i))) {
                const int polos = polosDe(rpm);
                for (const double cv : potenciasDe(referencia, rpm)) {
                    combinacoes.push_back({tamanho, rpm, cv});
                    // Standard motors for 40 and 60 degrees, explosion-proof ones for 40.
                    const std::pair<const char*, int> versoes[] = {{"S", 40}, {"S", 60}, {"E", 40}};
                    for (const auto& [tipo, temperatura] : versoes) {
                        const QString stdExpl = QLatin1String(tipo);
                        const QString codigo = codigoMotor(polos, cv, stdExpl, temperatura);
                        lote.adiciona({kSerie, tamanho, rpm, cv, temperatura, stdExpl, codigo});
                        motores.emplace(codigo, Motor{polos, cv, stdExpl, temperatura});
                    }
                }
            }
        }
        lote.descarrega();
    }

    if (motorSub) {
        Lote lote(db, QStringLiteral("MOTOR_SUBMERSIVEL"),
                  {QStringLiteral("CODIGO_MOTOR"), QStringLiteral("TENSAO_OPERACAO"), QStringLiteral("ENROLAMENTO"),
                   QStringLiteral("CLASSE_ISOLACAO"), QStringLiteral("CLASSE_PROTECAO"), QStringLiteral("TIPO_PARTIDA"),
                   QStringLiteral("CORRENTE_NOMINAL_100"), QStringLiteral("TIPO_CABO_FORCA"), QStringLiteral("TIPO_CABO_CONTROLE")});
        const std::pair<const char*, int> tensoes[] = {{"110M", 110}, {"220M", 220}, {"230T", 230},
                                                       {"380T", 380}, {"460T", 460}, {"575T", 575}};
        for (const auto& [codigo, m] : motores) {
            for (const auto& [tensao, volts] : tensoes) {
                const bool trifasico = QLatin1String(tensao).contains(QLatin1Char('T'));
                const double kw = m.cv * 0.7355;
                const double corrente = trifasico ? kw * 1000 / (std::sqrt(3.0) * volts * 0.82 * 0.84)
                                                  : kw * 1000 / (volts * 0.78 * 0.80);
                const bool estrela = trifasico && m.cv >= 7.5;
                lote.adiciona({codigo, QLatin1String(tensao),
                               trifasico ? (estrela ? QStringLiteral("TRIFÁSICO 6 PONTAS") : QStringLiteral("TRIFÁSICO 3 PONTAS"))
                                         : QStringLiteral("MONOFÁSICO"),
                               m.temperatura > 40 ? QStringLiteral("H") : QStringLiteral("F"), QStringLiteral("IP68"),
                               estrela ? QStringLiteral("ESTRELA-TRIÂNGULO") : QStringLiteral("DIRETA"),
                               numeroVirgula(arredonda(corrente, 1), 1), bitola(corrente),
                               m.stdExpl == QLatin1String("E") ? QStringLiteral("3X1,5MM2 BLINDADO") : QStringLiteral("3X1,5MM2")});
            }
            const double preco = (1900 + 620 * m.cv) * (1 + 0.10 * (m.polos - 2)) * (m.stdExpl == QLatin1String("E") ? 1.45 : 1.0) *
                                 (m.temperatura > 40 ? 1.12 : 1.0);
            itens.push_back({codigo,
                             QStringLiteral("MOTOR SUBMERSÍVEL %1CV %2P %3 %4C")
                                 .arg(potenciaTexto(m.cv))
                                 .arg(m.polos)
                                 .arg(m.stdExpl == QLatin1String("E") ? QStringLiteral("PROVA EXPL.") : QStringLiteral("STD"))
                                 .arg(m.temperatura),
                             arredonda(18 + 7.5 * m.cv, 1), preco});
        }
        lote.descarrega();
    }

    // The flanged drainage pumps by phases, frequency, power and speed: demo rows only with the demo
    // motor table, never beside a catalogue of the maker's own.
    if (bombaMotor && !combinacoes.empty() && tableExists(db, QStringLiteral("BOMBA_SYMIX")) &&
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND POTENCIA_MOTOR IS NOT NULL"), {kSerie})
                .toInt() == 0) {
        const QStringList combs = tableExists(db, QStringLiteral("MATERIAIS")) ? combinacoesMateriais(db, kSerie) : QStringList();
        Lote lote(db, QStringLiteral("BOMBA_SYMIX"), colunasBombas(true));
        // The pump codes are looked up by the line's own speed: both spellings of a slow class.
        const std::map<int, std::vector<int>> grafias = {{880, {875, 880}}, {875, {875, 880}}, {710, {700, 710}}, {700, {700, 710}}};
        int n = 0;
        for (const QString& comb : std::as_const(combs))
            for (const Combinacao& c : combinacoes) {
                const auto g = grafias.find(c.rpm);
                const std::vector<int> rpms = g == grafias.end() ? std::vector<int>{c.rpm} : g->second;
                for (const int rpm : rpms)
                    for (const char* fases : {"2", "3"}) {
                        const QString codigo = QStringLiteral("BD%1").arg(++n, 6, 10, QLatin1Char('0'));
                        const bool tri = QLatin1String(fases) == QLatin1String("3");
                        lote.adiciona({kSerie, c.tamanho, comb, QStringLiteral("F"), QLatin1String(fases), QStringLiteral("60"),
                                       tri ? QStringLiteral("380/440") : QStringLiteral("220"), c.cv, rpm, codigo});
                        itens.push_back({codigo,
                                         QStringLiteral("BOMBA %1 %2 %3 %4CV %5RPM %6F")
                                             .arg(kSerie, c.tamanho, comb, potenciaTexto(c.cv))
                                             .arg(rpm)
                                             .arg(QLatin1String(fases)),
                                         arredonda(40 + 9 * c.cv, 1),
                                         4800 + 950 * c.cv + (comb == QLatin1String("AI") ? 1900 : 0) + (tri ? 0 : 350)});
                    }
            }
        lote.descarrega();
    }

    for (const NovoItem& i : kItensDigitados)
        itens.push_back(i);
    gravaItens(db, itens);
}

} // namespace vortiga::db
