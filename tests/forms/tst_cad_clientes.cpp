// The client register "Cadastro de Clientes": the lists on show, the look-up at every typed key
// (upper case), the save's refusals and the stored "Não", the delete that hands the proposals to a
// contact of another client (the deleted client not offered), a refused delete that changes
// nothing, captions in three languages and the window on a 1366 x 768 screen.
#include "cadastros/Clientes.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Abertura.h"
#include "vendas/CadClientes.h"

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
using vendas::TfCad_Clientes;

namespace {

// Keeps the order of the combo box, so a comparison with an expected list checks the sorting as
// well as the content.
QStringList itensDe(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Sends real key events to the edit part, so the form's own handling runs after every character,
// which a plain setText would not exercise in the same way. The text goes in at the cursor: a
// second call carries on from where the first one stopped.
void digita(QComboBox* c, const QString& texto)
{
    QTest::keyClicks(c->lineEdit(), texto);
}

} // namespace

// Each test runs once per database backend, through its _data slot. It builds the database first
// and then the form, whose lists are filled from that database. The forms are locals of the tests,
// so they are gone before cleanup() drops the database.
class TstCadClientes : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Messages the form would show in a dialog, collected as pairs of type and text. Tests count
    // them cumulatively, so an unexpected extra message breaks a later size check.
    teste::Mensagens mensagens;
    // Stands in as the main window in idiomasETela, which checks that it is disabled while the
    // register is open and enabled again afterwards.
    QWidget principal;

