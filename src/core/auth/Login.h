#pragma once
// Login against USUARIO and the rights of a login per menu tag (PERMISSAO).
#include "db/Sql.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace vortiga::auth {

struct Usuario {
    bool ok = false;
    QString login;
    QString cod;   // COD_USUARIO
    QString cargo; // CARGO_USUARIO
    QString depto; // DEPTO_USUARIO
    QString mensagem; // why the login failed, for the user
};

// The embedded kind: the login name and password are checked against USUARIO.
Usuario loginLocal(const QSqlDatabase& db, const QString& usuario, const QString& senha);

// The server kind: the login is the database user, whose password the server has checked.
Usuario loginServidor(const QSqlDatabase& db);

// Rights of a login by tag: true when the first row of that tag grants it ("T").
QHash<int, bool> direitos(const QSqlDatabase& db, const QString& login);

// The server kind: the login (as loginServidor) and its rights (as direitos), read in one statement.
struct Entrada {
    Usuario usuario;
    QHash<int, bool> direitos; // empty when the login failed
};
Entrada entradaServidor(const QSqlDatabase& db);
// Its statement, to be sent with others (db::execJuntos), and the entry its rows give.
db::Pedido pedidoEntrada();
Entrada entradaLida(QSqlQuery& q);
// True when the login holds the right on the program named (a PERMISSAO row of that program with
// TIPO_PERMISSAO "T"), whatever its tag. Throws db::DbError.
bool temDireito(const QSqlDatabase& db, const QString& login, const QString& programa);

// Sets or replaces the password of a login (stored as a salted hash).
void defineSenha(const QSqlDatabase& db, const QString& login, const QString& senha);

} // namespace vortiga::auth
