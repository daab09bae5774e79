// The catalogue rows of the scope of supply of vertical pumps.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void escopoVertical(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
