// Placeholder until the form is built.
#include "ui/Mensagens.h"
#include "vendas/Abertura.h"

namespace vortiga::vendas {

void abreContato(QWidget* principal)
{
    ui::informaIndisponivel(principal);
}

} // namespace vortiga::vendas
