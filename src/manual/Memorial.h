#pragma once
// "Memorial Preços": the price sheet of a manual line printed, with the model and size in its
// footer.
#include "manual/Linha.h"
#include "print/Relatorios.h"

class QWidget;

namespace vortiga::manual {

impressao::Resultado imprimeMemorial(QWidget* pai, const PlanilhaManual& p, const CabecalhoLinha& cab);

} // namespace vortiga::manual
