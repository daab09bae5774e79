#pragma once
// A relay on a port of the loopback address between the program and the test server: what one side
// sends, it passes to the other, from a thread of its own. Stopped (para()), it passes nothing on
// and takes no new connection, but keeps every connection open, as a server whose processes were
// stopped does (the system still takes new connections on its port); going on (segue()), it passes
// on what waited meanwhile, and ends the server's side of a connection the program closed. The test
// server, shared by the test programs, is never stopped itself.
//
// It can hold one exchange, as a server whose process stops at that moment: the program's request of
// the n-th exchange is not passed on (paraNaTroca), or the server's answer to it stops once its first
// row has gone through (paraAposPrimeiraLinha), until segue() or a time the test gives.
//
// With a latency, it passes on each piece a fixed time after it came, each way: a server reached
// over a network. It counts what went through, as the network sees it (contagem()): the round trips
// (each exchange of a connection: what the program sends until the server answers, and the answer),
// the connections, and the statements the program's requests carry (read from the server's
// protocol: a simple query, or an execute of the extended protocol; the driver's own PREPARE and
// DEALLOCATE are round trips, not statements), with their texts when asked (registraTextos()).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vortiga::teste {

class Retransmissor {
public:
    // What went through since the relay began or was last zeroed (zera()).
    struct Contagem {
        int trocas = 0;     // round trips: a request of the program and the server's answer
        // The round trips of each connection, by the port of the program's end of it: those of one
        // connection, without the server's other connections opened meanwhile (the watch's
        // attempts, which wait beside the program's statements, not before them).
        std::map<int, int> trocasDaConexao;
        int comandos = 0;   // statements the requests carried
        int conexoes = 0;   // connections the program opened
        QStringList textos; // the requests' texts, in order, when registraTextos() was asked
    };

    // Relays to the server at `endereco` (a numeric IPv4 address) : `porta`, each piece passed on
    // `latenciaMs` after it came (0: at once).
    Retransmissor(const QString& endereco, int porta, int latenciaMs = 0) : latenciaMs_(latenciaMs)
    {
        destino_.sin_family = AF_INET;
        destino_.sin_port = htons(quint16(porta));
        if (::inet_pton(AF_INET, endereco.toLatin1().constData(), &destino_.sin_addr) != 1)
            return;
        escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(escuta_, 16) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        porta_ = ntohs(a.sin_port);
        linha_ = std::thread([this] { corre(); });
    }
    ~Retransmissor()
    {
        fim_ = true;
        if (linha_.joinable())
            linha_.join();
        for (const Par& p : pares_) {
            ::close(p.programa);
            ::close(p.servidor);
        }
        if (escuta_ >= 0)
            ::close(escuta_);
    }
    Retransmissor(const Retransmissor&) = delete;
    Retransmissor& operator=(const Retransmissor&) = delete;

    // Its port; 0 when it could not listen.
    int porta() const { return porta_; }
    // Stops; whatever happens, it goes on again after `ateMs` (a test that would otherwise wait for
    // ever fails on its own time instead).
    void para(int ateMs = 20000)
    {
        ateQuando_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ateMs);
        parado_ = true;
    }
    void segue()
    {
        parado_ = false;
        const std::lock_guard trava(mutex_);
        alvoTroca_ = alvoResposta_ = 0;
        trechoParada_.clear();
        ++liberacao_;
    }

    // The `n`-th exchange from the last zera() (as contagem() counts them) is held: its request is
    // not passed on, nor anything after it on its connection, until segue() or `ateMs`.
    void paraNaTroca(int n, int ateMs = 20000)
    {
        const std::lock_guard trava(mutex_);
        alvoTroca_ = n;
        alvoResposta_ = 0;
        ateRetencao_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ateMs);
    }
    // The server's answer to the `n`-th exchange from the last zera() stops once its first row has
    // gone through (nothing held when the answer has no row), until segue() or `ateMs`.
    void paraAposPrimeiraLinha(int n, int ateMs = 20000)
    {
        const std::lock_guard trava(mutex_);
        alvoResposta_ = n;
        alvoTroca_ = 0;
        ateRetencao_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ateMs);
    }
    // The first request whose statement's text holds `trecho` is held, as paraNaTroca holds one.
    void paraNoComando(const QString& trecho, int ateMs = 20000)
    {
        const std::lock_guard trava(mutex_);
        trechoParada_ = trecho;
        ateRetencao_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(ateMs);
    }
    // Something the relay holds (paraNaTroca, paraAposPrimeiraLinha) waits to be passed on.
    bool retendo() const { return retidos_ > 0; }

    // The requests' texts are kept from now on (the statements and the driver's own requests).
    void registraTextos(bool sim = true)
    {
        const std::lock_guard trava(mutex_);
        registra_ = sim;
    }
    Contagem contagem() const
    {
        const std::lock_guard trava(mutex_);
        return contagem_;
    }
    // Counts from zero again; an exchange under way counts as the next one's.
    void zera()
    {
        const std::lock_guard trava(mutex_);
        contagem_ = {};
        ++geracao_;
    }

