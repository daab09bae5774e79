#pragma once
// Openers of the document forms from the main window: each disables the main window, shows its
// form without waiting and enables the main window again when the form is left.
class QWidget;

namespace vortiga::documentos {

// The complete-proposal form "Impressão da Proposta".
void abreCompleta(QWidget* principal);

// The fax-proposal emission form "Emissão de Proposta-Fax".
void abreImprimePropSimples(QWidget* principal);

} // namespace vortiga::documentos
