#include "db/Connection.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "db/Vigia.h"

#include <QDir>
#include <QElapsedTimer>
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

#include <algorithm>
#include <memory>
#include <optional>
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

namespace {

// The server as the user knows it: host and port.
QString nomeServidor(const EnderecoServidor& e)
{
    return QStringLiteral("%1:%2").arg(e.host.isEmpty() ? QStringLiteral("localhost") : e.host).arg(e.port);
}

// A connection attempt to `e` for the connection `conexao`, waited for as a statement is (db/Vigia.h):
// the window painted meanwhile, the user able to give up; nothing when the user gave up.
std::optional<RespostaServidor> tentaConexaoEsperada(const QString& conexao, const EnderecoServidor& e)
{
    auto resposta = std::make_shared<RespostaServidor>();
    if (!esperaTarefa(conexao, nomeServidor(e), [e, resposta] { *resposta = tentaConexao(e); }))
        return std::nullopt;
    return *resposta;
}

// A connection the user gave up waiting for.
OpenResult abandonada()
{
    OpenResult r;
    r.aviso = fraseFalha(QSqlDatabase(), Falha::Desistencia);
    r.message = r.aviso.texto();
    r.detalhe = QStringLiteral("a conexão com o servidor foi abandonada pelo usuário");
    return r;
}

// Where the start connects, and as whom.
EnderecoServidor enderecoDe(const AliasConfig& cfg, const QString& password)
{
    EnderecoServidor e;
    e.host = cfg.host;
    e.port = cfg.port;
    e.database = cfg.database;
    e.user = cfg.user;
    e.password = password;
    return e;
}

// What a server connection that could not be opened reads, from what the server answered a
// connection attempt of the program's own.
OpenResult recusaDoServidor(const AliasConfig& cfg, const QString& password, const RespostaServidor& resposta)
{
    OpenResult r;
    using Estado = RespostaServidor::Estado;
    switch (resposta.estado) {
    case Estado::PedeSenha:
        r.needsPassword = true;
        r.aviso = fraseSemSenha(cfg);
        break;
    case Estado::Recusa:
        r.passwordRefused = resposta.codigo == QLatin1String("28P01");
        r.senhaDoArquivo = r.passwordRefused && password.isEmpty() && resposta.senhaUsada;
        r.aviso = fraseLoginRecusado(cfg, resposta.codigo, r.senhaDoArquivo);
        break;
    case Estado::SemConexao:
        r.aviso = fraseConexaoRecusada(cfg, Alcance::SemResposta);
        break;
    case Estado::Calada:
        r.aviso = fraseConexaoRecusada(cfg, Alcance::Calada);
        break;
    case Estado::Lenta:
    case Estado::Aceita:
        // The attempt went through where the driver's did not: a refusal without a word.
        r.aviso = fraseConexaoRecusada(cfg, Alcance::Aceita);
        break;
    case Estado::Falhou:
        // No word of a server: what answers at the address says why.
        r.aviso = fraseConexaoRecusada(cfg, alcancaServidor(cfg.host, cfg.port));
        break;
    }
    r.message = r.aviso.texto();
    return r;
}

} // namespace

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
    // A bounded open, and keep-alive probes, so that an idle connection to a machine that went away
    // is found broken by the system; a statement waiting on a server that does not answer is ended
    // by the watch (db/Vigia.h). No statement time-out: a long report on a server that answers runs
    // to its end. What every session sets (no notices below a warning) goes with the connection's
    // start-up, every time it is opened, without a round trip of its own.
    db.setConnectOptions(QStringLiteral("connect_timeout=5;keepalives=1;keepalives_idle=60;keepalives_interval=10;"
                                        "keepalives_count=3;tcp_user_timeout=30000;"
                                        "options='-c client_min_messages=warning'"));
    const FimAbertura fim = abreConexao(db);
    if (fim == FimAbertura::Desistiu)
        return abandonada();
    if (fim == FimAbertura::Falhou) {
        const QString err = db.lastError().text();
        // Why, as the server answers a connection attempt of the program's own: never the driver's
        // text.
        if (const std::optional<RespostaServidor> resposta = tentaConexaoEsperada(cfg.alias, enderecoDe(cfg, password)))
            r = recusaDoServidor(cfg, password, *resposta);
        else
            r = abandonada();
        r.detalhe = err.trimmed();
        return r;
    }
    vigiaConexao(db);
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

