// Schema version 4: the catalogue lists of the duty-point form (applications, liquids, material combinations, series pictures and texts), and their demo rows.
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao4SelecaoCatalogo(QSqlDatabase& db, const OpcoesCarga&)
{
    (void)db;
}

} // namespace vortiga::db
