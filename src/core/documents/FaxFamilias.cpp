// Placeholder: the submersible, submersa and slurry pages of the simplified proposal.
#include "documents/FaxComum.h"

namespace vortiga::documentos::fax {

QString sufixoModelo(PaginaFax& p)
{
    (void)p;
    return {};
}

CorpoFax corpoSubmersivel(PaginaFax& p)
{
    (void)p;
    return {};
}

CorpoFax corpoSubmersa(PaginaFax& p)
{
    (void)p;
    return {};
}

CorpoFax corpoPolpa(PaginaFax& p)
{
    (void)p;
    return {};
}

} // namespace vortiga::documentos::fax
