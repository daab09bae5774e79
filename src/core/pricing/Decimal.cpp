/*
 * Implements the fixed-point arithmetic and the text conversions of a value held in m_micros.
 * Reading goes through one parser: deDouble and dePtBr turn their input into plain digits and hand
 * it to deTexto. The binary operators compute in 128 bits and narrow through verificado, which
 * throws, while the readers return an empty optional for what they refuse. Formatting starts from
 * textoLocal, which rounds before it splits the number.
 */
#include "pricing/Decimal.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vortiga {

namespace {

using Largo = __int128;

// Half the 64-bit range, about 4.6 x 10^12 units after dividing by kEscala. The spare half lets a
// checked value be negated or rounded up without overflowing.
constexpr std::int64_t kLimite = std::numeric_limits<std::int64_t>::max() / 2;

// a / b rounded half away from zero.
Largo divideArredondado(Largo a, Largo b)
{
    // Works on magnitudes and puts the sign back at the end, so halves go outwards: -5 / 2 gives
    // (5 + 1) / 2 = 3, then -3. b must not be zero.
    const bool negativo = (a < 0) != (b < 0);
    const Largo ua = a < 0 ? -a : a;
    const Largo ub = b < 0 ? -b : b;
    const Largo q = (ua + ub / 2) / ub;
    return negativo ? -q : q;
}

std::int64_t potencia10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

std::optional<Decimal> Decimal::deDouble(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // Through its decimal text, so that 1.15 read as a double is 1.150000 exactly; the text reader
    // also refuses a value out of range.
    return deTexto(QString::number(v, 'f', kCasas));
}

std::optional<Decimal> Decimal::deTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negativo = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    Largo inteiro = 0;
    Largo fracao = 0;
    int casasFracao = 0;
    int digitos = 0;
    bool separador = false;
    int extra = -1; // first digit beyond the sixth place, for rounding
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (separador)
                return std::nullopt;
            separador = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int d = c.unicode() - '0';
        ++digitos;
        if (!separador) {
            inteiro = inteiro * 10 + d;
            // Checked after each digit, so a very long number is refused before the accumulator
            // can overflow.
            if (inteiro > Largo(kLimite / kEscala))
                return std::nullopt;
        } else if (casasFracao < kCasas) {
            fracao = fracao * 10 + d;
            ++casasFracao;
        } else if (extra < 0) {
            // The seventh place alone decides the rounding: 0,1234565 adds one millionth,
            // 0,12345649 adds none. Later places must still be digits.
            extra = d;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    while (casasFracao < kCasas) {
        fracao *= 10;
        ++casasFracao;
    }
    Largo micros = inteiro * kEscala + fracao + (extra >= 5 ? 1 : 0);
    if (micros >= kLimite)
        return std::nullopt;
    // The sign goes on after the rounding, so -0,0000005 becomes -1 millionth, away from zero like
    // its positive twin.
    return deMicros(std::int64_t(negativo ? -micros : micros));
}

std::optional<Decimal> Decimal::dePtBr(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    const QString inteira = virgula < 0 ? t : t.left(virgula);
    const QString fracao = virgula < 0 ? QString() : t.mid(virgula + 1);
    if (fracao.contains(QLatin1Char('.')))
        return std::nullopt;
    // The whole part: the sign, then digit groups; every group after a point has three digits.
    QString digitos = inteira;
    if (inteira.contains(QLatin1Char('.'))) {
        qsizetype i = 0;
        if (i < inteira.size() && (inteira[i] == QLatin1Char('-') || inteira[i] == QLatin1Char('+')))
            ++i;
        // 1.500,25 gives the groups 1 and 500 and reaches deTexto as 1500.25. Letters and a second
        // comma pass this point and are refused there.
        const QStringList grupos = inteira.mid(i).split(QLatin1Char('.'));
        if (grupos.first().isEmpty() || grupos.first().size() > 3)
            return std::nullopt;
        for (qsizetype g = 1; g < grupos.size(); ++g)
            if (grupos[g].size() != 3)
                return std::nullopt;
        digitos = inteira.left(i) + grupos.join(QString());
    }
    return deTexto(virgula < 0 ? digitos : digitos + QLatin1Char('.') + fracao);
}

Decimal Decimal::trunca(int casas) const
{
    // For two places the step is 10000 millionths: 1.239999 becomes 1239999 / 10000 * 10000 =
    // 1230000. Integer division drops the rest towards zero for either sign.
    const std::int64_t passo = potencia10(kCasas - casas);
    return deMicros(m_micros / passo * passo);
}

Decimal Decimal::arredonda(int casas) const
{
    const std::int64_t passo = potencia10(kCasas - casas);
    return deMicros(std::int64_t(divideArredondado(m_micros, passo)) * passo);
}

QString Decimal::textoLocal(int casas, QChar decimal, QChar milhar) const
{
    // Rounding first lets a carry reach the whole part (1.999 to two places is 2.00) and drops the
    // minus of a value that rounds to zero.
    const std::int64_t v = arredonda(casas).m_micros;
    const std::uint64_t absoluto = v < 0 ? std::uint64_t(-v) : std::uint64_t(v);
    const std::uint64_t inteiro = absoluto / kEscala;
    QString parteInteira = QString::number(inteiro);
    if (!milhar.isNull())
        for (int p = parteInteira.size() - 3; p > 0; p -= 3)
            parteInteira.insert(p, milhar);
    QString r = (v < 0 ? QStringLiteral("-") : QString()) + parteInteira;
    if (casas > 0) {
        // Padded with zeros to the width: 1.05 to two places leaves 50000 / 10000 = 5, written as
        // 05.
        const std::uint64_t fracao = (absoluto % kEscala) / std::uint64_t(potencia10(kCasas - casas));
        r += decimal + QStringLiteral("%1").arg(fracao, casas, 10, QLatin1Char('0'));
    }
    return r;
}

QString Decimal::texto(int casas) const
{
    return textoLocal(casas, QLatin1Char('.'));
}

QString Decimal::textoCurto() const
{
    QString t = texto(kCasas);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

namespace {

Decimal verificado(Largo micros)
{
    if (micros >= kLimite || micros <= -kLimite)
        throw Decimal::ForaDoAlcance();
    return Decimal::deMicros(std::int64_t(micros));
}

} // namespace

Decimal operator+(Decimal a, Decimal b)
{
    return verificado(Largo(a.m_micros) + b.m_micros);
}

Decimal operator-(Decimal a, Decimal b)
{
    return verificado(Largo(a.m_micros) - b.m_micros);
}

Decimal operator*(Decimal a, Decimal b)
{
    // Both operands carry the scale, so the product carries it twice and is divided by it once.
    return verificado(divideArredondado(Largo(a.m_micros) * b.m_micros, Decimal::kEscala));
}

Decimal operator/(Decimal a, Decimal b)
{
    // The dividend is scaled up before dividing, or the places after the point would be lost: 1 /
    // 3 is 333333 millionths.
    return verificado(divideArredondado(Largo(a.m_micros) * Decimal::kEscala, b.m_micros));
}

Decimal Decimal::deInteiro(std::int64_t inteiro)
{
    return verificado(Largo(inteiro) * kEscala);
}

Decimal Decimal::divideTruncando(Decimal divisor, int casas) const
{
    // micros(a) / micros(b) = a / b; cut at 10^-casas: q = trunc(a * 10^casas / b) / 10^casas.
    const Largo passo = potencia10(casas);
    const Largo q = Largo(m_micros) * passo / divisor.m_micros; // C++ division cuts towards zero
    return verificado(q * potencia10(kCasas - casas));
}

} // namespace vortiga
