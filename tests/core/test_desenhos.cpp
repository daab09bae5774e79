// Export of a proposal's lines to the drawings database: the values of each line, the current
// version only, insert then update, the rollback of a failed export, the opening of the alias and
// the workstation setting. The proposal database runs on SQLite and (when configured) on
// PostgreSQL; the drawings database is an SQLite file.
#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Configuracao.h"
#include "proposals/Desenhos.h"
#include "proposals/Projeto.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// The parameterized tests fill a proposal database through the small insert helpers, run
// ExportaDadosZUDI into a second database and read the resulting rows back with linhaDesenho and
// contaDesenhos. A row there is found by proposal number and line, without the version, so the
// checks on counts and overwritten rows depend on which version was exported last. propostaExemplo
// supplies the shared data, and its values are picked so that a mapping or a mix-up of versions
// shows in the result. The plain tests at the end work on the drawings alias and the local
// settings; they share one named connection and so close it before and after use.
const QString kNumero = QStringLiteral("T2001");

// Values that differ between test lines; the insert helper fills the rest with constants. Text is
// held as UTF-8 and converted on insertion. The temperature is a QVariant so that a line can also
// carry a database null, which a plain double could not express.
struct Linha {
    int item;
    const char *versao, *familia, *modelo, *tamanho, *tag, *roscada;
    QVariant temperatura;
    double vazao, altura;
};

// Stores only the short customer name, AGUAS DO VALE. The full company name that the export test
// expects in RAZAO_SOCIAL is not written by any helper here. The consultation date has different
// day and month numbers, so a swap of the two in the exported text would be noticed.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& projeto)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_PROJETO, NUM_SOLICITACAO_CLIENTE, NOME_FANTASIA, "
             "DATA_CONSULTA, STATUS, MOEDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {numero, versao, projeto, QStringLiteral("RFQ-77"), QStringLiteral("AGUAS DO VALE"), QDate(2024, 3, 9),
              QStringLiteral("RE"), QStringLiteral("R$")});
}

// The familia field goes into TIPO_DATASHEET. SERVICO and COMB_MATLS are the same for every line,
// so they cannot tell one line from another in a check.
void insereLinha(const QSqlDatabase& d, const QString& numero, const Linha& l)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, MODELO, TAMANHO, "
             "TAG, ROSCADA_FLANGEADA, TEMPERATURA_OPERACAO, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, SERVICO, COMB_MATLS) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {numero, QString::fromUtf8(l.versao), l.item, QString::fromUtf8(l.familia), QString::fromUtf8(l.modelo),
              QString::fromUtf8(l.tamanho), QString::fromUtf8(l.tag), QString::fromUtf8(l.roscada), l.temperatura,
              l.vazao, l.altura, QStringLiteral("Água de processo"), QStringLiteral("10")});
}

// Adds one accessory row to a line of kNumero. The map is keyed by the number of the CA column, so
// {9, "10"} fills CA9.
void insereAcessorio(const QSqlDatabase& d, const QString& versao, int item, const QString& tipo,
                     const QMap<int, QString>& atributos)
{
    QVariantList valores{kNumero, versao, item, QStringLiteral("H"), tipo};
    // Walks all fifteen columns, not just the keys in the map: the statement has 20 placeholders,
    // 5 for the fixed values and 15 for CA1 to CA15. A key that is not in the map yields a null
    // string, which keeps the later values in their own columns.
    for (int i = 1; i <= 15; ++i)
        valores << atributos.value(i);
    db::exec(d,
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA, CA1, CA2, CA3, CA4, CA5, CA6, CA7, CA8, CA9, CA10, CA11, CA12, CA13, CA14, CA15) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             valores);
}

