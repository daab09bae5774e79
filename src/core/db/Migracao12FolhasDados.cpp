// Schema version 12: what the technical data sheets read of the catalogue. CONSTRUTIVOS gains the
// construction data of each pump size (casing, impeller, bearings, auxiliary connections, GD2),
// filled for the demo sizes; the demo catalogue gets the part names of every family's materials
// and the slurry combinations; a new database gets demo proposals with typed lines.
#include "db/Migracoes.h"

#include "db/MigracaoApoio.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

// The construction columns the data sheets read, added where missing (texts unless said).
void colunasConstrutivos(QSqlDatabase& db)
{
    const QString t = QStringLiteral("CONSTRUTIVOS");
    if (!tableExists(db, t))
        return;
    apoio::acrescentaColuna(db, t, QStringLiteral("GD2"), QStringLiteral("DOUBLE PRECISION"));
    for (const char* coluna : {"CARCACA_TIPO", "CARCACA_MONTAGEM", "ROTOR_TIPO_CON", "ROTOR_ENTRADA", "ROTOR_MONTAGEM",
                               "ROTOR_FLUXO_CON", "MANCAIS_TIPO", "MANCAIS_LUBRIFICACAO"})
        apoio::acrescentaColuna(db, t, QLatin1String(coluna), QStringLiteral("VARCHAR(30)"));
    for (const char* coluna : {"DIAM_ROTOR_INTERNO_MAX", "DIAM_ROTOR_EXTERNO_MAX", "DIAM_ROTOR_INTERNO_MIN",
                               "DIAM_ROTOR_EXTERNO_MIN"})
        apoio::acrescentaColuna(db, t, QLatin1String(coluna), QStringLiteral("VARCHAR(10)"));
    for (const char* coluna : {"COPO_DE_RESSUPRIMENTO", "CONEXAO_AUX_RESPIRO", "CONEXAO_AUX_DRENO", "CONEXAO_AUX_GOTEJAMENTO",
                               "CONEXAO_AUX_MANOMETRO", "CONEXAO_AUX_REFRIG", "CONEXAO_AUX_SELAGEM"})
        apoio::acrescentaColuna(db, t, QLatin1String(coluna), QStringLiteral("VARCHAR(1)"));
}

} // namespace

void migracao12FolhasDados(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    colunasConstrutivos(db);
    // Demo values of the construction columns and the materials, and the demo proposals.
    carga(opcoes).folhasDados(db, opcoes);
}

} // namespace vortiga::db
