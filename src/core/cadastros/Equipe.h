#pragma once
// The sales staff (COORDENADOR: managers, coordinators, cost estimators) with their hierarchical
// codes, and the sales divisions of each year (DIV_VENDAS) with their proposal counters.
//
// Staff codes. A code is the parent's code with one digit appended:
//   - a manager: "10" to "19" under the administrator's "1";
//   - a coordinator: digits 1 to 9 under the manager of his division;
//   - an estimator: digits 1 to 9 under the first coordinator of his division (the lowest code).
// The new code takes the lowest free digit. A code is free when no staff row, no proposal
// (COD_COORDENADOR, COD_ORCAMENTISTA), no user (COD_USUARIO) and no contact (COORDENADOR1..3)
// holds it or a code that begins with it: the user lists compare codes as prefixes, so a code
// handed out again would reach the proposals of its former holder's people.
// Codes longer than the proposal columns (4 characters) are never given.
#include "db/Retrato.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortiga::cadastros {

// ---------------------------------------------------------------------------------------------
// Staff

enum class TipoPessoa { Gerente, Coordenador, Orcamentista };

// "G", "C", "O".
QString letraTipo(TipoPessoa t);
// The kind of a stored letter; nothing for any other letter ("A" included).
std::optional<TipoPessoa> tipoDaLetra(const QString& letra);

// Widest code the proposal columns hold.
inline constexpr int kTamanhoMaximoCodigo = 4;
// The administrator's code, parent of the managers.
inline const QString kCodigoRaiz = QStringLiteral("1");

struct Pessoa {
    QString codigo; // empty for a person not saved yet
    QString nome, sobrenome;
    std::optional<TipoPessoa> tipo;
    QString divisao; // COD_DIV_VENDAS, upper case
    QString cargo, fone, email;
};

// The divisions that have staff (any kind but "A"), each once, in byte order.
QStringList divisoesComEquipe(const QSqlDatabase& db);
// The staff (any kind but "A") in code order (byte order).
std::vector<Pessoa> equipe(const QSqlDatabase& db);
// The person of that code; nothing when there is none or the row is of kind "A" (or another letter
// this register does not keep).
std::optional<Pessoa> lePessoa(const QSqlDatabase& db, const QString& codigo);
// The person as the register reads him to change him: the person (nothing, as lePessoa) and his
// row as read, which the save compares (alteraPessoa).
struct PessoaLida {
    std::optional<Pessoa> pessoa;
    db::RegistroLido lido;
};
PessoaLida lePessoaLida(const QSqlDatabase& db, const QString& codigo);
// The reading of a person the form did not read: none stored.
db::RegistroLido pessoaNaoLida(const QString& codigo);

// Why no code can be given.
enum class RecusaCodigo {
    GerenteExiste,  // the division has its manager already
    SemGerente,     // a coordinator for a division without a manager
    SemCoordenador, // an estimator for a division without a coordinator
    SemCodigoLivre, // the nine (managers: ten) digits under the parent are taken
    CodigoLongo,    // the parent's code is so long that the new one would pass 4 characters
};

struct CodigoNovo {
    QString codigo;                     // the code given; empty when refused
    QString pai;                        // the parent's code (when there is one)
    std::optional<RecusaCodigo> recusa; // why no code was given
};

// The code a new person of that kind and division receives. Opens no transaction of its own.
// Throws db::DbError.
CodigoNovo proximoCodigo(const QSqlDatabase& db, TipoPessoa tipo, const QString& divisao);

// The message of a refusal (the division and the parent named).
Mensagem mensagemRecusa(RecusaCodigo recusa, const QString& divisao, const QString& pai);

// The required field missing, in the order they are checked.
enum class CampoPessoa { Divisao, Tipo, Nome };

struct ResultadoPessoa {
    enum class Situacao {
        Gravada,      // inserted or updated (codigo holds the code)
        CampoVazio,   // campo is empty: nothing written
        TextoLongo,   // campoLongo passes its column: nothing written
        CodigoRecusado, // no code could be given (recusa): nothing written
        Inexistente,  // an update of a person who is no longer there: nothing written
    };
    Situacao situacao = Situacao::Gravada;
    QString codigo;
    std::optional<CampoPessoa> campo;
    QString campoLongo; // the caption of the field that passes its column
    int largura = 0;    // its width
    std::optional<RecusaCodigo> recusa;
    QString divisao, pai; // of a refused code
    Mensagem mensagem() const; // the message of a refusal; empty when written
};

// Inserts a new person with the next code of his kind and division (one transaction).
ResultadoPessoa inserePessoa(const QSqlDatabase& db, Pessoa p);
// Updates the person of p.codigo: names, title, telephone and e-mail. Kind and division are fixed
// once the person exists: the stored ones stay. `lido`: his row as the form read it (lePessoaLida):
// another save's change or delete of it meanwhile refuses the save, nothing written
// (db::RegistroDesatualizado, one sentence naming the person's code). In one transaction. Throws
// db::DbError.
ResultadoPessoa alteraPessoa(const QSqlDatabase& db, Pessoa p, const db::RegistroLido& lido);
// How many proposals (numbers, any version) name the person of that code as their coordinator or
// estimator.
int propostasDaPessoa(const QSqlDatabase& db, const QString& codigo);
// Refuses (CadastroRecusado, MotivoCadastro::EmUso, naming the person and how many proposals name
// him) when proposals name the person: deleting him would leave them naming nobody.
void exigePessoaSemPropostas(const QSqlDatabase& db, const QString& codigo);
// Deletes the person of that code (never a row of kind "A") in one transaction; false when there was
// none. Refused as exigePessoaSemPropostas says, nothing deleted. `lido`: his row as the form read it
// (lePessoaLida, pessoaNaoLida): another save's change, delete or insert of it meanwhile refuses the
// delete (db::RegistroDesatualizado, "Nada foi excluído: …"), nothing deleted. Throws db::DbError.
bool excluiPessoa(const QSqlDatabase& db, const QString& codigo, const db::RegistroLido& lido);