// Only the body material varies, which is what tells the versions apart. No cover material is
// stored, yet the export test expects MATL_TAMPA to equal the body's A48CL30.
void insereHorizontal(const QSqlDatabase& d, const QString& versao, int item, const QString& corpo)
{
    db::exec(d,
             "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "FLANGE_SUCCAO_NORMA_HOR, FLANGE_SUCCAO_CLASSE_HOR, MATL_CORPO_HOR, MATL_EIXO_HOR, MATL_ROTOR_HOR, "
             "MATL_LUVA_PROTETORA_EIXO_HOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {kNumero, versao, item, QStringLiteral("H"), QStringLiteral("ANSI B16.1"), QStringLiteral("125#"), corpo,
              QStringLiteral("SAE 1045"), QStringLiteral("A743CF8M"), QStringLiteral("AISI 420")});
}

// A proposal with an older version 0 and a current version 1.
void propostaExemplo(const QSqlDatabase& d)
{
    insereProposta(d, kNumero, "0", "Projeto antigo");
    insereProposta(d, kNumero, "1", "ETA Vale Norte");
    // Version 0: lines 1 and 5, neither of which is exported.
    insereLinha(d, kNumero, {1, "0", "H", "OXRAGOLT", "32-160", "VELHA", "F", 20.0, 1, 1});
    insereLinha(d, kNumero, {5, "0", "H", "ZOQ", "50-200", "SO NA VERSAO 0", "F", 20.0, 1, 1});
    insereHorizontal(d, "0", 1, "FOFO ANTIGO");
    insereAcessorio(d, "0", 1, "ACIONADOR", {{2, "OUTRO FABRICANTE"}, {9, "99"}});

    // Version 1.
    insereLinha(d, kNumero, {1, "1", "H", "OXRAGOLT", "32-160", "B-101", "R", 35.5, 45.0, 32.0});
    insereHorizontal(d, "1", 1, "A48CL30");
    // The accessory values are rewritten on export: for this series B3D becomes B34D, the 4 in
    // CA11 becomes IVPÓLOS, and WEG/PROV.EXPL. is reduced to the maker WEG.
    insereAcessorio(d, "1", 1, "ACIONADOR",
                    {{1, "132S"}, {2, "WEG/PROV.EXPL."}, {3, "B3D"}, {4, "IP55"}, {8, "380"}, {9, "10"}, {11, "4"}});
    // The coupling model is longer than what is exported: H-55ABCDEFGHIJK loses its hyphen and is
    // cut to 11 characters, giving H55ABCDEFGH. COM in CA1 comes out as Sim in LUVA_ESPAC.
    insereAcessorio(d, "1", 1, "LUVA ELASTICA", {{1, "COM"}, {3, "H-55ABCDEFGHIJK"}, {4, "ACO"}, {5, "VULKAN NOR-MEX"}});
    insereAcessorio(d, "1", 1, "BASE", {{1, "ESTRUTURAL"}});
    insereAcessorio(d, "1", 1, "SELO MECANICO", {{1, "SEL0102"}, {4, "11"}});

    // The temperature is a typed null, so the export has to cope with a line that has none. The
    // line also gets no accessory rows, which is why its motor columns can show only defaults.
    insereLinha(d, kNumero, {2, "1", "V", "VTZ", "250", "B-102", "F", QVariant(QMetaType(QMetaType::Double)), 300, 60});

    insereLinha(d, kNumero, {3, "1", "H", "OXRAKEST", "350-370A", "B-103", "F", 80.0, 900, 40});
    insereAcessorio(d, "1", 3, "ACIONADOR", {{2, "WEG/ALT.REND.PLUS"}, {3, "B3D"}, {9, "75"}, {11, "2"}});
    insereAcessorio(d, "1", 3, "LUVA ELASTICA", {{1, "SEM"}, {3, "E-68"}, {5, "FALK"}});
    insereAcessorio(d, "1", 3, "BASE", {{1, "DOBRADA"}});

    insereLinha(d, kNumero, {4, "1", "H", "WZT", "150-360 A", "B-104", "F", 25.0, 400, 80});
    insereAcessorio(d, "1", 4, "ACIONADOR", {{2, "ACME MOTORES"}, {11, "6"}});
}

