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
        const QString traduzido = traduz(t);
        if (!traduzido.isEmpty() && traduzido != t)
            return traduzido;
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

QString diametroBocalImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz)
{
    if (valor.typeId() == QMetaType::QString && !valor.isNull())
        return valorImpresso(db::apoio::bocalEmMilimetros(valor.toString()), f, traduz);
    return valorImpresso(valor, f, traduz);
}

} // namespace vortiga::documentos
