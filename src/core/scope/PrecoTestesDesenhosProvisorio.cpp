// Placeholder until the tests and drawings pricing is written; replaced by its own source.
#include "scope/PrecoTestesDesenhos.h"

namespace vortiga::escopo {

PrecoItens precoTestes(const QSqlDatabase&, const ChaveLinha&, const QString&) { return {}; }
PrecoItens precoDesenhos(const QSqlDatabase&, const ChaveLinha&, const QString&, const QString&) { return {}; }

} // namespace vortiga::escopo
