// The printed data sheet of vertical pump lines: one page per line laid out from the line, its
// VERTICAIS row, the catalogue size and the scope rows of that line and version only; the list of
// scope items fills three columns of eight lines and drops what does not fit. On SQLite and (when
// configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <utility>
#include <vector>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

using teste::Colunas;
using teste::insere;

// Proposal number shared by the rows the helpers insert and by the key imprime prints with. A row
// stored under another number would simply not be found by the sheet.
const QString kNumero = QStringLiteral("TV-1");

// Fixture that runs a test against the backend given by GetParam(). SetUp stores what the pages
// have in common (the proposal in two versions and one catalogue size); a test then adds its own
// rows with linha, verticais and escopo, and reads the laid-out pages through imprime. Nothing is
// laid out before imprime is called, so rows must be inserted first.
class FolhaDadosVertical : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Returning here leaves banco unopened, and a plain return from SetUp does not by itself
        // stop the test body. That is why the tests repeat this check before they touch the
        // database.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // Two versions of one proposal, alike except for VERSAO_PROPOSTA, so that a test can tell
        // them apart by their line rows alone. The loop has no braces: the PROPOSTA insert is its
        // whole body and the catalogue row below is inserted once.
        for (const char* versao : {"0", "1"})
            insere(d, "PROPOSTA",
                   {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", QString::fromLatin1(versao)},
                    {"NOME_FANTASIA", QStringLiteral("Águas do Norte")}, {"STATUS", QStringLiteral("RE")},
                    {"NUM_SOLICITACAO_CLIENTE", QStringLiteral("RQ-77")}, {"MOEDA", QStringLiteral("R$")},
                    {"NOME_PADRAO_UNITARIO", QStringLiteral("SI")}});
        // The catalogue row that linha() points at through MODELO and TAMANHO. GD2 has five
        // decimals on purpose: the sheet shows four, so 1.23456 must come out as "1,2346", which
        // shows the rounding as well as the lookup.
        insere(d, "CONSTRUTIVOS",
               {{"MODELO", QStringLiteral("VTESTE")}, {"TAMANHO", QStringLiteral("200-3")}, {"NUM_ESTAGIOS_CON", 3},
                {"GD2", 1.23456}});
    }

    // A vertical line of `versao`; `colunas` adds or replaces line columns.
    void linha(int n, const QString& versao = QStringLiteral("1"), const Colunas& colunas = {})
    {
        // Defaults of a complete line: its key, the family letter "V", selection type "A" and the
        // catalogue size inserted by SetUp. The tests that count on catalogue values rely on
        // MODELO and TAMANHO staying equal to that row.
        Colunas cs{{"NUM_PROPOSTA", kNumero},
                   {"VERSAO_PROPOSTA", versao},
                   {"LINHA_PROPOSTA", n},
                   {"TIPO_DATASHEET", QStringLiteral("V")},
                   {"TIPO_SELECAO", QStringLiteral("A")},
                   {"MODELO", QStringLiteral("VTESTE")},
                   {"TAMANHO", QStringLiteral("200-3")},
                   {"QTD_BOMBAS", 2},
                   {"TAG", QStringLiteral("P-101")}};
        // Merge by column name instead of plain appending, so that a column does not end up twice
        // in the INSERT. Passing {"TAG", "VELHA"} overwrites "P-101" in place, while {"DENSIDADE",
        // 1.5} has no default and is added at the end. The name must be spelt exactly as above to
        // count as the same column.
        for (const auto& c : colunas) {
            const auto igual = [&c](const auto& x) { return x.first == c.first; };
            if (const auto it = std::find_if(cs.begin(), cs.end(), igual); it != cs.end())
                it->second = c.second;
            else
                cs.push_back(c);
        }
        insere(banco.db(), "LINHA_PROPOSTA", cs);
    }

    // Stores the VERTICAIS row that belongs to line n. It is a separate call because a line
    // without this row is a case of its own, tested further down.
    void verticais(int n, const Colunas& colunas, const QString& versao = QStringLiteral("1"))
    {
        Colunas cs{{"NUM_PROPOSTA", kNumero},
                   {"VERSAO_PROPOSTA", versao},
                   {"LINHA_PROPOSTA", n},
                   {"TIPO_DATASHEET", QStringLiteral("V")}};
        // Appended without the lookup linha() does, so colunas must not name one of the four key
        // columns above.
        for (const auto& c : colunas)
            cs.push_back(c);
        insere(banco.db(), "VERTICAIS", cs);
    }

    // Adds one scope row; call it again for further items of the same line. `letra` goes into
    // TIPO_DATASHEET: the default "V" makes the row the vertical line's own, another letter makes
    // it a leftover of a different family. As in verticais, colunas must not repeat a key column.
    void escopo(int n, const QString& tipo, const Colunas& colunas = {}, const QString& letra = QStringLiteral("V"),
                const QString& versao = QStringLiteral("1"))
    {
        Colunas cs{{"NUM_PROPOSTA", kNumero},
                   {"VERSAO_PROPOSTA", versao},
                   {"LINHA_PROPOSTA", n},
                   {"TIPO_DATASHEET", letra},
                   {"ACESSORIO_PARA_BOMBA", tipo}};
        for (const auto& c : colunas)
            cs.push_back(c);
        insere(banco.db(), "ACESSORIO_LIN_PROPOSTA", cs);
    }

    // Runs the whole print path: context, environment, sheet, layout. The page for linhas[i] is
    // found at paginas[i], which the tests with several lines depend on. Language 0 expects
    // Portuguese texts and 2 the dictionary's English ones.
    relatorio::Documento imprime(const std::vector<int>& linhas, quint8 idioma = 0,
                                 const QString& versao = QStringLiteral("1"))
    {
        ContextoImpressao c;
        c.chave = {kNumero, versao};
        c.idioma = idioma;
        // The units are set by hand here and not derived from the proposal's NOME_PADRAO_UNITARIO.
        // The expected "m³/h", "mca", "kgf/dm³" and "CV" in the tests are these strings, so
        // changing one here means changing the expectations too.
        c.unidades.q = QStringLiteral("m³/h");
        c.unidades.h = QStringLiteral("mca");
        c.unidades.pe = QStringLiteral("kgf/dm³");
        c.unidades.p = QStringLiteral("CV");
        c.moeda = QStringLiteral("R$");
        const AmbienteFolhas a = ambienteFolhas(banco.db(), c);
        relatorio::Relatorio r = folhaVertical(a, linhas);
        relatorio::Opcoes o;
        // The layout gets the translation function of the same environment the sheet was built
        // from, so both steps work with the language set in c.idioma.
        o.traduz = a.traduz;
        return relatorio::monta(r, o);
    }

    // Built in the deferred form because the backend is known to SetUp through GetParam(), and
    // opening has to wait until bancoDisponivel() has been asked.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// Item name of the i-th place of the scope list, counted from 1 and padded to two digits: lista(3)
