#pragma once
// Items named one after the other as the language joins them: "a", "a e b", "a, b e c", the last
// two joined by the dictionary's "%1 e %2", so that a sentence naming several things reads in the
// interface's language.
#include "text/Mensagem.h"

#include <QStringList>
#include <vector>

namespace vortiga {

// Items that are values as they stand (numbers, codes, names).
Mensagem enumeracao(const QStringList& itens);
// Items that are messages of their own (translated, each with its values).
Mensagem enumeracao(const std::vector<Mensagem>& itens);

} // namespace vortiga
