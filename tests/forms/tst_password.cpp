// The administration form: its three modes, the moves between the program lists, the rights
// saved and applied by the main window, users with masked and hashed passwords, the deletes.
#include "app/TelaInicio.h"
#include "auth/Login.h"
#include "auth/Senha.h"
#include "cadastros/Usuarios.h"
#include "db/AcessoServidor.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/PassWord.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <deque>
#include <memory>

using namespace vortiga;
using vendas::TfPassWord;

// Drives the administration form with simulated keys and clicks and checks the outcome both on the
// screen and in the database. init opens a new sqlite database and logs in before each test; tests
// that also run on postgres open theirs over it. The handler set in initTestCase takes the place
// of the message boxes: it stores each text in mensagens and answers questions from respostas. A
// test therefore queues its answers before the click that raises the question, then reads the
// texts back through textos.
class TstPassWord : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Keeps the type and text of each message in the order shown; tests clear it between steps so
    // that they can compare the whole list.
    teste::Mensagens mensagens;
    // Only questions of type Confirmacao use up an answer, taken from the front; information and
    // warnings leave the queue alone.
    std::deque<bool> respostas; // answers to the next questions; Yes when none is left

    // Opens the form as the main menu would, logged in with every right.
    std::unique_ptr<TfPassWord> abre()
    {
        // Returns the form as a unique_ptr, so it is destroyed at the end of the test, before
        // cleanup releases the database.
        auto f = std::make_unique<TfPassWord>();
        f->show();
        // Delivers the events pending after show, so the form is up before the test starts typing.
        QCoreApplication::processEvents();
        return f;
    }

    // The administration form open on the screen, or nullptr.
    static TfPassWord* formAberto()
    {
        // Searches the top-level windows, since a form opened from the main menu is not returned
        // to the test. Hidden windows are passed over, so a form that was closed but not yet
        // deleted is not found.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfPassWord*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }

    // Returns the entry whose whole text matches, or nullptr, which lets tests use it to check
    // both presence and absence.
    static QListWidgetItem* item(QListWidget* lista, const QString& texto)
    {
        const auto achados = lista->findItems(texto, Qt::MatchExactly);
        return achados.isEmpty() ? nullptr : achados.first();
    }

    // Makes the entry current, as the key presses that follow act on it. A failed QVERIFY2 leaves
    // only this helper: the test is marked as failed, but its next lines still run.
    static void escolhe(QListWidget* lista, const QString& texto)
    {
        QListWidgetItem* i = item(lista, texto);
        QVERIFY2(i, qPrintable(texto));
        lista->setCurrentItem(i);
    }

    // Empties the field first, because keyClicks adds to the text already there. Real key events
    // are sent so that the form reacts as it does to a user, loading the data of the login typed.
    static void digitaLogin(TfPassWord* f, const QString& login)
    {
        f->cbLogin->setEditText(QString());
        QTest::keyClicks(f->cbLogin, login);
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : mensagens)
            t << m.second;
        return t;
    }

    // Releases the old database before the new one is built; assigning the result of make_unique
    // alone would have both open for a moment. The session then logs in with the login of the new
    // database, which exclusaoDeUsuario relies on as the user's own.
    void abreBanco(const char* backend)
    {
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo({banco->login(), QStringLiteral("A"), QStringLiteral("1")});
    }

