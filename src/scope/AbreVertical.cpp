// Opening the vertical scope set (not built yet: opens nothing).
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreVertical(QWidget*, const QString&, const QString&)
{
    return nullptr;
}

} // namespace vortiga::escopo
