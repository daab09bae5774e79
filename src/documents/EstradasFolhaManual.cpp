// The one-page data sheets of manual lines.
#include "documents/Estradas.h"

namespace vortiga::documentos {

impressao::Resultado imprimeFolhaManual(QWidget* pai, const ChaveProposta& chave, int linha, quint8 idioma)
{
    (void)pai;
    (void)chave;
    (void)linha;
    (void)idioma;
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::documentos
