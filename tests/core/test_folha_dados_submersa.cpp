// The full data sheet of submersa lines: positions, the unit standard's captions, translated
// captions and the two translated values, the motor data, the parts and accessories, the weights
// and their total, the reduced page of "TORVEGOLT SUBMERSA" restored on the next page, the picked
// version only and a missing family row. On SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Valor.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"
#include "support/Vizinhos.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// Checks the printed data sheet by writing real rows and reading the finished page back. SetUp
// stores a proposal in US units and two pump models; linha adds a proposal line with its family
// row, insereEscopo adds scope rows, and folha builds the document from what the database then
// holds. The tests look items up on the pages by name and compare text, place and font, or expect
// the item to be absent. Rows must therefore be written before folha runs, and a version other
// than "0" needs its own proposal row first. The open database in banco is the state these steps
// share.
const QString kNumero = QStringLiteral("TDS-0001");
const QString kModelo = QStringLiteral("TPL-SUBSA");
const QString kReduzido = QStringLiteral("TORVEGOLT SUBMERSA");
// Written both to the line and to CONSTRUTIVOS, so model and size together lead from a line to its
// catalogue weight of 150.
const QString kTamanho = QStringLiteral("T6-12X");

using teste::Colunas;
using teste::insere;

// One scope row of a line, filled by position in brace lists: row type, quantity, description,
// then the CA texts. What the CA texts mean depends on the row type, so CA2 is a weight for
// "MOTOR" but a gauge for "CABO".
struct Escopo {
    const char* tipo;
    // A variant, because the tests store whole counts (12 clips) as well as fractions (2.5 of
    // cable).
    QVariant quantidade;
    QString descricao;
    // Goes to CA1, CA2 and on in order: {"", "85,5", "30"} writes an empty CA1, "85,5" in CA2 and
    // "30" in CA3. An empty text is needed to hold the place of a column that is skipped.
    std::vector<QString> ca;
};

// Writes one scope row for the given version and line. The key columns are fixed to kNumero and
// sheet type "S", so a test varies just version, line and content. e.ca may hold at most nine
// texts, one for each name in kCa.
void insereEscopo(const QSqlDatabase& d, const QString& versao, int linha, const Escopo& e)
{
    Colunas c{{"NUM_PROPOSTA", kNumero},
              {"VERSAO_PROPOSTA", versao},
              {"LINHA_PROPOSTA", linha},
              {"TIPO_DATASHEET", QStringLiteral("S")},
              {"ACESSORIO_PARA_BOMBA", QString::fromUtf8(e.tipo)},
              {"DESCRICAO", e.descricao},
              {"QUANTIDADE", e.quantidade}};
    static const char* const kCa[] = {"CA1", "CA2", "CA3", "CA4", "CA5", "CA6", "CA7", "CA8", "CA9"};
    // Columns past the end of e.ca are left out of the INSERT and not written as empty texts, so
    // the row shows the table's own default there.
    for (size_t i = 0; i < e.ca.size(); ++i)
        c.push_back({kCa[i], e.ca[i]});
    insere(d, "ACESSORIO_LIN_PROPOSTA", c);
}

