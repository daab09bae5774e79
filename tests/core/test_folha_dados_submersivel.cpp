// The printed data sheet of submersible pump lines: the driver data of the line's motor row and of
// the motor catalogue at the line's operating voltage, the list of twelve scope items with the
// texts each kind builds, the set's weight and the reduced page of the FENDRIX model. On SQLite
// and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"
#include "support/Vizinhos.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

using teste::Colunas;
using teste::insere;

// Every seeded row and the key that imprime hands to the sheet carry this number, so a row
// inserted under another number would belong to a different proposal.
const QString kNumero = QStringLiteral("TB-1");

// Runs each test once per database backend. SetUp seeds the proposal, two pump models and one
// motor. A test then adds its own rows through linha, submersivel, escopo and motor, all joined by
// proposal, version and line number, and only afterwards calls imprime, which reads them back and
// lays out the pages. The fixture holds no state but the database, so a test may insert more rows
// and print again.
class FolhaDadosSubmersivel : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // A plain return from SetUp does not keep GoogleTest from running the test body, which is
        // why each test repeats this check before it touches the database.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // The helpers insert under version 1 by default and imprime prints version 1, so version 0
        // exists here as a proposal without any lines.
        for (const char* versao : {"0", "1"})
            insere(d, "PROPOSTA",
                   {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", QString::fromLatin1(versao)},
                    {"NOME_FANTASIA", QStringLiteral("Saneamento Sul")}, {"STATUS", QStringLiteral("RE")},
                    {"NUM_SOLICITACAO_CLIENTE", QStringLiteral("CT-9")}, {"MOEDA", QStringLiteral("R$")},
                    {"NOME_PADRAO_UNITARIO", QStringLiteral("SI")}});
        // Both models share the size and all construction values, so a difference between their
        // pages can come only from the model name. The size has to stay equal to the TAMANHO that
        // linha writes. The values return on the page as "40" for the solids, "600" for the
        // submergence and "250" for the largest impeller.
        for (const char* modelo : {"BTESTE", "TORVEGOLT FENDRIX"})
            insere(d, "CONSTRUTIVOS",
                   {{"MODELO", QString::fromLatin1(modelo)}, {"TAMANHO", QStringLiteral("80-2")},
                    {"NUM_ESTAGIOS_CON", 1}, {"LARGURA_SOLIDOS", 40}, {"SUBMERGENCIA_MIN", 600},
                    {"CARCACA_TIPO", QStringLiteral("BIPARTIDA RADIALMENTE")}, {"ROTOR_TIPO_CON", QStringLiteral("PÁ ÚNICA")},
                    {"DIAM_ROTOR_INTERNO_MAX", 250}, {"DIAM_ROTOR_INTERNO_MIN", 180}});
        // The motor at two voltages, and its catalogue weight.
        insere(d, "MOTOR_SUBMERSIVEL",
               {{"CODIGO_MOTOR", QStringLiteral("MS-T1")}, {"TENSAO_OPERACAO", QStringLiteral("380T")},
                {"LIGACAO", QStringLiteral("ESTRELA")}, {"CORRENTE_NOMINAL_100", QStringLiteral("14,2")},
                {"EFICIENCIA_100", QStringLiteral("88")}, {"FATOR_POTENCIA_100", QStringLiteral("0,84")}});
        // Same motor code as the row above, with a different value in each electrical column. A
        // lookup that ignored the voltage and took this row would print "TRIÂNGULO" and "40" where
        // the tests expect "ESTRELA" and "14,2".
        insere(d, "MOTOR_SUBMERSIVEL",
               {{"CODIGO_MOTOR", QStringLiteral("MS-T1")}, {"TENSAO_OPERACAO", QStringLiteral("220M")},
                {"LIGACAO", QStringLiteral("TRIÂNGULO")}, {"CORRENTE_NOMINAL_100", QStringLiteral("40")},
                {"EFICIENCIA_100", QStringLiteral("80")}, {"FATOR_POTENCIA_100", QStringLiteral("0,75")}});
        // The weight is held under the motor's code alone, without a voltage, so it can print even
        // for a line whose voltage is unknown. It appears as "95,5" in valPeso.
        insere(d, "ACESSORIOS", {{"COD_SYMIX", QStringLiteral("MS-T1")}, {"ACESSORIO_PESO", 95.5}});
    }

    // Adds line n with the defaults a printable line needs. The caller's columns are appended, not
    // merged, so only MODELO may be overridden; passing another default column, such as TAG or
    // TAMANHO, would put it in the list twice.
    void linha(int n, const Colunas& colunas = {}, const QString& versao = QStringLiteral("1"))
    {
        Colunas cs{{"NUM_PROPOSTA", kNumero},
                   {"VERSAO_PROPOSTA", versao},
                   {"LINHA_PROPOSTA", n},
                   {"TIPO_DATASHEET", QStringLiteral("B")},
                   {"TIPO_SELECAO", QStringLiteral("A")},
                   {"TAMANHO", QStringLiteral("80-2")},
                   {"QTD_BOMBAS", 1},
                   {"TAG", QStringLiteral("B-201")}};
        bool temModelo = false;
        // The default model is added only when the caller names none, because a second MODELO
        // entry would not replace the first.
        for (const auto& c : colunas)
            temModelo = temModelo || c.first == QLatin1String("MODELO");
        if (!temModelo)
            cs.push_back({"MODELO", QStringLiteral("BTESTE")});
        for (const auto& c : colunas)
            cs.push_back(c);
        insere(banco.db(), "LINHA_PROPOSTA", cs);
    }

    // Adds the family row of line n, which holds the operating voltage that selects the motor's
    // catalogue data. It shares the number, version, line and letter B with the row from linha. A
    // test leaves this call out to get a line whose voltage is unknown.
    void submersivel(int n, const Colunas& colunas, const QString& versao = QStringLiteral("1"))
    {
        Colunas cs{{"NUM_PROPOSTA", kNumero},
                   {"VERSAO_PROPOSTA", versao},
                   {"LINHA_PROPOSTA", n},
                   {"TIPO_DATASHEET", QStringLiteral("B")}};
        for (const auto& c : colunas)
            cs.push_back(c);
        insere(banco.db(), "SUBMERSIVEL", cs);
    }

    // Adds one scope row to line n; a line may have many. The kind in `tipo` decides which of the
    // CA columns or DESCRICAO make up its printed text. The letter defaults to the B that linha
    // writes, and a row under any other letter does not count as the line's.
    void escopo(int n, const QString& tipo, const Colunas& colunas = {}, const QString& versao = QStringLiteral("1"),
                const QString& letra = QStringLiteral("B"))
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

    // The motor row of line `n`: code MS-T1, winding, power, voltage, model, protection,
    // insulation and phases.
    void motor(int n, const QString& ca3 = QStringLiteral("7.5"))
    {
        // The code joins this row to both MOTOR_SUBMERSIVEL and ACESSORIOS. The voltage in CA4,
        // 440, differs on purpose from the 380T the tests give the line, so a page shows which of
        // the two it printed. The power is stored with a decimal point, "7.5", and prints as "7,5"
        // in Portuguese.
        escopo(n, QStringLiteral("MOTOR"),
               {{"CODIGO_SYMIX", QStringLiteral("MS-T1")}, {"CA2", QStringLiteral("380/660")}, {"CA3", ca3},
                {"CA4", QStringLiteral("440")}, {"CA6", QStringLiteral("DKN 75-4")}, {"CA8", QStringLiteral("IP68")},
                {"CA9", QStringLiteral("F")}, {"CA10", QStringLiteral("3")}});
    }

    // Prints the given lines of version 1 as one document, with one page per line in the order of
    // `linhas`, which lets the tests pair pages with lines by index. The tests use language 0 for
    // Portuguese, 1 for Spanish and 2 for English. The database is read on each call, so rows
    // added between two calls show up in the second.
    relatorio::Documento imprime(const std::vector<int>& linhas, quint8 idioma = 0)
    {
        ContextoImpressao c;
        c.chave = {kNumero, QStringLiteral("1")};
        c.idioma = idioma;
        // These units reach the page as they stand: "mca" beside the shutoff head and "cv" beside
        // the absorbed power. The starter's text in the scope list does not follow them, as it
        // prints "CV" in capitals.
        c.unidades.q = QStringLiteral("m³/h");
        c.unidades.h = QStringLiteral("mca");
        c.unidades.pe = QStringLiteral("kgf/dm³");
        c.unidades.p = QStringLiteral("cv");
        c.moeda = QStringLiteral("R$");
        const AmbienteFolhas a = ambienteFolhas(banco.db(), c);
        relatorio::Relatorio r = folhaSubmersivel(a, linhas);
        return relatorio::monta(r, a.opcoes());
    }

    // Looks up the English text of an exact Portuguese entry in the database under test. The
    // fixture does not fill this table, so expectations built on it follow the dictionary's
    // wording instead of repeating it. An expectation is only as strong as the entry found, which
    // is why some tests first check that the result is not empty.
    QString ingles(const QString& pt) const
    {
        return db::text(db::first(banco.db(), "SELECT DIC_INGLES FROM DICIONARIO WHERE DIC_PORTUGUES = ?", {pt}),
                        QStringLiteral("DIC_INGLES"));
    }

    // Built in its deferred form so that nothing is opened before SetUp has checked that the
    // backend is available and passed its parameter to abre.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// Gives the item name of a scope list cell, counted from 1 and padded to two digits: 1 gives
