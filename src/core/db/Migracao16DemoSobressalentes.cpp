// Demo rows of the sales office (version 16): group "Sobressalentes".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoSobressalentes(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
