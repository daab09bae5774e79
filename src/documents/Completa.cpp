// Placeholder: the complete-proposal form.
#include "documents/Abertura.h"

namespace vortiga::documentos {

void abreCompleta(QWidget* principal)
{
    (void)principal;
}

} // namespace vortiga::documentos
