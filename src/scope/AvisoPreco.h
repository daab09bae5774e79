#pragma once
// The messages after a save that prices rows: the items priced at 0 (the tests programme, the
// drawings list, every scope save) and the rows whose stored price a scope save replaced.
#include "scope/Horizontal.h"
#include "scope/PrecoTestesDesenhos.h"

class QWidget;

namespace vortiga::escopo {

// After a save: tells the user which items were priced at 0 for want of a price (nothing when none).
void avisaSemPreco(QWidget* form, const PrecoItens& p);

// After a scope save: the items without a price, then the rows that took the catalogue's price in
// place of the stored one, each named with both prices (nothing when there is neither).
void avisaGravacao(QWidget* form, const Gravacao& g);

} // namespace vortiga::escopo
