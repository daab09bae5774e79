// The manual-line family "H".
#include "manual/Pendente.h"

namespace vortiga::manual {

const Familia& familiaH()
{
    static const FamiliaPendente f(QLatin1Char('H'), 13);
    return f;
}

} // namespace vortiga::manual
