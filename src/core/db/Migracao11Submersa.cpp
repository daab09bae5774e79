// The catalogue rows of the scope of supply of borehole pumps.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void escopoSubmersa(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