// Yields an empty optional when the row does not exist, so a test can check for absence. The
// version is not part of the lookup because the drawings table keeps one row per proposal number
// and line.
std::optional<QSqlRecord> linhaDesenho(const QSqlDatabase& desenhos, int item, const QString& numero = kNumero)
{
    return db::first(desenhos, "SELECT * FROM PROPOSTAS WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {numero, item});
}

// Counts the whole table, whatever the proposal, so rows left over from an earlier export in the
// same test are included.
int contaDesenhos(const QSqlDatabase& desenhos)
{
    return db::scalar(desenhos, "SELECT COUNT(*) FROM PROPOSTAS").toInt();
}

// A null column reads as empty text, so a comparison with "" accepts both null and an empty
// string. QSqlRecord also gives an empty value for an unknown column name, so a misspelt name
// would pass such a comparison.
QString t(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString();
}

} // namespace

class Desenhos : public teste::TesteBanco {};

// Each of the four lines of version 1 exercises a different set of mappings, and the expected
// values below can be traced back to the rows inserted by propostaExemplo.
TEST_P(Desenhos, ExportaAsLinhasDaVersaoAtual)
{
    BancoTeste b(GetParam());
    // The drawings table is not created here. The export has to create it itself before it writes
    // the first row.
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    propostaExemplo(d);

    const ResultadoExportacao r = ExportaDadosZUDI(d, desenhos, kNumero, "1");
    EXPECT_EQ(r.linhas, 4);
    EXPECT_EQ(r.mensagem, "4 linha(s) exportada(s).");
    EXPECT_EQ(contaDesenhos(desenhos), 4);
    EXPECT_FALSE(linhaDesenho(desenhos, 5).has_value()) << "a line of the old version only";

    // Horizontal line of the series with threaded nozzles.
    const auto l1 = linhaDesenho(desenhos, 1);
    ASSERT_TRUE(l1.has_value());
    const std::pair<const char*, const char*> esperado1[] = {
        {"ORIGEM", "VORTIGA"},
        {"RAZAO_SOCIAL", "Águas do Vale Saneamento S.A."},
        {"NOME_PROJETO", "ETA Vale Norte"},
        {"SERVICO", "Água de processo"},
        {"NUM_SOLICITACAO_CLIENTE", "RFQ-77"},
        {"TAG", "B-101"},
        {"DATA_PROPOSTA", "09/03/2024"},
        {"FLANGE", "ANSI B16.1 125#"},
        {"REFRIGERACAO", "Não"},
        {"MODELO", "OXRAGOLT"},
        {"TAMANHO", "32-160"},
        {"MOTOR_FABRIC", "WEG"},
        {"MOTOR_FORNEC", "STANDARD"}, // always for this series
        {"MOTOR_POLOS", "IVPÓLOS"},
        {"MOTOR_TENSAO", "380"},
        {"MOTOR_PROTEC", "IP55"},
        {"MOTOR_CARC", "132S"},
        {"MOTOR_FORMAC", "B34D"},
        {"MATL_COMB", "10"},
        {"MATL_CORPO", "A48CL30"},
        {"MATL_TAMPA", "A48CL30"},
        {"MATL_EIXO", "SAE 1045"},
        {"MATL_ROTOR", "A743CF8M"},
        {"MATL_LUVA", "AISI 420"},
        {"LUVA_FABRIC", "VULKAN(NORMEX)"},
        {"LUVA_MODELO", "H55ABCDEFGH"},
        {"LUVA_ESPAC", "Sim"},
        {"LUVA_PROT", "ACO"},
        {"BASE_TIPO", "Estrutural"},
        {"REDUC", "Rosqueados"},
        {"SELO_CODAPI", "SEL0102"},
        {"PLANO_VED", "Plano 11"},
    };
    for (const auto& [coluna, valor] : esperado1)
        EXPECT_EQ(t(*l1, coluna), QString::fromUtf8(valor)) << coluna;
    EXPECT_DOUBLE_EQ(l1->value("TEMPERATURA").toDouble(), 35.5);
    EXPECT_DOUBLE_EQ(l1->value("VAZAO").toDouble(), 45);
    EXPECT_DOUBLE_EQ(l1->value("ALTURA").toDouble(), 32);
    EXPECT_DOUBLE_EQ(l1->value("MOTOR_POT").toDouble(), 10);

    // A vertical line: its own general data, nothing of the horizontal part, the motor defaults.
    const auto l2 = linhaDesenho(desenhos, 2);
    ASSERT_TRUE(l2.has_value());
    EXPECT_EQ(t(*l2, "TAG"), "B-102");
    EXPECT_EQ(t(*l2, "NOME_PROJETO"), "ETA Vale Norte");
    // The proposal line does hold VTZ and 250, yet MODELO and TAMANHO must stay empty for this
    // data sheet type. Flow and head, by contrast, are carried over for it.
    for (const char* vazio : {"MODELO", "TAMANHO", "FLANGE", "MATL_COMB", "MATL_CORPO", "MATL_TAMPA", "MATL_EIXO",
                              "MATL_ROTOR", "MATL_LUVA", "LUVA_FABRIC", "LUVA_MODELO", "LUVA_ESPAC", "LUVA_PROT",
                              "BASE_TIPO", "REDUC", "SELO_CODAPI", "PLANO_VED", "MOTOR_POLOS", "MOTOR_FORMAC"})
        EXPECT_EQ(t(*l2, vazio), "") << vazio;
    EXPECT_EQ(t(*l2, "MOTOR_FABRIC"), "WEG");
    EXPECT_EQ(t(*l2, "MOTOR_FORNEC"), "STANDARD");
    EXPECT_DOUBLE_EQ(l2->value("MOTOR_POT").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l2->value("TEMPERATURA").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l2->value("VAZAO").toDouble(), 300);

    // The series whose sizes the drawing office names otherwise; no HORIZONTAL row.
    const auto l3 = linhaDesenho(desenhos, 3);
    ASSERT_TRUE(l3.has_value());
    EXPECT_EQ(t(*l3, "MODELO"), "OXRAKESTe");
    EXPECT_EQ(t(*l3, "TAMANHO"), "350-370 A");
    EXPECT_EQ(t(*l3, "MOTOR_FABRIC"), "WEG");
    EXPECT_EQ(t(*l3, "MOTOR_FORNEC"), "ALTO RENDIMENTO");
    EXPECT_EQ(t(*l3, "MOTOR_FORMAC"), "B3D"); // only the threaded series maps the mounting form
    EXPECT_EQ(t(*l3, "MOTOR_POLOS"), "IIPÓLOS");
    EXPECT_DOUBLE_EQ(l3->value("MOTOR_POT").toDouble(), 75);
    EXPECT_EQ(t(*l3, "LUVA_FABRIC"), "FALK");
    EXPECT_EQ(t(*l3, "LUVA_MODELO"), "E68");
    EXPECT_EQ(t(*l3, "LUVA_ESPAC"), "Não");
    EXPECT_EQ(t(*l3, "BASE_TIPO"), "Dobrada");
    EXPECT_EQ(t(*l3, "FLANGE"), "");
    EXPECT_EQ(t(*l3, "REDUC"), "");
    EXPECT_EQ(t(*l3, "PLANO_VED"), "");

    // The third series and its renamed size; a maker that is not mapped; no coupling row.
    const auto l4 = linhaDesenho(desenhos, 4);
    ASSERT_TRUE(l4.has_value());
    EXPECT_EQ(t(*l4, "MODELO"), "WZT");
    EXPECT_EQ(t(*l4, "TAMANHO"), "150-360A");
    EXPECT_EQ(t(*l4, "MOTOR_FABRIC"), "ACME MOTORES");
    EXPECT_EQ(t(*l4, "MOTOR_FORNEC"), "STANDARD");
    EXPECT_EQ(t(*l4, "MOTOR_POLOS"), "VIPÓLOS");
    // Without a coupling row the answer is empty, not Não: nothing was stated about a spacer.
    EXPECT_EQ(t(*l4, "LUVA_ESPAC"), "");
    // The motor row of this line has poles but no CA9, and a missing power must read as zero.
    EXPECT_DOUBLE_EQ(l4->value("MOTOR_POT").toDouble(), 0);
}

