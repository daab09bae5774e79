// A server far away, reached through a relay of the tests' own that adds a fixed time each way (an
// office over a network) and can stop passing on any one exchange of an action, as a server whose
// process stops at that moment:
// - keys typed at a typist's pace while the enquiry registration looks up the client and the contact
//   as one types all land, in order, in the fields they were typed in (Tab included);
// - a click made right after a choice that reads the database lands where it was made: the estimator
//   list opens, "Gravar" saves;
// - at every exchange of a proposal search, a search that opens its connection again, a
//   registration, a scope save and a report, stopped, the form is painted, the small window names
//   the action and its "Desistir" ends the action within a second with one box, which tells what was
//   saved; a server stopped after the first row of a result is waited for the same way;
// - at every exchange of the start's opening of its connection, the same;
// - a click held on a list that a search refills, and what follows it, are dropped with one notice;
//   a key held when the action asks a question does not answer it nor come back after it;
// - an action of many short statements shows that it works half a second after it began;
// - the start shows the main window painted before its statements, names itself in its small window,
//   and, given up while it reads the user's rights, says why the menu commands are disabled and reads
//   them again when asked;
// - a screen reader's menu command names its action in the small window.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "install/Comandos.h"
#include "print/Impressao.h"
#include "reports/Abertura.h"
#include "reports/FormRelatorio.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/JanelaDeEspera.h"
#include "support/FormasEscopo.h"
#include "support/Preenche.h"
#include "support/Retransmissor.h"
#include "support/ServidorProprio.h"
#include "ui/EsperaServidor.h"
#include "ui/FilaEntrada.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"
#include "vendas/CadClientes.h"
#include "vendas/Registro.h"
#include "vendas/StatConsulta.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace vortiga;

namespace {

using teste::ContaPinturas;
using teste::Desistente;
using teste::janelaEspera;

// A typist: one key every `intervaloMs`, given by the window system to the window that has the
// focus, press and release. The small window of a wait takes no focus on a desktop; the offscreen
// platform activates every window it shows, so that for a moment no window of the program has the
// focus: the keys go on to the window that had it, as a desktop's window manager keeps them there.
class Digitador : public QObject {
public:
    explicit Digitador(int intervaloMs)
    {
        relogio_.setInterval(intervaloMs);
        connect(&relogio_, &QTimer::timeout, this, [this] { proxima(); });
        ultima_ = daEscrita(QGuiApplication::focusWindow());
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* j) {
            if (QWindow* e = daEscrita(j))
                ultima_ = e;
        });
    }
    void digita(const QString& texto)
    {
        for (const QChar c : texto)
            teclas_.append({tecla(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c)});
    }
    void tecla(Qt::Key k) { teclas_.append({k, Qt::NoModifier, k == Qt::Key_Tab ? QStringLiteral("\t") : QString()}); }
    void comeca() { relogio_.start(); }
    bool terminou() const { return teclas_.isEmpty(); }

private:
    struct Tecla {
        int codigo;
        Qt::KeyboardModifiers modificadores;
        QString texto;
    };
    static int tecla(QChar c)
    {
        if (c.isLetter())
            return Qt::Key_A + (c.toUpper().unicode() - 'A');
        if (c.isDigit())
            return Qt::Key_0 + (c.unicode() - '0');
        switch (c.unicode()) {
        case ' ': return Qt::Key_Space;
        case ',': return Qt::Key_Comma;
        case '.': return Qt::Key_Period;
        default: return Qt::Key_unknown;
        }
    }
    void proxima()
    {
        if (teclas_.isEmpty()) {
            relogio_.stop();
            return;
        }
        const Tecla t = teclas_.takeFirst();
        QWindow* j = daEscrita(QGuiApplication::focusWindow());
        if (!j)
            j = ultima_;
        if (!j)
            return;
        // Given by the window system as it comes, whatever the program is doing: not from within this
        // timer's own call (which the events run while the program waits do not call again).
        QTimer::singleShot(0, j, [j, t] {
            qt_handleKeyEvent(j, QEvent::KeyPress, t.codigo, t.modificadores, t.texto, false, 1);
            qt_handleKeyEvent(j, QEvent::KeyRelease, t.codigo, t.modificadores, t.texto, false, 1);
        });
    }

    // `j` unless it is the small window of a wait (which takes no typing).
    static QWindow* daEscrita(QWindow* j)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == j && qobject_cast<ui::JanelaEspera*>(w))
                return nullptr;
        return j;
    }

    QTimer relogio_;
    QList<Tecla> teclas_;
    QPointer<QWindow> ultima_;
};

// A click given by the window system at the centre of `w`, in its window.
void clica(QWidget* w)
{
    QWidget* janela = w->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, w->mapTo(janela, w->rect().center()));
}

} // namespace

