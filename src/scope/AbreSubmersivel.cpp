// Opening the submersivel scope set (not built yet: opens nothing).
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreSubmersivel(QWidget*, const QString&, const QString&)
{
    return nullptr;
}

} // namespace vortiga::escopo
