#pragma once
// Sales versus proposals per sales division: the division's proposals of one year, month by month,
// against the division's objective (type "D"); printed in Portuguese, Spanish or English.
#include "reports/Apvp.h"

namespace vortiga::gerencial {

struct EntradasApvpD {
    QString divisao;   // division code
    int ano = 0;
    QString moeda;     // report currency
};

// The general inputs of the run.
EntradasApvp entradasDeApvpD(const EntradasApvpD& x);
// The run's proposals (one query). Throws db::DbError.
std::vector<PropostaLida> leApvpD(const QSqlDatabase& db, const EntradasApvpD& x, const ContextoRelatorio& ctx);
// The annual objective (0 when there is none). Throws db::DbError.
int objetivoApvpD(const QSqlDatabase& db, const EntradasApvpD& x);
// Pure: rows, factors and objective -> content in the print language of `ctx`.
ConteudoApvp conteudoApvpD(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpD& x,
                           const ContextoRelatorio& ctx, int objetivoAnual);

} // namespace vortiga::gerencial
