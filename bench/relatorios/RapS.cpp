#include "Medidas.h"

namespace vortiga::bancada {

void medeRapS(const Bancada& b)
{
    (void)b;
}

} // namespace vortiga::bancada
