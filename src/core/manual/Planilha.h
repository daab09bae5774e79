#pragma once
// The price sheet of a manual line: N item rows (the pump or valve first), the sub-total, five
// charges on the whole sub-total, a rounding value and the total; the line's unit price is the
// total divided by the quantity of the first item row. Every amount is a vortiga::Decimal.
//
// Rows as the user sees them (from 1):
//   1 .. N   A quantity, B description, C price in UPK, D unit value, E factor, F discount (a
//            fraction), G = D x E - F x (D x E), H = A x G
//   N+1      "Sub-Total"                  H = sum of H1..HN
//   N+2..N+6 packing, freight, financial charges, commission, other: C fraction, H = H(N+1) x C
//   N+7      "Valor para Arredondamento"  H = typed
//   N+8      "Total"                      H = sum of H(N+1)..H(N+7); D = H(N+8) / A1
#include "pricing/Decimal.h"
#include "text/Mensagem.h"

#include <QString>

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

    Decimal valorComDesconto(int item) const; // G of item row `item` (0-based)
    Decimal totalItem(int item) const;        // H of item row `item` (0-based)
    Decimal subTotal() const;                 // H(N+1)
    Decimal encargo(int i) const;             // H(N+2+i)
    Decimal total() const;                    // H(N+8)
    // D(N+8): the total divided by A1; nothing when A1 is 0 (or there is no item row).
    std::optional<Decimal> precoUnitario() const;

    // The layout of a new sheet: every item row A 0, B empty, C 0, D 0, E 1, F 0; packing 0,03,
    // freight 0,02, financial charges 0,025 on a new line (0 on a stored one), commission and
    // other 0; rounding 0.
    void formata(bool linhaNova);

    // "Aplica UPK": D := value x C on every item row whose C is not 0. An empty value does
    // nothing; a value that is not a number changes nothing and says so.
    std::optional<Mensagem> aplicaUPK(const QString& valorUPK);
    // "Aplica Fator/Desc": E := factor and F := discount on every item row, each only when typed.
    // Both are checked first: a text that is not a number changes nothing and names the field.
    std::optional<Mensagem> aplicaFatorDesc(const QString& fator, const QString& desconto);
};

} // namespace vortiga::manual
