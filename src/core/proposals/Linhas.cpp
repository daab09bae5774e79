#include "proposals/Linhas.h"

namespace vortiga {

void Atualiza_Totais(const QSqlDatabase&, const QString&, const QString&) {}
void Exclui_Linha_Proposta(const QSqlDatabase&, const QString&, const QString&, int) {}

} // namespace vortiga
