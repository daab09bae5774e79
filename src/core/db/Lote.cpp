#include "db/Lote.h"

#include "db/Sql.h"

#include <QSqlError>

#include <algorithm>

namespace vortiga::db {

Lote::Lote(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas)
    : db_(db), tabela_(tabela), colunas_(colunas)
{
    // At most 900 bound values per statement: below the oldest SQLite limit of 999.
    linhasPorComando_ = std::clamp(900 / static_cast<int>(colunas_.size()), 1, 100);
    pendentes_.reserve(linhasPorComando_ * colunas_.size());
}

Lote::~Lote() = default;

QString Lote::comando(int linhas) const
{
    QString marcas = QStringLiteral("(?");
    for (int i = 1; i < colunas_.size(); ++i)
        marcas += QStringLiteral(", ?");
    marcas += QLatin1Char(')');
    QStringList grupos;
    grupos.reserve(linhas);
    for (int i = 0; i < linhas; ++i)
        grupos << marcas;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(tabela_, colunas_.join(QStringLiteral(", ")), grupos.join(QStringLiteral(", ")));
}

void Lote::executa(Instrucao& c, int linhas)
{
    try {
        c.executa(pendentes_);
    } catch (const DbError& e) {
        throw DbError(e.aviso(), e.codigo(), e.falha(),
                      QStringLiteral("Erro ao gravar a tabela %1: %2").arg(tabela_, e.detalhe()));
    }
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
