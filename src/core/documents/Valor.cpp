#include "documents/Valor.h"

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

} // namespace vortiga::documentos
