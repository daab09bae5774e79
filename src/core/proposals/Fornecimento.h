#pragma once
// Who supplies a scope row of a proposal line: the maker, or not the maker (the client supplies it,
// or the item is not included). A row outside the maker's supply is named on the data sheets as the
// client's, but carries no price of the maker's: every save stores it without a price, no price
// sheet lists it or asks a price for it, no line's price holds it, and no page lists it in the
// maker's scope of supply.
#include <QString>

class QSqlRecord;

namespace vortiga {
struct Reg_Aces;
}

namespace vortiga::propostas {

// Who supplies a scope row's item: the maker, the client, or nobody (the item is not included).
enum class Fornecedor { Fabricante, Cliente, NaoIncluso };

// Who supplies the item of a scope row of kind `tipo` (ACESSORIO_PARA_BOMBA), by the attribute that
// names its supplier: a driver ("ACIONADOR") whose CA6 is the client's motor ("MOTOR CLIENTE") is
// the client's, one whose CA6 is none ("SEM MOTOR") is not included; a coupling ("LUVA ELASTICA")
// whose CA6 or CA1 is the client's ("CLIENTE": a horizontal or vertical coupling of the client's, a
// slurry pulley drive as stored) is the client's, one whose CA6 is none ("SEM") is not included; any other row
// whose CA1 is "CLIENTE" (the gauges, a vertical line's motor, strainer, column and the other items
// of its pages) is the client's, one whose CA1 is "NAO INCLUSO" is not included. Every other row is
// the maker's. Codes are compared as codes (mesmoCodigo: case, accents and blanks do not count).
// With the row's family letter `familia`: a slurry line ("L") has no coupling of the client's, and
// its coupling row marked the client's is a pulley drive, which has no coupling: not included.
Fornecedor fornecedor(const QString& tipo, const QString& ca1, const QString& ca6, const QString& familia = {});
// The same of a stored row, by its ACESSORIO_PARA_BOMBA, CA1, CA6 and TIPO_DATASHEET.
Fornecedor fornecedor(const QSqlRecord& acessorio);
Fornecedor fornecedor(const Reg_Aces& r);

// Whether a scope row of kind `tipo` is outside the maker's supply: the client's, or not included
// (fornecedor).
bool foraDoFornecimento(const QString& tipo, const QString& ca1, const QString& ca6);
// The same of a stored row (its ACESSORIO_PARA_BOMBA, CA1 and CA6) and of a row being written.
bool foraDoFornecimento(const QSqlRecord& acessorio);
bool foraDoFornecimento(const Reg_Aces& r);

} // namespace vortiga::propostas
