#pragma once
// A PostgreSQL server of one test's own, on a free port of the loopback address, that the test
// stops and starts again: what the program does when its server goes away and comes back. Its port
// is VORTIGA_TEST_PG_PORT_PROPRIO when set (a machine whose ports are handed out), else a free one
// of the loopback address. The server's programs run as the user "postgres" when the tests run as root (the server refuses to
// run as root), as the test's user otherwise; the data lives in /dev/shm when there is one.
#include "db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace vortiga::teste {

class ServidorProprio {
public:
    ServidorProprio() : dir_(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/vortiga-servidor-XXXXXX")
                                                                      : QDir::temp().filePath(QStringLiteral("vortiga-servidor-XXXXXX")))
    {
        QStringList versoes = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        if (versoes.isEmpty() || !dir_.isValid()) {
            motivo_ = QStringLiteral("PostgreSQL is not installed: no /usr/lib/postgresql/<version>/bin");
            return;
        }
        bin_ = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(versoes.last());
        bool numero = false;
        porta_ = qEnvironmentVariableIntValue("VORTIGA_TEST_PG_PORT_PROPRIO", &numero);
        if (!numero || porta_ <= 0)
            porta_ = portaLivre();
        if (geteuid() == 0) {
            QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("755"), dir_.path()});
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), dir_.path()});
        }
        if (!roda(QStringLiteral("'%1/initdb' -D '%2/data' -U postgres --auth=trust -E UTF8 --locale=C.UTF-8")
                      .arg(bin_, dir_.path()))) {
            motivo_ = QStringLiteral("initdb failed: ") + saida_;
            return;
        }
        if (!inicia()) {
            motivo_ = QStringLiteral("the server did not start: ") + saida_;
            return;
        }
        iniciado_ = true;
    }
    ~ServidorProprio()
    {
        retoma();
        if (iniciado_)
            roda(QStringLiteral("'%1/pg_ctl' -D '%2/data' -m immediate -w stop").arg(bin_, dir_.path()));
    }
    ServidorProprio(const ServidorProprio&) = delete;
    ServidorProprio& operator=(const ServidorProprio&) = delete;

    // Why the server cannot be used; empty when it runs.
    QString motivo() const { return motivo_; }

    // Stops the server as an administrator does (every connection is ended at once).
    bool para() { return roda(QStringLiteral("'%1/pg_ctl' -D '%2/data' -m fast -w stop").arg(bin_, dir_.path())); }

    // Starts it again, on the same port, with the same data.
    bool inicia()
    {
        const QString opcoes = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off -c "
                                              "synchronous_commit=off -c full_page_writes=off -c jit=off")
                                   .arg(porta_)
                                   .arg(dir_.path());
        return roda(QStringLiteral("'%1/pg_ctl' -D '%2/data' -l '%2/server.log' -o \"%3\" -w start")
                        .arg(bin_, dir_.path(), opcoes));
    }

    // Stops every process of the server where it stands (SIGSTOP), as a hung server machine does:
    // the system still takes connections on its port and keeps the open ones, but nothing answers.
    // Whatever happens, they go on again after `ateMs` (a test that would otherwise wait for ever
    // fails on its own time instead).
    bool suspende(int ateMs = 20000)
    {
        retoma();
        const QList<pid_t> processos = processosDoServidor();
        if (processos.isEmpty())
            return false;
        // The postmaster first, so that it starts no process meanwhile.
        // A process of the server that ended meanwhile (a closed connection's) needs no stop.
        for (const pid_t p : processos)
            if (::kill(p, SIGSTOP) != 0 && (errno != ESRCH || p == processos.first()))
                return false;
        {
            const std::lock_guard trava(mutex_);
            suspensos_ = processos;
        }
        limite_ = std::thread([this, ateMs] {
            std::unique_lock trava(mutex_);
            if (!fimDoLimite_.wait_for(trava, std::chrono::milliseconds(ateMs), [this] { return suspensos_.isEmpty(); }))
                continuaTodos();
        });
        return true;
    }

    // Lets the stopped processes go on (SIGCONT).
    bool retoma()
    {
        bool ok = true;
        {
            const std::lock_guard trava(mutex_);
            ok = continuaTodos();
        }
        fimDoLimite_.notify_all();
        if (limite_.joinable())
            limite_.join();
        return ok;
    }

    // Makes the server ask `papel` (a new login role) for `senha` on the loopback address.
    bool exigeSenha(const QString& papel, const QString& senha)
    {
        if (!sql(QStringLiteral("CREATE ROLE \\\"%1\\\" LOGIN PASSWORD '%2'").arg(papel, senha)))
            return false;
        if (!roda(QStringLiteral("sed -i '1i host all %1 127.0.0.1/32 scram-sha-256' '%2/data/pg_hba.conf'")
                      .arg(papel, dir_.path())))
            return false;
        return roda(QStringLiteral("'%1/pg_ctl' -D '%2/data' reload").arg(bin_, dir_.path()));
    }

    // Runs a statement of the server's administrator through psql.
    bool sql(const QString& comando, const QString& banco = QStringLiteral("postgres"))
    {
        return roda(QStringLiteral("'%1/psql' -h 127.0.0.1 -p %2 -U postgres -d '%3' -v ON_ERROR_STOP=1 -c \"%4\"")
                        .arg(bin_)
                        .arg(porta_)
                        .arg(banco, comando));
    }

    // How the program reaches the database `banco` of this server under `alias`.
    db::AliasConfig config(const QString& alias, const QString& banco) const
    {
        db::AliasConfig c;
        c.alias = alias;
        c.driver = QStringLiteral("QPSQL");
        c.host = QStringLiteral("127.0.0.1");
        c.port = porta_;
        c.database = banco;
        c.user = QStringLiteral("postgres");
        return c;
    }

    const QString& saida() const { return saida_; }

    // A port of the loopback address that nothing listens on (0 when the system gives none).
    static int portaLivre()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t n = sizeof a;
        int porta = 0;
        if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            porta = ntohs(a.sin_port);
        if (s >= 0)
            ::close(s);
        return porta;
    }

