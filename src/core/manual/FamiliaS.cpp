// The manual-line family "S".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaS()
{
    static const FamiliaPendente f(QLatin1Char('S'), 12);
    return f;
}

} // namespace vortiga::manual
