#pragma once
// Helpers the engine-driven ("E") and submersa ("S") families share: building their descriptors,
// combo boxes that select only an item of their list, the stored rounding value and the scope
// rows of a check box.
#include "manual/Comum.h"
#include "manual/Gravacao.h"
#include "db/Sql.h"
#include "text/Texto.h"

#include <QSqlRecord>

#include <optional>

namespace vortiga::manual::es {

// An edit with its caption, the unit label behind it and the page column.
inline Controle edit(const char* nome, const char* rotulo, const char* unidade = "", const char* nomeUnidade = "",
                     int coluna = 0)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Edit;
    c.rotulo = QString::fromUtf8(rotulo);
    c.unidade = QString::fromUtf8(unidade);
    c.nomeUnidade = QLatin1String(nomeUnidade);
    c.colunaPagina = coluna;
    return c;
}

// A display-only edit (construction data read from the catalogue).
inline Controle fixo(const char* nome, const char* rotulo, int coluna = 0, bool mesmaLinha = false)
{
    Controle c = edit(nome, rotulo, "", "", coluna);
    c.fixoDesabilitado = true;
    c.mesmaLinha = mesmaLinha;
    return c;
}

// A check box; `reage` when its click runs a handler.
inline Controle caixa(const char* nome, const char* rotulo, bool reage, int coluna = 0)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = TipoControle::Caixa;
    c.rotulo = QString::fromUtf8(rotulo);
    c.temReacao = reage;
    c.colunaPagina = coluna;
    return c;
}

// The always-ticked, disabled boxes ("Bomba", "Motor").
inline Controle caixaFixa(const char* nome, const char* rotulo, int coluna = 0)
{
    Controle c = caixa(nome, rotulo, false, coluna);
    c.fixoDesabilitado = true;
    return c;
}

inline Controle combo(const char* nome, TipoControle tipo, const char* rotulo, const QStringList& itens = {},
                      bool ordenado = false, bool reage = false, int coluna = 0)
{
    Controle c;
    c.nome = QLatin1String(nome);
    c.tipo = tipo;
    c.rotulo = QString::fromUtf8(rotulo);
    c.itens = itens;
    c.ordenado = ordenado;
    c.temReacao = reage;
    c.colunaPagina = coluna;
    return c;
}

// A combo box set from a stored value that selects only an item of its list: the value when it
// is an item, nothing otherwise.
inline void seleciona(EstadoLinha& e, const QString& combo, const QString& valor, const QStringList& itens)
{
    e.textos[combo] = itens.contains(valor) ? valor : QString();
}

// A stored number as the sheet holds it; empty reads as 0. Throws db::DataError naming the row
// when the value is not a finite number.
inline Decimal decimalGuardado(const QSqlRecord& r, const QString& tabela, const QString& coluna, const QString& linha)
{
    const QVariant v = r.value(coluna);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return Decimal();
    const std::optional<double> d = db::finiteNumber(v, tabela, coluna, linha);
    const std::optional<Decimal> dec = d ? Decimal::deDouble(*d) : std::nullopt;
    if (!dec)
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return *dec;
}

// The line's name in messages about its stored rows.
inline QString nomeLinha(const CabecalhoLinha& c)
{
    return QStringLiteral("%1/%2 item %3").arg(c.numero, c.versao).arg(c.linha);
}

// The pump row's quantity: the header's number of pumps as a whole number.
inline QString quantidadeBombas(const CabecalhoLinha& c)
{
    const std::optional<int> q = lerInteiro(c.qtdBombas);
    return q ? QString::number(*q) : QStringLiteral("0");
}

} // namespace vortiga::manual::es
