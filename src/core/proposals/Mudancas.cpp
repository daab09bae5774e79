/*
 * Trims what a save writes down to real changes, working only on the values passed in.
 * colunasMudadas takes each candidate column in order and compares it either with the stored row
 * through mesmoGuardado or with the loaded values through mesmoValor. Two further helpers complete
 * the list with the density and decide on the date.
 */
#include "proposals/Mudancas.h"

#include <algorithm>

namespace vortiga::propostas {

bool mesmoValor(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

bool mesmoGuardado(const QVariant& guardado, const QVariant& escrito)
{
    if (guardado.isNull() || escrito.isNull())
        return guardado.isNull() == escrito.isNull();
    // The type of the written value picks this branch. A stored "S   " equals a written "S", so
    // padding alone causes no write.
    if (escrito.typeId() == QMetaType::QString)
        return guardado.toString().trimmed() == escrito.toString().trimmed();
    bool numeroGuardado = false, numeroEscrito = false;
    const double g = guardado.toDouble(&numeroGuardado);
    const double e = escrito.toDouble(&numeroEscrito);
    // Exact comparison with no tolerance: an integer 1 equals 1.0, but 1.25 and 1.2500001 differ.
    if (numeroGuardado && numeroEscrito)
        return g == e;
    return guardado == escrito;
}

ColunasLinha colunasMudadas(const ColunasLinha& novas, const std::optional<ColunasLinha>& carregadas,
                            const QSqlRecord& guardada, const QStringList& proprias)
{
    ColunasLinha r;
    for (const auto& [nome, valor] : novas) {
        if (nome == kDataLinha)
            continue;
        if (proprias.contains(nome, Qt::CaseInsensitive)) {
            // indexOf gives -1 for a column the row lacks, which then falls through and is
            // written.
            const int i = guardada.indexOf(nome);
            if (i >= 0 && mesmoGuardado(guardada.value(i), valor))
                continue;
        } else if (carregadas) {
            const auto a = std::find_if(carregadas->begin(), carregadas->end(),
                                        [&n = nome](const ColunaLinha& c) { return c.first == n; });
            if (a != carregadas->end() && mesmoValor(a->second, valor))
                continue;
        }
        r.emplace_back(nome, valor);
    }
    return r;
}

void escreveDensidade(ColunasLinha& colunas)
{
    const auto coluna = [&colunas](const char* nome) {
        return std::find_if(colunas.begin(), colunas.end(), [nome](const ColunaLinha& c) {
            return c.first.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
        });
    };
    const auto peso = coluna("PESO_ESPECIFICO");
    if (peso == colunas.end() || coluna("DENSIDADE") != colunas.end())
        return;
    // Copied first, because emplace_back may reallocate the vector and invalidate the iterator
    // peso.
    const QVariant valor = peso->second;
    colunas.emplace_back(QStringLiteral("DENSIDADE"), valor);
}

bool dataDaLinhaMuda(const QString& familia, bool linhaMudou)
{
    return linhaMudou && familia.trimmed() != QLatin1String("F");
}

} // namespace vortiga::propostas
