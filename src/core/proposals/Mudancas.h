#pragma once
// What a save of a stored proposal line writes, shared by the forms that type a line by hand (the
// technical data sheets and the manual lines): only the columns the user changed, and the line's
// date (LINHA_PROPOSTA.DATA_LINHA) only when the save changes the line.
//
// The columns are compared with what the same save writes from the values as they were loaded,
// not with the stored row: a stored value the form cannot show as it is (a NULL shown as an empty
// field, a number with more digits than the field) comes back from an untouched field as another
// value, and is left as stored. A save that changes nothing writes nothing.
#include <QString>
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

// The columns of `novas` that differ from the same column of `carregadas` (all of them when there
// is nothing loaded to compare with); a column `carregadas` lacks is written. DATA_LINHA is left
// out: dataDaLinhaMuda decides it.
ColunasLinha colunasMudadas(const ColunasLinha& novas, const std::optional<ColunasLinha>& carregadas);

// Whether a save of a stored line writes today's date into DATA_LINHA: when it changes the line (a
// column of its LINHA_PROPOSTA row, its family row, its scope and price rows), except for a valve
// line (family letter "F"), which keeps the date of its first save. A new line always gets today's.
bool dataDaLinhaMuda(const QString& familia, bool linhaMudou);

} // namespace vortiga::propostas
