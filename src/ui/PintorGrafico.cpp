/*
 * Draws ready-made chart geometry through a borrowed QPainter, adding no scaling of its own. Lines
 * go through traco, which uses whatever pen is set, and labels through texto, which replaces the
 * pen. So grade, eixoRendimento and marcador set their pen and finish their lines before writing
 * text.
 */
#include "ui/PintorGrafico.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace vortiga::ui {

namespace {
QPointF ponto(curvas::Pixel p) { return QPointF(p.x, p.y); }
} // namespace

PintorGrafico::PintorGrafico(QPainter& p) : p_(p)
{
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setBrush(Qt::NoBrush);
}

void PintorGrafico::traco(const curvas::Traco& t) { p_.drawLine(ponto(t.de), ponto(t.ate)); }

void PintorGrafico::texto(curvas::Pixel pos, const QString& t, const QColor& cor)
{
    p_.setPen(cor);
    const QFontMetrics fm(p_.font());
    // drawText takes the baseline, so the ascent is added to make pos the top of the text.
    p_.drawText(QPointF(pos.x, pos.y + fm.ascent()), t);
}

void PintorGrafico::grade(const curvas::GradeTela& g)
{
    p_.setPen(QPen(oliva(), 1));
    for (const auto& t : g.eixos)
        traco(t);
    for (const auto& t : g.verticais)
        traco(t);
    for (const auto& t : g.horizontais)
        traco(t);
    for (const auto& t : g.marcasVazao)
        traco(t);
    const QFontMetrics fm(p_.font());
    // Head numbers end just left of the head axis ticks, so that long numbers stay readable.
    for (const auto& r : g.numerosAltura) {
        const QString s = QString::fromStdString(r.texto);
        const int direita = r.pos.x + 15;
        // Starts at r.pos.x unless the text would then pass direita. With r.pos.x 10, direita is
        // 25: a width of 12 starts at 10, a width of 30 at -5.
        texto({std::min(r.pos.x, direita - fm.horizontalAdvance(s)), r.pos.y}, s, vermelho());
    }
    for (const auto& r : g.numerosVazao)
        texto(r.pos, QString::fromStdString(r.texto), vermelho());
}

void PintorGrafico::eixoRendimento(const curvas::GradeRendimento& g)
{
    p_.setPen(QPen(azul(), 2));
    traco(g.eixo);
    for (const auto& r : g.numeros)
        texto(r.pos, QString::fromStdString(r.texto), azul());
}

void PintorGrafico::curva(const std::vector<curvas::Polilinha>& pedacos, const QColor& cor, int largura)
{
    QPen pen(cor, largura);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p_.setPen(pen);
    // Pieces are drawn separately, so no line joins the end of one to the start of the next.
    for (const auto& l : pedacos) {
        QPolygonF poli;
        for (const auto& px : l)
            poli << ponto(px);
        p_.drawPolyline(poli);
    }
}

void PintorGrafico::marcador(const curvas::Marcador& m, const QString& letra)
{
    p_.setPen(QPen(preto(), 2));
    traco(m.esquerda);
    traco(m.abaixo);
    texto(m.letra, letra, preto());
}

} // namespace vortiga::ui