// is "qrlAce03" and lista(22) is "qrlAce22".
QString lista(int i)
{
    return QStringLiteral("qrlAce%1").arg(i, 2, 10, QLatin1Char('0'));
}

// The head captions spelt right and translated, and every power captioned with the standard's
// power unit, the unit of its value, in each language.
TEST_P(FolhaDadosVertical, AlturasEPotenciasNasTresLinguas)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // The three powers agree with each other (10.51 + 0.27 = 10.78), but the test looks at their
    // units and not at the figures. They are stored so that the captions are checked beside real
    // values.
    verticais(1, {{"POTENCIA_ABSORVIDA_BOMBEADOR", 10.51}, {"POTENCIA_DISSIP_MANCAIS_VER", 0.27},
                  {"POTENCIA_ABSORVIDA_TOTAL", 10.78}});
    struct Caso {
        quint8 idioma;
        const char *nominal, *total;
    };
    const Caso casos[] = {
        {0, "Altura Manométrica Nominal", "Altura Manométrica Total"},
        {1, "Altura Manométrica Nominal", "Altura Manométrica Total"},
        {2, "Rated Head", "Total Dynamic Head"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        const relatorio::Documento doc = imprime({1}, c.idioma);
        ASSERT_EQ(doc.paginas.size(), 1u);
        const relatorio::Pagina& p = doc.paginas[0];
        EXPECT_EQ(p.texto("lblAlturaNominal"), QString::fromUtf8(c.nominal));
        EXPECT_EQ(p.texto("lblAlturaTotal"), QString::fromUtf8(c.total));
        // "CV" is the power unit imprime puts into the context, so these items must take theirs
        // from there and not from a fixed caption.
        for (const char* u : {"uniPotBombeador", "uniPotMancais", "uniPotTotal"})
            EXPECT_EQ(p.texto(u), "CV") << u;
        // Sweeps the whole page, not just the items named above. The misspelling is looked for
        // inside longer texts, whereas "HP" must be the complete text to count, so that a word
        // merely containing those letters does not fail the test.
        for (const relatorio::ItemPosto& i : p.itens)
            EXPECT_FALSE(i.texto.contains(QStringLiteral("Manômétrica")) || i.texto == QLatin1String("HP"))
                << i.nome.toStdString() << " " << i.texto.toStdString();
    }
}