// Exporting again must update rows in place. Because the key has no version, an export of another
// version overwrites the line numbers they share and leaves the others alone.
TEST_P(Desenhos, SegundaExportacaoAtualiza)
{
    BancoTeste b(GetParam());
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    propostaExemplo(d);
    ExportaDadosZUDI(d, desenhos, kNumero, "1");
    db::exec(d, "UPDATE LINHA_PROPOSTA SET TAG = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
             {"B-101-REV", kNumero, "1", 1});
    const ResultadoExportacao r = ExportaDadosZUDI(d, desenhos, kNumero, "1");
    EXPECT_EQ(r.linhas, 4);
    EXPECT_EQ(contaDesenhos(desenhos), 4);
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "TAG"), "B-101-REV");

    // The older version exported on its own writes its own lines over the same line numbers.
    const ResultadoExportacao velha = ExportaDadosZUDI(d, desenhos, kNumero, "0");
    EXPECT_EQ(velha.linhas, 2);
    EXPECT_EQ(contaDesenhos(desenhos), 5);
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "TAG"), "VELHA");
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "MOTOR_FABRIC"), "OUTRO FABRICANTE");
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "MATL_CORPO"), "FOFO ANTIGO");
}

// The message is empty in two different cases: for the number kNumProjeto even though a line was
// exported, and for a proposal with nothing to export. Callers must therefore look at linhas to
// tell them apart.
TEST_P(Desenhos, MensagemENadaASemLinhas)
{
    BancoTeste b(GetParam());
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    // The designer's scratch proposal: no message.
    insereProposta(d, propostas::kNumProjeto, QStringLiteral("0"), "Projeto");
    insereLinha(d, propostas::kNumProjeto, {1, "0", "H", "ZOQ", "50-200", "TAG1", "F", 20.0, 10, 20});
    const ResultadoExportacao p = ExportaDadosZUDI(d, desenhos, propostas::kNumProjeto, QStringLiteral("0"));
    EXPECT_EQ(p.linhas, 1);
    EXPECT_EQ(p.mensagem, "");
    EXPECT_TRUE(linhaDesenho(desenhos, 1, propostas::kNumProjeto).has_value());
    // A proposal without lines exports nothing and says nothing.
    insereProposta(d, "T2002", "0", "Vazio");
    const ResultadoExportacao v = ExportaDadosZUDI(d, desenhos, "T2002", "0");
    EXPECT_EQ(v.linhas, 0);
    EXPECT_EQ(v.mensagem, "");
    // The one row is that of the first export; the empty proposal added none.
    EXPECT_EQ(contaDesenhos(desenhos), 1);
}

