// The manual-line family "D".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaD()
{
    static const FamiliaPendente f(QLatin1Char('D'), 8);
    return f;
}

} // namespace vortiga::manual
