#include "db/Sql.h"

#include "db/AcessoServidor.h"
#include "db/Connection.h"

#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlField>

#include <cmath>

namespace vortiga::db {

DbError erroComando(const QSqlDatabase& db, const QSqlError& erro, const QString& contexto)
{
    const QString codigo = erro.nativeErrorCode();
    if (codigo == QLatin1String("42501") && isServer(db))
        return DbError(fraseSemPrivilegio(db), codigo);
    return DbError(Mensagem(QStringLiteral("%1: %2").arg(contexto, erro.text())), codigo);
}

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Statements without values run directly: the server kind cannot prepare DDL.
    if (values.isEmpty()) {
        if (!q.exec(sql))
            throw erroComando(db, q.lastError(), QStringLiteral("Erro no banco de dados"));
        return q;
    }
    if (!q.prepare(sql))
        throw erroComando(db, q.lastError(), QStringLiteral("Erro no comando"));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw erroComando(db, q.lastError(), QStringLiteral("Erro no banco de dados"));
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

DataError::DataError(Kind kind, QString table, QString column, Mensagem aviso)
    : DbError(std::move(aviso)), kind_(kind), table_(std::move(table)), column_(std::move(column))
{
}

DataError DataError::missingTable(const QString& table)
{
    return DataError(Kind::MissingTable, table, {}, Mensagem("A tabela %1 não existe neste banco de dados.").arg(table));
}

DataError DataError::missingColumn(const QString& table, const QString& column)
{
    return DataError(Kind::MissingColumn, table, column,
                     Mensagem("A coluna %1 da tabela %2 não existe neste banco de dados.").arg(column).arg(table));
}

DataError DataError::badValue(const QString& table, const QString& column, const QString& value, const QString& row)
{
    if (row.isEmpty())
        return DataError(Kind::BadValue, table, column,
                         Mensagem("O valor \"%1\" da coluna %2 da tabela %3 não é válido.").arg(value).arg(column).arg(table));
    return DataError(Kind::BadValue, table, column,
                     Mensagem("O valor \"%1\" da coluna %2 da tabela %3 (%4) não é válido.")
                         .arg(value)
                         .arg(column)
                         .arg(table)
                         .arg(row));
}

QVariant columnValue(const QSqlRecord& row, const QString& table, const QString& column)
{
    const int i = row.indexOf(column);
    if (i < 0)
        throw DataError::missingColumn(table, column);
    return row.value(i);
}

void requireColumns(const QSqlDatabase& db, const QString& table, const QStringList& columns)
{
    if (!tableExists(db, table))
        throw DataError::missingTable(table);
    const QSqlRecord r = tableRecord(db, table);
    for (const QString& c : columns)
        if (r.indexOf(c) < 0)
            throw DataError::missingColumn(table, c);
}

QDate storedDate(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
}

QString storedDateText(const QVariant& value)
{
    const QDate d = storedDate(value);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : value.toString();
}

std::optional<double> finiteNumber(const QVariant& value, const QString& table, const QString& column, const QString& row)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    double v = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong:
        v = value.toDouble(&ok);
        break;
    default: {
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        v = QLocale::c().toDouble(t, &ok);
        break;
    }
    }
    if (!ok || !std::isfinite(v))
        throw DataError::badValue(table, column, value.toString(), row);
    return v;
}

QString textNotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString likeEscapado(const QString& texto)
{
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            p += QLatin1Char('!');
        p += ch;
    }
    return p;
}

QString likePrefixo(const QString& texto)
{
    return likeEscapado(texto) + QLatin1Char('%');
}

bool tableExists(const QSqlDatabase& db, const QString& table)
{
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table)
{
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return db.record(t);
    return {};
}

