// What the data sheets find in the demo database: the construction codes of every option among the
// sizes of each family, the part names of each family's materials, the slurry combinations, and the
// demo proposals with typed lines; an older database keeps its own catalogue values when upgraded;
// the construction columns have the same widths on both databases. On SQLite and (when configured)
// PostgreSQL.
#include "datasheets/Folha.h"
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <vector>

using namespace vortiga;
using teste::BancoTeste;
using teste::conta;

namespace {

// An empty subclass gives these tests a suite name of their own, which the instantiation at the
// end ties to the backends. Every TEST_P of the suite then runs once for each backend and reaches
// its database through the inherited banco.
class FolhasDados : public teste::TesteComBanco {};

// ---------------------------------------------------------------------------------------------
// Construction codes

struct Codigo {
    // Bound as a value and matched against TIPO_DATASHEET of the model, not of the size.
    const char* familia;
    // Pasted into the SQL text, because a column name cannot be a bound parameter. It must
    // therefore be a plain column name of CONSTRUTIVOS.
    const char* coluna;
    // Read as UTF-8 and compared by exact equality, so accents count: "MÓVEL" and "MOVEL" are two
    // codes, and each needs a size of its own in the demo data.
    const char* codigo;
};

// Every code a sheet maps to an option, with the family whose sizes must show it.
const Codigo kCodigos[] = {
    {"H", "CARCACA_TIPO", "BIPARTIDA AXIALMENTE"},
    {"H", "CARCACA_TIPO", "BIPARTIDA RADIALMENTE"},
    {"H", "CARCACA_MONTAGEM", "SUPORTE"},
    {"H", "CARCACA_MONTAGEM", "EM PÉS"},
    {"H", "CARCACA_MONTAGEM", "LINHA CENTRO"},
    {"H", "ROTOR_TIPO_CON", "FECHADO"},
    {"H", "ROTOR_TIPO_CON", "ABERTO"},
    {"H", "ROTOR_TIPO_CON", "TUBULAR"},
    {"H", "ROTOR_ENTRADA", "SIMPLES"},
    {"H", "ROTOR_ENTRADA", "DUPLA"},
    {"H", "ROTOR_MONTAGEM", "EM BALANÇO"},
    {"H", "ROTOR_MONTAGEM", "ENTRE MANCAIS"},
    {"H", "ROTOR_FLUXO_CON", "RADIAL"},
    {"H", "ROTOR_FLUXO_CON", "MISTO"},
    {"H", "MANCAIS_TIPO", "ROLAMENTOS"},
    {"H", "MANCAIS_TIPO", "DESLIZANTES"},
    {"H", "MANCAIS_LUBRIFICACAO", "ÓLEO"},
    {"H", "MANCAIS_LUBRIFICACAO", "GRAXA"},
    {"H", "COPO_DE_RESSUPRIMENTO", "S"},
    {"H", "COPO_DE_RESSUPRIMENTO", "N"},
    {"H", "CONEXAO_AUX_RESPIRO", "S"},
    {"H", "CONEXAO_AUX_RESPIRO", "N"},
    {"H", "CONEXAO_AUX_DRENO", "S"},
    {"H", "CONEXAO_AUX_DRENO", "N"},
    {"H", "CONEXAO_AUX_GOTEJAMENTO", "S"},
    {"H", "CONEXAO_AUX_GOTEJAMENTO", "N"},
    {"H", "CONEXAO_AUX_MANOMETRO", "S"},
    {"H", "CONEXAO_AUX_MANOMETRO", "N"},
    {"H", "CONEXAO_AUX_REFRIG", "S"},
    {"H", "CONEXAO_AUX_REFRIG", "N"},
    {"H", "CONEXAO_AUX_SELAGEM", "S"},
    {"H", "CONEXAO_AUX_SELAGEM", "N"},
    {"B", "CARCACA_TIPO", "BIPARTIDA AXIALMENTE"},
    {"B", "CARCACA_TIPO", "BIPARTIDA RADIALMENTE"},
    {"B", "CARCACA_MONTAGEM", "FIXA"},
    {"B", "CARCACA_MONTAGEM", "MÓVEL"},
    {"B", "CARCACA_MONTAGEM", "MOVEL"},
    {"B", "ROTOR_TIPO_CON", "PÁ ÚNICA"},
    {"B", "ROTOR_TIPO_CON", "TRITURADOR"},
    {"B", "ROTOR_TIPO_CON", "VORTEX"},
    {"B", "ROTOR_ENTRADA", "SIMPLES"},
    {"B", "ROTOR_ENTRADA", "DUPLA"},
    {"B", "ROTOR_FLUXO_CON", "RADIAL"},
    {"L", "MANCAIS_LUBRIFICACAO", "ÓLEO"},
    {"L", "MANCAIS_LUBRIFICACAO", "GRAXA"},
    {"H", "SENTIDO_ROTACAO", "H"},
    {"V", "SENTIDO_ROTACAO", "A"},
};

// Each row of kCodigos becomes one count of the sizes whose model belongs to the family and whose
// column holds the code; one size is enough. The queries after the loop work the other way round:
// they count the sizes that break a rule and expect 0.
TEST_P(FolhasDados, CadaCodigoDeCadaOpcaoOcorreNosTamanhosDaFamilia)
{
    // The return comes before banco is used, so without a backend the body ends here and none of
    // its expectations run.
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // The expectation does not stop the loop, so one run names every missing code with its family
    // and column.
    for (const Codigo& c : kCodigos)
        EXPECT_GE(conta(d,
                        QStringLiteral("SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                                       "WHERE m.TIPO_DATASHEET = ? AND c.%1 = ?")
                            .arg(QLatin1String(c.coluna)),
                        {QString::fromLatin1(c.familia), QString::fromUtf8(c.codigo)}),
                  1)
            << c.familia << " " << c.coluna << " " << c.codigo;

    // Every demo size has its GD2, the impeller diameters of its curves and its nozzle positions;
    // the submersible and borehole sizes their solids passage and submergence, the borehole sizes
    // their smallest well.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N') AND (GD2 IS NULL OR GD2 <= 0 OR DIAM_ROTOR_INTERNO_MAX IS NULL "
                       "OR DIAM_ROTOR_INTERNO_MIN IS NULL OR DIAM_ROTOR_EXTERNO_MAX IS NULL OR DIAM_ROTOR_EXTERNO_MIN IS NULL "
                       "OR FLANGE_SUCCAO_POSICAO_CON IS NULL OR FLANGE_DESCARGA_POSICAO_CON IS NULL OR CARCACA_TIPO IS NULL "
                       "OR COPO_DE_RESSUPRIMENTO IS NULL OR CONEXAO_AUX_SELAGEM IS NULL)"),
              0);
    // Unlike the query above, this one makes no exception for models with COM_CURVA = 'N': every
    // size of families B and S needs both values.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                       "WHERE m.TIPO_DATASHEET IN ('B', 'S') AND (c.LARGURA_SOLIDOS IS NULL OR c.SUBMERGENCIA_MIN IS NULL)"),
              0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                       "WHERE m.TIPO_DATASHEET = 'S' AND c.DIAM_MIN_POCO IS NULL"),
              0);
    // The diameters are those of the curves.
    EXPECT_EQ(db::scalar(d, "SELECT DIAM_ROTOR_INTERNO_MAX FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = '65-200'")
                  .toString(),
              db::scalar(d, "SELECT MAX(DIAM_ROTOR_INTERNO) FROM CURVA_BOMBA WHERE MODELO = 'WQB-ETA' AND TAMANHO = '65-200'")
                  .toString());
}

