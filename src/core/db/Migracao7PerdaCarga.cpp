// Schema version 7: the head-loss input and system curve of a line, and the head-loss catalogue tables.
//
// Tables of a proposal line (created when they do not exist yet):
// - PERDA_CARGA: the installation of the line (suction and discharge levels, the suction level's
//   sign, the method "K"/"H"/"F"/"C", and AMT_CALCULADA written by the line save);
// - PERDA_CARGA_COMPONENTES: the pipe runs ("T") and fittings ("A") of the line's segments;
// - PERDA_CARGA_FORMULA: the head formula in the flow q of the line;
// - CURVA_PERDA_CARGA: the six points of the line's system curve.
// Catalogue tables (created with demo rows when they do not exist yet):
// - PERDA_CARGA_HWT: the Hazen-Williams C of each pipe kind;
// - PERDA_CARGA_HWA: the equivalent pipe length of each fitting by diameter.
// PERDA_CARGA_WQB, the maker's loss table of version 2, gets its column TIPO_COMPONENTE ("T" pipe
// run, "A" fitting). The column is derived from the component's name (a pipe run's name begins with
// "TUBULA"), so that rows written without it keep their meaning. When the table holds only the
// demo ladders of the column pipe and the 90° bend, the demo fittings and the 50 and 65 mm ladders
// are added.
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <map>
#include <vector>

