// Schema version 15: a group of the manual proposal lines (see Migracao15LinhasManuais.cpp).
#include "db/Migracoes.h"

namespace vortiga::db {

void manualCatalogo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    (void)db;
    (void)opcoes;
}

} // namespace vortiga::db
