// Every form, found by itself: each command of the main menu is run as the user runs it and every
// window it opens is a form of the test (its pages not yet shown among them), so that a new form is
// taken as soon as a command opens it.
// - Each form has its way out ("Sair", "Fechar" or "Voltar", which closes it) and each of its buttons
//   a caption (a picture alone, its accessible name), on a registered proposal and in designer mode;
//   a screen reader names no control with a shortcut mark ("Gravar e &Definir Preços").
// - No failure ends the program: on the server, with the login's rights taken (as Cadastros ›
//   Permissões takes them) or with the server stopped (the program's connection ended by the server,
//   nothing listening at its port any more), every list choice of each form and every button of it is used as the user uses
//   them, its inputs filled first; every failure reads a sentence, never the driver's text, and none
//   leaves an action (counted: no program end).
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/Vigia.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "print/Relatorios.h"
#include "proposals/Projeto.h"
#include "reports/FormRelatorio.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/Preenche.h"
#include "support/TelaNoIdioma.h"
#include "support/ServidorProprio.h"
#include "ui/Ajuda.h"
#include "ui/Aplicacao.h"
#include "ui/Mensagens.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace vortiga;

namespace {

// A caption as the user reads it, and its Portuguese original (what the translation keeps).
QString semAtalho(QString t)
{
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}
QString original(const QAbstractButton* b)
{
    const QVariant v = b->property("vortiga_pt");
    return semAtalho(v.isValid() ? v.toString() : b->text());
}

// The captions of a way out, in the order one is looked for.
const QStringList kSaidas{QStringLiteral("Sair"), QStringLiteral("Fechar"), QStringLiteral("Voltar")};

bool eSaida(const QAbstractButton* b) { return kSaidas.contains(original(b)); }
bool eAjuda(const QAbstractButton* b) { return original(b) == QLatin1String("Ajuda"); }

// Ends every modal dialog a form's action runs (a file, input or preview dialog) as the user who
// cancels it, while it lives.
class CancelaDialogos : public QObject {
public:
    CancelaDialogos()
    {
        vigia_.setInterval(5);
        connect(&vigia_, &QTimer::timeout, this, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        vigia_.start();
    }

private:
    QTimer vigia_;
};

// The windows a command of the main window `w` opened: the command run as the user runs it.
QList<QPointer<QWidget>> abreComando(app::TTela_Inicio& w, const Comando& c)
{
    QAction* item = w.item(c.objeto);
    const QList<QWidget*> antes = QApplication::topLevelWidgets();
    item->setEnabled(true);
    w.setEnabled(true);
    item->trigger();
    QCoreApplication::processEvents();
    QList<QPointer<QWidget>> novas;
    for (QWidget* j : QApplication::topLevelWidgets())
        if (!antes.contains(j) && j != &w && !qobject_cast<QMenu*>(j) && !j->inherits("QTipLabel") &&
            !j->inherits("QComboBoxPrivateContainer"))
            novas << j;
    return novas;
}

// Every window a command opened goes (a window the main window owns too), with whatever else it
// left open.
void liberaJanelas(const QList<QPointer<QWidget>>& janelas, const QSet<QWidget*>& antes, QWidget* principal)
{
    for (const QPointer<QWidget>& j : janelas)
        if (j && j->isVisible())
            j->close();
    teste::liberaFormasAbertas(antes, principal);
}

// The commands whose windows are forms of the test.
bool comandoDeForma(const app::TTela_Inicio& w, const Comando& c)
{
    const QAction* item = w.item(c.objeto);
    return item && !item->menu() && c.objeto != QLatin1String("Sair1") && c.objeto != QLatin1String("Ajuda2");
}

QString nome(const QWidget* janela)
{
    return janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className()) : janela->objectName();
}

// The buttons of `janela` the user reaches: shown in it and enabled.
QList<QPointer<QAbstractButton>> botoes(QWidget* janela)
{
    QList<QPointer<QAbstractButton>> r;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela) && b->isEnabled() && b->window() == janela)
            r << b;
    return r;
}

