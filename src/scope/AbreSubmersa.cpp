// Opening the borehole scope set: its one page with the tests programme and the drawings list.
#include "scope/AcesSubmersa1.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreSubmersa(QWidget* principal, const QString& numero, const QString& versao, bool restringe)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Submersa);
    if (!c) {
        c = ConjuntoEscopo::cria(Conjunto::Submersa, principal, [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesSubmersa1(conjunto);
        });
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    auto* p = qobject_cast<TfAcesSubmersa1*>(c->pagina1.data());
    if (!p)
        return c;
    // The proposal given is chosen; from the line save the list is narrowed to it.
    p->abre(numero, versao, restringe);
    p->showMaximized();
    p->raise();
    p->activateWindow();
    return c;
}

} // namespace vortiga::escopo
