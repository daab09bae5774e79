// The full data sheet of horizontal pump lines laid out on rows the tests insert: positions and
// fonts of the design, the values of each section with their formats and translations, the scope
// rows, the rules of the TORVEGOLT and OXRATEMS series, and the rows of the printed line only (its
// version, its own scope rows). On SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// Checks the horizontal data sheet by storing a proposal line, laying it out and comparing the
// placed items by name. A test describes a line as defaults plus overrides; the helpers turn that
// into rows of LINHA_PROPOSTA, HORIZONTAL and ACESSORIO_LIN_PROPOSTA, all keyed by this proposal
// number. The fixture stores the proposal in versions 0 and 1 and the catalogue rows first. Rows
// must be inserted before the sheet is laid out, because the layout reads the database.
const QString kNumero = QStringLiteral("5120HZ00001");

// A scope row of a line.
struct Escopo {
    // Goes into ACESSORIO_PARA_BOMBA as UTF-8, spelled just as the test gives it. "Selo Mecanico"
    // in one test and "SELO MECANICO" in others are both expected to fill the seal's items.
    const char* tipo;
    // Key n fills column CAn, so {9, "20"} writes "20" to CA9. A key left out keeps its column out
    // of the INSERT altogether, while an empty string is still bound as a value.
    std::map<int, QString> ca{};
    // Stored in CODIGO_SYMIX and used for the coupling's weight: "LUVA-T1" has a row of 12.5 in
    // ACESSORIOS and prints "12,5", "SEM-PESO" has no row and prints no weight.
    QString codigo{};
    // For the OUTROSn rows this text becomes the caption lblOutrosn, beside a value that says the
    // item is included.
    QString descricao{};
};

using Colunas = std::map<QString, QVariant>;

// One horizontal line with its rows: the values every test starts from, changed per test.
struct LinhaH {
    // Lines stored together in one version need different numbers, since this number is how
    // folha() picks the pages.
    int linha = 1;
    // SetUp stores the proposal for "0" and "1" only; another value would give a line without its
    // proposal.
    QString versao = QStringLiteral("0");
    Colunas linhaProposta{};                 // overrides of LINHA_PROPOSTA
    std::optional<Colunas> horizontal = Colunas{}; // overrides of HORIZONTAL; nothing: no row
    std::vector<Escopo> escopo{};
};

// Merges the overrides over a complete default line, so a test names just the columns it is about.
// A null QVariant is an override too: it replaces a default by NULL, which is how the cases
// without suction or discharge pressure are made.
Colunas colunasLinha(const LinhaH& l)
{
    Colunas c{{"NUM_PROPOSTA", kNumero},
              {"VERSAO_PROPOSTA", l.versao},
              {"LINHA_PROPOSTA", l.linha},
              {"TIPO_DATASHEET", "H"},
              {"TIPO_SELECAO", "A"},
              {"TIPO_LINHA_PROPOSTA", "B"},
              {"LINHA_REF_ALTERN", 0},
              {"MODELO", "HZT"},
              {"TAMANHO", "80-250"},
              {"QTD_BOMBAS", 2},
              {"TAG", "P-101 A/B"},
              {"LIQUIDO_BOMBEAR", "ÁGUA"},
              {"TEMPERATURA_OPERACAO", 40.0},
              {"DENSIDADE", 1.0},
              {"VISCOSIDADE", 1.0},
              {"VAZAO_NOMINAL", 120.0},
              {"ALTURA_MANOMETRICA_TOTAL", 45.5},
              {"PRESSAO_SUCCAO", 1.25},
              {"PRESSAO_DESCARGA", 5.5},
              {"AMT_SHUTOFF", 52.0},
              {"NPSH_REQUERIDO", 3.2},
              {"NPSH_DISPONIVEL", 8.0},
              {"ROTACAO_NOMINAL", 1750.0},
              {"RENDIMENTO_NOMINAL", 74.5},
              {"POTENCIA_ABSORVIDA_NOMINAL", 26.4},
              {"VAZAO_MINIMA_CONTINUA", 30.0},
              {"SENTIDO_ROTACAO", "H"}};
    // Assignment through operator[] replaces the default or adds a new column. std::map::insert
    // would keep the default and silently ignore the override.
    for (const auto& [k, v] : l.linhaProposta)
        c[k] = v;
    return c;
}

// Same merge as colunasLinha, for the HORIZONTAL row. It needs l.horizontal to hold a value, which
// insereLinha checks before calling.
Colunas colunasHorizontal(const LinhaH& l)
{
    Colunas c{{"NUM_PROPOSTA", kNumero},
              {"VERSAO_PROPOSTA", l.versao},
              {"LINHA_PROPOSTA", l.linha},
              {"TIPO_DATASHEET", "H"},
              {"MATL_CORPO_HOR", "FOFO"},
              {"MATL_ROTOR_HOR", "BRONZE"},
              {"MATL_ANEL_DESGASTE_CORPO_HOR", "BRONZE"},
              {"MATL_ANEL_DESGASTE_ROTOR_HOR", "AÇO INOX"},
              {"MATL_EIXO_HOR", "SAE 1045"},
              {"MATL_LUVA_PROTETORA_EIXO_HOR", "AISI 420"},
              {"FLANGE_SUCCAO_DIAM_HOR", "100"},
              {"FLANGE_SUCCAO_NORMA_HOR", "ANSI B16.1"},
              {"FLANGE_SUCCAO_CLASSE_HOR", "125#"},
              {"FLANGE_SUCCAO_POSICAO_HOR", "HORIZONTAL"},
              {"FLANGE_DESCARGA_DIAM_HOR", "80"},
              {"FLANGE_DESCARGA_NORMA_HOR", "ANSI B16.1"},
              {"FLANGE_DESCARGA_CLASSE_HOR", "125#"},
              {"FLANGE_DESCARGA_POSICAO_HOR", "VERTICAL"},
              {"ROTOR_DIA_PROJ_EXT_HOR", 250.0},
              {"ROTOR_DIA_PROJ_INT_HOR", 250.0},
              {"VEDACAO_GAXETA_HOR", "G"},
              {"GAXETA_MAT_HOR", "GRAFITE"},
              {"VEDACAO_VAZAO_HOR", 2.5},
              {"VEDACAO_PRESSAO_HOR", 3.0},
              {"PINTURA", "P"},
              {"LIQ_REFRIG_BOMBA_VAZAO", 4.0},
              {"LIQ_REFRIG_BOMBA_PRESSAO", 2.0}};
    // The optional is dereferenced without a test, so calling this for a line with std::nullopt is
    // undefined behaviour.
    for (const auto& [k, v] : *l.horizontal)
        c[k] = v;
    return c;
}

// Builds the INSERT from the map: the column names go into the SQL text, the values are bound to
// the markers. The map must hold at least one column, or the statement has empty lists.
void insere(const QSqlDatabase& d, const QString& tabela, const Colunas& c)
{
    QStringList nomes, marcas;
    QVariantList valores;
    // One pass fills the three lists, so the nth name, marker and value belong together whatever
    // order the map gives. {COD_SYMIX, ACESSORIO_PESO} comes out sorted, as ACESSORIO_PESO,
    // COD_SYMIX, with its values in the same order.
    for (const auto& [k, v] : c) {
        nomes << k;
        marcas << QStringLiteral("?");
        valores << v;
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(", "), marcas.join(", ")),
             valores);
}