// ---------------------------------------------------------------------------------------------
// Materials

struct Pecas {
    const char* familia;
    // The names must differ within a family. Their number is compared with COUNT(DISTINCT
    // NOME_PECA), so a name written twice would raise the expected number and no combination could
    // reach it.
    std::vector<const char*> nomes;
};

// The names are matched exactly, accents included, against NOME_PECA. There is no entry for family
// B, so the test below does not look at its materials.
const Pecas kPecas[] = {
    {"H", {"CORPO", "ROTOR", "EIXO", "ANEL DESG. CORPO", "ANEL DESG. ROTOR", "LUVA"}},
    {"V", {"CORPO", "ROTOR", "EIXO", "ANEL DESG. CORPO", "ANEL DESG. ROTOR", "LUVA"}},
    {"S",
     {"CORPO BOMBA", "ROTOR", "DIFUSOR", "EIXO BOMBA", "BUCHA MANCAL", "LUVA MANCAL", "CORPO DO MOTOR", "CAMISA ESTATOR",
      "EIXO MOTOR", "BUCHA M MOTOR", "MANCAL AXIAL"}},
    {"L", {"CARCAÇA", "REVESTIMENTO", "GAXETAS", "BASE", "PEDESTAL", "EIXO", "ROTOR", "LUVA PROT. DO EIXO"}},
};