// The export must be all or nothing: a refusal halfway has to restore overwritten rows as well as
// remove inserted ones.
TEST_P(Desenhos, FalhaDesfazTudo)
{
    BancoTeste b(GetParam());
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    propostaExemplo(d);
    // The table has to exist before the row and the trigger can be set up; the export then works
    // on the table it finds.
    criaTabelaDesenhos(desenhos);
    db::exec(desenhos, "INSERT INTO PROPOSTAS (NUM_PROPOSTA, LINHA_PROPOSTA, TAG) VALUES (?, ?, ?)", {kNumero, 1, "ANTIGA"});
    // The drawings database refuses the row of line 3, after lines 1 and 2 were written.
    db::exec(desenhos, "CREATE TRIGGER recusa_linha3 BEFORE UPDATE ON PROPOSTAS WHEN NEW.LINHA_PROPOSTA = 3 BEGIN "
                       "SELECT RAISE(ABORT, 'linha recusada'); END");
    try {
        ExportaDadosZUDI(d, desenhos, kNumero, "1");
        // ADD_FAILURE records the failure without leaving the test, so the checks on the table
        // contents still run.
        ADD_FAILURE() << "the export did not report the failure";
    } catch (const db::DbError& e) {
        // The message has to tell the user that the export was undone and which line caused it,
        // while the database's own reason must remain recognizable in the error.
        EXPECT_TRUE(e.message().contains(QLatin1String("foi desfeita"))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String("linha 3"))) << e.what();
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("linha recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    EXPECT_EQ(contaDesenhos(desenhos), 1);
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "TAG"), "ANTIGA");
    EXPECT_EQ(t(*linhaDesenho(desenhos, 1), "ORIGEM"), "");

    // Once the refusal is gone the export goes through on the same connection.
    db::exec(desenhos, "DROP TRIGGER recusa_linha3");
    EXPECT_EQ(ExportaDadosZUDI(d, desenhos, kNumero, "1").linhas, 4);
    EXPECT_EQ(contaDesenhos(desenhos), 4);
}

