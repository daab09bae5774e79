#pragma once
// Reads a printed page as a reader of its language does: every number on it must be written in the
// page's number format (an English page writes "1,234.5", a Portuguese or Spanish one "1.234,5"),
// and every unit stands beside a figure ("15 m"), never alone, after a caption over a blank, or
// after a text ("6 LEADS V"). Banded pages (data sheets, reports) and pages drawn on the printer
// canvas (the simplified proposal, the curve sheets) alike.
#include "curves/Canvas.h"
#include "documents/Relatorio.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vortiga::teste {

// The numbers of a text that a reader of `idioma` (0 Portuguese, 1 Spanish, 2 English) would read
// otherwise than they were meant: a decimal comma on an English page ("164,00", "0,5"), a decimal
// point on a Portuguese one ("164.00"), both marks in the other language's order ("1.234,50" on an
// English page), or thousands groups that are no groups ("1,5,00"). A number whose separator could
// be either (one thousands group: "1,500" in English) reads as the page's.
inline QStringList numerosForaDoFormato(const QString& texto, int idioma)
{
    const bool ingles = idioma == 2;
    const QChar decimal = ingles ? QLatin1Char('.') : QLatin1Char(',');
    const QChar milhar = ingles ? QLatin1Char(',') : QLatin1Char('.');
    // A run of digits and marks between two digits.
    static const QRegularExpression numero(QStringLiteral("\\d+(?:[.,]\\d+)*"));
    QStringList r;
    auto it = numero.globalMatch(texto);
    while (it.hasNext()) {
        const QString n = it.next().captured(0);
        if (!n.contains(QLatin1Char('.')) && !n.contains(QLatin1Char(',')))
            continue;
        // The decimals: after the last mark of the page's decimal kind, when there is one.
        const qsizetype d = n.lastIndexOf(decimal);
        const QString inteira = d < 0 ? n : n.left(d);
        const QString decimais = d < 0 ? QString() : n.mid(d + 1);
        bool bom = !decimais.contains(milhar) && !decimais.contains(decimal);
        if (bom && inteira.contains(milhar)) {
            // Thousands groups: the first of one to three digits, not starting with 0, then groups of three.
            const QStringList grupos = inteira.split(milhar);
            bom = !grupos.first().isEmpty() && grupos.first().size() <= 3 && grupos.first().at(0) != QLatin1Char('0');
            for (qsizetype i = 1; bom && i < grupos.size(); ++i)
                bom = grupos.at(i).size() == 3;
        }
        if (bom && inteira.contains(decimal))
            bom = false;
        if (!bom)
            r << n;
    }
    return r;
}

// The units the pages print beside their figures (as printed, in any of the three languages).
inline bool ehUnidadeImpressa(const QString& texto)
{
    static const QSet<QString> unidades{
        QStringLiteral("m"),      QStringLiteral("m3/h"),   QStringLiteral("m³/h"),    QStringLiteral("l/s"),
        QStringLiteral("gpm"),    QStringLiteral("GPM"),    QStringLiteral("ft"),      QStringLiteral("kgf/cm2"),
        QStringLiteral("kgf/cm²"), QStringLiteral("psi"),   QStringLiteral("bar"),     QStringLiteral("kPa"),
        QStringLiteral("cv"),     QStringLiteral("CV"),     QStringLiteral("HP"),      QStringLiteral("hp"),
        QStringLiteral("kW"),     QStringLiteral("V"),      QStringLiteral("A"),       QStringLiteral("Hz"),
        QStringLiteral("rpm"),    QStringLiteral("mm"),     QStringLiteral("Kg"),      QStringLiteral("kg"),
        QStringLiteral("°C"),     QStringLiteral("C"),      QStringLiteral("%"),       QStringLiteral("Cst"),
        QStringLiteral("cSt"),    QStringLiteral("cst"),    QStringLiteral("SSU"),     QStringLiteral("t/m3"),
        QStringLiteral("t/h"),    QStringLiteral("m/s"),    QStringLiteral("l/min"),   QStringLiteral("g/m³"),
        QStringLiteral("kg·m²"),  QStringLiteral("lb/ft³"), QStringLiteral("Kgf/dm3"), QStringLiteral("Kg/dm3"),
        QStringLiteral("kgf/dm³"), QStringLiteral("mcl"),   QStringLiteral("ppm"),     QStringLiteral("mícrons"),
        QStringLiteral("microns"), QStringLiteral("Pol"),   QStringLiteral("h/dia"),   QStringLiteral("h/day"),
        QStringLiteral("L"),      QStringLiteral("in"),     QStringLiteral("lb/h"),    QStringLiteral("t/d")};
    return unidades.contains(texto.trimmed());
}

// A figure a unit may follow: a number, or numbers joined by "/" ("165/160", "1.1/2", "12 / 15").
inline bool ehFiguraImpressa(const QString& texto)
{
    static const QRegularExpression figura(
        QStringLiteral("^[-+]?\\d[\\d.,]*(\\s*/\\s*[-+]?\\d[\\d.,]*)*$"));
    return figura.match(texto.trimmed()).hasMatch();
}

// A text of a page and the box it prints in (mm from the paper's corner).
struct TextoImpresso {
    QString texto;
    double x0 = 0, y0 = 0, x1 = 0, altura = 0;
    bool grafico = false; // in a chart: an axis caption ("%", "Q = gpm") or a point's letter stands alone
};