// "qrlAceB01" and 14 gives "qrlAceB14".
QString lista(int i)
{
    return QStringLiteral("qrlAceB%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Gives each kind a line of its own, so its text must land in the first cell of its own page
// whatever the key order of the kinds would be.
TEST_P(FolhaDadosSubmersivel, TextoDeCadaTipoDaLista)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* tipo;
        Colunas colunas;
        const char* texto;
    };
    // The float switch case also pins what is left out: its CA4, "x", must not print, and
    // "Inferior" and "NA" are no figures, so they stand without "V" and "A". The cable's "4 mm²"
    // already holds its unit and prints as stored. The OUTROS kinds have no fixed wording and
    // print their DESCRICAO.
    const std::vector<Caso> casos{
        {"CHAVE DE PARTIDA", {{"CA3", "10"}, {"CA4", "380"}, {"CA5", "15"}}, "Chave de Partida 10 CV 380 V 15 A"},
        {"MANGUEIRA", {{"CA2", "20"}}, "Mangueira 20 m"},
        {"KIT", {{"CA2", "FIXA"}}, "Kit para Instalação FIXA"},
        {"CABO", {{"CA2", "10"}, {"CA3", "4 mm²"}}, "Cabo Força 10 m 4 mm²"},
        {"CABO CONTROLE", {}, "Cabo Controle"},
        // The chain (not an electric current, which "Corrente" alone would read in another language).
        {"CORRENTE", {{"CA2", "5"}}, "Corrente de Içamento 5 m"},
        {"CHAVE BOIA", {{"CA3", "Inferior"}, {"CA4", "x"}, {"CA5", "NA"}}, "Chave Bóia Inferior NA"},
        {"SENSOR NIVEL OLEO", {}, "Sensor de Nível de Óleo"},
        {"SENSOR DE UMIDADE", {}, "Sensor de Umidade"},
        {"SENSOR TERMICO", {}, "Sensor Térmico"},
        {"DESENHOS", {}, "Jogo de Desenhos"},
        {"TESTES E ENSAIOS", {}, "Testes e Ensaios"},
        {"OUTROS1", {{"DESCRICAO", "Suporte de içamento"}}, "Suporte de içamento"},
        {"OUTROS2", {{"DESCRICAO", "Grade"}}, "Grade"},
    };
    // One line per kind, each with a row of a kind the list leaves out.
    std::vector<int> linhas;
    // Line numbers start at 1 and page indexes at 0, so case i is line i + 1 and page i.
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const int n = int(i) + 1;
        linha(n);
        escopo(n, QString::fromLatin1(casos[i].tipo), casos[i].colunas);
        // A kind the list must skip. If it were printed it would take one of the first two cells,
        // and either the text check on the first or the absence check on the second would fail.
        escopo(n, QStringLiteral("BOMBA"));
        linhas.push_back(n);
    }
    const relatorio::Documento doc = imprime(linhas);
    // Has to stop the test on a mismatch, because the loop below indexes the pages by case.
    ASSERT_EQ(doc.paginas.size(), casos.size());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].tipo);
        EXPECT_EQ(doc.paginas[i].texto("qrlAceB01"), QString::fromUtf8(casos[i].texto));
        EXPECT_EQ(doc.paginas[i].procura("qrlAceB02"), nullptr);
    }
}

