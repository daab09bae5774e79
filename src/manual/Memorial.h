#pragma once
// "Memorial Preços": the price sheet of a manual line printed, with the model and size in its
// footer.
#include "manual/Linha.h"
#include "print/PlanilhaImpressa.h"
#include "print/Relatorios.h"

class QWidget;

namespace vortiga::manual {

// The memorial as a sheet to print: named "Item <line>", the column headings, the used rows of
// the sheet (1 .. N+8), the sheet name on top and "Modelo: <model>        Tamanho: <size>" centred,
// bold, 14 points at the foot of each page. Texts through `tr` (identity when empty).
impressao::FolhaImpressa folhaMemorial(const PlanilhaManual& p, const CabecalhoLinha& cab,
                                       const precos::Tradutor& tr = {});

// Asks for the printer first (Cancel: Cancelado, nothing printed), then prints the memorial in
// the interface language on A4. A job that cannot be opened or finished shows a message and
// gives Falhou.
impressao::Resultado imprimeMemorial(QWidget* pai, const PlanilhaManual& p, const CabecalhoLinha& cab);

} // namespace vortiga::manual
