// The project form, the proposal search, the viscosity calculator and the main window's commands
// that open them.
#include "app/TelaInicio.h"
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "selection/ConsultaProposta.h"
#include "selection/ContextoSelecao.h"
#include "selection/CorVisc.h"
#include "print/Impressao.h"
#include "selection/RegPropCliente.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "proposals/Projeto.h"
#include "support/BancoTeste.h"
#include "support/Consulta.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include "print/Impressao.h"

#include <QtTest>

using namespace vortiga;
using selecao::ContextoSelecao;
using selecao::TCor_Visc;
using selecao::Tconsulta;
using selecao::TfRegPropCliente;

namespace {

// Deletes what deleteLater() or a close has queued. processEvents() alone may leave DeferredDelete
// events waiting, because Qt holds them back until control returns to an outer event loop, so they
// are sent explicitly. Three rounds are run because a destructor or a handled event can queue
// further deletions. Tests call this before checking that a QPointer has gone null or that the
// main window is enabled again.
void processaLiberacoes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Counts the visible top-level windows of a class, subclasses included. inherits() compares with
// the name moc records, so classe must carry its namespaces, as in
// "vortiga::selecao::TfRegPropCliente"; a bare class name would match nothing and give 0. Closed
// windows still waiting for deletion are not counted.
int contaJanelas(const char* classe)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(classe) && !w->testAttribute(Qt::WA_WState_Hidden) && w->isVisible())
            ++n;
    return n;
}

// Joins columns 3 and 4 of each row, the proposal number and its revision, in display order, so
// one comparison checks content, order and row count: "401AB00002/01". The cells are dereferenced
// without a check, so every row must have items in both columns.
QStringList linhasGrade(const QTableWidget* g)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r)
        l << g->item(r, 3)->text() + QLatin1Char('/') + g->item(r, 4)->text();
    return l;
}

// A login whose role reaches no proposal.
const propostas::Autor kConsulta{QStringLiteral("consulta"), QStringLiteral("S"), QString()};

