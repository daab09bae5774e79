#include "selection/SelecaoEquip.h"

namespace vortiga::selecao {

TfSelecaoEquip::TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Seleção do Equipamento"));
}


void TfSelecaoEquip::abreParaProposta(const QString&, const QString&, const QString&, const QString&, bool)
{
    show();
}

} // namespace vortiga::selecao
