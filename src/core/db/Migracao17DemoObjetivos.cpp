// Demo rows of the management reports (version 17): group "Objetivos".
#include "db/Migracoes.h"

namespace vortiga::db {

void relatoriosDemoObjetivos(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
