#include "selection/SelecaoCurva.h"

namespace vortiga::selecao {

Tfselecaocurva::Tfselecaocurva(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Seleção da curva"));
}


void Tfselecaocurva::mostraCandidatos()
{
    show();
}

} // namespace vortiga::selecao
