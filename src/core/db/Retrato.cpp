#include "db/Retrato.h"

#include "db/Connection.h"
#include "db/Sql.h"

#include <QSqlQuery>

namespace vortiga::db {

QString textoDoRegistro(const QSqlRecord& r)
{
    QString t;
    for (int i = 0; i < r.count(); ++i) {
        t += r.fieldName(i).toUpper();
        t += r.isNull(i) ? QStringLiteral("=<NULL>|") : QStringLiteral("=[") + r.value(i).toString() + QStringLiteral("]|");
    }
    return t;
}

QString chaveDoRegistro(const QSqlRecord& r, const QStringList& chave, const QString& prefixo)
{
    QStringList partes;
    for (const QString& coluna : chave)
        partes << r.value(coluna).toString().trimmed();
    return prefixo + partes.join(QStringLiteral(" / "));
}

void retrata(RetratoLinhas& r, const QSqlDatabase& db, const QString& sql, const QVariantList& valores,
             const QStringList& chave, const QString& prefixo, bool trava)
{
    QSqlQuery q = exec(db, trava && isServer(db) ? sql + QStringLiteral(" FOR UPDATE") : sql, valores);
    while (q.next()) {
        const QSqlRecord rec = q.record();
        r[chaveDoRegistro(rec, chave, prefixo)] = textoDoRegistro(rec);
    }
}

std::optional<DiferencaRetrato> diferenca(const RetratoLinhas& lido, const RetratoLinhas& agora)
{
    for (const auto& [chave, texto] : lido) {
        const auto a = agora.find(chave);
        if (a == agora.end())
            return DiferencaRetrato{Mudanca::Excluida, chave};
        if (a->second != texto)
            return DiferencaRetrato{Mudanca::Alterada, chave};
    }
    for (const auto& [chave, texto] : agora)
        if (!lido.count(chave))
            return DiferencaRetrato{Mudanca::Incluida, chave};
    return std::nullopt;
}

QString textoMudanca(Mudanca m)
{
    switch (m) {
    case Mudanca::Alterada: return QStringLiteral("foi alterada por outra gravação");
    case Mudanca::Excluida: return QStringLiteral("foi excluída por outra gravação");
    case Mudanca::Incluida: return QStringLiteral("foi incluída por outra gravação");
    }
    return {};
}

} // namespace vortiga::db
