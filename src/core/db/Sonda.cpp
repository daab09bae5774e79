#include "db/Sonda.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include <poll.h>

namespace vortiga::db {

QString sqlstateDoErro(const QString& erro)
{
    // Each error the server sent reads "<severity>:  <SQLSTATE>" on a line of its own in that form;
    // the client library may put where it connected before it and lines of its own after it.
    // Kept to the program's very end (never destroyed): the watch's thread may still be reading a
    // server's answer while the program's statics go at exit.
    static const QRegularExpression* const codigo =
        new QRegularExpression(QStringLiteral(":  ([0-9A-Z]{5})$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = codigo->match(erro);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {
// Still waiting for the connection itself or for the server's answer to the first request.
bool semPrimeiraResposta(ConnStatusType estado)
{
    return estado == CONNECTION_STARTED || estado == CONNECTION_MADE || estado == CONNECTION_SSL_STARTUP ||
           estado == CONNECTION_GSS_STARTUP;
}
} // namespace

RespostaServidor tentaConexao(const EnderecoServidor& e, int esperaResposta, int esperaConexao)
{
    QList<QByteArray> chaves, valores;
    const auto poe = [&](const char* chave, const QString& valor) {
        if (!valor.isEmpty()) {
            chaves << QByteArray(chave);
            valores << valor.toUtf8();
        }
    };
    poe("host", e.host);
    poe("hostaddr", e.hostaddr);
    poe("port", QString::number(e.port));
    poe("dbname", e.database);
    poe("user", e.user);
    poe("password", e.password);
    std::vector<const char*> k, v;
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        k.push_back(chaves.at(i).constData());
        v.push_back(valores.at(i).constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);

    RespostaServidor r;
    PGconn* c = PQconnectStartParams(k.data(), v.data(), 0);
    if (!c)
        return r;
    // The server's refusal by its code alone.
    PQsetErrorVerbosity(c, PQERRORS_SQLSTATE);
    const auto inicio = std::chrono::steady_clock::now();
    PostgresPollingStatusType passo = PQstatus(c) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    bool esgotada = false;
    while (passo != PGRES_POLLING_OK && passo != PGRES_POLLING_FAILED) {
        const auto fim = inicio + std::chrono::milliseconds(semPrimeiraResposta(PQstatus(c)) ? esperaResposta
                                                                                             : esperaConexao);
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            esgotada = true;
            break;
        }
        pollfd p{};
        p.fd = PQsocket(c);
        p.events = passo == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        // Until the wait of the attempt's stage ends (looked at again above), or the socket is ready.
        const int n = ::poll(&p, 1, int(resta.count()));
        if (n < 0 && errno != EINTR)
            break; // the system refuses the wait itself: the attempt failed
        if (n <= 0)
            continue;
        passo = PQconnectPoll(c);
    }
    r.senhaUsada = PQconnectionUsedPassword(c) == 1;
    if (passo == PGRES_POLLING_OK) {
        r.estado = RespostaServidor::Estado::Aceita;
    } else if (esgotada) {
        // Still waiting for the connection itself, for the server's first answer on a connection it
        // took, or for the rest of a connection the server is answering (slowly).
        const ConnStatusType estado = PQstatus(c);
        r.estado = estado == CONNECTION_STARTED    ? RespostaServidor::Estado::SemConexao
                   : semPrimeiraResposta(estado) ? RespostaServidor::Estado::Calada
                                                 : RespostaServidor::Estado::Lenta;
    } else if (PQconnectionNeedsPassword(c) == 1) {
        r.estado = RespostaServidor::Estado::PedeSenha;
    } else {
        r.codigo = sqlstateDoErro(QString::fromUtf8(PQerrorMessage(c)));
        r.estado = r.codigo.isEmpty() ? RespostaServidor::Estado::Falhou : RespostaServidor::Estado::Recusa;
    }
    PQfinish(c);
    return r;
}

} // namespace vortiga::db
