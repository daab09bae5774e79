// Openers of the hit-rate report forms per coordinator, per division and by pump model.
#include "reports/Abertura.h"
#include "reports/FormRapD.h"
#include "reports/FormRapI.h"
#include "reports/FormRapM.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreRapI(QWidget* principal)
{
    auto* f = new TfRAPI(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

void abreRapD(QWidget* principal)
{
    auto* f = new TfRAPD(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

void abreRapM(QWidget* principal)
{
    auto* f = new TfRAPM(principal);
    ui::abreFormTrabalho(principal, f);
    f->show();
}

} // namespace vortiga::relatorios
