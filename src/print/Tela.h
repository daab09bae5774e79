#pragma once
// Printer canvas of the printed sheets. Sheets draw in printer units of a 600-dpi laser printer
// (A4 portrait is 4961 x 7016 units); every coordinate is divided, as a whole number cut towards
// zero, by the printer divisor (1 laser, 2 ink-jet) just before it is drawn; the divided value
// is a unit of a 600 / divisor dpi printer (300 dpi for the ink-jet), mapped to the resolution
// of the device behind the painter, so the page keeps its size on paper.
// The canvas draws on a page its caller opened; it opens, ends or aborts no job and starts no page.
#include "curves/Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace vortiga::impressao {

inline constexpr int kDpiTela = 600;     // printer units per inch
inline constexpr int kLarguraA4 = 4961;  // A4 portrait width in printer units
inline constexpr int kAlturaA4 = 7016;   // A4 portrait height in printer units

enum class Orientacao { Retrato, Paisagem };

// Page size in printer units for the orientation (undivided).
QSize tamanhoA4(Orientacao o);

// Colour from the system's number blue x 65536 + green x 256 + red, and back.
QColor corDoSistema(int numero);
int numeroDaCor(const QColor& cor);

// Named colour numbers, pen, brush and font styles of the sheets.
namespace cores = curvas::cores;
using curvas::EstiloCaneta;
using curvas::EstiloPincel;
using curvas::EstiloFonte;
using curvas::Normal;
using curvas::Negrito;
using curvas::Italico;
using curvas::Sublinhado;

class Tela : public curvas::Canvas {
public:
    // Draws through `pintor`, which must be active on its device. The canvas starts with a black
    // solid pen of width 1, a white solid brush and the font "Arial" of size 10, regular, and it
    // sets them on the painter.
    explicit Tela(QPainter& pintor, int divisor = 1, Orientacao orientacao = Orientacao::Retrato);

    int divisor() const override { return divisor_; }
    void defineDivisor(int divisor) override; // values below 1 count as 1
    // A coordinate as it reaches the device units: v div divisor (cut towards zero).
    int divide(int v) const { return v / divisor_; }
    // Undivided page size in printer units.
    QSize tamanhoPagina() const { return tamanhoA4(orientacao_); }
    Orientacao orientacao() const { return orientacao_; }
    // Device units per (divided) printer unit: device dpi x divisor / 600.
    double escala() const { return escalaX_; }
    // Device point of an undivided coordinate pair: divided, then mapped to the device.
    QPoint paraDispositivo(int x, int y) const;

    // Pen position and lines. The line ends at (x, y), which becomes the pen position.
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    QPoint posicao() const { return posicao_; } // undivided

    // Rectangle from corner (x1, y1) to corner (x2, y2): outline with the pen, inside with the
    // brush (nothing inside with the empty brush).
    void retangulo(int x1, int y1, int x2, int y2) override;

    // Text whose top-left corner is (x, y). With the solid brush the text's box is filled with the
    // brush colour first, as the printer canvas does; with the empty brush only the text is drawn.
    void texto(int x, int y, const QString& t) override;
    // Width and height of a text in undivided printer units for the current font.
    QSize tamanhoTexto(const QString& t) const;
    int larguraTexto(const QString& t) const override { return tamanhoTexto(t).width(); }

    // Copy of the whole picture stretched into the rectangle (x1, y1) to (x2, y2).
    void copiaEsticada(int x1, int y1, int x2, int y2, const QImage& figura);
    // The maker's logo (`logotipoPadrao()` unless replaced) stretched into a rectangle, or at its
    // own size: one picture pixel per device unit of the printer (600 dpi, or 300 for the ink-jet).
    void logotipo(int x1, int y1, int x2, int y2) override;
    void logotipoNatural(int x, int y) override;
    void defineLogotipo(const QImage& figura) { logotipo_ = figura; }

    // Pen: width in printer units (not divided), colour number, style.
    void defineLarguraCaneta(int largura) override;
    void defineCorCaneta(int numero) override;
    void defineEstiloCaneta(EstiloCaneta estilo) override;
    int larguraCaneta() const { return estado_.larguraCaneta; }
    int corCaneta() const { return estado_.corCaneta; }
    EstiloCaneta estiloCaneta() const { return estado_.estiloCaneta; }

    // Brush: colour number and style.
    void defineCorPincel(int numero) override;
    void defineEstiloPincel(EstiloPincel estilo) override;
    int corPincel() const { return estado_.corPincel; }
    EstiloPincel estiloPincel() const { return estado_.estiloPincel; }

    // Font: name, size in points, style flags; the font colour is a colour number.
    void defineNomeFonte(const QString& nome) override;
    void defineTamanhoFonte(int pontos) override;
    void defineEstiloFonte(int estilo) override;
    void defineCorFonte(int numero) override;
    QString nomeFonte() const { return estado_.nomeFonte; }
    int tamanhoFonte() const { return estado_.tamanhoFonte; }
    int estiloFonte() const { return estado_.estiloFonte; }
    int corFonte() const { return estado_.corFonte; }

    QPainter& pintor() { return p_; }

private:
    void aplicaCaneta();
    void aplicaPincel();
    void aplicaFonte();
    double paraDispX(int x) const { return divide(x) * escalaX_; }
    double paraDispY(int y) const { return divide(y) * escalaY_; }

    QPainter& p_;
    int divisor_ = 1;
    Orientacao orientacao_;
    double dpiX_ = kDpiTela;
    double dpiY_ = kDpiTela;
    double escalaX_ = 1.0;
    double escalaY_ = 1.0;
    QPoint posicao_;
    double percorrido_ = 0; // device length drawn since the last move (dash pattern)
    Estado estado_;
    QImage logotipo_;
};

// The font the canvas writes with in a font state.
QFont fonteDaTela(const curvas::Canvas::Estado& e);

// The measure of texts on a printer canvas of divisor 1 (undivided printer units), for a recorded
// page (curvas::CanvasGravador::defineMedida) to be laid out as it prints.
curvas::CanvasGravador::Medida medidaTela();

// The maker's logo shipped with the program.
QImage logotipoPadrao();

} // namespace vortiga::impressao
