/*
 * Runs the catalogue queries the data sheets share and turns the rows into clean lists or per-part
 * materials. The list functions end in one helper, valores, which runs the query and trims,
 * filters and dedupes its first column, so they differ only in table, filter and order. The
 * look-ups by model return an empty result without a query when a key is blank. No state is kept
 * here between calls.
 */
#include "datasheets/Listas.h"

#include "db/Connection.h"
#include "db/Sql.h"

#include <QSqlQuery>

#include <utility>

namespace vortiga::folhas {

namespace {

// The first column of every row, blanks trimmed, empty and repeated values left out (the order kept).
QStringList valores(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros = {})
{
    QStringList r;
    QSqlQuery q = db::exec(db, sql, parametros);
    while (q.next())
        r << q.value(0).toString().trimmed();
    // Values are trimmed before this point, so "A " and "A" count as one repeat. The first
    // occurrence stays, which keeps the ORDER BY order: B, A, B gives B, A.
    r.removeAll(QString());
    r.removeDuplicates();
    return r;
}

// The values of `coluna` in `tabela` for a model, in byte order.
QStringList doModelo(const QSqlDatabase& db, const char* tabela, const char* coluna, const QString& modelo)
{
    if (modelo.trimmed().isEmpty())
        return {};
    // Table and column names cannot be bound as parameters, so they are set into the text from
    // literals in this file; the model is bound.
    return valores(db,
                   QStringLiteral("SELECT %1 FROM %2 WHERE MODELO = ? ORDER BY ")
                           .arg(QLatin1String(coluna), QLatin1String(tabela)) +
                       db::ordemBytes(db, QLatin1String(coluna)),
                   {modelo.trimmed()});
}

} // namespace

QStringList modelosDaFamilia(const QSqlDatabase& db, Familia familia)
{
    return valores(db,
                   QStringLiteral("SELECT MODELO FROM MODELO_BOMBAS WHERE TIPO_DATASHEET = ? ORDER BY ") +
                       db::ordemBytes(db, QStringLiteral("MODELO")),
                   {letra(familia)});
}

QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo)
{
    return doModelo(db, "CONSTRUTIVOS", "TAMANHO", modelo);
}

QStringList combinacoesDoModelo(const QSqlDatabase& db, const QString& modelo)
{
    return doModelo(db, "MATERIAIS", "COMB_MATL", modelo);
}

QStringList combinacoesDoDetalhe(const QSqlDatabase& db, const QString& modelo)
{
    return doModelo(db, "COMB_MATERIAIS_DETALHE", "COMB_MATL", modelo);
}

QStringList liquidosDaFolha(const QSqlDatabase& db, OrdemLiquidos ordem)
{
    // By code, a name held by two codes takes the place of the lower one, since valores keeps the
    // first.
    const QString porque = ordem == OrdemLiquidos::PorCodigo ? QStringLiteral("COD_LIQUIDO")
                                                              : db::ordemBytes(db, QStringLiteral("DESC_LIQUIDO_PORT"));
    return valores(db, QStringLiteral("SELECT DESC_LIQUIDO_PORT FROM LIQUIDO ORDER BY ") + porque);
}

std::optional<QSqlRecord> construtivosDe(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    if (modelo.trimmed().isEmpty() || tamanho.trimmed().isEmpty())
        return std::nullopt;
    return db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {modelo, tamanho});
}

db::Leitura leituraMateriais(const QString& modelo, const QString& combinacao)
{
    return db::doCatalogo(QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                          {modelo.trimmed(), combinacao.trimmed()});
}

std::vector<std::optional<QString>> materiaisPorPeca(const QSqlDatabase& db, const QString& modelo,
                                                     const QString& combinacao, const std::vector<QString>& pecas)
{
    // One slot per entry of `pecas`, in the same order, even on the early return: callers index
    // the result by their own list.
    std::vector<std::optional<QString>> r(pecas.size());
    if (modelo.trimmed().isEmpty() || combinacao.trimmed().isEmpty())
        return r;
    // Read whole before the parts are matched.
    std::vector<std::pair<QString, QString>> linhas;
    const db::Leitura leitura = leituraMateriais(modelo, combinacao);
    for (const QSqlRecord& q : db::leCatalogo(db, leitura.sql, leitura.valores))
        linhas.emplace_back(q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString().trimmed());
    std::vector<QString> chaves;
    for (const QString& p : pecas)
        chaves.push_back(chaveCodigo(p));
    for (const auto& [peca, material] : linhas) {
        const QString chave = chaveCodigo(peca);
        // No break: a part asked for twice fills both slots, and a later row of the same part
        // replaces an earlier one.
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i] == chave)
                r[i] = material;
    }
    return r;
}

} // namespace vortiga::folhas
