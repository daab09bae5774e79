#include "Medidas.h"

namespace vortiga::bancada {

void medeApvp(const Bancada& b)
{
    (void)b;
}

} // namespace vortiga::bancada
