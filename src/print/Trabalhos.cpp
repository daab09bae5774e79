/*
 * Readies the shared printer before its dialog opens, so the user chooses over prepared settings.
 */
#include "print/Trabalhos.h"

#include "print/Impressao.h"

#include <QPrinter>

namespace vortiga::impressao {

bool configuraImpressoraCompartilhada(QWidget* pai, QPrinter& impressora)
{
    preparaImpressora(impressora);
    return configuraImpressora(pai, impressora);
}

} // namespace vortiga::impressao
