#pragma once
// Small drawing steps shared by the printed sheets (internal to the sheet routines).
#include "curves/Canvas.h"
#include "curves/Grafico.h"

#include <QString>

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

// An operating-point marker: two strokes from the point (left-down and down) and its letter,
// moved from the point by `deslocamentoLetra`.
inline void desenhaMarcador(Canvas& tela, Pixel p, const QString& letra, Pixel deslocamentoLetra)
{
    traco(tela, p.x, p.y, p.x - 100, p.y + 50);
    traco(tela, p.x, p.y, p.x, p.y + 100);
    tela.texto(p.x + deslocamentoLetra.x, p.y + deslocamentoLetra.y, letra);
}

} // namespace vortiga::curvas::folha
