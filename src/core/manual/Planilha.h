#pragma once
// The price sheet of a manual line: N item rows (the pump or valve first), the sub-total, five
// charges, a rounding value and the total; the line's unit price is the total divided by the
// quantity of the first item row. Every amount is a vortiga::Decimal.
//
// The figures below the item rows follow the line's pricing rule (precos::calculaPreco, as every
// page prices the line): a line of the editor's own takes every charge on the whole sub-total and
// its total is not cut; a line another road made (the selection, a data sheet, the scope forms
// after them), which keeps its kind through the editor's save, is priced as the price build-up
// sheet prices it: the proposal's charges, not those of the site supervision on it, the rows that
// sheet passes over (a packing) left out, the total cut to units before the rounding value.
//
// Rows as the user sees them (from 1):
//   1 .. N   A quantity, B description, C price in UPK, D unit value, E factor, F discount (a
//            fraction), G = D x E - F x (D x E), H = A x G
//   N+1      "Sub-Total"                  H = sum of H1..HN
//   N+2..N+6 packing, freight, financial charges, commission, other: C fraction, H = H(N+1) x C
//   N+7      "Valor para Arredondamento"  H = typed
//   N+8      "Total"                      H = sum of H(N+1)..H(N+7); D = H(N+8) / A1
#include "pricing/Decimal.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "text/Mensagem.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::manual {

struct ItemManual {
    Decimal quantidade;  // A
    QString descricao;   // B
    Decimal upk;         // C
    Decimal valor;       // D
    Decimal fator = 1;   // E
    Decimal desconto;    // F, a fraction
    // The kind of the scope row the save writes from this row ("BOMBA", "GAXETA", "SUPMONTAGEM" ...),
    // set with its description while the row is in use: the line's pricing rule reads it.
    QString chave{};
    bool operator==(const ItemManual&) const = default;
};

inline constexpr int kEncargosManual = 5; // packing, freight, financial charges, commission, other

class PlanilhaManual {
public:
    PlanilhaManual() = default;
    explicit PlanilhaManual(int n) : itens(std::size_t(n)) {}

    int n() const { return int(itens.size()); }

    std::vector<ItemManual> itens;                   // rows 1..N
    std::array<Decimal, kEncargosManual> encargos{}; // C(N+2)..C(N+6), fractions
    Decimal arredondamento;                          // H(N+7)
    // The line's pricing rule and family letter (TIPO_DATASHEET). Under the build-up sheet's rule
    // the charges are the proposal's: the sheet does not let them be changed.
    precos::RegraPreco regra = precos::RegraPreco::Editor;
    QString familia;

    Decimal valorComDesconto(int item) const; // G of item row `item` (0-based)
    Decimal totalItem(int item) const;        // H of item row `item` (0-based)
    // Whether item row `item` is in the line's price (every row under the editor's rule; under the
    // build-up sheet's, not a row it passes over).
    bool noPreco(int item) const;
    // The figures below the item rows, by the line's rule. Throws Decimal::ForaDoAlcance.
    precos::PrecoCalculado calculo() const;
    Decimal subTotal() const;                 // H(N+1)
    Decimal encargo(int i) const;             // H(N+2+i)
    Decimal total() const;                    // H(N+8)
    // D(N+8): the total divided by A1; nothing when A1 is 0 (or there is no item row).
    std::optional<Decimal> precoUnitario() const;

    // The charges of a new line: packing 0,03, freight 0,02, financial charges 0,025, commission
    // and other 0.
    static const std::array<Decimal, kEncargosManual>& encargosPadrao();

    // The layout of a new sheet: every item row A 0, B empty, C 0, D 0, E 1, F 0; packing 0,03,
    // freight 0,02, financial charges 0,025 on a new line (0 on a stored one), commission and
    // other 0; rounding 0.
    void formata(bool linhaNova);

