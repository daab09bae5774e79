/*
 * Turns stored values into the figures, money amounts and viscosity texts that a document prints.
 * The picture, significant-digit and C-like routines share one path: numero reads the value as a
 * finite double, fixo rounds it into a text with a decimal point, and comSeparadores puts in this
 * instance's separators. A value that numero cannot read leaves that path as an empty text. Money
 * is formatted from a Decimal instead.
 */
#include "documents/Formato.h"

#include "text/Texto.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vortiga::documentos {

Formato::Formato(QString moeda, QChar decimal, QChar milhar)
    : moeda_(std::move(moeda)), decimal_(decimal), milhar_(milhar)
{
}

Formato Formato::doIdioma(quint8 idioma, QString moeda)
{
    // Only 2 selects the English separators; every other code, an unknown one included, gets the
    // decimal comma.
    if (idioma == 2)
        return Formato(std::move(moeda), QLatin1Char('.'), QLatin1Char(','));
    return Formato(std::move(moeda), QLatin1Char(','), QLatin1Char('.'));
}

std::optional<double> Formato::numero(const QVariant& valor)
{
    // A typed null, such as an empty numeric database column, still reports its numeric type and
    // would convert to 0, so it has to leave before the switch.
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const double v = valor.toDouble();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }
    default:
        break;
    }
    const QString t = valor.toString().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return lerNumeroFinito(t);
}

namespace {

// Rounds half away from zero to `casas` places and writes with a point, no exponent.
QString fixo(double v, int casas)
{
    const double escala = std::pow(10.0, casas);
    double r = std::round(std::abs(v) * escala) / escala;
    // Guard against representation error just below the half (1.005 * 100 = 100.49999...).
    const double bruto = std::abs(v) * escala;
    // For 1.005 and 2 places round gives 100, but bruto lies within 1e-9 of 100.5, so r becomes
    // 101 / 100 and prints "1.01".
    if (std::abs(bruto - std::floor(bruto) - 0.5) < 1e-9)
        r = (std::floor(bruto) + 1) / escala;
    QString t = QString::number(r, 'f', casas);
    // The sign depends on the rounded figure: -0.004 with 2 places has r = 0 and prints "0.00",
    // not "-0.00".
    if (v < 0 && r != 0)
        t.prepend(QLatin1Char('-'));
    return t;
}

} // namespace

QString Formato::comSeparadores(const QString& pontoDecimal, bool milhares) const
{
    QString inteiro = pontoDecimal;
    QString fracao;
    const qsizetype p = pontoDecimal.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        inteiro = pontoDecimal.left(p);
        fracao = pontoDecimal.mid(p + 1);
    }
    QString sinal;
    // The sign is set aside so that it does not count as a digit: "-123" would otherwise have size
    // 4 and become "-.123".
    if (inteiro.startsWith(QLatin1Char('-'))) {
        sinal = QStringLiteral("-");
        inteiro.remove(0, 1);
    }
    if (milhares && !milhar_.isNull()) {
        // Working from the right keeps the positions still to come valid: 1234567 gets a separator
        // at 4, then at 1, giving "1.234.567".
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, milhar_);
    }
    return p >= 0 ? sinal + inteiro + decimal_ + fracao : sinal + inteiro;
}

QString Formato::figura(const QVariant& valor, const QString& figura) const
{
    const auto v = numero(valor);
    if (!v)
        return {};
    const qsizetype ponto = figura.indexOf(QLatin1Char('.'));
    const QString antes = ponto >= 0 ? figura.left(ponto) : figura;
    const QString depois = ponto >= 0 ? figura.mid(ponto + 1) : QString();
    // The picture sets a range of decimals: "0.0#" gives casasMin 1 and casasMax 2, so 1.5 is
    // first written "1.50" and then loses its last zero.
    int casasMin = 0, casasMax = 0;
    for (QChar c : depois) {
        if (c == QLatin1Char('0')) {
            ++casasMin;
            ++casasMax;
        } else if (c == QLatin1Char('#')) {
            ++casasMax;
        }
    }
    const int inteirosMin = int(antes.count(QLatin1Char('0')));
    const bool milhares = antes.contains(QLatin1Char(','));

    QString t = fixo(*v, casasMax);
    // Drop optional decimals that are zero.
    if (casasMax > casasMin) {
        qsizetype fim = t.size();
        int removiveis = casasMax - casasMin;
        // The count protects the required zeros. When every decimal was optional, "2.00" shrinks
        // to "2." and the point goes too.
        while (removiveis > 0 && fim > 0 && t.at(fim - 1) == QLatin1Char('0')) {
            --fim;
            --removiveis;
        }
        t.truncate(fim);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // Integer part: at least `inteirosMin` digits; none when the picture has no required digit
    // and the integer part is zero (",50").
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // The sign comes off before padding so that the zeros land behind it: -5 under "000" gives
    // "-005".
    if (negativo)
        t.remove(0, 1);
    qsizetype p = t.indexOf(QLatin1Char('.'));
    QString inteiro = p >= 0 ? t.left(p) : t;
    const QString resto = p >= 0 ? t.mid(p) : QString();
    // The lone zero goes only while decimals remain; under "#.##" a zero value has lost them all
    // and still prints "0".
    if (inteirosMin == 0 && inteiro == QLatin1String("0") && !resto.isEmpty())
        inteiro.clear();
    while (inteiro.size() < inteirosMin)
        inteiro.prepend(QLatin1Char('0'));
    if (inteiro.isEmpty() && resto.isEmpty())
        inteiro = QStringLiteral("0");
    t = (negativo ? QStringLiteral("-") : QString()) + inteiro + resto;
    return comSeparadores(t, milhares);
}

QString Formato::geral(const QVariant& valor, int digitos) const
{
    const auto v = numero(valor);
    if (!v)
        return {};
    // Zero has no order of magnitude: log10(0) is minus infinity and could not become an int.
    if (*v == 0)
        return QStringLiteral("0");
    // ordem is the power of ten of the first digit: 1234.567 has ordem 3, so 5 digits leave 5 - 1
    // - 3 = 1 decimal and give 1234.6; 0.000012345 has ordem -5 and gets 9 decimals.
    const int ordem = int(std::floor(std::log10(std::abs(*v))));
    const int casas = std::max(0, digitos - 1 - ordem);
    QString t = fixo(*v, casas);
    if (casas == 0) {
        // Whole digits beyond the significant ones become zeros: 123456 -> 123460.
        const int excesso = ordem + 1 - digitos;
        if (excesso > 0) {
            // Starts again from the value, not from the text already rounded: 123456 with 5 digits
            // has excesso 1 and becomes round(12345.6) * 10.
            const double escala = std::pow(10.0, excesso);
            t = QString::number(std::round(*v / escala) * escala, 'f', 0);
        }
    } else if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return comSeparadores(t, false);
}

QString Formato::gravado(const QVariant& valor) const
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Fifteen digits hide the binary tail of a double, so 0.1 + 0.2 comes out as 0.3.
        return geral(valor, 15);
    default:
        return valor.toString();
    }
}