namespace vortiga::db {

namespace {

using apoio::arredonda;

const QString D = QStringLiteral("DOUBLE PRECISION");
const QString kChave = QStringLiteral("NUM_PROPOSTA VARCHAR(11) NOT NULL, VERSAO_PROPOSTA VARCHAR(2) NOT NULL, "
                                      "LINHA_PROPOSTA INTEGER NOT NULL, ");
const QString kTubulacao = QStringLiteral("TUBULAÇÃO");
const QString kCurva90 = QStringLiteral("CURVA DE 90");

// Fittings of the demo tables and their equivalent length in pipe diameters (L/D).
struct AcessorioDemo {
    const char* nome;
    double lPorD;
};
constexpr AcessorioDemo kAcessorios[] = {
    {"CURVA DE 90", 30},         {"CURVA DE 45", 16},          {"REGISTRO DE GAVETA", 8},
    {"VÁLVULA BORBOLETA", 45},   {"VÁLVULA DE RETENÇÃO", 100}, {"VÁLVULA DE PÉ COM CRIVO", 420},
    {"TÊ PASSAGEM DIRETA", 20},  {"TÊ SAÍDA LATERAL", 60},
};

// Diameters (mm) of the Hazen-Williams fittings; the maker's table covers the same ones.
constexpr int kDiametrosHw[] = {50, 65, 75, 100, 150, 200, 250, 300};
// Diameters added to the maker's table, with the step of their flow ladder (m³/h, to about 4 m/s).
constexpr std::pair<int, double> kNovosDiametros[] = {{50, 2.0}, {65, 3.0}};

// Pipe kinds and their Hazen-Williams C.
struct TuboDemo {
    const char* nome;
    double c;
};
constexpr TuboDemo kTubos[] = {
    {"AÇO SOLDADO NOVO", 130},       {"AÇO SOLDADO USADO", 90},      {"AÇO GALVANIZADO", 125},
    {"AÇO INOXIDÁVEL", 140},         {"FERRO FUNDIDO NOVO", 130},    {"FERRO FUNDIDO USADO", 100},
    {"FERRO FUNDIDO CIMENTADO", 130}, {"CONCRETO", 120},             {"COBRE", 130},
    {"PVC", 150},                    {"PEAD", 150},
};

void criaTabelasLinha(const QSqlDatabase& db)
{
    criaTabela(db, QStringLiteral("PERDA_CARGA"),
               QStringLiteral("CREATE TABLE PERDA_CARGA (") + kChave +
                   QStringLiteral("DESNIVEL_SUCCAO %1, TIPO_DESNIVEL_SUCCAO VARCHAR(1), DESNIVEL_RECALQUE %1, "
                                  "METODO_CALCULO VARCHAR(1), AMT_CALCULADA %1, "
                                  "PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA))")
                       .arg(D));
    criaTabela(db, QStringLiteral("PERDA_CARGA_COMPONENTES"),
               QStringLiteral("CREATE TABLE PERDA_CARGA_COMPONENTES (") + kChave +
                   QStringLiteral("SEGMENTO INTEGER NOT NULL, COMPONENTE VARCHAR(30) NOT NULL, TIPO_COMPONENTE VARCHAR(1), "
                                  "QUANTIDADE INTEGER, DIAMETRO %1, COEFICIENTE %1, COMPR_EQUIV %1, "
                                  "PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, SEGMENTO, COMPONENTE))")
                       .arg(D));
    criaTabela(db, QStringLiteral("PERDA_CARGA_FORMULA"),
               QStringLiteral("CREATE TABLE PERDA_CARGA_FORMULA (") + kChave +
                   QStringLiteral("FORMULA TEXT, PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA))"));
    criaTabela(db, QStringLiteral("CURVA_PERDA_CARGA"),
               QStringLiteral("CREATE TABLE CURVA_PERDA_CARGA (") + kChave +
                   QStringLiteral("I_PERDA INTEGER NOT NULL, Q_PERDA INTEGER, H_PERDA %1, "
                                  "PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, I_PERDA))")
                       .arg(D));
}

void criaCatalogoHazenWilliams(const QSqlDatabase& db)
{
    if (criaTabela(db, QStringLiteral("PERDA_CARGA_HWT"),
                   QStringLiteral("CREATE TABLE PERDA_CARGA_HWT (COMPONENTE VARCHAR(30) NOT NULL PRIMARY KEY, "
                                  "COEFICIENTE_C %1)")
                       .arg(D)))
        for (const TuboDemo& t : kTubos)
            exec(db, QStringLiteral("INSERT INTO PERDA_CARGA_HWT (COMPONENTE, COEFICIENTE_C) VALUES (?, ?)"),
                 {QString::fromUtf8(t.nome), t.c});
    if (criaTabela(db, QStringLiteral("PERDA_CARGA_HWA"),
                   QStringLiteral("CREATE TABLE PERDA_CARGA_HWA (COMPONENTE VARCHAR(30) NOT NULL, DIAMETRO %1 NOT NULL, "
                                  "COMPR_EQUIV %1, PRIMARY KEY (COMPONENTE, DIAMETRO))")
                       .arg(D)))
        for (const AcessorioDemo& a : kAcessorios)
            for (const int d : kDiametrosHw)
                exec(db, QStringLiteral("INSERT INTO PERDA_CARGA_HWA (COMPONENTE, DIAMETRO, COMPR_EQUIV) VALUES (?, ?, ?)"),
                     {QString::fromUtf8(a.nome), double(d), arredonda(a.lPorD * d / 1000.0, 2)});
}

void colunaTipoComponente(const QSqlDatabase& db)
{
    if (tableRecord(db, QStringLiteral("PERDA_CARGA_WQB")).indexOf(QStringLiteral("TIPO_COMPONENTE")) >= 0)
        return;
    const QString expressao = QStringLiteral("(CASE WHEN COMPONENTE LIKE 'TUBULA%' THEN 'T' ELSE 'A' END)");
    // The server keeps a derived column stored; the embedded database computes it when read.
    exec(db, QStringLiteral("ALTER TABLE PERDA_CARGA_WQB ADD COLUMN TIPO_COMPONENTE VARCHAR(1) GENERATED ALWAYS AS ") +
                 expressao + (isServer(db) ? QStringLiteral(" STORED") : QStringLiteral(" VIRTUAL")));
}

void insereFaixa(const QSqlDatabase& db, const QString& componente, int d, double q, double coeficiente)
{
    exec(db, QStringLiteral("INSERT INTO PERDA_CARGA_WQB (COMPONENTE, DIAMETRO, VAZAO_MAX, COEFICIENTE_PERDA) VALUES (?, ?, ?, ?)"),
         {componente, double(d), q, coeficiente});
}

// The demo fittings of the maker's table on the flow ladder of each pipe diameter, and two more
// small diameters, when the table holds only the demo ladders.
void completaTabelaDemo(const QSqlDatabase& db)
{
    const int outros = scalar(db, QStringLiteral("SELECT COUNT(*) FROM PERDA_CARGA_WQB WHERE COMPONENTE <> ? AND COMPONENTE <> ?"),
                              {kTubulacao, kCurva90})
                           .toInt();
    const int tubos = scalar(db, QStringLiteral("SELECT COUNT(*) FROM PERDA_CARGA_WQB WHERE COMPONENTE = ?"), {kTubulacao}).toInt();
    if (outros > 0 || tubos == 0)
        return;

    for (const auto& [d, passo] : kNovosDiametros) {
        const int existentes =
            scalar(db, QStringLiteral("SELECT COUNT(*) FROM PERDA_CARGA_WQB WHERE DIAMETRO = ?"), {double(d)}).toInt();
        if (existentes > 0)
            continue;
        const double topo = 4.0 * 3.14159265358979 * d * d / 4e6 * 3600.0;
        for (int i = 0; i * passo <= topo + passo; ++i) {
            const double q = i * passo;
            const apoio::PerdasColuna p = apoio::perdasColuna(q, d);
            insereFaixa(db, kTubulacao, d, q, p.tubo);
            insereFaixa(db, kCurva90, d, q, p.curva90);
        }
    }

    // Ladder of each diameter: flow -> loss per metre of pipe.
    std::map<int, std::vector<std::pair<double, double>>> escadas;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DIAMETRO, VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB "
                                              "WHERE COMPONENTE = ? ORDER BY DIAMETRO, VAZAO_MAX"),
                           {kTubulacao});
        while (q.next())
            escadas[static_cast<int>(std::lround(q.value(0).toDouble()))].push_back({q.value(1).toDouble(), q.value(2).toDouble()});
    }
    for (const auto& [d, escada] : escadas)
        for (const AcessorioDemo& a : kAcessorios) {
            const QString nome = QString::fromUtf8(a.nome);
            if (nome == kCurva90)
                continue; // the bend's ladder exists already
            for (const auto& [q, porMetro] : escada)
                insereFaixa(db, nome, d, q, arredonda(porMetro * a.lPorD * d / 1000.0, 4));
        }
}

} // namespace

void migracao7PerdaCarga(QSqlDatabase& db, const OpcoesCarga&)
{
    criaTabelasLinha(db);
    criaCatalogoHazenWilliams(db);
    if (tableExists(db, QStringLiteral("PERDA_CARGA_WQB"))) {
        colunaTipoComponente(db);
        completaTabelaDemo(db);
    }
}

} // namespace vortiga::db