// Fixture that runs against the database backend named by the test parameter. The tests share its
// helpers but not their rows: gtest builds a new fixture object, with its own banco, for each test
// and backend.
class FolhaDadosSubmersa : public teste::TesteBanco {
protected:
    // When the backend is unavailable this returns with banco still unopened. That is why the test
    // bodies begin with the same check before they touch the database.
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // The "US" standard decides the unit captions of version 0: gpm, ft and lb/ft³.
        // SoAVersaoEscolhida adds a version 1 in "SI" to contrast with it.
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        p.cliente = QStringLiteral("Saneamento Oeste");
        p.padrao = QStringLiteral("US");
        p.insere(d);
        // This is the text the sheet prints as the customer's reference (vReferencia); its "Ç"
        // also takes an accented character through the database and back.
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ? WHERE NUM_PROPOSTA = ?", {QStringLiteral("POÇO-3"), kNumero});
        // Both models are prepared for every test, so linha can take either one without further
        // setup.
        for (const QString& m : {kModelo, kReduzido}) {
            // The series is inserted just where the model has no row yet, which keeps a database
            // that already holds the model from getting it twice.
            if (db::scalar(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO = ?", {m}).toInt() == 0)
                teste::insereSerie(d, m, QStringLiteral("S"));
            // The weight of 150 shows up on the reduced page, where it stands in for the "BOMBA"
            // row's weight: 150 + 85.5 = 235.5.
            insere(d, "CONSTRUTIVOS", {{"MODELO", m}, {"TAMANHO", kTamanho}, {"CONSTRUTIVOS_PESO", 150.0}});
        }
    }

    // Stores one complete line. The defaults give the common case; a test changes the model for
    // the reduced page, the version and voltage to tell two versions apart, or comSubmersa to
    // leave the family row out. The proposal of the given version must already be stored.
    void linha(int numero, const QString& modelo = kModelo, const QString& versao = QStringLiteral("0"),
               bool comSubmersa = true, const QString& tensao = QStringLiteral("380"))
    {
        const QSqlDatabase d = banco.db();
        // The helper struct creates the row with its key, family, model and tag; the operating
        // figures are not set through it and follow in the UPDATE below.
        teste::LinhaDeTeste l;
        l.numero = kNumero;
        l.versao = versao;
        l.linha = numero;
        l.familia = QStringLiteral("S");
        l.modelo = modelo;
        l.bombas = 1;
        l.tag = QStringLiteral("BS-01");
        l.insere(d);
        // The values are bound in the order of the SET list and then the three key columns, so a
        // column added to one must be added to the other at the same place. Several figures are
        // chosen to show formatting: 45.678 must round to "45,68", 85.5 needs a decimal comma, and
        // density 1.0 must be converted to 62,43 lb/ft³. The full key in the WHERE keeps other
        // lines and versions untouched.
        db::exec(d,
                 "UPDATE LINHA_PROPOSTA SET TAMANHO = ?, LIQUIDO_BOMBEAR = ?, TEMPERATURA_OPERACAO = ?, DENSIDADE = ?, "
                 "VAZAO_NOMINAL = ?, ALTURA_MANOMETRICA_TOTAL = ?, NPSH_REQUERIDO = ?, NPSH_DISPONIVEL = ?, "
                 "ROTACAO_NOMINAL = ?, RENDIMENTO_NOMINAL = ?, POTENCIA_ABSORVIDA_NOMINAL = ?, FREQUENCIA = ?, "
                 "TIPO_LINHA_PROPOSTA = ?, LINHA_REF_ALTERN = ? "
                 "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                 {kTamanho, QStringLiteral("Água"), 25.0, 1.0, 120.0, 85.5, 3.2, 10.0, 3500.0, 74.5, 45.678,
                  QStringLiteral("60"), QStringLiteral("A"), 1, kNumero, versao, numero});
        // Stops after the line itself, which leaves a valid line with no family data for
        // SemLinhaDaFamilia.
        if (!comSubmersa)
            return;
        // The materials and the starting method are stored in Portuguese, the form from which the
        // sheet translates them. The well diameter carries its own inch mark, so it prints without
        // a unit unless a test overwrites it.
        insere(d, "SUBMERSA",
               {{"NUM_PROPOSTA", kNumero},
                {"VERSAO_PROPOSTA", versao},
                {"LINHA_PROPOSTA", numero},
                {"TIPO_DATASHEET", QStringLiteral("S")},
                {"TENSAO_OPERACAO_SUBSA", tensao},
                {"METODO_PARTIDA_SUBSA", QStringLiteral("DIRETA")},
                {"ENROLAMENTO_SUBSA", QStringLiteral("PVC")},
                {"DIAM_ROTOR_PROJETO", 142.0},
                {"DIAM_BOCA_ROSQUEADA_SUBSA", QStringLiteral("3\" BSP")},
                {"DIAM_MAX_CONJ_SUBSA", QStringLiteral("145")},
                {"DIAM_MIN_POCO_SUBSA", QStringLiteral("6\"")},
                {"COMPR_TOT_GRUPO_SUBSA", 2350.5},
                {"MATL_CORPO_BOMBA_SUBSA", QStringLiteral("FERRO FUNDIDO")},
                {"MATL_ROTOR_BOMBA_SUBSA", QStringLiteral("BRONZE")},
                {"MATL_EIXO_BOMBA_SUBSA", QStringLiteral("AÇO INOX 420")},
                {"MATL_DIFUSOR_SUBSA", QStringLiteral("FERRO FUNDIDO")},
                {"MATL_BUCHA_MANCAL_SUBSA", QStringLiteral("BORRACHA")},
                {"MATL_LUVA_MANCAL_SUBSA", QStringLiteral("AÇO INOX 304")},
                {"MATL_CORPO_MOTOR_SUBSA", QStringLiteral("AÇO INOX 304")},
                {"MATL_CAMISA_ESTATOR_SUBSA", QStringLiteral("AÇO INOX 316")},
                {"MATL_EIXO_MOTOR_SUBSA", QStringLiteral("AÇO INOX 431")},
                {"MATL_BUCHA_MANCAL_MOTOR_SUBSA", QStringLiteral("GRAFITE")},
                {"MATL_MANCAL_AXIAL_MOTOR_SUBSA", QStringLiteral("CARBONO")}});
    }

    // Runs the whole printing path on the stored rows: proposal context, sheet environment,
    // report, then layout into pages. The pages follow the order of linhas, one for each line in
    // these tests. Language 0 prints Portuguese, 1 Spanish and 2 English. It reads the database
    // anew on each call, so a test can change a row and call it again.
    relatorio::Documento folha(const std::vector<int>& linhas, quint8 idioma = 0, const QString& versao = QStringLiteral("0"))
    {
        documentos::ContextoImpressao c = documentos::contextoDaProposta(banco.db(), {kNumero, versao}, idioma, 1);
        const documentos::AmbienteFolhas a = documentos::ambienteFolhas(banco.db(), c);
        relatorio::Relatorio r = documentos::folhaSubmersa(a, linhas);
        relatorio::Opcoes o;
        // The translator belongs to the environment, while the layout step takes it through its
        // options; it has to be handed over here for the layout to use it.
        o.traduz = a.traduz;
        return relatorio::monta(r, o);
    }

