// Opening the data sheet of a vertical line: its four pages, page 1 shown.
#include "datasheets/DataSheetVert1.h"
#include "datasheets/DataSheetVert2.h"
#include "datasheets/DataSheetVert3.h"
#include "datasheets/DataSheetVert4.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaVertical(QWidget* principal)
{
    return ConjuntoFolhas::abre(Familia::Vertical, principal, [](ConjuntoFolhas* c) {
        c->paginas << new TfDataSheetVert1(c) << new TfDataSheetVert2(c) << new TfDataSheetVert3(c)
                   << new TfDataSheetVert4(c);
    });
}

} // namespace vortiga::folhas