// A unit prints only beside a figure: an operating voltage kept as a code ("460T") or a winding
// kept as a text ("TRIFÁSICO 6 PONTAS", "THREE-PHASE 6 LEADS" in English) prints without "V"; a
// voltage and a winding that are figures print with it. In the list, each figure of a scope row
// prints with its unit (a cable's length in metres, a float switch's voltage and current).
TEST_P(FolhaDadosSubmersivel, UnidadeSoAoLadoDeUmaFigura)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("460T")}});
    escopo(1, QStringLiteral("MOTOR"), {{"CA2", QStringLiteral("TRIFÁSICO 6 PONTAS")}});
    escopo(1, QStringLiteral("CABO"), {{"CA2", QStringLiteral("15")}});
    // Unlike the "Inferior" and "NA" of the previous test, both columns hold figures here, so the
    // same kind prints them as "220 V" and "5 A".
    escopo(1, QStringLiteral("CHAVE BOIA"), {{"CA3", QStringLiteral("220")}, {"CA5", QStringLiteral("5")}});
    linha(2);
    submersivel(2, {{"TENSAO_OPERACAO", QStringLiteral("380")}});
    // Two voltages joined by a slash still count as a figure, so this winding keeps its "V"
    // although it is not a single number.
    escopo(2, QStringLiteral("MOTOR"), {{"CA2", QStringLiteral("380/660")}});
    const relatorio::Documento doc = imprime({1, 2}, 2);
    ASSERT_EQ(doc.paginas.size(), 2u);
    const relatorio::Pagina& texto = doc.paginas[0];
    EXPECT_EQ(texto.texto("valTensao"), "460T");
    EXPECT_EQ(texto.texto("valEnrolamento"), ingles(QStringLiteral("TRIFÁSICO 6 PONTAS")));
    // A null result means the unit is not on the page at all, which is stricter than finding it
    // with an empty text.
    EXPECT_EQ(texto.procura("uniTensao"), nullptr);
    EXPECT_EQ(texto.procura("uniEnrolamento"), nullptr);
    EXPECT_EQ(texto.texto(lista(1)), ingles(QStringLiteral("Cabo Força")) + " 15 m");
    EXPECT_EQ(texto.texto(lista(2)), ingles(QStringLiteral("Chave Bóia")) + " 220 V 5 A");
    const relatorio::Pagina& figuras = doc.paginas[1];
    EXPECT_EQ(figuras.texto("uniTensao"), "V");
    EXPECT_EQ(figuras.texto("uniEnrolamento"), "V");
}

