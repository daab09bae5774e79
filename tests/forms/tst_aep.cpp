// The proposal preparation follow-up forms: required inputs in their order, dates typed as real
// dates in order, one factor question per foreign currency, a cancelled printer set-up that prints
// nothing, the division's A4 page and one Letter landscape job per chosen coordinator; and every
// report form's "Impressão Concluida!", shown only after a print.
#include "db/Sql.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "reports/FormAepD.h"
#include "reports/FormAepI.h"
#include "reports/Abertura.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Temporizador.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

// Adds one person to division ZZ; COORDEN_ORCAMEN takes "C" or "O". The coordinator form lists
// only the "C" rows (two of the four abreBanco inserts), while semOrcamentistas deletes the "O"
// rows to leave the division without estimators.
void coordenador(const QSqlDatabase& d, const char* cod, const char* tipo, const char* nome)
{
    db::exec(d,
             "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) "
             "VALUES (?, ?, 'Teste', ?, 'ZZ')",
             {QString::fromLatin1(cod), QString::fromLatin1(nome), QString::fromLatin1(tipo)});
}

// Inserts one proposal whose won and open columns follow from its status: "GT" puts the total and
// 2 pumps in the won pair, "EM" puts them in the open pair, and another status leaves both pairs
// at zero. With "GT" and 1010, VALOR_GANHO is 1010 and VALOR_ABERTO is 0. The date is fixed at
// 10/03/2026, so March periods find these rows and May periods find none.
void proposta(const QSqlDatabase& d, const QString& num, const char* status, const char* classe, const char* moeda,
              const char* coord, double total)
{
    const bool ganho = QLatin1String(status) == QLatin1String("GT");
    const bool aberto = QLatin1String(status) == QLatin1String("EM");
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, STATUS, CLASSE_PROPOSTA, MOEDA, "
             "COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, NOME_PROJETO, VALOR_TOTAL_PROPOSTA, "
             "QTD_BOMBAS_PROPOSTA, VALOR_GANHO, QTD_BOMBAS_GANHO, VALOR_ABERTO, QTD_BOMBAS_ABERTO) "
             "VALUES (?, '0', ?, ?, ?, ?, ?, '971', 'CLIENTE ZZ', 'Adutora Norte', ?, 2, ?, ?, ?, ?)",
             {num, QDate(2026, 3, 10), QString::fromLatin1(status), QString::fromLatin1(classe),
              QString::fromLatin1(moeda), QString::fromLatin1(coord), total, ganho ? total : 0.0, ganho ? 2 : 0,
              aberto ? total : 0.0, aberto ? 2 : 0});
}

// Returns the PDF's text as the external pdftotext tool prints it, or an empty string when the
// tool is not installed. The callers skip their text checks on an empty string, so those checks
// run only on machines that have the tool.
QString textoPdf(const QString& pdf)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty())
        return {};
    QProcess p;
    // "-layout" keeps words of one printed line together, which the phrase searches rely on; the
    // final "-" sends the text to standard output instead of a file.
    p.start(programa, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the page size, in points, from the first /MediaBox found in the raw bytes of the PDF.
// Rounding absorbs fractions: A4 is 210 x 297 mm, about 595.28 x 841.89 points, and gives 595 x
// 842. Without a match the result is an invalid QSize, which equals none of the expected sizes.
QSize caixaPdf(const QString& pdf)
{
    // Latin-1 maps each byte to one character, so binary streams inside the file cannot upset the
    // decoding before the search.
    const QString t = QString::fromLatin1(teste::conteudoArquivo(pdf));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")).match(t);
    return m.hasMatch() ? QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())) : QSize();
}

} // namespace

