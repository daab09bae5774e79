#pragma once
// The number formatter of the printed documents. One instance per document: it carries the
// decimal and thousands separators and the proposal's currency (PROPOSTA.MOEDA), so no global
// setting is changed by a print.
//
// Every function is tolerant: a null, empty or non-numeric value gives an empty text, never an
// exception, so no value stops a document half-way.
#include "pricing/Decimal.h"

#include <QChar>
#include <QString>
#include <QVariant>

#include <optional>

namespace vortiga::documentos {

class Formato {
public:
    explicit Formato(QString moeda = {}, QChar decimal = QLatin1Char(','), QChar milhar = QLatin1Char('.'));

    // The formatter of a document printed in `idioma` (0 Portuguese, 1 Spanish, 2 English): the
    // decimal comma and the thousands point in Portuguese and Spanish ("57.001,50"), the decimal
    // point and the thousands comma in English ("57,001.50"). Every number of a document goes
    // through the one formatter of its print language.
    static Formato doIdioma(quint8 idioma, QString moeda = {});

    const QString& moeda() const { return moeda_; }
    void defineMoeda(const QString& moeda) { moeda_ = moeda; }
    QChar decimal() const { return decimal_; }
    QChar milhar() const { return milhar_; }

    // A value read as a number: numbers as they are (NaN and infinities excluded), texts with a
    // decimal comma or point ("1,5", "1.5", blanks around allowed). Nothing for null, empty or
    // other texts.
    static std::optional<double> numero(const QVariant& valor);

    // A decimal picture: "#" an optional digit, "0" a required digit, "." the decimal separator,
    // "," anywhere before it asks for thousands separators. "#0.00" prints 1,5 as "1,50";
    // "#.00" prints 0,5 as ",50"; "###0.0", "##0.00", "#0.000". Rounded half away from zero.
    QString figura(const QVariant& valor, const QString& figura) const;

    // The shortest plain decimal text with at most `digitos` significant digits (no exponent):
    // 1234,567 -> "1234,6"; 150 -> "150"; 0,000012345 -> "0,000012345".
    QString geral(const QVariant& valor, int digitos = 5) const;

    // A value as stored: numbers in their plain decimal form (up to 15 significant digits) with
    // this formatter's decimal separator, texts as they are; "" for null.
    QString gravado(const QVariant& valor) const;

    // A stored text as a page prints it. A text that is a number with a decimal comma or point, as
    // the catalogue and the forms store numbers ("16,2", "0.84"), prints with this formatter's
    // decimal separator and its digits as stored ("16.2" in English, "0,84" in Portuguese); so does
    // such a number with a count before it or a unit glued or after one blank ("3X1,5MM2",
    // "1,5MM2", "21,5 A": the count is digits and an "X", the unit begins with a letter, "%", "°",
    // "µ", "²" or "³" and holds no blank). Every other text prints as it is ("ANSI B16.1",
    // "1.1/2", "4X10MM2", "380/660").
    QString texto(const QString& texto) const;

    // A C-like format of one value: "%d" (rounded to a whole number), "%5d", "%7.2f", "%6.2f",
    // "%4.3f" (width padded with blanks on the left, the decimal separator of this formatter),
    // "%s" (the value's text as it is; nothing for null or a number that is not finite) and "%m"
    // (money, below).
    QString printf(const QVariant& valor, const QString& formato) const;

    // Money: the currency, a blank, the amount with two decimals and thousands separators:
    // "R$ 1.134,00"; a negative amount "-R$ 5,00". Without a currency only the amount.
    QString dinheiro(const Decimal& valor) const;
    QString dinheiro(const QVariant& valor) const;

private:
    QString comSeparadores(const QString& pontoDecimal, bool milhares) const;

    QString moeda_;
    QChar decimal_;
    QChar milhar_;
};

// The viscosity of a line or a duty as every sheet prints it: the value with two decimals in the
// page's format ("%6.2f": "  1,00" in a column of such figures; nothing for a value that is no
// number) and its unit, "SSU" or "cSt" (a unit
// kept another way, "CS", "CST", or none, is cSt; any other unit a line keeps, "cP", prints as kept:
// a figure is never captioned in a unit it is not in). textoViscosidade joins both: "1,00 cSt".
QString valorViscosidade(const QVariant& valor, const Formato& f);
QString unidadeViscosidade(const QString& unidade);
QString textoViscosidade(const QVariant& valor, const QString& unidade, const Formato& f);

} // namespace vortiga::documentos
