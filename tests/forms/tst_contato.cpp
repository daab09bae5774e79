// The contact register "Cadastro de Contatos": client, contact and department lists, the look-up
// by department, the save of a new contact (defaults, coordinator in three columns) and of an
// existing one (first coordinator only), the required fields, the delete that hands the proposals
// of one department to another contact chosen with its department, captions in three languages and
// the window on a 1366 x 768 screen.
#include "cadastros/Clientes.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "vendas/Abertura.h"
#include "vendas/Contato.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using teste::escolhe;
using vendas::TfContato;

namespace {

// Items in list order with repeats kept, so a comparison also checks the sorting and the rows that
// share one name.
QStringList itensDe(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

// Each test runs once per row of its _data slot, a row being a database backend. A test first
// calls abreBanco and then opens a form; cleanup drops the database after the test's local form is
// gone, so no row sees what another one saved.
class TstContato : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Grows through a whole test and is emptied only by init, so the sizes checked below are
    // running totals: an unchanged size means that the last step showed no message.
    teste::Mensagens mensagens;
    QWidget principal;

    // Client "CLIENTE T" with Rui in COMPRAS and ENGENHARIA, Ana without a department and Eva in
    // VENDAS and OBRAS; proposals T9001 (two versions) of Rui/COMPRAS and T9002 of Rui/ENGENHARIA.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        cadastros::Cliente c;
        c.nomeFantasia = QStringLiteral("CLIENTE T");
        c.razaoSocial = QStringLiteral("Cliente T Ltda.");
        c.segmentoMercado = QStringLiteral("W-DR");
        cadastros::salvaCliente(d, c, cadastros::clienteNaoLido(c.nomeFantasia));
        for (const char* k : {"Rui Lopes|COMPRAS", "Rui Lopes|ENGENHARIA", "Ana Reis|", "Eva Costa|VENDAS",
                              "Eva Costa|OBRAS"}) {
            // split keeps empty parts, so "Ana Reis|" still gives two and p[1] is an empty
            // department, not an index out of range.
            const QStringList p = QString::fromUtf8(k).split(QLatin1Char('|'));
            // Coordinator 101 on every contact is the value listasEConsulta expects the form to
            // show after the look-up.
            cadastros::salvaContato(d, {c.nomeFantasia, p[0], p[1], {}, {}, {}, {}, QStringLiteral("101")},
                                    cadastros::contatoNaoLido(c.nomeFantasia, p[0], p[1]));
        }
        // Number, version and department. The two versions of T9001 make the count of 2 in the
        // delete tests, and T9002 shows that another department of the same contact is left alone.
        for (const char* k : {"T9001|0|COMPRAS", "T9001|1|COMPRAS", "T9002|0|ENGENHARIA"}) {
            const QStringList p = QString::fromLatin1(k).split(QLatin1Char('|'));
            db::exec(d,
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, NOME_FANTASIA, "
                     "CONTATO, DEPTO) VALUES (?, ?, 'RE', '101', 'CLIENTE T', 'Rui Lopes', ?)",
                     {p[0], p[1], p[2]});
        }
    }

    std::unique_ptr<TfContato> abreForm()
    {
        auto f = std::make_unique<TfContato>();
        // The unique_ptr owns the form. If closing also deleted it, the pointer would delete it a
        // second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        return f;
    }

    // Reads the row from the database and not from the form, so the checks see what was really
    // stored. The department goes through textNotNull because in SQL a comparison with NULL is
    // never true, and the row of a contact without a department would not be found.
    std::optional<QSqlRecord> contato(const QString& nome, const QString& depto)
    {
        return db::first(banco->db(),
                         "SELECT * FROM CONTATO WHERE NOME_FANTASIA = 'CLIENTE T' AND CONTATO = ? AND DEPTO = ?",
                         {nome, db::textNotNull(depto)});
    }

