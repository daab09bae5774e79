/*
 * Decides, key by key, what a number field adds to its text. filtroDaDica reduces the format hint
 * and the kind of field to a rule and a count of integer digits, and filtraTecla applies them to
 * the text typed so far.
 */
#include "datasheets/Filtro.h"

#include <QRegularExpression>

namespace vortiga::folhas {

Formato formatoDaDica(const QString& dica)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*number\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression texto(QStringLiteral("^\\s*text\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    Formato f;
    if (const auto m = numero.match(dica); m.hasMatch()) {
        f.tipo = Formato::Tipo::Numero;
        f.p = m.captured(1).toInt();
        f.s = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        // The cap keeps p - s from going below zero in filtroDaDica.
        if (f.s > f.p)
            f.s = f.p;
    } else if (const auto t = texto.match(dica); t.hasMatch()) {
        f.tipo = Formato::Tipo::Texto;
        f.p = t.captured(1).toInt();
    }
    return f;
}

Filtro filtroDaDica(const QString& dica, Especie especie)
{
    const Formato f = formatoDaDica(dica);
    if (especie == Especie::Viscosidade)
        return {Regra::Viscosidade, 0};
    if (f.tipo != Formato::Tipo::Numero)
        return {Regra::Livre, 0};
    // Tested before the whole-number case, so a pressure without decimals in its hint still takes
    // a minus sign.
    if (especie == Especie::Pressao)
        return {Regra::Pressao, f.p - f.s};
    if (f.s == 0)
        return {Regra::Inteiro, f.p};
    return {Regra::Decimal, f.p - f.s};
}

static bool digito(QChar c)
{
    // Compares with 0 to 9 because QChar::isDigit also accepts the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString filtraTecla(const Filtro& f, const QString& texto, QChar tecla)
{
    const QString k(tecla);
    const QChar virgula(QLatin1Char(','));
    switch (f.regra) {
    case Regra::Livre:
        return k;
    case Regra::Inteiro:
        return digito(tecla) ? k : QString();
    case Regra::Viscosidade:
        return digito(tecla) || tecla == virgula ? k : QString();
    case Regra::Decimal:
    case Regra::Pressao:
        break;
    }
    const bool pressao = f.regra == Regra::Pressao;
    const bool negativo = pressao && texto.startsWith(QLatin1Char('-'));
    const bool temVirgula = texto.contains(virgula);
    if (pressao && !negativo && texto.size() >= f.inteiros + 2)
        return {}; // a positive pressure ends at p - s + 2 characters
    // After the comma only digits pass, so a second comma is dropped.
    if (temVirgula)
        return digito(tecla) ? k : QString();
    // The sign is handled before the length test: with no integer digits allowed, an empty text
    // would otherwise answer the minus with a comma.
    if (pressao && tecla == QLatin1Char('-'))
        return texto.isEmpty() ? k : QString();
    const int antes = f.inteiros + (negativo ? 1 : 0);
    // With two integer digits, "12" and the key 3 give ",3", so the field reads 12,3. A key that
    // is no digit brings the comma alone. A leading minus takes one more place, so "-12" is full
    // at three characters.
    if (texto.size() >= antes) {
        // The integer digits are typed: the comma comes by itself, before the digit that brought it.
        if (digito(tecla))
            return QString(virgula) + tecla;
        return QString(virgula);
    }
    return digito(tecla) || tecla == virgula ? k : QString();
}

bool recusaDecimal(const Filtro& f, QChar tecla)
{
    return f.regra == Regra::Inteiro && (tecla == QLatin1Char(',') || tecla == QLatin1Char('.'));
}

Mensagem mensagemSemDecimais(const QString& rotulo)
{
    return Mensagem("\"%1\" aceita só números inteiros: a vírgula não foi digitada.").termo(rotulo);
}

} // namespace vortiga::folhas