    // Client "VELHO" with contact Rui (COMPRAS) and three proposal rows (T9001 versions 0 and 1,
    // T9002); client "NOVO" with Eva in VENDAS and OBRAS.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        for (const char* nome : {"VELHO", "NOVO"}) {
            cadastros::Cliente c;
            c.nomeFantasia = QString::fromLatin1(nome);
            c.razaoSocial = c.nomeFantasia + QStringLiteral(" S.A.");
            c.segmentoMercado = QStringLiteral("E-QU");
            cadastros::salvaCliente(d, c, cadastros::clienteNaoLido(c.nomeFantasia));
        }
        // Client, contact and department. Eva appears twice under one client, so name and contact
        // alone do not tell her rows apart; the department has to be part of the choice.
        for (const char* c : {"VELHO|Rui Lopes|COMPRAS", "NOVO|Eva Costa|VENDAS", "NOVO|Eva Costa|OBRAS"}) {
            const QStringList p = QString::fromUtf8(c).split(QLatin1Char('|'));
            cadastros::salvaContato(d, {p[0], p[1], p[2], {}, {}, {}, {}, QStringLiteral("101")},
                                    cadastros::contatoNaoLido(p[0], p[1], p[2]));
        }
        // Number and version. T9001 has two versions, so handing over "the proposals" must move
        // three rows, not two.
        for (const char* k : {"T9001|0", "T9001|1", "T9002|0"}) {
            const QStringList p = QString::fromLatin1(k).split(QLatin1Char('|'));
            db::exec(d,
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, NOME_FANTASIA, "
                     "CONTATO, DEPTO) VALUES (?, ?, 'RE', '101', 'VELHO', 'Rui Lopes', 'COMPRAS')",
                     {p[0], p[1]});
        }
    }

    std::unique_ptr<TfCad_Clientes> abreForm()
    {
        // The unique_ptr owns the form. Were WA_DeleteOnClose left on, closing the window would
        // delete it and the pointer would delete it a second time.
        auto f = std::make_unique<TfCad_Clientes>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        return f;
    }

    // Reads one stored column straight from the table, past the form. The column name is pasted
    // into the SQL because a placeholder can bind only values; the client name is bound.
    QString campo(const char* coluna, const QString& cliente)
    {
        return db::scalar(banco->db(), QStringLiteral("SELECT %1 FROM CLIENTES WHERE NOME_FANTASIA = ?").arg(coluna),
                          {cliente})
            .toString();
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        // Login and message recorder are set again before every test: exclusao() swaps the message
        // handler, and a failed check there returns before it is put back.
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        teste::gravaMensagens(mensagens);
    }
    void cleanup()
    {
        // A failed check leaves idiomasETela() early, with the language still at 1 or 2; without
        // this reset the next test would compare Portuguese texts against another language.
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
        QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Clientes"));
        QCOMPARE(itensDe(f->cbSegmento_Mercado), cadastros::segmentosMercado());
        QCOMPARE(f->cbSegmento_Mercado->currentIndex(), -1);
        QVERIFY(itensDe(f->cbUf).contains(QStringLiteral("SP")));
        // The same call the expected list comes from fixes the order too, and the box must start
        // with no name chosen.
        QCOMPARE(itensDe(f->cbNome_Fantasia), cadastros::nomesClientes(banco->db()));
        QCOMPARE(f->cbNome_Fantasia->currentText(), QString());
        QVERIFY(!f->btnExcluir->isEnabled());
        QVERIFY(!f->pExclusao->isVisible());
        QCOMPARE(f->rgInscrito->itens(), QStringList({QStringLiteral("Sim"), QStringLiteral("Não")}));
        // QLabel treats "&" as a shortcut mark only when it has a buddy; without one the character
        // would appear literally in the caption.
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));

        // Typing: upper case, every key looks up; the full name loads the client.
        digita(f->cbNome_Fantasia, QStringLiteral("aguas do val"));
        // One letter short of a stored name: the look-up finds nothing, so no field is filled and
        // the delete stays disabled.
        QCOMPARE(f->cbNome_Fantasia->currentText(), QStringLiteral("AGUAS DO VAL"));
        QCOMPARE(f->eRazao_Social->text(), QString());
        QVERIFY(!f->btnExcluir->isEnabled());
        // Completes "AGUAS DO VALE" from the cursor position left by the previous call, so this
        // single key must trigger the load.
        digita(f->cbNome_Fantasia, QStringLiteral("e"));
        QVERIFY(f->clienteExiste());
        QCOMPARE(f->eRazao_Social->text(), QStringLiteral("Águas do Vale Saneamento S.A."));
        QCOMPARE(f->cbSegmento_Mercado->currentText(), QStringLiteral("W-AP"));
        QCOMPARE(f->cbUf->currentText(), QStringLiteral("SP"));
        // Index 0 is "Sim" and 1 is "Não", as in the list checked above; -1 means no answer.
        QCOMPARE(f->rgInscrito->itemIndex(), 0);
        QVERIFY(f->btnExcluir->isEnabled());
        // One more key: a new name, every other field cleared.
        digita(f->cbNome_Fantasia, QStringLiteral("x"));
        QVERIFY(!f->clienteExiste());
        QCOMPARE(f->eRazao_Social->text(), QString());
        QCOMPARE(f->cbSegmento_Mercado->currentIndex(), -1);
        QCOMPARE(f->rgInscrito->itemIndex(), -1);
        QVERIFY(!f->btnExcluir->isEnabled());
        // Choosing from the list loads as typing does.
        escolhe(f->cbNome_Fantasia, QStringLiteral("PETROQUIMA"));
        QCOMPARE(f->cbSegmento_Mercado->currentText(), QStringLiteral("E-PQ"));
        f->btnCancelar->click();
        QCOMPARE(f->cbNome_Fantasia->currentText(), QString());
        QCOMPARE(f->eRazao_Social->text(), QString());
        // Looking up, choosing and cancelling are all silent, even when a name is unknown.
        QVERIFY(mensagens.isEmpty());
    }

    void gravacao_data() { teste::linhasBanco(); }
    void gravacao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        // The database already holds clients besides the two added by abreBanco(), so the counts
        // are compared with this starting value.
        const int antes = teste::conta("SELECT COUNT(*) FROM CLIENTES");

        // Empty trade name, then legal name, then segment: refused with the focus on the field.
        f->eRazao_Social->setText(QStringLiteral("Nova Ltda."));
        // Segment is empty here as well, yet one message comes: the checks stop at the first
        // missing field.
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.last().second, QStringLiteral("Nome fantasia obrigatório."));
        // The keys typed in the trade name look up an unknown client and clear the other fields,
        // the legal name set above among them. That is why the next refusal is about the legal
        // name, and why it is set again afterwards.
        digita(f->cbNome_Fantasia, QStringLiteral("nova"));
        f->btnGravar->click();
        QCOMPARE(mensagens.last().second, QStringLiteral("Razao social obrigatória."));
        QCOMPARE(f->focusWidget(), f->eRazao_Social);
        f->eRazao_Social->setText(QStringLiteral("Nova Indústria Ltda."));
        f->btnGravar->click();
        QCOMPARE(mensagens.last().second, QStringLiteral("Segmento de mercado obrigatório."));
        QCOMPARE(f->focusWidget(), f->cbSegmento_Mercado);
        // Three refusals gave three messages and wrote no row.
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CLIENTES"), antes);
        QCOMPARE(mensagens.size(), 3);

        // Saved without an answer to "Inscrito no Estado ?": "N".
        escolhe(f->cbSegmento_Mercado, QStringLiteral("O-RP"));
        escolhe(f->cbUf, QStringLiteral("RJ"));
        f->eMunicipio->setText(QStringLiteral("Niterói"));
        f->btnGravar->click();
        // Still the three refusals: a successful save says nothing. The name typed as "nova" is
        // stored in upper case, so the rows below are read as "NOVA".
        QCOMPARE(mensagens.size(), 3);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CLIENTES"), antes + 1);
        QCOMPARE(campo("INSCRITO_NO_ESTADO", "NOVA"), QStringLiteral("N"));
        QCOMPARE(campo("SEGMENTO_MERCADO", "NOVA"), QStringLiteral("O-RP"));
        QCOMPARE(campo("UF", "NOVA"), QStringLiteral("RJ"));
        QCOMPARE(campo("MUNICIPIO", "NOVA"), QStringLiteral("Niterói"));
        // After the save the form is empty again and the new name is already in its list, without
        // reopening the window.
        QCOMPARE(f->cbNome_Fantasia->currentText(), QString());
        QCOMPARE(f->eRazao_Social->text(), QString());
        QVERIFY(itensDe(f->cbNome_Fantasia).contains(QStringLiteral("NOVA")));

        // Update of the loaded client.
        escolhe(f->cbNome_Fantasia, QStringLiteral("NOVA"));
        // The "N" stored for the missing answer comes back as an explicit "Não".
        QCOMPARE(f->rgInscrito->itemIndex(), 1);
        f->rgInscrito->setItemIndex(0);
        f->eFone->setText(QStringLiteral("+55 21 2000-0000"));
        f->btnGravar->click();
        // The count stays at one more than at the start, so the second save updated the row
        // instead of adding one. The town, which was not touched, must survive the update.
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CLIENTES"), antes + 1);
        QCOMPARE(campo("INSCRITO_NO_ESTADO", "NOVA"), QStringLiteral("S"));
        QCOMPARE(campo("FONE", "NOVA"), QStringLiteral("+55 21 2000-0000"));
        QCOMPARE(campo("MUNICIPIO", "NOVA"), QStringLiteral("Niterói"));
        QCOMPARE(mensagens.size(), 3);
    }

    void exclusao_data() { teste::linhasBanco(); }
    void exclusao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = abreForm();
        escolhe(f->cbNome_Fantasia, QStringLiteral("VELHO"));

        // "Não" ends the delete.
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return false;
        });
        f->btnExcluir->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(mensagens.last().second, QStringLiteral("Confirma Exclusão ?"));
        QVERIFY(!f->pExclusao->isVisible());
        teste::gravaMensagens(mensagens);

        // Confirming does not delete at once: it opens the panel where the new owner of the
        // proposals is chosen.
        f->btnExcluir->click();
        QVERIFY(f->pExclusao->isVisible());
        QVERIFY(!itensDe(f->cbNewCliente).contains(QStringLiteral("VELHO")));
        QVERIFY(itensDe(f->cbNewCliente).contains(QStringLiteral("NOVO")));
        // Processing needs both a client and a contact; the button is checked after each choice
        // and comes on only with the second.
        QVERIFY(!f->btnProcessar->isEnabled());
        escolhe(f->cbNewCliente, QStringLiteral("NOVO"));
        // The department is shown with the name because Eva has two entries; the entry picked
        // decides the DEPTO written to the proposals.
        QCOMPARE(itensDe(f->cbNewContato),
                 QStringList({QStringLiteral("Eva Costa (OBRAS)"), QStringLiteral("Eva Costa (VENDAS)")}));
        QVERIFY(!f->btnProcessar->isEnabled());
        escolhe(f->cbNewContato, QStringLiteral("Eva Costa (VENDAS)"));
        QVERIFY(f->btnProcessar->isEnabled());
        f->btnProcessar->click();
        // The two confirmations, one refused and one accepted. The delete itself adds no message.
        QCOMPARE(mensagens.size(), 2);
        // Both versions of T9001 plus T9002 make 3 rows, each with client, contact and department
        // changed together.
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM PROPOSTA WHERE NOME_FANTASIA = 'NOVO' AND CONTATO = 'Eva Costa' "
                              "AND DEPTO = 'VENDAS' AND NUM_PROPOSTA IN ('T9001', 'T9002')"),
                 3);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = 'VELHO'"), 0);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = 'VELHO'"), 0);
        QVERIFY(!f->pExclusao->isVisible());
        QVERIFY(!itensDe(f->cbNome_Fantasia).contains(QStringLiteral("VELHO")));
        QCOMPARE(f->cbNewCliente->count(), 0);
        QVERIFY(!f->btnExcluir->isEnabled());
    }

    void exclusaoRecusada_data() { teste::linhasBanco(); }
    void exclusaoRecusada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // Makes the database refuse deletes on CLIENTES, so the failure comes from the table
        // itself after the form has accepted every choice.
        teste::recusa(*banco, QStringLiteral("CLIENTES"), QStringLiteral("DELETE"));
        auto f = abreForm();
        escolhe(f->cbNome_Fantasia, QStringLiteral("VELHO"));
        f->btnExcluir->click();
        escolhe(f->cbNewCliente, QStringLiteral("NOVO"));
        escolhe(f->cbNewContato, QStringLiteral("Eva Costa (OBRAS)"));
        f->btnProcessar->click();
        // The confirmation first, then the error.
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        // The user gets the table name and a readable reason; the raw text "gravacao recusada"
        // must not leak into the message.
        QVERIFY2(mensagens.last().second.startsWith(QStringLiteral("A tabela CLIENTES recusou a alteração")) &&
                     mensagens.last().second.contains(QString::fromUtf8("O banco de dados recusou esta operação")) &&
                     !mensagens.last().second.contains(QStringLiteral("gravacao recusada")),
                 qPrintable(mensagens.last().second));
        // The panel stays open, and the counts are those abreBanco() created: 3 proposals, 1
        // contact, 1 client. Hand-over and delete succeed or fail as one; a partial result would
        // leave proposals moved while their old client still exists.
        QVERIFY(f->pExclusao->isVisible());
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM PROPOSTA WHERE NOME_FANTASIA = 'VELHO'"), 3);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = 'VELHO'"), 1);
        QCOMPARE(teste::conta("SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = 'VELHO'"), 1);
    }

    void idiomasETela_data() { teste::linhasBanco(); }
    void idiomasETela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const teste::Tela1366 tela;
        vendas::abreCadClientes(&principal);
        QVERIFY(!principal.isEnabled());
        // The window opened this way deletes itself on closing, so a QPointer is used: it turns
        // null then instead of dangling.
        QPointer<TfCad_Clientes> f = teste::janelaVisivel<TfCad_Clientes>();
        QVERIFY(f);
        escolhe(f->cbNome_Fantasia, QStringLiteral("VELHO"));
        // The deletion panel is opened before measuring, so that its controls are included in the
        // screen and caption checks.
        f->btnExcluir->click();
        QVERIFY(f->pExclusao->isVisible());
        // An empty result means nothing falls outside the screen; the backend in the name keeps
        // the runs apart.
        const QString fora = teste::foraDaTela(f, QStringLiteral("cad_clientes_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        const teste::Dicionario dic = teste::dicionario(banco->db());
        QStringList semLinha;
        // The language changes while the window is open. semLinha gathers over both passes and is
        // checked once after them; the loop ends on language 2, so the captions compared next are
        // the English ones.
        for (int idioma : {1, 2}) {
            sessao().Idioma_Sistema = quint8(idioma);
            const QStringList erradas = teste::legendasErradas({f.data()}, dic, idioma, semLinha);
            QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QLatin1Char('\n'))));
        }
        QVERIFY2(semLinha.isEmpty(), qPrintable(semLinha.join(QLatin1Char('\n'))));
        QCOMPARE(f->windowTitle(), QStringLiteral("Client Register"));
        QCOMPARE(f->pExclusao->title(), QStringLiteral("Client Deletion"));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("cad_clientes_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;

        f->btnSair->click();
        // Deletion on close is only posted as an event, and no event loop runs here to deliver it.
        // Without this call the pointer would still be set and the next check would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TstCadClientes)
#include "tst_cad_clientes.moc"
