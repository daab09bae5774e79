// The help: every form's "&Ajuda" opens the help at the form's own topic, opened from the main
// menu as the user does, and F1 in any window of it (on the window or on the widget that has the
// focus) opens the same topic, the contents for a form without a topic of its own; F1 on the main
// window opens its own topic; the main menu's "&Conteúdo" opens the contents; the help folder holds
// a page for every topic; the help window shows the topic's page, shipped with the program or
// beside the help file of the settings.
#include "ajuda/Contextos.h"
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "install/Configuracao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasFolhas.h"
#include "ui/Ajuda.h"
#include "ui/Mensagens.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace vortiga;

namespace {

// A form's class without its namespaces.
QString classe(const QObject* o)
{
    const QString c = QString::fromLatin1(o->metaObject()->className());
    return c.mid(c.lastIndexOf(QLatin1String("::")) + (c.contains(QLatin1String("::")) ? 2 : 0));
}

using Esperados = QList<QPair<QString, int>>; // form class and its help context

} // namespace

class TstAjuda : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QList<QPair<QString, int>> pedidos; // the form that asked for the help, and the topic

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        ui::defineTratadorAjuda([this](QWidget* pai, int contexto) {
            pedidos.append({pai ? classe(pai) : QString(), contexto});
        });
    }

    void cleanupTestCase() { ui::defineTratadorAjuda(nullptr); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        pedidos.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        QFile::remove(arquivoConfiguracao());
        banco.reset();
    }

    // Each command of the main menu opens its forms; the "&Ajuda" of each form asks the help for
    // that form's own topic, never for the contents. A form without a topic has no such button, not
    // even a hidden one (the accessibility interface presses hidden buttons too).
    void ajudaDeCadaFormularioNoSeuTopico_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<Esperados>("formularios");
        auto linha = [](const char* comando, const Esperados& e) { QTest::newRow(comando) << QString::fromLatin1(comando) << e; };
        linha("Seleo3", {{"Tconsulta", 17}, {"TfSelecaoEquip", 43}, {"Tfselecaocurva", 43}, {"TfEquipSelecionado", 43}});
        linha("CurvaCaracteristica1", {{"TfCurvaCaracteristica", 3}});
        linha("Horizontais1", {{"TfAcesHoriz1", 38}, {"TfAcesHoriz2", 38}});
        linha("Verticais1", {{"TfAcesVert2", 37}, {"TfAcesVert1", 37}});
        linha("Submersiveis1", {{"TfAcesSubm1", 36}, {"TfAcesSubm2", 36}});
        linha("Submersas1", {{"TfAcesSubmersa1", 42}});
        linha("Polpa2", {{"TfAcesPolpa1", 39}, {"TfAcesPolpa2", 39}});
        linha("Preos1", {{"TfPrecos", 30}});
        linha("Horizontal1", {{"TfDataSheetHoriz1", 24}, {"TfDataSheetHoriz2", 24}, {"TfDataSheetHoriz3", 24}});
        linha("Vertical1",
              {{"TfDataSheetVert1", 28}, {"TfDataSheetVert2", 28}, {"TfDataSheetVert3", 28}, {"TfDataSheetVert4", 28}});
        linha("Submersvel1", {{"TfDataSheetSubm1", 26}, {"TfDataSheetSubm2", 26}, {"TfDataSheetSubm3", 26}});
        linha("Submersa1", {{"TfDataSheetSubmersas1", 27}});
        linha("Polpa1", {{"TfDataSheetPolpa1", 25}, {"TfDataSheetPolpa2", 25}});
        linha("PropostaFax1", {{"TfImprimePropSimples", 7}});
        linha("PropostaCompleta1", {{"TfCompleta", 8}});
        linha("Instalao2", {{"TfCad_Inst", 13}});
        linha("Permisses1", {{"TfPassWord", 14}});
        linha("Atualizao1", {{"TfAtualiza", 22}});
        linha("Status1", {{"TfStatConsulta", 23}});
        linha("PeasSobressalentes1", {{"TfSobressalentes", 29}});
        linha("Reviso1", {{"TfRevisao", 40}});
        linha("APVI1", {{"TfApvi", 4}});
        linha("RAPI1", {{"TfRAPI", 5}});
        linha("RAPD1", {{"TfRAPD", 5}});
        linha("RAPS1", {{"TfRAPS", 5}});
        linha("AEPD1", {{"TfAEPD", 6}});
        linha("AEPI1", {{"TfAEPI", 6}});
        linha("APVPD1", {{"TfAPVPD", 6}});
        linha("APVPS1", {{"TfAPVPS", 6}});
        linha("APVPI1", {{"TFAPVPI", 6}});
        linha("RAPM1", {}); // no help of its own: no "&Ajuda", not even a hidden one
    }

    void ajudaDeCadaFormularioNoSeuTopico()
    {
        QFETCH(QString, comando);
        QFETCH(Esperados, formularios);
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QAction* item = w.item(comando);
        QVERIFY(item && item->isEnabled());
        item->trigger();

        // Every "&Ajuda" of the windows the command opened (the later pages of a set too), and F1 in
        // each of them.
        QMap<QString, int> vistos; // form class -> topic asked for
        QMap<QString, int> teclas; // form class -> topic F1 asked for
        QStringList janelasAbertas;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (antes.contains(janela) || janela == &w)
                continue;
            // A pop-up (a menu, a combo box's list) belongs to the form under it.
            if (janela->windowType() == Qt::Popup)
                continue;
            janelasAbertas << classe(janela);
            // F1 on the window, and on the widget that has its focus (or its first field).
            QWidget* campo = janela->focusWidget();
            if (!campo)
                if (const QList<QLineEdit*> campos = janela->findChildren<QLineEdit*>(); !campos.isEmpty())
                    campo = campos.first();
            for (QWidget* alvo : {janela, campo}) {
                if (!alvo)
                    continue;
                pedidos.clear();
                QTest::keyPress(alvo, Qt::Key_F1);
                QVERIFY2(pedidos.size() == 1, qPrintable(QStringLiteral("%1: F1 asked %2 times").arg(classe(janela)).arg(pedidos.size())));
                QVERIFY2(!teclas.contains(classe(janela)) || teclas.value(classe(janela)) == pedidos.first().second,
                         qPrintable(classe(janela)));
                teclas.insert(classe(janela), pedidos.first().second);
            }
            QList<QObject*> ajudas;
            for (QPushButton* b : janela->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("&Ajuda"))
                    ajudas << b;
            for (QAction* a : janela->findChildren<QAction*>())
                if (a->text() == QLatin1String("&Ajuda"))
                    ajudas << a;
            for (QObject* o : ajudas) {
                pedidos.clear();
                if (auto* b = qobject_cast<QPushButton*>(o))
                    b->click();
                else
                    qobject_cast<QAction*>(o)->trigger();
                QCOMPARE(pedidos.size(), 1);
                QVERIFY2(!vistos.contains(classe(janela)) || vistos.value(classe(janela)) == pedidos.first().second,
                         qPrintable(classe(janela)));
                vistos.insert(classe(janela), pedidos.first().second);
            }
        }
        teste::liberaFormasAbertas(antes, &w);

        QStringList falhas;
        QVERIFY2(!janelasAbertas.isEmpty(), "the command opened no window");
        // F1 asks for the topic the window's "&Ajuda" asks for; the contents where it has none.
        for (auto it = teclas.constBegin(); it != teclas.constEnd(); ++it)
            if (it.value() != vistos.value(it.key(), ajuda::kConteudo))
                falhas << QStringLiteral("%1: F1 topic %2, its button's %3")
                              .arg(it.key())
                              .arg(it.value())
                              .arg(vistos.value(it.key(), ajuda::kConteudo));
        for (const auto& [nome, contexto] : formularios)
            if (!vistos.contains(nome))
                falhas << nome + QStringLiteral(": no \"&Ajuda\" found");
            else if (vistos.value(nome) != contexto)
                falhas << QStringLiteral("%1: topic %2, expected %3").arg(nome).arg(vistos.value(nome)).arg(contexto);
        for (auto it = vistos.constBegin(); it != vistos.constEnd(); ++it) {
            bool esperado = false;
            for (const auto& f : formularios)
                esperado = esperado || f.first == it.key();
            if (!esperado)
                falhas << QStringLiteral("%1: topic %2, not expected").arg(it.key()).arg(it.value());
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("; "))));
    }

    // The other commands' forms have no topic of their own: no "&Ajuda", and F1 in any of their
    // windows, on the window or on its first field, opens the contents (never the main window's
    // topic, though the main window owns some of them). One session opens them in turn.
    void f1NosFormulariosSemTopicoAbreOConteudo()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QStringList falhas;
        for (const char* comando : {"Seleo1", "Listagem1", "Configurao1", "CorreodeViscosidade1", "SeleoSimplificada1",
                                    "Registro1", "Cpia1", "CadastroFAP1", "Clientes1", "Contato1", "Coordenadores3",
                                    "DivisodeVendas1", "Acessorios1", "Utilitrios1", "Sobre1"}) {
            const QList<QWidget*> existentes = QApplication::topLevelWidgets();
            const QSet<QWidget*> antes(existentes.begin(), existentes.end());
            QAction* item = w.item(QString::fromLatin1(comando));
            QVERIFY2(item && item->isEnabled() && w.isEnabled(), comando);
            item->trigger();
            QList<QWidget*> novas;
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (!antes.contains(janela) && janela->windowType() != Qt::Popup)
                    novas << janela;
            if (novas.isEmpty())
                falhas << QStringLiteral("%1: no window opened").arg(QLatin1String(comando));
            for (QWidget* janela : std::as_const(novas)) {
                for (QPushButton* b : janela->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("&Ajuda"))
                        falhas << QStringLiteral("%1: an \"&Ajuda\" without a topic").arg(classe(janela));
                QWidget* campo = janela->focusWidget();
                if (!campo)
                    if (const QList<QLineEdit*> campos = janela->findChildren<QLineEdit*>(); !campos.isEmpty())
                        campo = campos.first();
                for (QWidget* alvo : {janela, campo}) {
                    if (!alvo)
                        continue;
                    pedidos.clear();
                    QTest::keyPress(alvo, Qt::Key_F1);
                    if (pedidos.size() != 1 || pedidos.first().second != ajuda::kConteudo)
                        falhas << QStringLiteral("%1 (%2): F1 asked %3 times, topic %4")
                                      .arg(classe(janela), QLatin1String(comando))
                                      .arg(pedidos.size())
                                      .arg(pedidos.isEmpty() ? -1 : pedidos.first().second);
                }
            }
            teste::liberaFormasAbertas(antes, &w);
            for (QWidget* janela : std::as_const(novas))
                if (QApplication::topLevelWidgets().contains(janela)) {
                    janela->close();
                    janela->deleteLater();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("; "))));
    }

    // F1 in a message box over a form opens that form's topic.
    void f1NumaCaixaSobreUmFormulario()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        w.item(QStringLiteral("Preos1"))->trigger();
        QWidget* precos = nullptr;
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (!antes.contains(janela) && classe(janela) == QLatin1String("TfPrecos"))
                precos = janela;
        QVERIFY(precos);
        {
            QMessageBox caixa(QMessageBox::Information, QStringLiteral("Vortiga"), QStringLiteral("?"), QMessageBox::Ok,
                              precos);
            pedidos.clear();
            QTest::keyPress(&caixa, Qt::Key_F1);
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.first().second, 30);
        }
        teste::liberaFormasAbertas(antes, &w);
    }

    // The main menu's "&Conteúdo" opens the contents; F1 on the main window opens its own topic.
    void conteudoDoMenuPrincipal()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        w.item(QStringLiteral("Ajuda2"))->trigger();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().second, ajuda::kConteudo);
        pedidos.clear();
        QTest::keyPress(&w, Qt::Key_F1);
        QCOMPARE(pedidos, (QList<QPair<QString, int>>{{QStringLiteral("TTela_Inicio"), 1}}));
        // Other keys, and F1 with a modifier, ask for nothing.
        pedidos.clear();
        QTest::keyPress(&w, Qt::Key_F2);
        QTest::keyPress(&w, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(pedidos.size(), 0);
    }

    // The program's help has a page of its own for every topic the forms use, which leads back
    // to the contents; the contents lead to every topic.
    void umaPaginaPorTopico()
    {
        const QList<int> contextos = ajuda::contextosUsados();
        QVERIFY(contextos.size() >= 20);
        QFile conteudo(ui::enderecoAjuda(ajuda::kConteudo).toString().mid(3)); // ":/ajuda/vortiga.html"
        QVERIFY2(conteudo.open(QIODevice::ReadOnly), qPrintable(conteudo.fileName()));
        const QString indice = QString::fromUtf8(conteudo.readAll());
        for (int c : contextos) {
            const QUrl url = ui::enderecoAjuda(c);
            QCOMPARE(url.toString(), QStringLiteral("qrc:/ajuda/contexto%1.html").arg(c));
            QFile f(url.toString().mid(3));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QString texto = QString::fromUtf8(f.readAll());
            QVERIFY2(texto.contains(QLatin1String("<h1>")), qPrintable(f.fileName()));
            QVERIFY2(texto.contains(QLatin1String("href=\"vortiga.html\"")), qPrintable(f.fileName()));
            QVERIFY2(indice.contains(QStringLiteral("href=\"contexto%1.html\"").arg(c)), qPrintable(f.fileName()));
        }
        // A form without a topic has the contents; the main window has a topic of its own.
        QCOMPARE(ajuda::contextoDoFormulario(QStringLiteral("vortiga::vendas::TfRegistro")), ajuda::kConteudo);
        QCOMPARE(ajuda::contextoDoFormulario(QStringLiteral("vortiga::app::TTela_Inicio")), 1);
        QCOMPARE(ajuda::contextoDoFormulario(QStringLiteral("vortiga::escopo::TfAcesHoriz2")), 38);
    }

    // The help window opens at the topic's page; with a help file in the settings, at the topic's
    // page beside it, or at the file itself when that folder has no such page.
    void janelaAbreNoTopico()
    {
        const ui::TratadorAjuda gravador = ui::defineTratadorAjuda(nullptr);
        const auto restaura = qScopeGuard([&gravador] { ui::defineTratadorAjuda(gravador); });
        auto janela = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Ajuda") && w->isVisible())
                    return qobject_cast<QTextBrowser*>(w);
            return static_cast<QTextBrowser*>(nullptr);
        };
        ui::abreAjuda(nullptr, 38);
        QVERIFY(janela());
        QCOMPARE(janela()->source().toString(), QStringLiteral("qrc:/ajuda/contexto38.html"));
        QVERIFY(janela()->toPlainText().contains(QStringLiteral("Acessórios - Bombas Horizontais")));
        ui::abreAjuda(nullptr, ajuda::kConteudo);
        QCOMPARE(janela()->source().toString(), QStringLiteral("qrc:/ajuda/vortiga.html"));

        QTemporaryDir pasta;
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("manual.html"));
        for (const QString& nome : {arquivo, QDir(pasta.path()).filePath(QStringLiteral("contexto38.html"))}) {
            QFile f(nome);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><body><h1>Local</h1></body></html>");
        }
        ConfiguracaoLocal cfg;
        cfg.arquivoAjuda = arquivo;
        gravaConfiguracaoLocal(cfg);
        QCOMPARE(ui::enderecoAjuda(38), QUrl::fromLocalFile(QDir(pasta.path()).filePath(QStringLiteral("contexto38.html"))));
        QCOMPARE(ui::enderecoAjuda(37), QUrl::fromLocalFile(arquivo));
        QCOMPARE(ui::enderecoAjuda(ajuda::kConteudo), QUrl::fromLocalFile(arquivo));
        ui::abreAjuda(nullptr, 38);
        QCOMPARE(janela()->source(), ui::enderecoAjuda(38));
        janela()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(mensagens.isEmpty());
    }
};

QTEST_MAIN(TstAjuda)
#include "tst_ajuda.moc"