// Checks the list in two steps: first the order, texts and positions of fourteen rows over two
// columns, then that rows under other letters change none of it.
TEST_P(FolhaDadosSubmersivel, ListaNaOrdemDaChaveSegueNaSegundaColunaAposDoze)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // Every kind the list prints, stored out of order: twelve in the first column, in key order,
    // the other two in the second. Rows of another letter (left from an earlier family of the
    // line) are not the line's: no price holds them and the list does not print them.
    const char* tipos[] = {"TESTES E ENSAIOS", "CABO", "SENSOR TERMICO", "CHAVE BOIA", "KIT", "OUTROS2",
                           "CABO CONTROLE", "DESENHOS", "CHAVE DE PARTIDA", "SENSOR DE UMIDADE", "CORRENTE",
                           "MANGUEIRA", "SENSOR NIVEL OLEO", "OUTROS1"};
    // Each kind gets the same four CA values and its own name in lower case as description, so the
    // expected text shows which columns the kind reads. The float switch, for example, takes CA3
    // and CA5 and prints "3 V 5 A", while OUTROS1 prints "outros1".
    for (const char* t : tipos)
        escopo(1, QString::fromLatin1(t),
               {{"DESCRICAO", QString::fromLatin1(t).toLower()}, {"CA2", QStringLiteral("2")},
                {"CA3", QStringLiteral("3")}, {"CA4", QStringLiteral("4")}, {"CA5", QStringLiteral("5")}});
    // The order is that of the stored kind, not of the printed text. "SENSOR DE UMIDADE" comes
    // before "SENSOR NIVEL OLEO", so "Sensor de Umidade" precedes "Sensor de Nível de Óleo", which
    // sorting by the printed text would reverse. In the same way "Cabo Força" comes before "Cabo
    // Controle".
    QStringList esperado{"Cabo Força 2 m 3",     "Cabo Controle",     "Chave Bóia 3 V 5 A",
                         "Chave de Partida 3 CV 4 V 5 A", "Corrente de Içamento 2 m", "Jogo de Desenhos",
                         "Kit para Instalação 2", "Mangueira 2 m",    "outros1",
                         "outros2",              "Sensor de Umidade", "Sensor de Nível de Óleo",
                         "Sensor Térmico",       "Testes e Ensaios"};
    {
        const relatorio::Documento doc = imprime({1});
        ASSERT_EQ(doc.paginas.size(), 1u);
        const relatorio::Pagina& p = doc.paginas[0];
        // The rows are not evenly spaced, with steps from 4.3 to 4.9, so each height is listed.
        // The check adds 10 to each, and the second column starts again at the first height: the
        // thirteenth item has i = 12, so i % 12 = 0 and it must stand at x 105.5, y 211.7.
        const double ys[] = {201.7, 206.4, 211.0, 215.6, 220.3, 224.9, 229.5, 234.2, 238.8, 243.1, 248.0, 252.3};
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(lista(i + 1).toStdString());
            const relatorio::ItemPosto* it = p.procura(lista(i + 1));
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->texto, esperado[i]);
            EXPECT_NEAR(it->x, i < 12 ? 14.6 : 105.5, 1e-9);
            EXPECT_NEAR(it->y, ys[i % 12] + 10, 1e-9);
        }
        EXPECT_EQ(p.procura(lista(15)), nullptr);
    }
    // The letters run from C (i = 1) to M (i = 11). The kind is OUTROS1, which the line also has
    // under letter B, so the letter alone tells these rows from one that prints.
    for (int i = 1; i <= 11; ++i)
        escopo(1, QStringLiteral("OUTROS1"), {{"DESCRICAO", QStringLiteral("extra %1").arg(i)}},
               QStringLiteral("1"), QString(QLatin1Char(char('B' + i))));
    const relatorio::Documento doc = imprime({1});
    const relatorio::Pagina& p = doc.paginas[0];
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(p.texto(lista(i + 1)), esperado[i]) << i;
    EXPECT_EQ(p.procura(lista(15)), nullptr);
    // Searches all texts of the page, so a row of another letter would be found outside the list
    // cells too.
    for (int i = 1; i <= 11; ++i)
        EXPECT_FALSE(p.textos().contains(QStringLiteral("extra %1").arg(i))) << i;
}

// Follows one line through all its sources: absorbed power, frequency and liquid from the line,
// voltage, poles and starting method from the family row, power, model and classes from the motor
// row, and winding connection, current, efficiency and power factor from the catalogue row for
// 380T.
TEST_P(FolhaDadosSubmersivel, DadosDoMotorPelaTensaoDaLinha)
{
    if (!bancoDisponivel())
        return;
    linha(1, {{"POTENCIA_ABSORVIDA_NOMINAL", 5.25}, {"AMT_SHUTOFF", 30}, {"FREQUENCIA", QStringLiteral("60")},
              {"LIQUIDO_BOMBEAR", QStringLiteral("ESGOTO")}, {"DENSIDADE", 1.02}});
    // "380T" must match the TENSAO_OPERACAO of the first catalogue row exactly for its data to
    // print. The paint code "E" prints as "Especial".
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("380T")}, {"NUM_POLOS", QStringLiteral("4")},
                    {"TIPO_PARTIDA", QStringLiteral("ESTRELA-TRIÂNGULO")}, {"PINTURA_SUBVEL", QStringLiteral("E")},
                    {"MATL_EIXO_SUBVEL", QStringLiteral("AISI 420")}, {"ROTOR_PROJETO_SUBVEL", 230}});
    motor(1);
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    struct Caso {
        const char* nome;
        const char* texto;
        double x, y;
    };
    // Each entry holds an item name, its text and its position. The motor's model prints in two
    // places and its power in two, so both copies are checked. The numbers show the page's
    // formats: 5.25 gives "5,25", while the shutoff head of 30 gets two decimals, "30,00".
    const Caso casos[] = {
        {"valModeloMotor", "DKN 75-4", 164.5, 58.6},
        {"valTipoDkn", "DKN 75-4", 161.8, 71.8},
        {"valPotNominal", "7,5", 161.8, 76.1},
        {"valMotorRecomendado", "7,5", 71.8, 118.9},
        {"valNumPolos", "4", 161.8, 80.4},
        {"valNumFases", "3", 161.8, 84.7},
        {"valFrequencia", "60", 161.8, 89.0},
        {"valTensao", "380T", 161.8, 93.0},
        {"valEnrolamento", "380/660", 161.8, 97.3},
        {"valLigacao", "ESTRELA", 161.8, 101.6},
        {"valCorrente", "14,2", 161.8, 105.9},
        {"valRendimento100", "88", 161.8, 110.2},
        {"valFatorPotencia", "0,84", 161.8, 114.5},
        {"valClasseIsolacao", "F", 161.8, 118.9},
        {"valClasseProtecao", "IP68", 161.8, 123.1},
        {"valTipoPartida", "ESTRELA-TRIÂNGULO", 161.8, 127.1},
        {"valPotConsumida", "5,25", 71.8, 114.5},
        {"valAmtShutoff", "30,00", 71.8, 123.1},
        {"uniAmtShutoff", "mca", 94.3, 123.1},
        {"valPesoEspecifico", "1,02", 71.8, 84.7},
        {"valLiquido", "ESGOTO", 71.8, 71.8},
        {"valDiamSolidos", "40", 71.8, 76.1},
        {"valSubmergencia", "600", 71.8, 101.6},
        {"MATL_EIXO_SUBVEL", "AISI 420", 54.6, 148.2},
        {"ROTOR_PROJETO_SUBVEL", "230", 153.9, 182.3},
        {"DIAM_ROTOR_INTERNO_MAX", "250", 87.4, 182.3},
        {"valPintura", "Especial", 72.8, 199.8},
        {"lblBocalBomba", "Bocal de Descarga(Bomba)", 13.6, 164.8},
        {"lblVedacaoSuperior", "Vedação Superior do Eixo", 13.6, 191.2},
        {"valPeso", "95,5", 105.5, 270.9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const relatorio::ItemPosto* it = p.procura(QString::fromLatin1(c.nome));
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->texto, QString::fromUtf8(c.texto));
        EXPECT_NEAR(it->x, c.x, 1e-9);
        EXPECT_NEAR(it->y, c.y, 1e-9);
    }
    // The loop above has already ended the test if valPeso or valModeloMotor is missing, so their
    // pointers can be used here without another check.
    EXPECT_EQ(p.procura("valPeso")->alinhamento, relatorio::Alinhamento::Direita);
    EXPECT_TRUE(p.procura("valPeso")->fonte.negrito);
    EXPECT_EQ(p.procura("valModeloMotor")->fonte, relatorio::fonte(10, true));
    EXPECT_EQ(p.procura("valModelo")->fonte, relatorio::fonte(10));
    EXPECT_EQ(p.procura("lblSecao2")->fonte, relatorio::fonte(12, true, false, true));
}

