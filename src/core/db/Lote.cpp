/*
 * Gathers rows flat in pendentes_ and sends them as multi-row INSERTs. adiciona runs the full-size
 * statement, made on first need and then kept, when linhasPorComando_ rows are waiting; descarrega
 * sends the shorter rest with a statement of its own size. comandos makes the same split but only
 * returns texts and values.
 */
#include "db/Lote.h"

#include "db/Sql.h"

#include <QSqlError>

#include <algorithm>

namespace vortiga::db {

Lote::Lote(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas)
    : db_(db), tabela_(tabela), colunas_(colunas), linhasPorComando_(linhasPorComando(colunas))
{
    pendentes_.reserve(linhasPorComando_ * colunas_.size());
}

// Defined here because the header only declares Instrucao, and unique_ptr needs the whole type to
// delete it.
Lote::~Lote() = default;

// Whole rows only: 11 columns give 900 / 11 = 81 rows, 2 columns stop at 100. `colunas` must not
// be empty, as its size is the divisor.
int Lote::linhasPorComando(const QStringList& colunas)
{
    // At most 900 bound values per statement: below the oldest SQLite limit of 999.
    return std::clamp(900 / static_cast<int>(colunas.size()), 1, 100);
}

QString Lote::comando(const QString& tabela, const QStringList& colunas, int linhas)
{
    QString marcas = QStringLiteral("(?");
    for (int i = 1; i < colunas.size(); ++i)
        marcas += QStringLiteral(", ?");
    marcas += QLatin1Char(')');
    QStringList grupos;
    grupos.reserve(linhas);
    for (int i = 0; i < linhas; ++i)
        grupos << marcas;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tabela, colunas.join(QStringLiteral(", ")), grupos.join(QStringLiteral(", ")));
}

QList<Pedido> Lote::comandos(const QString& tabela, const QStringList& colunas, const QList<QVariantList>& linhas)
{
    const int porComando = linhasPorComando(colunas);
    QList<Pedido> r;
    for (qsizetype i = 0; i < linhas.size(); i += porComando) {
        // The last statement takes what is left: 200 rows by 81 go as 81, 81 and 38.
        const int n = int(std::min<qsizetype>(porComando, linhas.size() - i));
        Pedido p{comando(tabela, colunas, n), {}};
        p.valores.reserve(n * colunas.size());
        for (qsizetype k = i; k < i + n; ++k) {
            Q_ASSERT(linhas[k].size() == colunas.size());
            p.valores += linhas[k];
        }
        r.append(std::move(p));
    }
    return r;
}

void Lote::executa(Instrucao& c, int linhas)
{
    try {
        c.executa(pendentes_);
    } catch (const DbError& e) {
        throw DbError(e.aviso(), e.codigo(), e.falha(),
                      QStringLiteral("Erro ao gravar a tabela %1: %2").arg(tabela_, e.detalhe()));
    }
    // Reached only when the statement succeeded; after a throw the rows are still pending and
    // uncounted.
    gravadas_ += linhas;
    pendentes_.clear();
}

void Lote::adiciona(const QVariantList& valores)
{
    Q_ASSERT(valores.size() == colunas_.size());
    pendentes_ += valores;
    if (pendentes_.size() < linhasPorComando_ * colunas_.size())
        return;
    if (!cheio_)
        cheio_ = std::make_unique<Instrucao>(db_, comando(linhasPorComando_));
    executa(*cheio_, linhasPorComando_);
}

void Lote::descarrega()
{
    if (pendentes_.isEmpty())
        return;
    const int linhas = static_cast<int>(pendentes_.size() / colunas_.size());
    Instrucao resto(db_, comando(linhas));
    executa(resto, linhas);
}

} // namespace vortiga::db
