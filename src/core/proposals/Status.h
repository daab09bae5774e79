#pragma once
// The outcome of a proposal: its status, the reason of a loss, and the split of its value and of
// its number of pumps into open, won, lost and cancelled parts, with the comment appended to the
// proposal's running comments.
//
// The split follows the status:
//
//   status   reasons        won  open  cancelled  lost    fields the user types
//   DE       "00", "01"     0    0     0          0       none (the totals are set to 0 too)
//   RE, EM   none           0    T     0          0       the totals
//   GT       "99" (chosen)  T    0     0          0       the totals
//   GP       "02" to "06"   0    0     0          T - G   the totals and the won part
//   PE       "07" to "11"   0    0     0          T       the totals
//   CA       "12" to "16"   0    0     T          0       the totals
//
// (T the total, G the won part as typed.) Values are money (Decimal); pump counts whole numbers.
#include "db/Retrato.h"
#include "pricing/Decimal.h"
#include "proposals/Alteracao.h"
#include "proposals/Lista.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace vortiga::propostas {

enum class Status { Declinada, Registrada, Emitida, GanhaTotal, GanhaParcial, Perdida, Cancelada };

// The status items of the list, in its order: "DE - Declinada", "RE - Registrada", "EM - Emitida",
// "GT - Ganha Total", "GP - Ganha Parcial", "PE - Perdida", "CA - Cancelada".
const QStringList& itensStatus();
// The status of a code or of a list item (its first two characters); nothing for another text.
std::optional<Status> statusDoCodigo(const QString& codigoOuItem);
// The two-letter code ("DE", "RE" ...).
QString codigoStatus(Status s);
// The item of the list ("GP - Ganha Parcial").
QString itemStatus(Status s);

// The reason items of a status ("02 - Parte perdida por preço." ...); empty for "RE" and "EM".
QStringList motivosDoStatus(Status s);
// The reason item chosen when the status is set: "99 - Ganha Total." for "GT"; none (-1) otherwise.
int motivoInicial(Status s);
// The index of the reason item whose first two characters are `codigo` in the list of `s`; -1 when none.
int indiceMotivo(Status s, const QString& codigo);
// Whether the status needs a reason ("RE" and "EM" do not).
bool exigeMotivo(Status s);
// Whether the user types the totals, and the won part.
bool totaisEditaveis(Status s);
bool ganhoEditavel(Status s);

// The parts of a figure (the value or the pump count).
template <typename T>
struct Partes {
    T total{}, aberto{}, ganho{}, perdido{}, cancelado{};
    bool operator==(const Partes&) const = default;
};
using Valores = Partes<Decimal>;
using Bombas = Partes<std::int64_t>;

// A change of the status: every part reset to what the status gives from the total (the won part
// typed so far is dropped); "DE" zeroes the total too.
Valores alteraValores(Status s, const Valores& atual);
Bombas alteraValores(Status s, const Bombas& atual);

// A loaded proposal: the stored parts kept, only the derived one recomputed ("RE"/"EM" open,
// "GT" won, "PE" lost, "CA" cancelled from the total; "GP" lost = total - won; "DE" nothing).
Valores mostraValores(Status s, const Valores& guardado);
Bombas mostraValores(Status s, const Bombas& guardado);

// A new total typed: the part the status copies from the total follows it; under "GP" with a won
// part present (`ganhoPresente`) the lost part becomes total - won.
Valores mudaTotal(Status s, const Valores& atual, Decimal total, bool ganhoPresente);
Bombas mudaTotal(Status s, const Bombas& atual, std::int64_t total, bool ganhoPresente);

// A new won part typed: under "GP" the lost part becomes total - won; other statuses keep the rest.
Valores mudaGanho(Status s, const Valores& atual, Decimal ganho);
Bombas mudaGanho(Status s, const Bombas& atual, std::int64_t ganho);