// Covers selection, order and position of the scope list in one print: 22 rows of the line's own
// family, three of another family, and the exact place of each printed item.
TEST_P(FolhaDadosVertical, ListaPorColunaSoDasLinhasDaFamiliaDaLinha)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // Every kind the list prints, stored in no particular order, eight to a column; three more rows
    // under another family letter (left from an earlier family of the line) are not the line's:
    // no price holds them and the list does not print them.
    const std::vector<std::pair<QString, QString>> kinds{
        {"TUBO DE ELEVACAO", "Tubo de Elevação"}, {"ANEL FUNDACAO", "Anel de Fundação"},
        {"MOTOR", "Motor Elétrico"},              {"BOMBA DE GRAXA", "Bomba de Graxa"},
        {"COLUNA", "Coluna"},                     {"CONE DE ENTRADA", "Cone de Entrada"},
        {"CRIVO DE SUCCAO", "Crivo de Sucção"},   {"DESENHOS", "Jogo de Desenhos"},
        {"DISP. LUB. AGUA", "Dispos Lubrif. Água Fonte Exter"},
        {"LANTERNA", "Lanterna de Acionamento"}, {"LUBRIF. PARA OLEO", "Dispos Lubrif. Óleo"},
        {"LUVA ELASTICA", "Luva Elástica"},       {"MANIFOLD", "Manifold"},
        {"MANOMETRO", "Manômetro"},               {"OUTROS1", "Placa de identificação"},
        {"OUTROS2", "Chumbadores"},               {"OUTROS3", "Ferramentas"},
        {"PINTURA", "Pintura Especial"},          {"PROTETOR", "Protetor do Acoplamento"},
        {"SUPMONTAGEM", "Supervisão de Montagem"}, {"TESTES E ENSAIOS", "Testes e Ensaios"},
        {"TRILHO FUNDACAO", "Trilho de Fundação"},
    };
    // The foreign rows use the same three OUTROS kinds as the real ones, and go in on both sides
    // of them: this one before, the other two after. A print that kept the first or the last row
    // of a kind regardless of its letter would show one of the "extra" texts.
    escopo(1, QStringLiteral("OUTROS3"), {{"DESCRICAO", QStringLiteral("Terceiro extra")}}, QStringLiteral("X"));
    // Just the OUTROS kinds get a description. The others are stored with a null one, so their
    // printed text has to come from the kind itself, as "SUPMONTAGEM" giving "Supervisão de
    // Montagem".
    for (const auto& [tipo, texto] : kinds)
        escopo(1, tipo, {{"DESCRICAO", tipo.startsWith(QLatin1String("OUTROS")) ? QVariant(texto) : QVariant()}});
    escopo(1, QStringLiteral("OUTROS1"), {{"DESCRICAO", QStringLiteral("Primeiro extra")}}, QStringLiteral("X"));
    escopo(1, QStringLiteral("OUTROS2"), {{"DESCRICAO", QStringLiteral("Segundo extra")}}, QStringLiteral("X"));

    // The order is that of the stored kinds, not of the printed texts: "Jogo de Desenhos" stands
    // sixth because its kind is DESENHOS, and "Dispos Lubrif. Óleo" follows "Lanterna de
    // Acionamento" because it is stored as LUBRIF. PARA OLEO.
    const QStringList esperado{
        "Anel de Fundação", "Bomba de Graxa", "Coluna", "Cone de Entrada", "Crivo de Sucção", "Jogo de Desenhos",
        "Dispos Lubrif. Água Fonte Exter", "Lanterna de Acionamento", "Dispos Lubrif. Óleo", "Luva Elástica",
        "Manifold", "Manômetro", "Motor Elétrico", "Placa de identificação", "Chumbadores", "Ferramentas",
        "Pintura Especial", "Protetor do Acoplamento", "Supervisão de Montagem", "Testes e Ensaios",
        "Trilho de Fundação", "Tubo de Elevação"};
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    const double xs[] = {13.6, 72.5, 127.1};
    const double ys[] = {232.6, 237.2, 241.5, 245.8, 250.1, 254.7, 259.0, 263.3};
    // The list fills downwards, then to the right: i / 8 picks the column and i % 8 the row. The
    // last item, i = 21, lands in column 2 and row 5, at x 127.1 and y 254.7.
    for (int i = 0; i < 22; ++i) {
        SCOPED_TRACE(lista(i + 1).toStdString());
        const relatorio::ItemPosto* it = p.procura(lista(i + 1));
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->texto, esperado[i]);
        EXPECT_NEAR(it->x, xs[i / 8], 1e-9);
        EXPECT_NEAR(it->y, ys[i % 8], 1e-9);
        EXPECT_EQ(it->fonte, relatorio::fonte(10));
    }
    // With 22 items, place 23 must have no item at all, not one with an empty text.
    EXPECT_EQ(p.procura(lista(23)), nullptr);
    for (const char* extra : {"Primeiro extra", "Segundo extra", "Terceiro extra"})
        EXPECT_FALSE(p.textos().contains(QString::fromLatin1(extra))) << extra;
}

