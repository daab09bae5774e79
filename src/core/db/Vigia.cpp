#include "db/Vigia.h"

#include "db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace vortiga::db {

namespace {

qint64 agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The client library's connection under a server connection; null for any other.
PGconn* conexaoPg(const QSqlDatabase& db)
{
    if (!db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The driver names the type as the compiler does ("pg_conn*"), or by its typedef.
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

// The address the socket `fd` is connected to, as the client library takes it (hostaddr); empty for
// a socket file.
QString enderecoDoPar(int fd)
{
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return {};
    char texto[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&a)->sin_addr, texto, sizeof texto);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&a)->sin6_addr, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

// The file a descriptor stands for: the socket of a connection is told from any later file that
// takes its number by it.
ino_t inodeDe(int fd)
{
    struct stat s {};
    if (::fstat(fd, &s) != 0 || !S_ISSOCK(s.st_mode))
        return 0;
    return s.st_ino;
}

struct Vigiada {
    int fd = -1;
    ino_t inode = 0;
    EnderecoServidor endereco;
    qint64 cortadaEm = 0;   // when the watch cut it (0: it did not)
    qint64 respondeuEm = 0; // when its server last answered the watch (0: never yet)
};

// The watch went with the program's other objects at its end: the connections closed after it are
// not looked for.
bool encerrada = false;

// The watch: the connections it watches and the thread that looks at them.
class Vigia {
public:
    static Vigia& instancia()
    {
        static Vigia v;
        return v;
    }

    ~Vigia()
    {
        encerrada = true;
        {
            const std::lock_guard trava(mutex_);
            fim_ = true;
        }
        condicao_.notify_all();
        if (linha_.joinable())
            linha_.join();
    }

    void vigia(const QString& nome, Vigiada v)
    {
        {
            const std::lock_guard trava(mutex_);
            conexoes_[nome] = std::move(v);
            if (!linha_.joinable())
                linha_ = std::thread([this] { corre(); });
        }
        iniciaPulso();
    }

    void esquece(const QString& nome)
    {
        const std::lock_guard trava(mutex_);
        conexoes_.erase(nome);
    }

    bool cortada(const QString& nome, int dentroDeMs)
    {
        const std::lock_guard trava(mutex_);
        const auto i = conexoes_.find(nome);
        if (i == conexoes_.end())
            return false;
        const qint64 quando = std::exchange(i->second.cortadaEm, 0);
        return quando != 0 && agoraMs() - quando < dentroDeMs;
    }

    // Whether the server of the connection `nome` answered the watch at `desdeMs` or later; true for
    // a connection the watch does not watch (nothing would cut it).
    bool respondeuDesde(const QString& nome, qint64 desdeMs)
    {
        const std::lock_guard trava(mutex_);
        const auto i = conexoes_.find(nome);
        return i == conexoes_.end() || i->second.respondeuEm >= desdeMs;
    }

private:
    // The interface's thread beats while its events run; without it (a program without an event
    // loop) it counts as kept from them all the time.
    void iniciaPulso()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (pulsoIniciado_ || !app || QThread::currentThread() != app->thread())
            return;
        pulsoIniciado_ = true;
        pulso_ = agoraMs();
        auto* t = new QTimer(app);
        t->setInterval(kIntervaloVigia * 2);
        QObject::connect(t, &QTimer::timeout, [this] { pulso_ = agoraMs(); });
        t->start();
    }

    bool interfaceOcupada() const
    {
        const qint64 p = pulso_;
        return p == 0 || agoraMs() - p >= kEsperaOcupado;
    }

    static QString chave(const EnderecoServidor& e)
    {
        return QStringList{e.host, e.hostaddr, QString::number(e.port), e.database, e.user, e.password}.join(QChar(0));
    }

    void corre()
    {
        std::unique_lock trava(mutex_);
        qint64 ultimaRodada = 0;
        while (!fim_) {
            condicao_.wait_for(trava, std::chrono::milliseconds(kIntervaloVigia));
            if (fim_)
                break;
            if (conexoes_.empty() || !interfaceOcupada() || agoraMs() - ultimaRodada < kEsperaOcupado)
                continue;
            // The servers of the connections as they are now, asked with the lock released.
            const std::map<QString, Vigiada> vistas = conexoes_;
            QHash<QString, EnderecoServidor> servidores;
            for (const auto& [nome, v] : vistas)
                servidores.insert(chave(v.endereco), v.endereco);
            trava.unlock();
            QHash<QString, bool> calados;
            for (auto i = servidores.cbegin(); i != servidores.cend(); ++i) {
                const qint64 inicio = agoraMs();
                const RespostaServidor r = tentaConexao(i.value(), kEsperaVigia);
                const bool calado = r.calado();
                calados.insert(i.key(), calado);
                if (calado)
                    // For the developer: which server, and how long it was waited for.
                    qWarning("the database server at %s:%d did not answer within %lld ms: its connections are cut",
                             qPrintable(i.value().hostaddr.isEmpty() ? i.value().host : i.value().hostaddr),
                             i.value().port, agoraMs() - inicio);
            }
            trava.lock();
            for (const auto& [nome, v] : vistas) {
                if (!calados.value(chave(v.endereco))) {
                    // It answers: a statement it has not answered is the user's to wait for or give up.
                    if (const auto i = conexoes_.find(nome); i != conexoes_.end())
                        i->second.respondeuEm = agoraMs();
                    continue;
                }
                // Only the socket that was asked about: a connection opened again meanwhile has
                // another one, and a number taken by another file is not cut.
                const auto i = conexoes_.find(nome);
                if (i == conexoes_.end() || i->second.fd != v.fd || i->second.inode != v.inode ||
                    inodeDe(v.fd) != v.inode)
                    continue;
                ::shutdown(v.fd, SHUT_RDWR);
                i->second.cortadaEm = agoraMs();
            }
            ultimaRodada = agoraMs();
        }
    }

    std::mutex mutex_;
    std::condition_variable condicao_;
    std::thread linha_;
    bool fim_ = false;
    std::map<QString, Vigiada> conexoes_;
    std::atomic<qint64> pulso_{0};
    bool pulsoIniciado_ = false; // the interface's thread only
};

AvisoEspera& aviso()
{
    static AvisoEspera a;
    return a;
}

} // namespace

