// A form whose exit is pressed through the accessibility interface (as a screen reader does) while
// one of its own modal dialogs runs: the form stays until the dialog has ended, then closes and
// goes, the main window comes back, and what the dialog was for changes nothing. One case per kind
// of dialog, each on the real form that opens it: a message box and the conversion-factor question
// of the division's proposal follow-up, the exchange folder and the statistics' print preview of
// the utilities form, the printer set-up of the fax cover and of the follow-up sheet, the standard
// text file of the commercial-complement editor, and the manual line editor over its header. A form
// that went so asks nothing more: the price sheet's partial print question never follows its
// "Confirma Impressão completa?" once the sheet was closed during it.
#include "db/Sql.h"
#include "documents/Abertura.h"
#include "documents/EditorTexto.h"
#include "documents/ImprimePropSimples.h"
#include "exchange/Utilitarios.h"
#include "install/Configuracao.h"
#include "manual/PropSimples.h"
#include "reports/Abertura.h"
#include "reports/FormAepD.h"
#include "scope/AbrePrecos.h"
#include "scope/Precos.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Modais.h"
#include "ui/Mensagens.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vortiga;

class TstDialogos : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    std::unique_ptr<QWidget> principal; // stands for the main window the forms are opened from

    // The demo's registered proposal with eight free items.
    QString propostaRegistrada() const
    {
        return db::scalar(banco->db(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE' AND "
                                       "QUANTIDADE_ITENS = 8 AND NUM_SOLICITACAO_CLIENTE = 'RFQ-2230'")
            .toString();
    }

    // Every version of a proposal: its status and issue date.
    QStringList versoes(const QString& numero) const
    {
        QSqlQuery q = db::exec(banco->db(),
                               "SELECT VERSAO_PROPOSTA, STATUS, DATA_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                               "ORDER BY VERSAO_PROPOSTA",
                               {numero});
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') +
                     q.value(2).toString();
        return r;
    }

    // The utilities form opened by its command, with the exchange panel of an administrator.
    QPointer<troca::TfUtilitarios> abreUtilitarios()
    {
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        c.administradores = QStringLiteral("LUMICOR;VORTIGA;") + banco->login();
        c.pastaTroca = pasta.filePath(QStringLiteral("troca"));
        gravaConfiguracaoLocal(c);
        troca::abreUtilitarios(principal.get());
        return principal->findChild<troca::TfUtilitarios*>();
    }

    // The dialog ran, the owner's exit went through meanwhile and found the owner still there;
    // once the dialog ended the owner closed and went.
    template <class Dono>
    static void saiuAposODialogo(const teste::SaidaDuranteDialogo& s, const QPointer<Dono>& dono)
    {
        QVERIFY(s.visto());
        QVERIFY(s.clicado());
        QVERIFY(s.donoDurante());
        QTRY_VERIFY(dono.isNull());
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
        sessao().Nome_Instalacao = QStringLiteral("WQB");
        mensagens.clear();
        principal = std::make_unique<QWidget>();
        principal->show();
    }

    void cleanup()
    {
        teste::gravaMensagens(mensagens);
        impressao::defineTratadorConfiguracao(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != principal.get())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        banco.reset();
    }

    // The proposal follow-up of a division: the message of an input left empty, and the question
    // of the factor of a foreign currency. The run stops with the form: no printer is asked for.
    void acompanhamentoDaDivisao_data()
    {
        QTest::addColumn<bool>("preenchido");
        QTest::addColumn<QByteArray>("dialogo");
        QTest::newRow("mensagem") << false << QByteArray("QMessageBox");
        QTest::newRow("fator") << true << QByteArray("QInputDialog");
    }
    void acompanhamentoDaDivisao()
    {
        QFETCH(bool, preenchido);
        QFETCH(QByteArray, dialogo);
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        const QSqlDatabase d = banco->db();
        const int ano = relogio::hoje().year();
        db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'");
        db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, MOEDA_PADRAO) VALUES ('WQB', 'R$')");
        db::exec(d, "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS) VALUES (?, 'ZZ', 'Divisão Teste')", {ano});
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) "
                    "VALUES ('971', 'Eva', 'Teste', 'O', 'ZZ')");
        const QString numero = QStringLiteral("%1%2ZZ90001").arg(ano % 10).arg(1, 2, 10, QLatin1Char('0'));
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, STATUS, CLASSE_PROPOSTA, MOEDA, "
                 "COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, NOME_PROJETO, VALOR_TOTAL_PROPOSTA, "
                 "QTD_BOMBAS_PROPOSTA, VALOR_GANHO, QTD_BOMBAS_GANHO, VALOR_ABERTO, QTD_BOMBAS_ABERTO) "
                 "VALUES (?, '0', ?, 'EM', 'C', 'US$', '97', '971', 'CLIENTE ZZ', 'Adutora Norte', 1000, 2, 0, 0, "
                 "1000, 2)",
                 {numero, QDate(ano, 1, 10)});
        int impressoras = 0;
        impressao::defineTratadorConfiguracao([&impressoras](QWidget*, QPrinter&) {
            ++impressoras;
            return false;
        });

        relatorios::abreAepD(principal.get());
        QPointer<relatorios::TfAEPD> f = principal->findChild<relatorios::TfAEPD*>();
        QVERIFY(f);
        if (preenchido) {
            const int i = f->DBLookupComboBox1->findData(QStringLiteral("ZZ"));
            QVERIFY(i >= 0);
            teste::escolhe(f->DBLookupComboBox1, i);
            f->ComboBox1->setEditText(QStringLiteral("R$"));
            f->meData_Inic->setText(QStringLiteral("01/01/%1").arg(ano));
            f->meData_Fim->setText(QStringLiteral("31/01/%1").arg(ano));
        } else {
            ui::defineTratadorMensagem(nullptr); // the real box
        }
        {
            teste::SaidaDuranteDialogo s(f, f->btnSair, dialogo.constData());
            f->btnImprimir->click();
            saiuAposODialogo(s, f);
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(impressoras, 0);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // "Não" to the price sheet's full print would ask which item to print; the sheet was closed
    // during the question, so nothing more is asked and nothing printed.
    void nadaMaisSePerguntaAoFormQueSaiu()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        const QString numero =
            db::scalar(banco->db(), "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = 'US$'").toString();
        QVERIFY(!numero.isEmpty());
        QPointer<escopo::TfPrecos> f = qobject_cast<escopo::TfPrecos*>(escopo::abrePrecos(numero));
        QVERIFY(f);
        ui::abreFormTrabalho(principal.get(), f);
        int impressoras = 0;
        impressao::defineTratadorConfiguracao([&impressoras](QWidget*, QPrinter&) {
            ++impressoras;
            return false;
        });
        ui::defineTratadorMensagem(nullptr); // the real question
        {
            teste::SaidaDuranteDialogo s(f, teste::botao(f, QStringLiteral("BitBtn2")), "QMessageBox");
            teste::SaidaDuranteDialogo depois(nullptr, nullptr, "QInputDialog");
            teste::botao(f, QStringLiteral("btnImprimir"))->click();
            saiuAposODialogo(s, f);
            QVERIFY(!depois.visto());
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(impressoras, 0);
    }

    // A refusal for want of a right the same as the last shown, with nothing done between, is
    // shown once, whatever code it came with; a key pressed (not in a message box) or a work form
    // opened between shows it again; a failure of another kind, or the same text for another
    // reason, always shows.
    void mesmaRecusaSemAcaoEntreMostraUmaVez()
    {
        const QString texto = QStringLiteral("Sem direito");
        const db::DbError recusa(Mensagem(texto), QStringLiteral("42501"));
        QLineEdit campo(principal.get());
        campo.show();
        auto vezes = [&] { return int(teste::textosMensagens(mensagens).count(texto)); };
        ui::erro(principal.get(), recusa);
        ui::erro(principal.get(), recusa);
        QCOMPARE(vezes(), 1);
        ui::erro(principal.get(), db::DbError(Mensagem(texto), QStringLiteral("23505"))); // another reason
        ui::erro(principal.get(), db::DbError(Mensagem(texto)));
        ui::erro(principal.get(), Mensagem(texto));
        QCOMPARE(vezes(), 4);
        ui::erro(principal.get(),
                 db::DbError(Mensagem(QStringLiteral("Outra recusa")), QStringLiteral("55P03"), db::Falha::Ocupado, {}));
        ui::erro(principal.get(), recusa);
        QCOMPARE(vezes(), 5);
        ui::erro(principal.get(), recusa);
        QCOMPARE(vezes(), 5);
        // The same kind of failure met by the next statement of the action without a code.
        ui::erro(principal.get(), db::DbError(Mensagem(texto), QString(), db::Falha::SemPrivilegio, {}));
        QCOMPARE(vezes(), 5);
        QTest::keyClick(&campo, Qt::Key_A);
        ui::erro(principal.get(), recusa);
        QCOMPARE(vezes(), 6);
        QMessageBox caixa;
        QTest::keyClick(&caixa, Qt::Key_Escape); // closing a box is not an action
        ui::erro(principal.get(), recusa);
        QCOMPARE(vezes(), 6);
        auto* form = new QWidget;
        ui::abreFormTrabalho(principal.get(), form);
        ui::erro(form, recusa);
        QCOMPARE(vezes(), 7);
        form->close();
    }

    // Every action the user starts says the failure it met, however it was started: a click, a
    // shortcut, a screen reader's press of a button or a menu item, the program clicking or
    // triggering on the user's command. The same failure twice in a row by each road shows two
    // boxes; one action that meets it twice shows one.
    void cadaAcaoDizSuaFalhaPorQualquerCaminho_data()
    {
        QTest::addColumn<QString>("caminho");
        for (const char* c : {"clique", "atalho", "leitor-de-tela", "clique-do-programa", "menu-pelo-leitor-de-tela",
                              "menu-pelo-programa", "atalho-do-menu"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void cadaAcaoDizSuaFalhaPorQualquerCaminho()
    {
        QFETCH(QString, caminho);
        // A failure of the database itself: one box per action (a give-up on the price sheet, here).
        const db::DbError falha(Mensagem("A operação foi abandonada a seu pedido enquanto esperava o servidor do banco "
                                         "de dados: nada dela foi gravado. Repita-a quando o servidor estiver livre."),
                                {}, db::Falha::Desistencia, {});
        QWidget janela(principal.get(), Qt::Window);
        auto* campo = new QLineEdit(&janela);
        auto* gravar = new QPushButton(QStringLiteral("&Gravar"), &janela);
        gravar->move(0, 40);
        auto* menu = new QMenu(&janela);
        QAction* item = menu->addAction(QStringLiteral("Gravar"));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
        item->setShortcutContext(Qt::WindowShortcut);
        janela.addAction(item);
        int vezes = 0;
        int falhasPorAcao = 1;
        const auto falhaNaAcao = [&] {
            ++vezes;
            for (int i = 1; i < falhasPorAcao; ++i)
                ui::erro(&janela, falha); // met and told by the form, the action going on
            throw falha; // leaving the action
        };
        connect(gravar, &QPushButton::clicked, &janela, falhaNaAcao);
        connect(item, &QAction::triggered, &janela, falhaNaAcao);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        campo->setFocus();
        const auto age = [&] {
            if (caminho == QLatin1String("clique"))
                QTest::mouseClick(gravar, Qt::LeftButton);
            else if (caminho == QLatin1String("atalho"))
                QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
            else if (caminho == QLatin1String("leitor-de-tela"))
                QVERIFY(teste::pressionaPelaAcessibilidade(gravar));
            else if (caminho == QLatin1String("clique-do-programa"))
                QTimer::singleShot(0, gravar, &QPushButton::click);
            else if (caminho == QLatin1String("menu-pelo-leitor-de-tela"))
                QTimer::singleShot(0, menu, [menu, item] {
                    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(menu);
                    for (int c = 0; i && c < i->childCount(); ++c)
                        if (QAccessibleInterface* filho = i->child(c); filho && filho->object() == item)
                            filho->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                });
            else if (caminho == QLatin1String("menu-pelo-programa"))
                QTimer::singleShot(0, item, &QAction::trigger);
            else if (caminho == QLatin1String("atalho-do-menu"))
                QTest::keyClick(campo, Qt::Key_G, Qt::ControlModifier);
        };
        const QString texto = falha.message();
        auto caixas = [&] { return int(teste::textosMensagens(mensagens).count(texto)); };
        mensagens.clear();
        for (int i = 1; i <= 2; ++i) {
            age();
            QTRY_COMPARE(vezes, i);
            QCoreApplication::processEvents();
            QCOMPARE(caixas(), i);
        }
        // One action that meets it twice says it once.
        mensagens.clear();
        falhasPorAcao = 2;
        age();
        QTRY_COMPARE(vezes, 3);
        QCoreApplication::processEvents();
        QCOMPARE(caixas(), 1);
    }

    // The folder of the exchange files: the folder shown and the one kept stay.
    void pastaDaTroca()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        QPointer<troca::TfUtilitarios> f = abreUtilitarios();
        QVERIFY(f);
        QVERIFY(f->btnPasta->isVisible());
        const QString guardada = carregaConfiguracaoLocal().pastaTroca;
        {
            teste::SaidaDuranteDialogo s(f, f->btnSair, "QFileDialog");
            f->btnPasta->click();
            saiuAposODialogo(s, f);
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(carregaConfiguracaoLocal().pastaTroca, guardada);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The synthetic statistics of an estimator in the print preview.
    void previaDaEstatistica()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        teste::entraComo({QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")});
        QPointer<troca::TfUtilitarios> f = abreUtilitarios();
        QVERIFY(f);
        const QDate hoje = relogio::hoje();
        f->cbAno->setCurrentText(QString::number(hoje.year()));
        f->cbMes->setCurrentIndex(hoje.month() - 1);
        f->cbDivisao->setCurrentText(QStringLiteral("SE"));
        f->cbOrcamentista->setCurrentText(QStringLiteral("1011"));
        {
            teste::SaidaDuranteDialogo s(f, f->btnSair, "QPrintPreviewDialog");
            f->btnEstatOrc->click();
            saiuAposODialogo(s, f);
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The printer set-up of the fax cover and of the follow-up sheet: nothing printed, and the
    // follow-up sheet issues nothing (status and date stay).
    void impressoraDaPropostaFax_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<QString>("botao");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-capa").c_str()) << b << QStringLiteral("btnCapaFax");
            QTest::newRow((b + "-fap").c_str()) << b << QStringLiteral("btnFap");
        }
    }
    void impressoraDaPropostaFax()
    {
        QFETCH(std::string, backend);
        QFETCH(QString, botao);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString numero = propostaRegistrada();
        QVERIFY(!numero.isEmpty());
        const QStringList antes = versoes(numero);
        documentos::abreImprimePropSimples(principal.get());
        QPointer<documentos::TfImprimePropSimples> f = teste::janelaVisivel<documentos::TfImprimePropSimples>();
        QVERIFY(f);
        teste::escolhe(f->cbNum_Proposta, numero);
        QVERIFY(!f->eVersao_Proposta->currentText().isEmpty());
        {
            teste::SaidaDuranteDialogo s(f, f->bbtnSair, "QPrintDialog");
            teste::botao(f, botao)->click();
            saiuAposODialogo(s, f);
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(versoes(numero), antes);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // "Carregar padrão" of the commercial complement opened from the fax-proposal form; the
    // fax-proposal form, which is not the dialog's owner, stays open.
    void padraoDoComplementoComercial()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        documentos::abreImprimePropSimples(principal.get());
        QPointer<documentos::TfImprimePropSimples> f = teste::janelaVisivel<documentos::TfImprimePropSimples>();
        QVERIFY(f);
        teste::escolhe(f->cbNum_Proposta, propostaRegistrada());
        f->btnComplCom->click();
        QPointer<documentos::TfEditorTexto> ed = teste::janelaVisivel<documentos::TfEditorTexto>();
        QVERIFY(ed);
        QVERIFY(ed->btnCarga);
        {
            teste::SaidaDuranteDialogo s(ed, ed->btnSair, "QFileDialog");
            ed->btnCarga->click();
            saiuAposODialogo(s, ed);
        }
        QVERIFY(f);
        QVERIFY(f->isVisible());
        f->close();
        QTRY_VERIFY(f.isNull());
        QVERIFY(principal->isEnabled());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The manual line editor runs modally over its header: the header's exit waits for it, and a
    // new item left without saving stays unsaved.
    void editorSobreOCabecalho()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        const QString numero = propostaRegistrada();
        const QString modelo = teste::modeloManual(banco->db(), QLatin1Char('H'));
        QVERIFY(!modelo.isEmpty());
        const QString linhas = QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?");
        const int antes = teste::conta(banco->db(), linhas, {numero});
        manual::abrePropSimples(principal.get());
        QPointer<manual::TfPropSimples> f = teste::janelaVisivel<manual::TfPropSimples>();
        QVERIFY(f);
        teste::escolhe(f->cbNum_Proposta, numero);
        teste::escolhe(f->cbLinha_Proposta, QStringLiteral("1"));
        f->eTag->setText(QStringLiteral("P-1"));
        teste::escolhe(f->cbModelo, modelo);
        QVERIFY(f->cbTamanho->count() > 0);
        {
            teste::SaidaDuranteDialogo s(f, f->btnSair, "vortiga::manual::EditorManual");
            teste::escolhe(f->cbTamanho, 0);
            saiuAposODialogo(s, f);
        }
        QVERIFY(principal->isEnabled());
        QCOMPARE(teste::conta(banco->db(), linhas, {numero}), antes);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }
};

QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
