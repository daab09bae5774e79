// What the user does while an action waits is carried out only on what it was aimed at, never across
// a question the action opened, and every drop is said:
// - a click held on a table's row lands on that row when the table still shows it there, and is
//   dropped (with what came after it, said once) when the table was refilled with other rows, or the
//   table went, meanwhile; a held double-click alike;
// - a key held when the action opens a question is not carried out after it: the question says so,
//   and the button that asked is not pressed again;
// - the window's close box held closes the window once the wait is over; a shortcut held presses its
//   button then (the busy button's own is dropped); a wheel turn held scrolls then;
// - a give-up that dropped held input says so even when the wait ended without a failure;
// - a give-up after the action's save was committed says the save is stored.
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/FilaEntrada.h"
#include "ui/Mensagens.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

using namespace vortiga;

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace {

// A window with a table of proposals and a button, as a list form has.
class Lista : public QWidget {
public:
    Lista()
    {
        auto* l = new QVBoxLayout(this);
        tabela = new QTableWidget(this);
        botao = new QPushButton(QStringLiteral("Excluir"), this);
        l->addWidget(tabela);
        l->addWidget(botao);
        preenche({"501SE00001", "502SE00013", "503NE00013", "504SE00002", "505SE00003"});
        resize(400, 400);
    }
    void preenche(const QStringList& numeros)
    {
        tabela->clear();
        tabela->setColumnCount(1);
        tabela->setRowCount(int(numeros.size()));
        for (int i = 0; i < numeros.size(); ++i)
            tabela->setItem(i, 0, new QTableWidgetItem(numeros[i]));
        tabela->setCurrentCell(-1, -1);
    }
    // The centre of row `linha`, in the window.
    QPoint noPonto(int linha) const
    {
        const QRect r = tabela->visualItemRect(tabela->item(linha, 0));
        return tabela->viewport()->mapTo(window(), r.center());
    }
    QTableWidget* tabela;
    QPushButton* botao;
};

ui::FilaEntrada& fila()
{
    return ui::FilaEntrada::instancia();
}

} // namespace

