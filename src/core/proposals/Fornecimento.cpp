#include "proposals/Fornecimento.h"

#include "proposals/Acessorios.h"
#include "text/Texto.h"

#include <QSqlRecord>
#include <QVariant>

namespace vortiga::propostas {

namespace {

QString campo(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString();
}

} // namespace

bool foraDoFornecimento(const QString& tipo, const QString& ca1, const QString& ca6)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("ACIONADOR"))
        return mesmoCodigo(ca6, QStringLiteral("MOTOR CLIENTE")) || mesmoCodigo(ca6, QStringLiteral("SEM MOTOR"));
    const bool doCliente = mesmoCodigo(ca1, QStringLiteral("CLIENTE")) || mesmoCodigo(ca1, QStringLiteral("NÃO INCLUSO"));
    if (t == QLatin1String("LUVA ELASTICA"))
        return doCliente || mesmoCodigo(ca6, QStringLiteral("CLIENTE"));
    return doCliente;
}

bool foraDoFornecimento(const QSqlRecord& acessorio)
{
    return foraDoFornecimento(campo(acessorio, "ACESSORIO_PARA_BOMBA"), campo(acessorio, "CA1"), campo(acessorio, "CA6"));
}

bool foraDoFornecimento(const Reg_Aces& r)
{
    return foraDoFornecimento(r.ACESSORIO_PARA_BOMBA, r.CA1, r.CA6);
}

} // namespace vortiga::propostas
