/*
 * Lays a grid sheet out as positioned texts and then paints them. `montaPaginas` measures through
 * a `Medidor`, fixes the column edges, wraps each cell and stacks the rows into pages;
 * `pintaPaginas` walks those pages on the job's canvas, and `pintaSecoes` adds the header and
 * footer runs that `leCodigosPagina` parsed. The two halves meet in `PaginaImpressa`: boxes in
 * printer units whose texts are already broken by line feeds, so painting does no wrapping. For
 * that to hold, both must use the same face, sizes, styles and `kFolga`.
 */
#include "print/PlanilhaImpressa.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vortiga::impressao {

// One pass over the text: `atual` holds the pending text and the style in force, `secao` the
// section that receives finished runs. A style change first closes the pending run, so text
// already read keeps its old style. "&L&B&14Total &P" gives two runs on the left, "Total " and the
// page field, both bold at 14 points. Text before any section code goes to the centre.
SecoesPagina leCodigosPagina(const QString& codigos)
{
    SecoesPagina s;
    std::vector<Trecho>* secao = &s.centro;
    Trecho atual;
    // Clears just the text: the style carries over to the next run. Empty runs are dropped, so
    // adjacent codes such as "&B&I" add nothing.
    auto fecha = [&] {
        if (!atual.texto.isEmpty())
            secao->push_back(atual);
        atual.texto.clear();
    };
    // The field run is a copy with the style in force; `atual` itself stays a plain text run, so
    // what follows the field is read as literal text.
    auto campo = [&](Trecho::Campo c) {
        fecha();
        Trecho t = atual;
        t.campo = c;
        secao->push_back(t);
    };
    for (int i = 0; i < codigos.size(); ++i) {
        const QChar c = codigos[i];
        // An "&" as the last character has no code after it and is kept as text.
        if (c != QLatin1Char('&') || i + 1 >= codigos.size()) {
            atual.texto += c;
            continue;
        }
        const QChar k = codigos[++i];
        if (k.isDigit()) {
            // At most two digits: "&14" followed by a number keeps the number.
            int pontos = k.digitValue();
            if (i + 1 < codigos.size() && codigos[i + 1].isDigit())
                pontos = pontos * 10 + codigos[++i].digitValue();
            fecha();
            // "&0" and "&00" leave the size in force unchanged, so a run is not given a size of
            // zero.
            atual.pontos = pontos > 0 ? pontos : atual.pontos;
            continue;
        }
        switch (k.toUpper().unicode()) {
        case 'L':
        case 'C':
        case 'R':
            fecha();
            secao = k.toUpper() == QLatin1Char('L') ? &s.esquerda : k.toUpper() == QLatin1Char('C') ? &s.centro : &s.direita;
            // A section starts with the default style, 10 points, neither bold nor italic.
            // Returning to a section already used appends to its runs.
            atual = Trecho();
            break;
        case 'B': fecha(); atual.negrito = !atual.negrito; break;
        case 'I': fecha(); atual.italico = !atual.italico; break;
        case 'P': campo(Trecho::Campo::Pagina); break;
        case 'N': campo(Trecho::Campo::Paginas); break;
        case 'A': campo(Trecho::Campo::Folha); break;
        case 'D': campo(Trecho::Campo::Data); break;
        case 'T': campo(Trecho::Campo::Hora); break;
        case '&': atual.texto += QLatin1Char('&'); break;
        // An unknown code prints as it was typed, with its "&".
        default: atual.texto += QLatin1Char('&'); atual.texto += k; break;
        }
    }
    fecha();
    return s;
}

// Fields are resolved at painting, when the page count is known. The date and time patterns are
// fixed here and do not follow the interface language.
QString textoTrecho(const Trecho& t, int pagina, int paginas, const QString& folha, const QDateTime& quando)
{
    switch (t.campo) {
    case Trecho::Campo::Texto: return t.texto;
    case Trecho::Campo::Pagina: return QString::number(pagina);
    case Trecho::Campo::Paginas: return QString::number(paginas);
    case Trecho::Campo::Folha: return folha;
    case Trecho::Campo::Data: return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quando.date(), QStringLiteral("dd/MM/yyyy"));
    case Trecho::Campo::Hora: return quando.time().toString(QStringLiteral("HH:mm"));
    }
    return {};
}

