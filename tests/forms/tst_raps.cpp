// The form of the hit rates per market segment: its lists and defaults, the month calendar and its
// keys, the required-input messages in order, a cancelled printer set-up (no preview), and runs in
// the three print languages: one factor question per foreign currency, the preview's pages and a
// PDF of each.
#include "db/Sql.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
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

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

// A proposal number of the month `d` in the test's division "ZZ".
QString numeroDaProposta(const QDate& d, int contador)
{
    // One digit of the year, two of the month, the division and a counter of five digits: March
    // 2024 with counter 7 gives 403ZZ00007. Years ten apart share their prefix, which does no harm
    // over the twelve months used here.
    return QString::number(d.year() % 10) + QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) +
           QStringLiteral("ZZ%1").arg(contador, 5, 10, QLatin1Char('0'));
}

} // namespace

// The preview and factor handlers are set once for the whole class, because no slot replaces them;
// init only empties the lists that they fill. The database is opened by each slot that needs it
// and dropped in cleanup.
class TstRapS : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    std::vector<relatorio::Documento> previas;
    QStringList perguntas;

    // Empties PROPOSTA first, so that a run finds nothing but the 70 rows made here, and removes
    // the two clients before inserting them, so that they are not there twice.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
        db::exec(d, QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA IN ('SANEAMENTO MUNICIPAL', 'RAPS DOIS')"));
        db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('SANEAMENTO MUNICIPAL', 'ZQSG')"));
        db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('RAPS DOIS', 'ZQOU')"));
        // Rows over the twelve months up to this month, of each outcome, in three currencies.
        const QDate hoje = relogio::hoje();
        // Seven outcomes against five currencies: the lengths have no common factor, so 70 rows
        // give each of the 35 pairs twice. Changing either length can leave pairs out.
        const char* const status[] = {"GT", "GP", "PE", "CA", "EM", "RE", "DE"};
        const char* const moedas[] = {"R$", "R$", "US$", "R$", "FPK"};
        for (int i = 0; i < 70; ++i) {
            // Counts back from the first of the month, because addMonths on a 31st would be cut to
            // the last day of a shorter month. The months repeat every twelve rows, and the one or
            // two days added below stay within the month.
            const QDate dia = QDate(hoje.year(), hoje.month(), 1).addMonths(-(i % 12));
            const QString st = QString::fromLatin1(status[i % 7]);
            // Row 4 is an open proposal in FPK, so the long amount also passes through the factor
            // when the report is printed in R$.
            const double total = i == 4 ? 987654321.0 : 1000 + 10 * i; // one amount of nine digits
            // A GP row is half won and half lost: row 1 has a total of 1010, split into 505 and
            // 505. A DE row keeps its total, but its won, lost, cancelled and open amounts are all
            // zero.
            const double ganho = st == "GT" ? total : st == "GP" ? total / 2 : 0;
            const double perdido = st == "PE" ? total : st == "GP" ? total / 2 : 0;
            db::exec(d,
                     QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, "
                                    "NOME_FANTASIA, DATA_CONSULTA, DATA_PROPOSTA, NOME_PROJETO, VALOR_TOTAL_PROPOSTA, "
                                    "VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO, MOEDA, COD_COORDENADOR) "
                                    "VALUES (?, '0', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ZQ1')"),
                     {numeroDaProposta(dia, i), st, QString::fromLatin1(i % 3 == 0 ? "P" : "C"),
                      QString::fromLatin1(i % 10 == 9 ? "RAPS DOIS" : "SANEAMENTO MUNICIPAL"), dia.addDays(1), dia.addDays(2),
                      QStringLiteral("ESTACAO ELEVATORIA DE ESGOTO%1").arg(i, 2, 10, QLatin1Char('0')), total, ganho, perdido,
                      st == "CA" ? total : 0.0, (st == "EM" || st == "RE") ? total : 0.0,
                      QString::fromLatin1(moedas[i % 5])});
        }
    }

    // The caller owns the form. As a local of the slot it is destroyed on return, before cleanup
    // drops the database under it. The events are processed so that the form is really shown when
    // a slot starts on it.
    std::unique_ptr<relatorios::TfRAPS> abreForm()
    {
        auto f = std::make_unique<relatorios::TfRAPS>();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    // Call it after abreBanco and abreForm. A segment that is not in the list gives index -1,
    // which leaves none selected, and the run then stops at the segment message.
    static void escolhe(relatorios::TfRAPS& f, const QString& segmento, const QString& moeda)
    {
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(segmento));
        f.ComboBox1->setEditText(moeda);
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        // Set here and not in init, so the handlers last until cleanupTestCase. They capture
        // `this` and are removed there, before the test object goes.
        impressao::defineTratadorVisualizacao(
            [this](QWidget*, const relatorio::Documento& doc) { previas.push_back(doc); });
        relatorios::definePerguntadorFator([this](const gerencial::PerguntaFator& p) {
            perguntas << ui::traduzida(p.mensagem);
            return std::optional<QString>(QStringLiteral("2"));
        });
    }

    void cleanupTestCase()
    {
        impressao::defineTratadorVisualizacao(nullptr);
        relatorios::definePerguntadorFator(nullptr);
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        previas.clear();
        perguntas.clear();
    }

    void cleanup()
    {
        // The printer set-up handler differs from slot to slot and can hold the address of a
        // slot's local counter, so it goes after every slot.
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // The calendar's keys.
    void teclas()
    {
        using F = relatorios::TfRAPS;
        // Within a year a month step lands on day 1, even where the day exists, while a step
        // across New Year keeps it: 20 January goes to 20 December. With Ctrl the step is a year
        // and the direction turns round, PageUp going forward and PageDown back, again to day 1.
        const struct {
            QDate de;
            int tecla;
            bool ctrl;
            QDate para;
        } casos[] = {
            {QDate(2005, 1, 20), Qt::Key_PageUp, false, QDate(2004, 12, 20)},
            {QDate(2005, 3, 31), Qt::Key_PageUp, false, QDate(2005, 2, 1)},
            {QDate(2005, 12, 20), Qt::Key_PageDown, false, QDate(2006, 1, 20)},
            {QDate(2005, 3, 31), Qt::Key_PageDown, false, QDate(2005, 4, 1)},
            {QDate(2005, 3, 31), Qt::Key_PageUp, true, QDate(2006, 3, 1)},
            {QDate(2005, 3, 31), Qt::Key_PageDown, true, QDate(2004, 3, 1)},
        };
        // The date rule is a static function, so this slot needs neither a form nor a database.
        for (const auto& c : casos)
            QCOMPARE(F::dataDaTecla(c.de, c.tecla, c.ctrl), c.para);
    }

    // Lists and defaults; the month box opens the calendar, Enter writes the month and hides it.
    void listasECalendario_data() { teste::linhasBanco(); }
    void listasECalendario()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        QCOMPARE(f->objectName(), QStringLiteral("TfRAPS"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Aproveitamento de Propostas - por Segmento"));
        QVERIFY(teste::itens(f->DBLookupComboBox1).contains(QStringLiteral("ZQSG")));
        // No segment and no currency are chosen at first, while the month already has a value.
        // That is why obrigatorios must empty the month by hand to reach its message.
        QCOMPARE(f->DBLookupComboBox1->currentIndex(), -1);
        QCOMPARE(teste::itens(f->ComboBox1), (QStringList{"R$", "US$", "FPK"}));
        QCOMPARE(f->ComboBox1->currentText(), QString());
        QCOMPARE(f->Edit1->text(), gerencial::textoMesRapS(relogio::hoje()));
        QVERIFY(f->Edit1->isReadOnly());
        QCOMPARE(f->RGTipo->itemIndex(), 2);
        QCOMPARE(f->RadioGroup1->itemIndex(), 0);
        QVERIFY(f->Calendar1->isHidden());
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("BitBtn1")));
        QCOMPARE(teste::foraDaTela(f.get(), QStringLiteral("TfRAPS")), QString());

        // Focus events reach a widget only in the active window. The calendar opens when the month
        // box gets the focus, so the activation comes first and the events are processed before
        // the check.
        f->activateWindow();
        f->Edit1->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(f->Calendar1->isVisible());
        QVERIFY(f->calendarioDoMes());
        f->Calendar1->setSelectedDate(QDate(2005, 3, 17));
        QCOMPARE(f->Calendar1->toolTip(), QStringLiteral("17/3/2005"));
        // The keys reach the calendar's own grid first.
        QWidget* grade = f->Calendar1->findChild<QTableView*>();
        QVERIFY(grade);
        // 17 March goes to 1 February. The key is sent to the inner table, which would page
        // through the months by itself if the form did not take the key first.
        QTest::keyClick(grade, Qt::Key_PageUp);
        QCOMPARE(f->Calendar1->selectedDate(), QDate(2005, 2, 1));
        // From 1 February 2005 with Ctrl, a year back to 1 February 2004. The direct call that
        // follows moves one month on, to 1 March 2004, and returns true for a key it has handled.
        QTest::keyClick(grade, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f->Calendar1->selectedDate(), QDate(2004, 2, 1));
        QVERIFY(f->teclaCalendario(Qt::Key_PageDown, Qt::NoModifier));
        QCOMPARE(f->Calendar1->selectedDate(), QDate(2004, 3, 1));
        // Writes the month of the selected date without a leading zero, 3/2004, and also ends the
        // state that calendarioDoMes reports.
        QTest::keyClick(grade, Qt::Key_Return);
        QCOMPARE(f->Edit1->text(), QStringLiteral("3/2004"));
        QVERIFY(f->Calendar1->isHidden());
        QVERIFY(!f->calendarioDoMes());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The required inputs, each message alone and in order.
    void obrigatorios_data() { teste::linhasBanco(); }
    void obrigatorios()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nunca.pdf")));
        // The box is read-only for the user, but setText still works from code; this is how the
        // empty month is produced.
        f->Edit1->setText(QString());
        f->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Indique um Segmento de Mercado.")});
        escolhe(*f, QStringLiteral("ZQSG"), QString());
        f->btnImprimir->click();
        // The messages are not cleared between clicks. last() reads the newest, and the size of 3
        // checked below shows that each click added exactly one.
        QCOMPARE(teste::textosMensagens(mensagens).last(), QStringLiteral("Indique uma Moeda."));
        escolhe(*f, QStringLiteral("ZQSG"), QStringLiteral("R$"));
        f->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens).last(), QStringLiteral("Indique um mês final."));
        QCOMPARE(mensagens.size(), 3);
        QVERIFY(previas.empty());
        QVERIFY(perguntas.isEmpty());
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("nunca.pdf"))));

        // A window without rows: a message, no set-up, no question.
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nunca.pdf")), true, &dialogos);
        // The rows cover the twelve months up to the current one, so a period ending in March 1990
        // holds none. The input itself is complete, and the run fails for want of rows.
        f->Edit1->setText(QStringLiteral("3/1990"));
        f->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens).last(),
                 QStringLiteral("Nenhuma proposta atende às condições escolhidas."));
        QCOMPARE(dialogos, 0);
        QVERIFY(previas.empty());
    }

    // Cancel in the printer set-up: no preview, no file.
    void cancela_data() { teste::linhasBanco(); }
    void cancela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        escolhe(*f, QStringLiteral("ZQSG"), QStringLiteral("R$"));
        const QString pdf = pasta.filePath(QStringLiteral("cancela.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, false, &dialogos);
        f->btnImprimir->click();
        // The count of 1 shows that the run got as far as the set-up and was stopped there;
        // without it, a run refused earlier would pass the checks below as well.
        QCOMPARE(dialogos, 1);
        QVERIFY(previas.empty());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!f->lblConcluido->isVisible());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // A run in each print language: one question per foreign currency, the preview's pages, a PDF.
    void execucao_data() { teste::linhasBancoEIdioma(); }
    void execucao()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        escolhe(*f, QStringLiteral("ZQSG"), QStringLiteral("R$"));
        // Sets the print language alone. The interface language stays as it was, so the questions
        // are expected in Portuguese in all three cases.
        f->RadioGroup1->setItemIndex(idioma);
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("execucao.pdf")), true, &dialogos);
        f->btnImprimir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // One set-up serves the whole run, since a single segment gives a single preview.
        QCOMPARE(dialogos, 1);
        QCOMPARE(perguntas, (QStringList{QStringLiteral("Digite o Fator de Conversão de US$ para R$."),
                                         QStringLiteral("Digite o Fator de Conversão de FPK para R$.")}));
        QCOMPARE(previas.size(), std::size_t(1));
        QVERIFY(f->lblConcluido->isVisible());
        // The label that reports the end of a run is taken away by the timer tempoConcluido. The
        // helper returns an empty text when all is well, so a failure prints its reason.
        QCOMPARE(teste::venceTemporizador(f.get(), "tempoConcluido", 2500), QString());
        QVERIFY(!f->lblConcluido->isVisible());
        const relatorio::Documento& doc = previas.front();
        QVERIFY(doc.paginas.size() >= 2);
        const relatorio::Pagina& p1 = doc.paginas.front();
        QCOMPARE(p1.papel, relatorio::Papel::Carta);
        QVERIFY(p1.paisagem);
        // The footer names the number of pages, which is known only once the document is complete;
        // the expected text is therefore built from the document and not written as a fixed
        // number.
        const QString total = QString::number(doc.paginas.size());
        const QString rodape[] = {QStringLiteral("Página  1  de  ") + total + QLatin1Char('.'),
                                  QStringLiteral("Pagina  1  de  ") + total + QLatin1Char('.'),
                                  QStringLiteral("Page  1  of  ") + total + QLatin1Char('.')};
        QCOMPARE(p1.texto(QStringLiteral("lblPagina")), rodape[idioma]);
        QCOMPARE(p1.texto(QStringLiteral("lblCodigo")), QStringLiteral("RAP-SG"));
        QCOMPARE(p1.texto(QStringLiteral("txtSegmento")), QStringLiteral("ZQSG"));
        // The currencies are listed with FPK first, although US$ was asked first. Both factors are
        // the 2 given by the handler.
        QCOMPARE(p1.texto(QStringLiteral("txtFator")),
                 idioma == 2 ? QStringLiteral("from FPK => 2 / from US$ => 2") : QStringLiteral("de FPK => 2 / de US$ => 2"));
        const QString aproveitamento[] = {QStringLiteral("Aproveitamento =>"), QStringLiteral("Aprovechamiento =>"),
                                          QStringLiteral("Hit Rate =>")};
        // Read from the last page, since the summary follows the listing, however many pages that
        // takes.
        QCOMPARE(doc.paginas.back().texto(QStringLiteral("lblResumo4")), aproveitamento[idioma]);

        // Backend and language are both in the name, so the data rows do not overwrite each
        // other's PDF in the shared directory.
        const QString arquivo = pasta.filePath(QStringLiteral("raps-%1-%2.pdf")
                                                   .arg(QString::fromStdString(backend), teste::kSufixosIdioma[idioma]));
        QVERIFY(impressao::salvaDocumentoPdf(arquivo, doc));
        QCOMPARE(teste::paginasPdf(arquivo), int(doc.paginas.size()));
        teste::capturaPdf(arquivo, QStringLiteral("raps-%1-%2").arg(QString::fromStdString(backend), teste::kSufixosIdioma[idioma]), 60);
    }

    // The menu's command opens the form.
    // The calendar speaks the interface's language: its month and day names, opened from the menu.
    void calendarioNoIdioma_data() { teste::linhasIdioma(); }
    void calendarioNoIdioma()
    {
        QFETCH(int, idioma);
        abreBanco("sqlite");
        // Set before the form is opened, so that the form is built in this language, and put back
        // before the checks, because a failed one would leave the slot with it still changed.
        sessao().Idioma_Sistema = quint8(idioma);
        QWidget principal;
        principal.show();
        QVERIFY(relatorios::abreComando(QStringLiteral("RAPS1"), &principal));
        auto* f = principal.findChild<relatorios::TfRAPS*>();
        QVERIFY(f);
        f->Calendar1->setSelectedDate(QDate(2005, 3, 17));
        f->Calendar1->show();
        QCoreApplication::processEvents();
        const QLocale lingua = idioma == 2 ? QLocale(QLocale::English) : idioma == 1 ? QLocale(QLocale::Spanish)
                                                                                      : QLocale(QLocale::Portuguese);
        sessao().Idioma_Sistema = 0;
        // Compares the language alone, so the form is free to use a locale of a particular
        // country.
        QCOMPARE(f->Calendar1->locale().language(), lingua.language());
        // This is the name Qt itself gives the month button inside QCalendarWidget. It is an
        // internal name, so the lookup is verified before the button is used.
        auto* mes = f->Calendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(mes);
        // The shown month is March, from the date selected above, so the button must carry that
        // locale's own name for month 3.
        QCOMPARE(mes->text(), lingua.standaloneMonthName(3));
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void abreDoMenu_data() { teste::linhasBanco(); }
    void abreDoMenu()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        QWidget principal;
        principal.show();
        QVERIFY(relatorios::abreComando(QStringLiteral("RAPS1"), &principal));
        auto* f = principal.findChild<relatorios::TfRAPS*>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!principal.isEnabled());
        // A disabled widget disables its children, except those that are windows themselves. The
        // form has the main window as its parent and must still accept input.
        QVERIFY(f->isEnabled());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        // A run from the form as the menu opened it.
        escolhe(*f, QStringLiteral("ZQSG"), QStringLiteral("US$"));
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("menu.pdf")));
        f->btnImprimir->click();
        QCOMPARE(previas.size(), std::size_t(1));
        // With US$ as the report's currency R$ becomes a foreign one: the questions cover the
        // currencies found other than the chosen one, not a fixed pair.
        QCOMPARE(perguntas, (QStringList{QStringLiteral("Digite o Fator de Conversão de R$ para US$."),
                                         QStringLiteral("Digite o Fator de Conversão de FPK para US$.")}));
        f->close();
        // Carries out the deletion that closing left pending; until then findChild could still
        // return the closed form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!principal.findChild<relatorios::TfRAPS*>());
        QVERIFY(principal.isEnabled());
    }
};

QTEST_MAIN(TstRapS)
#include "tst_raps.moc"
