// Demo data of the data sheets: construction values of the demo sizes, materials by part name,
// slurry combinations, demo proposals with typed lines.
#include "db/Migracoes.h"

namespace vortiga::db {

void folhasConstrutivosDemo(QSqlDatabase&, const OpcoesCarga&) {}

void folhasMateriaisDemo(QSqlDatabase&, const OpcoesCarga&) {}

void folhasPropostasDemo(QSqlDatabase&, const OpcoesCarga&) {}

} // namespace vortiga::db
