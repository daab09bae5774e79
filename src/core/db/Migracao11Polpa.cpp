// The catalogue rows of the scope of supply of slurry pumps.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void escopoPolpa(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
