#include "db/Vigia.h"

#include "db/ComandoServidor.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <optional>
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

PGconn* conexaoPg(const QSqlDatabase& db)
{
    return conexaoServidor(db);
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

    // A statement of the interface's thread is waited for from `desdeMs` on (0: none is): the
    // interface's events may run meanwhile, but it waits as if kept from them.
    void esperaDesde(qint64 desdeMs) { esperaDesde_ = desdeMs; }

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
        const qint64 e = esperaDesde_;
        return p == 0 || agoraMs() - p >= kEsperaOcupado || (e != 0 && agoraMs() - e >= kEsperaOcupado);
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
            // A server that answered the attempt's first request and then did not finish it within
            // the watch's wait (busy, or stopped while it was being asked) is asked again at once,
            // not after the pause between rounds: one stopped then is found so within the bound.
            bool lento = false;
            for (auto i = servidores.cbegin(); i != servidores.cend(); ++i) {
                const qint64 inicio = agoraMs();
                const RespostaServidor r = tentaConexao(i.value(), kEsperaVigia, kEsperaVigia);
                lento = lento || r.estado == RespostaServidor::Estado::Lenta;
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
            ultimaRodada = lento ? 0 : agoraMs();
        }
    }

    std::mutex mutex_;
    std::condition_variable condicao_;
    std::thread linha_;
    bool fim_ = false;
    std::map<QString, Vigiada> conexoes_;
    std::atomic<qint64> pulso_{0};
    std::atomic<qint64> esperaDesde_{0};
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

namespace {

// The interface's thread runs its events while it waits for a statement (esperaServidor).
bool esperandoComEventos = false;

// What the interface was told as the database action began: it is told the end once the events run
// again after the action, not those run while it waits for a statement.
struct Marca {
    bool marcada = false;
    bool gravou = false; // a transaction of the action was committed
    bool fimAdiado = false;
    qint64 inicio = 0; // when the action began
    AvisoEspera aviso;
};
Marca& marca()
{
    static Marca m;
    return m;
}

void fimDaMarca()
{
    Marca& m = marca();
    if (!m.marcada)
        return;
    if (esperandoComEventos) {
        m.fimAdiado = true;
        return;
    }
    m.marcada = false;
    const AvisoEspera a = std::exchange(m.aviso, nullptr);
    if (a)
        a(false);
}

} // namespace

void marcaEspera()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !aviso() || QThread::currentThread() != app->thread())
        return;
    Marca& m = marca();
    if (m.marcada)
        return;
    m.marcada = true;
    m.gravou = false;
    m.inicio = agoraMs();
    m.aviso = aviso();
    m.aviso(true);
    QTimer::singleShot(0, app, [] { fimDaMarca(); });
}

void marcaGravacao()
{
    if (marca().marcada)
        marca().gravou = true;
}

bool gravouNaAcao()
{
    return marca().marcada && marca().gravou;
}

AvisoEspera defineAvisoEspera(AvisoEspera novo)
{
    return std::exchange(aviso(), std::move(novo));
}

namespace {

EsperaInterface& interfaceEspera()
{
    static EsperaInterface e;
    return e;
}

// The thread on which a statement of the interface's thread runs while that thread waits for it.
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
        contexto_ = nullptr;
        aviso_ = nullptr;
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

    // `aviso` is called on the thread of `contexto`, as a queued call of it, once the statement has
    // ended (at once when it has); a later call replaces it; nullptr: nothing is.
    void aoTerminar(QObject* contexto, std::function<void()> aviso)
    {
        const std::lock_guard trava(mutex_);
        if (feito_) {
            if (contexto && aviso)
                QMetaObject::invokeMethod(contexto, std::move(aviso), Qt::QueuedConnection);
            return;
        }
        contexto_ = contexto;
        aviso_ = std::move(aviso);
    }

