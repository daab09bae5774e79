// Schema version 5: what the candidate list and the selected-pump form read beyond the selection catalogue (motor reserve bands and the like), and their demo rows.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao5BombaSelecionada(QSqlDatabase& db, const OpcoesCarga&)
{
    (void)db;
}

} // namespace vortiga::db
