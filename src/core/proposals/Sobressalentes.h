#pragma once
// Spare-part lines of a proposal: a line of family "P" (LINHA_PROPOSTA) whose parts are rows of
// SOBRESSALENTES, chosen from the spare-parts catalogue of a pump model and size (zn,
// sobressalentes_aplicacao) and priced from the item catalogue (ACESSORIOS) in the proposal's
// currency. A spare-parts line may serve a pump line of the same version: each line's
// LINHA_VINCULO then names the other.
//
// The line's value is the sum of quantity x unit price of its parts; it is held in both
// VALOR_UNITARIO and VALOR_UNIT_LIN_PROPOSTA, and the proposal totals follow through
// Atualiza_Totais. Only registered proposals ("RE") that the user's role reaches take spare parts.
#include "db/Retrato.h"
#include "pricing/Decimal.h"
#include "proposals/Lista.h"
#include "proposals/Status.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::propostas {

// Why a list of proposals for spare parts is empty.
enum class ListaVazia {
    Nao,          // the list has proposals
    Cargo,        // the user's role gives no proposal list
    SemPropostas, // no registered proposal that the role reaches
};

struct PropostasSobressalentes {
    std::vector<Chave> chaves;
    ListaVazia vazia = ListaVazia::Nao;
};

// The registered ("RE") proposal versions that the user's role reaches, as listaPropostas orders
// them, and why the list is empty when it is. Throws db::DbError.
PropostasSobressalentes propostasSobressalentes(const QSqlDatabase& db, const Autor& autor);

// The item numbers that may hold a spare-parts line: from 1 to the version's QUANTIDADE_ITENS,
// less those of lines of another family than "P" (the free numbers and the existing spare-parts
// lines), ascending. Empty when the version does not exist. Throws db::DataError when
// QUANTIDADE_ITENS is not a whole number from 0, db::DbError when it cannot be read.
std::vector<int> itensSobressalentes(const QSqlDatabase& db, const Chave& chave);

// The line numbers of the version's lines of another family than "P" (the pump lines), ascending.
std::vector<int> linhasDeBombas(const QSqlDatabase& db, const Chave& chave);

// Basic or alternative line.
enum class TipoLinha { Nenhum, Basica, Alternativa };

// A spare-parts line as stored.
struct LinhaSobressalentes {
    QString tag;
    QString observacao; // OBS1
    int referencia = 0; // LINHA_REF_ALTERN
    QString modelo, tamanho;
    TipoLinha tipo = TipoLinha::Alternativa;
    std::optional<int> vinculo; // the pump line it serves
};

// The spare-parts line of that item; nothing when the item has no line of family "P".
// Throws db::DbError.
std::optional<LinhaSobressalentes> leLinhaSobressalentes(const QSqlDatabase& db, const Chave& chave, int linha);

// The item's row as the form reads it (nothing for an item without a line), kept for NovaPeca::lida;
// with `trava` locked on the server until the transaction ends. Throws db::DbError.
db::RetratoLinhas retrataItemSobressalentes(const QSqlDatabase& db, const Chave& chave, int linha, bool trava = false);

// What the tie to a pump line reads of that line.
struct LinhaBomba {
    QString modelo, tamanho;
    std::optional<int> referencia; // LINHA_REF_ALTERN
    // True when the pump has been selected (model and size known).
    bool selecionada() const { return !modelo.trimmed().isEmpty() && !tamanho.trimmed().isEmpty(); }
};

// The pump line (of another family than "P"); nothing when there is none with that number.
std::optional<LinhaBomba> leLinhaBomba(const QSqlDatabase& db, const Chave& chave, int linha);

// ---------------------------------------------------------------------------------------------
// Catalogue

// Every model of MODELO_BOMBAS, in byte order.
QStringList modelosSobressalentes(const QSqlDatabase& db);
// The sizes of the model in CONSTRUTIVOS, each once, in byte order.
QStringList tamanhosSobressalentes(const QSqlDatabase& db, const QString& modelo);

// A part of the catalogue: its code and designation.
struct PecaCatalogo {
    QString codigo;    // codigo_zn
    QString descricao; // descricao_peca
};
// The parts that the model and size have (zn rows named in sobressalentes_aplicacao), by
// designation.
std::vector<PecaCatalogo> pecasDoTamanho(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);
// The materials of a part of the model and size, in byte order.
QStringList materiaisDaPeca(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                            const QString& codigoZn);
// The item code of a part in a material; empty when the catalogue has none.
QString codigoDaPeca(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& codigoZn,
                     const QString& material);

// The price of the item in the proposal's currency ("US$" PRECO_UNITARIO_USS, "FPK"
// PRECO_UNITARIO_FPK, any other PRECO_UNITARIO_ACESSORIO); 0 for an empty code or an item
// without price or not in the catalogue. Throws db::DataError when the stored price is not a
// finite number.
Decimal precoDaPeca(const QSqlDatabase& db, const QString& codSymix, const QString& moeda);

// A money value as the form shows it: two places, decimal comma ("1234,50"): textoValor (Status.h).

// ---------------------------------------------------------------------------------------------
// Parts of a line

