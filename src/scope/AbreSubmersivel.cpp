// Opening the submersible scope set.
#include "scope/AcesSubm1.h"
#include "scope/AcesSubm2.h"
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

// Opens the two-page submersible set through ConjuntoEscopo::abre, with one function to create the
// pages and one to load the proposal.
ConjuntoEscopo* abreSubmersivel(QWidget* principal, const QString& numero, const QString& versao, bool restringe,
                                int linha)
{
    return ConjuntoEscopo::abre(
        Conjunto::Submersivel, principal, numero,
        [](ConjuntoEscopo* conjunto) {
            conjunto->pagina1 = new TfAcesSubm1(conjunto);
            conjunto->pagina2 = new TfAcesSubm2(conjunto);
        },
        [&](QWidget* pagina) {
            // The cast gives null for a page of another class, which is then left unloaded.
            if (auto* p1 = qobject_cast<TfAcesSubm1*>(pagina))
                p1->abre(numero, versao, restringe, linha); // narrowed from the line save
        });
}

} // namespace vortiga::escopo
