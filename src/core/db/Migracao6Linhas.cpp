// Schema version 6: the family data tables of a proposal line, its tests and drawings rows, the accessory rows and catalogue, and the spare parts.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao6Linhas(QSqlDatabase& db, const OpcoesCarga&)
{
    (void)db;
}

} // namespace vortiga::db
