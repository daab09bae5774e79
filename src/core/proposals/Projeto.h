#pragma once
// The designer's project: the scratch proposal "PROJETISTA" (version "0", line 1) with its
// scratch client and contact, written anew for every project.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga::propostas {

inline const QString kNumProjeto = QStringLiteral("PROJETISTA");
inline const QString kVersaoProjeto = QStringLiteral("0");
inline const QString kLinhaProjeto = QStringLiteral("1");

struct Projeto {
    QString nome;       // project name: the scratch client's trade and legal name (at most 20)
    QString contato;    // contact person (at most 30)
    QString fone;       // contact's telephone, kept in PROPOSTA.CARGO_CONTATO (at most 18)
    QString referencia; // the client's enquiry reference (at most 20)
    QDate data;         // enquiry and proposal date
};

// The tables of a proposal's lines that a new project empties of the scratch proposal's rows,
// in the order they are emptied; a table that does not exist in the database is skipped.
const QStringList& tabelasLinhaProjeto();

// The first problem of the project's values, as a message for the user; empty when none.
QString validaProjeto(const Projeto& p);

// Deletes the previous scratch proposal (every version, its lines and line tables) and its
// scratch client and contact when nothing else refers to them, then writes the new scratch
// client, contact and proposal: all in one transaction. Returns an empty text when written; a
// message for the user when the values cannot be written (nothing changed then). A database
// failure throws db::DbError and changes nothing either.
QString gravaProjeto(const QSqlDatabase& db, const Projeto& p);

} // namespace vortiga::propostas
