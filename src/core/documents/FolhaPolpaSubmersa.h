#pragma once
// Pieces shared by the slurry and the submersa data sheets: values as stored and the rows of their
// two-column sections.
#include "documents/FolhasDados.h"

#include <QMetaType>
#include <QSqlRecord>
#include <QVariant>

#include <optional>

namespace vortiga::documentos::folhas {

inline const relatorio::Fonte kLegenda = relatorio::fonte(10);
inline const relatorio::Fonte kValor = relatorio::fonte(10, true);

// A value as stored: numbers in their plain decimal form with the formatter's decimal separator,
// texts as they are; "" for a missing row or a null value.
inline QString guardado(const Formato& f, const std::optional<QSqlRecord>& r, const QString& coluna)
{
    return r ? f.gravado(r->value(coluna)) : QString();
}

// One side of a row of a two-column section: its caption ("r<nome>"), its value ("v<nome>", bold)
// and its unit ("u<nome>"): a fixed caption, none for "", or a bold value filled by the page for "=".
struct Linha2 {
    double topo;
    const char* nome;
    const char* legenda;
    const char* unidade;
};

struct Colunas {
    double legenda, valor, unidade;
};

inline void linha(relatorio::Banda& b, const Colunas& c, const Linha2& l)
{
    const QString n = QString::fromLatin1(l.nome);
    b.rotulo(QStringLiteral("r") + n, c.legenda, l.topo, QString::fromUtf8(l.legenda), kLegenda);
    b.texto(QStringLiteral("v") + n, c.valor, l.topo, {}, kValor);
    const QString u = QString::fromUtf8(l.unidade);
    if (u == QLatin1String("="))
        b.texto(QStringLiteral("u") + n, c.unidade, l.topo, {}, kValor);
    else if (!u.isEmpty())
        b.rotulo(QStringLiteral("u") + n, c.unidade, l.topo, u, kLegenda);
}

// Attribute column CA<n> of a scope row.
inline QString ca(const QSqlRecord& r, int n)
{
    return campo(r, QStringLiteral("CA%1").arg(n));
}

} // namespace vortiga::documentos::folhas
