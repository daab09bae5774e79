/*
 * Collects values in the order of the calls, the nth one added answering %n, and fills them into
 * the pattern only when texto() runs. The adding methods return the message itself, so calls can
 * be chained.
 */
#include "text/Mensagem.h"

namespace vortiga {

Mensagem& Mensagem::arg(const QString& valor)
{
    valores_.push_back({valor, false, nullptr});
    return *this;
}

Mensagem& Mensagem::arg(double valor, char formato, int casas)
{
    return arg(QString::number(valor, formato, casas));
}

Mensagem& Mensagem::arg(int valor)
{
    return arg(QString::number(valor));
}

Mensagem& Mensagem::termo(const QString& palavra)
{
    valores_.push_back({palavra, true, nullptr});
    return *this;
}

Mensagem& Mensagem::frase(const Mensagem& m)
{
    valores_.push_back({m.texto(), false, std::make_shared<const Mensagem>(m)});
    return *this;
}

QStringList Mensagem::valores() const
{
    QStringList v;
    for (const Valor& x : valores_)
        v << x.texto;
    return v;
}

QString Mensagem::texto() const
{
    return texto([](const QString& t) { return t; });
}

QString Mensagem::texto(const std::function<QString(const QString&)>& traduz) const
{
    // A translation that comes back empty falls back to the Portuguese pattern.
    QString t = modelo_.isEmpty() ? QString() : traduz(modelo_);
    if (t.isEmpty())
        t = modelo_;
    // Filled in one pass, so that a value holding "%1" is never taken for a placeholder.
    QString saida;
    saida.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('%') && i + 1 < t.size() && t[i + 1].isDigit()) {
            qsizetype j = i + 1;
            int n = 0;
            // Takes the digits greedily, so "%12" is the twelfth value and not the first followed
            // by a 2; the bound of 100 keeps n from overflowing.
            while (j < t.size() && t[j].isDigit() && n < 100)
                n = n * 10 + t[j++].digitValue();
            // A number without a value, such as "%3" with two values, is copied as it stands.
            if (n >= 1 && n <= static_cast<int>(valores_.size())) {
                const Valor& v = valores_[static_cast<std::size_t>(n - 1)];
                const QString palavra = v.frase ? v.frase->texto(traduz) : v.traduz ? traduz(v.texto) : QString();
                saida += palavra.isEmpty() ? v.texto : palavra;
                // The loop's own ++i then lands on the character after the placeholder.
                i = j - 1;
                continue;
            }
        }
        saida += t[i];
    }
    return saida;
}

} // namespace vortiga
