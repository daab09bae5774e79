// Placeholder openers, replaced by the forms.
#include "reports/Abertura.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreApvpD(QWidget* principal) { ui::informaIndisponivel(principal); }
void abreApvpS(QWidget* principal) { ui::informaIndisponivel(principal); }
void abreApvpI(QWidget* principal) { ui::informaIndisponivel(principal); }

} // namespace vortiga::relatorios
