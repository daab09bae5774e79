/*
 * Finds the opener of a menu command in a fixed table and runs it.
 */
#include "reports/Abertura.h"

#include <QHash>

namespace vortiga::relatorios {

bool abreComando(const QString& objeto, QWidget* principal)
{
    using Abridor = void (*)(QWidget*);
    // Built on the first call and kept for later ones.
    static const QHash<QString, Abridor> abridores{
        {QStringLiteral("AEPD1"), abreAepD},   {QStringLiteral("AEPI1"), abreAepI},
        {QStringLiteral("APVPI1"), abreApvpI}, {QStringLiteral("APVPS1"), abreApvpS},
        {QStringLiteral("APVPD1"), abreApvpD}, {QStringLiteral("RAPI1"), abreRapI},
        {QStringLiteral("RAPD1"), abreRapD},   {QStringLiteral("RAPS1"), abreRapS},
        {QStringLiteral("RAPM1"), abreRapM},   {QStringLiteral("APVI1"), abreApvi},
    };
    const auto i = abridores.constFind(objeto);
    // The match is exact and case-sensitive: "aepd1" finds nothing, so no form opens.
    if (i == abridores.constEnd())
        return false;
    (*i)(principal);
    return true;
}

} // namespace vortiga::relatorios