    // Built without opening a connection, since the backend's availability is first checked in
    // SetUp, which then opens it.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// An expected item of the page. The item name is read as Latin-1 and the text as UTF-8, so accents
// and "³" belong in texto.
struct Posicao {
    const char* item;
    const char* texto;
    double x, y; // mm from the paper's corner
};

TEST_P(FolhaDadosSubmersa, ValoresNasPosicoesComAsUnidadesDoPadrao)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    const relatorio::Documento doc = folha({1});
    EXPECT_EQ(doc.nome, "Data Sheet Submersa");
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.relatorio, "DSheet_SP");
    // Flow and head print the stored figure unchanged and the standard only picks the caption (120
    // gpm, 85,5 ft). The specific weight is the exception: the stored density 1.0 is converted,
    // 1.0 × 62.43. Long figures get no thousands separator, as "2350,5" shows.
    const Posicao casos[] = {
        {"qrlTitulo", "FOLHA DE DADOS - BOMBA SUBMERSA", 11.0, 18.3},
        {"vCliente", "Saneamento Oeste", 40.8, 33.8},
        {"vReferencia", "POÇO-3", 40.8, 39.1},
        {"vItem", "1", 40.8, 44.4},
        {"vTag", "BS-01", 142.0, 44.4},
        {"vProposta", "TDS-0001", 142.0, 49.7},
        {"vModelo", "TPL-SUBSA", 65.6, 57.3},
        {"vTamanho", "T6-12X", 115.5, 57.3},
        {"vAreia", "25", 66.9, 74.8},
        {"uAreia", "g/m³", 90.0, 74.8},
        {"vPesoEspecifico", "62,43", 155.2, 74.8}, // water in lb/ft³, not "1 lb/ft³"
        {"uPesoEspecifico", "lb/ft³", 178.0, 74.8},
        {"vVazao", "120", 66.9, 79.5},
        {"uVazao", "gpm", 90.0, 79.5},
        {"vAltura", "85,5", 155.2, 79.5},
        {"uAltura", "ft", 178.0, 79.5},
        {"uNpshReq", "ft", 90.0, 83.8},
        {"uNpshDisp", "ft", 178.0, 83.8},
        {"vPotConsumida", "45,68", 66.9, 92.7},
        {"vBocaRosqueada", "3\" BSP", 155.2, 92.7},
        {"vComprGrupo", "2350,5", 155.2, 101.6},
        {"vMatCorpoBomba", "FERRO FUNDIDO", 66.9, 117.8},
        {"vMatBuchaMancalMotor", "GRAFITE", 154.9, 139.0},
        {"vCorrente", "TRIFÁSICA", 66.2, 156.8},
        {"vFrequencia", "60", 155.2, 156.8},
        {"vTensao", "380", 66.2, 160.8},
        {"uTensao", "V", 89.4, 160.8},
        {"vMetodoPartida", "DIRETA", 155.2, 165.4},
        {"rNota4", "(**) Inclusive Cabo Terminal com Proteção", 30.2, 247.5},
        {"rPesoBomba", "Bomba", 13.0, 224.6},
        {"uPesoBomba", "Kg", 56.0, 224.6},
    };
    for (const Posicao& c : casos) {
        // The lookup gives null for an item that is not on the page, so the fatal assertion must
        // come before the pointer is used.
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(c.item));
        ASSERT_NE(i, nullptr) << c.item;
        EXPECT_EQ(i->texto, QString::fromUtf8(c.texto)) << c.item;
        // The tolerance only absorbs floating-point noise; a shift of a hundredth of a millimetre
        // already fails.
        EXPECT_NEAR(i->x, c.x, 1e-6) << c.item;
        EXPECT_NEAR(i->y, c.y, 1e-6) << c.item;
    }
    // Clamps the line has none of: no diameter, so no unit beside the blank.
    EXPECT_EQ(p.procura("uAbracadeiras"), nullptr);
    // Comparing with a whole font value checks size and style flags together. The bold checks
    // further down look at the weight alone: a value is bold, a material's caption is not.
    EXPECT_EQ(p.procura("qrlTitulo")->fonte, relatorio::fonte(14, true));
    EXPECT_EQ(p.procura("rSecao1")->fonte, relatorio::fonte(12, true, false, true));
    EXPECT_EQ(p.procura("rModelo")->fonte, relatorio::fonte(12, true));
    EXPECT_EQ(p.procura("rObs")->fonte, relatorio::fonte(12, true, false, true));
    EXPECT_TRUE(p.procura("vAreia")->fonte.negrito);
    EXPECT_FALSE(p.procura("rMatCorpoBomba")->fonte.negrito);
}

// Captions and the default kind of current are translated, and so is every value the dictionary
// holds (the pumped liquid, the starting method, a material, "INCLUSO"); a typed description
// without a row prints as typed.
TEST_P(FolhaDadosSubmersa, TraduzLegendasLiquidoEPartida)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // Two free descriptions, one unknown to the dictionary and one it holds, show that the lookup
    // decides for each text and not for the kind of row.
    insereEscopo(banco.db(), "0", 1, {"OUTROS1", 1, QStringLiteral("Painel de comando"), {}});
    insereEscopo(banco.db(), "0", 1, {"OUTROS2", 1, QStringLiteral("TAMPA DE POÇO"), {}});
    // The kind of current is the same word in Portuguese and Spanish, so on that item only the
    // English case proves a translation.
    struct Caso {
        quint8 idioma;
        const char* secao, *corrente, *liquido, *partida, *eixo, *incluso, *tampa;
    } const casos[] = {
        {0, "1- Condições de Serviço:", "TRIFÁSICA", "Água", "DIRETA", "AÇO INOX 420", "INCLUSO", "TAMPA DE POÇO"},
        {1, "1- Condiciones de Servicio:", "TRIFÁSICA", "Agua", "DIRECTA", "ACERO INOX. 420", "INCLUIDO", "TAPA DE POZO"},
        {2, "1- Service Conditions:", "THREE-PHASE", "Water", "DIRECT ON LINE", "STAINLESS STEEL 420", "INCLUDED",
         "WELL CAP"},
    };
    for (const Caso& c : casos) {
        // The page is copied, not bound by reference: the document is a temporary that ends with
        // this statement, and a reference into its pages would dangle.
        const relatorio::Pagina p = folha({1}, c.idioma).paginas.at(0);
        EXPECT_EQ(p.texto("rSecao1"), QString::fromUtf8(c.secao));
        EXPECT_EQ(p.texto("vCorrente"), QString::fromUtf8(c.corrente));
        EXPECT_EQ(p.texto("vLiquido"), QString::fromUtf8(c.liquido));
        EXPECT_EQ(p.texto("vMetodoPartida"), QString::fromUtf8(c.partida));
        EXPECT_EQ(p.texto("vMatEixoBomba"), QString::fromUtf8(c.eixo));
        EXPECT_EQ(p.texto("vOutros1"), "Painel de comando");
        EXPECT_EQ(p.texto("vOutros1Incluso"), QString::fromUtf8(c.incluso));
        EXPECT_EQ(p.texto("vOutros2"), QString::fromUtf8(c.tampa));
    }
}