private slots:
    void initTestCase()
    {
        teste::pastasDeTeste();
        // Installed once for all the tests. It captures this, so it reaches the two member lists,
        // which init empties before each test.
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            // Messages that are not questions return true, and so does a question with no answer
            // queued: by default the user says Yes.
            if (t != ui::TipoMensagem::Confirmacao || respostas.empty())
                return true;
            const bool r = respostas.front();
            respostas.pop_front();
            return r;
        });
    }

    // Starts every test on sqlite with no messages and no queued answers, so an answer left unused
    // cannot slip into the next test.
    void init()
    {
        abreBanco("sqlite");
        mensagens.clear();
        respostas.clear();
    }

    // Forms are local to the tests and already gone at this point, so none of them is left holding
    // a closed database.
    void cleanup() { banco.reset(); }

    // The enabling of each mode, the focus after the switch, and the masked password.
    void modosHabilitamOsCampos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("usuario");
        QTest::addColumn<bool>("programa");
        QTest::addColumn<bool>("listas");
        QTest::addColumn<QString>("foco");
        // The columns after the mode say whether the login, the user fields, the program fields
        // and the lists are enabled; the last is the object name of the field expected to have the
        // focus.
        QTest::newRow("Permissão") << 0 << true << false << false << true << "cbLogin";
        QTest::newRow("Programa") << 1 << false << false << true << false << "Edit5";
        QTest::newRow("Usuário") << 2 << true << true << false << false << "cbLogin";
    }

    // Checks one mode per row: which fields are enabled, that the switch empties the edits, where
    // the focus goes and that the form fits the screen.
    void modosHabilitamOsCampos()
    {
        QFETCH(int, modo);
        QFETCH(bool, login);
        QFETCH(bool, usuario);
        QFETCH(bool, programa);
        QFETCH(bool, listas);
        QFETCH(QString, foco);
        auto f = abre();
        QCOMPARE(f->windowTitle(), QString("Administração"));
        QCOMPARE(f->RadioGroup1->itemIndex(), 0);
        QCOMPARE(f->RadioGroup1->itens(), (QStringList{"Permissão", "Programa", "Usuário"}));
        f->activateWindow();
        // Goes to another mode first, so that selecting the mode under test is a real change. The
        // form opens at index 0, and for mode 0 this selects 1 and then returns to 0; mode 2
        // starts from 0.
        f->RadioGroup1->setItemIndex((modo + 1) % 3);
        f->Edit5->setText("SOBRA");
        f->RadioGroup1->setItemIndex(modo);
        QCOMPARE(f->Edit5->text(), QString()); // every edit emptied
        QCOMPARE(f->cbLogin->isEnabled(), login);
        for (QWidget* w : std::initializer_list<QWidget*>{f->Edit1, f->Edit3, f->Edit4, f->eSenha})
            QCOMPARE(w->isEnabled(), usuario);
        QCOMPARE(f->Edit5->isEnabled(), programa);
        QCOMPARE(f->Edit6->isEnabled(), programa);
        QCOMPARE(f->ListBox1->isEnabled(), listas);
        QCOMPARE(f->ListBox2->isEnabled(), listas);
        QVERIFY(f->Edit7->isEnabled());
        QVERIFY(f->ComboBox1->isEnabled());
        QCOMPARE(f->eSenha->echoMode(), QLineEdit::Password);
        QCOMPARE(f->ComboBox1->count(), 6);
        QCOMPARE(f->ComboBox1->itemText(5), QString("A"));
        // The focus is checked only if some widget has it, as a window that the platform did not
        // activate may have none.
        if (QApplication::focusWidget()) {
            QWidget* atual = QApplication::focusWidget();
            // The focus can sit on an unnamed inner widget, such as the editor inside a combo box;
            // the parent's name is then the one to compare.
            const QString nome = atual->objectName().isEmpty() && atual->parentWidget() ? atual->parentWidget()->objectName()
                                                                                        : atual->objectName();
            QCOMPARE(nome, foco);
        }
        teste::Tela1366 tela;
        // foraDaTela answers with text when something does not fit, so the empty string is the
        // expected result. The mode is part of the name passed to it, which keeps the three rows
        // apart.
        QCOMPARE(teste::foraDaTela(f.get(), QStringLiteral("fPassWord_%1").arg(modo)), QString());
    }

    // Moves between the lists by double-click, Enter and Space; a program already there is not moved,
    // and nothing is written until "&Gravar".
    void movimentosEntreAsListas()
    {
        // Moves programs in both directions with each of the supported gestures. The total of the
        // two lists and the stored rights are noted beforehand and compared at the end.
        auto f = abre();
        digitaLogin(f.get(), "otavio");
        QVERIFY(item(f->ListBox2, "REGISTRO CONSULTA"));
        QVERIFY(item(f->ListBox1, "PERMISSOES"));
        QCOMPARE(f->Edit1->text(), QString("Otávio Mendes"));
        // The sum must stay the same through all the moves: a program lost or shown in both lists
        // would change it.
        const int total = f->ListBox1->count() + f->ListBox2->count();
        const auto antes = auth::direitos(banco->db(), "otavio");

        escolhe(f->ListBox1, "PERMISSOES");
        QCOMPARE(f->Edit5->text(), QString("PERMISSOES")); // the chosen program shown
        QCOMPARE(f->Edit6->text(), QString("Permissões"));
        QTest::keyClick(f->ListBox1, Qt::Key_Space);
        QVERIFY(item(f->ListBox2, "PERMISSOES"));
        QVERIFY(!item(f->ListBox1, "PERMISSOES"));
        escolhe(f->ListBox1, "CADASTRO CLIENTES");
        QTest::keyClick(f->ListBox1, Qt::Key_Return);
        QVERIFY(item(f->ListBox2, "CADASTRO CLIENTES"));
        escolhe(f->ListBox2, "REGISTRO CONSULTA");
        // The rectangle is in viewport coordinates, which is why the mouse events go to viewport()
        // and not to the list itself.
        const QRect r = f->ListBox2->visualItemRect(f->ListBox2->currentItem());
        // A plain click comes first because the item view accepts a double-click only on the item
        // that was pressed before it.
        QTest::mouseClick(f->ListBox2->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f->ListBox2->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(item(f->ListBox1, "REGISTRO CONSULTA"));
        QVERIFY(!item(f->ListBox2, "REGISTRO CONSULTA"));
        // The current item and the selection are separate in Qt, so both are cleared before Enter
        // is pressed.
        f->ListBox2->setCurrentItem(nullptr);
        f->ListBox2->clearSelection();
        QTest::keyClick(f->ListBox2, Qt::Key_Enter); // nothing selected: nothing moves
        QCOMPARE(f->ListBox1->count() + f->ListBox2->count(), total);
        // btnGravar was never pressed, so the rights in the database must equal those read at the
        // start.
        QCOMPARE(auth::direitos(banco->db(), "otavio"), antes);
        QVERIFY(mensagens.isEmpty());
    }

    // Rights granted and revoked in the form take effect in the main window's menu.
    void direitosValemNoMenuPrincipal()
    {
        // Follows one right through the whole program: it is removed in the form, seen missing
        // from the main menu, then given back. The main window applies the rights in FormActivate,
        // which the test calls itself.
        teste::entraComo(teste::kLoginEmbutido, false);
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(sessao().Usuario_Logado, QString("Vortiga"));
        QVERIFY(w.item("Listagem1")->isEnabled());

        // Revoke "LISTAGEM" of the logged-in login.
        w.item("Permisses1")->trigger();
        auto* f = formAberto();
        QVERIFY(f);
        QVERIFY(!w.isEnabled());
        QVERIFY(f->isEnabled()); // the form itself takes input
        digitaLogin(f, "Vortiga");
        escolhe(f->ListBox2, "LISTAGEM");
        QTest::keyClick(f->ListBox2, Qt::Key_Space);
        // A Yes to the overwrite question, spelled out although an empty queue would give the same
        // answer.
        respostas = {true};
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QCOMPARE(textos(), QStringList{"Permissão já cadastrada! Deseja sobrepor?"});
        QVERIFY(item(f->ListBox1, "LISTAGEM")); // the lists of the same login reloaded
        QCOMPARE(f->cbLogin->currentText(), QString("Vortiga"));
        f->close();
        // deleteLater takes effect only through a DeferredDelete event, and no event loop is
        // running here, so the event is sent by hand. The pointer f must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isEnabled());
        w.FormActivate();
        // Together with the next line this shows that only the right that was removed is gone and
        // the others remain.
        QVERIFY(!w.item("Listagem1")->isEnabled());
        QVERIFY(w.item("Seleo1")->isEnabled());

        // Granted again.
        mensagens.clear();
        w.item("Permisses1")->trigger();
        // The first form has been deleted, so the pointer has to be fetched again for the newly
        // opened one.
        f = formAberto();
        QVERIFY(f);
        digitaLogin(f, "Vortiga");
        escolhe(f->ListBox1, "LISTAGEM");
        QTest::keyClick(f->ListBox1, Qt::Key_Space);
        // respostas is empty by now, so any question about overwriting is answered Yes.
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.FormActivate();
        QVERIFY(w.item("Listagem1")->isEnabled());
    }

    // A user typed in: masked password stored as a hash, never shown; the new login offered at
    // once; overwritten on Yes with an empty password keeping the hash. On both databases.
    void usuarioGravadoComSenhaMascarada_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgres") << "postgres";
    }

    // Saves a new user, loads him back and overwrites him, following the password at each step:
    // masked on the screen, hashed in the database, left out when loaded and kept when the field
    // is empty.
    void usuarioGravadoComSenhaMascarada()
    {
        QFETCH(QString, backend);
        EXIGE_BANCO(backend.toStdString());
        // Replaces the sqlite database that init opened, and logs in again to suit the backend of
        // this row.
        abreBanco(backend.toUtf8().constData());
        auto f = abre();
        f->RadioGroup1->setItemIndex(TfPassWord::Usuario);
        QTest::keyClicks(f->Edit1, "Beatriz Nunes");
        digitaLogin(f.get(), "beatriz");
        QTest::keyClicks(f->Edit3, "WQB");
        // The discount is typed with a decimal comma, and it must come back as "2,5" when the user
        // is loaded again.
        QTest::keyClicks(f->Edit4, "2,5");
        QTest::keyClicks(f->Edit7, "102");
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText("C"));
        QTest::keyClicks(f->eSenha, "b3@triz");
        QVERIFY(f->eSenha->displayText() != "b3@triz");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        const QSqlDatabase d = banco->db();
        if (backend == "postgres") {
            // Saved; the server has no role "beatriz" to give the tables to: the warning names it and
            // the statements to run there.
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens.first().first, ui::TipoMensagem::Aviso);
            QVERIFY2(textos().first().contains("CREATE ROLE \"beatriz\" LOGIN"), qPrintable(textos().first()));
            QVERIFY2(textos().first().contains(QStringLiteral("GRANT \"%1\" TO \"beatriz\";").arg(db::grupoUsuarios(d))),
                     qPrintable(textos().first()));
            // Cleared so that the check below holds for both backends: on postgres nothing but
            // that one warning was shown.
            mensagens.clear();
        }
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join("; ")));
        // Read straight from the table, since the form never shows it. The value is kept to be
        // compared after the overwrite at the end.
        const QString hash =
            db::scalar(d, "SELECT SENHA_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = 'beatriz'").toString();
        QVERIFY(auth::ehHash(hash));
        QVERIFY(auth::confereSenha("b3@triz", hash));
        // The form empties itself after a save; -1 is the index of a combo box with nothing
        // chosen.
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->ComboBox1->currentIndex(), -1);
        QVERIFY(f->cbLogin->findText("beatriz") >= 0); // offered at once

        // Loaded again: every field but the password.
        digitaLogin(f.get(), "beatriz");
        QCOMPARE(f->Edit1->text(), QString("Beatriz Nunes"));
        QCOMPARE(f->Edit4->text(), QString("2,5"));
        QCOMPARE(f->Edit7->text(), QString("102"));
        QCOMPARE(f->ComboBox1->currentText(), QString("C"));
        QCOMPARE(f->eSenha->text(), QString());

        // Overwritten (Yes) with an empty password: the hash stays.
        f->Edit1->setText("Beatriz N. Costa");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QCOMPARE(textos().value(0), QString("Usuário já cadastrado! Deseja sobrepor as informações?"));
        // On postgres the warning about the missing role comes again after the question, which
        // makes two messages; sqlite shows just the question.
        QCOMPARE(textos().size(), backend == "postgres" ? 2 : 1);
        QCOMPARE(cadastros::leUsuario(d, "beatriz")->nome, QString("Beatriz N. Costa"));
        // Compares the stored string itself: an empty password field must not be hashed and
        // written over the old one.
        QCOMPARE(db::scalar(d, "SELECT SENHA_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = 'beatriz'").toString(), hash);
    }

    // Missing fields and a discount that is not a number: a message, nothing written.
    void usuarioIncompletoNaoGrava()
    {
        // Starts with two mistakes, an empty name and the discount "dez". They are reported one at
        // a time: the required field first and, once it is filled in, the number.
        auto f = abre();
        f->RadioGroup1->setItemIndex(TfPassWord::Usuario);
        // The count taken before the first attempt is compared at the end, so a row written by
        // either attempt would show.
        const int antes = teste::conta(banco->db(), "SELECT COUNT(*) FROM USUARIO");
        digitaLogin(f.get(), "bruno");
        QTest::keyClicks(f->Edit3, "WQB");
        QTest::keyClicks(f->Edit4, "dez");
        QTest::keyClicks(f->Edit7, "102");
        f->ComboBox1->setCurrentIndex(0);
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        // The empty field is named and the cursor goes there.
        QCOMPARE(textos(), QStringList{"O campo \"Nome do Usuário\" é obrigatório."});
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Informacao);
        // Asks the form for its own focus widget, which does not depend on the window being
        // active.
        QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->Edit1));
        mensagens.clear();
        QTest::keyClicks(f->Edit1, "Bruno");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QCOMPARE(textos(), QStringList{"O valor de \"Desconto Autorizado\" não é um número: \"dez\"."});
        QCOMPARE(f->Edit1->text(), QString("Bruno")); // the fields stay to be mended
        QCOMPARE(teste::conta(banco->db(), "SELECT COUNT(*) FROM USUARIO"), antes);
    }

    // Nobody deletes his own login; another user goes with his rights.
    void exclusaoDeUsuario()
    {
        // Tries three deletions: the user's own login, refused; another user with the answer No,
        // who stays; and the same user with Yes, who goes.
        auto f = abre();
        f->RadioGroup1->setItemIndex(TfPassWord::Usuario);
        digitaLogin(f.get(), banco->login());
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        // The question comes first and, with nothing queued, is answered Yes; the refusal follows
        // as the second message.
        QCOMPARE(textos().size(), 2);
        QCOMPARE(textos()[0], QString("Confirma Exclusão?"));
        QVERIFY(textos()[1].startsWith("Não é possível excluir o próprio login"));
        QVERIFY(cadastros::leUsuario(banco->db(), banco->login()).has_value());

        mensagens.clear();
        // Holds a single No, used up by the first click. The second click finds the queue empty
        // and is therefore confirmed.
        respostas = {false};
        digitaLogin(f.get(), "caio");
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        QVERIFY(cadastros::leUsuario(banco->db(), "caio").has_value()); // answered No
        digitaLogin(f.get(), "caio");
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        QVERIFY(!cadastros::leUsuario(banco->db(), "caio").has_value());
        // The rights must go with the user, or they would pass to whoever is given the same login
        // later.
        QCOMPARE(teste::conta(banco->db(), "SELECT COUNT(*) FROM PERMISSAO WHERE LOGIN_USUARIO = 'caio'"), 0);
        QCOMPARE(f->cbLogin->findText("caio"), -1);
    }

    // A program created, its description overwritten on Yes only, then deleted with its rights.
    void programaCriadoEExcluido()
    {
        // Takes a program through its life in the form: refused without a description, created,
        // left as it was after a No, and deleted.
        auto f = abre();
        f->RadioGroup1->setItemIndex(TfPassWord::Programa);
        QTest::keyClicks(f->Edit5, "CONSULTA EXTRA");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QCOMPARE(textos(), QStringList{"O campo \"Descrição do Programa\" é obrigatório."});
        mensagens.clear();
        QTest::keyClicks(f->Edit6, "Consulta extra");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(f->Edit5->text(), QString());
        const auto p = cadastros::lePrograma(banco->db(), "CONSULTA EXTRA");
        // A program created in the form has no item number; the check also covers the case where
        // it was not found.
        QVERIFY(p && !p->numeroItem);

        // Answers the overwrite question raised by saving the same name again, so the description
        // has to stay "Consulta extra" and not become "Outra".
        respostas = {false};
        QTest::keyClicks(f->Edit5, "CONSULTA EXTRA");
        QTest::keyClicks(f->Edit6, "Outra");
        QTest::mouseClick(f->btnGravar, Qt::LeftButton);
        QCOMPARE(textos(), QStringList{"Programa já cadastrado! Deseja sobrepor a Descrição?"});
        QCOMPARE(cadastros::lePrograma(banco->db(), "CONSULTA EXTRA")->descricao, QString("Consulta extra"));

        // Gives the new program a right directly in the table, so that the deletion below has one
        // to remove.
        db::exec(banco->db(), "INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO) VALUES ('caio', "
                              "'CONSULTA EXTRA', 'T')");
        QTest::keyClicks(f->Edit5, "CONSULTA EXTRA");
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        QVERIFY(!cadastros::lePrograma(banco->db(), "CONSULTA EXTRA"));
        // Only the row inserted above could be counted here, so 0 means that the form deleted the
        // right along with its program.
        QCOMPARE(teste::conta(banco->db(), "SELECT COUNT(*) FROM PERMISSAO WHERE NOME_PROGRAMA = 'CONSULTA EXTRA'"), 0);
    }
};

// Generates main and runs the slots in the order they are declared; the moc include is needed for
// the class declared in this source file.
QTEST_MAIN(TstPassWord)
#include "tst_password.moc"
