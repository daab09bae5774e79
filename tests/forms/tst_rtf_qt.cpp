// Formatted texts between rich-text files and the editors' text documents: one document per
// formatting the editors offer goes to RTF, back, into a QTextDocument and back unchanged;
// hand-written RTF (hex escapes, unknown groups, pictures) shows its text; the serif faces print
// in Liberation Serif; a long formatted text prints over several PDF pages (pictures saved when
// VORTIGA_CAPTURAS is set); the columns of the standard texts' tables line up in every language.
#include "documents/Relatorio.h"
#include "documents/Rtf.h"
#include "documents/TextosProposta.h"
#include "print/Relatorios.h"
#include "print/RtfQt.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

using namespace vortiga;
using relatorio::Fonte;

// Lets a Documento travel in a QVariant, which is how addColumn and QFETCH carry the test data. It
// must stand outside any namespace and before the first use as a column.
Q_DECLARE_METATYPE(vortiga::rtf::Documento)

namespace {

// Puts the face first and the size second, the order the data rows read best in; relatorio::fonte
// takes the face last.
Fonte f(const QString& nome, double pontos, bool b = false, bool i = false, bool u = false)
{
    return relatorio::fonte(pontos, b, i, u, nome);
}

// With the defaults this is a left-aligned paragraph with no tab stops and no page break, and
// par({}) is a blank line. Tab stops are in millimetres, so callers convert from twips.
rtf::Paragrafo par(std::vector<rtf::Trecho> t, rtf::Alinhamento a = rtf::Alinhamento::Esquerda,
                   std::vector<double> tabs = {}, bool quebra = false)
{
    rtf::Paragrafo p;
    p.trechos = std::move(t);
    p.alinhamento = a;
    p.tabulacoes = std::move(tabs);
    p.quebraPagina = quebra;
    return p;
}

rtf::Documento doc(std::vector<rtf::Paragrafo> ps)
{
    rtf::Documento d;
    d.paragrafos = std::move(ps);
    return d;
}

// Layout options that measure with the printed fonts and translate nothing.
relatorio::Opcoes medidaImpressa()
{
    relatorio::Opcoes o;
    // The layout must measure with the same fonts the painter uses; otherwise line breaks and item
    // widths would not fit what is printed.
    o.medidor = &impressao::medidorImpressao();
    return o;
}

// What a failed comparison prints: the document as RTF.
QString comoTexto(const rtf::Documento& d)
{
    return QString::fromLatin1(rtf::escreve(d));
}

} // namespace

// The slots share no state: each builds its own documents. A slot with a partner ending in _data
// runs once for each row that partner adds.
class TstRtfQt : public QObject {
    Q_OBJECT

private slots:
    // A text paints as wide as the layout measured it, on a picture of any resolution and on a
    // printer, so the run after it never covers the blank between them.
    void larguraPintadaIgualAMedida()
    {
        const relatorio::Fonte f = relatorio::fonte(10);
        const QString t = QStringLiteral("Os preços constam da Planilha de Preços, na moeda nela indicada, para equipamentos");
        const impressao::MedidorImpressao& m = impressao::medidorImpressao();
        relatorio::ItemPosto i;
        i.tipo = relatorio::TipoItem::Texto;
        i.x = 10;
        i.y = 5;
        i.texto = t;
        i.fonte = f;
        // The width is what the measurer says, not a chosen number, so the comparison below sets
        // the painter against the measurer alone.
        i.largura = m.largura(t, f);
        i.alturaLinha = i.altura = m.alturaLinha(f);
        relatorio::Pagina pagina;
        pagina.itens.push_back(i);
        for (const int dpi : {100, 300, 1200}) {
            // A strip of 180 by 12 mm in whole pixels: at 300 dpi that is 2125 by 141.
            QImage img(int(180 / 25.4 * dpi), int(12 / 25.4 * dpi), QImage::Format_RGB32);
            // The image must carry its resolution before a painter opens on it, since Qt takes the
            // device's dpi from here. 300 dpi gives 11811 dots per metre.
            img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
            img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
            // A new QImage has undefined contents, and stray dark pixels would be taken for ink by
            // the scan below.
            img.fill(Qt::white);
            {
                // The painter lives in its own block so that it has finished with the image before
                // the pixels are read.
                QPainter p(&img);
                impressao::pintaPagina(p, pagina);
            }
            // Walks the columns from the right edge to the left and stops at the first one with a
            // pixel darker than mid-grey. Paler pixels, such as the soft edge of a smoothed glyph,
            // do not count. It stays at -1 when nothing was painted, which the check after the
            // loop catches.
            int direita = -1;
            for (int x = img.width() - 1; x >= 0 && direita < 0; --x)
                for (int y = 0; y < img.height(); ++y)
                    if (qGray(img.pixel(x, y)) < 128) {
                        direita = x;
                        break;
                    }
            QVERIFY(direita > 0);
            // The + 1 takes the right edge of the last inked pixel and not its left edge. At 300
            // dpi, column 1180 gives 1181 / 300 * 25.4, about 99.99 mm.
            const double fim = (direita + 1) / double(dpi) * 25.4;
            // At 100 dpi one pixel is 0.254 mm wide, so the tolerance is little more than one
            // pixel at the coarsest resolution and many pixels at 1200 dpi.
            QVERIFY2(std::abs(fim - (i.x + i.largura)) < 0.3,
                     qPrintable(QStringLiteral("%1 dpi: painted to %2 mm, measured %3 mm").arg(dpi).arg(fim).arg(i.x + i.largura)));
        }
    }

