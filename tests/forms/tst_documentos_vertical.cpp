// The full data sheets of a vertical and a submersible line printed to PDF in Portuguese, Spanish
// and English: one page per line, every section filled. With VORTIGA_CAPTURAS set, each page is
// also saved there as a picture to be looked at.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "print/Relatorios.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/Insercao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

using teste::Colunas;
using teste::insere;

// Stores one proposal with two lines in a test database, builds its data sheets once per print
// language and checks the result as a page model and as a PDF file. The rows are tied together
// only by repeated values: this number and version "0" in the proposal, line and scope rows, and
// the model, size and motor codes elsewhere. The test asks for the proposal by the same number and
// version, so a value changed in one place must change in the others.
const QString kNum = QStringLiteral("TDV-1");

Colunas chave(int linha, const char* letra)
{
    return {{"NUM_PROPOSTA", kNum},
            {"VERSAO_PROPOSTA", QStringLiteral("0")},
            {"LINHA_PROPOSTA", linha},
            {"TIPO_DATASHEET", QString::fromLatin1(letra)}};
}

// Takes the first list by value, so the caller's copy stays as it was, and appends the second
// after it. Duplicates are not looked for: a column named in both lists would end up in the result
// twice.
Colunas com(Colunas a, const Colunas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds one scope item to a line: the line's key, then the item type, then any detail columns. The
// type passes through fromLatin1, so it must stay plain ASCII in this UTF-8 source ("SUCCAO", not
// "SUCÇÃO"); accented text belongs in the detail columns, which use QStringLiteral.
void escopo(const QSqlDatabase& d, int linha, const char* letra, const char* tipo, const Colunas& cs = {})
{
    insere(d, "ACESSORIO_LIN_PROPOSTA",
           com(com(chave(linha, letra), {{"ACESSORIO_PARA_BOMBA", QString::fromLatin1(tipo)}}), cs));
}

// A proposal with a vertical line (1) and a submersible alternative line (2), every section filled.
void preparaProposta(const QSqlDatabase& d)
{
    insere(d, "PROPOSTA",
           {{"NUM_PROPOSTA", kNum}, {"VERSAO_PROPOSTA", QStringLiteral("0")},
            {"NOME_FANTASIA", QStringLiteral("SANEAMENTO CENTRAL")}, {"STATUS", QStringLiteral("RE")},
            {"NUM_SOLICITACAO_CLIENTE", QStringLiteral("RFQ-2024/118")}, {"MOEDA", QStringLiteral("R$")},
            {"NOME_PADRAO_UNITARIO", QStringLiteral("SI")}});
    insere(d, "CONSTRUTIVOS",
           {{"MODELO", QStringLiteral("VTURB")}, {"TAMANHO", QStringLiteral("300-4")}, {"NUM_ESTAGIOS_CON", 4},
            {"GD2", 2.345}});
    insere(d, "CONSTRUTIVOS",
           {{"MODELO", QStringLiteral("BSUB")}, {"TAMANHO", QStringLiteral("100-250")}, {"NUM_ESTAGIOS_CON", 1},
            {"LARGURA_SOLIDOS", 76}, {"SUBMERGENCIA_MIN", 650}, {"CARCACA_TIPO", QStringLiteral("BIPARTIDA RADIALMENTE")},
            {"CARCACA_MONTAGEM", QStringLiteral("MÓVEL")}, {"ROTOR_TIPO_CON", QStringLiteral("VORTEX")},
            {"ROTOR_ENTRADA", QStringLiteral("SIMPLES")}, {"ROTOR_FLUXO_CON", QStringLiteral("RADIAL")},
            {"DIAM_ROTOR_INTERNO_MAX", 265}, {"DIAM_ROTOR_INTERNO_MIN", 200},
            {"MANCAIS_TIPO", QStringLiteral("ROLAMENTOS")}, {"MANCAIS_LUBRIFICACAO", QStringLiteral("GRAXA")}});

    // The figures agree with those of the VERTICAIS row that follows: the total head of 62.5 less
    // the column and strainer loss of 1.8 gives its nominal head of 60.7. Keep them in step when
    // changing one.
    insere(d, "LINHA_PROPOSTA",
           com(chave(1, "V"),
               {{"TIPO_SELECAO", QStringLiteral("A")}, {"MODELO", QStringLiteral("VTURB")},
                {"TAMANHO", QStringLiteral("300-4")}, {"QTD_BOMBAS", 2}, {"TAG", QStringLiteral("P-4101 A/B")},
                {"LIQUIDO_BOMBEAR", QStringLiteral("ÁGUA BRUTA")}, {"SOLIDO_SUSPENSAO", 50},
                {"TEMPERATURA_OPERACAO", 25}, {"DENSIDADE", 1}, {"VISCOSIDADE", 1}, {"VAZAO_NOMINAL", 850},
                {"ALTURA_MANOMETRICA_TOTAL", 62.5}, {"NPSH_DISPONIVEL", 9}, {"NPSH_REQUERIDO", 5.2},
                {"ROTACAO_NOMINAL", 1780}, {"RENDIMENTO_NOMINAL", 82}, {"PERDA_COLUNA_CRIVO", 1.8},
                {"AMT_SHUTOFF", 88}}));
    // The total absorbed power is the sum of the two before it: 180.5 for the pump end plus 2.1
    // lost in the bearings gives 182.6.
    insere(d, "VERTICAIS",
           com(chave(1, "V"),
               {{"DIA_ROTOR_PROJ_EXT_VER", 300}, {"DIA_ROTOR_PROJ_VER", 280}, {"POTENCIA_ABSORVIDA_BOMBEADOR", 180.5},
                {"POTENCIA_DISSIP_MANCAIS_VER", 2.1}, {"ALTURA_MANOM_NOMINAL", 60.7}, {"POTENCIA_ABSORVIDA_TOTAL", 182.6},
                {"SUBMERGENCIA_MIN_VER", 900}, {"FLANGE_SUC_DIA_VER", QStringLiteral("14\"")},
                {"FLANGE_SUC_NORMA_VER", QStringLiteral("ANSI B16.5")}, {"FLANGE_SUC_CLASS_VER", QStringLiteral("150#")},
                {"FLANGE_SUC_POSICAO_VER", QStringLiteral("AXIAL")}, {"FLANGE_DESC_DIA_VER", QStringLiteral("12\"")},
                {"FLANGE_DESC_NORMA_VER", QStringLiteral("ANSI B16.5")}, {"FLANGE_DESC_CLASS_VER", QStringLiteral("150#")},
                {"FLANGE_DESC_POSICAO_VER", QStringLiteral("LATERAL")}, {"DIA_TUBO_COL_VER", 300},
                {"COMPRIM_BOMBEADOR_VER", 1850}, {"NUM_MANCAIS_COL_VER", 3}, {"TUBO_SUP_COMPR_VER", 1500},
                {"COMPRIM_CRIVO_SUC_VER", 600}, {"TOTAL_HASTE_COMPR_VER", 7400}, {"PESO_TOTAL_VER", 2850},
                {"TUBOS_COL_COMPR", QStringLiteral("2 x 3000 mm")},
                {"BOMBA_TIPO_VER", QStringLiteral("VERTICAL TIPO TURBINA")},
                {"ACIONAMENTO_VER", QStringLiteral("MOTOR ELÉTRICO VERTICAL COM EIXO OCO")},
                {"ROTOR_TIPO_VER", QStringLiteral("Fechado")}, {"ROTOR_FLUXO_VER", QStringLiteral("Misto")},
                {"MANC_COL_LUBRIF_VER", QStringLiteral("PELO PRÓPRIO LÍQUIDO BOMBEADO")},
                {"MANC_ESCORA_LUBRIF_VER", QStringLiteral("Óleo")}, {"MANC_ESCORA_REFRIG_VER", QStringLiteral("SEM")},
                {"EIXO_ACOPLADOS_VER", QStringLiteral("ACOPLADOS COM LUVAS ROSQUEADAS")},
                {"EIXO_TUBO_VER", QStringLiteral("COM")}, {"BOCA_DESC_VER", QStringLiteral("ACIMA DA PLACA BASE")},
                {"VEDACAO_VER", QStringLiteral("GAXETA DE AMIANTO")},
                {"VEDACAO_LIQUIDO_VER", QStringLiteral("SEM INJEÇÃO DE LÍQUIDO EXTERNO")},
                {"CONEXAO_AUX_VER_AGUA", QStringLiteral("SIM")}, {"CONEXAO_AUX_VER_DRENO", QStringLiteral("NÃO")},
                {"CONEXAO_AUX_VER_LUB", QStringLiteral("SIM")}, {"CONEXAO_AUX_VER_MANOMETRO", QStringLiteral("SIM")},
                {"SENTIDO_ROTAC_VER", QStringLiteral("A")}, {"COD_COMBINACAO_VER", QStringLiteral("C-12")},
                {"MATL_CORPO_VER", QStringLiteral("FERRO FUNDIDO")}, {"MATL_EIXO_VER", QStringLiteral("AISI 420")},
                {"MATL_ANEL_DESG_CORPO_VER", QStringLiteral("BRONZE")}, {"MATL_ROTOR_VER", QStringLiteral("BRONZE")},
                {"MATL_LUVA_VER", QStringLiteral("AISI 304")}, {"MATL_ANEL_DESG_ROTOR_VER", QStringLiteral("BRONZE")}}));
    // These types are stored with nothing but key and type. MOTOR and OUTROS1 come after the loop
    // because they also carry a detail column.
    for (const char* tipo : {"ANEL FUNDACAO", "BOMBA DE GRAXA", "COLUNA", "CONE DE ENTRADA", "CRIVO DE SUCCAO",
                             "DESENHOS", "DISP. LUB. AGUA", "LANTERNA", "LUBRIF. PARA OLEO", "LUVA ELASTICA",
                             "MANIFOLD", "MANOMETRO", "PINTURA", "PROTETOR", "SUPMONTAGEM", "TESTES E ENSAIOS",
                             "TRILHO FUNDACAO", "TUBO DE ELEVACAO", "BASE"})
        escopo(d, 1, "V", tipo);
    escopo(d, 1, "V", "MOTOR", {{"CA2", QStringLiteral("200")}});
    // The test compares this sentence with the first entry of its expected texts, and the other
    // two entries are its translations, so a new wording here means changing all three there.
    escopo(d, 1, "V", "OUTROS1", {{"DESCRICAO", QStringLiteral("Placa de identificação em aço inox")}});

    insere(d, "LINHA_PROPOSTA",
           com(chave(2, "B"),
               {{"TIPO_SELECAO", QStringLiteral("A")}, {"TIPO_LINHA_PROPOSTA", QStringLiteral("A")},
                {"LINHA_REF_ALTERN", 1}, {"MODELO", QStringLiteral("BSUB")}, {"TAMANHO", QStringLiteral("100-250")},
                {"QTD_BOMBAS", 1}, {"TAG", QStringLiteral("B-220")}, {"LIQUIDO_BOMBEAR", QStringLiteral("ESGOTO")},
                {"TEMPERATURA_OPERACAO", 30}, {"DENSIDADE", 1.02}, {"VISCOSIDADE", 1.1}, {"VAZAO_NOMINAL", 120},
                {"ALTURA_MANOMETRICA_TOTAL", 18.5}, {"ROTACAO_NOMINAL", 1750}, {"RENDIMENTO_NOMINAL", 68},
                {"POTENCIA_ABSORVIDA_NOMINAL", 12.34}, {"AMT_SHUTOFF", 26}, {"FREQUENCIA", QStringLiteral("60")}}));
    insere(d, "SUBMERSIVEL",
           com(chave(2, "B"),
               {{"NUM_POLOS", QStringLiteral("4")}, {"TENSAO_OPERACAO", QStringLiteral("380T")},
                {"TIPO_PARTIDA", QStringLiteral("ESTRELA-TRIÂNGULO")}, {"FLANGE_BOMBA_DIAM_SUBVEL", QStringLiteral("4\"")},
                {"FLANGE_BOMBA_NORMA_SUBVEL", QStringLiteral("ANSI B16.1")}, {"FLANGE_BOMBA_CLASSE_SUBVEL", QStringLiteral("125#")},
                {"FLANGE_CURVA_DIAM_SUBVEL", QStringLiteral("4\"")}, {"FLANGE_CURVA_NORMA_SUBVEL", QStringLiteral("ANSI B16.1")},
                {"FLANGE_CURVA_CLASSE_SUBVEL", QStringLiteral("125#")}, {"FLANGE_CURVA_POSICAO_SUBVEL", QStringLiteral("VERTICAL")},
                {"ROTOR_PROJETO_SUBVEL", 240}, {"VEDACAO_SUPERIOR_SUBVEL", QStringLiteral("RETENTOR")},
                {"VEDACAO_INFERIOR_SUBVEL", QStringLiteral("SELO MECÂNICO AÇO/CARVÃO")},
                {"MATL_CORPO_SUBVEL", QStringLiteral("FERRO FUNDIDO")}, {"MATL_ROTOR_BOMBA_SUBVEL", QStringLiteral("FERRO NODULAR")},
                {"MATL_EIXO_SUBVEL", QStringLiteral("AISI 420")}, {"MATL_ANEL_DESG_CORPO_SUBVEL", QStringLiteral("BRONZE")},
                {"MATL_ANEL_DESG_ROTOR_SUBVEL", QStringLiteral("BRONZE")},
                {"MATL_LUVA_PROT_EIXO_SUBVEL", QStringLiteral("AISI 304")}, {"PINTURA_SUBVEL", QStringLiteral("E")}}));
    // The motor is found by values, not by the line's key: MSV-15 appears here, in ACESSORIOS and
    // in the line's MOTOR scope item, and the voltage 380T is also that of the SUBMERSIVEL row.
    // The ratings are text with a decimal comma, as in "22,4".
    insere(d, "MOTOR_SUBMERSIVEL",
           {{"CODIGO_MOTOR", QStringLiteral("MSV-15")}, {"TENSAO_OPERACAO", QStringLiteral("380T")},
            {"LIGACAO", QStringLiteral("ESTRELA")}, {"CORRENTE_NOMINAL_100", QStringLiteral("22,4")},
            {"EFICIENCIA_100", QStringLiteral("89")}, {"FATOR_POTENCIA_100", QStringLiteral("0,85")}});
    insere(d, "ACESSORIOS", {{"COD_SYMIX", QStringLiteral("MSV-15")}, {"ACESSORIO_PESO", 245}});
    escopo(d, 2, "B", "MOTOR",
           {{"CODIGO_SYMIX", QStringLiteral("MSV-15")}, {"CA2", QStringLiteral("380/660")}, {"CA3", QStringLiteral("15")},
            {"CA4", QStringLiteral("380")}, {"CA6", QStringLiteral("DKN 150-4")}, {"CA8", QStringLiteral("IP68")},
            {"CA9", QStringLiteral("F")}, {"CA10", QStringLiteral("3")}});
    escopo(d, 2, "B", "KIT", {{"CA2", QStringLiteral("MÓVEL")}});
    escopo(d, 2, "B", "CABO", {{"CA2", QStringLiteral("20")}, {"CA3", QStringLiteral("4 x 6 mm²")}});
    escopo(d, 2, "B", "CABO CONTROLE");
    escopo(d, 2, "B", "CORRENTE", {{"CA2", QStringLiteral("6 m")}});
    escopo(d, 2, "B", "MANGUEIRA", {{"CA2", QStringLiteral("20")}});
    escopo(d, 2, "B", "CHAVE DE PARTIDA",
           {{"CA3", QStringLiteral("20")}, {"CA4", QStringLiteral("380")}, {"CA5", QStringLiteral("28")}});
    escopo(d, 2, "B", "CHAVE BOIA", {{"CA3", QStringLiteral("2 pontos")}, {"CA5", QStringLiteral("NA")}});
    escopo(d, 2, "B", "SENSOR TERMICO");
    escopo(d, 2, "B", "SENSOR DE UMIDADE");
    escopo(d, 2, "B", "OUTROS1", {{"DESCRICAO", QStringLiteral("Testes e Ensaios")}});
}

} // namespace

