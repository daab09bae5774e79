// Placeholder: scope of supply, prices and closing sentence of the simplified proposal.
#include "documents/FaxComum.h"

namespace vortiga::documentos::fax {

void rodapeFax(PaginaFax& p, const CorpoFax& corpo)
{
    (void)p;
    (void)corpo;
}

} // namespace vortiga::documentos::fax