// The statement is built to fit the number of parts. For family H, six names give six question
// marks in the IN list, and the bound values are the series, the six names and the number 6: eight
// values for eight placeholders.
TEST_P(FolhasDados, CadaSerieTemAsPecasDaFamiliaEmDuasCombinacoes)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const Pecas& p : kPecas) {
        // Placeholders and values grow together in one loop, which keeps their numbers equal
        // whatever the length of the family's list.
        QStringList marcas;
        QVariantList valores;
        for (const char* n : p.nomes) {
            marcas << QStringLiteral("?");
            valores << QString::fromUtf8(n);
        }
        QStringList series;
        {
            // COALESCE counts an empty COM_CURVA as 'S'. A bare <> 'N' would drop those models,
            // since a comparison with NULL is never true. The enclosing block also ends the query
            // before the counts below begin.
            QSqlQuery q = db::exec(d, "SELECT MODELO FROM MODELO_BOMBAS WHERE TIPO_DATASHEET = ? AND COALESCE(COM_CURVA, 'S') <> 'N'", {QString::fromLatin1(p.familia)});
            while (q.next())
                series << q.value(0).toString();
        }
        // Without this stop an empty list would skip the loop below, and the family would pass
        // with nothing checked.
        ASSERT_FALSE(series.isEmpty()) << p.familia;
        for (const QString& serie : series) {
            // The combinations of the series that have every part name, each with a material.
            QVariantList v{serie};
            // The order of the values follows the order of the placeholders in the text: the
            // series for MODELO, the names for the IN list, and last the number for HAVING.
            v += valores;
            // size() is a size_t, which on some platforms is an unsigned long that QVariant cannot
            // take without ambiguity; the cast settles on int.
            v << static_cast<int>(p.nomes.size());
            // Rows without a material are dropped before grouping, so a combination with five of
            // the six parts filled counts 5 and fails the HAVING. DISTINCT keeps a part listed
            // twice from standing in for a missing one.
            EXPECT_GE(conta(d,
                            QStringLiteral("SELECT COUNT(*) FROM (SELECT COMB_MATL FROM MATERIAIS WHERE MODELO = ? AND "
                                           "NOME_PECA IN (%1) AND NOME_MATERIAL IS NOT NULL AND NOME_MATERIAL <> '' "
                                           "GROUP BY COMB_MATL HAVING COUNT(DISTINCT NOME_PECA) = ?) x")
                                .arg(marcas.join(QStringLiteral(", "))),
                            v),
                      2)
                << p.familia << " " << serie.toStdString();
        }
    }
}