private:
    // With mutex_ held.
    bool continuaTodos()
    {
        bool ok = true;
        for (const pid_t p : std::as_const(suspensos_))
            ok = ::kill(p, SIGCONT) == 0 && ok;
        suspensos_.clear();
        return ok;
    }

    // The postmaster (from its pid file) and the processes it started.
    QList<pid_t> processosDoServidor() const
    {
        QFile arquivo(dir_.filePath(QStringLiteral("data/postmaster.pid")));
        if (!arquivo.open(QIODevice::ReadOnly))
            return {};
        const pid_t principal = pid_t(arquivo.readLine().trimmed().toInt());
        if (principal <= 0)
            return {};
        QList<pid_t> r{principal};
        for (const QString& nome : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numero = false;
            const pid_t p = pid_t(nome.toInt(&numero));
            if (!numero)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid …": the name may hold blanks and parentheses.
            const QByteArray linha = stat.readAll();
            const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
            if (campos.size() > 1 && pid_t(campos.at(1).toInt()) == principal)
                r << p;
        }
        return r;
    }

    // Runs a shell command as the server's user; true when it ends well. Its output is kept.
    bool roda(const QString& comando)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (geteuid() == 0)
            p.start(QStringLiteral("su"), {QStringLiteral("postgres"), QStringLiteral("-s"), QStringLiteral("/bin/sh"),
                                           QStringLiteral("-c"), comando});
        else
            p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), comando});
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        saida_ = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    QTemporaryDir dir_;
    QString bin_;
    int porta_ = 0;
    QString motivo_;
    QString saida_;
    bool iniciado_ = false;
    QList<pid_t> suspensos_;
    std::mutex mutex_;
    std::condition_variable fimDoLimite_;
    std::thread limite_;
};

} // namespace vortiga::teste
