#pragma once
// The database aliases "vortiga" and "desenhos" as named Qt SQL connections.
#include "db/Sonda.h"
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
    bool passwordRefused = false; // the server refused the password sent (SQLSTATE 28P01)
    bool needsPassword = false;   // the server asks for a password and none was at hand: one should be asked for
    bool senhaDoArquivo = false;  // the refused password was the password file's (none was typed)
    Mensagem aviso;               // for the user when not ok, translated when shown
    QString message;              // its Portuguese text
    QString detalhe;              // what the driver said, for the developer; never shown
};

// How a server's address answers, told by the socket's own error and by the first byte that comes
// back to the client library's first request (a database server answers it "S" or "N"), never by
// a text.
enum class Alcance {
    Aceita,               // a database server answers there: a refusal then is the server's, of the login
    NaoEServidor,         // something took the connection and answered, but not as a database server
    Calada,               // something took the connection but did not answer in time (a server stopped or hung)
    Recusada,             // nothing listens on that port (or socket file): no server running there
    EnderecoDesconhecido, // the host's name is not known
    SemRota,              // the network has no way to the host
    SemResposta,          // the host did not answer in time
    Outra,                // any other refusal of the network
};

// Asks `host`:`porta` (a TCP port, or the server's socket file in the folder `host` names when it
// begins with "/"; without a host, where the client library connects: PGHOST, else its socket
// folder), waiting at most `esperaMs`.
Alcance alcancaServidor(const QString& host, int porta, int esperaMs = kEsperaResposta);

// What a server connection that could not be opened reads at start, by how its address answered:
// a server not running or not reachable at host:port, something there that is not a database
// server, a server that took the connection and did not answer, or (Aceita) a connection the
// server refused without saying why; with what to check, never the driver's text.
Mensagem fraseConexaoRecusada(const AliasConfig& cfg, Alcance alcance);

// What a connection the server refused reads at start, by the server's SQLSTATE: the login's
// password (28P01; `senhaDoArquivo`: the password file's), a database the server does not have
// (3D000), any other with its code. Each says where what it names is set: the password typed at
// start or kept in the password file, the rest in the alias file.
Mensagem fraseLoginRecusado(const AliasConfig& cfg, const QString& codigo, bool senhaDoArquivo = false);

// What is said when the server asks the login for a password and none is given.
Mensagem fraseSemSenha(const AliasConfig& cfg);

// Why the start asks for the password: the server asks for one, refused the one typed, or refused
// the one the password file keeps.
enum class MotivoSenha { Pedida, DigitadaRecusada, GuardadaRecusada };
MotivoSenha motivoSenha(const OpenResult& r);
// The question of the password, in the user's words.
Mensagem perguntaSenha(const AliasConfig& cfg, MotivoSenha motivo);

// The client library's password file: PGPASSFILE, else ~/.pgpass.
QString arquivoSenhas();

QString dataDir();   // user's application data folder (created on demand)
QString configDir(); // user's configuration folder
QString aliasFile(); // configDir()/aliases.ini

// Reads the alias from `file` (INI: one group per alias); defaults when absent.
AliasConfig readAlias(const QString& alias, const QString& file = aliasFile());

// Opens (or re-opens) the named connection. SQLite gets foreign keys on and WAL journaling,
// and is checked to be a readable database; a server connection is given a short time-out and
// keep-alive probes, and is watched (db/Vigia.h). A server connection that cannot be opened is
// read from a connection attempt of the program's own (db/Sonda.h).
OpenResult openAlias(const AliasConfig& cfg, const QString& password = {});

// The same as the start opens the alias: a server is first asked by a connection attempt of the
// program's own, so that a server that does not answer, something that is not a database server,
// or the server's refusal is told within its bounded wait.
OpenResult openAliasSondado(const AliasConfig& cfg, const QString& password = {});

void closeAlias(const QString& alias);

// Opens a server connection the driver found lost again, with the settings it was opened with, and
// sets on it what every session sets on a new connection; false when the server does not take it.
// The server is asked first, within a bounded wait: one that does not answer is not waited for
// longer.
bool reabreConexao(QSqlDatabase db);

// What is said at start of a database this login can only read (the embedded file opened for
// reading only, a server that takes no writes); nothing when it can be written. On the server kind
// `servidorSoLeitura`, when given, is whether it takes no writes, as already asked (lembraAcesso).
std::optional<Mensagem> avisoSomenteLeitura(const QSqlDatabase& db, std::optional<bool> servidorSoLeitura = std::nullopt);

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
