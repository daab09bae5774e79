// Opening the data sheet of the family (not built yet: the main window says so).
#include "datasheets/ConjuntoFolhas.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaVertical(QWidget*)
{
    return nullptr;
}

} // namespace vortiga::folhas
