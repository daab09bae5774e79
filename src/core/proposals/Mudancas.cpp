#include "proposals/Mudancas.h"

#include <algorithm>

namespace vortiga::propostas {

bool mesmoValor(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

ColunasLinha colunasMudadas(const ColunasLinha& novas, const std::optional<ColunasLinha>& carregadas)
{
    ColunasLinha r;
    for (const auto& [nome, valor] : novas) {
        if (nome == kDataLinha)
            continue;
        if (carregadas) {
            const auto a = std::find_if(carregadas->begin(), carregadas->end(),
                                        [&n = nome](const ColunaLinha& c) { return c.first == n; });
            if (a != carregadas->end() && mesmoValor(a->second, valor))
                continue;
        }
        r.emplace_back(nome, valor);
    }
    return r;
}

bool dataDaLinhaMuda(const QString& familia, bool linhaMudou)
{
    return linhaMudou && familia.trimmed() != QLatin1String("F");
}

} // namespace vortiga::propostas
