// The manual proposal header.
#include "manual/Cabecalho.h"

namespace vortiga::manual {

QString TrocaVirgula(const QString& texto)
{
    const int i = texto.indexOf(QLatin1Char(','));
    if (i < 0)
        return texto;
    return texto.left(i) + QLatin1Char('.') + texto.mid(i + 1);
}

QChar letraEditor(const QString& modelo, const QString& tipoDatasheet)
{
    if (modelo == QLatin1String("ZOQ FENDRIX") || modelo == QLatin1String("TORVEGOLT FENDRIX"))
        return QLatin1Char('D');
    if (modelo == QLatin1String("OXRAPOLDEN"))
        return QLatin1Char('E');
    return tipoDatasheet.isEmpty() ? QChar() : tipoDatasheet.at(0);
}

} // namespace vortiga::manual
