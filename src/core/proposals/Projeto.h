#pragma once
// The designer's project: the scratch proposal "PROJETISTA" (line 1) with its scratch client and
// contact, written anew for every project. Each login owns one version of "PROJETISTA" (table
// PROJETO_USUARIO): version "0" for the first login that starts a project (on the embedded
// database the built-in login), the lowest free one for each further login. A login's project
// start replaces only that login's version; the scratch rows of other logins are never touched.
#include "text/Mensagem.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::propostas {

inline const QString kNumProjeto = QStringLiteral("PROJETISTA");
inline const QString kLinhaProjeto = QStringLiteral("1");
// The maker's own unit standard (base units): the project's when the installation names none.
inline const QString kPadraoFabricante = QStringLiteral("WQB-BR");
// Versions "0" to "99": as many logins may own a scratch proposal on one database.
inline constexpr int kVersoesProjeto = 100;

struct Projeto {
    QString nome;       // project name: the scratch client's trade and legal name
    QString contato;    // contact person
    QString fone;       // contact's telephone, kept in PROPOSTA.CARGO_CONTATO
    QString referencia; // the client's enquiry reference
    QDate data;         // enquiry and proposal date
    // The unit standard the installation is configured with (Configuração): the project's, in
    // which its duty point is typed and its lines are kept. One the database does not have, or
    // none, gives the maker's (kPadraoFabricante).
    QString padraoUnitario{};
};

// The fields of the project entry, by which a refusal names the one it is about.
enum class CampoProjeto { Nenhum, Nome, Contato, Fone, Referencia };

// Each text field of the project and the columns it is written into, with the caption the form
// shows. The narrowest of those columns, as the database declares them, is the field's typing limit
// and the longest text the project accepts (larguraProjeto), so that no column refuses or cuts it.
struct ColunaProjeto {
    CampoProjeto campo;
    QString Projeto::*valor;
    const char* legenda;
    std::vector<std::pair<const char*, const char*>> colunas; // (table, column)
};
const std::vector<ColunaProjeto>& colunasProjeto();

// The width a field of the project is held to (see ColunaProjeto); 0 when none of its columns
// declares one. Throws db::DbError.
int larguraProjeto(const QSqlDatabase& db, const ColunaProjeto& c);

// Why a project is refused, and the field that refusal is about (Nenhum: no field in particular);
// an empty message when it is not refused.
struct ResultadoProjeto {
    Mensagem mensagem;
    CampoProjeto campo = CampoProjeto::Nenhum;
    bool recusado() const { return !mensagem.vazia(); }
};

// The tables of a proposal's lines that a new project empties of the login's scratch rows, in the
// order they are emptied; a table that does not exist in the database is skipped.
const QStringList& tabelasLinhaProjeto();

// The first problem of the project's values: the name or the contact left empty, a text longer than
// its column on the database (colunasProjeto, the field named), an invalid date. Throws db::DbError.
ResultadoProjeto validaProjeto(const QSqlDatabase& db, const Projeto& p);

// The version of "PROJETISTA" that belongs to `login`; nothing when the login has none yet.
std::optional<QString> versaoProjeto(const QSqlDatabase& db, const QString& login);

// The login's current scratch project: its version, project name and the number of lines saved on it.
struct ProjetoAnterior {
    QString versao;
    QString nome;
    int linhas = 0;
};
// Nothing when the login has no scratch version or no scratch proposal in it.
std::optional<ProjetoAnterior> projetoAnterior(const QSqlDatabase& db, const QString& login);

// Starts a project of `login` in one transaction: takes the login's version of "PROJETISTA" (the
// lowest free one when the login has none yet), deletes the login's earlier scratch proposal of
// that version with its lines and line tables, and its scratch client and contact when nothing else
// refers to them, then writes the new scratch client, contact and proposal (in the project's unit
// standard, Projeto::padraoUnitario). When that earlier
// proposal has saved lines they are only deleted when the user agreed to delete that many
// (`linhasConfirmadas`, the count projetoAnterior gave the question); with none agreed, or another
// count stored by then (another workstation of the login saved lines meanwhile), nothing changes and
// a message says why. Returns no refusal when written; the refusal
// (validaProjeto, or a project name another client has) when the values cannot be written (nothing
// changed then). A database failure throws db::DbError and changes nothing either.
ResultadoProjeto gravaProjeto(const QSqlDatabase& db, const QString& login, const Projeto& p,
                              int linhasConfirmadas = 0);

} // namespace vortiga::propostas
