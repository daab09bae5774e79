#pragma once
// Whole proposal versions: the typed row copier, the delete of a version, the revision into the next
// version and the copy of one proposal's items onto another. Each operation runs in one transaction
// (the caller's when one is open): a refused statement leaves every table as it was and the error
// names the table.
#include "proposals/Alteracao.h"
#include "proposals/Lista.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace vortiga::propostas {

// The right that deletes proposals.
inline const QString kDireitoExcluir = QStringLiteral("EXCLUIR PROPOSTAS");

// Progress of a long operation: tables done of tables in all.
using Progresso = std::function<void(int feitas, int total)>;

// Deletes the rows of a proposal version from the fifteen tables, children first, with no check and
// no transaction of its own (the caller's). Throws db::DbError naming the table that failed.
void apagaVersao(const QSqlDatabase& db, const Chave& chave, const Progresso& progresso = {});

// Deletes a proposal version from the fifteen tables, children first, in one transaction. The user
// must hold the right "EXCLUIR PROPOSTAS" (read again here) and reach the proposal by his role.
// Throws AlteracaoRecusada (nothing deleted) or db::DbError naming the table (nothing deleted).
void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Progresso& progresso = {});

} // namespace vortiga::propostas
