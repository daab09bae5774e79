#pragma once
// Translation of a form's captions into the interface language.
#include <QSqlDatabase>
#include <QWidget>

class QGroupBox;
class QLabel;

namespace vortiga::ui {

// Translates the window title and every caption of the form: labels, group boxes and radio groups
// (title and items), buttons, radio buttons, check boxes, the items of checkable lists, grid column
// titles, the main menu over three levels and the tips given with defineDica. The Portuguese
// original of each text is kept, so that a form can be translated again into any language.
void Traduz_Form(QWidget* form, const QSqlDatabase& db, quint8 idioma);

// Traduz_Form into the session's interface language, on the "vortiga" connection.
void Traduz_Form(QWidget* form);

// The text in the session's interface language.
QString tr_(const QString& texto);

// Where the main menu offers the command `objeto` (install/Comandos: "Contato1"), as a message
// names it: its menus and its caption in the session's interface language, without shortcut marks,
// joined by " › " ("Cadastros › Contatos"). Empty for an unknown command.
QString caminhoNoMenu(const QString& objeto);

// A caption set from code (units, materials, results): `texto` is kept as its Portuguese original, so
// that the next translation of the form starts from it, and shown in the session's interface language
// (as it is when `traduz` is false).
void defineLegenda(QLabel* rotulo, const QString& texto, bool traduz = true);

// Loads Qt's own translations (the printer set-up, the file chooser, the standard buttons of the
// message boxes) for the interface language 0 Portuguese, 1 Spanish, 2 English, replacing the ones
// loaded before. False when Qt's translation files for that language are not installed: Qt's
// dialogs then stay in English.
bool carregaTraducaoQt(quint8 idioma);

// A fixed tip of a control (its tool tip and, for a control that shows no caption of its own, such
// as a button with only a picture, its accessible name): `dica` is kept as its Portuguese original,
// shown in the session's interface language and translated with the form by Traduz_Form. A tip set
// from code that changes as the form is used (a reason, a date) is set as it is, not through here.
void defineDica(QWidget* controle, const QString& dica, bool nomeAcessivel = false);

// A value shown in a label (a tag, a client's name, a quantity): shown as it is and never
// translated by the form's translation.
void defineValor(QLabel* rotulo, const QString& valor);

// The same for the title of a group box.
void defineTitulo(QGroupBox* grupo, const QString& texto);

} // namespace vortiga::ui
