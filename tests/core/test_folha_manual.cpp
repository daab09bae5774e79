// The one-page data sheets of manual lines: picture names and where they are looked for, the
// printed values (diameters, the zero test, prices, capitals), the scope lines in their places
// and past them, the valve dimensions, translated captions, which lines have a sheet, and the
// manual sheets after the full ones. Database cases on SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhaManual.h"
#include "documents/FolhasDados.h"
#include "proposals/Acessorios.h"
#include "session/Sessao.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// ---------------------------------------------------------------------------------------------
// Pure values

struct CasoFigura {
    // The letter picks the naming rule, so the same size text can give different results: 6/12
    // becomes 6_12 under S, while under B it gives no picture at all.
    char letra;
    // The parts are UTF-8 literals and are decoded with fromUtf8 in the test, because values such
    // as SECÇÃO U carry accents that a Latin-1 reading would garble.
    const char *modelo, *tamanho, *rotacao, *corpo;
    const char* nome; // "" for no picture
};

// Each row pins one rule. Under H, 25/4-100 loses the piece between slash and dash and becomes
// 25_100; OSKTULDE keeps both halves of 40/2 while OSKRAVE keeps just the 40 of 40/160. Under E a
// size without a second half leaves a double underscore. Under F the inch mark is dropped, blanks
// and slashes turn into dashes, and the body becomes a code: WAFER gives 1, SECÇÃO U gives 6, and
// a body outside the list leaves the code empty, so the name ends in an underscore.
const CasoFigura kFiguras[] = {
    {'H', "OXRAKEST", "40-250", "3500", "", "Oxra_40-250_3500_1.bmp"},
    {'H', "OXRAGOLT", "40-250", "3500", "", "Oxra_40-250_3500_1.bmp"},
    {'H', "WQB-ETA", "50-200", "1750", "", "WQB-ETA_50-200_1750_1.bmp"},
    {'H', "QUARBENT (GG/BZ)", "25/4-100", "2900", "", "Quarbent_GG_25_100_2900.bmp"},
    {'H', "QUARBENT (14405)", "25/4-100", "2900", "", "Quarbent_ACO_25_100_2900.bmp"},
    {'H', "OSKTULDE", "40/2", "1750", "", "Osktulde_40_2_1750.bmp"},
    {'H', "OSKTULDE", "40", "1750", "", "Osktulde_40_1750.bmp"},
    {'H', "OSKRAVE", "40/160", "1750", "", "Oskrave_40_1750.bmp"},
    {'E', "OXRAPOLDEN", "80/250", "1800", "", "OXRAPOLDEN_80_250_1800.bmp"},
    {'E', "OXRAPOLDEN", "80", "1800", "", "OXRAPOLDEN__80_1800.bmp"},
    {'F', "VBR", "4\" X 1/2", "", "WAFER", "VBR_4-X-1-2_1.bmp"},
    {'F', "VBR", "4", "", "SECÇÃO U", "VBR_4_6.bmp"},
    {'F', "VBR", "4", "", "OUTRA", "VBR_4_.bmp"},
    {'B', "WQB-DRENO", "D65-140", "1750", "", "WQB-DRENO_D65-140_1750.bmp"},
    {'D', "TORVEGOLT FENDRIX", "TF-40", "1750", "", "TORVEGOLT FENDRIX_TF-40_1750.bmp"},
    {'S', "WQB-SUB", "6/12", "3500", "", "WQB-SUB_6_12_3500.bmp"},
    {'S', "WQB-SUB", "6/8", "3500", "", "WQB-SUB_6_8_3500.bmp"},
    // Names that would leave the pictures folder give no picture.
    {'B', "WQB-DRENO", "6/12", "1750", "", ""},
    {'H', "WQB-ETA", "../../etc/passwd", "1750", "", ""},
    {'H', "..", "x", "1750", "", ""},
    {'H', "A\\B", "50-200", "1750", "", ""},
    {'E', "M", "../x", "1800", "", ""},
    {'F', "VBR", "..", "", "WAFER", ""},
    {'F', "C:", "4", "", "WAFER", ""},
    {'S', "M", "6/12", "3500/..", "", ""},
    {'V', "ZOQ", "300", "1750", "", ""},
};

// Runs the whole table through nomeFiguraManual. A new model or naming exception needs a row in
// kFiguras and no new test.
TEST(FolhaManualFiguras, NomesDasPartes)
{
    for (const CasoFigura& c : kFiguras) {
        const PartesFigura p{QString::fromUtf8(c.modelo), QString::fromUtf8(c.tamanho), QString::fromUtf8(c.rotacao),
                             QString::fromUtf8(c.corpo)};
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the streamed
        // letter, model and size tell which row failed.
        EXPECT_EQ(nomeFiguraManual(QLatin1Char(c.letra), p), QString::fromUtf8(c.nome)) << c.letra << " " << c.modelo
                                                                                       << " " << c.tamanho;
    }
}

