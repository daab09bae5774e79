#pragma once
// Widths that follow the texts a form shows, in whatever language it shows them: a list is at least
// as wide as its widest entry, a field that only shows a value (read-only or disabled, which cannot
// be scrolled) as wide as the value, and a grid column as wide as its title. The form's translation
// (Traduz_Form) sets every list, field and grid of the form to follow its texts from then on: a list
// reloaded, a value shown later or a field disabled later widens the control again, never below the
// width it was built with.
class QComboBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace vortiga::ui {

// `controle` (a list, a field or a grid; anything else is left alone) follows its texts from now on.
void acompanhaLargura(QWidget* controle);

// `controle` (or the list whose edit it is) shows a new text without telling it (its signals held):
// its width follows it, if it follows its texts.
void ajustaLargura(QWidget* controle);

// The least width `controle` was built with: its minimum width the first time anything asks, before
// a text or a reason shown in it (mostraMotivo) widened it. Every width given to the control for what
// it shows is measured from it.
int larguraConstruida(QWidget* controle);

// The width a list needs to show `texto` whole in its field.
int larguraDaLista(const QComboBox* lista, int larguraDoTexto);

} // namespace vortiga::ui
