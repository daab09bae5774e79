/*
 * Places texts on a sheet and remembers the box of each one written, so later texts can be moved
 * clear of them. Columns and rows of numbers go through the same writing step, so their boxes
 * count as obstacles too. Widths come from the canvas, so its font must be set before each call.
 */
#include "curves/DesenhoFolha.h"

#include <algorithm>

namespace vortiga::curvas::folha {

bool CaixaTexto::encontra(const CaixaTexto& o) const
{
    const int lado = std::max(o.x0 - x1, x0 - o.x1);   // below 0: they overlap across
    const int linhas = std::max(o.y0 - y1, y0 - o.y1); // below 0: they share a line
    // On a shared line a gap of 50 units is a meeting and 80 is not.
    if (linhas < 0)
        return lado < kFolgaLado;
    return lado < 0 && linhas < kFolgaLinhas;
}

CaixaTexto Escritos::caixa(int x, int y, const QString& t, int pontos) const
{
    // 600 units per inch over 72 points per inch; multiplying first keeps precision, so 8 points
    // give 66.
    return {x, y, x + tela_.larguraTexto(t), y + pontos * 600 / 72};
}

void Escritos::escreve(int x, int y, const QString& t, int pontos, Desvio desvio)
{
    CaixaTexto c = caixa(x, y, t, pontos);
    // Each move takes the text past one box, so it meets each at most once.
    for (std::size_t passo = 0; desvio != Desvio::Nenhum && passo <= caixas_.size(); ++passo) {
        const auto outra = std::find_if(caixas_.begin(), caixas_.end(), [&c](const CaixaTexto& o) { return c.encontra(o); });
        if (outra == caixas_.end())
            break;
        if (desvio == Desvio::Direita)
            c = caixa(outra->x1 + kFolgaLado, c.y0, t, pontos);
        else
            c = caixa(c.x0, outra->y1 + kFolgaLinhas, t, pontos);
    }
    tela_.texto(c.x0, c.y0, t);
    caixas_.push_back(c);
}

void Escritos::numeros(const std::vector<Rotulo>& rs, int pontos, int fim)
{
    for (const Rotulo& r : rs) {
        const QString t = QString::fromStdString(r.texto);
        // With fim at 855, a text 100 wide placed at 800 starts at 755 instead.
        escreve(std::min(r.pos.x, fim - tela_.larguraTexto(t)), r.pos.y, t, pontos);
    }
}

void Escritos::numerosEmLinha(const std::vector<Rotulo>& rs, int pontos)
{
    std::vector<CaixaTexto> cs;
    cs.reserve(rs.size());
    for (const Rotulo& r : rs)
        cs.push_back(caixa(r.pos.x, r.pos.y, QString::fromStdString(r.texto), pontos));
    const auto cabem = [&cs](std::size_t k) {
        // Numbers 120 wide placed every 100 overlap at step 1; step 2 leaves a gap of exactly 80
        // and passes.
        for (std::size_t i = 0; i + k < cs.size(); i += k)
            if (cs[i + k].x0 - cs[i].x1 < kFolgaLado)
                return false;
        return true;
    };
    // Every 1st, 2nd, 5th, 10th ...: the numbers kept stay round ones; the first alone when none fits.
    std::size_t k = std::max<std::size_t>(cs.size(), 1);
    static constexpr std::size_t kPassos[] = {1, 2, 5, 10, 20, 50, 100};
    for (const std::size_t passo : kPassos)
        if (cabem(passo)) {
            k = passo;
            break;
        }
    for (std::size_t i = 0; i < rs.size(); i += k)
        escreve(rs[i].pos.x, rs[i].pos.y, QString::fromStdString(rs[i].texto), pontos);
}

} // namespace vortiga::curvas::folha