QHash<QString, int> largurasTexto(const QSqlDatabase& db, const QString& table)
{
    QHash<QString, int> l;
    if (isServer(db)) {
        const QSqlRecord r = tableRecord(db, table);
        for (int i = 0; i < r.count(); ++i)
            if (r.field(i).metaType().id() == QMetaType::QString && r.field(i).length() > 0)
                l.insert(r.fieldName(i).toUpper(), r.field(i).length());
        return l;
    }
    const auto ddl = first(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND UPPER(name) = ?"),
                           {table.toUpper()});
    if (!ddl)
        return l;
    static const QRegularExpression tipo(QStringLiteral("(\\w+)\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = tipo.globalMatch(ddl->value(0).toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        l.insert(m.captured(1).toUpper(), m.captured(2).toInt());
    }
    return l;
}

namespace {

// The connections that have a Transaction open. Connections belong to one thread each, but test
// programs and concurrent openings run several threads, each with its own connection.
QMutex& mutexTransacoes()
{
    static QMutex m;
    return m;
}

QSet<QString>& transacoesAbertas()
{
    static QSet<QString> s;
    return s;
}

} // namespace

bool emTransacao(const QSqlDatabase& db)
{
    const QMutexLocker trava(&mutexTransacoes());
    return transacoesAbertas().contains(db.connectionName());
}

void sobPontoDeSalvamento(const QSqlDatabase& db, const std::function<bool()>& f)
{
    exec(db, QStringLiteral("SAVEPOINT VORTIGA_PONTO"));
    bool mantem = false;
    try {
        mantem = f();
    } catch (...) {
        exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT VORTIGA_PONTO"));
        exec(db, QStringLiteral("RELEASE SAVEPOINT VORTIGA_PONTO"));
        throw;
    }
    if (!mantem)
        exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT VORTIGA_PONTO"));
    exec(db, QStringLiteral("RELEASE SAVEPOINT VORTIGA_PONTO"));
}

namespace {
// SQLite's "database is locked" (SQLITE_BUSY, extended codes included): another connection
// writes.
bool sqliteOcupado(const QSqlError& e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return ok && (codigo & 0xff) == 5;
}
} // namespace

Transaction::Transaction(QSqlDatabase db, Bloqueio bloqueio) : db_(std::move(db)), conexao_(db_.connectionName())
{
    {
        const QMutexLocker trava(&mutexTransacoes());
        if (transacoesAbertas().contains(conexao_))
            throw DbError(QStringLiteral("Uma transação já está aberta nesta conexão; transações não podem ser aninhadas."));
        transacoesAbertas().insert(conexao_);
    }
    const bool servidor = db_.driverName() == QLatin1String("QPSQL");
    bool ok = false;
    QSqlError erro;
    if (bloqueio != Bloqueio::Nenhum && !servidor) {
        // The embedded database: the write lock of the whole file from the first statement on.
        // Like the server's advisory lock, it is waited for as long as another client holds it
        // (a schema being created may take longer than any busy time): each refused attempt has
        // already waited the connection's busy time.
        QSqlQuery q(db_);
        for (;;) {
            ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            if (ok || !sqliteOcupado(q.lastError()))
                break;
        }
        erro = q.lastError();
    } else {
        ok = db_.transaction();
        erro = db_.lastError();
        if (ok && bloqueio != Bloqueio::Nenhum) {
            QSqlQuery q(db_);
            q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
            q.addBindValue(static_cast<qint64>(bloqueio));
            if (!q.exec()) {
                ok = false;
                erro = q.lastError();
                db_.rollback();
            }
        }
    }
    if (!ok) {
        const QMutexLocker trava(&mutexTransacoes());
        transacoesAbertas().remove(conexao_);
        throw erroComando(db_, erro, QStringLiteral("Não foi possível iniciar a transação"));
    }
}

void Transaction::termina()
{
    done_ = true;
    const QMutexLocker trava(&mutexTransacoes());
    transacoesAbertas().remove(conexao_);
}

Transaction::~Transaction()
{
    if (!done_) {
        db_.rollback();
        termina();
    }
}

void Transaction::commit()
{
    if (done_)
        throw DbError(QStringLiteral("Os dados não foram gravados: a transação já foi encerrada."));
    if (!db_.commit()) {
        const QSqlError err = db_.lastError();
        db_.rollback();
        termina();
        throw erroComando(db_, err, QStringLiteral("Os dados não foram gravados"));
    }
    termina();
}

} // namespace vortiga::db
