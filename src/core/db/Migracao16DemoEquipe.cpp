// Demo rows of the sales office (version 16): group "Equipe".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoEquipe(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
