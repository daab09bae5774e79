#include "db/Migracoes.h"

namespace vortiga::db {

void escopoAcessorios(QSqlDatabase&, const OpcoesCarga&)
{
}

} // namespace vortiga::db
