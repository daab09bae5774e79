#pragma once
// Draws the GUI-free chart geometry (frame, grid, numbers, curves, markers, legend lines) with a
// QPainter. The painter may belong to a widget or, later, to a printer: the geometry is drawn in
// its own coordinates, and the caller sets any scaling on the painter beforehand.
#include "curves/Grafico.h"

#include <QColor>
#include <QString>
#include <vector>

class QPainter;

namespace vortiga::ui {

class PintorGrafico {
public:
    // Colours of the charts.
    static QColor oliva() { return QColor(128, 128, 0); }
    static QColor vermelho() { return QColor(255, 0, 0); }
    static QColor lima() { return QColor(0, 255, 0); }
    static QColor azul() { return QColor(0, 0, 255); }
    static QColor preto() { return QColor(0, 0, 0); }

    // Turns anti-aliasing on; the painter keeps its font.
    explicit PintorGrafico(QPainter& p);

    // Frame and grid (olive, width 1) with the head and flow numbers (red).
    void grade(const curvas::GradeTela& g);
    // Efficiency axis (blue, width 2) with its numbers (blue).
    void eixoRendimento(const curvas::GradeRendimento& g);
    // Polylines with a pen of that colour and width.
    void curva(const std::vector<curvas::Polilinha>& pedacos, const QColor& cor, int largura = 1);
    // An operating-point marker (black, width 2) with its letter.
    void marcador(const curvas::Marcador& m, const QString& letra);
    // A text with its top-left corner at `pos`.
    void texto(curvas::Pixel pos, const QString& t, const QColor& cor);
    void traco(const curvas::Traco& t);

private:
    QPainter& p_;
};

} // namespace vortiga::ui
