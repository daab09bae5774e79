/*
 * Turns reports made of bands into pages of positioned items, all measured in millimetres. A band
 * is built item by item; at layout a copy of it goes through the report's callback, is placed with
 * y counted from its own top, and is then put on the page that has room for it, cut between text
 * lines when it has to continue. Widths and line heights come from one measurer, so its figures
 * decide each line and page break. Pages gather in one document shared by the reports of a run,
 * which is what numbers them. If a report asks for the page total, the whole layout runs twice and
 * the second run knows the count of the first.
 */
#include "documents/Relatorio.h"

#include "documents/Rtf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vortiga::relatorio {

// Portrait sizes in millimetres; a paper other than Carta gets the A4 measures.
double larguraPapel(Papel p) { return p == Papel::Carta ? 215.9 : 210.0; }
double alturaPapel(Papel p) { return p == Papel::Carta ? 279.4 : 297.0; }
// Landscape swaps the two sides: Carta is then 279.4 wide and 215.9 high.
double larguraPagina(Papel p, bool paisagem) { return paisagem ? alturaPapel(p) : larguraPapel(p); }
double alturaPagina(Papel p, bool paisagem) { return paisagem ? larguraPapel(p) : alturaPapel(p); }

Fonte fonte(double pontos, bool negrito, bool italico, bool sublinhado, const QString& nome)
{
    Fonte f;
    f.nome = nome;
    f.pontos = pontos;
    f.negrito = negrito;
    f.italico = italico;
    f.sublinhado = sublinhado;
    return f;
}

// ---------------------------------------------------------------------------------------------
// Bands

Item& Banda::item(const QString& n)
{
    // Fails loudly on an unknown name, where procura returns null; use procura for an item that
    // may be absent.
    if (Item* i = procura(n))
        return *i;
    throw std::out_of_range("band " + nome.toStdString() + " has no item " + n.toStdString());
}

const Item& Banda::item(const QString& n) const
{
    // The cast is harmless because procura changes nothing; it lets both versions share one search
    // and one exception.
    return const_cast<Banda*>(this)->item(n);
}

Item* Banda::procura(const QString& n)
{
    // Names are not checked for duplicates when items are added; the first one added is the one
    // found.
    for (Item& i : itens)
        if (i.nome == n)
            return &i;
    return nullptr;
}

namespace {

// Sets the name, type and position alone; each builder fills in what its type needs.
Item novo(const QString& nome, TipoItem tipo, double x, double y)
{
    Item i;
    i.nome = nome;
    i.tipo = tipo;
    i.x = x;
    i.y = y;
    return i;
}

} // namespace

// Differs from texto in type alone, and the type matters at layout: a label's caption goes through
// the translation, a text's value prints as given. Neither sets a size, so without a width set
// later the box takes the measured width of its text. The reference returned is to the stored
// item, so changes made through it reach the band.
Item& Banda::rotulo(const QString& n, double x, double y, const QString& legenda, const Fonte& f)
{
    Item i = novo(n, TipoItem::Rotulo, x, y);
    i.texto = legenda;
    i.fonte = f;
    itens.push_back(std::move(i));
    return itens.back();
}

Item& Banda::texto(const QString& n, double x, double y, const QString& valor, const Fonte& f)
{
    Item i = novo(n, TipoItem::Texto, x, y);
    i.texto = valor;
    i.fonte = f;
    itens.push_back(std::move(i));
    return itens.back();
}

Item& Banda::caixa(const QString& n, TipoItem tipo, double x, double y, double largura, double altura,
                   const QString& t, const Fonte& f, Alinhamento a)
{
    Item i = novo(n, tipo, x, y);
    i.largura = largura;
    i.altura = altura;
    i.texto = t;
    i.fonte = f;
    i.alinhamento = a;
    itens.push_back(std::move(i));
    return itens.back();
}

// Always wraps at its width, but does not set cresce; a memo flows over several pages when the
// caller sets that on the returned item.
Item& Banda::memo(const QString& n, double x, double y, double largura, double altura, const QString& linhas,
                  const Fonte& f)
{
    Item& i = caixa(n, TipoItem::Memo, x, y, largura, altura, linhas, f);
    i.quebra = true;
    return i;
}

Item& Banda::quadro(const QString& n, double x, double y, double largura, double altura, double caneta)
{
    Item& i = caixa(n, TipoItem::Quadro, x, y, largura, altura);
    i.caneta = caneta;
    return i;
}

// A rule is a box with one side zero: no height here, no width in reguaVertical.
Item& Banda::reguaHorizontal(const QString& n, double x, double y, double largura, double caneta)
{
    Item& i = caixa(n, TipoItem::Regua, x, y, largura, 0);
    i.caneta = caneta;
    return i;
}

Item& Banda::reguaVertical(const QString& n, double x, double y, double altura, double caneta)
{
    Item& i = caixa(n, TipoItem::Regua, x, y, 0, altura);
    i.caneta = caneta;
    return i;
}

