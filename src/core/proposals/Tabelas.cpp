/*
 * Supplies the table names, in a fixed order, that the operations on a whole proposal version loop
 * over. Each list is built at the first call and handed out by reference, so callers share one
 * copy and take their own when they need to drop a name. The copy and the deletion walk separate
 * lists that must name the same tables.
 */
#include "proposals/Tabelas.h"

namespace vortiga::propostas {

const QStringList& tabelasProposta()
{
    static const QStringList t{
        QStringLiteral("PROPOSTA"),          QStringLiteral("LINHA_PROPOSTA"),
        QStringLiteral("HORIZONTAL"),        QStringLiteral("VERTICAIS"),
        QStringLiteral("SUBMERSA"),          QStringLiteral("SUBMERSIVEL"),
        QStringLiteral("POLPA"),             QStringLiteral("SOBRESSALENTES"),
        QStringLiteral("ACESSORIO_LIN_PROPOSTA"), QStringLiteral("SIMPLES_DESENHO"),
        QStringLiteral("SIMPLES_PCQ"),       QStringLiteral("PERDA_CARGA"),
        QStringLiteral("CURVA_PERDA_CARGA"), QStringLiteral("PERDA_CARGA_FORMULA"),
        QStringLiteral("PERDA_CARGA_COMPONENTES"),
    };
    return t;
}

const QStringList& tabelasItens()
{
    // Derived by dropping the first entry, so PROPOSTA must stay at the head of tabelasProposta:
    // 15 names there give 14 here.
    static const QStringList t = tabelasProposta().mid(1);
    return t;
}

const QStringList& tabelasExclusaoVersao()
{
    static const QStringList t{
        QStringLiteral("PERDA_CARGA_COMPONENTES"), QStringLiteral("PERDA_CARGA_FORMULA"),
        QStringLiteral("CURVA_PERDA_CARGA"),       QStringLiteral("PERDA_CARGA"),
        QStringLiteral("SIMPLES_PCQ"),             QStringLiteral("SIMPLES_DESENHO"),
        QStringLiteral("ACESSORIO_LIN_PROPOSTA"),  QStringLiteral("SOBRESSALENTES"),
        QStringLiteral("SUBMERSIVEL"),             QStringLiteral("SUBMERSA"),
        QStringLiteral("VERTICAIS"),               QStringLiteral("POLPA"),
        QStringLiteral("HORIZONTAL"),              QStringLiteral("LINHA_PROPOSTA"),
        QStringLiteral("PROPOSTA"),
    };
    return t;
}

} // namespace vortiga::propostas