    // Cuts the socket `fd` of the statement's connection unless the statement has ended: while it
    // runs, its connection (and so the socket) is still open. True when it cut it.
    bool corta(int fd)
    {
        const std::lock_guard trava(mutex_);
        if (feito_ || fd < 0)
            return false;
        ::shutdown(fd, SHUT_RDWR);
        return true;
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
            // Told while the lock is held: whoever set it clears it (under the lock) before its
            // object goes, and a call queued for an object that goes is dropped with it.
            if (contexto_ && aviso_)
                QMetaObject::invokeMethod(contexto_, std::exchange(aviso_, nullptr), Qt::QueuedConnection);
            contexto_ = nullptr;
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
    QObject* contexto_ = nullptr;
    std::function<void()> aviso_;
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

// The server of a connection as the user knows it: host and port (a local socket's folder, or
// "localhost", when the connection names no host).
QString nomeServidor(const QSqlDatabase& db)
{
    const QString host = db.hostName().isEmpty() ? QStringLiteral("localhost") : db.hostName();
    return QStringLiteral("%1:%2").arg(host).arg(db.port() > 0 ? db.port() : 5432);
}

// A statement of the interface's thread on the executor, as the interface is shown it.
class EsperaEmCurso final : public Espera {
public:
    EsperaEmCurso(Executor& executor, const QSqlDatabase& db, PGcancel* cancelamento, int fd)
        : executor_(executor), nome_(db.connectionName()), servidor_(nomeServidor(db)), inicio_(agoraMs()),
          cancelamento_(cancelamento), fd_(fd)
    {
    }
    ~EsperaEmCurso() override
    {
        executor_.aoTerminar(nullptr, nullptr);
        if (corte_.joinable())
            corte_.join();
        if (cancelamento_)
            PQfreeCancel(cancelamento_);
    }
    EsperaEmCurso(const EsperaEmCurso&) = delete;
    EsperaEmCurso& operator=(const EsperaEmCurso&) = delete;

    bool terminou() const override { return executor_.feito(); }
    qint64 decorridoMs() const override { return agoraMs() - inicio_; }
    QString servidor() const override { return servidor_; }
    bool servidorResponde() const override
    {
        return !encerrada && Vigia::instancia().respondeuDesde(nome_, inicio_);
    }
    void desiste() override
    {
        if (desistiu_ || executor_.feito())
            return;
        desistiu_ = true;
        // The server is asked to cancel the statement; one that does not end it at once (its process
        // stopped) has its connection cut, so that nothing waits for it.
        cancelaNoServidor(std::exchange(cancelamento_, nullptr));
        corte_ = std::thread([this] {
            if (!executor_.espera(std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaCancelamento)))
                cortada_ = executor_.corta(fd_);
        });
    }
    bool desistiu() const override { return desistiu_; }
    void aoTerminar(QObject* contexto, std::function<void()> aviso) override
    {
        executor_.aoTerminar(contexto, std::move(aviso));
    }

    // Once the statement has ended: its connection was cut after the user gave up.
    bool cortada()
    {
        if (corte_.joinable())
            corte_.join();
        return cortada_;
    }

private:
    Executor& executor_;
    QString nome_;
    QString servidor_;
    qint64 inicio_;
    PGcancel* cancelamento_;
    int fd_;
    bool desistiu_ = false;
    std::thread corte_;
    std::atomic<bool> cortada_{false};
};

} // namespace

EsperaInterface defineEsperaInterface(EsperaInterface nova)
{
    return std::exchange(interfaceEspera(), std::move(nova));
}

bool esperaEmCurso()
{
    return esperandoComEventos;
}

namespace {

// The connection whose statement (or connection attempt) the interface's thread waits for: its
// events may ask for another statement meanwhile.
QString& emEspera()
{
    static QString nome;
    return nome;
}

// What a thread of its own runs for esperaTarefa, kept while the call runs, which may outlive the
// wait.
struct EstadoTarefa {
    std::mutex mutex;
    std::condition_variable fim;
    bool feito = false;
    // The user gave up: the call is no longer heard (it may look, and do less).
    bool desistiu = false;
    // The call has come to where a give-up is no longer taken: it ends in a moment, heard.
    bool decidido = false;
    QObject* contexto = nullptr;
    std::function<void()> aviso;

    void terminou()
    {
        {
            const std::lock_guard trava(mutex);
            feito = true;
            if (contexto && aviso)
                QMetaObject::invokeMethod(contexto, std::exchange(aviso, nullptr), Qt::QueuedConnection);
            contexto = nullptr;
        }
        fim.notify_all();
    }
    void esperaFim()
    {
        std::unique_lock trava(mutex);
        fim.wait(trava, [this] { return feito; });
    }
};

class EsperaTarefa final : public Espera {
public:
    EsperaTarefa(std::shared_ptr<EstadoTarefa> estado, QString servidor)
        : estado_(std::move(estado)), servidor_(std::move(servidor)), inicio_(agoraMs())
    {
    }
    ~EsperaTarefa() override
    {
        const std::lock_guard trava(estado_->mutex);
        estado_->contexto = nullptr;
        estado_->aviso = nullptr;
    }
    EsperaTarefa(const EsperaTarefa&) = delete;
    EsperaTarefa& operator=(const EsperaTarefa&) = delete;