namespace {

// Must describe the font that `pintaPaginas` sets on the canvas; a different face here would make
// the measured line breaks wrong on paper.
QFont fonte(int pontos, bool negrito, bool italico)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

int pontosDe(precos::Estilo e)
{
    return e == precos::Estilo::Total ? 10 : 8;
}

// Breaks a text into lines no wider than `largura` (a word wider than that is broken by letters).
QStringList quebra(const QString& texto, int largura, const Medidor& m, int pontos, bool negrito, bool italico)
{
    // Greedy filling: a word joins the line while the joined text still fits, otherwise it starts
    // the next one. Repeated blanks inside a line survive as empty words; leading blanks are lost.
    QStringList linhas;
    QString linha;
    const QStringList palavras = texto.split(QLatin1Char(' '));
    for (QString palavra : palavras) {
        QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        if (m(tentativa, pontos, negrito, italico).width() <= largura) {
            linha = tentativa;
            continue;
        }
        if (!linha.isEmpty())
            linhas << linha;
        linha.clear();
        // A word too wide by itself is cut into the longest pieces that fit. Each cut takes at
        // least one letter, so the loop ends even when a single letter is wider than the cell; the
        // rest stays open for the next word.
        while (m(palavra, pontos, negrito, italico).width() > largura && palavra.size() > 1) {
            int n = palavra.size() - 1;
            while (n > 1 && m(palavra.left(n), pontos, negrito, italico).width() > largura)
                --n;
            linhas << palavra.left(n);
            palavra = palavra.mid(n);
        }
        linha = palavra;
    }
    // Added even when empty, so an empty text counts as one line and its height is not zero.
    linhas << linha;
    return linhas;
}

constexpr int kFolga = 24; // padding inside a cell, printer units

} // namespace

Medidor medidorPadrao()
{
    return [](const QString& texto, int pontos, bool negrito, bool italico) {
        // A one-pixel image is enough, since just its resolution matters: dots per metre are dots
        // per inch divided by 0.0254. It is made once and shared by every measurer returned.
        static QImage dispositivo = [] {
            QImage i(1, 1, QImage::Format_RGB32);
            const int ppm = int(std::lround(kDpiTela / 0.0254));
            i.setDotsPerMeterX(ppm);
            i.setDotsPerMeterY(ppm);
            return i;
        }();
        const QFontMetricsF m(fonte(pontos, negrito, italico), &dispositivo);
        // Rounded up, so the whole-number size is not smaller than the real text.
        return QSize(int(std::ceil(m.horizontalAdvance(texto))), int(std::ceil(m.height())));
    };
}

