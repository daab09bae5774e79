/*
 * Folds the items from left to right into nested messages; plain strings are first wrapped as
 * messages and take the same path.
 */
#include "text/Enumeracao.h"

namespace vortiga {

Mensagem enumeracao(const std::vector<Mensagem>& itens)
{
    if (itens.empty())
        return Mensagem();
    Mensagem antes = Mensagem("%1").parte(itens.front());
    if (itens.size() == 1)
        return antes;
    // Stops before the last item, which is left for the "e": a, b, c becomes "a, b" here.
    for (std::size_t i = 1; i + 1 < itens.size(); ++i)
        antes = Mensagem("%1, %2").parte(antes).parte(itens[i]);
    return Mensagem("%1 e %2").parte(antes).parte(itens.back());
}

Mensagem enumeracao(const QStringList& itens)
{
    std::vector<Mensagem> l;
    for (const QString& i : itens)
        l.push_back(Mensagem("%1").arg(i));
    return enumeracao(l);
}

} // namespace vortiga
