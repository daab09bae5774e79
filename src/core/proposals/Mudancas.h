#pragma once
// What a save of a stored proposal line writes, shared by the forms that type a line by hand (the
// technical data sheets and the manual lines): only the columns whose stored value the save changes,
// and the line's date (LINHA_PROPOSTA.DATA_LINHA) only when the save changes the line.
//
// A column fed by a field is compared with what the same save writes from the values as they were
// loaded: a stored value the form cannot show as it is (a NULL shown as an empty field, a number
// with more digits than the field) comes back from an untouched field as another value, and is
// left as stored until the user changes the field. A column the save sets itself, whatever the
// form shows (a code of the save's own, such as the "S" a manual line's TIPO_SELECAO always gets),
// is compared with the stored row: written when the row holds another value. So a save that
// changes nothing writes nothing, and a stored row that already holds what the save writes stays
// as it is.
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace vortiga::propostas {

// A column and the value a save writes into it.
using ColunaLinha = std::pair<QString, QVariant>;
using ColunasLinha = std::vector<ColunaLinha>;

// The line's date column, which the save sets itself (dataDaLinhaMuda).
inline const QString kDataLinha = QStringLiteral("DATA_LINHA");

// Whether two values of a column are the same for a save: both NULL, or neither NULL and equal.
bool mesmoValor(const QVariant& a, const QVariant& b);

// Whether a stored value already is the value a save writes: both NULL; or neither NULL and, for a
// text written, the same text but for surrounding blanks (a fixed-width column pads it), for a
// number written, the same number.
bool mesmoGuardado(const QVariant& guardado, const QVariant& escrito);

// The columns of `novas` that a save of the stored row `guardada` writes. A column named in
// `proprias` (set by the save itself) is written when `guardada` holds another value (or lacks the
// column). Any other column is written when it differs from the same column of `carregadas`, what
// the save writes from the values as loaded; all of them when there is nothing loaded to compare
// with, and a column `carregadas` lacks. DATA_LINHA is left out: dataDaLinhaMuda decides it.
ColunasLinha colunasMudadas(const ColunasLinha& novas, const std::optional<ColunasLinha>& carregadas,
                            const QSqlRecord& guardada, const QStringList& proprias);

// The line's specific weight is its density: every save that writes LINHA_PROPOSTA.PESO_ESPECIFICO
// writes the same value into DENSIDADE, the column the documents print (the selection writes both),
// unless it writes DENSIDADE itself. Adds that column to `colunas`.
void escreveDensidade(ColunasLinha& colunas);

// Whether a save of a stored line writes today's date into DATA_LINHA: when it changes the line (a
// column of its LINHA_PROPOSTA row, its family row, its scope and price rows), except for a valve
// line (family letter "F"), which keeps the date of its first save. A new line always gets today's.
bool dataDaLinhaMuda(const QString& familia, bool linhaMudou);

} // namespace vortiga::propostas
