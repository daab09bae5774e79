// Demo rows of the management reports (version 17): group "Plano".
#include "db/Migracoes.h"

namespace vortiga::db {

void relatoriosDemoPlano(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
