#pragma once
// The statements a save builds from a list of columns: one INSERT of a row, one UPDATE of the rows
// a condition picks. Every value is bound, never written into the statement.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace vortiga::db {

// Columns and the values written into them, in order.
using ColunasValores = std::vector<std::pair<QString, QVariant>>;

// INSERT INTO `tabela` of `colunas`. Throws DbError.
void insereLinha(const QSqlDatabase& db, const QString& tabela, const ColunasValores& colunas);

// UPDATE `tabela` SET `colunas` of the rows `onde` picks (an SQL condition with "?" marks, without
// WHERE), `chave` bound to its marks; no statement for no column. Throws DbError.
void atualizaLinhas(const QSqlDatabase& db, const QString& tabela, const ColunasValores& colunas, const QString& onde,
                    const QVariantList& chave);

} // namespace vortiga::db
