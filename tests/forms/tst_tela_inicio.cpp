// The main window: login, rights walk, translation; the settings form; form translation.
#include "app/Configuracao.h"
#include "app/PasswordDlg.h"
#include "app/Sobre.h"
#include "app/TelaInicio.h"
#include "cadastros/Usuarios.h"
#include "db/Abertura.h"
#include "db/AcessoServidor.h"
#include "db/Sql.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/Dialogos.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

#include <optional>

using namespace vortiga;

namespace {
// Gives a data-driven test one row per backend name, each row named after its backend. The column
// is a std::string, so the tests must fetch it with QFETCH(std::string, backend): QFETCH stops on
// a type other than the column's.
void linhasBanco()
{
    QTest::addColumn<std::string>("backend");
    for (const std::string& b : teste::backends())
        QTest::newRow(b.c_str()) << b;
}
} // namespace

// Each test drives the real windows against a database of its own and then reads three things: the
// messages recorded, the shared session and the request to end the program. Windows are mostly
// started as the program does it, FormShow first and FormActivate only if that returned true.
// Modal dialogs and event loops block the test, so whatever must happen inside them is queued
// beforehand with a timer.
class TstTelaInicio : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // The messages the program would have shown, as pairs of kind and text, in order. Many tests
    // compare its size, so a message left from an earlier step would make them fail.
    teste::Mensagens mensagens;

