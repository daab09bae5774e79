#pragma once
// The association view: n identical pumps in series or parallel against the line's system curve,
// with the operating point of the association.
#include <QWidget>

namespace vortiga::selecao {

class Tfcurva;

// Opens the association view of the candidate shown by the pump-curve view `vista`: creates it,
// hides `vista` and shows the new view. Returns the new view.
QWidget* abreAssociacao(Tfcurva* vista);

} // namespace vortiga::selecao
