#pragma once
// Users (USUARIO), the programs that carry rights (PROGRAMAS) and the rights of each login on each
// program (PERMISSAO), as the administration form edits them. Every change is checked here: the
// acting login must hold the right of the administration command, required fields must be filled,
// and writes that touch more than one row run in one transaction. Passwords are stored as salted
// hashes and never read back.
#include "db/AcessoServidor.h"
#include "db/Retrato.h"
#include "db/Sql.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vortiga::cadastros {

// The typing limits the form's fields are built with: the widths the columns are created with (the
// form then takes the widths the database declares, as the saves check them).
inline constexpr int kTamanhoLogin = 15;
inline constexpr int kTamanhoNomeUsuario = 40;
inline constexpr int kTamanhoDepto = 5;
inline constexpr int kTamanhoCodigo = 20;
inline constexpr int kTamanhoPrograma = 40;
inline constexpr int kTamanhoDescricao = 40;

// The roles a user may be given, in the order the form offers them: "D", "G", "C", "O", "S", "A".
const QStringList& cargosUsuario();

// A user as the form shows him; the password is never read back.
struct Usuario {
    QString login, nome, depto;
    QString desconto; // the stored number as text, decimal comma; empty for none
    QString codigo, cargo;
    bool temSenha = false; // a password hash is stored
};

// What the form sends to be saved, as typed.
struct DadosUsuario {
    QString nome, login, depto, desconto, codigo, cargo;
    QString senha; // empty: a user who exists keeps his password, a new one gets none
};

struct Programa {
    QString nome, descricao;
    std::optional<int> numeroItem; // the tag of the menu command it guards; none for a program made here
};

// The rights of a login: the programs granted ("T") and every other program of the catalogue.
struct Permissoes {
    QString nomeUsuario;
    QStringList concedidos;    // byte order
    QStringList naoConcedidos; // byte order
    db::RegistroLido lido;     // every PERMISSAO row of the login, as read (gravaPermissoes compares them)
};

// Why a change was refused; nothing was written.
enum class MotivoUsuario {
    DadosInsuficientes, // a required field is empty
    TextoLongo,         // a text longer than its column
    DescontoInvalido,   // the discount is not a number, or not a percentage from 0 to 100
    ProprioLogin,       // a user may not delete his own login
    SemDireito,         // the acting login lacks the right of the administration command
};

enum class CampoUsuario { Nenhum, Nome, Login, Depto, Desconto, Codigo, Cargo, Senha, Programa, Descricao };

// The caption of a field on the administration form ("Nome do Usuário", "Login" …), as the messages
// that name it say it.
QString legendaCampo(CampoUsuario campo);

class UsuarioRecusado : public db::DbError {
public:
    UsuarioRecusado(MotivoUsuario motivo, CampoUsuario campo, Mensagem aviso);
    MotivoUsuario motivo;
    CampoUsuario campo;
};

// What a save did with the row of its key.
enum class GravacaoUsuario {
    Inserida,   // the row was new
    Sobreposta, // the row existed and the question was answered Yes
    Mantida,    // the row existed and the question was answered No: nothing written
};

// Asked before an existing row is overwritten; true overwrites.
using PerguntaSobrepor = std::function<bool()>;

// Every login of USUARIO, in byte order. Throws db::DbError.
QStringList loginsUsuarios(const QSqlDatabase& db);
// The user of that login; nothing when there is none.
std::optional<Usuario> leUsuario(const QSqlDatabase& db, const QString& login);
// The user as the form reads him to change him: the user (nothing when there is none) and his row as
// read, which the save compares (gravaUsuario).
struct UsuarioLido {
    std::optional<Usuario> usuario;
    db::RegistroLido lido;
};
UsuarioLido leUsuarioLido(const QSqlDatabase& db, const QString& login);
// The reading of a login the form did not read: none stored (a new user).
db::RegistroLido usuarioNaoLido(const QString& login);

// Every program name of PROGRAMAS, in byte order.
QStringList nomesProgramas(const QSqlDatabase& db);
std::optional<Programa> lePrograma(const QSqlDatabase& db, const QString& nome);
// The program's row as the form reads it to change it (gravaPrograma compares it); and the reading of
// a name the form did not read (none stored).
db::RegistroLido leProgramaLido(const QSqlDatabase& db, const QString& nome);
db::RegistroLido programaNaoLido(const QString& nome);

