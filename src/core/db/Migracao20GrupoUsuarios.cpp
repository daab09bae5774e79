// Schema version 20: on the server kind, the group role of the program's users. The schema's owner
// creates it, gives it the rights on every table and sequence, and on those it creates later, and
// makes the users already registered members of it (db/AcessoServidor.h). The embedded database
// has no roles: nothing changes there.
#include "db/AcessoServidor.h"
#include "db/Migracoes.h"

namespace vortiga::db {

void migracao20GrupoUsuarios(QSqlDatabase& db, const OpcoesCarga&)
{
    preparaGrupo(db);
}

} // namespace vortiga::db
