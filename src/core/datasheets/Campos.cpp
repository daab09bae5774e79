/*
 * Reads a field's format hint once, in formatoDaDica, and derives from it both the tip shown to
 * the user and the kind of number the reader accepts. The two therefore follow the same digits and
 * decimals.
 */
#include "datasheets/Campos.h"

#include <QRegularExpression>

namespace vortiga::folhas {

Formato formatoDaDica(const QString& dica)
{
    // Anchored at both ends, so a hint with extra text around it matches neither pattern and stays
    // Livre.
    static const QRegularExpression numero(QStringLiteral("^\\s*number\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression texto(QStringLiteral("^\\s*text\\s*\\(\\s*(\\d+)\\s*\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    Formato f;
    if (const auto m = numero.match(dica); m.hasMatch()) {
        f.tipo = Formato::Tipo::Numero;
        f.p = m.captured(1).toInt();
        // The decimals are optional: "Number (6)" reads as 6,0. More decimals than digits are
        // capped, so "Number (2,5)" becomes 2,2.
        f.s = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        if (f.s > f.p)
            f.s = f.p;
    } else if (const auto t = texto.match(dica); t.hasMatch()) {
        f.tipo = Formato::Tipo::Texto;
        f.p = t.captured(1).toInt();
    }
    return f;
}

Mensagem dicaDoFormato(const QString& dica)
{
    const Formato f = formatoDaDica(dica);
    switch (f.tipo) {
    case Formato::Tipo::Numero:
        if (f.s == 0)
            return Mensagem("Número inteiro");
        return f.s == 1 ? Mensagem("Número com até 1 casa decimal") : Mensagem("Número com até %1 casas decimais").arg(f.s);
    case Formato::Tipo::Texto: return Mensagem("Texto de até %1 caracteres").arg(f.p);
    case Formato::Tipo::Livre: break;
    }
    return {};
}

numero::Campo campoDaDica(const QString& dica, Especie especie)
{
    const Formato f = formatoDaDica(dica);
    // Comes first because a viscosity ignores the decimals of its hint.
    if (especie == Especie::Viscosidade)
        return numero::Campo::decimal();
    // -1 stands for a hint that sets no number of decimals; 0 would mean whole numbers.
    const int casas = f.tipo == Formato::Tipo::Numero ? f.s : -1;
    return especie == Especie::Pressao ? numero::Campo::comSinal(casas) : numero::Campo::decimal(casas);
}

} // namespace vortiga::folhas