    // "Aplica UPK": D := value x C on every item row whose C is not 0. An empty value does
    // nothing; a value that is not a number changes nothing and says so.
    std::optional<Mensagem> aplicaUPK(const QString& valorUPK);
    // "Aplica Fator/Desc": E := factor and F := discount on every item row, each only when typed.
    // The discount is typed in percent ("10" and "10%" are 10 %). Both are checked first: a text
    // that is not a number, a factor that is not greater than 0 or a discount outside 0 to 100 %,
    // changes nothing and names the field.
    std::optional<Mensagem> aplicaFatorDesc(const QString& fator, const QString& desconto);

    // What a save refuses: a discount or a charge outside 0 to 100 %, an item row whose value
    // after factor and discount is negative, or a negative total or unit price. Nothing when the
    // sheet may be saved.
    std::optional<Mensagem> recusaGravacao() const;

    // True when every figure of the sheet can be computed (no total beyond the range of Decimal).
    bool calculavel() const;
};

// After "Pesquisa preços em UPK": the item rows in use (those with a description) left without a
// UPK price, because the catalogue has no item code for them or no price for their code, named
// "row: description" in row order; nothing when every row in use has its price.
std::optional<Mensagem> avisoSemUPK(const PlanilhaManual& p);

// ---------------------------------------------------------------------------------------------
// The grid of the sheet as it is shown and printed: the used rows 1 .. N+8, eight columns, texts
// in the sheet's pt-BR formats (A "#", C "0,0", D, G and H " ###.###.##0,00", E "0,0###",
// F and the charges "#0,0#%"); a zero shows as an empty cell. Cells hold the same kind of value
// as those of the price build-up sheet, so they print through the same sheet printer.

inline constexpr int kColunasManual = 8;

// Column headings ("Qtde." .. "Vl. Total") and widths in 1/256 of a character.
QStringList titulosPlanilha();
const std::vector<int>& largurasPlanilha();
// The sheet's name: "Item 3".
Mensagem nomePlanilha(int linha);

std::vector<precos::LinhaGrade> gradePlanilha(const PlanilhaManual& p, const precos::Tradutor& tr = {});

// Cells are addressed from 0 (row 0 is item row 1, column 0 is A). Editable: A to F of the item
// rows, the charge fractions C(N+2) .. C(N+6) under the editor's rule (under the build-up sheet's
// they are the proposal's) and the rounding value H(N+7); every other cell is a caption or a
// computed figure.
bool celulaEditavel(const PlanilhaManual& p, int linha, int coluna);
// The text an editable cell offers for editing (a plain number with the interface language's decimal
// mark, a discount or charge in percent); empty for any other cell.
QString textoEdicao(const PlanilhaManual& p, int linha, int coluna);
// An editable cell that takes a number: its kind and the caption that names it (its column's title,
// or its row's for a charge and the rounding value); nothing for the description or a cell not
// editable.
std::optional<precos::CelulaNumerica> celulaNumerica(const PlanilhaManual& p, int linha, int coluna);
// The refusal of a value typed as `texto` into the field `rotulo` when, taken, it leaves a figure of
// the sheet beyond the money the program holds (precos::kValorMaximoDigitado either sign).
std::optional<Mensagem> totaisForaDoLimite(const PlanilhaManual& p, const QString& texto, const QString& rotulo);
// Sets an editable cell from a typed text, read by the one reader of typed numbers in the interface
// language's format (precos::leNumeroDigitado); an empty text is 0 (an empty description). The
// discounts and charges are typed in percent, as they show ("3" and "3%" are 3 %). A text that is
// not a number of the cell's kind (a whole number from 0 for a quantity, a percentage from 0 to
// 100) is refused naming the cell; so is a value that would put a figure beyond the money the
// program holds. A description longer than the scope rows keep, or a cell that cannot be edited,
// changes nothing and says why.
std::optional<Mensagem> editaCelula(PlanilhaManual& p, int linha, int coluna, const QString& texto);

} // namespace vortiga::manual
