#pragma once
// A small file system of a test's own, mounted in a temporary folder where this machine allows it
// (the tests run by root with the right to mount): what the embedded database meets when its disk
// fills up, or when the system turns its file system read-only after a fault, on the system's own
// road. Elsewhere motivo() says why there is none, for the test's skip message.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace vortiga::teste {

class SistemaDeArquivos {
public:
    enum class Tipo {
        Memoria, // tmpfs of the size asked
        Ext4,    // ext4 in a file of the size asked, on a loop device, remounted read-only on a fault
    };

    SistemaDeArquivos(Tipo tipo, int kilobytes) : tipo_(tipo)
    {
        if (!dir_.isValid()) {
            motivo_ = QStringLiteral("no temporary folder");
            return;
        }
        if (geteuid() != 0) {
            motivo_ = QStringLiteral("mounting a file system needs root; these tests run as another user");
            return;
        }
        QDir().mkpath(pasta());
        if (tipo == Tipo::Memoria) {
            if (!roda(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), pasta()})) {
                motivo_ = QStringLiteral("tmpfs could not be mounted here: ") + saida_;
                return;
            }
        } else {
            const QString imagem = dir_.filePath(QStringLiteral("disco.img"));
            if (!roda(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("%1K").arg(kilobytes), imagem}) ||
                !roda(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), imagem})) {
                motivo_ = QStringLiteral("no ext4 file system could be made (mkfs.ext4): ") + saida_;
                return;
            }
            if (!roda(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,errors=remount-ro"), imagem, pasta()})) {
                motivo_ = QStringLiteral("a file system in a file could not be mounted on a loop device here: ") + saida_;
                return;
            }
        }
        montado_ = true;
    }
    ~SistemaDeArquivos()
    {
        // A file still open there (a connection not closed) holds it: it goes once that closes.
        if (montado_ && !roda(QStringLiteral("umount"), {pasta()}))
            roda(QStringLiteral("umount"), {QStringLiteral("-l"), pasta()});
    }
    SistemaDeArquivos(const SistemaDeArquivos&) = delete;
    SistemaDeArquivos& operator=(const SistemaDeArquivos&) = delete;

    // Why there is no such file system here; empty when it is mounted.
    const QString& motivo() const { return motivo_; }
    QString pasta() const { return dir_.filePath(QStringLiteral("montado")); }

    // Fills the file system with a file until the system refuses a write for want of space.
    bool enche()
    {
        const QByteArray arquivo = QFile::encodeName(QDir(pasta()).filePath(QStringLiteral("enchimento")));
        const int fd = ::open(arquivo.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray bloco(4096, 'x');
        int erro = 0;
        for (;;) {
            if (::write(fd, bloco.constData(), size_t(bloco.size())) < 0) {
                erro = errno;
                break;
            }
        }
        // What a whole block did not take, byte by byte.
        while (::write(fd, bloco.constData(), 1) == 1) {
        }
        ::close(fd);
        return erro == ENOSPC;
    }
    // Frees what enche() took.
    bool esvazia() { return QFile::remove(QDir(pasta()).filePath(QStringLiteral("enchimento"))); }

    // An ext4 file system: a fault of the file system, which the system answers by turning it
    // read-only (errors=remount-ro), the files that are open included. False where the kernel does
    // not offer it.
    bool tornaSomenteLeitura()
    {
        if (!montado_ || tipo_ != Tipo::Ext4)
            return false;
        const QString disp = dispositivo();
        if (disp.isEmpty())
            return false;
        QFile gatilho(QStringLiteral("/sys/fs/ext4/%1/trigger_fs_error").arg(QFileInfo(disp).fileName()));
        if (!gatilho.open(QIODevice::WriteOnly))
            return false;
        gatilho.write("1\n");
        gatilho.close();
        return somenteLeitura();
    }

    // The file system now takes no writes.
    bool somenteLeitura() const
    {
        const QByteArray teste = QFile::encodeName(QDir(pasta()).filePath(QStringLiteral("escrita-teste")));
        const int fd = ::open(teste.constData(), O_WRONLY | O_CREAT, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(teste.constData());
            return false;
        }
        return errno == EROFS;
    }

private:
    // The device the file system is mounted from, as /proc/mounts names it.
    QString dispositivo() const
    {
        QFile montagens(QStringLiteral("/proc/mounts"));
        if (!montagens.open(QIODevice::ReadOnly))
            return {};
        const QString alvo = QFileInfo(pasta()).canonicalFilePath();
        for (const QByteArray& linha : montagens.readAll().split('\n')) {
            const QList<QByteArray> c = linha.split(' ');
            if (c.size() > 1 && QString::fromLocal8Bit(c[1]) == alvo)
                return QString::fromLocal8Bit(c[0]);
        }
        return {};
    }

    bool roda(const QString& programa, const QStringList& argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, argumentos);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        saida_ = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (saida_.isEmpty() && !ok)
            saida_ = p.errorString();
        return ok;
    }

    Tipo tipo_;
    QTemporaryDir dir_;
    QString motivo_;
    QString saida_;
    bool montado_ = false;
};

} // namespace vortiga::teste