    // The order matters: the client fills the contact list, the contact fills the department list,
    // and the department completes the key that loads the row. An empty depto picks the row
    // without a department.
    static void carrega(TfContato& f, const QString& nome, const QString& depto)
    {
        escolhe(f.cbNome_Fantasia, QStringLiteral("CLIENTE T"));
        escolhe(f.cbContato, nome);
        escolhe(f.cbDepto, depto);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        teste::gravaMensagens(mensagens);
    }
    void cleanup()
    {
        // A failed check leaves the test function at once, before its own reset of the language,
        // so it is put back here for the next row.
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    void listasEConsulta_data() { teste::linhasBanco(); }
    void listasEConsulta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Contatos"));
        QVERIFY(itensDe(f->cbNome_Fantasia).contains(QStringLiteral("CLIENTE T")));
        // The expected list is read from the same database, so the check does not depend on which
        // coordinators it holds.
        QCOMPARE(itensDe(f->cbCoordenador1), cadastros::coordenadoresContato(banco->db()));
        QVERIFY(!f->btnExcluir->isEnabled());
        QVERIFY(!f->pExclusao->isVisible());

        escolhe(f->cbNome_Fantasia, QStringLiteral("CLIENTE T"));
        // One item per row: Eva and Rui twice.
        QCOMPARE(itensDe(f->cbContato), QStringList({"Ana Reis", "Eva Costa", "Eva Costa", "Rui Lopes", "Rui Lopes"}));
        escolhe(f->cbContato, QStringLiteral("Rui Lopes"));
        QCOMPARE(itensDe(f->cbDepto), QStringList({"COMPRAS", "ENGENHARIA"}));
        // Rui has two rows, so the name alone does not tell which one to delete; the button waits
        // for the department.
        QVERIFY(!f->btnExcluir->isEnabled());
        escolhe(f->cbDepto, QStringLiteral("ENGENHARIA"));
        QVERIFY(f->contatoExiste());
        QCOMPARE(f->cbCoordenador1->currentText(), QStringLiteral("101"));
        QVERIFY(f->btnExcluir->isEnabled());
        // Another contact name: the delete waits for a department again.
        escolhe(f->cbContato, QStringLiteral("Ana Reis"));
        QVERIFY(!f->btnExcluir->isEnabled());
        f->btnCancelar->click();
        QCOMPARE(f->cbNome_Fantasia->currentIndex(), -1);
        QCOMPARE(f->cbContato->currentText(), QString());
        QVERIFY(mensagens.isEmpty());
    }

    void gravacao_data() { teste::linhasBanco(); }
    void gravacao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        // The database may hold contacts besides those of abreBanco, so the later counts are
        // compared with this one: the same after the refused saves, one more after the insert and
        // the update.
        const int antes = teste::conta("SELECT COUNT(*) FROM CONTATO");