// The weights: the "BOMBA" and "MOTOR" rows' CA2, "0" when empty, and their sum.
TEST_P(FolhaDadosSubmersa, PesosESomaDoConjunto)
{
    if (!bancoDisponivel())
        return;
    // A null pointer and an empty text are separate cases: null writes no row at all, "" writes a
    // row whose CA2 is empty. Both must print "0". A stored weight may use either decimal sign:
    // "120.25" and "80" give "200,25". A weight that is no number prints as typed and leaves the
    // total blank, since no sum can be formed.
    struct Caso {
        const char* nome;
        const char* bomba; // nullptr: no "BOMBA" row
        const char* motor; // nullptr: no "MOTOR" row
        const char* pesoBomba, *pesoMotor, *total;
    } const casos[] = {
        {"bomba 120 e motor 85,5", "120", "85,5", "120", "85,5", "205,5"},
        {"sem as duas linhas", nullptr, nullptr, "0", "0", "0"},
        {"motor sem peso", "120", "", "120", "0", "120"},
        {"ponto decimal guardado", "120.25", "80", "120,25", "80", "200,25"},
        {"peso que não é número", "cento e vinte", "85", "cento e vinte", "85", ""},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        // Each case gets a line number of its own, so scope rows of earlier cases, which stay in
        // the database, do not count in this one's weights.
        ++numero;
        linha(numero);
        // The leading empty text fills CA1 and puts the weight in CA2.
        if (c.bomba)
            insereEscopo(banco.db(), "0", numero, {"BOMBA", 1, {}, {"", QString::fromUtf8(c.bomba)}});
        if (c.motor)
            insereEscopo(banco.db(), "0", numero, {"MOTOR", 1, {}, {"", QString::fromUtf8(c.motor)}});
        const relatorio::Pagina p = folha({numero}).paginas.at(0);
        EXPECT_EQ(p.texto("vPesoBomba"), QString::fromUtf8(c.pesoBomba)) << c.nome;
        EXPECT_EQ(p.texto("vPesoMotor"), QString::fromUtf8(c.pesoMotor)) << c.nome;
        EXPECT_EQ(p.texto("vConjunto"), QString::fromUtf8(c.total)) << c.nome;
        EXPECT_EQ(p.texto("rConjunto"), "Conjunto Motor Bomba") << c.nome;
    }
}

// The motor row fills the electrical data; the parts and accessories come from their rows.
TEST_P(FolhaDadosSubmersa, MotorPecasEAcessorios)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    const QSqlDatabase d = banco.db();
    // Read by column: CA2 weight 85,5, CA3 power 30, CA5 speed 3450, CA7 current 42,5, CA8
    // efficiency 86,5 and CA9 power factor 0,84. CA7 and CA8 are plain figures here, so the
    // voltage still comes from the SUBMERSA row and the kind of current stays at its default.
    insereEscopo(d, "0", 1, {"MOTOR", 1, {}, {"", "85,5", "30", "", "3450", "M6-30", "42,5", "86,5", "0,84"}});
    // The count comes from QUANTIDADE and the diameter from CA2; "1 1/2" is a fraction in text
    // form and must print as stored.
    insereEscopo(d, "0", 1, {"BRACADEIRA", 12, {}, {"", "1 1/2"}});
    insereEscopo(d, "0", 1, {"EMENDA", 1, {}, {"", "TERMOCONTRÁTIL"}});
    insereEscopo(d, "0", 1, {"PRESILHA", 40, {}, {}});
    insereEscopo(d, "0", 1, {"RELE", 1, {}, {"", "220", "60"}});
    // Gauge and length sit in CA2 and CA3, and the fractional quantity checks that 2.5 prints as
    // "2,5".
    insereEscopo(d, "0", 1, {"CABO", 2.5, {}, {"", "4x6", "120"}});
    insereEscopo(d, "0", 1, {"ELETRODO", 3, {}, {}});
    insereEscopo(d, "0", 1, {"FIO PARA ELETRODO", 150, {}, {"", "1,5"}});
    insereEscopo(d, "0", 1, {"OUTROS1", 1, {}, {}});
    insereEscopo(d, "0", 1, {"OUTROS2", 1, QStringLiteral("Quadro de partida"), {}});
    const relatorio::Pagina p = folha({1}).paginas.at(0);
    // The total equals the motor's weight because the line has no "BOMBA" row: 0 + 85,5.
    const Posicao casos[] = {
        {"vPotenciaMotor", "30", 66.2, 152.5},   {"vRotacaoMotor", "3450", 155.2, 152.5},
        {"vCorrente100", "42,5", 66.2, 165.4},   {"vRendimento100", "86,5", 66.2, 169.4},
        {"vFPotencia100", "0,84", 66.2, 173.7},  {"vCorrente", "TRIFÁSICA", 66.2, 156.8},
        {"vTensao", "380", 66.2, 160.8},         {"vAbracadeirasQtde", "12", 66.9, 191.9},
        {"vAbracadeirasDiam", "1 1/2", 80.4, 191.9}, {"vEmendaQtde", "1", 154.9, 191.9},
        {"vEmendaTipo", "TERMOCONTRÁTIL", 166.8, 191.9}, {"vPresilhasQtde", "40", 66.9, 196.2},
        {"vReleQtde", "1", 154.9, 196.2},        {"vReleVolt", "220", 167.1, 196.2},
        {"vReleFreq", "60", 178.3, 196.2},       {"vCaboQtde", "2,5", 67.2, 201.2},
        {"vCaboBitola", "4x6", 81.1, 201.2},     {"vCaboCompr", "120", 99.0, 201.2},
        {"vEletrodosQtde", "3", 154.9, 201.2},   {"vFioQtde", "150", 67.2, 205.8},
        {"vFioBitola", "1,5", 81.1, 205.8},      {"vOutros2", "Quadro de partida", 109.2, 210.1},
        {"vOutros2Incluso", "INCLUSO", 154.9, 210.1}, {"vPesoMotor", "85,5", 82.8, 224.6},
        {"vConjunto", "85,5", 162.1, 224.6},
    };
    for (const Posicao& c : casos) {
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(c.item));
        ASSERT_NE(i, nullptr) << c.item;
        EXPECT_EQ(i->texto, QString::fromUtf8(c.texto)) << c.item;
        EXPECT_NEAR(i->x, c.x, 1e-6) << c.item;
        EXPECT_NEAR(i->y, c.y, 1e-6) << c.item;
    }
    // An "OUTROS1" row without a description prints no "INCLUSO".
    EXPECT_EQ(p.procura("vOutros1"), nullptr);
    EXPECT_EQ(p.procura("vOutros1Incluso"), nullptr);
}

