#pragma once
// Rows written column by column by the tests: INSERT INTO a table of the given columns, the
// values bound.
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace vortiga::teste {

using Colunas = std::vector<std::pair<QString, QVariant>>;

// INSERT INTO `tabela` of the given columns.
inline void insere(const QSqlDatabase& d, const QString& tabela, const Colunas& colunas)
{
    QStringList nomes, marcas;
    QVariantList valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << nome;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
             valores);
}

} // namespace vortiga::teste