namespace {

// The client library's first request to a server on a new connection (SSLRequest): a database
// server answers it with one byte, "S" or "N".
const QByteArray kPedidoInicial = QByteArray::fromHex("0000000804d2162f");

// Whether what took the connection on `s` answers as a database server, within `esperaMs`.
template <class Socket>
Alcance respostaDoServidor(Socket& s, int esperaMs)
{
    QElapsedTimer relogio;
    relogio.start();
    const auto resta = [&] { return std::max(0, esperaMs - int(relogio.elapsed())); };
    s.write(kPedidoInicial);
    if (!s.waitForBytesWritten(resta()) && s.bytesToWrite() > 0)
        return s.state() == Socket::ConnectedState ? Alcance::Calada : Alcance::NaoEServidor;
    while (s.bytesAvailable() == 0) {
        if (s.waitForReadyRead(resta()))
            continue;
        // Closed without a byte, or nothing within the wait.
        return s.state() == Socket::ConnectedState ? Alcance::Calada : Alcance::NaoEServidor;
    }
    char primeiro = 0;
    s.read(&primeiro, 1);
    return primeiro == 'S' || primeiro == 'N' ? Alcance::Aceita : Alcance::NaoEServidor;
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
    QElapsedTimer relogio;
    relogio.start();
    const auto resta = [&] { return std::max(0, esperaMs - int(relogio.elapsed())); };
    if (host.startsWith(QLatin1Char('/'))) {
        // The server's socket file in that folder, as the client library names it.
        QLocalSocket s;
        s.connectToServer(QDir(host).filePath(QStringLiteral(".s.PGSQL.%1").arg(porta)));
        if (s.waitForConnected(esperaMs)) {
            const Alcance a = respostaDoServidor(s, resta());
            s.abort();
            return a;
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
    // server listening on one only): the first that takes the connection answers, else the last
    // refusal.
    Alcance alcance = Alcance::Outra;
    for (const QHostAddress& endereco : enderecos) {
        QTcpSocket s;
        s.connectToHost(endereco, quint16(porta));
        if (s.waitForConnected(resta())) {
            const Alcance a = respostaDoServidor(s, resta());
            s.abort();
            return a;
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

namespace {
// The host as the sentences name it.
QString hostVisto(const AliasConfig& cfg)
{
    return cfg.host.isEmpty() ? QStringLiteral("localhost") : cfg.host;
}

// Where the connection's parts are set: the alias file, and, with `senha`, where the password comes
// from (typed at start, or the password file); the alias file is never said to hold the password.
Mensagem ondeSeDefine(bool senha)
{
    const QString aliases = QDir::toNativeSeparators(aliasFile());
    if (!senha)
        return Mensagem("O servidor (host), a porta (port), o banco (database) e o usuário (user) ficam no arquivo "
                        "\"%1\".")
            .arg(aliases);
    return Mensagem("A senha é digitada quando o programa a pede ao iniciar, ou fica guardada no arquivo de senhas "
                    "\"%1\"; o servidor (host), a porta (port), o banco (database) e o usuário (user) ficam no "
                    "arquivo \"%2\".")
        .arg(arquivoSenhas())
        .arg(aliases);
}

// A sentence and where the connection's parts are set.
Mensagem comOndeSeDefine(const Mensagem& frase, bool senha)
{
    return Mensagem("%1 %2").parte(frase).parte(ondeSeDefine(senha));
}
} // namespace

QString arquivoSenhas()
{
    const QString doAmbiente = qEnvironmentVariable("PGPASSFILE");
    return QDir::toNativeSeparators(doAmbiente.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : doAmbiente);
}

Mensagem fraseConexaoRecusada(const AliasConfig& cfg, Alcance alcance)
{
    const QString host = hostVisto(cfg);
    const QString aliases = QDir::toNativeSeparators(aliasFile());
    switch (alcance) {
    case Alcance::Aceita:
        return comOndeSeDefine(Mensagem("O servidor do banco de dados em %1:%2 recusou a conexão do usuário \"%3\" ao "
                                        "banco \"%4\". Peça ao administrador do servidor que permita essa conexão.")
                                   .arg(host)
                                   .arg(cfg.port)
                                   .arg(cfg.user)
                                   .arg(cfg.database),
                               false);
    case Alcance::NaoEServidor:
        return Mensagem("Nenhum servidor de banco de dados responde em %1:%2: o que atende nesse endereço é outro "
                        "serviço. Verifique a porta (port) do servidor no arquivo \"%3\".")
            .arg(host)
            .arg(cfg.port)
            .arg(aliases);
    case Alcance::Calada:
        // A server whose processes stopped and another program on its port that waits silently for
        // a request of its own (a web server) answer alike: both are named.
        return Mensagem("O servidor em %1:%2 aceitou a conexão, mas não respondeu a tempo: o servidor do banco de dados "
                        "pode estar parado ou sobrecarregado, ou outro programa ocupa esse endereço e porta. Verifique o "
                        "servidor e os valores host e port do arquivo \"%3\".")
            .arg(host)
            .arg(cfg.port)
            .arg(aliases);
    case Alcance::Recusada:
    case Alcance::EnderecoDesconhecido:
    case Alcance::SemRota:
    case Alcance::SemResposta:
    case Alcance::Outra:
        break;
    }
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
    default:
        motivo = QStringLiteral("a rede não permitiu a conexão");
        break;
    }
    return Mensagem("O servidor do banco de dados não está no ar ou não pode ser alcançado em %1:%2 (%3). Verifique se "
                    "o servidor está no ar e se o arquivo \"%4\" aponta para ele (host e port).")
        .arg(host)
        .arg(cfg.port)
        .termo(motivo)
        .arg(aliases);
}

Mensagem fraseLoginRecusado(const AliasConfig& cfg, const QString& codigo, bool senhaDoArquivo)
{
    const QString host = hostVisto(cfg);
    if (codigo == QLatin1String("28P01")) {
        if (senhaDoArquivo)
            return comOndeSeDefine(Mensagem("O servidor do banco de dados em %1:%2 recusou a senha do usuário \"%3\" "
                                            "guardada no arquivo de senhas \"%4\". Corrija a senha nesse arquivo, ou "
                                            "tire-a dele para que o programa a peça ao iniciar.")
                                       .arg(host)
                                       .arg(cfg.port)
                                       .arg(cfg.user)
                                       .arg(arquivoSenhas()),
                                   false);
        return comOndeSeDefine(Mensagem("O servidor do banco de dados em %1:%2 recusou a senha do usuário \"%3\".")
                                   .arg(host)
                                   .arg(cfg.port)
                                   .arg(cfg.user),
                               true);
    }
    if (codigo == QLatin1String("3D000"))
        return Mensagem("O servidor do banco de dados em %1:%2 não tem o banco \"%3\". Verifique o nome do banco "
                        "(database) no arquivo \"%4\".")
            .arg(host)
            .arg(cfg.port)
            .arg(cfg.database)
            .arg(QDir::toNativeSeparators(aliasFile()));
    return comOndeSeDefine(Mensagem("O servidor do banco de dados em %1:%2 recusou a conexão do usuário \"%3\" ao banco "
                                    "\"%4\" (código %5). Peça ao administrador do servidor que permita essa conexão.")
                               .arg(host)
                               .arg(cfg.port)
                               .arg(cfg.user)
                               .arg(cfg.database)
                               .arg(codigo),
                           false);
}

Mensagem fraseSemSenha(const AliasConfig& cfg)
{
    return comOndeSeDefine(Mensagem("O servidor do banco de dados em %1:%2 pede a senha do usuário \"%3\", e nenhuma "
                                    "foi dada.")
                               .arg(hostVisto(cfg))
                               .arg(cfg.port)
                               .arg(cfg.user),
                           true);
}

MotivoSenha motivoSenha(const OpenResult& r)
{
    if (!r.passwordRefused)
        return MotivoSenha::Pedida;
    return r.senhaDoArquivo ? MotivoSenha::GuardadaRecusada : MotivoSenha::DigitadaRecusada;
}

Mensagem perguntaSenha(const AliasConfig& cfg, MotivoSenha motivo)
{
    switch (motivo) {
    case MotivoSenha::DigitadaRecusada:
        return Mensagem("O servidor do banco de dados em %1:%2 recusou a senha digitada para o usuário \"%3\". Digite "
                        "a senha de novo:")
            .arg(hostVisto(cfg))
            .arg(cfg.port)
            .arg(cfg.user);
    case MotivoSenha::GuardadaRecusada:
        return Mensagem("O servidor do banco de dados em %1:%2 recusou a senha do usuário \"%3\" guardada no arquivo "
                        "de senhas \"%4\". Digite a senha:")
            .arg(hostVisto(cfg))
            .arg(cfg.port)
            .arg(cfg.user)
            .arg(arquivoSenhas());
    case MotivoSenha::Pedida:
        break;
    }
    return Mensagem("O servidor do banco de dados em %1:%2 pede a senha do usuário \"%3\":")
        .arg(hostVisto(cfg))
        .arg(cfg.port)
        .arg(cfg.user);
}

bool reabreConexao(QSqlDatabase db)
{
    if (!isServer(db))
        return db.isOpen();
    esqueceConexao(db.connectionName());
    // The server is asked first: one that does not answer keeps the action no longer than the
    // attempt's wait (the driver's own open would wait its connection time-out).
    EnderecoServidor e;
    e.host = db.hostName();
    e.port = db.port() > 0 ? db.port() : 5432;
    e.database = db.databaseName();
    e.user = db.userName();
    e.password = db.password();
    const std::optional<RespostaServidor> resposta = tentaConexaoEsperada(db.connectionName(), e);
    if (!resposta)
        throw DbError(fraseFalha(db, Falha::Desistencia), {}, Falha::Desistencia,
                      QStringLiteral("a nova conexão com o servidor foi abandonada pelo usuário"));
    const RespostaServidor::Estado estado = resposta->estado;
    if (estado != RespostaServidor::Estado::Aceita && estado != RespostaServidor::Estado::Lenta)
        return false;
    // The driver's own opening (its handshake and first statements) is waited for the same way.
    switch (abreConexao(db)) {
    case FimAbertura::Aberta:
        break;
    case FimAbertura::Falhou:
        return false;
    case FimAbertura::Desistiu:
        throw DbError(fraseFalha(db, Falha::Desistencia), {}, Falha::Desistencia,
                      QStringLiteral("a nova conexão com o servidor foi abandonada pelo usuário"));
    }
    vigiaConexao(db);
    return true;
}

std::optional<Mensagem> avisoSomenteLeitura(const QSqlDatabase& db, std::optional<bool> servidorSoLeitura)
{
    if (isServer(db)) {
        if (!servidorSoLeitura) {
            try {
                servidorSoLeitura = scalar(db, QStringLiteral("SHOW transaction_read_only")).toString() == QLatin1String("on");
            } catch (const DbError&) {
                // Not known: the start's next statement meets what failed and says it.
                servidorSoLeitura = false;
            }
        }
        if (*servidorSoLeitura)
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

namespace {
// The alias closed before it is opened again; false when an opening the user gave up still holds
// its connection (and waiting for it was given up too).
bool fechadoParaAbrir(const AliasConfig& cfg)
{
    closeAlias(cfg.alias);
    return !aberturaEmCurso(cfg.alias);
}
} // namespace

OpenResult openAlias(const AliasConfig& cfg, const QString& password)
{
    if (!fechadoParaAbrir(cfg))
        return abandonada();
    return cfg.isServer() ? openServer(cfg, password) : openSqlite(cfg);
}

OpenResult openAliasSondado(const AliasConfig& cfg, const QString& password)
{
    if (!cfg.isServer())
        return openAlias(cfg, password);
    if (!fechadoParaAbrir(cfg))
        return abandonada();
    const std::optional<RespostaServidor> esperada = tentaConexaoEsperada(cfg.alias, enderecoDe(cfg, password));
    if (!esperada)
        return abandonada();
    const RespostaServidor resposta = *esperada;
    // A busy server that answered is given the driver's own open.
    if (resposta.estado != RespostaServidor::Estado::Aceita && resposta.estado != RespostaServidor::Estado::Lenta)
        return recusaDoServidor(cfg, password, resposta);
    return openServer(cfg, password);
}

void closeAlias(const QString& alias)
{
    // What the session kept of the database goes with it.
    esqueceMemoria(alias);
    if (!QSqlDatabase::contains(alias))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(alias, false);
        if (isServer(db)) {
            esqueceConexao(alias);
            // An opening the user gave up is waited for: the connection is its until it ends. Given
            // up again, the connection is left to it (it closes what it opens).
            if (!esperaAberturaAnterior(db))
                return;
        }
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
