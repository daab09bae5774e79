// The print road of the one-page sheets of manual lines: Cancel prints nothing and says nothing,
// a good job says so, a line without a sheet says why; "Datasheet Proposta" prints the manual
// lines after the full sheets in one job. Each of the six sheets is printed to PDF (and, with
// VORTIGA_CAPTURAS, to PNG), one family in Portuguese, Spanish and English.
#include "db/Sql.h"
#include "documents/Estradas.h"
#include "documents/FolhaManual.h"
#include "documents/FolhasDados.h"
#include "proposals/Acessorios.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using documentos::ChaveProposta;

namespace {

// Number and version form the key of the proposal, of its lines, their family rows and their
// accessories, and the tests print with the same pair; a row written under another pair would
// belong to another proposal.
const QString kNumero = QStringLiteral("MF950");
const QString kVersao = QStringLiteral("0");
// Compared whole, as the only element of the message list, so a second message after a good print
// fails the test as much as a wrong text does.
const QString kEnviada = QStringLiteral("Folha de Dados enviada à impressora.");

// Names, marks and values are collected in one pass over the map, so the n-th mark always binds
// the n-th column. Only the values are bound; table and column names go into the SQL text itself
// and have to be plain literals from this file.
void insere(const QSqlDatabase& d, const QString& tabela, const QVariantMap& colunas)
{
    QStringList nomes, marcas;
    QVariantList valores;
    // QVariantMap iterates in key order, not in the order written: {"TAG": x, "MODELO": y} gives
    // "MODELO, TAG", "?, ?" and the values y, x.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        marcas << QStringLiteral("?");
        valores << it.value();
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(", "), marcas.join(", ")), valores);
}

void acessorio(const QSqlDatabase& d, int n, const QString& letra, const char* chave,
               std::initializer_list<std::pair<int, const char*>> cas = {})
{
    Reg_Aces r;
    Inic_Reg_Aces(r);
    r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
    // Each pair is a column index and its text: {3, "5"} sets ca(3) to "5". The literals hold
    // accents, hence the UTF-8 conversion.
    for (const auto& [i, t] : cas)
        r.ca(i) = QString::fromUtf8(t);
    Insere_Reg_Aces(d, r, ChaveLinha{kNumero, kVersao, n, letra});
}