struct PecaGravada {
    int sequencia = 0;
    QString codSymix, descricao, material;
    int quantidade = 0;
    Decimal valorUnitario;
};
// The parts of the spare-parts line, by SEQUENCIA. Throws db::DataError for a damaged value.
std::vector<PecaGravada> pecasDaLinha(const QSqlDatabase& db, const Chave& chave, int linha);

// A part to add, with what the line needs when the part is its first.
struct NovaPeca {
    Chave chave;
    int linha = 0; // item number of the spare-parts line

    // The line (used when it is created; the type, reference and observation after every part).
    QString tag;
    TipoLinha tipo = TipoLinha::Nenhum; // neither chosen: alternative
    std::optional<int> referencia;      // reference line; none given: the stored one, or the line's own number
    std::optional<int> linhaBomba;      // the pump line it serves (a new line only)
    QString modelo, tamanho;            // a new line only
    QString observacao;

    // The part.
    QString codigoZn; // the part chosen in the catalogue
    QString descricao, material, codSymix;
    QString quantidade = QStringLiteral("1"); // as typed: a whole number from 1 (campoQuantidadePeca)
    QString valor = QStringLiteral("0");      // as typed: an amount (campoValorPeca)

    // The item's row as the form read it when the item was chosen (retrataItemSobressalentes), or
    // as the last part added left it: the part is refused when another save changed, deleted or
    // added the line since. Nothing: no comparison.
    std::optional<db::RetratoLinhas> lida;
};

// True when the description or the material of the part differ from the catalogue's for its code
// (the designation of the part chosen, the material of the code), so that the user is asked
// whether the part keeps the code. False for a part without code. Throws db::DbError.
bool codigoDivergente(const QSqlDatabase& db, const NovaPeca& p);

// How the form's quantity and unit value of a part read what is typed (the one reader of typed
// numbers, in the interface language's format): a whole number from 1; an amount of two decimals at
// most, from 0 up to the largest amount a price takes, never empty.
numero::Campo campoQuantidadePeca();
numero::Campo campoValorPeca();

// Why a part was not added (nothing was written).
enum class RecusaPeca {
    Quantidade,      // not a whole number from 1
    Valor,           // not a number, or too large, or its total (times the quantity) too large
    Texto,           // a text longer than its column
    LinhaOutraFamilia, // the item is a line of another family
    Item,            // no valid item number
    Bomba,           // the pump line does not exist or has no pump selected
    Referencia,      // the reference line is not a line number
    Desatualizada,   // the line was changed by another save since the form read it
};

class PecaRecusada : public db::DbError {
public:
    PecaRecusada(RecusaPeca motivo, Mensagem aviso) : db::DbError(std::move(aviso)), motivo(motivo) {}
    RecusaPeca motivo;
};

struct PecaAdicionada {
    int sequencia = 0;
    bool linhaCriada = false;
    Decimal valorLinha; // the line's price after the add: its parts with the charges (precos::precoDasLinhasGuardadas)
    Decimal valorAntes; // the line's price stored before the add (0 for a line the add created)
    db::RetratoLinhas lida; // the item's row as the part left it (for the next NovaPeca::lida)
};

// Adds the part to the spare-parts line in one transaction, after the user's rights and the
// proposal's status (exigeAlteracao): creates the line when it is new (family "P", selection "M",
// combination "99", today's date, no pumps, tied to `linhaBomba`), writes the part (SEQUENCIA the
// line's largest plus 1, factor 1, no discount), sets the line's value, type, reference and
// observation, ties the pump line back to it, and recomputes the proposal totals.
// When codigoDivergente holds, `manterCodigo` is asked once before anything is written (no
// callback: the code is kept); false stores the part without code. A basic line's reference line
// 0 means none, as stored; an alternative needs a line number from 1.
// Throws PecaRecusada or AlteracaoRecusada (nothing written), db::DbError naming the failure.
PecaAdicionada adicionaPeca(const QSqlDatabase& db, const Autor& autor, const NovaPeca& peca,
                            const std::function<bool()>& manterCodigo = {});

// What the form tells once a part was added: the part, its quantity and unit value, and the
// item's price before and after (with the charges), in the proposal's currency (`moeda`, may be
// empty).
Mensagem avisoPecaAdicionada(const NovaPeca& peca, const PecaAdicionada& r, const QString& moeda);

// The question before the spare-parts line of item `linha` is deleted: it names the item, how many
// parts it holds and its stored price (read from `lida`, the item's row as the form read it),
// which leaves the proposal with the line.
Mensagem perguntaExclusaoSobressalentes(int linha, int pecas, const db::RetratoLinhas& lida, const QString& moeda);

// Deletes the spare-parts line in one transaction, after the user's rights and the proposal's
// status: every line table of the line (Exclui_Linha_Proposta, which also recomputes the totals),
// and the tie of the pump lines that named it. Throws PecaRecusada (LinhaOutraFamilia) for a line
// of another family, AlteracaoRecusada, or db::DbError naming the table; nothing is changed then.
// `lida`: the item's row as the form read it when the item was chosen (retrataItemSobressalentes):
// another save's change of it meanwhile refuses the delete (PecaRecusada, Desatualizada), nothing
// deleted.
void excluiLinhaSobressalentes(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                               const db::RetratoLinhas& lida);

} // namespace vortiga::propostas
