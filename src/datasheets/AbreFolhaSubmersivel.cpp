// Opening the data sheet of the submersible pumps: its three pages, the first with the proposals
// the user may open.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetSubm1.h"
#include "datasheets/DataSheetSubm2.h"
#include "datasheets/DataSheetSubm3.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaSubmersivel(QWidget* principal)
{
    return ConjuntoFolhas::abre(Familia::Submersivel, principal, [](ConjuntoFolhas* c) {
        auto* p1 = new TfDataSheetSubm1(c);
        c->paginas << p1 << new TfDataSheetSubm2(c) << new TfDataSheetSubm3(c);
        p1->abre();
    });
}

} // namespace vortiga::folhas