// Stores a whole line: its proposal row, its HORIZONTAL row if it has one, then one accessory row
// per scope entry. With no scope entry nothing goes into ACESSORIO_LIN_PROPOSTA, and that matters:
// a line without any scope row prints "Não Previsto", one with some rows prints "Não Incluso" for
// those it lacks.
void insereLinha(const QSqlDatabase& d, const LinhaH& l)
{
    insere(d, "LINHA_PROPOSTA", colunasLinha(l));
    // An empty map still inserts the default row; only std::nullopt leaves the line without one,
    // as the SemHorizontal case needs.
    if (l.horizontal)
        insere(d, "HORIZONTAL", colunasHorizontal(l));
    for (const Escopo& e : l.escopo) {
        Colunas c{{"NUM_PROPOSTA", kNumero},        {"VERSAO_PROPOSTA", l.versao},
                  {"LINHA_PROPOSTA", l.linha},      {"TIPO_DATASHEET", "H"},
                  {"ACESSORIO_PARA_BOMBA", QString::fromUtf8(e.tipo)},
                  {"DESCRICAO", e.descricao},       {"CODIGO_SYMIX", e.codigo},
                  {"QUANTIDADE", 1.0},              {"VALOR_UNITARIO", 0.0},
                  {"FATOR", 1.0},                   {"PERC_DESCONTO", 0.0}};
        // Added after the fixed columns, so the CA columns present in the INSERT differ from one
        // scope row to the next.
        for (const auto& [n, v] : e.ca)
            c[QStringLiteral("CA%1").arg(n)] = v;
        insere(d, "ACESSORIO_LIN_PROPOSTA", c);
    }
}

// The construction row of a model and size.
void insereConstrutivos(const QSqlDatabase& d, const QString& modelo, const QString& tamanho)
{
    // Values picked to tell the formats apart: 0.1234 prints as "0,123", 185.0 as "185", "S" as
    // "SIM" and "N" as "NÃO". The gauge connection holds a null string and is expected to print
    // "SIM", unlike the explicit "N" of the vent and the drip connection.
    insere(d, "CONSTRUTIVOS",
           {{"MODELO", modelo},
            {"TAMANHO", tamanho},
            {"NUM_ESTAGIOS_CON", 1},
            {"CARCACA_TIPO", "BIPARTIDA RADIALMENTE"},
            {"CARCACA_MONTAGEM", "EM PÉS"},
            {"ROTOR_TIPO_CON", "FECHADO"},
            {"ROTOR_ENTRADA", "SIMPLES"},
            {"ROTOR_FLUXO_CON", "RADIAL"},
            {"DIAM_ROTOR_INTERNO_MAX", "265"},
            {"DIAM_ROTOR_INTERNO_MIN", "210"},
            {"MANCAIS_TIPO", "ROLAMENTOS"},
            {"MANCAIS_LUBRIFICACAO", "ÓLEO"},
            {"CONEXAO_AUX_RESPIRO", "N"},
            {"CONEXAO_AUX_DRENO", "S"},
            {"CONEXAO_AUX_MANOMETRO", QVariant(QString())},
            {"CONEXAO_AUX_GOTEJAMENTO", "N"},
            {"GD2", 0.1234},
            {"CONSTRUTIVOS_PESO", 185.0}});
}

// Fixture run once per database backend. It opens the database, stores the proposal and the
// catalogue rows, and offers folha() for a document of several lines and pagina() for a single
// one. The lines themselves are left to the tests, so each controls what the sheet can find.
class FolhaDadosHorizontal : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Returning from SetUp does not by itself stop the test body from running, so each test
        // repeats this check before it touches the database.
        if (!bancoDisponivel())
            return;
        // The member is constructed deferred and opened here, once GetParam() can tell which
        // backend this run is for.
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // Both versions exist from the start, so a test can store the same line number in each and
        // see which one the sheet takes.
        for (const char* v : {"0", "1"}) {
            teste::PropostaDeTeste p;
            p.numero = kNumero;
            p.versao = QString::fromLatin1(v);
            p.cliente = QStringLiteral("Águas do Norte");
            p.insere(d);
        }
        // Filters by number alone, so both versions get the same client reference and project
        // name.
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ?, NOME_PROJETO = ? WHERE NUM_PROPOSTA = ?",
                 {QStringLiteral("RFQ-77"), QStringLiteral("Adutora Sul"), kNumero});
        // One construction row per model used by the tests, all of size 80-250. A line with
        // another size, such as "SEM-LINHA", therefore finds none.
        for (const char* m : {"HZT", "OXRATEMS", "TORVEGOLT"})
            insereConstrutivos(d, QString::fromLatin1(m), QStringLiteral("80-250"));
        // The single catalogue weight available: a coupling prints 12,5 if its scope row carries
        // this code.
        insere(d, "ACESSORIOS", {{"COD_SYMIX", "LUVA-T1"}, {"ACESSORIO_PESO", 12.5}});
    }

    // The sheet of `linhas` of `versao`, laid out in `idioma`.
    relatorio::Documento folha(const std::vector<int>& linhas, quint8 idioma = 0, const QString& versao = "0",
                               const QString& padrao = QStringLiteral("SI"))
    {
        // The context carries what the sheet depends on besides the rows: proposal key, language,
        // unit standard, currency and the lines of the family.
        ContextoImpressao c;
        c.chave = {kNumero, versao};
        c.idioma = idioma;
        // "SI" gives m³/h and kgf/cm² on the sheet, "US" gives gpm and psi. The standard is
        // independent of the language, so a test that wants an English US sheet must pass both.
        c.unidades = lePadraoUnidades(banco.db(), padrao);
        c.moeda = QStringLiteral("R$");
        // The same list goes to the context and to folhaHorizontal below; keep the two equal when
        // changing this helper.
        c.familias.horizontal = linhas;
        const AmbienteFolhas a = ambienteFolhas(banco.db(), c);
        relatorio::Relatorio r = folhaHorizontal(a, linhas);
        // The queries on the lines run during this call and not just when the report is built:
        // ErroDoBancoInterrompeAMontagem drops a table in between and gets its error from monta.
        return relatorio::monta(r, a.opcoes());
    }

    // The one page of a single line.
    relatorio::Pagina pagina(const LinhaH& l, quint8 idioma = 0)
    {
        // Inserts without deleting anything first. A test that calls pagina() again for the same
        // line and version must clear the old rows itself, as RegrasDaPaginaCasoACaso does.
        insereLinha(banco.db(), l);
        const relatorio::Documento doc = folha({l.linha}, idioma, l.versao);
        // ASSERT_EQ cannot be used in a function that returns a value, so a wrong page count is
        // recorded here and the next line falls back to an empty page instead of reading the front
        // of an empty vector.
        EXPECT_EQ(doc.paginas.size(), 1u);
        // The page is returned by value, so it stays valid after the document is gone.
        return doc.paginas.empty() ? relatorio::Pagina{} : doc.paginas.front();
    }

    // Built without opening a database, which waits for the backend chosen in SetUp.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// ---------------------------------------------------------------------------------------------
// Design

