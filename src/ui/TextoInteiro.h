#pragma once
// A stored text is always shown whole. A field's typing limit is the width of its column for new
// typing, but a value written by another form (or before the column was narrowed) may be longer:
// the limit then grows to that value, so that nothing of it is cut when it is shown and saved back.
// The limit the field was built with is remembered and stays the least, so a shorter value shown
// next brings the limit back to the column width.
#include <QString>

class QComboBox;
class QLineEdit;

namespace vortiga::ui {

// The typing limit of `e` becomes the larger of its built limit and the length of `texto`.
void admiteTextoInteiro(QLineEdit* e, const QString& texto);
// The same for the edit of an editable combo box (nothing for a pick-only one).
void admiteTextoInteiro(QComboBox* c, const QString& texto);

// Shows `texto` in `e` whole, its typing limit grown as needed.
void mostraTextoInteiro(QLineEdit* e, const QString& texto);

} // namespace vortiga::ui
