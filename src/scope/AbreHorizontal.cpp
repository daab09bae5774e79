// Opening the horizontal scope set.
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreHorizontal(QWidget* principal, const QString& numero, const QString& versao)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Horizontal);
    if (!c) {
        c = ConjuntoEscopo::cria(Conjunto::Horizontal, principal, [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesHoriz1(conjunto);
            conjunto->pagina2 = new TfAcesHoriz2(conjunto);
            conjunto->pagina2->hide();
        });
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    auto* p1 = qobject_cast<TfAcesHoriz1*>(c->pagina1.data());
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
