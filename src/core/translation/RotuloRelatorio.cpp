/*
 * Translates a report's labels in place and deletes those named "Trad...", among its direct
 * children only.
 */
#include "translation/RotuloRelatorio.h"

#include "translation/Dicionario.h"

namespace vortiga {

void Traduz_Relatorio(QObject* relatorio, const QSqlDatabase& db, quint8 idioma)
{
    // The translation overwrites the Portuguese key, so a second pass would look up the translated
    // text.
    for (QObject* filho : relatorio->children())
        if (auto* rotulo = qobject_cast<RotuloRelatorio*>(filho))
            rotulo->legenda = Traduz(db, rotulo->legenda, idioma);
}

void Remove_Trad(QObject* relatorio)
{
    // A copy, since deleting a label removes it from the parent's own list.
    const QObjectList filhos = relatorio->children();
    for (qsizetype i = filhos.size() - 1; i >= 0; --i) {
        auto* rotulo = qobject_cast<RotuloRelatorio*>(filhos[i]);
        if (rotulo && rotulo->objectName().startsWith(QLatin1String("Trad")))
            delete rotulo;
    }
}

} // namespace vortiga
