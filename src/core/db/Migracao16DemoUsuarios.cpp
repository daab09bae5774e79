// Demo rows of the sales office (version 16): group "Usuarios".
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void vendasDemoUsuarios(const QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    (void)db;
    (void)opcoes;
}

} // namespace vortiga::db
