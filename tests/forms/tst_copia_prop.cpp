// The copy of proposal items: both lists by role, "Copiar" only with both proposals chosen, the
// warning about the destination's lines, the question first, and the copy; on SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Tabelas.h"
#include "proposals/Versoes.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "vendas/CopiaProp.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using propostas::Chave;
using vendas::TfCopiaProp;

namespace {

// Coordinator code 102 for listasPeloCargo. criaDestino files its proposal under COD_COORDENADOR
// '101', so for this user the destination belongs to another coordinator.
const propostas::Autor kCoord102{QStringLiteral("coord102"), QStringLiteral("C"), QStringLiteral("102")};
// Key of the proposal criaDestino inserts. The tests pick it through textoChave and count its rows
// by it, so number and version have to stay the same in both places.
const Chave kDestino{QStringLiteral("409SE99901"), QStringLiteral("0")};

// Finds the demo proposal by the beginning of its comment: the trailing % lets the stored text go
// on after these words. When no row matches, the key comes back with an empty number, which
// copiaOsItens checks before going on, since counts made with an empty key would compare nothing.
Chave demoCompleta(const QSqlDatabase& d)
{
    const auto r = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                             {QStringLiteral("Proposta de demonstração da revisão e da cópia de itens%")});
    return r ? Chave{r->value(0).toString(), r->value(1).toString()} : Chave{};
}

// The texts are gathered in list order, so that a test can ask with contains() for one exact entry
// or walk through them all.
QStringList itens(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// A registered destination of two lines of its own, ten items announced.
void criaDestino(const QSqlDatabase& d)
{
    // The announced quantity, 10, differs on purpose from the two lines inserted below:
    // lblQtd_Dest is expected to show the 10, while the warning has to count the 2. No currency is
    // given here, so a test that wants the copy accepted sets MOEDA to the origin's afterwards.
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, "
             "QUANTIDADE_ITENS, NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE) VALUES (?, ?, 'RE', '101', '1011', 10, "
             "'AGUAS DO VALE', 'DESTINO-1')",
             {kDestino.numero, kDestino.versao});
    // The tag 'ANTIGA' marks the destination's own lines. After a copy, a count of that tag tells
    // whether they were replaced or merely joined by the new ones.
    for (int linha : {1, 2})
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                 "TIPO_LINHA_PROPOSTA, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, TAG) VALUES (?, ?, ?, 'H', 'B', 1, 100, 'ANTIGA')",
                 {kDestino.numero, kDestino.versao, linha});
}

// The line under the destination shows its whole text: wrapped within the form, as tall as the
// text needs at its width, inside the window.
bool lidaInteira(TfCopiaProp& f)
{
    // A changed text only posts a request for a new layout. Activating the layout and then
    // processing the events brings the label to its final geometry; measured earlier, it would
    // still have the size of the former text.
    if (f.layout())
        f.layout()->activate();
    QCoreApplication::processEvents();
    const QLabel* l = f.lblAtencao;
    // The label's corner is mapped into the form's coordinates, because its own position is
    // relative to its direct parent and could not be compared with f.rect().
    const QRect r(l->mapTo(&f, QPoint(0, 0)), l->size());
    // Three conditions together: the text may wrap, the label is at least as tall as the wrapped
    // text needs at the present width, and the whole rectangle lies inside the form. A label tall
    // enough but pushed past the lower edge still fails.
    return l->wordWrap() && l->height() >= l->heightForWidth(l->width()) && f.rect().contains(r);
}

// With VORTIGA_CAPTURAS set, the form as it stands is saved there as `nome`.png.
void captura(QWidget& f, const QString& nome)
{
    // An unset variable reads as an empty string, so an ordinary run writes no pictures.
    const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
    if (!pasta.isEmpty() && QDir().mkpath(pasta))
        f.grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}

// Rows of one table that belong to one proposal version. A table name cannot be bound as a
// parameter, so it is put into the text with arg(), while the key's two parts are bound; the
// callers pass names from tabelasItens() or literals.
int conta(const QSqlDatabase& d, const QString& tabela, const Chave& c)
{
    return teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                        {c.numero, c.versao});
}

} // namespace

