#include "proposals/GeradorPropostas.h"

namespace vortiga::propostas {

ResumoGerador geraPropostas(const QSqlDatabase& db, const OpcoesGerador& opcoes)
{
    (void)db;
    (void)opcoes;
    return {};
}

} // namespace vortiga::propostas
