// Demo rows of the management reports (version 17): group "Propostas".
#include "db/Migracoes.h"

namespace vortiga::db {

void relatoriosDemoPropostas(const QSqlDatabase& db)
{
    (void)db;
}

} // namespace vortiga::db
