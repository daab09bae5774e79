#pragma once
// Another service on a port of the loopback address, where a database server was looked for: it
// takes every connection, reads what comes and answers as a web server does to a request it cannot
// read ("HTTP/1.0 400 Bad Request"), then closes; or, `calado`, as a web server that waits for the
// rest of a request of its own, says nothing and keeps the connection until the client closes it.
// It answers from a thread of its own, so that the program may wait for it on the test's thread.
#include <QtGlobal>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vortiga::teste {

class OutroServico {
public:
    explicit OutroServico(bool calado = false) : calado_(calado)
    {
        escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(escuta_, 16) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        porta_ = ntohs(a.sin_port);
        linha_ = std::thread([this] { atende(); });
    }
    ~OutroServico()
    {
        fim_ = true;
        if (linha_.joinable())
            linha_.join();
        if (escuta_ >= 0)
            ::close(escuta_);
    }
    OutroServico(const OutroServico&) = delete;
    OutroServico& operator=(const OutroServico&) = delete;

    // Its port; 0 when it could not listen.
    int porta() const { return porta_; }
    // How many connections it answered.
    int atendidas() const { return atendidas_; }

private:
    void atende()
    {
        while (!fim_) {
            pollfd p{escuta_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            // What the client sends first (a few bytes), then the answer of a web server.
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 1000) > 0) {
                char lixo[512];
                (void)::recv(c, lixo, sizeof lixo, 0);
            }
            if (calado_) {
                // Still waiting for the end of the request: nothing said until the client goes.
                while (!fim_) {
                    pollfd r{c, POLLIN, 0};
                    char lixo[512];
                    if (::poll(&r, 1, 50) > 0 && ::recv(c, lixo, sizeof lixo, 0) <= 0)
                        break;
                }
                ::close(c);
                ++atendidas_;
                continue;
            }
            static const char resposta[] = "HTTP/1.0 400 Bad Request\r\nContent-Type: text/html\r\n\r\n"
                                           "<html><body>Bad Request</body></html>\r\n";
            (void)::send(c, resposta, sizeof resposta - 1, MSG_NOSIGNAL);
            ::close(c);
            ++atendidas_;
        }
    }

    bool calado_ = false;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> fim_{false};
    std::atomic<int> atendidas_{0};
    std::thread linha_;
};

} // namespace vortiga::teste
