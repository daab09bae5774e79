// Openers of the hit-rate report forms per coordinator, per division and by pump model.
#include "reports/Abertura.h"
#include "reports/FormRapD.h"
#include "reports/FormRapI.h"
#include "reports/FormRapM.h"
#include "ui/Mensagens.h"

namespace vortiga::relatorios {

void abreRapI(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfRAPI(principal));
}

void abreRapD(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfRAPD(principal));
}

void abreRapM(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfRAPM(principal));
}

} // namespace vortiga::relatorios
