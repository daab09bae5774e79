// Opening the borehole data sheet: its one page.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetSubmersas1.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaSubmersa(QWidget* principal)
{
    return ConjuntoFolhas::abre(Familia::Submersa, principal,
                                [](ConjuntoFolhas* c) { c->paginas << new TfDataSheetSubmersas1(c); });
}

} // namespace vortiga::folhas