// ---------------------------------------------------------------------------------------------
// Sales divisions

// The proposal number holds the division's counter in five digits ("307AB00042"): a counter goes
// from 1 to 99999.
inline constexpr int kMaiorContador = 99999;

struct Divisao {
    int ano = 0;
    QString codigo, nome;
    int contador = 1; // ULTIMO_NUM_PROPOSTA: the sequence number of the next proposal
    QString gerente, cargo, email;
};

// The division's row of that year; nothing when there is none.
std::optional<Divisao> leDivisao(const QSqlDatabase& db, int ano, const QString& codigo);
// The division as the register reads it to change it: the row (nothing when there is none) and the
// columns the register edits as read, the counter last, which the save compares (gravaDivisao).
struct DivisaoLida {
    std::optional<Divisao> divisao;
    db::RegistroLido lido;
};
DivisaoLida leDivisaoLida(const QSqlDatabase& db, int ano, const QString& codigo);
// The reading of a division the form did not read: none stored (a new row).
db::RegistroLido divisaoNaoLida(int ano, const QString& codigo);

// The person in charge that a new row proposes: name and surname, title and e-mail of the
// division's manager; nothing when the division has no manager.
struct Responsavel {
    QString gerente, cargo, email;
};
std::optional<Responsavel> gerenteDaDivisao(const QSqlDatabase& db, const QString& codigo);

// The highest counter that a proposal number of that division and year already carries; 0 when
// none. A number counts when it is the year's last digit, a month "01" to "12", the division code
// and at least five digits, nothing else (as the registration makes them: "307AB00042" is counter
// 42 of division AB in a year ending in 3). The year's last digit stands for every year that ends
// in it: the number keeps no more of the year, so a counter of ten years ago still makes the same
// numbers.
int maiorContadorUsado(const QSqlDatabase& db, int ano, const QString& codigo);

// A division row as typed on the form.
struct EntradaDivisao {
    QString ano, codigo, nome, contador, gerente, cargo, email;
};

enum class CampoDivisao { Ano, Codigo, Nome, Contador, Gerente, Cargo, Email };

struct ResultadoDivisao {
    enum class Situacao {
        Gravada,          // inserted or updated
        AnoInvalido,      // empty, not a number, or below 2000: nothing written
        CampoVazio,       // code or name empty (campo): nothing written
        ContadorInvalido, // the counter is not a whole number: nothing written
        ContadorLongo,    // a typed counter beyond kMaiorContador: nothing written
        ContadorUsado,    // at or below a counter already used (minimo is the lowest allowed)
        TextoLongo,       // campo passes its column (largura): nothing written
    };
    Situacao situacao = Situacao::Gravada;
    std::optional<CampoDivisao> campo;
    int minimo = 0;
    int largura = 0;
    bool inserida = false;
    int contador = 0; // the counter written
    Mensagem recusa;  // ContadorInvalido: why the one reader of typed numbers refused the counter
    Mensagem mensagem() const;
};

// Writes the row of that year and division (update when it exists, else insert with
// INICIO_NUM_PROPOSTA 1) in one transaction. Code and name are upper-cased; an empty counter or
// "0" is 1; a counter beyond the five digits of the number (kMaiorContador) is refused unless it is
// the one the row stores, and so is a counter at or below one already used by a proposal of that
// division and year (maiorContadorUsado).
// `lido`: the row as the form read it (leDivisaoLida, divisaoNaoLida). A counter typed as it was
// read is the form's reading, not a change: it is not written (the registration of enquiries
// advances it meanwhile, and that is kept), and only the other columns are compared. A typed
// counter other than the one read is written, and the counter is compared too: a counter another
// save moved meanwhile is never set back from an older reading. A change, delete or insert of what
// is compared refuses the save (db::RegistroDesatualizado), nothing written. Throws db::DbError.
ResultadoDivisao gravaDivisao(const QSqlDatabase& db, const EntradaDivisao& e, const db::RegistroLido& lido);

// Deletes the row of that year and division, in one transaction; false when there was none.
// `lido`: the row as the form read it (leDivisaoLida, divisaoNaoLida). Its columns but the counter
// are compared, as a save that leaves the counter as read compares them: another save's change,
// delete or insert of them meanwhile refuses the delete (db::RegistroDesatualizado, "Nada foi
// excluído: …"), nothing deleted; the counter the registration of enquiries advanced meanwhile
// does not (the proposal numbers it gave stay used: maiorContadorUsado). Throws db::DbError.
bool excluiDivisao(const QSqlDatabase& db, int ano, const QString& codigo, const db::RegistroLido& lido);

} // namespace vortiga::cadastros
