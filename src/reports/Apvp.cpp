// Openers of the sales-versus-proposals forms.
#include "reports/Abertura.h"
#include "reports/FormApvpD.h"
#include "reports/FormApvpI.h"
#include "reports/FormApvpS.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreApvpD(QWidget* principal)
{
    auto* f = new TfAPVPD(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

void abreApvpS(QWidget* principal)
{
    auto* f = new TfAPVPS(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

void abreApvpI(QWidget* principal)
{
    auto* f = new TFAPVPI(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

} // namespace vortiga::relatorios