QString formata(double v)
{
    return QString::asprintf("%5.3f", v).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// The slots Qt Test runs one by one, each between init() and cleanup(). They share two things: the
// database, rebuilt for every test, and the message log, which lives as long as the object and is
// emptied before each test. Forms are driven through their public widgets, and results are read
// from the widgets, the session, the database and the log.
class TstProjeto : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // The messages shown so far, oldest first, each a pair of type (first) and text (second). The
    // log grows within a test, so checks go by index unless the test clears it between steps.
    teste::Mensagens mensagens;

    // Puts a role and a user code straight into the session, without a login. The login name is
    // always "Vortiga", so a test that needs another one must set Usuario_Logado after this call,
    // or it is overwritten.
    void usuario(const QString& cargo, const QString& codigo)
    {
        sessao().Usuario_Logado = QStringLiteral("Vortiga");
        sessao().Ultimo_Login = QStringLiteral("Vortiga");
        sessao().Cargo_Usuario = cargo;
        sessao().Cod_Usuario = codigo;
    }

    // Search proposals with fixed codes: coordinator 12 and its coordinator 123, coordinator 13.
    void propostasDeTeste()
    {
        const QSqlDatabase d = banco->db();
        // Every proposal goes, so that the searches can be compared with complete lists of rows.
        db::exec(d, "DELETE FROM PROPOSTA");
        // The two codes are removed before being inserted, so that neither a duplicate nor another
        // name can come from the rows already there: the search labels are later compared with
        // "Carla Nunes" and "Igor Sales".
        db::exec(d, "DELETE FROM COORDENADOR WHERE COD_COORDENADOR IN ('12', '1211')");
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN) VALUES (?, ?, ?, ?)",
                 {"12", "Carla", "Nunes", "C"});
        db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN) VALUES (?, ?, ?, ?)",
                 {"1211", "Igor", "Sales", "O"});
        struct P {
            const char *num, *versao, *status, *coord, *orc;
        };
        // Three proposals are "RE", one "EM" and one "DE", so each status has a different list.
        // Coordinator 123 starts with 12 and 13 does not, which tells reach by code prefix from
        // reach by equal code. Version "01" is text on purpose: read as a number it would become 1
        // and no longer match its row.
        for (const P& p : {P{"401AB00001", "0", "RE", "12", "1211"}, P{"401AB00002", "01", "RE", "123", "1231"},
                           P{"401AB00003", "0", "RE", "13", "1311"}, P{"401AB00004", "0", "EM", "12", "1211"},
                           P{"401AB00005", "0", "DE", "12", "1212"}})
            db::exec(d,
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, "
                     "NOME_FANTASIA, DATA_PROPOSTA, DATA_VENCIMENTO, QUANTIDADE_ITENS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {p.num, p.versao, p.status, p.coord, p.orc, "CLIENTE", QDate(2024, 1, 5), QDate(2024, 2, 4), 2.0});
    }

    // Picks a code as the user would, by its text in the combo box. Callers read the grid straight
    // afterwards, so the search has to run within setCurrentIndex(). A code that is not listed
    // fails the test, but QVERIFY2 returns only from this helper: the caller goes on with the old
    // selection.
    static void escolheCodigo(Tconsulta* c, const QString& codigo)
    {
        const int i = c->cbCodUsuario->findText(codigo);
        QVERIFY2(i >= 0, qPrintable(codigo));
        c->cbCodUsuario->setCurrentIndex(i);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        // A new database for each test, so rows that one test deletes or updates cannot reach the
        // next. The administrator's login is the starting point; tests about roles replace it
        // themselves.
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        ui::limpaEncerramento();
    }

    // Runs after failed tests too, where a failed check has returned early and left heap forms
    // open. The order matters: the selection is released first, then the project and calculator
    // forms left over are queued and their deletions carried out, and only then is the database
    // dropped, so no form outlives the database it works on.
    void cleanup()
    {
        if (ContextoSelecao* c = ContextoSelecao::atual())
            c->liberaTodos();
        // topLevelWidgets() returns a copy of the list, and deleteLater() only queues the
        // deletion, so nothing changes under the loop. The forms are destroyed in the call that
        // follows it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfRegPropCliente*>(w) || qobject_cast<TCor_Visc*>(w))
                w->deleteLater();
        processaLiberacoes();
        banco.reset();
    }

    // ---- Project form ----------------------------------------------------------------------

    void projetoRotulosSaoBuddiesELayouts()
    {
        // One class serves two purposes, and this test opens it in both layouts: the entry layout,
        // 535 by 258 with the project fields, and the listing layout, 240 by 150 with the printer
        // and type choices. Each half also checks that the other layout's controls are hidden.
        TfRegPropCliente f(nullptr);
        f.layoutEntrada();
        f.show();
        QCOMPARE(f.windowTitle(), QString("Seleção de Bombas"));
        QCOMPARE(f.size(), QSize(535, 258));
        // A label's buddy is what its shortcut key focuses, so a label tied to the wrong field
        // would send the typing elsewhere without any visible sign.
        QCOMPARE(f.lblNome->buddy(), f.eNome_Fantasia);
        QCOMPARE(f.lblContato->buddy(), f.eContato);
        QCOMPARE(f.Label2->buddy(), f.eFax);
        QCOMPARE(f.Label3->buddy(), f.eNum_Solicitacao_Cliente);
        QCOMPARE(f.Label1->buddy(), f.eTag);
        QCOMPARE(f.eNome_Fantasia->maxLength(), 20);
        QCOMPARE(f.eContato->maxLength(), 30);
        QCOMPARE(f.eFax->maxLength(), 30); // the width of PROPOSTA.CARGO_CONTATO, where the phone is kept
        QCOMPARE(f.eNum_Solicitacao_Cliente->maxLength(), 20);
        QCOMPARE(f.eTag->maxLength(), 15);
        QCOMPARE(f.btnAvancar->text(), QString("&Próxima >>"));
        QVERIFY(f.eNome_Fantasia->isVisible() && f.eContato->isVisible());
        QVERIFY(!f.rgImpressora->isVisible() && !f.btnImprimir->isVisible() && !f.btnImprimir->isEnabled());
        // Its way out, as the listing's.
        QVERIFY(f.btnSair->isVisible() && f.btnSair->isEnabled());
        QCOMPARE(f.btnSair->text(), QString("&Sair"));
        QCOMPARE(f.eData->text(), relogio::hoje().toString("dd/MM/yyyy"));
        // The date field is filled in but lies wholly outside the form's rectangle, so it holds
        // today's date without being seen.
        QVERIFY(!f.rect().intersects(f.eData->geometry()));
        QCOMPARE(sessao().Num_Proposta_Atual, QString("PROJETISTA"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("0"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));

        TfRegPropCliente l(nullptr);
        l.layoutListagem();
        l.show();
        QCOMPARE(l.size(), QSize(240, 150));
        QVERIFY(!l.eNome_Fantasia->isVisible() && !l.btnAvancar->isVisible());
        QVERIFY(l.rgImpressora->isVisible() && l.rgTipo->isVisible());
        QCOMPARE(l.rgImpressora->itemIndex(), 0);
        QCOMPARE(l.rgTipo->itemIndex(), 0);
        // "Imprimir" on a project without a saved line says so before any printer set-up.
        int configuracoes = 0;
        // Stands in for the printer set-up, counts how often it is asked for and answers false, so
        // no dialog can block the test. The previous handler is kept in order to be put back.
        const auto anterior = impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        QTest::mouseClick(l.btnImprimir, Qt::LeftButton);
        // Put back before the checks: a failed check returns at once, and the counting handler
        // refers to a local variable that would then be gone.
        impressao::defineTratadorConfiguracao(anterior);
        QCOMPARE(configuracoes, 0);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("A listagem não foi impressa: o projeto não tem item gravado."));
        mensagens.clear();
    }

    // Takes one form through three refusals in the order the form checks: empty name, empty
    // contact, name already taken by a client. The log is not cleared in between, so its size goes
    // 1, 2, 3 and each step reads its own index. The closing checks show that no refusal stored a
    // proposal, opened a selection, closed the form or disabled its parent.
    void projetoCamposObrigatorios()
    {
        QWidget principal;
        TfRegPropCliente f(&principal);
        f.layoutEntrada();
        f.show();
        const int antes = db::scalar(banco->db(), "SELECT COUNT(*) FROM PROPOSTA").toInt();
        f.eTag->setText("P-101");
        QTest::mouseClick(f.btnAvancar, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("Nome do Projeto obrigatório."));
        // The form's own focusWidget() is asked, not the application's, because it remembers the
        // focused child even when the window is not the active one.
        QCOMPARE(f.focusWidget(), f.eNome_Fantasia);
        QCOMPARE(sessao().Tag_Atual, QString("P-101")); // taken before the check
        f.eNome_Fantasia->setText("Obra Norte");
        QTest::mouseClick(f.btnAvancar, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].second, QString("Contato obrigatório."));
        QCOMPARE(f.focusWidget(), f.eContato);
        // A name another client has: the cursor back in the name, whatever else is typed.
        f.eNome_Fantasia->setText("AGUAS DO VALE");
        f.eContato->setText("Contato Novo");
        f.eFax->setText("Fone 11");
        f.eNum_Solicitacao_Cliente->setText("Referência 7");
        // The cursor is put in another field first, so finding it in the name afterwards proves
        // that the refusal moved it.
        f.eContato->setFocus();
        QTest::mouseClick(f.btnAvancar, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 3);
        QCOMPARE(mensagens[2].second, QString("Já existe um cliente com este Nome do Projeto. Escolha outro nome."));
        QCOMPARE(f.focusWidget(), f.eNome_Fantasia);
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM PROPOSTA").toInt(), antes);
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(f.isVisible());
        QVERIFY(principal.isEnabled());
    }

    // The phone takes as many characters as its column holds, and is kept whole.
    void projetoFoneNaLarguraDaColuna()
    {
        QWidget principal;
        principal.show();
        auto* f = new TfRegPropCliente(&principal);
        // The form closes itself once the project is accepted, and with this attribute closing
        // also deletes it. That is why it is created with new here, while the tests in which it
        // stays open can keep it on the stack.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->layoutEntrada();
        f->show();
        // The width comes from the database, so the test fails if the column and the field's limit
        // drift apart.
        const int largura = db::largurasTexto(banco->db(), "PROPOSTA").value("CARGO_CONTATO");
        QCOMPARE(largura, 30);
        QTest::keyClicks(f->eNome_Fantasia, "Obra Fone");
        QTest::keyClicks(f->eContato, "Rui");
        // The text has 31 characters and is cut to 30, which drops the final 9 and leaves a space
        // at the end. The comparison with the stored value therefore also shows that the trailing
        // space is not trimmed.
        const QString fone = QString("+55 11 5555-0101 ramal 4321 / 9").left(largura);
        QCOMPARE(fone.size(), largura);
        // Two characters too many are typed key by key, as a user would type them. The field stops
        // at its limit of 30, so the "99" must not appear.
        QTest::keyClicks(f->eFax, fone + "99");
        QCOMPARE(f->eFax->text(), fone);
        QTest::mouseClick(f->btnAvancar, Qt::LeftButton);
        // The description can be evaluated even when the check passes, so the conditional keeps
        // [0] from being read on an empty list. When the check fails, the report shows the message
        // that was not expected.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens[0].second));
        QCOMPARE(db::scalar(banco->db(), "SELECT CARGO_CONTATO FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND "
                                         "NOME_FANTASIA = 'Obra Fone'")
                     .toString(),
                 fone);
    }

    void projetoProximaGravaEAbreSelecao()
    {
        QWidget principal;
        principal.show();
        auto* f = new TfRegPropCliente(&principal);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // Becomes null when the form is destroyed, which lets the end of the test see the deletion
        // without touching a dead pointer.
        QPointer<TfRegPropCliente> guarda(f);
        f->layoutEntrada();
        f->show();
        // The apostrophes in the name and in the contact would break an SQL statement put together
        // by joining text; both must come back from the table unchanged.
        QTest::keyClicks(f->eNome_Fantasia, "Obra d'Agua");
        f->eContato->setText(QStringLiteral("João D'Ávila"));
        QTest::keyClicks(f->eFax, "11 5555-0101");
        QTest::keyClicks(f->eNum_Solicitacao_Cliente, "REF-9");
        QTest::keyClicks(f->eTag, "B-01");
        QTest::mouseClick(f->btnAvancar, Qt::LeftButton);
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens[0].second));

        const auto p = db::first(banco->db(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                 {"PROJETISTA", "0"});
        QVERIFY(p.has_value());
        QCOMPARE(db::text(p, "NOME_FANTASIA"), QString("Obra d'Agua"));
        QCOMPARE(db::text(p, "CONTATO"), QString("João D'Ávila"));
        QCOMPARE(db::text(p, "CARGO_CONTATO"), QString("11 5555-0101"));
        QCOMPARE(db::text(p, "NUM_SOLICITACAO_CLIENTE"), QString("REF-9"));
        QCOMPARE(p->value("DATA_CONSULTA").toDate(), relogio::hoje());
        QCOMPARE(sessao().Tag_Atual, QString("B-01"));
        QCOMPARE(sessao().Status_Proposta_Atual, QString("RE"));

        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY(c);
        QVERIFY(c->fSelecaoEquip);
        QVERIFY(c->fSelecaoEquip->isVisible());
        // The selection takes the project form's parent as its main window and keeps it disabled
        // while it is open.
        QCOMPARE(c->principal.data(), &principal);
        QVERIFY(!principal.isEnabled());
        // Closing only queues the deletion of the form, so the guard would still be set without
        // this call.
        processaLiberacoes();
        QVERIFY(!guarda); // the project form closed
    }

    // The unit standard configured for the installation is the project's: its scratch proposal is
    // kept in it and its duty point opens in its units.
    void projetoNoPadraoConfigurado_data()
    {
        // Qt Test calls this function first and then runs the test of the same name once per row,
        // with init() and cleanup() around each run.
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QStringList>("unidades"); // flow, head, pressure
        QTest::newRow("US") << "US" << QStringList{"gpm", "ft", "psi"};
        QTest::newRow("SI l/s") << "SI l/s" << QStringList{"l/s", "mca", "bar"};
    }
    void projetoNoPadraoConfigurado()
    {
        QFETCH(QString, padrao);
        QFETCH(QStringList, unidades);
        // Changed before the form exists, so that the form and the project it saves both start
        // from the configured standard.
        db::exec(banco->db(), "UPDATE INSTALACAO SET PADRAO_UNITARIO = ?", {padrao});
        QWidget principal;
        principal.show();
        auto* f = new TfRegPropCliente(&principal);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->layoutEntrada();
        f->show();
        QTest::keyClicks(f->eNome_Fantasia, "Obra Padrao");
        QTest::keyClicks(f->eContato, "Rui");
        QTest::mouseClick(f->btnAvancar, Qt::LeftButton);
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens[0].second));
        // The version is read from the session and not written as "0", since it is the session
        // that says which scratch version the login works on.
        QCOMPARE(db::scalar(banco->db(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND "
                                         "VERSAO_PROPOSTA = ?",
                            {sessao().Versao_Proposta_Atual})
                     .toString(),
                 padrao);
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY(c && c->fSelecaoEquip && c->fSelecaoEquip->isVisible());
        QCOMPARE(c->fSelecaoEquip->cbNome_Padrao_Unitario->currentText(), padrao);
        // The three labels next to the duty point fields show the units, compared here in the
        // row's order: flow, head, pressure.
        QCOMPARE(QStringList({c->fSelecaoEquip->Label38->text(), c->fSelecaoEquip->Label39->text(),
                              c->fSelecaoEquip->Label6->text()}),
                 unidades);
        c->liberaTodos();
        processaLiberacoes();
    }

    // The login's earlier project with saved lines is only replaced when the user says yes; another
    // login's scratch project is never touched, and each login's selection opens on its own version.
    void projetoAnteriorComLinhasPerguntaEOutroLoginFica()
    {
        const QSqlDatabase d = banco->db();
        // Both logins save under the same number, "PROJETISTA", and are told apart by version:
        // "Vortiga" gets 0 and "Outro" gets 1. An empty message from gravaProjeto means that the
        // project was saved.
        propostas::Projeto um;
        um.nome = "Obra Um";
        um.contato = "Ana";
        um.data = relogio::hoje();
        QCOMPARE(propostas::gravaProjeto(d, "Vortiga", um).mensagem.texto(), QString());
        db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES ('Outro', '5', 'O')");
        um.nome = "Obra do Outro";
        QCOMPARE(propostas::gravaProjeto(d, "Outro", um).mensagem.texto(), QString());
        // Gives a version one saved line. Without such a line the form has nothing to lose by
        // replacing the project, and the question this test is about rests on there being one.
        auto linha = [&](const char* versao) {
            db::exec(d, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO) "
                        "VALUES ('PROJETISTA', ?, 1, 'ZOQ')",
                     {versao});
        };
        linha("0");
        linha("1");
        auto linhas = [&](const char* versao) {
            return db::scalar(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = ?",
                              {versao})
                .toInt();
        };
        auto nome = [&](const char* versao) {
            return db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = ?",
                              {versao})
                .toString();
        };
        bool resposta = false;
        // Records every message and answers confirmations with resposta, which is captured by
        // reference: changing the variable later changes the user's answer without installing
        // another handler. Other message types are answered with true.
        ui::defineTratadorMensagem([&](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return t == ui::TipoMensagem::Confirmacao ? resposta : true;
        });
        // Fills in a new form and presses "Próxima". The returned pointer is good only while the
        // form stays open: once the project is accepted the form closes and is deleted, so only
        // the refused run uses it.
        auto avanca = [&](const QString& projeto) {
            auto* f = new TfRegPropCliente(nullptr);
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->layoutEntrada();
            f->show();
            f->eNome_Fantasia->setText(projeto);
            f->eContato->setText("Bia");
            QTest::mouseClick(f->btnAvancar, Qt::LeftButton);
            return f;
        };

        // "Não": nothing changes, the form stays.
        TfRegPropCliente* f = avanca("Obra Dois");
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QVERIFY2(mensagens[0].second.contains("\"Obra Um\""), qPrintable(mensagens[0].second));
        // The question names the project that would be lost and counts its lines, one here, so the
        // user knows what a "yes" costs.
        QVERIFY(mensagens[0].second.contains("1 linha(s)"));
        QVERIFY(f->isVisible());
        QVERIFY(!ContextoSelecao::atual());
        QCOMPARE(nome("0"), QString("Obra Um"));
        QCOMPARE(linhas("0"), 1);
        f->close();
        processaLiberacoes();

        // "Sim": the login's own project is replaced; the other login's stays.
        resposta = true;
        mensagens.clear();
        avanca("Obra Dois");
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(nome("0"), QString("Obra Dois"));
        // The old project's line must go along with it; otherwise it would turn up as part of the
        // new project, which has the same number and version.
        QCOMPARE(linhas("0"), 0);
        QCOMPARE(nome("1"), QString("Obra do Outro"));
        QCOMPARE(linhas("1"), 1);
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("0"));
        QVERIFY(ContextoSelecao::atual());
        // Edit19 shows the version, so it tells whether the selection opened on this login's
        // scratch proposal or on the other's.
        QCOMPARE(ContextoSelecao::atual()->fSelecaoEquip->Edit19->text(), QString("0"));
        ContextoSelecao::atual()->liberaTodos();
        processaLiberacoes();

        // The other login: asked about its own project, its selection on its own version.
        usuario("O", "5");
        sessao().Usuario_Logado = "Outro";
        mensagens.clear();
        avanca("Obra Tres");
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens[0].second.contains("\"Obra do Outro\""));
        QCOMPARE(nome("1"), QString("Obra Tres"));
        // The check in the other direction: replacing version 1 leaves version 0 as the first
        // login saved it.
        QCOMPARE(nome("0"), QString("Obra Dois"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("1"));
        QCOMPARE(ContextoSelecao::atual()->fSelecaoEquip->Edit19->text(), QString("1"));
        // The handler installed above refers to locals of this function, so the fixture's own
        // recording has to take its place before the test ends.
        teste::gravaMensagens(mensagens);
    }

    // A name that belongs to an existing client is refused on a form with everything else filled
    // in, and the form stays open so that another name can be typed.
    void projetoComNomeDeClienteExistenteAvisaENaoAbre()
    {
        QWidget principal;
        TfRegPropCliente f(&principal);
        f.layoutEntrada();
        f.show();
        f.eNome_Fantasia->setText("PETROQUIMA");
        f.eContato->setText("Ana");
        QTest::mouseClick(f.btnAvancar, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[0].second.startsWith("Já existe um cliente"));
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(f.isVisible());
    }

    // ---- Proposal search --------------------------------------------------------------------

    void consultaAdministradorVeTudoPorStatus()
    {
        propostasDeTeste();
        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        Tconsulta* q = c->consulta;
        q->abre();
        QVERIFY(q->isVisible());
        QCOMPARE(q->windowTitle(), QString("Consulta"));
        QCOMPARE(q->Label4->buddy(), q->cbCodUsuario);
        QCOMPARE(q->rgStatus->itemIndex(), 0);
        QCOMPARE(sessao().Status_Proposta_Atual, QString("RE"));
        QCOMPARE(q->dbgProposta->rowCount(), 0); // no search before a code or status is picked
        QCOMPARE(q->lblMotivo->text(), QString("Escolha o código do usuário: a lista mostra as propostas ao alcance dele."));
        QVERIFY(q->cbCodUsuario->findText("1") >= 0);
        QVERIFY(q->cbCodUsuario->findText("12") >= 0);
        QCOMPARE(q->dbgProposta->model()->headerData(0, Qt::Horizontal).toString(), QString("Nome Fantasia"));
        QCOMPARE(q->dbgProposta->model()->headerData(4, Qt::Horizontal).toString(), QString("Rev"));

        escolheCodigo(q, "1211"); // any code: the role sees every proposal of the status
        // The administrator's code does not narrow the list: coordinator 13's proposal is shown
        // too, although the code picked is estimator 1211. The proposals with status "EM" and "DE"
        // are left out because index 0 stands for "RE".
        QCOMPARE(linhasGrade(q->dbgProposta),
                 QStringList({"401AB00001/0", "401AB00002/01", "401AB00003/0"}));
        QVERIFY(q->lblMotivo->text().isEmpty());
        QCOMPARE(q->dbgProposta->item(0, 1)->text(), QString("05/01/2024"));
        QCOMPARE(q->dbgProposta->item(0, 2)->text(), QString("04/02/2024"));
        // The two names belong to the first row, proposal 401AB00001, whose codes are 12 and 1211.
        QCOMPARE(q->lblCoordenador->text(), QString("Coordenador: Carla Nunes"));
        QCOMPARE(q->lblOrcamentista->text(), QString("Orçamentista: Igor Sales"));
        QVERIFY(q->btnSelecao->isEnabled());

        // The status choice maps index 0 to "RE", 1 to "DE" and 2 to "EM". Each change updates the
        // session and repeats the search with the code already chosen. Only "RE" leaves the
        // selection button enabled, which is why the test returns to 0 at the end.
        q->rgStatus->setItemIndex(1);
        QCOMPARE(sessao().Status_Proposta_Atual, QString("DE"));
        QCOMPARE(linhasGrade(q->dbgProposta), QStringList({"401AB00005/0"}));
        QVERIFY(!q->btnSelecao->isEnabled());
        q->rgStatus->setItemIndex(2);
        QCOMPARE(sessao().Status_Proposta_Atual, QString("EM"));
        QCOMPARE(linhasGrade(q->dbgProposta), QStringList({"401AB00004/0"}));
        QVERIFY(!q->btnSelecao->isEnabled());
        q->rgStatus->setItemIndex(0);
        QVERIFY(q->btnSelecao->isEnabled());
        QCOMPARE(q->dbgProposta->rowCount(), 3);
        QVERIFY(mensagens.isEmpty());
    }

    // A proposal just registered (its enquiry date stored, not issued yet) shows the day it was
    // registered; an issued one the day it was issued; both "dd/mm/yyyy".
    void consultaMostraADataDaPropostaNova()
    {
        const QDate registro = relogio::hoje();
        const QString nova = propostas::registraConsulta(banco->db(), teste::consultaNova(), registro);
        // The issued proposals get an enquiry date and an issue date that differ, 2 January and 3
        // February 2023. Showing "03/02/2023" then proves that the grid took the issue date; equal
        // dates would prove nothing.
        db::exec(banco->db(), "UPDATE PROPOSTA SET DATA_CONSULTA = ?, DATA_PROPOSTA = ? WHERE STATUS = 'EM'",
                 {QDate(2023, 1, 2), QDate(2023, 2, 3)});
        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        Tconsulta* q = c->consulta;
        q->abre();
        escolheCodigo(q, "101");
        // The database brings proposals of its own, so the new one is looked up by number instead
        // of being expected at a fixed row.
        int achada = -1;
        for (int r = 0; r < q->dbgProposta->rowCount(); ++r)
            if (q->dbgProposta->item(r, 3)->text() == nova)
                achada = r;
        QVERIFY2(achada >= 0, qPrintable(nova));
        QCOMPARE(q->dbgProposta->item(achada, 1)->text(), registro.toString("dd/MM/yyyy"));
        q->rgStatus->setItemIndex(2);
        // Without this check an empty list would pass, since the loop below would have nothing to
        // compare.
        QVERIFY(q->dbgProposta->rowCount() > 0);
        for (int r = 0; r < q->dbgProposta->rowCount(); ++r)
            QCOMPARE(q->dbgProposta->item(r, 1)->text(), QString("03/02/2023"));
        c->liberaTodos();
        processaLiberacoes();
    }

    void consultaPorCargo()
    {
        propostasDeTeste();
        struct Caso {
            const char *cargo, *codigo;
            QStringList esperadas;
        };
        // What each role reaches among the "RE" proposals. For roles C and G the code works as a
        // prefix: 12 reaches coordinators 12 and 123, and 1 reaches 13 as well. Role O with 1211
        // gets just the proposal carrying that estimator code.
        const Caso casos[] = {
            {"C", "12", {"401AB00001/0", "401AB00002/01"}},
            {"G", "12", {"401AB00001/0", "401AB00002/01"}},
            {"G", "1", {"401AB00001/0", "401AB00002/01", "401AB00003/0"}},
            {"O", "1211", {"401AB00001/0"}},
        };
        for (const Caso& caso : casos) {
            usuario(caso.cargo, caso.codigo);
            QWidget principal;
            ContextoSelecao* c = ContextoSelecao::cria(&principal);
            c->consulta->abre();
            // These roles can pick no code but their own, unlike the administrator, who is offered
            // several.
            QCOMPARE(c->consulta->cbCodUsuario->count(), 1);
            escolheCodigo(c->consulta, caso.codigo);
            QCOMPARE(linhasGrade(c->consulta->dbgProposta), caso.esperadas);
            QVERIFY(c->consulta->lblMotivo->text().isEmpty());
            // Each turn releases its selection before the next one calls cria(), so that no case
            // works with the forms of the case before.
            c->liberaTodos();
            processaLiberacoes();
        }
        {
            // No declined proposal of the estimator's: the empty list says so.
            usuario("O", "1211");
            QWidget principal;
            ContextoSelecao* c = ContextoSelecao::cria(&principal);
            c->consulta->abre();
            escolheCodigo(c->consulta, "1211");
            // The only "DE" proposal belongs to estimator 1212, so 1211 finds none. The message
            // differs from that of a code with no proposals at all, which is tested next.
            c->consulta->rgStatus->setItemIndex(1);
            QCOMPARE(c->consulta->dbgProposta->rowCount(), 0);
            QCOMPARE(c->consulta->lblMotivo->text(), QString("Nenhuma proposta com este status ao alcance do código escolhido."));
            c->liberaTodos();
            processaLiberacoes();
        }
        {
            // A code that reaches no proposal: no code to choose, and the list says why.
            usuario("O", "9999");
            QWidget principal;
            ContextoSelecao* c = ContextoSelecao::cria(&principal);
            c->consulta->abre();
            QCOMPARE(c->consulta->cbCodUsuario->count(), 0);
            QCOMPARE(c->consulta->lblMotivo->text(), QString("Nenhuma proposta está ao alcance do seu código de usuário."));
            c->liberaTodos();
            processaLiberacoes();
        }
        // Code 12 reaches two proposals with roles C and G, so an empty list here can come only
        // from the role. The empty string stands for a user without a role.
        for (const char* cargo : {"D", "S", ""}) {
            usuario(cargo, "12");
            QWidget principal;
            ContextoSelecao* c = ContextoSelecao::cria(&principal);
            c->consulta->abre();
            QCOMPARE(c->consulta->cbCodUsuario->count(), 0);
            // The empty list says why, from the start and after every search.
            const QString motivo("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
            QCOMPARE(c->consulta->lblMotivo->text(), motivo);
            // Going to another status and back runs the search twice. The reason must survive both
            // runs and not turn into the message for a status without proposals.
            c->consulta->rgStatus->setItemIndex(2);
            c->consulta->rgStatus->setItemIndex(0);
            QCOMPARE(c->consulta->dbgProposta->rowCount(), 0);
            QCOMPARE(c->consulta->lblMotivo->text(), motivo);
            QVERIFY(c->consulta->lblMotivo->isVisible());
            QCOMPARE(c->consulta->lblCoordenador->text(), QString("Coordenador: "));
            c->liberaTodos();
            processaLiberacoes();
        }
    }

    void consultaSelecaoMantemVersao01()
    {
        propostasDeTeste();
        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        Tconsulta* q = c->consulta;
        q->abre();
        escolheCodigo(q, "12");
        // Row 1 is 401AB00002, the one whose version is "01". The version has to travel from the
        // grid to the session as text: turned into "1", it would name a proposal that does not
        // exist.
        q->dbgProposta->setCurrentCell(1, 0);
        QCOMPARE(q->propostaAtual()->versao, QString("01"));
        QTest::mouseClick(q->btnSelecao, Qt::LeftButton);
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(sessao().Num_Proposta_Atual, QString("401AB00002"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("01"));
        QCOMPARE(sessao().Status_Proposta_Atual, QString("RE"));
        QVERIFY(c->fSelecaoEquip->isVisible());
        QVERIFY(!q->isVisible());
        // The selection form belongs to the same context as the search, so moving from one to the
        // other must not create a new one.
        QCOMPARE(ContextoSelecao::atual(), c);
    }

    void consultaSelecaoSemPropostaAvisa()
    {
        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        c->consulta->abre();
        // The grid is empty until a code is chosen: "Seleção" says why, as the grid does.
        QTest::mouseClick(c->consulta->btnSelecao, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha o código do usuário: a lista mostra as propostas ao alcance dele."));
        QVERIFY(c->consulta->isVisible());
        QVERIFY(!c->fSelecaoEquip->isVisible());
        // With proposals listed and none current, it asks for one.
        propostasDeTeste();
        // The proposals were replaced while the form was open, so its show handler is called again
        // to start the form afresh on the new rows before a code is picked.
        c->consulta->FormShow();
        escolheCodigo(c->consulta, "12");
        // Takes away the current cell while the rows stay, the state in which the list has
        // proposals but none is chosen.
        c->consulta->dbgProposta->setCurrentCell(-1, -1);
        QTest::mouseClick(c->consulta->btnSelecao, Qt::LeftButton);
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].second, QString("Escolha uma proposta da lista."));
        QVERIFY(!c->fSelecaoEquip->isVisible());
    }

    // Leaving the search without choosing ends the whole context: it is deleted, atual() returns
    // null and the main window, disabled since abre(), can be used again.
    void consultaSairLiberaASelecao()
    {
        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        QPointer<ContextoSelecao> guarda(c);
        c->consulta->abre();
        QVERIFY(!principal.isEnabled());
        QTest::mouseClick(c->consulta->btnSair, Qt::LeftButton);
        processaLiberacoes();
        QVERIFY(!guarda);
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(principal.isEnabled());
    }

    // ---- Viscosity calculator ---------------------------------------------------------------

    void calculadoraExemploDaCarta()
    {
        TCor_Visc f;
        f.show();
        QCOMPARE(f.windowTitle(), QString("Correção de Viscosidade"));
        QCOMPARE(f.Vazao->buddy(), f.eVazao);
        QCOMPARE(f.Altura->buddy(), f.eAltura);
        QCOMPARE(f.Viscosidade->buddy(), f.eViscosidade);
        QCOMPARE(f.BitBtn1->text(), QString("     &Calcula"));
        QCOMPARE(f.Resultados->columnCount(), 6);
        QCOMPARE(f.Resultados->rowCount(), 1);
        QCOMPARE(f.Resultados->model()->headerData(5, Qt::Horizontal).toString(), QString("Fh3"));
        QCOMPARE(f.rgUnidVaz->itemIndex(), 0);
        QCOMPARE(f.rgUnidAlt->itemIndex(), 0);
        QCOMPARE(f.rgUnidVisc->itemIndex(), 0);

        // Head 120 ft between the flows of a chart, 150 cSt: the factors of the charts' reading.
        struct Caso {
            const char* vazao;
            double gpm;
        };
        for (const Caso& caso : {Caso{"300", 300.0}, Caso{"50", 50.0}}) {
            // Index 1 selects gpm, feet and cSt; index 0 selects m³/h, metres and SSU.
            f.rgUnidVaz->setItemIndex(1);
            f.rgUnidAlt->setItemIndex(1);
            f.rgUnidVisc->setItemIndex(1);
            f.eVazao->setText(caso.vazao);
            f.eAltura->setText("120");
            f.eViscosidade->setText("150");
            QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
            QVERIFY(mensagens.isEmpty());
            // The function takes the head before the flow, both metric, so the typed values are
            // converted here: 120 ft / 3.281 is about 36.57 m, and 300 gpm / 4.403 is about 68.1
            // m³/h. The grid must show the same six factors as this direct call.
            const hidraulica::FatoresCorrecao esperado =
                hidraulica::Correcao_Viscosidade(banco->db(), "cSt", 120 / 3.281, caso.gpm / 4.403, 150);
            // Makes sure that the duty really is corrected. If the factors were all 1, the
            // comparison would hardly test the reading of the charts.
            QVERIFY(esperado[0] < 1 && esperado[1] < 1);
            for (int c = 0; c < 6; ++c)
                QCOMPARE(f.Resultados->item(0, c)->text(), formata(esperado[static_cast<size_t>(c)]));
            QCOMPARE(f.Resultados->item(0, 3)->text(), QString("0,000"));
        }

        // The same duty in metric units and SSU.
        f.rgUnidVaz->setItemIndex(0);
        f.rgUnidAlt->setItemIndex(0);
        f.rgUnidVisc->setItemIndex(0);
        f.eVazao->setText("110");
        f.eAltura->setText("77");
        f.eViscosidade->setText("600");
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        // Metric input needs no conversion. The head of 77 m again comes before the flow of 110
        // m³/h, the reverse of the order in which the fields are filled.
        const hidraulica::FatoresCorrecao ssu = hidraulica::Correcao_Viscosidade(banco->db(), "SSU", 77, 110, 600);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(f.Resultados->item(0, c)->text(), formata(ssu[static_cast<size_t>(c)]));
    }

    // Every refusal empties the grid of the factors shown before and puts the cursor in the field it
    // names; a value beyond the charts names its field and the charts' limit, whichever limit it is,
    // for a user whose role reaches no proposal as for the administrator, with its numbers written as
    // the grid writes them (decimal comma).
    void calculadoraForaDaTabela()
    {
        // The ending shared by all the messages about the charts' limits. The messages about
        // unreadable, negative or missing numbers do not have it.
        const QString nao = QStringLiteral(" e os fatores de correção não são calculados.");
        struct Caso {
            // The three texts are typed as they stand, in m³/h, metres and the unit that cst
            // selects (true for cSt, false for SSU). campo is the object name of the field that
            // must end up with the cursor.
            const char *vazao, *altura, *viscosidade;
            bool cst;
            QString mensagem;
            ui::TipoMensagem tipo;
            const char* campo;
        };
        const auto info = ui::TipoMensagem::Informacao;
        // The head limits depend on the flow: 20 m³/h is about 88 gpm and stops at 400 ft (400 /
        // 3.281, about 121.9 m), while 500 m³/h is about 2200 gpm and stops at 600 ft (about
        // 182.87 m). In the "1e3" case the flow "1.200" is valid, twelve hundred, so the refusal
        // must name the viscosity. Limits are reported as information; input that can't be read,
        // is negative or is missing, as a warning.
        const Caso casos[] = {
            // 2500 cSt passes the large chart's range of the calculator (3300) but not the charts.
            {"500", "50", "2500", true,
             "As cartas de correção de viscosidade vão até 2200 cSt (10000 SSU): a viscosidade de 2500 cSt está acima "
             "desse limite" + nao, info, "eViscosidade"},
            {"500", "50", "4000", true,
             "As cartas de correção de viscosidade vão até 2200 cSt (10000 SSU): a viscosidade de 4000 cSt está acima "
             "desse limite" + nao, info, "eViscosidade"},
            {"20", "50", "2500", true, // the small chart's range ends at 2200 cSt
             "As cartas de correção de viscosidade vão até 2200 cSt (10000 SSU): a viscosidade de 2500 cSt está acima "
             "desse limite" + nao, info, "eViscosidade"},
            {"500", "50", "-5", true, "\"Viscosidade\" não aceita valor negativo: \"-5\" não foi lido.",
             ui::TipoMensagem::Aviso, "eViscosidade"},
            {"500", "50", "30", false,
             "As cartas de correção de viscosidade começam em 4,3 cSt (40 SSU): a viscosidade de 30 SSU está abaixo "
             "desse limite" + nao, info, "eViscosidade"},
            // Numbers in the interface's format: a decimal comma; a point is a thousands separator.
            {"500", "50", "4,2", true,
             "As cartas de correção de viscosidade começam em 4,3 cSt (40 SSU): a viscosidade de 4,2 cSt está abaixo "
             "desse limite" + nao, info, "eViscosidade"},
            {"500", "50", "4.2", true,
             "O valor de \"Viscosidade\" não foi lido: em \"4.2\", o ponto separa os milhares (1.200) e a vírgula os "
             "decimais (1,5).",
             ui::TipoMensagem::Aviso, "eViscosidade"},
            {"1.200", "50", "1e3", true,
             "O valor de \"Viscosidade\" não foi lido: \"1e3\" tem expoente; escreva o número por extenso (1000, não "
             "1e3).",
             ui::TipoMensagem::Aviso, "eViscosidade"},
            {"0", "50", "200", true,
             "As cartas de correção de viscosidade começam na vazão de 2,27 m³/h (10 gpm): a vazão de 0,00 m³/h está "
             "abaixo desse limite" + nao, info, "eVazao"},
            {"2", "50", "200", true, // 8.8 gpm
             "As cartas de correção de viscosidade começam na vazão de 2,27 m³/h (10 gpm): a vazão de 2,00 m³/h está "
             "abaixo desse limite" + nao, info, "eVazao"},
            {"100000", "50", "200", true,
             "As cartas de correção de viscosidade vão até a vazão de 2271 m³/h (10000 gpm): a vazão de 100000,0 m³/h "
             "está acima desse limite" + nao, info, "eVazao"},
            {"500", "2000", "200", true,
             "As cartas de correção de viscosidade vão até a altura de 182,87 m (600 ft) nesta vazão: a altura de "
             "2000,00 m está acima desse limite" + nao, info, "eAltura"},
            {"20", "150", "200", true,
             "As cartas de correção de viscosidade vão até a altura de 121,9 m (400 ft) nesta vazão: a altura de "
             "150,00 m está acima desse limite" + nao, info, "eAltura"},
            {"500", "3", "200", true,
             "As cartas de correção de viscosidade começam na altura de 4,57 m (15 ft) nesta vazão: a altura de 3,00 m "
             "está abaixo desse limite" + nao, info, "eAltura"},
            {"500", "50", "abc", true, "O valor de \"Viscosidade\" não é um número: \"abc\".", ui::TipoMensagem::Aviso,
             "eViscosidade"},
            {"", "50", "200", true, "\"Vazão\" precisa de um valor.", ui::TipoMensagem::Aviso, "eVazao"},
        };
        for (const propostas::Autor& autor : {kConsulta, teste::kAdministrador}) {
            teste::entraComo(autor);
            TCor_Visc f;
            f.show();
            QApplication::setActiveWindow(&f);
            for (const Caso& c : casos) {
                // Names the user and the case in every failure, since the reported line alone
                // would not tell which turn of the two loops failed.
                const QByteArray onde = autor.login.toUtf8() + " / " + c.vazao + " m³/h " + c.altura + " m " +
                                        c.viscosidade + (c.cst ? " cSt" : " SSU");
                // Factors of a good run first: 200 cSt at 110 m³/h and 77 m.
                f.rgUnidVisc->setItemIndex(1);
                f.eVazao->setText("110");
                f.eAltura->setText("77");
                f.eViscosidade->setText("200");
                mensagens.clear();
                QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
                QVERIFY2(mensagens.isEmpty(), onde.constData());
                QVERIFY2(f.Resultados->item(0, 0) && f.Resultados->item(0, 0)->text() != QString("1,000"),
                         onde.constData());

                f.rgUnidVisc->setItemIndex(c.cst ? 1 : 0);
                f.eVazao->setText(c.vazao);
                f.eAltura->setText(c.altura);
                f.eViscosidade->setText(c.viscosidade);
                QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
                QVERIFY2(mensagens.size() == 1, onde.constData());
                QVERIFY2(mensagens[0].first == c.tipo, onde.constData());
                QVERIFY2(mensagens[0].second == c.mensagem, (onde + ": " + mensagens[0].second.toUtf8()).constData());
                // An emptied cell has no item at all, so a null pointer is what is expected, not
                // an empty text.
                for (int col = 0; col < 6; ++col)
                    QVERIFY2(!f.Resultados->item(0, col), onde.constData()); // no factor of the run before
                QVERIFY2(f.focusWidget() && f.focusWidget()->objectName() == QLatin1String(c.campo), onde.constData());
            }
        }
    }

    // In the English interface the calculator reads "1,200" as twelve hundred, as English writes it,
    // and shows the factors with a decimal point: the same factors as 1.200 typed in Portuguese.
    void calculadoraLeONumeroDoIdioma()
    {
        // One row of factors for each language. The language codes are 0 and 2, so idioma / 2
        // gives the index: 0 for Portuguese, 1 for English.
        QStringList grades[2];
        for (int idioma : {0, 2}) {
            sessao().Idioma_Sistema = quint8(idioma);
            TCor_Visc f;
            f.show();
            f.rgUnidVisc->setItemIndex(1);
            // The same duty in both notations, 1200 m³/h at 60.5 m. Read by the wrong rule,
            // "1,200" would be 1.2 m³/h, below the charts' lowest flow, and the check for an empty
            // log would fail.
            f.eVazao->setText(idioma == 2 ? "1,200" : "1.200");
            f.eAltura->setText(idioma == 2 ? "60.5" : "60,5");
            f.eViscosidade->setText("200");
            mensagens.clear();
            QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
            QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
            for (int c = 0; c < 6; ++c) {
                QVERIFY(f.Resultados->item(0, c));
                grades[idioma / 2] << f.Resultados->item(0, c)->text();
            }
        }
        // Back to Portuguese before the final comparisons, so that a failure there doesn't leave
        // the session in English.
        sessao().Idioma_Sistema = 0;
        const hidraulica::FatoresCorrecao esperados = hidraulica::Correcao_Viscosidade(banco->db(), "cSt", 60.5, 1200, 200);
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(grades[0][c], formata(esperados[size_t(c)]));
            QCOMPARE(grades[1][c], formata(esperados[size_t(c)]).replace(QLatin1Char(','), QLatin1Char('.')));
        }
    }

    // The calculator names the chart's limit in the interface language too.
    void calculadoraNomeiaOLimiteEmIngles()
    {
        sessao().Idioma_Sistema = 2;
        TCor_Visc f;
        f.show();
        f.rgUnidVisc->setItemIndex(1);
        f.eVazao->setText("500");
        f.eAltura->setText("50");
        f.eViscosidade->setText("2500");
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        // Set back before the first check, because a failed check returns at once and would leave
        // the session in English.
        sessao().Idioma_Sistema = 0;
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second,
                 QString("The viscosity correction charts reach up to 2200 cSt (10000 SSU): the viscosity of 2500 cSt is "
                         "above that limit and no correction factors are computed."));
        // The refusal leaves the grid without items in English as well.
        QVERIFY(!f.Resultados->item(0, 0));
    }

    // ---- Main window commands ---------------------------------------------------------------

    void telaSelecaoUmProjetoEUmaSelecaoPorVez()
    {
        app::TTela_Inicio w;
        // The main window is brought up step by step by calling its handlers directly: FormShow(),
        // which must succeed, then FormActivate(), and then it is made visible. The commands are
        // called the same way instead of through the menu.
        QVERIFY(w.FormShow());
        w.FormActivate();
        w.show();
        w.Seleo1Click();
        TfRegPropCliente* f = w.formProjeto();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(f->eNome_Fantasia->isVisible());
        QVERIFY(!f->btnImprimir->isVisible());
        QCOMPARE(f->size(), QSize(535, 258));
        QVERIFY(w.isEnabled()); // the project form leaves the main window enabled

        w.Seleo1Click(); // again: the same form comes forward
        QCOMPARE(w.formProjeto(), f);
        QCOMPARE(contaJanelas("vortiga::selecao::TfRegPropCliente"), 1);

        f->eNome_Fantasia->setText("Obra Sul");
        f->eContato->setText("Rita");
        QTest::mouseClick(f->btnAvancar, Qt::LeftButton);
        QVERIFY(mensagens.isEmpty());
        processaLiberacoes();
        // The main window must let go of the form once it is destroyed. If it kept the old
        // pointer, the next "&Seleção" would work on a deleted form.
        QVERIFY(!w.formProjeto());
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY(c);
        QCOMPARE(c->principal.data(), static_cast<QWidget*>(&w));
        // From here on the main window is disabled, unlike while the project form was open. Later
        // commands still arrive because the test calls the handlers directly.
        QVERIFY(!w.isEnabled());

        // "&Seleção" while the selection is open brings it forward instead of opening another.
        w.Seleo1Click();
        QCOMPARE(ContextoSelecao::atual(), c);
        QVERIFY(!w.formProjeto());
        QCOMPARE(contaJanelas("vortiga::selecao::TfRegPropCliente"), 0);
        QVERIFY(c->fSelecaoEquip->isVisible());
        // Window activation can come later than the call that asks for it, so the macro keeps
        // trying until its timeout. The "minimal" platform is left out of this check; the
        // visibility check above still covers it.
        if (QGuiApplication::platformName() != QLatin1String("minimal"))
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(c->fSelecaoEquip.data()));
        w.Seleo3Click(); // the search does not start a second selection either
        QCOMPARE(ContextoSelecao::atual(), c);
        QVERIFY(!c->consulta->isVisible());

        // Releasing the context is what enables the main window again, after the queued deletions
        // have run.
        c->liberaTodos();
        processaLiberacoes();
        QVERIFY(w.isEnabled());
    }

    void telaConsultaEViscosidade()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        w.show();
        w.Seleo3Click();
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY(c);
        QVERIFY(c->consulta->isVisible());
        QVERIFY(!w.isEnabled());
        QVERIFY(c->consulta->cbCodUsuario->count() > 0);
        // Closing the window itself must have the same effect as its "Sair" button: the context
        // goes and the main window is enabled.
        c->consulta->close();
        processaLiberacoes();
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(w.isEnabled());

        w.CorreodeViscosidade1Click();
        // The calculator is found among the top-level windows by its type. It belongs to no
        // selection context, yet it too disables the main window until it is closed.
        TCor_Visc* v = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* cv = qobject_cast<TCor_Visc*>(t))
                v = cv;
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QVERIFY(!w.isEnabled());
        v->close();
        processaLiberacoes();
        QVERIFY(w.isEnabled());
    }

    // ---- Screenshots --------------------------------------------------------------------------

    void capturas()
    {
        // Images are written only when the variable names a folder, so an ordinary run skips this
        // test and leaves no files behind. An empty value counts as not set.
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        const QSize tela(1280, 800);

        TfRegPropCliente entrada(nullptr);
        entrada.layoutEntrada();
        entrada.show();
        entrada.eNome_Fantasia->setText("Obra d'Água");
        entrada.eContato->setText("João D'Ávila");
        entrada.eFax->setText("11 5555-0101");
        entrada.eNum_Solicitacao_Cliente->setText("REF-2024-0001");
        entrada.eTag->setText("B-101A");
        QVERIFY(entrada.grab().save(QDir(pasta).filePath("projeto_entrada.png")));

        TfRegPropCliente listagem(nullptr);
        listagem.layoutListagem();
        listagem.show();
        QVERIFY(listagem.grab().save(QDir(pasta).filePath("projeto_listagem.png")));

        QWidget principal;
        ContextoSelecao* c = ContextoSelecao::cria(&principal);
        c->consulta->abre();
        // The window is put in its normal state before it is resized, since a size set on a
        // maximised or full-screen window would not show in the picture.
        c->consulta->showNormal();
        c->consulta->resize(tela);
        escolheCodigo(c->consulta, "1");
        // Lets the pending layout and paint work for the new size and the filled grid finish
        // before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(c->consulta->grab().save(QDir(pasta).filePath("consulta.png")));

        TCor_Visc v;
        v.show();
        // The same duty as in the worked example above, 300 gpm, 120 ft and 150 cSt, so the
        // picture shows a grid with factors in it.
        v.rgUnidVaz->setItemIndex(1);
        v.rgUnidAlt->setItemIndex(1);
        v.rgUnidVisc->setItemIndex(1);
        v.eVazao->setText("300");
        v.eAltura->setText("120");
        v.eViscosidade->setText("150");
        QTest::mouseClick(v.BitBtn1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(v.grab().save(QDir(pasta).filePath("viscosidade.png")));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The class is declared in a
// .cpp file, so the output moc generates for it has to be included here, after the declaration;
// without it the test would not link.
QTEST_MAIN(TstProjeto)
#include "tst_projeto.moc"
