/*
 * Converts formatted text between rtf::Documento and QTextDocument, in both directions. paraQt
 * writes through one cursor, making a block of each paragraph and a formatted insertion of each
 * run; deQt walks blocks and fragments back into paragraphs and runs. Tab stops are millimetres on
 * one side and pixels on the other, so both directions take their density from dpiDe.
 */
#include "print/RtfQt.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace vortiga::impressao {

namespace {

constexpr double kMmPorPolegada = 25.4;

// Pixels per inch of the editors' documents (tab positions are pixels of the screen they show
// on): the screen's, else the usual 96.
double dpiDe(const QTextDocument&)
{
    if (const QScreen* s = QGuiApplication::primaryScreen())
        if (s->logicalDotsPerInchX() > 0)
            return s->logicalDotsPerInchX();
    return 96.0;
}

Qt::Alignment alinhamentoQt(rtf::Alinhamento a)
{
    switch (a) {
    case rtf::Alinhamento::Direita:
        return Qt::AlignRight;
    case rtf::Alinhamento::Centro:
        return Qt::AlignHCenter;
    case rtf::Alinhamento::Justificado:
        return Qt::AlignJustify;
    case rtf::Alinhamento::Esquerda:
        break;
    }
    return Qt::AlignLeft;
}

rtf::Alinhamento alinhamentoDe(Qt::Alignment a)
{
    // Drops the vertical flags. Where several horizontal ones are set, the first match below wins:
    // justified, then centred, then right.
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
        return rtf::Alinhamento::Justificado;
    if (a & Qt::AlignHCenter)
        return rtf::Alinhamento::Centro;
    if ((a & Qt::AlignRight) || ((a & Qt::AlignTrailing) && !(a & Qt::AlignAbsolute)))
        return rtf::Alinhamento::Direita;
    return rtf::Alinhamento::Esquerda;
}

// An empty face or a size of zero stays unset, so the document's default font supplies it.
QTextCharFormat formatoDe(const relatorio::Fonte& f)
{
    QTextCharFormat c;
    if (!f.nome.isEmpty())
        c.setFontFamilies(QStringList{f.nome});
    if (f.pontos > 0)
        c.setFontPointSize(f.pontos);
    // Set even when false, so that a bold, italic or underlined default font does not show through
    // the run.
    c.setFontWeight(f.negrito ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italico);
    c.setFontUnderline(f.sublinhado);
    return c;
}

double pontosDe(const QFont& f, double dpi)
{
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    // A font sized in pixels reports no point size: 16 pixels at 96 dpi give 16 * 72 / 96 = 12
    // points.
    if (f.pixelSize() > 0 && dpi > 0)
        return f.pixelSize() * 72.0 / dpi;
    return 0;
}

// Takes each attribute from the run when it is set there, else from `padrao`. hasProperty is asked
// first because the getters also return a value for an unset property.
relatorio::Fonte fonteDe(const QTextCharFormat& c, const QFont& padrao, double dpi)
{
    relatorio::Fonte f;
    QString face;
    if (c.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList faces = c.property(QTextFormat::FontFamilies).toStringList();
        if (!faces.isEmpty())
            face = faces.front();
    }
    if (face.isEmpty() && c.hasProperty(QTextFormat::FontFamily))
        face = c.stringProperty(QTextFormat::FontFamily);
    f.nome = face.isEmpty() ? padrao.family() : face;
    if (c.hasProperty(QTextFormat::FontPointSize) && c.fontPointSize() > 0)
        f.pontos = c.fontPointSize();
    else if (c.hasProperty(QTextFormat::FontPixelSize) && c.intProperty(QTextFormat::FontPixelSize) > 0 && dpi > 0)
        f.pontos = c.intProperty(QTextFormat::FontPixelSize) * 72.0 / dpi;
    else
        f.pontos = pontosDe(padrao, dpi);
    // DemiBold and heavier count as bold; a medium weight reads back as normal.
    f.negrito = c.hasProperty(QTextFormat::FontWeight) ? c.fontWeight() >= QFont::DemiBold : padrao.bold();
    f.italico = c.hasProperty(QTextFormat::FontItalic) ? c.fontItalic() : padrao.italic();
    f.sublinhado = c.hasProperty(QTextFormat::TextUnderlineStyle) || c.hasProperty(QTextFormat::FontUnderline)
                       ? c.fontUnderline()
                       : padrao.underline();
    return f;
}

} // namespace

void paraQt(const rtf::Documento& texto, QTextDocument& destino)
{
    // A cleared document still holds one empty block, which the first paragraph takes over below.
    destino.clear();
    const double dpi = dpiDe(destino);
    QTextCursor cursor(&destino);
    bool primeiro = true;
    for (const rtf::Paragrafo& p : texto.paragrafos) {
        QTextBlockFormat bloco;
        bloco.setAlignment(alinhamentoQt(p.alinhamento));
        if (!p.tabulacoes.empty()) {
            QList<QTextOption::Tab> tabs;
            // One inch, 25.4 mm, becomes 96 pixels at 96 dpi.
            for (double mm : p.tabulacoes)
                tabs << QTextOption::Tab(mm / kMmPorPolegada * dpi, QTextOption::LeftTab);
            bloco.setTabPositions(tabs);
        }
        if (p.quebraPagina)
            bloco.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Inserting a block for the first paragraph too would leave an empty one above the text.
        if (primeiro) {
            cursor.setBlockFormat(bloco);
            primeiro = false;
        } else {
            cursor.insertBlock(bloco);
        }
        for (const rtf::Trecho& t : p.trechos) {
            QString s = t.texto;
            // A line break inside a paragraph; a plain "\n" would start a new block.
            s.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(s, formatoDe(t.fonte));
        }
    }
}

rtf::Documento deQt(const QTextDocument& origem)
{
    const double dpi = dpiDe(origem);
    const QFont padrao = origem.defaultFont();
    rtf::Documento d;
    for (QTextBlock b = origem.begin(); b.isValid(); b = b.next()) {
        rtf::Paragrafo p;
        const QTextBlockFormat bf = b.blockFormat();
        p.alinhamento = alinhamentoDe(bf.alignment());
        // Rounding to whole twips (1440 per inch) absorbs the error of the pixel arithmetic: 96
        // pixels at 96 dpi give 1440. Only the position is kept, not the kind of tab.
        for (const QTextOption::Tab& t : bf.tabPositions())
            p.tabulacoes.push_back(rtf::twipsParaMm(int(std::lround(t.position / dpi * 1440.0))));
        // The policy is a set of flags, so the bit is tested instead of comparing the whole value.
        p.quebraPagina = (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
        // An empty block has no fragments and becomes a paragraph without runs.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            QString s = f.text();
            // Undoes the replacement made in paraQt.
            s.replace(QChar::LineSeparator, QLatin1Char('\n'));
            s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            // Qt puts this character where an inline object such as a picture stands; only text is
            // carried over.
            s.remove(QChar::ObjectReplacementCharacter);
            p.trechos.push_back({s, fonteDe(f.charFormat(), padrao, dpi)});
        }
        d.paragrafos.push_back(std::move(p));
    }
    return rtf::normaliza(std::move(d));
}

} // namespace vortiga::impressao