class TstEntradaNaEspera : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;

    // The program's connection through a relay that adds `latenciaMs` each way.
    std::unique_ptr<teste::Retransmissor> viaRele(int latenciaMs)
    {
        db::AliasConfig c = banco->config();
        auto rele = std::make_unique<teste::Retransmissor>(c.host, c.port, latenciaMs);
        if (rele->porta() <= 0)
            return nullptr;
        c.port = rele->porta();
        if (!db::openAlias(c).ok)
            return nullptr;
        return rele;
    }

    // Everything the user did is carried out and the program is free again.
    static bool livre()
    {
        return !ui::FilaEntrada::instancia().retendo() && !db::esperaEmCurso() && !janelaEspera();
    }

    static std::unique_ptr<vendas::TfRegistro> abreRegistro()
    {
        auto f = std::make_unique<vendas::TfRegistro>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        f->activateWindow();
        QCoreApplication::processEvents();
        return f;
    }

    // A new client's enquiry typed on the three pages (set directly: no lookup meanwhile).
    static void preencheRegistro(vendas::TfRegistro* f, const QString& cliente)
    {
        f->cbNome_Fantasia->setEditText(cliente);
        f->eRazao_Social->setText(QStringLiteral("Cliente Distante Ltda."));
        f->eEndereco1->setText(QStringLiteral("Rua A, 1"));
        f->eMunicipio->setText(QStringLiteral("Campinas"));
        f->eCep->setText(QStringLiteral("13000-000"));
        f->cbUf->setCurrentIndex(f->cbUf->findText(QStringLiteral("SP")));
        f->ePais->setText(QStringLiteral("BRASIL"));
        f->cbContato->setEditText(QStringLiteral("ANA SOUZA"));
        f->eDepto->setText(QStringLiteral("COMPRAS"));
        f->eNome_Projeto->setText(QStringLiteral("Adutora"));
        f->cbUf_Projeto->setCurrentIndex(f->cbUf_Projeto->findText(QStringLiteral("SP")));
        f->cbNome_Padrao_Unitario->setCurrentIndex(f->cbNome_Padrao_Unitario->findText(QStringLiteral("SI")));
        f->cbMoeda->setCurrentIndex(0);
        f->meData_Vencimento->setText(QStringLiteral("30/06/2031"));
        f->eQuantidade_Itens->setText(QStringLiteral("1"));
        for (QComboBox* c : {f->cbCoordenador, f->cbOrcamentista}) {
            const int i = c->findText(c == f->cbCoordenador ? QStringLiteral("101 ") : QStringLiteral("1011 "),
                                      Qt::MatchStartsWith);
            c->setCurrentIndex(i);
            emit c->activated(i);
        }
    }

    // An action of a form, run once per stopped exchange: `prepara` brings the form to where the
    // action starts (nothing counted), `age` starts it; `gravou`, for a save, tells whether what the
    // last run saves is stored.
    struct Acao {
        QString nome;
        std::function<QWidget*()> prepara;
        std::function<void()> age;
        std::function<bool()> gravou = {};
        // Whether the last run was done whole: an exchange nothing waits for (the end of the
        // server's check before a connection is opened again) stops nothing.
        std::function<bool()> feita = {};
    };

    // Runs `a` through `rele`: first whole, to count its exchanges (`trocas`); then once with each of
    // them stopped in turn. Each stop shows the small window naming the action over a form painted
    // meanwhile; its "Desistir" ends the action within a second with one box.
    void cadaTrocaParada(teste::Retransmissor& rele, const Acao& a, int& trocas)
    {
        const QSqlDatabase d = db::database();
        const auto vivo = [&] { (void)db::scalar(d, QStringLiteral("SELECT 1")); };
        // Run once before it is counted: what the session keeps is read then.
        a.prepara();
        a.age();
        vivo();
        a.prepara();
        QCoreApplication::processEvents();
        rele.zera();
        mensagens.clear();
        a.age();
        trocas = rele.contagem().trocas;
        QVERIFY2(trocas > 0 && (mensagens.isEmpty() || mensagens.first().first != ui::TipoMensagem::Erro),
                 qPrintable(QStringLiteral("%1: %2 exchanges, %3").arg(a.nome).arg(trocas).arg(teste::textosMensagens(mensagens).join('|'))));
        // Given up before the save's commit, nothing saved; after it, the save stored; at the commit
        // itself, not known.
        QTRY_VERIFY(!db::gravouNaAcao());
        const QStringList aceitas{db::fraseFalha(d, db::Falha::Desistencia).texto(),
                                  db::fraseDesistenciaDepoisDaGravacao().texto(), db::fraseConfirmacaoPerdida().texto()};
        for (int n = 1; n <= trocas; ++n) {
            const QString onde = QStringLiteral("%1, exchange %2 of %3").arg(a.nome).arg(n).arg(trocas);
            vivo();
            QWidget* form = a.prepara();
            QCoreApplication::processEvents();
            rele.zera();
            rele.paraNaTroca(n);
            mensagens.clear();
            Desistente olho(form);
            a.age();
            const qint64 fim = olho.agora();
            rele.segue();
            if (olho.apareceu < 0 && mensagens.isEmpty() && a.feita && a.feita()) {
                qInfo("%s: not waited for", qPrintable(onde));
                continue;
            }
            QVERIFY2(olho.apareceu >= 0 && olho.apareceu < teste::prazo(1500),
                     qPrintable(onde + QStringLiteral(": no wait shown in %1 ms; ").arg(fim) + teste::textosMensagens(mensagens).join('|')));
            QVERIFY2(olho.texto.contains(QLatin1Char('"') + a.nome + QLatin1Char('"')), qPrintable(onde + ": " + olho.texto));
            QVERIFY2(olho.pintado, qPrintable(onde + ": the form was not painted while it waited"));
            QVERIFY2(fim - olho.desistiu < teste::prazo(1000), qPrintable(onde + QStringLiteral(": ended %1 ms after giving up").arg(fim - olho.desistiu)));
            // One box of a failure, saying it was given up (what the action had done before, a save
            // said saved, stands).
            QStringList erros;
            for (const auto& [tipo, texto] : std::as_const(mensagens))
                if (tipo == ui::TipoMensagem::Erro)
                    erros << texto;
            QVERIFY2(erros.size() == 1 && aceitas.contains(erros.first()),
                     qPrintable(onde + ": " + teste::textosMensagens(mensagens).join('|')));
            // It tells what was saved: nothing, or the save stored; not known only at the commit.
            if (a.gravou) {
                const bool guardada = a.gravou();
                const QString devia = (guardada ? aceitas[1] : aceitas[0]);
                QVERIFY2(erros.first() == devia || erros.first() == aceitas[2],
                         qPrintable(onde + (guardada ? ": stored, yet said " : ": not stored, yet said ") + erros.first()));
            }
            QCoreApplication::processEvents();
            QVERIFY2(livre(), qPrintable(onde));
        }
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        sessao().Idioma_Sistema = 0;
        mensagens.clear();
    }

    void cleanup()
    {
        ui::defineTratadorMensagem(nullptr);
        teste::gravaMensagens(mensagens);
        impressao::defineTratadorConfiguracao(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(livre(), 5000);
        banco.reset();
    }

    // "Nome fantasia", Tab, "Razão Social" … typed at a typist's pace while each key of the name and
    // of the contact looks them up, 150 ms a round trip away (each lookup long enough to show its small
    // window): every key lands, in order, in the field it was typed in.
    void teclasDigitadasNaEsperaChegam()
    {
        const int latencia = 75;
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(latencia);
        QVERIFY(rele);
        auto f = abreRegistro();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->cbNome_Fantasia->setFocus();
        QCoreApplication::processEvents();
        const QString nome = QStringLiteral("Hidraulica Paulista Ltda");
        rele->registraTextos();
        rele->zera();
        Digitador digita(110);
        digita.digita(nome);
        for (const char* campo : {"Hidraulica Paulista Ltda.", "Rua das Bombas, 100", "Sala 2", "Campinas"}) {
            digita.tecla(Qt::Key_Tab);
            digita.digita(QString::fromUtf8(campo));
        }
        digita.comeca();
        QTRY_VERIFY_WITH_TIMEOUT(digita.terminou() && livre(), 60000);
        const int largura = f->cbNome_Fantasia->lineEdit()->maxLength();
        QCOMPARE(f->cbNome_Fantasia->currentText(), nome.toUpper().left(largura));
        QCOMPARE(f->eRazao_Social->text(), QStringLiteral("Hidraulica Paulista Ltda."));
        QCOMPARE(f->eEndereco1->text(), QStringLiteral("Rua das Bombas, 100"));
        QCOMPARE(f->eEndereco2->text(), QStringLiteral("Sala 2"));
        QCOMPARE(f->eMunicipio->text(), QStringLiteral("Campinas"));
        // A lookup the user typed on past is not made (a key that edits the name is next in line), or
        // not waited for (given up on the server as the key comes): fewer lookups than keys of the
        // name, some given up.
        const QStringList textos = rele->contagem().textos;
        const int consultas = int(textos.filter(QStringLiteral("FROM CLIENTES WHERE")).size());
        QVERIFY2(consultas < nome.size(), qPrintable(QString::number(consultas)));
        QVERIFY(textos.contains(QStringLiteral("(cancel)")));

        f->pcRegistro->setCurrentIndex(1);
        f->cbContato->setFocus();
        QCoreApplication::processEvents();
        Digitador contato(110);
        contato.digita(QStringLiteral("Joao Silva"));
        contato.tecla(Qt::Key_Tab);
        contato.digita(QStringLiteral("Compras"));
        contato.tecla(Qt::Key_Tab);
        contato.digita(QStringLiteral("Comprador"));
        contato.comeca();
        QTRY_VERIFY_WITH_TIMEOUT(contato.terminou() && livre(), 60000);
        QCOMPARE(f->cbContato->currentText(), QStringLiteral("JOAO SILVA"));
        QCOMPARE(f->eDepto->text(), QStringLiteral("Compras"));
        QCOMPARE(f->eCargo->text(), QStringLiteral("Comprador"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')));
        f->close();
    }

    // A form that looks up what is typed in a field, key by key, 150 ms a round trip away, typed at a
    // typist's pace: a lookup the user typed on past is not made (a key that edits the field is next
    // in line) or given up on the server as the key comes; the field holds every key, the last
    // lookup is of what it holds (the form shows that client), and nothing failed.
    void consultaAoDigitarNasFormas_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::newRow("Registro de Consulta: client") << QStringLiteral("registro");
        QTest::newRow("Cadastros: Clientes") << QStringLiteral("clientes");
    }
    void consultaAoDigitarNasFormas()
    {
        QFETCH(QString, forma);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        // A client whose name begins like many others' typed on the way to it.
        db::exec(banco->db(), "INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL) VALUES ('BOMBAS DO VALE', 'Bombas do Vale S.A.')");
        app::TTela_Inicio principal;
        auto rele = viaRele(75);
        QVERIFY(rele);
        std::unique_ptr<QWidget> f;
        QComboBox* nome = nullptr;
        QLineEdit* razao = nullptr;
        if (forma == QLatin1String("registro")) {
            auto r = abreRegistro();
            nome = r->cbNome_Fantasia;
            razao = r->eRazao_Social;
            f = std::move(r);
        } else {
            auto c = std::make_unique<vendas::TfCad_Clientes>();
            c->setAttribute(Qt::WA_DeleteOnClose, false);
            c->show();
            c->activateWindow();
            nome = c->cbNome_Fantasia;
            razao = c->eRazao_Social;
            f = std::move(c);
        }
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTRY_VERIFY(livre());
        nome->setFocus();
        QCoreApplication::processEvents();
        rele->registraTextos();
        rele->zera();
        const QString texto = QStringLiteral("Bombas do Vale");
        Digitador digita(110);
        digita.digita(texto);
        digita.comeca();
        QTRY_VERIFY_WITH_TIMEOUT(digita.terminou() && livre(), 60000);
        QCOMPARE(nome->currentText(), texto.toUpper());
        QCOMPARE(razao->text(), QStringLiteral("Bombas do Vale S.A."));
        const QStringList textos = rele->contagem().textos;
        const int consultas = int(textos.filter(QStringLiteral("FROM CLIENTES WHERE")).size());
        QVERIFY2(consultas < texto.size(), qPrintable(QString::number(consultas)));
        QVERIFY(textos.contains(QStringLiteral("(cancel)")));
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')));
        f->close();
    }

    // A name typed in Registro de Consulta while the server's connection is down. Ended by the
    // server: the lookup runs again on a new connection, nothing to tell, the client found. The
    // server unreachable as well: the key's lookup says so once, in the interface's language and in
    // the user's words; once the server is back, the next key finds the client.
    void consultaAoDigitarSemConexao_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("semServidor");
        const char* frases[] = {"O servidor do banco de dados não responde e a conexão não pôde ser refeita",
                                "El servidor de la base de datos no responde y la conexión no pudo rehacerse",
                                "The database server does not answer and the connection could not be made again"};
        for (int i = 0; i < 3; ++i)
            QTest::newRow(qPrintable(teste::kSufixosIdioma.value(i))) << i << QString::fromUtf8(frases[i]);
    }
    void consultaAoDigitarSemConexao()
    {
        QFETCH(int, idioma);
        QFETCH(QString, semServidor);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        db::exec(banco->db(), "INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL) VALUES ('BOMBAS DO VALE', 'Bombas do Vale S.A.')");
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        app::TTela_Inicio principal;
        auto rele = viaRele(0);
        QVERIFY(rele);
        auto f = abreRegistro();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTRY_VERIFY(livre());
        f->cbNome_Fantasia->setFocus();
        QCoreApplication::processEvents();
        // The program's connection ended from a connection of the test's own, straight to the server.
        const auto termina = [this] {
            const int pid = db::scalar(db::database(), "SELECT pg_backend_pid()").toInt();
            db::AliasConfig direto = banco->config();
            direto.alias = QStringLiteral("termina");
            if (pid <= 0 || !db::openAlias(direto).ok)
                return false;
            const bool terminou = db::scalar(db::database(direto.alias), "SELECT pg_terminate_backend(?)", {pid}).toBool();
            db::closeAlias(direto.alias);
            return terminou;
        };
        QVERIFY(termina());
        mensagens.clear();
        QTest::keyClicks(f->cbNome_Fantasia->lineEdit(), QStringLiteral("BOMBAS"));
        QTRY_VERIFY_WITH_TIMEOUT(livre(), 20000);
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')));

        // The server unreachable: its port changed for the program's connection, which ends.
        QSqlDatabase programa = db::database();
        const int porta = programa.port();
        QVERIFY(termina());
        programa.setPort(teste::ServidorProprio::portaLivre());
        QTest::keyClick(f->cbNome_Fantasia->lineEdit(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(livre(), 30000);
        QStringList erros;
        for (const auto& [tipo, texto] : std::as_const(mensagens))
            if (tipo == ui::TipoMensagem::Erro)
                erros << texto;
        QVERIFY2(erros.size() == 1 && erros.first().startsWith(semServidor) && mensagens.size() == 1,
                 qPrintable(teste::textosMensagens(mensagens).join('|')));
        mensagens.clear();
        programa.setPort(porta);
        QTest::keyClicks(f->cbNome_Fantasia->lineEdit(), QStringLiteral("DO VALE"));
        QTRY_VERIFY_WITH_TIMEOUT(livre(), 20000);
        QCOMPARE(f->cbNome_Fantasia->currentText(), QStringLiteral("BOMBAS DO VALE"));
        QTRY_COMPARE(f->eRazao_Social->text(), QStringLiteral("Bombas do Vale S.A."));
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')));
        f->close();
    }

    // "101 Otávio Mendes" chosen as coordinator, the estimator list clicked at once, while the choice
    // reads the coordinator: the list opens. "1011 Caio Bastos" chosen and "Gravar" clicked at once:
    // the save runs (its first check answers).
    void cliqueLogoAposEscolhaChega()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(60);
        QVERIFY(rele);
        auto f = abreRegistro();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->pcRegistro->setCurrentIndex(2);
        QCoreApplication::processEvents();
        // Chooses `prefixo` in `lista` by its pop-up, as the user does, and clicks `depois` a moment
        // later, while the choice reads the database.
        const auto escolheEClica = [&](QComboBox* lista, const QString& prefixo, QWidget* depois) {
            clica(lista);
            QTRY_VERIFY(lista->view()->isVisible());
            const int i = lista->findText(prefixo, Qt::MatchStartsWith);
            QVERIFY(i >= 0);
            QAbstractItemView* v = lista->view();
            const QRect r = v->visualRect(v->model()->index(i, 0));
            QWidget* popup = v->window();
            QTimer::singleShot(40, depois, [depois] { clica(depois); });
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, v->viewport()->mapTo(popup, r.center()));
            QTRY_VERIFY_WITH_TIMEOUT(livre(), 10000);
        };
        escolheEClica(f->cbCoordenador, QStringLiteral("101 "), f->cbOrcamentista);
        QVERIFY(f->lblCoordenador->text().startsWith(QStringLiteral("101")));
        QTRY_VERIFY(f->cbOrcamentista->view()->isVisible());
        mensagens.clear();
        escolheEClica(f->cbOrcamentista, QStringLiteral("1011 "), f->btnRegistrar);
        QVERIFY(f->lblOrcamentista->text().startsWith(QStringLiteral("1011")));
        QTRY_COMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Nome fantasia do cliente obrigatório.")});
        f->close();
    }

    // Every exchange of a proposal search, a registration, a scope save and a report stopped in turn.
    void cadaTrocaDeUmaAcaoParada_data()
    {
        QTest::addColumn<QString>("acao");
        for (const char* a : {"pesquisa", "reabertura", "registro", "escopo", "relatorio"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void cadaTrocaDeUmaAcaoParada()
    {
        QFETCH(QString, acao);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(0);
        QVERIFY(rele);
        const QSqlDatabase d = db::database();
        int trocas = 0;
        if (acao == QLatin1String("pesquisa") || acao == QLatin1String("reabertura")) {
            // "reabertura": the search after a give-up cut the connection: the server asked, the
            // connection opened again (its handshake and the driver's first statements), the search.
            const bool reabre = acao == QLatin1String("reabertura");
            const QString numero = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
            vendas::TfStatConsulta status;
            status.setAttribute(Qt::WA_DeleteOnClose, false);
            status.show();
            cadaTrocaParada(*rele,
                            {QStringLiteral("Pesquisar"),
                             [&]() -> QWidget* {
                                 if (reabre) {
                                     // An opening given up ends by itself first: the connection is its.
                                     QTest::qWaitFor([&] { return !db::aberturaEmCurso(d.connectionName()); }, 10000);
                                     QSqlDatabase(d).close();
                                 }
                                 status.rgTipoPesq->setItemIndex(0);
                                 status.ePesquisa->setText(numero);
                                 return &status;
                             },
                             [&] { QTest::mouseClick(status.btnPesquisar, Qt::LeftButton); },
                             {},
                             [&] { return status.dbgPesq->rowCount() > 0; }},
                            trocas);
            status.close();
            QVERIFY2(!reabre || trocas > 4, qPrintable(QString::number(trocas)));
        } else if (acao == QLatin1String("registro")) {
            auto registro = abreRegistro();
            int cliente = 0;
            cadaTrocaParada(*rele,
                            {QStringLiteral("Gravar"),
                             [&]() -> QWidget* {
                                 preencheRegistro(registro.get(), QStringLiteral("CLIENTE %1").arg(++cliente));
                                 return registro.get();
                             },
                             [&] { QTest::mouseClick(registro->btnRegistrar, Qt::LeftButton); },
                             [&] {
                                 return db::scalar(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?",
                                                   {QStringLiteral("CLIENTE %1").arg(cliente)})
                                            .toInt() > 0;
                             }},
                            trocas);
            registro->close();
            // Its four (the counter advanced and read back with the BEGIN; the number's check with
            // the client's and the contact's reads; the writes; the commit) and the clients' names
            // read again for the next enquiry.
            QCOMPARE(trocas, 5);
        } else if (acao == QLatin1String("escopo")) {
            escopo::abreHorizontal(nullptr, QStringLiteral("612NE00003"), QStringLiteral("0"));
            auto* conjunto = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
            QVERIFY(conjunto);
            auto* p1 = qobject_cast<escopo::TfAcesHoriz1*>(conjunto->pagina1.data());
            auto* p2 = qobject_cast<escopo::TfAcesHoriz2*>(conjunto->pagina2.data());
            QVERIFY(p1 && p2);
            QPushButton* gravar = teste::botao(p2, QStringLiteral("BitBtn5"));
            cadaTrocaParada(*rele,
                            {ui::semAtalhos(gravar->text()),
                             [&]() -> QWidget* {
                                 if (!p2->isVisible()) {
                                     teste::escolhe(p1->cbLinha_Proposta, QStringLiteral("1"));
                                     teste::botao(p1, QStringLiteral("BitBtn2"))->click();
                                 }
                                 return p2;
                             },
                             [&] { QTest::mouseClick(gravar, Qt::LeftButton); }},
                            trocas);
            conjunto->liberaTodos();
        } else {
            // A factor question answers 1; the report's rows read, its printer set-up is cancelled.
            relatorios::definePerguntadorFator(
                [](const gerencial::PerguntaFator&) { return std::optional<QString>(QStringLiteral("1")); });
            const auto semFator = qScopeGuard([] { relatorios::definePerguntadorFator(nullptr); });
            impressao::defineTratadorConfiguracao([](QWidget*, QPrinter&) { return false; });
            QWidget dono;
            dono.show();
            QVERIFY(relatorios::abreComando(QStringLiteral("RAPD1"), &dono));
            QCoreApplication::processEvents();
            QPointer<relatorios::FormRelatorio> rapd = dono.findChild<relatorios::FormRelatorio*>();
            QVERIFY(rapd);
            teste::preencheEntradas(rapd, relogio::hoje());
            cadaTrocaParada(*rele,
                            {QStringLiteral("Imprimir"), [&]() -> QWidget* { return rapd; },
                             [&] { QTest::mouseClick(rapd->btnImprimir, Qt::LeftButton); }},
                            trocas);
            rapd->close();
        }
        qInfo("%s: %d exchanges, each stopped in turn", qPrintable(acao), trocas);
    }

    // A result read after its first row: the server stopped there, its search is waited for with
    // the window alive and given up within a second.
    void linhasDepoisDaPrimeiraEsperam()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(0);
        QVERIFY(rele);
        vendas::TfStatConsulta f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        // Every proposal whose number begins with "6": a result of many rows.
        f.rgTipoPesq->setItemIndex(0);
        f.rgPalavra->setItemIndex(1);
        f.ePesquisa->setText(QStringLiteral("6"));
        bool retido = false;
        for (int n = 1; n <= 10 && !retido; ++n) {
            (void)db::scalar(db::database(), QStringLiteral("SELECT 1"));
            rele->zera();
            rele->paraAposPrimeiraLinha(n);
            mensagens.clear();
            Desistente olho(&f);
            QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
            const qint64 fim = olho.agora();
            rele->segue();
            if (olho.apareceu < 0)
                continue; // that exchange had no row
            retido = true;
            QVERIFY(olho.pintado);
            QVERIFY2(fim - olho.desistiu < teste::prazo(1000), qPrintable(QString::number(fim - olho.desistiu)));
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{db::fraseFalha(db::database(), db::Falha::Desistencia).texto()});
        }
        QVERIFY(retido);
        // The next search reads every row.
        mensagens.clear();
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        QVERIFY(f.dbgPesq->rowCount() > 1);
        QVERIFY(mensagens.isEmpty());
    }

    // An action of many statements, each shorter than a wait with the events running (45 ms each
    // way), shows that it works: the busy pointer from its first statement, its small window half a
    // second after it began, naming it.
    void acaoDeMuitosComandosCurtosMostraQueTrabalha()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(45);
        QVERIFY(rele);
        escopo::abreHorizontal(nullptr, QStringLiteral("612NE00003"), QStringLiteral("0"));
        auto* conjunto = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
        QVERIFY(conjunto);
        auto* p1 = qobject_cast<escopo::TfAcesHoriz1*>(conjunto->pagina1.data());
        auto* p2 = qobject_cast<escopo::TfAcesHoriz2*>(conjunto->pagina2.data());
        teste::escolhe(p1->cbLinha_Proposta, QStringLiteral("1"));
        teste::botao(p1, QStringLiteral("BitBtn2"))->click();
        QVERIFY(p2->isVisible());
        QElapsedTimer relogio;
        qint64 apareceu = -1;
        QString texto;
        bool ponteiro = false;
        QTimer olho;
        olho.setInterval(20);
        connect(&olho, &QTimer::timeout, this, [&] {
            ponteiro = ponteiro || QGuiApplication::overrideCursor();
            if (apareceu < 0)
                if (ui::JanelaEspera* j = janelaEspera()) {
                    apareceu = relogio.elapsed();
                    texto = j->texto();
                }
        });
        rele->zera();
        olho.start();
        relogio.start();
        QTest::mouseClick(teste::botao(p2, QStringLiteral("BitBtn5")), Qt::LeftButton);
        const qint64 durou = relogio.elapsed();
        olho.stop();
        const teste::Retransmissor::Contagem c = rele->contagem();
        qInfo("the save: %d exchanges in %lld ms", c.trocas, durou);
        QVERIFY2(durou > 700, "the save no longer takes long enough at this latency to show its window");
        QVERIFY(ponteiro);
        QVERIFY2(apareceu >= 0 && apareceu < teste::prazo(700), qPrintable(QString::number(apareceu)));
        const QString nome = QLatin1Char('"') + ui::semAtalhos(teste::botao(p2, QStringLiteral("BitBtn5"))->text()) + QLatin1Char('"');
        QVERIFY2(texto.contains(nome), qPrintable(texto));
        conjunto->liberaTodos();
    }

    // The start: the main window painted before the start's statements end, the small window naming
    // the start. Given up while it reads the user's rights, it says why the menu commands are
    // disabled and reads them again when asked.
    void inicioPintaAntesEDizPorQue()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        auto rele = viaRele(60);
        QVERIFY(rele);
        sessao().Ultimo_Login.clear();
        sessao().Usuario_Logado = QStringLiteral("Nada");
        // Counted first: the exchanges of a whole start.
        int trocas = 0;
        {
            app::TTela_Inicio w;
            w.iniciaDepoisDePintada();
            ContaPinturas pintura(&w);
            QElapsedTimer relogio;
            qint64 pintada = -1, apareceu = -1;
            QString texto;
            QTimer olho;
            olho.setInterval(20);
            connect(&olho, &QTimer::timeout, this, [&] {
                if (pintada < 0 && pintura.pinturas > 0)
                    pintada = relogio.elapsed();
                if (apareceu < 0)
                    if (ui::JanelaEspera* j = janelaEspera()) {
                        apareceu = relogio.elapsed();
                        texto = j->texto();
                    }
            });
            rele->zera();
            rele->registraTextos();
            relogio.start();
            olho.start();
            w.show();
            QTRY_VERIFY2_WITH_TIMEOUT(w.item(QStringLiteral("Seleo1"))->isEnabled(),
                                      qPrintable(teste::textosMensagens(mensagens).join('|')), 20000);
            const qint64 durou = relogio.elapsed();
            olho.stop();
            trocas = rele->contagem().trocas;
            qInfo("the start: %d exchanges in %lld ms, painted at %lld ms: %s", trocas, durou, pintada,
                  qPrintable(rele->contagem().textos.join(QStringLiteral(" | "))));
            QVERIFY2(pintada >= 0 && pintada < teste::prazo(300), qPrintable(QString::number(pintada)));
            if (durou > teste::prazo(800)) {
                QVERIFY2(apareceu >= 0 && apareceu < teste::prazo(800), qPrintable(QString::number(apareceu)));
                QVERIFY2(texto.contains(QStringLiteral("\"Início do programa\"")), qPrintable(texto));
            }
            QVERIFY(!w.inicioFalhou());
        }
        QVERIFY(trocas > 0);
        // Given up at its last exchange (the rights): why, and read again on "Sim".
        sessao().Ultimo_Login.clear();
        sessao().Usuario_Logado = QStringLiteral("Nada");
        QStringList vistas;
        ui::defineTratadorMensagem([&](ui::TipoMensagem, const QString& t) {
            vistas << t;
            rele->segue();
            return true;
        });
        app::TTela_Inicio w;
        w.iniciaDepoisDePintada();
        rele->paraNoComando(QStringLiteral("PERMISSAO"));
        Desistente olho(&w);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!vistas.isEmpty(), 20000);
        QVERIFY2(vistas.first().contains(QStringLiteral("Os comandos do menu ficam desabilitados até que o programa leia os seus direitos")),
                 qPrintable(vistas.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(w.item(QStringLiteral("Seleo1"))->isEnabled(), 20000);
        QCOMPARE(vistas.size(), 1);
    }

    // The start on a server through the relay, the database not yet open: each exchange of its
    // opening (the server asked, the driver's handshake and first statements) stopped in turn shows
    // the main window painted and the small window naming the start; its "Desistir" ends the start
    // within a second with the sentence of a give-up.
    void inicioAbreAConexaoNaEspera()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const db::AliasConfig c = banco->config();
        teste::Retransmissor rele(c.host, c.port);
        QVERIFY(rele.porta() > 0);
        {
            QSettings s(db::aliasFile(), QSettings::IniFormat);
            s.beginGroup(db::kAliasVortiga);
            s.setValue(QStringLiteral("driver"), QStringLiteral("QPSQL"));
            s.setValue(QStringLiteral("host"), c.host);
            s.setValue(QStringLiteral("port"), rele.porta());
            s.setValue(QStringLiteral("database"), c.database);
            s.setValue(QStringLiteral("user"), c.user);
        }
        const auto semAlias = qScopeGuard([] {
            QFile::remove(db::aliasFile());
            ui::limpaEncerramento();
        });
        const db::AliasConfig alias = db::readAlias(db::kAliasVortiga);
        const auto fechada = [&] {
            QTest::qWaitFor([] { return !db::aberturaEmCurso(db::kAliasVortiga); }, 10000);
            db::closeAlias(db::kAliasVortiga);
        };
        // Counted first: the exchanges of the opening alone.
        fechada();
        rele.zera();
        QVERIFY(db::openAliasSondado(alias).ok);
        const int trocas = rele.contagem().trocas;
        QVERIFY2(trocas > 3, qPrintable(QString::number(trocas)));
        const Mensagem frase =
            Mensagem("%1 %2").parte(db::fraseFalha(db::database(), db::Falha::Desistencia)).parte(Mensagem("O programa será encerrado."));
        for (int n = 1; n <= trocas; ++n) {
            const QString onde = QStringLiteral("the start, exchange %1 of %2").arg(n).arg(trocas);
            fechada();
            ui::limpaEncerramento();
            sessao().Ultimo_Login.clear();
            sessao().Usuario_Logado = QStringLiteral("Nada");
            mensagens.clear();
            app::TTela_Inicio w;
            w.iniciaDepoisDePintada();
            rele.zera();
            rele.paraNaTroca(n);
            Desistente olho(&w);
            w.show();
            QTRY_VERIFY_WITH_TIMEOUT(!mensagens.isEmpty() || w.item(QStringLiteral("Seleo1"))->isEnabled(), 20000);
            const qint64 fim = olho.agora();
            rele.segue();
            if (olho.apareceu < 0 && mensagens.isEmpty()) {
                qInfo("%s: not waited for", qPrintable(onde));
                continue;
            }
            QVERIFY2(olho.apareceu >= 0, qPrintable(onde + ": no wait shown; " + teste::textosMensagens(mensagens).join('|')));
            QVERIFY2(olho.texto.contains(QStringLiteral("\"Início do programa\"")), qPrintable(onde + ": " + olho.texto));
            QVERIFY2(olho.pintado, qPrintable(onde + ": the window was not painted while it waited"));
            QVERIFY2(fim - olho.desistiu < teste::prazo(1000),
                     qPrintable(onde + QStringLiteral(": ended %1 ms after giving up at %2 ms (shown at %3 ms: %4); ")
                                           .arg(fim - olho.desistiu)
                                           .arg(olho.desistiu)
                                           .arg(olho.apareceu)
                                           .arg(olho.texto) +
                                teste::textosMensagens(mensagens).join('|')));
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{frase.texto()});
            QVERIFY(w.inicioFalhou());
        }
        fechada();
    }

    // What the user did while an action waited lands only where it was aimed, through the relay 150 ms
    // away: a double-click on a row of Status da Proposta's list and "Excluir Proposta" after it, made
    // while a new search refills the list, are dropped with one notice, no question asked; a row
    // chosen, "Excluir Proposta" and Space held while the row's detail is read: the question asks once
    // and says what was not carried out, its "Não" deletes nothing and no second question follows.
    void cliquesETeclasRetidosSoNoAlvo()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        app::TTela_Inicio principal;
        auto rele = viaRele(150);
        QVERIFY(rele);
        const QSqlDatabase d = db::database();
        // The login with the right to delete proposals.
        sessao().Usuario_Logado = banco->login();
        vendas::TfStatConsulta status;
        status.setAttribute(Qt::WA_DeleteOnClose, false);
        status.show();
        QVERIFY(QTest::qWaitForWindowExposed(&status));
        QTRY_VERIFY(livre());
        status.rgTipoPesq->setItemIndex(0);
        status.rgPalavra->setItemIndex(1);
        const auto pesquisa = [&](const QString& texto) {
            status.ePesquisa->setText(texto);
            clica(status.btnPesquisar);
        };
        pesquisa(QStringLiteral("501"));
        QTRY_VERIFY(livre());
        QVERIFY(status.dbgPesq->rowCount() > 3);
        QVERIFY(status.btnExcProp->isEnabled());
        const QString naTela = status.dbgPesq->item(2, 0)->text();
        const int versoes = db::scalar(d, "SELECT COUNT(*) FROM PROPOSTA").toInt();
        QStringList perguntas;
        ui::defineTratadorMensagem([&](ui::TipoMensagem tipo, const QString& t) {
            mensagens.append({tipo, t});
            if (tipo == ui::TipoMensagem::Confirmacao)
                perguntas << t;
            return false;
        });
        const auto semTratador = qScopeGuard([] { ui::defineTratadorMensagem(nullptr); });
        mensagens.clear();
        // The centre of a row of the list, in the form's window.
        const auto naLinha = [&](int linha) {
            const QRect r = status.dbgPesq->visualRect(status.dbgPesq->model()->index(linha, 0));
            return status.dbgPesq->viewport()->mapTo(&status, r.center());
        };
        // A new search; a double-click on the third row on screen and a click on "Excluir Proposta"
        // while it waits.
        bool retidos = false;
        QTimer::singleShot(60, &status, [&] {
            retidos = ui::FilaEntrada::instancia().retendo() || db::esperaEmCurso();
            QTest::mouseDClick(status.windowHandle(), Qt::LeftButton, {}, naLinha(2));
            clica(status.btnExcProp);
        });
        pesquisa(QStringLiteral("502"));
        QTRY_VERIFY(livre());
        QCoreApplication::processEvents();
        QVERIFY2(retidos, "the clicks came after the search");
        QVERIFY2(status.dbgPesq->item(0, 0)->text() != naTela, "the list was not refilled");
        QCOMPARE(perguntas, QStringList());
        QCOMPARE(status.dbgPesq->currentRow(), 0);
        QVERIFY2(teste::textosMensagens(mensagens).join('|').contains(QStringLiteral("não foi levado adiante")),
                 qPrintable(teste::textosMensagens(mensagens).join('|')));

        // A row chosen, then "Excluir Proposta" and Space while its detail is read.
        mensagens.clear();
        retidos = false;
        // The row's detail is read as it is pressed: its release, then the button and the key, come
        // while the read waits.
        QTimer::singleShot(60, &status, [&] {
            retidos = db::esperaEmCurso();
            QTest::mouseRelease(status.windowHandle(), Qt::LeftButton, {}, naLinha(1));
            clica(status.btnExcProp);
            QTest::keyClick(status.windowHandle(), Qt::Key_Space);
        });
        QTest::mousePress(status.windowHandle(), Qt::LeftButton, {}, naLinha(1));
        QTRY_VERIFY2_WITH_TIMEOUT(livre() && !perguntas.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')), 10000);
        QTest::qWait(300);
        QTRY_VERIFY(livre());
        QVERIFY2(retidos, "the keys came after the row's detail was read");
        QCOMPARE(perguntas.size(), 1);
        QVERIFY2(perguntas.first().startsWith(QStringLiteral("Confirma Exclusão da proposta")) &&
                     perguntas.first().contains(QStringLiteral("não foi levado adiante")),
                 qPrintable(perguntas.first()));
        QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM PROPOSTA").toInt(), versoes);
        status.close();
    }

    // A screen reader's menu command that waits for the server names the command in its small window.
    void comandoDoLeitorDeTelaNomeiaAAcao()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        auto rele = viaRele(0);
        QVERIFY(rele);
        app::TTela_Inicio w;
        w.show();
        QCoreApplication::processEvents();
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('|')));
        QAction* status = nullptr;
        for (QAction* a : w.findChildren<QAction*>())
            if (a->objectName() == QLatin1String("Status1"))
                status = a;
        QVERIFY(status && status->isEnabled());
        (void)db::scalar(db::database(), QStringLiteral("SELECT 1"));
        rele->zera();
        rele->paraNaTroca(1);
        Desistente olho(&w);
        QMenu* menu = qobject_cast<QMenu*>(status->parent());
        QVERIFY(menu);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(i);
        bool feito = false;
        for (int c = 0; c < i->childCount(); ++c)
            if (QAccessibleInterface* filho = i->child(c); filho && filho->object() == status) {
                filho->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                feito = true;
            }
        QVERIFY(feito);
        QTRY_VERIFY_WITH_TIMEOUT(olho.desistiu >= 0, 10000);
        QVERIFY2(olho.texto.contains(QStringLiteral("\"Status da Proposta\"")), qPrintable(olho.texto));
        rele->segue();
        QTRY_VERIFY_WITH_TIMEOUT(livre(), 5000);
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &w && t->isVisible() && !qobject_cast<ui::JanelaEspera*>(t))
                t->close();
    }
};

QTEST_MAIN(TstEntradaNaEspera)
#include "tst_entrada_na_espera.moc"
