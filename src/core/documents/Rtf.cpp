#include "documents/Rtf.h"

namespace vortiga::rtf {

bool Documento::vazio() const
{
    for (const Paragrafo& p : paragrafos)
        for (const Trecho& t : p.trechos)
            if (!t.texto.isEmpty())
                return false;
    return true;
}

QString Documento::textoPlano() const
{
    QStringList linhas;
    for (const Paragrafo& p : paragrafos) {
        QString l;
        for (const Trecho& t : p.trechos)
            l += t.texto;
        linhas << l;
    }
    return linhas.join(QLatin1Char('\n'));
}

Documento dePlano(const QString& texto, const relatorio::Fonte& fonte)
{
    Documento d;
    for (const QString& l : texto.split(QLatin1Char('\n'))) {
        Paragrafo p;
        if (!l.isEmpty())
            p.trechos.push_back({l, fonte});
        d.paragrafos.push_back(std::move(p));
    }
    return d;
}

Documento le(const QByteArray& rtf, bool* ok)
{
    // Placeholder until the reader lands: the bytes as plain text.
    if (ok)
        *ok = rtf.startsWith("{\\rtf");
    return dePlano(QString::fromLatin1(rtf));
}

QByteArray escreve(const Documento& doc)
{
    return "{\\rtf1\\ansi " + doc.textoPlano().toLatin1() + "}";
}

} // namespace vortiga::rtf