// The lifting tube as the vertical scope save stores it prints like the one of other rows.
TEST_P(FolhaDadosVertical, TuboDeElevacaoDaGravacaoDoEscopoImpresso)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // This spelling lacks the "DE" of the "TUBO DE ELEVACAO" used in the list test. Both are
    // stored kinds and must lead to the same printed text, so neither can be dropped from the
    // mapping.
    escopo(1, QStringLiteral("TUBO ELEVACAO"), {{"DESCRICAO", QVariant()}});
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::ItemPosto* it = doc.paginas[0].procura(lista(1));
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->texto, QStringLiteral("Tubo de Elevação"));
}

TEST_P(FolhaDadosVertical, SemLinhasDeEscopoListadasAListaFicaVaziaEOMotorEmBranco)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    linha(2);
    linha(3);
    escopo(1, QStringLiteral("MOTOR"), {{"CA2", QStringLiteral("75")}});
    escopo(1, QStringLiteral("COLUNA"));
    escopo(3, QStringLiteral("BASE"), {{"CA1", QStringLiteral("DOBRADA")}});
    escopo(3, QStringLiteral("ACIONADOR"), {{"CA9", QStringLiteral("75")}});
    const relatorio::Documento doc = imprime({1, 2, 3});
    ASSERT_EQ(doc.paginas.size(), 3u);
    EXPECT_EQ(doc.paginas[0].texto("valMotorRecomendado"), "75");
    // The motor the set's row names in the unit its scope keeps it in, the motor catalogue's, not
    // the standard's ("CV" here; "hp" of a "US" proposal would misstate it).
    EXPECT_EQ(doc.paginas[0].texto("uniMotorRecomendado"), "cv");
    // COLUNA was stored after MOTOR yet prints first, again by the order of the kinds.
    EXPECT_EQ(doc.paginas[0].texto("qrlAce01"), "Coluna");
    EXPECT_EQ(doc.paginas[0].texto("qrlAce02"), "Motor Elétrico");
    for (int pg : {1, 2}) {
        SCOPED_TRACE(pg);
        EXPECT_EQ(doc.paginas[pg].procura("valMotorRecomendado"), nullptr);
        for (int i = 1; i <= 24; ++i)
            EXPECT_EQ(doc.paginas[pg].procura(lista(i)), nullptr) << lista(i).toStdString();
    }
}

