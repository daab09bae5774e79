/*
 * Picks a line's scope set from its family letter and, for H, B and S, its series as well.
 */
#include "scope/Conjuntos.h"

namespace vortiga::escopo {

namespace {
const QString kPacote = QStringLiteral("TORVEGOLT");
}

Conjunto conjuntoDaLinha(const QString& tipoDatasheet, const QString& modelo)
{
    // A letter stored as " h" still counts as "H".
    const QString tipo = tipoDatasheet.trimmed().toUpper();
    if (tipo == QLatin1String("H"))
        return modelo.startsWith(kPacote) ? Conjunto::Pacote : Conjunto::Horizontal;
    if (tipo == QLatin1String("V"))
        return Conjunto::Vertical;
    // Unlike H's prefix test, this needs the whole name: "TORVEGOLT X" gives Submersivel here,
    // Pacote under H.
    if (tipo == QLatin1String("B"))
        return modelo == QLatin1String("TORVEGOLT FENDRIX") ? Conjunto::Pacote : Conjunto::Submersivel;
    if (tipo == QLatin1String("S"))
        return modelo == QLatin1String("TORVEGOLT SUBMERSA") ? Conjunto::Pacote : Conjunto::Submersa;
    if (tipo == QLatin1String("L"))
        return Conjunto::Polpa;
    return Conjunto::Nenhum;
}

} // namespace vortiga::escopo
