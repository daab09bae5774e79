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
#include <vector>
#include <stdexcept>

struct sqlite3;

namespace vortiga::db {

// What failed when the database refused a statement or lost its connection: told by the
// database's own code (the embedded database's result code, the server's SQLSTATE) and by the
// state of the connection, never by the database's text.
enum class Falha {
    Nenhuma,        // no failure of the database: a refusal of the program's own, a stored value it cannot use
    ConexaoPerdida, // the connection to the server is lost (08xxx, 57P01 to 57P03, a connection found closed)
    Ocupado,        // another user's work holds the database or the rows (embedded BUSY and LOCKED, 55P03)
    Conflito,       // the server undid the work against another user's (40001, 40P01)
    DiscoCheio,     // embedded FULL, 53100
    SemRecursos,    // the server's other resources: memory, connections (53xxx)
    SomenteLeitura, // the database may only be read (embedded READONLY, 25006)
    SemPrivilegio,  // the server refused the login a right (42501)
    Arquivo,        // the embedded database's file cannot be read or written (IOERR, CANTOPEN, CORRUPT, NOTADB, PERM)
    Desistencia,    // the user gave up waiting for a server that answers but had not answered the statement
    Outra,          // any other failed statement
};

// A failed statement or connection. The message is meant for the user: its Portuguese pattern
// is translated before its values are filled in (`aviso`); message() is the Portuguese text.
// A failed statement reads the sentence of its kind of failure (falha()), never the database's
// own text, which detalhe() keeps.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : DbError(Mensagem(message)) {}
    explicit DbError(Mensagem aviso, QString codigo = {})
        : DbError(std::move(aviso), codigo,
                  codigo.isEmpty()                       ? Falha::Nenhuma
                  : codigo == QLatin1String("42501") ? Falha::SemPrivilegio
                                                         : Falha::Outra,
                  {})
    {
    }
    DbError(Mensagem aviso, QString codigo, Falha falha, QString detalhe)
        : std::runtime_error(aviso.texto().toStdString()), aviso_(std::move(aviso)), codigo_(std::move(codigo)),
          detalhe_(std::move(detalhe)), falha_(falha)
    {
    }
    QString message() const { return aviso_.texto(); }
    const Mensagem& aviso() const { return aviso_; }
    // The database's own code of a failed statement (the SQLSTATE on the server kind); empty when
    // the failure did not come from a statement.
    const QString& codigo() const { return codigo_; }
    // The server refused the statement for want of a privilege (SQLSTATE 42501).
    bool semPrivilegio() const { return codigo_ == QLatin1String("42501"); }
    Falha falha() const { return falha_; }
    // A failure of the database itself (its connection, its lock, its disk, its file, a right),
    // not of what the statement asked: its sentence says all there is to say, whatever step met it.
    bool falhaDoBanco() const { return falha_ != Falha::Nenhuma && falha_ != Falha::Outra; }
    // Where the statement failed and the database's own text, for the developer; never shown.
    const QString& detalhe() const { return detalhe_; }
    // This failure as a step of the program tells it: `quadro` says what was not done and takes this
    // failure's message as its last value; code, kind and detail go along. A failure of the database
    // itself is told by its own sentence alone.
    DbError noPasso(Mensagem quadro) const;

private:
    Mensagem aviso_;
    QString codigo_;
    QString detalhe_;
    Falha falha_ = Falha::Nenhuma;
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

// The error of a statement the database refused, or of a connection that failed: the sentence of
// its kind of failure (classificaFalha), which says what happened and what to do, in the user's
// words; `contexto` and the database's text go to detalhe() only. Where the server refused it for
// want of a privilege (SQLSTATE 42501: a login removed from the program's users, or never given the
// tables), the error reads the sentence the login reads at start (db/AcessoServidor.h): every failed
// statement of the program goes through here.
DbError erroComando(const QSqlDatabase& db, const QSqlError& erro, const QString& contexto);

// The kind of failure a code names: the embedded database's result code (its primary code, the
// extended ones included) or, with `servidor`, the server's SQLSTATE. A file operation the embedded
// database could not do (IOERR, CANTOPEN) is told by the system's code of it, `erroSistema` (errno):
// a file system full (ENOSPC, EDQUOT) or one that may only be read (EROFS, EACCES, EPERM).
Falha falhaDoCodigo(bool servidor, const QString& codigo, int erroSistema = 0);

// The system's code (errno) of the embedded database's last file operation that failed on `db`; 0
// on the server kind or when there is none.
int erroDoSistema(const QSqlDatabase& db);

// The embedded database's own connection under `db`; null on the server kind, for a connection
// without a driver or one not open.
sqlite3* conexaoSqlite(const QSqlDatabase& db);

// The kind of a failure: by the embedded database's result code (its primary code, the extended
// ones included) or the server's SQLSTATE; on the server kind a connection the driver found closed
// (with or without a code) is a lost connection.
Falha classificaFalha(const QSqlDatabase& db, const QSqlError& erro);

// The sentence of a kind of failure on `db` (the file's name on the embedded database); `codigo`
// is named for Falha::Outra. ConexaoPerdida reads, with `semVolta`, that the connection could not
// be made again.
Mensagem fraseFalha(const QSqlDatabase& db, Falha falha, const QString& codigo = {}, bool semVolta = false);

// What a write whose confirmation the server never gave reads (a commit, or a write outside a
// transaction, whose connection was lost without a word of the server while it waited): the server
// may have done it all, or none of it.
// The give-up of an action whose save was committed before it (db::gravouNaAcao): the save stands.
Mensagem fraseDesistenciaDepoisDaGravacao();
Mensagem fraseConfirmacaoPerdida();

// On the server kind, a connection the driver found lost is opened again, with the settings it was
// opened with and what a session sets on a new connection (db/Connection.h), when no transaction
// is open on it (the work of a transaction goes with its connection). Throws the lost connection's
// DbError when it cannot; nothing to do on an open connection or on the embedded kind. exec(),
// Transaction and the reads of the tables' shapes call it before they run; a statement run through
// a QSqlQuery of its own calls it first.
void garanteConexao(const QSqlDatabase& db);

// Runs `sql` with `values` bound in order to its "?" placeholders. Throws DbError when the statement
// fails. On the server kind the statement is one round trip (its values sent as its parameters, never
// written into its text) and its rows are read whole within it, so that every round trip of the
// statement is waited for as one (db/Vigia.h); on the embedded database the rows are read from the
// file as the query is read. On the server kind a read (SELECT, SHOW) that finds the
// connection lost outside a transaction runs once more on the connection opened again; a statement
// that writes is never run again: its failure is told, and the next statement opens the connection.
QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// A statement and its values, to be run with others (execJuntos).
struct Pedido {
    QString sql;
    QVariantList valores;
};

// Statements that do not depend on one another's rows, run in order: on the server kind all in one
// round trip (the server's pipeline), each read whole, and waited for as one statement is; on the
// embedded database one after the other. A query for each, in order. Throws the first failure as
// exec() would (on the server nothing after it ran; a read outside a transaction whose connection was
// lost runs again, all of them, on the connection opened again); with `falhou`, the place in `pedidos`
// of the statement that failed is written there first (-1 when no statement is to blame: the
// connection). For a few statements of modest results: a form's lists, the rows a save compares or
// writes.
std::vector<QSqlQuery> execJuntos(const QSqlDatabase& db, const QList<Pedido>& pedidos, qsizetype* falhou = nullptr);

// A statement run many times with other values (a batch, a statement run for many rows, a
// register's statements). On the embedded database it is prepared once, at its first run; on the
// server kind each run is one round trip, as exec() runs a statement (nothing is prepared on the
// server, nor released from it). Each run is waited for as exec() waits for its statements
// (db/Vigia.h): on the server kind the interface's events run meanwhile and the user may give up.
class Instrucao {
public:
    Instrucao(QSqlDatabase db, QString sql);
    ~Instrucao();
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;

    // Runs the statement with `valores` bound in order; throws DbError when it fails. The query
    // returned (its rows, the rows it changed) holds until the next run.
    QSqlQuery& executa(const QVariantList& valores);

private:
    QSqlDatabase db_;
    QString sql_;
    QSqlQuery consulta_;
    bool preparada_ = false; // the embedded database's query, once prepared
};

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

// On the server kind, the statement that lists the tables as tableExists() knows them (the driver's
// own list), to be sent with others (execJuntos), and the keeping of the tables it gave for the
// connection's session.
Pedido pedidoTabelas();
void guardaTabelasLidas(const QSqlDatabase& db, QSqlQuery& q);
// The same for the columns of the tables `tabelas` (of the public schema, any case), read at once
// and kept each as tableRecord() keeps what the driver reads of one.
Pedido pedidoColunas(const QStringList& tabelas);
void guardaColunasLidas(const QSqlDatabase& db, QSqlQuery& q);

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
// On the embedded database a transaction is a writer from its start (BEGIN IMMEDIATE): it waits
// the connection's busy time for another client's write lock and then reads what that client
// wrote, instead of failing at its first write; still held after the busy time, the lock is a
// Falha::Ocupado. A transaction of a lock (Bloqueio) waits as long as it takes.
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
