// "Memorial Preços".
#include "manual/Memorial.h"

namespace vortiga::manual {

impressao::Resultado imprimeMemorial(QWidget* pai, const PlanilhaManual& p, const CabecalhoLinha& cab)
{
    (void)pai;
    (void)p;
    (void)cab;
    return impressao::Resultado::Vazio;
}

} // namespace vortiga::manual
