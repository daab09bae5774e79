#pragma once
// The key filter of the data sheets' number fields, driven by the field's format hint
// "Number (p,s)" (p digits, s of them after the decimal comma) or "Text(n)".
#include "text/Mensagem.h"

#include <QChar>
#include <QString>

namespace vortiga::folhas {

struct Formato {
    enum class Tipo { Livre, Texto, Numero };
    Tipo tipo = Tipo::Livre;
    int p = 0; // digits of a number, characters of a text
    int s = 0; // digits after the comma
};
// "Number (4,2)" -> Numero 4,2; "Text(30)" -> Texto 30; anything else Livre. Blanks and case do not matter.
Formato formatoDaDica(const QString& dica);

enum class Regra {
    Livre,       // every key passes
    Inteiro,     // digits only
    Decimal,     // digits and one comma, the comma forced after the integer digits
    Pressao,     // as Decimal, with a leading minus
    Viscosidade, // digits and commas, nothing more
};

struct Filtro {
    Regra regra = Regra::Livre;
    int inteiros = 0; // digits before the comma (p - s)
};
// The filter of a hint: "Number (p,0)" Inteiro, "Number (p,s)" Decimal with p - s integer digits,
// a pressure field Pressao, the viscosity field Viscosidade, else Livre.
enum class Especie { Comum, Pressao, Viscosidade };
Filtro filtroDaDica(const QString& dica, Especie especie = Especie::Comum);

// What a key typed at the end of `texto` adds: the key itself, the comma and the key (the comma is
// forced once the integer digits are typed, and the digit that forced it is kept), the comma alone,
// or nothing (the key is dropped). Backspace is never filtered and is not passed here.
// A pressure without a leading minus takes at most p - s + 2 characters.
QString filtraTecla(const Filtro& f, const QString& texto, QChar tecla);

// Whether the key is a decimal separator that a field of `f` refuses: a whole-number field takes no
// decimals, and says so rather than dropping the comma without a word (a field that takes decimals
// keeps them).
bool recusaDecimal(const Filtro& f, QChar tecla);
// The message of that refusal, with the field's caption.
Mensagem mensagemSemDecimais(const QString& rotulo);

} // namespace vortiga::folhas
