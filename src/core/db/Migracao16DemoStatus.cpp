// Demo rows of the sales office (version 16): group "Status".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoStatus(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
