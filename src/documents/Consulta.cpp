#include "documents/Estradas.h"

#include "ui/Mensagens.h"

// Placeholder: the preview of a proposal's lines lands with its own change.

namespace vortiga::documentos {

void visualizaProposta(QWidget* pai, const ChaveProposta&, int, quint8)
{
    ui::informaIndisponivel(pai);
}

} // namespace vortiga::documentos
