// Opening the slurry scope set.
#include "scope/AcesPolpa1.h"
#include "scope/AcesPolpa2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abrePolpa(QWidget* principal, const QString& numero, const QString& versao)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Polpa);
    if (!c) {
        c = ConjuntoEscopo::cria(Conjunto::Polpa, principal, [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesPolpa1(conjunto);
            conjunto->pagina2 = new TfAcesPolpa2(conjunto);
            conjunto->pagina2->hide();
        });
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    auto* p1 = qobject_cast<TfAcesPolpa1*>(c->pagina1.data());
    if (!p1)
        return c;
    if (c->pagina2)
        c->pagina2->hide();
    p1->abre(numero, versao);
    p1->showMaximized();
    p1->raise();
    p1->activateWindow();
    return c;
}

} // namespace vortiga::escopo
