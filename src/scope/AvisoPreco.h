#pragma once
// What the tests programme and the drawings list share: the message that names the items priced
// at 0.
#include "scope/PrecoTestesDesenhos.h"

class QWidget;

namespace vortiga::escopo {

// After a save: tells the user which items were priced at 0 for want of a price (nothing when none).
void avisaSemPreco(QWidget* form, const PrecoItens& p);

} // namespace vortiga::escopo
