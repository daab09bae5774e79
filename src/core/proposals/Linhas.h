#pragma once
// Proposal routines shared by every subsystem: totals, line delete, the proposals a user may open.
#include "db/Sql.h"
#include "pricing/Decimal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace vortiga {

// A part of the split of a proposal's value and pumps that its status keeps.
enum class ParteProposta {
    ValorAberto,
    ValorGanho,
    ValorPerdido,
    ValorCancelado,
    BombasAbertas,
    BombasGanhas,
    BombasPerdidas,
    BombasCanceladas,
};

// A change of a proposal's lines refused by the totals: the new total would leave a part of the
// status's split below zero (a proposal won in part whose total falls under the won part would be
// lost by a negative value or number of pumps). The status has to be updated first. Thrown inside
// the caller's transaction, which rolls back: nothing is changed.
class StatusDesatualizado : public db::DbError {
public:
    StatusDesatualizado(QString numero, QString versao, ParteProposta parte, Mensagem aviso);
    QString numero, versao;
    ParteProposta parte;
};

// A change of a proposal's lines refused by the money limit: a line's value or a total of the
// proposal would pass the largest amount the program keeps (precos::kValorMaximoDigitado), where
// every figure was within it before. The message names the line or the total, its value and the
// limit. Thrown inside the caller's transaction, which rolls back: nothing is changed.
class ValorAlemDoLimite : public db::DbError {
public:
    using db::DbError::DbError;
};

// What one stored line counts in its proposal's totals (Atualiza_Totais): a pump line (TIPO_DATASHEET
// other than "P") its QTD_BOMBAS pumps of VALOR_UNIT_LIN_PROPOSTA each, a spare-parts line ("P") its
// VALOR_UNIT_LIN_PROPOSTA; an empty value counts 0. `linha` names the line ("number / version /
// line") in a refusal. Throws db::DataError when QTD_BOMBAS is not a whole number from 0 or
// VALOR_UNIT_LIN_PROPOSTA not a finite number (or the product beyond the range of the totals).
struct ValorDaLinha {
    bool pecas = false; // a spare-parts line
    qint64 bombas = 0;  // QTD_BOMBAS
    Decimal valor;      // what the line counts
};
ValorDaLinha valorGuardadoDaLinha(const QVariant& tipoDatasheet, const QVariant& qtdBombas,
                                  const QVariant& valorUnitLinha, const QString& linha);

// Recomputes the totals of the proposal (number and version) from its lines, in one UPDATE of its
// PROPOSTA row: pump lines (TIPO_DATASHEET other than "P") add QTD_BOMBAS x VALOR_UNIT_LIN_PROPOSTA
// to the basic total (TIPO_LINHA_PROPOSTA "B", also counting their pumps) or to the alternative
// total (any other line type, an empty one included); spare-parts lines ("P") add their
// VALOR_UNIT_LIN_PROPOSTA to the basic or the alternative spare-parts total. The basic total and
// pump count are split as the proposal's status splits them (the status form's rule): open for
// "RE" and "EM" (and an unknown status), won for "GT", lost for "PE", cancelled for "CA"; "GP"
// keeps its won part and the rest is lost; "DE" keeps its parts. A proposal without lines gets
// zeros. A line's value or a total beyond the money limit, where every stored total was within it,
// is refused with ValorAlemDoLimite (a figure stored beyond it before blocks nothing). A split part
// that the new totals would change to a value below zero (the lost part of a
// "GP" whose total falls under the won part) is refused with StatusDesatualizado, before anything
// is written; a part stored below zero and left as it is does not stop the recompute.
// Every change of a proposal's lines recomputes its totals here, so the refusal covers them all.
// Opens no transaction of its own, so that a caller's transaction may include it.
// Throws StatusDesatualizado as said, db::DbError when a statement fails, db::DataError (naming
// the line) when a line's QTD_BOMBAS is not a whole number from 0 or its VALOR_UNIT_LIN_PROPOSTA
// not a finite number.
void Atualiza_Totais(const QSqlDatabase& db, const QString& numero, const QString& versao);
// Atualiza_Totais in two steps, for a caller that sends its statements with others (db::execJuntos):
// the reads the totals are made from (the proposal's lines, then its row), and the totals worked out
// from their queries (`linhas`, `proposta`, in that order) as the UPDATE that writes them. Throws as
// Atualiza_Totais, before anything is written.
QList<db::Pedido> pedidosDosTotais(const QString& numero, const QString& versao);
db::Pedido totaisDaProposta(const QString& numero, const QString& versao, QSqlQuery& linhas, QSqlQuery& proposta);

// The tables from which a line is deleted, children first and LINHA_PROPOSTA last. The head-loss
// tables are skipped when the database does not have them.
const QStringList& tabelasExclusaoLinha();

// Deletes the line from every line table and recomputes the totals, in one transaction (the
// caller's, when one is open on the connection).
// The confirmation is the caller's business. Only rows of that number, version and line are
// touched, so the designer's scratch proposal deletes only its own rows. A line that does not
// exist deletes nothing and still brings the totals up to date.
// Throws StatusDesatualizado when the totals refuse the delete (see Atualiza_Totais), db::DbError
// naming the table that failed; nothing is changed then.
void Exclui_Linha_Proposta(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

// The proposal numbers that a user of role `cargo` and code `codUsuario` may open, each once, in
// ascending order: every proposal for role "A"; for the other roles the proposals their role
// reaches (propostas::condicaoAcesso) whose status is registered ("RE") or issued ("EM").
QStringList Carga_cbNum_Proposta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario);

} // namespace vortiga
