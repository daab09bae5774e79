// Schema version 9: which version of the designer's scratch proposal "PROJETISTA" belongs to which
// login, so that logins sharing one database each work on a scratch proposal of their own.
//
// PROJETO_USUARIO holds one row per login that has started a project: the login and the version of
// "PROJETISTA" it owns (a version belongs to one login only). Logins without a row get the lowest
// free version when they start their first project. On the embedded database the built-in login
// keeps version "0", the scratch proposal it has always used.
#include "db/Connection.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao9ProjetoUsuario(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    criaTabela(db, QStringLiteral("PROJETO_USUARIO"),
               QStringLiteral("CREATE TABLE PROJETO_USUARIO (LOGIN_USUARIO VARCHAR(15) NOT NULL PRIMARY KEY, "
                              "VERSAO_PROPOSTA VARCHAR(2) NOT NULL UNIQUE)"));
    if (isServer(db))
        return;
    const bool cadastrado =
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = ?"), {opcoes.usuario}).toInt() > 0;
    const bool livre =
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM PROJETO_USUARIO WHERE VERSAO_PROPOSTA = '0' OR LOGIN_USUARIO = ?"),
               {opcoes.usuario})
            .toInt() == 0;
    if (cadastrado && livre)
        exec(db, QStringLiteral("INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES (?, '0')"),
             {opcoes.usuario});
}

} // namespace vortiga::db
