#pragma once
// Bound-query helpers: every value reaches the database as a bound parameter.
#include "text/Mensagem.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vortiga::db {

// A failed statement or connection. The message is meant for the user: its Portuguese pattern
// is translated before its values are filled in (`aviso`); message() is the Portuguese text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : DbError(Mensagem(message)) {}
    explicit DbError(Mensagem aviso, QString codigo = {})
        : std::runtime_error(aviso.texto().toStdString()), aviso_(std::move(aviso)), codigo_(std::move(codigo))
    {
    }
    QString message() const { return aviso_.texto(); }
    const Mensagem& aviso() const { return aviso_; }
    // The database's own code of a failed statement (the SQLSTATE on the server kind); empty when
    // the failure did not come from a statement.
    const QString& codigo() const { return codigo_; }
    // The server refused the statement for want of a privilege (SQLSTATE 42501).
    bool semPrivilegio() const { return codigo_ == QLatin1String("42501"); }
private:
    Mensagem aviso_;
    QString codigo_;
};

// Stored data that cannot be used: a table or column this database does not have (an old or
// damaged catalogue), or a damaged value.
class DataError : public DbError {
public:
    enum class Kind { MissingTable, MissingColumn, BadValue };
    DataError(Kind kind, QString table, QString column, Mensagem aviso);
    Kind kind() const { return kind_; }
    const QString& table() const { return table_; }
    const QString& column() const { return column_; }

    static DataError missingTable(const QString& table);
    static DataError missingColumn(const QString& table, const QString& column);
    // `value` is the stored value as text; `row` names the row (its key), may be empty.
    static DataError badValue(const QString& table, const QString& column, const QString& value, const QString& row);

private:
    Kind kind_;
    QString table_, column_;
};

// The error of a statement the database refused: "<contexto>: <the database's text>", with the
// database's code. Where the server refused it for want of a privilege (SQLSTATE 42501: a login
// removed from the program's users, or never given the tables), the error reads instead the
// sentence the login reads at start (db/AcessoServidor.h), never the server's text: every failed
// statement of the program goes through here.
DbError erroComando(const QSqlDatabase& db, const QSqlError& erro, const QString& contexto);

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

// The value of `column` in a row of `table`; throws DataError (MissingColumn) when the row has no
// such column, instead of reading it as empty.
QVariant columnValue(const QSqlRecord& row, const QString& table, const QString& column);

// Throws DataError (MissingTable or MissingColumn) unless `table` exists with every column of `columns`.
void requireColumns(const QSqlDatabase& db, const QString& table, const QStringList& columns);

// A stored number: nothing for NULL or an empty text; throws DataError (BadValue) for anything that
// is not a finite number (NaN, infinity, a text that is not a number). `row` names the row.
std::optional<double> finiteNumber(const QVariant& value, const QString& table, const QString& column,
                                   const QString& row = {});

// A stored date: a date or date-time value, or an ISO text on the embedded database; invalid for
// NULL or a text that is no date.
QDate storedDate(const QVariant& value);
// A stored date as shown and printed, "dd/mm/yyyy"; "" for NULL, a text that is no date as it is.
QString storedDateText(const QVariant& value);

// A text to write: never NULL, a null text is written as an empty text ('').
QString textNotNull(const QString& text);

bool tableExists(const QSqlDatabase& db, const QString& table);

// LIKE patterns of typed texts: the wildcards "%" and "_" of the text (and the escape character
// "!") are escaped with "!", so the statement must say "LIKE ? ESCAPE '!'".
// likeEscapado: the text matched as it stands; likePrefixo: every text that begins with it.
QString likeEscapado(const QString& texto);
QString likePrefixo(const QString& texto);

// The columns of a table, whatever the case the database keeps its name in (the server folds
// unquoted names to lower case); empty when there is no such table.
QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table);

// The declared widths of a table's text columns (VARCHAR(n)), by upper-case column name, as both
// databases hold them (the embedded one from the table's definition).
QHash<QString, int> largurasTexto(const QSqlDatabase& db, const QString& table);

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

// Runs `f` under a savepoint of the transaction open on `db`: what `f` changed is undone when it
// returns false or throws (the error goes on), and kept when it returns true. Either way the
// transaction stays usable, on the server too after a statement `f` saw fail.
void sobPontoDeSalvamento(const QSqlDatabase& db, const std::function<bool()>& f);

} // namespace vortiga::db
