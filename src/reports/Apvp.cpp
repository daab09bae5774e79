// Openers of the sales-versus-proposals forms.
#include "reports/Abertura.h"
#include "reports/FormApvpD.h"
#include "reports/FormApvpI.h"
#include "reports/FormApvpS.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

// The main window becomes the new form's parent and the form goes straight to abreFormTrabalho; no
// pointer is kept here. The next two openers work alike.
void abreApvpD(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfAPVPD(principal));
}

void abreApvpS(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfAPVPS(principal));
}

void abreApvpI(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TFAPVPI(principal));
}

} // namespace vortiga::relatorios
