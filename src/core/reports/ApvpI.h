#pragma once
// Sales versus proposals per coordinator: one coordinator's proposals of one division and year,
// month by month, against the coordinator's objective (type "I"); always printed in Portuguese.
// Each chosen coordinator is a run (and a print job) of its own.
#include "reports/Apvp.h"

namespace vortiga::gerencial {

struct EntradasApvpI {
    QString divisao;      // division code
    QString coordenador;  // coordinator code
    int ano = 0;
    QString moeda;        // report currency
};

// The general inputs of the run.
EntradasApvp entradasDeApvpI(const EntradasApvpI& x);
// The run's proposals (one query). Throws db::DbError.
std::vector<PropostaLida> leApvpI(const QSqlDatabase& db, const EntradasApvpI& x, const ContextoRelatorio& ctx);
// The annual objective (0 when there is none). Throws db::DbError.
int objetivoApvpI(const QSqlDatabase& db, const EntradasApvpI& x);
// Pure: rows, factors and objective -> content, with the coordinator named `nome`.
ConteudoApvp conteudoApvpI(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const EntradasApvpI& x,
                           const ContextoRelatorio& ctx, int objetivoAnual, const QString& nome);

} // namespace vortiga::gerencial
