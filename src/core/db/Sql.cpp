#include "db/Sql.h"

#include <QSqlError>

namespace vortiga::db {

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Statements without values run directly: the server kind cannot prepare DDL.
    if (values.isEmpty()) {
        if (!q.exec(sql))
            throw DbError(QStringLiteral("Erro no banco de dados: %1").arg(q.lastError().text()));
        return q;
    }
    if (!q.prepare(sql))
        throw DbError(QStringLiteral("Erro no comando: %1").arg(q.lastError().text()));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(QStringLiteral("Erro no banco de dados: %1").arg(q.lastError().text()));
    return q;
}

std::optional<QSqlRecord> first(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = exec(db, sql, values);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = exec(db, sql, values);
    if (!q.next())
        return {};
    return q.value(0);
}

QString text(const std::optional<QSqlRecord>& row, const QString& column)
{
    return row ? text(*row, column) : QString();
}

QString text(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

QString textNotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool tableExists(const QSqlDatabase& db, const QString& table)
{
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Transaction::Transaction(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw DbError(QStringLiteral("Não foi possível iniciar a transação: %1").arg(db_.lastError().text()));
}

Transaction::~Transaction()
{
    if (!done_)
        db_.rollback();
}

void Transaction::commit()
{
    if (!db_.commit()) {
        const QString err = db_.lastError().text();
        db_.rollback();
        done_ = true;
        throw DbError(QStringLiteral("Os dados não foram gravados: %1").arg(err));
    }
    done_ = true;
}

} // namespace vortiga::db
