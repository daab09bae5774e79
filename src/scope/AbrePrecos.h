#pragma once
// Opening the price build-up sheet ("Composição de Preços").
#include <QString>

class QWidget;

namespace vortiga::escopo {

// Creates and shows the price sheet, modeless, released when closed, with the proposal `numero`
// (and `versao`, when not empty) preselected, on the tab of the line `linha` when it has one; an
// empty number preselects nothing. Returns the form.
QWidget* abrePrecos(const QString& numero = QString(), const QString& versao = QString(), int linha = 0);

} // namespace vortiga::escopo