// The parts and accessories a saved scope leaves out (clips, splice and electrodes here; the rows a
// scope writes for what it includes are there) are named not included where their quantity stands,
// as every page names them, in Portuguese and English: never a caption with nothing after it, nor
// the clips' "Pol" beside no figure. A line whose scope was never saved has nothing chosen yet.
TEST_P(FolhaDadosSubmersa, PecasDeixadasDeForaNomeadasNaoInclusas)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    linha(2);
    const QSqlDatabase d = banco.db();
    insereEscopo(d, "0", 1, {"MOTOR", 1, {}, {"", "85,5", "30", "", "3450"}});
    insereEscopo(d, "0", 1, {"BOMBA", 1, {}, {"", "60"}});
    insereEscopo(d, "0", 1, {"PRESILHA", 40, {}, {"INCLUSO"}});
    insereEscopo(d, "0", 1, {"RELE", 1, {}, {"INCLUSO", "220", "60"}});
    insereEscopo(d, "0", 1, {"CABO", 2, {}, {"INCLUSO", "4x6", "120"}});
    insereEscopo(d, "0", 1, {"FIO PARA ELETRODO", 150, {}, {"INCLUSO", "1,5"}});
    for (const auto& [idioma, naoIncluso] : {std::pair{0, "Não Incluso"}, std::pair{2, "Not Included"}}) {
        SCOPED_TRACE(naoIncluso);
        // The document is kept in a variable because p refers into it and its second page is read
        // further down.
        const relatorio::Documento doc = folha({1, 2}, quint8(idioma));
        const relatorio::Pagina& p = doc.paginas.at(0);
        for (const char* item : {"vAbracadeirasQtde", "vEmendaQtde", "vEletrodosQtde"})
            EXPECT_EQ(p.texto(QLatin1String(item)), QString::fromUtf8(naoIncluso)) << item;
        EXPECT_EQ(p.procura("uAbracadeiras"), nullptr);
        // The counterpart: a part that has its row keeps printing its quantity, so naming the
        // missing ones must not spill over to these.
        for (const auto& [item, texto] : {std::pair{"vPresilhasQtde", "40"}, std::pair{"vReleQtde", "1"},
                                          std::pair{"vCaboQtde", "2"}, std::pair{"vFioQtde", "150"}})
            EXPECT_EQ(p.texto(QLatin1String(item)), QString::fromLatin1(texto)) << item;
        // The line without scope rows: nothing chosen yet.
        for (const char* item : {"vAbracadeirasQtde", "vEmendaQtde", "vEletrodosQtde", "vPresilhasQtde"})
            EXPECT_EQ(doc.paginas.at(1).procura(QLatin1String(item)), nullptr) << item;
    }
}

