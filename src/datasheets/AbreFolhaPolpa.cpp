// Opening the slurry data sheet: its two pages, the first shown.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetPolpa1.h"
#include "datasheets/DataSheetPolpa2.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaPolpa(QWidget* principal)
{
    return ConjuntoFolhas::abre(Familia::Polpa, principal, [](ConjuntoFolhas* c) {
        c->paginas.append(new TfDataSheetPolpa1(c));
        c->paginas.append(new TfDataSheetPolpa2(c));
    });
}

} // namespace vortiga::folhas
