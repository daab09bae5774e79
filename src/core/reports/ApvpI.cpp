/*
 * Narrows the general sales-versus-proposals report to one coordinator of one division. Reading,
 * objective and content each rebuild the general inputs through entradasDeApvpI, so the three
 * steps work on the same scope.
 */
#include "reports/ApvpI.h"

namespace vortiga::gerencial {

// The segment keeps its default, because this kind of run is bound to a division and coordinator.
EntradasApvp entradasDeApvpI(const EntradasApvpI& x)
{
    EntradasApvp e;
    e.membro = MembroApvp::Individual;
    e.divisao = x.divisao;
    e.coordenador = x.coordenador;
    e.ano = x.ano;
    e.moeda = x.moeda;
    return e;
}

std::vector<PropostaLida> leApvpI(const QSqlDatabase& db, const EntradasApvpI& x, const ContextoRelatorio& ctx)
{
    return leApvp(db, entradasDeApvpI(x), ctx);
}

int objetivoApvpI(const QSqlDatabase& db, const EntradasApvpI& x)
{
    return objetivoApvp(db, entradasDeApvpI(x));
}

ConteudoApvp conteudoApvpI(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpI& x,
                           const ContextoRelatorio& ctx, int objetivoAnual, const QString& nome)
{
    return conteudoApvp(linhas, fatores, cabecalhoApvp(entradasDeApvpI(x), ctx, nome), objetivoAnual);
}

} // namespace vortiga::gerencial
