// Schema version 19: a manual line keeps the charges of its own price sheet. LINHA_PROPOSTA gains
// the five fractions the sheet applies to its sub-total (packing, freight, financial charges,
// commission, other), so that a line reopened shows and prices with what was saved; a line saved
// before has them empty and takes the proposal's charges as before.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"

namespace vortiga::db {

void migracao19EncargosLinha(QSqlDatabase& db, const OpcoesCarga&)
{
    for (const char* coluna :
         {"ENCARGO_EMBALAGEM", "ENCARGO_FRETE", "ENCARGO_FINANCEIRO", "ENCARGO_COMISSAO", "ENCARGO_OUTROS"})
        apoio::acrescentaColuna(db, QStringLiteral("LINHA_PROPOSTA"), QLatin1String(coluna),
                                QStringLiteral("DOUBLE PRECISION"));
}

} // namespace vortiga::db