// Checks the second barrier, after the name rules: even a well-formed name yields a path only when
// the file exists and really lies inside the Curvas subfolder.
TEST(FolhaManualFiguras, ArquivoSoDentroDeCurvas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDir raiz(pasta.path());
    ASSERT_TRUE(raiz.mkpath(QStringLiteral("Curvas")));
    QFile f(raiz.filePath(QStringLiteral("Curvas/Oxra_40-250_3500_1.bmp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two bytes are enough, since the lookup is expected to find the file and not to decode the
    // image.
    f.write("BM");
    f.close();
    // This file really exists beside Curvas, so the refusal of ../segredo.bmp below cannot be
    // explained by a missing file.
    QFile fora(raiz.filePath(QStringLiteral("segredo.bmp")));
    ASSERT_TRUE(fora.open(QIODevice::WriteOnly));
    fora.close();
    // The link has a plain name inside Curvas but its target is outside, so comparing the path
    // text alone would accept it; the target has to be resolved before the folder check.
    QFile::link(raiz.filePath(QStringLiteral("segredo.bmp")), raiz.filePath(QStringLiteral("Curvas/Link_1.bmp")));

    EXPECT_FALSE(arquivoFiguraManual(pasta.path(), QStringLiteral("Oxra_40-250_3500_1.bmp")).isEmpty());
    EXPECT_TRUE(arquivoFiguraManual(pasta.path(), QStringLiteral("Oxra_50-260_1750_1.bmp")).isEmpty()); // missing
    EXPECT_TRUE(arquivoFiguraManual(pasta.path(), QStringLiteral("../segredo.bmp")).isEmpty());
    EXPECT_TRUE(arquivoFiguraManual(pasta.path(), QStringLiteral("Link_1.bmp")).isEmpty());
    // Without a base folder there is nowhere to look, so even the name found above gives an empty
    // path.
    EXPECT_TRUE(arquivoFiguraManual(QString(), QStringLiteral("Oxra_40-250_3500_1.bmp")).isEmpty());
    // An empty name is what nomeFiguraManual returns for no picture; it must stay empty here and
    // not turn into the path of the folder itself.
    EXPECT_TRUE(arquivoFiguraManual(pasta.path(), QString()).isEmpty());
}

// Installing the stock pictures must fill in the missing ones and leave a user's own file of the
// same name untouched.
TEST(FolhaManualFiguras, InstaladasSemSobrescrever)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDir raiz(pasta.path());
    ASSERT_TRUE(raiz.mkpath(QStringLiteral("Curvas")));
    // The name has to be one of the installed pictures, otherwise there would be no clash to test;
    // FiguraQuandoExiste relies on the same file coming from the installation.
    QFile meu(raiz.filePath(QStringLiteral("Curvas/Oxra_40-250_3500_1.bmp")));
    ASSERT_TRUE(meu.open(QIODevice::WriteOnly));
    meu.write("meu desenho");
    // Closing flushes the text to disk before the installation looks at the folder.
    meu.close();
    // A picture already present does not count as a failure: the result is still true.
    EXPECT_TRUE(instalaCurvas(pasta.path()));
    QFile lido(raiz.filePath(QStringLiteral("Curvas/Oxra_40-250_3500_1.bmp")));
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("meu desenho"));
    // These three were absent before the call, which shows that skipping one existing file does
    // not stop the rest from being installed.
    EXPECT_TRUE(QFileInfo::exists(raiz.filePath(QStringLiteral("Curvas/WQB-DRENO_D65-140_1750.bmp"))));
    EXPECT_TRUE(QFileInfo::exists(raiz.filePath(QStringLiteral("Curvas/WQB-BORBOLETA_DN100_4.bmp"))));
    EXPECT_TRUE(QFileInfo::exists(raiz.filePath(QStringLiteral("Curvas/TORVEGOLT FENDRIX_TF-40_1750.bmp"))));
}

// The two design diameters in the order the editor takes them: "first/second".
TEST(FolhaManualValores, DiametrosNaOrdemDoEditor)
{
    struct Caso {
        const char *primeiro, *segundo, *texto;
    };
    // Equal diameters collapse into one number, and an empty one disappears together with the
    // slash, so 250 with an empty second value prints 250 and not 250/.
    const Caso casos[] = {{"250", "230", "250/230"}, {"250", "250", "250"}, {"", "230", "230"}, {"250", "", "250"}, {"", "", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(diametrosRotor(QString::fromUtf8(c.primeiro), QString::fromUtf8(c.segundo)), QString::fromUtf8(c.texto));
}

// Capitals must cover accented letters too, as values like the sense of rotation are printed this
// way.
TEST(FolhaManualValores, MaiusculasComAcentos)
{
    EXPECT_EQ(maiusculas(QStringLiteral("anti-horário")), QStringLiteral("ANTI-HORÁRIO"));
    EXPECT_EQ(maiusculas(QStringLiteral("móvel / secção")), QStringLiteral("MÓVEL / SECÇÃO"));
}

// The zero test rounds to a whole number, but the printed value keeps its decimals: 0.4 rounds to
// 0 and prints nothing, while 0.6 rounds to 1 and prints 0,6. Null and text that is not a number
// count as zero.
TEST(FolhaManualValores, TesteDoZero)
{
    // A default Formato writes the decimal comma, which the last two expectations depend on.
    const Formato f;
    EXPECT_EQ(valorNaoNulo(f, QVariant(0.0)), QString());
    EXPECT_EQ(valorNaoNulo(f, QVariant(0.4)), QString());
    EXPECT_EQ(valorNaoNulo(f, QVariant(-0.4)), QString());
    EXPECT_EQ(valorNaoNulo(f, QVariant()), QString());
    EXPECT_EQ(valorNaoNulo(f, QVariant(QStringLiteral("abc"))), QString());
    EXPECT_EQ(valorNaoNulo(f, QVariant(3.5)), QStringLiteral("3,5"));
    EXPECT_EQ(valorNaoNulo(f, QVariant(0.6)), QStringLiteral("0,6"));
}

TEST(FolhaManualValores, PrecosNoFormatoDoIdioma)
{
    // The amounts of the price row as every amount of the documents: the currency, a blank, two
    // decimals and the separators of the print language.
    const PrecosFolha p = precosFolhaManual(Formato::doIdioma(2, QStringLiteral("US$")), QVariant(1234.5), QVariant(3));
    // 1234.5 times 3 pumps is 3703.5; language 2 writes the comma for thousands and the point for
    // decimals.
    EXPECT_EQ(p.unitario, QStringLiteral("US$ 1,234.50"));
    EXPECT_EQ(p.total, QStringLiteral("US$ 3,703.50"));
    // With one pump the total equals the unit price; language 0 swaps the two separators.
    const PrecosFolha pt = precosFolhaManual(Formato::doIdioma(0, QStringLiteral("US$")), QVariant(24373.37), QVariant(1));
    EXPECT_EQ(pt.unitario, QStringLiteral("US$ 24.373,37"));
    // In binary floating point 0.1 times 3.0 is slightly more than 0.3, and the surplus must not
    // reach the printed total.
    const PrecosFolha virgula = precosFolhaManual(Formato::doIdioma(1, QStringLiteral("R$")), QVariant(0.1), QVariant(3.0));
    EXPECT_EQ(virgula.unitario, QStringLiteral("R$ 0,10"));
    EXPECT_EQ(virgula.total, QStringLiteral("R$ 0,30")); // exact, not 0,30000000000000004
    // Without the line or the proposal: zeros, without a currency.
    const PrecosFolha nada = precosFolhaManual(Formato::doIdioma(0), QVariant(), QVariant());
    // Null price and null quantity are treated as zero rather than as an error or a blank.
    EXPECT_EQ(nada.unitario, QStringLiteral("0,00"));
    EXPECT_EQ(nada.total, QStringLiteral("0,00"));
    // The note stays empty when the printed figures agree: 3 times 1,234.50 is exactly 3,703.50.
    EXPECT_EQ(p.arredondamento, QString());
    EXPECT_EQ(nada.arredondamento, QString());
}

// A unit price printed to the cent times the pumps is the printed total, or the sheet says under
// the total what it was rounded from: 21 206 for 3 pumps prints 7 068,67 each and 21 206,00, and
// 3 x 7 068,67 is 21 206,01; in the print language.
TEST(FolhaManualValores, TotalArredondadoDito)
{
    // Indexed by the language number: 0 Portuguese, 1 Spanish, 2 English. The amount inside the
    // note follows that language's separators as well.
    const char* const notas[] = {"Total arredondado de R$ 21.206,01", "Total redondeado de R$ 21.206,01",
                                 "Total rounded from R$ 21,206.01"};
    const char* const traducoes[] = {"Total arredondado de", "Total redondeado de", "Total rounded from"};
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        // Stands in for the dictionary and translates just the caption, so the test needs no
        // database. The caption must reach it exactly as Total arredondado de, without the amount,
        // or it comes back in Portuguese.
        const auto traduz = [&](const QString& t) {
            return t == QStringLiteral("Total arredondado de") ? QString::fromUtf8(traducoes[idioma]) : t;
        };
        // The unit price goes in unrounded, 7068.666..., so the total is computed from it and
        // comes to 21206.00; multiplying the rounded 7068.67 would give the 21206.01 that the note
        // quotes.
        const PrecosFolha p = precosFolhaManual(Formato::doIdioma(idioma, QStringLiteral("R$")), QVariant(21206.0 / 3),
                                                QVariant(3), traduz);
        // Languages 0 and 1 share the same separators, so only the English case differs here.
        EXPECT_EQ(p.unitario, idioma == 2 ? QStringLiteral("R$ 7,068.67") : QStringLiteral("R$ 7.068,67"));
        EXPECT_EQ(p.total, idioma == 2 ? QStringLiteral("R$ 21,206.00") : QStringLiteral("R$ 21.206,00"));
        EXPECT_EQ(p.arredondamento, QString::fromUtf8(notas[idioma]));
    }
}

// Builds an accessory row in memory with the column names of the database, so the scope rules can
// be tested without one. The key says which item the row is, and the pairs fill chosen CA columns.
QSqlRecord escopo(const char* chave, std::initializer_list<std::pair<int, const char*>> cas = {})
{
    QSqlRecord r;
    // The key must be appended first: it takes index 0, which leaves CA1 at index 1 and makes
    // every CA number equal to its field index.
    r.append(QSqlField(QStringLiteral("ACESSORIO_PARA_BOMBA"), QMetaType(QMetaType::QString)));
    r.setValue(0, QString::fromUtf8(chave));
    // All 15 columns exist even when unused, holding an empty text, so code that looks any of them
    // up by name finds a field.
    for (int i = 1; i <= 15; ++i) {
        r.append(QSqlField(QStringLiteral("CA%1").arg(i), QMetaType(QMetaType::QString)));
        r.setValue(i, QString());
    }
    // The number of the pair is used directly as the field index, so it must lie between 1 and 15;
    // 0 would overwrite the key.
    for (const auto& [n, t] : cas)
        r.setValue(n, QString::fromUtf8(t));
    return r;
}

// Checks how many lines each key yields and that they follow the row order: one for the pump, five
// for the driver, three for the seal.
TEST(FolhaManualEscopo, LinhasDeCadaChaveEmOrdem)
{
    const std::vector<QSqlRecord> rows{
        escopo("BOMBA"),
        escopo("ACIONADOR", {{1, "100L"}, {2, "WEG"}, {3, "B3"}, {4, "IP55"}, {7, "F"}, {8, "380"}, {15, "PADRÃO"}}),
        escopo("PLANO SELAGEM"),
        escopo("SELO MECANICO", {{2, "JOHN"}, {4, "11"}}),
    };
    // The frequency comes in as an argument and not from the driver row; it ends up beside the
    // voltage as Freq:60 Hz.
    const EscopoFolha e = escopoFolhaManual(QLatin1Char('H'), rows, QStringLiteral("60"), QStringLiteral("40-250"), {});
    // The PLANO SELAGEM row adds no line where it stands. The seal plan printed last is the 11
    // from CA4 of the seal row.
    EXPECT_EQ(e.linhas, (QStringList{"Bomba", "Motor WEG", "Carcaça:100L Form.Con:B3", "Proteção:IP55 Isolação:F",
                                     "Tensão:380 V Freq:60 Hz", "Plano Pintura:PADRÃO", "Vedação do Eixo: Selo Mecânico",
                                     "Fabricante: JOHN", "Plano Selagem: 11"}));
}

// On the submersible letters part of the scope leaves the list and goes to named fields of the
// sheet. The same rows are read as B and as D to show where the two differ.
TEST(FolhaManualEscopo, CamposDoMotorSubmersivel)
{
    const std::vector<QSqlRecord> rows{
        escopo("BOMBA"),
        escopo("MOTOR", {{3, "10 CV"}, {4, "380"}, {6, "TRIFÁSICO"}, {8, "IP68"}, {9, "F"}}),
        escopo("KIT", {{2, "Móvel"}}),
        escopo("PE DE APOIO"),
        escopo("CHAVE BOIA", {{2, "FLYGT"}, {3, "220"}, {5, "10"}}),
    };
    // Five rows give two lines: pump and motor share one, the float switch has its own, and the
    // KIT and PE DE APOIO rows print none.
    const EscopoFolha b = escopoFolhaManual(QLatin1Char('B'), rows, {}, QStringLiteral("D65-140"), {});
    // Each figure with its unit.
    EXPECT_EQ(b.linhas, (QStringList{"Bomba + Motor", "Chave Bóia: Fabricante:FLYGT Tensão:220 V Corr:10 A"}));
    // On B the phase type from CA6 of the motor row is appended to the size.
    EXPECT_EQ(b.campos.value("Tamanho"), QStringLiteral("D65-140 / TRIFÁSICO"));
    // Taken from CA2 of the KIT row, Móvel, and put in capitals.
    EXPECT_EQ(b.campos.value("Instalacao"), QStringLiteral("MÓVEL"));
    EXPECT_EQ(b.campos.value("MotorPotencia"), QStringLiteral("10 CV"));
    // D has no place for the motor type or the installation, so the size stays bare and those keys
    // are absent from the map, not merely empty.
    const EscopoFolha d = escopoFolhaManual(QLatin1Char('D'), rows, {}, QStringLiteral("TF-40"), {});
    EXPECT_EQ(d.campos.value("Tamanho"), QStringLiteral("TF-40"));
    EXPECT_FALSE(d.campos.contains("Instalacao"));
    EXPECT_FALSE(d.campos.contains("MotorTipo"));
}

// The number of scope places on each one-page sheet. The H example above needs 9 of its 27;
// EscopoCompletoCabeNasVagas fills the 18 of B with a full set of items.
TEST(FolhaManualEscopo, Vagas)
{
    EXPECT_EQ(vagasEscopo(QLatin1Char('H')), 27);
    EXPECT_EQ(vagasEscopo(QLatin1Char('E')), 9);
    EXPECT_EQ(vagasEscopo(QLatin1Char('F')), 7);
    EXPECT_EQ(vagasEscopo(QLatin1Char('B')), 18);
    EXPECT_EQ(vagasEscopo(QLatin1Char('D')), 18);
    EXPECT_EQ(vagasEscopo(QLatin1Char('S')), 18);
}

// ---------------------------------------------------------------------------------------------
// Sheets read from the database

const QString kNumero = QStringLiteral("MF901");
// The version is text, like the number; together they are the proposal key shared by every row the
// helpers below write.
const QString kVersao = QStringLiteral("0");

// Inserts one row from a map of column to value. Table and column names are pasted into the SQL
// and just the values are bound, so names must come from the test code itself, and the map must
// hold at least one column.
void insere(const QSqlDatabase& d, const QString& tabela, const QVariantMap& colunas)
{
    QStringList nomes, marcas;
    QVariantList valores;
    // The three lists grow in the same pass, which keeps each bound value aligned with its column
    // whatever order the map iterates in.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        marcas << QStringLiteral("?");
        valores << it.value();
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(", "), marcas.join(", ")), valores);
}

