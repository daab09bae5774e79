// Schema version 14: what the complete proposal reads. The columns its covers, price sheet, spare-parts
// list, drawings list, test plan and follow-up sheet read are added where a database lacks them, with
// the widths the tables have elsewhere; a new database gets the demo proposal of the complete proposal
// (demo/Migracao14PropostaCompleta.cpp).
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"

namespace vortiga::db {

namespace {

struct Coluna {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// Every column the documents of the complete proposal read, with its type.
const Coluna kColunas[] = {
    // The proposal version.
    {"PROPOSTA", "NUM_SOLICITACAO_CLIENTE", "VARCHAR(20)"},
    {"PROPOSTA", "NOME_PROJETO", "VARCHAR(30)"},
    {"PROPOSTA", "NOME_FANTASIA", "VARCHAR(20)"},
    {"PROPOSTA", "CONTATO", "VARCHAR(30)"},
    {"PROPOSTA", "DEPTO", "VARCHAR(20)"},
    {"PROPOSTA", "COD_COORDENADOR", "VARCHAR(4)"},
    {"PROPOSTA", "COD_ORCAMENTISTA", "VARCHAR(4)"},
    {"PROPOSTA", "STATUS", "VARCHAR(2)"},
    {"PROPOSTA", "CLASSE_PROPOSTA", "VARCHAR(1)"},
    {"PROPOSTA", "MOEDA", "VARCHAR(7)"},
    {"PROPOSTA", "DATA_PROPOSTA", "DATE"},
    {"PROPOSTA", "PERCENTO_EMBALAGEM", "DOUBLE PRECISION"},
    {"PROPOSTA", "PERCENTO_FRETE", "DOUBLE PRECISION"},
    {"PROPOSTA", "PERCENTO_COMISSAO", "DOUBLE PRECISION"},
    {"PROPOSTA", "PERCENTO_ENCARGOS_FINAN", "DOUBLE PRECISION"},
    {"PROPOSTA", "PERCENTO_OUTROS", "DOUBLE PRECISION"},
    {"PROPOSTA", "VALOR_TOTAL_PROPOSTA", "DOUBLE PRECISION"},
    {"PROPOSTA", "VALOR_TOTAL_SOBRESSALENTES", "DOUBLE PRECISION"},
    {"PROPOSTA", "VALOR_TOTAL_ALTERNATIVA", "DOUBLE PRECISION"},
    {"PROPOSTA", "VALOR_TOTAL_SOBRESS_ALTERN", "DOUBLE PRECISION"},
    // Its lines.
    {"LINHA_PROPOSTA", "TIPO_LINHA_PROPOSTA", "VARCHAR(1)"},
    {"LINHA_PROPOSTA", "LINHA_REF_ALTERN", "INTEGER"},
    {"LINHA_PROPOSTA", "LINHA_VINCULO", "VARCHAR(10)"},
    {"LINHA_PROPOSTA", "VALOR_UNIT_LIN_PROPOSTA", "DOUBLE PRECISION"},
    {"LINHA_PROPOSTA", "TEMPERATURA_OPERACAO", "DOUBLE PRECISION"},
    {"LINHA_PROPOSTA", "OBS1", "VARCHAR(255)"},
    {"LINHA_PROPOSTA", "OBS2", "VARCHAR(255)"},
    {"LINHA_PROPOSTA", "OBS9", "VARCHAR(255)"},
    {"LINHA_PROPOSTA", "OBS10", "VARCHAR(255)"},
    // The client, the contact, the coordinator, the division and the letterhead.
    {"CLIENTES", "RAZAO_SOCIAL", "VARCHAR(40)"},
    {"CLIENTES", "ENDERECO1", "VARCHAR(40)"},
    {"CLIENTES", "CEP", "VARCHAR(10)"},
    {"CLIENTES", "MUNICIPIO", "VARCHAR(20)"},
    {"CLIENTES", "UF", "VARCHAR(2)"},
    {"CLIENTES", "PAIS", "VARCHAR(15)"},
    {"CONTATO", "CARGO", "VARCHAR(30)"},
    {"CONTATO", "FONE", "VARCHAR(18)"},
    {"CONTATO", "FAX", "VARCHAR(18)"},
    {"CONTATO", "EMAIL", "VARCHAR(40)"},
    {"COORDENADOR", "NOME", "VARCHAR(20)"},
    {"COORDENADOR", "SOBRENOME", "VARCHAR(20)"},
    {"COORDENADOR", "CARGO", "VARCHAR(30)"},
    {"COORDENADOR", "COD_DIV_VENDAS", "VARCHAR(3)"},
    {"DIV_VENDAS", "DIV_VENDAS", "VARCHAR(40)"},
    {"DIV_VENDAS", "GERENTE", "VARCHAR(41)"},
    {"DIV_VENDAS", "CARGO", "VARCHAR(30)"},
    {"INSTALACAO", "RAZAO_SOCIAL", "VARCHAR(60)"},
    {"INSTALACAO", "MUNICIPIO", "VARCHAR(40)"},
    {"INSTALACAO", "RODAPE_CARTA", "TEXT"},
    // Spare parts, drawings and tests.
    {"SOBRESSALENTES", "DESCRICAO", "VARCHAR(60)"},
    {"SOBRESSALENTES", "MATERIAL", "VARCHAR(30)"},
    {"SOBRESSALENTES", "QUANTIDADE", "INTEGER"},
    {"SOBRESSALENTES", "VALOR_UNITARIO", "DOUBLE PRECISION"},
    {"SOBRESSALENTES", "FATOR", "DOUBLE PRECISION"},
    {"SOBRESSALENTES", "PERC_DESCONTO", "DOUBLE PRECISION"},
    {"SIMPLES_DESENHO", "QTD_DESENHOS", "INTEGER"},
    {"SIMPLES_PCQ", "TIPO_INSPECAO", "VARCHAR(1)"},
    {"SIMPLES_PCQ", "DETALHE_INSPECAO", "VARCHAR(120)"},
};

void colunasDaPropostaCompleta(const QSqlDatabase& db)
{
    for (const Coluna& c : kColunas)
        apoio::acrescentaColuna(db, QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo));
}

} // namespace

void migracao14PropostaCompleta(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    colunasDaPropostaCompleta(db);

    // The demo proposal goes into a new database only, never into one in use.
    if (!opcoes.bancoNovo)
        return;
    carga(opcoes).propostaCompleta(db);
}

} // namespace vortiga::db