// The slurry series are checked through COMB_MATERIAIS_DETALHE, which ties combinations to
// liquids, and not only through MATERIAIS as in the test above.
TEST_P(FolhasDados, SeriesDePolpaListamDuasCombinacoes)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    QSqlQuery q = db::exec(d, "SELECT MODELO FROM MODELO_BOMBAS WHERE TIPO_DATASHEET = 'L'");
    QStringList series;
    while (q.next())
        series << q.value(0).toString();
    // Stops the test when there are fewer than two series, so the loop cannot pass for lack of
    // anything to check.
    ASSERT_GE(series.size(), 2);
    // The join drops rows whose liquid is not in LIQUIDO, and EXISTS drops combinations with no
    // material rows. DISTINCT matters because the join gives a row for each liquid: one
    // combination listed for three liquids still counts as one, not three.
    for (const QString& serie : series) {
        // Combinations the slurry sheet lists, for liquids that exist, with their materials.
        EXPECT_GE(conta(d,
                        "SELECT COUNT(DISTINCT c.COMB_MATL) FROM COMB_MATERIAIS_DETALHE c "
                        "JOIN LIQUIDO l ON l.COD_LIQUIDO = c.COD_LIQUIDO WHERE c.MODELO = ? AND EXISTS "
                        "(SELECT 1 FROM MATERIAIS m WHERE m.MODELO = c.MODELO AND m.COMB_MATL = c.COMB_MATL)",
                        {serie}),
                  2)
            << serie.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Demo proposals

struct FamiliaDemo {
    // Turned into the letter stored in TIPO_DATASHEET by folhas::letra.
    folhas::Familia familia;
    // The table with the family's own row for a line, joined by proposal, version and line number.
    // It is pasted into the SQL text, so it must be a plain table name.
    const char* tabela;
};

// The order matters: the test of the Submersa list takes its family as kFamilias[3], so a row
// added before that one or a new order would make it test another family.
const FamiliaDemo kFamilias[] = {
    {folhas::Familia::Horizontal, "HORIZONTAL"}, {folhas::Familia::Vertical, "VERTICAIS"},
    {folhas::Familia::Submersivel, "SUBMERSIVEL"}, {folhas::Familia::Submersa, "SUBMERSA"},
    {folhas::Familia::Polpa, "POLPA"},
};

// The registered proposal versions with a typed line of the family and its family row, lines still
// to be typed (item count above the lines), and a unit standard that exists.
QStringList propostasDaFamilia(const QSqlDatabase& d, const FamiliaDemo& f)
{
    // Lines are still to be typed when QUANTIDADE_ITENS is above the number of stored lines: 5
    // items with 3 lines qualify, 3 with 3 do not. Everything is matched by number and version
    // together, but only the number is returned, so a proposal with two fitting versions appears
    // twice.
    QSqlQuery q = db::exec(
        d,
        QStringLiteral("SELECT p.NUM_PROPOSTA FROM PROPOSTA p WHERE p.STATUS = 'RE' AND p.QUANTIDADE_ITENS > "
                       "(SELECT COUNT(*) FROM LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = p.NUM_PROPOSTA AND "
                       "l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA) AND EXISTS (SELECT 1 FROM LINHA_PROPOSTA l JOIN %1 f ON "
                       "f.NUM_PROPOSTA = l.NUM_PROPOSTA AND f.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND "
                       "f.LINHA_PROPOSTA = l.LINHA_PROPOSTA WHERE l.NUM_PROPOSTA = p.NUM_PROPOSTA AND "
                       "l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA AND l.TIPO_SELECAO = 'M' AND l.TIPO_DATASHEET = ?) "
                       "AND EXISTS (SELECT 1 FROM PADROES_UNITARIOS u WHERE u.NOME_PADRAO_UNITARIO = p.NOME_PADRAO_UNITARIO) "
                       "AND p.MOEDA IS NOT NULL ORDER BY p.NUM_PROPOSTA")
            .arg(QLatin1String(f.tabela)),
        {folhas::letra(f.familia)});
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// Finds the proposals straight from the tables, then checks that the first of them is also in the
// list the program builds for the sheet. The two queries are independent, so a change in the
// program's rules for offering a proposal shows up here.
TEST_P(FolhasDados, CadaFamiliaTemUmaPropostaComLinhasDigitadasEOutrasPorDigitar)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const FamiliaDemo& f : kFamilias) {
        const QStringList numeros = propostasDaFamilia(d, f);
        // numeros.first() below needs a list with at least one entry, so the test must stop here
        // and not merely record a failure.
        ASSERT_FALSE(numeros.isEmpty()) << f.tabela;
        // The sheet of the family offers it to the built-in user.
        const QStringList oferecidas = folhas::propostasDaFolha(d, teste::kAdministrador, f.familia);
        EXPECT_TRUE(oferecidas.contains(numeros.first())) << f.tabela;
    }
}

