#include "print/RtfQt.h"

#include <QTextDocument>

// Placeholder: plain text until the formatted conversion lands.

namespace vortiga::impressao {

void paraQt(const rtf::Documento& texto, QTextDocument& destino)
{
    destino.setPlainText(texto.textoPlano());
}

rtf::Documento deQt(const QTextDocument& origem)
{
    return rtf::dePlano(origem.toPlainText());
}

} // namespace vortiga::impressao
