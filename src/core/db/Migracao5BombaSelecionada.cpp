// Schema version 5: what the candidate list and the selected-pump form read beyond the selection
// catalogue, and their demo rows: the motor-reserve bands of every series, the discharge, steel
// and position columns of the construction table's flanges, and the material of every piece the
// selected-pump form suggests (body and wear rings, the pieces of the submersible pumps).
// The dimension rows of the vertical sizes (strainer "F" and column type "COLUNA") come with the
// demo catalogue of version 2.
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QHash>
#include <QSet>
#include <utility>
#include <vector>

namespace vortiga::db {

namespace {

// Motor reserve over the shaft power, by band of shaft power (cv): up to 2 cv 50 %, ...
constexpr std::pair<double, double> kFaixasReserva[] = {{2, 50}, {5, 30}, {10, 20}, {50, 15}, {300, 10}};

void criaReservaPotencia(const QSqlDatabase& db)
{
    exec(db, QStringLiteral("CREATE TABLE RESERVA_POTENCIA (MODELO VARCHAR(20) NOT NULL, "
                            "FAIXA_POTENCIA DOUBLE PRECISION NOT NULL, POTENCIA_RESERVA DOUBLE PRECISION, "
                            "PRIMARY KEY (MODELO, FAIXA_POTENCIA))"));
    QStringList modelos;
    QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS ORDER BY MODELO"));
    while (q.next())
        modelos << q.value(0).toString();
    for (const QString& modelo : modelos)
        for (const auto& [faixa, reserva] : kFaixasReserva)
            exec(db, QStringLiteral("INSERT INTO RESERVA_POTENCIA (MODELO, FAIXA_POTENCIA, POTENCIA_RESERVA) VALUES (?, ?, ?)"),
                 {modelo, faixa, reserva});
}

// Steel flanges of a cast-iron class: ANSI B16.5 150# for 125#, 300# for 250# and above.
QString classeAco(const QString& classe)
{
    const QString c = classe.trimmed();
    if (c == QLatin1String("250#") || c == QLatin1String("300#"))
        return QStringLiteral("300#");
    return QStringLiteral("150#");
}

// Nozzle positions by family: end-suction pumps take in horizontally and deliver on top,
// split-case pumps take in and deliver on opposite sides, vertical pumps take in from below
// and deliver sideways, borehole pumps take in and deliver along their axis.
std::pair<QString, QString> posicoes(const QString& familia, const QString& modelo)
{
    if (familia == QLatin1String("V"))
        return {QStringLiteral("Vertical"), QStringLiteral("Horiz. a Direita")};
    if (familia == QLatin1String("S"))
        return {QStringLiteral("Vertical"), QStringLiteral("Vertical")};
    if (modelo.toUpper().contains(QLatin1String("FENDRIX")) && familia == QLatin1String("H"))
        return {QStringLiteral("Horiz.a Esq."), QStringLiteral("Horiz. a Direita")};
    return {QStringLiteral("Horiz. a Direita"), QStringLiteral("Vertical")};
}

void completaConstrutivos(const QSqlDatabase& db)
{
    const QStringList colunas{
        QStringLiteral("FLANGE_DESCARGA_NORMA_CON VARCHAR(20)"), QStringLiteral("FLANGE_DESCARGA_CLASSE_CON VARCHAR(20)"),
        QStringLiteral("FLANGE_SUCCAO_NORMA_ACO VARCHAR(20)"),   QStringLiteral("FLANGE_SUCCAO_CLASSE_ACO VARCHAR(20)"),
        QStringLiteral("FLANGE_DESCARGA_NORMA_ACO VARCHAR(20)"), QStringLiteral("FLANGE_DESCARGA_CLASSE_ACO VARCHAR(20)"),
        QStringLiteral("FLANGE_SUCCAO_POSICAO_CON VARCHAR(20)"), QStringLiteral("FLANGE_DESCARGA_POSICAO_CON VARCHAR(20)"),
    };
    for (const QString& c : colunas)
        exec(db, QStringLiteral("ALTER TABLE CONSTRUTIVOS ADD COLUMN ") + c);

    struct Linha {
        QString modelo, tamanho, norma, classe, familia, roscada;
    };
    std::vector<Linha> linhas;
    QSqlQuery q = exec(db, QStringLiteral("SELECT c.MODELO, c.TAMANHO, c.FLANGE_SUCCAO_NORMA_CON, c.FLANGE_SUCCAO_CLASSE_CON, "
                                          "m.TIPO_DATASHEET, m.ROSCADA_FLANGEADA FROM CONSTRUTIVOS c "
                                          "LEFT JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO"));
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), q.value(5).toString()});
    for (const Linha& l : linhas) {
        // Threaded series keep their thread norm; flanged ones take the steel flange norm.
        const bool roscada = l.roscada == QLatin1String("R");
        const QString normaAco = roscada ? l.norma : QStringLiteral("ANSI B16.5");
        const QString classe = roscada ? l.classe : classeAco(l.classe);
        const auto [posSuccao, posDescarga] = posicoes(l.familia, l.modelo);
        exec(db,
             QStringLiteral("UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_NORMA_CON = ?, FLANGE_DESCARGA_CLASSE_CON = ?, "
                            "FLANGE_SUCCAO_NORMA_ACO = ?, FLANGE_SUCCAO_CLASSE_ACO = ?, FLANGE_DESCARGA_NORMA_ACO = ?, "
                            "FLANGE_DESCARGA_CLASSE_ACO = ?, FLANGE_SUCCAO_POSICAO_CON = ?, FLANGE_DESCARGA_POSICAO_CON = ? "
                            "WHERE MODELO = ? AND TAMANHO = ?"),
             {l.norma, l.classe, normaAco, classe, normaAco, classe, posSuccao, posDescarga, l.modelo, l.tamanho});
    }
}

