// Placeholder: the fax-proposal emission form.
#include "documents/Abertura.h"

namespace vortiga::documentos {

void abreImprimePropSimples(QWidget* principal)
{
    (void)principal;
}

} // namespace vortiga::documentos
