#include "auth/Login.h"

#include "auth/Senha.h"
#include "db/Sql.h"

namespace vortiga::auth {

static Usuario daLinha(const std::optional<QSqlRecord>& r)
{
    Usuario u;
    u.ok = true;
    u.login = db::text(r, QStringLiteral("LOGIN_USUARIO"));
    u.cod = db::text(r, QStringLiteral("COD_USUARIO"));
    u.cargo = db::text(r, QStringLiteral("CARGO_USUARIO"));
    u.depto = db::text(r, QStringLiteral("DEPTO_USUARIO"));
    return u;
}

Usuario loginLocal(const QSqlDatabase& db, const QString& usuario, const QString& senha)
{
    const auto r = db::first(db, QStringLiteral("SELECT * FROM USUARIO WHERE LOGIN_USUARIO = ?"), {usuario});
    if (!r || !confereSenha(senha, db::text(r, QStringLiteral("SENHA_USUARIO")))) {
        Usuario u;
        u.mensagem = QStringLiteral("Usuário ou senha inválidos.");
        return u;
    }
    return daLinha(r);
}

Usuario loginServidor(const QSqlDatabase& db)
{
    const QString usuario = db::scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString();
    const auto r = db::first(db, QStringLiteral("SELECT * FROM USUARIO WHERE UPPER(LOGIN_USUARIO) = UPPER(?)"), {usuario});
    if (!r) {
        Usuario u;
        u.login = usuario;
        u.mensagem = QStringLiteral("O usuário \"%1\" do banco de dados não está cadastrado.").arg(usuario);
        return u;
    }
    Usuario u = daLinha(r);
    return u;
}

QHash<int, bool> direitos(const QSqlDatabase& db, const QString& login)
{
    QHash<int, bool> mapa;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ORDEM_TAG, TIPO_PERMISSAO FROM PERMISSAO WHERE LOGIN_USUARIO = ? "
                                          "AND ORDEM_TAG IS NOT NULL ORDER BY ORDEM_TAG, NOME_PROGRAMA"),
                           {login});
    while (q.next()) {
        const int tag = q.value(0).toInt();
        if (!mapa.contains(tag))
            mapa.insert(tag, q.value(1).toString() == QLatin1String("T"));
    }
    return mapa;
}

bool temDireito(const QSqlDatabase& db, const QString& login, const QString& programa)
{
    return db::first(db,
                     QStringLiteral("SELECT 1 FROM PERMISSAO WHERE LOGIN_USUARIO = ? AND NOME_PROGRAMA = ? "
                                    "AND TIPO_PERMISSAO = 'T'"),
                     {login, programa})
        .has_value();
}

void defineSenha(const QSqlDatabase& db, const QString& login, const QString& senha)
{
    db::exec(db, QStringLiteral("UPDATE USUARIO SET SENHA_USUARIO = ? WHERE LOGIN_USUARIO = ?"), {hashSenha(senha), login});
}

} // namespace vortiga::auth
