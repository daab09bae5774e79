// The sales-versus-proposals forms per division, segment and coordinator: their lists, the
// required-input messages in order, one factor question per foreign currency, a cancelled printer
// set-up that prints nothing, the direct print of Letter landscape pages, and one print job (with
// its own questions) per chosen coordinator. The pages are also saved as pictures in the three
// print languages (with VORTIGA_CAPTURAS set).
#include "db/Connection.h"
#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
#include "reports/ApvpD.h"
#include "reports/ApvpI.h"
#include "reports/ApvpS.h"
#include "reports/FormApvpD.h"
#include "reports/FormApvpI.h"
#include "reports/FormApvpS.h"
#include "reports/FormRapS.h"
#include "reports/RapS.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Temporizador.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QCalendarWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

int anoAtual() { return relogio::hoje().year(); }

// "YMMZZ0000n" of this year.
QString numeroDaProposta(int mes, int n)
{
    // For March and n = 7 in 2026 the parts are 6, 03, ZZ and 00007, so "603ZZ00007". The zero
    // fill keeps the month and the counter in fixed positions; without it the same call would give
    // "63ZZ7".
    return QStringLiteral("%1%2ZZ%3")
        .arg(anoAtual() % 10)
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(n, 5, 10, QLatin1Char('0'));
}

} // namespace

