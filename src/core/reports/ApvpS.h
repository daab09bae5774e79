#pragma once
// Sales versus proposals per market segment: the proposals of one year whose client belongs to the
// segment, whatever their division, month by month, against the segment's objective (type "S");
// printed in Portuguese, Spanish or English.
#include "reports/Apvp.h"

namespace vortiga::gerencial {

struct EntradasApvpS {
    QString segmento;  // market segment code
    int ano = 0;
    QString moeda;     // report currency
};

// The general inputs of the run.
EntradasApvp entradasDeApvpS(const EntradasApvpS& x);
// The run's proposals (one query). Throws db::DbError.
std::vector<PropostaLida> leApvpS(const QSqlDatabase& db, const EntradasApvpS& x, const ContextoRelatorio& ctx);
// The annual objective (0 when there is none). Throws db::DbError.
int objetivoApvpS(const QSqlDatabase& db, const EntradasApvpS& x);
// The heading line of the proposals of the year whose client is not registered here (imported
// ones: their segment cannot be told, so the figures leave them out), within the role rule, in the
// print language of `ctx`: how many there are; empty when there is none. Throws db::DbError.
QString textoAusentesApvpS(const QSqlDatabase& db, const EntradasApvpS& x, const ContextoRelatorio& ctx);
// Pure: rows, factors and objective -> content in the print language of `ctx`.
ConteudoApvp conteudoApvpS(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpS& x,
                           const ContextoRelatorio& ctx, int objetivoAnual);

} // namespace vortiga::gerencial
