#include "documents/Estradas.h"

#include "ui/Mensagens.h"

// Placeholder: this road lands with its own change.

namespace vortiga::documentos {

impressao::Resultado imprimeFap(QWidget* pai, const ChaveProposta&, quint8)
{
    ui::informaIndisponivel(pai);
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::documentos
