#pragma once
// Checks the layout of a printed page as a reader sees it: every text measured in the font it
// prints in. Two texts must not print over each other (side by side, or one line reaching into the
// line above), nor stand so close side by side on one line that they read as one ("CARBON STEEL A36
// Liner", "100 110"); a text must end inside the frame it begins in (the innermost one), clear of
// its sides, and inside the paper's printable area. Banded pages (data sheets) and pages drawn on
// the printer canvas (the simplified proposal, the curve sheets and their charts) alike.
#include "curves/Canvas.h"
#include "curves/Grafico.h"
#include "documents/Relatorio.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vortiga::teste {

// A text's box on the page, in mm from the paper's corner, and the innermost frame it begins in.
struct CaixaLeiaute {
    QString nome, texto;
    bool legenda = false; // a caption (a label of the layout), read with the value after it
    bool semPapel = false; // drawn on a canvas, which does not tell a caption from a value
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double altura = 0; // one line: the font's em, in mm
};
struct QuadroLeiaute {
    QString nome;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Least room between two texts side by side on one line: a caption and the value after it, or a
// text ending in a colon and what follows, read together; any other two (a value and the next
// column's caption, a heading and a caption) are kept apart by two blanks or more. And the least
// room between a text and its frame's side.
inline constexpr double kFolgaLegenda = 1.0;
inline constexpr double kFolgaLeiaute = 3.0;
inline constexpr double kFolgaQuadro = 2.0;

inline QStringList faltasDeLeiaute(const std::vector<CaixaLeiaute>& textos, const std::vector<QuadroLeiaute>& quadros,
                                   double largura, double altura, double margem, const QString& onde)
{
    QStringList r;
    const auto mm = [](double v) { return QString::number(v, 'f', 1); };
    for (const CaixaLeiaute& t : textos) {
        if (t.x0 < margem - 0.3 || t.x1 > largura - margem + 0.3 || t.y0 < margem - 0.3 || t.y1 > altura - margem + 0.3)
            r << QStringLiteral("%1: \"%2\" (%3) leaves the printable area").arg(onde, t.texto, t.nome);
        const QuadroLeiaute* dentro = nullptr;
        for (const QuadroLeiaute& q : quadros)
            if (t.x0 >= q.x0 && t.x0 < q.x1 && t.y0 >= q.y0 && t.y0 < q.y1 &&
                (!dentro || (q.x1 - q.x0) * (q.y1 - q.y0) < (dentro->x1 - dentro->x0) * (dentro->y1 - dentro->y0)))
                dentro = &q;
        if (dentro && (t.x1 > dentro->x1 - kFolgaQuadro + 0.05 || t.y0 + t.altura > dentro->y1 + 0.3))
            r << QStringLiteral("%1: \"%2\" (%3) leaves %4 (ends at %5, the frame at %6)")
                     .arg(onde, t.texto, t.nome, dentro->nome, mm(t.x1), mm(dentro->x1));
    }
    // Lines whose letters share more than a third of a line's height print side by side.
    const auto mesmaLinha = [](const CaixaLeiaute& a, const CaixaLeiaute& b) {
        const double dy = std::min(a.y0 + a.altura, b.y0 + b.altura) - std::max(a.y0, b.y0);
        return dy > std::min(a.altura, b.altura) / 3;
    };
    for (size_t a = 0; a < textos.size(); ++a) {
        const CaixaLeiaute& ta = textos[a];
        const CaixaLeiaute* vizinho = nullptr; // the next text to the right on its line
        for (size_t b = 0; b < textos.size(); ++b) {
            const CaixaLeiaute& tb = textos[b];
            if (b == a)
                continue;
            const bool cruzam = std::min(ta.x1, tb.x1) > std::max(ta.x0, tb.x0);
            if (!mesmaLinha(ta, tb)) {
                // Lines one above the other: the lower one begins below the upper one's letters.
                if (b > a && cruzam && std::min(ta.y1, tb.y1) - std::max(ta.y0, tb.y0) > 0.1)
                    r << QStringLiteral("%1: \"%2\" (%3) over \"%4\" (%5), a line above the other")
                             .arg(onde, ta.texto, ta.nome, tb.texto, tb.nome);
                continue;
            }
            if (b > a && cruzam)
                r << QStringLiteral("%1: \"%2\" (%3) over \"%4\" (%5)").arg(onde, ta.texto, ta.nome, tb.texto, tb.nome);
            else if (tb.x0 >= ta.x1 && (!vizinho || tb.x0 < vizinho->x0))
                vizinho = &tb;
        }
        if (!vizinho)
            continue;
        // A number reads with the one word after it: its unit ("46 Kg"); the next number of a row
        // (an axis, a table) is no unit.
        static const QRegularExpression numero(QStringLiteral("^-?[0-9][0-9.,/ ]*$"));
        const bool unidade = numero.match(ta.texto.trimmed()).hasMatch() && !vizinho->texto.trimmed().contains(QLatin1Char(' ')) &&
                             !numero.match(vizinho->texto.trimmed()).hasMatch();
        // On a canvas, a text reads with the figure after it: a caption and its price ("R$ 300,00").
        static const QRegularExpression figura(QStringLiteral("^([A-Z]{0,3}\\$|[A-Z]{3})? ?-?[0-9]"));
        const bool juntos = (ta.legenda && !vizinho->legenda) || unidade ||
                            (ta.semPapel && figura.match(vizinho->texto.trimmed()).hasMatch()) || ta.texto.trimmed().endsWith(QLatin1Char(':')) ||
                            vizinho->texto.trimmed().startsWith(QLatin1Char(':'));
        const double folga = vizinho->x0 - ta.x1;
        if (folga < (juntos ? kFolgaLegenda : kFolgaLeiaute) - 0.05)
            r << QStringLiteral("%1: \"%2\" (%3) touches \"%4\" (%5): %6 mm apart")
                     .arg(onde, ta.texto, ta.nome, vizinho->texto, vizinho->nome, mm(folga));
    }
    return r;
}

// A banded page: its texts, labels and memos, measured with `m`, and its frames.
inline QStringList faltasDeLeiaute(const relatorio::Pagina& p, const relatorio::Medidor& m, const QString& onde)
{
    using relatorio::TipoItem;
    std::vector<CaixaLeiaute> textos;
    std::vector<QuadroLeiaute> quadros;
    for (const relatorio::ItemPosto& i : p.itens) {
        if (i.tipo == TipoItem::Quadro && !i.preenchido) {
            quadros.push_back({i.nome, i.x, i.y, i.x + i.largura, i.y + i.altura});
            continue;
        }
        if ((i.tipo != TipoItem::Rotulo && i.tipo != TipoItem::Texto && i.tipo != TipoItem::Memo) ||
            i.texto.trimmed().isEmpty())
            continue;
        const QStringList linhas = i.texto.split(QLatin1Char('\n'));
        double w = 0;
        for (const QString& l : linhas) {
            QString t = l;
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            w = std::max(w, m.largura(t, i.fonte));
        }
        double x = i.x;
        if (i.largura > 0 && i.alinhamento == relatorio::Alinhamento::Direita)
            x = i.x + i.largura - w;
        else if (i.largura > 0 && i.alinhamento == relatorio::Alinhamento::Centro)
            x = i.x + (i.largura - w) / 2;
        // Leading blanks take no ink.
        const QString primeira = linhas.first();
        int brancos = 0;
        while (brancos < primeira.size() && primeira.at(brancos) == QLatin1Char(' '))
            ++brancos;
        const double recuo = brancos > 0 ? m.largura(primeira.left(brancos), i.fonte) : 0.0;
        const double passo = i.alturaLinha > 0 ? i.alturaLinha : m.alturaLinha(i.fonte);
        const double em = i.fonte.pontos * 25.4 / 72.0;
        textos.push_back({i.nome, i.texto, i.tipo == TipoItem::Rotulo, false, x + recuo, i.y, x + w, i.y + passo * double(linhas.size() - 1) + em, em});
    }
    return faltasDeLeiaute(textos, quadros, relatorio::larguraPagina(p.papel, p.paisagem),
                           relatorio::alturaPagina(p.papel, p.paisagem), 10.0, onde);
}

// A page drawn on the printer canvas (600-dpi units), its texts measured with `medida`: the
// rectangles it draws are its frames. `fora`, when given, leaves out the texts that begin inside
// that rectangle (a chart drawn by its own routine) and the rectangles inside it.
inline QStringList faltasDeLeiaute(const curvas::CanvasGravador& g, const curvas::CanvasGravador::Medida& medida,
                                   const QString& onde, const std::optional<curvas::Retangulo>& fora = {})
{
    using curvas::CanvasGravador;
    constexpr double kMm = 25.4 / 600.0;
    const auto emFora = [&fora](int x, int y) {
        return fora && x >= fora->left && x <= fora->right && y >= fora->top && y <= fora->bottom;
    };
    std::vector<CaixaLeiaute> textos;
    std::vector<QuadroLeiaute> quadros;
    for (const CanvasGravador::Comando& c : g.comandos()) {
        if (c.tipo == CanvasGravador::Tipo::Retangulo) {
            const bool interno = fora && emFora(c.ox1, c.oy1) && emFora(c.ox2, c.oy2) &&
                                 !(c.ox1 == fora->left && c.oy1 == fora->top);
            if (!interno)
                quadros.push_back({QStringLiteral("rectangle (%1, %2)").arg(c.ox1).arg(c.oy1),
                                   std::min(c.ox1, c.ox2) * kMm, std::min(c.oy1, c.oy2) * kMm,
                                   std::max(c.ox1, c.ox2) * kMm, std::max(c.oy1, c.oy2) * kMm});
            continue;
        }
        if (c.tipo != CanvasGravador::Tipo::Texto || c.texto.trimmed().isEmpty() || emFora(c.ox1, c.oy1))
            continue;
        QString t = c.texto;
        int brancos = 0;
        while (brancos < t.size() && t.at(brancos) == QLatin1Char(' '))
            ++brancos;
        const double recuo = brancos > 0 ? medida(t.left(brancos), c.estado) : 0.0;
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        const double w = medida(t, c.estado);
        const double em = c.estado.tamanhoFonte * 600.0 / 72.0;
        textos.push_back({QStringLiteral("(%1, %2)").arg(c.ox1).arg(c.oy1), c.texto, false, true, (c.ox1 + recuo) * kMm, c.oy1 * kMm,
                          (c.ox1 + w) * kMm, (c.oy1 + em) * kMm, em * kMm});
    }
    // The canvas's origin is the printable area's corner: no margin of its own.
    return faltasDeLeiaute(textos, quadros, 4800 * kMm, 6900 * kMm, 0.0, onde);
}

} // namespace vortiga::teste
