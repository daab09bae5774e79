// Placeholder openers, replaced by the forms.
#include "reports/Abertura.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreRapI(QWidget* principal) { ui::informaIndisponivel(principal); }
void abreRapD(QWidget* principal) { ui::informaIndisponivel(principal); }
void abreRapM(QWidget* principal) { ui::informaIndisponivel(principal); }

} // namespace vortiga::relatorios
