#include "selection/EquipSelecionado.h"

namespace vortiga::selecao {

TfEquipSelecionado::TfEquipSelecionado(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Equipamento Selecionado"));
}


void TfEquipSelecionado::mostraSelecionado()
{
    show();
}

} // namespace vortiga::selecao
