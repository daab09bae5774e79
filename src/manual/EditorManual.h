#pragma once
// The manual line editor: one form built from the family's descriptor (pages of duty data,
// materials, construction and scope of supply, the price sheet and the print page).
#include "manual/Linha.h"

class QWidget;

namespace vortiga::manual {

// How the editor was left.
enum class SaidaEditor { Fechado, Gravado, Excluido };

// Shows the editor of the line (new or stored, by cab.linhaExiste) modally over `pai` and
// returns when it closes: Gravado when a save went through while it was open, Excluido when the
// line was deleted. A letter without a family opens nothing (Fechado).
SaidaEditor abreEditorManual(QWidget* pai, const CabecalhoLinha& cab);

} // namespace vortiga::manual
