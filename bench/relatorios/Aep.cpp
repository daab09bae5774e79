#include "Medidas.h"

namespace vortiga::bancada {

void medeAep(const Bancada& b)
{
    (void)b;
}

} // namespace vortiga::bancada