// An existing table is used as it stands and is not extended with missing columns, so the export
// must fail on the very first line and name it.
TEST_P(Desenhos, TabelaIncompletaNoBancoDeDesenhos)
{
    BancoTeste b(GetParam());
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    propostaExemplo(d);
    // A table of the drawing office that lacks a column.
    db::exec(desenhos, "CREATE TABLE PROPOSTAS (NUM_PROPOSTA VARCHAR(11) NOT NULL, LINHA_PROPOSTA INTEGER NOT NULL, "
                       "TAG VARCHAR(30), PRIMARY KEY (NUM_PROPOSTA, LINHA_PROPOSTA))");
    try {
        ExportaDadosZUDI(d, desenhos, kNumero, "1");
        ADD_FAILURE() << "the export did not report the failure";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("linha 1"))) << e.what();
    }
    // No half-filled row with just the key may stay behind in a table that belongs to the drawing
    // office.
    EXPECT_EQ(contaDesenhos(desenhos), 0);
}

// An apostrophe ends a text literal in SQL, so these values would break a statement put together
// by joining strings. One comes from the proposal and the other from the line, which covers both
// sources.
TEST_P(Desenhos, ValoresComApostrofo)
{
    BancoTeste b(GetParam());
    BancoTeste bd("sqlite", false, db::kAliasDesenhos);
    const QSqlDatabase d = b.db();
    const QSqlDatabase desenhos = bd.db();
    insereProposta(d, "T2003", "0", "Estação d'Oeste");
    insereLinha(d, "T2003", {1, "0", "V", "VTZ", "250", "P'01", "F", 20.0, 10, 20});
    EXPECT_EQ(ExportaDadosZUDI(d, desenhos, "T2003", "0").linhas, 1);
    const auto l = linhaDesenho(desenhos, 1, "T2003");
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(t(*l, "TAG"), "P'01");
    EXPECT_EQ(t(*l, "NOME_PROJETO"), "Estação d'Oeste");
}

// The backend name becomes the test suffix, so it may hold only letters, digits and underscores,
// as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Bancos, Desenhos, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// ---------------------------------------------------------------------------------------------
// The alias and the setting.

