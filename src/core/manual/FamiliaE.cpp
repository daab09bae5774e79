// The manual-line family "E".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaE()
{
    static const FamiliaPendente f(QLatin1Char('E'), 6);
    return f;
}

} // namespace vortiga::manual
