#include "documents/Estradas.h"

#include "ui/Mensagens.h"

// Placeholder: this road lands with its own change.

namespace vortiga::documentos {

impressao::Resultado imprimeParteTecnica(QWidget* pai, const EntradaParte&, const std::vector<DocTecnico>&)
{
    ui::informaIndisponivel(pai);
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::documentos
