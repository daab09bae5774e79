// The revision form: the list by role, "Pesquisar", "&Revisão" only for an issued proposal, the
// reason asked for, the revision into the next version, and a refusal when the role no longer
// reaches the proposal; on SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Tabelas.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "vendas/Listas.h"
#include "vendas/Revisao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using propostas::Chave;
using vendas::TfRevisao;

namespace {

// The last field is the coordinator code. It matches COD_COORDENADOR in PROPOSTA: the demo
// proposal is reached by 101, and setting that column to '102' takes it away from this user.
const propostas::Autor kCoord101{QStringLiteral("coord101"), QStringLiteral("C"), QStringLiteral("101")};
const propostas::Autor kCoord102{QStringLiteral("coord102"), QStringLiteral("C"), QStringLiteral("102")};

// Finds the demo proposal by the start of its comment, so no test depends on the number or version
// it was stored under. The % lets the stored comment go on after the prefix. With no matching row
// the key comes back empty, which shows up as an empty numero.
Chave demoCompleta(const QSqlDatabase& d)
{
    const auto r = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                             {QStringLiteral("Proposta de demonstração da revisão e da cópia de itens%")});
    return r ? Chave{r->value(0).toString(), r->value(1).toString()} : Chave{};
}

QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Adds up the rows stored under one number and version over the tables listed by
// tabelasProposta(). The table name is formatted into the statement because SQL cannot bind an
// identifier; the key is bound. Tests compare the total before and after an action, so a refusal
// must leave it equal and a revision must carry it whole to the new key.
int linhasTodas(const QSqlDatabase& d, const Chave& c)
{
    int n = 0;
    for (const QString& t : propostas::tabelasProposta())
        n += teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t),
                          {c.numero, c.versao});
    return n;
}

} // namespace