// Both discharge nozzles print on their own rows with diameter, norm, class and position: the
// pump's (FLANGE_BOMBA_*) under "Bocal de Descarga(Bomba)", the bend's (FLANGE_CURVA_*) under
// "Bocal de Descarga(Curva)", each position in the column of "Posição".
TEST_P(FolhaDadosSubmersivel, CadaBocalComSuaPosicao)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // The two nozzles differ in all four columns, so a value printed on the other nozzle's row
    // cannot go unnoticed.
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("380T")},
                    {"FLANGE_BOMBA_DIAM_SUBVEL", QStringLiteral("100")},
                    {"FLANGE_BOMBA_NORMA_SUBVEL", QStringLiteral("ANSI")},
                    {"FLANGE_BOMBA_CLASSE_SUBVEL", QStringLiteral("150#")},
                    {"FLANGE_BOMBA_POSICAO_SUBVEL", QStringLiteral("Horiz. a Direita")},
                    {"FLANGE_CURVA_DIAM_SUBVEL", QStringLiteral("80")},
                    {"FLANGE_CURVA_NORMA_SUBVEL", QStringLiteral("DIN")},
                    {"FLANGE_CURVA_CLASSE_SUBVEL", QStringLiteral("PN10")},
                    {"FLANGE_CURVA_POSICAO_SUBVEL", QStringLiteral("Vertical")}});
    const relatorio::Documento doc = imprime({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    // The entries of `valores` follow the order diameter, norm, class, position, and the loop
    // builds `nomes` in that same order to pair them by index.
    struct Caso {
        const char* legenda;
        const char* diametro;
        const char* norma;
        const char* classe;
        const char* posicao;
        const char* valores[4];
    };
    const Caso casos[] = {
        {"lblBocalBomba", "FLANGE_BOMBA_DIAM_SUBVEL", "FLANGE_BOMBA_NORMA_SUBVEL", "FLANGE_BOMBA_CLASSE_SUBVEL",
         "FLANGE_BOMBA_POSICAO_SUBVEL", {"100", "ANSI", "150#", "Horiz. a Direita"}},
        {"lblBocalCurva", "FLANGE_CURVA_DIAM_SUBVEL", "FLANGE_CURVA_NORMA_SUBVEL", "FLANGE_CURVA_CLASSE_SUBVEL",
         "FLANGE_CURVA_POSICAO_SUBVEL", {"80", "DIN", "PN10", "Vertical"}},
    };
    // The bend's position sets the column for both nozzles. For the bend itself the comparison is
    // trivially true; what it tests is that the pump's position stands at the same x.
    const relatorio::ItemPosto* colunaPosicao = p.procura(QStringLiteral("FLANGE_CURVA_POSICAO_SUBVEL"));
    ASSERT_NE(colunaPosicao, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.legenda);
        const relatorio::ItemPosto* legenda = p.procura(QString::fromLatin1(c.legenda));
        ASSERT_NE(legenda, nullptr);
        const char* nomes[] = {c.diametro, c.norma, c.classe, c.posicao};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(nomes[i]);
            const relatorio::ItemPosto* it = p.procura(QString::fromLatin1(nomes[i]));
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->texto, QString::fromUtf8(c.valores[i]));
            // Each value must share the height of its own caption, which ties it to the right
            // nozzle without fixing a number for the row.
            EXPECT_NEAR(it->y, legenda->y, 1e-9);
        }
        EXPECT_NEAR(p.procura(QString::fromLatin1(c.posicao))->x, colunaPosicao->x, 1e-9);
    }
}

