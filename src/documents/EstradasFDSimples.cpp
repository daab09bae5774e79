#include "documents/Estradas.h"

#include "ui/Mensagens.h"

// Placeholder: the manual fax cover and the complement by itself land with their own change.

namespace vortiga::documentos {

impressao::Resultado imprimeCapaFaxManual(QWidget* pai, const ChaveProposta&)
{
    ui::informaIndisponivel(pai);
    return impressao::Resultado::Vazio;
}

impressao::Resultado imprimeComplementoComercial(QWidget* pai, const ChaveProposta&, quint8)
{
    ui::informaIndisponivel(pai);
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::documentos
