/*
 * Adapts the shared yearly report to a single division: each call converts the division's inputs
 * to the general ones and hands them on, so selection and calculation stay in one place.
 */
#include "reports/ApvpD.h"

namespace vortiga::gerencial {

EntradasApvp entradasDeApvpD(const EntradasApvpD& x)
{
    EntradasApvp e;
    e.membro = MembroApvp::Divisao;
    e.divisao = x.divisao;
    e.ano = x.ano;
    e.moeda = x.moeda;
    return e;
}

std::vector<PropostaLida> leApvpD(const QSqlDatabase& db, const EntradasApvpD& x, const ContextoRelatorio& ctx)
{
    return leApvp(db, entradasDeApvpD(x), ctx);
}

int objetivoApvpD(const QSqlDatabase& db, const EntradasApvpD& x)
{
    return objetivoApvp(db, entradasDeApvpD(x));
}

// No name goes to cabecalhoApvp, since only the coordinator's report prints one.
ConteudoApvp conteudoApvpD(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpD& x,
                           const ContextoRelatorio& ctx, int objetivoAnual)
{
    return conteudoApvp(linhas, fatores, cabecalhoApvp(entradasDeApvpD(x), ctx), objetivoAnual);
}

} // namespace vortiga::gerencial
