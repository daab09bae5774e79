#include "selection/SCurva.h"

namespace vortiga::selecao {

QWidget* abreAssociacao(Tfcurva*) { return nullptr; }

} // namespace vortiga::selecao