private slots:
    // Runs once, before the first test. The list handed over is a member because messages keep
    // arriving in it through every test.
    void initTestCase() { teste::iniciaFormas(mensagens); }

    // Runs before each test, and before each row of a data-driven one. The session, the message
    // list and the request to end outlive the windows, so they are put back here and no test
    // depends on the one before it.
    void init()
    {
        // The default database. A test that needs a given backend drops this one and builds its
        // own.
        banco = std::make_unique<teste::BancoTeste>();
        // Assigned as a whole, so that the user, role, language and installation name set by an
        // earlier test all go at once.
        sessao() = Sessao{};
        mensagens.clear();
        ui::limpaEncerramento();
    }

    // Qt Test calls this after a failed test too, so the settings file and the database go in
    // either case.
    void cleanup()
    {
        // The settings file is on disk and init does not touch it. Left behind with mostraLogin at
        // "S", it could make the next test's start wait in a login dialog that nobody answers.
        QFile::remove(arquivoConfiguracao());
        banco.reset();
    }

    // The login dialog hands the password over exactly as typed: the built-in mixed-case one logs in.
    void loginPeloDialogoComASenhaComoDigitada()
    {
        // The file asks for the dialog and also carries a different password. If the start used
        // the file's password instead of the typed one, the login would fail.
        ConfiguracaoLocal cfg;
        cfg.mostraLogin = "S";
        cfg.senhaPadrao = "outra"; // not used: the dialog's values are
        gravaConfiguracaoLocal(cfg);
        QString digitada;
        bool visto = false;
        // FormActivate does not return while the login dialog is open, so the typing is queued
        // before it is called. The zero timer fires once an event loop runs, which is the dialog's
        // own.
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<app::TPasswordDlg1*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            // Set only when the active modal window really was the login dialog. If none appeared,
            // the lambda has already returned and the check of visto below fails.
            visto = true;
            QTest::keyClicks(dlg->UserName, "Vortiga");
            QTest::keyClicks(dlg->Password, "Pz7Hv2c");
            // Read before the click on OK, while the dialog is sure to exist; the comparison waits
            // until FormActivate has returned.
            digitada = dlg->senha();
            QTest::mouseClick(dlg->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(visto);
        QCOMPARE(digitada, QString("Pz7Hv2c"));
        // The description may be evaluated even when the check passes, so the conditional keeps
        // first() from being called on an empty list.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(!ui::encerramentoPedido());
        QCOMPARE(sessao().Usuario_Logado, QString("Vortiga"));
        QVERIFY(w.item("Seleo1")->isEnabled());
    }

    void bancoSoDeLeituraDitoAoIniciar_data() { linhasBanco(); }
    // A database this login can only read: the start says so once, in the user's words, and the
    // program goes on for what only reads.
    void bancoSoDeLeituraDitoAoIniciar()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // Released first on purpose: with the assignment alone, the new database would be built
        // while the old one was still open.
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        // A copy, because the connection is closed and opened again from it with one setting
        // changed, and it is needed once more for the clean-up at the end.
        db::AliasConfig c = banco->config();
        if (c.isServer())
            db::exec(banco->db(),
                     QStringLiteral("ALTER DATABASE \"%1\" SET default_transaction_read_only = on").arg(c.database));
        else
            c.somenteLeitura = true; // the file opened as one this login may not write
        // PostgreSQL applies a database's default_transaction_read_only to sessions that begin
        // after the change, and the file's flag is given at opening. In both cases only a new
        // connection is read-only.
        db::closeAlias(c.alias);
        QVERIFY(db::openAlias(c).ok);
        {
            // The inner block destroys the window before the server's setting is put back.
            app::TTela_Inicio w;
            QVERIFY(w.FormShow());
            w.FormActivate();
            // The second activation stands for the user coming back to the window. It must add no
            // second warning, which the size of 1 below proves.
            w.FormActivate();
            QVERIFY(!ui::encerramentoPedido());
            QVERIFY(w.item("Seleo1")->isEnabled());
        }
        // Gathers every text so that a failed check can print what was said; nothing else uses it.
        QStringList vistas;
        for (const auto& m : std::as_const(mensagens))
            vistas << m.second;
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Aviso);
        QVERIFY2(mensagens.first().second.contains(QString::fromUtf8("nada poderá ser gravado")), qPrintable(vistas.join('\n')));
        if (c.isServer()) {
            // ALTER DATABASE is itself a write, which a read-only transaction refuses, so the
            // session's own default is turned off first. RESET then removes the setting for the
            // sessions that start later.
            db::exec(banco->db(), "SET default_transaction_read_only = off");
            db::exec(banco->db(), QStringLiteral("ALTER DATABASE \"%1\" RESET default_transaction_read_only").arg(c.database));
        }
    }

    void erroDoBancoLeSuaFraseUmaVezENuncaVazio_data() { linhasBanco(); }
    // The one error call every form uses: a database failure reads its sentence in the interface's
    // language, never the driver's text, once per action; a failure without a text reads a sentence,
    // never an empty box.
    void erroDoBancoLeSuaFraseUmaVezENuncaVazio()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        // A failed check returns from the middle of the loop, and the guard still puts the
        // language back to 0.
        const auto restaura = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        // 0 is Portuguese, 1 Spanish and 2 English, the numbers the installation row and
        // Traduz_Form use as well.
        for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
            sessao().Idioma_Sistema = idioma;
            mensagens.clear();
            // A failure with an empty text. It must still give a message, and that one becomes
            // mensagens.at(0) of this round.
            ui::erro(nullptr, db::DbError(Mensagem(QString())));
            // Keeps a copy of the exception after the catch block has ended, and stays empty if
            // the query did not throw, which the check after it catches.
            std::optional<db::DbError> e;
            try {
                db::exec(banco->db(), "SELECT * FROM TABELA_QUE_NAO_HA");
            } catch (const db::DbError& x) {
                e = x;
            }
            QVERIFY(e);
            ui::erro(nullptr, *e);
            ui::erro(nullptr, *e); // the same failure with nothing done since: said once
            // Three calls to ui::erro give two messages: one for the failure without text, one for
            // the unknown table, and none for the repeat.
            QCOMPARE(mensagens.size(), 2);
            for (const auto& m : std::as_const(mensagens)) {
                QCOMPARE(m.first, ui::TipoMensagem::Erro);
                QVERIFY(!m.second.trimmed().isEmpty());
                // A driver's text would name the table, so its name serves as the mark of a raw
                // message. Case is ignored because PostgreSQL folds unquoted names to lower case.
                QVERIFY2(!m.second.contains(QLatin1String("TABELA_QUE_NAO_HA"), Qt::CaseInsensitive), qPrintable(m.second));
                QVERIFY2(!m.second.contains(QLatin1String("Erro no banco de dados")), qPrintable(m.second));
            }
            // The text shown is the exception's aviso() translated under the language now in the
            // session, so the expected value is worked out anew in each round.
            QCOMPARE(mensagens.at(1).second, ui::traduzida(e->aviso()));
            // Asked only for Spanish and English, since a Portuguese sentence is the right answer
            // for language 0.
            if (idioma != 0) {
                QVERIFY2(!mensagens.at(0).second.startsWith(QString::fromUtf8("A operação")), qPrintable(mensagens.at(0).second));
                QVERIFY2(mensagens.at(1).second != e->message(), qPrintable(mensagens.at(1).second));
            }
        }
    }

    // The login dialog speaks the program's language: its buttons read "OK" and "Cancelar", "OK"
    // the default one.
    void dialogoDeLoginEmPortugues()
    {
        app::TPasswordDlg1 dlg;
        auto* ok = dlg.findChild<QPushButton*>("OKBtn");
        auto* cancela = dlg.findChild<QPushButton*>("CancelBtn");
        // Both buttons are found by object name, so a renamed one gives a null pointer; this stops
        // the test before it is used.
        QVERIFY(ok && cancela);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(cancela->text(), QString("Cancelar"));
        QVERIFY(ok->isDefault());
        QCOMPARE(dlg.windowTitle(), QString("Login"));
    }

    // On the server kind the login is the database user: the built-in login of the settings file
    // is never used, and no login dialog is shown.
    void servidorIgnoraOLoginDoArquivo()
    {
        EXIGE_BANCO("postgres");
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>("postgres");
        // The file names a user, a password and asks for the dialog. The server kind must follow
        // none of them, and the checks below look at the dialog and the user separately.
        ConfiguracaoLocal cfg;
        cfg.usuarioPadrao = "Vortiga";
        cfg.senhaPadrao = "Pz7Hv2c";
        cfg.mostraLogin = "S";
        gravaConfiguracaoLocal(cfg);
        bool dialogo = false;
        // If the dialog did appear, FormActivate would wait for an answer for ever. Rejecting it
        // here turns that into a plain failure of the check on dialogo.
        QTimer::singleShot(0, this, [&] {
            if (auto* dlg = qobject_cast<app::TPasswordDlg1*>(QApplication::activeModalWidget())) {
                dialogo = true;
                dlg->reject();
            }
        });
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(!dialogo);
        // The session's name for the server kind, PostgreSQL included; a local file reads "Access"
        // in the same field.
        QCOMPARE(sessao().Tipo_Banco, QString("Oracle"));
        // The session takes the name the database connection was opened with.
        QCOMPARE(sessao().Usuario_Logado, banco->login());
        QCOMPARE(sessao().Cargo_Usuario, QString("A"));
        QVERIFY(mensagens.isEmpty());
        for (const Comando& c : comandos())
            QVERIFY2(w.item(c.objeto)->isEnabled(), qPrintable(c.objeto));
        // The start must not add the built-in user to the server's table either.
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = 'Vortiga'").toInt(), 0);
    }

    // A database user the server refuses the program's tables to: the start says which role and
    // what gives it access, never the server's own text, and ends.
    void servidorRecusaAsTabelasComAFrase()
    {
        EXIGE_BANCO("postgres");
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>("postgres");
        // Roles belong to the whole PostgreSQL server and not to one database, so the process
        // number keeps two test runs at the same time from using the same role.
        const QString papel = QStringLiteral("semdir%1").arg(QCoreApplication::applicationPid());
        // A role name cannot be bound as a parameter, so it is quoted once here and joined to the
        // statements.
        const QString p = db::identificadorSql(papel);
        db::exec(banco->db(), "DROP ROLE IF EXISTS " + p);
        // The role may connect but belongs to no group, so opening the connection works and the
        // refusal comes only when the tables are read.
        db::exec(banco->db(), "CREATE ROLE " + p + " LOGIN");
        // The program's connection goes back to the test's user, and the role goes, whatever happens.
        const auto fim = qScopeGuard([&] {
            // This runs in a destructor, where an exception that got out would end the whole test
            // program. It is caught and printed instead.
            try {
                // The connection must change user before the drop: PostgreSQL does not let a
                // session drop its own role, and this role has no right to drop roles anyway.
                banco->reabre();
                db::exec(banco->db(), "DROP ROLE IF EXISTS " + p);
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        });
        // Asked while the connection still belongs to the test's user, before it is opened again
        // as the role without rights.
        const QString grupo = db::grupoUsuarios(banco->db());
        db::AliasConfig cfg = banco->config();
        cfg.user = papel;
        QVERIFY(db::openAlias(cfg).ok); // the program's connection, as that user
        {
            app::TTela_Inicio w;
            // A false result means the start cannot go on, so FormActivate is not called.
            QVERIFY(!w.FormShow());
        }
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        const QString texto = mensagens[0].second;
        // The sentence carries the exact command an administrator would run, with the group and
        // the role both quoted as SQL names.
        QVERIFY2(texto.contains(QStringLiteral("GRANT %1 TO %2;").arg(db::identificadorSql(grupo), p)), qPrintable(texto));
        // 42501 is PostgreSQL's code for insufficient privilege. Neither the code nor the English
        // text may reach the user.
        QVERIFY2(!texto.contains("permission denied") && !texto.contains("42501"), qPrintable(texto));
        QVERIFY(ui::encerramentoPedido());
    }

    // A session whose user an administrator removes meanwhile (two logins on one server): every work
    // form of the menu it opens afterwards, and the main window's own reads, show the sentence of the
    // start wherever the server refuses the tables, never the server's text.
    void usuarioExcluidoLeAFraseEmCadaForm()
    {
        EXIGE_BANCO("postgres");
        banco.reset();
        // The administrator's connection gets an alias of its own, which leaves kAliasVortiga free
        // for the user's connection further down. The two logins are then open side by side.
        banco = std::make_unique<teste::BancoTeste>("postgres", true, QStringLiteral("administrador"));
        const QSqlDatabase admin = banco->db();
        const QString papel = QStringLiteral("maria%1").arg(QCoreApplication::applicationPid());
        const QString p = db::identificadorSql(papel);
        db::exec(admin, "DROP ROLE IF EXISTS " + p);
        db::exec(admin, "CREATE ROLE " + p + " LOGIN");
        // The order matters: windows are closed and deleted while their connection is still open,
        // then the connection is closed, then the role is dropped through the administrator's. The
        // main window is declared after this guard, so it is already destroyed when the guard
        // runs.
        const auto fim = qScopeGuard([&] {
            try {
                for (QWidget* j : QApplication::topLevelWidgets())
                    if (j->isVisible())
                        j->close();
                // Objects released with deleteLater go only when an event loop handles them. The
                // test does not return to one here, so the pending deletions are run by hand.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                db::closeAlias(db::kAliasVortiga);
                db::exec(admin, "DROP ROLE IF EXISTS " + p);
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        });
        db::ResultadoAcesso acesso;
        // The user is created through the program's own save and not by plain SQL, because that
        // save also gives the role its access on the server. The outcome comes back in acesso.
        cadastros::gravaUsuario(admin, banco->login(),
                                {QStringLiteral("Maria"), papel, QStringLiteral("WQB"), QStringLiteral("0"),
                                 QStringLiteral("1"), QStringLiteral("A"), QString()}, cadastros::leUsuarioLido(admin, papel).lido, 
                                {}, &acesso);
        QCOMPARE(acesso.estado, db::EstadoAcesso::Feito);
        // Saved before her start: FormActivate enables the menu from these rights, and the loop
        // below tries only enabled commands.
        cadastros::gravaPermissoes(admin, banco->login(), papel, {}, cadastros::nomesProgramas(admin), cadastros::carregaPermissoes(admin, papel).lido, {});
        // Her program's start, on her own connection.
        db::AliasConfig cfg = banco->config();
        // The alias the program itself uses, so every form the menu opens works on her connection
        // and not on the administrator's.
        cfg.alias = db::kAliasVortiga;
        cfg.user = papel;
        const db::ResultadoAbertura r = db::abreBanco(cfg, banco->opcoes());
        QVERIFY2(r.ok, qPrintable(r.mensagem));
        app::TTela_Inicio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(sessao().Usuario_Logado, papel);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        // Collected while she still has access. "Sair1" is left out because it would end the
        // program, and items that only open a submenu because they run nothing.
        QStringList comandosMenu;
        for (const Comando& c : comandos())
            if (c.objeto != QLatin1String("Sair1") && w.item(c.objeto)->isEnabled() && !w.item(c.objeto)->menu())
                comandosMenu << c.objeto;
        QVERIFY(comandosMenu.contains(QStringLiteral("Registro1")));

        // Removed through the administrator's connection while hers stays open: the next reads
        // come from a live session that has lost its rights.
        cadastros::excluiUsuario(admin, banco->login(), papel, cadastros::leUsuarioLido(admin, papel).lido, &acesso);
        QCOMPARE(acesso.estado, db::EstadoAcesso::Feito);
        // The expected sentence is built on her connection after the removal, so it can be
        // compared with the messages letter by letter.
        const QString frase = db::mensagemSemAcesso(db::database()).texto();
        QVERIFY2(frase.contains(QStringLiteral("GRANT ")), qPrintable(frase));

        // Three lists of findings: messages with the server's own text, places where the sentence
        // appeared, and places where it appeared more than once. They are checked after the loop,
        // so one run reports every command at fault.
        QStringList cruas, comFrase, repetida;
        // Sorts the messages received since its last call under the place given, then empties the
        // list. Each call therefore judges one step alone.
        const auto confere = [&](const QString& onde) {
            // A form whose lists the server refuses alike says so once.
            if (std::count_if(mensagens.cbegin(), mensagens.cend(), [&](const auto& m) { return m.second == frase; }) > 1)
                repetida << onde;
            for (const auto& [tipo, texto] : std::as_const(mensagens)) {
                if (texto.contains(QLatin1String("permission denied"), Qt::CaseInsensitive) ||
                    texto.contains(QLatin1String("42501")) || texto.contains(QLatin1String("ERROR")))
                    cruas << onde + QStringLiteral(": ") + texto;
                if (tipo == ui::TipoMensagem::Erro && texto == frase && !comFrase.contains(onde))
                    comFrase << onde;
            }
            mensagens.clear();
        };
        for (const QString& objeto : std::as_const(comandosMenu)) {
            // Taken before the command runs, so that afterwards only the windows it opened are
            // closed.
            const QList<QWidget*> existentes = QApplication::topLevelWidgets();
            w.item(objeto)->trigger();
            confere(objeto); // what the form showed on opening
            // The form has to be closed and deleted before the next round. An open work form holds
            // the main window disabled, and then the next command would open nothing and be tested
            // in vain.
            for (QWidget* j : QApplication::topLevelWidgets())
                if (j != &w && !existentes.contains(j) && j->isVisible())
                    j->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Closing may read the database too. All closings share one label, so they add at most
            // one entry to comFrase.
            confere(QStringLiteral("fechamento"));
        }
        w.FormActivate(); // the main window's own reads, as when it comes back
        confere(QStringLiteral("ativação"));
        QVERIFY2(cruas.isEmpty(), qPrintable(cruas.join(QStringLiteral("\n"))));
        QVERIFY2(repetida.isEmpty(), qPrintable(repetida.join(QLatin1Char(','))));
        QVERIFY2(comFrase.contains(QStringLiteral("ativação")), qPrintable(comFrase.join(QLatin1Char(','))));
        // The command of the report, and every one whose form reads the tables on opening.
        QVERIFY2(comFrase.contains(QStringLiteral("Registro1")), qPrintable(comFrase.join(QLatin1Char(','))));
        // Not every form needs to read the tables on opening, so more than half is asked. With 41
        // commands, for example, 41 / 2 gives 20 and at least 21 places must have shown the
        // sentence.
        QVERIFY2(comFrase.size() > comandosMenu.size() / 2, qPrintable(comFrase.join(QLatin1Char(','))));
    }

    // With no settings file written, the start logs in the built-in user by itself, without a
    // dialog and without a message.
    void usuarioEmbutidoTemTodoOMenu()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(sessao().Usuario_Logado, QString("Vortiga"));
        QCOMPARE(sessao().Cargo_Usuario, QString("A"));
        QCOMPARE(sessao().Tipo_Banco, QString("Access"));
        for (const Comando& c : comandos())
            QVERIFY2(w.item(c.objeto)->isEnabled(), qPrintable(c.objeto));
        QCOMPARE(w.windowTitle(), QString("Tela Principal"));
        QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("WQB  VORTIGA PROJETISTA - 2013"));
        QVERIFY(mensagens.isEmpty());
    }

    void semDireitoDasTags0e92()
    {
        // 'F' refuses the right. Tag 0 is included because it is a real tag and must not be taken
        // for "no tag"; the two items that go grey are the settings and the exit, and the others
        // stay enabled.
        db::exec(banco->db(), "UPDATE PERMISSAO SET TIPO_PERMISSAO = 'F' WHERE ORDEM_TAG IN (0, 92)");
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(!w.item("Configurao1")->isEnabled());
        QVERIFY(!w.item("Sair1")->isEnabled());
        QVERIFY(w.item("Seleo1")->isEnabled());
        QVERIFY(w.item("Listagem1")->isEnabled());
    }

    void itemSemLinhaDePermissaoFicaDesabilitado()
    {
        // No row at all counts as no right, the same as a row with 'F'. Tag 54 is the one behind
        // "Seleo1".
        db::exec(banco->db(), "DELETE FROM PERMISSAO WHERE ORDEM_TAG = ?", {54});
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(!w.item("Seleo1")->isEnabled());
    }

    void reativacaoRefazDireitosSemNovoLogin()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(w.item("Listagem1")->isEnabled());
        db::exec(banco->db(), "UPDATE PERMISSAO SET TIPO_PERMISSAO = 'F' WHERE ORDEM_TAG = ?", {74});
        // The stored password no longer matches. If the second activation logged in again it would
        // fail with a message and a request to end, and both are checked below.
        db::exec(banco->db(), "UPDATE USUARIO SET SENHA_USUARIO = 'trocada'");
        w.FormActivate();
        QVERIFY(!w.item("Listagem1")->isEnabled());
        QVERIFY(mensagens.isEmpty()); // no second login
        QVERIFY(!ui::encerramentoPedido());
    }

    void idiomaInglesTraduzAJanelaEVolta()
    {
        // The language has to be in the installation row before the window starts, since the start
        // is what reads it.
        gravaConfiguracao(banco->db(), 2, "SI", leInstalacaoLida(banco->db()).lido);
        {
            app::TTela_Inicio w;
            QVERIFY(w.FormShow());
            w.FormActivate();
            QCOMPARE(w.windowTitle(), QString("Main Screen"));
            QCOMPARE(w.item("Seleo1")->text(), QString("&Selection"));
            QCOMPARE(w.item("Sair1")->text(), QString("E&xit"));
            QCOMPARE(w.item("Registro1")->text(), QString("Enquiry &Registration")); // second level
            QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("WQB  VORTIGA DESIGNER - 2013"));
            // A window translated again goes back to its Portuguese originals.
            ui::Traduz_Form(&w, banco->db(), 0);
            QCOMPARE(w.item("Seleo1")->text(), QString("&Seleção"));
            ui::Traduz_Form(&w, banco->db(), 1);
            QCOMPARE(w.item("Seleo1")->text(), QString("&Selección"));
        }
        // The language saved in Configuração is spoken from the next start on.
        gravaConfiguracao(banco->db(), 1, "SI", leInstalacaoLida(banco->db()).lido);
        {
            // A new window, because the saved language is taken up at a start and not by a window
            // already open.
            app::TTela_Inicio w;
            QVERIFY(w.FormShow());
            w.FormActivate();
            QCOMPARE(w.item("Seleo1")->text(), QString("&Selección"));
        }
        // Back to Portuguese as the last step, to prove that nothing from the earlier languages
        // stays in the process.
        gravaConfiguracao(banco->db(), 0, "SI", leInstalacaoLida(banco->db()).lido);
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(w.windowTitle(), QString("Tela Principal"));
        QCOMPARE(w.item("Seleo1")->text(), QString("&Seleção"));
    }

    // Qt's own dialogs (printer set-up, file chooser, message-box buttons) follow the interface
    // language of the installation row once the main window is activated at the session's start.
    void dialogosDoQtNoIdiomaDaInterface()
    {
        // Functions and not stored texts: a translation is looked up at the moment of the call, so
        // each round must ask again.
        const auto cancelar = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        const auto imprimir = [] { return QCoreApplication::translate("QPrintDialog", "Print"); };
        struct Caso {
            int idioma;
            const char* cancelar;
            const char* imprimir;
        };
        // Spanish and Portuguese share both words, so these cases cannot tell 1 from 0; the file
        // chooser below does that. English comes last, and gets its own words only if the
        // translation loaded before it is gone.
        const Caso casos[] = {{1, "Cancelar", "Imprimir"}, {0, "Cancelar", "Imprimir"}, {2, "Cancel", "Print"}};
        for (const Caso& c : casos) {
            gravaConfiguracao(banco->db(), c.idioma, "SI", leInstalacaoLida(banco->db()).lido);
            app::TTela_Inicio w;
            QVERIFY(w.FormShow());
            w.FormActivate();
            QCOMPARE(cancelar(), QString::fromUtf8(c.cancelar));
            QCOMPARE(imprimir(), QString::fromUtf8(c.imprimir));
        }
        // The file chooser differs between Spanish and Portuguese.
        QVERIFY(ui::carregaTraducaoQt(1));
        const QString es = QCoreApplication::translate("QFileDialog", "Open");
        QVERIFY(ui::carregaTraducaoQt(0));
        const QString pt = QCoreApplication::translate("QFileDialog", "Open");
        QVERIFY(es != QLatin1String("Open"));
        QVERIFY(pt != QLatin1String("Open"));
        // The two texts may be equal only if the word is "Abrir", which is correct in both
        // languages.
        QVERIFY(es != pt || es == QLatin1String("Abrir"));
        // English is the language of Qt's source texts, so loading it must succeed and leave
        // "Open" as it is.
        QVERIFY(ui::carregaTraducaoQt(2));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString("Open"));
    }

    void loginQueNaoConfereAvisaEEncerra()
    {
        db::exec(banco->db(), "UPDATE USUARIO SET SENHA_USUARIO = 'Pz7Hv2c'"); // clear text never matches
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[0].second.contains("Usuário ou senha inválidos"));
        QVERIFY(ui::encerramentoPedido());
        // The name the session holds when nobody is logged in.
        QCOMPARE(sessao().Usuario_Logado, QString("Nada"));
        QVERIFY(!w.item("Seleo1")->isEnabled());
    }

    void configuracaoMostraEGrava()
    {
        // Values other than the defaults 0 and "SI", so the form can show them only by reading the
        // row.
        gravaConfiguracao(banco->db(), 1, "SI l/s", leInstalacaoLida(banco->db()).lido);
        app::TfConfiguracao f;
        f.FormShow();
        QCOMPARE(f.rgIdioma->itemIndex(), 1);
        QCOMPARE(f.cbPadrao_Unitario->currentText(), QString("SI l/s"));
        QCOMPARE(f.cbPadrao_Unitario->count(), 4);
        f.rgIdioma->setItemIndex(2);
        // findText gives -1 for a text not in the list, which would leave the box without a choice
        // and the save refused.
        f.cbPadrao_Unitario->setCurrentIndex(f.cbPadrao_Unitario->findText("US"));
        f.btnSalvarClick();
        // Read from the database again, so the check is on what was stored and not on what the
        // form shows.
        const Instalacao inst = carregaInstalacao(banco->db(), "WQB");
        QCOMPARE(inst.idioma, 2);
        QCOMPARE(inst.padraoUnitario, QString("US"));
        QVERIFY(ui::encerramentoPedido());
    }

    // The save says what it changed, in the interface's language: only the unit standard (named),
    // only the language, both, or nothing; the program ends in every case.
    void configuracaoDizOQueMudou_data()
    {
        // Each row is the choice made in the form. The test always starts from language 1 and "SI
        // l/s", so "padrão" changes only the second, "idioma" only the first, and "nada" repeats
        // both.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("padrão") << 1 << QStringLiteral("US")
                                << QStringLiteral("Configuración grabada. El programa se cerrará; el patrón de unidades US vale a "
                                                  "partir de la próxima apertura.");
        QTest::newRow("idioma") << 2 << QStringLiteral("SI l/s")
                                << QStringLiteral("Configuración grabada. El programa se cerrará; el nuevo idioma vale a partir de "
                                                  "la próxima apertura.");
        QTest::newRow("ambos") << 0 << QStringLiteral("US")
                               << QStringLiteral("Configuración grabada. El programa se cerrará; el nuevo idioma y el patrón de "
                                                 "unidades US valen a partir de la próxima apertura.");
        QTest::newRow("nada") << 1 << QStringLiteral("SI l/s")
                              << QStringLiteral("Nada cambió en la configuración. El programa se cerrará.");
    }
    void configuracaoDizOQueMudou()
    {
        QFETCH(int, idioma);
        QFETCH(QString, padrao);
        QFETCH(QString, aviso);
        gravaConfiguracao(banco->db(), 1, "SI l/s", leInstalacaoLida(banco->db()).lido);
        // The notice is written in the language of the running session, Spanish here, even in the
        // rows where the language just chosen is another.
        sessao().Idioma_Sistema = 1;
        app::TfConfiguracao f;
        f.FormShow();
        f.rgIdioma->setItemIndex(idioma);
        f.cbPadrao_Unitario->setCurrentIndex(f.cbPadrao_Unitario->findText(padrao));
        f.btnSalvarClick();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, aviso);
        QVERIFY(ui::encerramentoPedido());
    }

    void configuracaoSemLinhaDaInstalacao()
    {
        // With no row to read, the form opens on language 0 and with no unit standard chosen.
        db::exec(banco->db(), "DELETE FROM INSTALACAO");
        app::TfConfiguracao f;
        f.FormShow();
        QCOMPARE(f.rgIdioma->itemIndex(), 0);
        QCOMPARE(f.cbPadrao_Unitario->currentIndex(), -1);
        // Saving says that nothing was saved, and why; the program goes on.
        f.cbPadrao_Unitario->setCurrentIndex(f.cbPadrao_Unitario->findText("US"));
        // A standard has just been chosen, so the save passes the check for an empty one and gets
        // as far as the row that does not exist.
        f.btnSalvarClick();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("Os dados não foram Gravados.\n\nA instalação \"WQB\" não está cadastrada."));
        QVERIFY(!ui::encerramentoPedido());
        // The save changes an existing row and must not create one.
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM INSTALACAO").toInt(), 0);
    }

    void configuracaoSemPadraoUnitarioNaoGrava()
    {
        app::TfConfiguracao f;
        // Shown for real and not only through FormShow, because the test also checks that the
        // window stays open after the refusal.
        f.show();
        f.rgIdioma->setItemIndex(2);
        f.cbPadrao_Unitario->setCurrentIndex(-1);
        f.btnSalvarClick();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(mensagens[0].second, QString("Padrão unitário obrigatório."));
        QVERIFY(!ui::encerramentoPedido());
        QVERIFY(f.isVisible());
        // The language was changed in the form as well, and it must not be saved on its own: both
        // values are still the defaults.
        const Instalacao inst = carregaInstalacao(banco->db(), "WQB");
        QCOMPARE(inst.idioma, 0);
        QCOMPARE(inst.padraoUnitario, QString("SI"));
    }

    void configuracaoRecusadaPeloBancoAvisaESegue()
    {
        // The trigger stops every UPDATE of the table while reading still works, so the form opens
        // as usual and the failure comes only at the save.
        db::exec(banco->db(), "CREATE TRIGGER RECUSA_INSTALACAO BEFORE UPDATE ON INSTALACAO "
                              "BEGIN SELECT RAISE(ABORT, 'instalação somente leitura'); END");
        app::TfConfiguracao f;
        f.show();
        f.rgIdioma->setItemIndex(1);
        f.cbPadrao_Unitario->setCurrentIndex(f.cbPadrao_Unitario->findText("US"));
        f.btnSalvarClick();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.startsWith("Os dados não foram Gravados.\n\n"), qPrintable(mensagens[0].second));
        // The refusal in the user's words, with its code; the database's own text never.
        QVERIFY2(mensagens[0].second.contains(QString::fromUtf8("O banco de dados recusou esta operação")),
                 qPrintable(mensagens[0].second));
        QVERIFY2(!mensagens[0].second.contains(QString::fromUtf8("instalação somente leitura")), qPrintable(mensagens[0].second));
        QVERIFY(!ui::encerramentoPedido());
        QVERIFY(f.isVisible());
        QCOMPARE(carregaInstalacao(banco->db(), "WQB").padraoUnitario, QString("SI"));
    }

    void configuracaoUsaALinhaDaSessao()
    {
        db::exec(banco->db(), "INSERT INTO INSTALACAO (NOME_FANTASIA, IDIOMA, PADRAO_UNITARIO) VALUES ('FILIAL', 1, 'US')");
        // Set before the form is created, since the form picks its row by the installation named
        // in the session.
        sessao().Nome_Instalacao = "FILIAL";
        app::TfConfiguracao f;
        f.FormShow();
        QCOMPARE(f.rgIdioma->itemIndex(), 1);
        QCOMPARE(f.cbPadrao_Unitario->currentText(), QString("US"));
        f.rgIdioma->setItemIndex(2);
        f.cbPadrao_Unitario->setCurrentIndex(f.cbPadrao_Unitario->findText("SI l/s"));
        f.btnSalvarClick();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QVERIFY(ui::encerramentoPedido());
        const Instalacao filial = carregaInstalacao(banco->db(), "FILIAL");
        QCOMPARE(filial.idioma, 2);
        QCOMPARE(filial.padraoUnitario, QString("SI l/s"));
        // The other installation's row must be untouched: a save that did not filter by name would
        // have changed both.
        const Instalacao fabricante = carregaInstalacao(banco->db(), "WQB");
        QCOMPARE(fabricante.idioma, 0);
        QCOMPARE(fabricante.padraoUnitario, QString("SI"));
    }

    // "S&air" ends the program even with the help window and the settings form open.
    void sairEncerraComOutrasJanelasAbertas()
    {
        app::TTela_Inicio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.item("Sair1")->isEnabled());
        w.item("Ajuda2")->trigger();
        w.item("Configurao1")->trigger();
        // Looks a window up by object name among the visible top-level ones; a form that exists
        // but is hidden does not count.
        auto visivel = [](const char* nome) {
            for (QWidget* j : QApplication::topLevelWidgets())
                if (j->objectName() == QLatin1String(nome) && j->isVisible())
                    return true;
            return false;
        };
        QVERIFY(visivel("Ajuda"));
        QVERIFY(visivel("fConfiguracao"));
        // Queued so that it fires inside exec(): asking the application to end before its loop has
        // started has no effect.
        QTimer::singleShot(0, &w, [&w] { w.item("Sair1")->trigger(); });
        // After ten seconds the loop is left with code 1, so a program that does not end fails the
        // comparison with 0 instead of blocking the run.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // the program did not end
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(ui::encerramentoPedido());
        for (QWidget* j : QApplication::topLevelWidgets())
            QVERIFY2(!j->isVisible(), qPrintable(j->objectName()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closing the main window from its title bar while a work form holds it disabled (its menu, "S&air"
    // too, is out of reach then) does what "S&air" does: the form closes with it and the program
    // ends, instead of the main window going and the form staying without a menu.
    void fecharPelaBarraComFormDeTrabalhoAberto()
    {
        app::TTela_Inicio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.item(QStringLiteral("DivisodeVendas1"))->trigger();
        // The form is known only as the visible top-level window that is not the main one.
        QWidget* form = nullptr;
        for (QWidget* j : QApplication::topLevelWidgets())
            if (j != &w && j->isVisible())
                form = j;
        QVERIFY(form);
        // The case under test exists only while the main window is disabled, so that is confirmed
        // before the close is sent.
        QVERIFY(!w.isEnabled());
        // The window manager's close, as the title bar's button sends it.
        QTimer::singleShot(0, &w, [&w] { w.windowHandle()->close(); });
        // A local timer, so it is cancelled when the test returns and cannot end a later event
        // loop.
        QTimer limite; // the program did not end
        limite.setSingleShot(true);
        connect(&limite, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        limite.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(ui::encerramentoPedido());
        for (QWidget* j : QApplication::topLevelWidgets())
            QVERIFY2(!j->isVisible(), qPrintable(j->objectName()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A work form opened from the menu takes the input while the main window waits disabled; the
    // main window comes back when the form closes.
    void formDeTrabalhoAbreHabilitado()
    {
        // Plain widgets in place of the main window and a real form, so abreFormTrabalho is tested
        // alone.
        QWidget principal;
        principal.show();
        // The form has a window of its own but is still a child of the main one, and Qt disables
        // children along with their parent. The checks on the form and its field prove that
        // opening it gets round this.
        auto* form = new QWidget(&principal, Qt::Window);
        auto* campo = new QLineEdit(form);
        ui::abreFormTrabalho(&principal, form);
        QVERIFY(!principal.isEnabled());
        QVERIFY(form->isEnabled());
        QVERIFY(campo->isEnabled());
        form->close();
        // Runs the deletion posted by the close; after it the main window must be enabled again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }

    // While a modal dialog runs over the main window no command of its menu does anything, whoever
    // triggers it (an accessibility client reaches the menu items whatever the window's state): not
    // one opens a window.
    void nenhumComandoDuranteDialogoModal()
    {
        app::TTela_Inicio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Names are gathered before the dialog opens, while the items are enabled. Submenu
        // headings are skipped because they have no command to run.
        QStringList comandos;
        for (QAction* a : w.findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !a->menu() && a->isEnabled() && a->objectName() != QLatin1String("Sair1"))
                comandos << a->objectName();
        comandos << QStringLiteral("Sair1"); // last: before the mend it closed every window
        QVERIFY(comandos.contains(QStringLiteral("CadastroFAP1")));
        // Guards against a nearly empty list, with which the loop would pass without having tried
        // much.
        QVERIFY(comandos.size() > 40);
        QDialog dialogo(&w);
        dialogo.setObjectName(QStringLiteral("dialogoDoTeste"));
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        // The windows present before any command, the test's dialog included, so that a window
        // outside this set can only have been opened by a command.
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        QStringList abriram;
        bool modal = false;
        QTimer::singleShot(0, &dialogo, [&] {
            // Kept in a variable and checked after the dialog has ended. A failed QVERIFY in here
            // would leave only the lambda, and the dialog would stay open with the test waiting.
            modal = ui::dialogoModalEmCurso();
            for (const QString& c : std::as_const(comandos)) {
                w.item(c)->trigger();
                QStringList novas;
                for (QWidget* j : QApplication::topLevelWidgets())
                    if (!antes.contains(j) && j->isVisible()) {
                        novas << j->objectName();
                        // Closed at once, so that a window opened by one command is not counted
                        // for the next.
                        j->close();
                    }
                if (!novas.isEmpty())
                    abriram << c + QStringLiteral(": ") + novas.join(QLatin1Char(','));
            }
            // Ends the dialog's loop, which lets ui::executa below return.
            dialogo.reject();
        });
        ui::executa(dialogo, &w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(modal);
        QVERIFY(!ui::dialogoModalEmCurso());
        QVERIFY2(abriram.isEmpty(), qPrintable(abriram.join(QStringLiteral("; "))));
        QVERIFY(!ui::encerramentoPedido());
        QVERIFY(mensagens.isEmpty());
    }

    // A work form holds the main window disabled: its menu command, triggered again, opens no second
    // form; once the form is closed the command opens it again.
    void comandoNaoAbreSegundoFormDeTrabalho()
    {
        app::TTela_Inicio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Searches again at each call, so the count follows what is open at that moment.
        const auto abertos = [] {
            QList<QWidget*> l;
            for (QWidget* j : QApplication::topLevelWidgets())
                if (j->objectName() == QLatin1String("fCadFap") && j->isVisible())
                    l << j;
            return l;
        };
        w.item(QStringLiteral("CadastroFAP1"))->trigger();
        QCOMPARE(abertos().size(), 1);
        QVERIFY(!w.isEnabled());
        w.item(QStringLiteral("CadastroFAP1"))->trigger();
        // A different command is tried as well as the same one: the rule is one work form at a
        // time, not one of each kind.
        w.item(QStringLiteral("PropostaFax1"))->trigger();
        QCOMPARE(abertos().size(), 1);
        for (QWidget* j : QApplication::topLevelWidgets())
            QVERIFY2(j->objectName() != QLatin1String("fImprimePropSimples") || !j->isVisible(), "second form");
        abertos().constFirst()->close();
        // The main window is enabled again only after the form's deletion has been handled, so
        // that is forced before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isEnabled());
        w.item(QStringLiteral("CadastroFAP1"))->trigger();
        QCOMPARE(abertos().size(), 1);
        abertos().constFirst()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sobreECreditos()
    {
        app::TSobre_ sobre;
        sobre.show();
        // The credits window does not exist until the icon is pressed for the first time.
        QVERIFY(!sobre.creditos());
        sobre.ProgramIconMouseDown();
        QVERIFY(sobre.creditos());
        app::TfApresent* c = sobre.creditos();
        QCOMPARE(c->Memo1->y(), 225);
        // The timer's slot is called directly, so the test needs no real waiting. From 225 to 3 is
        // 222 pixels, which 300 calls cover at one pixel or more each; the calls left over show
        // that the text stays where it stopped.
        for (int i = 0; i < 300; ++i)
            c->Timer1Timer();
        QCOMPARE(c->Memo1->y(), 3);
        QVERIFY(!c->Timer1->isActive());
        // Opening the credits again scrolls from the start.
        c->hide();
        // The same credits window is used again, so the pointer kept from the first opening is
        // still the right one.
        sobre.ProgramIconMouseDown();
        QCOMPARE(c->Memo1->y(), 225);
    }

    // With VORTIGA_CAPTURAS set to a folder, each form is saved there as a picture.
    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS not set");
        app::TTela_Inicio w;
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(pasta + "/tela_inicio.png");
        app::TfConfiguracao cfg;
        cfg.resize(640, 300);
        cfg.show();
        cfg.grab().save(pasta + "/configuracao.png");
        app::TSobre_ sobre;
        sobre.show();
        sobre.grab().save(pasta + "/sobre.png");
        sobre.ProgramIconMouseDown();
        // Moves the credits part of the way by calling the timer's slot, so the picture does not
        // show the scroll at its very start.
        for (int i = 0; i < 120; ++i)
            sobre.creditos()->Timer1Timer();
        sobre.creditos()->grab().save(pasta + "/creditos.png");
        app::TPasswordDlg1 dlg;
        dlg.show();
        dlg.grab().save(pasta + "/login.png");
    }

    void traduzFormCobreCadaTipoDeComponente()
    {
        QWidget form;
        form.setWindowTitle("Configuração");
        auto* rotulo = new QLabel("Idioma", &form);
        auto* rg = new ui::RadioGroup("Idioma", {"Português", "Inglês"}, 1, &form);
        auto* botao = new QPushButton("Gravar", &form);
        auto* caixa = new QCheckBox("Sair", &form);
        auto* lista = new QListWidget(&form);
        auto* item = new QListWidgetItem("Espanhol", lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list without items, to show that the walk through the form copes with one and adds
        // nothing to it.
        auto* vazia = new QListWidget(&form);
        auto* grade = new QTableWidget(1, 2, &form);
        // The second heading has no entry in the translations and must keep its text.
        grade->setHorizontalHeaderLabels({"Idioma", "Sem tradução"});
        auto* menu = new QMenuBar(&form);
        QMenu* m1 = menu->addMenu("&Técnico");
        QMenu* m2 = m1->addMenu("Idioma");
        QAction* a3 = m2->addAction("Sair");
        auto* combo = new QComboBox(&form);
        combo->addItem("Gravar");
        auto* figura = new QPushButton(&form); // a button with only a picture: its tip and its name
        // With true, the tip becomes the accessible name as well, and both are translated. The
        // field below is set without it, so its name stays empty while its tip changes.
        ui::defineDica(figura, "Gravar", true);
        auto* campo = new QLineEdit(&form);
        ui::defineDica(campo, "Idioma");

        ui::Traduz_Form(&form, banco->db(), 2);
        QCOMPARE(form.windowTitle(), QString("Configuration"));
        QCOMPARE(rotulo->text(), QString("Language"));
        QCOMPARE(rg->title(), QString("Language"));
        QCOMPARE(rg->itens(), QStringList({"Portuguese", "English"}));
        QCOMPARE(botao->text(), QString("Save"));
        QCOMPARE(caixa->text(), QString("Exit"));
        QCOMPARE(item->text(), QString("Spanish"));
        QCOMPARE(vazia->count(), 0);
        QCOMPARE(grade->horizontalHeaderItem(0)->text(), QString("Language"));
        QCOMPARE(grade->horizontalHeaderItem(1)->text(), QString("Sem tradução"));
        QCOMPARE(m1->menuAction()->text(), QString("&Technical"));
        QCOMPARE(m2->menuAction()->text(), QString("Language"));
        QCOMPARE(a3->text(), QString("Exit"));
        // The item's text does have a translation, as the button with the same word shows, so it
        // stays by rule and not for want of an entry.
        QCOMPARE(combo->itemText(0), QString("Gravar")); // combo boxes are left alone
        QCOMPARE(figura->toolTip(), QString("Save"));
        QCOMPARE(figura->accessibleName(), QString("Save"));
        QCOMPARE(campo->toolTip(), QString("Language"));
        QCOMPARE(campo->accessibleName(), QString());

        // From English straight to Spanish: the button goes "Gravar", "Save", "Grabar" and back to
        // "Gravar". This works because each translation starts from the Portuguese original and
        // not from the text on screen.
        ui::Traduz_Form(&form, banco->db(), 1);
        QCOMPARE(botao->text(), QString("Grabar"));
        ui::Traduz_Form(&form, banco->db(), 0);
        QCOMPARE(botao->text(), QString("Gravar"));
        QCOMPARE(figura->toolTip(), QString("Gravar"));
        QCOMPARE(figura->accessibleName(), QString("Gravar"));
        QCOMPARE(rg->itens(), QStringList({"Português", "Inglês"}));
    }
};

QTEST_MAIN(TstTelaInicio)
#include "tst_tela_inicio.moc"
