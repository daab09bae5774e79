#include "Medidas.h"

namespace vortiga::bancada {

void medeApvi(const Bancada& b)
{
    (void)b;
}

} // namespace vortiga::bancada
