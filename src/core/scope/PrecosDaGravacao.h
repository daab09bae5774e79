#pragma once
// What a save did to a line's price, row by row. The line's priced rows are read before the save
// and after it and compared by what each row is (its key word: its group and its place on its page),
// never by its item code, which a save may change or leave empty. Every row whose quantity or price
// changed is named with its quantity, its unit price and its total before and after, so that what
// is named, with the charges on it, adds up to the change of the line's price; and every row of the
// maker's that the save priced from the catalogue and the catalogue could not price is named with
// why and with the price it kept. Every save that writes a line's priced rows (each family's scope
// save, the tests programme, the drawings list) reports through this one comparison.
#include "pricing/Decimal.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acessorios.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace vortiga::escopo {

// How a save changed a row of the line's price.
enum class TipoTroca {
    Acrescentado, // in the line's price now, and not before (a new item, or the maker's again)
    DoCliente,    // out of it: the client supplies the item now
    NaoIncluido,  // out of it: the item is left out
    NoConjunto,   // out of it: the set's price holds the item (a package pump's motor or seal)
    SemPreco,     // still the maker's, at no price
    Alterado,     // its quantity or its price (after factor and discount) is another
};

// One row whose price (after factor and discount), total or quantity a save changed; a row of no
// price that comes or goes changes nothing of the line's price and is not one. Quantities and prices
// of a row the line's price did not hold are 0.
struct LinhaTrocada {
    QString chave;      // the key word: what the row is
    QString item;       // its name as the build-up sheet shows it (precos::nomeDoItem)
    TipoTroca troca = TipoTroca::Alterado;
    qint64 qtdAntes = 0, qtdDepois = 0;
    Decimal precoAntes, precoDepois; // one unit after factor and discount
    Decimal totalAntes, totalDepois; // quantity x that price, the build-up sheet's row total
    Decimal diferenca() const { return totalDepois - totalAntes; }
};

// A row of the maker's that the save priced from the catalogue, and the catalogue did not price: it
// keeps the price it had (nothing when it had none).
struct SemPrecoDoCatalogo {
    QString chave, item;
    Mensagem motivo;             // why: no item code (and why), or a code the catalogue has no price for
    qint64 quantidade = 0;
    std::optional<Decimal> mantido; // the unit price it kept, as stored; nothing: it is priced 0
    Decimal fator = Decimal(1);     // the row's factor x (1 - discount): the sheet's price is mantido x fator
};

// What a save did to the line's price.
struct TrocasDaLinha {
    int linha = 0;
    QString moeda;
    std::vector<LinhaTrocada> linhas;             // in the build-up sheet's order (by key word)
    std::vector<SemPrecoDoCatalogo> semCatalogo;
    Decimal precoAntes, precoDepois;              // the line's stored price (all its sets)
    // The rest of the change of the line's price: the charges taken on the rows named and the cents
    // the sheet cuts from its total; and the difference between the price the line stored before and
    // the one its rows then made (a price given outside the sheet), which the save replaced.
    Decimal encargos, foraDasLinhas;

    bool vazia() const { return linhas.empty() && semCatalogo.empty() && precoAntes == precoDepois; }
    // The sum of the rows' changes.
    Decimal somaDasLinhas() const;
    // For the user: each row once, in the language shown, with its quantity, unit price and total
    // before and after and the difference it makes; the charges; the line's price before and after;
    // the rows without a catalogue price. Empty when the save changed nothing of the price.
    Mensagem aviso() const;
};

// The line's priced rows and price taken when a save begins (after the line's row is locked, as
// precos::PrecosDaLinha takes them), compared with what the save left.
class PrecosDaGravacao {
public:
    PrecosDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave);
    // After the rows are written: the line's price brought in line with them (PrecosDaLinha::atualiza).
    bool atualiza();
    // What the save did, the rows the catalogue did not price (insereLinhas) with it.
    TrocasDaLinha compara(std::vector<SemPrecoDoCatalogo> semCatalogo = {}) const;

private:
    struct Retrato {
        std::map<QString, precos::ItemPreco> itens; // the rows the line's price holds, by key word
        Decimal preco;                              // LINHA_PROPOSTA.VALOR_UNITARIO
        std::optional<Decimal> dasLinhas;           // what its rows make it, when it has priced rows
    };
    Retrato retrata() const;

    QSqlDatabase db_;
    ChaveLinha chave_;
    precos::PrecosDaLinha precos_;
    Retrato antes_;
};

} // namespace vortiga::escopo
