#pragma once
// Translation of a form's captions into the interface language.
#include <QLocale>
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace vortiga::ui {

// The locale of the interface language 0 Portuguese, 1 Spanish, 2 English.
QLocale localeDoIdioma(quint8 idioma);

// Translates the window title and every caption of the form: labels, group boxes and radio groups
// (title and items), buttons, radio buttons, check boxes, the items of checkable lists, grid column
// titles, the placeholders given with definePlaceholder, the list items given with defineItens, the
// stored values shown with mostraValor, the main menu over three levels, the tips given with
// defineDica and the accessible names given with defineNomeAcessivel. The Portuguese
// original of each text is kept, so that a form can be translated again into any language. The form
// takes the interface language's locale, so that what Qt itself writes in it (a calendar's month and
// day names) speaks that language too. A screen reader hears every caption without its shortcut
// marks (a caption with two, "&Gravar e &Definir Preços", names its control "Gravar e Definir
// Preços"). Every list is at least as wide as its widest entry and every grid column as its title,
// as they read in the language: no value nor title is cut.
void Traduz_Form(QWidget* form, const QSqlDatabase& db, quint8 idioma);

// Traduz_Form into the session's interface language, on the "vortiga" connection.
void Traduz_Form(QWidget* form);

// The text in the session's interface language.
QString tr_(const QString& texto);
// The same from the dictionary in memory only (Dicionario::daMemoria): never a statement, for a text
// translated while a statement is about to be sent.
QString trDaMemoria(const QString& texto);

// A stored value (a key word, a catalogue value, a text typed) as the forms show it in the session's
// interface language (traduzValor: its row, else its capitals' row, else as stored).
QString valorMostrado(const QString& valor);

// A caption as a screen reader says it and a message names it: without its shortcut marks ("&&"
// reads "&").
QString semAtalhos(const QString& legenda);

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

// The accessible name of a control that shows no caption of its own (a check box of a grid of tests,
// a quantity beside a checkable list): its Portuguese parts, each shown in the session's interface
// language and joined by " - ", translated again with the form by Traduz_Form.
void defineNomeAcessivel(QWidget* controle, const QStringList& partes);

// A fixed placeholder of an edit ("dd/mm/aa"): kept as its Portuguese original, shown in the
// session's interface language and translated with the form by Traduz_Form. A placeholder that
// says why a list is empty is set as it is (ui::mostraMotivo), not through here.
void definePlaceholder(QLineEdit* campo, const QString& texto);

// Lists of values of the system (a liquid, a material, an item's key word, a reason): each item
// shows its value's translation in the interface language (the value itself where the dictionary has
// no row for it) and keeps the value as stored, which is what the program reads, compares and saves
// (valorDaLista), whatever language the list shows. Traduz_Form shows them again in the language it
// translates into. The list's items are replaced, none chosen, without a change signal.
void defineItens(QComboBox* lista, const QStringList& valores);
// Item `i` of the list keeps `valor` and shows its translation.
void defineValorDoItem(QComboBox* lista, int i, const QString& valor);
// The value of item `i` of the list: the value it keeps, or its text for an item of another kind.
QString valorDoItem(const QComboBox* lista, int i);
// The value the list shows: the value of the item chosen; in a box the user may type into, the value
// of the item whose text the box shows, else the value mostraValor shows untouched, else the text as
// typed.
QString valorDaLista(const QComboBox* lista);
// The item that keeps `valor` (-1: none).
int indiceDoValor(const QComboBox* lista, const QString& valor);
// Shows `valor` in the list: its item chosen; a box the user may type into shows a value no item
// keeps as mostraValor shows it in an edit (translated, the value kept), any other list chooses
// nothing. Without a change signal.
void mostraValor(QComboBox* lista, const QString& valor);

// A stored value shown in an edit (a key word, a catalogue value, a text the user typed before):
// shown as valorMostrado gives it in the interface's language, whole (the edit's typing limit grown
// as needed) and from its start, while the edit keeps the value as stored. valorDoCampo reads it
// back: the value as stored while the edit shows it untouched, else what the user typed. Traduz_Form
// shows it again in the language it translates into. Nothing stored changes by being shown.
void mostraValor(QLineEdit* campo, const QString& valor);
QString valorDoCampo(const QLineEdit* campo);

// A stored text shown in a box that only shows it (a series' description and notes, a packing's
// execution): shown as traduzLinhas gives it in the interface's language (each line that has a row
// translated), while the box keeps the text as stored; Traduz_Form shows it again in the language it
// translates into. Nothing stored changes by being shown.
void mostraValor(QPlainTextEdit* caixa, const QString& valor);

// A value shown in a label (a tag, a client's name, a quantity): shown as it is and never
// translated by the form's translation.
void defineValor(QLabel* rotulo, const QString& valor);

// The same for the title of a group box.
void defineTitulo(QGroupBox* grupo, const QString& texto);

} // namespace vortiga::ui
