#pragma once
// Small builders of the submersible editors' screens.
#include "manual/Linha.h"

#include <vector>

namespace vortiga::manual::submersivel::tela {

inline Controle edit(const QString& nome, const QString& rotulo, int maxLen = 0, const QString& unidade = {},
                     const QString& nomeUnidade = {})
{
    Controle c;
    c.nome = nome;
    c.tipo = TipoControle::Edit;
    c.rotulo = rotulo;
    c.maxLen = maxLen;
    c.unidade = unidade;
    c.nomeUnidade = nomeUnidade;
    return c;
}

// A construction-data edit: shown, never typed in.
inline Controle fixo(const QString& nome, const QString& rotulo)
{
    Controle c = edit(nome, rotulo);
    c.fixoDesabilitado = true;
    return c;
}

inline Controle combo(const QString& nome, const QString& rotulo, const QStringList& itens, bool ordenado, int maxLen,
                      const QString& unidade = {})
{
    Controle c;
    c.nome = nome;
    c.tipo = TipoControle::Combo;
    c.rotulo = rotulo;
    c.itens = itens;
    c.ordenado = ordenado;
    c.maxLen = maxLen;
    c.unidade = unidade;
    return c;
}

inline Controle posicao(const QString& nome)
{
    Controle c;
    c.nome = nome;
    c.tipo = TipoControle::ComboLista;
    c.itens = QStringList{QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    c.mesmaLinha = true;
    return c;
}

inline Controle caixa(const QString& nome, const QString& rotulo, bool reacao = true)
{
    Controle c;
    c.nome = nome;
    c.tipo = TipoControle::Caixa;
    c.rotulo = rotulo;
    c.temReacao = reacao;
    c.fixoDesabilitado = !reacao;
    return c;
}

inline Controle grupo(const QString& nome, const QString& rotulo, const QStringList& itens, int colunas = 1,
                      bool reacao = false)
{
    Controle c;
    c.nome = nome;
    c.tipo = TipoControle::Grupo;
    c.rotulo = rotulo;
    c.itens = itens;
    c.colunas = colunas;
    c.temReacao = reacao;
    return c;
}

inline Controle mesma(Controle c)
{
    c.mesmaLinha = true;
    return c;
}

inline Controle direita(Controle c)
{
    c.colunaPagina = 1;
    return c;
}

using Controles = std::vector<Controle>;

inline Controles direita(Controles cs)
{
    for (Controle& c : cs)
        c.colunaPagina = 1;
    return cs;
}

inline void acrescenta(Controles& v, Controle c)
{
    v.push_back(std::move(c));
}

inline void acrescenta(Controles& v, const Controles& cs)
{
    v.insert(v.end(), cs.begin(), cs.end());
}

// Controls and runs of controls in tab order.
template <class... Partes>
Controles junta(const Partes&... partes)
{
    Controles v;
    (acrescenta(v, partes), ...);
    return v;
}

// The widths of the columns the fields are stored in.
inline constexpr int kDiametro = 10;  // FLANGE_*_DIAM_SUBVEL
inline constexpr int kNorma = 20;     // FLANGE_*_NORMA/CLASSE_SUBVEL
inline constexpr int kMaterial = 30;  // MATL_*_SUBVEL
inline constexpr int kAtributo = 80;  // CA1 .. CA15 of the scope rows
inline constexpr int kTensao = 10;    // SUBMERSIVEL.TENSAO_OPERACAO
inline constexpr int kLiquido = 60;   // LINHA_PROPOSTA.LIQUIDO_BOMBEAR
inline constexpr int kObservacao = 255;

// The sections both submersible screens (B and D) share.

// The screen's frame: letter, form and page control names, caption.
Descritor descritor(QChar letra, const QString& nomeForma, const QString& nomePaginas, const QString& titulo);
// A data page; leaving `ultimoCampo` shows the next page.
Pagina pagina(const QString& nome, const QString& titulo, Controles controles, const QString& primeiroCampo,
              const QString& ultimoCampo);

// Performance: liquid, flow and head (first on the page).
Controles liquidoVazaoAltura();
Controle temperatura();
Controle pesoEspecifico();
Controle rotacao();
Controle viscosidade();
// Performance: recommended motor and frequency (right column), then the remark (last on the page).
Controles motorFrequenciaObservacao();

// "Materiais": the combination and the body, impeller and shaft, then the materials in `mais`.
Pagina paginaMateriais(const Controles& mais = {});

// A nozzle: diameter (caption `rotulo`), standard, class and position of FLANGE_<peca>_*_SUBVEL.
Controles flange(const QString& peca, const QString& rotulo);
// The construction data from the catalogue, shown in the right column.
Controles dadosConstrutivos();

// "Escopo de Fornecimento" of `controles`.
Pagina paginaEscopo(Controles controles);
// The always-ticked pump and motor boxes.
Controles bombaMotor();
// Scope items with their attributes.
Controles cabo();
Controles mangueira();
// The starter (right column): make, then voltage and current, the power right after the make or
// last.
Controles chavePartida(bool potenciaAposMarca);
// The float switch (right column).
Controles chaveBoia();
// Painting, drawings and tests (right column, last on the page).
Controles pinturaDesenhosTestes();

} // namespace vortiga::manual::submersivel::tela