// Most cases pair lines of the same proposal and version by joining LINHA_PROPOSTA with itself;
// one pair is enough. The last query expects no offender: basic lines of 2 pumps at 100.00 and 1
// at 50.00 need a total of 250.00, and 250.01 is off by more than the 0.005 allowed for rounding.
// Alternative lines and lines of type 'P' add nothing.
TEST_P(FolhasDados, PropostasDemoTemOsCasosDasFolhas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // A proposal in two versions, each with typed lines.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM (SELECT NUM_PROPOSTA FROM LINHA_PROPOSTA WHERE TIPO_SELECAO = 'M' "
                       "GROUP BY NUM_PROPOSTA HAVING COUNT(DISTINCT VERSAO_PROPOSTA) >= 2) x"),
              1);
    // A line of another family beside a typed line.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA a JOIN LINHA_PROPOSTA b ON b.NUM_PROPOSTA = a.NUM_PROPOSTA "
                       "AND b.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA WHERE a.TIPO_SELECAO = 'M' "
                       "AND b.TIPO_DATASHEET <> a.TIPO_DATASHEET AND b.TIPO_DATASHEET <> 'P'"),
              1);
    // A line made outside the program beside a typed line.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA a JOIN LINHA_PROPOSTA b ON b.NUM_PROPOSTA = a.NUM_PROPOSTA "
                       "AND b.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA WHERE a.TIPO_SELECAO = 'M' AND b.TIPO_SELECAO = 'F'"),
              1);
    // A typed alternative line naming its basic line.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA a JOIN LINHA_PROPOSTA b ON b.NUM_PROPOSTA = a.NUM_PROPOSTA "
                       "AND b.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA AND b.LINHA_PROPOSTA = a.LINHA_REF_ALTERN "
                       "WHERE a.TIPO_SELECAO = 'M' AND a.TIPO_LINHA_PROPOSTA = 'A' AND b.TIPO_LINHA_PROPOSTA = 'B'"),
              1);
    // A vertical line made by the selection, its construction row written as the selection's
    // construction form writes it, with the rotation of the line.
    EXPECT_GE(conta(d, QString::fromUtf8(
                           "SELECT COUNT(*) FROM LINHA_PROPOSTA l JOIN VERTICAIS v ON v.NUM_PROPOSTA = l.NUM_PROPOSTA "
                           "AND v.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND v.LINHA_PROPOSTA = l.LINHA_PROPOSTA "
                           "WHERE l.TIPO_SELECAO = 'A' AND l.TIPO_DATASHEET = 'V' AND l.MODELO IS NOT NULL "
                           "AND v.BOMBA_TIPO_VER = 'VERTICAL TIPO TURBINA' "
                           "AND v.EIXO_ACOPLADOS_VER = 'ACOPLADOS COM LUVAS ROSQUEADAS' AND v.VEDACAO_VER = 'SELO MECÂNICO' "
                           "AND v.CONEXAO_AUX_VER_MANOMETRO = 'SIM' AND v.CONEXAO_AUX_VER_AGUA = 'NÃO' "
                           "AND v.SENTIDO_ROTAC_VER IN ('H', 'A') AND l.SENTIDO_ROTACAO = v.SENTIDO_ROTAC_VER")),
              1);
    // The totals of every proposal with typed lines follow from its lines.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA p WHERE EXISTS (SELECT 1 FROM LINHA_PROPOSTA l WHERE "
                       "l.NUM_PROPOSTA = p.NUM_PROPOSTA AND l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA AND l.TIPO_SELECAO = 'M') "
                       "AND (p.VALOR_TOTAL_PROPOSTA IS NULL OR ABS(p.VALOR_TOTAL_PROPOSTA - (SELECT SUM(l.QTD_BOMBAS * "
                       "l.VALOR_UNIT_LIN_PROPOSTA) FROM LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = p.NUM_PROPOSTA AND "
                       "l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA AND l.TIPO_LINHA_PROPOSTA = 'B' AND l.TIPO_DATASHEET <> 'P')) "
                       "> 0.005 OR p.QTD_BOMBAS_PROPOSTA IS NULL)"),
              0);
}

TEST_P(FolhasDados, ListaDaFolhaSubmersaDeixaForaALinhaDeOutraFamilia)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // Index 3 is the Submersa row of kFamilias, the same family the list below is asked for.
    const QStringList numeros = propostasDaFamilia(d, kFamilias[3]);
    ASSERT_FALSE(numeros.isEmpty());
    const folhas::Cabecalho cab = folhas::leCabecalho(d, teste::kAdministrador, numeros.first(), QStringLiteral("0"));
    QStringList itens;
    for (const folhas::ItemLinha& i : folhas::linhasDaFolha(d, cab, folhas::Familia::Submersa))
        itens << i.texto;
    EXPECT_EQ(itens, (QStringList{"1", "3", "4"}));
}

// ---------------------------------------------------------------------------------------------
// Upgrade of a database of version 11

// Without the demo database of the fixture: the test builds its own.
class FolhasDadosAtualizacao : public teste::TesteBanco {};

