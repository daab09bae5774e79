#include "selection/SelecaoEquip.h"

namespace vortiga::selecao {

TfSelecaoEquip::TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Seleção do Equipamento"));
}

} // namespace vortiga::selecao