void linha(const QSqlDatabase& d, int n, const QString& letra, const QString& modelo, const QString& tamanho,
           QVariantMap extra = {}, const QString& selecao = QStringLiteral("S"))
{
    // Quantity 3 at 1234.5 is behind the 3.703,50 total checked in HorizontalValores, so changing
    // either default breaks that test.
    QVariantMap c{{"NUM_PROPOSTA", kNumero},       {"VERSAO_PROPOSTA", kVersao}, {"LINHA_PROPOSTA", n},
                  {"TIPO_DATASHEET", letra},       {"TIPO_SELECAO", selecao},    {"MODELO", modelo},
                  {"TAMANHO", tamanho},            {"QTD_BOMBAS", 3},            {"VALOR_UNIT_LIN_PROPOSTA", 1234.5},
                  {"ROTACAO_NOMINAL", 3500.0},     {"FREQUENCIA", QStringLiteral("60")},
                  {"LIQUIDO_BOMBEAR", QStringLiteral("ÁGUA LIMPA")}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        c.insert(it.key(), it.value());
    insere(d, QStringLiteral("LINHA_PROPOSTA"), c);
}

// Adds the family row of a line, such as HORIZONTAL or SUBMERSIVEL. It repeats the key and the
// letter of the line, so both must match what linha wrote.
void familia(const QSqlDatabase& d, const QString& tabela, int n, const QString& letra, QVariantMap extra = {})
{
    QVariantMap c{{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", kVersao}, {"LINHA_PROPOSTA", n}, {"TIPO_DATASHEET", letra}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        c.insert(it.key(), it.value());
    insere(d, tabela, c);
}

// Stores an accessory through the program's own record and insert function, so the sheets read
// rows written the way the application writes them.
void acessorio(const QSqlDatabase& d, int n, const QString& letra, const char* chave,
               std::initializer_list<std::pair<int, const char*>> cas = {})
{
    Reg_Aces r;
    // Initialised before anything is assigned, so that the CA fields not listed do not carry
    // leftovers into the table.
    Inic_Reg_Aces(r);
    r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
    for (const auto& [i, t] : cas)
        r.ca(i) = QString::fromUtf8(t);
    Insere_Reg_Aces(d, r, ChaveLinha{kNumero, kVersao, n, letra});
}

// One temporary proposal per test with five lines, each for a different outcome: horizontal,
// drainage, valve, a line from the selection, and a manual vertical line without a one-page sheet.
// Tests add their own lines from number 6 on; every test runs once per configured database.
class FolhaManualBanco : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Returning here does not stop the test body, which is why each test repeats this check
        // before it touches the database.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        p.moeda = QStringLiteral("US$");
        // The proposal is inserted before its lines, and its currency is the US$ expected in the
        // printed prices.
        p.insere(d);
        // 1: horizontal, NPSH 0.4 (not printed), two diameters, pump, driver and seal rows.
        linha(d, 1, "H", "OXRAGOLT", "40-250",
              {{"NPSH_REQUERIDO", 0.4}, {"RENDIMENTO_NOMINAL", 72.0}, {"POTENCIA_ABSORVIDA_NOMINAL", 0.0},
               {"SENTIDO_ROTACAO", "A"}});
        // The outer and inner design diameters differ on purpose, so a swapped order would show:
        // the sheet must print 230/250.
        familia(d, "HORIZONTAL", 1, "H",
                {{"ROTOR_DIA_PROJ_EXT_HOR", 250.0}, {"ROTOR_DIA_PROJ_INT_HOR", 230.0}, {"MATL_CORPO_HOR", "FOFO"},
                 {"FLANGE_SUCCAO_POSICAO_HOR", "axial"}});
        acessorio(d, 1, "H", "BOMBA");
        // CA15 is left out, so the painting line is later expected as its caption alone, Plano
        // Pintura:.
        acessorio(d, 1, "H", "ACIONADOR", {{1, "100L"}, {2, "WEG"}, {3, "B3"}, {4, "IP55"}, {7, "F"}, {8, "380"}});
        acessorio(d, 1, "H", "SELO MECANICO", {{2, "JOHN"}, {4, "11"}});
        // 2: drainage by name (catalogued "B"); its diameters are equal.
        linha(d, 2, "B", "TORVEGOLT FENDRIX", "TF-40", {{"ROTACAO_NOMINAL", 1750.0}});
        // Two equal diameters, which SubmersivelDiametroUnico expects printed once as 134.
        familia(d, "SUBMERSIVEL", 2, "B", {{"ROTOR_DIA_SUBVEL", 134.0}, {"ROTOR_PROJETO_SUBVEL", 134.0}});
        acessorio(d, 2, "B", "BOMBA");
        acessorio(d, 2, "B", "MOTOR", {{3, "5"}, {4, "380"}, {6, "TRIFÁSICO"}, {8, "IP68"}, {9, "F"}});
        // 3: valve with 18 dimension rows, one of them the actuator norm.
        linha(d, 3, "F", "VBR", "4\"", {{"OBS10", "4\" WAFER"}});
        // For a valve the body type is kept in this gasket column. WAFER corresponds to the code 1
        // that the dimension rows below carry in COMPLEMENTO.
        familia(d, "HORIZONTAL", 3, "F", {{"GAXETA_MAT_HOR", "WAFER"}});
        // D01 to D17 with values 10 to 170. The leading zero makes the alphabetical order of the
        // labels the numeric one, so D10 does not sort before D2.
        for (int i = 1; i <= 17; ++i)
            insere(d, "DIM_BOMBA_DETALHE",
                   {{"MODELO", "VBR"}, {"TAMANHO", "4\""}, {"COMPLEMENTO", "1"},
                    {"DIM_BOMBA_A", QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'))}, {"DIM_BOMBA_B", QString::number(i * 10)}});
        // The eighteenth row, recognised by its label: it must go to the actuator norm fields and
        // take none of the fifteen dimension places.
        insere(d, "DIM_BOMBA_DETALHE",
               {{"MODELO", "VBR"}, {"TAMANHO", "4\""}, {"COMPLEMENTO", "1"}, {"DIM_BOMBA_A", "ISO5211"}, {"DIM_BOMBA_B", "F07"}});
        // The weight lives in the parent table, not among the detail rows, but under the same
        // model, size and body code.
        insere(d, "DIM_BOMBA", {{"MODELO", "VBR"}, {"TAMANHO", "4\""}, {"COMPLEMENTO", "1"}, {"PESO_OUTROS", "12"}});
        acessorio(d, 3, "F", "VALVULA");
        // 4: a line from the selection; 5: a manual vertical line (no one-page sheet).
        linha(d, 4, "H", "OXRAGOLT", "40-250", {}, "M");
        linha(d, 5, "V", "ZOQ", "300");
    }

    // Reads the context afresh at each call, so a test must insert its extra lines before calling
    // it for them to be counted.
    ContextoImpressao contexto(quint8 idioma = 0)
    {
        ContextoImpressao c = contextoDaProposta(banco.db(), {kNumero, kVersao}, idioma, 1);
        // Pictures are looked for under the temporary folder, so a sheet has one only after the
        // test has installed the files there.
        c.pastaRtf = pasta.path();
        return c;
    }

    // Opening is deferred because the database depends on the test parameter, which SetUp passes
    // to abre.
    BancoTeste banco{BancoTeste::Adiado{}};
    // New for each test and removed with the fixture, so pictures installed by one test cannot
    // appear in another.
    QTemporaryDir pasta;
};

// Checks which sheet each line gets, or the reason it gets none, before any page is built.
TEST_P(FolhaManualBanco, FolhaDeCadaLinha)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const ChaveProposta k{kNumero, kVersao};
    EXPECT_EQ(folhaDaLinha(d, k, 1).letra, QLatin1Char('H'));
    // The line is stored with letter B, but its model name sends it to the drainage sheet D.
    EXPECT_EQ(folhaDaLinha(d, k, 2).letra, QLatin1Char('D'));
    EXPECT_EQ(folhaDaLinha(d, k, 3).letra, QLatin1Char('F'));
    EXPECT_EQ(folhaDaLinha(d, k, 4).motivo, SemFolhaManual::NaoManual);
    EXPECT_EQ(folhaDaLinha(d, k, 5).motivo, SemFolhaManual::LetraSemFolha);
    EXPECT_EQ(folhaDaLinha(d, k, 9).motivo, SemFolhaManual::LinhaInexistente);
    // A line without a sheet gives an empty document, and the reason is turned into a message for
    // the user.
    EXPECT_TRUE(folhaManual(d, contexto(), 5).vazio());
    EXPECT_FALSE(mensagemSemFolhaManual(folhaDaLinha(d, k, 5), 5).texto().isEmpty());
}

TEST_P(FolhaManualBanco, HorizontalValores)
{
    if (!bancoDisponivel())
        return;
    // Marker values set before printing; the end of the test checks that building the sheet left
    // them alone.
    sessao().Modelo_Atual = QStringLiteral("ANTES");
    sessao().Tamanho_Atual = QStringLiteral("T0");
    const relatorio::Documento doc = folhaManual(banco.db(), contexto(), 1);
    // Must be ASSERT: taking the front of an empty page list would be undefined behaviour.
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas.front();
    EXPECT_EQ(p.relatorio, QStringLiteral("qrDSH"));
    EXPECT_EQ(doc.nome, QStringLiteral("DSH"));
    EXPECT_EQ(p.texto("lblTitulo"), QStringLiteral("FOLHA DE DADOS - BOMBA HORIZONTAL"));
    EXPECT_EQ(p.texto("qrlModelo"), QStringLiteral("OXRAGOLT"));
    EXPECT_EQ(p.texto("qrlNpsh_Requerido"), QString());  // 0.4 rounds to 0
    EXPECT_EQ(p.texto("qrlRendimento_Nominal"), QStringLiteral("72"));
    // Stored as 0.0, so the zero test leaves the field blank instead of printing 0.
    EXPECT_EQ(p.texto("qrlPotencia_Absorvida_Nominal"), QString());
    // In the order the editor takes them: its first field (ROTOR_DIA_PROJ_INT_HOR), then its second.
    EXPECT_EQ(p.texto("qrlRotor_Proj"), QStringLiteral("230/250"));
    // The impeller diameters are whole millimetres whatever the unit standard's length unit.
    EXPECT_EQ(p.texto("uniRotor_Proj"), QStringLiteral("mm"));
    EXPECT_EQ(p.texto("qrlValor_Unit_Lin_Proposta"), QStringLiteral("US$ 1.234,50"));
    EXPECT_EQ(p.texto("qrlValor_Total_Lin_Proposta"), QStringLiteral("US$ 3.703,50"));
    // The parts of the flange the line holds, no stray "/" for those it does not (norm and class).
    EXPECT_EQ(p.texto("qrlSuccao_Norma"), QStringLiteral("AXIAL"));
    // The sense of rotation of the horizontal sheet is the catalogue's, in capitals.
    const auto c = db::first(banco.db(), "SELECT SENTIDO_ROTACAO FROM CONSTRUTIVOS WHERE MODELO = 'OXRAGOLT' AND TAMANHO = '40-250'");
    // The line itself stores A, but the expectation is worked out from the catalogue row, so the
    // test holds whatever the catalogue says; anything but H, a missing row included, means
    // ANTI-HORÁRIO.
    EXPECT_EQ(p.texto("qrlSentido_Rotacao"),
              c && db::text(*c, "SENTIDO_ROTACAO") == "H" ? QStringLiteral("HORÁRIO") : QStringLiteral("ANTI-HORÁRIO"));
    // Scope: one place for the pump, five for the driver, three for the seal.
    EXPECT_EQ(p.texto("qrlAce01"), QStringLiteral("Bomba"));
    EXPECT_EQ(p.texto("qrlAce02"), QStringLiteral("Motor WEG"));
    EXPECT_EQ(p.texto("qrlAce06"), QStringLiteral("Plano Pintura:"));
    EXPECT_EQ(p.texto("qrlAce09"), QStringLiteral("Plano Selagem: 11"));
    // 1 + 5 + 3 lines fill places 01 to 09, so the tenth is the first empty one.
    EXPECT_EQ(p.texto("qrlAce10"), QString());
    // No picture file: no picture.
    EXPECT_EQ(p.procura("qriCurva"), nullptr);
    // The sheet changes no session variable.
    EXPECT_EQ(sessao().Modelo_Atual, QStringLiteral("ANTES"));
    EXPECT_EQ(sessao().Tamanho_Atual, QStringLiteral("T0"));
}

// The counterpart of the missing picture in HorizontalValores: same line, but with the pictures
// installed.
TEST_P(FolhaManualBanco, FiguraQuandoExiste)
{
    if (!bancoDisponivel())
        return;
    // Installs into the folder that contexto uses. Model OXRAGOLT, size 40-250 and 3500 rpm lead
    // to the shared Oxra picture name.
    ASSERT_TRUE(instalaCurvas(pasta.path()));
    const relatorio::Documento doc = folhaManual(banco.db(), contexto(), 1);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::ItemPosto* f = doc.paginas.front().procura("qriCurva");
    // ASSERT because the pointer is dereferenced on the next line; the text of a picture item is
    // its file path.
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->texto.endsWith(QStringLiteral("Curvas/Oxra_40-250_3500_1.bmp")));
}

TEST_P(FolhaManualBanco, EscopoCompletoCabeNasVagas)
{
    if (!bancoDisponivel())
        return;
    // A submersible line (18 places) with every scope item of its editor: every line printed, in
    // the order of the editor's items, nothing lost.
    const QSqlDatabase d = banco.db();
    linha(d, 6, "B", "WQB-SUBMERSIVEL", "S-80");
    familia(d, QStringLiteral("SUBMERSIVEL"), 6, "B");
    // TESTES E ENSAIOS goes in first yet is expected last on the sheet, which proves that the
    // order comes from the editor's items and not from insertion.
    for (const char* k : {"TESTES E ENSAIOS", "BOMBA", "MOTOR", "KIT", "CABO", "CHAVE BOIA", "CHAVE DE PARTIDA", "CORRENTE",
                          "DESENHOS", "MANGUEIRA", "PINTURA", "SENSOR DE UMIDADE", "SENSOR NIVEL OLEO", "SENSOR TERMICO",
                          "CABO CONTROLE", "SUPMONTAGEM"})
        acessorio(d, 6, "B", k, {{1, "A1"}, {2, "A2"}, {3, "A3"}, {4, "A4"}});
    const relatorio::Documento doc = folhaManual(d, contexto(), 6);
    ASSERT_EQ(doc.paginas.size(), 1u);
    QStringList vagas;
    for (int i = 1; i <= 18; ++i)
        vagas << doc.paginas[0].texto(QStringLiteral("qrlAce%1").arg(i, 2, 10, QLatin1Char('0')));
    // Unused places at the end are legitimate, so they are cut off first; an empty text that
    // remains is a gap between printed lines.
    while (!vagas.isEmpty() && vagas.last().isEmpty())
        vagas.removeLast();
    EXPECT_FALSE(vagas.contains(QString())) << vagas.join(QLatin1Char('|')).toStdString();
    // Compared by its beginning because the pump may share its line with the motor.
    EXPECT_TRUE(vagas.first().startsWith(QStringLiteral("Bomba"))) << vagas.first().toStdString();
    EXPECT_EQ(vagas.last(), QStringLiteral("Testes e Ensaios"));
    for (const char* t : {"Sensor Térmico", "Supervisão de Montagem", "Jogo de Desenhos"})
        EXPECT_TRUE(vagas.contains(QString::fromUtf8(t))) << t;
}

TEST_P(FolhaManualBanco, DrenagemPeloNome)
{
    if (!bancoDisponivel())
        return;
    const relatorio::Documento doc = folhaManual(banco.db(), contexto(), 2);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas.front();
    EXPECT_EQ(p.relatorio, QStringLiteral("qrDSD"));
    EXPECT_EQ(p.texto("lblTitulo"), QStringLiteral("FOLHA DE DADOS - BOMBA FENDRIX"));
    EXPECT_EQ(p.texto("qrlTamanho"), QStringLiteral("TF-40")); // no motor type on D
    EXPECT_EQ(p.texto("qrlMotorPotencia"), QStringLiteral("5"));
    EXPECT_EQ(p.texto("qrlAce01"), QStringLiteral("Bomba + Motor"));
    EXPECT_EQ(p.procura("qrlRotor_Proj"), nullptr); // no diameter on D
}

TEST_P(FolhaManualBanco, SubmersivelDiametroUnico)
{
    if (!bancoDisponivel())
        return;
    // Only model and size change; the family and accessory rows stay valid because they hang on
    // the line number and letter.
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET MODELO = 'WQB-DRENO', TAMANHO = 'D65-140' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
             {kNumero});
    const relatorio::Documento doc = folhaManual(banco.db(), contexto(), 2);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas.front();
    EXPECT_EQ(p.relatorio, QStringLiteral("qrDSB"));
    EXPECT_EQ(p.texto("qrlRotor_Proj"), QStringLiteral("134"));
    EXPECT_EQ(p.texto("qrlTamanho"), QStringLiteral("D65-140 / TRIFÁSICO"));
    EXPECT_EQ(p.texto("qrlSentido_Rotacao"), QStringLiteral("ANTI-HORÁRIO"));
}

// Follows the 18 dimension rows: 15 fill the pairs of the first page, the ISO5211 row goes to the
// norm fields, and the last two move to a second page.
TEST_P(FolhaManualBanco, ValvulaQuinzeParesIsoEPeso)
{
    if (!bancoDisponivel())
        return;
    const relatorio::Documento doc = folhaManual(banco.db(), contexto(), 3);
    ASSERT_FALSE(doc.vazio());
    const relatorio::Pagina& p = doc.paginas.front();
    EXPECT_EQ(p.relatorio, QStringLiteral("qrDSF"));
    EXPECT_EQ(p.texto("qrlTamanho"), QStringLiteral("4\" WAFER"));
    EXPECT_EQ(p.texto("qrlDim1"), QStringLiteral("D01:"));
    EXPECT_EQ(p.texto("qrlDimValor1"), QStringLiteral("10"));
    EXPECT_EQ(p.texto("qrlDim15"), QStringLiteral("D15:"));
    EXPECT_EQ(p.texto("qrlDimValor15"), QStringLiteral("150"));
    // The sixteenth pair is reserved for the weight, so the sixteenth dimension may not take it;
    // the unit is added to the stored 12.
    EXPECT_EQ(p.texto("qrlDim16"), QStringLiteral("Peso:"));
    EXPECT_EQ(p.texto("qrlDimValor16"), QStringLiteral("12 Kg"));
    EXPECT_EQ(p.texto("qrlNorma_Atuador"), QStringLiteral("ISO5211"));
    EXPECT_EQ(p.texto("qrlNorma_Atuador_Valor"), QStringLiteral("F07"));
    EXPECT_EQ(p.texto("qrlAce01"), QStringLiteral("Válvula"));
    // The two pairs past the fifteenth continue on the next page.
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[1].texto("qrmDimensoesContinuacao"), QStringLiteral("D16: 160\nD17: 170"));

    // Reads the same data without a page: the lists stop at 15, and caption and value of the
    // weight come separately.
    const DimensoesValvula dim = dimensoesValvula(banco.db(), "VBR", "4\"", "WAFER", {});
    EXPECT_EQ(dim.legendas.size(), 15);
    EXPECT_EQ(dim.pesoLegenda + QLatin1Char(' ') + dim.pesoValor, QStringLiteral("Peso: 12 Kg"));
    // A body outside the list looks for the empty code: nothing.
    const DimensoesValvula outra = dimensoesValvula(banco.db(), "VBR", "4\"", "OUTRA", {});
    // With no matching code neither the pairs nor the weight are found; the result is empty rather
    // than that of some other body.
    EXPECT_TRUE(outra.legendas.isEmpty());
    EXPECT_TRUE(outra.pesoValor.isEmpty());
}

