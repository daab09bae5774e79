#include "curves/Canvas.h"

namespace vortiga::curvas {

void CanvasGravador::lineTo(int x, int y)
{
    comandos_.push_back({Tipo::Linha, d(x_), d(y_), d(x), d(y), {}, estado_, x_, y_, x, y});
    x_ = x;
    y_ = y;
}

void CanvasGravador::retangulo(int x1, int y1, int x2, int y2)
{
    comandos_.push_back({Tipo::Retangulo, d(x1), d(y1), d(x2), d(y2), {}, estado_, x1, y1, x2, y2});
}

void CanvasGravador::texto(int x, int y, const QString& t)
{
    comandos_.push_back({Tipo::Texto, d(x), d(y), 0, 0, t, estado_, x, y, 0, 0});
}

void CanvasGravador::logotipo(int x1, int y1, int x2, int y2)
{
    comandos_.push_back({Tipo::Logotipo, d(x1), d(y1), d(x2), d(y2), {}, estado_, x1, y1, x2, y2});
}

void CanvasGravador::logotipoNatural(int x, int y)
{
    comandos_.push_back({Tipo::Logotipo, d(x), d(y), -1, -1, {}, estado_, x, y, -1, -1});
}

std::vector<QString> CanvasGravador::textos() const
{
    std::vector<QString> r;
    for (const Comando& c : comandos_)
        if (c.tipo == Tipo::Texto)
            r.push_back(c.texto);
    return r;
}

const CanvasGravador::Comando* CanvasGravador::textoIgual(const QString& t) const
{
    for (const Comando& c : comandos_)
        if (c.tipo == Tipo::Texto && c.texto == t)
            return &c;
    return nullptr;
}

std::vector<CanvasGravador::Comando> CanvasGravador::linhas(int cor, int largura) const
{
    std::vector<Comando> r;
    for (const Comando& c : comandos_)
        if (c.tipo == Tipo::Linha && c.estado.corCaneta == cor && (largura < 0 || c.estado.larguraCaneta == largura))
            r.push_back(c);
    return r;
}

} // namespace vortiga::curvas
