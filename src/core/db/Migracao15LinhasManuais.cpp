// Schema version 15: what the manual proposal lines read and write. The catalogue columns the
// editors, their price lookup and their one-page data sheets read are added where a database lacks
// them; the engine catalogue (MOTOR_COMBUSTAO) and the weights of the valves (DIM_BOMBA) are
// created; the catalogue rows of the groups below go into a new database only.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

struct Coluna {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

const Coluna kColunas[] = {
    {"MODELO_BOMBAS", "SELECAO_SIMPLIFICADA", "VARCHAR(1)"},
    {"CONSTRUTIVOS", "CARCACA_TIPO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "CARCACA_MONTAGEM", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "ROTOR_TIPO_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "ROTOR_ENTRADA", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "ROTOR_MONTAGEM", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "ROTOR_FLUXO_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "MANCAIS_TIPO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "MANCAIS_LUBRIFICACAO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "SENTIDO_ROTACAO", "VARCHAR(1)"},
    {"CONSTRUTIVOS", "NUM_ESTAGIOS_CON", "INTEGER"},
    {"CONSTRUTIVOS", "LARGURA_SOLIDOS", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "SUBMERGENCIA_MIN", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "PRESSAO_MAX_DESCARGA", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "GD2", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "CONSTRUTIVOS_PESO", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "DIAM_ROTOR_INTERNO_MAX", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "DIAM_ROTOR_INTERNO_MIN", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "DIAM_EIXO_CON", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "POTENCIA_MOTOR", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "ROTACAO_MAXIMA_S_CAMARA", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIAM_BOCA_ROSQUEADA", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "COMPRIM_TOTAL_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIA_MAX_CONJUNTO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIAM_MIN_POCO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "CONEXAO_AUX_RESPIRO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "CONEXAO_AUX_DRENO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "CONEXAO_AUX_MANOMETRO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "CONEXAO_AUX_GOTEJAMENTO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_DN1", "VARCHAR(10)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_NORMA_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_CLASSE_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_POSICAO_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_DN2", "VARCHAR(10)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_NORMA_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_CLASSE_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_POSICAO_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_NORMA_ACO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_SUCCAO_CLASSE_ACO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_NORMA_ACO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_CLASSE_ACO", "VARCHAR(20)"},
};

} // namespace

// The construction-data columns of SUBMERSIVEL as wide as the CONSTRUTIVOS columns the editors copy
// into them (30), on every database.
void manualSubmersivel(const QSqlDatabase& db)
{
    apoio::alteraLarguras(db, QStringLiteral("SUBMERSIVEL"),
                          {{QStringLiteral("CARCACA_SUBVEL"), 30},
                           {QStringLiteral("CARCACA_MONTAGEM_SUBVEL"), 30},
                           {QStringLiteral("ROTOR_TIPO_SUBVEL"), 30},
                           {QStringLiteral("ROTOR_ENTRADA_SUBVEL"), 30},
                           {QStringLiteral("ROTOR_FLUXO_RADIAL_SUBVEL"), 30}});
}

void migracao15LinhasManuais(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    for (const Coluna& c : kColunas)
        apoio::acrescentaColuna(db, QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo));
    criaTabela(db, QStringLiteral("MOTOR_COMBUSTAO"),
               QStringLiteral("CREATE TABLE MOTOR_COMBUSTAO (MOTOR_MODELO VARCHAR(20) NOT NULL PRIMARY KEY, "
                              "MOTOR_FABRICANTE VARCHAR(30), COMBUSTIVEL VARCHAR(20), CAPACIDADE_TANQUE VARCHAR(20), "
                              "DIMENSOES VARCHAR(40))"));
    criaTabela(db, QStringLiteral("DIM_BOMBA"),
               QStringLiteral("CREATE TABLE DIM_BOMBA (MODELO VARCHAR(20) NOT NULL, TAMANHO VARCHAR(15) NOT NULL, "
                              "COMPLEMENTO VARCHAR(5) NOT NULL, PESO_OUTROS VARCHAR(20), "
                              "PRIMARY KEY (MODELO, TAMANHO, COMPLEMENTO))"));
    // The bases of the catalogue rows written before the column existed are the standard ones.
    if (apoio::acrescentaColuna(db, QStringLiteral("DIM_ACOPLAMENTO"), QStringLiteral("COMPLEMENTO"), QStringLiteral("VARCHAR(5)")))
        exec(db, QStringLiteral("UPDATE DIM_ACOPLAMENTO SET COMPLEMENTO = '0'"));
    manualCatalogo(db, opcoes);
    manualSubmersivel(db);

    // The demo rows go into a new database only, never into one in use.
    if (!opcoes.bancoNovo)
        return;
    carga(opcoes).linhasManuais(db);
}

} // namespace vortiga::db
