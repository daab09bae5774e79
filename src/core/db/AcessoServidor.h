#pragma once
// The program's tables on the server kind, for every login that works on them.
//
// The tables belong to the database user who created the schema (its owner). One group role
// without login, made with the schema, holds the right to read and write every table and sequence
// of it, and through the owner's default privileges every one created later; a login reaches the
// tables by being a member of that group. The administration of users gives the membership when
// it adds a user and takes it when it removes him, in the same transaction as the USUARIO row.
// Where the server refuses, the message names the role and the statement to run on the server.
// On the embedded kind there is nothing to give or take.
#include "db/Sql.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>

namespace vortiga::db {

// The name the group is created with for the database `banco`: "<banco>_usuarios", cut to the
// server's 63 bytes.
QString nomeGrupoNovo(const QString& banco);

// A name as an SQL identifier, in double quotes, as the statements shown to the user write it.
QString identificadorSql(const QString& nome);

// The group of the schema: the role without login that holds the rights on SCHEMA_VERSAO; empty on
// the embedded kind and when there is none. Read from the server's catalogue, which every login
// may read, also one without rights on the tables.
QString grupoUsuarios(const QSqlDatabase& db);

// The owner of the schema (of SCHEMA_VERSAO); empty on the embedded kind or without the table.
QString donoEsquema(const QSqlDatabase& db);

// Run by the schema's owner: creates the group when it does not exist, gives it the rights on
// every table and sequence of the schema and those of the tables the owner creates later, and
// makes every registered user whose role exists on the server a member. Throws DbError, naming the
// statements a server administrator must run, when the owner may not create roles.
void preparaGrupo(const QSqlDatabase& db);

// What became of a login's access to the tables.
enum class EstadoAcesso {
    NaoSeAplica, // the embedded kind
    Feito,       // the membership was given or taken (or there was nothing to take)
    SemPapel,    // the server has no role of that login
    SemGrupo,    // the schema has no group yet
    Recusado,    // the server refused the statement to the acting user
};

struct ResultadoAcesso {
    EstadoAcesso estado = EstadoAcesso::NaoSeAplica;
    Mensagem aviso; // for the user when neither Feito nor NaoSeAplica: the role and the statement to run
    bool ok() const { return estado == EstadoAcesso::Feito || estado == EstadoAcesso::NaoSeAplica; }
};

// Makes the server role of `login` (the same name, case aside) a member of the group, or takes the
// membership away. Inside an open transaction a refusal leaves the transaction usable (the
// statement runs under a savepoint). Throws DbError only for a failure of the catalogue reads.
ResultadoAcesso concedeAcesso(const QSqlDatabase& db, const QString& login);
ResultadoAcesso retiraAcesso(const QSqlDatabase& db, const QString& login);

// The sentence for the login of `db` when the server refuses it the program's tables: the role, and
// the statement that gives it access (or who must first prepare the schema; or, before there is a
// schema, the statement that lets the login create it). Read from the server's catalogue, and
// remembered on the connection for the refusals met where the catalogue cannot be read.
Mensagem mensagemSemAcesso(const QSqlDatabase& db);

// Reads and remembers on the connection what the sentence names (done at start, once the schema is
// there), so that a refusal inside a transaction, which the server has then aborted, reads it too.
// Returns, read in the same statement, whether the server takes no writes (nothing on the embedded
// kind).
std::optional<bool> lembraAcesso(const QSqlDatabase& db);
// The same from the rows of pedidoAcesso(), sent with other statements (execJuntos).
Pedido pedidoAcesso();
bool lembraAcesso(const QSqlDatabase& db, QSqlQuery& q);

// The sentence for a statement the server refused for want of a privilege, as the database layer
// gives it to every failed statement (erroComando): read again when the connection has no
// transaction open, otherwise as last read on this connection. Never throws.
Mensagem fraseSemPrivilegio(const QSqlDatabase& db);

// What to show for a failed statement: the sentence above, read again now, when the server refused
// it for want of a privilege; the error's own message otherwise.
Mensagem avisoDoErro(const QSqlDatabase& db, const DbError& e);

} // namespace vortiga::db
