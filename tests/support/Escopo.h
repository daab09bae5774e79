#pragma once
// Helpers of the core tests of the scope of supply: the accessory rows a save left on a line, the
// reason a change was refused, and a fixture holding one test database.
#include "db/Sql.h"
#include "proposals/Alteracao.h"
#include "support/TesteBanco.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace vortiga::teste {

// The accessory rows of one line, by ACESSORIO_PARA_BOMBA.
using LinhasGravadas = std::map<QString, QSqlRecord>;

inline LinhasGravadas linhasGravadas(const QSqlDatabase& d, const QString& numero, const QString& versao, int item)
{
    LinhasGravadas m;
    QSqlQuery q = db::exec(d,
                           "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                           {numero, versao, item});
    while (q.next())
        m.emplace(q.value("ACESSORIO_PARA_BOMBA").toString(), q.record());
    return m;
}

// The keys of the rows, in key order.
inline QStringList chaves(const LinhasGravadas& m)
{
    QStringList l;
    for (const auto& [k, _] : m)
        l << k;
    return l;
}

// A column of the row `chave`, as text; "<sem linha>" when the line has no such row.
inline QString campo(const LinhasGravadas& m, const char* chave, const char* coluna)
{
    const auto it = m.find(QString::fromUtf8(chave));
    return it == m.end() ? QStringLiteral("<sem linha>") : it->second.value(QLatin1String(coluna)).toString();
}

// The free column CA`n` of the row `chave`.
inline QString ca(const LinhasGravadas& m, const char* chave, int n)
{
    return campo(m, chave, QStringLiteral("CA%1").arg(n).toLatin1().constData());
}

// Why `f` was refused by the rights and status check; nothing when it was not.
inline std::optional<propostas::MotivoRecusa> motivoRecusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const propostas::AlteracaoRecusada& r) {
        return r.motivo;
    }
    return std::nullopt;
}

// The message of the database error that `f` throws; a failure, and an empty text, when it throws
// none.
inline QString mensagemDeErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e.message();
    }
    ADD_FAILURE() << "saved without a database error";
    return QString();
}

} // namespace vortiga::teste
