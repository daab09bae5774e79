// The designer's road from the main window: "Seleção", the project, the duty point, the
// candidates and the selected pump; the same pump in the US unit standard.
#include "app/TelaInicio.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/RegPropCliente.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::selecao;

class TstEstrada : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    QStringList mensagens;

    // The entry of value `texto` (a list of values shows them in the interface language).
    static void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = ui::indiceDoValor(c, texto);
        QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
        c->setCurrentIndex(i);
    }

    struct Escolhido {
        QString modelo, tamanho, diametro, rendimento;
    };

    // From the main window to the duty-point form of a new project; nullptr when it is not reached.
    ContextoSelecao* abreSelecao(app::TTela_Inicio& w)
    {
        w.item("Seleo1")->trigger();
        TfRegPropCliente* projeto = w.formProjeto();
        if (!projeto) {
            QTest::qFail("no project form", __FILE__, __LINE__);
            return nullptr;
        }
        projeto->eNome_Fantasia->setText("Adutora D'Oeste");
        projeto->eContato->setText("Eng. Marta");
        projeto->btnAvancar->click();
        ContextoSelecao* c = ContextoSelecao::atual();
        if (!c)
            QTest::qFail(qPrintable("no selection: " + mensagens.join('|')), __FILE__, __LINE__);
        return c;
    }

    // The duty point on WQB-ETA, water, 60 Hz, 3500 rpm, with the flow and head typed in `padrao`.
    void pontoDeServico(TfSelecaoEquip* f, const QString& padrao, const QString& vazao, const QString& altura,
                        const QString& npsh)
    {
        escolhe(f->cbNome_Padrao_Unitario, padrao);
        escolhe(f->cbAplicacao, "Saneamento");
        escolhe(f->cbModelo, "WQB-ETA");
        f->cbModeloExit();
        escolhe(f->DBLookupComboBox1, "Água limpa");
        escolhe(f->dblcbComb_Matl, "FF");
        f->btnMatOkClick();
        f->eVazao->setText(vazao);
        f->eVazaoExit();
        f->eAlt_Manom->setText(altura);
        f->eAlt_ManomExit();
        f->Edit14->setText("25");
        f->Edit25->setText(npsh);
        f->rb60->click();
        f->cbRotacao->setEditText("3500");
    }

    // From the main window to the selected pump, with the flow and head typed in `padrao`.
    Escolhido percorre(app::TTela_Inicio& w, const QString& padrao, const QString& vazao, const QString& altura,
                       const QString& npsh)
    {
        ContextoSelecao* c = abreSelecao(w);
        if (!c)
            return {};
        TfSelecaoEquip* f = c->fSelecaoEquip;
        pontoDeServico(f, padrao, vazao, altura, npsh);
        f->BitBtn3->click();
        if (!c->fselecaocurva->isVisible()) {
            QTest::qFail(qPrintable("no candidates: " + mensagens.join('|')), __FILE__, __LINE__);
            return {};
        }
        QTableWidget* grade = c->fselecaocurva->findChild<QTableWidget*>("dbgSelecao");
        if (grade->rowCount() < 3)
            QTest::qFail("fewer than three candidates", __FILE__, __LINE__);
        grade->setCurrentCell(0, 0);
        c->fselecaocurva->findChild<QPushButton*>("BitBtn3")->click(); // "&Aceitar"
        TfEquipSelecionado* e = c->fEquipSelecionado;
        if (!e->isVisible())
            QTest::qFail("the selected pump is not shown", __FILE__, __LINE__);
        auto texto = [e](const char* nome) { return e->findChild<QLineEdit*>(nome)->text(); };
        return {texto("Edit21"), texto("Edit22"), texto("eDiamRot"), texto("eRendimento")};
    }

