// Opening the scope set of a family.
#include "scope/ConjuntoEscopo.h"

namespace vortiga::escopo {

// Sends a pump family to the opener of its scope set and returns what that opener gives. Only the
// submersible and submersa openers receive restringe, and the slurry one takes no line, so linha
// has no effect there.
ConjuntoEscopo* abreConjunto(Conjunto familia, QWidget* principal, const QString& numero, const QString& versao,
                             bool restringe, int linha)
{
    switch (familia) {
    case Conjunto::Horizontal:
        return abreHorizontal(principal, numero, versao, linha);
    case Conjunto::Vertical:
        return abreVertical(principal, numero, versao, linha);
    case Conjunto::Submersivel:
        return abreSubmersivel(principal, numero, versao, restringe, linha);
    case Conjunto::Submersa:
        return abreSubmersa(principal, numero, versao, restringe, linha);
    case Conjunto::Pacote:
        return abrePacote(principal, numero, versao, linha);
    case Conjunto::Polpa:
        return abrePolpa(principal, numero, versao);
    case Conjunto::Nenhum:
        // Leaves the switch for the null return, so callers must allow for no set.
        break;
    }
    return nullptr;
}

} // namespace vortiga::escopo