// Captions must come from the dictionary in both foreign languages, while stored values such as
// the model stay as they are.
TEST_P(FolhaManualBanco, LegendasTraduzidas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const auto dic = Dicionario::le(d);
    for (quint8 idioma : {quint8(1), quint8(2)}) {
        const relatorio::Documento doc = folhaManual(d, contexto(idioma), 1);
        ASSERT_FALSE(doc.vazio());
        const relatorio::Pagina& p = doc.paginas.front();
        for (const char* pt : {"Vazão", "Preço Unitário:", "Dados Operacionais", "Escopo de Fornecimento"}) {
            const QString t = dic->traduz(QString::fromUtf8(pt), idioma);
            // Guards the next check: if the dictionary lacked the entry, the Portuguese text would
            // come back and finding it on the page would prove nothing.
            EXPECT_NE(t, QString::fromUtf8(pt)) << pt;
            EXPECT_TRUE(p.textos().contains(t)) << pt << " " << int(idioma);
        }
        EXPECT_EQ(p.texto("qrlAce01"), dic->traduz(QStringLiteral("Bomba"), idioma));
        // Putting the text in capitals again must change nothing, which shows the translated value
        // was already in capitals, whichever word the catalogue led to.
        EXPECT_EQ(p.texto("qrlSentido_Rotacao"), maiusculas(p.texto("qrlSentido_Rotacao")));
        EXPECT_EQ(p.texto("qrlModelo"), QStringLiteral("OXRAGOLT")); // values as stored
    }
    const relatorio::Documento en = folhaManual(d, contexto(2), 1);
    // Literal texts, so these two checks do not depend on asking the dictionary for the answer.
    EXPECT_EQ(en.paginas.front().texto("lblPrecoTotal"), QStringLiteral("Total Price:"));
    const relatorio::Documento es = folhaManual(d, contexto(1), 3);
    EXPECT_EQ(es.paginas.front().texto("lblTitulo"), QStringLiteral("HOJA DE DATOS - VÁLVULAS"));
}

