/*
 * Sorts scope rows by who supplies them: every overload ends in the four-argument fornecedor, and
 * foraDoFornecimento only asks whether its answer differs from Fabricante. A stored row brings its
 * family letter from TIPO_DATASHEET, while a Reg_Aces and loose codes go without one. That can
 * turn NaoIncluso into Cliente but never changes what foraDoFornecimento answers, since both lie
 * outside the maker's supply.
 */
#include "proposals/Fornecimento.h"

#include "proposals/Acessorios.h"
#include "text/Texto.h"

#include <QSqlRecord>
#include <QVariant>

namespace vortiga::propostas {

namespace {

// A NULL value, or a column the record does not have, reads as an empty text instead of failing.
QString campo(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString();
}

} // namespace

Fornecedor fornecedor(const QString& tipo, const QString& ca1, const QString& ca6, const QString& familia)
{
    const QString t = tipo.trimmed();
    // A driver is settled by CA6 alone and returns here, so a CA1 of "CLIENTE" on it has no
    // effect.
    if (t == QLatin1String("ACIONADOR")) {
        if (mesmoCodigo(ca6, QStringLiteral("MOTOR CLIENTE")))
            return Fornecedor::Cliente;
        return mesmoCodigo(ca6, QStringLiteral("SEM MOTOR")) ? Fornecedor::NaoIncluso : Fornecedor::Fabricante;
    }
    // CA1 is tested before a coupling's CA6 and wins: "NÃO INCLUSO" in CA1 with "CLIENTE" in CA6
    // gives NaoIncluso.
    if (mesmoCodigo(ca1, QStringLiteral("CLIENTE")))
        return t == QLatin1String("LUVA ELASTICA") && familia.trimmed() == QLatin1String("L") ? Fornecedor::NaoIncluso
                                                                                              : Fornecedor::Cliente;
    if (mesmoCodigo(ca1, QStringLiteral("NÃO INCLUSO")))
        return Fornecedor::NaoIncluso;
    if (t == QLatin1String("LUVA ELASTICA")) {
        if (mesmoCodigo(ca6, QStringLiteral("CLIENTE")))
            return familia.trimmed() == QLatin1String("L") ? Fornecedor::NaoIncluso : Fornecedor::Cliente;
        if (mesmoCodigo(ca6, QStringLiteral("SEM")))
            return Fornecedor::NaoIncluso;
    }
    return Fornecedor::Fabricante;
}

Fornecedor fornecedor(const QSqlRecord& acessorio)
{
    return fornecedor(campo(acessorio, "ACESSORIO_PARA_BOMBA"), campo(acessorio, "CA1"), campo(acessorio, "CA6"),
                      campo(acessorio, "TIPO_DATASHEET"));
}

Fornecedor fornecedor(const Reg_Aces& r)
{
    return fornecedor(r.ACESSORIO_PARA_BOMBA, r.CA1, r.CA6);
}

bool foraDoFornecimento(const QString& tipo, const QString& ca1, const QString& ca6)
{
    return fornecedor(tipo, ca1, ca6) != Fornecedor::Fabricante;
}

bool foraDoFornecimento(const QSqlRecord& acessorio)
{
    return fornecedor(acessorio) != Fornecedor::Fabricante;
}

bool foraDoFornecimento(const Reg_Aces& r)
{
    return fornecedor(r) != Fornecedor::Fabricante;
}

} // namespace vortiga::propostas