TEST_P(FolhaDadosVertical, CabecalhoValoresEFormatosNasPosicoes)
{
    if (!bancoDisponivel())
        return;
    // An alternative line: type "A" together with reference 2 is what produces "3 (Alternativa do
    // Item 2)" in valItem. Several figures carry more decimals than the sheet shows, so that
    // rounding is visible.
    linha(3, QStringLiteral("1"),
          {{"TIPO_LINHA_PROPOSTA", QStringLiteral("A")}, {"LINHA_REF_ALTERN", 2},
           {"LIQUIDO_BOMBEAR", QStringLiteral("ÁGUA LIMPA")}, {"DENSIDADE", 1.5}, {"VISCOSIDADE", 1},
           {"VAZAO_NOMINAL", 120.5}, {"NPSH_DISPONIVEL", 6}, {"PERDA_COLUNA_CRIVO", 1.2346},
           {"ALTURA_MANOMETRICA_TOTAL", 45}, {"AMT_SHUTOFF", 60.456}, {"NPSH_REQUERIDO", 3.5},
           {"ROTACAO_NOMINAL", 1750}, {"TEMPERATURA_OPERACAO", 25}});
    verticais(3, {{"DIA_ROTOR_PROJ_EXT_VER", 300}, {"DIA_ROTOR_PROJ_VER", 280},
                  {"POTENCIA_ABSORVIDA_BOMBEADOR", 12.5}, {"ALTURA_MANOM_NOMINAL", 44},
                  {"SUBMERGENCIA_MIN_VER", 800}, {"SENTIDO_ROTAC_VER", QStringLiteral("H")},
                  {"BOMBA_TIPO_VER", QStringLiteral("TURBINA")}, {"MATL_CORPO_VER", QStringLiteral("FERRO FUNDIDO")},
                  {"FLANGE_SUC_DIA_VER", QStringLiteral("8\"")}, {"PESO_TOTAL_VER", 1250.5}});
    const relatorio::Documento doc = imprime({3});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];

    struct Caso {
        const char* nome;
        const char* texto;
        double x, y;
    };
    // One row per item: name, text and position. The number of decimals depends on the field, for
    // example 60.456 gives "60,46", 12.5 gives "12,500" and 1.2346 gives "1,235". The total head
    // is worked out as 45 + 1.2346 = 46.2346 and printed as "46,235". NUM_ESTAGIOS_CON and GD2
    // come from the catalogue row, not from the line.
    const Caso casos[] = {
        {"qrlTitulo", "FOLHA DE DADOS - BOMBA VERTICAL", 13.3, 18.9},
        {"valCliente", "Águas do Norte", 37.1, 34.5},
        {"valReferencia", "RQ-77", 37.1, 39.8},
        {"valItem", "3 (Alternativa do Item 2)", 37.1, 45.1},
        {"valQtde", "2", 37.1, 50.3},
        {"valTag", "P-101", 142.6, 45.4},
        {"valProposta", "TV-1", 142.6, 50.3},
        {"valModelo", "VTESTE", 102.3, 59.0},
        {"valTamanho", "200-3", 150.6, 59.0},
        {"valLiquido", "ÁGUA LIMPA", 64.6, 73.2},
        {"valDensidade", "1,50", 64.6, 86.4},
        {"uniDensidade", "kgf/dm³", 86.4, 86.4},
        {"valViscosidade", "1,00", 64.6, 90.7},
        {"valVazao", "120,5", 64.6, 95.3},
        {"uniVazao", "m³/h", 86.4, 95.3},
        {"valNpshDisponivel", "6", 163.8, 77.5},
        {"uniNpshDisponivel", "mca", 182.0, 77.5},
        {"valPotBombeador", "12,500", 163.8, 90.7},
        {"valAlturaNominal", "44,000", 64.6, 99.6},
        {"valPerdaColuna", "1,235", 64.6, 103.9},
        // The losses in the head unit of the heads beside them; a line without a motor row or a
        // recommended motor prints no motor, nor its unit alone.
        {"uniPerdaColuna", "mca", 86.4, 103.9},
        {"valAlturaTotal", "46,235", 64.6, 108.6}, // the duty head and the losses over it
        {"valAmtShutoff", "60,46", 163.8, 108.6},
        {"valNpshRequerido", "3,50", 64.6, 112.9},
        {"valSubmergencia", "800", 163.8, 112.9},
        {"NUM_ESTAGIOS_CON", "3", 131.7, 127.1},
        {"FLANGE_SUC_DIA_VER", "8\"", 62.6, 131.4},
        {"PESO_TOTAL_VER", "1250,5", 62.6, 153.9},
        {"GD2", "1,2346", 151.6, 153.9},
        {"BOMBA_TIPO_VER", "TURBINA", 53.0, 171.1},
        {"SENTIDO_ROTAC_VER", "HORÁRIO", 53.0, 210.4},
        {"MATL_CORPO_VER", "FERRO FUNDIDO", 63.9, 215.1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const relatorio::ItemPosto* it = p.procura(QString::fromLatin1(c.nome));
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->texto, QString::fromUtf8(c.texto));
        EXPECT_NEAR(it->x, c.x, 1e-9);
        EXPECT_NEAR(it->y, c.y, 1e-9);
    }
    EXPECT_EQ(p.procura("uniMotorRecomendado"), nullptr);
    // A line typed on its data sheet prints the total head typed.
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET TIPO_SELECAO = 'M' WHERE LINHA_PROPOSTA = 3");
    // With selection type 'M' the column losses are not added, so the stored 45 prints as it is
    // instead of 46,235. This is a fresh print; p still refers to the page laid out before the
    // update.
    EXPECT_EQ(imprime({3}).paginas.at(0).texto("valAlturaTotal"), "45,000");
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET TIPO_SELECAO = 'A' WHERE LINHA_PROPOSTA = 3");
    // The design diameters in the order of the form's fields ("Proj. Int.", "Proj. Ext"),
    // right-aligned in their box.
    const relatorio::ItemPosto* diam = p.procura("valDiamRotor");
    ASSERT_NE(diam, nullptr);
    // DIA_ROTOR_PROJ_VER (280) comes first and DIA_ROTOR_PROJ_EXT_VER (300) second, the reverse of
    // the order in which they were inserted.
    EXPECT_EQ(diam->texto, "280/300");
    EXPECT_EQ(diam->alinhamento, relatorio::Alinhamento::Direita);
    EXPECT_NEAR(diam->x, 42.7, 1e-9);
    EXPECT_NEAR(diam->largura, 32.1, 1e-9);
    EXPECT_TRUE(diam->fonte.negrito);
    EXPECT_EQ(p.procura("lblCliente")->fonte, relatorio::fonte(10, true));
    EXPECT_EQ(p.procura("lblSecao1")->fonte, relatorio::fonte(12, true, false, true, QStringLiteral("MS Sans Serif")));
    EXPECT_EQ(p.procura("qrsCabecalho")->caneta, 3);
}