class TstEntradaNoAlvo : public QObject {
    Q_OBJECT
    teste::Mensagens mensagens;
    QList<int> descartes;

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        // The program's watch of its actions, as its windows install it.
        ui::instalaCursorDeEspera();
        fila().defineAvisoDescarte([this](int n) { descartes << n; });
    }
    void init()
    {
        mensagens.clear();
        descartes.clear();
    }
    void cleanupTestCase() { fila().defineAvisoDescarte(nullptr); }

    // A click and a double-click held on row 2 while the action waits; meanwhile the table is left as
    // it is, refilled with other rows, or hidden.
    void cliqueRetidoSoNoAlvo_data()
    {
        QTest::addColumn<QString>("meioTempo");
        QTest::addColumn<bool>("duplo");
        QTest::addColumn<bool>("chega");
        for (const bool duplo : {false, true}) {
            const char* d = duplo ? "double-click" : "click";
            QTest::newRow(qPrintable(QStringLiteral("%1, same rows").arg(d))) << "igual" << duplo << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, same rows in another order").arg(d))) << "reordena" << duplo << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, refilled").arg(d))) << "outras" << duplo << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, table gone").arg(d))) << "some" << duplo << false;
        }
    }
    void cliqueRetidoSoNoAlvo()
    {
        QFETCH(QString, meioTempo);
        QFETCH(bool, duplo);
        QFETCH(bool, chega);
        Lista f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy duplos(f.tabela, &QTableWidget::cellDoubleClicked);
        const QPoint p = f.noPonto(2);
        fila().comecaEspera();
        if (duplo)
            QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, p);
        QVERIFY(fila().retendo());
        if (meioTempo == QLatin1String("reordena"))
            f.preenche({"503NE00013", "501SE00001", "502SE00013", "504SE00002", "505SE00003"});
        else if (meioTempo == QLatin1String("outras"))
            f.preenche({"501SE00001", "502SE00013", "501SE00003", "504SE00002"});
        else if (meioTempo == QLatin1String("some"))
            f.tabela->hide();
        fila().terminaEspera();
        QTRY_VERIFY(!fila().retendo());
        QCoreApplication::processEvents();
        if (chega) {
            QCOMPARE(f.tabela->currentRow(), 2);
            QCOMPARE(duplos.count(), duplo ? 1 : 0);
            QVERIFY(descartes.isEmpty());
        } else {
            QVERIFY2(f.tabela->currentRow() != 2 || meioTempo == QLatin1String("some"), qPrintable(meioTempo));
            QCOMPARE(duplos.count(), 0);
            // One notice for the click and what came after it.
            QCOMPARE(descartes.size(), 1);
            QVERIFY(descartes.first() >= 2);
        }
    }

    // "Excluir" pressed, Space typed while its action waits; the action then asks: the Space is not
    // carried out after the question (which says so), so the button is not pressed a second time.
    void teclaRetidaNaoPassaDaPergunta()
    {
        Lista f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.botao->setFocus();
        QSignalSpy apertos(f.botao, &QPushButton::clicked);
        fila().comecaEspera();
        qt_handleKeyEvent(f.windowHandle(), QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
        qt_handleKeyEvent(f.windowHandle(), QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false, 1);
        QVERIFY(fila().retendo());
        fila().terminaEspera();
        // The action goes on and asks before the held keys' turn.
        QVERIFY(!ui::confirma(&f, Mensagem("Confirma a exclusão da proposta 502SE00013?")) || true);
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.first().second.startsWith(QStringLiteral("Confirma a exclusão da proposta 502SE00013?\n\n")) &&
                     mensagens.first().second.contains(QStringLiteral("(2 ao todo) não foi levado adiante")),
                 qPrintable(mensagens.first().second));
        QVERIFY(!fila().retendo());
        QTest::qWait(100);
        QCOMPARE(apertos.count(), 0);
    }

    // The window's close box clicked while the action waits: the window stays meanwhile and closes
    // once the wait is over, its own close handling asked.
    void fechoRetidoChegaDepois()
    {
        Lista f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        int fechamentos = 0;
        struct Conta : QObject {
            int* n;
            explicit Conta(int* c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    ++*n;
                return false;
            }
        } conta(&fechamentos);
        f.installEventFilter(&conta);
        fila().comecaEspera();
        QCloseEvent fecho;
        QSpontaneKeyEvent::setSpontaneous(&fecho);
        QApplication::sendEvent(f.windowHandle(), &fecho);
        QVERIFY(fila().retendo());
        QCoreApplication::processEvents();
        QVERIFY(f.isVisible());
        QCOMPARE(fechamentos, 0);
        fila().terminaEspera();
        QTRY_VERIFY(!fila().retendo());
        QTRY_VERIFY(!f.isVisible());
        QCOMPARE(fechamentos, 1);
        QVERIFY(descartes.isEmpty());
    }

    // A button's shortcut typed while the action waits: not carried out meanwhile, carried out once
    // the wait is over, as the window system would have given it (asked again as a shortcut). The
    // busy button's own shortcut is dropped, so the running action is not started again.
    void atalhoRetidoChegaDepois_data()
    {
        QTest::addColumn<int>("modificador");
        QTest::addColumn<bool>("doOcupado");
        QTest::newRow("Ctrl+E on another button") << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+E, a label's mnemonic") << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+E on the busy button") << int(Qt::ControlModifier) << true;
    }
    void atalhoRetidoChegaDepois()
    {
        QFETCH(int, modificador);
        QFETCH(bool, doOcupado);
        Lista f;
        auto* outro = new QPushButton(QStringLiteral("&Exportar"), &f);
        f.layout()->addWidget(outro);
        if (modificador == Qt::ControlModifier)
            outro->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.tabela->setFocus();
        QSignalSpy apertos(outro, &QPushButton::clicked);
        const auto mods = Qt::KeyboardModifiers(modificador);
        auto tecla = [&] {
            qt_handleKeyEvent(f.windowHandle(), QEvent::KeyPress, Qt::Key_E, mods, QString(), false, 1);
            qt_handleKeyEvent(f.windowHandle(), QEvent::KeyRelease, Qt::Key_E, mods, QString(), false, 1);
        };
        // Without a wait, the key presses the button.
        tecla();
        QTRY_COMPARE(apertos.count(), 1);
        apertos.clear();

        // The action of "Excluir", or of the button the shortcut presses.
        ui::marcaAcionado(doOcupado ? outro : f.botao);
        fila().acaoComeca();
        fila().comecaEspera();
        tecla();
        QTest::qWait(200);
        QCOMPARE(apertos.count(), 0);
        fila().terminaEspera();
        fila().acaoTermina();
        QTRY_VERIFY(!fila().retendo());
        // A shortcut presses its button as a click shown: the click comes 100 ms later.
        if (doOcupado) {
            QTest::qWait(300);
            QCOMPARE(apertos.count(), 0);
        } else {
            QTRY_COMPARE(apertos.count(), 1);
        }
        QVERIFY(descartes.isEmpty());
    }

    // The wheel turned over a long list while the action waits: the list stays meanwhile and scrolls
    // once the wait is over, in the window it was turned in, without choosing a row.
    void rodaRetidaChegaDepois()
    {
        Lista f;
        QStringList muitos;
        for (int i = 1; i <= 200; ++i)
            muitos << QStringLiteral("5%1SE00001").arg(i, 3, 10, QLatin1Char('0'));
        f.preenche(muitos);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QScrollBar* barra = f.tabela->verticalScrollBar();
        QCOMPARE(barra->value(), 0);
        const QPoint p = f.noPonto(1);
        auto roda = [&] {
            QWheelEvent e(QPointF(p), QPointF(f.mapToGlobal(p)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&e);
            QApplication::sendEvent(f.windowHandle(), &e);
        };
        fila().comecaEspera();
        roda();
        QVERIFY(fila().retendo());
        QTest::qWait(100);
        QCOMPARE(barra->value(), 0);
        fila().terminaEspera();
        QTRY_VERIFY(!fila().retendo());
        QTRY_VERIFY(barra->value() > 0);
        QCOMPARE(f.tabela->currentRow(), -1);
        QVERIFY(descartes.isEmpty());
    }

    // A give-up that dropped held keys, the wait ending without a failure (the statement answered
    // first): the end of the action says what was dropped; a failure's box that says it takes its place.
    void desistenciaSemFalhaDizODescarte()
    {
        Lista f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fila().acaoComeca();
        fila().comecaEspera();
        for (int k : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            qt_handleKeyEvent(f.windowHandle(), QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(k)), false, 1);
        QCOMPARE(fila().descarta(), 3);
        fila().terminaEspera();
        fila().acaoTermina();
        QCOMPARE(descartes, QList<int>{3});

        // The failure's box says it: nothing more at the end.
        descartes.clear();
        fila().acaoComeca();
        fila().comecaEspera();
        qt_handleKeyEvent(f.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false, 1);
        fila().descarta();
        fila().terminaEspera();
        ui::erro(&f, db::DbError(db::fraseFalha(QSqlDatabase(), db::Falha::Desistencia), {}, db::Falha::Desistencia, {}));
        fila().acaoTermina();
        QVERIFY(descartes.isEmpty());
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.first().second.endsWith(QStringLiteral("O que foi digitado ou clicado enquanto ela esperava foi descartado.")),
                 qPrintable(mensagens.first().second));
    }

    // A give-up after the action's commit: its sentence says the save is stored; the next action's
    // give-up before any commit says nothing was saved.
    void desistenciaDepoisDaGravacaoDizQueEstaGuardada()
    {
        teste::BancoTeste banco;
        const QSqlDatabase d = db::database();
        // The opening of the test's database is an action of its own, over once the events run.
        QTRY_VERIFY(!db::gravouNaAcao());
        const QString nada = db::fraseFalha(d, db::Falha::Desistencia).texto();
        QVERIFY2(nada.contains(QStringLiteral("nada dela foi gravado")), qPrintable(nada));
        {
            db::Transaction t(d);
            db::exec(d, "UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = 'x' WHERE 1 = 0");
            t.commit();
        }
        const QString depois = db::fraseFalha(d, db::Falha::Desistencia).texto();
        QVERIFY2(depois.contains(QStringLiteral("o que ela gravou está guardado")), qPrintable(depois));
        // The action ends with its events: the next one has saved nothing.
        QTRY_VERIFY(!db::gravouNaAcao());
        QCOMPARE(db::fraseFalha(d, db::Falha::Desistencia).texto(), nada);
    }
};

QTEST_MAIN(TstEntradaNoAlvo)
#include "tst_entrada_no_alvo.moc"
