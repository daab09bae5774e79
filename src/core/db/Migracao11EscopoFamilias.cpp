// Schema version 11: the catalogues of the scope of supply of vertical, package, submersible,
// borehole and slurry pumps, each group beside the data it serves.
#include "db/Migracoes.h"

namespace vortiga::db {

void migracao11EscopoFamilias(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    escopoMotores(db, opcoes);
    escopoVertical(db, opcoes);
    escopoPacote(db, opcoes);
    escopoSubmersivel(db, opcoes);
    escopoSubmersa(db, opcoes);
    escopoPolpa(db, opcoes);
}

} // namespace vortiga::db
