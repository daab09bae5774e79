// Demo rows of the sales office (version 16): group "Itens".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoItens(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
