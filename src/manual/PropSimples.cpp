// The manual proposal header.
#include "manual/PropSimples.h"

namespace vortiga::manual {

void abrePropSimples(QWidget* principal)
{
    (void)principal;
}

} // namespace vortiga::manual