// The rights of a login: the programs with a "T" row, and the programs of the catalogue without one,
// with the login's rows as read.
Permissoes carregaPermissoes(const QSqlDatabase& db, const QString& login);
// The reading of a login's rights the form did not read: no row stored.
db::RegistroLido permissoesNaoLidas(const QString& login);

// What a rights save wrote.
struct ResultadoPermissoes {
    int inseridas = 0;
    int sobrepostas = 0;
    int mantidas = 0;
};

// Writes one PERMISSAO row per program listed: those of `naoConcedidos` with "F", then those of
// `concedidos` with "T", in list order, ORDEM_TAG the program's NUMERO_ITEM (empty for a program
// without one). A row that does not exist is inserted; before an existing row is overwritten
// `sobrepor` is asked, until it answers Yes once: that Yes holds for every later row of this save,
// a No leaves that row as it was. The questions come first; the rows are then written in one
// transaction, so a failure writes nothing. `ator` is the acting login. `lido`: every row of the
// login as the form read them (carregaPermissoes, permissoesNaoLidas): another save's change, insert
// or delete of one of them meanwhile refuses the save (db::RegistroDesatualizado), nothing written.
// Throws UsuarioRecusado (no login, a login too long, no right) or db::DbError.
ResultadoPermissoes gravaPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login,
                                    const QStringList& naoConcedidos, const QStringList& concedidos,
                                    const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor);
// Deletes every PERMISSAO row of the login, in one transaction. `lido`: the login's rows as the form
// read them (carregaPermissoes, permissoesNaoLidas): another save's change, insert or delete of one
// of them meanwhile refuses the delete (db::RegistroDesatualizado, "Nada foi excluído: …"), nothing
// deleted.
void excluiPermissoes(const QSqlDatabase& db, const QString& ator, const QString& login, const db::RegistroLido& lido);

// Creates the program (NUMERO_ITEM empty) or, when it exists and `sobrepor` answers Yes, replaces
// its description. Name and description are required. `lido`: the program's row as the form read it
// (leProgramaLido, programaNaoLido), compared in the save's transaction as gravaPermissoes does; the
// question is asked when the form read a row.
GravacaoUsuario gravaPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome, const QString& descricao,
                              const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor);
// Deletes the rights of every login on the program, then the program, in one transaction. `lido`:
// the program's row as the form read it (leProgramaLido, programaNaoLido), compared first as
// excluiPermissoes does.
void excluiPrograma(const QSqlDatabase& db, const QString& ator, const QString& nome, const db::RegistroLido& lido);

// The discount as typed, read by the one reader of typed numbers in the interface language's format
// ("12,5" and "1.200" in Portuguese, "12.5" in English); nothing when it does not read.
std::optional<double> leDesconto(const QString& texto);

// Creates the user or, when the login exists and `sobrepor` answers Yes, replaces his name,
// department, discount, code and role, and his password when one is typed (an empty one keeps the
// stored hash). Name, login, department, discount, code and role are required, in that order; a
// typed discount is a percentage from 0 to 100 (the stored one, as it reads, is kept whatever it is).
// On the server kind the same transaction makes the login's database role a member of the group
// that reaches the program's tables (db/AcessoServidor.h); where the server refuses, the user is
// saved all the same and `acesso` (when given) tells why and the statement to run on the server.
// `lido`: the user's row as the form read it (leUsuarioLido, usuarioNaoLido), compared in the save's
// transaction: another save's change, insert or delete of it meanwhile refuses the save
// (db::RegistroDesatualizado), nothing written. The question is asked when the form read a row.
GravacaoUsuario gravaUsuario(const QSqlDatabase& db, const QString& ator, const DadosUsuario& dados,
                             const db::RegistroLido& lido, const PerguntaSobrepor& sobrepor,
                             db::ResultadoAcesso* acesso = nullptr);
// Deletes the rights of the login, then the user, in one transaction. Nobody deletes his own login.
// On the server kind the same transaction takes the group away from the login's role, with
// `acesso` as above. `lido`: the user's row as the form read it (leUsuarioLido, usuarioNaoLido),
// compared first as excluiPermissoes does.
void excluiUsuario(const QSqlDatabase& db, const QString& ator, const QString& login, const db::RegistroLido& lido,
                   db::ResultadoAcesso* acesso = nullptr);

} // namespace vortiga::cadastros
