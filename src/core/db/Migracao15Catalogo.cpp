// Schema version 15: a group of the manual proposal lines (see Migracao15LinhasManuais.cpp).
//
// The catalogue tables the editors and their price lookup read (motors, couplings, bases, pump
// codes, submersible motors) get every column they read where a database lacks it, with the widths
// the tables have where they were created here; a base row without a complement has none ("0").
// A new database offers three demo series of its catalogue to manual lines.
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
    // Electric motors.
    {"MOTOR", "MOTOR_FABRICANTE", "VARCHAR(30)"},
    {"MOTOR", "MOTOR_ROTACAO", "INTEGER"},
    {"MOTOR", "MOTOR_FREQUENCIA", "INTEGER"},
    {"MOTOR", "MOTOR_POTENCIA", "DOUBLE PRECISION"},
    {"MOTOR", "MOTOR_PROTECAO", "VARCHAR(10)"},
    {"MOTOR", "CARCACA", "VARCHAR(10)"},
    {"MOTOR", "MOTOR_VOLTAGEM", "VARCHAR(20)"},
    {"MOTOR", "FORMA_CONSTRUTIVA", "VARCHAR(10)"},
    {"MOTOR", "MOTOR_NUM_FASES", "VARCHAR(2)"},
    {"MOTOR", "ISOLACAO", "VARCHAR(5)"},
    {"MOTOR", "COD_SYMIX", "VARCHAR(20)"},
    {"MOTOR", "DIAM_EIXO", "INTEGER"},
    // Flexible couplings.
    {"LUVA", "COD_SYMIX", "VARCHAR(20)"},
    {"LUVA", "LUVA_FABRICANTE", "VARCHAR(30)"},
    {"LUVA", "LUVA_MODELO", "VARCHAR(30)"},
    {"LUVA", "POTENCIA_LUVA", "DOUBLE PRECISION"},
    {"LUVA", "ROTACAO_LUV", "INTEGER"},
    {"LUVA", "COMPR_ESPACADOR", "INTEGER"},
    {"LUVA", "DIAM_MAX_EIXO", "INTEGER"},
    {"LUVA", "COD_SYMIX_PROT_ACO", "VARCHAR(20)"},
    {"LUVA", "COD_SYMIX_PROT_LATAO", "VARCHAR(20)"},
    // Bases.
    {"DIM_ACOPLAMENTO", "MODELO", "VARCHAR(20)"},
    {"DIM_ACOPLAMENTO", "TAMANHO", "VARCHAR(15)"},
    {"DIM_ACOPLAMENTO", "CARCACA", "VARCHAR(10)"},
    {"DIM_ACOPLAMENTO", "ESPACADOR", "VARCHAR(1)"},
    {"DIM_ACOPLAMENTO", "BASE_TIPO", "VARCHAR(2)"},
    {"DIM_ACOPLAMENTO", "BASE_COD_SYMIX", "VARCHAR(20)"},
    // COMPLEMENTO is filled below when added here.
    // Pump codes.
    {"BOMBA_SYMIX", "MODELO", "VARCHAR(20)"},
    {"BOMBA_SYMIX", "TAMANHO", "VARCHAR(15)"},
    {"BOMBA_SYMIX", "COMB_MATL", "VARCHAR(10)"},
    {"BOMBA_SYMIX", "COD_SYMIX_BOMBA", "VARCHAR(20)"},
    // Submersible pumps and their motors.
    {"BOMBA_MOTORSUB", "MODELO", "VARCHAR(20)"},
    {"BOMBA_MOTORSUB", "TAMANHO", "VARCHAR(15)"},
    {"BOMBA_MOTORSUB", "ROTACAO", "INTEGER"},
    {"BOMBA_MOTORSUB", "POTENCIA_NOMINAL", "DOUBLE PRECISION"},
    {"BOMBA_MOTORSUB", "TEMPERATURA", "INTEGER"},
    {"BOMBA_MOTORSUB", "STD_EXPL", "VARCHAR(1)"},
    {"BOMBA_MOTORSUB", "CODIGO_MOTOR", "VARCHAR(20)"},
    {"MOTOR_SUBMERSIVEL", "CODIGO_MOTOR", "VARCHAR(20)"},
    {"MOTOR_SUBMERSIVEL", "TENSAO_OPERACAO", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "ENROLAMENTO", "VARCHAR(30)"},
    {"MOTOR_SUBMERSIVEL", "CLASSE_ISOLACAO", "VARCHAR(5)"},
    {"MOTOR_SUBMERSIVEL", "CLASSE_PROTECAO", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "TIPO_PARTIDA", "VARCHAR(30)"},
    {"MOTOR_SUBMERSIVEL", "CORRENTE_NOMINAL_100", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "TIPO_CABO_FORCA", "VARCHAR(30)"},
    {"MOTOR_SUBMERSIVEL", "TIPO_CABO_CONTROLE", "VARCHAR(30)"},
    {"MOTOR_SUBMERSIVEL", "LIGACAO", "VARCHAR(30)"},
    {"MOTOR_SUBMERSIVEL", "EFICIENCIA_100", "VARCHAR(10)"},
    {"MOTOR_SUBMERSIVEL", "FATOR_POTENCIA_100", "VARCHAR(10)"},
};

// The demo series offered to manual lines besides those of the family groups.
const char* const kOferecidos[] = {"OXRAGOLT", "WQB-DRENO", "TORVEGOLT SUBMERSA"};

} // namespace

void manualCatalogo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    for (const Coluna& c : kColunas)
        apoio::acrescentaColuna(db, QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo));
    // The bases this database has were written without a complement: they have none.
    if (apoio::acrescentaColuna(db, QStringLiteral("DIM_ACOPLAMENTO"), QStringLiteral("COMPLEMENTO"),
                                QStringLiteral("VARCHAR(5)")))
        exec(db, QStringLiteral("UPDATE DIM_ACOPLAMENTO SET COMPLEMENTO = ? WHERE COMPLEMENTO IS NULL"),
             {QStringLiteral("0")});

    // The demo series go into a new database only, never into one in use.
    if (!opcoes.bancoNovo || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    for (const char* modelo : kOferecidos)
        exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET SELECAO_SIMPLIFICADA = ? WHERE MODELO = ?"),
             {QStringLiteral("S"), QLatin1String(modelo)});
}

} // namespace vortiga::db