// Works in three steps: column edges, height of a text line, then rows placed downwards with a
// page break where one does not fit. Cells and headings beyond `larguras` are left out, and a
// sheet without rows still gives one page with its headings.
std::vector<PaginaImpressa> montaPaginas(const FolhaImpressa& f, const Medidor& medidor, const Margens& mg)
{
    const QSize pagina = tamanhoA4(Orientacao::Retrato);
    const int largura = pagina.width() - mg.esquerda - mg.direita;
    // A character of the column widths is the width of a digit of the sheet's font, plus padding.
    const double caractere = medidor(QStringLiteral("0000000000"), 8, false, false).width() / 10.0;
    std::vector<int> colunas;
    double total = 0;
    for (int l : f.larguras) {
        // A width of 2560 is ten characters, so the column gets ten digit widths plus 48 units of
        // padding.
        colunas.push_back(int(std::lround(l / 256.0 * caractere)) + 2 * kFolga);
        total += colunas.back();
    }
    // Scales the whole column, while the padding stays at 24 units a side: 1000 scaled by half is
    // 500, and its text area falls from 952 to 452. Truncation keeps the sum within the page
    // width. This must come before the edges and the wrapping, which use the final widths.
    if (total > largura)
        for (int& c : colunas)
            c = int(c * largura / total);
    // One entry more than there are columns: column c spans x[c] to x[c + 1].
    std::vector<int> x{mg.esquerda};
    for (int c : colunas)
        x.push_back(x.back() + c);

    const int alturaLinha = medidor(QStringLiteral("Ag"), 8, false, false).height() + kFolga;
    const int fim = pagina.height() - mg.base;

    std::vector<PaginaImpressa> paginas;
    // Opens a page with its headings and returns the y where its first row goes. The heading row
    // is as tall as its most wrapped heading: with `alturaLinha` 100, two lines take 2 * 76 + 24 =
    // 176 units.
    auto novaPagina = [&](int primeira) {
        PaginaImpressa p;
        p.primeiraLinha = primeira;
        int alturaTitulo = alturaLinha;
        for (size_t c = 0; c < colunas.size() && c < size_t(f.titulos.size()); ++c)
            alturaTitulo = std::max(alturaTitulo,
                                    int(quebra(f.titulos[int(c)], colunas[c] - 2 * kFolga, medidor, 8, true, false).size()) *
                                            (alturaLinha - kFolga) + kFolga);
        for (size_t c = 0; c < colunas.size() && c < size_t(f.titulos.size()); ++c)
            p.itens.push_back(ItemPagina{QRect(x[c], mg.topo, colunas[c], alturaTitulo), f.titulos[int(c)], 8, true, false,
                                         false, true});
        paginas.push_back(std::move(p));
        return mg.topo + alturaTitulo;
    };
    int y = novaPagina(0);
    for (size_t r = 0; r < f.linhas.size(); ++r) {
        const precos::LinhaGrade& linha = f.linhas[r];
        // Height of the row: its tallest cell.
        std::vector<QStringList> textos(colunas.size());
        int altura = alturaLinha;
        for (size_t c = 0; c < colunas.size() && c < linha.size(); ++c) {
            const precos::Celula& cel = linha[c];
            const int pts = pontosDe(cel.estilo);
            const bool neg = cel.estilo == precos::Estilo::Negrito || cel.estilo == precos::Estilo::Total;
            const bool ita = cel.estilo == precos::Estilo::Italico;
            // Wrapped with the same size and style that the item below receives; if they differed,
            // the painted lines would not match the cell.
            textos[c] = quebra(cel.texto, colunas[c] - 2 * kFolga, medidor, pts, neg, ita);
            const int h = medidor(QStringLiteral("Ag"), pts, neg, ita).height();
            altura = std::max(altura, int(textos[c].size()) * h + kFolga);
        }
        // Breaks just when the page already holds a row (`ultimaLinha` starts at -1). A row taller
        // than a whole page is therefore placed where it is instead of opening pages that hold
        // nothing but headings.
        if (y + altura > fim && paginas.back().ultimaLinha >= paginas.back().primeiraLinha)
            y = novaPagina(int(r));
        // Taken after the possible page break, because adding a page may move the vector's
        // elements.
        PaginaImpressa& p = paginas.back();
        for (size_t c = 0; c < colunas.size() && c < linha.size(); ++c) {
            const precos::Celula& cel = linha[c];
            // Each cell takes the height of the whole row, so the frames line up. The line feeds
            // carry the wrapping over to `pintaPaginas`.
            ItemPagina item{QRect(x[c], y, colunas[c], altura), textos[c].join(QLatin1Char('\n')), pontosDe(cel.estilo),
                            cel.estilo == precos::Estilo::Negrito || cel.estilo == precos::Estilo::Total,
                            cel.estilo == precos::Estilo::Italico, cel.numero, true};
            p.itens.push_back(std::move(item));
        }
        // The page-break test of the next row reads this, so it is set once the row is placed.
        p.ultimaLinha = int(r);
        y += altura;
    }
    return paginas;
}

