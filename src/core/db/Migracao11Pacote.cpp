// The catalogue rows of the scope of supply of package pumps.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void escopoPacote(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