// Builds a database at version 11, changes a few catalogue values, upgrades it and looks at three
// things: the changed values are kept, the empty ones are filled, and no proposals are added. It
// then repeats the last step to show that running it twice does no harm.
TEST_P(FolhasDadosAtualizacao, BancoDaVersaoOnzeGuardaSeusValores)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    // The changes below must come after this and before atualizaBanco, since they stand for values
    // the upgrade finds already in place.
    teste::criaAteVersao(b, 11);
    // The maker's own values: a construction column he added already, a rotation and a nozzle
    // position of his own, a submergence left empty, a material of his own.
    db::exec(d, "ALTER TABLE CONSTRUTIVOS ADD COLUMN CARCACA_TIPO VARCHAR(30)");
    // Only size 65-200 gets a CARCACA_TIPO. The new column stays NULL for the other sizes, such as
    // 80-200, so the upgrade has both a value to keep and one to fill in the same column.
    db::exec(d, "UPDATE CONSTRUTIVOS SET CARCACA_TIPO = 'BIPARTIDA AXIALMENTE', SENTIDO_ROTACAO = 'A', "
                "FLANGE_SUCCAO_POSICAO_CON = 'Lateral' WHERE MODELO = 'WQB-ETA' AND TAMANHO = '65-200'");
    db::exec(d, "UPDATE CONSTRUTIVOS SET SUBMERGENCIA_MIN = NULL WHERE MODELO = 'WQB-DRENO' AND TAMANHO = 'D80-160'");
    db::exec(d, "UPDATE MATERIAIS SET NOME_MATERIAL = 'BRONZE ESPECIAL' WHERE MODELO = 'WQB-ETA' AND COMB_MATL = 'FB' "
                "AND NOME_PECA = 'ROTOR'");
    // Counted before the upgrade, to be compared with the numbers after it.
    const int propostas = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const int linhas = conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA");

    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());

    // The column is pasted into the text, the model and size are bound. A NULL comes back as an
    // empty text or as 0, so the checks for a text or for a value above 0 fail when a column was
    // not filled.
    auto valor = [&d](const char* coluna, const char* modelo, const char* tamanho) {
        return db::scalar(d, QStringLiteral("SELECT %1 FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?").arg(QLatin1String(coluna)),
                          {QString::fromLatin1(modelo), QString::fromLatin1(tamanho)});
    };
    // Kept.
    EXPECT_EQ(valor("CARCACA_TIPO", "WQB-ETA", "65-200").toString(), "BIPARTIDA AXIALMENTE");
    EXPECT_EQ(valor("SENTIDO_ROTACAO", "WQB-ETA", "65-200").toString(), "A");
    EXPECT_EQ(valor("FLANGE_SUCCAO_POSICAO_CON", "WQB-ETA", "65-200").toString(), "Lateral");
    EXPECT_EQ(db::scalar(d, "SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = 'WQB-ETA' AND COMB_MATL = 'FB' "
                            "AND NOME_PECA = 'ROTOR'")
                  .toString(),
              "BRONZE ESPECIAL");
    // Filled where empty.
    EXPECT_EQ(valor("CARCACA_TIPO", "WQB-ETA", "80-200").toString(), "BIPARTIDA RADIALMENTE");
    EXPECT_EQ(QString::fromUtf8("SUPORTE"), valor("CARCACA_MONTAGEM", "WQB-ETA", "65-200").toString());
    EXPECT_GT(valor("GD2", "WQB-ETA", "65-200").toDouble(), 0);
    EXPECT_GT(valor("SUBMERGENCIA_MIN", "WQB-DRENO", "D80-160").toDouble(), 0);
    // One axial bearing row for each material combination of the series: with two combinations
    // there must be two rows, so both a missing row and an extra one show.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MATERIAIS WHERE MODELO = 'WQB-SUB' AND NOME_PECA = 'MANCAL AXIAL'"),
              conta(d, "SELECT COUNT(DISTINCT COMB_MATL) FROM MATERIAIS WHERE MODELO = 'WQB-SUB'"));
    // A database in use gets no demo proposals.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA"), linhas);

    // A second run of the step changes nothing.
    const QString antes = valor("CARCACA_MONTAGEM", "WQB-DRENO", "D50-120").toString();
    const int materiais = conta(d, "SELECT COUNT(*) FROM MATERIAIS");
    // Copies of a QSqlDatabase share one connection, so dd is a handle on the same database that,
    // unlike d, is not const and can be passed to the step.
    QSqlDatabase dd = d;
    // Calls the last step in the list directly, without going through atualizaBanco. A step
    // appended to the list later becomes the one repeated here.
    db::migracoes().back()(dd, b.opcoes());
    EXPECT_EQ(valor("CARCACA_MONTAGEM", "WQB-DRENO", "D50-120").toString(), antes);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MATERIAIS"), materiais);
}

// ---------------------------------------------------------------------------------------------
// Widths

