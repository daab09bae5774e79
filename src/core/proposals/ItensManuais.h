#pragma once
// Manual items of a proposal: lines quoted without technical data, typed on the item form. A pump
// item carries a model, a size, a quantity and the item's value; a spare-parts item (family letter
// "P", no pumps) the value of the parts for a model and size, tied to the pump item it serves.
// Either is basic ("B") or an alternative ("A") to another item. The item is a LINHA_PROPOSTA row
// made with TIPO_SELECAO "F" and COMB_MATLS "99"; VALOR_UNITARIO holds the item's total,
// VALOR_UNIT_LIN_PROPOSTA the price of one pump (the total itself for a spare-parts item), so that
// the proposal totals (Atualiza_Totais) count it like any other line.
//
// Every read of a proposal here checks that the user's role reaches it; every save and delete
// runs in one transaction that checks it again, writes, and recomputes the proposal's totals.
#include "db/Retrato.h"
#include "pricing/Decimal.h"
#include "proposals/Lista.h"
#include "session/Relogio.h"
#include "text/Mensagem.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::propostas {

// Entries of the construction catalogue that stand for several models or several sizes.
inline const QString kVariosModelos = QStringLiteral("VÁRIOS MODELOS");
inline const QString kVariosTamanhos = QStringLiteral("VÁRIOS TAMANHOS");

// Widths of the free texts naming the models and the sizes of such an item.
inline constexpr int kLarguraObs9 = 20;
inline constexpr int kLarguraObs10 = 15;

// The proposal version as the item form shows it.
struct CabecalhoItens {
    Chave chave;
    QString cliente;     // NOME_FANTASIA
    QString referencia;  // NUM_SOLICITACAO_CLIENTE
    QString moeda;       // MOEDA
    int quantidadeItens = 0; // QUANTIDADE_ITENS as a whole number (0 when empty)
    int maiorLinha = 0;      // the version's highest LINHA_PROPOSTA (0 without lines)
    int linhas = 0;          // how many lines the version has
};

// Reads the header of a proposal version. Throws AlteracaoRecusada when the proposal does not
// exist or the user's role does not reach it, db::DataError when QUANTIDADE_ITENS is damaged and
// db::DbError when it cannot be read.
CabecalhoItens leCabecalhoItens(const QSqlDatabase& db, const Autor& autor, const Chave& chave);

// The item numbers offered for a version: 1 up to the larger of its highest line and its announced
// number of items.
QList<int> itensOferecidos(const CabecalhoItens& c);
// The item numbers of the announced items only: 1 up to QUANTIDADE_ITENS.
QList<int> itensAnunciados(const CabecalhoItens& c);

// The models of the construction catalogue, each once, in byte order; the sizes of a model.
QStringList modelosItens(const QSqlDatabase& db);
QStringList tamanhosItens(const QSqlDatabase& db, const QString& modelo);
// The family letter of a model (MODELO_BOMBAS.TIPO_DATASHEET); "H" when it has none.
QString familiaDoModelo(const QSqlDatabase& db, const QString& modelo);

// An item as the form shows it and saves it.
struct ItemManual {
    int linha = 0;
    bool alternativa = false;    // TIPO_LINHA_PROPOSTA "A" (any value but "B" reads as one)
    int referencia = 0;          // LINHA_REF_ALTERN: the item an alternative stands for
    bool sobressalentes = false; // a spare-parts item (TIPO_DATASHEET "P")
    QString familia;             // TIPO_DATASHEET of a loaded line (kept for a pump item)
    QString modelo, tamanho, obs9, obs10;
    int quantidade = 0;          // QTD_BOMBAS; 0 for a spare-parts item
    std::optional<Decimal> total; // VALOR_UNITARIO: the item's value; nothing when none was given
    int vinculo = 0;             // LINHA_VINCULO: the pump item a spare-parts item serves
};

// The price of one pump of an item: its total over the quantity; a spare-parts item's is the
// total. Nothing for a pump item of no pumps.
std::optional<Decimal> valorUnitarioItem(const ItemManual& item);

// Reads an item of a proposal version; nothing when the line does not exist. Throws
// AlteracaoRecusada when the user's role does not reach the proposal, db::DataError for a damaged
// value (naming the line) and db::DbError when it cannot be read.
std::optional<ItemManual> leItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha);
// The same, with the line's row as read (every column), which the form keeps for its save and
// delete (gravaItem, excluiItemManual): an item with no line is read as none.
struct ItemLido {
    std::optional<ItemManual> item;
    db::RegistroLido lido;
};
ItemLido leItemLido(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha);
// The reading of an item the form did not read: no line (a new item).
db::RegistroLido itemNaoLido(const Chave& chave, int linha);

// Model and size of another item of the version (a spare-parts item's pump); nothing when there
// is no such line.
struct ModeloTamanho {
    QString modelo, tamanho;
};
std::optional<ModeloTamanho> modeloTamanhoDoItem(const QSqlDatabase& db, const Chave& chave, int linha);

// What stops an item from being saved.
enum class FalhaItem {
    Item,           // no item chosen
    Modelo,         // no model
    Tamanho,        // no size
    Quantidade,     // a pump item without pumps
    Valor,          // no value
    ValorNegativo,  // a value below zero
    Referencia,     // an alternative without the item it stands for
    Obs9,           // the models' text is longer than its field
    Obs10,          // the sizes' text is longer than its field
};

// The first fault of the item; nothing when it may be saved.
std::optional<FalhaItem> confereItem(const ItemManual& item);
// The message of a fault.
Mensagem mensagemFalha(FalhaItem f);

// An item refused before anything was written.
class ItemRecusado : public db::DbError {
public:
    ItemRecusado(FalhaItem falha, Mensagem aviso) : db::DbError(std::move(aviso)), falha(falha) {}
    FalhaItem falha;
};

// How a save ended.
enum class Gravacao { Inserido, Alterado };

// Saves the item in one transaction: the user's role must reach the proposal (any status), the
// line is updated when it exists (its TIPO_SELECAO kept) or inserted with TIPO_SELECAO "F" and
// COMB_MATLS "99", dated `hoje`, and the proposal's totals are recomputed. `lido`: the line's row
// as the form read it (leItemLido, itemNaoLido); another save's change, delete or insert of it
// meanwhile refuses the save (db::RegistroDesatualizado). Throws ItemRecusado for a fault of the
// item, AlteracaoRecusada when the user may not, db::DbError when a statement fails; nothing is
// changed then.
Gravacao gravaItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const ItemManual& item,
                   const db::RegistroLido& lido, const QDate& hoje = relogio::hoje());

// Deletes the item from every line table and recomputes the totals, in one transaction that first
// checks that the user's role reaches the proposal and compares the line's row with `lido` as
// gravaItem does. Throws AlteracaoRecusada, db::RegistroDesatualizado or db::DbError; nothing is
// changed then.
void excluiItemManual(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                      const db::RegistroLido& lido);

} // namespace vortiga::propostas
