#include "documents/Valor.h"

#include "db/MigracaoApoio.h"

namespace vortiga::documentos {

namespace {

bool temLetra(const QString& t)
{
    for (const QChar c : t)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

QString valorImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (valor.typeId() != QMetaType::QString)
        return f.gravado(valor);
    const QString t = valor.toString();
    if (traduz && temLetra(t)) {
        // The text as it stands, then in capitals: a value typed in small letters finds the row
        // of the same words in capitals, as the scope forms and the catalogue store them.
        const QString traduzido = traduz(t);
        if (!traduzido.isEmpty() && traduzido != t)
            return traduzido;
        const QString maiusculas = t.toUpper();
        if (maiusculas != t) {
            const QString dasMaiusculas = traduz(maiusculas);
            if (!dasMaiusculas.isEmpty() && dasMaiusculas != maiusculas)
                return dasMaiusculas;
        }
    }
    return f.texto(t);
}

QString textoFixo(const QString& portugues, const Tradutor& traduz)
{
    const QString t = portugues.trimmed();
    if (!traduz || t.isEmpty())
        return portugues;
    const QString traduzido = traduz(t);
    if (traduzido.isEmpty() || traduzido == t)
        return portugues;
    const qsizetype inicio = portugues.indexOf(t);
    return portugues.left(inicio) + traduzido + portugues.mid(inicio + t.size());
}

QStringList textosFixos(QStringList portugues, const Tradutor& traduz)
{
    for (QString& linha : portugues)
        linha = textoFixo(linha, traduz);
    return portugues;
}

QString textoCarta(const QStringList& linhas)
{
    QString texto;
    bool anteriorComTexto = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const bool comTexto = !linhas[i].trimmed().isEmpty();
        if (i > 0) {
            if (!comTexto || !anteriorComTexto)
                texto += QLatin1Char('\n');
            else if (!texto.endsWith(QLatin1Char(' ')))
                texto += QLatin1Char(' ');
        }
        texto += linhas[i];
        anteriorComTexto = comTexto;
    }
    return texto;
}

QString diametroBocalImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz)
{
    if (valor.typeId() == QMetaType::QString && !valor.isNull())
        return valorImpresso(db::apoio::bocalEmMilimetros(valor.toString()), f, traduz);
    return valorImpresso(valor, f, traduz);
}

} // namespace vortiga::documentos
