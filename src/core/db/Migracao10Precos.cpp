#include "db/Migracoes.h"

namespace vortiga::db {

void escopoPrecos(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