void vigiaConexao(const QSqlDatabase& db)
{
    PGconn* c = conexaoPg(db);
    if (!c || PQstatus(c) != CONNECTION_OK)
        return;
    Vigiada v;
    v.fd = PQsocket(c);
    v.inode = inodeDe(v.fd);
    if (v.fd < 0 || v.inode == 0)
        return;
    v.endereco.host = db.hostName();
    v.endereco.hostaddr = enderecoDoPar(v.fd);
    v.endereco.port = db.port() > 0 ? db.port() : 5432;
    v.endereco.database = db.databaseName();
    v.endereco.user = db.userName();
    v.endereco.password = db.password();
    if (!encerrada)
        Vigia::instancia().vigia(db.connectionName(), std::move(v));
}

void esqueceConexao(const QString& nome)
{
    if (!encerrada)
        Vigia::instancia().esquece(nome);
}

bool cortadaPeloVigia(const QSqlDatabase& db, int dentroDeMs)
{
    return !encerrada && Vigia::instancia().cortada(db.connectionName(), dentroDeMs);
}

void marcaEspera()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !aviso() || QThread::currentThread() != app->thread())
        return;
    static bool esperando = false;
    if (esperando)
        return;
    esperando = true;
    const AvisoEspera a = aviso();
    a(true);
    QTimer::singleShot(0, app, [a] {
        esperando = false;
        a(false);
    });
}

AvisoEspera defineAvisoEspera(AvisoEspera novo)
{
    return std::exchange(aviso(), std::move(novo));
}

namespace {

PerguntaEspera& pergunta()
{
    static PerguntaEspera p;
    return p;
}

// The thread on which a statement of the interface's thread runs while that thread waits for it and
// asks the user.
class Executor {
public:
    static Executor& instancia()
    {
        static Executor e;
        return e;
    }

    ~Executor()
    {
        {
            const std::lock_guard trava(mutex_);
            fim_ = true;
        }
        inicio_.notify_all();
        if (linha_.joinable())
            linha_.join();
    }

    void inicia(std::function<void()> comando)
    {
        const std::lock_guard trava(mutex_);
        if (!linha_.joinable())
            linha_ = std::thread([this] { corre(); });
        comando_ = std::move(comando);
        feito_ = false;
        erro_ = nullptr;
        inicio_.notify_all();
    }

    // Waits for the statement until `ate`; true once it has ended.
    bool espera(std::chrono::steady_clock::time_point ate)
    {
        std::unique_lock trava(mutex_);
        return fimComando_.wait_until(trava, ate, [this] { return feito_; });
    }