// "TORVEGOLT SUBMERSA": the reduced page; the next line of another model prints in full.
TEST_P(FolhaDadosSubmersa, PaginaReduzidaEDepoisCompleta)
{
    if (!bancoDisponivel())
        return;
    // The reduced line comes first and both go into one document, so anything hidden or moved for
    // the first page and not put back would show on the second.
    linha(1, kReduzido);
    linha(2, kModelo);
    const QSqlDatabase d = banco.db();
    // Both lines get the same scope rows, which leaves the model as the reason for the differences
    // between the two pages.
    for (int n : {1, 2}) {
        insereEscopo(d, "0", n, {"BOMBA", 1, {}, {"", "120"}});
        // CA7 and CA8 are read differently by the two pages. The reduced page takes "440" as the
        // voltage and "MONOFÁSICA" as the kind of current; the full page prints the same cells
        // under current and efficiency.
        insereEscopo(d, "0", n, {"MOTOR", 1, {}, {"", "85,5", "30", "", "3450", "M6-30", "440", "MONOFÁSICA", "0,84"}});
        insereEscopo(d, "0", n, {"BRACADEIRA", 12, {}, {"", "1 1/2"}});
    }
    const relatorio::Documento doc = folha({1, 2}, 2);
    ASSERT_EQ(doc.paginas.size(), 2u);
    const relatorio::Pagina& r = doc.paginas[0];
    const relatorio::Pagina& c = doc.paginas[1];
    // A package set's page prints every value with its caption or neither: what the set has none of
    // goes whole, caption, value and unit; what its rows hold prints with its caption (the absorbed
    // power every page prints, the materials under their headings, the motor's speed and voltage
    // with their units, the parts of its scope).
    const char* const ocultos[] = {
        "rNpshReq", "vNpshReq", "uNpshReq", "rNpshDisp", "vNpshDisp", "uNpshDisp", "rRendimento", "vRendimento",
        "uRendimento", "rCorrente100", "vCorrente100", "uCorrente100", "rRendimento100", "vRendimento100",
        "rFPotencia100", "vFPotencia100", "rEnrolamento", "vEnrolamento", "rMetodoPartida",
        "vMetodoPartida", "rEmenda", "rPresilhas", "rRele", "rCabo", "rEletrodos", "rFio", "vPesoBomba", "rPesoMotor",
        "vPesoMotor", "uPesoMotor", "rConjunto", "uConjunto", "rNota1", "rNota2", "rNota3", "rNota4"};
    // Each name must be absent from the reduced page and present on the full one. The second half
    // also catches a misspelt or renamed item, which would otherwise pass as hidden.
    for (const char* nome : ocultos) {
        EXPECT_EQ(r.procura(nome), nullptr) << nome;
        EXPECT_NE(c.procura(nome), nullptr) << nome;
    }
    // The efficiency the motor row keeps is a text here ("MONOFÁSICA"): no "%" beside it.
    EXPECT_EQ(r.procura("uRendimento100"), nullptr);
    EXPECT_EQ(c.procura("uRendimento100"), nullptr);
    for (const char* fica : {"rPotConsumida", "vPotConsumida", "uPotConsumida", "rBombeador", "rMotorEletrico",
                             "rMatCorpoBomba", "rMatRotores", "rMatEixoBomba", "vMatEixoBomba", "rMatDifusores",
                             "rMatBuchaMancal", "rMatLuvaMancal", "rMatCorpoMotor", "rMatCamisaEstator", "rMatEixoMotor",
                             "rMatMancalAxial", "rMatBuchaMancalMotor", "vMatBuchaMancalMotor", "rRotacaoMotor",
                             "vRotacaoMotor", "uRotacaoMotor", "uTensao", "rAbracadeiras", "vAbracadeirasQtde",
                             "uAbracadeiras", "rObs"})
        EXPECT_NE(r.procura(fica), nullptr) << fica;
    // The stored 45.678 rounded to two places, with the point of the English page.
    EXPECT_EQ(r.texto("vPotConsumida"), "45.68");
    EXPECT_EQ(r.texto("uPotConsumida"), "hp");
    // The motor's current and voltage; the catalogue weight (150) in the total.
    EXPECT_EQ(r.texto("vCorrente"), "SINGLE-PHASE");
    EXPECT_EQ(r.texto("vTensao"), "440");
    // The reduced page has a single weight, so the pump's caption is reused for the whole set. The
    // "BOMBA" row's 120 does not enter: 150 + 85.5 = 235.5.
    EXPECT_EQ(r.texto("rPesoBomba"), "Motor Pump Unit");
    EXPECT_EQ(r.texto("vConjunto"), "235.5"); // an English sheet: the decimal point
    // The total moves left from 162.1 to 56.3 to stand beside that caption, and the unit moves
    // right from 56.0 to 69.5 to make room for it.
    EXPECT_NEAR(r.procura("vConjunto")->x, 56.3, 1e-6);
    EXPECT_NEAR(r.procura("uPesoBomba")->x, 69.5, 1e-6);
    // The next page as designed.
    EXPECT_EQ(c.texto("vCorrente"), "THREE-PHASE");
    // Here the voltage is the SUBMERSA row's again, and the pump's weight is its scope row's: 120
    // + 85.5 = 205.5.
    EXPECT_EQ(c.texto("vTensao"), "380");
    EXPECT_EQ(c.texto("rPesoBomba"), "Pump");
    EXPECT_EQ(c.texto("vPesoBomba"), "120");
    EXPECT_EQ(c.texto("vConjunto"), "205.5");
    EXPECT_NEAR(c.procura("vConjunto")->x, 162.1, 1e-6);
    EXPECT_NEAR(c.procura("uPesoBomba")->x, 56.0, 1e-6);
}

TEST_P(FolhaDadosSubmersa, SoAVersaoEscolhida)
{
    if (!bancoDisponivel())
        return;
    teste::PropostaDeTeste v1;
    v1.numero = kNumero;
    v1.versao = QStringLiteral("1");
    v1.padrao = QStringLiteral("SI");
    v1.insere(banco.db());
    linha(1, kModelo, QStringLiteral("0"), true, QStringLiteral("380"));
    linha(1, kModelo, QStringLiteral("1"), true, QStringLiteral("440"));
    insereEscopo(banco.db(), "0", 1, {"MOTOR", 1, {}, {"", "85,5", "30"}});
    insereEscopo(banco.db(), "1", 1, {"MOTOR", 1, {}, {"", "95", "40"}});
    const relatorio::Pagina p = folha({1}, 0, QStringLiteral("1")).paginas.at(0);
    EXPECT_EQ(p.texto("vTensao"), "440");
    EXPECT_EQ(p.texto("vPotenciaMotor"), "40");
    EXPECT_EQ(p.texto("vPesoMotor"), "95");
    EXPECT_EQ(p.texto("uVazao"), "m³/h"); // the unit standard of version 1
    // Version 0 is read as well, after version 1. A query that ignored the version and happened to
    // return the newer row would pass the first half and fail here.
    const relatorio::Pagina p0 = folha({1}).paginas.at(0);
    EXPECT_EQ(p0.texto("vTensao"), "380");
    EXPECT_EQ(p0.texto("vPotenciaMotor"), "30");
    EXPECT_EQ(p0.texto("uVazao"), "gpm");
}