    void idaEVolta_data();
    void idaEVolta();
    void rtfEscritoAMao_data();
    void rtfEscritoAMao();
    void formatosNoDocumentoDoEditor();
    void fonteDoDocumentoParaTextoSemFormato();
    void facesSerifadas();
    void textoLongoEmVariasPaginas();
    void colunasDosTextosPadrao();
};

// Each row must already be in the form normaliza() leaves unchanged, because idaEVolta() checks
// that first and then expects the very same document back.
void TstRtfQt::idaEVolta_data()
{
    QTest::addColumn<rtf::Documento>("documento");
    const Fonte arial = f(QStringLiteral("Arial"), 10);
    // RTF stores tab stops in whole twips, 1440 to the inch. Starting from twips gives positions
    // that survive the file exactly: 1134 is about 20 mm, 2835 about 50 mm and 7200 is 127 mm.
    const double t1 = rtf::twipsParaMm(1134), t2 = rtf::twipsParaMm(2835), t3 = rtf::twipsParaMm(7200);
    // A QTextDocument has at least one block even when empty, so the way back must turn that
    // single blank block into no paragraphs at all.
    QTest::newRow("vazio") << rtf::Documento{};
    QTest::newRow("simples") << doc({par({{QStringLiteral("Texto simples."), arial}})});
    QTest::newRow("negrito") << doc({par({{QStringLiteral("forte"), f(QStringLiteral("Arial"), 10, true)}})});
    QTest::newRow("italico") << doc({par({{QStringLiteral("inclinado"), f(QStringLiteral("Arial"), 10, false, true)}})});
    QTest::newRow("sublinhado") << doc({par({{QStringLiteral("traço"), f(QStringLiteral("Arial"), 10, false, false, true)}})});
    // Neighbouring runs differ in at least one attribute, so they stay four separate runs and each
    // attribute has to be switched off as well as on.
    QTest::newRow("combinados") << doc({par({{QStringLiteral("tudo "), f(QStringLiteral("Arial"), 10, true, true, true)},
                                             {QStringLiteral("negrito itálico "), f(QStringLiteral("Arial"), 10, true, true)},
                                             {QStringLiteral("negrito sublinhado "), f(QStringLiteral("Arial"), 10, true, false, true)},
                                             {QStringLiteral("itálico sublinhado"), f(QStringLiteral("Arial"), 10, false, true, true)}})});
    // The last two faces are printed with substitutes, yet the names themselves must come back:
    // the substitution belongs to printing and must not leak into the stored text.
    QTest::newRow("faces") << doc({par({{QStringLiteral("Arial "), arial},
                                        {QStringLiteral("Times "), f(QStringLiteral("Times New Roman"), 10)},
                                        {QStringLiteral("Courier "), f(QStringLiteral("Courier New"), 10)},
                                        {QStringLiteral("MS Sans Serif "), f(QStringLiteral("MS Sans Serif"), 8)},
                                        {QStringLiteral("Algerian"), f(QStringLiteral("Algerian"), 16)}})});
    // RTF counts font sizes in half points, so 9.5 is kept exactly, as 19; a conversion through
    // whole points would lose it.
    QTest::newRow("tamanhos") << doc({par({{QStringLiteral("8 "), f(QStringLiteral("Arial"), 8)},
                                           {QStringLiteral("9,5 "), f(QStringLiteral("Arial"), 9.5)},
                                           {QStringLiteral("11 "), f(QStringLiteral("Arial"), 11)},
                                           {QStringLiteral("14 "), f(QStringLiteral("Arial"), 14)},
                                           {QStringLiteral("36"), f(QStringLiteral("Arial"), 36)}})});
    QTest::newRow("alinhamentos") << doc({par({{QStringLiteral("esquerda"), arial}}, rtf::Alinhamento::Esquerda),
                                          par({{QStringLiteral("direita"), arial}}, rtf::Alinhamento::Direita),
                                          par({{QStringLiteral("centro"), arial}}, rtf::Alinhamento::Centro),
                                          par({{QStringLiteral("justificado"), arial}}, rtf::Alinhamento::Justificado)});
    // The second paragraph has a tab but sets no stops; it must come back with an empty list and
    // not with default stops written out.
    QTest::newRow("tabulacoes") << doc({par({{QStringLiteral("Item\tQtd.\tValor"), arial}}, rtf::Alinhamento::Esquerda, {t1, t2, t3}),
                                        par({{QStringLiteral("\tpadrão"), arial}})});
    // A newline inside a run is a line break within the paragraph and must not split it in two.
    // The page break is tried on a paragraph with text and on a blank one, where there is no run
    // to carry it.
    QTest::newRow("quebras") << doc({par({{QStringLiteral("linha um\nlinha dois"), arial}}), par({}),
                                     par({{QStringLiteral("página nova"), arial}}, rtf::Alinhamento::Esquerda, {}, true),
                                     par({}, rtf::Alinhamento::Esquerda, {}, true), par({{QStringLiteral("fim"), arial}})});
    QTest::newRow("acentos") << doc({par({{QStringLiteral("ação ñ ¿¡ Ü çÇ õ É"), arial}})});
    // Some of these have no place in code page 1252 and need Unicode escapes. The emoji lies
    // beyond 16 bits, so it has to be written as a surrogate pair and joined again.
    QTest::newRow("fora da pagina de codigo") << doc({par({{QStringLiteral("Ω ✓ 中 😀 € “” —"), arial}})});
    // Backslash and braces are RTF's own syntax and must be escaped, or the reader would see
    // control words and groups.
    QTest::newRow("simbolos do formato") << doc({par({{QStringLiteral("C:\\Vortiga\\{x}"), arial}})});
    // Blank paragraphs at the end are content: a reader or converter that trims the tail would
    // return one paragraph instead of three.
    QTest::newRow("paragrafos vazios no fim") << doc({par({{QStringLiteral("texto"), arial}}), par({}), par({})});
}

