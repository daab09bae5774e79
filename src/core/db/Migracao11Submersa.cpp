// The catalogue rows of the scope of supply of borehole pumps:
//
// - MOTOR_SUBMERSA: the submerged motors by power, starting method ("AUTOTRANSFORMADA", "DIRETA",
//   "ESTRELA/TRIANGULO") and voltage code ("230T", "380T", "440T"), with model, size, the motor's
//   own cable, item code, diameter, length, rated current, full-load efficiency and power factor,
//   and weight. Created with its demo rows; every motor code gets its ACESSORIOS row.
// - BOMBA_MOTORSUB (made by the submersible group, which runs first): the motor powers offered for
//   each borehole size at 3500 and 2900 rpm, for the sizes that have none.
// - CONSTRUTIVOS: the pump weight CONSTRUTIVOS_PESO is added when missing; the borehole sizes get a
//   demo weight and length where theirs are empty.
// - BOMBA_SYMIX: a borehole size and material combination without an item code gets one, with its
//   ACESSORIOS row.
// The rows other than MOTOR_SUBMERSA's are demo rows: they are written only on the database where
// MOTOR_SUBMERSA is created here with its demo motors, never beside a maker's own catalogue.
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vortiga::db {

namespace {

using namespace apoio;

const QString kFamilia = QStringLiteral("S");

// The motor powers (CV) of the borehole motors, with the well diameter of their frame (inches).
struct PotenciaSubmersa {
    double cv;
    int polegadas;
};
const PotenciaSubmersa kPotencias[] = {
    {3, 4},   {4, 4},   {5.5, 4}, {7.5, 4}, {10, 4},  {12.5, 6}, {15, 6}, {20, 6},
    {25, 6},  {30, 6},  {40, 8},  {50, 8},  {60, 8},  {75, 8},
};

struct Partida {
    const char* nome;
    char letra;
    int cabos;      // leads of the motor's own cable
    double preco;   // price factor of the winding's leads
};
const Partida kPartidas[] = {
    {"AUTOTRANSFORMADA", 'A', 3, 1.0},
    {"DIRETA", 'D', 3, 1.0},
    {"ESTRELA/TRIANGULO", 'E', 6, 1.06},
};

struct Tensao {
    const char* codigo;
    int volts;
};
const Tensao kTensoes[] = {{"230T", 230}, {"380T", 380}, {"440T", 440}};

// A cable gauge (mm²) for the current of one lead.
double bitola(double corrente)
{
    const double bitolas[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95};
    for (const double b : bitolas)
        if (corrente <= b * 6.0)
            return b;
    return 120;
}

// True when the table was created here, with its demo rows.
bool motoresSubmersa(const QSqlDatabase& db)
{
    if (!criaTabela(db, QStringLiteral("MOTOR_SUBMERSA"),
                    QStringLiteral("CREATE TABLE MOTOR_SUBMERSA (POTENCIA_MOTOR DOUBLE PRECISION NOT NULL, "
                                   "METODO_PARTIDA VARCHAR(30) NOT NULL, TENSAO_MOTOR VARCHAR(10) NOT NULL, "
                                   "MOTOR_MODELO VARCHAR(30), MOTOR_TAMANHO VARCHAR(20), QUANT_CABOS INTEGER, "
                                   "BITOLA_CABOS DOUBLE PRECISION, COMPR_CABOS DOUBLE PRECISION, COD_SYMIX_MOTOR VARCHAR(20), "
                                   "DIA_MOTOR DOUBLE PRECISION, COMPRIM_TOTAL INTEGER, CORRENTE_NOMINAL DOUBLE PRECISION, "
                                   "RENDIMENTO_4_4 DOUBLE PRECISION, FATOR_POT_4_4 DOUBLE PRECISION, "
                                   "MOTSUB_PESO DOUBLE PRECISION, "
                                   "PRIMARY KEY (POTENCIA_MOTOR, METODO_PARTIDA, TENSAO_MOTOR))")))
        return false;
    Lote lote(db, QStringLiteral("MOTOR_SUBMERSA"),
              {QStringLiteral("POTENCIA_MOTOR"), QStringLiteral("METODO_PARTIDA"), QStringLiteral("TENSAO_MOTOR"),
               QStringLiteral("MOTOR_MODELO"), QStringLiteral("MOTOR_TAMANHO"), QStringLiteral("QUANT_CABOS"),
               QStringLiteral("BITOLA_CABOS"), QStringLiteral("COMPR_CABOS"), QStringLiteral("COD_SYMIX_MOTOR"),
               QStringLiteral("DIA_MOTOR"), QStringLiteral("COMPRIM_TOTAL"), QStringLiteral("CORRENTE_NOMINAL"),
               QStringLiteral("RENDIMENTO_4_4"), QStringLiteral("FATOR_POT_4_4"), QStringLiteral("MOTSUB_PESO")});
    std::vector<NovoItem> itens;
    for (const PotenciaSubmersa& p : kPotencias) {
        const int pol = p.polegadas;
        const double diametro = pol == 4 ? 95 : pol == 6 ? 142 : 192;
        const double base = pol == 4 ? 400 : pol == 6 ? 700 : 1000;
        const double porCv = pol == 4 ? 60 : pol == 6 ? 30 : 20;
        const int comprimento = int(std::lround((base + porCv * p.cv) / 10.0)) * 10;
        const double peso = arredonda(pol == 4 ? 12 + 2.2 * p.cv : pol == 6 ? 35 + 2.0 * p.cv : 110 + 1.6 * p.cv, 1);
        const double rendimento = arredonda(std::min(88.0, 74 + 4.2 * std::log(p.cv)), 1);
        const double fator = arredonda(std::min(0.88, 0.76 + 0.025 * std::log(p.cv)), 2);
        const double comprCabos = pol == 4 ? 3 : pol == 6 ? 4 : 5;
        const QString modelo = QStringLiteral("MSW-%1").arg(pol);
        const QString tamanho = QStringLiteral("%1\" %2CV").arg(pol).arg(potenciaTexto(p.cv));
        for (const Partida& m : kPartidas)
            for (const Tensao& t : kTensoes) {
                const double corrente =
                    arredonda(p.cv * 735.5 / (std::sqrt(3.0) * t.volts * rendimento / 100.0 * fator), 1);
                const QString codigo = QStringLiteral("MSB%1-%2-%3%4")
                                           .arg(pol)
                                           .arg(int(std::lround(p.cv * 10)), 4, 10, QLatin1Char('0'))
                                           .arg(t.volts)
                                           .arg(QLatin1Char(m.letra));
                lote.adiciona({p.cv, QString::fromLatin1(m.nome), QString::fromLatin1(t.codigo), modelo, tamanho, m.cabos,
                               bitola(m.cabos == 6 ? corrente / std::sqrt(3.0) : corrente), comprCabos, codigo, diametro,
                               comprimento, corrente, rendimento, fator, peso});
                itens.push_back({codigo,
                                 QStringLiteral("MOTOR SUBMERSO %1\" %2CV %3 %4")
                                     .arg(pol)
                                     .arg(potenciaTexto(p.cv))
                                     .arg(QString::fromLatin1(t.codigo), QString::fromLatin1(m.nome)),
                                 peso, (900 + 410 * p.cv) * (pol == 8 ? 1.15 : 1.0) * m.preco});
            }
    }
    lote.descarrega();
    gravaItens(db, itens);
    return true;
}

// The borehole sizes of the catalogue (family "S", not the package series).
std::vector<DadosTamanho> tamanhosSubmersa(const QSqlDatabase& db)
{
    std::vector<DadosTamanho> t;
    for (const DadosTamanho& d : tamanhos(db))
        if (d.familia == kFamilia && !d.modelo.startsWith(QLatin1String("TORVEGOLT")))
            t.push_back(d);
    return t;
}

// The well diameter (inches) of a borehole size: the first digits of its name ("6S17-10"), else by
// its discharge.
int polegadasDoTamanho(const DadosTamanho& t)
{
    int pol = 0;
    for (const QChar c : t.tamanho) {
        if (!c.isDigit())
            break;
        pol = pol * 10 + c.digitValue();
    }
    if (pol == 4 || pol == 6 || pol == 8)
        return pol;
    return t.dn <= 40 ? 4 : t.dn <= 65 ? 6 : 8;
}

void potenciasPorTamanho(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("BOMBA_MOTORSUB")))
        return;
    const std::vector<DadosTamanho> tams = tamanhosSubmersa(db);
    Lote lote(db, QStringLiteral("BOMBA_MOTORSUB"),
              {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("ROTACAO"), QStringLiteral("POTENCIA_NOMINAL"),
               QStringLiteral("TEMPERATURA"), QStringLiteral("STD_EXPL"), QStringLiteral("CODIGO_MOTOR")});
    for (const DadosTamanho& t : tams) {
        if (first(db, QStringLiteral("SELECT 1 FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ?"), {t.modelo, t.tamanho}))
            continue;
        const int pol = polegadasDoTamanho(t);
        // The powers of the size: 4" from 3 to 10 CV, small 6" from 7,5 to 25, large 6" from 12,5 to 40,
        // 8" from 30 to 75.
        const double menor = pol == 4 ? 3 : pol == 6 ? (t.dn >= 65 ? 12.5 : 7.5) : 30;
        const double maior = pol == 4 ? 10 : pol == 6 ? (t.dn >= 65 ? 40 : 25) : 75;
        std::vector<double> potencias;
        for (const PotenciaSubmersa& p : kPotencias)
            if (p.cv >= menor && p.cv <= maior)
                potencias.push_back(p.cv);
        for (const int rotacao : {3500, 2900})
            for (const double cv : potencias)
                lote.adiciona({t.modelo, t.tamanho, rotacao, cv, 30.0, QStringLiteral("S"),
                               QStringLiteral("MS%1-%2").arg(pol).arg(int(std::lround(cv * 10)), 4, 10, QLatin1Char('0'))});
    }
    lote.descarrega();
}