// The well's least diameter prints with its unit: "mm" after a plain number, nothing after a value
// that names its own ("6\""), as every page prints it.
TEST_P(FolhaDadosSubmersa, DiametroDoPocoComSuaUnidade)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // guardado is the raw column value, used both for the stored row and for the direct call to
    // unidadeMilimetros. A bare "152" gets "mm"; text after the number, an inch mark or "MM MIN",
    // suppresses the unit.
    const struct {
        QVariant guardado;
        const char* valor;
        const char* unidade;
    } casos[] = {{QStringLiteral("152"), "152", "mm"},
                 {QStringLiteral("6\""), "6\"", ""},
                 {QStringLiteral("150 MM MIN"), "150 MM MIN", ""}}; // the column holds ten characters
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Filters by proposal number alone, which is enough because this test stores a single
        // line. The page is built again after each change.
        db::exec(banco.db(), "UPDATE SUBMERSA SET DIAM_MIN_POCO_SUBSA = ? WHERE NUM_PROPOSTA = ?", {c.guardado, kNumero});
        const relatorio::Pagina p = folha({1}).paginas.at(0);
        EXPECT_EQ(p.texto("vDiamPoco"), QString::fromUtf8(c.valor));
        EXPECT_EQ(p.texto("uDiamPoco"), QString::fromUtf8(c.unidade));
        // Ties the page to the shared helper: both must give the same unit for the same stored
        // value.
        EXPECT_EQ(documentos::unidadeMilimetros(c.guardado), QString::fromUtf8(c.unidade));
    }
}

// Without its SUBMERSA row the page prints the line's values, blank family values and zero weights.
TEST_P(FolhaDadosSubmersa, SemLinhaDaFamilia)
{
    if (!bancoDisponivel())
        return;
    linha(1, kModelo, QStringLiteral("0"), false);
    const relatorio::Pagina p = folha({1}).paginas.at(0);
    // The items must be missing altogether, not printed with an empty text.
    for (const char* vazio : {"vBocaRosqueada", "vDiamGrupo", "vDiamPoco", "vDiamRotores", "vComprGrupo",
                              "vMatCorpoBomba", "vMatMancalAxial", "vTensao", "vEnrolamento", "vMetodoPartida"})
        EXPECT_EQ(p.procura(vazio), nullptr) << vazio;
    EXPECT_EQ(p.texto("vVazao"), "120");
    // The three-phase caption is a default and needs neither a family row nor a motor row. The
    // weights are zero because no scope row was written either.
    EXPECT_EQ(p.texto("vCorrente"), "TRIFÁSICA");
    EXPECT_EQ(p.texto("vPesoBomba"), "0");
    EXPECT_EQ(p.texto("vPesoMotor"), "0");
    EXPECT_EQ(p.texto("vConjunto"), "0");
}

// The road of one item prints the submersa sheet of that line alone.
TEST_P(FolhaDadosSubmersa, EstradaDoItem)
{
    if (!bancoDisponivel())
        return;
    // Two lines are stored and the second is asked for, so a sheet that ignored the chosen item
    // would give two pages or item "1".
    linha(1);
    linha(2);
    // Starts from the item's context and the general entry folhasDeDados instead of calling
    // folhaSubmersa as folha does, so this also covers choosing the right sheet for the line.
    const documentos::ContextoImpressao c = documentos::contextoDoItem(banco.db(), {kNumero, "0"}, 2, 0, 1);
    const relatorio::Documento doc = documentos::folhasDeDados(banco.db(), c);
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_EQ(doc.paginas[0].relatorio, "DSheet_SP");
    EXPECT_EQ(doc.paginas[0].texto("vItem"), "2");
}

// Numbers the scope rows store as texts (the motor's current and power factor, the electrode wire's
// gauge with its unit glued) print in the page's number format; a gauge that is no number as stored.
TEST_P(FolhaDadosSubmersa, NumerosGuardadosComoTextoNoFormatoDaPagina)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // The current is stored with a comma and the power factor with a point; both have to be
    // understood before they can be written with the page's own decimal sign.
    insereEscopo(banco.db(), "0", 1, {"MOTOR", 1, {}, {"", "52", "15", "", "3500", "MS6-15", "21,5", "83", "0.85"}});
    // The unit is glued to a decimal number, and only the number's sign may change: "1,5MM2"
    // becomes "1.5MM2" in English.
    insereEscopo(banco.db(), "0", 1, {"FIO PARA ELETRODO", 1, {}, {"", "1,5MM2"}});
    // "4X10MM2" has a second figure after the first and is not one number, so it must pass through
    // unchanged in each language.
    insereEscopo(banco.db(), "0", 1, {"CABO", 1, {}, {"", "4X10MM2", "80"}});
    const struct {
        quint8 idioma;
        const char *corrente, *fator, *fio;
    } casos[] = {{0, "21,5", "0,85", "1,5MM2"}, {1, "21,5", "0,85", "1,5MM2"}, {2, "21.5", "0.85", "1.5MM2"}};
    for (const auto& c : casos) {
        const relatorio::Pagina p = folha({1}, c.idioma).paginas.at(0);
        EXPECT_EQ(p.texto("vCorrente100"), QString::fromLatin1(c.corrente)) << int(c.idioma);
        EXPECT_EQ(p.texto("vFPotencia100"), QString::fromLatin1(c.fator)) << int(c.idioma);
        EXPECT_EQ(p.texto("vFioBitola"), QString::fromLatin1(c.fio)) << int(c.idioma);
        EXPECT_EQ(p.texto("vRendimento100"), "83") << int(c.idioma);
        EXPECT_EQ(p.texto("vCaboBitola"), "4X10MM2") << int(c.idioma);
        EXPECT_EQ(p.texto("vCaboCompr"), "80") << int(c.idioma);
    }
}