void TstRtfQt::idaEVolta()
{
    QFETCH(rtf::Documento, documento);
    // A document that normaliza() would change could not compare equal after the trip, so a badly
    // built row fails here and not in the conversions.
    QCOMPARE(rtf::normaliza(documento), documento);
    // To a file and back.
    const QByteArray bytes = rtf::escreve(documento);
    // Starts false so that only le() itself can make the check below pass.
    bool ok = false;
    const rtf::Documento lido = rtf::le(bytes, &ok);
    QVERIFY(ok);
    QVERIFY2(lido == documento, qPrintable(comoTexto(lido)));
    // Into the editor and back.
    QTextDocument editor;
    impressao::paraQt(lido, editor);
    const rtf::Documento doEditor = impressao::deQt(editor);
    QVERIFY2(doEditor == documento, qPrintable(comoTexto(doEditor) + QStringLiteral("\n") + comoTexto(documento)));
    // Stricter than comparing documents: saving a text that was only opened in the editor must
    // give the same file, byte for byte.
    QCOMPARE(rtf::escreve(doEditor), bytes);
}

void TstRtfQt::rtfEscritoAMao_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("texto");
    // The hex escapes are code page 1252, so \'e7 is ç and \'f5 is õ. The first space after
    // \endash only ends the control word, so of the two written one remains. The line ends in the
    // source are not text, and the last \par closes the second paragraph without opening a third.
    QTest::newRow("wordpad") << QByteArray(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
        "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs22\\lang22 Condi\\'e7\\'f5es de fornecimento\\b0\\par\r\n"
        "\\f1 Pre\\'e7os em R$ \\'e0 vista \\endash  validade 30 dias\\par\r\n}\r\n")
        << QStringLiteral("Condições de fornecimento\nPreços em R$ à vista – validade 30 dias");
    // A group marked \* that the reader does not know must vanish with its text, and so must the
    // picture with its hex digits. Nothing takes their place, so the words on either side meet
    // without a space.
    QTest::newRow("figura e grupos desconhecidos") << QByteArray(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator Msftedit 5.41.21.2510;}{\\*\\mystery texto escondido}Antes"
        "{\\pict{\\*\\picprop}\\wmetafile8\\picw2117\\pich794 010009000003aa0000000000}Depois\\par}")
        << QStringLiteral("AntesDepois");
    QTest::newRow("unicode e hex") << QByteArray("{\\rtf1\\ansi\\uc1 \\u937?\\u10003?\\'80\\'e9\\u-10179?\\u-8704?\\par}")
                                   << QStringLiteral("Ω✓€é\U0001F600");
    QTest::newRow("linha e tabulacao") << QByteArray("{\\rtf1 a\\tab b\\line c\\par}")
                                       << (QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"));
}