// Whether the button `b` of `janela` has its caption, which the keyboard and a screen reader take:
// a text; or, without one, an accessible name (a picture beside a field, a cell of a grid whose
// headings caption it, an arrow), unless it is a push button among push buttons that show theirs
// (a command of the form's row, captioned as its siblings are).
bool legendado(const QAbstractButton* b, const QWidget* janela)
{
    if (!semAtalho(b->text()).isEmpty())
        return true;
    if (b->accessibleName().isEmpty())
        return false;
    if (!qobject_cast<const QPushButton*>(b) || !b->parentWidget())
        return true;
    for (const QPushButton* irmao : b->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (irmao != b && irmao->isVisibleTo(janela) && !semAtalho(irmao->text()).isEmpty())
            return false;
    return true;
}

// The way out of `janela`, as the user takes it: its button captioned "Sair", "Fechar" or "Voltar"
// (in that order), or such a command of its menu bar; an "OK" where it has none (a message-like
// window). Nothing when it has none.
std::function<void()> saidaDe(QWidget* janela)
{
    QStringList legendas = kSaidas;
    legendas << QStringLiteral("OK") << QStringLiteral("Ok");
    for (const QString& legenda : std::as_const(legendas)) {
        for (const QPointer<QAbstractButton>& b : botoes(janela))
            if (original(b) == legenda)
                return [b] {
                    if (b)
                        QTest::mouseClick(b, Qt::LeftButton);
                };
        if (auto* barra = janela->findChild<QMenuBar*>())
            for (QAction* a : barra->actions())
                if (a->isVisible() && a->isEnabled() && !a->menu() &&
                    semAtalho(a->property("vortiga_pt").isValid() ? a->property("vortiga_pt").toString() : a->text()) == legenda)
                    return [a = QPointer<QAction>(a)] {
                        if (a)
                            a->trigger();
                    };
    }
    return {};
}

} // namespace

