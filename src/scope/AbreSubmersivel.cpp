// Opening the submersible scope set.
#include "scope/AcesSubm1.h"
#include "scope/AcesSubm2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreSubmersivel(QWidget* principal, const QString& numero, const QString& versao, bool restringe)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Submersivel);
    if (!c) {
        c = ConjuntoEscopo::cria(Conjunto::Submersivel, principal, [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesSubm1(conjunto);
            conjunto->pagina2 = new TfAcesSubm2(conjunto);
            conjunto->pagina2->hide();
        });
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    auto* p1 = qobject_cast<TfAcesSubm1*>(c->pagina1.data());
    if (!p1)
        return c;
    if (c->pagina2)
        c->pagina2->hide();
    // The proposal given is chosen; from the line save the list is narrowed to it.
    p1->abre(numero, versao, restringe);
    p1->showMaximized();
    p1->raise();
    p1->activateWindow();
    return c;
}

} // namespace vortiga::escopo
