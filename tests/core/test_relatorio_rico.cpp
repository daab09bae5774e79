// Formatted texts in the report layer: lines broken at words over runs of several fonts, tab
// stops, alignments, forced breaks, the base font of runs without their own, boxes that do not
// grow, and texts that flow over further pages (page header and footer on every page, nothing
// lost or repeated, nothing below the bottom margin, what lies below the text moving with it).
#include "documents/Relatorio.h"
#include "documents/Rtf.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::relatorio;

namespace {

constexpr double kEps = 1e-6;

// An empty name and zero points mark the font as having none of its own, so the layout fills both
// from the box's base font. Bold is kept as given: with a base of 11 points, semFormato(true) is
// expected to come out as fonte(11, true).
Fonte semFormato(bool negrito = false)
{
    Fonte f;
    f.nome.clear();
    f.pontos = 0;
    f.negrito = negrito;
    return f;
}

// Arguments are taken by value and moved into the paragraph. The defaults give a left-aligned
// paragraph with no tab stops of its own and no page break, so a test names just what it varies.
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

std::shared_ptr<const rtf::Documento> docDe(std::vector<rtf::Paragrafo> ps)
{
    auto d = std::make_shared<rtf::Documento>();
    d->paragrafos = std::move(ps);
    return d;
}

// A report of one row whose detail band holds the formatted text at (10, 5), 100 mm wide.
Relatorio comTexto(std::shared_ptr<const rtf::Documento> texto, double altura = 10, bool cresce = true,
                   const Fonte& base = fonte(10))
{
    Relatorio r;
    r.nome = QStringLiteral("Rico");
    r.titulo = QStringLiteral("Rico");
    r.linhas = 1;
    Banda d;
    d.nome = QStringLiteral("Detalhe");
    // The band ends exactly at the foot of the box, 5 mm down plus its height, so any growth of
    // the text shows up one to one as growth of the band.
    d.altura = 5 + altura;
    d.textoRico(QStringLiteral("texto"), 10, 5, 100, altura, std::move(texto), base).cresce = cresce;
    r.detalhe = d;
    return r;
}

// Returns pointers into p.itens in the order the layout placed them. The page must outlive the
// result and its item list must not change meanwhile.
std::vector<const ItemPosto*> itensDe(const Pagina& p, const QString& nome)
{
    std::vector<const ItemPosto*> r;
    for (const ItemPosto& i : p.itens)
        if (i.nome == nome)
            r.push_back(&i);
    return r;
}

// The pieces of the text grouped by line (same y), top to bottom.
std::vector<std::vector<const ItemPosto*>> porLinha(const Pagina& p, const QString& nome = QStringLiteral("texto"))
{
    std::vector<std::vector<const ItemPosto*>> r;
    std::vector<double> topos;
    for (const ItemPosto* i : itensDe(p, nome)) {
        // Lines are told apart by the foot of each piece, not its top: pieces in different font
        // sizes on one line start at different heights but share the foot.
        const double fundo = i->y + i->altura;
        size_t n = 0;
        while (n < topos.size() && std::abs(topos[n] - fundo) > 1e-6)
            ++n;
        // No known foot within the tolerance means a new line. topos and r grow together, so index
        // n refers to the same line in both.
        if (n == topos.size()) {
            topos.push_back(fundo);
            r.emplace_back();
        }
        r[n].push_back(i);
    }
    return r;
}

// Measures text for the expected values, so the tests compare positions with computed widths and
// line heights instead of numbers fixed for one font.
const Medidor kMedidor;

} // namespace