        // Each required field left empty is named.
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.last().second, QStringLiteral("O campo \"Cliente\" é obrigatório."));
        // The focus moves to the field named in the message, so the user can fill it at once.
        QCOMPARE(f->focusWidget(), f->cbNome_Fantasia);
        escolhe(f->cbNome_Fantasia, QStringLiteral("CLIENTE T"));
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.last().second, QStringLiteral("O campo \"Contato\" é obrigatório."));
        QCOMPARE(f->focusWidget(), f->cbContato);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CONTATO"), antes);

        // A new contact without a department, coordinator 111.
        QTest::keyClicks(f->cbContato->lineEdit(), QStringLiteral("Lia Prado"));
        f->eCargo->setText(QStringLiteral("Engenheira"));
        f->eEmail->setText(QStringLiteral("lia@t.example"));
        escolhe(f->cbCoordenador1, QStringLiteral("111"));
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 2);
        auto r = contato(QStringLiteral("Lia Prado"), QString());
        QVERIFY(r);
        QCOMPARE(r->value("COORDENADOR1").toString(), QStringLiteral("111"));
        QCOMPARE(r->value("COORDENADOR2").toString(), QStringLiteral("111"));
        QCOMPARE(r->value("COORDENADOR3").toString(), QStringLiteral("111"));
        // Neither the gift type nor the birth date was filled in above; these are the defaults
        // that the save puts in a new row.
        QCOMPARE(r->value("TIPO_BRINDE").toString(), QStringLiteral("X"));
        QCOMPARE(r->value("DATA_NASCIMENTO").toDate(), QDate(2001, 1, 1));
        QCOMPARE(r->value("CARGO").toString(), QStringLiteral("Engenheira"));
        QCOMPARE(f->cbNome_Fantasia->currentIndex(), -1);

        // Its update changes the first coordinator only.
        carrega(*f, QStringLiteral("Lia Prado"), QString());
        QVERIFY(f->contatoExiste());
        QCOMPARE(f->eEmail->text(), QStringLiteral("lia@t.example"));
        escolhe(f->cbCoordenador1, QStringLiteral("101"));
        f->eFone->setText(QStringLiteral("+55 11 1111-1111"));
        f->btnGravar->click();
        r = contato(QStringLiteral("Lia Prado"), QString());
        // All three columns held 111. After the pick of 101 they read 101, 111, 111.
        QCOMPARE(r->value("COORDENADOR1").toString(), QStringLiteral("101"));
        QCOMPARE(r->value("COORDENADOR2").toString(), QStringLiteral("111"));
        QCOMPARE(r->value("COORDENADOR3").toString(), QStringLiteral("111"));
        QCOMPARE(r->value("FONE").toString(), QStringLiteral("+55 11 1111-1111"));
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CONTATO"), antes + 1);
        QCOMPARE(mensagens.size(), 2);
    }

    void exclusao_data() { teste::linhasBanco(); }
    void exclusao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        carrega(*f, QStringLiteral("Rui Lopes"), QStringLiteral("COMPRAS"));
        f->btnExcluir->click();
        QCOMPARE(mensagens.size(), 1);
        // The question is recorded and the delete goes on as confirmed, but it only opens the
        // panel: the contact stays until btnProcessar is clicked with a replacement chosen.
        QCOMPARE(mensagens.last().second, QStringLiteral("Confirma Exclusão ?"));
        QVERIFY(f->pExclusao->isVisible());
        // Other contact names of the client, each with its department; Rui's other row is not offered.
        QCOMPARE(itensDe(f->cbNewContato),
                 QStringList({"Ana Reis", "Eva Costa (OBRAS)", "Eva Costa (VENDAS)"}));
        QVERIFY(!f->btnProcessar->isEnabled());
        escolhe(f->cbNewContato, QStringLiteral("Eva Costa (VENDAS)"));
        QVERIFY(f->btnProcessar->isEnabled());
        f->btnProcessar->click();
        // Still only the question: a delete that succeeds adds no message.
        QCOMPARE(mensagens.size(), 1);
        // Both versions of T9001 take the new contact and its department together. With only the
        // name changed, they would point to Eva Costa in COMPRAS, a row that does not exist.
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = 'T9001' AND CONTATO = 'Eva Costa' "
                              "AND DEPTO = 'VENDAS'"),
                 2);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = 'T9002' AND CONTATO = 'Rui Lopes' "
                              "AND DEPTO = 'ENGENHARIA'"),
                 1);
        QVERIFY(!contato(QStringLiteral("Rui Lopes"), QStringLiteral("COMPRAS")));
        QVERIFY(contato(QStringLiteral("Rui Lopes"), QStringLiteral("ENGENHARIA")));
        QVERIFY(!f->pExclusao->isVisible());
        QCOMPARE(f->cbNome_Fantasia->currentIndex(), -1);
        QVERIFY(!f->btnExcluir->isEnabled());
    }

    void exclusaoRecusada_data() { teste::linhasBanco(); }
    void exclusaoRecusada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // Makes the table refuse the DELETE, so the job fails at the contact itself, whose
        // proposals were to be handed over.
        teste::recusa(*banco, QStringLiteral("CONTATO"), QStringLiteral("DELETE"));
        auto f = abreForm();
        carrega(*f, QStringLiteral("Rui Lopes"), QStringLiteral("COMPRAS"));
        f->btnExcluir->click();
        escolhe(f->cbNewContato, QStringLiteral("Ana Reis"));
        f->btnProcessar->click();
        // The confirmation question and then the error.
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens.last().second.startsWith(QStringLiteral("A tabela CONTATO recusou a alteração")),
                 qPrintable(mensagens.last().second));
        // Both versions of T9001 are still with Rui in COMPRAS: a refused delete must not leave
        // the proposals handed over while the contact stays.
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM PROPOSTA WHERE CONTATO = 'Rui Lopes' AND DEPTO = 'COMPRAS'"), 2);
        QVERIFY(contato(QStringLiteral("Rui Lopes"), QStringLiteral("COMPRAS")));
        // The panel stays open, so the user can try again or choose another contact.
        QVERIFY(f->pExclusao->isVisible());
    }

    void idiomasETela_data() { teste::linhasBanco(); }
    void idiomasETela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const teste::Tela1366 tela;
        vendas::abreContato(&principal);
        QVERIFY(!principal.isEnabled());
        // abreContato creates the form and the test does not own it. The QPointer turns null when
        // the form is deleted, which is checked at the end.
        QPointer<TfContato> f = teste::janelaVisivel<TfContato>();
        QVERIFY(f);
        carrega(*f, QStringLiteral("Rui Lopes"), QStringLiteral("COMPRAS"));
        // Opens the delete panel so that its captions and its place on the screen are checked with
        // the rest of the form.
        f->btnExcluir->click();
        QVERIFY(f->pExclusao->isVisible());
        // In a QLabel the "&" works as a shortcut only when the label has a buddy to receive the
        // focus.
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        const QString fora = teste::foraDaTela(f, QStringLiteral("contato_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        const teste::Dicionario dic = teste::dicionario(banco->db());
        // Collects over both languages and is checked once after the loop.
        QStringList semLinha;
        // Language 2 comes last on purpose: the English title and the second screen check below
        // rely on the form being left in it.
        for (int idioma : {1, 2}) {
            sessao().Idioma_Sistema = quint8(idioma);
            const QStringList erradas = teste::legendasErradas({f.data()}, dic, idioma, semLinha);
            QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QLatin1Char('\n'))));
        }
        QVERIFY2(semLinha.isEmpty(), qPrintable(semLinha.join(QLatin1Char('\n'))));
        QCOMPARE(f->windowTitle(), QStringLiteral("Contact Register"));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("contato_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;

        f->btnSair->click();
        // Closing only schedules the deletion. No event loop runs inside the test, so the deferred
        // delete is sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());
    }
};

QTEST_MAIN(TstContato)
#include "tst_contato.moc"
