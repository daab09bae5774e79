#pragma once
// Which proposals a user may see or change, by role and user code. Every list of proposals
// and every open of a proposal goes through these two functions.
//
//   role "A"       every proposal;
//   role "C", "G"  the proposals whose coordinator code begins with the user's code;
//   role "O"       the proposals whose estimator code begins with the user's code;
//   any other role none. An empty user code (after trimming) sees nothing, whatever the role
//   but "A".
#include "text/Mensagem.h"

#include <QString>
#include <QVariantList>

#include <utility>

namespace vortiga::propostas {

// True when a user of role `cargo` and code `codUsuario` may see the proposal whose coordinator
// and estimator codes are given.
bool podeVer(const QString& cargo, const QString& codUsuario, const QString& codCoordenador,
             const QString& codOrcamentista);

// Why a list of proposals that goes through the role rule came out empty: the role reaches no
// proposal at all (`Cargo`: a role other than "A", "C", "G" and "O", or an empty user code), or
// it reaches proposals but none of them passes the list's own condition (`Condicao`).
enum class MotivoListaVazia { Cargo, Condicao };
MotivoListaVazia motivoListaVazia(const QString& cargo, const QString& codUsuario);

// Why a list's own condition leaves it empty, worded for the role: `alcance` for a role that reaches
// the proposals of its code, where the reach is part of the reason ("... ao alcance do seu cargo"),
// `todas` for the role that reaches every proposal ("A"), where it is none. One message serves both
// roles when the reach is no part of it.
struct CondicaoVazia {
    CondicaoVazia() = default;
    CondicaoVazia(const Mensagem& ambos) : alcance(ambos), todas(ambos) {} // NOLINT: one text for both
    CondicaoVazia(Mensagem alcance, Mensagem todas) : alcance(std::move(alcance)), todas(std::move(todas)) {}
    Mensagem alcance, todas;
};

// The message an empty list of proposals shows, by motivoListaVazia: the role reaches no proposal,
// or it reaches some and `condicao` says, in the role's wording, why none is offered (nothing given:
// none is within reach of the user's code; for the role that reaches every proposal, the list has
// none).
Mensagem mensagemListaVazia(const QString& cargo, const QString& codUsuario, const CondicaoVazia& condicao = {});

// A condition on the columns COD_COORDENADOR and COD_ORCAMENTISTA (prefixed with `tabela` and a
// dot when given), to be joined to a WHERE clause with AND, and its bound values in order.
struct CondicaoAcesso {
    QString sql;
    QVariantList valores;
};
CondicaoAcesso condicaoAcesso(const QString& cargo, const QString& codUsuario, const QString& tabela = {});

// Appends " AND (<condition>)" to `sql` and its values to `valores`.
void acrescentaAcesso(QString& sql, QVariantList& valores, const QString& cargo, const QString& codUsuario,
                      const QString& tabela = {});

} // namespace vortiga::propostas
