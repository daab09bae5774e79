#pragma once
// A relay on a port of the loopback address between the program and the test server: what one side
// sends, it passes to the other, from a thread of its own. Stopped (para()), it passes nothing on
// and takes no new connection, but keeps every connection open, as a server whose processes were
// stopped does (the system still takes new connections on its port); going on (segue()), it passes
// on what waited meanwhile, and ends the server's side of a connection the program closed. The test
// server, shared by the test programs, is never stopped itself.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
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
    // Relays to the server at `endereco` (a numeric IPv4 address) : `porta`.
    Retransmissor(const QString& endereco, int porta)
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
    void segue() { parado_ = false; }

private:
    struct Par {
        int programa;
        int servidor;
    };

    void corre()
    {
        while (!fim_) {
            if (parado_) {
                if (std::chrono::steady_clock::now() >= ateQuando_.load())
                    parado_ = false;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
            for (const Par& p : pares_) {
                fds.push_back({p.programa, POLLIN, 0});
                fds.push_back({p.servidor, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 10) <= 0)
                continue;
            if (parado_)
                continue;
            std::vector<Par> vivos;
            for (size_t i = 0; i < pares_.size(); ++i) {
                const Par p = pares_[i];
                bool vivo = true;
                if (fds[1 + 2 * i].revents)
                    vivo = passa(p.programa, p.servidor);
                if (vivo && fds[2 + 2 * i].revents)
                    vivo = passa(p.servidor, p.programa);
                if (vivo) {
                    vivos.push_back(p);
                } else {
                    ::close(p.programa);
                    ::close(p.servidor);
                }
            }
            pares_ = std::move(vivos);
            // A connection is taken after the pairs polled are served: fds holds theirs only.
            if (fds[0].revents & POLLIN)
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
        pares_.push_back({programa, servidor});
    }

    // Passes what `de` has to `para`; false when `de` ended or failed.
    static bool passa(int de, int para)
    {
        char bloco[65536];
        const ssize_t n = ::recv(de, bloco, sizeof bloco, 0);
        if (n <= 0)
            return false;
        for (ssize_t enviado = 0; enviado < n;) {
            const ssize_t e = ::send(para, bloco + enviado, size_t(n - enviado), MSG_NOSIGNAL);
            if (e <= 0)
                return false;
            enviado += e;
        }
        return true;
    }

    sockaddr_in destino_{};
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parado_{false};
    std::atomic<std::chrono::steady_clock::time_point> ateQuando_{};
    std::atomic<bool> fim_{false};
    std::vector<Par> pares_; // the relay's thread only
    std::thread linha_;
};

} // namespace vortiga::teste
