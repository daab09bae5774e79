#pragma once
// Checks a laid-out page of a data sheet: every one-line caption and value, measured in the font
// it was set in, ends before the next item on its line (where that item's text begins: within its
// own box as it is aligned) and inside the innermost frame it lies in.
#include "documents/Relatorio.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vortiga::teste {

// What runs into something on `p`: "item runs into next" or "item leaves frame", one per fault.
inline QStringList textosQueInvadem(const relatorio::Pagina& p, const relatorio::Medidor& m = relatorio::Medidor())
{
    using relatorio::TipoItem;
    constexpr double kMesmaLinha = 2.0, kTolerancia = 0.05;
    QStringList faltas;
    for (const relatorio::ItemPosto& i : p.itens) {
        if ((i.tipo != TipoItem::Texto && i.tipo != TipoItem::Rotulo) ||
            i.alinhamento != relatorio::Alinhamento::Esquerda || i.texto.trimmed().isEmpty())
            continue;
        // A text broken over lines ends where its longest line does.
        double largura = 0;
        for (const QString& l : i.texto.split(QLatin1Char('\n')))
            largura = std::max(largura, m.largura(l, i.fonte));
        const double fim = i.x + largura;
        // Where a neighbour's text begins.
        const auto inicio = [&m](const relatorio::ItemPosto& o) {
            if (o.largura <= 0 || o.alinhamento == relatorio::Alinhamento::Esquerda)
                return o.x;
            double w = 0;
            for (const QString& l : o.texto.split(QLatin1Char('\n')))
                w = std::max(w, m.largura(l, o.fonte));
            const double folga = std::max(0.0, o.largura - w);
            return o.alinhamento == relatorio::Alinhamento::Direita ? o.x + folga : o.x + folga / 2;
        };
        for (const relatorio::ItemPosto& o : p.itens) {
            if (&o == &i || o.tipo == TipoItem::Quadro || o.tipo == TipoItem::Regua || o.texto.trimmed().isEmpty())
                continue;
            if (std::abs(o.y - i.y) < kMesmaLinha && o.x > i.x + 1.0 && fim > inicio(o) + kTolerancia)
                faltas << i.nome + QStringLiteral(" runs into ") + o.nome + QStringLiteral(" (\"") + i.texto +
                              QStringLiteral("\")");
        }
        const relatorio::ItemPosto* quadro = nullptr;
        for (const relatorio::ItemPosto& q : p.itens)
            if (q.tipo == TipoItem::Quadro && i.x >= q.x && i.x < q.x + q.largura && i.y >= q.y && i.y < q.y + q.altura &&
                (!quadro || q.largura * q.altura < quadro->largura * quadro->altura))
                quadro = &q;
        if (quadro && fim > quadro->x + quadro->largura + kTolerancia)
            faltas << i.nome + QStringLiteral(" leaves ") + quadro->nome + QStringLiteral(" (\"") + i.texto +
                          QStringLiteral("\")");
    }
    return faltas;
}

} // namespace vortiga::teste
