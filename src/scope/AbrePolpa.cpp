// Opening the slurry scope set.
#include "scope/AcesPolpa1.h"
#include "scope/AcesPolpa2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

// Opens the two-page slurry set by handing ConjuntoEscopo::abre a function that creates the pages
// and one that loads the first. It takes no line, so the page opens on number and version alone.
ConjuntoEscopo* abrePolpa(QWidget* principal, const QString& numero, const QString& versao)
{
    return ConjuntoEscopo::abre(
        Conjunto::Polpa, principal, numero,
        [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesPolpa1(conjunto);
            conjunto->pagina2 = new TfAcesPolpa2(conjunto);
        },
        [&](QWidget* pagina) {
            if (auto* p1 = qobject_cast<TfAcesPolpa1*>(pagina))
                p1->abre(numero, versao);
        });
}

} // namespace vortiga::escopo
