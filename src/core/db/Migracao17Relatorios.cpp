// Schema version 17: what the management reports read besides the proposals. The yearly proposal
// objectives (OBJETIVO_VENDAS: per year, type "D" division, "S" market segment or "I" coordinator
// and the code of that division, segment or coordinator) and the monthly sales plan of each
// coordinator (PLANO_VENDAS). Both are kept outside the program; the reports only read them. The
// demo rows of the groups below go into a new database only.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

void migracao17Relatorios(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    criaTabela(db, QStringLiteral("OBJETIVO_VENDAS"),
               QStringLiteral("CREATE TABLE OBJETIVO_VENDAS (ANO INTEGER NOT NULL, TIPO VARCHAR(1) NOT NULL, "
                              "CLASSE VARCHAR(30) NOT NULL, QTD_PROPOSTAS INTEGER, PRIMARY KEY (ANO, TIPO, CLASSE))"));
    criaTabela(db, QStringLiteral("PLANO_VENDAS"),
               QStringLiteral("CREATE TABLE PLANO_VENDAS (COD_COORDENADOR VARCHAR(10) NOT NULL, ANO INTEGER NOT NULL, "
                              "MES INTEGER NOT NULL, VALOR_PEDIDOS_PREV DOUBLE PRECISION, QTD_BOMBAS_PREV INTEGER, "
                              "QTD_VISITAS_PREV INTEGER, QTD_VISITAS_REAL INTEGER, REND_PROP_PREV INTEGER, "
                              "PRIMARY KEY (COD_COORDENADOR, ANO, MES))"));
    if (!opcoes.bancoNovo)
        return;
    carga(opcoes).relatorios(db);
}

} // namespace vortiga::db
