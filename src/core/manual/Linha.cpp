// The state of a manual line and the family of an editor letter.
#include "manual/Linha.h"

namespace vortiga::manual {

void EstadoLinha::marca(const QString& caixa, bool valor, const QStringList& detalhes)
{
    marcas[caixa] = valor;
    for (const QString& d : detalhes) {
        if (valor) {
            desabilitados.remove(d);
        } else {
            textos[d].clear();
            if (escolhas.contains(d))
                escolhas[d] = -1;
            desabilitados.insert(d);
        }
    }
}

const Familia* familia(QChar letraEditor)
{
    switch (letraEditor.unicode()) {
    case 'H': return &familiaH();
    case 'B': return &familiaB();
    case 'D': return &familiaD();
    case 'E': return &familiaE();
    case 'F': return &familiaF();
    case 'S': return &familiaS();
    default: return nullptr;
    }
}

} // namespace vortiga::manual
