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

// Whether a scope row of kind `tipo` (ACESSORIO_PARA_BOMBA) is outside the maker's supply, by the
// attribute that names its supplier: a driver ("ACIONADOR") whose CA6 is the client's motor ("MOTOR
// CLIENTE") or none ("SEM MOTOR"); a coupling ("LUVA ELASTICA") whose CA6 or CA1 is the client's
// ("CLIENTE", a horizontal coupling of the client's, a slurry pulley drive); any other row whose
// CA1 is "CLIENTE" (a horizontal line's gauges, a vertical line's motor) or "NAO INCLUSO". Codes
// are compared as codes (mesmoCodigo: case, accents and blanks do not count).
bool foraDoFornecimento(const QString& tipo, const QString& ca1, const QString& ca6);
// The same of a stored row (its ACESSORIO_PARA_BOMBA, CA1 and CA6) and of a row being written.
bool foraDoFornecimento(const QSqlRecord& acessorio);
bool foraDoFornecimento(const Reg_Aces& r);

} // namespace vortiga::propostas