// Every figure of the construction data with its unit, and no unit without a figure: the column
// pipes' length in millimetres ("1500 mm", never "1500" alone), a length kept as a text that names
// its own unit ("2 x 3000 mm") without a second one, a weight or a diameter not stored without "Kg"
// or "mm".
TEST_P(FolhaDadosVertical, ComprimentoDosTubosComSuaUnidadeENenhumaUnidadeSemFigura)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    verticais(1, {{"TUBOS_COL_COMPR", QStringLiteral("1500")}, {"PESO_TOTAL_VER", 1250.5},
                  {"DIA_ROTOR_PROJ_VER", 280}});
    linha(2);
    verticais(2, {{"TUBOS_COL_COMPR", QStringLiteral("2 x 3000 mm")}});
    const relatorio::Documento doc = imprime({1, 2}, 2);
    ASSERT_EQ(doc.paginas.size(), 2u);
    // The unit at the column pipes' length: the ninth of the section's units.
    const auto unidadeEm = [](const relatorio::Pagina& p, double x, double y) {
        // Units are looked up by position because this section's items share the prefix "uni2_"
        // and their position tells which figure they belong to. When nothing stands there a null
        // QString is returned, which compares equal to "".
        for (const relatorio::ItemPosto& i : p.itens)
            if (std::abs(i.x - x) < 1e-6 && std::abs(i.y - y) < 1e-6 && i.nome.startsWith(QLatin1String("uni2_")))
                return i.texto;
        return QString();
    };
    EXPECT_EQ(doc.paginas[0].texto("TUBOS_COL_COMPR"), "1500");
    EXPECT_EQ(unidadeEm(doc.paginas[0], 79.8, 158.2), "mm");
    EXPECT_EQ(unidadeEm(doc.paginas[0], 79.8, 153.9), "Kg");
    EXPECT_EQ(unidadeEm(doc.paginas[0], 79.8, 127.1), "mm");
    EXPECT_EQ(doc.paginas[1].texto("TUBOS_COL_COMPR"), "2 x 3000 mm");
    EXPECT_EQ(unidadeEm(doc.paginas[1], 79.8, 158.2), "");
    EXPECT_EQ(unidadeEm(doc.paginas[1], 79.8, 153.9), "");
    EXPECT_EQ(unidadeEm(doc.paginas[1], 79.8, 127.1), "");
}

