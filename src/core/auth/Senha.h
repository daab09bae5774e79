#pragma once
// Passwords are kept as salted PBKDF2-HMAC-SHA256 hashes: "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (salt and hash in base64). Nothing here logs or returns a clear password.
#include <QString>

namespace vortiga::auth {

inline constexpr int kIteracoesPadrao = 120000;

QString hashSenha(const QString& senha, int iteracoes = kIteracoesPadrao);

// True when `senha` matches the stored hash. A stored value that is not a hash never matches.
bool confereSenha(const QString& senha, const QString& armazenada);

bool ehHash(const QString& armazenada);

} // namespace vortiga::auth
