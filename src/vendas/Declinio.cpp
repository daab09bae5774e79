// Placeholder until the letter is built.
#include "vendas/Abertura.h"

namespace vortiga::vendas {

impressao::Resultado imprimeCartaDeclinio(QWidget* pai, const propostas::Chave& chave)
{
    (void)pai;
    (void)chave;
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::vendas
