#pragma once
// The messages after a save that prices rows: the items priced at 0 (the tests programme, the
// drawings list, every scope save) and the rows whose stored price a scope save replaced.
#include "scope/Horizontal.h"
#include "scope/PrecoTestesDesenhos.h"

class QWidget;

namespace vortiga::escopo {

// After a save of the tests programme or the drawings list: in one box, what it did to the line's
// price and the items priced at 0 for want of a price (nothing when neither).
void avisaSemPreco(QWidget* form, const PrecoItens& p);

// After a scope save: in one box, every price the save changed, the items without a price and the
// items left to choose (Gravacao::mensagem; nothing when there is none).
void avisaGravacao(QWidget* form, const Gravacao& g);

// After any other action that changed the line's stored price (a delete, a "Sem"): what it did, row
// by row (TrocasDaLinha::aviso; nothing when the price is as it was).
void avisaTrocas(QWidget* form, const TrocasDaLinha& t);

} // namespace vortiga::escopo
