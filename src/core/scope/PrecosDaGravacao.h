#pragma once
// What an action did to a line's price, row by row. The line's priced rows are read before the
// action and after it and compared by what each row is (its key word: its group and its place on its
// page), never by its item code, which a save may change or leave empty. Every row whose quantity or
// price changed is named with its quantity, its unit price and its total before and after, so that
// what is named, with the charges on it, adds up to the change of the line's price; every row of the
// maker's that the action priced from the catalogue and the catalogue could not price is named with
// why and with the price it kept; and every row of the maker's that comes into the line's price
// without a price is named as left to price, with what it lacks. A row of no price that was already
// so before is not named again. Every action of the scope forms that changes a line's stored price
// (each family's scope save and "Excluir", the tests programme's and the drawings list's "Gravar" and
// "Excluir", a page's "Sem" for them) writes it through this one class, whose result its caller
// cannot drop and shows.
#include "pricing/Decimal.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acessorios.h"
#include "scope/LidoDaLinha.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlRecord>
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

// A row of the maker's that a save wrote without a price of its own: one it priced from the catalogue
// that the catalogue did not price (it keeps the price it had, nothing when it had none), or one priced
// on the build-up sheet that has none there yet (`naPlanilha`: left to price on the sheet).
struct SemPrecoDoCatalogo {
    QString chave, item;
    Mensagem motivo;             // why: no item code (and why), a code the catalogue has no price for;
                                 // for a row left to price, what it lacks besides its price (may be empty)
    qint64 quantidade = 0;
    std::optional<Decimal> mantido; // the unit price it kept, as stored; nothing: it is priced 0
    Decimal fator = Decimal(1);     // the row's factor x (1 - discount): the sheet's price is mantido x fator
    bool naPlanilha = false;        // priced on the build-up sheet, not from the catalogue
    // A row that has its price but lacks its measure on the page (a length not typed, counted one unit
    // a pump): only `motivo`, what it lacks, is named, with its change.
    bool comPreco = false;
};

// What changed the line's price: a save of its rows, or a delete of some of them.
enum class AcaoPreco { Gravacao, Exclusao };

// What an action did to the line's price. Every function that returns it has changed the line's
// stored price, or could have: its caller shows aviso() (the compiler refuses a caller that drops it).
struct [[nodiscard]] TrocasDaLinha {
    int linha = 0;
    QString moeda;
    AcaoPreco acao = AcaoPreco::Gravacao;
    // Written at once by a window of the scope set other than the page's save (the tests programme,
    // the drawings list, a page's "Sem" for them): the page's "Cancelar" leaves it as written.
    bool jaGravado = false;
    bool projetista = false; // the designer's project, which shows no prices: aviso() says nothing
    std::vector<LinhaTrocada> linhas;             // in the build-up sheet's order (by key word)
    std::vector<SemPrecoDoCatalogo> semCatalogo;
    Decimal precoAntes, precoDepois;              // the line's stored price (all its sets)
    // The rest of the change of the line's price: the charges taken on the rows named and the cents
    // the sheet cuts from its total; and the difference between the price the line stored before and
    // the one its rows then made (a price given outside the sheet), which the save replaced.
    Decimal encargos, foraDasLinhas;
    // What the action left stored of the line: the reading the set's next action is given.
    std::optional<LidoDaLinha> lido;

    bool vazia() const { return linhas.empty() && semCatalogo.empty() && precoAntes == precoDepois; }
    // The sum of the rows' changes.
    Decimal somaDasLinhas() const;
    // For the user: each row once, in the language shown, with its quantity, unit price and total
    // before and after and the difference it makes (a price with the decimals its total uses); the
    // charges; the line's price before and after; the rows without a catalogue price and those left to
    // price; when jaGravado, that the page's "Cancelar" does not undo it. Empty when the action changed
    // nothing of the price, and for the designer's project.
    Mensagem aviso() const;
};

// The one place where an action of the scope forms writes a line's price: the line's priced rows and
// price are taken when the action begins, inside its transaction (after the line's row is locked, as
// precos::PrecosDaLinha takes them), and conclui() brings the line's price in line with the rows the
// action left and returns what that did, row by row. Each look at the line is one read of its rows
// (leLinhaDoEscopo), one round trip on the server: one when the action begins, one when it ends, and
// one more after the line's price was written.
// The action is given what its window read of the line (`lido`): the rows stored when it begins are
// compared with it first, and another save's change meanwhile refuses the action
// (EscopoDesatualizado) before anything is written.
class PrecosDaGravacao {
public:
    PrecosDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, AcaoPreco acao, const LidoDaLinha& lido);
    // The same from the action's own read of the line, made inside its transaction with the line's
    // row locked (leLinhaDoEscopo with `trava`), whose proposal and line rows the action checks.
    PrecosDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, AcaoPreco acao, const LidoDaLinha& lido,
                     const LinhaDoEscopo& agora);
    // After the rows are written: the line's price brought in line with them (PrecosDaLinha::atualiza,
    // with the proposal's totals), and what the action did to it, the rows a save wrote without a price
    // of their own (insereLinhas) with it; of those, a row that was already so before is left out.
    // Throws db::DbError as the writes do.
    // `agora`: the line as read right after the writes, in their round trip (insereLinhas with
    // `releLinha`); read here when not given.
    // The result holds the reading of the line as the action left it (TrocasDaLinha::lido).
    TrocasDaLinha conclui(std::vector<SemPrecoDoCatalogo> semPreco = {}, std::optional<LinhaDoEscopo> agora = {});

private:
    struct Retrato {
        std::map<QString, precos::ItemPreco> itens; // the rows the line's price holds, by key word
        std::map<QString, QSqlRecord> linhas;       // every row of the line's family letter, by key word
        Decimal preco;                              // LINHA_PROPOSTA.VALOR_UNITARIO
        std::optional<Decimal> dasLinhas;           // what its rows make it, when it has priced rows
        QString moeda;                              // the proposal's currency
    };
    // The line's rows and price from one read of the line (precos::leLinha).
    Retrato retrata(const precos::LinhaLida& lida) const;
    TrocasDaLinha compara(const Retrato& depois, std::vector<SemPrecoDoCatalogo> semPreco) const;

    QSqlDatabase db_;
    ChaveLinha chave_;
    AcaoPreco acao_;
    precos::PrecosDaLinha precos_;
    Retrato antes_;
};

} // namespace vortiga::escopo
