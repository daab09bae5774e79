// The total-head form: opened from the duty-point form, the installation data and its checks, the
// level keys, the static head, the four methods (maker's table, Hazen-Williams, formula, typed
// points), the change of method, the total head written back into the duty-point form, a failed
// save, translation, and a screenshot.
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/PerdaCarga.h"
#include "proposals/Projeto.h"
#include "selection/Amt.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace vortiga;
using namespace vortiga::selecao;
using namespace vortiga::hidraulica;

// Drives the total-head form and the duty-point form together, through their fields and handlers,
// and checks both what they show and what reaches the database. A test usually calls abre() to
// create the forms and type the duty flow, mostra() to load the stored rows, instalacao() to save
// levels and method, and then enters components, a formula or points. Messages land in a shared
// list instead of being read from the screen, and confirmations are answered from a shared flag.
// The head computed on one form is followed back into the other, where it may arrive only under
// certain conditions. Fresh data per test matters because row counts are taken over whole tables.
class TstAmt : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Kind and text of the messages raised since the last clear. Tests clear it between steps, so
    // that an exact comparison covers the last step alone.
    QList<QPair<ui::TipoMensagem, QString>> mensagens;
    // Tests set it to false to refuse a change or a deletion, and back to true before the
    // accepting step; init() restores true.
    bool resposta = true; // the answer to confirmations
    // Parent given to the selection forms. It must outlive them, so cleanup() releases the forms
    // first.
    std::unique_ptr<QWidget> principal;
    // Set by abre() and not owned here: it points into the current selection context and is no
    // longer valid once that context has released its forms.
    TfSelecaoEquip* duty = nullptr;
    // Key of the head-loss rows read back from the database. It must match the proposal, revision
    // and item that abre() hands to the duty-point form, or the direct reads below would look at
    // another line.
    const ChaveLinha linha{"PROJETISTA", "0", 1};

    // A designer's selection on the scratch proposal, duty flow `vazao`; the total-head form.
    TfAmt* abre(const QString& vazao = "36")
    {
        // One context creates both forms, which is how the duty-point form and the total-head form
        // come to know each other. The total-head form is returned still hidden; a test that needs
        // its stored data calls mostra().
        ContextoSelecao* c = ContextoSelecao::cria(principal.get());
        duty = c->fSelecaoEquip;
        duty->abreParaProposta("PROJETISTA", "0", "1", "RE", true);
        duty->eDensidade->setText("1");
        // setText() does not move the focus, so the field's exit handler is called by hand to make
        // the form take the flow in.
        duty->eVazao->setText(vazao);
        duty->eVazaoExit();
        // The cast gives null if the context holds no total-head form;
        // criadaComAsFormasDaSelecao() is the test that checks for it.
        return qobject_cast<TfAmt*>(c->fAmt.data());
    }

    // Showing is also what loads the line's stored rows into the fields, so tests call this again
    // after close() to see what was really saved.
    static void mostra(TfAmt* a)
    {
        a->show();
        // Lets the events posted by show() run before the test reads a field.
        QCoreApplication::processEvents();
    }

    // Selects by exact text, and names the combo box and the text when the entry is absent. A
    // failed check returns from this helper only: the calling test is marked as failed but carries
    // on.
    static void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = c->findText(texto);
        QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
        c->setCurrentIndex(i);
    }

    // Levels, suction type and method, then "&Gravar".
    static void instalacao(TfAmt* a, int metodo, const QString& dr = "20", const QString& ds = "5", bool positivo = true)
    {
        // With the default levels the static head is 20 - 5 = 15 for a positive suction and 20 + 5
        // = 25 for a negative one; the expected heads in the tests start from these two figures.
        a->eDesnivel_Recalque->setText(dr);
        a->eDesnivel_Succao->setText(ds);
        a->rgTipo_Desnivel_Succao->setItemIndex(positivo ? 0 : 1);
        // The method constants double as positions in the radio group, so their order and the
        // order of its items must agree.
        a->rgMetodo->setItemIndex(metodo);
        a->btnGravarClick();
    }

    // A component through the panel: segment, diameter, "Componentes", type, name, quantity, "&Gravar".
    static void componente(TfAmt* a, const QString& segmento, const QString& diametro, bool acessorio, const QString& nome,
                           const QString& quantidade)
    {
        // Typed rather than picked, because a new segment is not in the list yet.
        a->cbSegmento->setEditText(segmento);
        // A segment that already has components keeps its diameter and the box is disabled. The
        // argument is then ignored, which lets a test add several components to one segment with
        // the same call.
        if (a->cbDiametro->isEnabled())
            escolhe(a->cbDiametro, diametro);
        a->btnComponentesClick();
        QVERIFY(a->painelComponentesAberto());
        // The type goes first because the component list holds only the entries of the chosen
        // type; choosing the name before it could miss the entry.
        a->cbTipo->setCurrentIndex(acessorio ? 0 : 1);
        escolhe(a->cbComponente, nome);
        a->eQuantidade->setText(quantidade);
        a->btnGravarCompClick();
    }

    // The texts alone, in the order raised. Comparing the whole list also proves that no further
    // message appeared.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : mensagens)
            r << m.second;
        return r;
    }

    // Takes a query whose first value is a count. The queries used here have no filter by line,
    // which is why init() removes the rows of other proposals.
    int conta(const char* sql) const { return db::scalar(banco->db(), QString::fromUtf8(sql)).toInt(); }

    // Reads a figure as the form writes it, with a decimal comma, so that it can be compared
    // within a tolerance.
    static double numero(const QString& texto) { return paraNumero(texto); }

    // Hazen-Williams loss in metres, worked out apart from the form: flow in m³/h, pipe length in
    // metres, diameter in millimetres. For 36 m³/h, C 100, 100 m and 100 mm the flow is 0.01 m³/s
    // and the diameter 0.1 m, giving about 3.08 m. The loss is proportional to the length, so
    // fittings can be added as extra metres.
    static double hw(double q, double c, double l, double d)
    {
        return 10.643 * std::pow(q / 3600.0, 1.852) / (std::pow(c, 1.852) * std::pow(d / 1000.0, 4.87)) * l;
    }

