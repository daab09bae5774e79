#include "selection/ConsultaProposta.h"

namespace vortiga::selecao {

Tconsulta::Tconsulta(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Consulta"));
}


void Tconsulta::abre()
{
    show();
}

} // namespace vortiga::selecao