// Both versions hold a line numbered 1, so the line number alone cannot keep them apart. The old
// version has more scope rows than the new one, and anything leaking from it would show as a
// second list item or a motor.
TEST_P(FolhaDadosVertical, SoAsLinhasDaVersaoEscolhida)
{
    if (!bancoDisponivel())
        return;
    linha(1, QStringLiteral("0"), {{"TAG", QStringLiteral("VELHA")}});
    verticais(1, {{"BOMBA_TIPO_VER", QStringLiteral("ANTIGA")}}, QStringLiteral("0"));
    escopo(1, QStringLiteral("COLUNA"), {}, QStringLiteral("V"), QStringLiteral("0"));
    escopo(1, QStringLiteral("MOTOR"), {{"CA2", QStringLiteral("50")}}, QStringLiteral("V"), QStringLiteral("0"));
    linha(1, QStringLiteral("1"), {{"TAG", QStringLiteral("NOVA")}});
    verticais(1, {{"BOMBA_TIPO_VER", QStringLiteral("TURBINA")}});
    escopo(1, QStringLiteral("PINTURA"));
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.texto("valTag"), "NOVA");
    EXPECT_EQ(p.texto("BOMBA_TIPO_VER"), "TURBINA");
    EXPECT_EQ(p.texto("qrlAce01"), "Pintura Especial");
    EXPECT_EQ(p.procura("qrlAce02"), nullptr);
    EXPECT_EQ(p.procura("valMotorRecomendado"), nullptr);
}

// Two lookups fail at once: there is no VERTICAIS row because verticais() is not called, and no
// catalogue row because the size does not exist. The page must still be laid out.
TEST_P(FolhaDadosVertical, SemLinhaDaFamiliaNemDoCatalogoTextosEmBrancoENumerosZerados)
{
    if (!bancoDisponivel())
        return;
    linha(1, QStringLiteral("1"), {{"TAMANHO", QStringLiteral("NENHUM")}});
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    struct Caso {
        const char* nome;
        const char* texto; // nullptr: nothing printed
    };
    // What a missing value prints depends on the field: powers and the nominal head show zero with
    // three decimals, GD2 zero with four, while texts, diameters, stages and submergence leave no
    // item. The sense of rotation has no blank form, and without a stored "H" it reads
    // "ANTI-HORÁRIO".
    const Caso casos[] = {
        {"valPotBombeador", "0,000"}, {"valPotMancais", "0,000"}, {"valAlturaNominal", "0,000"},
        {"valPotTotal", "0,000"},     {"GD2", "0,0000"},          {"valSubmergencia", nullptr},
        {"valDiamRotor", nullptr},    {"NUM_ESTAGIOS_CON", nullptr}, {"BOMBA_TIPO_VER", nullptr},
        {"MATL_CORPO_VER", nullptr},  {"SENTIDO_ROTAC_VER", "ANTI-HORÁRIO"},
        // A present line with empty values prints them blank.
        {"valDensidade", nullptr},    {"valAmtShutoff", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.texto)
            EXPECT_EQ(p.texto(QString::fromLatin1(c.nome)), QString::fromUtf8(c.texto));
        else
            EXPECT_EQ(p.procura(QString::fromLatin1(c.nome)), nullptr);
    }
}

