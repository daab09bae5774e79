#pragma once
// The one reader of a number typed into a field, and the one writer of a number a field shows, in
// the number format of the interface language: Portuguese and Spanish write "1.200,5" (a point
// between thousands, a decimal comma), English "1,200.5" (a comma between thousands, a decimal
// point). Thousands separators may be left out ("1200,5"); where one is written, every group after it
// has three digits, so that a separator is never taken for the other one: in Portuguese "1.200" is
// one thousand two hundred and "1.5" is refused, naming the rule, never read as 1,5 nor as 15.
// Nothing typed is dropped: a text is read whole or refused whole, with the reason (no exponents, no
// sign or fraction where the field takes none, its limits, its decimals).
#include "pricing/Decimal.h"
#include "text/Mensagem.h"

#include <QString>
#include <optional>

namespace vortiga::numero {

// The interface languages: 0 Portuguese, 1 Spanish, 2 English (the session's Idioma_Sistema).
struct Separadores {
    QChar decimal;
    QChar milhar;
};
Separadores separadores(int idioma);
// Those of the session's interface language.
Separadores separadores();

// What a field takes.
struct Campo {
    bool sinal = false;            // a minus sign (a pressure, a temperature, a difference)
    int casas = -1;                // the most decimals it takes: 0 whole numbers only; -1 any number
    bool obrigatorio = false;      // an empty field is refused ("Vazio") rather than read as no value
    std::optional<double> minimo;  // the least value it takes (inclusive)
    std::optional<double> maximo;  // the greatest value it takes (inclusive)
    bool porCento = false;         // a percentage: a "%" after the number is taken ("3%" is 3)

    // Ready-made kinds of field.
    static Campo decimal(int casas = -1) { return Campo{false, casas, false, {}, {}, false}; }
    static Campo comSinal(int casas = -1) { return Campo{true, casas, false, {}, {}, false}; }
    static Campo inteiro() { return Campo{false, 0, false, {}, {}, false}; }
    Campo& percentual() { porCento = true; return *this; }
    Campo& exigido() { obrigatorio = true; return *this; }
    Campo& entre(std::optional<double> de, std::optional<double> ate) { minimo = de; maximo = ate; return *this; }
};

// Why a text was not read.
enum class Motivo {
    Lido,         // read: the value is there (or the field is empty and takes no value)
    Vazio,        // empty where the field needs a value
    NaoNumero,    // not a number at all (letters, blanks inside, two decimal marks, "nan", "inf")
    Expoente,     // an exponent ("1e3")
    Sinal,        // a negative value where the field takes none ("-3"; a leading "+" is read as no sign)
    Fracao,       // decimals where the field takes whole numbers only ("1,5")
    CasasDemais,  // more decimals than the field takes
    Milhar,       // a thousands separator not followed by groups of three digits ("1.5" in Portuguese)
    Minimo,       // below the field's least value
    Maximo,       // above the field's greatest value (or beyond what a number of the program holds)
};

struct Leitura {
    Motivo motivo = Motivo::Lido;
    // The value, when read; empty when refused or when an empty field was read as no value.
    std::optional<double> valor;
    // The same value exactly (to the millionth), for money and quantities; empty beyond its range.
    std::optional<Decimal> decimal;
    // The text as typed (trimmed), for the refusal.
    QString texto;

    bool lido() const { return motivo == Motivo::Lido; }
    bool vazio() const { return lido() && !valor; }
};

// Reads what was typed into a field of kind `campo`, in the interface language `idioma`.
// Blanks around the number are ignored; an empty (or blank) text is no value, or "Vazio" where the
// field needs one.
Leitura le(const QString& texto, const Campo& campo, int idioma);
// In the session's interface language.
Leitura le(const QString& texto, const Campo& campo = {});

// The refusal of a reading, naming the field by its caption (a word of the system, translated), what
// was typed and why; empty for a reading that was read.
Mensagem recusa(const Leitura& leitura, const QString& rotulo, const Campo& campo, int idioma);
Mensagem recusa(const Leitura& leitura, const QString& rotulo, const Campo& campo);

// A number as a field shows it in the interface language `idioma`: its decimal mark, no thousands
// separator, `casas` decimals (-1: as many as the value needs, to fifteen significant digits, in
// plain notation, with none of the noise of a figure worked out in binary), so that the reader takes
// back exactly what the field shows. A NaN or infinite value shows as an empty field.
QString mostra(double valor, int casas, int idioma);
QString mostra(double valor, int casas = -1);
QString mostra(const Decimal& valor, int casas, int idioma);
QString mostra(const Decimal& valor, int casas);

// A number kept as text in a column (with a decimal comma, or a point as an earlier edition wrote
// some: "7,5", "46,0", "1.5") as a form shows it: in the interface language's format with the decimals
// stored ("7,5" shows "7.5" in English). A text that is no number shows as it stands.
QString mostraGuardado(const QString& guardado, int idioma);
QString mostraGuardado(const QString& guardado);

// An amount as a message names it (a price, a total): the interface language's thousands separator
// and decimal mark, `casas` decimals ("24.289,00" in Portuguese and Spanish, "24,289.00" in English).
QString quantia(const Decimal& valor, int casas, int idioma);
QString quantia(const Decimal& valor, int casas = 2);
// The same with the decimals the amount holds, two at least and up to the six a price keeps, as the
// build-up sheet shows a row's price after factor and discount and its total ("12.459,117").
QString quantiaExata(const Decimal& valor);

// A typed number as a refusal quotes it beside a limit: in the format the limit is written in, the
// interface language's thousands separator and decimal mark, with the decimals typed
// ("999999999999,99" reads "999.999.999.999,99", "1500,5" reads "1.500,5"); a text that is no number
// (or none the program can hold) as it was typed.
QString citado(const QString& digitado, int idioma);
QString citado(const QString& digitado);

} // namespace vortiga::numero
