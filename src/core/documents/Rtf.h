#pragma once
// Formatted texts of the proposal editors, and their rich-text (RTF) files. A text is a list of
// paragraphs, each with its alignment, its tab stops and runs of characters in one font (face,
// size, bold, italic, underline). A tab is the character '\t' of a run, a line break inside a
// paragraph the character '\n'; a page break starts a paragraph marked so.
//
// Reading accepts what word processors write for such texts: the font table, \f \fs \b \i \ul
// \ulnone \plain \pard \par \line \tab \page \ql \qr \qc \qj \tx, characters of code page 1252 as
// \'hh and others as \uN (with its \ucN fallback skipped). Pictures and groups it does not know
// are skipped; their neighbouring text is kept. Writing produces RTF that reads back equal.
//
// Normal form, kept by the reader, the writer and the editors' conversion alike (`normaliza`):
// - a run has at least one character; adjacent runs of one paragraph in equal fonts are one run;
// - an empty paragraph (an empty line) has no runs;
// - the empty document has no paragraphs: a lone empty paragraph of default layout is no text;
// - a run's face "" means "no face of its own", its size 0 "no size of its own": the report
//   prints such runs in the base font of its box; sizes are whole half points;
// - tab stops are whole twips (1/1440 inch), in mm as `twipsParaMm` gives them, ascending.
#include "documents/Relatorio.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vortiga::rtf {

enum class Alinhamento { Esquerda, Direita, Centro, Justificado };

struct Trecho {
    QString texto;
    relatorio::Fonte fonte;       // face, points, bold, italic, underline

    bool operator==(const Trecho&) const = default;
};

struct Paragrafo {
    Alinhamento alinhamento = Alinhamento::Esquerda;
    std::vector<double> tabulacoes; // tab stops, mm from the left edge of the text
    bool quebraPagina = false;      // the paragraph starts a new page
    std::vector<Trecho> trechos;    // an empty paragraph has none (an empty line)

    bool operator==(const Paragrafo&) const = default;
};

struct Documento {
    std::vector<Paragrafo> paragrafos;

    bool vazio() const;           // no character at all
    QString textoPlano() const;   // paragraphs joined with "\n"
    bool operator==(const Documento&) const = default;
};

// The normal form of a document (see above).
Documento normaliza(Documento doc);

// Tab stop positions: twips to millimetres and back (rounded to whole twips).
double twipsParaMm(int twips);
int mmParaTwips(double mm);

// The font of a run as printed: its own face and size, else those of `base`.
relatorio::Fonte fonteEfetiva(const relatorio::Fonte& daTrecho, const relatorio::Fonte& base);

// A plain text as a document: one paragraph per line, every run in `fonte` (the empty text is
// the empty document).
Documento dePlano(const QString& texto, const relatorio::Fonte& fonte = {});

// Reads an RTF text. Never throws: what it cannot read it skips. `ok` (when given) is false when
// the bytes are not RTF at all (no "{\rtf" at the start); the document is then empty.
Documento le(const QByteArray& rtf, bool* ok = nullptr);

// Writes a document as RTF (ANSI, code page 1252; other characters as \uN).
QByteArray escreve(const Documento& doc);

} // namespace vortiga::rtf
