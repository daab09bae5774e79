#pragma once
// Small drawing steps shared by the printed sheets (internal to the sheet routines).
#include "curves/Canvas.h"
#include "curves/Grafico.h"

#include <QString>

#include <cstddef>
#include <limits>
#include <vector>

namespace vortiga::curvas::folha {

inline void caneta(Canvas& tela, int largura, int cor, EstiloCaneta estilo = EstiloCaneta::Solido)
{
    tela.defineLarguraCaneta(largura);
    tela.defineCorCaneta(cor);
    tela.defineEstiloCaneta(estilo);
}

inline void traco(Canvas& tela, int x1, int y1, int x2, int y2)
{
    tela.moveTo(x1, y1);
    tela.lineTo(x2, y2);
}

inline void traco(Canvas& tela, const Traco& t) { traco(tela, t.de.x, t.de.y, t.ate.x, t.ate.y); }

inline void tracos(Canvas& tela, const std::vector<Traco>& ts)
{
    for (const Traco& t : ts)
        traco(tela, t);
}

// Each piece with at least two points as one connected line.
inline void polilinhas(Canvas& tela, const std::vector<Polilinha>& ls)
{
    for (const Polilinha& l : ls) {
        if (l.size() < 2)
            continue;
        tela.moveTo(l.front().x, l.front().y);
        for (std::size_t i = 1; i < l.size(); ++i)
            tela.lineTo(l[i].x, l[i].y);
    }
}

inline void rotulos(Canvas& tela, const std::vector<Rotulo>& rs)
{
    for (const Rotulo& r : rs)
        tela.texto(r.pos.x, r.pos.y, QString::fromStdString(r.texto));
}

// The two strokes of an operating-point marker, from the point left-down and down.
inline void tracosMarcador(Canvas& tela, Pixel p)
{
    traco(tela, p.x, p.y, p.x - 100, p.y + 50);
    traco(tela, p.x, p.y, p.x, p.y + 100);
}

// An operating-point marker: its strokes and its letter, moved from the point by `deslocamentoLetra`.
inline void desenhaMarcador(Canvas& tela, Pixel p, const QString& letra, Pixel deslocamentoLetra)
{
    tracosMarcador(tela, p);
    tela.texto(p.x + deslocamentoLetra.x, p.y + deslocamentoLetra.y, letra);
}

// Room a sheet leaves between two of its texts: side by side on a line (3,4 mm: the numbers of an
// axis, a caption beside a legend read apart), and one line above the other.
inline constexpr int kFolgaLado = 80;
inline constexpr int kFolgaLinhas = 10;

// A text's box on a sheet (undivided printer units): as wide as the canvas measures it, one em
// (the font's size) high.
struct CaixaTexto {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Whether `o` stands closer to it than the room between texts: sharing a line, less than
    // kFolgaLado apart; one above the other, less than kFolgaLinhas.
    bool encontra(const CaixaTexto& o) const;
};

// The way a text moves when it would meet a text written before it.
enum class Desvio { Nenhum, Direita, Abaixo };

// The texts of a sheet as it writes them, so that a text written after them stands clear of them
// whatever the language, the unit standard or the figures make them: a caption beside a legend,
// the letter of one point beside the other's, the numbers of an axis.
class Escritos {
public:
    explicit Escritos(Canvas& tela) : tela_(tela) {}
    // Writes `t` with its top-left corner at (x, y) in the canvas's current font, of `pontos`
    // points, and keeps its box. With a `desvio`, a text whose box would meet one kept moves that
    // way, past it, until it meets none.
    void escreve(int x, int y, const QString& t, int pontos, Desvio desvio = Desvio::Nenhum);
    // The numbers of a column (an axis), each at its place; one that would end past `fim` (where
    // the axis's grid lines begin) moves left to end there.
    void numeros(const std::vector<Rotulo>& rs, int pontos, int fim = std::numeric_limits<int>::max());
    // The numbers of a row (an axis, left to right): all of them, or every 2nd, 5th, 10th ... from
    // the first, as few left out as lets each stand clear of the next.
    void numerosEmLinha(const std::vector<Rotulo>& rs, int pontos);
    const std::vector<CaixaTexto>& caixas() const { return caixas_; }

private:
    CaixaTexto caixa(int x, int y, const QString& t, int pontos) const;
    Canvas& tela_;
    std::vector<CaixaTexto> caixas_;
};

} // namespace vortiga::curvas::folha
