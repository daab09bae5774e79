#include "reports/ApvpI.h"

namespace vortiga::gerencial {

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
    const EntradasApvp e = entradasDeApvpI(x);
    return leObjetivoApvp(db, x.ano, tipoObjetivoApvp(e.membro), chaveObjetivoApvp(e));
}

ConteudoApvp conteudoApvpI(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpI& x,
                           const ContextoRelatorio& ctx, int objetivoAnual, const QString& nome)
{
    CabecalhoApvp c;
    c.membro = MembroApvp::Individual;
    c.chave = x.divisao;
    c.coordenador = nome;
    c.ano = x.ano;
    c.moeda = x.moeda;
    c.hoje = ctx.hoje;
    c.idioma = 0;
    return conteudoApvp(linhas, fatores, c, objetivoAnual);
}

} // namespace vortiga::gerencial