// Drives the report forms as a user would: fill the fields, call imprime(), then compare what the
// handlers recorded. The printer, preview and factor handlers write into the members below instead
// of opening dialogs. init() empties those records before each test or data row and cleanup()
// drops the database after it, so a test has to call abreBanco and, if it may print, install a
// printer handler first.
class TstAep : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Handed to teste::iniciaFormas once and read by the tests afterwards; the second part of an
    // entry is the message text.
    teste::Mensagens mensagens;
    // Shared by the whole run and removed with the test object. File numbers restart whenever
    // arquivos is cleared, so tests and backends keep their PDFs apart by the base name they pass
    // to imprimeEmArquivos.
    QTemporaryDir pasta;
    // The factor questions in the order asked, already passed through ui::traduzida.
    QStringList perguntas;
    // An entry is added when the set-up is requested, even if it is then cancelled, so the size
    // counts requests and not printed files.
    QStringList arquivos; // one PDF per printer set-up
    int previas = 0;

    // Opens the test database on the given backend and fills it with division ZZ, two
    // coordinators, two estimators and 30 proposals.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        // Two installations: the running one ("WQB") gives the default currency, and the page
        // prints once whatever the table holds.
        db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA IN ('WQB', 'ALFA FILIAL')");
        db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('ALFA FILIAL', 'US$')");
        db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('WQB', 'R$')");
        db::exec(d, "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS) VALUES (2026, 'ZZ', 'Divisão Teste')");
        coordenador(d, "97", "C", "Ana");
        coordenador(d, "98", "C", "Rui");
        coordenador(d, "971", "O", "Eva");
        coordenador(d, "972", "O", "Ivo");
        const char* status[] = {"EM", "GT", "PE", "CA", "DE"};
        const char* moedas[] = {"R$", "US$", "FPK"};
        // The cycles of 5 statuses, 3 currencies and 2 coordinators share no factor, so the 30
        // rows hold each combination exactly once. For example, i = 7 gives number 603ZZ90007,
        // status "PE", class "P", currency US$, coordinator 98 and total 1070. Changing the row
        // count or a cycle length changes which currencies a coordinator has, and with that the
        // number of factor questions the tests expect.
        for (int i = 0; i < 30; ++i)
            proposta(d, QStringLiteral("603ZZ9%1").arg(i, 4, 10, QLatin1Char('0')), status[i % 5],
                     i % 7 == 0 ? "P" : "C", moedas[i % 3], i % 2 ? "98" : "97", 1000 + 10 * i);
    }

    // Every printer set-up prints to a new PDF file (or is cancelled).
    void imprimeEmArquivos(const QString& base, bool aceita = true)
    {
        // The base name and the answer are captured by value because the handler is called later,
        // from within imprime(), when the arguments of this call are gone.
        impressao::defineTratadorConfiguracao([this, base, aceita](QWidget*, QPrinter& p) {
            // The number comes from the list size before the append: the first file of base
            // "cancela" is cancela-1.pdf and the second cancela-2.pdf.
            const QString f = pasta.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(arquivos.size() + 1));
            arquivos << f;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(f);
            return aceita;
        });
    }

    // Selects division ZZ the way a user's click would.
    static void escolheDivisao(QComboBox* cb)
    {
        const int i = cb->findData(QStringLiteral("ZZ"));
        QVERIFY(i >= 0);
        cb->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for user choices, so it is
        // emitted by hand for whatever the form connects to it.
        emit cb->activated(i);
    }

    // Types the March 2026 period, which holds the whole set of proposals from abreBanco.
    static void preencheDatas(QLineEdit* inicio, QLineEdit* fim)
    {
        inicio->setText(QStringLiteral("01/03/2026"));
        fim->setText(QStringLiteral("31/03/2026"));
    }

