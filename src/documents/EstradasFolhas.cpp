// Placeholder: the data-sheet road and the designer's listing.
#include "documents/Estradas.h"

namespace vortiga::documentos {

impressao::Resultado imprimeFolhasDados(QWidget* pai, const ContextoImpressao& c)
{
    (void)pai;
    (void)c;
    return impressao::Resultado::Vazio;
}

void imprimeListagem(QWidget* pai, bool completa, int divisor)
{
    (void)pai;
    (void)completa;
    (void)divisor;
}

} // namespace vortiga::documentos
