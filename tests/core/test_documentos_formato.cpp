// The number formatter of the printed documents: pictures, general format, C-like formats and
// money, with the decimal comma, tolerant of values that are not numbers.
#include "documents/Formato.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vortiga;
using vortiga::documentos::Formato;

namespace {

// A row of the table-driven tests below. The value is a QVariant so that one table can mix
// doubles, integers and texts, all of which the formatter must accept.
struct Caso {
    QVariant valor;
    const char* formato;
    // Decoded as UTF-8, which accented results such as "ÁGUA LIMPA" need; formato is read as
    // Latin-1, so keep the formats plain ASCII.
    const char* esperado;
};

// Names the failing row. The rows share one EXPECT_EQ inside a loop, so without this text a
// failure would not say which value and format caused it.
std::string descreve(const Caso& c)
{
    return "value " + c.valor.toString().toStdString() + " format " + c.formato;
}

} // namespace

// In a picture, 0 forces a digit and # prints one only when there is one: 0.5 gives ",50" with
// "#.00", while 0.04 gives "0,0" with "###0.0". The picture itself is written with a point for
// decimals and a comma for grouping, whatever the page prints. A value that rounds to zero loses
// its minus sign, as -0.001 does.
TEST(FormatoDocumento, Figuras)
{
    const Formato f;
    // The ties matter here. The double nearest to 1.005 lies slightly below it, so rounding the
    // binary value would give "1,00"; the expected "1,01" holds only if the short decimal form is
    // what gets rounded.
    const Caso casos[] = {
        {1.5, "#0.00", "1,50"},
        {0.5, "#.00", ",50"},
        {5.5 - 1.25, "##0.00", "4,25"},
        {0.0, "#0.000", "0,000"},
        {0.0, "#.00", ",00"},
        {12.0, "#.00", "12,00"},
        {1234.56, "###0.0", "1234,6"},
        {0.04, "###0.0", "0,0"},
        {QStringLiteral("3,14159"), "#0.00", "3,14"},
        {QStringLiteral(" 2.5 "), "#0.0", "2,5"},
        {-1.5, "#0.00", "-1,50"},
        {-0.001, "#0.00", "0,00"},
        {0.285, "#0.00", "0,29"},  // half away from zero on the decimal value
        {2.675, "#0.00", "2,68"},
        {1.005, "#0.00", "1,01"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {7.0, "#0", "7"},
        {7.46, "#0.##", "7,46"},
        {7.4, "#0.##", "7,4"},
        {7.0, "#0.##", "7"},
        {7, "#0.00", "7,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(f.figura(c.valor, QString::fromLatin1(c.formato)), QString::fromUtf8(c.esperado)) << descreve(c);
}

// The count is of significant digits, not decimals, and exponent notation is not used. 123456
// keeps five digits and fills the last place with a zero, giving "123460"; 99999.6 carries over to
// "100000"; 9.99996 rounds to 10 and drops its trailing zeros.
TEST(FormatoDocumento, GeralCincoDigitos)
{
    const Formato f;
    // geral takes a digit count instead of a format, so formato serves only the failure message
    // here.
    const Caso casos[] = {
        {1234.567, "", "1234,6"},
        {150.0, "", "150"},
        {0.1, "", "0,1"},
        {0.0, "", "0"},
        {123456.0, "", "123460"},
        {12345.0, "", "12345"},
        {99999.6, "", "100000"},
        {9.99996, "", "10"},
        {-2.5, "", "-2,5"},
        {0.000012345, "", "0,000012345"},
        {QStringLiteral("205,5"), "", "205,5"},
        {QStringLiteral("80"), "", "80"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(f.geral(c.valor, 5), QString::fromUtf8(c.esperado)) << descreve(c);
    EXPECT_EQ(f.geral(3.14159, 3), "3,14");
}

// Not quite C: "%d" takes a fractional number and rounds it half away from zero, so 2.5 gives "3"
// and -2.5 gives "-3". The width is a minimum, filled with spaces on the left. "%s" does not
// localise a number: 12.5 keeps its point.
TEST(FormatoDocumento, FormatosDeC)
{
    const Formato f;
    const Caso casos[] = {
        {3.14159, "%7.2f", "   3,14"},
        {1234.5, "%7.2f", "1234,50"},
        {12345.678, "%7.2f", "12345,68"}, // wider than asked: never cut
        {2.5, "%d", "3"},
        {-2.5, "%d", "-3"},
        {2.4, "%d", "2"},
        {QStringLiteral("462,5"), "%d", "463"},
        {42.0, "%5d", "   42"},
        {1.2345, "%4.3f", "1,235"},
        {0.0, "%4.3f", "0,000"},
        {9.87, "%6.2f", "  9,87"},
        {QStringLiteral("ÁGUA LIMPA"), "%s", "ÁGUA LIMPA"},
        {12.5, "%s", "12.5"},
        {QStringLiteral(""), "%s", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(f.printf(c.valor, QString::fromLatin1(c.formato)), QString::fromUtf8(c.esperado)) << descreve(c);
}

TEST(FormatoDocumento, Dinheiro)
{
    const Formato real(QStringLiteral("R$"));
    EXPECT_EQ(real.dinheiro(Decimal::deTexto(QStringLiteral("1134")).value()), "R$ 1.134,00");
    EXPECT_EQ(real.dinheiro(Decimal::deTexto(QStringLiteral("8700.5")).value()), "R$ 8.700,50");
    // The minus goes before the symbol, not between the symbol and the digits.
    EXPECT_EQ(real.dinheiro(Decimal::deTexto(QStringLiteral("-5")).value()), "-R$ 5,00");
    EXPECT_EQ(real.dinheiro(Decimal::deTexto(QStringLiteral("0")).value()), "R$ 0,00");
    EXPECT_EQ(real.dinheiro(Decimal::deTexto(QStringLiteral("1234567.891")).value()), "R$ 1.234.567,89");
    EXPECT_EQ(real.dinheiro(QVariant(1134.0)), "R$ 1.134,00");
    EXPECT_EQ(real.dinheiro(QVariant(QStringLiteral("1134,005"))), "R$ 1.134,01"); // read exactly, half up
    // "%m" reaches the money format through printf. The product of doubles may miss 1134 by a tiny
    // binary error, which rounding to two decimals absorbs.
    EXPECT_EQ(real.printf(1000.0 * 1.2 * 0.9 * 1.05, QStringLiteral("%m")), "R$ 1.134,00");

    const Formato dolar(QStringLiteral("US$"));
    EXPECT_EQ(dolar.dinheiro(Decimal::deTexto(QStringLiteral("9500")).value()), "US$ 9.500,00");
    // Without a symbol the separating space goes too, so the amount starts with its digit or its
    // minus.
    const Formato semMoeda;
    EXPECT_EQ(semMoeda.dinheiro(Decimal::deTexto(QStringLiteral("1134")).value()), "1.134,00");
    EXPECT_EQ(semMoeda.dinheiro(Decimal::deTexto(QStringLiteral("-0.5")).value()), "-0,50");
    EXPECT_EQ(real.moeda(), "R$");
}

// A value that is not a number must leave a blank, not "0,00" or "nan", which a reader would take
// for a figure.
TEST(FormatoDocumento, ValoresQueNaoSaoNumerosImprimemVazio)
{
    const Formato f(QStringLiteral("R$"));
    // "1,5x" checks that the whole text must be a number: a valid beginning is not enough.
    const QVariant ruins[] = {
        QVariant(),
        QVariant(QMetaType::fromType<double>()), // a null number
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("   ")),
        QVariant(QStringLiteral("abc")),
        QVariant(QStringLiteral("1,5x")),
        QVariant(QStringLiteral("nan")),
        QVariant(std::numeric_limits<double>::quiet_NaN()),
        QVariant(std::numeric_limits<double>::infinity()),
    };
    // "%s" is left out because it prints texts as they are, so "abc" would not come out blank.
    const char* formatos[] = {"#0.00", "#.00", "###0.0", "#0.000", "%7.2f", "%d", "%5d", "%4.3f", "%m"};
    for (const QVariant& v : ruins) {
        for (const char* fm : formatos) {
            const QString formato = QString::fromLatin1(fm);
            const QString t = formato.startsWith(QLatin1Char('%')) ? f.printf(v, formato) : f.figura(v, formato);
            EXPECT_EQ(t, "") << "value " << v.toString().toStdString() << " format " << fm;
        }
        EXPECT_EQ(f.geral(v, 5), "") << v.toString().toStdString();
        EXPECT_EQ(f.dinheiro(v), "") << v.toString().toStdString();
        // An empty optional lets a caller tell "no number" from a real zero.
        EXPECT_FALSE(Formato::numero(v).has_value());
    }
    // "%s" prints a text as it is, but never "nan" for a number that is not one.
    EXPECT_EQ(f.printf(QVariant(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("%s")), "");
    EXPECT_EQ(f.printf(QVariant(), QStringLiteral("%s")), "");
    EXPECT_EQ(f.printf(QStringLiteral("abc"), QStringLiteral("%s")), "abc");
}

TEST(FormatoDocumento, SeparadorDoFormatador)
{
    // The second argument is the decimal separator and the third the grouping one; swapping them
    // would turn "1,134.00" into "1.134,00".
    const Formato ponto(QStringLiteral("US$"), QLatin1Char('.'), QLatin1Char(','));
    EXPECT_EQ(ponto.figura(1.5, QStringLiteral("#0.00")), "1.50");
    EXPECT_EQ(ponto.printf(3.14159, QStringLiteral("%7.2f")), "   3.14");
    EXPECT_EQ(ponto.dinheiro(Decimal::deTexto(QStringLiteral("1134")).value()), "US$ 1,134.00");
    EXPECT_EQ(ponto.geral(1234.567), "1234.6");
}

// One formatter per print language: Portuguese and Spanish write "57.001,50", English
// "57,001.50", for every kind of number a document prints.
TEST(FormatoDocumento, FormatadorDoIdiomaDeImpressao)
{
    // Each text field holds the result expected from the method of the same name.
    const struct {
        quint8 idioma;
        const char *dinheiro, *figura, *printf, *geral, *gravado;
    } casos[] = {
        {0, "R$ 57.001,50", "57.001,50", "   3,14", "1234,6", "0,84"},
        {1, "R$ 57.001,50", "57.001,50", "   3,14", "1234,6", "0,84"},
        {2, "R$ 57,001.50", "57,001.50", "   3.14", "1234.6", "0.84"},
    };
    const Decimal valor = Decimal::deTexto(QStringLiteral("57001.5")).value();
    for (const auto& c : casos) {
        const Formato f = Formato::doIdioma(c.idioma, QStringLiteral("R$"));
        EXPECT_EQ(f.moeda(), "R$");
        // The cast is needed because quint8 is a character type, which the stream would print as a
        // character instead of a number.
        EXPECT_EQ(f.dinheiro(valor), QString::fromLatin1(c.dinheiro)) << int(c.idioma);
        EXPECT_EQ(f.figura(57001.5, QStringLiteral("###,##0.00")), QString::fromLatin1(c.figura)) << int(c.idioma);
        EXPECT_EQ(f.printf(3.14159, QStringLiteral("%7.2f")), QString::fromLatin1(c.printf)) << int(c.idioma);
        EXPECT_EQ(f.geral(1234.567), QString::fromLatin1(c.geral)) << int(c.idioma);
        // A number takes the separator of the language, unlike the stored text checked next, which
        // keeps its comma even in English.
        EXPECT_EQ(f.gravado(0.84), QString::fromLatin1(c.gravado)) << int(c.idioma);
        // A text as stored is printed as it is.
        EXPECT_EQ(f.gravado(QStringLiteral("0,84")), "0,84");
    }
}

// A stored text that is a number prints with the page's decimal separator, its digits as stored;
// so does one with a count before it or a unit after it. Any other text prints as it is.
TEST(FormatoDocumento, TextosQueSaoNumerosNoFormatoDaPagina)
{
    // The trailing zero of "82,0" must survive as "82.0", so the text cannot be parsed and
    // formatted again: only the separator changes.
    const struct {
        const char* guardado;
        const char* portugues; // and Spanish
        const char* ingles;
    } casos[] = {
        {"16,2", "16,2", "16.2"},
        {"0.84", "0,84", "0.84"},
        {"82,0", "82,0", "82.0"},
        {"-3,25", "-3,25", "-3.25"},
        {"1,5MM2", "1,5MM2", "1.5MM2"},
        {"3X1,5MM2", "3X1,5MM2", "3X1.5MM2"},
        {"21,5 A", "21,5 A", "21.5 A"},
        {"12.5 m3/h", "12,5 m3/h", "12.5 m3/h"},
        {"95,5%", "95,5%", "95.5%"},
        {" 7,5 ", " 7,5 ", " 7.5 "},
        // Not numbers: as stored.
        {"4X10MM2", "4X10MM2", "4X10MM2"},
        {"380/660", "380/660", "380/660"},
        {"1.1/2", "1.1/2", "1.1/2"},
        {"ANSI B16.1", "ANSI B16.1", "ANSI B16.1"},
        {"A536GR.60.40.18", "A536GR.60.40.18", "A536GR.60.40.18"},
        {"1,5 a 2,0", "1,5 a 2,0", "1,5 a 2,0"},
        {"1.234,5", "1.234,5", "1.234,5"},
        {"3 X 16 MM²", "3 X 16 MM²", "3 X 16 MM²"},
        {"AÇO INOX 316", "AÇO INOX 316", "AÇO INOX 316"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.guardado);
        // The swap works both ways: "0.84" gains a comma here, and "16,2" gains a point in
        // English.
        EXPECT_EQ(Formato::doIdioma(0).texto(t), QString::fromUtf8(c.portugues)) << c.guardado;
        EXPECT_EQ(Formato::doIdioma(1).texto(t), QString::fromUtf8(c.portugues)) << c.guardado;
        EXPECT_EQ(Formato::doIdioma(2).texto(t), QString::fromUtf8(c.ingles)) << c.guardado;
    }
}
