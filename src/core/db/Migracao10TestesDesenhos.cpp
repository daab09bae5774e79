#include "db/Migracoes.h"

namespace vortiga::db {

void escopoTestesDesenhos(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