TEST_P(FolhaDadosHorizontal, PaginaA4ComOsItensNasPosicoesEFontesDoDesenho)
{
    if (!bancoDisponivel())
        return;
    // The plain default line is enough here: the design is checked on a line without scope, where
    // items such as valBase and valMotor still stand because they print their "not supplied"
    // words.
    insereLinha(banco.db(), LinhaH{});
    const relatorio::Documento doc = folha({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    EXPECT_EQ(doc.nome, "Data Sheet Horizontal");
    const relatorio::Pagina& p = doc.paginas.front();
    EXPECT_EQ(p.relatorio, "DSheet_HP");
    EXPECT_EQ(p.papel, relatorio::Papel::A4);

    struct Posicao {
        const char* nome;
        double x, y; // mm from the band's corner (the paper's corner less the 10 mm margin)
        double pontos;
        bool negrito;
        const char* fonte;
    };
    // Coordinates are kept relative to the band, as in the design, and the 10 mm margin is added
    // in the comparison: lblTitulo at 40.3 / 7.9 must be placed at 50.3 / 17.9. Items absent from
    // a line without scope, such as valPesoMotor, cannot be listed here.
    const Posicao posicoes[] = {
        {"lblTitulo", 40.3, 7.9, 14, true, "MS Sans Serif"},
        {"lblCliente", 3.3, 24.1, 10, true, "Arial"},
        {"valCliente", 33.4, 23.8, 10, true, "Arial"},
        {"valReferencia", 33.4, 29.4, 10, true, "Arial"},
        {"lblProjeto", 99.9, 29.4, 10, true, "Arial"},
        {"valProjeto", 126.3, 29.4, 10, true, "Arial"},
        {"valItem", 33.4, 34.7, 10, true, "Arial"},
        {"valTag", 132.0, 34.7, 10, true, "Arial"},
        {"valProposta", 132.0, 39.0, 10, true, "Arial"},
        {"lblModelo", 53.9, 48.3, 12, true, "Arial"},
        {"valModelo", 100.5, 48.3, 12, true, "Arial"},
        {"valTamanho", 144.9, 48.3, 12, true, "Arial"},
        {"lblSecao1", 3.3, 58.5, 12, true, "MS Sans Serif"},
        {"lblLiquido", 3.3, 64.2, 10, false, "Arial"},
        {"valTemperatura", 148.5, 64.2, 10, true, "Arial"},
        {"uniTemperatura", 171.6, 64.2, 10, false, "Arial"},
        {"valVazao", 61.2, 73.1, 10, true, "Arial"},
        {"uniVazao", 80.4, 73.1, 10, false, "Arial"},
        {"valGd2", 148.5, 98.9, 10, true, "Arial"},
        {"lblSecao2", 3.3, 106.2, 12, true, "MS Sans Serif"},
        {"valLuvaEixo", 149.5, 121.0, 10, true, "Arial"},
        {"lblSecao3", 3.0, 127.7, 12, true, "MS Sans Serif"},
        {"valSuccaoPosicao", 161.1, 137.6, 10, true, "Arial"},
        {"valDiametroProj", 135.9, 155.1, 10, true, "Arial"},
        {"valGotejamento", 169.0, 172.3, 10, true, "Arial"},
        {"valPintura", 110.8, 176.6, 10, true, "Arial"},
        {"valRefrigeracaoPressao", 112.1, 180.9, 10, true, "Arial"},
        {"lblSecao4", 4.0, 188.5, 12, true, "MS Sans Serif"},
        {"valBase", 72.4, 193.8, 10, true, "Arial"},
        {"valMotor", 72.5, 215.9, 10, true, "Arial"},
        {"lblBarraManometro", 98.2, 224.2, 10, false, "Arial"},
        {"valManovacuometro", 103.8, 224.2, 10, true, "Arial"},
        {"lblSecao5", 3.0, 245.1, 12, true, "MS Sans Serif"},
        {"lblPesoBomba", 28.1, 245.1, 9, false, "Arial"},
        {"valPesoBomba", 41.0, 245.1, 9, true, "Arial"},
        {"uniPesoBomba", 57.9, 245.1, 8, false, "Arial"},
    };
    for (const Posicao& e : posicoes) {
        const relatorio::ItemPosto* i = p.procura(QLatin1String(e.nome));
        // Has to be an ASSERT, since the checks after it dereference the pointer. The name is
        // printed because the loop shares one source line for all items.
        ASSERT_NE(i, nullptr) << e.nome;
        // The tolerance covers floating-point rounding alone; a shift of a tenth of a millimetre
        // fails.
        EXPECT_NEAR(i->x, e.x + 10, 1e-9) << e.nome;
        EXPECT_NEAR(i->y, e.y + 10, 1e-9) << e.nome;
        EXPECT_EQ(i->fonte.pontos, e.pontos) << e.nome;
        EXPECT_EQ(i->fonte.negrito, e.negrito) << e.nome;
        EXPECT_EQ(i->fonte.nome, QLatin1String(e.fonte)) << e.nome;
    }
    // The title is centred in its box; section titles are underlined; the motor box is 115.1 wide
    // and grows; the weights are right-aligned in their boxes.
    EXPECT_NEAR(p.procura("lblTitulo")->largura, 149.4 - 40.3, 1e-9);
    EXPECT_EQ(p.procura("lblTitulo")->alinhamento, relatorio::Alinhamento::Centro);
    EXPECT_EQ(p.texto("lblTitulo"), "FOLHA DE DADOS - BOMBA HORIZONTAL");
    EXPECT_TRUE(p.procura("lblSecao3")->fonte.sublinhado);
    // Checked because the motor's description joins up to seven parts and needs the room.
    EXPECT_NEAR(p.procura("valMotor")->largura, 115.1, 1e-9);
    EXPECT_EQ(p.procura("valPesoBomba")->alinhamento, relatorio::Alinhamento::Direita);
    // The box is 15.2 wide and ends at 56.2, before the unit at 57.9. Right alignment keeps
    // figures of different lengths next to their unit.
    EXPECT_NEAR(p.procura("valPesoBomba")->largura, 56.2 - 41.0, 1e-9);

    struct Quadro {
        const char* nome;
        double x, y, largura, altura;
    };
    // The frames stack from top to bottom without touching: the header ends at 21.4 + 24.9 = 46.3
    // and the model frame starts at 47.0, and the last one ends at 243.7 + 8.2 = 251.9. Making one
    // taller means moving those below it.
    const Quadro quadros[] = {
        {"qdCabecalho", 2.1, 21.4, 186.3, 24.9},   {"qdModelo", 2.0, 47.0, 186.2, 8.9},
        {"qdOperacionais", 2.0, 56.6, 186.2, 47.6}, {"qdMateriais", 2.1, 104.8, 186.3, 22.2},
        {"qdConstrutivos", 2.1, 127.3, 186.3, 59.3}, {"qdAcessorios", 2.1, 187.6, 186.3, 55.8},
        {"qdPesos", 2.1, 243.7, 186.3, 8.2},
    };
    for (const Quadro& q : quadros) {
        const relatorio::ItemPosto* i = p.procura(QLatin1String(q.nome));
        ASSERT_NE(i, nullptr) << q.nome;
        // Frames are found by name like the text items, so the kind is checked as well.
        EXPECT_EQ(i->tipo, relatorio::TipoItem::Quadro);
        EXPECT_NEAR(i->x, q.x + 10, 1e-9) << q.nome;
        EXPECT_NEAR(i->y, q.y + 10, 1e-9) << q.nome;
        EXPECT_NEAR(i->largura, q.largura, 1e-9) << q.nome;
        EXPECT_NEAR(i->altura, q.altura, 1e-9) << q.nome;
        EXPECT_EQ(i->caneta, 3) << q.nome;
    }
    // The two pictures.
    ASSERT_NE(p.procura("qriLogotipo"), nullptr);
    // A picture item carries the name of its figure in the text field, so the constant is compared
    // there.
    EXPECT_EQ(p.procura("qriLogotipo")->texto, kFiguraLogotipo);
    ASSERT_NE(p.procura("qriMarca"), nullptr);
    EXPECT_EQ(p.procura("qriMarca")->texto, kFiguraMarca);
}

TEST_P(FolhaDadosHorizontal, ValoresDeUmaLinhaComum)
{
    if (!bancoDisponivel())
        return;
    LinhaH l;
    // Each scope row feeds its items from fixed CA columns. The seal prints CA2 / CA1 / CA3 and
    // leaves CA4 to valPlano; the motor prints CA2, CA9 with cv, CA11 with Pólos, CA1, CA4, CA8
    // and CA10, where 3 gives "Trifásico". CA13 is the motor's weight and CA2 the base's. Only
    // OUTROS2 is stored, so the first slot stays empty.
    l.escopo = {{"BASE", {{1, "DOBRADA"}, {2, "95"}}},
                {"LUVA ELASTICA", {{3, "GR-110"}, {4, "AÇO"}, {5, "ANTARES"}}, "LUVA-T1"},
                {"Selo Mecanico", {{1, "API 682"}, {2, "JOHN"}, {3, "TIPO 1"}, {4, "PLANO 11"}}},
                {"ACIONADOR", {{1, "160M"}, {2, "WEG"}, {4, "IP55"}, {6, ""}, {8, "380"}, {9, "20"}, {10, "3"}, {11, "4"}, {13, "120,5"}}},
                {"MANOMETRO", {{1, "WIKA"}}},
                {"OUTROS2", {}, {}, QStringLiteral("Válvula de pé")}};
    const relatorio::Pagina p = pagina(l);
    // The texts are compared exactly, with the decimal comma and the fixed decimals of each item:
    // 45.5 must print "45,50", 120.0 "120,0" and 40.0 just "40".
    const std::pair<const char*, const char*> esperados[] = {
        {"valCliente", "Águas do Norte"},
        {"valReferencia", "RFQ-77"},
        {"valProjeto", "Adutora Sul"},
        {"valItem", "1"},
        {"valTag", "P-101 A/B"},
        {"valQtde", "2"},
        {"valProposta", "5120HZ00001"},
        {"valModelo", "HZT"},
        {"valTamanho", "80-250"},
        {"valLiquido", "ÁGUA"},
        {"valTemperatura", "40"},
        {"valPesoEspecifico", "1,00"},
        {"uniPesoEspecifico", "kgf/dm³"},
        {"valViscosidade", "1,00"},
        {"valVazao", "120,0"},
        {"uniVazao", "m³/h"},
        {"valAmt", "45,50"},
        {"uniAmt", "m"},
        {"valPressaoSuccao", "1,25"},
        {"uniPressaoSuccao", "kgf/cm²"},
        {"valPressaoDescarga", "5,50"}, // every pressure with two decimals
        {"valPressaoDiferencial", "4,25"},
        {"valAmtShutoff", "52,0"},
        {"valNpshRequerido", "3,20"},
        {"valNpshDisponivel", "8,00"},
        {"valRotacao", "1750"},
        {"valRendimento", "74,50"}, // two decimals, as the simplified proposal prints it
        {"valPotenciaConsumida", "26,40"},
        {"valPotenciaMotor", "20"},
        {"valVazaoMinima", "30,0"},
        {"valGd2", "0,123"},
        {"uniGd2", "kg·m²"}, // a moment of inertia, metric in every standard
        {"valCorpo", "FOFO"},
        {"valDesgaste2", "AÇO INOX"},
        {"lblDesgaste1", "Anel Desgaste Corpo"},
        {"lblDesgaste2", "Anel Desgaste Rotor"},
        {"valEixo", "SAE 1045"},
        {"valEstagios", "1"},
        {"valSuccaoDiam", "100"},
        {"valDescargaPosicao", "VERTICAL"},
        {"valCarcacaTipo", "BIPARTIDA RADIALMENTE"},
        {"valMancaisLubrificacao", "ÓLEO"},
        {"valDiametroMax", "265"},
        {"valDiametroMin", "210"},
        {"valDiametroProj", "250"},
        {"valVedacao", "GAXETA"},
        {"valVedacaoMaterial", "GRAFITE"},
        {"valLiqVedacaoVazao", "2,5"},
        {"valRespiro", "NÃO"},
        {"valDreno", "SIM"},
        {"valManometroAux", "SIM"},
        {"valGotejamento", "NÃO"},
        {"valSentido", "HORÁRIO"},
        {"valPintura", "PADRÃO"},
        {"valRefrigeracaoVazao", "4"},
        {"valBase", "DOBRADA"},
        {"valLuva", "ANTARES"},
        {"valLuvaModelo", "GR-110"},
        {"valProtetor", "AÇO"},
        {"valSelo", "JOHN / API 682 / TIPO 1"},
        {"valPlano", "PLANO 11"},
        {"valMotor", "WEG / 20 cv / 4 Pólos / 160M / IP55 / 380 / Trifásico"},
        {"valManometro", "WIKA"},
        {"valManovacuometro", "Não Incluso"}, // the saved scope has none: not included
        {"lblOutros1", ""},
        {"lblOutros2", "Válvula de pé"},
        {"valOutros2", "INCLUSO"},
        {"valPesoBomba", "185"},
        {"valPesoMotor", "120,5"},
        {"valPesoBase", "95"},
        {"valPesoLuva", "12,5"},
    };
    // Expected texts hold accented letters in UTF-8 and need fromUtf8; item names are plain ASCII,
    // so QLatin1String will do.
    for (const auto& [nome, texto] : esperados)
        EXPECT_EQ(p.texto(QLatin1String(nome)), QString::fromUtf8(texto)) << nome;
}

// ---------------------------------------------------------------------------------------------
// The page's rules, case by case

struct Caso {
    // Shown in the failure trace and not used as a test name, so hyphens and repeated names are
    // allowed: the two client motors with a stored weight share one.
    const char* nome;
    LinhaH linha;
    // 0 prints Portuguese, 1 Spanish and 2 English.
    quint8 idioma;
    std::vector<std::pair<const char*, const char*>> esperados; // item, text ("" absent)
    double pontosLiquido = 0;                                   // 0: not checked
};

// A complete motor row but for its weight: CA10 = 1 prints "Monofásico", CA11 = 2 prints "2
// Pólos", and the empty CA13 makes the weight "a definir". Tests that need a variation change
// their own copy.
const Escopo kAcionador{"ACIONADOR",
                        {{1, "160M"}, {2, "WEG"}, {4, "IP55"}, {8, "380"}, {9, "20"}, {10, "1"}, {11, "2"}, {13, ""}}};

// Builds the table of cases. Each holds its own full line, so cases do not depend on one another
// or on their order, provided the rows are cleared in between.
std::vector<Caso> casos()
{
    std::vector<Caso> c;
    // Leaving out h gives the default HORIZONTAL row, while std::nullopt gives none. The arguments
    // are taken by value and moved into the line, so shared constants such as alternativa and
    // kAcionador are not altered.
    auto linha = [](Colunas lp, std::optional<Colunas> h = Colunas{}, std::vector<Escopo> e = {}, int n = 1) {
        LinhaH l;
        l.linha = n;
        l.linhaProposta = std::move(lp);
        l.horizontal = std::move(h);
        l.escopo = std::move(e);
        return l;
    };
    const Colunas alternativa{{"TIPO_LINHA_PROPOSTA", "A"}, {"LINHA_REF_ALTERN", 2}};
    c.push_back({"AlternativaPt", linha(alternativa, Colunas{}, {}, 3), 0, {{"valItem", "3 (Alternativa do Item 2)"}}});
    c.push_back({"AlternativaEn", linha(alternativa, Colunas{}, {}, 3), 2, {{"valItem", "3 (Alternative to Item 2)"}}});
    // Fifteen characters still print at 10 points. With its two accented letters the text takes 17
    // bytes in UTF-8, so this case also fails if the limit is applied to bytes instead of
    // characters.
    c.push_back({"Liquido15", linha({{"LIQUIDO_BOMBEAR", "ÓLEO COMBUSTÍV."}}), 0, {{"valLiquido", "ÓLEO COMBUSTÍV."}}, 10});
    // One character more, sixteen, and the font drops to 8 points so the name fits its box.
    c.push_back({"Liquido16", linha({{"LIQUIDO_BOMBEAR", "ÓLEO COMBUSTÍVEL"}}), 0, {{"valLiquido", "ÓLEO COMBUSTÍVEL"}}, 8});
    // A liquid's name is translated like a caption although it is data typed on the line, and the
    // short name keeps the 10 points.
    c.push_back({"LiquidoTraduzido", linha({{"LIQUIDO_BOMBEAR", "Água"}}), 2, {{"valLiquido", "Water"}}, 10});
    // "Projeto:" under the impeller's diameters is the design diameter.
    c.push_back({"DiametroDeProjetoEs", linha({}), 1, {{"lblDiametroProj", "Proyecto:"}}});
    c.push_back({"DiametroDeProjetoEn", linha({}), 2, {{"lblDiametroProj", "Design:"}}});
    // Discharge less suction: 5.5 - 1.25 = 4.25.
    c.push_back({"Diferencial", linha({{"PRESSAO_DESCARGA", 5.5}, {"PRESSAO_SUCCAO", 1.25}}), 0,
                 {{"valPressaoDiferencial", "4,25"}}});
    // A missing suction pressure counts as zero in the subtraction, 5.5 - 0 = 5.50, yet its own
    // item stays absent instead of printing 0.
    c.push_back({"DiferencialSemSuccao", linha({{"PRESSAO_DESCARGA", 5.5}, {"PRESSAO_SUCCAO", QVariant()}}), 0,
                 {{"valPressaoDiferencial", "5,50"}, {"valPressaoSuccao", ""}}});
    // With neither pressure there is nothing to subtract, and the difference is absent rather than
    // "0,00".
    c.push_back({"DiferencialSemPressoes", linha({{"PRESSAO_DESCARGA", QVariant()}, {"PRESSAO_SUCCAO", QVariant()}}), 0,
                 {{"valPressaoDiferencial", ""}}});
    // The design diameters in the order of the form's fields: the first ("INT"), "/", the second.
    c.push_back({"DiametrosDiferentes",
                 linha({}, Colunas{{"ROTOR_DIA_PROJ_EXT_HOR", 250.0}, {"ROTOR_DIA_PROJ_INT_HOR", 240.0}}), 0,
                 {{"valDiametroProj", "240/250"}}});
    // Equal diameters collapse into a single figure, so "250/250" must not appear.
    c.push_back({"DiametrosIguais",
                 linha({}, Colunas{{"ROTOR_DIA_PROJ_EXT_HOR", 250.0}, {"ROTOR_DIA_PROJ_INT_HOR", 250.0}}), 0,
                 {{"valDiametroProj", "250"}}});
    // This series has a wear plate in place of the two rings: the first row changes its caption
    // and the second loses its own. The value is "BRONZE", the default of the casing ring's
    // column; the rotor ring's default is "AÇO INOX", so a mix-up of the two would show.
    c.push_back({"Oxratems", linha({{"MODELO", "OXRATEMS"}}), 0,
                 {{"lblDesgaste1", "Placa de Desgaste"}, {"lblDesgaste2", ""}, {"valDesgaste1", "BRONZE"}}});
    c.push_back({"OxratemsEn", linha({{"MODELO", "OXRATEMS"}}), 2, {{"lblDesgaste1", "Wear Plate"}, {"lblDesgaste2", ""}}});
    c.push_back({"MotorMonofasico", linha({}, Colunas{}, {kAcionador}), 0,
                 {{"valMotor", "WEG / 20 cv / 2 Pólos / 160M / IP55 / 380 / Monofásico"},
                  {"valPotenciaMotor", "20"},
                  {"uniPotenciaMotor", "cv"},
                  // A weight the motor's row does not hold is no weight of 0 kg: left to choose.
                  {"valPesoMotor", "a definir"},
                  {"uniPesoMotor", ""}}});
    // An engine prints as an engine: its make and power, no poles, frame, protection, voltage or phases.
    c.push_back({"MotorDiesel",
                 linha({}, Colunas{},
                       {{"ACIONADOR", {{1, "160M"}, {2, "DIESEL/MWM"}, {4, "IP55"}, {8, "380"}, {9, "30"}, {11, "4"}}}}),
                 0, {{"valMotor", "DIESEL/MWM / 30 cv"}, {"valPotenciaMotor", "30"}}});
    // "Motor Cliente" in CA6 replaces the stored maker, so "WEG" must not print. Power and frame
    // stay, and the weight is absent instead of the "a definir" an unweighed maker's motor gets.
    c.push_back({"MotorCliente",
                 linha({}, Colunas{}, {{"ACIONADOR", {{1, "180L"}, {2, "WEG"}, {6, "Motor Cliente"}, {9, "30"}}}}), 0,
                 {{"valMotor", "CLIENTE / 30 cv / 180L"}, {"valPesoMotor", ""}, {"uniPesoMotor", ""}}});
    // The client's motor weighs the same on every line's sheet: what the row was left holding (the
    // maker's 215 kg motor chosen before on the scope page, the 0 the page shows for a motor without
    // a catalogue weight) is no weight of his: neither figure nor unit.
    for (const char* peso : {"215", "0"})
        c.push_back({"MotorClienteComPeso",
                     linha({}, Colunas{},
                           {{"ACIONADOR", {{1, "200M"}, {2, "SULMOTOR"}, {6, "MOTOR CLIENTE"}, {9, "40"}, {13, peso}}}}),
                     0, {{"valMotor", "CLIENTE / 40 cv / 200M"}, {"valPesoMotor", ""}, {"uniPesoMotor", ""}}});
    // The maker's motor whose row keeps 0 (no catalogue weight): no weight of 0 kg, left to choose.
    c.push_back({"MotorPesoZero", linha({}, Colunas{}, {{"ACIONADOR", {{2, "WEG"}, {6, "MOTOR WQB"}, {9, "20"}, {13, "0"}}}}),
                 0, {{"valPesoMotor", "a definir"}, {"uniPesoMotor", ""}}});
    // The small letters show that the mark in CA6 is matched without regard to case. "CLIENTE"
    // reads the same on the Spanish sheet.
    c.push_back({"MotorClienteEs",
                 linha({}, Colunas{}, {{"ACIONADOR", {{1, "180L"}, {6, "motor cliente"}, {9, "30"}}}}), 1,
                 {{"valMotor", "CLIENTE / 30 cv / 180L"}}});
    // The words for a line with no scope row at all. The base's text has two spaces between its
    // words and the others have one; the comparison is exact, so keep that difference. The "/"
    // between the two gauges still prints, since both gauges have a text.
    c.push_back({"SemAcionador", linha({}), 0,
                 {{"valPotenciaMotor", ""}, {"valMotor", "Não Previsto"}, {"valPesoMotor", ""}, {"valPesoBase", ""},
                  {"valPesoLuva", ""}, {"valBase", "Não  Previsto"}, {"valLuva", "Não Previsto"},
                  {"valLuvaModelo", ""}, {"valProtetor", "Não Previsto"}, {"valSelo", "Não Previsto"},
                  {"valPlano", "Não Previsto"}, {"valManometro", "Não Previsto"}, {"lblBarraManometro", "/"}}});
    c.push_back({"SemAcionadorEn", linha({}), 2, {{"valMotor", "Not Supplied"}, {"valBase", "Not  Supplied"}}});
    // A weight that is not a number prints nothing, whereas an empty one or 0 on a maker's motor
    // prints "a definir".
    c.push_back({"PesoMotorNaoNumerico", linha({}, Colunas{}, {{"ACIONADOR", {{9, "20"}, {13, "aprox. 120"}}}}), 0,
                 {{"valPesoMotor", ""}}});
    // Kind and standard are joined into one text: "E" gives "ESPECIAL", and the stored "X" adds
    // "NORMA X".
    c.push_back({"PinturaEspecial", linha({}, Colunas{{"PINTURA", "E"}, {"PINTURA_NORMA_HOR", "X"}}), 0,
                 {{"valPintura", "ESPECIAL NORMA X"}}});
    c.push_back({"PinturaEspecialEn", linha({}, Colunas{{"PINTURA", "E"}, {"PINTURA_NORMA_HOR", "X"}}), 2,
                 {{"valPintura", "SPECIAL STANDARD X"}}});
    c.push_back({"PinturaPadraoComNorma", linha({}, Colunas{{"PINTURA", "P"}, {"PINTURA_NORMA_HOR", "N-13"}}), 0,
                 {{"valPintura", "PADRÃO NORMA N-13"}}});
    // A null kind falls back to the standard painting, and with no norm stored the word "NORMA" is
    // left out too.
    c.push_back({"PinturaPadrao", linha({}, Colunas{{"PINTURA", QVariant()}}), 0, {{"valPintura", "PADRÃO"}}});
    // The default row still holds "GRAFITE" as packing material; with a mechanical seal it must
    // not print.
    c.push_back({"SeloMecanico", linha({}, Colunas{{"VEDACAO_GAXETA_HOR", "M"}}), 0,
                 {{"valVedacao", "SELO MECÂNICO"}, {"valVedacaoMaterial", ""}}});
    // "A" is the opposite of the default "H", checked in English to cover the translation of the
    // word as well.
    c.push_back({"Anti-horario", linha({{"SENTIDO_ROTACAO", "A"}}), 2, {{"valSentido", "COUNTERCLOCKWISE"}}});
    // No construction row matches this size. Numbers then print as zero in their own format,
    // "0,000" and "0", while texts are absent.
    c.push_back({"SemConstrutivos", linha({{"TAMANHO", "SEM-LINHA"}}), 0,
                 {{"valGd2", "0,000"}, {"valPesoBomba", "0"}, {"valEstagios", ""}, {"valCarcacaTipo", ""}}});
    // Without a HORIZONTAL row the page is still made: its materials and diameters are absent,
    // painting falls back to "PADRÃO", and the model still prints from the proposal line.
    c.push_back({"SemHorizontal", linha({}, std::nullopt), 0,
                 {{"valCorpo", ""}, {"valDiametroProj", ""}, {"valPintura", "PADRÃO"}, {"valModelo", "HZT"}}});
    // A base row without its kind is a base in the scope: "Incluso", never the "Não Incluso" of
    // no base; an empty weight of the maker's base is left to choose, never 0 kg; a coupling
    // without maker says "Não Previsto", its guard left out (no material, no guard row) "Não
    // Incluso", and its code without a catalogue row no weight (nor its unit).
    c.push_back({"BaseSemTipo",
                 linha({}, Colunas{},
                       {{"BASE", {{1, ""}, {2, ""}}}, {"LUVA ELASTICA", {{3, "GR-1"}, {5, ""}}, "SEM-PESO"}}),
                 0,
                 {{"valBase", "Incluso"},
                  {"valPesoBase", "a definir"},
                  {"uniPesoBase", ""},
                  {"valLuva", "Não Previsto"},
                  {"valLuvaModelo", ""},
                  {"valProtetor", "Não Incluso"},
                  {"valPesoLuva", ""},
                  {"uniPesoLuva", ""}}});
    // An item the saved scope has no row of is not included; the client's is his, in the words of
    // every page; a guard with its row and no material is included.
    c.push_back({"Manovacuometro", linha({}, Colunas{}, {{"MANOVACUOMETRO", {{1, "WIKA"}}}}), 0,
                 {{"valManometro", "Não Incluso"}, {"valManovacuometro", "WIKA"}, {"valBase", "Não Incluso"},
                  {"valLuva", "Não Incluso"}, {"valProtetor", "Não Incluso"}, {"valMotor", "Não Incluso"}}});
    // Same scope as the case before it, now in English: "Not Included" must stay distinct from the
    // "Not Supplied" of a line without scope.
    c.push_back({"ManometroEnNaoIncluso", linha({}, Colunas{}, {{"MANOVACUOMETRO", {{1, "WIKA"}}}}), 2,
                 {{"valManometro", "Not Included"}}});
    // The client's mark sits in CA6 for the coupling but in CA1 for the gauge. The coupling's mark
    // also covers its guard, although no guard row is stored.
    c.push_back({"LuvaDoCliente",
                 linha({}, Colunas{}, {{"LUVA ELASTICA", {{1, "SEM"}, {6, "CLIENTE"}, {7, "5"}}}, {"MANOMETRO", {{1, "CLIENTE"}}}}),
                 0,
                 {{"valLuva", "CLIENTE"}, {"valLuvaModelo", ""}, {"valProtetor", "CLIENTE"}, {"valManometro", "CLIENTE"}}});
    c.push_back({"ProtetorSemMaterial",
                 linha({}, Colunas{}, {{"LUVA ELASTICA", {{2, "COM"}, {5, "VULKAN"}, {6, "WQB"}}}, {"PROTETOR", {}}}), 0,
                 {{"valProtetor", "Incluso"}}});
    // A description typed in small letters prints the translation of the list's entry in capitals.
    c.push_back({"OutrosTraduzido", linha({}, Colunas{}, {{"OUTROS3", {}, {}, QStringLiteral("Filtro Y")}}), 2,
                 {{"lblOutros3", "Y-STRAINER"}, {"valOutros3", "INCLUDED"}}});
    // Fixed captions, which depend on no stored value. The weight's unit is expected as "Kg" on
    // the English sheet too.
    c.push_back({"CabecalhoEn", linha({}), 2,
                 {{"lblCliente", "CUSTOMER"}, {"lblSecao1", "1- Operating Data:"}, {"lblLiquido", "Pumped Liquid"},
                  {"lblTitulo", "DATA SHEET - HORIZONTAL PUMP"}, {"uniPesoBomba", "Kg"}}});
    return c;
}

TEST_P(FolhaDadosHorizontal, RegrasDaPaginaCasoACaso)
{
    if (!bancoDisponivel())
        return;
    // The cases share one database and one test, so a failure names its case through SCOPED_TRACE.
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        db::exec(banco.db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero});
        db::exec(banco.db(), "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNumero});
        db::exec(banco.db(), "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero});
        const relatorio::Pagina p = pagina(caso.linha, caso.idioma);
        for (const auto& [nome, texto] : caso.esperados) {
            EXPECT_EQ(p.texto(QLatin1String(nome)), QString::fromUtf8(texto)) << nome;
            // An empty text alone does not tell a blank item from a missing one, so the item
            // itself must be absent from the page.
            if (!*texto) {
                EXPECT_EQ(p.procura(QLatin1String(nome)), nullptr) << nome;
            }
        }
        if (caso.pontosLiquido > 0) {
            // A missing item ends the whole test here, leaving the remaining cases unchecked,
            // because the next two lines dereference it.
            ASSERT_NE(p.procura("valLiquido"), nullptr);
            EXPECT_EQ(p.procura("valLiquido")->fonte.pontos, caso.pontosLiquido);
            // Shrinking the font must not lose the bold type.
            EXPECT_TRUE(p.procura("valLiquido")->fonte.negrito);
        }
    }
}

// The liquids the pump takes from outside (its sealing, its cooling): a line that has none prints
// "Não Previsto" where the flow's caption stands, and no flow, pressure or unit (never "0 l/min /
// 0 kgf/cm2" for what it does not have); a line that has them prints the flow, kept in l/min, and the
// pressure, kept in kgf/cm², in the units of its proposal's standard (gpm and psi on a US sheet).
TEST_P(FolhaDadosHorizontal, LiquidosExternosSoDaLinhaQueOsTemNaUnidadeDoPadrao)
{
    if (!bancoDisponivel())
        return;
    LinhaH sem;
    sem.linha = 1;
    // The zeros have to be written out: the default row holds flows and pressures for both
    // liquids, which would otherwise print. The "N" says there is no external sealing liquid; the
    // cooling has no such mark here, just its zero flow and pressure.
    sem.horizontal = Colunas{{"VEDACAO_LIQ_EXT_HOR", "N"}, {"VEDACAO_VAZAO_HOR", 0.0}, {"VEDACAO_PRESSAO_HOR", 0.0},
                             {"LIQ_REFRIG_BOMBA_VAZAO", 0.0}, {"LIQ_REFRIG_BOMBA_PRESSAO", 0.0}};
    LinhaH com;
    com.linha = 2;
    com.horizontal = Colunas{{"VEDACAO_LIQ_EXT_HOR", "S"}, {"VEDACAO_VAZAO_HOR", 2.5}, {"VEDACAO_PRESSAO_HOR", 1.5},
                             {"LIQ_REFRIG_BOMBA_VAZAO", 4.0}, {"LIQ_REFRIG_BOMBA_PRESSAO", 2.0}};
    insereLinha(banco.db(), sem);
    insereLinha(banco.db(), com);
    // English together with the US standard, which is why the figures below have a decimal point
    // and the units gpm and psi. Pages follow the order of the requested lines: page 0 has no
    // liquids, page 1 has both.
    const relatorio::Documento doc = folha({1, 2}, 2, QStringLiteral("0"), QStringLiteral("US"));
    ASSERT_EQ(doc.paginas.size(), 2u);
    for (const char* liquido : {"LiqVedacao", "Refrigeracao"}) {
        SCOPED_TRACE(liquido);
        // Makes the item name from its pattern: "val%1Vazao" with "Refrigeracao" gives
        // "valRefrigeracaoVazao", so the same checks serve both liquids.
        const auto nome = [liquido](const char* parte) { return QString::fromLatin1(parte).arg(QLatin1String(liquido)); };
        const relatorio::Pagina& p = doc.paginas[0];
        EXPECT_EQ(p.texto(nome("val%1Vazao")), "Not Supplied");
        ASSERT_NE(p.procura(nome("val%1Vazao")), nullptr);
        // The value has been moved to the caption's place, x = 73.2 with the margin. Otherwise the
        // words would stand after a gap where the caption used to be.
        EXPECT_NEAR(p.procura(nome("val%1Vazao"))->x, 63.2 + 10, 1e-9); // where the flow's caption stands
        for (const char* parte : {"lbl%1Vazao", "uni%1Vazao", "lbl%1Pressao", "val%1Pressao", "uni%1Pressao"})
            EXPECT_EQ(p.texto(nome(parte)), "") << parte;
        const relatorio::Pagina& q = doc.paginas[1];
        EXPECT_EQ(q.texto(nome("uni%1Vazao")), "gpm");
        EXPECT_EQ(q.texto(nome("uni%1Pressao")), "psi");
    }
    const relatorio::Pagina& q = doc.paginas[1];
    // 2.5 / 3.785 = 0.660, with three decimals.
    EXPECT_EQ(q.texto("valLiqVedacaoVazao"), "0.660"); // 2,5 l/min
    // 1.5 × 14.223 = 21.335; the 2 kgf/cm² below gives 28.447 by the same factor.
    EXPECT_EQ(q.texto("valLiqVedacaoPressao"), "21.335"); // 1,5 kgf/cm²
    EXPECT_EQ(q.texto("valRefrigeracaoVazao"), "1.057"); // 4 l/min
    EXPECT_EQ(q.texto("valRefrigeracaoPressao"), "28.447"); // 2 kgf/cm²
}

// ---------------------------------------------------------------------------------------------
// Pages of several lines

// Items a TORVEGOLT page leaves blank: each row whole, its caption, values, units and separators,
// so that no unit or "/" prints alone.
const char* const kOcultos[] = {
    "lblPressaoSuccao", "valPressaoSuccao", "uniPressaoSuccao", "lblPressaoDiferencial", "valPressaoDiferencial",
    "uniPressaoDiferencial", "lblNpshRequerido", "valNpshRequerido", "uniNpshRequerido", "lblVazaoMinima",
    "valVazaoMinima", "uniVazaoMinima", "lblPressaoDescarga", "valPressaoDescarga", "uniPressaoDescarga",
    "lblNpshDisponivel", "valNpshDisponivel", "uniNpshDisponivel", "lblRendimento", "valRendimento", "uniRendimento",
    "lblGd2", "valGd2", "uniGd2",
    "lblDiametro", "lblDiametroMax", "valDiametroMax", "lblDiametroMin", "valDiametroMin", "lblDiametroProj",
    "valDiametroProj", "lblBase", "valBase", "lblLuva", "valLuva", "valLuvaModelo", "lblProtetor", "valProtetor",
    "lblPlano", "valPlano", "lblManometro", "valManometro", "lblBarraManometro", "valManovacuometro",
    "lblPesoMotor", "valPesoMotor", "lblPesoBase", "valPesoBase", "uniPesoBase", "lblPesoLuva",
    "valPesoLuva", "uniPesoLuva"};

// The rows a TORVEGOLT page keeps when the line stores their values (the materials, the external
// sealing liquid): each prints whole, a value with its caption; without values the row goes whole.
const char* const kComValores[] = {"lblDesgaste1", "valDesgaste1", "lblDesgaste2", "valDesgaste2", "lblEixo",
                                   "valEixo", "lblLuvaEixo", "valLuvaEixo", "lblLiqVedacao", "lblLiqVedacaoVazao",
                                   "valLiqVedacaoVazao", "uniLiqVedacaoVazao", "lblLiqVedacaoPressao",
                                   "valLiqVedacaoPressao", "uniLiqVedacaoPressao"};

// Items that stay on every TORVEGOLT page: the absorbed power too, the one every page of a line
// that holds one prints.
const char* const kFicam[] = {"valSelo", "lblSelo", "valMotor", "lblMotor", "valPesoBomba", "lblPesoBomba",
                              "uniPesoBomba", "valOutros1", "lblOutros1", "valPotenciaMotor", "lblPotenciaMotor",
                              "lblPotenciaConsumida", "valPotenciaConsumida", "uniPotenciaConsumida"};

TEST_P(FolhaDadosHorizontal, TorvegoltEscondeSeusItensQueVoltamNaPaginaSeguinte)
{
    if (!bancoDisponivel())
        return;
    // All three lines get the same full scope, so a difference between their pages comes from the
    // model or the HORIZONTAL values. OUTROS1 is there because kFicam expects its caption and
    // value on each page.
    const std::vector<Escopo> escopo{{"BASE", {{1, "LEVE"}, {2, "40"}}},
                                     {"LUVA ELASTICA", {{3, "GR"}, {4, "AÇO"}, {5, "ANTARES"}}, "LUVA-T1"},
                                     {"SELO MECANICO", {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}},
                                     kAcionador,
                                     {"MANOMETRO", {{1, "WIKA"}}},
                                     {"OUTROS1", {}, {}, QStringLiteral("Painel")}};
    LinhaH torvegolt;
    torvegolt.linha = 1;
    torvegolt.linhaProposta = {{"MODELO", "TORVEGOLT"}};
    torvegolt.escopo = escopo;
    // Placed between the two TORVEGOLT lines on purpose: its page shows that hidden items come
    // back, and the third that they are hidden again.
    LinhaH comum;
    comum.linha = 2;
    comum.escopo = escopo;
    // A package line that stores none of the kept rows' values.
    LinhaH vazia = torvegolt;
    vazia.linha = 3;
    // Nulls just the columns behind kComValores; the scope and the model stay those copied from
    // the first line.
    vazia.horizontal = Colunas{{"MATL_ANEL_DESGASTE_CORPO_HOR", QVariant()}, {"MATL_ANEL_DESGASTE_ROTOR_HOR", QVariant()},
                               {"MATL_EIXO_HOR", QVariant()},                {"MATL_LUVA_PROTETORA_EIXO_HOR", QVariant()},
                               {"VEDACAO_VAZAO_HOR", QVariant()},            {"VEDACAO_PRESSAO_HOR", QVariant()}};
    insereLinha(banco.db(), torvegolt);
    insereLinha(banco.db(), comum);
    insereLinha(banco.db(), vazia);
    const relatorio::Documento doc = folha({1, 2, 3});
    ASSERT_EQ(doc.paginas.size(), 3u);
    // Hidden on both TORVEGOLT pages and present on the ordinary one. Presence matters as much as
    // absence: a misspelt name in the list would pass the first and third checks but fail the
    // second.
    for (const char* n : kOcultos) {
        EXPECT_EQ(doc.paginas[0].procura(QLatin1String(n)), nullptr) << n;
        EXPECT_NE(doc.paginas[1].procura(QLatin1String(n)), nullptr) << n;
        EXPECT_EQ(doc.paginas[2].procura(QLatin1String(n)), nullptr) << n;
    }
    // Differs from the list above on page 0 alone, where the line stores the values; on page 2 it
    // stores none and the rows vanish.
    for (const char* n : kComValores) {
        EXPECT_NE(doc.paginas[0].procura(QLatin1String(n)), nullptr) << n;
        EXPECT_NE(doc.paginas[1].procura(QLatin1String(n)), nullptr) << n;
        EXPECT_EQ(doc.paginas[2].procura(QLatin1String(n)), nullptr) << n;
    }
    for (const char* n : kFicam)
        for (const relatorio::Pagina& p : doc.paginas)
            EXPECT_NE(p.procura(QLatin1String(n)), nullptr) << n;
    // The motor's weight the rows do not hold: left to choose on the full page, without a unit.
    EXPECT_EQ(doc.paginas[1].texto("valPesoMotor"), "a definir");
    // The unit is missing on the ordinary page too, because the motor's weight is not a figure
    // there. That is why uniPesoMotor is checked apart and cannot be in kOcultos.
    for (const relatorio::Pagina& p : doc.paginas)
        EXPECT_EQ(p.procura(QStringLiteral("uniPesoMotor")), nullptr);
    EXPECT_EQ(doc.paginas[0].texto("valModelo"), "TORVEGOLT");
    // Being present is not enough: the kept row must also show its own caption and the stored
    // material.
    EXPECT_EQ(doc.paginas[0].texto("lblEixo"), "Eixo da Bomba");
    EXPECT_EQ(doc.paginas[0].texto("valEixo"), "SAE 1045");
    EXPECT_EQ(doc.paginas[1].texto("lblDesgaste1"), "Anel Desgaste Corpo");
}

// A compound value prints the parts the line stores, with no empty place and no stray "/": a seal
// stored without its code, a motor without its frame.
TEST_P(FolhaDadosHorizontal, ValoresCompostosSemPartesVazias)
{
    if (!bancoDisponivel())
        return;
    LinhaH l;
    // The seal has its maker alone, without CA1, CA3 or CA4.
    l.escopo = {{"SELO MECANICO", {{2, "JOHN CRANE"}}}, kAcionador};
    // Changes the copy inside the scope, not the shared kAcionador. The frame stands in the middle
    // of the motor's text, between the poles and the protection, where an empty part would leave
    // two separators in a row.
    l.escopo.back().ca[1] = QString();
    insereLinha(banco.db(), l);
    // at() throws if there is no page, which fails the test cleanly instead of reading past the
    // vector.
    const relatorio::Pagina p = folha({1}).paginas.at(0);
    EXPECT_EQ(p.texto("valSelo"), "JOHN CRANE");
    // Covers an empty part kept between its two spaces; the check below covers one whose spaces
    // were merged.
    EXPECT_FALSE(p.texto("valMotor").contains(QStringLiteral("/  /"))) << p.texto("valMotor").toStdString();
    EXPECT_FALSE(p.texto("valMotor").contains(QStringLiteral("/ /"))) << p.texto("valMotor").toStdString();
}

TEST_P(FolhaDadosHorizontal, SegundaLinhaSemEscopoImprimeOsPadroes)
{
    if (!bancoDisponivel())
        return;
    LinhaH primeira;
    // The first page prints real values in these items, so anything it leaves behind would show on
    // the second page, whose line has no scope row.
    primeira.escopo = {kAcionador,
                       {"BASE", {{1, "DOBRADA"}, {2, "80"}}},
                       {"LUVA ELASTICA", {{5, "ANTARES"}}, "LUVA-T1"},
                       {"OUTROS1", {}, {}, QStringLiteral("Painel")}};
    LinhaH segunda;
    segunda.linha = 2;
    segunda.linhaProposta = {{"TAG", "P-102"}};
    insereLinha(banco.db(), primeira);
    insereLinha(banco.db(), segunda);
    const relatorio::Documento doc = folha({1, 2});
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[0].texto("valBase"), "DOBRADA");
    const relatorio::Pagina& p = doc.paginas[1];
    EXPECT_EQ(p.texto("valTag"), "P-102");
    EXPECT_EQ(p.texto("valItem"), "2");
    EXPECT_EQ(p.texto("valBase"), "Não  Previsto");
    EXPECT_EQ(p.texto("valLuva"), "Não Previsto");
    EXPECT_EQ(p.texto("valMotor"), "Não Previsto");
    // These have no "not supplied" words to fall back on, so they must be absent and not merely
    // empty.
    for (const char* n : {"valPotenciaMotor", "valPesoMotor", "valPesoBase", "valPesoLuva", "lblOutros1", "valOutros1"})
        EXPECT_EQ(p.procura(QLatin1String(n)), nullptr) << n;
}

TEST_P(FolhaDadosHorizontal, SoAsLinhasELinhasDeEscopoDaVersaoEscolhida)
{
    if (!bancoDisponivel())
        return;
    LinhaH v0;
    // The two versions store the same line number and differ in tag, model, casing material and
    // base, so the proposal line, the HORIZONTAL row and the scope are each checked for the right
    // version.
    v0.linhaProposta = {{"TAG", "VERSAO-0"}, {"MODELO", "OXRATEMS"}};
    v0.horizontal = Colunas{{"MATL_CORPO_HOR", "FOFO V0"}};
    v0.escopo = {{"BASE", {{1, "ESTRUTURAL"}}}};
    LinhaH v1;
    v1.versao = QStringLiteral("1");
    v1.linhaProposta = {{"TAG", "VERSAO-1"}};
    v1.horizontal = Colunas{{"MATL_CORPO_HOR", "FOFO V1"}};
    v1.escopo = {{"BASE", {{1, "LEVE"}}}};
    insereLinha(banco.db(), v0);
    insereLinha(banco.db(), v1);
    // Both versions are in the database during each pass, so a query that ignored the version
    // could not satisfy both rounds. String literals decay to const char*, giving both tuples the
    // one type the list needs.
    for (const auto& [versao, tag, corpo, base, modelo] :
         {std::tuple{"1", "VERSAO-1", "FOFO V1", "LEVE", "HZT"}, std::tuple{"0", "VERSAO-0", "FOFO V0", "ESTRUTURAL", "OXRATEMS"}}) {
        const relatorio::Documento doc = folha({1}, 0, QString::fromLatin1(versao));
        ASSERT_EQ(doc.paginas.size(), 1u);
        EXPECT_EQ(doc.paginas[0].texto("valTag"), QLatin1String(tag));
        EXPECT_EQ(doc.paginas[0].texto("valCorpo"), QLatin1String(corpo));
        EXPECT_EQ(doc.paginas[0].texto("valBase"), QLatin1String(base));
        EXPECT_EQ(doc.paginas[0].texto("valModelo"), QLatin1String(modelo));
    }
}

TEST_P(FolhaDadosHorizontal, SemLinhasNenhumaPagina)
{
    if (!bancoDisponivel())
        return;
    // An empty list is valid input and gives an empty document, not an error.
    EXPECT_TRUE(folha({}).vazio());
}

TEST_P(FolhaDadosHorizontal, DicionarioLidoUmaVezPorTrabalho)
{
    if (!bancoDisponivel())
        return;
    insereLinha(banco.db(), LinhaH{});
    // Written out instead of calling folha(), because the dictionary has to change between the
    // making of the environment and the layout.
    ContextoImpressao c;
    c.chave = {kNumero, QStringLiteral("0")};
    c.idioma = 2;
    c.familias.horizontal = {1};
    const AmbienteFolhas a = ambienteFolhas(banco.db(), c);
    relatorio::Relatorio r = folhaHorizontal(a, {1});
    // A dictionary change after the job began does not reach its pages.
    db::exec(banco.db(), "UPDATE DICIONARIO SET DIC_INGLES = ? WHERE DIC_PORTUGUES = ?",
             {QStringLiteral("CHANGED"), QStringLiteral("HORÁRIO")});
    // Passes on just the translation function of the environment, which is what this test is
    // about.
    relatorio::Opcoes o;
    o.traduz = a.traduz;
    const relatorio::Documento doc = relatorio::monta(r, o);
    ASSERT_EQ(doc.paginas.size(), 1u);
    // The default direction "H" prints as HORÁRIO and goes through the dictionary. "CHANGED" here
    // would mean the entry was read after the update.
    EXPECT_EQ(doc.paginas[0].texto("valSentido"), "CLOCKWISE");
    // Laid out again (a second pass), the captions translate from Portuguese again.
    const relatorio::Documento outra = relatorio::monta(r, o);
    EXPECT_EQ(outra.paginas[0].texto("lblSecao2"), doc.paginas[0].texto("lblSecao2"));
    // Without this, the comparison above would also pass if both passes had left the caption in
    // Portuguese.
    EXPECT_NE(doc.paginas[0].texto("lblSecao2"), "2- Materiais:");
}

TEST_P(FolhaDadosHorizontal, ErroDoBancoInterrompeAMontagem)
{
    if (!bancoDisponivel())
        return;
    insereLinha(banco.db(), LinhaH{});
    ContextoImpressao c;
    c.chave = {kNumero, QStringLiteral("0")};
    c.familias.horizontal = {1};
    const AmbienteFolhas a = ambienteFolhas(banco.db(), c);
    relatorio::Relatorio r = folhaHorizontal(a, {1});
    // Dropped after folhaHorizontal has returned, so the failure can only come up while the pages
    // are laid out. The error must reach the caller as DbError instead of giving a sheet with
    // blank values.
    db::exec(banco.db(), "DROP TABLE HORIZONTAL");
    EXPECT_THROW(relatorio::monta(r), db::DbError);
}

// Runs each test above once per backend in teste::backends(), and nomeBanco supplies the suffix
// that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaDadosHorizontal, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
