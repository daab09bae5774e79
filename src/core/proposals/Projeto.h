#pragma once
// The designer's project: the scratch proposal "PROJETISTA" (line 1) with its scratch client and
// contact, written anew for every project. Each login owns one version of "PROJETISTA" (table
// PROJETO_USUARIO): version "0" for the first login that starts a project (on the embedded
// database the built-in login), the lowest free one for each further login. A login's project
// start replaces only that login's version; the scratch rows of other logins are never touched.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace vortiga::propostas {

inline const QString kNumProjeto = QStringLiteral("PROJETISTA");
inline const QString kLinhaProjeto = QStringLiteral("1");
// Versions "0" to "99": as many logins may own a scratch proposal on one database.
inline constexpr int kVersoesProjeto = 100;

struct Projeto {
    QString nome;       // project name: the scratch client's trade and legal name (at most 20)
    QString contato;    // contact person (at most 30)
    QString fone;       // contact's telephone, kept in PROPOSTA.CARGO_CONTATO (at most 18)
    QString referencia; // the client's enquiry reference (at most 20)
    QDate data;         // enquiry and proposal date
};

// The tables of a proposal's lines that a new project empties of the login's scratch rows, in the
// order they are emptied; a table that does not exist in the database is skipped.
const QStringList& tabelasLinhaProjeto();

// The first problem of the project's values, as a message for the user; empty when none.
QString validaProjeto(const Projeto& p);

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
// refers to them, then writes the new scratch client, contact and proposal. When that earlier
// proposal has saved lines they are only deleted with `substituiLinhas` (the user has said yes);
// without it nothing changes and a message says why. Returns an empty text when written; a message
// for the user when the values cannot be written (nothing changed then). A database failure throws
// db::DbError and changes nothing either.
QString gravaProjeto(const QSqlDatabase& db, const QString& login, const Projeto& p, bool substituiLinhas = false);

} // namespace vortiga::propostas
