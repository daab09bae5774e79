#include "db/Connection.h"

#include "db/Sql.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSqlDriver>

#include <sqlite3.h>

#include <netdb.h>
#include <sys/socket.h>

#include <string>

namespace vortiga::db {

namespace {

// UPPER of the embedded database for every letter, not only the ASCII ones, so that a search in
// capitals finds "São Tomé" as the server does: each character by its simple upper-case mapping.
void maiusculas(sqlite3_context* contexto, int, sqlite3_value** valores)
{
    if (sqlite3_value_type(valores[0]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(valores[0]));
    std::u32string pontos;
    for (const uint p : QString::fromUtf8(texto, sqlite3_value_bytes(valores[0])).toUcs4())
        pontos += QChar::toUpper(char32_t(p));
    const QString saida = QString::fromUcs4(pontos.data(), qsizetype(pontos.size()));
    const QByteArray bytes = saida.toUtf8();
    sqlite3_result_text(contexto, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// Registers the functions the embedded database lacks or folds otherwise than the server.
bool registraFuncoes(const QSqlDatabase& db)
{
    sqlite3* conexao = conexaoSqlite(db);
    return conexao &&
           sqlite3_create_function_v2(conexao, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &maiusculas,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

QString dataDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString aliasFile()
{
    return QDir(configDir()).filePath(QStringLiteral("aliases.ini"));
}

AliasConfig readAlias(const QString& alias, const QString& file)
{
    AliasConfig cfg;
    cfg.alias = alias;
    cfg.file = QDir(dataDir()).filePath(alias + QStringLiteral(".db"));
    if (!QFileInfo::exists(file))
        return cfg;
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(alias);
    const QString driver = s.value(QStringLiteral("driver")).toString().trimmed().toUpper();
    if (driver == QLatin1String("QPSQL") || driver == QLatin1String("POSTGRESQL") || driver == QLatin1String("PSQL"))
        cfg.driver = QStringLiteral("QPSQL");
    if (s.contains(QStringLiteral("file")))
        cfg.file = s.value(QStringLiteral("file")).toString();
    cfg.host = s.value(QStringLiteral("host"), QStringLiteral("localhost")).toString();
    cfg.port = s.value(QStringLiteral("port"), 5432).toInt();
    cfg.database = s.value(QStringLiteral("database"), alias).toString();
    cfg.user = s.value(QStringLiteral("user")).toString();
    s.endGroup();
    return cfg;
}

static OpenResult openSqlite(const AliasConfig& cfg)
{
    OpenResult r;
    QDir().mkpath(QFileInfo(cfg.file).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cfg.alias);
    db.setDatabaseName(cfg.file);
    QString opcoes = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (cfg.somenteLeitura)
        opcoes += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(opcoes);
    if (!db.open()) {
        r.aviso = Mensagem("Não foi possível abrir o banco de dados \"%1\". %2")
                      .arg(cfg.file)
                      .parte(fraseFalha(db, classificaFalha(db, db.lastError()), db.lastError().nativeErrorCode()));
        r.message = r.aviso.texto();
        r.detalhe = db.lastError().text();
        return r;
    }
    // Before any statement: SQLite refuses to redefine a function while one is active.
    if (!registraFuncoes(db)) {
        r.aviso = Mensagem("O banco de dados \"%1\" não pôde ser preparado para as pesquisas.").arg(cfg.file);
        r.message = r.aviso.texto();
        db.close();
        return r;
    }
    QSqlQuery q(db);
    // A damaged or foreign file opens, but fails at the first read.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError erro = q.lastError();
        bool numero = false;
        const int codigo = erro.nativeErrorCode().toInt(&numero) & 0xff;
        if (numero && (codigo == 11 || codigo == 26)) // SQLITE_CORRUPT, SQLITE_NOTADB
            r.aviso = Mensagem("O arquivo \"%1\" não é um banco de dados válido ou está danificado.").arg(cfg.file);
        else
            r.aviso = Mensagem("Não foi possível ler o banco de dados \"%1\". %2")
                          .arg(cfg.file)
                          .parte(fraseFalha(db, classificaFalha(db, erro), erro.nativeErrorCode()));
        r.message = r.aviso.texto();
        r.detalhe = erro.text();
        q = QSqlQuery();
        db.close();
        return r;
    }
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!cfg.somenteLeitura)
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    r.ok = true;
    return r;
}

// What every session of the server kind sets on a new connection.
static void preparaSessao(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
}

static OpenResult openServer(const AliasConfig& cfg, const QString& password)
{
    OpenResult r;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), cfg.alias);
    if (!db.isValid()) {
        r.aviso = Mensagem("O driver do servidor de banco de dados não está instalado.");
        r.message = r.aviso.texto();
        return r;
    }
    db.setHostName(cfg.host);
    db.setPort(cfg.port);
    db.setDatabaseName(cfg.database);
    db.setUserName(cfg.user);
    if (!password.isEmpty())
        db.setPassword(password);
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!db.open()) {
        const QString err = db.lastError().text();
        // The driver gives no code for a refused connection: whether the server's address takes a
        // connection at all (the socket's own error) tells a server not running or not reachable
        // from a login the server refused.
        const Alcance alcance = alcancaServidor(cfg.host, cfg.port);
        // Which refusal of the server asks for a password the driver does not code either: the
        // client library's text is read here, once, into the result's flags.
        r.passwordRefused = alcance == Alcance::Aceita && err.contains(QLatin1String("password"), Qt::CaseInsensitive);
        r.needsPassword = password.isEmpty() && r.passwordRefused;
        r.aviso = fraseConexaoRecusada(cfg, alcance);
        r.message = r.aviso.texto();
        r.detalhe = err.trimmed();
        return r;
    }
    preparaSessao(db);
    r.ok = true;
    return r;
}

namespace {
// The addresses a host name stands for, as the system resolves it (as the client library does);
// none when the name is not known.
QList<QHostAddress> enderecosDe(const QString& host)
{
    QList<QHostAddress> r;
    addrinfo pedido{};
    pedido.ai_family = AF_UNSPEC;
    pedido.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &pedido, &lista) != 0)
        return r;
    for (const addrinfo* a = lista; a; a = a->ai_next) {
        const QHostAddress e(a->ai_addr);
        if (!e.isNull() && !r.contains(e))
            r << e;
    }
    ::freeaddrinfo(lista);
    return r;
}
} // namespace