// Weight and length of the borehole sizes where they are empty.
void construtivos(const QSqlDatabase& db)
{
    const QString tabela = QStringLiteral("CONSTRUTIVOS");
    if (!tableExists(db, tabela))
        return;
    acrescentaColuna(db, tabela, QStringLiteral("CONSTRUTIVOS_PESO"), QStringLiteral("DOUBLE PRECISION"));
    const bool comComprimento = temColuna(db, tabela, QStringLiteral("COMPRIM_TOTAL_CON"));
    for (const DadosTamanho& t : tamanhosSubmersa(db)) {
        const auto c = first(db,
                             QStringLiteral("SELECT NUM_ESTAGIOS_CON, CONSTRUTIVOS_PESO%1 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?")
                                 .arg(comComprimento ? QStringLiteral(", COMPRIM_TOTAL_CON") : QString()),
                             {t.modelo, t.tamanho});
        if (!c)
            continue;
        const int estagios = std::max(1, c->value(0).toInt());
        const int pol = polegadasDoTamanho(t);
        if (c->value(1).isNull()) {
            const double peso = arredonda(pol == 4 ? 3 + 0.9 * estagios : pol == 6 ? 8 + 3.0 * estagios : 20 + 7.0 * estagios, 1);
            exec(db, QStringLiteral("UPDATE CONSTRUTIVOS SET CONSTRUTIVOS_PESO = ? WHERE MODELO = ? AND TAMANHO = ?"),
                 {peso, t.modelo, t.tamanho});
        }
        if (comComprimento && c->value(2).isNull()) {
            const int rotor = scalar(db, QStringLiteral("SELECT MAX(DIAM_ROTOR_INTERNO) FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ?"),
                                     {t.modelo, t.tamanho})
                                  .toInt();
            const int comprimento = construtivoLinhaDemo(kFamilia, estagios, t.dn, rotor).comprimento;
            exec(db, QStringLiteral("UPDATE CONSTRUTIVOS SET COMPRIM_TOTAL_CON = ? WHERE MODELO = ? AND TAMANHO = ?"),
                 {comprimento, t.modelo, t.tamanho});
        }
    }
}

