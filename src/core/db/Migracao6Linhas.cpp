// Schema version 6: the family data tables of a proposal line, its tests and drawings rows, the accessory rows and catalogue, and the spare parts.
//
// Every table keyed by a proposal line carries NUM_PROPOSTA and VERSAO_PROPOSTA as PROPOSTA does
// and LINHA_PROPOSTA as an integer. Texts are VARCHAR, numbers DOUBLE PRECISION, so that the same
// statements run on the embedded database and on the server.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

namespace vortiga::db {

namespace {

using apoio::arredonda;

// Column definitions shared by the tables keyed by a proposal line. Each is pasted unchanged into
// the column list, so a width changed here changes in all of them at once and has to stay equal to
// the width in PROPOSTA, or joins and copies between the tables stop matching.
const QString kNum = QStringLiteral("NUM_PROPOSTA VARCHAR(11) NOT NULL");
// The version is text, so it compares and sorts as text: "10" comes before "9" unless both are
// padded to the same width.
const QString kVersao = QStringLiteral("VERSAO_PROPOSTA VARCHAR(2) NOT NULL");
const QString kLinha = QStringLiteral("LINHA_PROPOSTA INTEGER NOT NULL");
// Part of the key in the family, spare-part and accessory tables. SIMPLES_PCQ and SIMPLES_DESENHO
// leave it out, so their rows belong to the line whatever its data sheet type is.
const QString kTipo = QStringLiteral("TIPO_DATASHEET VARCHAR(1) NOT NULL");

// "CREATE TABLE name (columns..., PRIMARY KEY (key))"; "N" in a column stands for a number column.
QString tabela(const QString& nome, const QStringList& colunas, const QString& chave)
{
    // The expanded definitions go into a second list because the incoming one is const; the column
    // order is kept.
    QStringList c;
    c.reserve(colunas.size());
    // The test looks for a space followed by N at the very end, and chopped(1) drops only the N,
    // so the space stays as separator: "D50 N" becomes "D50 DOUBLE PRECISION". Definitions ending
    // in NOT NULL or in a closing parenthesis pass unchanged. A constraint written after the N, as
    // in "X N NOT NULL", would hide the marker and send a bare N to the database as the type.
    for (const QString& col : colunas)
        c << (col.endsWith(QLatin1String(" N")) ? col.chopped(1) + QStringLiteral("DOUBLE PRECISION") : col);
    // The three-argument form of arg fills all the places in one pass, so a percent sign inside a
    // column definition is not taken for another placeholder. The key columns must also appear in
    // the column list, since the key clause only names them.
    return QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (%3))").arg(nome, c.join(QStringLiteral(", ")), chave);
}

// Key of the five family tables: one row for each proposal line and data sheet type. The
// spare-part and accessory tables append a further column to this text, so it must stay a plain
// comma-separated list with no trailing comma. Its order is independent of the order in which a
// table declares its columns.
const QString kChaveFamilia = QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET");

// Only the key columns are NOT NULL, so a row can be inserted with its key alone and completed by
// later updates. The line number is declared before the version here, while the submersible,
// slurry and spare-part tables declare it after; statements should name their columns rather than
// rely on position.
QString ddlHorizontal()
{
    // The bare literals in these lists convert implicitly to QString, which compiles only while
    // QT_NO_CAST_FROM_ASCII is not defined. The flange norm, class and position columns are 20
    // wide, like the ones version 5 adds to CONSTRUTIVOS; the longest position text set there,
    // "Horiz. a Direita", takes 16.
    return tabela(QStringLiteral("HORIZONTAL"),
                  {kNum, kLinha, kVersao, kTipo,
                   "MATL_CORPO_HOR VARCHAR(30)", "MATL_ROTOR_HOR VARCHAR(30)", "MATL_ANEL_DESGASTE_CORPO_HOR VARCHAR(30)",
                   "MATL_ANEL_DESGASTE_ROTOR_HOR VARCHAR(30)", "MATL_EIXO_HOR VARCHAR(30)",
                   "MATL_LUVA_PROTETORA_EIXO_HOR VARCHAR(30)", "MATL_SOBREPOSTA_HOR VARCHAR(30)", "PCQ_HOR VARCHAR(1)",
                   "FLANGE_SUCCAO_DIAM_HOR VARCHAR(10)", "FLANGE_SUCCAO_NORMA_HOR VARCHAR(20)",
                   "FLANGE_SUCCAO_CLASSE_HOR VARCHAR(20)", "FLANGE_SUCCAO_POSICAO_HOR VARCHAR(20)",
                   "FLANGE_DESCARGA_DIAM_HOR VARCHAR(10)", "FLANGE_DESCARGA_NORMA_HOR VARCHAR(20)",
                   "FLANGE_DESCARGA_CLASSE_HOR VARCHAR(20)", "FLANGE_DESCARGA_POSICAO_HOR VARCHAR(20)",
                   "ROTOR_DIA_PROJ_INT_HOR N", "ROTOR_DIA_PROJ_EXT_HOR N", "VEDACAO_GAXETA_HOR VARCHAR(1)",
                   "GAXETA_MAT_HOR VARCHAR(40)", "VEDACAO_GAXETA_EXEC_HOR VARCHAR(20)", "VEDACAO_SELO_HOR VARCHAR(40)",
                   "VEDACAO_LIQ_EXT_HOR VARCHAR(1)", "VEDACAO_VAZAO_HOR N", "VEDACAO_PRESSAO_HOR N",
                   "RESF_CX_GAX_HOR VARCHAR(1)", "RESF_AP_GAX VARCHAR(1)", "RESF_SUPORTE_HOR VARCHAR(1)",
                   "RESF_PEDESTAL_HOR VARCHAR(1)", "RESFRIAMENTO_CONSUMO_AGUA_HOR N", "PINTURA VARCHAR(1)",
                   "PINTURA_NORMA_HOR VARCHAR(30)", "DESENHO_HOR VARCHAR(1)", "COD_SYMIX_HOR VARCHAR(20)",
                   "DNSAUX VARCHAR(20)", "LIQ_REFRIG_BOMBA_VAZAO N", "LIQ_REFRIG_BOMBA_PRESSAO N"},
                  kChaveFamilia);
}

// Counts such as NUM_ESTAG_VER and NUM_MANCAIS_COL_VER are floating-point columns like the
// measures, so readers have to convert them back to integers.
QString ddlVerticais()
{
    // Two columns with nearly the same name differ in type: TUBO_COL_COMPRIM_VER is a number,
    // TUBOS_COL_COMPR a text of up to 30 characters. Mixing them up loses the text or fails on the
    // conversion.
    return tabela(QStringLiteral("VERTICAIS"),
                  {kNum, kLinha, kVersao, kTipo,
                   "POTENCIA_DISSIP_MANCAIS_VER N", "POTENCIA_DISSIP_GAXETA_VER N", "SUBMERGENCIA_MIN_VER N",
                   "BOMBA_TIPO_VER VARCHAR(60)", "ACIONAMENTO_VER VARCHAR(60)", "ROTOR_TIPO_VER VARCHAR(30)",
                   "ROTOR_FLUXO_VER VARCHAR(30)", "MANC_COL_LUBRIF_VER VARCHAR(60)", "MANC_ESCORA_LUBRIF_VER VARCHAR(30)",
                   "MANC_ESCORA_REFRIG_VER VARCHAR(30)", "EIXO_ACOPLADOS_VER VARCHAR(60)", "EIXO_TUBO_VER VARCHAR(30)",
                   "BOCA_DESC_VER VARCHAR(60)", "VEDACAO_VER VARCHAR(60)", "VEDACAO_LIQUIDO_VER VARCHAR(60)",
                   "CONEXAO_AUX_VER_MANOMETRO VARCHAR(5)", "CONEXAO_AUX_VER_DRENO VARCHAR(5)",
                   "CONEXAO_AUX_VER_AGUA VARCHAR(5)", "CONEXAO_AUX_VER_LUB VARCHAR(5)", "SENTIDO_ROTAC_VER VARCHAR(1)",
                   "PINTURA_VER VARCHAR(30)", "MATL_VER VARCHAR(30)", "COD_COMBINACAO_VER VARCHAR(10)",
                   "GRUPO_PRODUTO_VER VARCHAR(20)", "FLANGE_SUC_DIA_VER VARCHAR(10)", "FLANGE_SUC_NORMA_VER VARCHAR(20)",
                   "FLANGE_SUC_CLASS_VER VARCHAR(20)", "FLANGE_SUC_POSICAO_VER VARCHAR(20)",
                   "FLANGE_DESC_DIA_VER VARCHAR(10)", "FLANGE_DESC_NORMA_VER VARCHAR(20)",
                   "FLANGE_DESC_CLASS_VER VARCHAR(20)", "FLANGE_DESC_POSICAO_VER VARCHAR(20)", "DIA_ROTOR_MAX_VER N",
                   "DIA_ROTOR_MIN_VER N", "DIA_ROTOR_PROJ_VER N", "NUM_ESTAG_VER N", "DIA_TUBO_COL_VER N",
                   "COMPRIM_CRIVO_SUC_VER N", "NUM_MANCAIS_COL_VER N", "COMPRIM_BOMBEADOR_VER N", "TUBO_COL_QTD_VER N",
                   "TUBO_COL_COMPRIM_VER N", "TUBO_SUP_COMPR_VER N", "TOTAL_HASTE_COMPR_VER N", "PCQ_VER VARCHAR(1)",
                   "DESENHOS_VER VARCHAR(1)", "ALTURA_MANOM_NOMINAL N", "POTENCIA_ABSORVIDA_TOTAL N", "PESO_TOTAL_VER N",
                   "DIA_ROTOR_PROJ_EXT_VER N", "DNSAUX VARCHAR(20)", "MATL_CORPO_VER VARCHAR(30)",
                   "MATL_ROTOR_VER VARCHAR(30)", "MATL_EIXO_VER VARCHAR(30)", "MATL_LUVA_VER VARCHAR(30)",
                   "MATL_ANEL_DESG_CORPO_VER VARCHAR(30)", "MATL_ANEL_DESG_ROTOR_VER VARCHAR(30)",
                   // Written by the selection as texts (an empty column data is stored as an empty text).
                   "TUBOS_COL_COMPR VARCHAR(30)", "POTENCIA_ABSORVIDA_BOMBEADOR N", "NUM_VARIACAO N",
                   "COLUNA VARCHAR(20)"},
                  kChaveFamilia);
}

// NUM_POLOS being text, a query should compare it with '4' and not with 4: the server does not
// convert between text and number in a comparison by itself.
QString ddlSubmersivel()
{
    return tabela(QStringLiteral("SUBMERSIVEL"),
                  {kNum, kVersao, kLinha, kTipo,
                   // Written as a number by the data sheet and as a text by the accessory save: a text column.
                   "NUM_POLOS VARCHAR(4)", "TENSAO_OPERACAO VARCHAR(10)", "TIPO_PARTIDA VARCHAR(30)",
                   "SUBMERGENCIA_MINIMA N", "FLANGE_BOMBA_DIAM_SUBVEL VARCHAR(10)", "FLANGE_BOMBA_NORMA_SUBVEL VARCHAR(20)",
                   "FLANGE_BOMBA_CLASSE_SUBVEL VARCHAR(20)", "FLANGE_BOMBA_POSICAO_SUBVEL VARCHAR(20)",
                   "FLANGE_CURVA_DIAM_SUBVEL VARCHAR(10)", "FLANGE_CURVA_NORMA_SUBVEL VARCHAR(20)",
                   "FLANGE_CURVA_CLASSE_SUBVEL VARCHAR(20)", "FLANGE_CURVA_POSICAO_SUBVEL VARCHAR(20)",
                   "CARCACA_SUBVEL VARCHAR(20)", "CARCACA_MONTAGEM_SUBVEL VARCHAR(20)", "ROTOR_TIPO_SUBVEL VARCHAR(20)",
                   "ROTOR_ENTRADA_SUBVEL VARCHAR(20)", "ROTOR_FLUXO_RADIAL_SUBVEL VARCHAR(20)", "ROTOR_DIA_SUBVEL N",
                   "ROTOR_PROJETO_SUBVEL N", "VEDACAO_SUPERIOR_SUBVEL VARCHAR(40)", "VEDACAO_INFERIOR_SUBVEL VARCHAR(40)",
                   "MATL_CORPO_SUBVEL VARCHAR(30)", "MATL_ROTOR_BOMBA_SUBVEL VARCHAR(30)", "MATL_EIXO_SUBVEL VARCHAR(30)",
                   "MATL_ANEL_DESG_ROTOR_SUBVEL VARCHAR(30)", "MATL_ANEL_DESG_CORPO_SUBVEL VARCHAR(30)",
                   "MATL_LUVA_PROT_EIXO_SUBVEL VARCHAR(30)", "PCQ_SUBVEL VARCHAR(1)", "PINTURA_SUBVEL VARCHAR(1)",
                   "DESENHO_SUBVEL VARCHAR(1)", "COD_SYMIX_SUBVEL VARCHAR(20)",
                   // Carried by the exchange of proposals.
                   "DNSAUX VARCHAR(20)"},
                  kChaveFamilia);
}

// The pump and the motor each have their own item code column. The well, outlet and set diameters
// are texts of 10 characters, so they hold values such as fractions of an inch but cannot be
// compared by size in SQL, unlike the rotor diameters, which are numbers.
QString ddlSubmersa()
{
    return tabela(QStringLiteral("SUBMERSA"),
                  {kNum, kLinha, kVersao, kTipo,
                   "TENSAO_OPERACAO_SUBSA VARCHAR(10)", "DIAM_ROTOR_PROJETO N", "TIPO_LIGACAO_SUBSA VARCHAR(20)",
                   "METODO_PARTIDA_SUBSA VARCHAR(30)", "ENROLAMENTO_SUBSA VARCHAR(30)", "MATL_DIFUSOR_SUBSA VARCHAR(30)",
                   "MATL_CORPO_BOMBA_SUBSA VARCHAR(30)", "MATL_ROTOR_BOMBA_SUBSA VARCHAR(30)",
                   "MATL_EIXO_BOMBA_SUBSA VARCHAR(30)", "MATL_BUCHA_MANCAL_SUBSA VARCHAR(30)",
                   "MATL_LUVA_MANCAL_SUBSA VARCHAR(30)", "MATL_CORPO_MOTOR_SUBSA VARCHAR(30)",
                   "MATL_CAMISA_ESTATOR_SUBSA VARCHAR(30)", "MATL_EIXO_MOTOR_SUBSA VARCHAR(30)",
                   "MATL_BUCHA_MANCAL_MOTOR_SUBSA VARCHAR(30)", "MATL_MANCAL_AXIAL_MOTOR_SUBSA VARCHAR(30)",
                   "PCQ_SUBSA VARCHAR(1)", "DESENHO_SUBSA VARCHAR(1)", "PINTURA_SUBSA VARCHAR(20)",
                   "COD_SYMIX_BOMBA_SUBSA VARCHAR(20)", "COD_SYMIX_MOTOR_SUBSA VARCHAR(20)",
                   "DIAM_MIN_POCO_SUBSA VARCHAR(10)", "DIAM_BOCA_ROSQUEADA_SUBSA VARCHAR(10)",
                   "DIAM_MAX_CONJ_SUBSA VARCHAR(10)",
                   // A number column: a number written between quotes converts to it as well.
                   "COMPR_TOT_GRUPO_SUBSA N", "DIAM_ROTOR_EXT_SUBSA N"},
                  kChaveFamilia);
}

// The sieve columns come in pairs, a number RET_MALHA_x and a text LB_RET_MALHA_x, for 20, 35, 48,
// 100, 200 and M200. A new sieve needs both columns to keep the pattern.
QString ddlPolpa()
{
    return tabela(QStringLiteral("POLPA"),
                  {kNum, kVersao, kLinha, kTipo,
                   "D50 N", "DENSIDADE_SOLIDOS N", "TAM_MAX_PARTICULA N", "DENSIDADE_POLPA N", "VISCOSIDADE_POLPA N",
                   "CONC_SOLIDOS_PESO N", "CONC_SOLIDOS_VOL N", "VAZAO_SOLIDOS N", "RET_MALHA_20 N",
                   "LB_RET_MALHA_20 VARCHAR(10)", "RET_MALHA_35 N", "LB_RET_MALHA_35 VARCHAR(10)", "RET_MALHA_48 N",
                   "LB_RET_MALHA_48 VARCHAR(10)", "RET_MALHA_100 N", "LB_RET_MALHA_100 VARCHAR(10)", "RET_MALHA_200 N",
                   "LB_RET_MALHA_200 VARCHAR(10)", "RET_MALHA_M200 N", "LB_RET_MALHA_M200 VARCHAR(10)",
                   "CICLO_TRAB VARCHAR(20)", "VELOC_SUCCAO N", "VELOC_RECALQUE N", "VELOC_PERIF N", "PRESS_MAX_CARC N",
                   "ALTURA_MAX_PROJ N", "POT_MAX_EM_AGUA N", "RENDIMENTO_EM_AGUA N",
                   "FLANGE_SUCCAO_POSICAO_POLP VARCHAR(20)", "FLANGE_DESCARGA_POSICAO_POLP VARCHAR(20)",
                   "ROTOR_DIAMETRO N", "TIPO_VEDACAO VARCHAR(20)", "TIPO_SELO VARCHAR(20)", "VAZAO_AGUA_GAXETA N",
                   "PRESSAO_AGUA_GAXETA N", "MANCAIS_LUBRIFICACAO VARCHAR(20)", "POSICAO_EIXO VARCHAR(20)",
                   "MATL_CARCACA VARCHAR(30)", "MATL_EIXO VARCHAR(30)", "MATL_GAXETAS VARCHAR(30)",
                   "MATL_BASE VARCHAR(30)", "MATL_ROTOR VARCHAR(30)", "MATL_LUVA VARCHAR(30)",
                   "MATL_REVESTIMENTO VARCHAR(30)", "MATL_PEDESTAL VARCHAR(30)", "MATL_ROLAMENTOS VARCHAR(30)"},
                  kChaveFamilia);
}

// SEQUENCIA extends the family key so that one line can hold many spare parts. The column has no
// default and is not generated, so whoever inserts must supply a number not yet used within the
// line and type.
QString ddlSobressalentes()
{
    // QUANTIDADE is an integer here, whereas the accessory rows store it as a floating-point
    // number.
    return tabela(QStringLiteral("SOBRESSALENTES"),
                  {kNum, kVersao, kLinha, kTipo, "SEQUENCIA INTEGER NOT NULL", "COD_SYMIX VARCHAR(20)",
                   "DESCRICAO VARCHAR(60)", "MATERIAL VARCHAR(30)", "QUANTIDADE INTEGER", "VALOR_UNITARIO N",
                   "PERC_DESCONTO N", "FATOR N"},
                  kChaveFamilia + QStringLiteral(", SEQUENCIA"));
}

// ACESSORIO_PARA_BOMBA closes the key, so a line holds at most one row for each accessory text and
// a second insert with the same text is refused; saving again means updating or deleting first.
QString ddlAcessorioLinha()
{
    // QUANTIDADE is fractional because some catalogue items are sold by length: 12.5 metres of
    // cable fits here. The item code is spelled CODIGO_SYMIX in this table but COD_SYMIX in the
    // catalogue, so a join has to name both.
    QStringList colunas{kNum, kLinha, kVersao, kTipo, "ACESSORIO_PARA_BOMBA VARCHAR(30) NOT NULL",
                        "DESCRICAO VARCHAR(255)", "QUANTIDADE N", "VALOR_UNITARIO N", "PERC_DESCONTO N", "FATOR N",
                        "CODIGO_SYMIX VARCHAR(20)"};
    // Appends CA1 to CA15, numbered from 1 and without zero padding; code that builds these names
    // in a loop must use the same bounds.
    for (int i = 1; i <= 15; ++i)
        colunas << QStringLiteral("CA%1 VARCHAR(80)").arg(i);
    return tabela(QStringLiteral("ACESSORIO_LIN_PROPOSTA"), colunas, kChaveFamilia + QStringLiteral(", ACESSORIO_PARA_BOMBA"));
}

// Collects the ten CREATE TABLE statements of this version. No table refers to another by a
// foreign key, so their order is free. They carry no IF NOT EXISTS, so each one fails if its table
// is already there.
QStringList ddlLinhas()
{
    // In the two SIMPLES tables the test or drawing type takes the place of the data sheet type in
    // the key, giving one row of each kind per line. ACESSORIOS has no proposal columns: it is a
    // catalogue keyed by item code alone, and its DESC_ACES and TXT_ACES widths, 19 and 21, match
    // the cuts made in cargaAcessorios.
    return {
        ddlHorizontal(),
        ddlVerticais(),
        ddlSubmersivel(),
        ddlSubmersa(),
        ddlPolpa(),
        ddlSobressalentes(),
        ddlAcessorioLinha(),
        tabela(QStringLiteral("SIMPLES_PCQ"),
               {kNum, kVersao, kLinha, "TIPO_TESTE VARCHAR(30) NOT NULL", "TIPO_INSPECAO VARCHAR(1)",
                "DETALHE_INSPECAO VARCHAR(120)"},
               QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE")),
        tabela(QStringLiteral("SIMPLES_DESENHO"),
               {kNum, kVersao, kLinha, "TIPO_DESENHO VARCHAR(40) NOT NULL", "QTD_DESENHOS INTEGER"},
               QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO")),
        tabela(QStringLiteral("ACESSORIOS"),
               {"COD_SYMIX VARCHAR(20) NOT NULL", "DESCRICAO_ACESSORIO VARCHAR(60)", "NORMA_ACESSORIO VARCHAR(30)",
                "ACESSORIO_PESO N", "DESC_MATL_ACE VARCHAR(30)", "PRECO_UNITARIO_ACESSORIO N", "PRECO_UNITARIO_USS N",
                "PRECO_UNITARIO_FPK N", "DESC_ACES VARCHAR(19)", "TXT_ACES VARCHAR(21)"},
               QStringLiteral("COD_SYMIX")),
    };
}

// Demo catalogue of supplied items. Prices in the local currency (R$); the dollar price at 5.20
// to the dollar and the "FPK" price code at 78 % of the local list price, both to the cent.
struct Item {
    // Pointers to string literals, which live as long as the program, so nothing is owned or
    // freed. A missing norm or material is written as "" and not as a null pointer; fromUtf8 turns
    // it into an empty, non-null string.
    const char *codigo, *descricao, *norma, *material;
    // The weight is 0 for painting, tests, drawings and services. For cable both figures are per
    // metre.
    double peso, preco;
};

// The code must be unique, since it is the primary key of ACESSORIOS and a repeated one makes its
// insert fail. Entries are filled by position in the field order of Item. Keep a description
// within 60 characters, the width of DESCRICAO_ACESSORIO.
constexpr Item kItens[] = {
    // Motors.
    {"MOT0102", "MOTOR TRIF. 2CV IV POLOS CARC.90S IP55", "IEC 60034", "FOFO", 22.0, 1850.00},
    {"MOT0105", "MOTOR TRIF. 5CV IV POLOS CARC.100L IP55", "IEC 60034", "FOFO", 36.0, 2960.00},
    {"MOT0110", "MOTOR TRIF. 10CV IV POLOS CARC.132S IP55", "IEC 60034", "FOFO", 68.0, 4980.00},
    {"MOT0120", "MOTOR TRIF. 20CV IV POLOS CARC.160M IP55", "IEC 60034", "FOFO", 120.0, 8950.00},
    {"MOT0140", "MOTOR TRIF. 40CV IV POLOS CARC.200M IP55", "IEC 60034", "FOFO", 235.0, 16800.00},
    {"MOT0175", "MOTOR TRIF. 75CV IV POLOS CARC.225S/M IP55", "IEC 60034", "FOFO", 390.0, 29400.00},
    {"MOT0210", "MOTOR TRIF. 10CV II POLOS CARC.132S IP55", "IEC 60034", "FOFO", 62.0, 4620.00},
    {"MOT0230", "MOTOR TRIF. 30CV II POLOS CARC.160L IP55", "IEC 60034", "FOFO", 160.0, 11900.00},
    {"MOT0510", "MOTOR TRIF. 10CV IV POLOS PROVA EXPLOSAO", "IEC 60079", "FOFO", 95.0, 11200.00},
    {"MOT0605", "MOTOR SUBMERSO 5CV II POLOS 4 POL.", "IEC 60034", "ACO INOX", 28.0, 5350.00},
    // Couplings and guards.
    {"LUV0101", "LUVA ELASTICA H-55 SEM ESPACADOR", "", "FOFO", 3.2, 410.00},
    {"LUV0102", "LUVA ELASTICA H-90 SEM ESPACADOR", "", "FOFO", 6.8, 690.00},
    {"LUV0201", "LUVA ELASTICA E-68 COM ESPACADOR 100MM", "", "ACO CARBONO", 8.5, 1240.00},
    {"LUV0202", "LUVA ELASTICA E-110 COM ESPACADOR 140MM", "", "ACO CARBONO", 15.0, 2180.00},
    {"PRT0101", "PROTETOR DE ACOPLAMENTO ACO CARBONO", "", "ACO CARBONO", 4.0, 260.00},
    {"PRT0102", "PROTETOR DE ACOPLAMENTO LATAO", "", "LATAO", 4.5, 540.00},
    // Base plates.
    {"BAS0101", "BASE DOBRADA CHAPA ATE CARC.90L", "", "ACO 1020", 28.0, 780.00},
    {"BAS0102", "BASE DOBRADA CHAPA ATE CARC.132M", "", "ACO 1020", 46.0, 1150.00},
    {"BAS0201", "BASE ESTRUTURAL PERFIL U ATE CARC.200L", "", "ACO A36", 140.0, 3450.00},
    {"BAS0202", "BASE ESTRUTURAL PERFIL U ATE CARC.280S/M", "", "ACO A36", 260.0, 5890.00},
    {"BAS0301", "BASE LEVE FERRO FUNDIDO", "", "FOFO", 18.0, 520.00},
    // Shaft sealing.
    {"SEL0101", "SELO MECANICO SIMPLES CARVAO/CERAMICA", "", "ACO INOX", 0.8, 640.00},
    {"SEL0102", "SELO MECANICO SIMPLES CARB.SIL./CARB.SIL.", "", "ACO INOX", 0.9, 1480.00},
    {"SEL0201", "SELO MECANICO DUPLO CARTUCHO", "API 682", "ACO INOX", 2.5, 6900.00},
    {"GAX0101", "GAXETA TRANCADA GRAFITADA (JOGO)", "", "FIBRA GRAFITADA", 0.4, 120.00},
    {"GAX0102", "GAXETA TRANCADA PTFE (JOGO)", "", "PTFE", 0.4, 210.00},
    {"PLN0111", "SISTEMA DE SELAGEM PLANO 11", "API 682", "ACO INOX", 3.0, 980.00},
    {"PLN0153", "SISTEMA DE SELAGEM PLANO 53 COM RESERVATORIO", "API 682", "ACO INOX", 35.0, 7400.00},
    // Instruments.
    {"INS0101", "MANOMETRO 0-10 KGF/CM2 DIAM.100MM", "NBR 14105", "ACO INOX", 0.6, 185.00},
    {"INS0102", "MANOVACUOMETRO -1 A 3 KGF/CM2 DIAM.100MM", "NBR 14105", "ACO INOX", 0.6, 210.00},
    {"INS0201", "PRESSOSTATO AJUSTAVEL 1-10 KGF/CM2", "", "ACO INOX", 0.5, 460.00},
    {"INS0301", "CHAVE DE NIVEL TIPO BOIA", "", "POLIPROPILENO", 1.2, 390.00},
    {"INS0401", "TRANSMISSOR DE VIBRACAO 4-20MA", "", "ACO INOX", 0.4, 2650.00},
    {"INS0501", "SENSOR DE TEMPERATURA PT-100 P/ MANCAL", "IEC 60751", "ACO INOX", 0.2, 520.00},
    // Painting.
    {"PIN0101", "PINTURA PADRAO ESMALTE SINTETICO", "", "", 0.0, 150.00},
    {"PIN0201", "PINTURA ESPECIAL EPOXI ALTA ESPESSURA", "ISO 12944", "", 0.0, 680.00},
    {"PIN0202", "PINTURA ESPECIAL POLIURETANO ALIFATICO", "ISO 12944", "", 0.0, 560.00},
    // Submersible cable, by the metre.
    {"CAB0104", "CABO SUBMERSIVEL 3X4MM2 (METRO)", "NBR 7288", "COBRE/EPR", 0.3, 18.50},
    {"CAB0110", "CABO SUBMERSIVEL 3X10MM2 (METRO)", "NBR 7288", "COBRE/EPR", 0.6, 39.80},
    // Tests, drawings and services.
    {"TST0101", "TESTE DE PERFORMANCE SEM INSPETOR", "ISO 9906", "", 0.0, 1200.00},
    {"TST0102", "TESTE DE PERFORMANCE COM INSPETOR", "ISO 9906", "", 0.0, 2100.00},
    {"TST0201", "TESTE HIDROSTATICO COM AGUA", "", "", 0.0, 380.00},
    {"DES001", "DESENHOS E DOCUMENTOS PADRAO (3 COPIAS)", "", "", 0.0, 350.00},
    {"DES002", "DESENHOS E DOCUMENTOS ESPECIAL (3 COPIAS)", "", "", 0.0, 780.00},
    {"DES098", "COPIA ADICIONAL DE DATA BOOK", "", "", 0.0, 95.00},
    {"DES099", "COPIA ADICIONAL DE DESENHO", "", "", 0.0, 25.00},
    {"SUP0101", "SUPERVISAO DE MONTAGEM (DIARIA)", "", "", 0.0, 1450.00},
};

// Inserts one row per item and derives four of its ten values: the two converted prices and the
// two description pieces. By the rates stated above Item, 1850.00 corresponds to 355.77 in dollars
// and 1443.00 in the FPK column.
void cargaAcessorios(const QSqlDatabase& db)
{
    // The ten placeholders are filled by position, so the column list and the value list below
    // must change together. The weight sits between norm and material here, unlike in Item, where
    // the material comes first.
    const QString ins = QStringLiteral(
        "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, DESC_MATL_ACE, "
        "PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK, DESC_ACES, TXT_ACES) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Item& i : kItens) {
        // Decoded once because the full text and both pieces are needed. The cuts then count
        // characters of the QString and not UTF-8 bytes, so an accented letter could not be split
        // in half.
        const QString descricao = QString::fromUtf8(i.descricao);
        // The description is stored whole and also split at character 19: "MANOMETRO 0-10 KGF/CM2
        // DIAM.100MM" gives "MANOMETRO 0-10 KGF/" and "CM2 DIAM.100MM". The pieces hold 40
        // characters together; anything beyond, such as the last two of the 42-character 75CV
        // motor text, remains only in DESCRICAO_ACESSORIO. For a text shorter than 19 characters
        // mid returns a null string.
        exec(db, ins,
             {QString::fromUtf8(i.codigo), descricao, QString::fromUtf8(i.norma), i.peso, QString::fromUtf8(i.material),
              i.preco, apoio::precoDolar(i.preco), apoio::precoFpk(i.preco), descricao.left(19), descricao.mid(19, 21)});
    }
}

} // namespace

// The load options are ignored, so the demo catalogue is inserted on every run of this step,
// whatever they say.
void migracao6Linhas(QSqlDatabase& db, const OpcoesCarga&)
{
    // Has to come before the load, because ACESSORIOS is created by the last statement of the
    // list.
    executaTodos(db, ddlLinhas());
    cargaAcessorios(db);
}

} // namespace vortiga::db
