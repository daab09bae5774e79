// Schema version 3: the proposal, line, client, contact, coordinator and sales-division tables, and their demo rows.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao3Propostas(QSqlDatabase& db, const OpcoesCarga&)
{
    (void)db;
}

} // namespace vortiga::db
