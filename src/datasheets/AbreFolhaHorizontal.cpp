// Opening the horizontal data sheet: its three pages created in order, the first shown with the
// proposals the user may open.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/DataSheetHoriz2.h"
#include "datasheets/DataSheetHoriz3.h"

namespace vortiga::folhas {

ConjuntoFolhas* abreFolhaHorizontal(QWidget* principal)
{
    if (ConjuntoFolhas* aberto = ConjuntoFolhas::atual(Familia::Horizontal)) {
        aberto->trazParaFrente();
        return aberto;
    }
    ConjuntoFolhas* c = ConjuntoFolhas::abre(Familia::Horizontal, principal, [](ConjuntoFolhas* conjunto) {
        conjunto->paginas << new TfDataSheetHoriz1(conjunto) << new TfDataSheetHoriz2(conjunto)
                          << new TfDataSheetHoriz3(conjunto);
    });
    if (auto* p1 = qobject_cast<TfDataSheetHoriz1*>(c->pagina(0)))
        p1->abre();
    return c;
}

} // namespace vortiga::folhas
