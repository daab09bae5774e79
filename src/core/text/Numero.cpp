/*
 * Turns typed text into checked numbers and numbers back into text, with the decimal and thousands
 * marks of a language. le() gives a Leitura that carries either the value or the reason it was
 * refused, and recusa() makes the user's message from that reason, the field's caption and the
 * same Campo. mostra() and mostraGuardado() write numbers and stored texts for display, and
 * quantia() writes amounts with thousands separators. Overloads without a language take
 * Idioma_Sistema from the session at the moment of the call.
 */
#include "text/Numero.h"

#include "session/Sessao.h"

#include <QLocale>

#include <cmath>

namespace vortiga::numero {

Separadores separadores(int idioma)
{
    // Language 2 has the two marks swapped; every other number gets the second pair.
    if (idioma == 2)
        return {QLatin1Char('.'), QLatin1Char(',')};
    return {QLatin1Char(','), QLatin1Char('.')};
}

Separadores separadores()
{
    return separadores(sessao().Idioma_Sistema);
}

namespace {

bool digito(QChar c)
{
    // Compares with ASCII digits only: QChar::isDigit() also accepts the digits of other scripts,
    // which le() must refuse as no number.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether the text (its sign taken off) is digits and separators, then an exponent: "1e3", "1,5E-2".
bool temExpoente(const QString& t)
{
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    // Covers both no "e" at all (-1) and an "e" in first place, which has no number before it.
    if (e <= 0)
        return false;
    bool antes = false;
    for (qsizetype i = 0; i < e; ++i) {
        if (digito(t[i]))
            antes = true;
        else if (t[i] != QLatin1Char(',') && t[i] != QLatin1Char('.'))
            return false;
    }
    qsizetype i = e + 1;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    // An exponent needs a digit before the "e" and something after it, so "1e" and ",e5" are not
    // taken for one and le() reports them as no number.
    if (!antes || i >= t.size())
        return false;
    for (; i < t.size(); ++i)
        if (!digito(t[i]))
            return false;
    return true;
}

Leitura recusada(Motivo motivo, const QString& texto)
{
    Leitura l;
    l.motivo = motivo;
    l.texto = texto;
    return l;
}

// A limit as a message names it: thousands separators, as many decimals as it has.
QString limite(double valor, int idioma)
{
    const Separadores s = separadores(idioma);
    // Fifteen significant digits, the digits a limit written as a double holds (999999999999,99).
    if (const auto d = Decimal::deTexto(QString::number(valor, 'g', 15))) {
        const bool inteiro = d->arredonda(0) == *d;
        const QString t = d->textoCurto();
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        // Counts the characters after the point: "0.25" has size 4 and the point at 1, which gives
        // 2 decimals.
        const int casas = inteiro || ponto < 0 ? 0 : int(t.size() - ponto - 1);
        return d->textoLocal(casas, s.decimal, s.milhar);
    }
    return mostra(valor, -1, idioma);
}

} // namespace

// The checks run in a fixed order and the first that fails gives the reason: empty text, exponent,
// foreign characters, separators, decimals, size, sign, then the limits. A text with several
// faults therefore reports only the earliest of them.
Leitura le(const QString& texto, const Campo& campo, int idioma)
{
    QString t = texto.trimmed();
    // A percentage may carry its sign after it; "%" alone is no number.
    if (campo.porCento && t.endsWith(QLatin1Char('%'))) {
        const QString sem = t.chopped(1).trimmed();
        if (sem.isEmpty())
            return recusada(Motivo::NaoNumero, t);
        // Reads the text without its percent sign by the same rules, then puts the full text back
        // so that a refusal quotes what was typed.
        Leitura l = le(sem, campo, idioma);
        l.texto = t;
        return l;
    }
    if (t.isEmpty()) {
        if (campo.obrigatorio)
            return recusada(Motivo::Vazio, t);
        // An empty optional field is not refused, but neither valor nor decimal is set here, so
        // callers have to tell it apart from a typed zero.
        Leitura l;
        l.texto = t;
        return l;
    }
    const Separadores sep = separadores(idioma);
    qsizetype i = 0;
    bool negativo = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    const QString corpo = t.mid(i);
    // Has to come before the character scan, which would stop at the "e" and report only that the
    // text is no number.
    if (temExpoente(corpo))
        return recusada(Motivo::Expoente, t);
    // The whole part and the decimals, split at the one decimal mark.
    QString inteira;
    QString fracao;
    bool marca = false;
    bool separadorMalPosto = false;
    int digitos = 0;
    for (const QChar c : corpo) {
        if (digito(c)) {
            ++digitos;
            (marca ? fracao : inteira).append(c);
        } else if (c == sep.decimal) {
            // A second decimal mark is only noted, not refused at once, so that a foreign
            // character further on still wins and is reported as no number.
            if (marca)
                separadorMalPosto = true;
            marca = true;
        } else if (c == sep.milhar) {
            // Separators before the decimal mark stay in inteira, because the group sizes are
            // checked after the scan.
            if (marca)
                separadorMalPosto = true; // a thousands separator among the decimals
            else
                inteira.append(c);
        } else {
            return recusada(Motivo::NaoNumero, t);
        }
    }
    // Catches texts made of a sign or marks alone, such as "-" or ",". A text like ",5" passes and
    // gets its leading zero below.
    if (digitos == 0)
        return recusada(Motivo::NaoNumero, t);
    if (separadorMalPosto)
        return recusada(Motivo::Milhar, t);
    // Thousands: the first group of one to three digits, each later one of exactly three.
    if (inteira.contains(sep.milhar)) {
        // With a point as separator, "1.200" splits into "1" and "200" and passes, while "12.00"
        // fails on its two-digit second group. A number typed without separators skips this check.
        const QStringList grupos = inteira.split(sep.milhar);
        if (grupos.first().isEmpty() || grupos.first().size() > 3)
            return recusada(Motivo::Milhar, t);
        for (qsizetype g = 1; g < grupos.size(); ++g)
            if (grupos[g].size() != 3)
                return recusada(Motivo::Milhar, t);
        inteira = grupos.join(QString());
    }
    // Decimals that are only zeros after the mark ("5,00") are no fraction.
    QString significativas = fracao;
    while (significativas.endsWith(QLatin1Char('0')))
        significativas.chop(1);
    // Zero casas means whole numbers only and a positive count is the most decimals accepted; a
    // negative count meets neither test, so the decimals are not limited.
    if (campo.casas == 0 && !significativas.isEmpty())
        return recusada(Motivo::Fracao, t);
    if (campo.casas > 0 && significativas.size() > campo.casas)
        return recusada(Motivo::CasasDemais, t);

    // Rebuilds the number in C notation whatever the language: "-1.200,50" with a decimal comma
    // becomes "-1200.50". Both the double and the Decimal are read from this one text.
    const QString c = (negativo ? QStringLiteral("-") : QString()) + (inteira.isEmpty() ? QStringLiteral("0") : inteira)
        + (fracao.isEmpty() ? QString() : QLatin1Char('.') + fracao);
    bool ok = false;
    double v = QLocale::c().toDouble(c, &ok);
    // The text is well formed by now, so a failure here means a number too large for a double,
    // hence the reason Maximo even when the field has no maximum.
    if (!ok || !std::isfinite(v))
        return recusada(Motivo::Maximo, t);
    if (v == 0.0)
        v = 0.0; // no "-0"
    // Tested before the limits, so a negative number in an unsigned field is told about its sign
    // and not about the range. "-0" passes, since it is not below zero.
    if (v < 0 && !campo.sinal)
        return recusada(Motivo::Sinal, t);
    // Both limits are inclusive: a value equal to the minimum or the maximum is accepted.
    if (campo.minimo && v < *campo.minimo)
        return recusada(Motivo::Minimo, t);
    if (campo.maximo && v > *campo.maximo)
        return recusada(Motivo::Maximo, t);
    Leitura l;
    l.texto = t;
    l.valor = v;
    l.decimal = Decimal::deTexto(c);
    return l;
}

Leitura le(const QString& texto, const Campo& campo)
{
    return le(texto, campo, sessao().Idioma_Sistema);
}

QString citado(const QString& digitado, int idioma)
{
    const QString t = digitado.trimmed();
    const Leitura l = le(t, Campo::comSinal(), idioma);
    // Text that does not read as a number is quoted just as typed, only trimmed.
    if (!l.decimal)
        return t;
    const Separadores s = separadores(idioma);
    const qsizetype marca = t.lastIndexOf(s.decimal);
    int casas = 0;
    // Counts the decimals in the typed text, not in the value, so "12,50" keeps its final zero.
    // Without a decimal mark the loop does not run and casas stays 0.
    for (qsizetype i = marca + 1; marca >= 0 && i < t.size() && t.at(i).isDigit(); ++i)
        ++casas;
    return l.decimal->textoLocal(casas, s.decimal, s.milhar);
}

QString citado(const QString& digitado)
{
    return citado(digitado, sessao().Idioma_Sistema);
}

// Values are added in the order caption, typed text, then limits or decimals. The patterns rely on
// these numbers and not on reading order, which is why %3 may stand before %2.
Mensagem recusa(const Leitura& leitura, const QString& rotulo, const Campo& campo, int idioma)
{
    switch (leitura.motivo) {
    case Motivo::Lido:
        return {};
    case Motivo::Vazio:
        return Mensagem("\"%1\" precisa de um valor.").termo(rotulo);
    case Motivo::NaoNumero:
        return Mensagem("O valor de \"%1\" não é um número: \"%2\".").termo(rotulo).arg(leitura.texto);
    case Motivo::Expoente:
        return Mensagem("O valor de \"%1\" não foi lido: \"%2\" tem expoente; escreva o número por extenso (1000, "
                        "não 1e3).")
            .termo(rotulo)
            .arg(leitura.texto);
    case Motivo::Sinal:
        return Mensagem("\"%1\" não aceita valor negativo: \"%2\" não foi lido.").termo(rotulo).arg(leitura.texto);
    case Motivo::Fracao:
        return Mensagem("\"%1\" aceita só números inteiros: \"%2\" não foi lido.").termo(rotulo).arg(leitura.texto);
    case Motivo::CasasDemais:
        if (campo.casas == 1)
            return Mensagem("\"%1\" aceita no máximo uma casa decimal: \"%2\" não foi lido.")
                .termo(rotulo)
                .arg(leitura.texto);
        return Mensagem("\"%1\" aceita no máximo %3 casas decimais: \"%2\" não foi lido.")
            .termo(rotulo)
            .arg(leitura.texto)
            .arg(campo.casas);
    case Motivo::Milhar:
        return Mensagem("O valor de \"%1\" não foi lido: em \"%2\", o ponto separa os milhares (1.200) e a vírgula "
                        "os decimais (1,5).")
            .termo(rotulo)
            .arg(leitura.texto);
    case Motivo::Minimo:
    case Motivo::Maximo:
        // A field with both limits names the whole range, whichever side was passed.
        if (campo.minimo && campo.maximo)
            return Mensagem("\"%1\" aceita valores de %3 a %4: \"%2\" não foi lido.")
                .termo(rotulo)
                .arg(citado(leitura.texto, idioma))
                .arg(limite(*campo.minimo, idioma))
                .arg(limite(*campo.maximo, idioma));
        if (leitura.motivo == Motivo::Minimo && campo.minimo)
            return Mensagem("\"%1\" aceita valores a partir de %3: \"%2\" não foi lido.")
                .termo(rotulo)
                .arg(citado(leitura.texto, idioma))
                .arg(limite(*campo.minimo, idioma));
        if (campo.maximo)
            return Mensagem("\"%1\" aceita valores até %3: \"%2\" não foi lido.")
                .termo(rotulo)
                .arg(citado(leitura.texto, idioma))
                .arg(limite(*campo.maximo, idioma));
        // Reached when the number was too large for a double and the field has no maximum to name.
        return Mensagem("O valor de \"%1\" é grande demais para ser guardado: \"%2\" não foi lido.")
            .termo(rotulo)
            .arg(leitura.texto);
    }
    return {};
}

Mensagem recusa(const Leitura& leitura, const QString& rotulo, const Campo& campo)
{
    return recusa(leitura, rotulo, campo, sessao().Idioma_Sistema);
}

// A casas of zero or more gives exactly that many decimals; a negative one gives as many as the
// value needs. No thousands separators are written.
QString mostra(double valor, int casas, int idioma)
{
    if (!std::isfinite(valor))
        return {};
    QString t;
    if (casas >= 0) {
        t = QString::number(valor, 'f', casas);
    } else if (valor == 0.0) {
        t = QStringLiteral("0");
    } else {
        // Fifteen significant digits in plain notation: every digit a stored number holds, none of
        // the noise of a figure worked out in binary (30,366000000000003 is 30,366).
        t = QString::number(valor, 'g', 15);
        // The 'g' format switches to an exponent for very large or small values: 1e15 comes out as
        // "1e+15" and is written again as "1000000000000000".
        if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            t = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    }
    // A value that rounds to zero shows no minus.
    if (t.startsWith(QLatin1Char('-'))) {
        // For example, -0.004 with two decimals is "-0.00" at this point and loses its minus.
        bool soZeros = true;
        for (qsizetype i = 1; i < t.size(); ++i)
            if (digito(t[i]) && t[i] != QLatin1Char('0'))
                soZeros = false;
        if (soZeros)
            t.remove(0, 1);
    }
    return t.replace(QLatin1Char('.'), separadores(idioma).decimal);
}

QString mostra(double valor, int casas)
{
    return mostra(valor, casas, sessao().Idioma_Sistema);
}

QString mostra(const Decimal& valor, int casas, int idioma)
{
    // Without a count of decimals the Decimal's own short text is used, with only its point
    // exchanged for the language's mark.
    if (casas < 0)
        return valor.textoCurto().replace(QLatin1Char('.'), separadores(idioma).decimal);
    return valor.textoLocal(casas, separadores(idioma).decimal);
}

QString mostra(const Decimal& valor, int casas)
{
    return mostra(valor, casas, sessao().Idioma_Sistema);
}

QString mostraGuardado(const QString& guardado, int idioma)
{
    const QString t = guardado.trimmed();
    // As the columns keep it: a decimal comma, else a point; no thousands separators.
    const QChar marca = t.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    QString ponto = t;
    ponto.replace(marca, QLatin1Char('.'));
    bool ok = false;
    const double v = ponto.toDouble(&ok);
    if (t.isEmpty() || !ok || !std::isfinite(v))
        return guardado;
    const qsizetype i = t.lastIndexOf(marca);
    int casas = 0;
    // Keeps as many decimals as were stored: "12,50" is shown with two, although its value is
    // 12.5.
    for (qsizetype j = i + 1; i >= 0 && j < t.size() && digito(t[j]); ++j)
        ++casas;
    return mostra(v, casas, idioma);
}

QString mostraGuardado(const QString& guardado)
{
    return mostraGuardado(guardado, sessao().Idioma_Sistema);
}

QString quantia(const Decimal& valor, int casas, int idioma)
{
    const Separadores s = separadores(idioma);
    // Rounds first, so the text is written from a value that already has the wanted number of
    // decimals.
    return valor.arredonda(casas).textoLocal(casas, s.decimal, s.milhar);
}

QString quantia(const Decimal& valor, int casas)
{
    return quantia(valor, casas, sessao().Idioma_Sistema);
}

QString quantiaExata(const Decimal& valor)
{
    int casas = 2;
    // Widens from two decimals until rounding changes nothing, up to Decimal::kCasas: 5 keeps two
    // decimals, 1.125 gets three.
    while (casas < Decimal::kCasas && valor.arredonda(casas) != valor)
        ++casas;
    return quantia(valor, casas);
}

} // namespace vortiga::numero