// Item codes of the borehole sizes and material combinations that have none.
void codigosBomba(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("BOMBA_SYMIX")) || !tableExists(db, QStringLiteral("MATERIAIS")))
        return;
    std::vector<NovoItem> itens;
    Lote lote(db, QStringLiteral("BOMBA_SYMIX"), colunasBombas(false));
    for (const DadosTamanho& t : tamanhosSubmersa(db)) {
        for (const QString& comb : combinacoesMateriais(db, t.modelo)) {
            if (first(db, QStringLiteral("SELECT 1 FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ?"),
                      {t.modelo, t.tamanho, comb}))
                continue;
            const QString codigo = QStringLiteral("BS-%1-%2").arg(t.tamanho, comb).left(20);
            lote.adiciona({t.modelo, t.tamanho, comb, t.roscada, codigo});
            const double pol = polegadasDoTamanho(t);
            itens.push_back({codigo, QStringLiteral("BOMBA %1 %2 %3").arg(t.modelo, t.tamanho, comb), 0,
                             1500 + 420 * pol});
        }
    }
    lote.descarrega();
    gravaItens(db, itens);
}

} // namespace

void escopoSubmersa(QSqlDatabase& db, const OpcoesCarga&)
{
    acrescentaColuna(db, QStringLiteral("CONSTRUTIVOS"), QStringLiteral("CONSTRUTIVOS_PESO"), QStringLiteral("DOUBLE PRECISION"));
    if (!motoresSubmersa(db))
        return;
    potenciasPorTamanho(db);
    construtivos(db);
    codigosBomba(db);
}

} // namespace vortiga::db
