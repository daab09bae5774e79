// Schema version 7: the head-loss input and system curve of a line, and the head-loss catalogue tables.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao7PerdaCarga(QSqlDatabase& db, const OpcoesCarga&)
{
    (void)db;
}

} // namespace vortiga::db