// The reduced page is printed first and the full one second in the same document, so hiding items
// for one line must not carry over to the next.
TEST_P(FolhaDadosSubmersivel, ModeloFendrixImprimeAPaginaReduzidaEAProximaVoltaInteira)
{
    if (!bancoDisponivel())
        return;
    for (int n : {1, 2}) {
        linha(n, {{"MODELO", n == 1 ? QStringLiteral("TORVEGOLT FENDRIX") : QStringLiteral("BTESTE")},
                  {"RENDIMENTO_NOMINAL", 70}, {"POTENCIA_ABSORVIDA_NOMINAL", 5}});
        // Both lines get the same data, and the hidden fields are filled. An item with no value
        // can be missing from any page, so without these values its absence from the reduced page
        // would prove nothing.
        submersivel(n, {{"TENSAO_OPERACAO", QStringLiteral("380T")}, {"NUM_POLOS", QStringLiteral("4")},
                        {"TIPO_PARTIDA", QStringLiteral("DIRETA")}, {"MATL_EIXO_SUBVEL", QStringLiteral("AISI 420")},
                        {"MATL_ANEL_DESG_CORPO_SUBVEL", QStringLiteral("BRONZE")},
                        {"MATL_ANEL_DESG_ROTOR_SUBVEL", QStringLiteral("BRONZE")},
                        {"MATL_LUVA_PROT_EIXO_SUBVEL", QStringLiteral("AISI 304")},
                        {"FLANGE_BOMBA_DIAM_SUBVEL", QStringLiteral("4\"")},
                        {"FLANGE_BOMBA_NORMA_SUBVEL", QStringLiteral("ANSI")},
                        {"FLANGE_BOMBA_CLASSE_SUBVEL", QStringLiteral("125#")},
                        {"FLANGE_BOMBA_POSICAO_SUBVEL", QStringLiteral("Vertical")},
                        {"FLANGE_CURVA_DIAM_SUBVEL", QStringLiteral("6\"")},
                        {"FLANGE_CURVA_NORMA_SUBVEL", QStringLiteral("DIN")},
                        {"FLANGE_CURVA_CLASSE_SUBVEL", QStringLiteral("PN10")},
                        {"FLANGE_CURVA_POSICAO_SUBVEL", QStringLiteral("Horiz. a Direita")},
                        {"VEDACAO_INFERIOR_SUBVEL", QStringLiteral("RETENTOR")}});
        motor(n);
    }
    const relatorio::Documento doc = imprime({1, 2});
    ASSERT_EQ(doc.paginas.size(), 2u);
    const relatorio::Pagina& reduzida = doc.paginas[0];
    const relatorio::Pagina& inteira = doc.paginas[1];
    const char* ocultos[] = {
        "valModeloMotor",   "lblRendimento",     "valRendimento",      "uniRendimento",
        "lblTipoDkn",         "valTipoDkn",
        "lblNumPolos",      "valNumPolos",       "lblEnrolamento",     "valEnrolamento",
        "uniEnrolamento",   "lblLigacao",        "valLigacao",         "lblCorrente",
        "valCorrente",      "uniCorrente",       "lblRendimento100",   "valRendimento100",
        "uniRendimento100", "lblFatorPotencia",  "valFatorPotencia",   "lblClasseIsolacao",
        "valClasseIsolacao", "lblClasseProtecao", "valClasseProtecao", "lblTipoPartida",
        "valTipoPartida",   "lblAnelCorpo",      "MATL_ANEL_DESG_CORPO_SUBVEL", "lblAnelRotor",
        "MATL_ANEL_DESG_ROTOR_SUBVEL", "lblEixoBomba", "MATL_EIXO_SUBVEL", "lblLuvaProtetora",
        "MATL_LUVA_PROT_EIXO_SUBVEL", "lblBocalCurva", "FLANGE_CURVA_DIAM_SUBVEL", "FLANGE_CURVA_NORMA_SUBVEL",
        "FLANGE_CURVA_CLASSE_SUBVEL", "FLANGE_CURVA_POSICAO_SUBVEL", "lblNormaCurva", "lblVedacaoInferior",
        "VEDACAO_INFERIOR_SUBVEL",
    };
    for (const char* nome : ocultos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(reduzida.procura(QString::fromLatin1(nome)), nullptr);
        // The full page must have each item that the reduced page lacks. This also catches a
        // misspelt name in the list, which the null check alone would accept.
        EXPECT_NE(inteira.procura(QString::fromLatin1(nome)), nullptr);
    }
    // The voltage of the reduced page is the motor row's; the power unit stays.
    EXPECT_EQ(reduzida.texto("valTensao"), "440");
    // With the same rows behind both pages, the full one takes the voltage from the family row,
    // and the reduced one takes CA4 of the motor row.
    EXPECT_EQ(inteira.texto("valTensao"), "380T");
    // The absorbed power the line holds, with its caption and the standard's power unit, as every
    // page of the line prints it.
    EXPECT_EQ(reduzida.texto("lblPotConsumida"), inteira.texto("lblPotConsumida"));
    // The equality that follows would also hold if both pages printed nothing, so the value is
    // first required not to be empty.
    EXPECT_FALSE(reduzida.texto("valPotConsumida").isEmpty());
    EXPECT_EQ(reduzida.texto("valPotConsumida"), inteira.texto("valPotConsumida"));
    EXPECT_EQ(reduzida.texto("uniPotConsumida"), "cv");
    // A package set's one discharge nozzle is the pump's, printed under the one caption.
    EXPECT_EQ(reduzida.texto("lblBocalBomba"), "Bocal de Descarga");
    EXPECT_EQ(reduzida.texto("FLANGE_BOMBA_DIAM_SUBVEL"), inteira.texto("FLANGE_BOMBA_DIAM_SUBVEL"));
    EXPECT_FALSE(reduzida.texto("FLANGE_BOMBA_DIAM_SUBVEL").isEmpty());
    EXPECT_EQ(reduzida.texto("FLANGE_BOMBA_POSICAO_SUBVEL"), "Vertical");
    EXPECT_EQ(reduzida.texto("lblVedacaoSuperior"), "Vedação");
    EXPECT_EQ(inteira.texto("lblBocalBomba"), "Bocal de Descarga(Bomba)");
    EXPECT_EQ(inteira.texto("lblBocalCurva"), "Bocal de Descarga(Curva)");
    EXPECT_EQ(inteira.texto("lblVedacaoSuperior"), "Vedação Superior do Eixo");
    EXPECT_EQ(inteira.texto("valModeloMotor"), "DKN 75-4");
}

