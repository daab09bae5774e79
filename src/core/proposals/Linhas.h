#pragma once
// Proposal routines shared by every subsystem: totals, line delete, the proposals a user may open.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga {

// Recomputes the totals of the proposal (number and version) from its lines.
void Atualiza_Totais(const QSqlDatabase& db, const QString& numero, const QString& versao);

// Deletes the line from every line table and recomputes the totals, in one transaction.
void Exclui_Linha_Proposta(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

} // namespace vortiga
