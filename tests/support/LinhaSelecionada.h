#pragma once
// The line the selected-pump form saves for a pump a selection run accepted, and the viscous line
// the core and form tests of the pages print; the texts a drawing writes on one row.
#include "curves/Canvas.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "text/Texto.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::teste {

// The line of item 1 of proposal `numero` (version 0) for the pump `c` the run `r` accepted at the
// duty `e`, as the selected-pump form fills it: the duty as typed, the run's factors, one pump, by
// the administrator. The caller sets what its line has besides (liquid, family, powers, nozzles).
inline propostas::LinhaSelecao linhaSelecionada(const QString& numero, const hidraulica::EntradaSelecao& e,
                                                const hidraulica::ResultadoSelecao& r, const hidraulica::Candidato& c)
{
    propostas::LinhaSelecao l;
    l.autor = kAdministrador;
    l.numero = numero;
    l.versao = QStringLiteral("0");
    l.item = QStringLiteral("1");
    l.padraoUnitario = e.padraoUnitario;
    l.combMatl = e.combMatl;
    l.qtdBombas = QStringLiteral("1");
    l.frequencia = e.frequencia;
    l.temperatura = e.temperatura;
    l.densidade = e.densidade;
    l.viscosidade = e.viscosidade;
    l.vazao = e.vazao;
    l.altura = e.altura;
    l.pressaoSuccao = e.pressaoSuccao;
    l.npshDisponivel = e.npshDisponivel;
    l.rotacao = e.rotacao;
    l.combMatlBomba = e.combMatl;
    l.candidato = c;
    l.fatoresViscosidade = r.Fatores_Viscosidade;
    l.vazaoCorrigida = r.Vazao_Corrigida;
    l.pFator = r.Fatores_Unidade_.P_Fator;
    return l;
}

// What gravaLinhaViscosa saved: the pump it chose, or why nothing was saved.
struct LinhaViscosa {
    std::optional<hidraulica::Candidato> candidato;
    QString falha;
};

// A horizontal line the selection makes for a viscous liquid (oil, 60 cSt, density 0,9) at
// 100 m³/h and 50 m, typed in the unit standard `padrao` whose flow and head factors are `qF` and
// `hF`, saved as item 1 (tag "B-101 A/B", two pumps) of a new proposal `numero` of that standard:
// its chart captions both points, its pages print the correction factors.
inline LinhaViscosa gravaLinhaViscosa(const QSqlDatabase& d, const QString& numero, const QString& padrao, double qF,
                                      double hF)
{
    PropostaDeTeste proposta;
    proposta.numero = numero;
    proposta.padrao = padrao;
    proposta.insere(d);
    hidraulica::EntradaSelecao e =
        pontoDeServico(QStringLiteral("WQB-ETA"), QStringLiteral("FF"), formataNumero(100 / qF), formataNumero(50 / hF));
    e.padraoUnitario = padrao;
    e.npshDisponivel = formataNumero(10 / hF);
    e.viscosidade = QStringLiteral("60");
    const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(d, e);
    const auto aceitos = r.aceitos();
    if (!r.ok || aceitos.empty())
        return {std::nullopt, r.mensagem.texto()};
    const hidraulica::Candidato& c = *aceitos.front();
    propostas::LinhaSelecao l = linhaSelecionada(numero, e, r, c);
    l.tag = QStringLiteral("B-101 A/B");
    l.qtdBombas = QStringLiteral("2");
    l.liquido = QStringLiteral("ÓLEO");
    l.densidade = QStringLiteral("0,9");
    l.tipoDatasheet = QStringLiteral("H");
    l.potenciaConsumida = formataNumero(c.potencia, 1);
    l.motorRecomendado = formataNumero(c.potencia * 1.2, 2);
    if (const auto falha = propostas::gravaLinhaSelecao(d, l))
        return {std::nullopt, falha->mensagem()};
    return {c, QString()};
}

// The texts a drawing writes on the row at `y` (its texts' tops), left of `antesDe`, in the order of
// their places.
inline QStringList textosDaLinha(const curvas::CanvasGravador& g, int y, int antesDe = INT_MAX)
{
    std::vector<std::pair<int, QString>> t;
    for (const auto& c : g.comandos())
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.oy1 == y && c.ox1 < antesDe)
            t.emplace_back(c.ox1, c.texto);
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList r;
    for (const auto& [x, texto] : t)
        r << texto;
    return r;
}

} // namespace vortiga::teste
