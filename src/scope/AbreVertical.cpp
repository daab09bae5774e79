// Opening the vertical scope set: the second screen is made first, then the first one, which is
// shown with the proposal chosen.
#include "scope/AcesVert1.h"
#include "scope/AcesVert2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreVertical(QWidget* principal, const QString& numero, const QString& versao)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Vertical);
    if (!c) {
        c = ConjuntoEscopo::cria(Conjunto::Vertical, principal, [](ConjuntoEscopo* conjunto) {
            conjunto->pagina2 = new TfAcesVert1(conjunto);
            conjunto->pagina2->hide();
            conjunto->pagina1 = new TfAcesVert2(conjunto);
        });
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    auto* t1 = qobject_cast<TfAcesVert2*>(c->pagina1.data());
    if (!t1)
        return c;
    if (c->pagina2)
        c->pagina2->hide();
    t1->abre(numero, versao);
    t1->showMaximized();
    t1->raise();
    t1->activateWindow();
    return c;
}

} // namespace vortiga::escopo
