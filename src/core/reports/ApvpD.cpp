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
    const EntradasApvp e = entradasDeApvpD(x);
    return leObjetivoApvp(db, x.ano, tipoObjetivoApvp(e.membro), chaveObjetivoApvp(e));
}

ConteudoApvp conteudoApvpD(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpD& x,
                           const ContextoRelatorio& ctx, int objetivoAnual)
{
    CabecalhoApvp c;
    c.membro = MembroApvp::Divisao;
    c.chave = x.divisao;
    c.ano = x.ano;
    c.moeda = x.moeda;
    c.hoje = ctx.hoje;
    c.idioma = ctx.idioma;
    return conteudoApvp(linhas, fatores, c, objetivoAnual);
}

} // namespace vortiga::gerencial
