// The enquiry registration form: a new client's enquiry registered end to end with the number in
// the message, the checks with their page, the typing rules, the change of a registered enquiry,
// its decline, an item delete, the role list and the English captions; SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Registro.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Abertura.h"
#include "vendas/Registro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QScopeGuard>
#include <QtTest>

using namespace vortiga;
using vendas::TfRegistro;

namespace {

// Picks the first item that starts with prefixo, so a caller can name an entry by its code alone.
// The prefix has to end where the code ends: "101 " with its space skips "1011 ...", which "101"
// would also match.
void escolhe(QComboBox* c, const QString& prefixo)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(prefixo)) {
            c->setCurrentIndex(i);
            // QComboBox emits activated only for a choice made by the user, not for
            // setCurrentIndex, so it is emitted here to run the handlers that a real choice would
            // run.
            emit c->activated(i);
            return;
        }
    // QFAIL marks the test as failed but returns only from this function; the calling test goes on
    // to its next statement.
    QFAIL(qPrintable(c->objectName() + QStringLiteral(": no item ") + prefixo));
}

void digita(QComboBox* c, const QString& texto)
{
    // Emptied first so that the text really changes, and the change signal goes out, even when the
    // box already holds the same text.
    c->lineEdit()->clear();
    c->setEditText(texto);
}

} // namespace