// A manual line of every sheet: 1 H, 2 D (by name), 3 F, 4 B, 5 E (by name), 6 S; 7 from the
// selection.
void insereLinhas(const QSqlDatabase& d)
{
    teste::PropostaDeTeste p;
    p.numero = kNumero;
    p.moeda = QStringLiteral("US$");
    p.coordenador = QStringLiteral("101");
    p.insere(d);
    // Runs after the insert because an UPDATE that finds no row changes nothing and reports no
    // error.
    db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = 'RFQ-77/2031' WHERE NUM_PROPOSTA = ?", {kNumero});
    struct L {
        int n;
        const char *letra, *modelo, *tamanho;
        double rotacao;
        const char* tabela;
    };
    const L linhas[] = {
        {1, "H", "OXRAGOLT", "40-250", 3500, "HORIZONTAL"},
        {2, "B", "TORVEGOLT FENDRIX", "TF-40", 1750, "SUBMERSIVEL"},
        {3, "F", "WQB-BORBOLETA", "DN100", 0, "HORIZONTAL"},
        {4, "B", "WQB-DRENO", "D65-140", 1750, "SUBMERSIVEL"},
        {5, "H", "OXRAPOLDEN", "65-250", 1800, "HORIZONTAL"},
        {6, "S", "WQB-SUB", "6S17-10", 3500, "SUBMERSA"},
    };
    for (const L& l : linhas) {
        insere(d, "LINHA_PROPOSTA",
               {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", kVersao}, {"LINHA_PROPOSTA", l.n},
                {"TIPO_DATASHEET", l.letra}, {"TIPO_SELECAO", "S"}, {"MODELO", l.modelo}, {"TAMANHO", l.tamanho},
                {"QTD_BOMBAS", 2}, {"VALOR_UNIT_LIN_PROPOSTA", 1234.5}, {"ROTACAO_NOMINAL", l.rotacao},
                {"FREQUENCIA", "60"}, {"LIQUIDO_BOMBEAR", "ÁGUA LIMPA"}, {"VAZAO_NOMINAL", 25.0},
                {"ALTURA_MANOMETRICA_TOTAL", 80.0}, {"NPSH_REQUERIDO", 3.5}, {"RENDIMENTO_NOMINAL", 56.0},
                {"TEMPERATURA_OPERACAO", 25.0}, {"PESO_ESPECIFICO", 1.0}, {"VISCOSIDADE", 1.0},
                {"POTENCIA_ABSORVIDA_NOMINAL", 12.5}, {"MOTOR_RECOMENDADO", 15.0}, {"SOLIDO_SUSPENSAO", 10.0},
                {"SENTIDO_ROTACAO", "H"}, {"TAG", QStringLiteral("P-10%1").arg(l.n)},
                {"OBS1", "Linha de demonstração"}, {"OBS10", l.n == 3 ? "DN100 LUG" : ""}, {"COMB_MATLS", "FF"}});
        // The family row repeats the four key columns of the line just inserted, which is what
        // ties the two rows together.
        QVariantMap f{{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", kVersao}, {"LINHA_PROPOSTA", l.n},
                      {"TIPO_DATASHEET", l.letra}};
        // Wrapped in QLatin1String to compare the characters; == between two const char* would
        // compare addresses.
        if (QLatin1String(l.tabela) == QLatin1String("HORIZONTAL")) {
            f.insert("MATL_CORPO_HOR", "FERRO FUNDIDO");
            f.insert("MATL_ROTOR_HOR", "BRONZE");
            f.insert("MATL_EIXO_HOR", "AÇO 1045");
            f.insert("FLANGE_SUCCAO_DIAM_HOR", "4\"");
            f.insert("FLANGE_SUCCAO_NORMA_HOR", "ANSI B16.1");
            f.insert("FLANGE_SUCCAO_CLASSE_HOR", "125#");
            f.insert("FLANGE_SUCCAO_POSICAO_HOR", "Topo");
            f.insert("ROTOR_DIA_PROJ_EXT_HOR", 250.0);
            f.insert("ROTOR_DIA_PROJ_INT_HOR", 230.0);
            // Only the valve carries "LUG", here and in OBS10 of its line; the pumps that share
            // this table leave the column unset.
            if (l.n == 3)
                f.insert("GAXETA_MAT_HOR", "LUG");
        } else if (QLatin1String(l.tabela) == QLatin1String("SUBMERSIVEL")) {
            f.insert("MATL_CORPO_SUBVEL", "FERRO FUNDIDO");
            f.insert("ROTOR_DIA_SUBVEL", 134.0);
            f.insert("ROTOR_PROJETO_SUBVEL", 128.0);
            f.insert("VEDACAO_SUPERIOR_SUBVEL", "selo mecânico aço/carvão");
        } else {
            f.insert("DIAM_ROTOR_PROJETO", 99.0);
            f.insert("DIAM_ROTOR_EXT_SUBSA", 99.0);
            f.insert("MATL_CORPO_BOMBA_SUBSA", "AÇO INOX");
        }
        insere(d, QLatin1String(l.tabela), f);
    }
    acessorio(d, 1, "H", "BOMBA");
    acessorio(d, 1, "H", "ACIONADOR", {{1, "132M"}, {2, "WEG"}, {3, "B3"}, {4, "IP55"}, {7, "F"}, {8, "380"}, {15, "PADRÃO"}});
    acessorio(d, 1, "H", "BASE", {{1, "BASE DE AÇO"}});
    acessorio(d, 1, "H", "SELO MECANICO", {{2, "JOHN"}, {4, "11"}});
    acessorio(d, 1, "H", "DESENHOS");
    acessorio(d, 2, "B", "BOMBA");
    acessorio(d, 2, "B", "MOTOR", {{3, "5"}, {4, "380"}, {6, "TRIFÁSICO"}, {8, "IP68"}, {9, "F"}});
    acessorio(d, 2, "B", "CABO", {{2, "10"}, {3, "4MM2"}, {6, "12"}});
    acessorio(d, 3, "F", "VALVULA");
    acessorio(d, 3, "F", "ATUADOR", {{1, "PNEUMÁTICO"}, {2, "DUPLA AÇÃO"}});
    // The valve is the demo's DN100 lug valve: its dimensions and weight are the demo's.
    acessorio(d, 4, "B", "BOMBA");
    acessorio(d, 4, "B", "MOTOR", {{3, "7,5"}, {4, "440"}, {6, "TRIFÁSICO"}, {8, "IP68"}, {9, "H"}});
    acessorio(d, 4, "B", "KIT", {{2, "Móvel"}});
    acessorio(d, 4, "B", "CHAVE BOIA", {{2, "FLYGT"}, {3, "220"}, {5, "10"}});
    acessorio(d, 5, "H", "BOMBA");
    acessorio(d, 5, "H", "ACIONADOR", {{1, "MWM"}, {2, "D229-4"}, {3, "1800"}, {4, "40"}, {5, "DIESEL"}, {6, "60 L"}});
    acessorio(d, 5, "H", "ESCORVA");
    acessorio(d, 6, "S", "BOMBA");
    acessorio(d, 6, "S", "CABO");
    // The one line that is not manual. It serves as the refusal in the first two tests and as the
    // full sheet that opens the joint job in the last.
    teste::LinhaDeTeste t;
    t.numero = kNumero;
    t.linha = 7;
    t.modelo = QStringLiteral("WQB-ETA");
    t.tipoSelecao = QStringLiteral("M");
    t.insere(d);
}

} // namespace

