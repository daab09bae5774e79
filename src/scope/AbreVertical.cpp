// Opening the vertical scope set: the second screen is made first, then the first one, which is
// shown with the proposal chosen.
#include "scope/AcesVert1.h"
#include "scope/AcesVert2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreVertical(QWidget* principal, const QString& numero, const QString& versao, int linha)
{
    return ConjuntoEscopo::abre(
        Conjunto::Vertical, principal, numero,
        [](ConjuntoEscopo* conjunto) {
            // The second screen first, then the first one.
            conjunto->pagina2 = new TfAcesVert1(conjunto);
            conjunto->pagina1 = new TfAcesVert2(conjunto);
        },
        [&](QWidget* pagina) {
            if (auto* p1 = qobject_cast<TfAcesVert2*>(pagina))
                p1->abre(numero, versao, linha);
        });
}

} // namespace vortiga::escopo
