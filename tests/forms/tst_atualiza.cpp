// The status update form: the proposals of a division ("Em aberto" only issued ones), a partial win
// typed as a user does and saved, the loaded split and reason of each status, the refusals, the role
// rule on the list, and the window on a 1366 x 768 screen; SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Status.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"
#include "vendas/Atualiza.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using vendas::TfAtualiza;

namespace {

// Characters 4 and 5 of a number hold the division, so "912SE00077" belongs to "SE". This is the
// one proposal that abre() inserts as issued, and most tests load and change it.
const QString kNumero = QStringLiteral("912SE00077");

// Every row starts with the same figures whatever its status: total 100000, open 100000, won 0, 10
// pumps, 1500 in spares and the comment "Enviada.". The amounts the tests expect are worked out
// from these, so changing one here changes the results below.
void proposta(const QSqlDatabase& d, const QString& numero, const QString& status, const QString& coordenador,
              const QString& motivo = {})
{
    // The bound values follow the column order, reason before coordinator, which is the reverse of
    // this function's parameters.
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, MOTIVO_PERDA_CANCELAMENTO, COD_COORDENADOR, "
             "COD_ORCAMENTISTA, MOEDA, COMENTARIOS_PROPOSTA, VALOR_TOTAL_PROPOSTA, VALOR_ABERTO, VALOR_GANHO, "
             "QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, QTD_BOMBAS_GANHO, VALOR_TOTAL_SOBRESSALENTES) "
             "VALUES (?, '0', ?, ?, ?, '1011', 'US$', 'Enviada.', 100000, 100000, 0, 10, 10, 0, 1500)",
             {numero, status, motivo, coordenador});
}

} // namespace

// Each test opens its own database and form through abre(), acts on the widgets as a user would,
// then checks both the widgets and the stored row. A test with a _data slot runs once per row of
// that slot, for most of them once per database backend.
class TstAtualiza : public QObject {
    Q_OBJECT
    teste::Tela1366 tela; // windows sized for a 1366 x 768 screen
    // Outlives the form: the form is a local of the test and goes when the test returns, early
    // failures included, and only then does cleanup() drop the database.
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // The rows go in before the form is built and shown, so it can read them from its first query.
    // They cover three statuses and two coordinators: EM and GT under "101", RE under "102". Only
    // the GT row carries a reason, "99".
    teste::FormAberto<TfAtualiza> abre(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        proposta(banco->db(), kNumero, "EM", "101");
        proposta(banco->db(), "912SE00078", "GT", "101", "99");
        proposta(banco->db(), "912SE00079", "RE", "102");
        teste::FormAberto<TfAtualiza> f(new TfAtualiza);
        f->show();
        return f;
    }

    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the helper emits it
    // to reach whatever listens to that signal. The text must match a whole item, such as
    // "912SE00077 / 0". It returns void because QVERIFY2 leaves the function with a plain return.
    static void escolhe(QComboBox* cb, const QString& texto)
    {
        const int i = cb->findText(texto);
        QVERIFY2(i >= 0, qPrintable(texto));
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }

