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
    return objetivoApvp(db, entradasDeApvpS(x));
}

ConteudoApvp conteudoApvpS(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpS& x,
                           const ContextoRelatorio& ctx, int objetivoAnual)
{
    return conteudoApvp(linhas, fatores, cabecalhoApvp(entradasDeApvpS(x), ctx), objetivoAnual);
}

} // namespace vortiga::gerencial
