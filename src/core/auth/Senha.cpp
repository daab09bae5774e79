/*
 * Makes and checks the stored password text. hashSenha draws a random salt, derives a key and
 * joins both with the prefix and the iteration count; confereSenha takes salt and count back from
 * that text, derives again and compares. As each hash carries its own count, a new default leaves
 * older hashes readable.
 */
#include "auth/Senha.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace vortiga::auth {

namespace {
const QString kPrefixo = QStringLiteral("pbkdf2-sha256");

QByteArray deriva(const QString& senha, const QByteArray& sal, int iteracoes)
{
    // The 32 bytes must stay: iguais refuses a stored key of another length.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal, iteracoes, 32);
}

// Compares in time independent of where the first difference lies.
bool iguais(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Gathers the differing bits of every byte, with no early exit.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString hashSenha(const QString& senha, int iteracoes)
{
    QByteArray sal(16, '\0');
    // Filled as four 32-bit words, so the salt's size must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()), sal.size() / 4);
    const QByteArray chave = deriva(senha, sal, iteracoes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefixo)
        .arg(iteracoes)
        .arg(QString::fromLatin1(sal.toBase64()), QString::fromLatin1(chave.toBase64()));
}

bool ehHash(const QString& armazenada)
{
    // Base64 has no "$", so a hash splits into exactly four parts.
    const QStringList partes = armazenada.split(QLatin1Char('$'));
    bool ok = false;
    return partes.size() == 4 && partes[0] == kPrefixo && partes[1].toInt(&ok) > 0 && ok;
}

bool confereSenha(const QString& senha, const QString& armazenada)
{
    if (!ehHash(armazenada))
        return false;
    const QStringList partes = armazenada.split(QLatin1Char('$'));
    const int iteracoes = partes[1].toInt();
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray esperado = QByteArray::fromBase64(partes[3].toLatin1());
    // The work grows with the count, so one above ten million is refused before deriving.
    if (sal.isEmpty() || esperado.isEmpty() || iteracoes > 10'000'000)
        return false;
    return iguais(deriva(senha, sal, iteracoes), esperado);
}

} // namespace vortiga::auth