// The tests open the report windows through the program's own openers, fill in their boxes and
// press the print button. Handlers for the set-up, the preview and the factor question record that
// they were reached, and the messages land in mensagens. A window is not owned by the test: abre()
// finds it among the top-level windows and cleanup() closes what is left. Some tests also build
// the same document directly from the gerencial functions, without a form.
class TstApvp : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QStringList perguntas;

    // Builds 36 proposals, three for each month, one in each of the currencies R$, US$ and FPK.
    // Coordinators 9901 and 9902 get 18 each, spread over all three currencies, and 9903 gets
    // none. The tests count on this: a report in one of these currencies asks for exactly two
    // factors, and 9903 is the coordinator with nothing to print.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, "DELETE FROM PROPOSTA");
        db::exec(d, "DELETE FROM OBJETIVO_VENDAS");
        db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'");
        db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('WQB', 'R$')");
        db::exec(d, "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS) VALUES (?, 'ZZ', 'Divisão de Teste')",
                 {anoAtual()});
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) "
                    "VALUES ('9901', 'Ana', 'Souza', 'C', 'ZZ'), ('9902', 'Bruno', 'Lima', 'C', 'ZZ'), "
                    "('9903', 'Carla', 'Dias', 'C', 'ZZ')");
        db::exec(d, "INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('APVP CLIENTE', 'ZZ9')");
        int n = 0;
        const char* const moedas[] = {"R$", "US$", "FPK"};
        const char* const status[] = {"GT", "PE", "CA", "EM", "GP"};
        for (int mes = 1; mes <= 12; ++mes)
            for (int i = 0; i < 3; ++i) {
                // n runs from 1 to 36 over the whole year and picks the other values by remainder.
                // For n = 1 the status is PE, the value 250000 x 2 = 500000 and the coordinator
                // 9901; for n = 4 they are GP, 250000 and 9902.
                ++n;
                const QString st = QString::fromLatin1(status[n % 5]);
                const double v = 250000.0 * (1 + n % 4);
                // The value v goes into just one of the four result columns, chosen by the status:
                // GT and GP fill VALOR_GANHO, PE VALOR_PERDIDO, CA VALOR_CANCELADO and EM
                // VALOR_ABERTO. The four therefore add up to VALOR_TOTAL_PROPOSTA on each row. The
                // FPK proposals, with i = 2, are also those of class P.
                db::exec(d,
                         "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, CLASSE_PROPOSTA, STATUS, "
                         "COD_COORDENADOR, NOME_FANTASIA, DATA_CONSULTA, MOEDA, VALOR_TOTAL_PROPOSTA, VALOR_GANHO, "
                         "VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO) VALUES (?, '0', ?, ?, ?, 'APVP CLIENTE', ?, ?, "
                         "?, ?, ?, ?, ?)",
                         {numeroDaProposta(mes, n), i == 2 ? QStringLiteral("P") : QStringLiteral("C"), st,
                          n % 2 ? QStringLiteral("9901") : QStringLiteral("9902"), QDate(anoAtual(), mes, 1),
                          QString::fromLatin1(moedas[i]), v, (st == "GT" || st == "GP") ? v : 0.0,
                          st == "PE" ? v : 0.0, st == "CA" ? v : 0.0, st == "EM" ? v : 0.0});
            }
        db::exec(d, "INSERT INTO OBJETIVO_VENDAS (ANO, TIPO, CLASSE, QTD_PROPOSTAS) VALUES (?, 'D', 'ZZ', 40), "
                    "(?, 'S', 'ZZ9', 30), (?, 'I', '9901', 18)",
                 {anoAtual(), anoAtual(), anoAtual()});
    }

    // A null parent makes the window a top-level one, which is how it can be found again by its
    // type. The first match wins, so a test must not have two windows of one type open. The result
    // is null when no such window appeared.
    template <typename F>
    F* abre(void (*abridor)(QWidget*))
    {
        abridor(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(w))
                return f;
        return nullptr;
    }

    // Tries the stored code first and the shown text second; with neither found the index becomes
    // -1, which clears the choice. Setting the index is enough for these forms to react: listas()
    // sees the coordinators appear without a signal emitted by hand.
    static void escolhe(QComboBox* cb, const QString& codigo)
    {
        const int i = cb->findData(codigo);
        cb->setCurrentIndex(i >= 0 ? i : cb->findText(codigo));
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    // The question handler is set before each test, not once, because one test removes it to reach
    // the real dialog and cleanup() removes it too. The fixed answer "2" keeps a run from waiting
    // for input.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        perguntas.clear();
        relatorios::definePerguntadorFator([this](const gerencial::PerguntaFator& p) {
            perguntas << ui::traduzida(p.mensagem);
            return std::optional<QString>(QStringLiteral("2"));
        });
    }

    // Also runs after a failed check has left the test early, so it closes windows the test didn't
    // get to. The order matters: windows first, then the deletes that close() may have asked for,
    // since no event loop runs here, then the handlers, whose captured locals no longer exist, and
    // the database last, when no report window is left to use it.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<relatorios::FormRelatorio*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        impressao::defineTratadorConfiguracao(nullptr);
        impressao::defineTratadorVisualizacao(nullptr);
        relatorios::definePerguntadorFator(nullptr);
        banco.reset();
    }

    // Names, captions and lists; the window fits a 1366 x 768 screen.
    void listas_data() { teste::linhasBanco(); }
    void listas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::Tela1366 tela;
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("TfAPVPD"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Análise de Perform. Vendas x Propostas - Divisão"));
        QCOMPARE(teste::itens(d->cbAno), QStringList{QString::number(anoAtual())});
        QCOMPARE(teste::itens(d->cbMoeda), (QStringList{"R$", "US$", "FPK"}));
        QCOMPARE(d->cbMoeda->currentText(), QString());
        QVERIFY(d->cbDivisao->findData(QStringLiteral("ZZ")) >= 0);
        QVERIFY(d->rgIdioma);
        QCOMPARE(d->rgIdioma->itemIndex(), 0);
        QVERIFY(d->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
        QCOMPARE(teste::foraDaTela(d, QStringLiteral("apvpd_") + QString::fromStdString(backend)), QString());
        d->close();

        auto* s = abre<relatorios::TfAPVPS>(&relatorios::abreApvpS);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Análise de Perform. Vendas x Propostas - Segmento"));
        QVERIFY(teste::itens(s->cbSegmento).contains(QStringLiteral("ZZ9")));
        QCOMPARE(teste::foraDaTela(s, QStringLiteral("apvps_") + QString::fromStdString(backend)), QString());
        s->close();

        auto* i = abre<relatorios::TFAPVPI>(&relatorios::abreApvpI);
        QVERIFY(i);
        QCOMPARE(i->objectName(), QStringLiteral("TFAPVPI"));
        QCOMPARE(i->windowTitle(), QStringLiteral("Análise de Perform. Vendas x Propostas - Individual"));
        // The individual form has no language choice, and the pointer is null. Code that handles
        // these forms through a common base must test rgIdioma before using it.
        QVERIFY(!i->rgIdioma);
        QCOMPARE(i->seletor->lista->count(), 0);
        escolhe(i->cbDivisao, QStringLiteral("ZZ"));
        QCOMPARE(i->seletor->lista->count(), 3);
        i->seletor->adiciona(0);
        i->seletor->adiciona(0);
        QCOMPARE(i->seletor->escolhidos(), QStringList{"9901"});
        // Clearing the division must empty the chosen list as well; otherwise coordinators of the
        // old division could be printed under the next one.
        escolhe(i->cbDivisao, QString());
        QCOMPARE(i->seletor->escolhidos(), QStringList());
        QCOMPARE(teste::foraDaTela(i, QStringLiteral("apvpi_") + QString::fromStdString(backend)), QString());
    }

    // Each missing input: its message only, in the member's order; nothing printed.
    void obrigatorios_data() { teste::linhasBanco(); }
    // dialogos counts the set-ups opened. It stays at 0 through all the refused clicks, and with
    // perguntas empty and no file on disk that proves the inputs are checked before a question or
    // the printer comes up.
    void obrigatorios()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath("nada.pdf"), true, &dialogos);

        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        d->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Indique uma Divisão de Vendas."});
        escolhe(d->cbDivisao, QStringLiteral("ZZ"));
        d->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens).last(), QStringLiteral("Indique uma Moeda."));
        d->close();

        auto* s = abre<relatorios::TfAPVPS>(&relatorios::abreApvpS);
        mensagens.clear();
        s->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Indique um Segmento de Mercado."});
        escolhe(s->cbSegmento, QStringLiteral("ZZ9"));
        s->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens).last(), QStringLiteral("Indique uma Moeda."));
        s->close();

        auto* i = abre<relatorios::TFAPVPI>(&relatorios::abreApvpI);
        mensagens.clear();
        i->btnImprimir->click();
        escolhe(i->cbDivisao, QStringLiteral("ZZ"));
        i->btnImprimir->click();
        i->cbMoeda->setEditText(QStringLiteral("R$"));
        i->btnImprimir->click();
        // Three clicks, with one input added between them, give one message each. Comparing the
        // whole list proves both the order and that a click raises no second message.
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{"Indique uma Divisão de Vendas.", "Indique uma Moeda.", "Indique ao menos um coordenador."}));
        QCOMPARE(dialogos, 0);
        QCOMPARE(perguntas, QStringList());
        QVERIFY(!QFile::exists(pasta.filePath("nada.pdf")));
    }

    // Cancel at the printer set-up: no file, no preview, no message.
    void cancela_data() { teste::linhasBanco(); }
    void cancela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = pasta.filePath(QString::fromStdString(backend) + "-cancela.pdf");
        int dialogos = 0, previas = 0;
        // The second argument is the answer of the set-up; false stands for Cancel. dialogos must
        // still reach 1, which shows that the print was given up at the set-up and not refused
        // earlier.
        teste::imprimeEmPdf(pdf, false, &dialogos);
        impressao::defineTratadorVisualizacao([&](QWidget*, const relatorio::Documento&) { ++previas; });
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        escolhe(d->cbDivisao, QStringLiteral("ZZ"));
        d->cbMoeda->setEditText(QStringLiteral("R$"));
        d->btnImprimir->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(previas, 0);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QVERIFY(!d->lblConcluido->isVisible());
    }

    // The factor question is titled by the report that asks it, in the interface language.
    void perguntaDoFatorComOTituloDoRelatorio()
    {
        abreBanco("sqlite");
        sessao().Idioma_Sistema = 2;
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        QVERIFY(d);
        // With the recording handler gone, perguntaFator() opens its own dialog, whose title is
        // what this test reads.
        relatorios::definePerguntadorFator(nullptr);
        QString titulo;
        // The timer is set before the call because perguntaFator() blocks in a modal dialog. It
        // fires inside the dialog's event loop, reads the title and rejects the dialog; without it
        // the test would hang.
        QTimer::singleShot(0, this, [&titulo] {
            if (auto* caixa = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                titulo = caixa->windowTitle();
                caixa->reject();
            }
        });
        gerencial::PerguntaFator p;
        p.mensagem = Mensagem("Digite o Fator de Conversão de %1 para %2.").arg(QStringLiteral("US$")).arg(QStringLiteral("R$"));
        relatorios::perguntaFator(d, p);
        sessao().Idioma_Sistema = 0;
        QCOMPARE(titulo, d->windowTitle());
        QCOMPARE(titulo, QStringLiteral("Sales x Proposals Performance Analysis - Division"));
    }

    // A direct print per language: one question per foreign currency, two Letter landscape pages.
    void imprime_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("idioma");
        for (const std::string& b : teste::backends())
            for (int idioma = 0; idioma < 3; ++idioma)
                QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), teste::kSufixosIdioma[idioma])
                                  .toUtf8()
                                  .constData())
                    << b << idioma;
    }
    void imprime()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString sufixo = QString::fromStdString(backend) + QLatin1Char('-') + teste::kSufixosIdioma[idioma];
        const QString pdf = pasta.filePath(sufixo + "-d.pdf");
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, true, &dialogos);
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        escolhe(d->cbDivisao, QStringLiteral("ZZ"));
        d->cbMoeda->setEditText(QStringLiteral("R$"));
        d->rgIdioma->setItemIndex(idioma);
        d->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // The division has proposals in R$, US$ and FPK; R$ is the currency of the report and
        // needs no factor. The text is Portuguese for all three values of idioma, because rgIdioma
        // sets the language of the print and not that of the interface.
        QCOMPARE(perguntas, (QStringList{"Digite o Fator de Conversão de US$ para R$.",
                                         "Digite o Fator de Conversão de FPK para R$."}));
        QCOMPARE(dialogos, 1);
        QCOMPARE(teste::paginasPdf(pdf), 2);
        // Latin-1 maps one byte to one character, so the binary parts of the PDF pass through
        // unchanged and the search can find the page size, which is plain text. UTF-8 decoding
        // would replace bytes it can't read.
        const QString t = QString::fromLatin1(teste::conteudoArquivo(pdf));
        const QRegularExpressionMatch caixa =
            QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")).match(t);
        QVERIFY(caixa.hasMatch());
        // A point is 1/72 inch: 11 x 72 = 792 wide and 8.5 x 72 = 612 high. Rounding accepts a
        // size written with decimals.
        QCOMPARE(qRound(caixa.captured(1).toDouble()), 792); // Letter, landscape, in points
        QCOMPARE(qRound(caixa.captured(2).toDouble()), 612);
        QVERIFY(d->lblConcluido->isVisible());

        // The same run laid out, as pictures for a look.
        gerencial::ContextoRelatorio ctx;
        ctx.autor = teste::kAdministrador;
        ctx.hoje = relogio::hoje();
        ctx.idioma = quint8(idioma);
        const gerencial::EntradasApvpD e{QStringLiteral("ZZ"), anoAtual(), QStringLiteral("R$")};
        const auto linhas = gerencial::leApvpD(banco->db(), e, ctx);
        // The callback takes the place of the factor dialog and gives the same "2" as the handler
        // in init(), so this document carries the same factors as the printed one.
        const gerencial::Fatores f = gerencial::pedeFatores(gerencial::moedasApvp(linhas), "R$", "R$", [](const auto&) {
            return std::optional<QString>(QStringLiteral("2"));
        });
        auto c = std::make_shared<const gerencial::ConteudoApvp>(
            gerencial::conteudoApvpD(linhas, f, e, ctx, gerencial::objetivoApvpD(banco->db(), e)));
        const relatorio::Documento doc =
            gerencial::documentoApvp(banco->db(), c, &impressao::medidorImpressao());
        QCOMPARE(int(doc.paginas.size()), 2);
        const char* rodape[] = {"Página  1  de  2.", "Pagina  1  de  2.", "Page  1  of  2."};
        QCOMPARE(doc.paginas[0].texto("QRLabel68"), QString::fromUtf8(rodape[idioma]));
        // The page lists FPK before US$ although US$ was asked first, so the line does not follow
        // the order of the questions. R$ is missing because it needs no factor.
        QCOMPARE(doc.paginas[0].texto("tFator"), idioma == 2 ? QStringLiteral("from FPK => 2 / from US$ => 2")
                                                             : QStringLiteral("de FPK => 2 / de US$ => 2"));
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty() && backend == "sqlite") {
            QDir().mkpath(capturas);
            for (int p = 0; p < int(doc.paginas.size()); ++p)
                impressao::renderizaPagina(doc, p, 60).save(
                    QDir(capturas).filePath(QStringLiteral("apvpd_%1_%2.png").arg(teste::kSufixosIdioma[idioma]).arg(p + 1)));
        }
    }

    // Per segment: the segment's year printed once; per coordinator: one job per chosen coordinator,
    // its questions asked again.
    void segmentoECoordenadores_data() { teste::linhasBanco(); }
    void segmentoECoordenadores()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdfS = pasta.filePath(QString::fromStdString(backend) + "-s.pdf");
        int dialogos = 0;
        teste::imprimeEmPdf(pdfS, true, &dialogos);
        auto* s = abre<relatorios::TfAPVPS>(&relatorios::abreApvpS);
        escolhe(s->cbSegmento, QStringLiteral("ZZ9"));
        s->cbMoeda->setEditText(QStringLiteral("US$"));
        s->rgIdioma->setItemIndex(2);
        s->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(perguntas, (QStringList{"Digite o Fator de Conversão de R$ para US$.",
                                         "Digite o Fator de Conversão de FPK para US$."}));
        QCOMPARE(dialogos, 1);
        QCOMPARE(teste::paginasPdf(pdfS), 2);
        s->close();

        perguntas.clear();
        dialogos = 0;
        QStringList arquivos;
        const QString base = pasta.filePath(QString::fromStdString(backend) + "-i%1.pdf");
        // imprimeEmPdf() was given one fixed file name, which a second coordinator would
        // overwrite. This handler gives each set-up a name of its own, ending in -i1.pdf and then
        // -i2.pdf. It takes locals by reference, so it is valid only while this test runs.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            ++dialogos;
            arquivos << base.arg(dialogos);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivos.last());
            return true;
        });
        auto* i = abre<relatorios::TFAPVPI>(&relatorios::abreApvpI);
        escolhe(i->cbDivisao, QStringLiteral("ZZ"));
        i->seletor->adiciona(1);
        i->seletor->adiciona(0);
        QCOMPARE(i->seletor->escolhidos(), (QStringList{"9902", "9901"}));
        i->cbMoeda->setEditText(QStringLiteral("R$"));
        i->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(dialogos, 2);
        QCOMPARE(perguntas.size(), 4); // US$ and FPK, once in each run
        for (const QString& a : arquivos)
            QVERIFY(teste::paginasPdf(a) >= 1);

        // The per-coordinator pages for a look (always Portuguese).
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty() && backend == "sqlite") {
            gerencial::ContextoRelatorio ctx;
            ctx.autor = teste::kAdministrador;
            ctx.hoje = relogio::hoje();
            // These pictures skip the form and the questions: the coordinator's page gets an empty
            // set of factors, and the goals 18 and 30 passed below are the numbers abreBanco()
            // stores for 9901 and ZZ9.
            const gerencial::EntradasApvpI e{QStringLiteral("ZZ"), QStringLiteral("9901"), anoAtual(),
                                             QStringLiteral("R$")};
            const auto linhas = gerencial::leApvpI(banco->db(), e, ctx);
            auto c = std::make_shared<const gerencial::ConteudoApvp>(gerencial::conteudoApvpI(
                linhas, gerencial::Fatores(), e, ctx, 18, gerencial::nomeCoordenador(banco->db(), "9901")));
            const relatorio::Documento doc = gerencial::documentoApvp(banco->db(), c, &impressao::medidorImpressao());
            QDir().mkpath(capturas);
            for (int p = 0; p < int(doc.paginas.size()); ++p)
                impressao::renderizaPagina(doc, p, 60).save(QDir(capturas).filePath(QStringLiteral("apvpi_%1.png").arg(p + 1)));
            const gerencial::EntradasApvpS es{QStringLiteral("ZZ9"), anoAtual(), QStringLiteral("US$")};
            ctx.idioma = 1;
            const auto ls = gerencial::leApvpS(banco->db(), es, ctx);
            const gerencial::Fatores f = gerencial::pedeFatores(gerencial::moedasApvp(ls), "US$", "R$", [](const auto&) {
                return std::optional<QString>(QStringLiteral("0,2"));
            });
            auto cs = std::make_shared<const gerencial::ConteudoApvp>(gerencial::conteudoApvpS(ls, f, es, ctx, 30));
            const relatorio::Documento ds = gerencial::documentoApvp(banco->db(), cs, &impressao::medidorImpressao());
            for (int p = 0; p < int(ds.paginas.size()); ++p)
                impressao::renderizaPagina(ds, p, 60).save(QDir(capturas).filePath(QStringLiteral("apvps_es_%1.png").arg(p + 1)));
        }
    }

    // A division without proposals in the year: said before the printer set-up, in the interface
    // language; nothing printed, nothing asked.
    void anoVazioDitoAntesDaImpressora_data() { teste::linhasIdioma(); }
    void anoVazioDitoAntesDaImpressora()
    {
        QFETCH(int, idioma);
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        // Just the proposals go. The division stays in the database, so it can still be chosen and
        // the print gets as far as the check for data.
        db::exec(banco->db(), "DELETE FROM PROPOSTA");
        int dialogos = 0;
        impressao::defineTratadorConfiguracao([&dialogos](QWidget*, QPrinter&) {
            ++dialogos;
            return false;
        });
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        escolhe(d->cbDivisao, QStringLiteral("ZZ"));
        d->cbMoeda->setEditText(QStringLiteral("R$"));
        d->btnImprimir->click();
        sessao().Idioma_Sistema = 0;
        const char* esperados[] = {"Nenhuma proposta da divisão no ano escolhido.",
                                   "Ninguna propuesta de la división en el año elegido.",
                                   "No proposals of the division in the chosen year."};
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QString::fromUtf8(esperados[idioma])});
        QCOMPARE(dialogos, 0);
        QVERIFY(perguntas.isEmpty());
    }

    // A refusal after the progress text showed leaves the window as large as it was and the print
    // button where it was: a second click where "Imprimir" was hits it again (every APV-P member).
    void botaoNoLugarDepoisDeUmaRecusa()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        // Pending events are handled first, so that a layout change still in the queue is applied
        // before measuring. mapTo() with an empty point gives the button's top left corner in
        // window coordinates, which don't change if the whole window moves.
        const auto lugar = [](relatorios::FormRelatorio* f) {
            QCoreApplication::processEvents();
            return std::pair{f->size(), f->btnImprimir->mapTo(f, QPoint())};
        };
        // Each APV-P member refused: no proposal of the year.
        db::exec(banco->db(), "DELETE FROM PROPOSTA");
        std::vector<relatorios::FormApvp*> formas;
        auto* d = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        escolhe(d->cbDivisao, QStringLiteral("ZZ"));
        auto* s = abre<relatorios::TfAPVPS>(&relatorios::abreApvpS);
        escolhe(s->cbSegmento, QStringLiteral("ZZ9"));
        auto* i = abre<relatorios::TFAPVPI>(&relatorios::abreApvpI);
        escolhe(i->cbDivisao, QStringLiteral("ZZ"));
        // Without a chosen coordinator the individual form would refuse for that reason, and the
        // lack of proposals would not be what is tested.
        i->seletor->adiciona(0);
        for (relatorios::FormApvp* f : std::initializer_list<relatorios::FormApvp*>{d, s, i}) {
            f->cbMoeda->setEditText(QStringLiteral("R$"));
            const auto antes = lugar(f);
            // The first round shows that a refusal leaves the layout alone, the second that the
            // button still answers there. Messages are cleared in each round, so the size of 1
            // belongs to a single click.
            for (int vez = 0; vez < 2; ++vez) {
                mensagens.clear();
                QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
                QCOMPARE(mensagens.size(), 1); // the refusal, each time: the click hit the button
                QCOMPARE(lugar(f), antes);
            }
            f->close();
        }
    }

    // "Impressão Concluida!" shown and hidden again, and the RAP-S month calendar: the window as
    // large as it was, the print button where it was.
    void botaoNoLugarDepoisDoConcluidoEDoCalendario()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        const auto lugar = [](relatorios::FormRelatorio* f) {
            QCoreApplication::processEvents();
            return std::pair{f->size(), f->btnImprimir->mapTo(f, QPoint())};
        };
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("passageiro.pdf")));
        auto* p = abre<relatorios::TfAPVPD>(&relatorios::abreApvpD);
        escolhe(p->cbDivisao, QStringLiteral("ZZ"));
        p->cbMoeda->setEditText(QStringLiteral("R$"));
        const auto antes = lugar(p);
        QTest::mouseClick(p->btnImprimir, Qt::LeftButton);
        QVERIFY(p->lblConcluido->isVisible());
        QCOMPARE(lugar(p), antes);
        QCOMPARE(teste::venceTemporizador(p, "tempoConcluido", 2500), QString());
        // isHidden() tells whether the label itself was hidden; !isVisible() would also be true if
        // just the window around it were not shown.
        QVERIFY(p->lblConcluido->isHidden());
        QCOMPARE(lugar(p), antes);
        p->close();

        // The RAP-S month calendar.
        auto* r = abre<relatorios::TfRAPS>(&relatorios::abreRapS);
        // Qt delivers the focus event only in the active window, and the calendar opens when Edit1
        // gets the focus. Without activation setFocus() would be remembered, but nothing would
        // open.
        r->activateWindow();
        const auto semCalendario = lugar(r);
        r->Edit1->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(r->Calendar1->isVisible());
        // QCalendarWidget handles its keys in an inner table view, so the key goes there and not
        // to the calendar itself. Return picks the marked day, and the form then hides the
        // calendar.
        QTest::keyClick(r->Calendar1->findChild<QTableView*>(), Qt::Key_Return);
        QVERIFY(r->Calendar1->isHidden());
        QCOMPARE(lugar(r), semCalendario);
        r->close();
    }

    // The RAP-S calendar opens on the month its box holds, and never on a page before the months
    // the box can hold: no "November -4714" after a year of its own is cleared.
    void calendarioNoMesDaCaixa()
    {
        EXIGE_BANCO("sqlite");
        abreBanco("sqlite");
        auto* r = abre<relatorios::TfRAPS>(&relatorios::abreRapS);
        r->activateWindow();
        // The text has to be in the box before the focus arrives, because the calendar takes its
        // page from it on opening. "3/1990" is month and year, so the page is March 1990.
        r->Edit1->setText(QStringLiteral("3/1990"));
        r->Edit1->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(r->Calendar1->isVisible());
        QCOMPARE(r->Calendar1->yearShown(), 1990);
        QCOMPARE(r->Calendar1->monthShown(), 3);
        QCOMPARE(r->Calendar1->selectedDate().month(), 3);
        QCOMPARE(r->Calendar1->minimumDate(), QDate(1000, 1, 1));
        QCOMPARE(r->Calendar1->maximumDate(), QDate(9999, 12, 31));
        // The calendar's own year box cleared and left: the page stays within those months.
        auto* ano = r->Calendar1->findChild<QSpinBox*>();
        QVERIFY(ano);
        // An empty year box followed by Return ends the edit with no number in it. The page must
        // still keep to the limits checked above, and the selected date must stay valid, because
        // the next Return picks it.
        ano->clear();
        QTest::keyClick(ano, Qt::Key_Return);
        QVERIFY(r->Calendar1->yearShown() >= 1000);
        QVERIFY(r->Calendar1->selectedDate().isValid());
        QTest::keyClick(r->Calendar1->findChild<QTableView*>(), Qt::Key_Return);
        // The month picked goes into the box as text, and leMesRapS() has to be able to read it
        // back.
        QVERIFY(gerencial::leMesRapS(r->Edit1->text()).has_value());
        r->close();
    }

    // A chosen coordinator without proposals: the message before any set-up, and no page; the next
    // coordinator is printed as usual. Cancelling one set-up skips only that coordinator.
    void coordenadorSemPropostas_data() { teste::linhasBanco(); }
    void coordenadorSemPropostas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        QStringList arquivos;
        const QString base = pasta.filePath(QString::fromStdString(backend) + "-sem%1.pdf");
        bool aceita = true;
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            ++dialogos;
            arquivos << base.arg(dialogos);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivos.last());
            return aceita;
        });
        auto* i = abre<relatorios::TFAPVPI>(&relatorios::abreApvpI);
        escolhe(i->cbDivisao, QStringLiteral("ZZ"));
        QCOMPARE(i->seletor->lista->count(), 3);
        i->seletor->adiciona(2);
        i->seletor->adiciona(0);
        QCOMPARE(i->seletor->escolhidos(), (QStringList{"9903", "9901"}));
        i->cbMoeda->setEditText(QStringLiteral("FPK"));
        i->btnImprimir->click();
        // Two coordinators were chosen and one set-up opened: 9903 ended in its message before the
        // printer came up, and 9901 went on. The two questions checked below belong to 9901 as
        // well, for its proposals in R$ and US$.
        QCOMPARE(dialogos, 1);
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"Nenhuma proposta do coordenador na divisão e no ano escolhidos."});
        QCOMPARE(teste::paginasPdf(arquivos[0]), 2);
        QCOMPARE(perguntas, (QStringList{"Digite o Fator de Conversão de R$ para FPK.",
                                         "Digite o Fator de Conversão de US$ para FPK."}));
        // The chosen list survives the print; a cancelled set-up prints nothing.
        QCOMPARE(i->seletor->escolhidos(), (QStringList{"9903", "9901"}));
        aceita = false;
        mensagens.clear();
        i->btnImprimir->click();
        // 9901 reaches the set-up a second time and is refused there, while 9903 raises its
        // message again. The counter gives the second job its own file name, ending in -sem2.pdf,
        // so the check on arquivos[1] can't be misled by the file of the first print.
        QCOMPARE(dialogos, 2);
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"Nenhuma proposta do coordenador na divisão e no ano escolhidos."});
        QVERIFY(!QFile::exists(arquivos[1]));
    }
};

QTEST_MAIN(TstApvp)
#include "tst_apvp.moc"
