#include "translation/Dicionario.h"

#include "db/Sql.h"

namespace vortiga {

QString Traduz(const QSqlDatabase& db, const QString& texto, quint8 idioma)
{
    if (texto.isEmpty() || !db.isOpen())
        return texto;
    const char* coluna = idioma == Espanhol ? "DIC_ESPANHOL" : idioma == Ingles ? "DIC_INGLES" : "DIC_PORTUGUES";
    const auto linha = db::first(db,
                                 QStringLiteral("SELECT %1 AS DIC FROM DICIONARIO WHERE DIC_PORTUGUES = ?")
                                     .arg(QLatin1String(coluna)),
                                 {texto});
    if (!linha)
        return texto;
    return db::text(linha, QStringLiteral("DIC"));
}

} // namespace vortiga
