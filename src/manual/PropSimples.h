#pragma once
// The manual proposal header "Proposta Manual Simplificada".
class QWidget;

namespace vortiga::manual {

// Disables the main window, shows the header maximized without waiting; the main window is
// enabled again when the header is left.
void abrePropSimples(QWidget* principal);

} // namespace vortiga::manual
