#pragma once
// Fixed-point decimal numbers for money: prices, factors, percentages, charges and totals.
//
// A value is held as a whole number of millionths, so that 100 x 1,15 is exactly 115, sums never
// drift, and truncating or rounding to cents works on the exact value. Products and quotients are
// rounded to the millionth, half away from zero. Hydraulic quantities stay in double.
// Arithmetic beyond the range (about 9 x 10^12) throws Decimal::ForaDoAlcance instead of wrapping.
#include <QString>

#include <compare>
#include <stdexcept>
#include <cstdint>
#include <optional>

namespace vortiga {

class Decimal {
public:
    static constexpr int kCasas = 6;                  // decimal places held
    static constexpr std::int64_t kEscala = 1000000; // 10^kCasas

    // A result too large to be held.
    struct ForaDoAlcance : std::overflow_error {
        ForaDoAlcance() : std::overflow_error("decimal value out of range") {}
    };

    constexpr Decimal() = default;
    constexpr Decimal(int inteiro) : m_micros(std::int64_t(inteiro) * kEscala) {}

    // From a whole number of millionths.
    static constexpr Decimal deMicros(std::int64_t micros)
    {
        Decimal d;
        d.m_micros = micros;
        return d;
    }

    // From a whole number (a quantity, a count of pumps). Throws ForaDoAlcance beyond the range.
    static Decimal deInteiro(std::int64_t inteiro);

    // From a double read from the database: rounded to the millionth. Empty for NaN, infinity or a
    // magnitude beyond the range (about 9 x 10^12).
    static std::optional<Decimal> deDouble(double v);

    // From a text: an optional sign, digits, at most one decimal separator ("," or "."), digits;
    // blanks around are ignored. Places beyond the sixth are rounded. Empty for anything else (an
    // empty text, thousands separators, letters, "nan", exponents, a value out of range).
    static std::optional<Decimal> deTexto(const QString& texto);

    // From a number as a pt-BR sheet shows and takes it: an optional sign, the whole part with or
    // without thousands points ("1.500", "12.345.678": groups of exactly three digits after each
    // point), and an optional decimal comma with its places ("1.500,00", "1,5", ",5"); blanks
    // around are ignored. A point is never a decimal mark: "1.5" or "1.50" is refused, as is any
    // text deTexto refuses. Places beyond the sixth are rounded.
    static std::optional<Decimal> dePtBr(const QString& texto);

    std::int64_t micros() const { return m_micros; }
    double paraDouble() const { return double(m_micros) / double(kEscala); }

    // Cut towards zero to `casas` decimal places (0 to 6), as TRUNC.
    Decimal trunca(int casas) const;
    // Rounded to `casas` decimal places, half away from zero.
    Decimal arredonda(int casas) const;

    // Plain text with "." and exactly `casas` places (rounded): "11550.00".
    QString texto(int casas) const;
    // Text with the given decimal separator and, when `milhar` is not null, a thousands separator:
    // textoLocal(2, ',', '.') gives "11.550,00".
    QString textoLocal(int casas, QChar decimal, QChar milhar = QChar()) const;
    // Shortest plain text with "." (no trailing zeros): "1.15", "115", "-0.5". For SQL and stored text.
    QString textoCurto() const;

    bool ehZero() const { return m_micros == 0; }

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend constexpr Decimal operator-(Decimal a) { return deMicros(-a.m_micros); }
    Decimal& operator+=(Decimal b) { return *this = *this + b; }
    Decimal& operator-=(Decimal b) { return *this = *this - b; }
    // Product rounded to the millionth.
    friend Decimal operator*(Decimal a, Decimal b);
    // Quotient rounded to the millionth; the divisor must not be zero.
    friend Decimal operator/(Decimal a, Decimal b);
    // Quotient cut towards zero to `casas` decimal places, from the exact value (TRUNC(a / b)):
    // 8,999999 / 3 cut to units is 2, where rounding to the millionth first would give 3.
    Decimal divideTruncando(Decimal divisor, int casas) const;

    friend constexpr auto operator<=>(Decimal a, Decimal b) = default;
    friend constexpr bool operator==(Decimal a, Decimal b) = default;

private:
    std::int64_t m_micros = 0;
};

} // namespace vortiga