TEST_P(FolhaDadosVertical, TraducaoDasLegendasEDosValoresMarcados)
{
    if (!bancoDisponivel())
        return;
    linha(1, QStringLiteral("1"), {{"TIPO_LINHA_PROPOSTA", QStringLiteral("A")}, {"LINHA_REF_ALTERN", 2}});
    // A material typed as "Coluna" is odd for a pump body, but the word is known to be in the
    // dictionary, which is what the last check of this test needs.
    verticais(1, {{"SENTIDO_ROTAC_VER", QStringLiteral("A")}, {"MATL_CORPO_VER", QStringLiteral("Coluna")}});
    escopo(1, QStringLiteral("COLUNA"));
    escopo(1, QStringLiteral("OUTROS1"), {{"DESCRICAO", QStringLiteral("Testes e Ensaios")}});
    escopo(1, QStringLiteral("OUTROS2"), {{"DESCRICAO", QStringLiteral("Painel de comando")}});
    // A description typed as a sentence whose capitals the dictionary holds, as the horizontal
    // sheet's scope stores them, prints that row's translation as on every other page.
    escopo(1, QStringLiteral("OUTROS3"), {{"DESCRICAO", QStringLiteral("Placa de identificação em aço inox")}});
    const relatorio::Documento doc = imprime({1}, 2);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    // Expected texts are read from the DICIONARIO table of the same database, so a changed
    // translation there does not break the test. It takes the Portuguese text exactly as the
    // dictionary stores it.
    const auto ingles = [this](const char* pt) {
        return db::text(db::first(banco.db(), "SELECT DIC_INGLES FROM DICIONARIO WHERE DIC_PORTUGUES = ?",
                                  {QString::fromUtf8(pt)}),
                        QStringLiteral("DIC_INGLES"));
    };
    EXPECT_EQ(p.texto("qrlTitulo"), ingles("FOLHA DE DADOS - BOMBA VERTICAL"));
    EXPECT_EQ(p.texto("lblSecao4"), ingles("4- Acessórios:"));
    EXPECT_EQ(p.texto("SENTIDO_ROTAC_VER"), ingles("ANTI-HORÁRIO"));
    // The phrase is translated without its number: the dictionary holds "(Alternativa do Item",
    // and " 2)" is added after the translation.
    EXPECT_EQ(p.texto("valItem"), "1 " + ingles("(Alternativa do Item") + " 2)");
    EXPECT_EQ(p.texto("qrlAce01"), ingles("Coluna"));
    // This and the next check keep the comparisons with ingles() meaningful. If "Coluna" had an
    // empty or an unchanged translation, a sheet that translated nothing could pass unnoticed.
    EXPECT_NE(ingles("Coluna"), "");
    EXPECT_NE(ingles("Coluna"), "Coluna");
    // The "OUTROS" descriptions and the materials print in the print language when the dictionary
    // holds them, as typed otherwise.
    EXPECT_EQ(p.texto("qrlAce02"), ingles("Testes e Ensaios"));
    // No dictionary row for this text, so it falls back to what was typed even in an English
    // print.
    EXPECT_EQ(p.texto("qrlAce03"), "Painel de comando");
    EXPECT_EQ(p.texto("qrlAce04"), "STAINLESS STEEL NAMEPLATE");
    EXPECT_EQ(p.texto("MATL_CORPO_VER"), ingles("Coluna"));
}

// Runs the tests above once for each backend listed by teste::backends(); the value reaches SetUp
// through GetParam(), and nomeBanco supplies the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaDadosVertical, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
