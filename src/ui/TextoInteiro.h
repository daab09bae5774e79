#pragma once
// A stored text is always shown whole. A field's typing limit is the width of its column for new
// typing, but a value written by another form (or before the column was narrowed) may be longer:
// the limit then grows to that value, so that nothing of it is cut when it is shown and saved back.
// The limit the field was built with is remembered and stays the least, so a shorter value shown
// next brings the limit back to the column width.
#include <QSqlDatabase>
#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vortiga::ui {

// A text field of a register (a line edit, or an editable combo box) and the column it is saved into.
struct CampoColuna {
    QWidget* campo;
    const char* coluna;
};

// Every field's typing limit becomes the declared width of its column of `tabela` (VARCHAR(n), as
// the database holds it), so that typing stops where the column ends instead of the save refusing
// or the server cutting the text. A field whose column declares no width, or every field when the
// widths cannot be read, keeps the limit it was built with. Stored values longer than the column are
// still shown whole (mostraTextoInteiro, admiteTextoInteiro).
void limitaPelasColunas(const QSqlDatabase& db, const QString& tabela, std::initializer_list<CampoColuna> campos);
// The same for one field held to `largura` (a field written into several columns takes the
// narrowest); nothing for a width of 0.
void limitaALargura(QWidget* campo, int largura);

// The typing limit of `e` becomes the larger of its built limit and the length of `texto`.
void admiteTextoInteiro(QLineEdit* e, const QString& texto);
// The same for the edit of an editable combo box (nothing for a pick-only one).
void admiteTextoInteiro(QComboBox* c, const QString& texto);

// The same for every entry of an editable combo box whose entries are stored values: choosing one
// shows it whole, whatever its length.
void admiteItensInteiros(QComboBox* c);

// Shows `texto` in `e` whole, its typing limit grown as needed.
void mostraTextoInteiro(QLineEdit* e, const QString& texto);

} // namespace vortiga::ui