class TstDocumentosVertical : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;

private slots:
    // Runs once, before the first language, so the three runs share the same rows. A check that
    // changed them would alter what the following languages see.
    void initTestCase()
    {
        banco = std::make_unique<teste::BancoTeste>();
        preparaProposta(banco->db());
    }

    void cleanupTestCase() { banco.reset(); }

    // Qt Test pairs this with the test by the _data suffix and runs the test once per row. The
    // number is both the print language and the index into the expected texts, so a further
    // language also needs an entry there; the tag ends up in the picture names.
    void folhasEmPdfNosTresIdiomas_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("pt") << 0;
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }

    void folhasEmPdfNosTresIdiomas()
    {
        QFETCH(int, idioma);
        ContextoImpressao c = contextoDaProposta(banco->db(), {kNum, QStringLiteral("0")}, quint8(idioma), 1);
        QCOMPARE(c.familias.vertical, std::vector<int>{1});
        QCOMPARE(c.familias.submersivel, std::vector<int>{2});
        const relatorio::Documento doc = folhasDeDados(banco->db(), c, &impressao::medidorImpressao());
        // Checked before the pages are indexed: a failed QCOMPARE leaves the test function, so the
        // lines below never reach a page that is not there.
        QCOMPARE(int(doc.paginas.size()), 2);
        QCOMPARE(doc.paginas[0].relatorio, QStringLiteral("DSheet_VP"));
        QCOMPARE(doc.paginas[1].relatorio, QStringLiteral("DSheet_BP"));
        // The free item typed as a sentence prints in the print language, as the dictionary holds
        // its words in capitals.
        const char* const placa[] = {"Placa de identificação em aço inox", "PLACA DE IDENTIFICACIÓN EN ACERO INOXIDABLE",
                                     "STAINLESS STEEL NAMEPLATE"};
        // In Portuguese the sentence keeps the case it was typed in, while the translations come
        // out in capitals. For the row "es", idioma is 1 and the second text is expected. The
        // literals hold accents, hence fromUtf8.
        QCOMPARE(doc.paginas[0].texto(QStringLiteral("qrlAce14")), QString::fromUtf8(placa[idioma]));

        // Nothing is printed outside the printable area of the sheet.
        for (const relatorio::Pagina& p : doc.paginas)
            for (const relatorio::ItemPosto& i : p.itens) {
                // The left and top limits are 10; an item beyond them is named in the failure
                // message.
                QVERIFY2(i.x >= 10 && i.y >= 10, qPrintable(i.nome));
                // The far edge counts, not just the origin: an item at x 150 with width 50 ends at
                // 200 and passes, with width 51 it ends at 201 and fails.
                QVERIFY2(i.x + i.largura <= 200.5 && i.y + i.altura <= 287, qPrintable(i.nome));
            }

        // Declared before the QFile below, so the file is closed first and the folder can then be
        // removed with its contents.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("folhas.pdf"));
        QVERIFY(impressao::salvaDocumentoPdf(pdf, doc));
        QVERIFY(QFile::exists(pdf));
        // A successful save must leave no file with the ".parcial" suffix next to the finished
        // one.
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Counts the page objects in the raw file. The lookahead skips the "/Type /Pages" node of
        // the page tree, which would otherwise make the count 3. Latin-1 turns each byte into one
        // character, so binary streams cannot upset the decoding. The count relies on the page
        // dictionaries being written uncompressed.
        QCOMPARE(int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")))),
                 2);

        // Unset and empty are treated alike: no pictures are made and the test ends here.
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            // In the order of the pages checked above, the vertical sheet first. The Spanish run,
            // for example, writes folha_vertical_es.png and folha_submersivel_es.png, so the
            // languages do not overwrite each other.
            const char* nomes[] = {"vertical", "submersivel"};
            for (int i = 0; i < 2; ++i)
                QVERIFY(impressao::renderizaPagina(doc, i, 110)
                            .save(QDir(pasta).filePath(QStringLiteral("folha_%1_%2.png")
                                                           .arg(QLatin1String(nomes[i]))
                                                           .arg(QLatin1String(QTest::currentDataTag())))));
        }
    }
};

// Creates the application object before the test object, which drawing text in Qt needs. The
// include after it brings in the moc code, required because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TstDocumentosVertical)
#include "tst_documentos_vertical.moc"
