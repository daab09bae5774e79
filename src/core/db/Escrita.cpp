/*
 * Builds the column text and the value list in one pass over the same vector, so the nth "?" meets
 * the nth value, and hands both to exec.
 */
#include "db/Escrita.h"

#include "db/Sql.h"

#include <QStringList>

namespace vortiga::db {

void insereLinha(const QSqlDatabase& db, const QString& tabela, const ColunasValores& colunas)
{
    QStringList nomes, marcas;
    QVariantList valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << nome;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    exec(db,
         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
             .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
         valores);
}

void atualizaLinhas(const QSqlDatabase& db, const QString& tabela, const ColunasValores& colunas, const QString& onde,
                    const QVariantList& chave)
{
    if (colunas.empty())
        return;
    QStringList sets;
    QVariantList valores;
    for (const auto& [nome, valor] : colunas) {
        sets << nome + QStringLiteral(" = ?");
        valores << valor;
    }
    // The marks of `onde` follow those of SET in the text, so the key goes last: two columns and
    // one key bind as column 1, column 2, key.
    valores << chave;
    exec(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabela, sets.join(QStringLiteral(", ")), onde), valores);
}

} // namespace vortiga::db
