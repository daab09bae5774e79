// Placeholder: demo data of the printed documents.
#include "db/Migracoes.h"

namespace vortiga::db {

void documentosDemo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    (void)db;
    (void)opcoes;
}

} // namespace vortiga::db
