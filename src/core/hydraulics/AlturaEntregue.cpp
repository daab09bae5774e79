/*
 * Turns a duty head and the loss beyond it into the delivered head, in the liquid pumped and in
 * water terms, from plain figures or from a saved line.
 */
#include "hydraulics/AlturaEntregue.h"

#include "db/Sql.h"
#include "units/Unidades.h"

#include <cmath>

namespace vortiga::hidraulica {

AlturaEntregue alturaEntregue(double alturaServico, double perda, double fh1)
{
    const double fh = std::isfinite(fh1) && fh1 > 0 ? fh1 : 1.0;
    // The first figure is the second times fh: 50 m, a 2 m loss and 0.8 give 51.6 and 64.5.
    return {alturaServico + perda * fh, alturaServico / fh + perda};
}

std::optional<AlturaEntregue> alturaEntregueDaLinha(const QSqlRecord& linha, double fatorH, const QString& onde)
{
    if (linha.value(QStringLiteral("TIPO_SELECAO")).toString().trimmed() != QLatin1String("A"))
        return std::nullopt;
    const QString tabela = QStringLiteral("LINHA_PROPOSTA");
    const auto numero = [&](const char* coluna) {
        const QString c = QLatin1String(coluna);
        // A column the record lacks reads as empty, so a missing loss becomes 0 and a missing
        // factor 1.
        return linha.indexOf(c) < 0 ? std::nullopt : db::finiteNumber(linha.value(c), tabela, c, onde);
    };
    const std::optional<double> altura = numero("ALTURA_MANOMETRICA_TOTAL");
    if (!altura)
        return std::nullopt;
    const double fator = std::isfinite(fatorH) && fatorH > 0 ? fatorH : 1.0;
    return alturaEntregue(paraBase(*altura, fator), numero("PERDA_COLUNA_CRIVO").value_or(0.0), numero("FH1").value_or(1.0));
}

} // namespace vortiga::hidraulica
