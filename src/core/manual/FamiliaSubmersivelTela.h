#pragma once
// Small builders of the submersible editors' screens.
#include "manual/Linha.h"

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

// The widths of the columns the fields are stored in.
inline constexpr int kDiametro = 10;  // FLANGE_*_DIAM_SUBVEL
inline constexpr int kNorma = 20;     // FLANGE_*_NORMA/CLASSE_SUBVEL
inline constexpr int kMaterial = 30;  // MATL_*_SUBVEL
inline constexpr int kAtributo = 80;  // CA1 .. CA15 of the scope rows
inline constexpr int kTensao = 10;    // SUBMERSIVEL.TENSAO_OPERACAO
inline constexpr int kLiquido = 60;   // LINHA_PROPOSTA.LIQUIDO_BOMBEAR
inline constexpr int kObservacao = 255;

} // namespace vortiga::manual::submersivel::tela