void TstRtfQt::rtfEscritoAMao()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, texto);
    bool ok = false;
    const rtf::Documento d = rtf::le(rtf, &ok);
    QVERIFY(ok);
    QTextDocument editor;
    impressao::paraQt(d, editor);
    QString esperado = texto;
    // toRawText() keeps Qt's own separators, where toPlainText() would turn paragraph ends and
    // line breaks alike into newlines. So the newlines in the data stand for paragraphs, and a row
    // that expects a line break spells out LineSeparator.
    esperado.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    QCOMPARE(editor.toRawText(), esperado);
}

// Looks at the Qt formats themselves. The round trip alone would also pass if paraQt() and deQt()
// made the same mistake in opposite directions.
void TstRtfQt::formatosNoDocumentoDoEditor()
{
    const rtf::Documento d =
        doc({par({{QStringLiteral("Título"), f(QStringLiteral("Times New Roman"), 14, true)}}, rtf::Alinhamento::Centro),
             par({{QStringLiteral("a\tb\nc"), f(QStringLiteral("Arial"), 10, false, true, true)}}, rtf::Alinhamento::Direita,
                 {rtf::twipsParaMm(1440)}, true)});
    QTextDocument editor;
    impressao::paraQt(d, editor);
    QCOMPARE(editor.blockCount(), 2);
    const QTextBlock b0 = editor.begin();
    // The alignment flags can carry vertical bits too; the mask leaves only the horizontal part to
    // compare.
    QCOMPARE(int(b0.blockFormat().alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    // A paragraph with one run gives one fragment, so the first fragment holds the whole format.
    const QTextCharFormat c0 = b0.begin().fragment().charFormat();
    QCOMPARE(c0.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(c0.fontPointSize(), 14.0);
    QCOMPARE(c0.fontWeight(), int(QFont::Bold));
    const QTextBlock b1 = b0.next();
    QCOMPARE(int(b1.blockFormat().alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
    QCOMPARE(int(b1.blockFormat().pageBreakPolicy()), int(QTextFormat::PageBreak_AlwaysBefore));
    QCOMPARE(b1.blockFormat().tabPositions().size(), 1);
    // The position is in the document's layout units, which depend on its resolution, so only its
    // being set is checked.
    QVERIFY(b1.blockFormat().tabPositions().front().position > 0);
    QCOMPARE(b1.text(), QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"));
    const QTextCharFormat c1 = b1.begin().fragment().charFormat();
    QVERIFY(c1.fontItalic());
    QVERIFY(c1.fontUnderline());
    // The title before it is bold; its weight must not carry over into this paragraph.
    QCOMPARE(c1.fontWeight(), int(QFont::Normal));
}

void TstRtfQt::fonteDoDocumentoParaTextoSemFormato()
{
    // Text typed without a format of its own takes the editor's font.
    QTextDocument editor;
    QFont padrao(QStringLiteral("Arial"));
    padrao.setPointSizeF(12);
    editor.setDefaultFont(padrao);
    // setPlainText() leaves the fragments without a font of their own, so deQt() can find face and
    // size only in the document's default font.
    editor.setPlainText(QStringLiteral("linha um\nlinha dois"));
    const rtf::Documento d = impressao::deQt(editor);
    QCOMPARE(d.paragrafos.size(), size_t(2));
    QCOMPARE(d.paragrafos[1].trechos.size(), size_t(1));
    QCOMPARE(d.paragrafos[1].trechos[0].fonte, f(QStringLiteral("Arial"), 12));
    // A pixel size (the editors' "Arial of 12 pixels") becomes points at the document's dpi.
    QFont pixels(QStringLiteral("Arial"));
    // A QFont set in pixels reports a point size of -1. Copied as it is, that would end up in the
    // document, and the check for a size above 0 would catch it. At 96 dpi, 16 pixels are 12
    // points.
    pixels.setPixelSize(16);
    editor.setDefaultFont(pixels);
    editor.setPlainText(QStringLiteral("x"));
    const rtf::Documento p = impressao::deQt(editor);
    QCOMPARE(p.paragrafos.size(), size_t(1));
    QVERIFY(p.paragrafos[0].trechos[0].fonte.pontos > 0);
}

void TstRtfQt::facesSerifadas()
{
    const QFont times = impressao::fonteQt(f(QStringLiteral("Times New Roman"), 12));
    QCOMPARE(times.family(), QStringLiteral("Liberation Serif"));
    QVERIFY(!times.bold());
    const QFont algerian = impressao::fonteQt(f(QStringLiteral("Algerian"), 16));
    QCOMPARE(algerian.family(), QStringLiteral("Liberation Serif"));
    // The Algerian substitute is bold though the requested font is not: the weight comes from the
    // face, so code comparing weights must not expect the one it asked for.
    QVERIFY(algerian.bold());
    QCOMPARE(impressao::fonteQt(f(QStringLiteral("Arial"), 10)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(impressao::fonteQt(f(QStringLiteral("MS Sans Serif"), 10)).family(), QStringLiteral("Liberation Sans"));
    // The shipped faces are there: the painter prints what the layout measured.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
    // QFont::family() only repeats the name asked for; QFontInfo names the font Qt really found.
    // This fails when the face is not installed and another takes its place.
    QCOMPARE(QFontInfo(times).family(), QStringLiteral("Liberation Serif"));
    // Serif and sans measure differently.
    const auto& m = impressao::medidorImpressao();
    // The two widths would be equal if the measurer ignored the face, and serif texts would then
    // be laid out with sans widths.
    QVERIFY(m.largura(QStringLiteral("Complemento"), f(QStringLiteral("Times New Roman"), 12)) !=
            m.largura(QStringLiteral("Complemento"), f(QStringLiteral("Arial"), 12)));
}

void TstRtfQt::textoLongoEmVariasPaginas()
{
    using namespace relatorio;
    auto texto = std::make_shared<rtf::Documento>();
    int n = 0;
    // Every tenth paragraph, from the first on, is a heading: 6 headings and 54 numbered
    // paragraphs. The number n grows only with the latter, so p = 11 is printed as number 10, and
    // p = 20 is the heading of section 3.
    for (int p = 0; p < 60; ++p) {
        rtf::Paragrafo par;
        if (p % 10 == 0) {
            par.trechos.push_back({QStringLiteral("Seção %1 — condições de fornecimento").arg(p / 10 + 1),
                                   fonte(12, true, false, true, QStringLiteral("Times New Roman"))});
            texto->paragrafos.push_back(par);
            continue;
        }
        par.alinhamento = p % 3 == 0 ? rtf::Alinhamento::Justificado : rtf::Alinhamento::Esquerda;
        // No face and size 0 mark a run with no format of its own. Such runs are mixed with
        // formatted ones so that both kinds meet on the same lines.
        Fonte semFormato;
        semFormato.nome.clear();
        semFormato.pontos = 0;
        par.trechos.push_back({QStringLiteral("%1. Os preços incluem impostos (ICMS, IPI) e a ").arg(++n), semFormato});
        par.trechos.push_back({QStringLiteral("inspeção final"), fonte(11, true)});
        par.trechos.push_back({QStringLiteral(" na fábrica; frete por conta do cliente, salvo acordo em contrário. "
                                              "Ação, ñ, ¿¡, Ü, Ω ✓ 中."),
                               semFormato});
        par.trechos.push_back({QStringLiteral("\tValor:\tR$ 1.234,50"), fonte(10, false, true)});
        // About 100 and 150 mm, both inside the box 170 mm wide, so each of the two tabs in the
        // last run has a stop of its own.
        par.tabulacoes = {rtf::twipsParaMm(5670), rtf::twipsParaMm(8505)};
        texto->paragrafos.push_back(par);
    }
    Relatorio r;
    r.nome = QStringLiteral("ComplCom");
    r.titulo = QStringLiteral("ComplCom");
    // There is a single detail row, so further pages can come only from the text running over.
    r.linhas = 1;
    Banda c;
    c.nome = QStringLiteral("Cabecalho");
    c.tipo = TipoBanda::CabecalhoPagina;
    c.altura = 27.2;
    c.caixa(QStringLiteral("titulo"), TipoItem::Rotulo, 0, 9.8, 190, 8, QStringLiteral("COMPLEMENTO COMERCIAL"),
            fonte(16, false, false, false, QStringLiteral("Algerian")), Alinhamento::Centro);
    c.quadro(QStringLiteral("moldura"), 0, 0, 190, 27.2);
    r.cabecalho = c;
    Banda d;
    d.nome = QStringLiteral("Detalhe");
    // With the 10 mm top margin and the 27.2 mm header the band ends at 286.7 mm, just inside the
    // 287 mm the page allows, so one page is filled and the rest must continue on the next.
    d.altura = 249.5;
    d.textoRico(QStringLiteral("qrrtComplCom"), 9.4, 2.3, 170, 244.9, texto, fonte(11));
    r.detalhe = d;
    const Documento doc = monta(r, medidaImpressa());
    QVERIFY(doc.paginas.size() >= 2);
    QStringList lidas;
    for (const Pagina& p : doc.paginas)
        for (const ItemPosto& i : p.itens) {
            // Title and frame are on the pages too; only the pieces of the rich text are held to
            // the limits below.
            if (i.nome != QLatin1String("qrrtComplCom"))
                continue;
            // The page is 297 mm high with a 10 mm margin at the foot, so no line may end below
            // 287 mm. The small addend absorbs floating-point rounding.
            QVERIFY(i.y + i.altura <= 297 - 10 + 1e-6);
            // Left margin, offset of the box and its width: no piece may pass 189.4 mm.
            QVERIFY(i.x + i.largura <= 10 + 9.4 + 170 + 1e-6);
            lidas << i.texto;
        }
    // The pieces are joined without a separator, so words are found even where the layout cut them
    // into neighbouring items.
    QVERIFY(lidas.join(QString()).contains(QStringLiteral("inspeção final")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rico.pdf"));
    QVERIFY(impressao::salvaDocumentoPdf(pdf, doc));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
    if (!capturas.isEmpty()) {
        QDir().mkpath(capturas);
        // renderizaPagina() counts pages from 0, the picture names from 1.
        for (size_t k = 0; k < doc.paginas.size(); ++k)
            impressao::renderizaPagina(doc, int(k), 100).save(
                QDir(capturas).filePath(QStringLiteral("rtf_texto_longo_%1.png").arg(k + 1)));
        QFile::copy(pdf, QDir(capturas).filePath(QStringLiteral("rtf_texto_longo.pdf")));
    }
}

// Every standard text shipped with the program, in each of its languages, laid out with the fonts
// it prints with: in each row of its tables (a paragraph with tabs) the text after each tab begins
// at the tab stop the paragraph sets for it, so a column starts at one x in every row.
void TstRtfQt::colunasDosTextosPadrao()
{
    using namespace relatorio;
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // The texts are written to a temporary folder first, so the test reads the files as the
    // program installs them and leaves nothing behind.
    QVERIFY(documentos::instalaPadroes(pasta.path()));
    constexpr double kLargura = 187.5; // the widest box a standard text prints in
    // The report below sets no margins, so these defaults are the ones it is laid out with; they
    // turn positions in the box into positions on the page.
    const Margens margens;
    // Misplaced columns are collected and reported together at the end, so one run shows every
    // file and cell to correct and not just the first.
    QStringList fora;
    int colunas = 0, textos = 0;
    QDirIterator it(pasta.path(), {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bool ok = false;
        const rtf::Documento lido = rtf::le(f.readAll(), &ok);
        QVERIFY2(ok && !lido.vazio(), qPrintable(arquivo));
        ++textos;
        for (const rtf::Paragrafo& p : lido.paragrafos) {
            QString plano;
            for (const rtf::Trecho& t : p.trechos)
                plano += t.texto;
            // Without a tab the paragraph is running text and has no columns to check.
            if (!plano.contains(QLatin1Char('\t')))
                continue;
            // The paragraph alone, on the first line of a box at the page's left.
            auto so = std::make_shared<rtf::Documento>();
            so->paragrafos.push_back(p);
            Relatorio r;
            r.nome = r.titulo = QStringLiteral("Tabela");
            r.linhas = 1;
            Banda d;
            d.nome = QStringLiteral("Detalhe");
            d.altura = 20;
            d.textoRico(QStringLiteral("tabela"), 0, 0, kLargura, 5, so, fonte(10));
            r.detalhe = d;
            const Documento doc = monta(r, medidaImpressa());
            QVERIFY(!doc.paginas.empty());
            std::vector<const ItemPosto*> primeira;
            // Begins beyond any position on a page, so the first item replaces it. The loop then
            // finds the top of the first line, and only items at that height are kept: the wrapped
            // lines of a long cell start lower and say nothing about the tab stops.
            double topo = 1e9;
            for (const ItemPosto& i : doc.paginas.front().itens)
                topo = std::min(topo, i.y);
            for (const ItemPosto& i : doc.paginas.front().itens)
                if (std::abs(i.y - topo) < 0.01)
                    primeira.push_back(&i);
            const QStringList celulas = plano.split(QLatin1Char('\t'));
            // Cell 0 stands before the first tab, so counting starts at 1 and cell k belongs to
            // stop k - 1. In "Item\tQtd.\tValor", "Qtd." goes with the first stop and "Valor" with
            // the second.
            for (qsizetype k = 1; k < celulas.size(); ++k) {
                // Only the first word is looked for, because the layout may divide the rest of a
                // cell among several items or lines.
                const QString palavra = celulas[k].trimmed().section(QLatin1Char(' '), 0, 0);
                // An empty cell has nothing to locate, and a tab beyond the paragraph's own stops
                // has no set position to compare with.
                if (palavra.isEmpty() || k > qsizetype(p.tabulacoes.size()))
                    continue;
                ++colunas;
                // The box starts at 0 in the band, so the left margin plus the stop is the
                // position on the page.
                const double parada = margens.esquerda + p.tabulacoes[size_t(k - 1)];
                const auto achado = std::find_if(primeira.begin(), primeira.end(), [&](const ItemPosto* i) {
                    return i->texto.trimmed().startsWith(palavra);
                });
                // A cell fails when no item of the first line begins with its word, reported as
                // -1.0 mm, or when the item starts more than 0.01 mm from the stop. The message
                // subtracts the margin again, so its figures can be compared with the stops in the
                // file.
                if (achado == primeira.end() || std::abs((*achado)->x - parada) > 0.01)
                    fora << QStringLiteral("%1: \"%2\" at %3 mm, its tab stop at %4 mm")
                                .arg(QFileInfo(arquivo).fileName(), celulas[k].trimmed())
                                .arg(achado == primeira.end() ? -1.0 : (*achado)->x - margens.esquerda, 0, 'f', 1)
                                .arg(parada - margens.esquerda, 0, 'f', 1);
            }
        }
    }
    // These floors keep the test from passing on nothing, for instance when no files were
    // installed or the reader lost the tabs. They must be lowered if standard texts are taken out.
    QVERIFY(textos >= 50);
    QVERIFY(colunas > 100);
    QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstRtfQt)
#include "tst_rtf_qt.moc"
