// Opening the horizontal scope set.
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

// Opens the two-page horizontal set through ConjuntoEscopo::abre, passing one function that
// creates the pages and another that loads the proposal. Only the first page is loaded here; it
// shares its state with the second.
ConjuntoEscopo* abreHorizontal(QWidget* principal, const QString& numero, const QString& versao, int linha)
{
    return ConjuntoEscopo::abre(
        Conjunto::Horizontal, principal, numero,
        [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesHoriz1(conjunto);
            conjunto->pagina2 = new TfAcesHoriz2(conjunto);
        },
        [&](QWidget* pagina) {
            if (auto* p1 = qobject_cast<TfAcesHoriz1*>(pagina))
                p1->abre(numero, versao, linha);
        });
}

} // namespace vortiga::escopo
