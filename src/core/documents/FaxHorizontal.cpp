// Placeholder: the horizontal pump page of the simplified proposal.
#include "documents/FaxComum.h"

namespace vortiga::documentos::fax {

CorpoFax corpoHorizontal(PaginaFax& p)
{
    (void)p;
    return {};
}

} // namespace vortiga::documentos::fax
