// The manual-line family "F".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaF()
{
    static const FamiliaPendente f(QLatin1Char('F'), 5);
    return f;
}

} // namespace vortiga::manual
