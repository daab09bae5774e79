// Opening the borehole scope set: its one page with the tests programme and the drawings list.
#include "scope/AcesSubmersa1.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

ConjuntoEscopo* abreSubmersa(QWidget* principal, const QString& numero, const QString& versao, bool restringe,
                             int linha)
{
    return ConjuntoEscopo::abre(
        Conjunto::Submersa, principal, numero,
        [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesSubmersa1(conjunto);
        },
        [&](QWidget* pagina) {
            if (auto* p1 = qobject_cast<TfAcesSubmersa1*>(pagina))
                p1->abre(numero, versao, restringe, linha); // narrowed from the line save
        });
}

} // namespace vortiga::escopo