// A value as the form shows it: two decimals, no thousands separator, the interface language's decimal
// mark ("70000,00"; in English "70000.00").
QString textoValor(Decimal v);
// How the form's value fields read what is typed: money, two decimals at most, within the money
// limit (precos::campoDinheiro) either sign (a derived part may fall below zero, which the save
// refuses as such).
numero::Campo campoValor();
// How the form reads the values the user types (the total and the won value): money from 0 within
// the limit, required.
numero::Campo campoValorDigitado();
// A typed value, read by the one reader of typed numbers in the interface language's format
// ("1.200,50" or "1200,5" in Portuguese, "1,200.50" in English); nothing for anything else.
std::optional<Decimal> valorDigitado(const QString& texto);
// How the form's pump counts read what is typed: whole numbers.
numero::Campo campoBombas();
// A typed pump count (a whole number, read as valorDigitado reads); nothing for anything else.
std::optional<std::int64_t> bombasDigitadas(const QString& texto);

// The discount figure stored with the status: total - open + won + lost + cancelled.
Decimal valorDesconto(const Valores& v);

// A memo's whole text: each of its lines followed by a line break ("" for an empty memo).
QString textoMemo(const QString& texto);
// The running comments after a save: the previous comments, and when a new comment is given,
// " / " and the new one, each as its memo's whole text. Apostrophes and every character are kept.
QString comentariosGravados(const QString& anteriores, const QString& novo);

// A proposal as the status form shows it.
struct SituacaoProposta {
    Chave chave;
    QString status; // stored code (may be empty or unknown on a damaged row)
    QString motivo; // stored reason code
    QString moeda;
    Valores valores;
    Bombas bombas;
    Decimal sobressalentes, alternativas;
    QString comentarios;
    db::RetratoLinhas lida; // the proposal's row as read: the save is given it (NovaSituacao::lida)
};

// The sales divisions (COD_DIV_VENDAS of DIV_VENDAS), each once, in byte order.
QStringList divisoesVendas(const QSqlDatabase& db);

// The proposal versions of a division (numbers whose characters 4 and 5 are the division code) that
// the user's role reaches: with `emAberto` only those in "EM", otherwise every status.
std::vector<Chave> propostasDaDivisao(const QSqlDatabase& db, const Autor& autor, const QString& divisao,
                                      bool emAberto);

// Reads a proposal for the status form. Throws AlteracaoRecusada when it does not exist or the user's
// role does not reach it, db::DataError for a damaged figure, db::DbError when it cannot be read.
SituacaoProposta leSituacao(const QSqlDatabase& db, const Autor& autor, const Chave& chave);

// What the status form saves.
struct NovaSituacao {
    Chave chave;
    QString status; // code or list item
    QString motivo; // code or reason item; empty: none
    Valores valores;
    Bombas bombas;
    Decimal sobressalentes, alternativas;
    QString comentariosAnteriores; // the previous comments as shown
    QString comentarioNovo;        // the comment to append; empty: none
    // What the form read (SituacaoProposta::lida): the save compares it with the row stored then and
    // refuses when another save changed it meanwhile. A save without it is refused.
    std::optional<db::RetratoLinhas> lida;
};

enum class RecusaSituacao {
    ValoresNegativos, // the lost count or value below 0
    SemMotivo,        // a status other than "RE"/"EM" without a reason
    StatusInvalido,   // not one of the seven statuses
    AlemDoLimite,     // a value beyond the money limit (the save names its field)
};

// A refused status save: nothing was written.
class SituacaoRecusada : public db::DbError {
public:
    SituacaoRecusada(RecusaSituacao motivo, Mensagem aviso);
    RecusaSituacao motivo;
};

// Refused: another save changed the proposal's row after the form read it; nothing was written.
class SituacaoDesatualizada : public db::DbError {
public:
    using db::DbError::DbError;
};

// Why the save would be refused before anything is read; nothing when it may go on.
std::optional<RecusaSituacao> confereSituacao(const NovaSituacao& n);
// The message of a refusal ("Erro nos valores.", "É necessário informar o Motivo." ...).
Mensagem mensagemRecusa(RecusaSituacao r);

// Saves the status, reason, split, discount figure and comments of the proposal version in one
// statement, inside one transaction, after the user's role is checked (exigeVisivel) and the
// proposal's row, locked, is found as the form read it. Throws SituacaoRecusada or
// AlteracaoRecusada (nothing written), SituacaoDesatualizada when another save changed the row
// since the form read it (nothing written), or db::DbError.
void gravaSituacao(const QSqlDatabase& db, const Autor& autor, const NovaSituacao& n);

} // namespace vortiga::propostas
