// Placeholder: the simplified-proposal and fax-cover roads.
#include "documents/Estradas.h"

namespace vortiga::documentos {

impressao::Resultado imprimePropostaFax(QWidget* pai, const PedidoFax& p)
{
    (void)pai;
    (void)p;
    return impressao::Resultado::Vazio;
}

impressao::Resultado imprimeCapaFax(QWidget* pai, const ChaveProposta& chave, quint8 idioma)
{
    (void)pai;
    (void)chave;
    (void)idioma;
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::documentos