private:
    using Relogio = std::chrono::steady_clock;
    struct Bloco {
        Relogio::time_point quando;
        QByteArray dados;
    };
    struct Par {
        int programa = -1;
        int servidor = -1;
        int portaPrograma = 0;      // of the program's end of the connection
        std::deque<Bloco> aoServidor, aoPrograma;
        bool programaFalou = false; // the program's last piece has not been answered yet
        bool respondeu = false;     // the server answered all the program asked: its ReadyForQuery,
                                    // a request of authentication, or a byte to an encryption request
        int geracao = 0;            // of the count it was counted in
        QByteArray pedido;          // the program's stream, not read whole yet
        bool tipado = false;        // past the start-up message: each message begins with its type
        QByteArray resposta;        // the server's stream, not read whole yet
        int crus = 0;               // one-byte answers to the encryption requests, still to come
        bool retemAoServidor = false; // the program's requests are held (paraNaTroca)
        bool retemAoPrograma = false; // the server's answers are held (paraAposPrimeiraLinha)
        bool vigiaLinha = false;      // the server's answer is watched for its first row
        int liberacao = 0;            // of the holds it was held under
    };

    void corre()
    {
        while (!fim_) {
            if (parado_) {
                if (Relogio::now() >= ateQuando_.load())
                    parado_ = false;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            // Waits no longer than for the next piece due; a piece held is not due (waiting for it
            // would poll without end while it is held).
            auto espera = std::chrono::milliseconds(10);
            const auto agora = Relogio::now();
            for (const Par& p : pares_)
                for (const auto& [fila, retida] : {std::pair{&p.aoServidor, p.retemAoServidor},
                                                    std::pair{&p.aoPrograma, p.retemAoPrograma}})
                    if (!retida && !fila->empty())
                        espera = std::min(espera, std::max(std::chrono::milliseconds(0),
                                                           std::chrono::ceil<std::chrono::milliseconds>(
                                                               fila->front().quando - agora)));
            std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
            for (const Par& p : pares_) {
                fds.push_back({p.programa, POLLIN, 0});
                fds.push_back({p.servidor, POLLIN, 0});
            }
            const int prontos = ::poll(fds.data(), fds.size(), int(espera.count()));
            if (parado_)
                continue;
            std::vector<Par> vivos;
            int retidos = 0;
            int liberacao = 0;
            {
                const std::lock_guard trava(mutex_);
                if (Relogio::now() >= ateRetencao_) {
                    alvoTroca_ = alvoResposta_ = 0;
                    ++liberacao_;
                }
                liberacao = liberacao_;
            }
            for (size_t i = 0; i < pares_.size(); ++i) {
                Par& p = pares_[i];
                if (p.liberacao != liberacao)
                    p.retemAoServidor = p.retemAoPrograma = p.vigiaLinha = false;
                p.liberacao = liberacao;
                bool vivo = true;
                if (prontos > 0 && fds[1 + 2 * i].revents)
                    vivo = recebe(p, true);
                if (vivo && prontos > 0 && fds[2 + 2 * i].revents)
                    vivo = recebe(p, false);
                // What is due goes on, but what is held; a connection that ended takes what is left
                // with it.
                if (vivo)
                    vivo = (p.retemAoServidor || entrega(p.aoServidor, p.servidor, vivo)) &&
                           (p.retemAoPrograma || entrega(p.aoPrograma, p.programa, vivo));
                else {
                    // What was held goes with the connection (a network that dropped it).
                    if (!p.retemAoServidor)
                        entrega(p.aoServidor, p.servidor, false);
                    if (!p.retemAoPrograma)
                        entrega(p.aoPrograma, p.programa, false);
                }
                if (vivo) {
                    retidos += (p.retemAoServidor && !p.aoServidor.empty()) || (p.retemAoPrograma && !p.aoPrograma.empty());
                    vivos.push_back(std::move(p));
                } else {
                    ::close(p.programa);
                    ::close(p.servidor);
                }
            }
            pares_ = std::move(vivos);
            retidos_ = retidos;
            // A connection is taken after the pairs polled are served: fds holds theirs only.
            if (prontos > 0 && (fds[0].revents & POLLIN))
                aceita();
        }
    }

    void aceita()
    {
        const int programa = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
        if (programa < 0)
            return;
        const int servidor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (servidor < 0 || ::connect(servidor, reinterpret_cast<const sockaddr*>(&destino_), sizeof destino_) != 0) {
            ::close(programa);
            if (servidor >= 0)
                ::close(servidor);
            return;
        }
        {
            const std::lock_guard trava(mutex_);
            ++contagem_.conexoes;
        }
        Par p;
        p.programa = programa;
        p.servidor = servidor;
        sockaddr_in a{};
        socklen_t n = sizeof a;
        if (::getpeername(programa, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            p.portaPrograma = ntohs(a.sin_port);
        {
            const std::lock_guard trava(mutex_);
            p.liberacao = liberacao_;
        }
        pares_.push_back(std::move(p));
    }

    // Takes what one side of `p` has (the program's with `doPrograma`), to be passed on after the
    // latency; false when that side ended or failed.
    bool recebe(Par& p, bool doPrograma)
    {
        char bloco[65536];
        const ssize_t n = ::recv(doPrograma ? p.programa : p.servidor, bloco, sizeof bloco, 0);
        if (n <= 0)
            return false;
        QByteArray dados(bloco, qsizetype(n));
        const auto quando = Relogio::now() + std::chrono::milliseconds(latenciaMs_);
        {
            const std::lock_guard trava(mutex_);
            if (doPrograma) {
                if (!p.programaFalou || p.geracao != geracao_) {
                    ++contagem_.trocas;
                    ++contagem_.trocasDaConexao[p.portaPrograma];
                    if (registra_)
                        contagem_.textos << QStringLiteral("-- round trip %1").arg(contagem_.trocas);
                    if (alvoTroca_ > 0 && contagem_.trocas == alvoTroca_) {
                        // Held from this request on.
                        alvoTroca_ = 0;
                        p.retemAoServidor = true;
                    }
                    if (alvoResposta_ > 0 && contagem_.trocas == alvoResposta_) {
                        alvoResposta_ = 0;
                        p.vigiaLinha = true;
                    }
                }
                p.programaFalou = true;
                p.geracao = geracao_;
                le(p, dados);
            } else {
                // A round trip ends when the server has answered all it was asked and waits for the
                // program: what the program sends before that (the rest of statements sent together,
                // written in more than one piece) is the same round trip, however the pieces meet the
                // server's first answers on the way.
                const qsizetype corte = leResposta(p, dados);
                if (p.respondeu) {
                    p.respondeu = false;
                    p.programaFalou = false;
                }
                if (corte >= 0) {
                    // The answer's first row goes on; the rest is held.
                    p.aoPrograma.push_back({quando, dados.left(corte)});
                    dados = dados.mid(corte);
                    p.retemAoPrograma = true;
                    if (dados.isEmpty())
                        return true;
                }
            }
        }
        (doPrograma ? p.aoServidor : p.aoPrograma).push_back({quando, std::move(dados)});
        return true;
    }

    // Sends what of `fila` is due to `para` (all of it, without `soDevido`); false when that failed.
    static bool entrega(std::deque<Bloco>& fila, int para, bool soDevido)
    {
        const auto agora = Relogio::now();
        while (!fila.empty() && (!soDevido || fila.front().quando <= agora)) {
            const QByteArray& d = fila.front().dados;
            for (qsizetype enviado = 0; enviado < d.size();) {
                const ssize_t e = ::send(para, d.constData() + enviado, size_t(d.size() - enviado), MSG_NOSIGNAL);
                if (e <= 0)
                    return false;
                enviado += e;
            }
            fila.pop_front();
        }
        return true;
    }

    static quint32 inteiro(const QByteArray& b, qsizetype em)
    {
        const auto* u = reinterpret_cast<const unsigned char*>(b.constData() + em);
        return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
    }

    // Reads the messages of the program's stream (the server's protocol, version 3): before the
    // start-up message, untyped messages (length, code); after it, typed ones (type, length). A
    // simple query ('Q') is a statement unless it is the driver's PREPARE or DEALLOCATE; an execute
    // ('E') of the extended protocol is one. The mutex is held.
    void le(Par& p, const QByteArray& dados)
    {
        p.pedido.append(dados);
        for (;;) {
            if (!p.tipado) {
                if (p.pedido.size() < 8)
                    return;
                const quint32 tamanho = inteiro(p.pedido, 0), codigo = inteiro(p.pedido, 4);
                if (tamanho < 8 || qsizetype(tamanho) > p.pedido.size())
                    return;
                // The requests of encryption (refused by the test server) and of a cancel come
                // before, or instead of, the start-up message.
                if (codigo != 80877103 && codigo != 80877104 && codigo != 80877102)
                    p.tipado = true;
                else if (codigo != 80877102)
                    ++p.crus; // answered by one byte of the server's

                if (registra_)
                    contagem_.textos << (codigo == 80877102 ? QStringLiteral("(cancel)")
                                         : p.tipado        ? QStringLiteral("(start-up)")
                                                           : QStringLiteral("(encryption asked)"));
                p.pedido.remove(0, tamanho);
                continue;
            }
            if (p.pedido.size() < 5)
                return;
            const char tipo = p.pedido.at(0);
            const quint32 tamanho = inteiro(p.pedido, 1);
            if (tamanho < 4 || qsizetype(tamanho) + 1 > p.pedido.size())
                return;
            const QByteArray corpo = p.pedido.mid(5, tamanho - 4);
            if ((tipo == 'Q' || tipo == 'P') && !trechoParada_.isEmpty()) {
                const qsizetype inicio = tipo == 'P' ? corpo.indexOf('\0') + 1 : 0;
                const QByteArray resto = corpo.mid(inicio);
                if (QString::fromUtf8(resto.left(resto.indexOf('\0'))).contains(trechoParada_)) {
                    trechoParada_.clear();
                    p.retemAoServidor = true;
                }
            }
            if (tipo == 'Q') {
                const QString texto = QString::fromUtf8(corpo.left(corpo.indexOf('\0'))).simplified();
                if (!texto.startsWith(QLatin1String("PREPARE "), Qt::CaseInsensitive) &&
                    !texto.startsWith(QLatin1String("DEALLOCATE "), Qt::CaseInsensitive))
                    ++contagem_.comandos;
                if (registra_)
                    contagem_.textos << texto;
            } else if (tipo == 'P') {
                if (registra_) {
                    const qsizetype nome = corpo.indexOf('\0');
                    const QByteArray resto = corpo.mid(nome + 1);
                    contagem_.textos << QString::fromUtf8(resto.left(resto.indexOf('\0'))).simplified();
                }
            } else if (tipo == 'E') {
                ++contagem_.comandos;
            } else if (registra_ && tipo != 'B' && tipo != 'D' && tipo != 'S' && tipo != 'H') {
                contagem_.textos << QStringLiteral("(message %1)").arg(QLatin1Char(tipo));
            }
            p.pedido.remove(0, tamanho + 1);
        }
    }

    // Reads the messages of the server's stream: the one-byte answers to the encryption requests,
    // then typed messages. Where the answer watched for its first row (vigiaLinha) has passed it,
    // returns where in `dados` that row ends (-1: not in these). The mutex is held.
    static qsizetype leResposta(Par& p, const QByteArray& dados)
    {
        const qsizetype antes = p.resposta.size();
        p.resposta.append(dados);
        qsizetype lido = 0;
        qsizetype corte = -1;
        for (;;) {
            if (p.crus > 0) {
                if (lido >= p.resposta.size())
                    break;
                --p.crus;
                ++lido;
                p.respondeu = true;
                continue;
            }
            if (p.resposta.size() - lido < 5)
                break;
            const char tipo = p.resposta.at(lido);
            const quint32 tamanho = inteiro(p.resposta, lido + 1);
            if (qsizetype(tamanho) + 1 > p.resposta.size() - lido)
                break;
            // ReadyForQuery, or a request of authentication other than its success (AuthenticationOk).
            if (tipo == 'Z' || (tipo == 'R' && tamanho >= 8 && inteiro(p.resposta, lido + 5) != 0))
                p.respondeu = true;
            lido += qsizetype(tamanho) + 1;
            if (tipo == 'D' && p.vigiaLinha && corte < 0) {
                p.vigiaLinha = false;
                corte = lido - antes;
            } else if (tipo == 'Z' && p.vigiaLinha) {
                p.vigiaLinha = false; // an answer without rows: nothing held
            }
        }
        p.resposta.remove(0, lido);
        return corte;
    }

    sockaddr_in destino_{};
    int escuta_ = -1;
    int porta_ = 0;
    const int latenciaMs_;
    std::atomic<bool> parado_{false};
    std::atomic<Relogio::time_point> ateQuando_{};
    std::atomic<bool> fim_{false};
    mutable std::mutex mutex_;
    std::vector<Par> pares_; // the relay's thread only
    Contagem contagem_;      // under the mutex
    int geracao_ = 0;        // under the mutex: how often the count was zeroed
    int alvoTroca_ = 0;      // under the mutex: the exchange whose request is to be held (0: none)
    int alvoResposta_ = 0;   // under the mutex: the exchange whose answer stops after its first row
    QString trechoParada_;   // under the mutex: the text of the statement to be held (empty: none)
    int liberacao_ = 0;      // under the mutex: how often what was held was let go
    Relogio::time_point ateRetencao_{}; // under the mutex: when what is held goes on by itself
    std::atomic<int> retidos_{0};
    bool registra_ = false;  // under the mutex
    std::thread linha_;
};

} // namespace vortiga::teste