    bool feito() const
    {
        const std::lock_guard trava(estado_->mutex);
        return estado_->feito;
    }
    bool terminou() const override { return desistiu_ || feito(); }
    qint64 decorridoMs() const override { return agoraMs() - inicio_; }
    QString servidor() const override { return servidor_; }
    bool servidorResponde() const override { return false; }
    void desiste() override
    {
        const std::lock_guard trava(estado_->mutex);
        if (desistiu_ || estado_->feito || estado_->decidido)
            return;
        desistiu_ = true;
        estado_->desistiu = true;
        // The wait ends at once: whoever waits for its end is told.
        if (estado_->contexto && estado_->aviso)
            QMetaObject::invokeMethod(estado_->contexto, std::exchange(estado_->aviso, nullptr), Qt::QueuedConnection);
        estado_->contexto = nullptr;
    }
    bool desistiu() const override { return desistiu_; }
    void aoTerminar(QObject* contexto, std::function<void()> aviso) override
    {
        const std::lock_guard trava(estado_->mutex);
        if (estado_->feito || desistiu_) {
            if (contexto && aviso)
                QMetaObject::invokeMethod(contexto, std::move(aviso), Qt::QueuedConnection);
            return;
        }
        estado_->contexto = contexto;
        estado_->aviso = std::move(aviso);
    }

private:
    std::shared_ptr<EstadoTarefa> estado_;
    QString servidor_;
    qint64 inicio_;
    bool desistiu_ = false;
};

// Marks the interface's thread as running its events while it waits (the events run meanwhile
// tell the action's end no sooner than the action ends).
struct ComEventos {
    ComEventos() { esperandoComEventos = true; }
    ~ComEventos()
    {
        esperandoComEventos = false;
        if (std::exchange(marca().fimAdiado, false))
            if (QCoreApplication* a = QCoreApplication::instance())
                QTimer::singleShot(0, a, [] { fimDaMarca(); });
    }
    ComEventos(const ComEventos&) = delete;
    ComEventos& operator=(const ComEventos&) = delete;
};

// The interface shows the wait `espera` until it ends; a failure to show it leaves the rest of the
// wait to the caller.
void mostraEspera(Espera& espera)
{
    const ComEventos comEventos;
    try {
        const EsperaInterface interface = interfaceEspera();
        interface(espera);
    } catch (...) {
        qWarning("the wait for the database could not be shown");
    }
}

} // namespace

bool conexaoEmEspera(const QSqlDatabase& db)
{
    // Only the interface's thread waits so, and only it is asked about.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    return !emEspera().isNull() && emEspera() == db.connectionName();
}

