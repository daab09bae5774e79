// The form of APV-I: required inputs in order, coordinator picking, one print job per chosen
// coordinator with its own factor questions, a cancelled set-up printing nothing, the printout in
// three languages.
#include "db/Connection.h"
#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
#include "reports/FormApvi.h"
#include "reports/Gerencial.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Insercao.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

// Runs the external tool pdftotext on a file and returns what it writes to standard output. The
// result is empty when the tool is not installed, so callers test for an empty text and then skip
// their checks on wording instead of failing.
QString textoPdf(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The tests drive the real form on a small database, while handlers stand in for the printer
// set-up, the preview and the factor dialog and note in the members below that they were reached.
// init() empties those records before a test, abreBanco() builds the data, imprimeEmArquivos()
// decides the answer of the set-up, and the checks then read files, questions and messages.
// cleanup() takes the set-up handler and the database away again.
class TstApvi : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QStringList perguntas;
    QStringList arquivos; // one PDF per printer set-up
    int previas = 0;
    int ano = 0;
    // init() leaves this count alone. With a reset, a later test would reuse apvi-1.pdf and could
    // find the file of an earlier one, which would spoil the check that a cancelled job leaves no
    // file.
    int trabalhos = 0; // set-ups of the whole program, for distinct file names

    // Fills a new database so that the three coordinators cover three cases: ZZ1 has proposals in
    // US$ and FPK, ZZ2 has one in FPK, ZZ3 has none. The two DELETE statements come first so that
    // no other proposal or plan can change the expected questions and amounts.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
        db::exec(d, QStringLiteral("DELETE FROM PLANO_VENDAS"));
        teste::insere(d, "DIV_VENDAS", {{"ANO", 2026}, {"COD_DIV_VENDAS", "ZZ"}, {"DIV_VENDAS", "Testes"}});
        teste::insere(d, "COORDENADOR", {{"COD_COORDENADOR", "ZZ1"}, {"NOME", "Ana"}, {"SOBRENOME", "Souza"},
                                         {"COORDEN_ORCAMEN", "C"}, {"COD_DIV_VENDAS", "ZZ"}});
        teste::insere(d, "COORDENADOR", {{"COD_COORDENADOR", "ZZ2"}, {"NOME", "Rui"}, {"SOBRENOME", "Lima"},
                                         {"COORDEN_ORCAMEN", "C"}, {"COD_DIV_VENDAS", "ZZ"}});
        teste::insere(d, "COORDENADOR", {{"COD_COORDENADOR", "ZZ3"}, {"NOME", "Eva"}, {"SOBRENOME", "Reis"},
                                         {"COORDEN_ORCAMEN", "C"}, {"COD_DIV_VENDAS", "ZZ"}});
        for (const char* s : {"A", "B", "C"})
            teste::insere(d, "CLIENTES", {{"NOME_FANTASIA", QStringLiteral("APVI-%1").arg(s)}, {"SEGMENTO_MERCADO", s}});
        // The data follows the program's clock, since the form starts on that year. A proposal
        // number begins with the last digit of the year: in 2026, "6" and "03ZZ00001" give
        // 603ZZ00001.
        ano = relogio::hoje().year();
        const QString y = QString::number(ano % 10);
        int n = 0;
        // The first two digits of mmNum are a month, while the query date stays on 2 January for
        // all rows. A heading for March therefore can't come from that date. n gives the rows the
        // versions 1 to 5.
        const auto prop = [&](const QString& mmNum, const char* coord, const char* status, const char* moeda,
                              const char* cliente, double total, double ganho, double cancelado, int bombas) {
            teste::insere(d, "PROPOSTA",
                          {{"NUM_PROPOSTA", y + mmNum}, {"VERSAO_PROPOSTA", ++n}, {"COD_COORDENADOR", coord},
                           {"CLASSE_PROPOSTA", "C"}, {"STATUS", status}, {"MOEDA", moeda}, {"NOME_FANTASIA", cliente},
                           {"DATA_CONSULTA", QDate(ano, 1, 2)}, {"VALOR_TOTAL_PROPOSTA", total},
                           {"VALOR_GANHO", ganho}, {"VALOR_CANCELADO", cancelado}, {"QTD_BOMBAS_GANHO", bombas}});
        };
        prop("03ZZ00001", "ZZ1", "GT", "US$", "APVI-A", 500000, 500000, 0, 7);
        prop("05ZZ00002", "ZZ1", "GP", "FPK", "APVI-B", 600, 400, 0, 1);
        prop("05ZZ00003", "ZZ1", "CA", "US$", "APVI-B", 400, 0, 200, 0);
        prop("07ZZ00004", "ZZ1", "EM", "US$", "APVI-C", 1000, 0, 0, 0);
        prop("04ZZ00005", "ZZ2", "GT", "FPK", "APVI-C", 2000, 2000, 0, 2);
        const auto plano = [&](const char* coord, int mes, double valor, int bombas, int vp, int vr, int rend) {
            teste::insere(d, "PLANO_VENDAS",
                          {{"COD_COORDENADOR", coord}, {"ANO", ano}, {"MES", mes}, {"VALOR_PEDIDOS_PREV", valor},
                           {"QTD_BOMBAS_PREV", bombas}, {"QTD_VISITAS_PREV", vp}, {"QTD_VISITAS_REAL", vr},
                           {"REND_PROP_PREV", rend}});
        };
        plano("ZZ1", 3, 400, 10, 8, 6, 80);
        plano("ZZ1", 5, 1, 0, 4, 4, 40);
        plano("ZZ2", 4, 2, 1, 1, 1, 100);
    }

    // A shown form with the division chosen and its coordinators listed.
    std::unique_ptr<relatorios::TfApvi> forma()
    {
        // The form must be shown, because QWidget::isVisible() is false for a child of a hidden
        // window and the check on lblConcluido would fail even after a good print.
        auto f = std::make_unique<relatorios::TfApvi>();
        f->show();
        return f;
    }

    // Setting the index from code does not emit activated(), which Qt sends for a user's choice,
    // so the helper emits it by hand. A failed QVERIFY here leaves just this helper; the calling
    // test runs on.
    static void escolheDivisao(relatorios::TfApvi& f, const QString& codigo)
    {
        const int i = f.DBLookupComboBox1->findData(codigo);
        QVERIFY(i >= 0);
        f.DBLookupComboBox1->setCurrentIndex(i);
        emit f.DBLookupComboBox1->activated(i);
    }

    // Looks up the row by the code kept under Qt::UserRole, so the order of the list doesn't
    // matter. An unknown code adds nothing and raises no error; the test sees it later as a
    // missing coordinator.
    static void escolhe(relatorios::TfApvi& f, const QString& codigo)
    {
        for (int i = 0; i < f.coordenadores->lista->count(); ++i)
            if (f.coordenadores->lista->item(i)->data(Qt::UserRole).toString() == codigo)
                f.coordenadores->adiciona(i);
    }

    // Replaces the printer set-up by one that sends the job to a new PDF and returns aceita. The
    // name is recorded before the answer, so arquivos counts the set-ups that were opened, refused
    // ones included. aceita is captured by value: to change the answer, call this again.
    void imprimeEmArquivos(bool aceita)
    {
        impressao::defineTratadorConfiguracao([this, aceita](QWidget*, QPrinter& p) {
            const QString arquivo = pasta.filePath(QStringLiteral("apvi-%1.pdf").arg(++trabalhos));
            arquivos << arquivo;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            return aceita;
        });
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        // The answer is "2" whatever the question, and the text is recorded in the interface
        // language. This handler and the preview one stay for the whole run, so init() does not
        // set them again; cleanupTestCase() removes them because they hold a pointer to this
        // object.
        relatorios::definePerguntadorFator([this](const gerencial::PerguntaFator& p) -> std::optional<QString> {
            perguntas << ui::traduzida(p.mensagem);
            return QStringLiteral("2");
        });
        impressao::defineTratadorVisualizacao([this](QWidget*, const relatorio::Documento&) { ++previas; });
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        perguntas.clear();
        arquivos.clear();
        previas = 0;
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    void cleanupTestCase()
    {
        relatorios::definePerguntadorFator(nullptr);
        impressao::defineTratadorVisualizacao(nullptr);
    }

    void camposObrigatoriosEmOrdem_data() { teste::linhasBanco(); }
    void camposObrigatoriosEmOrdem()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = forma();
        QCOMPARE(f->objectName(), QStringLiteral("TfAPVI"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Análise de Performance de Vendas - Individual"));
        QCOMPARE(f->ComboBox2->currentIndex(), 0);
        QCOMPARE(f->ComboBox2->currentText(), QString::number(ano));
        QCOMPARE(f->ComboBox1->currentText(), QString());
        QCOMPARE(f->RadioGroup1->itemIndex(), 0);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("DBLookupListBox1Rotulo"))->text(), QStringLiteral("C&oordenadores:"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("ListBox1Rotulo"))->text(), QStringLiteral("Se&lecionados"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("ComboBox2Rotulo"))->buddy(), f->ComboBox2);
        QVERIFY(f->findChild<QWidget*>(QStringLiteral("BitBtn1")));
        QVERIFY(f->size().width() <= 1366 && f->size().height() <= 768);
        imprimeEmArquivos(true);

        // From here a step supplies one input and prints again. The exact one-item list proves
        // that the form stops at the first missing input: with nothing filled in it names the
        // division and says nothing about the currency or the coordinators.
        f->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Indique uma Divisão de Vendas.")});
        escolheDivisao(*f, QStringLiteral("ZZ"));
        QCOMPARE(f->coordenadores->lista->count(), 3);
        mensagens.clear();
        f->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Indique uma Moeda.")});
        f->ComboBox1->setEditText(QStringLiteral("US$"));
        mensagens.clear();
        f->imprime();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Indique ao menos um coordenador.")});
        QVERIFY(arquivos.isEmpty());
        QVERIFY(perguntas.isEmpty());

        // Picking: a code once; another division empties the chosen list.
        escolhe(*f, QStringLiteral("ZZ1"));
        escolhe(*f, QStringLiteral("ZZ1"));
        QCOMPARE(f->coordenadores->escolhidos(), QStringList{QStringLiteral("ZZ1")});
        // ZZ is already the current index, so setCurrentIndex() changes nothing and the
        // activated() signal alone empties the chosen list: choosing the same division again
        // counts as a new choice.
        escolheDivisao(*f, QStringLiteral("ZZ"));
        QVERIFY(f->coordenadores->escolhidos().isEmpty());
        escolhe(*f, QStringLiteral("ZZ2"));
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty() && backend == "sqlite") {
            QDir().mkpath(capturas);
            f->grab().save(QDir(capturas).filePath(QStringLiteral("tfapvi.png")));
        }
    }

    // Two coordinators: two print jobs, each with its own questions; the plan's US$ factor is not
    // asked again where the run has asked it; a coordinator without proposals gets a message.
    void umTrabalhoPorCoordenador_data() { teste::linhasBanco(); }
    // Three chosen coordinators give two jobs and two questions. ZZ1 needs US$ for its proposals
    // and the plan uses the same answer; ZZ2 has FPK proposals, so its question comes from the
    // plan; ZZ3 ends in a message. A factor is thus kept within one coordinator's run and not
    // carried over to the next.
    void umTrabalhoPorCoordenador()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = forma();
        escolheDivisao(*f, QStringLiteral("ZZ"));
        f->ComboBox1->setEditText(QStringLiteral("FPK"));
        escolhe(*f, QStringLiteral("ZZ1"));
        escolhe(*f, QStringLiteral("ZZ2"));
        escolhe(*f, QStringLiteral("ZZ3"));
        imprimeEmArquivos(true);
        f->imprime();
        const QString usd = QStringLiteral("Digite o Fator de Conversão de US$ para FPK.");
        QCOMPARE(perguntas, (QStringList{usd, usd}));
        QCOMPARE(arquivos.size(), 2);
        QCOMPARE(previas, 0);
        QVERIFY(f->lblConcluido->isVisible());
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("O coordenador ZZ3 não tem propostas de compra na divisão ZZ em %1.")
                                 .arg(ano)});
        for (const QString& a : arquivos) {
            QVERIFY(QFile::exists(a));
            QCOMPARE(teste::paginasPdf(a), 1);
        }
        const QString t1 = textoPdf(arquivos[0]), t2 = textoPdf(arquivos[1]);
        if (!t1.isEmpty()) {
            QVERIFY2(t1.contains(QStringLiteral("Ana Souza")), qPrintable(t1));
            QVERIFY2(QString(t1).remove(QLatin1Char(' ')).contains(QStringLiteral("C/B/A")), qPrintable(t1));
            QVERIFY(t1.contains(QStringLiteral("de US$ => 2")));
            QVERIFY(t1.contains(QStringLiteral("Mês => Março")));
            QVERIFY(t1.contains(QStringLiteral("Página 1 de 1.")) || t1.contains(QStringLiteral("Página  1  de  1.")));
            QVERIFY(t2.contains(QStringLiteral("Rui Lima")));
            QVERIFY(t2.contains(QStringLiteral("Mês => Abril")));
            // The factor asked for ZZ2's plan does not appear among the factors on its page; for
            // ZZ1, whose proposals use it, it does.
            QVERIFY(!t2.contains(QStringLiteral("de US$ =>")));
        }
    }

    // The message of a coordinator without proposals in the interface language, the coordinator,
    // division and year filled into the translated text.
    void semPropostasNoIdioma_data() { teste::linhasIdioma(); }
    void semPropostasNoIdioma()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        auto f = forma();
        escolheDivisao(*f, QStringLiteral("ZZ"));
        f->ComboBox1->setEditText(QStringLiteral("R$"));
        escolhe(*f, QStringLiteral("ZZ3"));
        imprimeEmArquivos(true);
        // The form is built before the language changes and the print alone runs under the new
        // one, so the message must be translated when it is raised. The language goes back before
        // the first check, because a failed QCOMPARE returns at once and would leave it set.
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        f->imprime();
        sessao().Idioma_Sistema = 0;
        const char* esperados[] = {"O coordenador ZZ3 não tem propostas de compra na divisão ZZ em %1.",
                                   "El coordinador ZZ3 no tiene propuestas de compra en la división ZZ en %1.",
                                   "Coordinator ZZ3 has no purchase proposals in division ZZ in %1."};
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QString::fromUtf8(esperados[idioma]).arg(ano)});
        QVERIFY(arquivos.isEmpty());
    }

    // A cancelled set-up: no file, no preview, no message; the next coordinator still asks.
    void configuracaoCancelada_data() { teste::linhasBanco(); }
    void configuracaoCancelada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = forma();
        escolheDivisao(*f, QStringLiteral("ZZ"));
        f->ComboBox1->setEditText(QStringLiteral("US$"));
        escolhe(*f, QStringLiteral("ZZ1"));
        imprimeEmArquivos(false);
        f->imprime();
        // One name was recorded, which shows that the set-up was opened, and the missing file
        // shows that its refusal stopped the print.
        QCOMPARE(arquivos.size(), 1);
        QVERIFY(!QFile::exists(arquivos[0]));
        QCOMPARE(previas, 0);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // US$ report: the FPK proposal is asked once, nothing for US$.
        QCOMPARE(perguntas, QStringList{QStringLiteral("Digite o Fator de Conversão de FPK para US$.")});
    }

    // The printout in the three print languages.
    void tresIdiomas_data() { teste::linhasBanco(); }
    void tresIdiomas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = forma();
        escolheDivisao(*f, QStringLiteral("ZZ"));
        f->ComboBox1->setEditText(QStringLiteral("US$"));
        escolhe(*f, QStringLiteral("ZZ1"));
        imprimeEmArquivos(true);
        const char* const rodapes[] = {"Página", "Pagina", "Page"};
        const char* const meses[] = {"Mês => Março", "Mês => Março", "Month => March"};
        const char* const colchetes[] = {"(Fator de Conversão:", "(Factor de Conversion:", "(Convertion Factor:"};
        // Amounts in the number format of the print language.
        const char* const valores400[] = {"400,00", "400,00", "400.00"};
        // ZZ1 won 500000 in March. In full that would read 500.000,00 or 500,000.00, and neither
        // contains the text expected for its language, so the match needs the amount in thousands:
        // 500000 / 1000 = 500,00, or 500.00 in English.
        const char* const valores500[] = {"500,00", "500,00", "500.00"};
        for (int idioma = 0; idioma < 3; ++idioma) {
            f->RadioGroup1->setItemIndex(idioma);
            f->imprime();
            QCOMPARE(arquivos.size(), idioma + 1);
            const QString pdf = arquivos.last();
            QVERIFY(QFile::exists(pdf));
            teste::capturaPdf(pdf, QStringLiteral("apvi_%1_%2").arg(QString::fromStdString(backend)).arg(idioma), 60);
            const QString t = textoPdf(pdf);
            if (t.isEmpty())
                continue;
            QVERIFY2(t.contains(QString::fromUtf8(rodapes[idioma])), qPrintable(t));
            QVERIFY2(t.contains(QString::fromUtf8(meses[idioma])), qPrintable(t));
            QVERIFY2(t.contains(QString::fromUtf8(colchetes[idioma])), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Rendimento das Propostas")));
            QVERIFY2(t.contains(QString::fromLatin1(valores400[idioma])), qPrintable(t));
            QVERIFY2(t.contains(QString::fromLatin1(valores500[idioma])), qPrintable(t));
        }
    }

    void abrePeloMenu_data() { teste::linhasBanco(); }
    void abrePeloMenu()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        QWidget principal;
        principal.show();
        QVERIFY(relatorios::abreComando(QStringLiteral("APVI1"), &principal));
        auto* f = principal.findChild<relatorios::TfApvi*>(QStringLiteral("TfAPVI"));
        // The form may be a child of the window passed in or stand alone as a top-level window;
        // the test accepts both.
        if (!f)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("TfAPVI"))
                    f = qobject_cast<relatorios::TfApvi*>(w);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        f->close();
        // No event loop runs here, so a delete requested by close() would wait. Sending it now
        // removes the form before principal and the database go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TstApvi)
#include "tst_apvi.moc"
