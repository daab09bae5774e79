// Schema version 10: the catalogues and master data of the scope of supply and of the price
// build-up sheet. Each group of tables is created (with its demo rows) beside the data it serves:
// - the motor, coupling, base, seal and packing catalogues of the horizontal scope, the accessory
//   lists per family, the pump item codes and the construction columns they read;
// - the kinds of tests and of drawings;
// - the states of the country and the demo proposals the price sheet works on.
#include "db/Migracoes.h"

namespace vortiga::db {

void migracao10Escopo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    escopoAcessorios(db, opcoes);
    escopoTestesDesenhos(db, opcoes);
    escopoPrecos(db, opcoes);
}

} // namespace vortiga::db
