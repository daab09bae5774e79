// The catalogue rows of the scope of supply of submersible (drainage) pumps.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void escopoSubmersivel(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