private slots:
    void initTestCase()
    {
        teste::pastasDeTeste();
        ui::defineTratadorMensagem([this](ui::TipoMensagem, const QString& t) {
            mensagens << t;
            return true;
        });
    }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        sessao() = Sessao{};
        mensagens.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        teste::liberaSelecao();
        banco.reset();
    }

    void daSelecaoAoEquipamentoSelecionado()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        const Escolhido si = percorre(w, "SI", "100", "50", "10");
        QCOMPARE(si.modelo, QString("WQB-ETA"));
        QVERIFY(!si.tamanho.isEmpty());
        QVERIFY(!si.diametro.isEmpty());
        TfEquipSelecionado* e = ContextoSelecao::atual()->fEquipSelecionado;
        QVERIFY(!e->findChild<QLineEdit*>("ePotCons")->text().isEmpty());
        QVERIFY(!e->findChild<QLineEdit*>("ePotRec")->text().isEmpty());
        QVERIFY2(!w.isEnabled(), "the main window waits while the selection is open");

        // "&Gravar e Retornar à Seleção" writes line 1 with its family row and the totals, and the
        // duty form comes back for the next item, which is saved on the same proposal.
        e->findChild<QPushButton*>("btnGravar")->click();
        const QSqlDatabase d = banco->db();
        QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = '0'").toInt(), 1);
        QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = 'PROJETISTA' AND LINHA_PROPOSTA = 1").toInt(), 1);
        QCOMPARE(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = '0'").toInt(), 1);
        ContextoSelecao* sel = ContextoSelecao::atual();
        QVERIFY(sel->fSelecaoEquip->isVisible());
        QCOMPARE(sel->fSelecaoEquip->ComboBox2->currentText(), QString("2"));
        sel->fSelecaoEquip->BitBtn3->click();
        QVERIFY(sel->fselecaocurva->isVisible());
        sel->fselecaocurva->findChild<QTableWidget*>("dbgSelecao")->setCurrentCell(1, 0);
        sel->fselecaocurva->findChild<QPushButton*>("BitBtn3")->click();
        sel->fEquipSelecionado->findChild<QPushButton*>("btnGravar")->click();
        QCOMPARE(db::scalar(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = '0'").toInt(), 2);
        QCOMPARE(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND VERSAO_PROPOSTA = '0'").toInt(), 2);

        // "Seleção" again brings the open selection forward instead of starting another.
        ContextoSelecao* antes = ContextoSelecao::atual();
        w.item("Seleo1")->trigger();
        QCOMPARE(ContextoSelecao::atual(), antes);

        // The same duty point in US units gives the same pump.
        antes->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isEnabled());
        const Escolhido us = percorre(w, "US", "440,29", "164,04", "32,81");
        QCOMPARE(us.modelo, si.modelo);
        QCOMPARE(us.tamanho, si.tamanho);
        QCOMPARE(us.diametro, si.diametro);
        QCOMPARE(us.rendimento, si.rendimento);
    }

    // The same road in English: every message of the run comes in English, with its values.
    void emInglesAsMensagensDaSelecao()
    {
        db::exec(banco->db(), "UPDATE INSTALACAO SET IDIOMA = 2");
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(sessao().Idioma_Sistema, quint8(2));
        ContextoSelecao* c = abreSelecao(w);
        QVERIFY(c);
        TfSelecaoEquip* f = c->fSelecaoEquip;
        pontoDeServico(f, "SI", "100", "50", "10");

        // A viscous liquid: the notice of the correction, translated, with its values.
        f->Edit18->setText("200");
        f->RadioButton4->click();
        mensagens.clear();
        f->BitBtn3->click();
        QVERIFY2(c->fselecaocurva->isVisible(), qPrintable(mensagens.join('|')));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].startsWith("Viscosity Correction: Q="), qPrintable(mensagens[0]));
        QVERIFY(mensagens[0].contains(" and H="));

        // A flow no size reaches: why, in English.
        c->fselecaocurva->hide();
        f->show();
        f->Edit18->setText("");
        f->eVazao->setText("5000");
        f->eVazaoExit();
        mensagens.clear();
        f->BitBtn3->click();
        QVERIFY(c->fselecaocurva->isVisible());
        QVERIFY(c->fselecaocurva->mostraRecusados());
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].startsWith("No size of the model WQB-ETA meets the duty point."), qPrintable(mensagens[0]));

        // A field left empty: the required-field message in English.
        c->fselecaocurva->hide();
        f->show();
        f->eVazao->setText("100");
        f->eVazaoExit();
        f->Edit14->setText("");
        mensagens.clear();
        f->BitBtn3->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0], QString("The Temperature is required."));
    }
};

QTEST_MAIN(TstEstrada)
#include "tst_estrada.moc"
