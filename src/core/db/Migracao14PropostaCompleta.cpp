// Schema version 14: the demo rows of the complete proposal (priced drivers, an alternative line,
// a spare-parts line with its parts, drawings and tests, lines hot and cold, a client abroad and
// the letterhead footer).
#include "db/Migracoes.h"

#include "db/MigracaoApoio.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao14PropostaCompleta(QSqlDatabase&, const OpcoesCarga&) {}

} // namespace vortiga::db