// The declared width of a text column (0 when it has none).
int largura(const BancoTeste& b, const QString& tabela, const QString& coluna)
{
    // PostgreSQL folds unquoted names to lower case, so the catalogue holds them that way and both
    // names are lowered before the comparison. A column with no length gives NULL, which toInt
    // turns into 0.
    if (b.config().isServer())
        return db::scalar(b.db(),
                          "SELECT character_maximum_length FROM information_schema.columns WHERE table_schema = 'public' "
                          "AND table_name = ? AND column_name = ?",
                          {tabela.toLower(), coluna.toLower()})
            .toInt();
    QSqlQuery q = db::exec(b.db(), QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
    // The group captures the digits: "VARCHAR(30)" gives 30. A type that does not match gives an
    // empty capture, which toInt turns into 0.
    static const QRegularExpression varchar(QStringLiteral("VARCHAR\\s*\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    while (q.next())
        if (q.value(1).toString().compare(coluna, Qt::CaseInsensitive) == 0)
            return varchar.match(q.value(2).toString()).captured(1).toInt();
    // A column that is not in the table ends here too, so 0 alone does not tell it from a column
    // without a width.
    return 0;
}

// The width is read from the declaration, and the stored values are measured against it as well.
// LENGTH counts characters and not bytes, so "ÓLEO" counts as 4 on both backends, and a NULL value
// is not counted as too long.
TEST_P(FolhasDados, ColunasConstrutivasComAMesmaLarguraEValoresQueCabem)
{
    if (!bancoDisponivel())
        return;
    const std::pair<const char*, int> colunas[] = {
        {"CARCACA_TIPO", 30},          {"CARCACA_MONTAGEM", 30},        {"ROTOR_TIPO_CON", 30},
        {"ROTOR_ENTRADA", 30},         {"ROTOR_MONTAGEM", 30},          {"ROTOR_FLUXO_CON", 30},
        {"MANCAIS_TIPO", 30},          {"MANCAIS_LUBRIFICACAO", 30},    {"DIAM_ROTOR_INTERNO_MAX", 10},
        {"DIAM_ROTOR_EXTERNO_MAX", 10}, {"DIAM_ROTOR_INTERNO_MIN", 10}, {"DIAM_ROTOR_EXTERNO_MIN", 10},
        {"COPO_DE_RESSUPRIMENTO", 1},  {"CONEXAO_AUX_RESPIRO", 1},      {"CONEXAO_AUX_DRENO", 1},
        {"CONEXAO_AUX_GOTEJAMENTO", 1}, {"CONEXAO_AUX_MANOMETRO", 1},   {"CONEXAO_AUX_REFRIG", 1},
        {"CONEXAO_AUX_SELAGEM", 1},
    };
    const QSqlDatabase d = banco.db();
    for (const auto& [coluna, tamanho] : colunas) {
        EXPECT_EQ(largura(banco, QStringLiteral("CONSTRUTIVOS"), QLatin1String(coluna)), tamanho) << coluna;
        // The demo values fit (the embedded database would keep a longer text).
        EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM CONSTRUTIVOS WHERE LENGTH(%1) > ?").arg(QLatin1String(coluna)),
                        {tamanho}),
                  0)
            << coluna;
    }
    // The counterpart of the list above: a column declared without a text width must read as 0 on
    // both backends.
    EXPECT_EQ(largura(banco, QStringLiteral("CONSTRUTIVOS"), QStringLiteral("GD2")), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, FolhasDados, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
// The upgrade suite is a fixture of its own and needs its own instantiation; the one above does
// not cover it.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhasDadosAtualizacao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace

// ---------------------------------------------------------------------------------------------
// The data-sheet documents of the print roads: which family sheets a document holds, in which
// order, and none for a family without lines.

namespace {

// Each test starts from one proposal without lines, adds lines with insereLinhas, builds a print
// context and compares the page reports of the resulting document. The context is taken after the
// lines are in, so that it can reflect them.
class DocumentosFolhas : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // This return leaves only SetUp. banco is then still unopened, which is why the tests ask
        // again before they use it.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        // The proposal goes in first, since the lines added later carry its number.
        p.insere(banco.db());
    }

    // Lines of the families given by their letters, numbered from 1 in that order.
    void insereLinhas(const QString& letras, const QString& tipoSelecao = QStringLiteral("A"))
    {
        for (const QChar l : letras) {
            teste::LinhaDeTeste linha;
            linha.numero = kNumero;
            linha.linha = ++ultima;
            linha.familia = QString(l);
            linha.tipoSelecao = tipoSelecao;
            linha.insere(banco.db());
        }
    }

    // The report of each page, in page order.
    static QStringList relatorios(const relatorio::Documento& doc)
    {
        QStringList r;
        for (const relatorio::Pagina& p : doc.paginas)
            r << p.relatorio;
        return r;
    }

    documentos::ContextoImpressao proposta()
    {
        return documentos::contextoDaProposta(banco.db(), {kNumero, QStringLiteral("0")}, 0, 1);
    }

    const QString kNumero = QStringLiteral("5120DS00001");
    int ultima = 0;
    // Constructed without opening a database; SetUp opens it with the backend of the run, once
    // that is known to be available.
    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(DocumentosFolhas, DatasheetPropostaNaOrdemHorizontalVerticalSubmersaSubmersivelPolpa)
{
    if (!bancoDisponivel())
        return;
    // The letters are out of order on purpose for the check: the pages cannot match the expected
    // list by following the line numbers. The two H lines show that each line gets a page of its
    // own.
    insereLinhas(QStringLiteral("LBSVHH"));
    const relatorio::Documento doc = documentos::folhasDeDados(banco.db(), proposta());
    EXPECT_EQ(relatorios(doc), (QStringList{"DSheet_HP", "DSheet_HP", "DSheet_VP", "DSheet_SP", "DSheet_BP", "DSheet_LP"}));
    EXPECT_EQ(doc.nome, "Data Sheet Horizontal");
}

// The same families as on the other road but in another order: here the Submersa sheet comes last,
// there it stands third, after the vertical one.
TEST_P(DocumentosFolhas, CompostoNaOrdemHorizontalVerticalSubmersivelPolpaSubmersa)
{
    if (!bancoDisponivel())
        return;
    insereLinhas(QStringLiteral("LBSVH"));
    documentos::ContextoImpressao c = proposta();
    EXPECT_TRUE(documentos::compostoFolhas(banco.db(), c).vazio()); // "Folha de Dados" not ticked
    // The same context is used again with only this flag changed, so the pages that appear now are
    // due to the flag alone.
    c.partes.dsheet = true;
    EXPECT_EQ(relatorios(documentos::compostoFolhas(banco.db(), c)),
              (QStringList{"DSheet_HP", "DSheet_VP", "DSheet_BP", "DSheet_LP", "DSheet_SP"}));
}

TEST_P(DocumentosFolhas, FamiliaSemLinhasNaoComecaRelatorio)
{
    if (!bancoDisponivel())
        return;
    insereLinhas(QStringLiteral("HL"));
    insereLinhas(QStringLiteral("V"), QStringLiteral("F")); // follow-up only: no data sheet
    documentos::ContextoImpressao c = proposta();
    EXPECT_EQ(relatorios(documentos::folhasDeDados(banco.db(), c)), (QStringList{"DSheet_HP", "DSheet_LP"}));
    // folhasDeDados gave its pages above without this flag; compostoFolhas needs it.
    c.partes.dsheet = true;
    EXPECT_EQ(relatorios(documentos::compostoFolhas(banco.db(), c)), (QStringList{"DSheet_HP", "DSheet_LP"}));
    // A proposal without lines: an empty document on both roads.
    c.familias = {};
    EXPECT_TRUE(documentos::folhasDeDados(banco.db(), c).vazio());
    EXPECT_TRUE(documentos::compostoFolhas(banco.db(), c).vazio());
}

TEST_P(DocumentosFolhas, DatasheetItemSoAFolhaDaLinha)
{
    if (!bancoDisponivel())
        return;
    insereLinhas(QStringLiteral("HVB"));
    for (const auto& [linha, esperado] : {std::pair{1, "DSheet_HP"}, std::pair{2, "DSheet_VP"}, std::pair{3, "DSheet_BP"}}) {
        const documentos::ContextoImpressao c =
            documentos::contextoDoItem(banco.db(), {kNumero, QStringLiteral("0")}, linha, 0, 1);
        // The whole list is compared, so a page for either of the other two lines would fail the
        // test as surely as a wrong report.
        EXPECT_EQ(relatorios(documentos::folhasDeDados(banco.db(), c)), QStringList{QString::fromLatin1(esperado)});
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, DocumentosFolhas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
