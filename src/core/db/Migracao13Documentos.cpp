// Schema version 13: what the printed proposal documents read. CONSTRUTIVOS gains the catalogue
// columns the data sheets print that earlier steps did not add, MOTOR_SUBMERSIVEL its connection,
// efficiency and power factor; a new database gets the demo data
// of the documents (weights, motor data, demo proposals of every family with their scope rows).
#include "db/Migracoes.h"

#include "db/MigracaoApoio.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

void colunasConstrutivos(QSqlDatabase& db)
{
    const QString t = QStringLiteral("CONSTRUTIVOS");
    if (!tableExists(db, t))
        return;
    for (const char* coluna : {"PRESSAO_MAX_DESCARGA", "CONSTRUTIVOS_PESO", "POTENCIA_MOTOR"})
        apoio::acrescentaColuna(db, t, QLatin1String(coluna), QStringLiteral("DOUBLE PRECISION"));
    for (const char* coluna : {"ROTACAO_MAXIMA_S_CAMARA", "DIAM_BOCA_ROSQUEADA", "DIA_MAX_CONJUNTO", "COMPRIM_TOTAL_CON",
                               "DIAM_MIN_POCO"})
        apoio::acrescentaColuna(db, t, QLatin1String(coluna), QStringLiteral("VARCHAR(20)"));
}

// The electrical data of a submersible motor the data sheet prints besides its rated current: the
// connection, the efficiency and the power factor at full load (texts, as the other columns).
void colunasMotorSubmersivel(QSqlDatabase& db)
{
    for (const char* coluna : {"LIGACAO", "EFICIENCIA_100", "FATOR_POTENCIA_100"})
        apoio::acrescentaColuna(db, QStringLiteral("MOTOR_SUBMERSIVEL"), QLatin1String(coluna),
                                QStringLiteral("VARCHAR(20)"));
}

} // namespace

// Demo data of the documents (its own file).
void documentosDemo(QSqlDatabase& db, const OpcoesCarga& opcoes);

void migracao13Documentos(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    colunasConstrutivos(db);
    colunasMotorSubmersivel(db);
    documentosDemo(db, opcoes);
}

} // namespace vortiga::db