// Each test builds its own database, arranges the rows, logs a user in and only then builds the
// form, because the form's lists depend on who is logged in. The form and the QSqlDatabase are
// locals of the test, the database behind them is a member, so the form is gone before cleanup
// drops the database.
class TstCopiaProp : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // What the program tells or asks the user, in order, as pairs of type and text. The handlers
    // installed by the tests append to it, and the tests count its entries to show that nothing
    // else was said.
    teste::Mensagens mensagens;

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void cleanup()
    {
        // Runs after the test function has returned, even when a check ended it early, so the next
        // data row starts with no database of the former one.
        banco.reset();
        // Emptied here because the tests compare the exact number of messages, starting from zero.
        mensagens.clear();
    }

    void copiaOsItens_data() { teste::linhasBanco(); }
    void copiaOsItens()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        // Stops at once when the demo data lacks the proposal: with an empty key the currency
        // update and the comparisons below would have no origin to work on.
        QVERIFY(!demo.numero.isEmpty());
        criaDestino(d);
        // Priced in the origin's currency: a copy between currencies is refused.
        db::exec(d,
                 "UPDATE PROPOSTA SET MOEDA = (SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?) "
                 "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {demo.numero, demo.versao, kDestino.numero, kDestino.versao});
        teste::entraComo(teste::kAdministrador);

        // Declared before the form, hence destroyed after it: the simulated screen stays in force
        // for as long as the form exists.
        teste::Tela1366 tela;
        TfCopiaProp f;
        // The form lives on the stack, so closing it must not delete it; a delete on close would
        // free memory that was never allocated on the heap.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(!f.btnCopia->isEnabled());
        QVERIFY(!f.btnOk->isVisible());
        QVERIFY(itens(f.cbNum_Proposta_Orig).contains(propostas::textoChave(demo)));
        // The destination list stays empty until an origin is chosen, because what it offers
        // depends on the origin.
        QCOMPARE(f.cbNum_Proposta_Dest->count(), 0);

        // Choosing the origin has two effects checked below: its revision, reference and quantity
        // appear, and the destination list is filled.
        teste::escolhe(f.cbNum_Proposta_Orig, propostas::textoChave(demo));
        QCOMPARE(f.lblRev_Orig->text(), demo.versao);
        QCOMPARE(f.lblRef_Orig->text(), QStringLiteral("RFQ-4410"));
        QCOMPARE(f.lblQtd_Orig->text(), QStringLiteral("6"));
        // One proposal chosen is not enough; the button opens only after the second choice further
        // down.
        QVERIFY(!f.btnCopia->isEnabled());
        // Only registered versions of other numbers are destinations.
        QVERIFY(!itens(f.cbNum_Proposta_Dest).contains(propostas::textoChave(demo)));
        QVERIFY(itens(f.cbNum_Proposta_Dest).contains(propostas::textoChave(kDestino)));

        teste::escolhe(f.cbNum_Proposta_Dest, propostas::textoChave(kDestino));
        QCOMPARE(f.lblRef_Dest->text(), QStringLiteral("DESTINO-1"));
        // The quantity announced in the proposal's row, 10, and not the number of its lines, which
        // the warning below gives as 2.
        QCOMPARE(f.lblQtd_Dest->text(), QStringLiteral("10"));
        QCOMPARE(f.lblAtencao->text(), QStringLiteral("ATENÇÃO: EXISTEM 2 LINHAS NA PROPOSTA!"));
        QVERIFY(f.lblAtencao->styleSheet().contains(QStringLiteral("red")));
        QVERIFY(f.btnCopia->isEnabled());
        // foraDaTela answers with a text naming what does not fit, so an empty text is the good
        // result and a non-empty one serves as the failure message.
        const QString fora = teste::foraDaTela(&f, QStringLiteral("copia_prop"));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // Declined: nothing copied.
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            // The question is recorded before it is answered with false, so its text can be
            // examined although the copy was declined.
            mensagens.append({t, texto});
            return false;
        });
        f.btnCopia->click();
        // Puts the plain recorder back in place of the declining handler. The second click below
        // is therefore recorded and answered with yes.
        teste::gravaMensagens(mensagens);
        QCOMPARE(mensagens.size(), 1);
        // A declined copy ends with the question itself; no second message follows it.
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Confirmacao);
        QVERIFY(mensagens.at(0).second.contains(kDestino.numero));
        QVERIFY(mensagens.at(0).second.contains(QStringLiteral("2")));
        // The destination has no charges set (the defaults), the origin its own: the question says
        // the lines are priced with the destination's, naming both.
        QVERIFY2(mensagens.at(0).second.contains(QStringLiteral("Os preços das linhas serão calculados com os percentuais da "
                                                                "proposta de destino (Embalagem 1%, Frete 2%, Encargos "
                                                                "Financeiros 2,5%, Outros 0%, Comissão 0%)")),
                 qPrintable(mensagens.at(0).second));
        // Still the two lines criaDestino inserted; had the copy run in spite of the answer, the
        // origin's six would be here.
        QCOMPARE(conta(d, QStringLiteral("LINHA_PROPOSTA"), kDestino), 2);
        // Without this the second click would make two entries and the size of 1 expected below
        // would fail.
        mensagens.clear();

        // The same form and the same choices as before: declining must leave them usable for
        // another try.
        f.btnCopia->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Confirmacao);
        // Equal counts in each item table mean replacement. Had the six lines been added to the
        // two old ones, LINHA_PROPOSTA would hold 8 against 6.
        for (const QString& t : propostas::tabelasItens())
            QCOMPARE(conta(d, t, kDestino), conta(d, t, demo));
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND TAG = 'ANTIGA'",
                              {kDestino.numero}),
                 0);
        // The label follows the copy: the announced 10 has become the 6 received.
        QCOMPARE(f.lblQtd_Dest->text(), QStringLiteral("6"));
        // Priced anew under the destination's charges: the lines whose price differs from the origin's.
        const int reprecificadas =
            teste::conta(d,
                         "SELECT COUNT(*) FROM LINHA_PROPOSTA o JOIN LINHA_PROPOSTA n ON n.LINHA_PROPOSTA = o.LINHA_PROPOSTA "
                         "WHERE o.NUM_PROPOSTA = ? AND o.VERSAO_PROPOSTA = ? AND n.NUM_PROPOSTA = ? AND n.VERSAO_PROPOSTA = ? "
                         "AND (n.VALOR_UNITARIO <> o.VALOR_UNITARIO OR n.VALOR_UNIT_LIN_PROPOSTA <> o.VALOR_UNIT_LIN_PROPOSTA)",
                         {demo.numero, demo.versao, kDestino.numero, kDestino.versao});
        // The join above pairs the lines by their number, o being the origin's and n the
        // destination's, so it depends on the copy keeping the numbers. At least one pair has to
        // differ, otherwise neither the new pricing nor the count in the sentence below would be
        // tested.
        QVERIFY(reprecificadas > 0);
        // The line under the destination says the copy was made, no longer a warning in red.
        QVERIFY2(f.lblAtencao->text().startsWith(
                     QStringLiteral("Cópia concluída: a proposta %1 revisão %2 recebeu as 6 linhas da proposta %3 revisão "
                                    "%4. Os preços de %5 linhas foram calculados com os percentuais desta proposta.")
                         .arg(kDestino.numero, kDestino.versao, demo.numero, demo.versao)
                         .arg(reprecificadas)),
                 qPrintable(f.lblAtencao->text()));
        QVERIFY(!f.lblAtencao->styleSheet().contains(QStringLiteral("red")));
        // The sentence about the copy is much longer than the warning it replaces, so both its
        // wrapping and the form's fit on the screen are checked once more.
        QVERIFY2(lidaInteira(f), qPrintable(f.lblAtencao->text()));
        const QString depois = teste::foraDaTela(&f, QStringLiteral("copia_prop_feita"));
        QVERIFY2(depois.isEmpty(), qPrintable(depois));
        // A copy that succeeded leaves no gauge (a red bar) behind, nor a button to take it away.
        QVERIFY(!f.Tempo->isVisible());
        QVERIFY(!f.btnOk->isVisible());
    }

    // Lines whose price the build-up sheet cannot work out again keep the origin's: the question
    // and the line under the destination name each with its price and why, the whole sentence
    // read within the form, and the copy leaves no red gauge. The demo's drainage proposal (its line
    // 3 registered on the follow-up sheet only), its scope rows taken away and its lines 1 and 2
    // priced outside the sheet, onto a registered proposal of other charges.
    void copiaNomeiaAsLinhasQueMantemOPreco_data() { teste::linhasBanco(); }
    // Origin and destination are given different charges, and yet all three prices have to come
    // over unchanged. The test changes the origin's rows first, then creates the destination, and
    // only then builds the form, which reads both from the database.
    void copiaNomeiaAsLinhasQueMantemOPreco()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        // MOEDA is read along with the key because the destination must get the same currency
        // further down; with another one the copy would be refused before any price is considered.
        const auto o = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, MOEDA FROM PROPOSTA WHERE NOME_PROJETO = ?",
                                 {QStringLiteral("Drenagem Pátio")});
        QVERIFY(o);
        const Chave origem{o->value(0).toString(), o->value(1).toString()};
        db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {origem.numero, origem.versao});
        // VALOR_UNITARIO is the price per pump times QTD_BOMBAS. The totals expected in the
        // question follow from this with two pumps a line: 11300 * 2 = 22.600,00 and 13650 * 2 =
        // 27.300,00.
        for (const auto& [linha, unitario] : {std::pair{1, 11300}, std::pair{2, 13650}})
            db::exec(d,
                     "UPDATE LINHA_PROPOSTA SET VALOR_UNIT_LIN_PROPOSTA = ?, VALOR_UNITARIO = ? * QTD_BOMBAS WHERE "
                     "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {unitario, unitario, origem.numero, origem.versao, linha});
        criaDestino(d);
        // Charges are stored as fractions, 0.02 being 2%. Packing, freight, financial charges and
        // others all differ from the defaults quoted in copiaOsItens (1%, 2%, 2,5%, 0%), so a line
        // priced anew would not keep its figure by chance.
        db::exec(d,
                 "UPDATE PROPOSTA SET MOEDA = ?, PERCENTO_EMBALAGEM = 0.02, PERCENTO_FRETE = 0.03, "
                 "PERCENTO_ENCARGOS_FINAN = 0, PERCENTO_OUTROS = 0.03, PERCENTO_COMISSAO = 0 WHERE NUM_PROPOSTA = ?",
                 {o->value(2), kDestino.numero});
        teste::entraComo(teste::kAdministrador);
        teste::Tela1366 tela;
        TfCopiaProp f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta_Orig, propostas::textoChave(origem));
        teste::escolhe(f.cbNum_Proposta_Dest, propostas::textoChave(kDestino));
        // Records the question and answers yes, so the copy goes on after a single click.
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return true;
        });
        f.btnCopia->click();
        const QStringList porque{
            QStringLiteral("Os itens 1 (22.600,00) e 2 (27.300,00) mantêm o preço que têm na proposta de origem, calculado "
                           "com os percentuais dela: o preço foi dado fora da Composição de Preços, onde esses itens não "
                           "têm linhas de preço."),
            QStringLiteral("O item 3 (6.400,00), registrado só na FAP, mantém o preço que tem na proposta de origem, "
                           "calculado com os percentuais dela: não tem linhas de preço na Composição de Preços.")};
        // The question is the only message: the success is told in lblAtencao, not in a second
        // box.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Confirmacao);
        for (const QString& p : porque)
            QVERIFY2(mensagens.at(0).second.contains(p), qPrintable(mensagens.at(0).second));
        // The origin's three lines in place of the two of criaDestino.
        QCOMPARE(conta(d, QStringLiteral("LINHA_PROPOSTA"), kDestino), 3);
        // Counts the pairs with the same line number and the same total price. The result 3 covers
        // the whole proposal, so no line was priced anew.
        QCOMPARE(teste::conta(d,
                              "SELECT COUNT(*) FROM LINHA_PROPOSTA o JOIN LINHA_PROPOSTA n ON n.LINHA_PROPOSTA = "
                              "o.LINHA_PROPOSTA WHERE o.NUM_PROPOSTA = ? AND o.VERSAO_PROPOSTA = ? AND n.NUM_PROPOSTA = ? "
                              "AND n.VERSAO_PROPOSTA = ? AND n.VALOR_UNITARIO = o.VALOR_UNITARIO",
                              {origem.numero, origem.versao, kDestino.numero, kDestino.versao}),
                 3);
        const QString texto = f.lblAtencao->text();
        QVERIFY2(texto.startsWith(QStringLiteral("Cópia concluída: a proposta %1 revisão %2 recebeu as 3 linhas da "
                                                 "proposta %3 revisão %4. ")
                                      .arg(kDestino.numero, kDestino.versao, origem.numero, origem.versao)),
                 qPrintable(texto));
        // The reasons are joined by one space and must close the text: nothing may follow them,
        // and their order is the one of the question.
        QVERIFY2(texto.endsWith(porque.join(QLatin1Char(' '))), qPrintable(texto));
        QVERIFY(!f.lblAtencao->styleSheet().contains(QStringLiteral("red")));
        QVERIFY(!f.Tempo->isVisible());
        QVERIFY2(lidaInteira(f), qPrintable(texto));
        captura(f, QStringLiteral("copia_prop_precos_mantidos_aberta"));
        const QString fora = teste::foraDaTela(&f, QStringLiteral("copia_prop_precos_mantidos"));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        // The hardest case for the long sentence: at the smallest width it wraps into more lines
        // and needs more height. lidaInteira lays the form out again before it measures.
        f.resize(f.minimumSizeHint());
        QVERIFY2(lidaInteira(f), "at the smallest size");
        captura(f, QStringLiteral("copia_prop_precos_mantidos_minima"));
    }

    // A destination priced in another currency: the refusal is told at once, before the question
    // "Confirma a cópia?" is asked, and nothing is copied.
    void moedaDiferenteRecusadaAntesDaPergunta_data() { teste::linhasBanco(); }
    // Here the currencies are left different on purpose, while the other copying tests make them
    // equal. The form, the choices and the click are the usual ones, so the refusal can come only
    // from the currency.
    void moedaDiferenteRecusadaAntesDaPergunta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        criaDestino(d);
        db::exec(d, "UPDATE PROPOSTA SET MOEDA = 'ZZ$' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {kDestino.numero, kDestino.versao});
        // Trimmed so that padding in the column cannot make the expected sentence differ from the
        // one shown.
        const QString moedaOrigem =
            db::scalar(d, "SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                       {demo.numero, demo.versao})
                .toString()
                .trimmed();
        teste::entraComo(teste::kAdministrador);
        TfCopiaProp f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta_Orig, propostas::textoChave(demo));
        teste::escolhe(f.cbNum_Proposta_Dest, propostas::textoChave(kDestino));
        // Differing currencies do not disable the button: they are compared at the click, where
        // the refusal can name both.
        QVERIFY(f.btnCopia->isEnabled());
        f.btnCopia->click();
        // A single message, of type Erro, shows the order as well: had the question come first,
        // there would be two and the first would be a Confirmacao.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.at(0).first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens.at(0).second,
                 QStringLiteral("A proposta de origem %1 revisão %2 está em %3 e a de destino %4 revisão %5 em ZZ$: os "
                                "preços seriam copiados sem conversão. Nada foi copiado.")
                     .arg(demo.numero, demo.versao, moedaOrigem, kDestino.numero, kDestino.versao));
        QCOMPARE(conta(d, QStringLiteral("LINHA_PROPOSTA"), kDestino), 2);
        QVERIFY(!f.Tempo->isVisible());
    }

    // The form asked about a destination without lines; before "Sim" another workstation put two
    // lines in it: the copy is refused naming the line, B's lines stay, the form shows them.
    void linhasQueOutraEstacaoIncluiuNaoSaoSubstituidas_data() { teste::linhasBanco(); }
    // A change made by someone else is simulated inside the message handler. It runs during the
    // click, after the form has read the destination and before the copy writes, which is the
    // moment the test needs.
    void linhasQueOutraEstacaoIncluiuNaoSaoSubstituidas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        criaDestino(d);
        // Equal currencies, so that the refusal expected below cannot be the one about MOEDA.
        db::exec(d,
                 "UPDATE PROPOSTA SET MOEDA = (SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?) "
                 "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {demo.numero, demo.versao, kDestino.numero, kDestino.versao});
        // The two lines of criaDestino are removed: the form has to read a destination with no
        // lines, or the later insertion would not contradict what it showed.
        db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {kDestino.numero, kDestino.versao});
        teste::entraComo(teste::kAdministrador);
        TfCopiaProp f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        teste::escolhe(f.cbNum_Proposta_Orig, propostas::textoChave(demo));
        teste::escolhe(f.cbNum_Proposta_Dest, propostas::textoChave(kDestino));
        // With no lines there is nothing to warn about, so the label stays empty.
        QVERIFY(f.lblAtencao->text().isEmpty());
        // Another workstation's lines arrive while the question is on the screen.
        ui::defineTratadorMensagem([this, d](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            if (t == ui::TipoMensagem::Confirmacao)
                for (int linha : {1, 2})
                    db::exec(d,
                             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                             "TIPO_LINHA_PROPOSTA, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, TAG) VALUES (?, ?, ?, 'H', 'B', 1, "
                             "100, 'DE B')",
                             {kDestino.numero, kDestino.versao, linha});
            return true;
        });
        f.btnCopia->click();
        // Replaces the handler above, which holds its own copy of the database connection and
        // would insert rows at any later question.
        teste::gravaMensagens(mensagens);
        QCOMPARE(mensagens.size(), 2);
        // The question still describes what the form had read, a destination without lines,
        // although the rows came in before the answer.
        QVERIFY(mensagens.at(0).second.contains(QStringLiteral("que não tem linhas")));
        QCOMPARE(mensagens.at(1).first, ui::TipoMensagem::Erro);
        // Of the two lines that arrived, 1 and 2, the refusal names the first.
        QCOMPARE(mensagens.at(1).second,
                 QStringLiteral("Nada foi copiado: outra gravação incluiu a linha 1 da proposta %1 revisão %2 depois que "
                                "esta tela leu os dados. Escolha a proposta de destino de novo para ver as linhas que ela "
                                "tem.")
                     .arg(kDestino.numero, kDestino.versao));
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND TAG = 'DE B'",
                              {kDestino.numero}),
                 2);
        // The count by tag above shows that the other station's lines stayed; this total of 2
        // shows that none of the origin's were added beside them.
        QCOMPARE(conta(d, QStringLiteral("LINHA_PROPOSTA"), kDestino), 2);
        // The form has read the destination again after the refusal: the label, empty before, now
        // warns of the two lines.
        QCOMPARE(f.lblAtencao->text(), QStringLiteral("ATENÇÃO: EXISTEM 2 LINHAS NA PROPOSTA!"));
        QVERIFY(!f.Tempo->isVisible());
    }

    void listasPeloCargo_data() { teste::linhasBanco(); }
    void listasPeloCargo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        const Chave demo = demoCompleta(d);
        criaDestino(d);
        // Logged in before the form is built, and as a coordinator this time instead of the
        // administrator, whose origin list does contain the demo proposal.
        teste::entraComo(kCoord102);
        TfCopiaProp f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QVERIFY(!itens(f.cbNum_Proposta_Orig).contains(propostas::textoChave(demo)));
        // Checks each entry offered against the database rather than a fixed list, so the test
        // holds when the demo data gains proposals. An empty list passes the loop with nothing to
        // check.
        for (const QString& t : itens(f.cbNum_Proposta_Orig)) {
            // The way back from textoChave: an entry that cannot be turned into a key again would
            // be of no use to the form either.
            const std::optional<Chave> c = propostas::chaveDoTexto(t);
            QVERIFY(c);
            QVERIFY(db::scalar(d, "SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                               {c->numero, c->versao})
                        .toString()
                        .startsWith(QStringLiteral("102")));
        }
        // The destination list is filled only once an origin is chosen, so this part needs at
        // least one proposal of the coordinator's own.
        if (f.cbNum_Proposta_Orig->count() > 0) {
            teste::escolhe(f.cbNum_Proposta_Orig, 0);
            // kDestino is registered and has another number, which suffices for the administrator
            // above; here it is left out because it is filed under coordinator 101.
            QVERIFY(!itens(f.cbNum_Proposta_Dest).contains(propostas::textoChave(kDestino)));
        }
    }
};

QTEST_MAIN(TstCopiaProp)
#include "tst_copia_prop.moc"