TEST_P(FolhaDadosSubmersivel, SemMotorOuSemLinhaDaFamilia)
{
    if (!bancoDisponivel())
        return;
    // One combination of motor row and power text with what the page must then show. When `motor`
    // is false, `ca3` is not used.
    struct Caso {
        const char* nome;
        bool motor;          // the line has a motor row
        const char* ca3;     // its power
        const char* potencia; // nullptr: nothing printed
        bool dadosEletricos; // the catalogue data at the line's voltage print
    };
    // The power need not be a number: "sete" prints as it is stored. A decimal comma is accepted
    // and kept, and an empty power leaves out both items that show it, while the other motor data
    // still print.
    const Caso casos[] = {
        {"sem linha de motor", false, "", nullptr, false},
        {"potência que não é número", true, "sete", "sete", true},
        {"potência vazia", true, "", nullptr, true},
        {"potência com vírgula", true, "12,5", "12,5", true},
    };
    int n = 0;
    std::vector<int> linhas;
    for (const Caso& c : casos) {
        linha(++n);
        submersivel(n, {{"TENSAO_OPERACAO", QStringLiteral("380T")}});
        if (c.motor)
            motor(n, QString::fromUtf8(c.ca3));
        linhas.push_back(n);
    }
    // A line without its SUBMERSIVEL row: the voltage is unknown, so no catalogue data.
    linha(++n);
    // The mirror of the first case, which has a voltage but no motor; this line has a motor but no
    // voltage. Either gap is enough to leave out the catalogue data.
    motor(n);
    linhas.push_back(n);

    const relatorio::Documento doc = imprime(linhas);
    ASSERT_EQ(doc.paginas.size(), linhas.size());
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nome);
        const relatorio::Pagina& p = doc.paginas[i];
        for (const char* nome : {"valPotNominal", "valMotorRecomendado"}) {
            if (c.potencia)
                EXPECT_EQ(p.texto(nome), QString::fromUtf8(c.potencia));
            else
                EXPECT_EQ(p.procura(nome), nullptr);
        }
        EXPECT_EQ(p.texto("valLigacao"), c.dadosEletricos ? "ESTRELA" : "");
        // The weight depends on the motor row alone, so it also prints on the last page, where the
        // voltage is unknown.
        EXPECT_EQ(p.texto("valPeso"), c.motor ? "95,5" : "");
        EXPECT_EQ(p.texto("valTensao"), "380T");
    }
    const relatorio::Pagina& semFamilia = doc.paginas.back();
    EXPECT_EQ(semFamilia.procura("valTensao"), nullptr);
    EXPECT_EQ(semFamilia.procura("valLigacao"), nullptr);
    EXPECT_EQ(semFamilia.procura("valNumPolos"), nullptr);
    // Without a family row there is no paint code, and the page falls back to "Padrão" instead of
    // leaving the item out.
    EXPECT_EQ(semFamilia.texto("valPintura"), "Padrão");
    EXPECT_EQ(semFamilia.texto("valTipoDkn"), "DKN 75-4");
    EXPECT_EQ(semFamilia.texto("valPeso"), "95,5");
}

TEST_P(FolhaDadosSubmersivel, ValoresTraduzidosNaListaENaPagina)
{
    if (!bancoDisponivel())
        return;
    linha(1, {{"LIQUIDO_BOMBEAR", QStringLiteral("Coluna")}});
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("380T")}, {"MATL_CORPO_SUBVEL", QStringLiteral("Coluna")}});
    // A free description is translated too when its text is a dictionary entry. The row is
    // inserted first but sorts after CHAVE DE PARTIDA, CORRENTE and MANGUEIRA, so it is expected
    // in the fourth cell.
    escopo(1, QStringLiteral("OUTROS1"), {{"DESCRICAO", QStringLiteral("Testes e Ensaios")}});
    escopo(1, QStringLiteral("MANGUEIRA"), {{"CA2", QStringLiteral("20")}});
    escopo(1, QStringLiteral("CHAVE DE PARTIDA"),
           {{"CA3", QStringLiteral("10")}, {"CA4", QStringLiteral("380")}, {"CA5", QStringLiteral("15")}});
    escopo(1, QStringLiteral("CORRENTE"), {{"CA2", QStringLiteral("5")}});
    const relatorio::Documento doc = imprime({1}, 2);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    // An empty translation would reduce the expected hose text to " 20 m" and the expected test
    // text to nothing, so both entries must exist before the comparisons mean anything.
    ASSERT_NE(ingles("Mangueira"), "");
    ASSERT_NE(ingles("Testes e Ensaios"), "");
    EXPECT_EQ(p.texto("qrlAceB01"), ingles("Chave de Partida") + " 10 CV 380 V 15 A");
    // Written out instead of looked up, which pins the lifting chain wording itself and not
    // whatever the dictionary returns.
    EXPECT_EQ(p.texto("qrlAceB02"), "Lifting Chain 5 m");
    EXPECT_EQ(p.texto("qrlAceB03"), ingles("Mangueira") + " 20 m");
    EXPECT_EQ(p.texto("qrlAceB04"), ingles("Testes e Ensaios"));
    EXPECT_EQ(p.texto("valLiquido"), ingles("Coluna"));
    EXPECT_EQ(p.texto("MATL_CORPO_SUBVEL"), ingles("Coluna"));
    EXPECT_EQ(p.texto("valPintura"), ingles("Padrão"));
    EXPECT_EQ(p.texto("qrlTitulo"), ingles("FOLHA DE DADOS - BOMBA SUBMERSÍVEL"));
    EXPECT_EQ(p.texto("ROTOR_TIPO_CON"), ingles("PÁ ÚNICA"));
    // If the dictionary gave the Portuguese text back, the line above would pass on an
    // untranslated page; this check rules that out.
    EXPECT_NE(p.texto("ROTOR_TIPO_CON"), "PÁ ÚNICA");
    // "Projeto:" under the impeller's diameters is the design diameter.
    EXPECT_EQ(p.texto("lblProjeto"), "Design:");
}

