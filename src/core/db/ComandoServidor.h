#pragma once
// A statement on the server in one round trip: its values go as parameters of the statement (never
// written into its text), its rows are read whole and its result released, all within the call, so
// that a caller that waits for the call off the interface's thread (db/Vigia.h) waits for every round
// trip of the statement: its execution, each row read and its release. The rows then read as a
// query's rows do (QSqlQuery), with the types the server's driver gives its own results.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct pg_conn;

namespace vortiga::db {

// The client library's connection under a server connection; null for any other, or one without
// a driver.
pg_conn* conexaoServidor(const QSqlDatabase& db);

// Runs `sql` ("?" placeholders, one for each of `valores`, in order) on the server connection `db`
// and reads its rows whole: `resultado` is then a query over them, or holds the statement's error
// (lastError(): the server's SQLSTATE as its native code; a connection the server dropped is a
// connection error). A statement without values runs as written (several statements may follow
// one another then). False when the server refused the statement or the connection failed.
bool executaNoServidor(const QSqlDatabase& db, const QString& sql, const QVariantList& valores, QSqlQuery& resultado);

// Statements run one after the other as the server takes them in one round trip (its pipeline): each
// `sqls[i]` with `valores[i]`, none depending on another's rows. `resultados` takes a query for each,
// in order, read whole as executaNoServidor reads it: the first that failed holds its error, and those
// after it did not run (their queries hold a note saying so). False when one failed.
bool executaJuntosNoServidor(const QSqlDatabase& db, const QStringList& sqls, const QList<QVariantList>& valores,
                             std::vector<QSqlQuery>& resultados);

// `sql` with its "?" placeholders numbered as the server takes them ($1, $2 …), those inside quoted
// texts, quoted names and comments left as they are.
QString parametrosNumerados(const QString& sql);

} // namespace vortiga::db