private slots:
    // Runs once, before the first test. The handler stays installed throughout, so the list it
    // fills has to be emptied for each test by init().
    void initTestCase()
    {
        teste::pastasDeTeste();
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            // Only a confirmation depends on the flag; other kinds are answered with true.
            return t == ui::TipoMensagem::Confirmacao ? resposta : true;
        });
    }

    // Runs before each test. The database comes first because the clean-up of rows and the saving
    // of the project work on it.
    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        // The counts below are of the project's head-loss rows: the demo proposals' rows are left out.
        for (const char* t : {"PERDA_CARGA_COMPONENTES", "PERDA_CARGA_FORMULA", "CURVA_PERDA_CARGA", "PERDA_CARGA"})
            db::exec(banco->db(), QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA <> 'PROJETISTA'").arg(QLatin1String(t)));
        // The line key used by the tests belongs to this login's project, so another login would
        // not fit the constant above.
        teste::entraComo(teste::kLoginEmbutido);
        mensagens.clear();
        resposta = true;
        // The login's project: the scratch proposal whose line the head-loss rows belong to.
        propostas::Projeto projeto;
        projeto.nome = QStringLiteral("Adutora Norte");
        projeto.contato = QStringLiteral("Eng. Marta");
        projeto.data = relogio::hoje();
        // An empty message means the project was saved; comparing texts makes a failure print the
        // reason.
        QCOMPARE(propostas::gravaProjeto(banco->db(), QStringLiteral("Vortiga"), projeto).mensagem.texto(), QString());
        principal = std::make_unique<QWidget>();
    }

    // Runs after each test, also after a failed one. The order counts: forms, their pending
    // deletions, their parent, and the database last, so that no form is still alive when it
    // closes.
    void cleanup()
    {
        // There may be no current context, for instance when a test failed before creating the
        // forms.
        if (ContextoSelecao* c = ContextoSelecao::atual())
            c->liberaTodos();
        // Objects handed to deleteLater() are destroyed only when this event is delivered, and no
        // event loop runs between tests to deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal.reset();
        banco.reset();
    }

    // ---- Opening ----------------------------------------------------------------------------------

    void criadaComAsFormasDaSelecao()
    {
        // The form exists from the moment the selection forms are created, but stays hidden until
        // it is asked for.
        TfAmt* a = abre();
        QVERIFY(a);
        QVERIFY(!a->isVisible());
        QCOMPARE(a->windowTitle(), QString("Cálculo da Altura Manométrica Total"));
        QVERIFY(!duty->btnAmt->isVisible());
        QVERIFY(a->btnCurva->isEnabled());
        QCOMPARE(a->btnCurva->text(), QString("Cur&va"));
        // Released with the others.
        QPointer<TfAmt> p(a);
        // The guarded pointer becomes null only when the object is destroyed, so the check after
        // the flush proves a real deletion and not just a hidden window. From here on, a and duty
        // must not be used.
        ContextoSelecao::atual()->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
    }

    // With the system curve ticked, leaving either the flow or the density opens the form; without
    // the tick neither the flow nor its exit handler shows it.
    void abertaPelaCurvaDeSistema()
    {
        TfAmt* a = abre();
        QVERIFY(!a->isVisible()); // without the tick, leaving the flow shows nothing
        duty->chbCurvaSistema->setChecked(true);
        duty->eVazao->setText("150");
        duty->eVazaoExit();
        QVERIFY(a->isVisible());
        QCOMPARE(a->eVazao->text(), QString("150"));
        // The flow is the duty point's and the total head is a result, so neither can be typed
        // here.
        QVERIFY(!a->eVazao->isEnabled());
        QVERIFY(!a->eAmt->isEnabled());
        a->close();
        QVERIFY(!a->isVisible());
        // Closed in between, so that this second opening can only come from the density.
        duty->eDensidadeExit();
        QVERIFY(a->isVisible());
        a->close();
        // The hidden button shows it as well; it stays hidden.
        duty->btnAmt->click();
        QVERIFY(a->isVisible());
        QVERIFY(!duty->btnAmt->isVisible());
        // The button must open the real form and not answer with the notice that it is
        // unavailable.
        QVERIFY(!textos().contains("Este formulário ainda não está disponível nesta versão.\n\nCálculo AMT"));
    }

    // ---- Installation data --------------------------------------------------------------------------

    void linhaSemInstalacao()
    {
        // Goes through a line's first installation: empty and unlocked, refused while something is
        // missing, then saved and locked, unlocked by "Alterar", and loaded again when shown.
        TfAmt* a = abre();
        mostra(a);
        QVERIFY(!a->temInstalacao());
        QVERIFY(a->eDesnivel_Recalque->text().isEmpty());
        QVERIFY(a->eDesnivel_Succao->text().isEmpty());
        QVERIFY(a->btnGravar->isEnabled());
        QVERIFY(!a->btnAlterar->isEnabled());
        QVERIFY(a->rgMetodo->isEnabled());
        // -1 stands for no saved method, as opposed to 0, which is the first method of the group.
        QCOMPARE(a->Metodo_Atual, -1);

        // The steps build on one another: each mends the field the previous message named, and the
        // next check then speaks. The order of the rows therefore fixes the order of the checks:
        // method, discharge level, suction level, suction type, and only then whether the texts
        // can be read. A new row must leave the fields as the following one expects them.
        const struct { std::function<void()> passo; const char* mensagem; } casos[] = {
            {[] {}, "Método de cálculo obrigatório."},
            {[a] { a->rgMetodo->setItemIndex(1); }, "Desnível de recalque obrigatório."},
            {[a] { a->eDesnivel_Recalque->setText("20"); }, "Desnível de sucção obrigatório."},
            {[a] { a->eDesnivel_Succao->setText("5"); }, "Tipo de desnível de sucção obrigatório."},
            {[a] { a->rgTipo_Desnivel_Succao->setItemIndex(0); a->eDesnivel_Recalque->setText(","); },
             "O valor de \"Desnível de Recalque\" não é um número: \",\"."},
            {[a] { a->eDesnivel_Recalque->setText("1.5"); },
             "O valor de \"Desnível de Recalque\" não foi lido: em \"1.5\", o ponto separa os milhares (1.200) e a "
             "vírgula os decimais (1,5)."},
            {[a] { a->eDesnivel_Recalque->setText("20"); a->eDesnivel_Succao->setText("-2"); },
             "\"Desnível de Sucção\" não aceita valor negativo: \"-2\" não foi lido."},
        };
        for (const auto& c : casos) {
            mensagens.clear();
            c.passo();
            a->btnGravarClick();
            // Exactly one message per attempt: the save stops at the first problem instead of
            // listing them all.
            QCOMPARE(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA"), 0);
            QVERIFY(a->btnGravar->isEnabled());
        }
        // Saved: locked mode, the row with the method's letter.
        mensagens.clear();
        a->eDesnivel_Recalque->setText("20");
        // The last refused case left "-2" here, so a valid level has to be typed before the save
        // can pass.
        a->eDesnivel_Succao->setText("5");
        a->btnGravarClick();
        QVERIFY(mensagens.isEmpty());
        QVERIFY(a->temInstalacao());
        // Position 1 in the group is Hazen-Williams, stored as the letter H that is checked below.
        QCOMPARE(a->Metodo_Atual, 1);
        QVERIFY(!a->btnGravar->isEnabled());
        QVERIFY(a->btnAlterar->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{a->rgMetodo, a->eDesnivel_Recalque, a->eDesnivel_Succao,
                                                          a->rgTipo_Desnivel_Succao})
            QVERIFY(!w->isEnabled());
        // Read straight from the database, so a value that only stayed in the fields would not
        // pass.
        const auto inst = carregaInstalacao(banco->db(), linha);
        QVERIFY(inst.has_value());
        QCOMPARE(inst->metodo, QString("H"));
        QCOMPARE(inst->tipoDesnivelSuccao, QString("P"));
        QCOMPARE(inst->desnivelRecalque, 20.0);
        QCOMPARE(inst->desnivelSuccao, 5.0);
        a->btnAlterarClick();
        QVERIFY(a->btnGravar->isEnabled());
        QVERIFY(a->eDesnivel_Recalque->isEnabled());

        // Shown again: the row is loaded in locked mode.
        a->close();
        // The hidden field is emptied first; the "20" found after showing can then only come from
        // the stored row.
        a->eDesnivel_Recalque->clear();
        mostra(a);
        QCOMPARE(a->eDesnivel_Recalque->text(), QString("20"));
        QCOMPARE(a->rgMetodo->itemIndex(), 1);
        QVERIFY(!a->btnGravar->isEnabled());
    }

    // The levels keep what is typed, as typed: no key is dropped or turned into another; the save
    // reads them through the one reader and names a text it refuses.
    void teclasDosDesniveis()
    {
        // Types through key events, unlike most tests here, which set the text directly and would
        // not notice a filter on keys.
        TfAmt* a = abre();
        mostra(a);
        QTest::keyClicks(a->eDesnivel_Recalque, "12345");
        QCOMPARE(a->eDesnivel_Recalque->text(), QString("12345"));
        // The keys are added to the text already there, hence "123456x,7" and not just the new
        // part.
        QTest::keyClicks(a->eDesnivel_Recalque, "6x,7");
        QCOMPARE(a->eDesnivel_Recalque->text(), QString("123456x,7"));
        QTest::keyClicks(a->eDesnivel_Succao, "-2a.5");
        QCOMPARE(a->eDesnivel_Succao->text(), QString("-2a.5"));
        a->rgTipo_Desnivel_Succao->setItemIndex(0);
        a->eDesnivel_Recalque->setText("1.234,5"); // a thousands point, read as one
        a->eDesnivel_Succao->setText("2,5");
        // 1.234,5 is read as 1234.5, and 1234.5 - 2.5 = 1232. Taking the point for a decimal mark
        // would give a very different head.
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = 1232"));
    }

    void alturaGeometrica()
    {
        // The static head follows each change of a level or of the suction type, without a save.
        // It needs all three: with any of them missing the label stays blank.
        TfAmt* a = abre();
        mostra(a);
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = "));
        a->eDesnivel_Recalque->setText("20");
        a->eDesnivel_Succao->setText("5");
        QCOMPARE(a->lDr->text(), QString("Dr = 20"));
        QCOMPARE(a->lDs->text(), QString("Ds = 5"));
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = ")); // no suction type yet
        a->rgTipo_Desnivel_Succao->setItemIndex(0);
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = 15"));
        // Exact comparison is fine here, since 20, 5 and 15 are all represented exactly in a
        // float.
        QCOMPARE(a->Hgeo, 15.0f);
        a->rgTipo_Desnivel_Succao->setItemIndex(1);
        // A negative suction adds its level: 20 + 5 = 25, and with 2,5 typed next, 20 + 2.5 =
        // 22.5.
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = 25"));
        a->eDesnivel_Succao->setText("2,5");
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = 22,5"));
        // The labels keep their values through a translation.
        a->FormActivate();
        // FormActivate() sets the captions for the language, and must not put the bare "Hgeo = "
        // back over a computed value.
        QCOMPARE(a->lHgeo->text(), QString("Hgeo = 22,5"));
    }

    // ---- Hazen-Williams: the head goes back into the duty-point form ---------------------------------

    void hazenWilliamsEscreveAAltura()
    {
        // Follows one line from its first pipe to the curve: the expected head is recomputed after
        // each change, then carried to the duty-point form. The steps depend on the rows stored by
        // the earlier ones.
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoHazenWilliams);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QVERIFY(a->cbDiametro->findText("100") >= 0);

        // 100 m of pipe with C 100 on 100 mm at 36 m³/h: 3.08 m.
        a->cbSegmento->setEditText("1");
        escolhe(a->cbDiametro, "100");
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(1);
        escolhe(a->cbComponente, "FERRO FUNDIDO USADO");
        // Choosing a component brings its coefficient from the catalogue. A pipe shows this
        // coefficient and a length unit; a fitting shows an equivalent length instead.
        QCOMPARE(a->eCoeficiente->text(), QString("100"));
        QVERIFY(!a->eCompr_Equiv->isVisibleTo(a));
        QVERIFY(a->lUnidq->isVisibleTo(a));
        // Nothing is stored under this name yet, so there is nothing to delete.
        QVERIFY(!a->btnExcluirComp->isEnabled());
        a->eQuantidade->setText("100");
        a->btnGravarCompClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QVERIFY(!a->painelComponentesAberto());
        QCOMPARE(a->dbgListaComp->rowCount(), 1);
        QCOMPARE(a->dbgListaComp->item(0, 0)->text(), QString("FERRO FUNDIDO USADO"));
        QVERIFY(!a->cbDiametro->isEnabled()); // a segment with components keeps its diameter
        QVERIFY(std::fabs(numero(a->lPerda_Segmento->text()) - 3.08) < 0.005);
        // Static head plus losses: 15 + 3.08, about 18.08 m.
        const double amt = 15 + hw(36, 100, 100, 100);
        QVERIFY(std::fabs(numero(a->eAmt->text()) - amt) < 1e-3);
        QCOMPARE(a->eAmt->text(), formataNumero(amt, 4));

        // Fittings add their equivalent length; the list of a type holds that type only.
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(0);
        QVERIFY(a->cbComponente->findText("CURVA DE 90") >= 0);
        QVERIFY(a->cbComponente->findText("FERRO FUNDIDO USADO") < 0);
        a->cbTipo->setCurrentIndex(1);
        QVERIFY(a->cbComponente->findText("CURVA DE 90") < 0);
        QVERIFY(a->cbComponente->findText("PVC") >= 0);
        a->cbTipo->setCurrentIndex(0);
        escolhe(a->cbComponente, "CURVA DE 90");
        QVERIFY(!a->eCoeficiente->isVisibleTo(a));
        QVERIFY(a->eCompr_Equiv->isVisibleTo(a));
        // Three metres for each fitting of this kind at 100 mm; the totals below rely on this
        // figure.
        QCOMPARE(a->eCompr_Equiv->text(), QString("3"));
        a->eQuantidade->clear();
        a->btnGravarCompClick();
        QCOMPARE(textos(), QStringList{"Quantidade obrigatória."});
        mensagens.clear();
        a->eQuantidade->setText("2");
        a->btnGravarCompClick();
        // The same fitting again edits its row.
        componente(a, "1", "100", true, "CURVA DE 90", "4");
        // One pipe and one fitting. The fitting was saved twice, with 2 and then 4, and the second
        // save replaced the quantity instead of adding a row or summing to 6.
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 2);
        QCOMPARE(carregaComponente(banco->db(), linha, 1, "CURVA DE 90")->quantidade, 4);
        // A second segment of 75 mm PVC.
        componente(a, "2", "75", false, "PVC", "20");
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QCOMPARE(a->cbSegmento->count(), 2);
        // The first segment counts 100 m of pipe plus 4 fittings of 3 m, so 112 m and about 3.45 m
        // of loss. The second, 20 m with C 150 on 75 mm, loses about 1.18 m. With the static head
        // of 15 m the total is about 19.6 m.
        const double total = 15 + hw(36, 100, 112, 100) + hw(36, 150, 20, 75);
        QVERIFY(std::fabs(numero(a->eAmt->text()) - total) < 1e-3);
        // The segment label shows the loss of the current segment alone, while the total head adds
        // up both.
        QVERIFY(std::fabs(numero(a->lPerda_Segmento->text()) - hw(36, 150, 20, 75)) < 1e-3);

        // Deleting asks first.
        a->cbSegmento->setEditText("2");
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(1);
        escolhe(a->cbComponente, "PVC");
        QCOMPARE(a->eQuantidade->text(), QString("20")); // the stored values replace the catalogue's
        QVERIFY(a->btnExcluirComp->isEnabled());
        resposta = false;
        a->btnExcluirCompClick();
        // Refused, so all three rows remain: two in the first segment and one in the second.
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 3);
        resposta = true;
        a->btnExcluirCompClick();
        // Asked once per click, in the refused attempt and in the accepted one.
        QCOMPARE(textos().count("Confirma exclusão do componente ?"), 2);
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 2);
        QVERIFY(!a->painelComponentesAberto());

        // Closing the window leaves the duty-point form's head as typed; "Sair" hands the total head over.
        a->cbSegmento->setEditText("1");
        // Without the second segment the head falls back to 15 m plus the loss over 112 m, about
        // 18.45 m.
        const double fim = 15 + hw(36, 100, 112, 100);
        QCOMPARE(a->eAmt->text(), formataNumero(fim, 4));
        const QString digitada = duty->eAlt_Manom->text();
        a->close();
        QVERIFY(!a->isVisible());
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
        mostra(a);
        QCOMPARE(a->eAmt->text(), formataNumero(fim, 4)); // computed again from the stored rows
        a->btnSair->click();
        QVERIFY(!a->isVisible());
        // The head travels as the text of the field, with four decimals, and is then written with
        // three. The expected text takes the same two steps, because rounding once from the full
        // value could give another last digit.
        QCOMPARE(duty->eAlt_Manom->text(), formataNumero(numero(formataNumero(fim, 4)), 3));
        QVERIFY(std::fabs(duty->ponto.Altura_Base - fim) < 1e-3);

        // The system curve of the components: six points from the static head up.
        QVERIFY(a->CalcCurva());
        // The points run in quarters of the duty flow: 0, 9, 18, 27, 36 and 45. The first has no
        // loss and so equals the static head; the fifth is the duty point and must give the total
        // head.
        const auto pontos = carregaCurva(banco->db(), linha);
        QCOMPARE(int(pontos.size()), 6);
        QCOMPARE(pontos[0].altura, 15.0);
        QCOMPARE(pontos[4].vazao, 36);
        QVERIFY(std::fabs(pontos[4].altura - fim) < 1e-3);
    }

    void componentesPedemSegmentoEDiametro()
    {
        // The panel opens only after a saved installation, a segment and a diameter, checked in
        // that order; each step supplies one of them and meets the next refusal.
        TfAmt* a = abre();
        mostra(a);
        a->btnComponentesClick();
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos()[0].startsWith("Grave a instalação")); // no method saved yet
        instalacao(a, MetodoTabela);
        mensagens.clear();
        a->btnComponentesClick();
        QCOMPARE(textos(), QStringList{"Segmento obrigatório."});
        mensagens.clear();
        a->cbSegmento->setEditText("1");
        a->btnComponentesClick();
        QCOMPARE(textos(), QStringList{"Diametro do segmento obrigatório."});
        QVERIFY(!a->painelComponentesAberto());
        // A segment typed that is no whole number, or beyond the segments a line holds, is refused
        // by the reader's own reason, naming the field: never as "required".
        const std::pair<const char*, const char*> recusados[] = {
            {"1,5", "\"Segmento\" aceita só números inteiros: \"1,5\" não foi lido."},
            {"10000", "\"Segmento\" aceita valores de 0 a 9.999: \"10.000\" não foi lido."}, // quoted as the limit is
        };
        // The diameter is still missing here, so these messages also show that an unreadable
        // segment is reported before the absent diameter.
        for (const auto& [texto, mensagem] : recusados) {
            mensagens.clear();
            a->cbSegmento->setEditText(QString::fromLatin1(texto));
            a->btnComponentesClick();
            QCOMPARE(textos(), QStringList{QString::fromUtf8(mensagem)});
            QVERIFY(!a->painelComponentesAberto());
        }
    }

    // An empty quantity is named by the caption its field shows, with either method: the number of
    // fittings ("Quantidade") or the length of a pipe run ("Comprimento"); the cursor goes to it and
    // nothing is written.
    void quantidadeVaziaNomeiaOCampo_data()
    {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("mensagem");
        // Two methods by two types give four rows, as the caption depends on the type and must not
        // depend on the method.
        for (const auto& [nome, metodo] : {std::pair{"hazen-williams", MetodoHazenWilliams}, std::pair{"tabela", MetodoTabela}}) {
            // The cast matters: QtTest checks the type of each value against its column, and the
            // column was declared as int.
            QTest::newRow((std::string(nome) + "-acessorio").c_str())
                << static_cast<int>(metodo) << 0 << QStringLiteral("&Quantidade") << QStringLiteral("Quantidade obrigatória.");
            QTest::newRow((std::string(nome) + "-tubulacao").c_str())
                << static_cast<int>(metodo) << 1 << QStringLiteral("&Comprimento") << QStringLiteral("Comprimento obrigatório.");
        }
    }
    void quantidadeVaziaNomeiaOCampo()
    {
        QFETCH(int, metodo);
        QFETCH(int, tipo);
        QFETCH(QString, legenda);
        QFETCH(QString, mensagem);
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, metodo);
        a->cbSegmento->setEditText("1");
        escolhe(a->cbDiametro, "100");
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(tipo);
        QVERIFY(a->cbComponente->count() > 0);
        // Takes whatever comes first in the list, since the two methods offer different components
        // for the same type.
        escolhe(a->cbComponente, a->cbComponente->itemText(0));
        QCOMPARE(a->lQuant->text(), legenda);
        a->eQuantidade->clear();
        mensagens.clear();
        a->btnGravarCompClick();
        QCOMPARE(textos(), QStringList{mensagem});
        // Asks the form for its focus widget, which does not depend on the window being the active
        // one on the desktop.
        QCOMPARE(a->focusWidget(), static_cast<QWidget*>(a->eQuantidade));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 0);
    }

    // ---- The maker's loss table ---------------------------------------------------------------------

    void tabelaDoFabricante()
    {
        // Here a loss is a quantity times a coefficient from the table, found by component,
        // diameter, flow and type: "T" for pipe, "A" for fittings.
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoTabela, "20", "5", false); // Hgeo 25
        a->cbSegmento->setEditText("1");
        escolhe(a->cbDiametro, "100");
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(1);
        QCOMPARE(a->cbComponente->count(), 1);
        escolhe(a->cbComponente, "TUBULAÇÃO");
        // The coefficient is looked up for the duty flow of 36. Dereferencing requires the test
        // data to hold an entry for it.
        const double c1 = *coeficienteTabela(banco->db(), "TUBULAÇÃO", 100, 36, "T");
        QVERIFY(std::fabs(numero(a->eCoeficiente->text()) - c1) < 1e-12);
        a->btnGravarCompClick();
        QCOMPARE(textos(), QStringList{"Comprimento obrigatório."});
        mensagens.clear();
        a->eQuantidade->setText("50");
        // With the length given, the emptied coefficient is the only thing missing. The attempt
        // before it had a coefficient and no length, so each message is provoked by itself.
        a->eCoeficiente->clear();
        a->btnGravarCompClick();
        QCOMPARE(textos(), QStringList{"Coeficiente obrigatório."});
        mensagens.clear();
        a->eCoeficiente->setText(numeroGeral(c1));
        a->btnGravarCompClick();
        componente(a, "1", "100", true, "CURVA DE 90", "2");
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        const double c2 = *coeficienteTabela(banco->db(), "CURVA DE 90", 100, 36, "A");
        // 25 m of static head, 50 m of pipe at its coefficient and 2 fittings at theirs.
        const double amt = 25 + 50 * c1 + 2 * c2;
        QVERIFY(std::fabs(numero(a->eAmt->text()) - amt) < 1e-3);

        // The curve reads the bands at each point's flow: 0, 9, 18, 27, 36, 45.
        QVERIFY(a->CalcCurva());
        const auto pontos = carregaCurva(banco->db(), linha);
        QCOMPARE(int(pontos.size()), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(pontos[i].vazao, 9 * i);
            // The coefficient is looked up again for each point's own flow, not scaled from the
            // one at the duty point. Where the table has no entry for a flow, the component adds
            // no loss.
            const double esperado = 25 + 50 * coeficienteTabela(banco->db(), "TUBULAÇÃO", 100, 9 * i, "T").value_or(0) +
                                    2 * coeficienteTabela(banco->db(), "CURVA DE 90", 100, 9 * i, "A").value_or(0);
            QVERIFY2(std::fabs(pontos[i].altura - esperado) < 1e-4, qPrintable(QString::number(i)));
        }
        // Would fail for a flat curve, such as one built with losses that ignore the flow.
        QVERIFY(pontos[5].altura > pontos[1].altura);
    }

    // ---- Formula -------------------------------------------------------------------------------------

    void formula()
    {
        // The formula gives the whole head in terms of q; the static head of the installation is
        // not added to it.
        TfAmt* a = abre("36");
        mostra(a);
        QVERIFY(!a->pFormula->isVisibleTo(a));
        instalacao(a, MetodoFormula);
        QVERIFY(a->pFormula->isVisibleTo(a));
        QVERIFY(a->dbmFormula->isVisibleTo(a));
        QVERIFY(!a->gbSegmentos->isVisibleTo(a));
        QVERIFY(!a->btnCoord->isVisibleTo(a));

        // A bad formula says why and writes nothing.
        a->dbmFormula->setPlainText("10+*q");
        a->btnGravarFormulaClick();
        // Positions count from one: in "10+*q" the fourth character is the asterisk, where a value
        // should stand.
        QCOMPARE(textos(), QStringList{"Fórmula inválida: falta um valor na posição 4."});
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_FORMULA"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        QVERIFY(a->eAmt->text().isEmpty());
        mensagens.clear();
        a->dbmFormula->setPlainText("10 + 100/(q-18)");
        a->btnGravarFormulaClick();
        // The points are at multiples of 9, so q = 18 is the third one and makes the divisor zero.
        // The first two have a value, yet none of the points may be stored.
        QCOMPARE(textos(), QStringList{"A fórmula não tem valor para q = 18: divisão por zero."});
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        mensagens.clear();

        // Every q is the flow.
        a->dbmFormula->setPlainText("10+0,001*q*q");
        a->btnGravarFormulaClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        // At the duty flow: 10 + 0.001 × 36 × 36 = 11.296.
        QCOMPARE(a->eAmt->text(), QString("11,296"));
        QCOMPARE(carregaFormula(banco->db(), linha), QString("10+0,001*q*q"));
        const auto pontos = carregaCurva(banco->db(), linha);
        QCOMPARE(int(pontos.size()), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(a->eQ_Perda[i]->text(), QString::number(9 * i));
            // With q = 9i the square is 81i²; the last point, at 45, gives 10 + 0.001 × 2025 =
            // 12.025. The fields and the stored rows are both checked.
            QVERIFY(std::fabs(numero(a->eH_Perda[i]->text()) - (10 + 0.001 * 81 * i * i)) < 1e-4);
            QVERIFY(std::fabs(pontos[i].altura - (10 + 0.001 * 81 * i * i)) < 1e-4);
        }
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), QString("11,296"));

        // Shown again: the formula, its points and its total head come back.
        a->eAmt->clear();
        mostra(a);
        QCOMPARE(a->dbmFormula->toPlainText(), QString("10+0,001*q*q"));
        // Index 5 is the sixth and last point, at five quarters of the duty flow: 36 / 4 × 5 = 45.
        QCOMPARE(a->eQ_Perda[5]->text(), QString("45"));
        QCOMPARE(a->eAmt->text(), QString("11,296"));
    }

    // Makes the database refuse the last of several inserts, to prove that the formula and its
    // points are saved together or not at all.
    void falhaNaGravacaoNaoDeixaNada()
    {
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoFormula);
        // Points are stored from index 0, so I_PERDA = 5 is the sixth, which the message calls
        // "ponto 6". Failing at the last one means that earlier rows were already inserted and
        // have to be undone.
        db::exec(banco->db(), "CREATE TRIGGER FALHA_PONTO BEFORE INSERT ON CURVA_PERDA_CARGA WHEN NEW.I_PERDA = 5 "
                              "BEGIN SELECT RAISE(ABORT, 'ponto recusado'); END");
        a->dbmFormula->setPlainText("10+0,001*q*q");
        a->btnGravarFormulaClick();
        QCOMPARE(textos().size(), 1);
        QVERIFY2(textos()[0].startsWith("Não foi possível gravar o ponto 6 da curva do sistema; nada foi gravado."),
                 qPrintable(textos()[0]));
        // The refusal in the user's words, with its code; the database's own text never.
        QVERIFY2(textos()[0].contains(QString::fromUtf8("O banco de dados recusou esta operação")), qPrintable(textos()[0]));
        QVERIFY2(!textos()[0].contains("ponto recusado"), qPrintable(textos()[0]));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_FORMULA"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        QVERIFY(a->eAmt->text().isEmpty());
        // The form stays open without a total head, so the user can try again and no unsaved
        // result can be carried over.
        QVERIFY(a->isVisible());
    }

    // ---- Typed points --------------------------------------------------------------------------------

    void coordenadas()
    {
        // The user types both flow and head of six points. Faults are provoked one at a time and
        // mended before the next, and a refused save stores none of the points.
        TfAmt* a = abre("150");
        mostra(a);
        instalacao(a, MetodoCoordenadas);
        QVERIFY(a->pFormula->isVisibleTo(a));
        QVERIFY(!a->dbmFormula->isVisibleTo(a));
        QVERIFY(!a->pInstalacaoTipica->isVisibleTo(a)); // the points take the picture's place
        QVERIFY(a->btnCoord->isEnabled());
        // Proposed flows in steps of a quarter of the duty flow, rounded to a whole number: 150 /
        // 4 = 37.5 becomes 38. The fifth is therefore 152 and not the duty flow itself.
        const int vazoes[] = {0, 38, 76, 114, 152, 190};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(a->eQ_Perda[i]->text(), QString::number(vazoes[i]));
            QCOMPARE(a->eH_Perda[i]->text(), QString("0"));
            QVERIFY(a->eH_Perda[i]->isEnabled());
        }
        // Index 2 is the point the message calls 3.
        a->eH_Perda[2]->clear();
        a->btnCoordClick();
        QCOMPARE(textos(), QStringList{"Altura do ponto 3 inválida."});
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        mensagens.clear();
        // A figure the reader refuses is named by its point.
        a->eH_Perda[2]->setText("0");
        // Flows are whole numbers, so a decimal one is refused although it is a valid figure for a
        // head.
        a->eQ_Perda[3]->setText("1,5");
        a->btnCoordClick();
        QCOMPARE(textos().size(), 1);
        QVERIFY2(textos().first().contains("\"Vazão do ponto 4 (m3/h)\""), qPrintable(textos().first()));
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        mensagens.clear();
        a->eQ_Perda[3]->setText(QString::number(vazoes[3]));
        const char* alturas[] = {"20", "21,5", "24", "29", "35,75", "44"};
        for (int i = 0; i < 6; ++i)
            a->eH_Perda[i]->setText(alturas[i]);
        // Replaces the proposed 152, so that the fifth point lies exactly at the duty flow; its
        // head is the one taken as the total.
        a->eQ_Perda[4]->setText("150");
        a->btnCoordClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QCOMPARE(a->eAmt->text(), QString("35,75")); // the fifth head as typed
        QVERIFY(!a->btnCoord->isEnabled());
        const auto pontos = carregaCurva(banco->db(), linha);
        QCOMPARE(int(pontos.size()), 6);
        QCOMPARE(pontos[4].vazao, 150);
        QCOMPARE(pontos[1].altura, 21.5);
        a->btnSairClick();
        // The same value, written with the three decimals of the duty-point form.
        QCOMPARE(duty->eAlt_Manom->text(), QString("35,750"));
        // Shown again: the stored points.
        mostra(a);
        QCOMPARE(a->eQ_Perda[4]->text(), QString("150"));
        QCOMPARE(a->eH_Perda[4]->text(), QString("35,75"));
    }

    // Pumps in series or in parallel: the duty point is one pump's, this form works on the system.
    // In series each pump takes its share of the total head; in parallel the system is read at the
    // flow of all the pumps and each pump takes its head.
    void associacaoDivideOPontoComoABomba_data()
    {
        // The association is a position in its group: 0 for none, 1 for series, 2 for parallel.
        // For one pump at 100 m³/h and a system head of 100 m, two in series take 50 m each and
        // three 33.333 m, while two in parallel need the system read at 200 m³/h and take 100 m
        // each. Without an association the number of pumps has no effect.
        QTest::addColumn<int>("associacao");
        QTest::addColumn<QString>("bombas");
        QTest::addColumn<QString>("vazaoSistema");
        QTest::addColumn<QString>("altura");
        QTest::newRow("série") << 1 << "2" << "100" << "50,000";
        QTest::newRow("série de três") << 1 << "3" << "100" << "33,333";
        QTest::newRow("paralelo") << 2 << "2" << "200" << "100,000";
        QTest::newRow("nenhuma") << 0 << "2" << "100" << "100,000";
        // With no usable number of pumps the head cannot be divided, so the duty-point form keeps
        // the "0" it had.
        QTest::newRow("número inválido") << 1 << "" << "100" << "0";
    }

    void associacaoDivideOPontoComoABomba()
    {
        QFETCH(int, associacao);
        QFETCH(QString, bombas);
        QFETCH(QString, vazaoSistema);
        QFETCH(QString, altura);
        TfAmt* a = abre("100");
        duty->Edit2->setText("3");
        duty->rgTipoAssoc->setItemIndex(associacao);
        duty->eQtdAssoc->setText(bombas);
        // Shown only after the association is set, because the system's flow is worked out from it
        // when the form opens.
        mostra(a);
        QCOMPARE(a->eVazao->text(), vazaoSistema);
        instalacao(a, MetodoCoordenadas);
        // The sixth point is at five quarters of the system's flow, not of one pump's: 125 for a
        // flow of 100, and 250 for 200.
        const QString sistema = QString::number(lerVazao(vazaoSistema).value_or(0) / 4 * 5);
        QCOMPARE(a->eQ_Perda[5]->text(), sistema);
        const char* alturas[] = {"20", "30", "45", "65", "100", "140"};
        for (int i = 0; i < 6; ++i)
            a->eH_Perda[i]->setText(alturas[i]);
        a->eQ_Perda[4]->setText(vazaoSistema); // the system's head at the association's flow
        a->btnCoordClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        // This form shows the head of the whole system; the division among pumps happens only when
        // "Sair" carries it over.
        QCOMPARE(a->eAmt->text(), QString("100"));
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), altura);
        if (bombas.isEmpty())
            QCOMPARE(textos(), QStringList{"Número de bombas associadas inválido: a altura manométrica calculada não foi "
                                           "levada ao ponto de trabalho."});
        else
            QVERIFY(mensagens.isEmpty());
    }

    // ---- Change of method ----------------------------------------------------------------------------

    // A confirmed change of method deletes nothing until the save, which deletes the old method's
    // rows and records the new method together.
    void mudancaDeMetodo()
    {
        // The same change is refused first and then confirmed, with a component and a six-point
        // curve stored, so that any early deletion would show in the counts.
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoTabela);
        componente(a, "1", "100", false, "TUBULAÇÃO", "10");
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 1);
        QVERIFY(a->CalcCurva());
        QVERIFY(a->amtCalculada());
        mensagens.clear();

        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoHazenWilliams);
        resposta = false;
        // Setting the item does not ask by itself; the question comes when the group is left, so
        // the handler is called by hand.
        a->rgMetodoExit();
        QCOMPARE(textos(), QStringList{"Confirma mudança do MÉTODO DE CÁLCULO ?"});
        // A refusal puts the selection back to the stored method and leaves the list and the
        // computed head as they were.
        QCOMPARE(a->rgMetodo->itemIndex(), int(MetodoTabela));
        QCOMPARE(a->Metodo_Atual, int(MetodoTabela));
        QVERIFY(!a->mudancaDeMetodoPendente());
        QCOMPARE(a->dbgListaComp->rowCount(), 1);
        QVERIFY(a->amtCalculada());

        resposta = true;
        mensagens.clear();
        a->rgMetodo->setItemIndex(MetodoHazenWilliams);
        a->rgMetodoExit();
        QCOMPARE(textos(), QStringList{"Confirma mudança do MÉTODO DE CÁLCULO ?"});
        // Confirmed: the new method's panels are empty, the stored rows stay until the save.
        QVERIFY(a->mudancaDeMetodoPendente());
        // The current method is the one in the database, not the one selected; the two differ
        // while a change is pending.
        QCOMPARE(a->Metodo_Atual, int(MetodoTabela));
        QCOMPARE(a->dbgListaComp->rowCount(), 0);
        QVERIFY(a->eAmt->text().isEmpty());
        QVERIFY(!a->amtCalculada());
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 6);
        // K is the letter stored for the maker's table.
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("K"));
        // Leaving the group again asks nothing more; the save asks nothing more either.
        mensagens.clear();
        // The change is already confirmed, so neither leaving the group again nor saving may
        // repeat the question.
        a->rgMetodoExit();
        a->btnGravarClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("H"));
        QCOMPARE(a->Metodo_Atual, int(MetodoHazenWilliams));
        QVERIFY(!a->mudancaDeMetodoPendente());
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
        QVERIFY(!a->btnGravar->isEnabled());
        // The new method takes its components now.
        componente(a, "1", "100", false, "PVC", "20");
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 1);
    }

    // Until the save, the new method takes no rows: the save would delete them with the old ones.
    void metodoNaoGravadoNaoRecebeDados()
    {
        // A pending change blocks each way of entering or using data of the new method: the
        // points, the curve and the components.
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoFormula);
        // A formula without q gives 20 at all six points, which makes the stored rows easy to tell
        // from the zeros proposed for the new method.
        a->dbmFormula->setPlainText("20");
        a->btnGravarFormulaClick();
        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoCoordenadas);
        a->rgMetodoExit();
        QVERIFY(a->btnCoord->isVisibleTo(a));
        QCOMPARE(a->eQ_Perda[1]->text(), QString("9")); // the new method's defaults, not the stored points
        QCOMPARE(a->eH_Perda[1]->text(), QString("0"));
        mensagens.clear();
        const QString recusa = "Grave a instalação com o novo método de cálculo antes de continuar.";
        a->btnCoordClick();
        QCOMPARE(textos(), QStringList{recusa});
        mensagens.clear();
        a->btnCurvaClick();
        QCOMPARE(textos(), QStringList{recusa});
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_FORMULA"), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 6);
        // Had the refused save written the proposed points, the lowest head would now be 0.
        QCOMPARE(db::scalar(banco->db(), "SELECT MIN(H_PERDA) FROM CURVA_PERDA_CARGA").toDouble(), 20.0);

        a->rgMetodo->setItemIndex(MetodoTabela);
        a->rgMetodoExit();
        mensagens.clear();
        // Segment and diameter are filled in, so the pending change is the only reason left for
        // the panel not to open.
        a->cbSegmento->setEditText("1");
        escolhe(a->cbDiametro, "100");
        a->btnComponentesClick();
        QCOMPARE(textos(), QStringList{recusa});
        QVERIFY(!a->painelComponentesAberto());
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 0);

        // Back to the stored method: its rows are shown again.
        a->rgMetodo->setItemIndex(MetodoFormula);
        a->rgMetodoExit();
        // Selecting the stored method again cancels the change without a save, and the panels are
        // filled from its rows.
        QVERIFY(!a->mudancaDeMetodoPendente());
        QCOMPARE(a->dbmFormula->toPlainText(), QString("20"));
        QCOMPARE(a->eH_Perda[5]->text(), QString("20"));
        QCOMPARE(a->eAmt->text(), QString("20"));
    }

    void gravarComMetodoNaoConfirmado()
    {
        // Covers a save made without leaving the group first: the question must then come from the
        // save itself.
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoFormula);
        a->dbmFormula->setPlainText("20");
        a->btnGravarFormulaClick();
        a->btnAlterarClick();
        mensagens.clear();
        resposta = false;
        a->rgMetodo->setItemIndex(MetodoCoordenadas);
        a->btnGravarClick(); // the change is confirmed first; refused, nothing is saved
        QCOMPARE(textos(), QStringList{"Confirma mudança do MÉTODO DE CÁLCULO ?"});
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("F"));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_FORMULA"), 1);
        QCOMPARE(a->rgMetodo->itemIndex(), int(MetodoFormula));
        // Confirmed at the save: the old rows go with it.
        resposta = true;
        mensagens.clear();
        // Selected once more, because the refusal had put the group back to the formula.
        a->rgMetodo->setItemIndex(MetodoCoordenadas);
        a->btnGravarClick();
        QCOMPARE(textos(), QStringList{"Confirma mudança do MÉTODO DE CÁLCULO ?"});
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("C"));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_FORMULA"), 0);
        // The old curve is gone and the new method has none until its points are saved.
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 0);
    }

    // Closing without saving drops the change: the stored rows and method are as they were.
    void mudancaNaoGravadaFicaSemEfeito()
    {
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoHazenWilliams);
        componente(a, "1", "100", false, "PVC", "20");
        // Kept as text, to compare with the head computed again from the stored rows after the
        // form is reopened.
        const QString amt = a->eAmt->text();
        QVERIFY(!amt.isEmpty());
        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoFormula);
        a->rgMetodoExit();
        QVERIFY(a->mudancaDeMetodoPendente());
        a->close();
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("H"));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 1);
        mostra(a);
        QCOMPARE(a->rgMetodo->itemIndex(), int(MetodoHazenWilliams));
        QVERIFY(!a->mudancaDeMetodoPendente());
        // Back in locked mode, as for any line loaded with a saved installation.
        QVERIFY(!a->btnGravar->isEnabled());
        QCOMPARE(a->dbgListaComp->rowCount(), 1);
        QCOMPARE(a->eAmt->text(), amt);
    }

    // A save refused by the database keeps the old method and its rows.
    void mudancaRecusadaPeloBancoNaoApagaNada()
    {
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoTabela);
        componente(a, "1", "100", false, "TUBULAÇÃO", "10");
        QVERIFY(a->CalcCurva());
        // The trigger refuses only the update of the installation row. The component and the curve
        // are in other tables, so their survival shows that deleting them and recording the method
        // succeed or fail together.
        db::exec(banco->db(), "CREATE TRIGGER RECUSA_PERDA BEFORE UPDATE ON PERDA_CARGA "
                              "BEGIN SELECT RAISE(ABORT, 'instalação recusada'); END");
        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoFormula);
        a->rgMetodoExit();
        mensagens.clear();
        a->btnGravarClick();
        QCOMPARE(textos().size(), 1);
        QVERIFY2(textos()[0].startsWith("Não foi possível gravar os dados da instalação; nada foi gravado."),
                 qPrintable(textos()[0]));
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("K"));
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA_COMPONENTES"), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM CURVA_PERDA_CARGA"), 6);
        // The method in memory must not run ahead of the database after a refused save.
        QCOMPARE(a->Metodo_Atual, int(MetodoTabela));
        QVERIFY(a->btnGravar->isEnabled()); // still to be saved
    }

    // ---- Closing ---------------------------------------------------------------------------------------

    // Only a head the form computed goes back to the duty-point form, and only by "Sair".
    void alturaDigitadaFicaSemAlturaCalculadaAceita()
    {
        // Four ways of leaving the form without an accepted result: nothing computed, closed by
        // the window, a method change not saved, and one saved but not calculated. The typed head
        // must survive all of them.
        TfAmt* a = abre();
        duty->eAlt_Manom->setText("50");
        // Makes the form take the typed head in, so that the stored base head can be compared as
        // well as the text.
        duty->eAlt_ManomExit();
        const QString digitada = duty->eAlt_Manom->text();
        const double base = duty->ponto.Altura_Base;

        // Nothing computed: "Sair" leaves the head as typed.
        mostra(a);
        QVERIFY(a->eAmt->text().isEmpty());
        QVERIFY(!a->amtCalculada());
        a->btnSairClick();
        QVERIFY(!a->isVisible());
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
        QCOMPARE(duty->ponto.Altura_Base, base);

        // A head computed but the window closed: the head stays as typed.
        mostra(a);
        instalacao(a, MetodoFormula);
        a->dbmFormula->setPlainText("10+0,001*q*q");
        a->btnGravarFormulaClick();
        QCOMPARE(a->eAmt->text(), QString("11,296"));
        a->close();
        QCOMPARE(duty->eAlt_Manom->text(), digitada);

        // A change of method without calculation: nothing goes back, saved or not.
        mostra(a);
        // The stored formula gives its head again on showing, so the next step starts from a valid
        // result that the change of method has to discard.
        QCOMPARE(a->eAmt->text(), QString("11,296"));
        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoCoordenadas);
        a->rgMetodoExit();
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
        mostra(a);
        // The previous change was dropped when the form was left, so this one starts again from
        // the stored formula.
        a->btnAlterarClick();
        a->rgMetodo->setItemIndex(MetodoHazenWilliams);
        a->rgMetodoExit();
        a->btnGravarClick();
        QCOMPARE(carregaInstalacao(banco->db(), linha)->metodo, QString("H"));
        QVERIFY(a->eAmt->text().isEmpty());
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
        QCOMPARE(duty->ponto.Altura_Base, base);
    }

    // A head computed for a flow the duty point no longer has does not go back.
    void vazaoMudadaNaoLevaAAlturaCalculada()
    {
        // The result 11,296 belongs to a flow of 36; once the duty flow is 80 it must be withheld,
        // with a warning, until it is computed again.
        TfAmt* a = abre("36");
        duty->eAlt_Manom->setText("40");
        duty->eAlt_ManomExit();
        mostra(a);
        instalacao(a, MetodoFormula);
        a->dbmFormula->setPlainText("10+0,001*q*q");
        a->btnGravarFormulaClick();
        QCOMPARE(a->eAmt->text(), QString("11,296"));
        // The duty flow changes while the form stays open.
        duty->eVazao->setText("80");
        duty->eVazaoExit();
        // Read after the flow was changed, so the comparison covers only what "Sair" does.
        const QString digitada = duty->eAlt_Manom->text();
        mensagens.clear();
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        // Shown again, the form computes for the new flow, and that head goes back.
        mostra(a);
        QCOMPARE(a->eVazao->text(), QString("80"));
        a->btnGravarFormulaClick();
        // The same formula at the new flow: 10 + 0.001 × 80 × 80 = 16.4.
        QCOMPARE(a->eAmt->text(), QString("16,4"));
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), QString("16,400"));
    }

    // The head of another line is not this line's head.
    void outraLinhaNaoLevaAAlturaDaAnterior()
    {
        TfAmt* a = abre("36");
        mostra(a);
        instalacao(a, MetodoFormula);
        a->dbmFormula->setPlainText("25");
        a->btnGravarFormulaClick();
        QCOMPARE(a->eAmt->text(), QString("25"));
        a->close();
        // Moves the duty-point form to item 2, which has no installation, while the hidden form
        // still holds the result of item 1.
        duty->ComboBox2->setEditText("2");
        duty->eAlt_Manom->setText("40");
        duty->eAlt_ManomExit();
        const QString digitada = duty->eAlt_Manom->text();
        mostra(a);
        // Showing the form must drop the earlier line's state, including its total head, even
        // though there are no rows to replace it with.
        QVERIFY(!a->temInstalacao());
        QVERIFY(a->eAmt->text().isEmpty());
        a->btnSairClick();
        QCOMPARE(duty->eAlt_Manom->text(), digitada);
    }

    void semItemNaoGrava()
    {
        TfAmt* a = abre();
        mostra(a);
        // Without the item the key of the line is incomplete, so the save is refused before any
        // row is written, although the installation data itself is valid.
        duty->ComboBox2->setEditText("");
        instalacao(a, MetodoTabela);
        QCOMPARE(textos(), QStringList{"Proposta, revisão e item do formulário de seleção são obrigatórios."});
        QCOMPARE(conta("SELECT COUNT(*) FROM PERDA_CARGA"), 0);
    }

    // ---- Captions --------------------------------------------------------------------------------------

    void componentesERotulos()
    {
        TfAmt* a = abre();
        mostra(a);
        // Widgets are found by object name at any depth. The names of the points count from 1 to
        // 6, whereas the arrays used in the other tests count from 0.
        for (const char* nome : {"rgMetodo", "eDesnivel_Recalque", "eDesnivel_Succao", "rgTipo_Desnivel_Succao", "btnGravar",
                                 "btnAlterar", "Image1", "lDr", "lDs", "lHgeo", "cbSegmento", "cbDiametro", "dbgListaComp",
                                 "lPerda_Segmento", "btnComponentes", "pComponentes", "cbTipo", "cbComponente", "eQuantidade",
                                 "lQuant", "lUnidq", "eCoeficiente", "lCoef", "eCompr_Equiv", "lCompr_equiv", "lUnidCompr",
                                 "btnGravarComp", "btnExcluirComp", "btnSairComp", "pFormula", "dbmFormula",
                                 "btnGravarFormula", "pHelp", "eQ_Perda1", "eQ_Perda6", "eH_Perda1", "eH_Perda6", "btnCoord",
                                 "eVazao", "eAmt", "btnCurva", "btnSair"})
            QVERIFY2(a->findChild<QWidget*>(nome), nome);
        // The order is part of the check: the position of an item is the value of its method
        // constant.
        QCOMPARE(a->rgMetodo->itens(), (QStringList{"Tabela de Perdas de Carga WQB", "Hazen-Willians", "Fórmula",
                                                   "Coordenadas da curva"}));
        QCOMPARE(a->rgTipo_Desnivel_Succao->itens(), (QStringList{"Positivo", "Negativo"}));
        // A label with a mnemonic names its field.
        for (QLabel* l : a->findChildren<QLabel*>())
            if (l->text().contains('&'))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));
        QCOMPARE(a->dbgListaComp->horizontalHeaderItem(3)->text(), QString("Compr.equiv"));
    }

    void traducao()
    {
        // Set before the forms are created. FormActivate() then applies the language, here 2 for
        // the English captions.
        sessao().Idioma_Sistema = 2;
        TfAmt* a = abre();
        mostra(a);
        a->FormActivate();
        QCOMPARE(a->windowTitle(), QString("Total Dynamic Head Calculation"));
        QCOMPARE(a->btnCurva->text(), QString("Cur&ve"));
        QCOMPARE(a->rgMetodo->itens().at(0), QString("WQB Head Loss Table"));
        QCOMPARE(a->cbTipo->itemText(0), QString("FITTING"));
        // The caption is translated but the data behind it stays "A", the type code that the table
        // lookups use in any language.
        QCOMPARE(a->cbTipo->itemData(0).toString(), QString("A"));
        QCOMPARE(a->dbgListaComp->horizontalHeaderItem(0)->text(), QString("Component"));
        // Also shows that an open form can change language back, not only take one when it is
        // created.
        sessao().Idioma_Sistema = 0;
        a->FormActivate();
        QCOMPARE(a->windowTitle(), QString("Cálculo da Altura Manométrica Total"));
        QCOMPARE(a->cbTipo->itemText(1), QString("TUBULAÇÃO"));
    }

    // ---- Screenshot --------------------------------------------------------------------------------------

    void capturas()
    {
        // Skipped unless the variable names a folder, so an ordinary run writes no pictures.
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        TfAmt* a = abre("36");
        a->show();
        // A fixed size keeps the pictures comparable from one run to the next.
        a->resize(1280, 800);
        instalacao(a, MetodoHazenWilliams);
        componente(a, "1", "100", false, "FERRO FUNDIDO USADO", "100");
        componente(a, "1", "100", true, "CURVA DE 90", "2");
        componente(a, "1", "100", true, "REGISTRO DE GAVETA", "1");
        a->cbSegmento->setEditText("1");
        // The panel is left open with a fitting chosen but not saved, so that the picture shows it
        // in use; it is closed afterwards without storing the fitting.
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(0);
        escolhe(a->cbComponente, "VÁLVULA DE RETENÇÃO");
        a->eQuantidade->setText("1");
        QCoreApplication::processEvents();
        QVERIFY(a->grab().save(QDir(pasta).filePath("amt.png")));
        a->btnSairCompClick();

        TfAmt* b = a;
        // A saved installation is locked, so the change of method goes through "Alterar", the exit
        // of the group with its confirmation, and the save; only then does the form accept the new
        // method's data.
        b->btnAlterarClick();
        b->rgMetodo->setItemIndex(MetodoFormula);
        b->rgMetodoExit();
        b->btnGravarClick();
        // Gives 15 + 0.0025 × 36² = 18.24 m at the duty flow.
        b->dbmFormula->setPlainText("15 + 0,0025*q^2");
        b->btnGravarFormulaClick();
        QCoreApplication::processEvents();
        QVERIFY(b->grab().save(QDir(pasta).filePath("amt_formula.png")));

        b->btnAlterarClick();
        b->rgMetodo->setItemIndex(MetodoCoordenadas);
        b->rgMetodoExit();
        b->btnGravarClick();
        QCoreApplication::processEvents();
        // Nothing has been typed for this method yet, so the picture shows the proposed points.
        QVERIFY(b->grab().save(QDir(pasta).filePath("amt_coordenadas.png")));
    }
};

// Creates the application object that widgets need and runs the private slots as tests, with
// init() and cleanup() around each. The class is declared in a source file, so its generated
// meta-object code has to be included below.
QTEST_MAIN(TstAmt)
#include "tst_amt.moc"