TEST(RelatorioRico, QuebraEmPalavrasDentroDaCaixa)
{
    QStringList palavras;
    for (int n = 0; n < 60; ++n)
        palavras << QStringLiteral("palavra%1").arg(n);
    Relatorio r = comTexto(docDe({par({{palavras.join(' '), fonte(10)}})}));
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 1u);
    const auto linhas = porLinha(d.paginas[0]);
    // Makes sure the text really wrapped, and that indexes 0 and 1 used at the end of the test
    // exist.
    ASSERT_GT(linhas.size(), 3u);
    QStringList lidas;
    double y = -1;
    for (const auto& l : linhas) {
        ASSERT_EQ(l.size(), 1u); // one font: one piece per line
        const ItemPosto* i = l.front();
        EXPECT_EQ(i->tipo, TipoItem::Texto);
        // The box starts 10 mm into the band and the page margin adds 10, giving 20; its width of
        // 100 puts the right edge at 120.
        EXPECT_GE(i->x, 20 - kEps);
        EXPECT_LE(i->x + i->largura, 120 + kEps) << i->texto.toStdString();
        EXPECT_GT(i->y, y);
        y = i->y;
        // A piece may keep the space at which the line was broken. Skipping empty parts drops it,
        // so the words can be compared with the original list.
        lidas << i->texto.split(' ', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(lidas, palavras);
    // Lines follow each other at the line height of the font, from the box's top.
    EXPECT_NEAR(linhas[0].front()->y, 10 + 5, kEps);
    EXPECT_NEAR(linhas[1].front()->y - linhas[0].front()->y, kMedidor.alturaLinha(fonte(10)), kEps);
}

TEST(RelatorioRico, TrechosComFontesEBaseDaCaixa)
{
    // "semFormato" runs take the base font (Arial 11 here); a word split over runs stays whole.
    const auto doc = docDe({par({{QStringLiteral("Base "), semFormato()},
                                 {QStringLiteral("forte"), semFormato(true)},
                                 {QStringLiteral("mente "), fonte(14, false, true, false, QStringLiteral("Times New Roman"))},
                                 {QStringLiteral("fim"), fonte(8, false, false, true, QString())}})});
    Relatorio r = comTexto(doc, 10, true, fonte(11));
    // The page is copied into a local, so the pointers taken from it below stay valid until the
    // test ends.
    const Pagina p = monta(r).paginas.at(0);
    const auto partes = itensDe(p, QStringLiteral("texto"));
    ASSERT_EQ(partes.size(), 4u);
    EXPECT_EQ(partes[0]->texto, "Base ");
    EXPECT_EQ(partes[0]->fonte, fonte(11));
    EXPECT_EQ(partes[1]->fonte, fonte(11, true));
    EXPECT_EQ(partes[2]->fonte, fonte(14, false, true, false, QStringLiteral("Times New Roman")));
    // This run has a size but no name, so just the name comes from the base. The expected font can
    // leave the name out because the base was also built with the default one.
    EXPECT_EQ(partes[3]->fonte, fonte(8, false, false, true));
    // Pieces follow each other on the line, and all sit on the line's foot.
    for (size_t n = 1; n < partes.size(); ++n) {
        // Each piece begins where the measured width of the one before ends, trailing space
        // included. That leaves no gap between "forte" and "mente ", which together form one word.
        EXPECT_NEAR(partes[n]->x, partes[n - 1]->x + kMedidor.largura(partes[n - 1]->texto, partes[n - 1]->fonte), 1e-6);
        EXPECT_NEAR(partes[n]->y + partes[n]->altura, partes[0]->y + partes[0]->altura, 1e-6);
    }
    // The line is as tall as its tallest run.
    EXPECT_NEAR(partes[2]->y, 15, kEps);
}

TEST(RelatorioRico, AlinhamentosTabulacoesEQuebras)
{
    const double caixaX = 20, caixaFim = 120;
    struct Caso {
        const char* nome;
        rtf::Paragrafo paragrafo;
        std::vector<double> xs; // x of each piece, from the box's left
        int linhas;
    };
    const Fonte f10 = fonte(10);
    const double w = kMedidor.largura(QStringLiteral("abc"), f10);
    // Tabs produce no piece of their own; they just move the next one. Default stops lie every
    // 12.7 mm. Past the last own stop the default grid applies again: with one stop at 30, the
    // third "abc" goes to 38.1, that is 3 x 12.7, the first multiple beyond the text that starts
    // at 30.
    const Caso casos[] = {
        {"esquerda", par({{QStringLiteral("abc"), f10}}), {0}, 1},
        {"direita", par({{QStringLiteral("abc"), f10}}, rtf::Alinhamento::Direita), {100 - w}, 1},
        {"centro", par({{QStringLiteral("abc"), f10}}, rtf::Alinhamento::Centro), {(100 - w) / 2}, 1},
        {"justificado fica a esquerda", par({{QStringLiteral("abc"), f10}}, rtf::Alinhamento::Justificado), {0}, 1},
        {"tabulacoes padrao", par({{QStringLiteral("abc\tabc\tabc"), f10}}), {0, 12.7, 25.4}, 1},
        {"tabulacoes proprias", par({{QStringLiteral("\tabc\tabc"), f10}}, rtf::Alinhamento::Esquerda, {30, 70}), {30, 70}, 1},
        {"depois da ultima propria", par({{QStringLiteral("abc\tabc\tabc"), f10}}, rtf::Alinhamento::Esquerda, {30}),
         {0, 30, 38.1}, 1},
        {"quebra forcada", par({{QStringLiteral("abc\nabc"), f10}}), {0, 0}, 2},
        {"palavra maior que a caixa fica inteira", par({{QString(80, QLatin1Char('x')), f10}}), {0}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Relatorio r = comTexto(docDe({c.paragrafo}));
        const Pagina p = monta(r).paginas.at(0);
        const auto partes = itensDe(p, QStringLiteral("texto"));
        // Checked before the loop because xs is indexed with the piece's number.
        ASSERT_EQ(partes.size(), c.xs.size());
        for (size_t n = 0; n < partes.size(); ++n)
            EXPECT_NEAR(partes[n]->x - caixaX, c.xs[n], 1e-6) << n;
        EXPECT_EQ(int(porLinha(p).size()), c.linhas);
        if (c.paragrafo.alinhamento == rtf::Alinhamento::Direita) {
            // Beyond the start position, the piece's own width must reach exactly to the right
            // edge of the box.
            EXPECT_NEAR(partes.back()->x + partes.back()->largura, caixaFim, 1e-6);
        }
    }
}

TEST(RelatorioRico, ParagrafosVaziosOcupamUmaLinha)
{
    // The middle paragraph has no runs, so it yields no piece and takes its line height from the
    // box's base font, also 10 points. The second piece therefore sits two line heights below the
    // first.
    const auto doc = docDe({par({{QStringLiteral("um"), fonte(10)}}), par({}), par({{QStringLiteral("dois"), fonte(10)}})});
    Relatorio r = comTexto(doc);
    const Pagina p = monta(r).paginas.at(0);
    const auto partes = itensDe(p, QStringLiteral("texto"));
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_NEAR(partes[1]->y - partes[0]->y, 2 * kMedidor.alturaLinha(fonte(10)), kEps);
}

TEST(RelatorioRico, CaixaFixaSemCrescerMostraSoAsLinhasQueCabem)
{
    QStringList l;
    for (int n = 0; n < 10; ++n)
        l << QStringLiteral("linha %1").arg(n);
    const double passo = kMedidor.alturaLinha(fonte(10));
    struct Caso {
        const char* nome;
        double altura;
        bool cresce;
        int linhas;
        double alturaBanda;
    };
    // At 3.5 line heights three whole lines fit and the half line is not shown. When the box
    // grows, the band gains the missing 6.5 lines and ends at 5 + 10 lines. A height of zero shows
    // the whole text even with cresce false.
    const Caso casos[] = {
        {"tres linhas cabem", 3.5 * passo, false, 3, 5 + 3.5 * passo},
        {"cresce: todas", 3.5 * passo, true, 10, 5 + 10 * passo},
        {"sem altura: todas", 0, false, 10, 5 + 10 * passo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Relatorio r = comTexto(std::make_shared<rtf::Documento>(rtf::dePlano(l.join('\n'), fonte(10))), c.altura,
                               c.cresce);
        // Two rows are needed to measure the band: the distance between the marks at the top of
        // each row is the height the first row really took.
        r.linhas = 2;
        r.detalhe->texto(QStringLiteral("marca"), 0, 0, QStringLiteral("x"));
        const Pagina p = monta(r).paginas.at(0);
        // Both rows land on the first page, so their lines are counted together.
        EXPECT_EQ(int(porLinha(p).size()), 2 * c.linhas);
        const auto marcas = itensDe(p, QStringLiteral("marca"));
        ASSERT_EQ(marcas.size(), 2u);
        EXPECT_NEAR(marcas[1]->y - marcas[0]->y, c.alturaBanda, 1e-6);
    }
}

namespace {

// A report with page header and footer whose detail band holds a label above the text, the
// growing text and a label below it.
Relatorio relatorioLongo(std::shared_ptr<const rtf::Documento> texto)
{
    Relatorio r;
    r.nome = QStringLiteral("Longo");
    r.titulo = QStringLiteral("Longo");
    r.linhas = 1;
    Banda c;
    c.nome = QStringLiteral("Cabecalho");
    c.tipo = TipoBanda::CabecalhoPagina;
    // With the top margin of 10 mm the header ends at 37.2, which is where the text has to resume
    // on later pages.
    c.altura = 27.2;
    c.rotulo(QStringLiteral("titulo"), 50, 9.8, QStringLiteral("COMPLEMENTO COMERCIAL"), fonte(16, false, false, false, QStringLiteral("Algerian")));
    r.cabecalho = c;
    Banda rp;
    rp.nome = QStringLiteral("Rodape");
    rp.tipo = TipoBanda::RodapePagina;
    rp.altura = 8;
    rp.texto(QStringLiteral("pagina"), 0, 2);
    r.rodape = rp;
    // Fills in the page number through the band passed to the callback, before the footer is
    // placed. The item is found by name, so it has to match the one added to the footer above.
    r.antesRodape = [](Banda& b, const InfoPagina& i) { b.item(QStringLiteral("pagina")).com(QString::number(i.numero)); };
    Banda d;
    d.nome = QStringLiteral("Detalhe");
    d.altura = 60;
    d.rotulo(QStringLiteral("acima"), 0, 0, QStringLiteral("Acima do texto"));
    // The box covers 6 to 46 mm of the band and the label below starts at 50. That gap of 4 mm
    // must remain when the text grows.
    d.textoRico(QStringLiteral("texto"), 9.4, 6, 179.2, 40, std::move(texto), fonte(11));
    d.rotulo(QStringLiteral("abaixo"), 0, 50, QStringLiteral("Abaixo do texto"));
    r.detalhe = d;
    return r;
}

// Numbered words in paragraphs of mixed fonts, about `paginas` pages of text.
std::shared_ptr<rtf::Documento> textoLongo(int paragrafos, QStringList& palavras)
{
    auto d = std::make_shared<rtf::Documento>();
    // Counts on across runs and paragraphs, so no word occurs twice and a lost, repeated or
    // misplaced one shows up in the comparison. Each paragraph adds 3 x 9 = 27 words.
    int n = 0;
    for (int p = 0; p < paragrafos; ++p) {
        rtf::Paragrafo par;
        for (int t = 0; t < 3; ++t) {
            QStringList ws;
            for (int k = 0; k < 9; ++k) {
                ws << QStringLiteral("p%1").arg(n++);
                palavras << ws.back();
            }
            // The closing space keeps the last word of a run apart from the first of the next;
            // without it both would form one word across two fonts. The middle run is bold, the
            // others take the box's base font.
            par.trechos.push_back({ws.join(' ') + ' ', t == 1 ? fonte(11, true) : semFormato()});
        }
        d->paragrafos.push_back(std::move(par));
    }
    return d;
}

} // namespace

TEST(RelatorioRico, TextoLongoContinuaNasPaginasSeguintes)
{
    QStringList palavras;
    // Two lines of 179.2 mm per paragraph at 11 pt with this measure, about 53 lines a page.
    auto texto = textoLongo(70, palavras);
    Relatorio r = relatorioLongo(texto);
    const Documento d = monta(r);
    // 70 paragraphs of two lines make about 140 lines, which at some 53 a page need a third page.
    ASSERT_EQ(d.paginas.size(), 3u);
    // The lowest point text may reach: 297 - 10 - 8 = 279 mm.
    const double fundo = 297 - 10 - 8; // bottom margin and footer
    QStringList lidas;
    for (size_t n = 0; n < d.paginas.size(); ++n) {
        SCOPED_TRACE(n);
        const Pagina& p = d.paginas[n];
        // Header and footer on every page.
        ASSERT_NE(p.procura(QStringLiteral("titulo")), nullptr);
        EXPECT_NEAR(p.procura(QStringLiteral("titulo"))->y, 10 + 9.8, kEps);
        // Page numbers start at 1 while the loop index starts at 0.
        EXPECT_EQ(p.texto(QStringLiteral("pagina")), QString::number(n + 1));
        const auto partes = itensDe(p, QStringLiteral("texto"));
        ASSERT_FALSE(partes.empty());
        for (const ItemPosto* i : partes) {
            EXPECT_LE(i->y + i->altura, fundo + kEps);
            EXPECT_GE(i->y, 10 + 27.2 - kEps); // below the page header
            lidas << i->texto.split(' ', Qt::SkipEmptyParts);
        }
        // On the following pages the text goes on right after the header.
        if (n > 0) {
            // The top of the line is worked out from the foot of its first piece less the line
            // height. It should be near 37.2.
            EXPECT_NEAR(partes.front()->y + partes.front()->altura - partes.front()->alturaLinha, 10 + 27.2, 0.5);
        }
        // Pages are filled: the next line would not have fit.
        if (n + 1 < d.paginas.size()) {
            // The last page is left out because the text simply ends there, wherever that is.
            EXPECT_GT(partes.back()->y + partes.back()->altura + kMedidor.alturaLinha(fonte(11)), fundo);
        }
    }
    EXPECT_EQ(lidas, palavras); // nothing lost, nothing repeated, in order
    // What lies above the text stays on the first page; what lies below follows the text's end.
    EXPECT_NE(d.paginas[0].procura(QStringLiteral("acima")), nullptr);
    EXPECT_EQ(d.paginas[1].procura(QStringLiteral("acima")), nullptr);
    EXPECT_EQ(d.paginas[0].procura(QStringLiteral("abaixo")), nullptr);
    const ItemPosto* abaixo = d.paginas[2].procura(QStringLiteral("abaixo"));
    ASSERT_NE(abaixo, nullptr);
    const auto ultimas = itensDe(d.paginas[2], QStringLiteral("texto"));
    const double fimTexto = ultimas.back()->y + ultimas.back()->altura;
    // The designed gap, 50 - 46 = 4 mm, is measured from the last line of text, not from the top
    // of the page.
    EXPECT_NEAR(abaixo->y - fimTexto, 50 - (6 + 40), 0.01);
}

TEST(RelatorioRico, TextoCurtoNaoMoveNada)
{
    QStringList palavras;
    Relatorio r = relatorioLongo(textoLongo(1, palavras));
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 1u);
    // One paragraph needs far less than the 40 mm of the box, which must not shrink either: the
    // label stays at 10 + 27.2 + 50 = 87.2.
    EXPECT_NEAR(d.paginas[0].procura(QStringLiteral("abaixo"))->y, 10 + 27.2 + 50, kEps);
}

TEST(RelatorioRico, ParagrafoComQuebraDePaginaComecaPaginaNova)
{
    // The second and fourth paragraphs carry the break flag. Each opens a page and the unflagged
    // third stays with the second, so the pages hold one, two and one paragraphs.
    const auto doc = docDe({par({{QStringLiteral("primeira"), fonte(10)}}),
                            par({{QStringLiteral("segunda"), fonte(10)}}, rtf::Alinhamento::Esquerda, {}, true),
                            par({{QStringLiteral("ainda segunda"), fonte(10)}}),
                            par({{QStringLiteral("terceira"), fonte(10)}}, rtf::Alinhamento::Centro, {}, true)});
    Relatorio r = relatorioLongo(doc);
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 3u);
    EXPECT_EQ(itensDe(d.paginas[0], QStringLiteral("texto")).front()->texto, "primeira");
    ASSERT_EQ(itensDe(d.paginas[1], QStringLiteral("texto")).size(), 2u);
    EXPECT_EQ(itensDe(d.paginas[1], QStringLiteral("texto")).front()->texto, "segunda");
    // After a forced break the text starts directly under the header, without the 6 mm offset the
    // box has on its first page.
    EXPECT_NEAR(itensDe(d.paginas[1], QStringLiteral("texto")).front()->y, 10 + 27.2, kEps);
    EXPECT_EQ(itensDe(d.paginas[2], QStringLiteral("texto")).front()->texto, "terceira");
    EXPECT_NE(d.paginas[2].procura(QStringLiteral("abaixo")), nullptr);
    for (const Pagina& p : d.paginas)
        EXPECT_NE(p.procura(QStringLiteral("titulo")), nullptr);
}

TEST(RelatorioRico, MemoQueCresceTambemContinua)
{
    QStringList linhas;
    for (int n = 0; n < 150; ++n)
        linhas << QStringLiteral("linha %1").arg(n);
    // No document is needed here: the formatted text item is taken out again before the layout
    // runs.
    Relatorio r = relatorioLongo(nullptr);
    Banda& d = *r.detalhe;
    // Index 1 is the formatted text, added between the two labels. The memo takes its place on the
    // page with the same position and size, though it comes last in the list.
    d.itens.erase(d.itens.begin() + 1);
    d.memo(QStringLiteral("memo"), 9.4, 6, 179.2, 40, linhas.join('\n'), fonte(10)).cresce = true;
    const Documento doc = monta(r);
    ASSERT_GE(doc.paginas.size(), 2u);
    QStringList lidas;
    for (const Pagina& p : doc.paginas) {
        const auto memos = itensDe(p, QStringLiteral("memo"));
        // Unlike formatted text, which is placed in pieces, a memo gives one item per page that
        // holds all its lines joined by line breaks.
        ASSERT_EQ(memos.size(), 1u);
        EXPECT_EQ(memos[0]->tipo, TipoItem::Memo);
        // Two line breaks mean three lines, hence the extra line height. The foot of the last line
        // must not pass 279 mm.
        EXPECT_LE(memos[0]->y + memos[0]->texto.count('\n') * memos[0]->alturaLinha + memos[0]->alturaLinha,
                  297 - 10 - 8 + kEps);
        lidas << memos[0]->texto.split('\n');
    }
    // Splitting each page's share and joining the lists must give back all 150 lines in order, so
    // a page's text may not end in a spare line break.
    EXPECT_EQ(lidas, linhas);
    EXPECT_NE(doc.paginas.back().procura(QStringLiteral("abaixo")), nullptr);
}

TEST(RelatorioRico, SumarioDepoisDoTextoQueContinua)
{
    QStringList palavras;
    Relatorio r = relatorioLongo(textoLongo(50, palavras));
    Banda s;
    s.nome = QStringLiteral("Sumario");
    s.tipo = TipoBanda::Sumario;
    s.altura = 10;
    s.rotulo(QStringLiteral("total"), 0, 0, QStringLiteral("Total"));
    // The summary has to wait for the end of the continued detail band, not for its first page.
    r.sumario = s;
    const Documento d = monta(r);
    ASSERT_GE(d.paginas.size(), 2u);
    const ItemPosto* total = d.paginas.back().procura(QStringLiteral("total"));
    ASSERT_NE(total, nullptr);
    const ItemPosto* abaixo = d.paginas.back().procura(QStringLiteral("abaixo"));
    ASSERT_NE(abaixo, nullptr);
    // Both items are on the last page, so their heights can be compared directly.
    EXPECT_GT(total->y, abaixo->y);
    for (size_t n = 0; n + 1 < d.paginas.size(); ++n)
        EXPECT_EQ(d.paginas[n].procura(QStringLiteral("total")), nullptr);
}

TEST(RelatorioRico, LinhaMaiorQueAPaginaNaoTravaOLayout)
{
    // A run so large that no line fits a page: one line per page, and the layout ends.
    const auto doc = docDe({par({{QStringLiteral("A B C"), fonte(800)}})});
    Relatorio r = relatorioLongo(doc);
    const Documento d = monta(r);
    // Three lines need at least three pages. The upper bound allows two more and catches a layout
    // that keeps adding empty ones.
    EXPECT_GE(d.paginas.size(), 3u);
    EXPECT_LE(d.paginas.size(), 5u);
    QStringList lidas;
    for (const Pagina& p : d.paginas)
        for (const ItemPosto* i : itensDe(p, QStringLiteral("texto")))
            lidas << i->texto.trimmed();
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}
