#include "db/Vigia.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    qint64 cortadaEm = 0; // when the watch cut it (0: it did not)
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
                if (!calados.value(chave(v.endereco)))
                    continue;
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

} // namespace vortiga::db