// The picture's key travels in the item's text and reaches the page unchanged.
Item& Banda::figura(const QString& n, double x, double y, double largura, double altura, const QString& chave)
{
    return caixa(n, TipoItem::Figura, x, y, largura, altura, chave);
}

// The formatted document is shared, not copied, so copying the band for each detail line stays
// cheap. The box grows unless the caller clears cresce, which makes it print just the lines that
// fit its height.
Item& Banda::textoRico(const QString& n, double x, double y, double largura, double altura,
                       std::shared_ptr<const rtf::Documento> texto, const Fonte& base)
{
    Item& i = caixa(n, TipoItem::TextoRico, x, y, largura, altura, {}, base);
    i.rico = std::move(texto);
    i.cresce = true;
    return i;
}

// ---------------------------------------------------------------------------------------------
// Pages

const ItemPosto* Pagina::procura(const QString& n) const
{
    for (const ItemPosto& i : itens)
        if (i.nome == n)
            return &i;
    return nullptr;
}

// A missing item and an item with empty text give the same answer; procura tells them apart.
QString Pagina::texto(const QString& n) const
{
    const ItemPosto* i = procura(n);
    return i ? i->texto : QString();
}

// Formatted texts are included too: layout turns them into items of type Texto, one for each
// stretch of a single font, so one line may give several entries.
QStringList Pagina::textos() const
{
    QStringList r;
    for (const ItemPosto& i : itens)
        if (i.tipo == TipoItem::Rotulo || i.tipo == TipoItem::Texto || i.tipo == TipoItem::Memo)
            r << i.texto;
    return r;
}

// ---------------------------------------------------------------------------------------------
// Measuring

namespace {
// An inch has 25.4 mm and 72 points.
constexpr double kMmPorPonto = 25.4 / 72.0;
}

// An estimate without font metrics: each character counts half the font size, or 0.55 of it in
// bold. Ten characters at 10 pt give 10 x 10 x 0.3528 x 0.5 = 17.6 mm. monta falls back on it when
// the options bring no measurer.
double Medidor::largura(const QString& texto, const Fonte& f) const
{
    return texto.size() * f.pontos * kMmPorPonto * (f.negrito ? 0.55 : 0.5);
}

double Medidor::alturaLinha(const Fonte& f) const
{
    return f.pontos * kMmPorPonto * 1.15;
}

// The translation by context needs both a context on the label and a translator for it; otherwise
// the plain translator is used, and without one the caption prints as it is. An empty caption
// never reaches a translator.
QString legendaTraduzida(const Item& rotulo, const Opcoes& o)
{
    if (rotulo.texto.isEmpty())
        return rotulo.texto;
    if (!rotulo.contexto.isEmpty() && o.traduzContexto)
        return o.traduzContexto(rotulo.texto, rotulo.contexto);
    return o.traduz ? o.traduz(rotulo.texto) : rotulo.texto;
}