namespace {

// `y` is the bottom edge of the runs, so runs of different sizes stand on one line. Each section
// is placed by its own width alone, without regard to the other two.
void pintaSecoes(Tela& tela, const SecoesPagina& s, int y, int esquerda, int direita, int pagina, int paginas,
                 const QString& folha, const QDateTime& quando)
{
    // Measures the resolved fields, since page 10 is wider than page 9. It leaves the canvas on
    // the last run's font, which is why `pinta` sets the font again for each run.
    auto largura = [&](const std::vector<Trecho>& trechos) {
        int w = 0;
        for (const Trecho& t : trechos) {
            tela.defineTamanhoFonte(t.pontos);
            tela.defineEstiloFonte((t.negrito ? Negrito : Normal) | (t.italico ? Italico : Normal));
            w += tela.tamanhoTexto(textoTrecho(t, pagina, paginas, folha, quando)).width();
        }
        return w;
    };
    auto pinta = [&](const std::vector<Trecho>& trechos, int x) {
        for (const Trecho& t : trechos) {
            tela.defineTamanhoFonte(t.pontos);
            tela.defineEstiloFonte((t.negrito ? Negrito : Normal) | (t.italico ? Italico : Normal));
            const QString texto = textoTrecho(t, pagina, paginas, folha, quando);
            const QSize tam = tela.tamanhoTexto(texto);
            tela.texto(x, y - tam.height(), texto);
            x += tam.width();
        }
    };
    pinta(s.esquerda, esquerda);
    // Centred between the margins: from 660 to 4600, a width of 400 starts at (5260 - 400) / 2 =
    // 2430.
    pinta(s.centro, (esquerda + direita - largura(s.centro)) / 2);
    pinta(s.direita, direita - largura(s.direita));
}

} // namespace

void pintaPaginas(Trabalho& t, const FolhaImpressa& f, const std::vector<PaginaImpressa>& paginas, const QDateTime& quando,
                  const Margens& m)
{
    Tela& tela = t.tela();
    const QSize pagina = tela.tamanhoPagina();
    const SecoesPagina cab = leCodigosPagina(f.cabecalho);
    const SecoesPagina rod = leCodigosPagina(f.rodape);
    const int n = int(paginas.size());
    for (int i = 0; i < n; ++i) {
        // The job opens with its first page, so just the later ones are asked for. On a device
        // without pages the painting stops here, with the first page complete.
        if (i > 0 && !t.novaPagina())
            return;
        tela.defineNomeFonte(QStringLiteral("Arial"));
        // Frames are outlines: with a filled brush, a cell would paint over what lies beneath it.
        tela.defineEstiloPincel(EstiloPincel::Vazio);
        tela.defineLarguraCaneta(2);
        tela.defineCorCaneta(cores::Preto);
        for (const ItemPagina& item : paginas[size_t(i)].itens) {
            // Left plus width, because `QRect::right()` is one unit less; neighbouring cells so
            // share the same edge.
            if (item.grade)
                tela.retangulo(item.caixa.left(), item.caixa.top(), item.caixa.left() + item.caixa.width(),
                               item.caixa.top() + item.caixa.height());
            tela.defineTamanhoFonte(item.pontos);
            tela.defineEstiloFonte((item.negrito ? Negrito : Normal) | (item.italico ? Italico : Normal));
            // Half the padding goes above the text and half below, while each side gets the whole
            // of it, as the wrapping width assumed.
            int y = item.caixa.top() + kFolga / 2;
            for (const QString& linha : item.texto.split(QLatin1Char('\n'))) {
                const QSize tam = tela.tamanhoTexto(linha);
                const int x = item.direita ? item.caixa.left() + item.caixa.width() - kFolga - tam.width()
                                           : item.caixa.left() + kFolga;
                // An empty line draws nothing, but its measured height still moves the next line
                // down.
                if (!linha.isEmpty())
                    tela.texto(x, y, linha);
                y += tam.height();
            }
        }
        // Header above the grid, footer in the bottom margin.
        pintaSecoes(tela, cab, m.topo - 120, m.esquerda, pagina.width() - m.direita, i + 1, n, f.nome, quando);
        // With the default margins the footer's bottom edge is 300 / 3 = 100 units above the end
        // of the page.
        pintaSecoes(tela, rod, pagina.height() - m.base / 3, m.esquerda, pagina.width() - m.direita, i + 1, n, f.nome,
                    quando);
    }
}

} // namespace vortiga::impressao