// The motor's electrical data, stored as texts with a decimal comma ("14,2", "0,84"), print in the
// page's number format beside the numbers the sheet formats: a decimal point on an English page.
TEST_P(FolhaDadosSubmersivel, NumerosGuardadosComoTextoNoFormatoDaPagina)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("380T")}});
    motor(1);
    const struct {
        quint8 idioma;
        const char *corrente, *fator, *potencia;
    } casos[] = {{0, "14,2", "0,84", "7,5"}, {1, "14,2", "0,84", "7,5"}, {2, "14.2", "0.84", "7.5"}};
    // The rows stay the same and only the language changes. The stored forms are mixed, a comma in
    // the catalogue's "14,2" and a point in the motor row's "7.5", yet both must come out in the
    // page's format. The efficiency, 88, has no decimals and reads the same in all three.
    for (const auto& c : casos) {
        // The page is copied by value because the document returned by imprime is a temporary that
        // ends with this statement; a reference into it would dangle.
        const relatorio::Pagina p = imprime({1}, c.idioma).paginas.at(0);
        // The language is cast to int for the message, since a quint8 would be streamed as a
        // character and not as a number.
        EXPECT_EQ(p.texto("valCorrente"), QString::fromLatin1(c.corrente)) << int(c.idioma);
        EXPECT_EQ(p.texto("valFatorPotencia"), QString::fromLatin1(c.fator)) << int(c.idioma);
        EXPECT_EQ(p.texto("valPotNominal"), QString::fromLatin1(c.potencia)) << int(c.idioma);
        EXPECT_EQ(p.texto("valRendimento100"), "88") << int(c.idioma);
    }
}

// Long values on a Spanish and an English page: each ends before its unit, the next value or its
// frame (set smaller where needed), measured as printed.
TEST_P(FolhaDadosSubmersivel, ValoresLongosNaoInvademVizinhosEmEspanholEIngles)
{
    if (!bancoDisponivel())
        return;
    const QString longo = QStringLiteral("AÇO INOX DUPLEX ASTM A890 GR4A");
    linha(1, {{"LIQUIDO_BOMBEAR", QStringLiteral("ÁGUA BRUTA COM SÓLIDOS EM SUSPENSÃO, AREIA E FIBRAS VEGETAIS")},
              {"VAZAO_NOMINAL", 123456.789},
              {"ALTURA_MANOMETRICA_TOTAL", 98765.4321},
              {"TEMPERATURA_OPERACAO", 123456.25},
              {"ROTACAO_NOMINAL", 1234567.5},
              {"FREQUENCIA", QStringLiteral("60")}});
    // Each value as long as its column takes.
    submersivel(1, {{"TENSAO_OPERACAO", QStringLiteral("380/660VTR")},
                    {"TIPO_PARTIDA", QStringLiteral("SOFT-STARTER C/ BYPASS INTERNO")},
                    {"MATL_CORPO_SUBVEL", longo},
                    {"MATL_ROTOR_BOMBA_SUBVEL", longo},
                    {"MATL_EIXO_SUBVEL", longo},
                    {"MATL_LUVA_PROT_EIXO_SUBVEL", longo},
                    {"FLANGE_BOMBA_NORMA_SUBVEL", QStringLiteral("ANSI B16.5 CL150 RF")},
                    {"VEDACAO_SUPERIOR_SUBVEL", QStringLiteral("SELO MECÂNICO DUPLO CARBETO DE SILÍCIO")}});
    // Inserted directly and not through motor(), whose short values would not fill their columns;
    // only the power can be changed there.
    escopo(1, QStringLiteral("MOTOR"),
           {{"CODIGO_SYMIX", QStringLiteral("MS-T1")}, {"CA2", QStringLiteral("380/660/440/760 V")},
            {"CA3", QStringLiteral("12345.5")}, {"CA6", QStringLiteral("DKN 75-4 ALTO RENDIMENTO IE3 PREMIUM")},
            {"CA8", QStringLiteral("IP68 SUBMERSÍVEL 50 M")}, {"CA9", QStringLiteral("F (155 °C) COM SENSORES")},
            {"CA10", QStringLiteral("3 (TRIFÁSICO)")}});
    for (quint8 idioma : {quint8(1), quint8(2)}) {
        const relatorio::Documento doc = imprime({1}, idioma);
        ASSERT_EQ(doc.paginas.size(), 1u);
        // Holds one entry for each text that runs into a neighbour, so an empty list is the pass
        // and the joined entries become the failure message.
        const QStringList faltas = teste::textosQueInvadem(doc.paginas[0]);
        EXPECT_TRUE(faltas.isEmpty()) << int(idioma) << ": " << faltas.join(QStringLiteral("\n")).toStdString();
        // The value is whole: set smaller, and broken at words where even that is not enough.
        const relatorio::ItemPosto* tipo = doc.paginas[0].procura(QStringLiteral("valTipoDkn"));
        ASSERT_NE(tipo, nullptr);
        // Line breaks are turned back into spaces on a copy, so a value broken at words still
        // compares equal to the stored one, while a shortened value does not.
        EXPECT_EQ(QString(tipo->texto).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QStringLiteral("DKN 75-4 ALTO RENDIMENTO IE3 PREMIUM"));
        EXPECT_LT(tipo->fonte.pontos, 10.0);
        const relatorio::ItemPosto* liquido = doc.paginas[0].procura(QStringLiteral("valLiquido"));
        ASSERT_NE(liquido, nullptr);
        EXPECT_FALSE(liquido->texto.isEmpty());
    }
}

// TEST_P bodies run only through this instantiation, once for each entry of backends(); nomeBanco
// supplies the suffix that tells the runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaDadosSubmersivel, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
