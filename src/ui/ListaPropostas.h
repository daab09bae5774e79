#pragma once
// Why a list of proposals is empty, and what a command that needs a proposal from such a list says
// when none is chosen. Every list of proposals gives the one reason of propostas::mensagemListaVazia
// for the logged-in user (the role reaches no proposal, none is within reach of the user's code, or
// the list's own condition), shown as the list's placeholder text and tip, with no dialog.
#include "proposals/Acesso.h"
#include "text/Mensagem.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vortiga::ui {

// `motivo` (in the interface language) as the list's placeholder text and tip; an empty text clears
// both. The list widens for the reason only into the room its window has beyond its smallest size
// (again whenever the window is resized), never widening the window: a list still too narrow for its
// reason shows `resumo`, its short form in a few words that fit ("Nenhuma proposta", "Sem
// potências"), chosen again whenever its width changes (what fits neither is cut with an ellipsis,
// "…"), and the reason reads whole on a line of its own under the list (a label named after the list,
// "<list>_Motivo", on a row of the nearest layout of rows that holds it, shown while the list does
// not show the reason whole) and in the tip; all of it follows the list's width as it changes. Every
// reason shown in a placeholder goes through here; the second form serves a line that shows why it
// is empty.
void mostraMotivo(QComboBox* c, const QString& motivo, const QString& resumo = {});
void mostraMotivo(QLineEdit* e, const QString& motivo, const QString& resumo = {});

// The short form of the reason `lista` shows (mostraMotivo), empty when it shows none: the list is
// never narrower than it needs to show it whole, as for an entry.
QString resumoDoMotivo(const QWidget* lista);

// The lists of `janela` widened for their reasons give that room back before its layout takes a
// control that grew (a text in another language, a longer value), and widen again into the room the
// window has after it: a reason never keeps the window wider than its own controls need.
void devolveFolgaDosMotivos(QWidget* janela);

// Why a list of proposals of the logged-in user is empty: the role reaches none, or `condicao` in the
// role's wording (none given: no proposal is within reach of the user's code; the list has none for
// the role that reaches every proposal). See propostas::mensagemListaVazia.
Mensagem motivoListaPropostas(const propostas::CondicaoVazia& condicao = {});

// The list `c` says why it is empty (motivoListaPropostas; "Nenhuma proposta" where the list is too
// narrow for it); a list with entries says nothing, nor does one whose read failed (`lida` false: the
// failure has been shown already).
void mostraMotivoPropostas(QComboBox* c, bool lida, const propostas::CondicaoVazia& condicao = {});

// What a command that needs a proposal of `c` says when none is chosen: why the list is empty when
// it is (the same reason the list shows), `escolha` when it has entries.
Mensagem faltaProposta(const QComboBox* c, const Mensagem& escolha, const propostas::CondicaoVazia& condicao = {});

// What is still to be chosen of a line of a proposal (proposal, version, item): the first one
// without a choice, given as the texts chosen or as the three lists of a form that works on a line.
enum class FaltaEscolha { Nada, Proposta, Versao, Item };
FaltaEscolha faltaEscolha(const QString& numero, const QString& versao, const QString& item);
FaltaEscolha faltaEscolha(const QComboBox* numero, const QComboBox* versao, const QComboBox* item);

// What the user is told to choose first: "Escolha primeiro a proposta." (why the proposal list
// `propostas` is empty, when one is given and it is), its version, or its item. Empty for Nada.
Mensagem mensagemFaltaEscolha(FaltaEscolha falta, const QString& numero, const QString& versao,
                              const QComboBox* propostas = nullptr);

// Every page of the data sheets and of the scope sets asks this before a command that needs a line
// ("Próxima", a save, a delete). True when a proposal, its version and an item are chosen; otherwise
// tells the user (information) which to choose first, the proposal list saying why it is empty when
// it is, and puts the focus on that list.
bool exigeEscolha(QWidget* pai, QComboBox* numero, QComboBox* versao, QComboBox* item);

// The same for a page that works on a loaded line (the scope pages): true when the line is loaded
// (`carregada`); otherwise what is still to be chosen (exigeEscolha) or, the three chosen, that the
// chosen item has no line of the page's family ("DataSheet da Proposta Inexistente!"), and false.
bool exigeLinha(QWidget* pai, bool carregada, QComboBox* numero, QComboBox* versao, QComboBox* item);
// A page without lists, opened on the line `numero`, `versao`, `item` (texts, empty when not given).
bool exigeLinha(QWidget* pai, bool carregada, const QString& numero, const QString& versao, const QString& item);

} // namespace vortiga::ui
