/*
 * Exercises a decimal number held as a whole count of millionths: its arithmetic, its cutting and
 * rounding, its readers and its text forms. Most cases build their values through the small text
 * helper and compare exactly, with no tolerance. Readers answer bad input with an empty optional,
 * while arithmetic that leaves the range throws. The tests share no state, so they can run in any
 * order.
 */
#include "pricing/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vortiga::Decimal;

namespace {

// The optional is dereferenced without a check, so pass only text that deTexto accepts; refused
// input must be tested on deTexto itself.
Decimal d(const char* t)
{
    return *Decimal::deTexto(QString::fromUtf8(t));
}

} // namespace

TEST(Decimal, ProdutosESomasSaoExatos)
{
    // In binary floating point 100 x 1.15 is 114.99999999999999 and its TRUNC is 114.
    EXPECT_EQ((d("100") * d("1,15")).trunca(0), Decimal(115));
    // In millionths this is 100000 + 200000 = 300000, so plain equality holds where doubles would
    // differ.
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
    EXPECT_EQ((d("10000") * d("0.025")).texto(2), QStringLiteral("250.00"));
    EXPECT_EQ((Decimal(11550) / Decimal(2)).texto(2), QStringLiteral("5775.00"));
    // A quotient that does not end is kept to six places.
    EXPECT_EQ((Decimal(10) / Decimal(3)).texto(6), QStringLiteral("3.333333"));
    EXPECT_EQ((Decimal(-10) / Decimal(3)).arredonda(2).texto(2), QStringLiteral("-3.33"));
}

TEST(Decimal, TruncaEArredonda)
{
    struct Caso {
        const char* valor;
        int casas;
        const char* truncado;
        const char* arredondado;
    };
    // Cutting goes toward zero and ties round away from it: -12.345 at two places gives -12.34 cut
    // and -12.35 rounded.
    const Caso casos[] = {
        {"12.345", 2, "12.34", "12.35"}, {"-12.345", 2, "-12.34", "-12.35"}, {"0.005", 2, "0.00", "0.01"},
        {"99.999", 0, "99", "100"},      {"1.5", 0, "1", "2"},              {"-1.5", 0, "-1", "-2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(d(c.valor).trunca(c.casas).texto(c.casas), QString::fromUtf8(c.truncado));
        EXPECT_EQ(d(c.valor).arredonda(c.casas).texto(c.casas), QString::fromUtf8(c.arredondado));
    }
}

TEST(Decimal, LeituraDeTextoRecusaOQueNaoENumero)
{
    // This reader takes a comma or a point as the decimal mark but no grouping, so "1.234,56" is
    // refused here though dePtBr takes that form. The last entry is a well-formed number, refused
    // for its size.
    for (const char* ruim : {"", " ", "abc", "1,2,3", "1.234,56", "1e5", "nan", "inf", "--1", "1-", ",", "99999999999999"})
        EXPECT_FALSE(Decimal::deTexto(QString::fromUtf8(ruim)).has_value()) << ruim;
    EXPECT_EQ(d(" 1,5 "), d("1.5"));
    EXPECT_EQ(d("-0,25").micros(), -250000);
    EXPECT_EQ(d("+7").micros(), 7000000);
    EXPECT_EQ(d(",5"), d("0.5"));
    EXPECT_EQ(d("0.0000005"), Decimal::deMicros(1)); // the seventh place rounds
}

TEST(Decimal, LeituraNaFormaPtBr)
{
    // The form a pt-BR sheet shows: thousands points, decimal comma.
    const std::pair<const char*, const char*> aceitos[] = {
        {"1.500", "1500"},       {"1.500,00", "1500"}, {"1,5", "1.5"},          {"1500", "1500"},
        {" 1.500,25 ", "1500.25"}, {"-1.500,5", "-1500.5"}, {"12.345.678,9", "12345678.9"}, {",5", "0.5"},
        {"0,1234567", "0.123457"}, {"-1", "-1"},       {"+3", "3"},
    };
    for (const auto& [texto, valor] : aceitos) {
        const auto v = Decimal::dePtBr(QString::fromUtf8(texto));
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(v.has_value()) << texto;
        // The expected text goes through deTexto, where a point is the decimal mark: "1.500" would
        // be 1.5 there, but is 1500 for dePtBr.
        EXPECT_EQ(*v, d(valor)) << texto;
    }
    // A point is never the decimal mark, and the groups after it have three digits.
    for (const char* ruim : {"1.5", "1.50", "1.5000", "1,500.00", "1.500,0,0", ".500", "1.", "1..500", "1.500.", "",
                             " ", "1,5%", "abc", "1.5e3", "1.500,-5"})
        EXPECT_FALSE(Decimal::dePtBr(QString::fromUtf8(ruim)).has_value()) << ruim;
}

TEST(Decimal, LeituraDeDouble)
{
    EXPECT_EQ(*Decimal::deDouble(1.15), d("1.15"));
    EXPECT_EQ(*Decimal::deDouble(5775.0), Decimal(5775));
    EXPECT_FALSE(Decimal::deDouble(std::nan("")).has_value());
    EXPECT_FALSE(Decimal::deDouble(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(Decimal::deDouble(1e300).has_value());
}

TEST(Decimal, Textos)
{
    EXPECT_EQ(d("11550").textoLocal(2, QLatin1Char(','), QLatin1Char('.')), QStringLiteral("11.550,00"));
    EXPECT_EQ(d("-1234567.891").textoLocal(2, QLatin1Char(','), QLatin1Char('.')), QStringLiteral("-1.234.567,89"));
    // With no group separator given, the thousands run together; 999.5 also shows that this text
    // rounds rather than cuts.
    EXPECT_EQ(d("999.5").textoLocal(0, QLatin1Char(',')), QStringLiteral("1000"));
    EXPECT_EQ(d("1.150").textoCurto(), QStringLiteral("1.15"));
    EXPECT_EQ(d("115").textoCurto(), QStringLiteral("115"));
    EXPECT_EQ(d("-0.5").textoCurto(), QStringLiteral("-0.5"));
    EXPECT_EQ(Decimal().textoCurto(), QStringLiteral("0"));
}

TEST(Decimal, QuocienteTruncadoVemDoValorExato)
{
    // 8,999999 / 3 is 2,999999666...: cut to units it is 2 (rounding to the millionth first gives 3).
    EXPECT_EQ(d("8.999999").divideTruncando(Decimal(3), 0), Decimal(2));
    EXPECT_EQ(Decimal(11550).divideTruncando(Decimal(2), 0), Decimal(5775));
    EXPECT_EQ(Decimal(10000).divideTruncando(Decimal(3), 2), d("3333.33"));
    // The exact quotient -3.5 is cut toward zero, not floored to -4.
    EXPECT_EQ(Decimal(-7).divideTruncando(Decimal(2), 0), Decimal(-3));
}

TEST(Decimal, ForaDoAlcanceNaoDaVolta)
{
    // Two of these (4 x 10^12) must fit and three must not, which puts the limit below what a
    // signed 64-bit count of millionths could hold, about 9.2 x 10^12.
    const Decimal grande = d("2000000000000");
    EXPECT_THROW(grande + grande + grande, Decimal::ForaDoAlcance); // 6 x 10^12
    EXPECT_THROW(d("1000000000") * d("1000000"), Decimal::ForaDoAlcance);
    EXPECT_THROW(-grande - grande - grande, Decimal::ForaDoAlcance);
    EXPECT_NO_THROW(grande + grande);
}
