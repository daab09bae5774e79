// The manual line editor.
#include "manual/EditorManual.h"

namespace vortiga::manual {

SaidaEditor abreEditorManual(QWidget* pai, const CabecalhoLinha& cab)
{
    (void)pai;
    (void)cab;
    return SaidaEditor::Fechado;
}

} // namespace vortiga::manual
