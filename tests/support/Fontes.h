// Reading the project's own sources in tests that keep rules of the code.
#pragma once

#include <QString>

namespace teste {

// The text with its comments blanked (line breaks kept, so line numbers stay); string and
// character literals are kept as they are.
inline QString semComentarios(const QString& t)
{
    QString r = t;
    enum class Estado { Codigo, Linha, Bloco, Texto, Caractere } e = Estado::Codigo;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        const QChar seguinte = i + 1 < r.size() ? r[i + 1] : QChar();
        switch (e) {
        case Estado::Codigo:
            if (c == QLatin1Char('/') && seguinte == QLatin1Char('/'))
                e = Estado::Linha;
            else if (c == QLatin1Char('/') && seguinte == QLatin1Char('*'))
                e = Estado::Bloco;
            else if (c == QLatin1Char('"'))
                e = Estado::Texto;
            else if (c == QLatin1Char('\''))
                e = Estado::Caractere;
            if (e == Estado::Linha || e == Estado::Bloco)
                r[i] = QLatin1Char(' ');
            break;
        case Estado::Linha:
            if (c == QLatin1Char('\n'))
                e = Estado::Codigo;
            else
                r[i] = QLatin1Char(' ');
            break;
        case Estado::Bloco:
            if (c == QLatin1Char('*') && seguinte == QLatin1Char('/')) {
                r[i] = r[i + 1] = QLatin1Char(' ');
                ++i;
                e = Estado::Codigo;
            } else if (c != QLatin1Char('\n')) {
                r[i] = QLatin1Char(' ');
            }
            break;
        case Estado::Texto:
        case Estado::Caractere:
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char(e == Estado::Texto ? '"' : '\'') || c == QLatin1Char('\n'))
                e = Estado::Codigo;
            break;
        }
    }
    return r;
}

} // namespace teste
