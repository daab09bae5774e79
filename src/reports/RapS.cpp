// Placeholder openers, replaced by the forms.
#include "reports/Abertura.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreRapS(QWidget* principal) { ui::informaIndisponivel(principal); }

} // namespace vortiga::relatorios