// Each test slot builds its own database in banco, opens the form with abre() and judges the
// result by the widgets, the recorded messages and the rows read back through SQL. A slot with a
// _data partner runs once per backend, and init() and cleanup() surround each of those runs.
class TstRegistro : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Pairs of message type and text, oldest first, handed to the form support in initTestCase().
    // Tests clear it just before a step whose messages they count or expect to be absent.
    teste::Mensagens mensagens;

    std::unique_ptr<TfRegistro> abre()
    {
        auto f = std::make_unique<TfRegistro>();
        // The unique_ptr owns the form; with delete-on-close left on, a close() would delete it
        // and the pointer would delete it a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        // Handles the events queued by show() before a test looks at the widgets.
        QCoreApplication::processEvents();
        return f;
    }

    // A new client's enquiry typed on the three pages.
    void preenche(TfRegistro* f)
    {
        // The apostrophe is deliberate test data: the name has to survive the insert, the lookup
        // by name and the loading back into the form.
        digita(f->cbNome_Fantasia, QStringLiteral("CLIENTE D'OESTE"));
        f->eRazao_Social->setText(QStringLiteral("Cliente D'Oeste Ltda."));
        f->eEndereco1->setText(QStringLiteral("Rua A, 1"));
        f->eMunicipio->setText(QStringLiteral("Campinas"));
        f->eCep->setText(QStringLiteral("13000-000"));
        // findText gives -1 when the entry is missing, which would leave the box with no choice,
        // so this relies on the list being filled when the form opens.
        f->cbUf->setCurrentIndex(f->cbUf->findText(QStringLiteral("SP")));
        f->ePais->setText(QStringLiteral("BRASIL"));
        f->eFone->setText(QStringLiteral("+55 19 3000-0000"));
        digita(f->cbContato, QStringLiteral("ANA SOUZA"));
        f->eDepto->setText(QStringLiteral("COMPRAS"));
        f->eCargo->setText(QStringLiteral("Compradora"));
        f->eEmail->setText(QStringLiteral("ana@oeste.example"));
        f->eNome_Projeto->setText(QStringLiteral("Adutora Oeste"));
        f->cbUf_Projeto->setCurrentIndex(f->cbUf_Projeto->findText(QStringLiteral("SP")));
        f->cbNome_Padrao_Unitario->setCurrentIndex(f->cbNome_Padrao_Unitario->findText(QStringLiteral("SI")));
        // Day first: this text is expected in the database as QDate(2031, 6, 30).
        f->meData_Vencimento->setText(QStringLiteral("30/06/2031"));
        // The two counts are stored as one sum: 3 here and 2 in the next field give
        // QUANTIDADE_ITENS = 5.
        f->eQuantidade_Itens->setText(QStringLiteral("3"));
        f->eQtd_Itens_Sobre->setText(QStringLiteral("2"));
        // The coordinator decides who sees the enquiry later: listaPorPapelEItens() finds it as
        // coordinator 101 and not as 102.
        escolhe(f->cbCoordenador, QStringLiteral("101 "));
        escolhe(f->cbOrcamentista, QStringLiteral("1011 "));
    }

    // Gives a null string when nothing was recorded, because constLast() must not be called on an
    // empty list.
    QString ultimaMensagem() const { return mensagens.isEmpty() ? QString() : mensagens.constLast().second; }

    // Registers the enquiry typed by preenche() and returns its number.
    QString registra(TfRegistro* f)
    {
        preenche(f);
        // Cleared after the filling and before the click, so the message read next can only come
        // from the save.
        mensagens.clear();
        f->btnRegistrar->click();
        const QString m = ultimaMensagem();
        // The prefix follows the session language and must match to the character, double space
        // included, since whatever comes after it is taken as the number.
        const QString prefixo = sessao().Idioma_Sistema == 2 ? QStringLiteral("Proposal saved:  No. ")
                                                              : QStringLiteral("Proposta gravada:  Nº ");
        // Any other message, such as a failed check, gives an empty string; callers test for that
        // and print ultimaMensagem() to show the cause.
        if (!m.startsWith(prefixo))
            return {};
        return m.mid(prefixo.size());
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        // Language 0 is the Portuguese baseline that the expected texts rely on; emIngles()
        // switches to 2.
        sessao().Idioma_Sistema = 0;
        mensagens.clear();
    }

    void cleanup()
    {
        // Objects waiting on deleteLater are destroyed now, before the database is dropped in the
        // next step, so none of them outlives it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
        // Reset here as well because cleanup() also runs after a failed check has left the test
        // early.
        sessao().Idioma_Sistema = 0;
    }

    // The server goes while the program runs: opening the form reads one sentence that the
    // connection could not be made again (not a box per list, never an empty one, never the
    // driver's text); once the server takes connections again, the next opening reconnects and
    // fills the lists without a word.
    void servidorQueCaiEVolta()
    {
        EXIGE_BANCO("postgres");
        banco = std::make_unique<teste::BancoTeste>("postgres");
        const QString base = banco->config().database;
        // The server's administrator, on its own database.
        db::AliasConfig c = banco->config();
        // Same server and login under a second alias, connected to the postgres database: a
        // session inside the test database would be among those ended below.
        c.alias = QStringLiteral("administrador_servidor");
        c.database = QStringLiteral("postgres");
        QVERIFY(db::openAlias(c).ok);
        // Closes the alias on every way out, including a failed check. The handle a is declared
        // after the guard, so it is destroyed first and no longer uses the connection when the
        // alias is closed.
        const auto fecha = qScopeGuard([&c] { db::closeAlias(c.alias); });
        const QSqlDatabase a = db::database(c.alias);
        // New connections are refused before the open ones are ended; in the other order the
        // program could reconnect in between. The database name is an identifier here and cannot
        // be a bound parameter, whereas the next statement compares it as a value and binds it.
        db::exec(a, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS false").arg(base));
        db::exec(a, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?", {base});
        mensagens.clear();
        {
            auto f = abre();
            // Exactly one message although the form fills several lists, so the failure is
            // reported once per opening and not once per query.
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
            QCOMPARE(mensagens.first().second,
                     ui::traduzida(db::fraseFalha(banco->db(), db::Falha::ConexaoPerdida, {}, true)));
            f->close();
        }
        db::exec(a, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS true").arg(base));
        mensagens.clear();
        auto f = abre();
        // The condition in the message argument keeps first() from being called on an empty list
        // should the argument be evaluated when the check passes.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(f->cbCoordenador->count() > 0);
        QVERIFY(f->cbUf->count() > 0);
    }

    void registraClienteNovoEDeclina_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }
    void registraClienteNovoEDeclina()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        auto f = abre();
        // A new form starts in the registering action: the number cannot be chosen and the status
        // is a plain field. Action 1, used further down, enables the number list and swaps the
        // field for a status list.
        QCOMPARE(f->rgAcao->itemIndex(), 0);
        QVERIFY(!f->cbNum_Proposta->isEnabled());
        QVERIFY(!f->btnFap->isEnabled());
        // isVisibleTo asks whether the widget would show if the form did, so the answer does not
        // depend on the state of the window itself.
        QVERIFY(f->eStatus->isVisibleTo(f.get()));
        QVERIFY(!f->cbStatus->isVisibleTo(f.get()));
        QCOMPARE(f->cbMoeda->currentIndex(), 0);

        const QString numero = registra(f.get());
        QVERIFY2(!numero.isEmpty(), qPrintable(ultimaMensagem()));
        QCOMPARE(mensagens.constLast().first, ui::TipoMensagem::Informacao);
        QCOMPARE(numero.size(), 10);
        // Characters 4 and 5 of the ten are the letters SE, the same ones that end the
        // coordinator's label once the enquiry is loaded.
        QCOMPARE(numero.mid(3, 2), QStringLiteral("SE"));
        QCOMPARE(sessao().Num_Proposta_Atual, numero);
        // The fields are cleared and the client page shown.
        QCOMPARE(f->cbNome_Fantasia->currentText(), QString());
        QCOMPARE(f->eQuantidade_Itens->text(), QString());
        QCOMPARE(f->pcRegistro->currentIndex(), 0);
        QCOMPARE(f->lblCoordenador->text(), QString());
        const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
        QVERIFY(p.has_value());
        // 3 + 2 from the two count fields typed by preenche().
        QCOMPARE(p->value("QUANTIDADE_ITENS").toInt(), 5);
        QCOMPARE(p->value("DATA_VENCIMENTO").toDate(), QDate(2031, 6, 30));
        QCOMPARE(db::text(*p, "NOME_FANTASIA"), QStringLiteral("CLIENTE D'OESTE"));
        QCOMPARE(db::text(*p, "STATUS"), QStringLiteral("RE"));
        QVERIFY(cadastros::leCliente(d, "CLIENTE D'OESTE").has_value());

        // Change: the list offers it; loading fills the pages.
        f->rgAcao->setItemIndex(1);
        QVERIFY(f->cbNum_Proposta->isEnabled());
        QVERIFY(f->cbStatus->isVisibleTo(f.get()));
        // List entries read number, " / ", version; a newly registered enquiry has version 0.
        escolhe(f->cbNum_Proposta, numero + QStringLiteral(" / 0"));
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("0"));
        QCOMPARE(f->cbStatus->currentText(), QStringLiteral("RE"));
        QCOMPARE(f->cbNome_Fantasia->currentText(), QStringLiteral("CLIENTE D'OESTE"));
        QCOMPARE(f->eRazao_Social->text(), QStringLiteral("Cliente D'Oeste Ltda."));
        QCOMPARE(f->eDepto->text(), QStringLiteral("COMPRAS"));
        // Only the sum was stored, so loading puts all 5 in the first field and 0 in the second;
        // saving again still gives 5 + 0 = 5.
        QCOMPARE(f->eQuantidade_Itens->text(), QStringLiteral("5"));
        QCOMPARE(f->eQtd_Itens_Sobre->text(), QStringLiteral("0"));
        QCOMPARE(f->meData_Vencimento->text(), QStringLiteral("30/06/2031"));
        QVERIFY(f->lblCoordenador->text().startsWith(QStringLiteral("101-")));
        QVERIFY(f->lblCoordenador->text().endsWith(QStringLiteral(" - SE")));
        QVERIFY(!f->btnCarta_Dec->isEnabled());

        // Decline without a reason, then with the second one.
        mensagens.clear();
        f->btnDeclinio->click();
        QCOMPARE(ultimaMensagem(), QStringLiteral("Informe o motivo do declínio."));
        // List index 1 is stored as the text "01", and loading "01" selects index 1 again, as the
        // end of this test checks.
        f->cbMotivo_Perda_Cancelamento->setCurrentIndex(1);
        mensagens.clear();
        f->btnDeclinio->click();
        // A successful decline shows no message, so an empty list is the sign of success here.
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimaMensagem()));
        QVERIFY(f->btnCarta_Dec->isEnabled());
        QCOMPARE(f->cbStatus->currentText(), QStringLiteral("DE"));
        const auto r = db::first(d, "SELECT STATUS, MOTIVO_PERDA_CANCELAMENTO FROM PROPOSTA WHERE NUM_PROPOSTA = ?",
                                 {numero});
        QCOMPARE(db::text(*r, "STATUS"), QStringLiteral("DE"));
        QCOMPARE(db::text(*r, "MOTIVO_PERDA_CANCELAMENTO"), QStringLiteral("01"));

        // A save after the decline keeps it; the project name changes.
        f->eNome_Projeto->setText(QStringLiteral("Adutora Oeste II"));
        f->btnRegistrar->click();
        // Saving a change is silent too, unlike a first registration, which reports the new
        // number. Nothing has cleared the list since the decline, so it covers both steps.
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimaMensagem()));
        const auto s = db::first(d, "SELECT STATUS, NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
        QCOMPARE(db::text(*s, "STATUS"), QStringLiteral("DE"));
        QCOMPARE(db::text(*s, "NOME_PROJETO"), QStringLiteral("Adutora Oeste II"));
        QCOMPARE(f->pcRegistro->currentIndex(), 0);

        // Loaded again, the reason is shown and the letter may be printed.
        escolhe(f->cbNum_Proposta, numero + QStringLiteral(" / 0"));
        QCOMPARE(f->cbMotivo_Perda_Cancelamento->currentIndex(), 1);
        QVERIFY(f->btnCarta_Dec->isEnabled());
    }

    void conferenciasMostramAPagina_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }
    void conferenciasMostramAPagina()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        // The count is compared with this starting value, so the test does not depend on how many
        // enquiries the database begins with.
        const int propostas = teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA");
        auto f = abre();
        // On an empty form the first check to fail is the trade name, on page 0. The later steps
        // fill everything and break one field each, so the failing check and its page are known: 1
        // for the contact, 2 for the proposal.
        f->btnRegistrar->click();
        QCOMPARE(ultimaMensagem(), QStringLiteral("Nome fantasia do cliente obrigatório."));
        QCOMPARE(mensagens.constLast().first, ui::TipoMensagem::Erro);
        QCOMPARE(f->pcRegistro->currentIndex(), 0);

        preenche(f.get());
        f->eDepto->clear();
        f->btnRegistrar->click();
        QCOMPARE(ultimaMensagem(), QStringLiteral("Departamento do contato obrigatório."));
        QCOMPARE(f->pcRegistro->currentIndex(), 1);

        f->eDepto->setText(QStringLiteral("COMPRAS"));
        // The shape is a date but 31 February does not exist, so the value has to be checked and
        // not just the digits.
        f->meData_Vencimento->setText(QStringLiteral("31/02/31"));
        f->btnRegistrar->click();
        QVERIFY(ultimaMensagem().startsWith(QStringLiteral("Data de vencimento inválida")));
        QCOMPARE(f->pcRegistro->currentIndex(), 2);
        // Covers all three refused saves at once: none of them may have added a row.
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
        // The fields stay as typed after a failed check.
        QCOMPARE(f->eDepto->text(), QStringLiteral("COMPRAS"));
    }

    void digitacao()
    {
        banco = std::make_unique<teste::BancoTeste>();
        auto f = abre();
        // The counts keep what is typed, as typed (the check names one that does not read).
        QTest::keyClicks(f->eQuantidade_Itens, QStringLiteral("1a2b3"));
        QCOMPARE(f->eQuantidade_Itens->text(), QStringLiteral("1a2b3"));
        QTest::keyClicks(f->eQtd_Itens_Sobre, QStringLiteral("x7"));
        QCOMPARE(f->eQtd_Itens_Sobre->text(), QStringLiteral("x7"));
        f->eQuantidade_Itens->clear();
        f->eQtd_Itens_Sobre->clear();
        // Key events go to the inner line edit, as in real typing; lower-case letters must come
        // out as capitals.
        QTest::keyClicks(f->cbNome_Fantasia->lineEdit(), QStringLiteral("aguas"));
        QCOMPARE(f->cbNome_Fantasia->currentText(), QStringLiteral("AGUAS"));
        QTest::keyClicks(f->cbContato->lineEdit(), QStringLiteral("paulo r"));
        QCOMPARE(f->cbContato->currentText(), QStringLiteral("PAULO R"));

        // Choosing a client fills the page and offers its contacts; a contact fills its page.
        f->cbNome_Fantasia->setEditText(QStringLiteral("AGUAS DO VALE"));
        // Setting the text to a known client's name is enough to load it; no activated signal is
        // sent here, unlike in escolhe().
        QVERIFY(!f->eRazao_Social->text().isEmpty());
        QCOMPARE(f->cbUf->currentText(), QStringLiteral("SP"));
        // findText is case-sensitive by default, so the contact is offered as stored, in mixed
        // case, although typed names turn to capitals.
        QVERIFY(f->cbContato->findText(QStringLiteral("Paulo Rezende")) >= 0);
        f->cbContato->setCurrentIndex(f->cbContato->findText(QStringLiteral("Paulo Rezende")));
        QCOMPARE(f->eDepto->text(), QStringLiteral("ENGENHARIA"));

        // Tab out of the last field of a page goes on to the next page.
        QFocusEvent saiFone(QEvent::FocusOut, Qt::TabFocusReason);
        // The focus event is sent straight to the field, so the result depends only on its reason
        // and not on the window holding the keyboard focus.
        QCoreApplication::sendEvent(f->eFone, &saiFone);
        QCOMPARE(f->pcRegistro->currentIndex(), 1);
        QFocusEvent saiEmail(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->eEmail, &saiEmail);
        QCOMPARE(f->pcRegistro->currentIndex(), 2);
        // Leaving by a click does not turn the page.
        QFocusEvent clique(QEvent::FocusOut, Qt::MouseFocusReason);
        // The same field as in the first Tab case, which turned to page 1; with the mouse reason,
        // page 2 has to stay.
        QCoreApplication::sendEvent(f->eFone, &clique);
        QCOMPARE(f->pcRegistro->currentIndex(), 2);
        QVERIFY(teste::foraDaTela(f.get(), QStringLiteral("registro")).isEmpty());
    }

    void listaPorPapelEItens_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }
    void listaPorPapelEItens()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        // Declared outside the block because the number is needed after the administrator's form
        // is gone and other users have logged in.
        QString numero;
        {
            auto f = abre();
            numero = registra(f.get());
            QVERIFY(!numero.isEmpty());
            // Three lines of quantity 1 at 10 each, with sizes T1 to T3, written straight to the
            // table; the form that lists them is opened afterwards.
            for (int linha : {1, 2, 3})
                db::exec(d,
                         "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, "
                         "QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA) "
                         "VALUES (?, '0', ?, 'WQ', ?, 1, 10, 'H', 'B')",
                         {numero, linha, QStringLiteral("T%1").arg(linha)});
        }
        const QString item = numero + QStringLiteral(" / 0");

        // A coordinator of another team does not see it; its own coordinator does.
        teste::entraComo({QStringLiteral("Lucia"), QStringLiteral("C"), QStringLiteral("102")});
        {
            // A new form is opened after each login, so its list is built for the user now in the
            // session.
            auto f = abre();
            f->rgAcao->setItemIndex(1);
            QVERIFY(f->cbNum_Proposta->findText(item) < 0);
        }
        // 101 is the coordinator chosen in preenche(), so this user's list must hold the enquiry.
        teste::entraComo({QStringLiteral("Otavio"), QStringLiteral("C"), QStringLiteral("101")});
        auto f = abre();
        f->rgAcao->setItemIndex(1);
        escolhe(f->cbNum_Proposta, item);
        QCOMPARE(f->dbgLinha_Proposta->rowCount(), 3);
        QCOMPARE(f->dbgLinha_Proposta->item(1, 2)->text(), QStringLiteral("T2"));
        f->dbgLinha_Proposta->selectRow(1);
        f->btnExcluiItem->click();
        QCOMPARE(f->dbgLinha_Proposta->rowCount(), 2);
        QCOMPARE(f->dbgLinha_Proposta->item(1, 0)->text(), QStringLiteral("3"));
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}), 2);
        // The delete also has to bring the stored total up to date: two lines left at 1 x 10 give
        // 20.
        QCOMPARE(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toDouble(),
                 20.0);
        QVERIFY(mensagens.contains({ui::TipoMensagem::Confirmacao, QStringLiteral("Confirma exclusão?")}));
    }

    void emIngles()
    {
        banco = std::make_unique<teste::BancoTeste>();
        // Set before the form is built; registra() reads the same setting to choose the English
        // prefix.
        sessao().Idioma_Sistema = 2;
        auto f = abre();
        f->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(f->pcRegistro->tabText(2), QStringLiteral("Proposal"));
        QVERIFY(f->btnRegistrar->text() != QStringLiteral("Gravar"));
        f->btnRegistrar->click();
        QCOMPARE(ultimaMensagem(), QStringLiteral("The client's trade name is required."));
        // Repeats the whole registration in English, since the number is only recognised if the
        // saved message came out translated.
        const QString numero = registra(f.get());
        QVERIFY2(!numero.isEmpty(), qPrintable(ultimaMensagem()));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included after
// it for the slots to be found and linked.
QTEST_MAIN(TstRegistro)
#include "tst_registro.moc"
