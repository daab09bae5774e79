#include "Medidas.h"

namespace vortiga::bancada {

void medeRap(const Bancada& b)
{
    (void)b;
}

} // namespace vortiga::bancada
