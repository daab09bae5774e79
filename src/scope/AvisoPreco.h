#pragma once
// What the tests programme and the drawings list share: the currency of the line's prices and the
// message that names the items priced at 0.
#include "scope/PrecoTestesDesenhos.h"

#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace vortiga::escopo {

// The currency of the line's prices: the session's, or the proposal's own when the session has none.
QString moedaDaLinha(const QSqlDatabase& db, const ChaveLinha& chave);

// After a save: tells the user which items were priced at 0 for want of a price (nothing when none).
void avisaSemPreco(QWidget* form, const PrecoItens& p);

} // namespace vortiga::escopo