// Wraps at blanks, after splitting at the line feeds the text already has. With the estimate
// above, 10 pt and 10 mm hold five characters, so "ab cd ef" becomes "ab cd" and "ef". An empty
// text still gives one empty line.
QStringList quebraLinhas(const QString& texto, const Fonte& f, double largura, const Medidor& m)
{
    QStringList linhas;
    const QStringList paragrafos = texto.split(QLatin1Char('\n'));
    for (const QString& par : paragrafos) {
        QString semFim = par;
        while (semFim.endsWith(QLatin1Char(' ')))
            semFim.chop(1);
        // A width of zero or less means no limit. A paragraph that fits is kept exactly as given,
        // closing blanks included.
        if (largura <= 0 || m.largura(semFim, f) <= largura) {
            linhas << par;
            continue;
        }
        QString atual;
        const QStringList palavras = par.split(QLatin1Char(' '));
        for (const QString& p : palavras) {
            const QString tentativa = atual.isEmpty() ? p : atual + QLatin1Char(' ') + p;
            // Blanks closing a line take no room on it.
            QString medida = tentativa;
            while (medida.endsWith(QLatin1Char(' ')))
                medida.chop(1);
            // The first word of a line is accepted whatever its width: a word wider than the box
            // stays whole and runs past it, instead of leaving an empty line before it.
            if (atual.isEmpty() || m.largura(medida, f) <= largura) {
                atual = tentativa;
            } else {
                linhas << atual;
                atual = p;
            }
        }
        linhas << atual;
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------
// Formatted texts

namespace {

// Tolerance in mm for sums of floating-point widths and heights, so that a line that exactly fills
// its box does not count as too long.
constexpr double kFolga = 1e-6;
constexpr double kTabulacaoPadrao = 12.7; // mm between default tab stops (half an inch)

// Blanks are kept apart from words because quebraParagrafo holds them back until a word follows,
// and drops them where the line breaks.
enum class TipoPeca { Palavra, Branco, Tabulacao, Quebra };

// Tabs and line breaks carry no text and no width: how far a tab reaches depends on where it falls
// on the line.
struct Peca {
    TipoPeca tipo = TipoPeca::Palavra;
    QString texto;
    Fonte fonte;
    double largura = 0;
};

// A piece placed on a line: x from the line's start.
struct Colocada {
    QString texto;
    Fonte fonte;
    double x = 0;
    double largura = 0;
    bool aposTabulacao = false; // starts a segment of its own
};

// quebraPagina is set on the first line of a paragraph that asks for a new page, not on its other
// lines.
struct LinhaRica {
    std::vector<Colocada> pecas;
    double altura = 0;
    bool quebraPagina = false;
};

// Cuts a paragraph's runs into words, blanks, tabs and line breaks, each in its run's font.
std::vector<Peca> pecasDe(const rtf::Paragrafo& p, const Fonte& base, const Medidor& m)
{
    std::vector<Peca> r;
    for (const rtf::Trecho& t : p.trechos) {
        const Fonte f = rtf::fonteEfetiva(t.fonte, base);
        QString atual;
        TipoPeca tipoAtual = TipoPeca::Palavra;
        // Emits what has been gathered so far and does nothing when that is empty, so it can be
        // called at each change of kind. "ab  c" gives the word "ab", one piece of two blanks and
        // the word "c".
        auto fecha = [&] {
            if (atual.isEmpty())
                return;
            r.push_back({tipoAtual, atual, f, m.largura(atual, f)});
            atual.clear();
        };
        for (QChar c : t.texto) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
                fecha();
                r.push_back({c == QLatin1Char('\n') ? TipoPeca::Quebra : TipoPeca::Tabulacao, {}, f, 0});
                continue;
            }
            const TipoPeca tipo = c == QLatin1Char(' ') ? TipoPeca::Branco : TipoPeca::Palavra;
            if (tipo != tipoAtual)
                fecha();
            tipoAtual = tipo;
            atual += c;
        }
        // Each run is closed on its own because a piece has one font. A word that is half bold
        // therefore gives two word pieces in a row, which quebraParagrafo keeps together.
        fecha();
    }
    return r;
}

// Finds the first stop strictly after x; the paragraph's own stops must be in ascending order.
// Past the last of them the default grid applies: from x = 20 without stops, floor(20 / 12.7) + 1
// = 2, so the next stop is 25.4. At exactly 12.7 the answer is also 25.4, so a tab always moves
// forward.
double proximaTabulacao(const std::vector<double>& tabs, double x)
{
    for (double t : tabs)
        if (t > x + kFolga)
            return t;
    const double ultima = tabs.empty() ? 0 : std::max(0.0, tabs.back());
    const double base = std::max(x, ultima);
    return (std::floor((base + kFolga) / kTabulacaoPadrao) + 1) * kTabulacaoPadrao;
}

// Breaks one paragraph into lines of at most `largura` mm (none: no limit).
void quebraParagrafo(const rtf::Paragrafo& p, const Fonte& base, double largura, const Medidor& m,
                     std::vector<LinhaRica>& saida)
{
    const bool limita = largura > 0;
    const std::vector<Peca> pecas = pecasDe(p, base, m);
    LinhaRica linha;
    // Set before the first line alone: fechaLinha starts the next line from a fresh LinhaRica,
    // which clears the mark.
    linha.quebraPagina = p.quebraPagina;
    double x = 0;
    bool temConteudo = false;
    bool aposTab = false;
    // Blanks waiting for the next word. They point into pecas, which must not change while the
    // loop runs.
    std::vector<const Peca*> brancos;
    // Gives an empty line its height: the first run's font, or the base font when the paragraph
    // has no runs.
    Fonte ultimaFonte = p.trechos.empty() ? base : rtf::fonteEfetiva(p.trechos.front().fonte, base);

    // The line is as tall as its tallest piece. Blanks still waiting are dropped here, which is
    // why a wrapped line neither ends nor begins with the blanks it was broken at.
    auto fechaLinha = [&] {
        double alt = 0;
        for (const Colocada& c : linha.pecas)
            alt = std::max(alt, m.alturaLinha(c.fonte));
        if (alt <= 0)
            alt = m.alturaLinha(ultimaFonte);
        linha.altura = alt;
        saida.push_back(std::move(linha));
        linha = LinhaRica{};
        x = 0;
        temConteudo = false;
        aposTab = false;
        brancos.clear();
    };
    auto largurasBrancos = [&] {
        double w = 0;
        for (const Peca* b : brancos)
            w += b->largura;
        return w;
    };

    for (size_t i = 0; i < pecas.size(); ++i) {
        const Peca& pc = pecas[i];
        ultimaFonte = pc.fonte;
        switch (pc.tipo) {
        case TipoPeca::Quebra:
            fechaLinha();
            break;
        case TipoPeca::Branco:
            brancos.push_back(&pc);
            break;
        case TipoPeca::Tabulacao: {
            // Waiting blanks count towards the position from which the stop is sought, though they
            // are not placed themselves.
            double parada = proximaTabulacao(p.tabulacoes, x + largurasBrancos());
            // A stop beyond the width moves the tab to a new line, where it is sought again from
            // 0. An empty line is not closed for this, or it would leave a blank line above.
            if (limita && temConteudo && parada > largura + kFolga) {
                fechaLinha();
                parada = proximaTabulacao(p.tabulacoes, 0);
            }
            brancos.clear();
            x = parada;
            temConteudo = true;
            aposTab = true;
            break;
        }
        case TipoPeca::Palavra: {
            // A word runs on over the following runs until a blank, tab or break.
            size_t fim = i;
            double w = 0;
            while (fim < pecas.size() && pecas[fim].tipo == TipoPeca::Palavra)
                w += pecas[fim++].largura;
            // The whole word is measured across its runs before any of it is placed, so it never
            // breaks where its font changes. With a width of 20, x at 15, blanks of 1.5 and a word
            // of 5, the end would be 21.5 and the word starts a new line. On an empty line it is
            // placed even if too wide, with any leading blanks of the paragraph.
            if (limita && temConteudo && x + largurasBrancos() + w > largura + kFolga)
                fechaLinha();
            for (const Peca* b : brancos) {
                // The tab mark goes to the first piece after the tab and is then cleared, so one
                // segment starts there.
                linha.pecas.push_back({b->texto, b->fonte, x, b->largura, aposTab});
                aposTab = false;
                x += b->largura;
            }
            brancos.clear();
            for (size_t k = i; k < fim; ++k) {
                linha.pecas.push_back({pecas[k].texto, pecas[k].fonte, x, pecas[k].largura, aposTab});
                aposTab = false;
                x += pecas[k].largura;
            }
            temConteudo = true;
            // The loop's own increment then lands on the first piece after the word.
            i = fim - 1;
            break;
        }
        }
    }
    // Closes the last line even when it is empty, so a paragraph without text still takes up one
    // line.
    fechaLinha();
}

// The items of one laid-out line: one text per run segment, placed by the alignment.
std::vector<ItemPosto> itensDaLinha(const LinhaRica& l, rtf::Alinhamento a, double largura, const ItemPosto& modelo,
                                    const Medidor& m)
{
    struct Segmento {
        QString texto;
        Fonte fonte;
        double x = 0;
    };
    std::vector<Segmento> segs;
    for (const Colocada& c : l.pecas) {
        // Neighbouring pieces of the same font are joined into one text. After a tab a new segment
        // must start, because a joined text would lose the gap the tab made.
        if (!segs.empty() && !c.aposTabulacao && segs.back().fonte == c.fonte)
            segs.back().texto += c.texto;
        else
            segs.push_back({c.texto, c.fonte, c.x});
    }
    // Closing blanks are left out, so they do not push a right-aligned or centred text to the
    // left.
    double fimTexto = 0;
    for (const Colocada& c : l.pecas)
        if (!c.texto.trimmed().isEmpty())
            fimTexto = std::max(fimTexto, c.x + c.largura);
    // With a width of 100 and text ending at 60, the shift is 40 to the right or 20 when centred.
    // It is never negative: a line too wide for its box starts at the left edge. Other alignments
    // are laid out as left.
    double desloca = 0;
    if (largura > 0 && a == rtf::Alinhamento::Direita)
        desloca = std::max(0.0, largura - fimTexto);
    else if (largura > 0 && a == rtf::Alinhamento::Centro)
        desloca = std::max(0.0, (largura - fimTexto) / 2);
    std::vector<ItemPosto> r;
    for (const Segmento& s : segs) {
        // Blanks alone print nothing, except when underlined, where the line under them shows.
        if (s.texto.trimmed().isEmpty() && !s.fonte.sublinhado)
            continue;
        ItemPosto p = modelo;
        p.tipo = TipoItem::Texto;
        p.texto = s.texto;
        p.fonte = s.fonte;
        // The alignment is already worked into x, so the item itself must be a left one.
        p.alinhamento = Alinhamento::Esquerda;
        p.alturaLinha = m.alturaLinha(s.fonte);
        p.altura = p.alturaLinha;
        p.x = modelo.x + desloca + s.x;
        // Smaller runs sit on the line's foot, near the baseline of the tallest.
        p.y = l.altura - p.altura;
        p.largura = m.largura(s.texto, s.fonte);
        r.push_back(std::move(p));
    }
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

// A line of a text that grows: its top within the band, its height and what it prints (the
// items of a formatted line, y from the line's top; the text of a memo line).
struct LinhaFluxo {
    double y = 0;
    double altura = 0;
    bool quebraPagina = false;
    std::vector<ItemPosto> itens;
    QString texto;
};

// A growing text (a formatted text, or a memo that grows): it may continue on further pages.
struct Fluxo {
    bool memo = false;
    ItemPosto modelo;          // memo: the item as it prints (its text is the lines')
    double y = 0;              // top of the text within the band
    std::vector<LinhaFluxo> linhas;
};

// A band laid out but not yet on a page. Growing texts are kept apart from the fixed items because
// they can be cut between lines, while a fixed item always moves whole.
struct BandaPosta {
    std::vector<ItemPosto> itens; // y relative to the band's top
    std::vector<Fluxo> fluxos;
    double altura = 0;
};

struct Crescimento {
    double topo = 0;   // where the growing box starts
    double fundo = 0;  // where the growing box ended as designed
    double extra = 0;  // how much it grew
    int fluxo = -1;    // its flow (not moved by itself)
};

// Places the items where they were designed and notes how much each growing text grew, then moves
// down what lies below those texts. In a band 20 high, a memo at y 5 with height 5 that needs 12
// grows by 7: an item at y 10 goes to 17, one at y 8 stays, and the band becomes 27 high.
// Invisible items leave nothing on the page and push nothing.
BandaPosta colocaBanda(const Banda& b, const Opcoes& o, const Medidor& m, double esquerda)
{
    BandaPosta r;
    r.altura = b.altura;
    std::vector<Crescimento> crescimentos;
    for (const Item& i : b.itens) {
        if (!i.visivel)
            continue;
        ItemPosto p;
        p.nome = i.nome;
        p.banda = b.nome;
        p.tipo = i.tipo;
        p.x = esquerda + i.x;
        p.y = i.y;
        p.largura = i.largura;
        p.altura = i.altura;
        p.fonte = i.fonte;
        p.alinhamento = i.alinhamento;
        p.caneta = i.caneta;
        p.preenchido = i.preenchido;
        p.cor = i.cor;
        switch (i.tipo) {
        case TipoItem::TextoRico: {
            if (!i.rico)
                continue;
            Fluxo f;
            f.y = i.y;
            double yl = 0;
            bool cheia = false;
            std::vector<LinhaRica> linhas;
            for (const rtf::Paragrafo& par : i.rico->paragrafos) {
                linhas.clear();
                quebraParagrafo(par, i.fonte, i.largura, m, linhas);
                for (const LinhaRica& l : linhas) {
                    // A box of fixed height that does not grow prints the lines that fit it.
                    if (!i.cresce && i.altura > 0 && yl + l.altura > i.altura + kFolga) {
                        cheia = true;
                        break;
                    }
                    LinhaFluxo lf;
                    lf.y = i.y + yl;
                    lf.altura = l.altura;
                    // A page break inside the text counts only in a box that grows; a fixed box
                    // stays on one page.
                    lf.quebraPagina = l.quebraPagina && i.cresce;
                    lf.itens = itensDaLinha(l, par.alinhamento, i.largura, p, m);
                    yl += l.altura;
                    f.linhas.push_back(std::move(lf));
                }
                if (cheia)
                    break;
            }
            const double precisa = yl;
            // A growing box never gets smaller than designed. A fixed box keeps its height, or
            // takes the text's when it was given none.
            const double caixa = i.cresce ? std::max(i.altura, precisa) : (i.altura > 0 ? i.altura : precisa);
            if (i.cresce)
                crescimentos.push_back({i.y, i.y + i.altura, std::max(0.0, caixa - i.altura), int(r.fluxos.size())});
            if (i.cresce || i.altura <= 0)
                r.altura = std::max(r.altura, i.y + caixa);
            r.fluxos.push_back(std::move(f));
            continue;
        }
        case TipoItem::Rotulo:
        case TipoItem::Texto:
        case TipoItem::Memo: {
            const QString t = i.tipo == TipoItem::Rotulo ? legendaTraduzida(i, o) : i.texto;
            // An empty text leaves no item at all, and neither does a blank label or text without
            // a width. A memo of blanks is kept.
            if (t.isEmpty() || (p.tipo != TipoItem::Memo && t.trimmed().isEmpty() && i.largura <= 0))
                continue;
            bool quebra = (i.quebra || i.tipo == TipoItem::Memo) && i.largura > 0;
            bool quebraAoEncolher = false;
            // Shrinks in steps of half a point, down to 6. With the estimated widths, 12
            // characters at 10 pt take 21.2 mm; in a box of 20 mm, 9.5 pt still needs 20.1 and 9
            // pt fits with 19.1. Texts that wrap are not shrunk.
            if (i.encolhe && i.largura > 0 && !quebra) {
                while (p.fonte.pontos > 6 && m.largura(t, p.fonte) > i.largura)
                    p.fonte.pontos = std::max(6.0, p.fonte.pontos - 0.5);
                // Still wider than its box at the smallest size: broken at words within the box
                // rather than run over its neighbour (never cut).
                quebraAoEncolher = quebra = m.largura(t, p.fonte) > i.largura;
            }
            const QStringList linhas = quebra ? quebraLinhas(t, p.fonte, i.largura, m) : t.split(QLatin1Char('\n'));
            // May be tightened just below for a shrunk text that still had to be broken. Two lines
            // at 6 pt, designed at 10 pt, go from 2.43 mm each to 4.06 / 2 = 2.03 mm with the
            // estimated heights, so together they fill the one designed line; 80% of the normal
            // height is the limit.
            p.alturaLinha = m.alturaLinha(p.fonte);
            // Its lines stay within the one line the text was designed for, as far as the small
            // size allows, so that they do not reach the line below.
            if (quebraAoEncolher && linhas.size() > 1)
                p.alturaLinha = std::max(p.alturaLinha * 0.8, m.alturaLinha(i.fonte) / double(linhas.size()));
            const double precisa = linhas.size() * p.alturaLinha;
            if (p.largura <= 0) {
                double w = 0;
                for (const QString& l : linhas)
                    w = std::max(w, m.largura(l, p.fonte));
                p.largura = w;
            }
            // A text with a height of its own that does not grow keeps that height, even if its
            // lines need more.
            if (p.altura <= 0 || (i.cresce && precisa > p.altura))
                p.altura = precisa;
            p.texto = linhas.join(QLatin1Char('\n'));
            if (i.tipo == TipoItem::Memo && i.cresce) {
                // A growing memo flows like a formatted text: line by line over the pages.
                Fluxo f;
                f.memo = true;
                f.y = i.y;
                f.modelo = p;
                for (qsizetype n = 0; n < linhas.size(); ++n) {
                    LinhaFluxo lf;
                    lf.y = i.y + n * p.alturaLinha;
                    lf.altura = p.alturaLinha;
                    lf.texto = linhas.at(n);
                    f.linhas.push_back(std::move(lf));
                }
                crescimentos.push_back({i.y, i.y + i.altura, std::max(0.0, p.altura - i.altura), int(r.fluxos.size())});
                r.altura = std::max(r.altura, i.y + p.altura);
                r.fluxos.push_back(std::move(f));
                // Skips the push at the end of the loop: the memo prints from its flow, and would
                // print twice if it were also a fixed item.
                continue;
            }
            // A growing box, and a broken text without a height of its own, make the band as
            // tall as their lines need.
            if (i.cresce || (quebra && i.altura <= 0))
                r.altura = std::max(r.altura, i.y + p.altura);
            break;
        }
        case TipoItem::Quadro:
        case TipoItem::Regua:
        case TipoItem::Figura:
            p.texto = i.texto;
            break;
        }
        r.itens.push_back(std::move(p));
    }
    // What lies below a growing text moves down with the text's end, and so does the band's foot.
    auto deslocamento = [&](double y, int proprio) {
        // Takes the largest growth above y, not the sum: below two texts side by side that grew 3
        // and 7, an item moves 7. Positions are compared as designed, so each item must be moved
        // just once. A flow leaves out its own growth.
        double d = 0;
        for (const Crescimento& c : crescimentos)
            if (c.fluxo != proprio && c.fundo <= y + kFolga && y > c.topo + kFolga)
                d = std::max(d, c.extra);
        return d;
    };
    double maior = 0;
    for (const Crescimento& c : crescimentos)
        maior = std::max(maior, c.extra);
    if (maior > 0) {
        for (ItemPosto& p : r.itens)
            p.y += deslocamento(p.y, -1);
        for (size_t n = 0; n < r.fluxos.size(); ++n) {
            Fluxo& f = r.fluxos[n];
            const double d = deslocamento(f.y, int(n));
            f.y += d;
            // A memo prints from its model, so the model has to move together with the lines.
            f.modelo.y += d;
            for (LinhaFluxo& l : f.linhas)
                l.y += d;
            if (!f.linhas.empty())
                r.altura = std::max(r.altura, f.linhas.back().y + f.linhas.back().altura);
        }
        r.altura = std::max(r.altura, b.altura + maior);
    }
    return r;
}

// Places a band (or a part of one) on the page, its top at `topo`.
void assenta(Pagina& pagina, BandaPosta&& b, double topo)
{
    // Fixed items go first and flows after them, so the page's order can differ from the band's.
    for (ItemPosto& i : b.itens) {
        i.y += topo;
        pagina.itens.push_back(std::move(i));
    }
    for (Fluxo& f : b.fluxos) {
        if (f.linhas.empty())
            continue;
        // A memo prints as a single item whose text already joins its lines; a formatted text
        // prints as the separate items of each line.
        if (f.memo) {
            ItemPosto i = f.modelo;
            i.y += topo;
            pagina.itens.push_back(std::move(i));
            continue;
        }
        for (LinhaFluxo& l : f.linhas)
            for (ItemPosto& i : l.itens) {
                // Adds up three levels: the band on the page, the line in the band and the item in
                // the line.
                i.y += topo + l.y;
                pagina.itens.push_back(std::move(i));
            }
    }
}

// Where a band that does not fit `espaco` mm is cut: the top of the first line of a growing text
// that does not fit, or that starts a new page; else the end of the texts (what follows them
// moves on). 0: no cut that leaves anything on this page.
double corteDe(const BandaPosta& b, double espaco)
{
    // Infinity means that no line has asked for a cut yet.
    double corte = std::numeric_limits<double>::infinity();
    double fimTextos = 0;
    for (const Fluxo& f : b.fluxos)
        for (const LinhaFluxo& l : f.linhas) {
            // A line that asks for a new page is no reason to cut when it is already at the band's
            // top; after a cut it sits at 0, so its break is obeyed once. With 50 mm of room and
            // lines of 4 mm from y 10, the line at 46 just fits and the cut falls at 50.
            if (l.y + l.altura > espaco + kFolga || (l.quebraPagina && l.y > kFolga))
                corte = std::min(corte, l.y);
            fimTextos = std::max(fimTextos, l.y + l.altura);
        }
    // All the lines fit, so what does not fit lies below them: the cut falls at the end of the
    // texts, unless they already reach the band's foot.
    if (std::isinf(corte))
        corte = fimTextos < b.altura - kFolga ? fimTextos : 0;
    return std::max(0.0, corte);
}

// The first line top below 0 where a band laid on an empty page can be cut (to get on when even
// its first line does not fit a page); 0 when none.
double corteMinimo(const BandaPosta& b)
{
    double corte = std::numeric_limits<double>::infinity();
    for (const Fluxo& f : b.fluxos)
        for (const LinhaFluxo& l : f.linhas)
            if (l.y > kFolga)
                corte = std::min(corte, l.y);
    return std::isinf(corte) ? 0 : corte;
}

// Cuts a band at `corte`: what starts above stays in `b`, the rest is returned, its y from the cut.
BandaPosta corta(BandaPosta& b, double corte)
{
    BandaPosta resto;
    resto.altura = std::max(0.0, b.altura - corte);
    b.altura = corte;
    std::vector<ItemPosto> ficam;
    for (ItemPosto& i : b.itens) {
        // A fixed item is never split: if its top is above the cut it stays whole, even where it
        // reaches below.
        if (i.y < corte - kFolga) {
            ficam.push_back(std::move(i));
        } else {
            i.y -= corte;
            resto.itens.push_back(std::move(i));
        }
    }
    b.itens = std::move(ficam);
    for (Fluxo& f : b.fluxos) {
        Fluxo seguinte;
        seguinte.memo = f.memo;
        seguinte.modelo = f.modelo;
        std::vector<LinhaFluxo> ficamLinhas;
        for (LinhaFluxo& l : f.linhas) {
            if (l.y < corte - kFolga) {
                ficamLinhas.push_back(std::move(l));
            } else {
                l.y -= corte;
                seguinte.linhas.push_back(std::move(l));
            }
        }
        f.linhas = std::move(ficamLinhas);
        // Rebuilds a memo's text and box from the lines it was left with. The first part gets 0 as
        // its bottom and so ends with its last line; the second keeps the designed bottom if that
        // is lower. A memo from 10 to 40 cut at 22 continues as a box from 0 to 18, even if its
        // lines end at 16.
        auto ajustaMemo = [](Fluxo& x, double fundo) {
            if (!x.memo || x.linhas.empty())
                return;
            QStringList t;
            for (const LinhaFluxo& l : x.linhas)
                t << l.texto;
            x.modelo.texto = t.join(QLatin1Char('\n'));
            x.modelo.y = x.linhas.front().y;
            x.modelo.altura = std::max(x.linhas.back().y + x.linhas.back().altura, fundo) - x.modelo.y;
        };
        // Must be read before ajustaMemo shortens the first part's model.
        const double fundoMemo = f.modelo.y + f.modelo.altura;
        if (!seguinte.linhas.empty()) {
            seguinte.y = seguinte.linhas.front().y;
            ajustaMemo(f, 0);
            ajustaMemo(seguinte, fundoMemo - corte);
            resto.fluxos.push_back(std::move(seguinte));
        }
    }
    return resto;
}

// Lays out one report at the end of the document's pages. Detail bands come first, then the
// summary; pages open when a band needs one, so a report without lines or without a detail band
// adds no page and calls no callback.
void montaRelatorio(Relatorio& r, Documento& doc, int total, const Opcoes& o, const Medidor& m)
{
    if (r.linhas <= 0 || !r.detalhe)
        return;
    // Runs once per pass, so twice when pages are counted; it must leave the report ready to start
    // again from its first line.
    if (r.aoIniciar)
        r.aoIniciar();
    const double esquerda = r.margens.esquerda;
    const double topo = r.margens.topo;
    const double fundo = alturaPagina(r.papel, r.paisagem) - r.margens.base;
    // The room kept for the foot is its height as designed, before the callback and the layout.
    const double rodapeAltura = r.rodape ? r.rodape->altura : 0;

    bool aberta = false;
    bool vazia = false; // nothing of the detail or summary placed on the open page yet
    double y = topo;
    auto fecha = [&] {
        if (r.rodape) {
            // The callback changes a copy, so what it sets for one page does not stay for the
            // next. The header, detail and summary bands are handled the same way.
            Banda b = *r.rodape;
            // The page number counts through all the reports of the document, not from this one's
            // first page. The total is 0 while it is not known.
            const InfoPagina info{int(doc.paginas.size()), total};
            if (r.antesRodape)
                r.antesRodape(b, info);
            BandaPosta bp = colocaBanda(b, o, m, esquerda);
            const double alt = bp.altura;
            // Laid from the bottom up, so the foot ends at the lower margin whatever its height.
            assenta(doc.paginas.back(), std::move(bp), fundo - alt);
        }
        aberta = false;
    };
    auto abre = [&] {
        // The page before gets its foot here, while it is still the last one in the document.
        if (aberta)
            fecha();
        Pagina p;
        p.papel = r.papel;
        p.paisagem = r.paisagem;
        p.relatorio = r.nome;
        doc.paginas.push_back(std::move(p));
        aberta = true;
        // Stays true after the header is placed, since it is about detail and summary bands: a
        // page with just a header is as empty as a page can get.
        vazia = true;
        y = topo;
        if (r.cabecalho) {
            Banda c = *r.cabecalho;
            const InfoPagina info{int(doc.paginas.size()), total};
            if (r.antesCabecalho)
                r.antesCabecalho(c, info);
            BandaPosta cp = colocaBanda(c, o, m, esquerda);
            const double alt = cp.altura;
            assenta(doc.paginas.back(), std::move(cp), y);
            y += alt;
        }
    };
    // Places a band where it fits: on this page, on the next, or (a growing text) split over
    // as many pages as it needs.
    auto coloca = [&](BandaPosta&& bp) {
        if (!aberta)
            abre();
        // Each round places the band, moves it to a fresh page or cuts a piece above zero off it.
        // On a fresh page it never asks for another without placing something first, which is what
        // makes the loop end.
        for (;;) {
            const double espaco = fundo - rodapeAltura - y;
            const bool fresca = vazia;
            bool quebra = false; // a paragraph of a growing text asks for a new page
            for (const Fluxo& f : bp.fluxos)
                for (const LinhaFluxo& l : f.linhas)
                    quebra = quebra || (l.quebraPagina && l.y > kFolga);
            if (bp.altura <= espaco + kFolga && !quebra)
                break;
            // Without growing text there is nowhere to cut, so the band moves to the next page
            // whole.
            if (bp.fluxos.empty()) {
                if (fresca)
                    break; // taller than a page: placed as it is
                abre();
                continue;
            }
            double corte = corteDe(bp, espaco);
            // Nothing would stay on this page: try a fresh one first. If the page is already
            // fresh, even the first line is too tall, so the band is cut after it, or placed as it
            // is when there is no later line to cut at.
            if (corte <= kFolga) {
                if (!fresca) {
                    abre();
                    continue;
                }
                corte = corteMinimo(bp);
                if (corte <= kFolga)
                    break;
            }
            BandaPosta resto = corta(bp, corte);
            const double alt = bp.altura;
            assenta(doc.paginas.back(), std::move(bp), y);
            y += alt;
            abre();
            // The rest counts y from the cut, so it goes through the same tests as a new band on
            // the page just opened.
            bp = std::move(resto);
        }
        const double alt = bp.altura;
        assenta(doc.paginas.back(), std::move(bp), y);
        y += alt;
        vazia = false;
    };

    for (int linha = 0; linha < r.linhas; ++linha) {
        Banda d = *r.detalhe;
        // Worked out before the band is placed, because the callback may change its content and so
        // its height. When no page is open yet, the number is that of the page about to open.
        const InfoPagina aqui{int(doc.paginas.size()) + (aberta ? 0 : 1), total};
        if (r.antesDetalhe)
            r.antesDetalhe(d, linha, aqui);
        coloca(colocaBanda(d, o, m, esquerda));
    }
    if (r.sumario && aberta) {
        Banda s = *r.sumario;
        const InfoPagina aqui{int(doc.paginas.size()), total};
        if (r.antesSumario)
            r.antesSumario(s, aqui);
        coloca(colocaBanda(s, o, m, esquerda));
    }
    // The last page has no following one to close it, so it gets its foot here.
    if (aberta)
        fecha();
}

} // namespace

Documento monta(Relatorio& relatorio, const Opcoes& opcoes)
{
    return monta(std::vector<Relatorio*>{&relatorio}, opcoes);
}

Documento monta(const std::vector<Relatorio*>& relatorios, const Opcoes& opcoes, const QString& nome)
{
    const Medidor padrao;
    // The default measurer lives in this function, so the reference stays valid through both
    // passes.
    const Medidor& m = opcoes.medidor ? *opcoes.medidor : padrao;
    Documento doc;
    doc.nome = nome;
    // Without a name given, the document takes the first title that is not empty; null reports are
    // skipped here and below.
    for (const Relatorio* r : relatorios)
        if (doc.nome.isEmpty() && r)
            doc.nome = r->titulo;
    // One report that counts pages is enough for all of them to be laid out twice, since the total
    // covers the whole document.
    const bool duas = std::any_of(relatorios.begin(), relatorios.end(),
                                  [](const Relatorio* r) { return r && r->contaPaginas; });
    int total = 0;
    // The first pass gives the callbacks a total of 0 and is there for its page count; its pages
    // are then thrown away. If it makes 7 pages, the second pass hands out 7. Callbacks must
    // therefore bear being called twice and should not let the total change how many pages there
    // are.
    for (int passagem = 0; passagem < (duas ? 2 : 1); ++passagem) {
        doc.paginas.clear();
        for (Relatorio* r : relatorios)
            if (r)
                montaRelatorio(*r, doc, passagem == 1 ? total : 0, opcoes, m);
        total = int(doc.paginas.size());
    }
    return doc;
}

} // namespace vortiga::relatorio