namespace {

// Whether a call waited for here runs on a thread of its own while the interface shows the wait.
bool tarefaComEventos()
{
    QCoreApplication* app = QCoreApplication::instance();
    return interfaceEspera() && !encerrada && app && QThread::currentThread() == app->thread() && emEspera().isNull();
}

// Runs `tarefa` on a thread of its own, which tells `estado` its end, while the interface shows the
// wait for it (tarefaComEventos()); false when the user gave up.
bool esperaComJanela(const QString& conexao, const QString& servidor, const std::shared_ptr<EstadoTarefa>& estado,
                       std::function<void()> tarefa)
{
    // The action's waits show from their first round trip.
    marcaEspera();
    emEspera() = conexao.isNull() ? QStringLiteral("") : conexao;
    struct Libera {
        ~Libera() { emEspera() = QString(); }
    } libera;
    std::thread([estado, tarefa = std::move(tarefa)] {
        tarefa();
        estado->terminou();
    }).detach();
    EsperaTarefa espera(estado, servidor);
    mostraEspera(espera);
    if (!espera.terminou()) {
        // Not shown to its end: waited for as a call.
        while (!espera.feito())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !espera.desistiu();
}

// The connections being opened (abreConexao), by name, each with its opening's state.
struct Aberturas {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<EstadoTarefa>> porNome;
};
Aberturas& aberturas()
{
    static Aberturas a;
    return a;
}

// The opening of the connection named `conexao` that still runs; none when none does.
std::shared_ptr<EstadoTarefa> aberturaDe(const QString& conexao)
{
    Aberturas& a = aberturas();
    const std::lock_guard trava(a.mutex);
    return a.porNome.value(conexao);
}

} // namespace

bool esperaTarefa(const QString& conexao, const QString& servidor, std::function<void()> tarefa)
{
    if (!tarefaComEventos()) {
        tarefa();
        return true;
    }
    return esperaComJanela(conexao, servidor, std::make_shared<EstadoTarefa>(), std::move(tarefa));
}

bool aberturaEmCurso(const QString& conexao)
{
    return aberturaDe(conexao) != nullptr;
}

bool esperaAberturaAnterior(const QSqlDatabase& db)
{
    const std::shared_ptr<EstadoTarefa> anterior = aberturaDe(db.connectionName());
    if (!anterior)
        return true;
    return esperaTarefa(db.connectionName(), nomeServidor(db), [anterior] { anterior->esperaFim(); });
}

FimAbertura abreConexao(const QSqlDatabase& db)
{
    const QString nome = db.connectionName();
    auto estado = std::make_shared<EstadoTarefa>();
    std::shared_ptr<EstadoTarefa> anterior;
    {
        Aberturas& a = aberturas();
        const std::lock_guard trava(a.mutex);
        anterior = std::exchange(a.porNome[nome], estado);
    }
    auto aberta = std::make_shared<std::atomic<bool>>(false);
    // On copies: the connection's own object is this opening's until it ends.
    auto tarefa = [db, nome, estado, anterior, aberta] {
        // An opening given up earlier ends first: the connection is its until then.
        if (anterior)
            anterior->esperaFim();
        QSqlDatabase conexao(db);
        conexao.close();
        bool desistiu = false;
        {
            const std::lock_guard trava(estado->mutex);
            desistiu = estado->desistiu;
        }
        bool ok = !desistiu && conexao.open();
        {
            const std::lock_guard trava(estado->mutex);
            desistiu = estado->desistiu;
            estado->decidido = true;
        }
        // Given up meanwhile: what it opened is closed, unheard.
        if (desistiu && ok) {
            conexao.close();
            ok = false;
        }
        *aberta = ok;
        Aberturas& a = aberturas();
        const std::lock_guard trava(a.mutex);
        if (a.porNome.value(nome) == estado)
            a.porNome.remove(nome);
    };
    if (!tarefaComEventos()) {
        tarefa();
        estado->terminou();
        return *aberta ? FimAbertura::Aberta : FimAbertura::Falhou;
    }
    if (!esperaComJanela(nome, nomeServidor(db), estado, tarefa))
        return FimAbertura::Desistiu;
    return *aberta ? FimAbertura::Aberta : FimAbertura::Falhou;
}

namespace {

// The embedded database's write lock, tried again from a timer of the interface's thread.
class EsperaBloqueio final : public Espera {
public:
    EsperaBloqueio(const QSqlDatabase& db, const std::function<bool()>& tenta, int limiteMs)
        : arquivo_(db.databaseName()), tenta_(tenta), limite_(limiteMs), inicio_(agoraMs())
    {
        relogio_.setInterval(kIntervaloBloqueio);
        QObject::connect(&relogio_, &QTimer::timeout, &relogio_, [this] { tentaDeNovo(); });
        relogio_.start();
    }
    EsperaBloqueio(const EsperaBloqueio&) = delete;
    EsperaBloqueio& operator=(const EsperaBloqueio&) = delete;

