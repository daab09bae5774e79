#pragma once
// Small text helpers shared by every subsystem.
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace vortiga {

// A number typed with a decimal comma, written with a decimal point: the first comma becomes
// a point, later commas stay; an empty text becomes "0".
QString Virgula_Ponto(const QString& texto);

// The text with every apostrophe removed.
QString Tira_Apostrofo(const QString& texto);

// Sentence case: the first character upper-cased by the ASCII rule (an accented first letter keeps
// its case), every capital after it lowered, accented ones included.
QString Capitaliza(const QString& texto);

// A stored code (a choice kept as text) in the form in which codes are compared: upper case,
// without accents and without blanks. Other installations and older rows spell the same choice with
// or without accents and in either case ("ELETRICO", "Elétrico", "ELÉTRICO").
QString chaveCodigo(const QString& texto);

// Whether a stored code means the choice `codigo`: equal once case, accents and blanks are dropped.
// An empty stored code means no choice.
bool mesmoCodigo(const QString& guardado, const QString& codigo);

// A nominal pipe size in inches as its DN number ("1 1/2" -> "40"); other texts unchanged.
QString Polegada_DN(const QString& texto);

// The type letter of a table column in ESQUEMA ("C" when unknown).
QString Tipo_Campo(const QSqlDatabase& db, const QString& tabela, const QString& campo);

// A typed number read through Virgula_Ponto: "1,5" -> 1.5, "" -> 0; nothing when not a number.
std::optional<double> lerNumero(const QString& texto);

// As lerNumero, but also nothing for an infinite or NaN value.
std::optional<double> lerNumeroFinito(const QString& texto);

// A whole number typed in a field (blanks around it allowed); nothing when it is not one.
std::optional<int> lerInteiro(const QString& texto);

// As lerNumero, but a text that is not a number counts as 0.
double paraNumero(const QString& texto);

// A number as a text column keeps it (and as the demo writes one): `casas` decimals, decimal comma,
// whatever the interface language. A form shows a number through numero::mostra.
QString formataNumero(double valor, int casas = 3);

// A number as a message of the interface writes it, in the number format of its fields and grids
// (numero::mostra in the interface language): its decimal mark, no thousands separator, `casas`
// decimals (-1: as many as the value needs, in plain notation, to fifteen significant digits: every
// digit a stored number holds and none of the noise a figure worked out in binary carries beyond
// them, 30,366000000000003 reading 30,366 in Portuguese, 30.366 in English).
QString numeroMensagem(double valor, int casas = -1);

// The two figures of a sentence saying that one value lies above the other ("x above y"), in the
// number format of messages: `casasMaior` and `casasMenor` decimals, or, where those read equal
// (or the wrong way round), as many more for both, up to kCasasAMaisComparadas more, as it takes
// for the larger to read larger; closer than that, the larger rounded up and the smaller down at
// those decimals. So the figures never read equal, nor the wrong way round. A pair that is not in
// that order (or not numbers) is written with the decimals asked.
struct FigurasComparadas {
    QString maior, menor;
};
inline constexpr int kCasasAMaisComparadas = 4;
FigurasComparadas figurasComparadas(double maior, double menor, int casasMaior, int casasMenor);
inline FigurasComparadas figurasComparadas(double maior, double menor, int casas)
{
    return figurasComparadas(maior, menor, casas, casas);
}

} // namespace vortiga
