#pragma once
// The manual proposal header: the proposals a user may pick, the version and items of one, the
// stored item's key data, the models offered to manual lines and their sizes, and the letter of
// the editor and one-page data sheet of a model.
#include "manual/Linha.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga::manual {

// The text with its first comma turned into a point ("12,5" 12.5, "1,2,3" "1.2,3"); a text
// without a comma, the empty one included, unchanged.
QString TrocaVirgula(const QString& texto);

// The editor (and one-page sheet) letter of a model: "D" for "ZOQ FENDRIX" and "TORVEGOLT
// FENDRIX", "E" for "OXRAPOLDEN" (exact names), otherwise the model's catalogue letter.
QChar letraEditor(const QString& modelo, const QString& tipoDatasheet);

} // namespace vortiga::manual
