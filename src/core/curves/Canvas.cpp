/*
 * Records drawing calls as a list of commands, and lays out one header line of captions, values
 * and units on a canvas. Each recorded command copies the pen, brush and font state in force, so
 * state must be set before the drawing call it should affect. The line layout first places its
 * texts from left to right, then pulls the last field back if the line runs too long, and only
 * then writes.
 */
#include "curves/Canvas.h"

#include "documents/Valor.h"

#include <algorithm>

namespace vortiga::curvas {

void CanvasGravador::lineTo(int x, int y)
{
    // The pen position is held undivided, so both ends are divided here by the divisor now in
    // force; with divisor 2, x = 5 is recorded as 2.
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

int CanvasGravador::larguraTexto(const QString& t) const
{
    return medida_ ? medida_(t, estado_) : 0;
}

void CanvasGravador::logotipo(int x1, int y1, int x2, int y2)
{
    comandos_.push_back({Tipo::Logotipo, d(x1), d(y1), d(x2), d(y2), {}, estado_, x1, y1, x2, y2});
}

void CanvasGravador::logotipoNatural(int x, int y)
{
    // The corner -1, -1 marks the logo's own size and skips the division, since -1 / 2 would
    // become 0.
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

// The pointer goes into the command list, so a later drawing call may invalidate it.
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

void escreveLinhaCampos(Canvas& c, int y, const std::vector<CampoLinha>& campos, int limite)
{
    struct Posto {
        int x, largura;
        QString texto;
        int estilo;
        std::size_t campo;
        int fim() const { return x + largura; }
    };
    std::vector<Posto> postos;
    const auto poe = [&](int x, const QString& t, int estilo, std::size_t campo) {
        if (t.isEmpty())
            return;
        // The style comes before the measuring because the width depends on it. If the previous
        // text ends at 400, a text designed for 410 starts at 430.
        c.defineEstiloFonte(estilo);
        if (!postos.empty())
            x = std::max(x, postos.back().fim() + kFolgaTexto);
        postos.push_back({x, c.larguraTexto(t), t, estilo, campo});
    };
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const CampoLinha& f = campos[i];
        c.defineEstiloFonte(Normal);
        // With the value at 500, a caption 250 wide designed for 300 starts at 220.
        const int xLegenda = f.legenda.isEmpty() ? f.xLegenda
                                                 : std::min(f.xLegenda, f.xValor - kFolgaTexto - c.larguraTexto(f.legenda));
        poe(xLegenda, f.legenda, Normal, i);
        poe(f.xValor, f.valor, Negrito, i);
        // A unit only beside a figure: none after a text or a blank value. A figure written in the
        // unit's place (a value in the regular style, after no value) is no unit.
        if (documentos::ehFigura(f.valor) || (f.valor.isEmpty() && documentos::ehFigura(f.unidade)))
            poe(f.xUnidade, f.unidade, f.unidadeNegrito ? Negrito : Normal, i);
    }
    // The last field of a line that runs past the limit moves left, as far as the field before it allows.
    if (!postos.empty() && postos.back().fim() > limite) {
        // Steps back to the field's first text, so its caption, value and unit shift together.
        std::size_t primeiro = postos.size() - 1;
        while (primeiro > 0 && postos[primeiro - 1].campo == postos.back().campo)
            --primeiro;
        const int vago = primeiro > 0 ? postos[primeiro].x - postos[primeiro - 1].fim() - kFolgaTexto : postos[primeiro].x;
        // An overrun of 50 with only 40 free moves the field by 40, leaving it 10 past the limit.
        // The inner max keeps the clamp's bounds in order when the first text starts at a negative
        // x.
        const int recuo = std::clamp(postos.back().fim() - limite, 0, std::max(0, vago));
        for (std::size_t i = primeiro; i < postos.size(); ++i)
            postos[i].x -= recuo;
    }
    for (const Posto& p : postos) {
        c.defineEstiloFonte(p.estilo);
        c.texto(p.x, y, p.texto);
    }
    c.defineEstiloFonte(Normal);
}

} // namespace vortiga::curvas
