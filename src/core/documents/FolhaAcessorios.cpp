#include "documents/FolhaAcessorios.h"

#include "db/Sql.h"

#include <algorithm>

namespace vortiga::documentos::folhasVB {

QStringList nomesDaLista(const QString& prefixo, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << prefixo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

void acrescentaNaLista(relatorio::Banda& b, const QStringList& nomes, const QString& texto)
{
    for (const QString& n : nomes) {
        relatorio::Item& i = b.item(n);
        if (i.texto.isEmpty()) {
            i.com(texto);
            return;
        }
    }
}

std::vector<QSqlRecord> emOrdemDaChave(std::vector<QSqlRecord> rows)
{
    const auto chave = [](const QSqlRecord& r) {
        return std::make_pair(db::text(r, QStringLiteral("TIPO_DATASHEET")),
                              db::text(r, QStringLiteral("ACESSORIO_PARA_BOMBA")));
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const QSqlRecord& x, const QSqlRecord& y) { return chave(x) < chave(y); });
    return rows;
}

QString valorGravado(const Formato& f, const QVariant& v)
{
    return f.gravado(v);
}

QString valorGravado(const Formato& f, const QSqlRecord& r, const QString& coluna)
{
    return r.contains(coluna) ? valorGravado(f, r.value(coluna)) : QString();
}

QString numeroDaLinha(const Formato& f, const QSqlRecord* r, const QString& coluna, const QString& figura)
{
    if (!r)
        return f.figura(0.0, figura);
    return r->contains(coluna) ? f.figura(r->value(coluna), figura) : QString();
}

QString traduzido(const std::function<QString(const QString&)>& traduz, const QString& texto)
{
    return texto.isEmpty() || !traduz ? texto : traduz(texto);
}

} // namespace vortiga::documentos::folhasVB
