// The manual-line family "B".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaB()
{
    static const FamiliaPendente f(QLatin1Char('B'), 16);
    return f;
}

} // namespace vortiga::manual