TEST_P(FolhaManualBanco, DatasheetPropostaIncluiManuais)
{
    if (!bancoDisponivel())
        return;
    // A copy that can be changed, as the data-sheet part is switched on further down for the
    // composed proposal.
    ContextoImpressao c = contexto();
    // Line 4 is a full sheet; every manual line prints too: the one-page sheets of "H" (1), then
    // "B" (2), then the valve (3); the manual vertical line (5), whose model has no one-page
    // sheet, its family's full sheet. The valve's dimension rows go on over a second page.
    EXPECT_EQ(c.familias.horizontal, (std::vector<int>{4}));
    EXPECT_EQ(c.familias.vertical, (std::vector<int>{5}));
    EXPECT_EQ(c.manuais, (std::vector<int>{1, 2, 3}));
    const QStringList esperado{"DSheet_HP", "DSheet_VP", "qrDSH", "qrDSD", "qrDSF", "qrDSF"};
    // Reduces a document to the report name of each page, so that order and page count are
    // compared in one go.
    auto relatoriosDe = [](const relatorio::Documento& doc) {
        QStringList r;
        for (const relatorio::Pagina& p : doc.paginas)
            r << p.relatorio;
        return r;
    };
    EXPECT_EQ(relatoriosDe(folhasDeDados(banco.db(), c)), esperado);
    // The data-sheet section of the complete proposal prints them all as well.
    c.partes.dsheet = true;
    EXPECT_EQ(relatoriosDe(compostoFolhas(banco.db(), c)), esperado);
    // One item: no one-page sheet joins it.
    const ContextoImpressao item = contextoDoItem(banco.db(), {kNumero, kVersao}, 1, 0, 1);
    EXPECT_TRUE(item.manuais.empty());
}

