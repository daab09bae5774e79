/*
 * Turns rows of USUARIO and PERMISSAO into a user and a map of rights. A login is identified
 * either by name and password, checked against the stored hash, or by the database's own
 * CURRENT_USER. For the second way, pedidoEntrada builds one joined statement and entradaLida
 * reads its rows, so the statement may be run by entradaServidor or elsewhere and be read alike. A
 * login that is refused comes back with ok false and a message for the user, not as an exception.
 */
#include "auth/Login.h"

#include "auth/Senha.h"
#include "db/Sql.h"

namespace vortiga::auth {

// Sets ok without looking at r, so it is called only once the row is known to exist.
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
    // An unknown login and a wrong password give the same message, so the answer does not tell
    // which one was wrong.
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
    // UPPER on both sides lets the database user "MARIA" find the login "maria"; the user returned
    // carries the row's spelling, not the server's.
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

db::Pedido pedidoEntrada()
{
    // The database user, its USUARIO row (matched in any case) and that login's rights: a row per
    // right, or one without a right; no USUARIO row leaves the user's columns empty.
    return {QStringLiteral("SELECT E.QUEM, U.LOGIN_USUARIO, U.COD_USUARIO, U.CARGO_USUARIO, U.DEPTO_USUARIO, "
                           "P.ORDEM_TAG, P.TIPO_PERMISSAO FROM (SELECT CURRENT_USER AS QUEM) E "
                           "LEFT JOIN USUARIO U ON UPPER(U.LOGIN_USUARIO) = UPPER(E.QUEM) "
                           "LEFT JOIN PERMISSAO P ON P.LOGIN_USUARIO = U.LOGIN_USUARIO AND P.ORDEM_TAG IS NOT NULL "
                           "ORDER BY U.LOGIN_USUARIO, P.ORDEM_TAG, P.NOME_PROGRAMA"),
            {}};
}

Entrada entradaServidor(const QSqlDatabase& db)
{
    const db::Pedido p = pedidoEntrada();
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return entradaLida(q);
}

// Columns are read by position, so they must follow the SELECT of pedidoEntrada: 0 is the database
// user, 1 to 4 the USUARIO columns, 5 the tag and 6 the permission.
Entrada entradaLida(QSqlQuery& q)
{
    Entrada e;
    QString login;
    bool primeira = true;
    while (q.next()) {
        if (primeira) {
            primeira = false;
            // The LEFT JOIN still gives one row when no USUARIO row matches, with only QUEM
            // filled; that null login is the sign of an unregistered user.
            if (q.value(1).isNull()) {
                e.usuario.login = q.value(0).toString();
                e.usuario.mensagem =
                    QStringLiteral("O usuário \"%1\" do banco de dados não está cadastrado.").arg(e.usuario.login);
                return e;
            }
            e.usuario.ok = true;
            login = q.value(1).toString();
            e.usuario.login = login;
            e.usuario.cod = q.value(2).toString();
            e.usuario.cargo = q.value(3).toString();
            e.usuario.depto = q.value(4).toString();
        }
        // A second USUARIO row of the same login in another case is not this user's.
        if (q.value(1).toString() != login)
            break;
        // A user without rights has one row with a null tag: the login stands and the map stays
        // empty.
        if (q.value(5).isNull())
            continue;
        const int tag = q.value(5).toInt();
        // The first row of a tag decides, in program name order: tag 12 with "F" for program A and
        // "T" for program B stays false.
        if (!e.direitos.contains(tag))
            e.direitos.insert(tag, q.value(6).toString() == QLatin1String("T"));
    }
    return e;
}

QHash<int, bool> direitos(const QSqlDatabase& db, const QString& login)
{
    QHash<int, bool> mapa;
    // Ordering by tag and then by program name fixes which row comes first; without it the right
    // of a repeated tag would depend on the database's row order.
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
    // One granting row is enough here, while direitos lets an earlier row of the same tag that is
    // not "T" hide a later one that is.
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
