#pragma once
// The database aliases "vortiga" and "desenhos" as named Qt SQL connections.
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace vortiga::db {

inline const QString kAliasVortiga = QStringLiteral("vortiga");
inline const QString kAliasDesenhos = QStringLiteral("desenhos");

// Where an alias points. Without an alias file, "vortiga" is the embedded SQLite file
// vortiga.db in the user's data folder. The password never comes from the file: it is
// asked for at start or taken by the server client from the standard password file.
struct AliasConfig {
    QString alias;
    QString driver = QStringLiteral("QSQLITE"); // QSQLITE or QPSQL
    QString file;                              // SQLite file
    QString host;
    int port = 5432;
    QString database;
    QString user;
    bool somenteLeitura = false; // the SQLite file is opened for reading only

    bool isServer() const { return driver == QLatin1String("QPSQL"); }
};

struct OpenResult {
    bool ok = false;
    bool passwordRefused = false; // the server refused the connection for its password (none or a wrong one)
    bool needsPassword = false;   // refused so with no password given: one should be asked for
    Mensagem aviso;               // for the user when not ok, translated when shown
    QString message;              // its Portuguese text
    QString detalhe;              // what the driver said, for the developer; never shown
};

// Whether a server's address takes a connection, told by the socket's own error, never by a text.
enum class Alcance {
    Aceita,               // something listens there: a refusal then is the server's, of the login
    Recusada,             // nothing listens on that port (or socket file): no server running there
    EnderecoDesconhecido, // the host's name is not known
    SemRota,              // the network has no way to the host
    SemResposta,          // the host did not answer in time
    Outra,                // any other refusal of the network
};

// Tries a connection to `host`:`porta` (a TCP port, or the server's socket file in the folder `host`
// names when it begins with "/"; without a host, where the client library connects: PGHOST, else
// its socket folder), waiting at most `esperaMs`.
Alcance alcancaServidor(const QString& host, int porta, int esperaMs = 5000);

// What a server connection that could not be opened reads at start: a server not running or not
// reachable at host:port (told by `alcance`), or a connection refused by the server itself, in the
// user's words, with what to check; never the driver's text.
Mensagem fraseConexaoRecusada(const AliasConfig& cfg, Alcance alcance);

QString dataDir();   // user's application data folder (created on demand)
QString configDir(); // user's configuration folder
QString aliasFile(); // configDir()/aliases.ini

// Reads the alias from `file` (INI: one group per alias); defaults when absent.
AliasConfig readAlias(const QString& alias, const QString& file = aliasFile());

// Opens (or re-opens) the named connection. SQLite gets foreign keys on and WAL journaling,
// and is checked to be a readable database; a server connection is given a short time-out.
OpenResult openAlias(const AliasConfig& cfg, const QString& password = {});

void closeAlias(const QString& alias);

// Opens a server connection the driver found lost again, with the settings it was opened with, and
// sets on it what every session sets on a new connection; false when the server does not take it.
bool reabreConexao(QSqlDatabase db);

// What is said at start of a database this login can only read (the embedded file opened for
// reading only, a server that takes no writes); nothing when it can be written.
std::optional<Mensagem> avisoSomenteLeitura(const QSqlDatabase& db);

// The named connection (already opened).
QSqlDatabase database(const QString& alias = kAliasVortiga);

// "Access" for the embedded database, "Oracle" for the server kind.
QString tipoBanco(const QSqlDatabase& db);
bool isServer(const QSqlDatabase& db);

// An ORDER BY list of text columns (ascending) that sorts alike on both databases: in byte order
// (the server's own collation may put "A-1" after "A1") and with empty (NULL) values first, as the
// embedded database sorts them. Each comma-separated expression gets COLLATE "C" and NULLS FIRST on
// the server; the embedded database sorts so already.
QString ordemBytes(const QSqlDatabase& db, const QString& colunas);
// The same for columns of other types (numbers, dates): empty values first on both databases.
QString ordemNulosPrimeiro(const QSqlDatabase& db, const QString& colunas);

} // namespace vortiga::db