Alcance alcancaServidor(const QString& host, int porta, int esperaMs)
{
    if (host.isEmpty()) {
        // Where the client library connects without a host: the host or folder PGHOST names, else
        // its own socket folder.
        const QString doAmbiente = qEnvironmentVariable("PGHOST");
        return alcancaServidor(doAmbiente.isEmpty() ? QStringLiteral("/var/run/postgresql") : doAmbiente, porta, esperaMs);
    }
    if (host.startsWith(QLatin1Char('/'))) {
        // The server's socket file in that folder, as the client library names it.
        QLocalSocket s;
        s.connectToServer(QDir(host).filePath(QStringLiteral(".s.PGSQL.%1").arg(porta)));
        if (s.waitForConnected(esperaMs)) {
            s.disconnectFromServer();
            return Alcance::Aceita;
        }
        switch (s.error()) {
        case QLocalSocket::ServerNotFoundError:
        case QLocalSocket::ConnectionRefusedError:
            return Alcance::Recusada;
        case QLocalSocket::SocketTimeoutError:
            return Alcance::SemResposta;
        default:
            return Alcance::Outra;
        }
    }
    const QList<QHostAddress> enderecos = enderecosDe(host);
    if (enderecos.isEmpty())
        return Alcance::EnderecoDesconhecido;
    // Each address of the name in turn (a name may stand for an IPv6 and an IPv4 address, the
    // server listening on one only): the first that takes the connection, else the last refusal.
    Alcance alcance = Alcance::Outra;
    for (const QHostAddress& endereco : enderecos) {
        QTcpSocket s;
        s.connectToHost(endereco, quint16(porta));
        if (s.waitForConnected(esperaMs)) {
            s.abort();
            return Alcance::Aceita;
        }
        switch (s.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            alcance = Alcance::Recusada;
            break;
        case QAbstractSocket::NetworkError:
            alcance = Alcance::SemRota;
            break;
        case QAbstractSocket::SocketTimeoutError:
            alcance = Alcance::SemResposta;
            break;
        default:
            // A connection still under way when the wait ended is a host that does not answer.
            alcance = s.state() == QAbstractSocket::ConnectingState ? Alcance::SemResposta : Alcance::Outra;
            break;
        }
    }
    return alcance;
}