// The texts of a banded page, measured with `m`.
inline std::vector<TextoImpresso> textosImpressos(const relatorio::Pagina& p, const relatorio::Medidor& m)
{
    using relatorio::TipoItem;
    std::vector<TextoImpresso> r;
    for (const relatorio::ItemPosto& i : p.itens) {
        if ((i.tipo != TipoItem::Rotulo && i.tipo != TipoItem::Texto && i.tipo != TipoItem::Memo) ||
            i.texto.trimmed().isEmpty())
            continue;
        double w = 0;
        for (const QString& l : i.texto.split(QLatin1Char('\n')))
            w = std::max(w, m.largura(l.trimmed(), i.fonte));
        double x = i.x;
        if (i.largura > 0 && i.alinhamento == relatorio::Alinhamento::Direita)
            x = i.x + i.largura - w;
        else if (i.largura > 0 && i.alinhamento == relatorio::Alinhamento::Centro)
            x = i.x + (i.largura - w) / 2;
        r.push_back({i.texto, x, i.y, x + w, i.fonte.pontos * 25.4 / 72.0});
    }
    return r;
}

// A measure of a text on the printer canvas about as wide as it prints (half an em a character):
// enough to tell which text stands left of a unit where the printer's own measure is not at hand.
inline int medidaAproximada(const QString& t, const curvas::Canvas::Estado& e)
{
    return int(double(t.size()) * e.tamanhoFonte * 600.0 / 72.0 * 0.5);
}

// The texts of a page drawn on the printer canvas, measured with `medida`; those that begin inside
// one of the rectangles of `graficos` (the charts) are marked so.
inline std::vector<TextoImpresso> textosImpressos(const curvas::CanvasGravador& g, const curvas::CanvasGravador::Medida& medida,
                                                 const std::vector<curvas::Retangulo>& graficos = {})
{
    constexpr double kMm = 25.4 / 600.0;
    std::vector<TextoImpresso> r;
    for (const curvas::CanvasGravador::Comando& c : g.comandos()) {
        if (c.tipo != curvas::CanvasGravador::Tipo::Texto || c.texto.trimmed().isEmpty())
            continue;
        const bool grafico = std::any_of(graficos.begin(), graficos.end(), [&c](const curvas::Retangulo& q) {
            return c.ox1 >= q.left && c.ox1 <= q.right && c.oy1 >= q.top && c.oy1 <= q.bottom;
        });
        QString t = c.texto;
        int brancos = 0;
        while (brancos < t.size() && t.at(brancos) == QLatin1Char(' '))
            ++brancos;
        const double recuo = brancos > 0 ? medida(t.left(brancos), c.estado) : 0.0;
        const double w = medida(t.trimmed(), c.estado);
        r.push_back({c.texto, (c.ox1 + recuo) * kMm, c.oy1 * kMm, (c.ox1 + recuo + w) * kMm,
                     c.estado.tamanhoFonte * 25.4 / 72.0, grafico});
    }
    return r;
}

// What a reader of `idioma` misreads on a page: numbers in another format, and units that stand
// beside no figure (the nearest text to their left on their line, within 50 mm, is no figure, or
// there is none), or that end a text whose word before them is no figure ("6 LEADS CV"; an axis
// caption "H = ft" names its unit). A chart's texts are read for their numbers only.
inline QStringList faltasDeNumeros(const std::vector<TextoImpresso>& textos, int idioma, const QString& onde)
{
    QStringList r;
    for (const TextoImpresso& t : textos)
        for (const QString& n : numerosForaDoFormato(t.texto, idioma))
            r << QStringLiteral("%1: \"%2\" in \"%3\" is not in the page's number format").arg(onde, n, t.texto);
    for (const TextoImpresso& u : textos) {
        if (u.grafico)
            continue;
        const QString texto = u.texto.trimmed();
        if (ehUnidadeImpressa(texto)) {
            const TextoImpresso* antes = nullptr;
            for (const TextoImpresso& o : textos) {
                if (&o == &u || o.x1 > u.x0 + 0.5 || u.x0 - o.x1 > 50.0)
                    continue;
                const double dy = std::min(o.y0 + o.altura, u.y0 + u.altura) - std::max(o.y0, u.y0);
                if (dy <= std::min(o.altura, u.altura) / 3)
                    continue;
                if (!antes || o.x1 > antes->x1)
                    antes = &o;
            }
            if (!antes)
                r << QStringLiteral("%1: unit \"%2\" beside nothing").arg(onde, texto);
            else if (!ehFiguraImpressa(antes->texto))
                r << QStringLiteral("%1: unit \"%2\" beside \"%3\", no figure").arg(onde, texto, antes->texto.trimmed());
            continue;
        }
        // A unit ending a text: the word before it must be a figure.
        const QStringList palavras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (palavras.size() >= 2 && ehUnidadeImpressa(palavras.last()) && palavras.last().size() > 1 &&
            !ehFiguraImpressa(palavras.at(palavras.size() - 2)) && !palavras.at(palavras.size() - 2).endsWith(QLatin1Char(':')) &&
            palavras.at(palavras.size() - 2) != QLatin1String("="))
            r << QStringLiteral("%1: unit \"%2\" after \"%3\", no figure").arg(onde, palavras.last(), texto);
    }
    return r;
}

} // namespace vortiga::teste
