#pragma once
// Bound-query helpers: every value reaches the database as a bound parameter.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

namespace vortiga::db {

// A failed statement or connection. The message is meant for the user.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()), msg(message) {}
    QString message() const { return msg; }
private:
    QString msg;
};

// Prepares `sql` (with "?" or ":name" placeholders), binds `values` in order and executes it.
// Throws DbError when the statement fails.
QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// First row of a SELECT, or nothing when there is no row.
std::optional<QSqlRecord> first(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// The first column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Text of a column that reads as empty text when the row or the value is missing.
QString text(const std::optional<QSqlRecord>& row, const QString& column);
QString text(const QSqlRecord& row, const QString& column);

// A text to write: never NULL, a null text is written as an empty text ('').
QString textNotNull(const QString& text);

bool tableExists(const QSqlDatabase& db, const QString& table);

// Locks that a transaction may hold from its start, shared by every client of the database: two
// transactions that ask for the same lock run one after the other. On the server kind each is an
// advisory lock of the transaction; the embedded database has one lock for the whole file, taken
// by starting the transaction as a writer.
enum class Bloqueio : qint64 {
    Nenhum = 0,
    Esquema = 0x566f7274010001,  // schema creation and upgrade, dictionary update
    ProjetoLogin = 0x566f7274010002, // the scratch proposal versions of the logins
};

// Runs its work in one transaction: commits when commit() is called, rolls back otherwise.
// Transactions do not nest: a second one on a connection that has one open is refused with a
// DbError, on every kind of database, and the open one goes on untouched.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db, Bloqueio bloqueio = Bloqueio::Nenhum);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    void termina();
    QSqlDatabase db_;
    QString conexao_;
    bool done_ = false;
};

// True while a Transaction is open on the named connection.
bool emTransacao(const QSqlDatabase& db);

} // namespace vortiga::db