// Each test opens its own database with abre, tells the print handler whether to accept or cancel,
// prints, and then looks at three traces: the result returned, the messages collected and the PDF
// left in the temporary folder. Where page contents matter, the same document is laid out a second
// time and its named items are read, since the PDF is only counted for pages.
class TstFolhaManual : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    // Holds the PDFs and the curve pictures of the whole run; QTemporaryDir removes it with the
    // test object, so nothing here outlives the run.
    QTemporaryDir pasta;
    // Counts the print dialogs through the pointer given to imprimeEmPdf. The tests compare it
    // with 1, so it has to start from zero each time.
    int dialogos = 0;

    QString pdf(const QString& nome) const { return pasta.filePath(nome + QStringLiteral(".pdf")); }

    // The lines go in first, then the session is pointed at a folder inside the temporary one and
    // the curves are installed there. Pasta_Rtf must be set before instalaCurvas reads it, and
    // seisFolhas later looks for the installed picture on the sheets.
    void abre(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereLinhas(banco->db());
        sessao().Pasta_Rtf = pasta.filePath(QStringLiteral("rtf"));
        QVERIFY(documentos::instalaCurvas(sessao().Pasta_Rtf));
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        dialogos = 0;
    }

    // QtTest runs this after a failed test too, so neither the print handler nor the database of
    // one test reaches the next.
    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    void canceladoNaoImprime()
    {
        EXIGE_BANCO("sqlite");
        abre("sqlite");
        const QString arquivo = pdf("cancelado");
        // With false the handler answers the dialog with Cancel; the file name is given all the
        // same, so its absence afterwards proves that nothing was printed.
        teste::imprimeEmPdf(arquivo, false, &dialogos);
        const auto r = documentos::imprimeFolhaManual(nullptr, {kNumero, kVersao}, 1, 0);
        QCOMPARE(r, impressao::Resultado::Cancelado);
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(mensagens.isEmpty());
        // A line without a sheet, cancelled too: nothing said.
        QCOMPARE(documentos::imprimeFolhaManual(nullptr, {kNumero, kVersao}, 7, 0), impressao::Resultado::Cancelado);
        QVERIFY(mensagens.isEmpty());
    }

    void linhaSemFolhaDizPorque()
    {
        EXIGE_BANCO("sqlite");
        abre("sqlite");
        teste::imprimeEmPdf(pdf("sem-folha"), true, &dialogos);
        QCOMPARE(documentos::imprimeFolhaManual(nullptr, {kNumero, kVersao}, 7, 0), impressao::Resultado::Vazio);
        // The size is checked before front() is read: a failed QCOMPARE leaves the test, so
        // front() never meets an empty list.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.front().second.contains(QStringLiteral("não é uma linha manual")),
                 qPrintable(mensagens.front().second));
        mensagens.clear();
        QCOMPARE(documentos::imprimeFolhaManual(nullptr, {kNumero, kVersao}, 99, 0), impressao::Resultado::Vazio);
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.front().second.contains(QStringLiteral("não existe")));
    }

    void seisFolhas_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgres") << QStringLiteral("postgres");
    }
    void seisFolhas()
    {
        QFETCH(QString, backend);
        EXIGE_BANCO(backend.toStdString());
        abre(backend.toStdString());
        struct Caso {
            int linha;
            quint8 idioma;
            const char* nome;
            // Null for the Spanish and English cases, where the test only asks that the title
            // differ from the Portuguese one.
            const char* titulo; // in the print language
        };
        const Caso casos[] = {
            {1, 0, "H-pt", "FOLHA DE DADOS - BOMBA HORIZONTAL"},
            {1, 1, "H-es", nullptr},
            {1, 2, "H-en", nullptr},
            {2, 0, "D-pt", "FOLHA DE DADOS - BOMBA FENDRIX"},
            {3, 0, "F-pt", "FOLHA DE DADOS - VÁLVULAS"},
            {4, 0, "B-pt", "FOLHA DE DADOS - BOMBA SUBMERSÍVEL"},
            {5, 0, "E-pt", "FOLHA DE DADOS - BOMBA À COMBUSTÃO"},
            {6, 0, "S-pt", "FOLHA DE DADOS - BOMBA SUBMERSA"},
        };
        for (const Caso& c : casos) {
            mensagens.clear();
            // Case and database both go into the name, for example "folha-H-pt-sqlite.pdf",
            // because both data rows share one folder and an earlier file would pass for a new
            // one.
            const QString arquivo = pdf(QStringLiteral("folha-%1-%2").arg(QLatin1String(c.nome), backend));
            teste::imprimeEmPdf(arquivo, true, &dialogos);
            QCOMPARE(documentos::imprimeFolhaManual(nullptr, {kNumero, kVersao}, c.linha, c.idioma),
                     impressao::Resultado::Impresso);
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{kEnviada});
            QVERIFY(teste::paginasPdf(arquivo) >= 1);
            // The picture's name does not carry the database, so only one of the two runs writes
            // it.
            if (backend == QLatin1String("sqlite"))
                teste::capturaPdf(arquivo, QStringLiteral("folha-manual-%1").arg(QLatin1String(c.nome)), 100);
            // The same document laid out: its title.
            documentos::ContextoImpressao ctx = documentos::contextoDaProposta(banco->db(), {kNumero, kVersao}, c.idioma, 1);
            const relatorio::Documento doc = documentos::folhaManual(banco->db(), ctx, c.linha);
            QVERIFY(!doc.vazio());
            if (c.titulo)
                QCOMPARE(doc.paginas.front().texto("lblTitulo"), QString::fromUtf8(c.titulo));
            else
                QVERIFY(doc.paginas.front().texto("lblTitulo") != QStringLiteral("FOLHA DE DADOS - BOMBA HORIZONTAL"));
            // The pictures installed for the demo series are printed.
            if (c.linha != 6)
                QVERIFY2(doc.paginas.front().procura("qriCurva"), c.nome);
        }
    }

    void datasheetPropostaComManuais()
    {
        EXIGE_BANCO("sqlite");
        abre("sqlite");
        // One context feeds both the print and the second layout, so the page count of the PDF and
        // the list of report names speak of the same job.
        const documentos::ContextoImpressao ctx = documentos::contextoDaProposta(banco->db(), {kNumero, kVersao}, 0, 1);
        // Every manual line prints its one-page sheet, in the order of the proposal's items.
        QCOMPARE(ctx.manuais, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        const QString arquivo = pdf("datasheet-proposta");
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        QCOMPARE(documentos::imprimeFolhasDados(nullptr, ctx), impressao::Resultado::Impresso);
        // A single dialog for all the sheets is what shows that they went out as one job.
        QCOMPARE(dialogos, 1);
        // Eight is one full sheet, six manual sheets and one continuation page of the valve: 1 + 6
        // + 1.
        QCOMPARE(teste::paginasPdf(arquivo), 8); // the full sheet of line 7 and the one-page sheets
        const relatorio::Documento doc = documentos::folhasDeDados(banco->db(), ctx);
        QStringList relatorios;
        for (const relatorio::Pagina& p : doc.paginas)
            relatorios << p.relatorio;
        // The valve's dimension rows go on over a second page.
        QCOMPARE(relatorios, (QStringList{"DSheet_HP", "qrDSH", "qrDSD", "qrDSF", "qrDSF", "qrDSB", "qrDSE", "qrDSS"}));
    }
};

QTEST_MAIN(TstFolhaManual)
#include "tst_folha_manual.moc"