// Wear-ring materials of a combination: casing ring, impeller ring.
std::pair<QString, QString> aneis(const QString& combinacao, const QString& carcaca, const QString& rotor)
{
    static const QHash<QString, std::pair<QString, QString>> tabela{
        {QStringLiteral("FF"), {QStringLiteral("A48CL30"), QStringLiteral("A48CL30")}},
        {QStringLiteral("FB"), {QStringLiteral("A48CL30"), QStringLiteral("GCUSN10")}},
        {QStringLiteral("AI"), {QStringLiteral("AISI316"), QStringLiteral("AISI316")}},
        {QStringLiteral("AA"), {QStringLiteral("AISI316 HARD"), QStringLiteral("AISI316 HARD")}},
        {QStringLiteral("NN"), {QStringLiteral("AISI420 HARD"), QStringLiteral("AISI420 HARD")}},
        {QStringLiteral("HC"), {QStringLiteral("NI RESIST"), QStringLiteral("NI RESIST")}},
    };
    return tabela.value(combinacao, {carcaca, rotor});
}

// The pieces the selected-pump form reads, for every series and combination of the catalogue,
// taken from the four pieces the selection reads (impeller, casing, shaft, sleeve).
void completaMateriais(const QSqlDatabase& db)
{
    struct Comb {
        QString modelo, comb, familia;
        QHash<QString, QString> pecas;
    };
    std::vector<Comb> combinacoes;
    QHash<QString, size_t> indice;
    QSqlQuery q = exec(db, QStringLiteral("SELECT a.MODELO, a.COMB_MATL, a.NOME_PECA, a.NOME_MATERIAL, m.TIPO_DATASHEET "
                                          "FROM MATERIAIS a LEFT JOIN MODELO_BOMBAS m ON m.MODELO = a.MODELO "
                                          "ORDER BY a.MODELO, a.COMB_MATL, a.NOME_PECA"));
    while (q.next()) {
        const QString chave = q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        if (!indice.contains(chave)) {
            indice.insert(chave, combinacoes.size());
            combinacoes.push_back({q.value(0).toString(), q.value(1).toString(), q.value(4).toString(), {}});
        }
        combinacoes[indice.value(chave)].pecas.insert(q.value(2).toString(), q.value(3).toString());
    }
    for (const Comb& c : combinacoes) {
        const QString rotor = c.pecas.value(QStringLiteral("ROTOR"));
        const QString carcaca = c.pecas.value(QStringLiteral("CARCAÇA"));
        const QString eixo = c.pecas.value(QStringLiteral("EIXO"));
        const QString luva = c.pecas.value(QStringLiteral("LUVA"));
        std::vector<std::pair<QString, QString>> novas;
        if (c.familia == QLatin1String("S")) {
            const QString motor = c.comb == QLatin1String("AA") ? QStringLiteral("AISI 316") : QStringLiteral("AISI 304");
            novas = {{QStringLiteral("CORPO BOMBA"), carcaca}, {QStringLiteral("EIXO BOMBA"), eixo},
                     {QStringLiteral("LUVA MANCAL"), luva},    {QStringLiteral("CORPO DO MOTOR"), motor},
                     {QStringLiteral("DIFUSOR"), carcaca}};
        } else {
            const auto [anelCorpo, anelRotor] = aneis(c.comb, carcaca, rotor);
            novas = {{QStringLiteral("CORPO"), carcaca},
                     {QStringLiteral("ANEL DESG. CORPO"), anelCorpo},
                     {QStringLiteral("ANEL DESG. ROTOR"), anelRotor}};
        }
        for (const auto& [peca, material] : novas)
            if (!c.pecas.contains(peca) && !material.isEmpty())
                exec(db, QStringLiteral("INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, ?, ?, ?)"),
                     {c.modelo, c.comb, peca, material});
    }
}

} // namespace

void migracao5BombaSelecionada(QSqlDatabase& db, const OpcoesCarga&)
{
    criaReservaPotencia(db);
    completaConstrutivos(db);
    completaMateriais(db);
}

} // namespace vortiga::db