QString Formato::texto(const QString& texto) const
{
    // count ("3X"), sign, digits, the decimal separator, digits, unit ("MM2", " A", "%")
    static const QRegularExpression numero(
        QStringLiteral("^\\s*(?:\\d+[xX])?[-+]?\\d+([.,])\\d+(?: ?[\\p{L}%°µ²³][\\p{L}\\d%°µ²³/]*)?\\s*$"));
    // The pattern is anchored at both ends and holds exactly one separator, so "1.134,00" does not
    // match and stays as stored.
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch())
        return texto;
    QString t = texto;
    t[m.capturedStart(1)] = decimal_;
    return t;
}

QString Formato::printf(const QVariant& valor, const QString& formato) const
{
    // The value as text: nothing for null or for a number that is not finite ("nan" never prints).
    auto comoTexto = [&valor]() -> QString {
        if (!valor.isValid() || valor.isNull())
            return {};
        if ((valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) &&
            !std::isfinite(valor.toDouble()))
            return {};
        return valor.toString();
    };
    if (!formato.startsWith(QLatin1Char('%')) || formato.size() < 2)
        return comoTexto();
    const QChar tipo = formato.back();
    const QString meio = formato.mid(1, formato.size() - 2);
    if (tipo == QLatin1Char('s'))
        return comoTexto();
    if (tipo == QLatin1Char('m'))
        return dinheiro(valor);
    // For "%7.2f" meio is "7.2": largura 7 and casas 2, so 1.5 prints as three blanks and "1,50".
    int largura = 0;
    int casas = -1;
    const qsizetype ponto = meio.indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        largura = meio.left(ponto).toInt();
        casas = meio.mid(ponto + 1).toInt();
    } else {
        largura = meio.toInt();
    }
    const auto v = numero(valor);
    if (!v)
        return {};
    QString t;
    if (tipo == QLatin1Char('d'))
        t = fixo(*v, 0);
    else if (tipo == QLatin1Char('f'))
        t = comSeparadores(fixo(*v, casas < 0 ? 6 : casas), false);
    else
        return comoTexto();
    while (t.size() < largura)
        t.prepend(QLatin1Char(' '));
    return t;
}

QString Formato::dinheiro(const Decimal& valor) const
{
    // The amount is formatted without its sign so that the minus can stand before the currency and
    // not between it and the digits.
    const bool negativo = valor.micros() < 0;
    const QString q = (negativo ? -valor : valor).textoLocal(2, decimal_, milhar_);
    QString t = moeda_.isEmpty() ? q : moeda_ + QLatin1Char(' ') + q;
    return negativo ? QStringLiteral("-") + t : t;
}

QString Formato::dinheiro(const QVariant& valor) const
{
    // A stored text is read exactly ("1134.005" stays what it says); numbers through the double.
    if (valor.typeId() == QMetaType::QString) {
        // A text that Decimal cannot read falls through to numero for a second try; a number that
        // Decimal cannot hold ends as an empty text.
        if (const auto d = Decimal::deTexto(valor.toString()))
            return dinheiro(*d);
    }
    const auto v = numero(valor);
    if (!v)
        return {};
    const auto d = Decimal::deDouble(*v);
    return d ? dinheiro(*d) : QString();
}

QString valorViscosidade(const QVariant& valor, const Formato& f)
{
    return f.printf(valor, QStringLiteral("%6.2f"));
}

QString unidadeViscosidade(const QString& unidade)
{
    const QString u = unidade.trimmed();
    if (u.compare(QLatin1String("SSU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SSU");
    if (u.isEmpty() || u.compare(QLatin1String("CST"), Qt::CaseInsensitive) == 0 ||
        u.compare(QLatin1String("CS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("cSt");
    return u; // a unit of its own (a line that keeps "cP"): as kept, never captioned another
}

QString textoViscosidade(const QVariant& valor, const QString& unidade, const Formato& f)
{
    // The padding that lines up a column is trimmed for running text, and a value with no figure
    // gives no unit on its own.
    const QString v = valorViscosidade(valor, f).trimmed();
    return v.isEmpty() ? QString() : v + QLatin1Char(' ') + unidadeViscosidade(unidade);
}

} // namespace vortiga::documentos
