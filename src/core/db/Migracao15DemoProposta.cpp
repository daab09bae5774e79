// Schema version 15: a group of the manual proposal lines (see Migracao15LinhasManuais.cpp).
#include "db/Migracoes.h"

namespace vortiga::db {

void manualDemoProposta(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