// The extra cable's catalogue gauge prints at full size and ends before the length, in every
// language.
TEST_P(FolhaDadosSubmersa, BitolaDoCaboAdicionalAntesDoComprimento)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    insereEscopo(banco.db(), "0", 1, {"CABO", 1, {}, {"", "4X10MM2", "80"}});
    // Gives the width of a text in its font, in the same unit as the item positions, so position
    // plus width is where the text ends.
    const relatorio::Medidor m;
    for (quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
        const relatorio::Pagina p = folha({1}, idioma).paginas.at(0);
        const relatorio::ItemPosto* bitola = p.procura("vCaboBitola");
        const relatorio::ItemPosto* comprimento = p.procura("vCaboCompr");
        ASSERT_TRUE(bitola && comprimento) << int(idioma);
        EXPECT_EQ(bitola->texto, "4X10MM2") << int(idioma);
        // Without the size check, a gauge shrunk to fit would also satisfy the comparison below.
        EXPECT_EQ(bitola->fonte.pontos, 10) << int(idioma);
        // On the Portuguese sheet the gauge starts at 81.1 mm and the length at 99.0 mm, which
        // leaves the gauge less than 17.9 mm.
        EXPECT_LT(bitola->x + m.largura(bitola->texto, bitola->fonte), comprimento->x) << int(idioma);
        EXPECT_EQ(comprimento->texto, "80") << int(idioma);
    }
}

// Long values on a Spanish and an English page: each ends before its unit, the next value or its
// frame (set smaller where needed), measured as printed.
TEST_P(FolhaDadosSubmersa, ValoresLongosNaoInvademVizinhosEmEspanholEIngles)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    const QSqlDatabase d = banco.db();
    // Each value as long as its column takes.
    const QString longo = QStringLiteral("AÇO INOX DUPLEX ASTM A890 GR4A");
    // The figures have many digits before and after the decimal sign, which makes numbers, and not
    // just texts, press against their units.
    db::exec(d,
             "UPDATE LINHA_PROPOSTA SET LIQUIDO_BOMBEAR = ?, VAZAO_NOMINAL = ?, ALTURA_MANOMETRICA_TOTAL = ?, "
             "ROTACAO_NOMINAL = ?, POTENCIA_ABSORVIDA_NOMINAL = ? WHERE NUM_PROPOSTA = ?",
             {QStringLiteral("ÁGUA BRUTA COM SÓLIDOS EM SUSPENSÃO, AREIA E FIBRAS VEGETAIS"), 123456.789, 98765.4321,
              1234567.5, 123456.125, kNumero});
    // The twelve values are bound in the order of the SET list, with the six copies of longo
    // falling on the six material columns; the proposal number comes last, for the WHERE.
    db::exec(d,
             "UPDATE SUBMERSA SET TENSAO_OPERACAO_SUBSA = ?, METODO_PARTIDA_SUBSA = ?, ENROLAMENTO_SUBSA = ?, "
             "DIAM_BOCA_ROSQUEADA_SUBSA = ?, DIAM_MIN_POCO_SUBSA = ?, MATL_CORPO_BOMBA_SUBSA = ?, "
             "MATL_ROTOR_BOMBA_SUBSA = ?, MATL_EIXO_BOMBA_SUBSA = ?, MATL_DIFUSOR_SUBSA = ?, MATL_CORPO_MOTOR_SUBSA = ?, "
             "MATL_CAMISA_ESTATOR_SUBSA = ?, COMPR_TOT_GRUPO_SUBSA = ? WHERE NUM_PROPOSTA = ?",
             {QStringLiteral("380/660VTR"), QStringLiteral("SOFT-STARTER C/ BYPASS INTERNO"),
              QStringLiteral("PVC ENCAPSULADO EM RESINA EPOX"), QStringLiteral("4\" BSP NPT"),
              QStringLiteral("8\" (203MM)"), longo, longo, longo, longo, longo, longo, 123456789.25, kNumero});
    // CA7 and CA8 hold texts where a plain current and efficiency usually stand, so those narrow
    // places are tested with words too.
    insereEscopo(d, "0", 1, {"MOTOR", 1, {}, {"", "12345,5", "30", "", "3450", "M6-30 ALTO RENDIMENTO IE3", "440 V", "MONOFÁSICA", "0,84"}});
    insereEscopo(d, "0", 1, {"CABO", 3, {}, {"INCLUSO", "150 METROS", "3 X 16 MM² + TERRA 10 MM²"}});
    for (quint8 idioma : {quint8(1), quint8(2)}) {
        const relatorio::Documento doc = folha({1}, idioma);
        ASSERT_EQ(doc.paginas.size(), 1u);
        // The helper returns a description of each text that runs into a neighbour; an empty list
        // passes, and otherwise the texts are joined into the failure message.
        const QStringList faltas = teste::textosQueInvadem(doc.paginas[0]);
        EXPECT_TRUE(faltas.isEmpty()) << int(idioma) << ": " << faltas.join(QStringLiteral("\n")).toStdString();
    }
}

// Runs the tests above once for each backend that teste::backends() returns; nomeBanco puts the
// backend into the test's name, so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaDadosSubmersa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