    void esperaSempre()
    {
        std::unique_lock trava(mutex_);
        fimComando_.wait(trava, [this] { return feito_; });
    }

    bool feito()
    {
        const std::lock_guard trava(mutex_);
        return feito_;
    }

    // What the statement threw, once it has ended.
    std::exception_ptr erro()
    {
        const std::lock_guard trava(mutex_);
        return erro_;
    }

private:
    void corre()
    {
        std::unique_lock trava(mutex_);
        for (;;) {
            inicio_.wait(trava, [this] { return fim_ || comando_; });
            if (fim_)
                return;
            const std::function<void()> comando = std::exchange(comando_, nullptr);
            trava.unlock();
            std::exception_ptr erro;
            try {
                comando();
            } catch (...) {
                erro = std::current_exception();
            }
            trava.lock();
            erro_ = erro;
            feito_ = true;
            fimComando_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable inicio_, fimComando_;
    std::thread linha_;
    std::function<void()> comando_;
    bool feito_ = true;
    bool fim_ = false;
    std::exception_ptr erro_;
};

// Asks the server to cancel the statement of the connection `cancelamento` stands for, on a thread
// of its own: a server that stops answering meanwhile holds that thread, never the interface.
void cancelaNoServidor(PGcancel* cancelamento)
{
    if (!cancelamento)
        return;
    std::thread([cancelamento] {
        char erro[256] = {};
        (void)PQcancel(cancelamento, erro, sizeof erro);
        PQfreeCancel(cancelamento);
    }).detach();
}

} // namespace

PerguntaEspera definePerguntaEspera(PerguntaEspera nova)
{
    return std::exchange(pergunta(), std::move(nova));
}

FimEspera esperaServidor(const QSqlDatabase& db, const std::function<void()>& comando)
{
    QCoreApplication* app = QCoreApplication::instance();
    PGconn* conexao = conexaoPg(db);
    if (!pergunta() || encerrada || !app || QThread::currentThread() != app->thread() || !conexao ||
        PQstatus(conexao) != CONNECTION_OK) {
        comando();
        return FimEspera::Respondida;
    }
    // The connection whose statement the interface's thread waits for (the question's events may
    // ask for another statement meanwhile).
    static QString emEspera;
    const QString nome = db.connectionName();
    if (!emEspera.isNull()) {
        if (emEspera == nome)
            throw DbError(fraseFalha(db, Falha::Ocupado), {}, Falha::Ocupado,
                          QStringLiteral("um comando já espera o servidor nesta conexão"));
        comando();
        return FimEspera::Respondida;
    }
    emEspera = nome;
    struct Libera {
        ~Libera() { emEspera = QString(); }
    } libera;

    PGcancel* cancelamento = PQgetCancel(conexao);
    Executor& executor = Executor::instancia();
    executor.inicia(comando);
    const auto inicio = std::chrono::steady_clock::now();
    const qint64 inicioMs = agoraMs();
    qint64 proxima = kEsperaPergunta;
    FimEspera fim = FimEspera::Respondida;
    for (;;) {
        if (executor.espera(inicio + std::chrono::milliseconds(proxima)))
            break;
        // Only a server that answered the watch since the wait began is asked about: one that does
        // not answer it is cut by it.
        if (!Vigia::instancia().respondeuDesde(nome, inicioMs)) {
            proxima += kIntervaloVigia;
            continue;
        }
        const qint64 esperou = agoraMs() - inicioMs;
        const bool continua = pergunta()(int((esperou + 500) / 1000), [&executor] { return executor.feito(); });
        if (executor.feito())
            break;
        if (continua) {
            marcaEspera();
            proxima = 2 * (agoraMs() - inicioMs);
            continue;
        }
        // Given up: the server is asked to cancel the statement; one that does not end it at once
        // (its process stopped) has its connection cut, so that nothing waits for it.
        cancelaNoServidor(std::exchange(cancelamento, nullptr));
        if (executor.espera(std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaCancelamento))) {
            fim = FimEspera::Cancelada;
            break;
        }
        ::shutdown(PQsocket(conexao), SHUT_RDWR);
        executor.esperaSempre();
        esqueceConexao(nome);
        QSqlDatabase(db).close();
        fim = FimEspera::Cortada;
        break;
    }
    if (cancelamento)
        PQfreeCancel(cancelamento);
    if (const std::exception_ptr erro = executor.erro())
        std::rethrow_exception(erro);
    return fim;
}

} // namespace vortiga::db
