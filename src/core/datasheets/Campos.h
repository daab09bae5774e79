#pragma once
// What a number field of the data sheets takes, read from its format hint "Number (p,s)" (p digits,
// s of them decimals) or "Text(n)". Every number field reads what was typed through the one number
// reader (numero::le) with the kind of field its hint gives: nothing typed is dropped, a text it
// cannot take is refused naming the field.
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QString>

namespace vortiga::folhas {

struct Formato {
    enum class Tipo { Livre, Texto, Numero };
    Tipo tipo = Tipo::Livre;
    int p = 0; // digits of a number, characters of a text
    int s = 0; // decimals
};
// "Number (4,2)" -> Numero 4,2; "Text(30)" -> Texto 30; anything else Livre. Blanks and case do not matter.
Formato formatoDaDica(const QString& dica);

// The tip a field of the hint shows, in the user's words: "Número inteiro", "Número com até 2 casas
// decimais", "Texto de até 30 caracteres"; nothing for a hint that names neither.
Mensagem dicaDoFormato(const QString& dica);

// The kinds of number field whose rule is not the hint's alone: a pressure takes a minus sign, a
// viscosity any decimals.
enum class Especie { Comum, Pressao, Viscosidade };

// The field of a hint: "Number (p,0)" whole numbers, "Number (p,s)" at most s decimals, a pressure
// with a sign, the viscosity any decimals; a hint that names no number, any number. The digits
// before the decimals are no limit: values are typed in the proposal's units (a head in ft has more
// digits than in m).
numero::Campo campoDaDica(const QString& dica, Especie especie = Especie::Comum);

} // namespace vortiga::folhas