Mensagem fraseConexaoRecusada(const AliasConfig& cfg, Alcance alcance)
{
    const QString host = cfg.host.isEmpty() ? QStringLiteral("localhost") : cfg.host;
    if (alcance == Alcance::Aceita)
        return Mensagem("O servidor do banco de dados em %1:%2 recusou a conexão do usuário \"%3\" ao banco \"%4\". "
                        "Verifique o usuário, a senha e o nome do banco no arquivo \"%5\" e peça ao administrador do "
                        "servidor que permita essa conexão.")
            .arg(host)
            .arg(cfg.port)
            .arg(cfg.user)
            .arg(cfg.database)
            .arg(QDir::toNativeSeparators(aliasFile()));
    QString motivo;
    switch (alcance) {
    case Alcance::Recusada:
        motivo = QStringLiteral("nenhum servidor aceita conexões nesse endereço e porta");
        break;
    case Alcance::EnderecoDesconhecido:
        motivo = QStringLiteral("o nome da máquina não foi encontrado na rede");
        break;
    case Alcance::SemRota:
        motivo = QStringLiteral("a rede não tem caminho até essa máquina");
        break;
    case Alcance::SemResposta:
        motivo = QStringLiteral("a máquina não respondeu a tempo");
        break;
    case Alcance::Aceita:
    case Alcance::Outra:
        motivo = QStringLiteral("a rede não permitiu a conexão");
        break;
    }
    return Mensagem("O servidor do banco de dados não está no ar ou não pode ser alcançado em %1:%2 (%3). Verifique se "
                    "o servidor está no ar e se o arquivo \"%4\" aponta para ele (host e port).")
        .arg(host)
        .arg(cfg.port)
        .termo(motivo)
        .arg(QDir::toNativeSeparators(aliasFile()));
}

bool reabreConexao(QSqlDatabase db)
{
    if (!isServer(db))
        return db.isOpen();
    db.close();
    if (!db.open())
        return false;
    preparaSessao(db);
    return true;
}

std::optional<Mensagem> avisoSomenteLeitura(const QSqlDatabase& db)
{
    if (isServer(db)) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SHOW transaction_read_only")) && q.next() && q.value(0).toString() == QLatin1String("on"))
            return Mensagem("O servidor do banco de dados só aceita leituras no banco \"%1\": as consultas funcionam, "
                            "mas nada poderá ser gravado. Peça ao administrador do servidor que libere o banco para "
                            "gravação.")
                .arg(db.databaseName());
        return std::nullopt;
    }
    sqlite3* conexao = conexaoSqlite(db);
    if (!conexao)
        return std::nullopt;
    QSqlQuery q(db);
    const bool soConsulta = q.exec(QStringLiteral("PRAGMA query_only")) && q.next() && q.value(0).toInt() == 1;
    if (sqlite3_db_readonly(conexao, "main") == 1 || soConsulta)
        return Mensagem("O arquivo do banco de dados \"%1\" só pode ser lido por este usuário: as consultas funcionam, "
                        "mas nada poderá ser gravado. Peça ao administrador desta máquina permissão de gravação no "
                        "arquivo e na pasta dele, e inicie o programa de novo.")
            .arg(db.databaseName());
    return std::nullopt;
}

OpenResult openAlias(const AliasConfig& cfg, const QString& password)
{
    closeAlias(cfg.alias);
    return cfg.isServer() ? openServer(cfg, password) : openSqlite(cfg);
}

void closeAlias(const QString& alias)
{
    if (!QSqlDatabase::contains(alias))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(alias, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(alias);
}

QSqlDatabase database(const QString& alias)
{
    return QSqlDatabase::database(alias, false);
}

bool isServer(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

namespace {
QString acrescentaACada(const QString& colunas, const QString& sufixo)
{
    QStringList l = colunas.split(QLatin1Char(','));
    for (QString& c : l)
        c = c.trimmed() + sufixo;
    return l.join(QStringLiteral(", "));
}
} // namespace

QString ordemBytes(const QSqlDatabase& db, const QString& colunas)
{
    return isServer(db) ? acrescentaACada(colunas, QStringLiteral(" COLLATE \"C\" NULLS FIRST")) : colunas;
}

QString ordemNulosPrimeiro(const QSqlDatabase& db, const QString& colunas)
{
    return isServer(db) ? acrescentaACada(colunas, QStringLiteral(" NULLS FIRST")) : colunas;
}

QString tipoBanco(const QSqlDatabase& db)
{
    return isServer(db) ? QStringLiteral("Oracle") : QStringLiteral("Access");
}

} // namespace vortiga::db
