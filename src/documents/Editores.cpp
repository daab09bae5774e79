#include "documents/Editores.h"

#include "documents/Completa.h"
#include "ui/Mensagens.h"

// Placeholder: the editors land with their own change.

namespace vortiga::documentos {

QWidget* mostraEditor(TfCompleta* completa, Editor)
{
    ui::informaIndisponivel(completa);
    return nullptr;
}

QWidget* abreComplCom1(QWidget* pai, const ChaveProposta&, quint8)
{
    ui::informaIndisponivel(pai);
    return nullptr;
}

} // namespace vortiga::documentos
