// Demo rows of the sales office (version 16): group "Completa".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoCompleta(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