private slots:
    // Runs once before the tests. The factor and preview handlers installed here stay for the
    // whole run, unlike the printer handler, which cleanup() removes.
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        // Answers each factor question with "2" at once, so no dialog waits for input; divisao
        // later looks for that 2 in the printed text.
        relatorios::definePerguntadorFator([this](const gerencial::PerguntaFator& p) {
            perguntas << ui::traduzida(p.mensagem);
            return std::optional<QString>(QStringLiteral("2"));
        });
        impressao::defineTratadorVisualizacao([this](QWidget*, const relatorio::Documento&) { ++previas; });
    }

    // Runs before each test function and each data row, so counts such as arquivos.size() start
    // from zero there.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        // Names the installation that abreBanco registers with R$ as its default currency.
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        perguntas.clear();
        arquivos.clear();
        previas = 0;
    }

    // Runs after a test has returned, also when a check failed. The forms are locals of the test,
    // so they are already destroyed when the database goes.
    void cleanup()
    {
        // A handler may hold references to a test's local variables, as in
        // periodoVazioDitoAntesDeQualquerDialogo, so it must not outlive that test.
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // Fills the division form one field at a time and prints after each step. A refused print adds
    // exactly one message, for the first field still missing, so the list of messages shows the
    // order of the checks.
    void obrigatoriosDivisao()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        imprimeEmArquivos(QStringLiteral("obrigD"));
        relatorios::TfAEPD f(nullptr);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Acompanhamento Elaboração Propostas - Divisão"));
        QCOMPARE(f.objectName(), QStringLiteral("TfAEPD"));
        QCOMPARE(teste::itens(f.ComboBox1), (QStringList{"R$", "US$", "FPK"}));
        // Clears a currency the form may have opened with; otherwise the "Indique uma Moeda." step
        // could not be reached.
        f.ComboBox1->setEditText(QString());
        QStringList esperadas;
        f.imprime();
        esperadas << QStringLiteral("Indique uma Divisão de Vendas.");
        escolheDivisao(f.DBLookupComboBox1);
        f.imprime();
        esperadas << QStringLiteral("Indique uma Moeda.");
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        f.imprime();
        esperadas << QStringLiteral("Indique uma Data Inicial.");
        f.meData_Inic->setText(QStringLiteral("01/03/2026"));
        f.imprime();
        esperadas << QStringLiteral("Indique uma Data Final.");
        // 31 February has the right shape but is no real date, so the field counts as filled and
        // the refusal comes from the date check. Its message is the fifth and is compared by its
        // beginning only.
        f.meData_Fim->setText(QStringLiteral("31/02/2026"));
        f.imprime();
        QCOMPARE(teste::textosMensagens(mensagens).mid(0, 4), esperadas);
        QCOMPARE(mensagens.size(), 5);
        QVERIFY(mensagens.last().second.startsWith(QStringLiteral("Data inválida")));
        // None of the five refusals reached the printer set-up.
        QVERIFY(arquivos.isEmpty());
        QVERIFY(f.size().width() <= 1366 && f.size().height() <= 768);
    }

    // Same walk through the fields as for the division, with one more requirement at the end: with
    // both dates valid, at least one coordinator must be chosen.
    void obrigatoriosCoordenador()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        imprimeEmArquivos(QStringLiteral("obrigI"));
        relatorios::TfAEPI f(nullptr);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Acompanhamento Elaboração Propostas - Individual"));
        f.ComboBox1->setEditText(QString());
        f.imprime();
        escolheDivisao(f.DBLookupComboBox1);
        f.imprime();
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        f.imprime();
        f.meData_Inic->setText(QStringLiteral("01/03/2026"));
        f.imprime(); // an empty end date is refused
        f.meData_Fim->setText(QStringLiteral("31/03/2026"));
        f.imprime();
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{"Indique uma Divisão de Vendas.", "Indique uma Moeda.", "Indique uma Data Inicial.",
                              "Indique uma Data Final.", "Indique ao menos um coordenador."}));
        QVERIFY(arquivos.isEmpty());
        // Coordinators of the division; one added twice stays once.
        QCOMPARE(f.coordenadores->lista->count(), 2);
        f.coordenadores->adiciona(0);
        f.coordenadores->adiciona(0);
        QCOMPARE(f.coordenadores->escolhidos(), QStringList{"97"});
    }

    // The division's page: one A4 portrait page; US$ and FPK asked once each.
    void divisao_data() { teste::linhasBanco(); }
    // Prints the division's page on each backend and checks the questions, the paper and, where
    // pdftotext is available, the text.
    void divisao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        imprimeEmArquivos(QString::fromStdString(backend) + QStringLiteral("-aepd"));
        relatorios::TfAEPD f(nullptr);
        f.show();
        escolheDivisao(f.DBLookupComboBox1);
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(f.meData_Inic, f.meData_Fim);
        f.imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // R$ is the target currency and needs no factor, so the three currencies in the data lead
        // to two questions.
        QCOMPARE(perguntas, (QStringList{"Digite o Fator de Conversão de US$ para R$.",
                                         "Digite o Fator de Conversão de FPK para R$."}));
        QCOMPARE(arquivos.size(), 1);
        QCOMPARE(teste::paginasPdf(arquivos[0]), 1);
        QCOMPARE(caixaPdf(arquivos[0]), QSize(595, 842));
        // The page goes straight to the printer set-up without opening a preview.
        QCOMPARE(previas, 0);
        teste::capturaPdf(arquivos[0], QStringLiteral("aepd"), 60);
        const QString t = textoPdf(arquivos[0]);
        if (!t.isEmpty()) {
            QVERIFY2(t.contains(QStringLiteral("AEP-D")), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Acompanhamento de Elaboração de Propostas - por Divisão")));
            QVERIFY(t.contains(QStringLiteral("01/03/2026 a 31/03/2026")));
            QVERIFY2(t.contains(QStringLiteral("de FPK => 2 / de")), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Quantidade de Propostas Declinadas")));
        }
    }

    // Two coordinators: two jobs, each with its own factor questions and page count.
    void coordenadores_data() { teste::linhasBanco(); }
    // Prints the full listing for two coordinators, then the synthetic one for the first of them,
    // using the same form.
    void coordenadores()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        imprimeEmArquivos(QString::fromStdString(backend) + QStringLiteral("-aepi"));
        relatorios::TfAEPI f(nullptr);
        f.show();
        escolheDivisao(f.DBLookupComboBox1);
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(f.meData_Inic, f.meData_Fim);
        f.coordenadores->adiciona(0);
        // Adding does not take the row out of the source list, so index 1 is still the second
        // coordinator, 98.
        f.coordenadores->adiciona(1);
        f.imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // Even rows belong to 97 and odd rows to 98, and both sets contain US$ and FPK, hence 2 x
        // 2 questions.
        QCOMPARE(perguntas.size(), 4); // US$ and FPK for each coordinator
        QCOMPARE(arquivos.size(), 2);
        for (const QString& a : arquivos) {
            QVERIFY(teste::paginasPdf(a) >= 1);
            // 11 x 8.5 inches at 72 points per inch gives 792 x 612.
            QCOMPARE(caixaPdf(a), QSize(792, 612)); // Letter landscape
        }
        // The jobs follow the order of choice, so the first file is that of coordinator 97, Ana.
        const QString t = textoPdf(arquivos[0]);
        if (!t.isEmpty()) {
            QVERIFY2(t.contains(QStringLiteral("Ana Teste")), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Status =>")));
            QVERIFY(t.contains(QStringLiteral("Sub-Totais =>")));
            QVERIFY(t.contains(QStringLiteral("Resumo")));
            QVERIFY(t.contains(QRegularExpression(QStringLiteral("Página\\s+1\\s+de\\s+\\d\\."))));
        }
        teste::capturaPdf(arquivos[0], QStringLiteral("aepi"), 60);

        // Synthetic: heading, summary and footer without the listing.
        arquivos.clear();
        f.RGTipo->setItemIndex(1);
        // Removes from position 1 until one entry is left, which keeps coordinator 97 chosen.
        while (f.coordenadores->listaEscolhidos->count() > 1)
            f.coordenadores->remove(1);
        f.imprime();
        QCOMPARE(arquivos.size(), 1);
        QCOMPARE(teste::paginasPdf(arquivos[0]), 1);
        const QString s = textoPdf(arquivos[0]);
        if (!s.isEmpty()) {
            QVERIFY(s.contains(QStringLiteral("Resumo")));
            // "Status =>" appears in the full listing above, so its absence shows that the listing
            // was left out.
            QVERIFY(!s.contains(QStringLiteral("Status =>")));
            QVERIFY(s.contains(QRegularExpression(QStringLiteral("Página\\s+1\\s+de\\s+1\\."))));
        }
        teste::capturaPdf(arquivos[0], QStringLiteral("aepi_sintetico"), 60);
    }

    // A coordinator without proposals in the period: nothing printed, the message in the interface
    // language with the coordinator's code in it.
    void coordenadorSemPropostasNoIdioma_data() { teste::linhasIdioma(); }
    // Asks for May 2026, where the database has no proposals, once per interface language.
    void coordenadorSemPropostasNoIdioma()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        imprimeEmArquivos(QStringLiteral("aepi-vazio"));
        relatorios::TfAEPI f(nullptr);
        f.show();
        escolheDivisao(f.DBLookupComboBox1);
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        f.meData_Inic->setText(QStringLiteral("01/05/2026"));
        f.meData_Fim->setText(QStringLiteral("31/05/2026"));
        f.coordenadores->adiciona(0);
        // value(0) gives an empty string when nothing was chosen, so the next check fails cleanly
        // instead of reading past the end of the list.
        const QString codigo = f.coordenadores->escolhidos().value(0);
        QVERIFY(!codigo.isEmpty());
        f.imprime();
        // Back to Portuguese before the comparisons, because a failing check returns from the
        // function at once and would leave the language set.
        sessao().Idioma_Sistema = 0;
        const char* esperados[] = {"O coordenador %1 não tem propostas de compra nem de projeto no período.",
                                   "El coordinador %1 no tiene propuestas de compra ni de proyecto en el período.",
                                   "Coordinator %1 has no purchase or project proposals in the period."};
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QString::fromUtf8(esperados[idioma]).arg(codigo)});
        // Judges by the files on disk, since a name in arquivos alone does not mean that something
        // was printed.
        for (const QString& a : arquivos)
            QVERIFY(!QFile::exists(a));
    }

    // An empty period: said before any factor question or printer dialog, in the interface language,
    // by the division's page (which printed a page of zeros) and by the synthetic listing of a
    // coordinator alike; nothing printed.
    void periodoVazioDitoAntesDeQualquerDialogo_data() { teste::linhasIdioma(); }
    // Runs both forms over May 2026 and expects one message from each, in the order division,
    // coordinator.
    void periodoVazioDitoAntesDeQualquerDialogo()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        int configuracoes = 0;
        // Counts the requests instead of naming files; the refusal also keeps anything from being
        // printed should the set-up be reached.
        impressao::defineTratadorConfiguracao([&configuracoes](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        relatorios::TfAEPD d(nullptr);
        d.show();
        escolheDivisao(d.DBLookupComboBox1);
        d.ComboBox1->setEditText(QStringLiteral("R$"));
        d.meData_Inic->setText(QStringLiteral("01/05/2026"));
        d.meData_Fim->setText(QStringLiteral("31/05/2026"));
        d.imprime();
        relatorios::TfAEPI i(nullptr);
        i.show();
        escolheDivisao(i.DBLookupComboBox1);
        i.ComboBox1->setEditText(QStringLiteral("R$"));
        i.meData_Inic->setText(QStringLiteral("01/05/2026"));
        i.meData_Fim->setText(QStringLiteral("31/05/2026"));
        i.RGTipo->setItemIndex(1);
        i.coordenadores->adiciona(0);
        i.imprime();
        sessao().Idioma_Sistema = 0;
        const char* divisao[] = {"Nenhuma proposta da divisão ZZ no período escolhido.",
                                 "Ninguna propuesta de la división ZZ en el período elegido.",
                                 "No proposals of division ZZ in the chosen period."};
        const char* coordenador[] = {"O coordenador 97 não tem propostas de compra nem de projeto no período.",
                                     "El coordinador 97 no tiene propuestas de compra ni de proyecto en el período.",
                                     "Coordinator 97 has no purchase or project proposals in the period."};
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{QString::fromUtf8(divisao[idioma]), QString::fromUtf8(coordenador[idioma])}));
        QCOMPARE(configuracoes, 0);
        QVERIFY(perguntas.isEmpty());
    }

    // A cancelled printer set-up: no file, no preview, no message.
    void cancela()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        imprimeEmArquivos(QStringLiteral("cancela"), false);
        relatorios::TfAEPD d(nullptr);
        d.show();
        escolheDivisao(d.DBLookupComboBox1);
        d.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(d.meData_Inic, d.meData_Fim);
        d.imprime();
        relatorios::TfAEPI i(nullptr);
        i.show();
        escolheDivisao(i.DBLookupComboBox1);
        i.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(i.meData_Inic, i.meData_Fim);
        i.coordenadores->adiciona(0);
        i.imprime();
        // One request per form was made and recorded before it was refused, while neither file
        // exists on disk.
        QCOMPARE(arquivos.size(), 2);
        for (const QString& a : arquivos)
            QVERIFY(!QFile::exists(a));
        QCOMPARE(previas, 0);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(d.lblConcluido->isHidden());
    }

    // "Impressão Concluida!" shows only once a print has ended: no report form opens with it (not even
    // in a hidden label, which the accessibility interface reads), and it goes again after a moment.
    void concluidoSoDepoisDaImpressao()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        QWidget principal;
        principal.show();
        for (const char* comando :
             {"RAPI1", "RAPD1", "RAPM1", "RAPS1", "AEPD1", "AEPI1", "APVPD1", "APVPS1", "APVPI1", "APVI1"}) {
            QVERIFY2(relatorios::abreComando(QString::fromLatin1(comando), &principal), comando);
            auto* f = principal.findChild<relatorios::FormRelatorio*>();
            QVERIFY2(f && f->isVisible(), comando);
            // isHidden reads the label's own state, whereas a negated isVisible would also pass if
            // just its parent were hidden.
            QVERIFY2(f->lblConcluido->isHidden(), comando);
            for (const QLabel* l : f->findChildren<QLabel*>())
                QVERIFY2(!l->text().contains(QStringLiteral("Concluida")), comando);
            f->close();
            // Deferred deletes normally wait for the event loop. Sending them now removes the
            // closed form, so the next findChild cannot return the previous one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(mensagens.isEmpty());

        imprimeEmArquivos(QStringLiteral("concluido"));
        relatorios::TfAEPD f(nullptr);
        f.show();
        escolheDivisao(f.DBLookupComboBox1);
        f.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(f.meData_Inic, f.meData_Fim);
        f.imprime();
        QCOMPARE(arquivos.size(), 1);
        QVERIFY(f.lblConcluido->isVisible());
        QCOMPARE(f.lblConcluido->text(), QStringLiteral("Impressão Concluida!"));
        // An empty string is the passing result; afterwards the label must be hidden and its text
        // emptied as well.
        QCOMPARE(teste::venceTemporizador(&f, "tempoConcluido", 2500), QString());
        QVERIFY(f.lblConcluido->isHidden());
        QCOMPARE(f.lblConcluido->text(), QString());
    }

    // A period that runs backwards (31/12/2026 to 01/01/2026) is told on both follow-up forms before
    // any factor question or printer set-up, and nothing is printed; one day is a period.
    void periodoInvertido()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        imprimeEmArquivos(QStringLiteral("invertido"));
        const auto invertido = [](QLineEdit* inicio, QLineEdit* fim) {
            inicio->setText(QStringLiteral("31/12/2026"));
            fim->setText(QStringLiteral("01/01/2026"));
        };
        relatorios::TfAEPD d(nullptr);
        d.show();
        escolheDivisao(d.DBLookupComboBox1);
        d.ComboBox1->setEditText(QStringLiteral("R$"));
        invertido(d.meData_Inic, d.meData_Fim);
        d.imprime();
        relatorios::TfAEPI i(nullptr);
        i.show();
        escolheDivisao(i.DBLookupComboBox1);
        i.ComboBox1->setEditText(QStringLiteral("R$"));
        invertido(i.meData_Inic, i.meData_Fim);
        i.coordenadores->adiciona(0);
        i.imprime();
        const QString esperado = QStringLiteral("O período está invertido: a data inicial 31/12/2026 é posterior à data "
                                                "final 01/01/2026. Nada foi impresso.");
        QCOMPARE(teste::textosMensagens(mensagens), (QStringList{esperado, esperado}));
        QVERIFY(perguntas.isEmpty());
        QVERIFY(arquivos.isEmpty());
        QVERIFY(d.lblConcluido->isHidden());
        QVERIFY(i.lblConcluido->isHidden());

        // The form keeps its division and currency, so only the dates change. Equal dates must
        // pass the order check, and 10/03/2026 is the date of the proposals, so the empty-period
        // message does not interfere either.
        mensagens.clear();
        d.meData_Inic->setText(QStringLiteral("10/03/2026"));
        d.meData_Fim->setText(QStringLiteral("10/03/2026"));
        d.imprime();
        QCOMPARE(arquivos.size(), 1); // the printer set-up was reached
    }

    // The menu's commands open the forms over a disabled main window; closing re-enables it.
    void abrePeloMenu()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        QWidget principal;
        principal.show();
        for (const char* comando : {"AEPD1", "AEPI1"}) {
            QVERIFY(relatorios::abreComando(QString::fromLatin1(comando), &principal));
            QWidget* f = principal.findChild<QWidget*>(QLatin1String(comando) == QLatin1String("AEPD1")
                                                           ? QStringLiteral("TfAEPD")
                                                           : QStringLiteral("TfAEPI"));
            QVERIFY(f);
            QVERIFY(f->isVisible());
            QVERIFY(!principal.isEnabled());
            QVERIFY(f->findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"))->count() > 0);
            f->close();
            // The form's deletion is carried out here, before the main window is checked and
            // before the next command runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(principal.isEnabled());
        }
    }

    // The coordinator form in the interface language (the printout stays Portuguese); and every
    // report form of the menu "Relatórios", as it shows itself, with each caption and each tip (the
    // AEP-I print button, with its picture, has its caption as its siblings) through the dictionary.
    void telaTraduzida_data() { teste::linhasIdioma(); }
    // Checks a few fixed texts of the coordinator form first, then compares the captions and tips
    // of the ten forms with the dictionary held in the test database.
    void telaTraduzida()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        // A guard is used because the many checks below can return early; the language goes back
        // to Portuguese on each of those paths.
        auto voltaAoPortugues = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        relatorios::TfAEPI f(nullptr);
        f.show();
        QCoreApplication::processEvents();
        const char* esperados[] = {"Propostas &Registradas de", "Propuestas &Registradas de", "Proposals &Registered from"};
        QLabel* rotulo = f.findChild<QLabel*>(QStringLiteral("meData_InicRotulo"));
        QVERIFY(rotulo);
        QCOMPARE(rotulo->text(), QString::fromUtf8(esperados[idioma]));
        const char* imprimir[] = {"&Imprimir", "&Imprimir", "&Print"};
        QCOMPARE(f.btnImprimir->text(), QString::fromUtf8(imprimir[idioma]));
        QVERIFY(!f.btnImprimir->icon().isNull());
        QVERIFY(f.width() <= 1366 && f.height() <= 768);
        // Screenshots are saved only when this variable names a folder, which is created if
        // needed. The local name hides the temporary folder member within this function.
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            f.grab().save(QDir(pasta).filePath(QStringLiteral("TfAEPI-%1.png").arg(teste::kSufixosIdioma.value(idioma))));
        }
        f.hide();

        const teste::Dicionario dic = teste::dicionario(banco->db());
        QStringList erradas;
        const struct {
            const char *comando, *form;
        } formularios[] = {{"AEPD1", "TfAEPD"}, {"AEPI1", "TfAEPI"}, {"APVPI1", "TFAPVPI"}, {"APVPS1", "TfAPVPS"},
                          {"APVPD1", "TfAPVPD"}, {"RAPI1", "TfRAPI"}, {"RAPD1", "TfRAPD"}, {"RAPS1", "TfRAPS"},
                          {"APVI1", "TfAPVI"}, {"RAPM1", "TfRAPM"}};
        // Object names are matched with case, so "TFAPVPI" must stay as written. Each form gets
        // its own main window, and wrong texts are gathered across the forms so that one run lists
        // them together rather than stopping at the first.
        for (const auto& r : formularios) {
            QWidget principal;
            principal.show();
            QVERIFY2(relatorios::abreComando(QString::fromLatin1(r.comando), &principal), r.comando);
            QCoreApplication::processEvents();
            QWidget* form = principal.findChild<QWidget*>(QString::fromLatin1(r.form));
            QVERIFY2(form && form->isVisible(), r.form);
            for (const QString& e : teste::textosForaDoDicionario(form, dic, idioma))
                erradas << form->objectName() + QStringLiteral(": ") + e;
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const QString& e : erradas)
            qWarning("%s", qPrintable(e));
        QVERIFY2(erradas.isEmpty(),
                 qPrintable(QStringLiteral("%1 captions or tips off the dictionary").arg(erradas.size())));
    }

    // A division without estimators: the message, nothing printed.
    void semOrcamentistas()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        db::exec(banco->db(), "DELETE FROM COORDENADOR WHERE COORDEN_ORCAMEN = 'O' AND COD_DIV_VENDAS = 'ZZ'");
        imprimeEmArquivos(QStringLiteral("semorc"));
        relatorios::TfAEPD d(nullptr);
        d.show();
        escolheDivisao(d.DBLookupComboBox1);
        d.ComboBox1->setEditText(QStringLiteral("R$"));
        preencheDatas(d.meData_Inic, d.meData_Fim);
        d.imprime();
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("Não existem orçamentistas cadastrados nesta Divisão.")});
        QVERIFY(arquivos.isEmpty());
        QVERIFY(perguntas.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstAep)
#include "tst_aep.moc"
