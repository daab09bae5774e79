// Schema version 13: what the printed proposal documents read. The catalogue and master-data
// columns the documents print are added where a database lacks them (CONSTRUTIVOS construction
// data, the submersible motor data, the accessory weight, the contact, coordinator, division and
// installation data of the fax cover), with the widths the tables have elsewhere; the demo catalogue
// gets its construction and motor values, and a new database the demo proposals of the documents.
#include "db/Migracoes.h"

#include "db/MigracaoApoio.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

struct Coluna {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// Every column the documents read that earlier steps may not have made, with its type.
const Coluna kColunas[] = {
    // Construction data of a size.
    {"CONSTRUTIVOS", "PRESSAO_MAX_DESCARGA", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "CONSTRUTIVOS_PESO", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "POTENCIA_MOTOR", "DOUBLE PRECISION"},
    {"CONSTRUTIVOS", "ROTACAO_MAXIMA_S_CAMARA", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIAM_BOCA_ROSQUEADA", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIA_MAX_CONJUNTO", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "COMPRIM_TOTAL_CON", "VARCHAR(20)"},
    {"CONSTRUTIVOS", "DIAM_MIN_POCO", "VARCHAR(20)"},
    // Electrical data of a submersible motor at an operating voltage (texts, as the catalogue has them).
    {"MOTOR_SUBMERSIVEL", "CLASSE_PROTECAO", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "CLASSE_ISOLACAO", "VARCHAR(5)"},
    {"MOTOR_SUBMERSIVEL", "LIGACAO", "VARCHAR(20)"},
    {"MOTOR_SUBMERSIVEL", "CORRENTE_NOMINAL_100", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "EFICIENCIA_100", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "FATOR_POTENCIA_100", "VARCHAR(10)"},
    // Weight of a catalogue item.
    {"ACESSORIOS", "ACESSORIO_PESO", "DOUBLE PRECISION"},
    // The fax cover.
    {"CLIENTES", "RAZAO_SOCIAL", "VARCHAR(40)"},
    {"CONTATO", "CARGO", "VARCHAR(30)"},
    {"CONTATO", "FONE", "VARCHAR(18)"},
    {"CONTATO", "FAX", "VARCHAR(18)"},
    {"CONTATO", "EMAIL", "VARCHAR(40)"},
    {"COORDENADOR", "NOME", "VARCHAR(20)"},
    {"COORDENADOR", "SOBRENOME", "VARCHAR(20)"},
    {"COORDENADOR", "CARGO", "VARCHAR(30)"},
    {"COORDENADOR", "COD_DIV_VENDAS", "VARCHAR(3)"},
    {"COORDENADOR", "FONE", "VARCHAR(18)"},
    {"COORDENADOR", "EMAIL", "VARCHAR(40)"},
    {"DIV_VENDAS", "DIV_VENDAS", "VARCHAR(40)"},
    {"DIV_VENDAS", "GERENTE", "VARCHAR(41)"},
    {"DIV_VENDAS", "CARGO", "VARCHAR(30)"},
    {"DIV_VENDAS", "EMAIL", "VARCHAR(40)"},
    {"INSTALACAO", "RAZAO_SOCIAL", "VARCHAR(60)"},
    {"INSTALACAO", "ENDERECO1", "VARCHAR(60)"},
    {"INSTALACAO", "MUNICIPIO", "VARCHAR(40)"},
    {"INSTALACAO", "UF", "VARCHAR(2)"},
    {"INSTALACAO", "PAIS", "VARCHAR(30)"},
    {"INSTALACAO", "FAX", "VARCHAR(30)"},
    {"INSTALACAO", "HOME_PAGE", "VARCHAR(40)"},
    {"INSTALACAO", "EMAIL", "VARCHAR(40)"},
};

void colunasDosDocumentos(QSqlDatabase& db)
{
    for (const Coluna& c : kColunas)
        apoio::acrescentaColuna(db, QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo));
}

} // namespace

void migracao13Documentos(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    colunasDosDocumentos(db);
    // Demo values of the catalogue and the demo proposals of the documents.
    carga(opcoes).documentos(db, opcoes);
}

} // namespace vortiga::db
