#pragma once
// Run-time translation over the dictionary table: Portuguese text is the key.
#include <QSqlDatabase>
#include <QString>

namespace vortiga {

enum Idioma : quint8 { Portugues = 0, Espanhol = 1, Ingles = 2 };

// The text in the given language: the dictionary row's column for that language
// (empty when that column is empty), or the text itself when it has no row.
// Languages other than 1 and 2 give Portuguese.
QString Traduz(const QSqlDatabase& db, const QString& texto, quint8 idioma);

} // namespace vortiga