    FimBloqueio fim() const { return fim_.value_or(FimBloqueio::Esgotado); }
    bool terminou() const override { return fim_.has_value(); }
    qint64 decorridoMs() const override { return agoraMs() - inicio_; }
    QString servidor() const override { return arquivo_; }
    bool servidorResponde() const override { return false; }
    void desiste() override
    {
        if (!fim_)
            termina(FimBloqueio::Desistiu);
    }
    bool desistiu() const override { return fim_ == FimBloqueio::Desistiu; }
    void aoTerminar(QObject* contexto, std::function<void()> aviso) override
    {
        contexto_ = contexto;
        aviso_ = std::move(aviso);
        if (fim_)
            avisa();
    }
    bool arquivo() const override { return true; }

private:
    void tentaDeNovo()
    {
        if (fim_)
            return;
        if (tenta_())
            termina(FimBloqueio::Feito);
        else if (limite_ >= 0 && decorridoMs() >= limite_)
            termina(FimBloqueio::Esgotado);
    }
    void termina(FimBloqueio f)
    {
        fim_ = f;
        relogio_.stop();
        avisa();
    }
    void avisa()
    {
        if (contexto_ && aviso_)
            QMetaObject::invokeMethod(contexto_, std::exchange(aviso_, nullptr), Qt::QueuedConnection);
        contexto_ = nullptr;
    }

    QString arquivo_;
    const std::function<bool()>& tenta_;
    int limite_;
    qint64 inicio_;
    QTimer relogio_;
    std::optional<FimBloqueio> fim_;
    QPointer<QObject> contexto_;
    std::function<void()> aviso_;
};

} // namespace

bool bloqueioComEventos()
{
    QCoreApplication* app = QCoreApplication::instance();
    return interfaceEspera() && !encerrada && app && QThread::currentThread() == app->thread() &&
           emEspera().isNull();
}

FimBloqueio esperaBloqueio(const QSqlDatabase& db, const std::function<bool()>& tenta, int limiteMs)
{
    if (tenta())
        return FimBloqueio::Feito;
    if (!bloqueioComEventos())
        return FimBloqueio::Esgotado;
    emEspera() = db.connectionName();
    struct Libera {
        ~Libera() { emEspera() = QString(); }
    } libera;
    EsperaBloqueio espera(db, tenta, limiteMs);
    mostraEspera(espera);
    // Not shown to its end: tried as a call until it ends.
    while (!espera.terminou()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kIntervaloBloqueio));
        if (tenta())
            return FimBloqueio::Feito;
        if (limiteMs >= 0 && espera.decorridoMs() >= limiteMs)
            return FimBloqueio::Esgotado;
    }
    return espera.fim();
}

FimEspera esperaServidor(const QSqlDatabase& db, const std::function<void()>& comando)
{
    QCoreApplication* app = QCoreApplication::instance();
    PGconn* conexao = conexaoPg(db);
    if (!interfaceEspera() || encerrada || !app || QThread::currentThread() != app->thread() || !conexao ||
        PQstatus(conexao) != CONNECTION_OK) {
        comando();
        return FimEspera::Respondida;
    }
    const QString nome = db.connectionName();
    if (!emEspera().isNull()) {
        if (emEspera() == nome)
            throw DbError(fraseFalha(db, Falha::Ocupado), {}, Falha::Ocupado,
                          QStringLiteral("um comando já espera o servidor nesta conexão"));
        comando();
        return FimEspera::Respondida;
    }
    emEspera() = nome;
    struct Libera {
        ~Libera() { emEspera() = QString(); }
    } libera;

    Executor& executor = Executor::instancia();
    std::optional<EsperaEmCurso> espera;
    espera.emplace(executor, db, PQgetCancel(conexao), PQsocket(conexao));
    // Waited for as a call of the interface's thread, however its events run meanwhile: the watch
    // asks the server after its time.
    Vigia::instancia().esperaDesde(agoraMs());
    executor.inicia(comando);
    // Most statements end as a call; those of an action that has run for a while wait with the
    // events running from their start.
    const Marca& m = marca();
    const int semEventos = m.marcada && agoraMs() - m.inicio >= kEsperaAcao ? 0 : kEsperaSemEventos;
    if (semEventos == 0 || !executor.espera(std::chrono::steady_clock::now() + std::chrono::milliseconds(semEventos)))
        mostraEspera(*espera);
    executor.esperaSempre();
    Vigia::instancia().esperaDesde(0);
    FimEspera fim = FimEspera::Respondida;
    if (espera->desistiu())
        fim = espera->cortada() ? FimEspera::Cortada : FimEspera::Cancelada;
    espera.reset();
    if (fim == FimEspera::Cortada) {
        esqueceConexao(nome);
        QSqlDatabase(db).close();
    }
    if (const std::exception_ptr erro = executor.erro())
        std::rethrow_exception(erro);
    return fim;
}

} // namespace vortiga::db
