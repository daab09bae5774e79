#pragma once
// Formatted texts between the rich-text files (rtf::Documento) and the text documents the
// editors show (QTextDocument): faces, sizes, bold, italic, underline, alignment, tab stops, line
// and page breaks. A document converted one way and back is equal to itself.
#include "documents/Rtf.h"

class QTextDocument;

namespace vortiga::impressao {

// Replaces the contents of `destino` with the text.
void paraQt(const rtf::Documento& texto, QTextDocument& destino);

// The text of an editor's document.
rtf::Documento deQt(const QTextDocument& origem);

} // namespace vortiga::impressao
