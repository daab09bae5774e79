/*
 * Draws lines, rectangles, text and pictures through a QPainter, from integer coordinates in
 * printer units that are scaled to the resolution of the device. The setters store pen, brush and
 * font in estado_ and at once apply them to the painter, except the font colour, which is read
 * when text is drawn. defineDivisor sets the scale used by the drawing and measuring calls, and
 * lineTo goes on from the position left by moveTo or the previous lineTo. medidaTela measures text
 * widths without a painter, using the same font construction.
 */
#include "print/Tela.h"

#include "print/Recursos.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace vortiga::impressao {

QSize tamanhoA4(Orientacao o)
{
    return o == Orientacao::Retrato ? QSize(kLarguraA4, kAlturaA4) : QSize(kAlturaA4, kLarguraA4);
}

QColor corDoSistema(int numero)
{
    // Red is the lowest byte and blue the third: 255 is pure red, 16711680 pure blue. Higher bits
    // are dropped, so -1 gives white.
    const unsigned n = static_cast<unsigned>(numero) & 0xFFFFFFu;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

// The inverse of corDoSistema; transparency is not kept.
int numeroDaCor(const QColor& cor)
{
    return cor.blue() * 65536 + cor.green() * 256 + cor.red();
}

Tela::Tela(QPainter& pintor, int divisor, Orientacao orientacao) : p_(pintor), orientacao_(orientacao)
{
    iniciaRecursosImpressao();
    if (QPaintDevice* d = p_.device()) {
        dpiX_ = d->logicalDpiX();
        dpiY_ = d->logicalDpiY();
    }
    // Needs the resolutions read above, and must come before the pen, whose width uses the scale.
    defineDivisor(divisor);
    p_.setRenderHint(QPainter::Antialiasing, false);
    aplicaCaneta();
    aplicaPincel();
    aplicaFonte();
    logotipo_ = logotipoPadrao();
}

void Tela::defineDivisor(int divisor)
{
    // At least 1, since a scale of zero would collapse the drawing and make tamanhoTexto divide by
    // zero.
    divisor_ = divisor < 1 ? 1 : divisor;
    // Divided coordinates are the device units of a printer of 600 / divisor dpi (an ink-jet
    // printer of 300 dpi for the divisor 2), so the page keeps its size on paper.
    escalaX_ = dpiX_ * divisor_ / double(kDpiTela);
    escalaY_ = dpiY_ * divisor_ / double(kDpiTela);
    // The pen on the painter still has the width of the former scale.
    if (p_.isActive())
        aplicaCaneta();
}

QPoint Tela::paraDispositivo(int x, int y) const
{
    return QPoint(int(std::lround(paraDispX(x))), int(std::lround(paraDispY(y))));
}

void Tela::moveTo(int x, int y)
{
    posicao_ = QPoint(x, y);
    // A new path starts its dash pattern from the beginning.
    percorrido_ = 0;
}

void Tela::lineTo(int x, int y)
{
    const QPointF de(paraDispX(posicao_.x()), paraDispY(posicao_.y()));
    const QPointF ate(paraDispX(x), paraDispY(y));
    if (estado_.estiloCaneta == EstiloCaneta::TracoPonto) {
        // A curve is drawn as many short strokes: the dash pattern goes on from where the last
        // stroke left it instead of starting again at every stroke.
        QPen caneta = p_.pen();
        // Qt counts the dash offset in pen widths, while percorrido_ is in device pixels: 30
        // pixels travelled with a pen 3 wide give 10. The minimum of 1 avoids dividing by zero for
        // a pen of width 0.
        caneta.setDashOffset(percorrido_ / std::max(1.0, caneta.widthF()));
        p_.setPen(caneta);
        percorrido_ += std::hypot(ate.x() - de.x(), ate.y() - de.y());
    }
    p_.drawLine(de, ate);
    posicao_ = QPoint(x, y);
}

void Tela::retangulo(int x1, int y1, int x2, int y2)
{
    const QPoint a = paraDispositivo(x1, y1);
    const QPoint b = paraDispositivo(x2, y2);
    // Normalized, so the two corners may come in either order.
    p_.drawRect(QRect(a, b).normalized());
}

// `y` is the top of the text; Qt draws from the baseline, hence the ascent added below. A solid
// brush also fills the box behind the text.
void Tela::texto(int x, int y, const QString& t)
{
    const QPoint canto = paraDispositivo(x, y);
    const QFontMetricsF m(p_.font(), p_.device());
    if (estado_.estiloPincel == EstiloPincel::Solido)
        p_.fillRect(QRectF(canto, QSizeF(m.horizontalAdvance(t), m.height())), corDoSistema(estado_.corPincel));
    // The font colour replaces the pen only for this text; the restore brings the line pen back.
    p_.save();
    p_.setPen(corDoSistema(estado_.corFonte));
    p_.drawText(QPointF(canto.x(), canto.y() + m.ascent()), t);
    p_.restore();
}

// The result is in undivided units, rounded to a multiple of the divisor. On a 1200 dpi device
// with divisor 2 the scale is 4, so 1000 pixels give 250, returned as 500.
QSize Tela::tamanhoTexto(const QString& t) const
{
    const QFontMetricsF m(p_.font(), p_.device());
    return QSize(int(std::lround(m.horizontalAdvance(t) / escalaX_)) * divisor_,
                 int(std::lround(m.height() / escalaY_)) * divisor_);
}

void Tela::copiaEsticada(int x1, int y1, int x2, int y2, const QImage& figura)
{
    if (figura.isNull())
        return;
    // The picture fills the whole box, whatever its own proportions.
    const QRect destino = QRect(paraDispositivo(x1, y1), paraDispositivo(x2, y2)).normalized();
    p_.drawImage(QRectF(destino.topLeft(), QSizeF(destino.width(), destino.height())), figura);
}

void Tela::logotipo(int x1, int y1, int x2, int y2) { copiaEsticada(x1, y1, x2, y2, logotipo_); }

void Tela::logotipoNatural(int x, int y)
{
    if (logotipo_.isNull())
        return;
    // One picture pixel per device unit of the printer the divisor stands for.
    const QPoint canto = paraDispositivo(x, y);
    // On a 600 dpi device with divisor 2, a logo 100 pixels wide covers 200 device pixels, a third
    // of an inch.
    p_.drawImage(QRectF(canto, QSizeF(logotipo_.width() * escalaX_, logotipo_.height() * escalaY_)), logotipo_);
}

QImage logotipoPadrao()
{
    // The resources must be registered before the static picture is first loaded, since that load
    // happens only once.
    iniciaRecursosImpressao();
    static const QImage figura(QStringLiteral(":/impressao/logotipo.png"));
    return figura;
}

void Tela::defineLarguraCaneta(int largura)
{
    // Zero is allowed: Qt draws such a pen one device pixel wide at any scale.
    estado_.larguraCaneta = largura < 0 ? 0 : largura;
    aplicaCaneta();
}

void Tela::defineCorCaneta(int numero)
{
    estado_.corCaneta = numero;
    aplicaCaneta();
}

void Tela::defineEstiloCaneta(EstiloCaneta estilo)
{
    estado_.estiloCaneta = estilo;
    aplicaCaneta();
}

void Tela::defineCorPincel(int numero)
{
    estado_.corPincel = numero;
    aplicaPincel();
}

void Tela::defineEstiloPincel(EstiloPincel estilo)
{
    estado_.estiloPincel = estilo;
    aplicaPincel();
}

void Tela::defineNomeFonte(const QString& nome)
{
    estado_.nomeFonte = nome;
    aplicaFonte();
}

void Tela::defineTamanhoFonte(int pontos)
{
    // QFont does not accept a point size of zero or less.
    estado_.tamanhoFonte = pontos < 1 ? 1 : pontos;
    aplicaFonte();
}

void Tela::defineEstiloFonte(int estilo)
{
    estado_.estiloFonte = estilo;
    aplicaFonte();
}

void Tela::defineCorFonte(int numero) { estado_.corFonte = numero; }

// Builds the whole pen anew from estado_, which also clears a dash offset left by lineTo.
void Tela::aplicaCaneta()
{
    // The width is a printer length, not a coordinate: it follows the device resolution only.
    QPen caneta(corDoSistema(estado_.corCaneta));
    caneta.setWidthF(estado_.larguraCaneta * escalaX_);
    caneta.setStyle(estado_.estiloCaneta == EstiloCaneta::TracoPonto ? Qt::DashDotLine : Qt::SolidLine);
    // Flat caps end strokes and dashes exactly at their length, without half a pen width added.
    caneta.setCapStyle(Qt::FlatCap);
    caneta.setJoinStyle(Qt::MiterJoin);
    p_.setPen(caneta);
}

void Tela::aplicaPincel()
{
    if (estado_.estiloPincel == EstiloPincel::Solido)
        p_.setBrush(corDoSistema(estado_.corPincel));
    else
        p_.setBrush(Qt::NoBrush);
}

void Tela::aplicaFonte() { p_.setFont(fonteDaTela(estado_)); }

// Shared by Tela and medidaTela, so text is measured with the font it is drawn with. The style is
// a set of bits that may be combined.
QFont fonteDaTela(const curvas::Canvas::Estado& e)
{
    QFont f(e.nomeFonte);
    f.setPointSize(e.tamanhoFonte);
    f.setBold(e.estiloFonte & Negrito);
    f.setItalic(e.estiloFonte & Italico);
    f.setUnderline(e.estiloFonte & Sublinhado);
    return f;
}

curvas::CanvasGravador::Medida medidaTela()
{
    return [](const QString& t, const curvas::Canvas::Estado& e) {
        // A device of 600 dots per inch: one dot is one printer unit.
        static const QImage dispositivo = [] {
            // The picture is never drawn on; it only carries the resolution for the font metrics.
            QImage i(8, 8, QImage::Format_RGB32);
            // Resolution is stored per metre: 600 / 0.0254 rounds to 23622, which reads back as
            // 600 dpi.
            const int ppm = int(std::lround(kDpiTela / 0.0254));
            i.setDotsPerMeterX(ppm);
            i.setDotsPerMeterY(ppm);
            return i;
        }();
        const QFontMetricsF m(fonteDaTela(e), &dispositivo);
        return int(std::lround(m.horizontalAdvance(t)));
    };
}

} // namespace vortiga::impressao