class TstCadaForma : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    // The actions that read the database, as the road without rights found them: the stopped
    // server's road uses those only (every one of them tries the server again).
    QSet<QString> leituras;

    // The server as the program finds it when it stops (as a fast stop of the server does it): its
    // connection ended by the server, and nothing listening at the server's port any more; or, with
    // `parado` false, the server back at its port.
    int portaDoServidor = 0;
    void servidorParado(bool parado)
    {
        QSqlDatabase d = banco->db();
        if (!parado) {
            d.setPort(portaDoServidor);
            return;
        }
        portaDoServidor = d.port();
        d.setPort(teste::ServidorProprio::portaLivre());
        QSqlQuery q(d);
        q.exec(QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())"));
    }
    // A role without any right to the program's tables, which the program's connection takes on.
    QString papelSemDireito() const { return banco->config().database + QStringLiteral("_sem_direito"); }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
        ui::defineTratadorAjuda([](QWidget*, int) {});
        impressao::defineTratadorConfiguracao([](QWidget*, QPrinter&) { return false; });
        relatorios::definePerguntadorFator(
            [](const gerencial::PerguntaFator&) { return std::optional<QString>(QStringLiteral("1")); });
    }

    void cleanupTestCase()
    {
        ui::defineTratadorAjuda(nullptr);
        impressao::defineTratadorConfiguracao(nullptr);
        relatorios::definePerguntadorFator(nullptr);
    }

    void init()
    {
        sessao() = Sessao{};
        mensagens.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        QFile::remove(arquivoConfiguracao());
        banco.reset();
    }

    // Every form of every command, on a registered proposal and on the designer's project: its way
    // out, which closes it, and a caption (or, a picture alone, an accessible name) on each button.
    void cadaFormaTemSaidaELegendas_data()
    {
        QTest::addColumn<bool>("projetista");
        QTest::newRow("proposta") << false;
        QTest::newRow("projetista") << true;
    }
    void cadaFormaTemSaidaELegendas()
    {
        QFETCH(bool, projetista);
        banco = std::make_unique<teste::BancoTeste>();
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        if (projetista) {
            propostas::Projeto p;
            p.nome = QStringLiteral("Projeto da Saída");
            p.contato = QStringLiteral("Ana");
            p.data = relogio::hoje();
            QVERIFY(!propostas::gravaProjeto(banco->db(), sessao().Usuario_Logado, p).recusado());
        }
        const auto proposta = db::first(banco->db(), projetista ? QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM "
                                                                                 "PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA'")
                                                                : QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM "
                                                                                 "PROPOSTA WHERE STATUS = 'RE' ORDER BY 1, 2"));
        QVERIFY(proposta);
        sessao().Num_Proposta_Atual = proposta->value(0).toString();
        sessao().Versao_Proposta_Atual = proposta->value(1).toString();

        QStringList semSaida, semLegenda, comAtalho, formas;
        for (const Comando& c : comandos()) {
            if (!comandoDeForma(w, c))
                continue;
            // The command's windows, each then taken on a command of its own: shown as its set
            // shows it (a page not shown yet too) and left by its way out.
            QStringList nomes;
            const QList<QPointer<QWidget>> primeiras = abreComando(w, c);
            for (const QPointer<QWidget>& j : primeiras)
                nomes << nome(j);
            liberaJanelas(primeiras, antes, &w);
            for (const QString& n : std::as_const(nomes)) {
                QPointer<QWidget> janela;
                const QList<QPointer<QWidget>> janelas = abreComando(w, c);
                for (const QPointer<QWidget>& j : janelas)
                    if (j && nome(j) == n)
                        janela = j;
                const QString onde = c.objeto + QStringLiteral(" / ") + n;
                if (!janela) {
                    semSaida << onde + QStringLiteral(": not opened again");
                    continue;
                }
                formas << onde;
                if (!janela->isVisible())
                    janela->show();
                QCoreApplication::processEvents();
                if (const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS"); !pasta.isEmpty()) {
                    QDir().mkpath(pasta);
                    janela->grab().save(QDir(pasta).filePath(QStringLiteral("forma_%1_%2_%3.png")
                                                                 .arg(c.objeto, n, QString::fromLatin1(QTest::currentDataTag()))));
                }
                for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
                    if (b->isVisibleTo(janela) && b->window() == janela && !legendado(b, janela))
                        semLegenda << onde + QStringLiteral(" / ") + b->objectName();
                // A screen reader names no control with a shortcut mark.
                for (const QString& n : teste::nomesComAtalho(janela))
                    comAtalho << onde + QStringLiteral(": ") + n;
                const std::function<void()> sai = saidaDe(janela);
                if (!sai)
                    semSaida << onde + QStringLiteral(": no way out");
                else {
                    sai();
                    QCoreApplication::processEvents();
                    if (janela && janela->isVisible())
                        semSaida << onde + QStringLiteral(": its way out leaves it open");
                }
                liberaJanelas(janelas, antes, &w);
                mensagens.clear();
            }
        }
        qInfo("%lld forms: %s", qlonglong(formas.size()), qPrintable(formas.join(QStringLiteral(", "))));
        QVERIFY2(formas.size() >= 50, qPrintable(QString::number(formas.size())));
        for (QString& b : semLegenda)
            b += QStringLiteral(": no caption");
        QVERIFY2(semSaida.isEmpty() && semLegenda.isEmpty() && comAtalho.isEmpty(),
                 qPrintable((semSaida + semLegenda + comAtalho).join(QLatin1Char('\n'))));
    }

    // Every form of every command on the server, its inputs filled while the server answers; then
    // the login's rights taken, and every list choice and every button used; or the server stopped,
    // and every one of them that read the database used: no failure leaves an action (the program
    // would end), every box reads a sentence of the program's, never the driver's text.
    void nenhumaAcaoEncerraOPrograma_data()
    {
        QTest::addColumn<bool>("parado");
        QTest::newRow("sem-direito") << false;
        QTest::newRow("servidor-parado") << true;
    }
    void nenhumaAcaoEncerraOPrograma()
    {
        QFETCH(bool, parado);
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const QSqlDatabase d = banco->db();
        db::exec(d, QStringLiteral("CREATE ROLE \"%1\" NOLOGIN").arg(papelSemDireito()));
        const auto removePapel = qScopeGuard([&] {
            try {
                db::exec(banco->db(), "RESET ROLE");
                db::exec(banco->db(), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(papelSemDireito()));
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        });
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        const auto proposta = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM LINHA_PROPOSTA WHERE "
                                           "TIPO_DATASHEET = 'H' ORDER BY 1, 2");
        QVERIFY(proposta);
        sessao().Num_Proposta_Atual = proposta->value(0).toString();
        sessao().Versao_Proposta_Atual = proposta->value(1).toString();
        const CancelaDialogos cancela;
        QStringList acoesGuardadas;
        const ui::ObservadorFalhas anterior =
            ui::defineObservadorFalhas([&acoesGuardadas](const QString& acao) { acoesGuardadas << acao; });
        const auto restaura = qScopeGuard([&] { ui::defineObservadorFalhas(anterior); });

        // Whether an action read the database: the program tells the interface it waits for it.
        bool leu = false;
        const db::AvisoEspera cursor = db::defineAvisoEspera(nullptr);
        db::defineAvisoEspera([&leu, cursor](bool esperando) {
            leu = leu || esperando;
            if (cursor)
                cursor(esperando);
        });
        const auto restauraCursor = qScopeGuard([cursor] {
            QCoreApplication::processEvents();
            db::defineAvisoEspera(cursor);
        });
        const bool todas = !parado || leituras.isEmpty();

        QStringList fins, cruas, dirigidas;
        int botoesUsados = 0, escolhas = 0;
        QElapsedTimer relogio;
        relogio.start();
        for (const Comando& c : comandos()) {
            if (!comandoDeForma(w, c))
                continue;
            QList<QPointer<QWidget>> janelas = abreComando(w, c);
            // The windows not shown yet first (a set's companion forms, its later pages), before
            // anything on the shown ones may release them with their set.
            std::stable_sort(janelas.begin(), janelas.end(),
                             [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) { return !a->isVisible() && b->isVisible(); });
            // What the user does, each an event the program delivers; what leaves it would end the
            // program.
            const auto usa = [&](const QString& onde, const std::function<void()>& faz) {
                QCoreApplication::processEvents();
                leu = false;
                try {
                    faz();
                } catch (const std::exception& e) {
                    fins << onde + QStringLiteral(": ") + QString::fromUtf8(e.what());
                } catch (...) {
                    fins << onde;
                }
                if (ui::encerramentoPedido()) {
                    fins << onde + QStringLiteral(": the program was asked to end");
                    ui::limpaEncerramento();
                }
                QCoreApplication::processEvents();
                if (leu && !parado)
                    leituras.insert(onde);
            };
            const auto usar = [&](const QString& onde) { return todas || leituras.contains(onde); };
            for (const QPointer<QWidget>& janela : std::as_const(janelas))
                if (janela) {
                    if (!janela->isVisible())
                        janela->show();
                    usa(c.objeto + QStringLiteral(" / ") + nome(janela) + QStringLiteral(" (inputs)"),
                        [&] { teste::preencheEntradas(janela, relogio::hoje()); });
                }
            mensagens.clear();
            if (parado)
                servidorParado(true);
            else
                db::exec(d, QStringLiteral("SET ROLE \"%1\"").arg(papelSemDireito()));
            // Each window's ways out last, once every window of the command was used (a page's way
            // out releases its set's other pages).
            QList<QPair<QString, QPointer<QAbstractButton>>> saidas;
            for (const QPointer<QWidget>& janela : std::as_const(janelas)) {
                if (!janela)
                    continue;
                const QString onde = c.objeto + QStringLiteral(" / ") + nome(janela);
                QStringList usados;
                // Each list's next entry, as the arrow key chooses it.
                QList<QPointer<QComboBox>> listas;
                for (QComboBox* l : janela->findChildren<QComboBox*>())
                    listas << l;
                for (const QPointer<QComboBox>& l : std::as_const(listas)) {
                    if (!l || !janela || !l->isEnabled() || !l->isVisibleTo(janela) || l->count() < 2 ||
                        !usar(onde + QStringLiteral(" / ") + l->objectName()))
                        continue;
                    if (!janela->isVisible())
                        janela->show();
                    ++escolhas;
                    usados << l->objectName();
                    usa(onde + QStringLiteral(" / ") + l->objectName(), [&] {
                        l->setFocus();
                        QTest::keyClick(l, Qt::Key_Down);
                    });
                }
                // Each button but the help.
                const QList<QPointer<QAbstractButton>> lista = janela ? botoes(janela) : QList<QPointer<QAbstractButton>>{};
                for (const QPointer<QAbstractButton>& b : lista) {
                    if (!b || !janela || !b->isEnabled() || !b->isVisibleTo(janela) || eAjuda(b) ||
                        !usar(onde + QStringLiteral(" / ") + original(b)))
                        continue;
                    if (eSaida(b)) {
                        saidas.append({onde, b});
                        continue;
                    }
                    if (!janela->isVisible())
                        janela->show();
                    ++botoesUsados;
                    usados << original(b);
                    usa(onde + QStringLiteral(" / ") + original(b), [&] { QTest::mouseClick(b, Qt::LeftButton); });
                }
                dirigidas << onde + QStringLiteral(" [") + usados.join(QStringLiteral(", ")) + QStringLiteral("]");
            }
            for (const auto& saida : std::as_const(saidas)) {
                const QString onde = saida.first;
                const QPointer<QAbstractButton> b = saida.second;
                if (!b || !b->window()->isVisible())
                    continue; // left already
                ++botoesUsados;
                usa(onde + QStringLiteral(" / ") + original(b), [&] { QTest::mouseClick(b, Qt::LeftButton); });
            }
            if (parado)
                servidorParado(false);
            else
                db::exec(d, "RESET ROLE");
            for (const auto& [tipo, texto] : std::as_const(mensagens))
                for (const char* t : {"QPSQL", "ERROR:", "FATAL", "permission denied", "server closed", "terminating connection"})
                    if (texto.contains(QLatin1String(t), Qt::CaseInsensitive))
                        cruas << c.objeto + QStringLiteral(": ") + texto;
            liberaJanelas(janelas, antes, &w);
            mensagens.clear();
            if (qEnvironmentVariableIsSet("VORTIGA_TEMPO_ACOES"))
                qInfo("%s at %lld ms", qPrintable(c.objeto), qlonglong(relogio.elapsed()));
        }
        qInfo("%lld forms, %d buttons, %d list choices (%lld reading the database) in %lld ms; failures the guard "
              "told: %s",
              qlonglong(dirigidas.size()), botoesUsados, escolhas, qlonglong(leituras.size()), qlonglong(relogio.elapsed()),
              qPrintable(acoesGuardadas.join(QStringLiteral(", "))));
        if (qEnvironmentVariableIsSet("VORTIGA_LISTA_ACOES"))
            for (const QString& f : std::as_const(dirigidas))
                qInfo("%s", qPrintable(f));
        QVERIFY2(dirigidas.size() >= 50, qPrintable(QString::number(dirigidas.size())));
        QVERIFY2(fins.isEmpty(), qPrintable(QStringLiteral("%1 program ends:\n").arg(fins.size()) + fins.join(QLatin1Char('\n'))));
        QVERIFY2(cruas.isEmpty(), qPrintable(cruas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstCadaForma)
#include "tst_cada_forma.moc"