TEST(BancoDesenhos, AbreOAliasECriaATabela)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString aliases = pasta.filePath("aliases.ini");
    {
        // The inner block matters: QSettings writes pending values to disk at the latest when it
        // is destroyed, and the file must be complete before the alias is read from it.
        QSettings s(aliases, QSettings::IniFormat);
        s.setValue("desenhos/file", pasta.filePath("dados_desenhos.db"));
    }
    // An alias that is already open is handed back as it is, so one left by an earlier test would
    // point to a different file and ignore this alias file.
    db::closeAlias(db::kAliasDesenhos);
    {
        // The handle lives in its own block so that it is gone before the alias is closed; Qt
        // expects no QSqlDatabase copies to be in use when a connection is removed.
        const QSqlDatabase desenhos = abreBancoDesenhos(aliases);
        EXPECT_TRUE(desenhos.isOpen());
        EXPECT_TRUE(db::tableExists(desenhos, "PROPOSTAS"));
        const QSqlRecord rec = desenhos.record("PROPOSTAS");
        // The 2 are the key columns, proposal number and line, which colunasDesenhos does not
        // list. An exact count also catches a column that was added to the table but not to that
        // list.
        EXPECT_EQ(rec.count(), 2 + colunasDesenhos().size());
        for (const QString& c : colunasDesenhos())
            EXPECT_GE(rec.indexOf(c), 0) << c.toStdString();
        // Already open: the same connection.
        EXPECT_EQ(abreBancoDesenhos(aliases).databaseName(), desenhos.databaseName());
    }
    db::closeAlias(db::kAliasDesenhos);
    // Checks that the path from the alias file was used, since the tests on the open connection
    // would pass with a database elsewhere.
    EXPECT_TRUE(QFile::exists(pasta.filePath("dados_desenhos.db")));
}

TEST(BancoDesenhos, AliasQueNaoAbreDizPorque)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString aliases = pasta.filePath("aliases.ini");
    {
        QSettings s(aliases, QSettings::IniFormat);
        s.setValue("desenhos/driver", "QPSQL");
        // Port 1 on the local machine normally has no server, so the connection is refused without
        // depending on any network.
        s.setValue("desenhos/host", "127.0.0.1");
        s.setValue("desenhos/port", 1);
        s.setValue("desenhos/database", "desenhos");
        s.setValue("desenhos/user", "ninguem");
    }
    db::closeAlias(db::kAliasDesenhos);
    try {
        abreBancoDesenhos(aliases);
        ADD_FAILURE() << "an alias that cannot be opened was accepted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("banco de desenhos"))) << e.what();
    }
    // Drops whatever the failed attempt may have registered under the alias, so that later tests
    // start afresh.
    db::closeAlias(db::kAliasDesenhos);
}

// Two conditions must hold for the export on saving accessories: the setting is switched on and
// the proposal number is kNumProjeto. An ordinary number such as T2001 is refused even with the
// setting on.
TEST(BancoDesenhos, ConfiguracaoLigaAExportacao)
{
    ConfiguracaoLocal c;
    EXPECT_EQ(c.exportaDesenhos, "N");
    EXPECT_FALSE(exportacaoDesenhosLigada(c));
    EXPECT_FALSE(exportaAoGravarAcessorios(c, propostas::kNumProjeto));
    c.exportaDesenhos = "S";
    EXPECT_TRUE(exportaAoGravarAcessorios(c, propostas::kNumProjeto));
    EXPECT_FALSE(exportaAoGravarAcessorios(c, "T2001"));
    // Surrounding spaces and lower case are accepted, so a hand-edited setting still counts as
    // switched on.
    c.exportaDesenhos = " s ";
    EXPECT_TRUE(exportacaoDesenhosLigada(c));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath("vortiga.ini");
    EXPECT_EQ(carregaConfiguracaoLocal(arquivo).exportaDesenhos, "N"); // default without a file
    // Puts the plain value back after the " s " above, so that the text read from the file can be
    // compared exactly.
    c.exportaDesenhos = "S";
    gravaConfiguracaoLocal(c, arquivo);
    EXPECT_EQ(carregaConfiguracaoLocal(arquivo).exportaDesenhos, "S");
    // Reads the file directly, because a save and load that agreed on a wrong key would still pass
    // the check above.
    EXPECT_EQ(QSettings(arquivo, QSettings::IniFormat).value("desenhos/exportar").toString(), "S");
}
