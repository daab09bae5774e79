#pragma once
#include <QWidget>

namespace vortiga::app {

// Opens the help window on the configured help file (the program's own help when none is set).
void abreAjuda(QWidget* pai);

} // namespace vortiga::app