// The engine-driven set's sheet: a tank capacity typed as a bare number in litres, the unit the
// engine catalogue gives capacities in (one stored with its unit as stored); a combination with its
// caption, or neither for a line without one (the editor stores "0" where none was chosen).
TEST_P(FolhaManualBanco, MotorACombustaoCapacidadeComUnidadeECombinacaoComLegenda)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // The last field tells whether the sheet must supply the unit itself: yes for 60, no for 60 L,
    // which would otherwise read 60 L L.
    struct Caso {
        int linha;
        const char* combinacao;
        const char* capacidade;
        bool unidade;
    } const casos[] = {{7, "0", "60", true}, {8, "AI", "60 L", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        linha(d, c.linha, "H", "OXRAPOLDEN", "80/250", {{"COMB_MATLS", QString::fromLatin1(c.combinacao)}});
        familia(d, "HORIZONTAL", c.linha, "H", {{"MATL_CORPO_HOR", "FOFO"}});
        acessorio(d, c.linha, "H", "ACIONADOR", {{1, "MWM"}, {2, "D229-4"}, {3, "1800"}, {4, "27,5"}, {5, "DIESEL"}, {6, c.capacidade}});
        const relatorio::Documento doc = folhaManual(d, contexto(2), c.linha);
        ASSERT_FALSE(doc.vazio());
        const relatorio::Pagina& p = doc.paginas.front();
        EXPECT_EQ(p.texto("qrlCapacidadeTanque"), QString::fromUtf8(c.capacidade));
        // The unit has a field of its own next to the value, left empty when the stored text
        // already contains it.
        EXPECT_EQ(p.texto("uniCapacidadeTanque"), c.unidade ? QStringLiteral("L") : QString());
        const bool comCombinacao = QLatin1String(c.combinacao) != QLatin1String("0");
        EXPECT_EQ(p.texto("qrlComb_Matls"), comCombinacao ? QString::fromLatin1(c.combinacao) : QString());
        // Without a combination the caption must not exist on the page at all, so the check looks
        // for the item and not for an empty text.
        EXPECT_EQ(p.procura("lblCombinacao") != nullptr, comCombinacao);
    }
}

// The one-page sheets print in item order, whatever their families: a horizontal line after the
// valve comes after it.
TEST_P(FolhaManualBanco, FolhasDeUmaPaginaNaOrdemDosItens)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    linha(d, 6, "H", "OXRAGOLT", "40-250");
    familia(d, "HORIZONTAL", 6, "H", {{"MATL_CORPO_HOR", "FOFO"}});
    const ContextoImpressao c = contexto();
    EXPECT_EQ(c.manuais, (std::vector<int>{1, 2, 3, 6}));
    QStringList itens;
    // Full sheets are part of the same document, so pages without this item number field are
    // passed over.
    for (const relatorio::Pagina& p : folhasDeDados(d, c).paginas)
        if (!p.texto("qrlLinha_Proposta").isEmpty())
            itens << p.texto("qrlLinha_Proposta");
    // The continuation page of a sheet may repeat its item number. The first occurrence is kept,
    // so the order still shows.
    itens.removeDuplicates();
    EXPECT_EQ(itens, (QStringList{"1", "2", "3", "6"}));
}

// Runs each TEST_P once for every entry of backends, with the database's name in the test name;
// the plain TEST cases above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaManualBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
