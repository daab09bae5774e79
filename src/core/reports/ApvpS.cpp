#include "reports/ApvpS.h"

namespace vortiga::gerencial {

EntradasApvp entradasDeApvpS(const EntradasApvpS& x)
{
    EntradasApvp e;
    e.membro = MembroApvp::Segmento;
    e.segmento = x.segmento;
    e.ano = x.ano;
    e.moeda = x.moeda;
    return e;
}

std::vector<PropostaLida> leApvpS(const QSqlDatabase& db, const EntradasApvpS& x, const ContextoRelatorio& ctx)
{
    return leApvp(db, entradasDeApvpS(x), ctx);
}

int objetivoApvpS(const QSqlDatabase& db, const EntradasApvpS& x)
{
    const EntradasApvp e = entradasDeApvpS(x);
    return leObjetivoApvp(db, x.ano, tipoObjetivoApvp(e.membro), chaveObjetivoApvp(e));
}

ConteudoApvp conteudoApvpS(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpS& x,
                           const ContextoRelatorio& ctx, int objetivoAnual)
{
    CabecalhoApvp c;
    c.membro = MembroApvp::Segmento;
    c.chave = x.segmento;
    c.ano = x.ano;
    c.moeda = x.moeda;
    c.hoje = ctx.hoje;
    c.idioma = ctx.idioma;
    return conteudoApvp(linhas, fatores, c, objetivoAnual);
}

} // namespace vortiga::gerencial