    // Key clicks go through the field as real typing, one character at a time, so the form also
    // sees the empty and half-typed values. setText would skip any validator and the textEdited
    // signal.
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->clear();
        QTest::keyClicks(e, texto);
    }

    static QStringList itens(const QComboBox* cb)
    {
        QStringList l;
        for (int i = 0; i < cb->count(); ++i)
            l << cb->itemText(i);
        return l;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    // Runs before each test and each data row, so a login made inside one test, such as the
    // coordinator "lucia", does not carry over to the next.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }
    // Qt Test calls this after a failed test too, so a test that stops halfway in another language
    // still leaves 0 for the next one.
    void cleanup()
    {
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    // Qt Test pairs this slot with the test by its name plus "_data"; its rows must supply the
    // "backend" column that the test fetches.
    void emAbertoSoEmitidasDaDivisao_data() { teste::linhasBanco(); }
    void emAbertoSoEmitidasDaDivisao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend);
        QVERIFY(itens(f->cbDiv_Vendas).contains("SE"));
        // Three inserted proposals share the division, yet it must be listed once.
        QCOMPARE(itens(f->cbDiv_Vendas).count("SE"), 1);
        f->cbDiv_Vendas->setEditText("SE");
        const QStringList emAberto = itens(f->cbNum_Proposta);
        QVERIFY(emAberto.contains(kNumero + " / 0"));
        QVERIFY(!emAberto.contains("912SE00078 / 0"));
        QVERIFY(!emAberto.contains("912SE00079 / 0"));
        // Checks every listed item against the database, not just the three inserted rows. For
        // "912SE00077 / 0", mid(3, 2) gives "SE", and the key parsed back from the text must find
        // a row with status EM.
        for (const QString& t : emAberto) {
            QCOMPARE(t.mid(3, 2), QStringLiteral("SE"));
            const auto c = propostas::chaveDoTexto(t);
            QCOMPARE(db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                {c->numero, c->versao})
                         .toString(),
                     QStringLiteral("EM"));
        }
        // Changing the selection alone must refill the list, without the division being typed
        // again; the registered proposal then appears.
        f->rgSelecao->setItemIndex(1);
        QVERIFY(itens(f->cbNum_Proposta).contains("912SE00079 / 0"));
        // A coordinator sees his own proposals only.
        teste::entraComo({QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("102")});
        // The field already holds "SE", and setting the same text again signals no change in Qt.
        // Passing through "S" makes the second call a real change, so the list is read again for
        // the new user.
        f->cbDiv_Vendas->setEditText("S");
        f->cbDiv_Vendas->setEditText("SE");
        QVERIFY(itens(f->cbNum_Proposta).contains("912SE00079 / 0"));
        QVERIFY(!itens(f->cbNum_Proposta).contains(kNumero + " / 0"));
        // Comparing with an empty string, rather than testing a flag, puts the returned text in
        // the failure output.
        QCOMPARE(teste::foraDaTela(f.get(), QStringLiteral("atualiza_") + QString::fromStdString(backend)), QString());
    }

    void ganhaParcialDigitadaEGravada_data() { teste::linhasBanco(); }
    void ganhaParcialDigitadaEGravada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend);
        f->cbDiv_Vendas->setEditText("SE");
        escolhe(f->cbNum_Proposta, kNumero + " / 0");
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("0"));
        QCOMPARE(f->cbStatus->currentText(), QStringLiteral("EM - Emitida"));
        QCOMPARE(f->Label11->text(), QStringLiteral("Valores em =>  US$"));
        QCOMPARE(f->eVlTo->text(), QStringLiteral("100000,00"));
        QCOMPARE(f->eVlAb->text(), QStringLiteral("100000,00"));
        QCOMPARE(f->eVlSobress->text(), QStringLiteral("1500,00"));
        // An issued proposal has neither a reason nor a won part, so both stay locked until the
        // status changes.
        QVERIFY(!f->cbMotivo->isEnabled());
        QVERIFY(!f->eVlGa->isEnabled());

        escolhe(f->cbStatus, "GP - Ganha Parcial");
        QVERIFY(f->eVlGa->isEnabled());
        // Choosing GP empties the open part. With nothing won yet, the lost part takes the whole
        // total: 100000 - 0 = 100000.
        QCOMPARE(f->eVlAb->text(), QStringLiteral("0,00"));
        QCOMPARE(f->eVlPe->text(), QStringLiteral("100000,00"));
        QCOMPARE(f->cbMotivo->count(), 5);
        // No reason is preselected, which is what lets the save below be refused for lack of one.
        QCOMPARE(f->cbMotivo->currentIndex(), -1);
        digita(f->eVlGa, "30000,00");
        digita(f->eQtGa, "4");
        // The lost part is the total less the won part, for money and pumps alike: 100000 - 30000
        // = 70000 and 10 - 4 = 6.
        QCOMPARE(f->eVlPe->text(), QStringLiteral("70000,00"));
        QCOMPARE(f->eQtPe->text(), QStringLiteral("6"));
        // What is typed is kept as typed and read by the one reader: a thousands point is one.
        digita(f->eVlGa, "30.000,00");
        QCOMPARE(f->eVlGa->text(), QStringLiteral("30.000,00"));
        QCOMPARE(f->eVlPe->text(), QStringLiteral("70000,00"));

        // Without a reason nothing is written.
        f->mComent->setPlainText(QStringLiteral("Parte com a concorrência"));
        f->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"É necessário informar o Motivo."});
        // A widget has focus only while its window is active, and some test platforms never
        // activate it, so focus is required only when the window is active.
        QVERIFY(f->cbMotivo->hasFocus() || !f->isActiveWindow());
        QCOMPARE(db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}).toString(),
                 QStringLiteral("EM"));
        mensagens.clear();

        f->cbMotivo->setCurrentIndex(0);
        f->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        const auto r = db::first(banco->db(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero});
        QCOMPARE(db::text(r, "STATUS"), QStringLiteral("GP"));
        // The first item of the GP list is stored by its code alone, "02", without the
        // description.
        QCOMPARE(db::text(r, "MOTIVO_PERDA_CANCELAMENTO"), QStringLiteral("02"));
        QCOMPARE(r->value("VALOR_PERDIDO").toDouble(), 70000.0);
        QCOMPARE(r->value("VALOR_GANHO").toDouble(), 30000.0);
        QCOMPARE(r->value("QTD_BOMBAS_PERDIDO").toDouble(), 6.0);
        QCOMPARE(r->value("VALOR_DESCONTO").toDouble(), 200000.0);
        // The new comment is added to the old one, not put in its place: the old text, a line
        // break, " / ", the new text and a closing line break.
        QCOMPARE(db::text(r, "COMENTARIOS_PROPOSTA"), QStringLiteral("Enviada.\n / Parte com a concorrência\n"));
        // The fields are cleared: the proposal is chosen again before another change.
        QCOMPARE(f->eVlTo->text(), QStringLiteral("0,00"));
        QCOMPARE(f->cbStatus->currentIndex(), -1);
        // A successful save leaves no proposal loaded; a refused one, as above, keeps it so the
        // user can correct and save again.
        QVERIFY(!f->propostaCarregada());
    }

    // "Valor Total" keeps what is typed and reads it as the interface writes numbers: "1200.50" is no
    // total in Portuguese (refused by name, nothing written, never 120050), "1.200,50" is 1200,50;
    // a sign or an exponent is refused by name too. In English "1,200.50" is the same total.
    void valorTotalLidoComoDigitado_data() { teste::linhasBanco(); }
    void valorTotalLidoComoDigitado()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend);
        f->cbDiv_Vendas->setEditText("SE");
        escolhe(f->cbNum_Proposta, kNumero + " / 0");
        escolhe(f->cbStatus, "GT - Ganha Total");
        // The reason is chosen before the loop so that the total is the only thing left to refuse.
        // The refused saves leave the proposal loaded, so each round goes on with the same form.
        f->cbMotivo->setCurrentIndex(0);
        for (const char* recusado : {"1200.50", "-3", "1e3", "1.5"}) {
            mensagens.clear();
            digita(f->eVlTo, QString::fromLatin1(recusado));
            // The refused text must still be in the field unaltered; a field that silently dropped
            // the sign or the point would fail here.
            QCOMPARE(f->eVlTo->text(), QString::fromLatin1(recusado));
            f->btnGravar->click();
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens[0].second.contains("\"Valor Total\"") &&
                         mensagens[0].second.contains(QStringLiteral("\"%1\"").arg(QLatin1String(recusado))),
                     qPrintable(mensagens[0].second));
            QCOMPARE(db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}).toString(),
                     QStringLiteral("EM"));
        }
        mensagens.clear();
        digita(f->eVlTo, "1.200,50");
        // The total keeps its thousands point as typed, while the derived field is written in the
        // form's own format, without one.
        QCOMPARE(f->eVlGa->text(), QStringLiteral("1200,50")); // the won part follows the total
        f->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(db::scalar(banco->db(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero})
                     .toDouble(),
                 1200.5);
    }

    void valoresNegativosNaoGravam_data() { teste::linhasBanco(); }
    void valoresNegativosNaoGravam()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend);
        f->cbDiv_Vendas->setEditText("SE");
        escolhe(f->cbNum_Proposta, kNumero + " / 0");
        escolhe(f->cbStatus, "GP - Ganha Parcial");
        digita(f->eVlGa, "120000");
        // Winning 120000 of 100000 leaves -20000 lost. The form shows the negative figure while
        // typing goes on and refuses it only on saving.
        QCOMPARE(f->eVlPe->text(), QStringLiteral("-20000,00"));
        // With a reason chosen, the refusal can come only from the values.
        f->cbMotivo->setCurrentIndex(1);
        f->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Erro nos valores."});
        QCOMPARE(db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}).toString(),
                 QStringLiteral("EM"));
        // An emptied figure is no number: refused with a message, nothing written.
        mensagens.clear();
        // With 1 won of 100000 the split is valid again, so the emptied total is what the next
        // save must refuse.
        digita(f->eVlGa, "1");
        f->eVlTo->clear();
        f->btnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}).toString(),
                 QStringLiteral("EM"));
    }

    void cargaDeCadaStatus_data() { teste::linhasBanco(); }
    void cargaDeCadaStatus()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        auto f = abre(backend);
        // The GT and RE proposals are not in the "Em aberto" list, so the selection must change
        // before they can be chosen.
        f->rgSelecao->setItemIndex(1);
        f->cbDiv_Vendas->setEditText("SE");
        // Won in total with reason "99": the reason shown, the won part follows the total.
        escolhe(f->cbNum_Proposta, "912SE00078 / 0");
        QCOMPARE(f->cbStatus->currentText(), QStringLiteral("GT - Ganha Total"));
        QCOMPARE(f->cbMotivo->currentText(), QStringLiteral("99 - Ganha Total."));
        // The row stores 0 won and 10 pumps in all, so 100000,00 and 10 here come from the totals,
        // not from the stored won columns.
        QCOMPARE(f->eVlGa->text(), QStringLiteral("100000,00"));
        QCOMPARE(f->eQtGa->text(), QStringLiteral("10"));
        // Registered: no reason.
        escolhe(f->cbNum_Proposta, "912SE00079 / 0");
        QCOMPARE(f->cbStatus->currentText(), QStringLiteral("RE - Registrada"));
        // The reasons of the GT proposal loaded just before must be gone, not merely unselected.
        QCOMPARE(f->cbMotivo->count(), 0);
        QCOMPARE(f->cbMotivo->currentIndex(), -1);
        // Declined: every figure zero and none typed.
        escolhe(f->cbStatus, "DE - Declinada");
        for (QLineEdit* e : {f->eQtTo, f->eQtGa, f->eQtAb, f->eQtCa, f->eQtPe}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(!e->isEnabled());
        }
        for (QLineEdit* e : {f->eVlTo, f->eVlGa, f->eVlAb, f->eVlCa, f->eVlPe}) {
            QCOMPARE(e->text(), QStringLiteral("0,00"));
            QVERIFY(!e->isEnabled());
        }
        QCOMPARE(f->cbMotivo->count(), 2);
        f->cbMotivo->setCurrentIndex(0);
        f->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        const auto r = db::first(banco->db(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = '912SE00079'");
        QCOMPARE(db::text(r, "STATUS"), QStringLiteral("DE"));
        QCOMPARE(db::text(r, "MOTIVO_PERDA_CANCELAMENTO"), QStringLiteral("00"));
        // Declining overwrites the stored total of 100000 with zero.
        QCOMPARE(r->value("VALOR_TOTAL_PROPOSTA").toDouble(), 0.0);
        // With no new comment typed, the old text gains only the line break, without the " / "
        // separator.
        QCOMPARE(db::text(r, "COMENTARIOS_PROPOSTA"), QStringLiteral("Enviada.\n"));
        // Cancel clears the fields, the chosen proposal too: the list shows none.
        escolhe(f->cbNum_Proposta, kNumero + " / 0");
        // Confirms that a proposal is chosen first, so the empty fields below are the work of
        // Cancel.
        QCOMPARE(f->cbNum_Proposta->currentText(), kNumero + " / 0");
        f->btnCancelar->click();
        QCOMPARE(f->eVlTo->text(), QStringLiteral("0,00"));
        QVERIFY(f->mComent_Ant->toPlainText().isEmpty());
        QCOMPARE(f->cbNum_Proposta->currentIndex(), -1);
        QCOMPARE(f->cbNum_Proposta->currentText(), QString());
        QVERIFY(f->eVersao_Proposta->text().isEmpty());
    }

    // "Em aberto" with no issued proposal within the user's reach: the list says why whole, in each
    // language, on a window at its smallest width (the row has the room beside the version).
    void motivoDaListaVaziaInteiro_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("pt") << 0;
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    void motivoDaListaVaziaInteiro()
    {
        QFETCH(int, idioma);
        sessao().Idioma_Sistema = idioma; // back to 0 in cleanup
        auto f = abre("sqlite");
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->resize(f->minimumSizeHint());
        // A shown window may take its new size only after the window system answers, so the width
        // is polled rather than read once.
        QTRY_COMPARE(f->width(), f->minimumSizeHint().width());
        // No inserted proposal belongs to coordinator "999", so the list comes out empty although
        // "SE" has an issued one.
        teste::entraComo({QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("999")});
        sessao().Idioma_Sistema = idioma;
        f->cbDiv_Vendas->setFocus();
        QTest::keyClicks(f->cbDiv_Vendas, "SE");
        QCOMPARE(f->cbNum_Proposta->count(), 0);
        const QString motivo = f->cbNum_Proposta->toolTip();
        QVERIFY2(motivo.contains(QStringLiteral("\"EM\"")), qPrintable(motivo));
        // Both sides are booleans: the Portuguese opening must be present for language 0 and
        // absent for the other two.
        QCOMPARE(motivo.startsWith(QStringLiteral("Nenhuma proposta emitida")), idioma == 0);
        // The tooltip holds the full reason, so equality shows that the placeholder was not
        // shortened to fit.
        QTRY_COMPARE(f->cbNum_Proposta->placeholderText(), motivo);
        // The window kept its width: the reason took the row's room.
        QCOMPARE(f->width(), f->minimumSizeHint().width());
        f->rgSelecao->setItemIndex(1);
        QTRY_COMPARE(f->cbNum_Proposta->placeholderText(), f->cbNum_Proposta->toolTip());
        QCOMPARE(teste::foraDaTela(f.get(), QStringLiteral("atualiza_vazia_") + QString::number(idioma)), QString());
    }

    void traduzidoEmIngles_data() { teste::linhasBanco(); }
    void traduzidoEmIngles()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // The language is set only while the form is built, then put back to 0, so the English
        // texts checked next must have been fixed at construction.
        sessao().Idioma_Sistema = 2;
        auto f = abre(backend);
        sessao().Idioma_Sistema = 0;
        QCOMPARE(f->btnGravar->text(), QStringLiteral("&Save"));
        QCOMPARE(f->rgSelecao->title(), QStringLiteral("Selection"));
        // The status and reason lists speak the form's language; each item keeps its code.
        QStringList status;
        for (int i = 0; i < f->cbStatus->count(); ++i)
            status << f->cbStatus->itemText(i);
        QCOMPARE(status, (QStringList{"DE - Declined", "RE - Registered", "EM - Issued", "GT - Won in Full", "GP - Won in Part",
                                      "PE - Lost", "CA - Cancelled"}));
        // The reasons are filled when a status is chosen, so the language is set again around that
        // step. Index 4 is "GP", fifth in the list checked above, with the same five reasons as in
        // Portuguese.
        sessao().Idioma_Sistema = 2;
        f->cbStatus->setCurrentIndex(4);
        emit f->cbStatus->activated(4);
        sessao().Idioma_Sistema = 0;
        QCOMPARE(f->cbMotivo->count(), 5);
        QCOMPARE(f->cbMotivo->itemText(0), QStringLiteral("02 - Part lost on price."));
        teste::foraDaTela(f.get(), QStringLiteral("atualiza_en_") + QString::fromStdString(backend));
    }
};

// Creates the QApplication before the test object, which matters because its members deal with
// windows. The .moc include that follows is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TstAtualiza)
#include "tst_atualiza.moc"