// Each test builds its own database, signs a user in and drives a real form through its widgets.
// The messages the form raises land in mensagens, where the test reads and clears them. A form is
// local to its test, so it is gone before cleanup() drops the database under it.
class TstRevisao : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Each entry is a pair: first is the kind of message, second its text. Size checks count
    // everything since the last clear(), so a test clears between steps.
    teste::Mensagens mensagens;

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    // Qt Test runs this after each data row, also when a check failed and left the test early, so
    // the next backend starts with no database and no messages.
    void cleanup()
    {
        banco.reset();
        mensagens.clear();
    }

    // Supplies the "backend" column that QFETCH reads, so the test body runs once per database
    // row.
    void revisaComoAdministrador_data() { teste::linhasBanco(); }
    void revisaComoAdministrador()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        QVERIFY(!demo.numero.isEmpty());
        // The total before anything happens; it serves twice, unchanged after the refusal and
        // found again under the new version.
        const int linhas = linhasTodas(d, demo);
        teste::entraComo(teste::kAdministrador);

        teste::Tela1366 tela;
        TfRevisao f;
        // The form is on the stack. With this attribute on, closing it would make Qt delete an
        // object that was not allocated with new.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(itens(f.cbNum_Proposta).contains(propostas::textoChave(demo)));
        // Nothing is chosen in advance, which is what makes the next click a search without a
        // proposal.
        QCOMPARE(f.cbNum_Proposta->currentIndex(), -1);
        QVERIFY(!f.BitBtn2->isEnabled());

        // "Pesquisar" with nothing chosen says why nothing is shown.
        f.btnPesquisar->click();
        QCOMPARE(mensagens.size(), 1);
        mensagens.clear();

        teste::escolhe(f.cbNum_Proposta, propostas::textoChave(demo));
        f.btnPesquisar->click();
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(f.eVersao_Proposta->text(), demo.versao);
        QCOMPARE(f.eStatus->text(), QStringLiteral("EM"));
        QCOMPARE(f.eNome_Fantasia->text(), QStringLiteral("AGUAS DO VALE"));
        // The due date is relative to the day of the run: on 10/03 the form must show 28/03 of the
        // same year.
        QCOMPARE(f.eData_Vencimento->text(), relogio::hoje().addDays(18).toString("dd/MM/yyyy"));
        QCOMPARE(f.DBGrid1->rowCount(), 6);
        QVERIFY(f.DBGrid1->isEnabled());
        QVERIFY(f.BitBtn2->isEnabled());
        QCOMPARE(f.lblSemRevisao->text(), QString()); // an issued version: nothing to explain
        QVERIFY(!f.Tempo->isVisible());
        // Returns a description of what does not fit the screen, empty when all of it fits, so the
        // text doubles as the failure message.
        const QString fora = teste::foraDaTela(&f, QStringLiteral("revisao"));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // Without a reason nothing is revised.
        f.BitBtn2->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.at(0).second.contains(QStringLiteral("Informe o motivo da Revisão!")));
        // The refusal came before any write: the old version still has all its rows.
        QCOMPARE(linhasTodas(d, demo), linhas);
        mensagens.clear();

        f.Memo2->setPlainText(QStringLiteral("Cliente alterou a vazão"));
        f.BitBtn2->click();
        // The revision says what it made.
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("A proposta %1 foi revisada: a revisão %2 passou a ser a revisão 1, "
                                            "registrada (status \"RE\"), sem data de emissão.")
                                 .arg(demo.numero, demo.versao)});
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Informacao);
        const Chave nova{demo.numero, QStringLiteral("1")};
        // The rows move, they are not copied. A table left out of the revision would leave rows
        // under the old key and make the new total too small.
        QCOMPARE(linhasTodas(d, demo), 0);
        QCOMPARE(linhasTodas(d, nova), linhas);
        // The reason is used up, so it cannot slip into a later revision.
        QCOMPARE(f.Memo2->toPlainText(), QString());
        QVERIFY(!f.Tempo->isVisible());
        // The new version, registered, is on screen: it cannot be revised again.
        QCOMPARE(f.cbNum_Proposta->currentText(), propostas::textoChave(nova));
        QCOMPARE(f.eStatus->text(), QStringLiteral("RE"));
        QVERIFY(!f.BitBtn2->isEnabled());
        QVERIFY(!itens(f.cbNum_Proposta).contains(propostas::textoChave(demo)));
        // The stamp names who revised it and, apart, why.
        QVERIFY(f.Memo1->toPlainText().endsWith(QStringLiteral("=> Proposta Revisada em %1 por %2. Motivo: Cliente alterou a vazão\n")
                                                    .arg(relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")),
                                                         sessao().Usuario_Logado)));
    }

    void recusaComoCoordenador_data() { teste::linhasBanco(); }
    void recusaComoCoordenador()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        const int linhas = linhasTodas(d, demo);

        // Another coordinator's proposal is not offered.
        teste::entraComo(kCoord102);
        {
            // This form lives in its own block so that it is destroyed before the other
            // coordinator signs in; the list it offers belongs to the user signed in when it was
            // made.
            TfRevisao f;
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            QVERIFY(!itens(f.cbNum_Proposta).contains(propostas::textoChave(demo)));
        }

        // Loaded by its coordinator, then handed to another one before "&Revisão": refused, nothing
        // changed.
        teste::entraComo(kCoord101);
        TfRevisao f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta, propostas::textoChave(demo));
        f.btnPesquisar->click();
        QVERIFY(f.BitBtn2->isEnabled());
        // Changes the owner directly in the database, behind the open form. The button stays
        // enabled on what was loaded, so the refusal has to come from a fresh check made at the
        // click.
        db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '102' WHERE NUM_PROPOSTA = ?", {demo.numero});
        f.Memo2->setPlainText(QStringLiteral("Motivo"));
        f.BitBtn2->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens.at(0).second.contains(demo.numero));
        QCOMPARE(linhasTodas(d, demo), linhas);
        // Nothing was written under the next version either, so the refusal leaves no half-made
        // revision.
        QCOMPARE(linhasTodas(d, {demo.numero, QStringLiteral("1")}), 0);
        QVERIFY(!f.Tempo->isVisible());
    }

    void registradaNaoERevisada_data() { teste::linhasBanco(); }
    void registradaNaoERevisada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        // Done before the form is built, so the form loads the proposal as already registered.
        db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {demo.numero});
        teste::entraComo(teste::kAdministrador);
        TfRevisao f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta, propostas::textoChave(demo));
        f.btnPesquisar->click();
        QCOMPARE(f.eStatus->text(), QStringLiteral("RE"));
        QVERIFY(!f.BitBtn2->isEnabled());
        // The greyed button is explained: which status can be revised, and this one's.
        QCOMPARE(f.lblSemRevisao->text(),
                 QStringLiteral("Só uma proposta emitida (status \"EM\") pode ser revisada; a proposta %1 revisão %2 "
                                "está no status \"RE\".")
                     .arg(demo.numero, demo.versao));
        QVERIFY(mensagens.isEmpty());
        // Choosing another entry empties the display.
        f.cbNum_Proposta->setCurrentIndex(f.cbNum_Proposta->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(f.eStatus->text(), QString());
        QCOMPARE(f.lblSemRevisao->text(), QString());
        QCOMPARE(f.DBGrid1->rowCount(), 0);
    }

    void emIngles_data() { teste::linhasBanco(); }
    void emIngles()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const Chave demo = demoCompleta(banco->db());
        teste::entraComo(teste::kAdministrador);
        // Set after signing in and before the form is built, so title, captions and messages come
        // out in English.
        sessao().Idioma_Sistema = 2;
        TfRevisao f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Proposal Revision"));
        QCOMPARE(f.BitBtn2->text(), QStringLiteral("&Revise"));
        QCOMPARE(f.btnPesquisar->text(), QStringLiteral("Search"));
        teste::escolhe(f.cbNum_Proposta, propostas::textoChave(demo));
        f.btnPesquisar->click();
        f.BitBtn2->click();
        // Exactly one message: the search before it succeeded silently, so this is the missing
        // reason.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.at(0).second, QStringLiteral("Enter the reason for the Revision!"));
        mensagens.clear();
        f.Memo2->setPlainText(QStringLiteral("New flow"));
        f.BitBtn2->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("Proposal %1 was revised: revision %2 became revision 1, registered "
                                            "(status \"RE\"), without an issue date.")
                                 .arg(demo.numero, demo.versao)});
        sessao().Idioma_Sistema = 0;
    }
};

// Supplies main() with the application object widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstRevisao)
#include "tst_revisao.moc"
