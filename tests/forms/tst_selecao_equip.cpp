// The duty-point form: header and item list, application/series/liquid lists, family rules, the duty-point
// rules through its edits, association, frequency and speed, "&Cancelar", the selection run, translation,
// and a screenshot of the form.
#include "db/Sql.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::selecao;

class TstSelecaoEquip : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    std::unique_ptr<QWidget> principal;

    static QString n(double v) { return formataNumero(v); }

    bool temPropostas() const
    {
        return db::tableExists(banco->db(), "PROPOSTA") && db::tableExists(banco->db(), "LINHA_PROPOSTA");
    }

    void proposta(const QString& numero, int itens, const QString& padrao, const QList<int>& linhas = {})
    {
        db::exec(banco->db(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS, NOME_PADRAO_UNITARIO, "
                 "NOME_FANTASIA, NOME_PROJETO, MOEDA) VALUES (?, '0', 'RE', ?, ?, 'CLIENTE TESTE', 'ADUTORA NORTE', 'R$')",
                 {numero, itens, padrao});
        for (int l : linhas)
            db::exec(banco->db(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES (?, '0', ?)",
                     {numero, l});
    }

    // A new selection opened on a proposal (the designer's scratch proposal when `projeto`).
    TfSelecaoEquip* abre(bool projeto = false, const QString& numero = QStringLiteral("503TS00001"))
    {
        ContextoSelecao* c = ContextoSelecao::cria(principal.get());
        TfSelecaoEquip* f = c->fSelecaoEquip;
        f->abreParaProposta(projeto ? QStringLiteral("PROJETISTA") : numero, QStringLiteral("0"),
                            projeto ? QStringLiteral("1") : QString(), QStringLiteral("RE"), projeto);
        return f;
    }

    // The entry of value `texto` (a list of values shows them in the interface language).
    static void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = ui::indiceDoValor(c, texto);
        QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
        c->setCurrentIndex(i);
    }

    // Application, series (and leaving the series combo), liquid and combination.
    static void serie(TfSelecaoEquip* f, const QString& aplicacao, const QString& modelo)
    {
        escolhe(f->cbAplicacao, aplicacao);
        escolhe(f->cbModelo, modelo);
        f->cbModeloExit();
    }
    static void liquido(TfSelecaoEquip* f, const QString& liquido, const QString& comb)
    {
        escolhe(f->DBLookupComboBox1, liquido);
        escolhe(f->dblcbComb_Matl, comb);
        f->btnMatOkClick();
    }

    // The duty point of the run: 100 m³/h at 50 m, 25 °C, 3500 rpm, 60 Hz.
    static void pontoPadrao(TfSelecaoEquip* f, const QString& vazao = "100", const QString& altura = "50")
    {
        f->eVazao->setText(vazao);
        f->eVazaoExit();
        f->eAlt_Manom->setText(altura);
        f->eAlt_ManomExit();
        f->Edit14Exit();
        f->Edit18Exit();
        f->Edit25Exit();
        f->rb60->click();
        f->cbRotacao->setEditText("3500");
    }

    // The edit's text selected and typed over, key by key, as the user types.
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, texto);
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : mensagens)
            r << m.second;
        return r;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kLoginEmbutido);
        mensagens.clear();
        principal = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        teste::liberaSelecao();
        principal.reset();
        banco.reset();
    }

    // ---- Opening --------------------------------------------------------------------------------

    void abrePelaConsulta()
    {
        if (temPropostas())
            proposta("503TS00001", 3, "SI");
        TfSelecaoEquip* f = abre();
        QVERIFY(f->isVisible());
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(f->windowTitle(), QString("Seleção do Equipamento"));
        QCOMPARE(f->Edit22->text(), QString("503TS00001"));
        QCOMPARE(f->Edit19->text(), QString("0"));
        QCOMPARE(f->Edit20->text(), QString("RE"));
        for (QLineEdit* e : {f->Edit1, f->Edit19, f->Edit20, f->Edit22, f->Edit23, f->Edit24})
            QVERIFY2(!e->isEnabled(), qPrintable(e->objectName()));
        if (temPropostas()) {
            QCOMPARE(f->Edit24->text(), QString("3"));
            QCOMPARE(f->Edit1->text(), QString("CLIENTE TESTE"));
            QCOMPARE(f->Edit23->text(), QString("ADUTORA NORTE"));
        }
        QCOMPARE(f->eAlt_Manom->text(), QString("0"));
        QCOMPARE(f->ePressao_Suc->text(), QString("0"));
        for (QLineEdit* e : {f->Edit5, f->Edit2, f->eVazao, f->Edit14, f->ePressao_Rec, f->Edit18, f->Edit25})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(f->ComboBox2->currentText().isEmpty());
        QVERIFY(f->cbRotacao->currentText().isEmpty());
        QVERIFY(f->BitBtn3->isEnabled());
        QVERIFY(!f->GroupBox4->isHidden());
        QVERIFY(!f->btnAmt->isVisible());
        QCOMPARE(f->Label38->text(), QString("m³/h"));
        QCOMPARE(f->Fatores_Unidade_.Q_Fator, 1.0);
        QVERIFY(!principal->isEnabled());
        // The applications, sorted.
        QStringList apl;
        for (int i = 0; i < f->cbAplicacao->count(); ++i)
            apl << f->cbAplicacao->itemText(i);
        QVERIFY(apl.contains("Saneamento"));
        QCOMPARE(apl.first(), QString("Drenagem"));
        QCOMPARE(f->cbAplicacao->currentIndex(), -1);
        QVERIFY(mensagens.isEmpty());
    }

    void abrePeloProjeto()
    {
        TfSelecaoEquip* f = abre(true);
        QCOMPARE(sessao().Num_Proposta_Atual, QString("PROJETISTA"));
        QVERIFY(!f->BitBtn3->isEnabled());
        QCOMPARE(f->ComboBox2->currentText(), QString("1"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QCOMPARE(f->Edit2->text(), QString("1"));
        QCOMPARE(sessao().Qtd_Bombas_Atual, QString("1"));
        QVERIFY(!f->rgTipoAssoc->isEnabled());
        QCOMPARE(f->GroupBox4->maximumHeight(), 0);
        QVERIFY(f->GroupBox4->isHidden());
        QCOMPARE(f->Memo1->height(), 170);
        // Leaving the series combo enables "&Seleção".
        serie(f, "Saneamento", "WQB-ETA");
        QVERIFY(f->BitBtn3->isEnabled());
    }

    // ---- Item and unit standard -----------------------------------------------------------------

    void itemSoOfereceItensSemLinha()
    {
        if (!temPropostas())
            QSKIP("the proposal tables are not created by the migrations yet");
        proposta("503TS00001", 3, "US", {1, 3});
        TfSelecaoEquip* f = abre();
        f->ComboBox2Enter();
        QCOMPARE(f->ComboBox2->count(), 1);
        QCOMPARE(f->ComboBox2->itemText(0), QString("2"));
        // The unit standard of the proposal, fixed because the proposal has lines.
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("US"));
        QVERIFY(!f->cbNome_Padrao_Unitario->isEnabled());
        QCOMPARE(f->Label38->text(), QString("gpm"));
        QCOMPARE(f->Label39->text(), QString("ft"));
        QCOMPARE(f->Label10->text(), QString("ft"));
        QCOMPARE(f->Label6->text(), QString("psi"));
        QCOMPARE(f->lblUnidPot->text(), QString("hp"));
        QCOMPARE(f->Fatores_Unidade_.H_Fator, 0.3048);
        // The viscosity unit opens on the standard's own: SSU (water is 31 SSU, not 31 cSt).
        QVERIFY(f->RadioButton3->isChecked());
        QVERIFY(!f->RadioButton4->isChecked());

        // Every item has a line: the next item number is offered.
        db::exec(banco->db(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('503TS00001', '0', 2)");
        f->ComboBox2Enter();
        QCOMPARE(f->ComboBox2->count(), 1);
        QCOMPARE(f->ComboBox2->itemText(0), QString("4"));

        // Choosing an item sets the current line and the reference line.
        f->ComboBox2->setEditText("2");
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("2"));
        QCOMPARE(f->Linha_Ref_Altern_Atual, QString("2"));
    }

    // Opened on a proposal, the item list offers its items without a line, or the next item number
    // when every item has one (after the highest line, also beyond the announced count); the item
    // itself stays empty until chosen.
    void itemOferecidoAoAbrir_data()
    {
        QTest::addColumn<int>("itens");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<QStringList>("oferecidos");
        QTest::newRow("itens livres") << 3 << QList<int>{1, 3} << QStringList{"2"};
        QTest::newRow("todos com linha") << 3 << QList<int>{1, 2, 3} << QStringList{"4"};
        QTest::newRow("linha além da quantidade") << 2 << QList<int>{1, 2, 5} << QStringList{"6"};
        QTest::newRow("sem itens anunciados") << 0 << QList<int>{} << QStringList{"1"};
    }

    void itemOferecidoAoAbrir()
    {
        if (!temPropostas())
            QSKIP("the proposal tables are not created by the migrations yet");
        QFETCH(int, itens);
        QFETCH(QList<int>, linhas);
        QFETCH(QStringList, oferecidos);
        proposta("503TS00001", itens, "SI", linhas);
        TfSelecaoEquip* f = abre();
        QStringList lista;
        for (int i = 0; i < f->ComboBox2->count(); ++i)
            lista << f->ComboBox2->itemText(i);
        QCOMPARE(lista, oferecidos);
        QVERIFY(f->ComboBox2->currentText().isEmpty());
        // Entering the item again offers the same.
        f->ComboBox2Enter();
        QCOMPARE(f->ComboBox2->count(), oferecidos.size());
        QCOMPARE(f->ComboBox2->itemText(0), oferecidos.first());
        f->ComboBox2->setCurrentIndex(0);
        QCOMPARE(sessao().Linha_Proposta_Atual, oferecidos.first());
        QVERIFY(mensagens.isEmpty());
    }

    void quantidadeDeItensDanificadaDizPorque()
    {
        if (!temPropostas())
            QSKIP("the proposal tables are not created by the migrations yet");
        // A damaged row (billions of items): no endless item list, a message naming the column.
        proposta("503TS00001", 3, "US");
        db::exec(banco->db(), "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 1e12 WHERE NUM_PROPOSTA = '503TS00001'");
        TfSelecaoEquip* f = abre();
        QVERIFY(!mensagens.isEmpty());
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens.last().second.contains("QUANTIDADE_ITENS"), qPrintable(mensagens.last().second));
        QCOMPARE(f->ComboBox2->count(), 0);
        QVERIFY(f->Edit24->text().contains("e+12"));
        // The rest of the header is loaded.
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("US"));
        QCOMPARE(f->Label38->text(), QString("gpm"));
    }

    void padraoUnitarioSoSemLinhasESemVazao()
    {
        if (!temPropostas())
            QSKIP("the proposal tables are not created by the migrations yet");
        proposta("503TS00002", 2, "SI");
        TfSelecaoEquip* f = abre(false, "503TS00002");
        f->ComboBox2Enter();
        QCOMPARE(f->ComboBox2->count(), 2);
        QVERIFY(f->cbNome_Padrao_Unitario->isEnabled());
        QVERIFY(f->RadioButton4->isChecked()); // cSt, the SI standard's viscosity unit
        escolhe(f->cbNome_Padrao_Unitario, "US");
        QVERIFY(f->RadioButton3->isChecked()); // SSU, the US standard's
        escolhe(f->cbNome_Padrao_Unitario, "SI l/s");
        QVERIFY(f->RadioButton4->isChecked());
        // A viscosity typed keeps the unit chosen for it whatever the standard.
        f->RadioButton3->setChecked(true);
        f->Edit18->setText("100");
        escolhe(f->cbNome_Padrao_Unitario, "SI");
        QVERIFY(f->RadioButton3->isChecked());
        f->Edit18->clear();
        escolhe(f->cbNome_Padrao_Unitario, "SI l/s");
        QCOMPARE(f->Label38->text(), QString("l/s"));
        QCOMPARE(f->Fatores_Unidade_.Q_Fator, 3.6);
        // The first flow typed fixes the unit standard.
        f->eVazao->setText("10");
        QVERIFY(!f->cbNome_Padrao_Unitario->isEnabled());
        QCOMPARE(f->ponto.Vazao_Base, 36.0);
    }

    void tipoDeLinha()
    {
        TfSelecaoEquip* f = abre();
        QCOMPARE(f->eLinha_Ref_Altern->text(), QString("0"));
        QVERIFY(!f->eLinha_Ref_Altern->isEnabled());
        f->rgTipo_Linha_Proposta->setItemIndex(1);
        QVERIFY(f->eLinha_Ref_Altern->isEnabled());
        f->eLinha_Ref_Altern->setText("2");
        QCOMPARE(f->Linha_Ref_Altern_Atual, QString("2"));
        // A new activation keeps the line type and the frequency.
        f->rb50->click();
        f->FormActivate();
        QCOMPARE(f->rgTipo_Linha_Proposta->itemIndex(), 1);
        QCOMPARE(sessao().Frequencia_Atual, QString("50"));
        f->rgTipo_Linha_Proposta->setItemIndex(0);
        QCOMPARE(f->eLinha_Ref_Altern->text(), QString("0"));
        QVERIFY(!f->eLinha_Ref_Altern->isEnabled());
    }

    // ---- Series, liquid, materials --------------------------------------------------------------

    void serieLiquidoEMateriais()
    {
        TfSelecaoEquip* f = abre();
        escolhe(f->cbAplicacao, "Saneamento");
        QVERIFY(f->cbModelo->findText("WQB-ETA") >= 0);
        QCOMPARE(f->cbModelo->currentIndex(), -1);
        escolhe(f->cbModelo, "WQB-ETA");
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("H"));
        QCOMPARE(sessao().Roscada_Flangeada_Atual, QString("F"));
        QVERIFY(!f->DBImage1->pixmap().isNull());
        QVERIFY(f->Memo1->toPlainText().contains("sucção axial"));
        QVERIFY(f->pAlerta->isHidden());
        QCOMPARE(f->dblcbComb_Matl->count(), 0); // no liquid yet
        QVERIFY(f->DBLookupComboBox1->findText("Água limpa") >= 0);
        QCOMPARE(f->DBLookupComboBox1->findText("Polpa de minério"), -1);

        escolhe(f->DBLookupComboBox1, "Água limpa");
        QCOMPARE(f->Cod_Liquido_Selecao, 1);
        QCOMPARE(f->Densidade_Liquido, 1.0);
        QCOMPARE(f->eDensidade->text(), formataNumero(1.0, 2));
        QStringList comb;
        for (int i = 0; i < f->dblcbComb_Matl->count(); ++i)
            comb << f->dblcbComb_Matl->itemText(i);
        QCOMPARE(comb, QStringList({"AA", "AI", "FB", "FF"}));

        QVERIFY(f->pMateriais->isHidden());
        escolhe(f->dblcbComb_Matl, "FB");
        QCOMPARE(sessao().Comb_Matl_Atual, QString("FB"));
        QVERIFY(!f->pMateriais->isHidden());
        QCOMPARE(f->lblMatRotor->text(), QString("GCUSN10"));
        QCOMPARE(f->lblMatCorpo->text(), QString("A48CL30"));
        QCOMPARE(f->lblMatEixo->text(), QString("SAE 1045"));
        f->btnMatOkClick();
        QVERIFY(f->pMateriais->isHidden());

        // Another series keeps the liquid when the series may pump it.
        escolhe(f->cbModelo, "WQB-VT");
        QCOMPARE(f->DBLookupComboBox1->currentText(), QString("Água limpa"));
        QVERIFY(mensagens.isEmpty());
    }

    // A box shows what it holds and holds what it shows: the one combination offered for the ore
    // slurry is shown and taken ("Seleção" does not ask for it); a liquid the next series does not
    // pump is neither shown nor held (no density of it goes on with the line), nor are its
    // combinations.
    void caixaMostraOQueGuarda()
    {
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data();
        serie(f, "Mineração", "WQB-POLPA");
        escolhe(f->DBLookupComboBox1, "Polpa de minério");
        QCOMPARE(f->dblcbComb_Matl->count(), 1);
        QCOMPARE(f->dblcbComb_Matl->currentText(), QString("HC"));
        QCOMPARE(sessao().Comb_Matl_Atual, QString("HC"));
        QVERIFY(!f->pMateriais->isHidden());
        f->btnMatOkClick();
        pontoPadrao(f, "100", "30");
        f->cbRotacao->setEditText("1750");
        mensagens.clear();
        f->BitBtn3Click();
        QVERIFY2(!textos().contains("É obrigatório a informação da Combinação de Materiais."), qPrintable(textos().join('|')));
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QCOMPARE(c->entrada.combMatl, QString("HC"));

        // A liquid of one series that the next does not pump.
        TfSelecaoEquip* g = abre();
        serie(g, "Indústria", "WQB-ETA");
        escolhe(g->DBLookupComboBox1, "Etanol");
        QCOMPARE(g->Densidade_Liquido, 0.79);
        QVERIFY(g->Cod_Liquido_Selecao != 0);
        escolhe(g->dblcbComb_Matl, "AI");
        serie(g, "Mineração", "WQB-POLPA");
        QCOMPARE(g->DBLookupComboBox1->findText("Etanol"), -1);
        QCOMPARE(g->DBLookupComboBox1->currentText(), QString());
        QCOMPARE(g->Cod_Liquido_Selecao, 0);
        QCOMPARE(g->Densidade_Liquido, 0.0);
        QCOMPARE(g->dblcbComb_Matl->count(), 0);
        QCOMPARE(g->dblcbComb_Matl->currentText(), QString());
        QCOMPARE(sessao().Comb_Matl_Atual, QString());
    }

    void alertaDaSerie()
    {
        db::exec(banco->db(), "UPDATE MODELO_BOMBAS SET COM_CURVA = 'N' WHERE MODELO = 'WQB-DRENO'");
        db::exec(banco->db(), "UPDATE MODELO_BOMBAS SET SELECAO_PROJETISTA = 'N' WHERE MODELO = 'ZOQ'");
        TfSelecaoEquip* f = abre();
        escolhe(f->cbAplicacao, "Saneamento");
        escolhe(f->cbModelo, "WQB-DRENO");
        QVERIFY(!f->pAlerta->isHidden());
        QCOMPARE(f->pAlerta->x(), 5);
        QCOMPARE(f->pAlerta->y(), 14);
        QVERIFY(f->pAlerta->width() >= 267);
        QVERIFY(f->pAlerta->height() >= 380);
        QCOMPARE(f->findChild<QLabel*>("lblContatoIndustrias")->text(), QString("Eng. Marcos Tavares"));
        QVERIFY(f->findChild<QLabel*>("lblFoneMineracao")->text().contains("mineracao@wqb.example"));
        QCOMPARE(f->findChild<QLabel*>("lblAlerta1")->text(), QString("Equipamento não disponível para  Seleção"));
        // The panel only informs: the series stays chosen.
        QCOMPARE(f->cbModelo->currentText(), QString("WQB-DRENO"));
        f->btnOKAltertaClick();
        QVERIFY(f->pAlerta->isHidden());
        // Not offered to designers: the alert is shown only for the scratch proposal.
        escolhe(f->cbModelo, "ZOQ");
        QVERIFY(f->pAlerta->isHidden());
        sessao().Num_Proposta_Atual = "PROJETISTA";
        escolhe(f->cbModelo, "WQB-ETA");
        escolhe(f->cbModelo, "ZOQ");
        QVERIFY(!f->pAlerta->isHidden());
        escolhe(f->cbModelo, "WQB-ETA");
        QVERIFY(f->pAlerta->isHidden());
    }

    void regrasDaFamilia()
    {
        TfSelecaoEquip* f = abre();
        // B: pressures and NPSH available written "0" and hidden.
        f->ePressao_Suc->setText("2");
        serie(f, "Drenagem", "WQB-DRENO");
        QCOMPARE(f->ePressao_Suc->text(), QString("0"));
        QCOMPARE(f->ePressao_Rec->text(), QString("0"));
        QCOMPARE(f->Edit25->text(), QString("0"));
        for (QWidget* w : std::initializer_list<QWidget*>{f->ePressao_Suc, f->ePressao_Rec, f->Difer, f->Edit25, f->Label6, f->Label7,
                                                          f->Label8, f->Label10, f->Label20, f->Label21, f->Label22, f->Label36})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(f->PROFU_POCO->isHidden());

        // V: the well depth group is shown.
        serie(f, "Drenagem", "WQB-VT");
        for (QWidget* w : std::initializer_list<QWidget*>{f->Label18, f->Label19, f->PROFU_POCO, f->RadioGroup2, f->RadioGroup3})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(f->Label18->text(), QString("Profundidade do Poço"));
        QVERIFY(!f->ePressao_Suc->isHidden());
        QVERIFY(!f->Edit25->isHidden());

        // S: pressures hidden, the NPSH edit shown with its unit.
        serie(f, "Poços", "WQB-SUB");
        QVERIFY(f->ePressao_Suc->isHidden());
        QVERIFY(f->Label22->isHidden());
        QVERIFY(!f->Label10->isHidden());
        QVERIFY(!f->Edit25->isHidden());
        QVERIFY(!f->Label36->isHidden());
        QVERIFY(f->PROFU_POCO->isHidden());

        // H: everything back.
        serie(f, "Indústria", "WQB-ETA");
        QVERIFY(!f->ePressao_Suc->isHidden());
        QVERIFY(!f->Label10->isHidden());
        QVERIFY(f->PROFU_POCO->isHidden());
    }

    // ---- Duty point -----------------------------------------------------------------------------

    void pontoDeTrabalho()
    {
        TfSelecaoEquip* f = abre();
        f->eDensidade->setText(formataNumero(1.0, 2));
        struct Passo {
            const char* campo; // the edit typed in and then left
            const char* texto; // nullptr: left as it is
            QString recalque, diferencial, altura;
            double alturaBase;
        };
        const Passo passos[] = {
            {"eAlt_Manom", "50", n(5), n(5), n(50), 50},
            {"ePressao_Suc", "2", "", n(5), n(50), 50},      // typing a suction pressure empties the discharge
            {"ePressao_Rec", nullptr, n(7), n(5), n(50), 50}, // leaving it empty re-derives it from the head
            {"ePressao_Rec", "6", "6", n(4), n(40), 40},
            {"eDensidade", "0,8", "6", n(4), n(50), 50},
        };
        int i = 0;
        for (const Passo& p : passos) {
            ++i;
            auto* e = f->findChild<QLineEdit*>(p.campo);
            QVERIFY(e);
            if (p.texto)
                e->setText(p.texto);
            if (e == f->eAlt_Manom) f->eAlt_ManomExit();
            else if (e == f->ePressao_Suc) f->ePressao_SucExit();
            else if (e == f->ePressao_Rec) f->ePressao_RecExit();
            else if (e == f->eDensidade) f->eDensidadeExit();
            const QByteArray onde = "step " + QByteArray::number(i);
            QVERIFY2(f->ePressao_Rec->text() == p.recalque, onde + " discharge " + f->ePressao_Rec->text().toUtf8());
            QVERIFY2(f->Difer->text() == p.diferencial, onde + " differential " + f->Difer->text().toUtf8());
            QVERIFY2(f->eAlt_Manom->text() == p.altura, onde + " head " + f->eAlt_Manom->text().toUtf8());
            QVERIFY2(qAbs(f->ponto.Altura_Base - p.alturaBase) < 1e-9, onde);
        }
        // The density that moved the head said so, naming both heads.
        QCOMPARE(textos(), QStringList{"Com a densidade 0,8, a altura manométrica passou de 40,000 m para 50,000 m "
                                       "(as pressões foram mantidas)."});
        mensagens.clear();

        // Emptied head and suction pressure become "0"; leaving the defaults.
        f->eAlt_Manom->clear();
        QCOMPARE(f->eAlt_Manom->text(), QString("0"));
        QCOMPARE(f->ponto.Altura_Base, 0.0);
        f->ePressao_Suc->clear();
        QCOMPARE(f->ePressao_Suc->text(), QString("0"));
        QVERIFY(f->ePressao_Rec->text().isEmpty());
        f->Edit14Exit();
        f->Edit18Exit();
        f->Edit25Exit();
        QCOMPARE(f->Edit14->text(), QString("25"));
        QVERIFY(f->Edit18->text().isEmpty()); // water's in the unit chosen, once the selection runs
        QCOMPARE(f->Edit25->text(), QString("10"));
        QCOMPARE(f->ponto.NPSH_Disp_Base, 10.0);
    }

    // The enter and exit rules run when the focus moves, as typing and tabbing do.
    void regrasPeloFoco()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        f->eDensidade->setText(formataNumero(1.0, 2));
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            QSKIP("the window cannot be activated on this platform");
        f->eAlt_Manom->setFocus(Qt::TabFocusReason);
        f->eAlt_Manom->setText("50");
        f->eVazao->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(f->ePressao_Rec->text(), n(5));
        QCOMPARE(f->Difer->text(), n(5));
        f->cbRotacao->setEditText("3500");
        f->cbRotacao->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(f->cbRotacao->count() > 0);
        QVERIFY(f->cbRotacao->currentText().isEmpty());
        f->Edit25->setFocus(Qt::TabFocusReason);
        f->Edit14->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(f->Edit25->text(), QString("10"));
        // A bad number: the message, and the focus back on the edit.
        f->eVazao->setFocus(Qt::TabFocusReason);
        f->eVazao->setText("x");
        f->Edit14->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("O valor de \"Vazão\" não é um número: \"x\"."));
        QTRY_VERIFY(f->eVazao->hasFocus());
    }

    // A head or suction pressure the user empties stays empty while typed into (what is typed is not
    // appended to a "0"), counts as 0 meanwhile, and becomes "0" when left empty.
    void campoEsvaziadoPeloUsuarioNaoGanhaZero()
    {
        TfSelecaoEquip* f = abre();
        f->eDensidade->setText(formataNumero(1.0, 2));
        for (QLineEdit* e : {f->eAlt_Manom, f->ePressao_Suc}) {
            mensagens.clear();
            e->setText("50");
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Backspace);
            QCOMPARE(e->text(), QString());
            if (e == f->eAlt_Manom)
                QCOMPARE(f->ponto.Altura_Base, 0.0);
            else
                QCOMPARE(f->ponto.Pressao_Suc_Base, 0.0);
            QTest::keyClicks(e, "xyz");
            QCOMPARE(e->text(), QString("xyz"));
            if (e == f->eAlt_Manom)
                f->eAlt_ManomExit();
            else
                f->ePressao_SucExit();
            const QString campo = e == f->eAlt_Manom ? "Altura manométrica" : "Pressão de sucção";
            QCOMPARE(textos(), QStringList{"O valor de \"" + campo + "\" não é um número: \"xyz\"."});
            // Emptied and left: "0".
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Backspace);
            if (e == f->eAlt_Manom)
                f->eAlt_ManomExit();
            else
                f->ePressao_SucExit();
            QCOMPARE(e->text(), QString("0"));
        }
    }

    void pontoDeTrabalhoTextoInvalido()
    {
        TfSelecaoEquip* f = abre();
        f->eDensidade->setText(formataNumero(1.0, 2));
        f->eAlt_Manom->setText("50");
        f->eAlt_ManomExit();
        f->eVazao->setText("1OO");
        f->eVazaoExit();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("O valor de \"Vazão\" não é um número: \"1OO\"."));
        // A density that is not a number: a message, nothing recomputed.
        mensagens.clear();
        f->eDensidade->setText("um");
        f->eDensidadeExit();
        QCOMPARE(textos(), QStringList({"O valor de \"Densidade\" não é um número: \"um\"."}));
        QCOMPARE(f->eAlt_Manom->text(), n(50));
        QCOMPARE(f->ePressao_Rec->text(), n(5));
    }

    void cancelar()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        f->ComboBox2->setEditText("1");
        pontoPadrao(f);
        f->ePressao_Suc->setText("1");
        f->BitBtn4->click();
        QCOMPARE(f->eAlt_Manom->text(), QString("0"));
        QCOMPARE(f->ePressao_Suc->text(), QString("0"));
        for (QLineEdit* e : {f->eVazao, f->Edit14, f->ePressao_Rec, f->Difer, f->Edit18, f->Edit25})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        // The liquid stays, and with it its density.
        QCOMPARE(f->eDensidade->text(), formataNumero(1.0, 2));
        QVERIFY(f->cbRotacao->currentText().isEmpty());
        QCOMPARE(f->cbRotacao->count(), 0);
        QVERIFY(f->Memo1->toPlainText().isEmpty());
        QVERIFY(f->eAlt_Manom->isEnabled());
        QCOMPARE(f->cbModelo->currentText(), QString("WQB-ETA"));
        QCOMPARE(f->DBLookupComboBox1->currentText(), QString("Água limpa"));
        QCOMPARE(f->dblcbComb_Matl->currentText(), QString("FF"));
        QCOMPARE(f->ComboBox2->currentText(), QString("1"));
        QCOMPARE(f->ponto.Altura_Base, 0.0);
    }

    // "Cancelar" and Escape keep the liquid and the combination shown, and the liquid's density with
    // them: the run goes on with the liquid shown, without choosing it again.
    void cancelarMantemOLiquidoComSuaDensidade()
    {
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data();
        serie(f, "Indústria", "WQB-ETA");
        liquido(f, "Soda cáustica 30 %", "AA");
        QCOMPARE(f->eDensidade->text(), formataNumero(1.33, 2));
        for (const bool escape : {false, true}) {
            pontoPadrao(f);
            if (escape)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                f->BitBtn4->click();
            QVERIFY(f->eVazao->text().isEmpty());
            QCOMPARE(f->DBLookupComboBox1->currentText(), QString("Soda cáustica 30 %"));
            QCOMPARE(f->dblcbComb_Matl->currentText(), QString("AA"));
            QCOMPARE(f->eDensidade->text(), formataNumero(1.33, 2));
        }
        // The same liquid chosen again changes nothing; the run takes the liquid's density.
        escolhe(f->DBLookupComboBox1, "Soda cáustica 30 %");
        QCOMPARE(f->eDensidade->text(), formataNumero(1.33, 2));
        pontoPadrao(f);
        mensagens.clear();
        f->BitBtn3Click();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QCOMPARE(lerNumero(c->entrada.densidade).value_or(0), 1.33);
        QCOMPARE(c->entrada.altura, f->eAlt_Manom->text());
        QVERIFY(qAbs(c->resultado.Altura_Servico - 50) < 0.0005);
    }

    // ---- Quantity and association ---------------------------------------------------------------

    void quantidadeEAssociacao()
    {
        TfSelecaoEquip* f = abre();
        f->Edit2->setText("3");
        QVERIFY(f->rgTipoAssoc->isEnabled());
        QCOMPARE(sessao().Qtd_Bombas_Atual, QString("3"));
        f->rgTipoAssoc->setItemIndex(1);
        QVERIFY(!f->pAssociacao->isHidden());
        QCOMPARE(f->Label4->text(), QString("Alt.man. p/ 1 bomba"));
        QCOMPARE(f->Label35->text(), QString("Vazão p/ 1 bomba"));
        for (const char* bom : {"2", "3", "0"}) {
            f->eQtdAssoc->setText(bom);
            f->eQtdAssocExit();
        }
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));
        for (const char* ruim : {"1", "4"}) {
            mensagens.clear();
            f->eQtdAssoc->setText(ruim);
            f->eQtdAssocExit();
            QCOMPARE(textos(), QStringList({"Número de bombas associadas inválido."}));
        }
        f->eQtdAssoc->clear();
        f->btnAssocClick();
        QVERIFY(!f->pAssociacao->isHidden()); // empty: stays open
        f->eQtdAssoc->setText("2");
        f->btnAssocClick();
        QVERIFY(f->pAssociacao->isHidden());

        // "Qtd" 0 changes nothing; 1 disables the group and selects "Nenhuma".
        f->Edit2->setText("0");
        QVERIFY(f->rgTipoAssoc->isEnabled());
        QCOMPARE(f->rgTipoAssoc->itemIndex(), 1);
        f->Edit2->setText("1");
        QVERIFY(!f->rgTipoAssoc->isEnabled());
        QCOMPARE(f->rgTipoAssoc->itemIndex(), 0);
        QCOMPARE(f->Label4->text(), QString("Altura manométrica"));
        QCOMPARE(f->Label35->text(), QString("Vazão"));
        // The arrows step the quantity.
        f->UpDown1->acima->click();
        QCOMPARE(f->Edit2->text(), QString("2"));
        QVERIFY(f->rgTipoAssoc->isEnabled());
        f->UpDown1->abaixo->click();
        f->UpDown1->abaixo->click();
        f->UpDown1->abaixo->click();
        QCOMPARE(f->Edit2->text(), QString("0"));
    }

    // ---- Frequency and speed --------------------------------------------------------------------

    void frequenciaERotacoes()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        QVERIFY(f->rb60->isChecked());
        f->cbRotacaoEnter();
        QCOMPARE(sessao().Frequencia_Atual, QString("60"));
        QStringList r60;
        for (int i = 0; i < f->cbRotacao->count(); ++i)
            r60 << f->cbRotacao->itemText(i);
        QVERIFY(r60.contains("3500"));
        QVERIFY(r60.contains("1750"));
        QVERIFY(f->cbRotacao->currentText().isEmpty());
        for (int i = 1; i < r60.size(); ++i)
            QVERIFY(r60[i - 1].toInt() < r60[i].toInt());

        f->cbRotacao->setEditText("3500");
        f->rb50->click();
        QCOMPARE(sessao().Frequencia_Atual, QString("50"));
        QCOMPARE(f->cbRotacao->count(), 0);
        QVERIFY(f->cbRotacao->currentText().isEmpty());
        f->cbRotacaoEnter();
        QStringList r50;
        for (int i = 0; i < f->cbRotacao->count(); ++i)
            r50 << f->cbRotacao->itemText(i);
        QVERIFY(r50.contains("2900"));
        QVERIFY(!r50.contains("3500"));
        // Activation keeps the frequency shown.
        f->FormActivate();
        QCOMPARE(sessao().Frequencia_Atual, QString("50"));
        f->rb60->click();
        QCOMPARE(sessao().Frequencia_Atual, QString("60"));
        QCOMPARE(f->cbRotacao->count(), 0);
    }

    // ---- The selection run ----------------------------------------------------------------------

    // A duty typed with thousands separators runs for the figure the header shows: "1.200" m³/h in
    // Portuguese, "1,200" in English, never 1,2; the same duty in both languages gives the same run.
    // A text the reader refuses is named and nothing runs.
    void vazaoComMilharRodaComoMostrada_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<QString>("altura");
        QTest::newRow("pt") << 0 << "1.200" << "50";
        QTest::newRow("en") << 2 << "1,200" << "50.0";
    }
    void vazaoComMilharRodaComoMostrada()
    {
        QFETCH(int, idioma);
        QFETCH(QString, vazao);
        QFETCH(QString, altura);
        sessao().Idioma_Sistema = quint8(idioma);
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f, vazao, altura);
        QCOMPARE(f->eVazao->text(), vazao); // the header shows what was typed
        QCOMPARE(f->ePressao_Rec->text(), idioma == 2 ? QString("5.000") : QString("5,000"));
        f->BitBtn3->click();
        ContextoSelecao* c = ContextoSelecao::atual();
        sessao().Idioma_Sistema = 0;
        QVERIFY2(c && c->resultado.ok, qPrintable(textos().join('|')));
        QCOMPARE(lerNumero(c->entrada.vazao), std::optional<double>(1200));
        QCOMPARE(lerNumero(c->entrada.altura), std::optional<double>(50));
        QCOMPARE(c->resultado.Vazao_Servico, 1200.0);
    }

    void vazaoRecusadaPeloLeitorNaoRoda()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        for (const char* texto : {"1.5", "1e3"}) {
            mensagens.clear();
            f->eVazao->setText(QString::fromLatin1(texto));
            f->BitBtn3->click();
            QVERIFY(f->isVisible());
            QCOMPARE(f->eVazao->text(), QString::fromLatin1(texto));
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens[0].second.contains("\"Vazão\"") &&
                         mensagens[0].second.contains(QStringLiteral("\"%1\"").arg(QLatin1String(texto))),
                     qPrintable(mensagens[0].second));
            QVERIFY(!ContextoSelecao::atual()->resultado.ok);
        }
    }

    // A discharge pressure typed below the suction pressure would give a negative head: leaving its
    // edit, and "Seleção" after it, refuse it naming both pressures (never the head, which the user
    // did not type and which stays as it was); nothing runs.
    void recalqueAbaixoDaSuccaoRecusadoPeloNome()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        const QString altura = f->eAlt_Manom->text();
        mensagens.clear();
        digita(f->ePressao_Rec, "-3");
        f->ePressao_RecExit();
        const QString recusa = "\"Pressão de recalque\" (-3) é menor que \"Pressão de sucção\" (0): a altura manométrica "
                               "ficaria negativa. Digite uma pressão de recalque igual ou maior que a de sucção.";
        QCOMPARE(textos(), QStringList{recusa});
        QCOMPARE(f->eAlt_Manom->text(), altura);
        mensagens.clear();
        f->BitBtn3->click();
        QCOMPARE(textos(), QStringList{recusa});
        QCOMPARE(f->eAlt_Manom->text(), altura);
        QVERIFY(!ContextoSelecao::atual()->resultado.ok);
    }

    void selecaoCompleta()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        QVERIFY(f->isVisible());
        f->BitBtn3->click();
        QVERIFY2(!f->isVisible(), qPrintable(textos().join('|')));
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY(c);
        QVERIFY(c->resultado.ok);
        QVERIFY(!c->resultado.aceitos().empty());
        QCOMPARE(c->entrada.modelo, QString("WQB-ETA"));
        QCOMPARE(c->entrada.combMatl, QString("FF"));
        QCOMPARE(c->entrada.vazao, QString("100"));
        QCOMPARE(c->entrada.altura, n(50));
        QCOMPARE(c->entrada.rotacao, QString("3500"));
        QCOMPARE(c->entrada.frequencia, 60);
        QCOMPARE(c->entrada.login, QString("Vortiga"));
        QCOMPARE(c->entrada.padraoUnitario, QString("SI"));
        QVERIFY(c->fselecaocurva->isVisible());
        QCOMPARE(sessao().Modelo_Atual, QString("WQB-ETA"));
        QCOMPARE(sessao().Frequencia_Atual, QString("60"));
        // The candidates are the user's rows of TEMPORAL.
        QVERIFY(db::scalar(banco->db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = 'Vortiga' AND ESTADO = 'T'").toInt() > 0);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));
    }

    void selecaoGuardaOPrimeiroAceito()
    {
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data(); // without the candidate list the form only records the run
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        f->BitBtn3Click();
        QVERIFY(c->resultado.ok);
        QVERIFY(c->candidato >= 0);
        QCOMPARE(&c->resultado.linhas[static_cast<size_t>(c->candidato)], c->resultado.aceitos().front());
        QCOMPARE(c->candidatoAtual()->estado, QString("T"));
        // The 50 Hz run uses 50 Hz.
        f->show();
        f->rb50->click();
        f->cbRotacao->setEditText("2900");
        f->BitBtn3Click();
        QCOMPARE(c->entrada.frequencia, 50);
        QVERIFY(c->resultado.ok);
        for (const auto& l : c->resultado.linhas)
            QCOMPARE(l.freq, 50);
    }

    void selecaoSemVazao()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f, "", "50");
        f->activateWindow();
        const bool ativa = QTest::qWaitForWindowActive(f);
        mensagens.clear();
        f->BitBtn3->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("É obrigatório a informação da Vazão."));
        QVERIFY(f->isVisible());
        QVERIFY(!ContextoSelecao::atual()->resultado.ok);
        QVERIFY(!ContextoSelecao::atual()->fselecaocurva->isVisible());
        if (ativa)
            QTRY_VERIFY(f->eVazao->hasFocus());
        QVERIFY(f->cbRotacao->currentText() == "3500"); // nothing else changed

        // A speed that is not whole: reported, the form stays.
        mensagens.clear();
        f->eVazao->setText("100");
        f->cbRotacao->setEditText("");
        f->Edit14->setText("quente");
        f->BitBtn3Click();
        QCOMPARE(textos(), QStringList({"O valor de \"Temperatura\" não é um número: \"quente\"."}));
        QVERIFY(f->isVisible());
        QVERIFY(f->cbRotacao->currentText().isEmpty());
    }

    // A negative speed is told that it must be positive (0 taking the catalogue speed); a speed with
    // decimals that it must be whole. Nothing is run.
    void rotacaoNegativaOuFracionadaDizPorQue()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        const struct {
            const char* rotacao;
            const char* mensagem;
        } casos[] = {
            {"-3500", "\"Rotação\" não aceita valor negativo: \"-3500\" não foi lido."},
            {"3500,5", "\"Rotação\" aceita só números inteiros: \"3500,5\" não foi lido."},
            {"3.500,5", "\"Rotação\" aceita só números inteiros: \"3.500,5\" não foi lido."},
            {"35e2", "O valor de \"Rotação\" não foi lido: \"35e2\" tem expoente; escreva o número por extenso (1000, "
                     "não 1e3)."},
        };
        for (const auto& c : casos) {
            mensagens.clear();
            f->cbRotacao->setEditText(QString::fromUtf8(c.rotacao));
            f->BitBtn3Click();
            QCOMPARE(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            QVERIFY(!ContextoSelecao::atual()->resultado.ok);
            QVERIFY(!ContextoSelecao::atual()->fselecaocurva->isVisible());
        }
    }

    // A speed of 0 runs at the catalogue speed of the series: the run's speed is shown and carried
    // on as the typed one.
    void rotacaoZeroUsaARotacaoDoCatalogo()
    {
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f, "20", "20");
        f->cbRotacao->setEditText("0");
        f->BitBtn3Click();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QVERIFY(!c->resultado.linhas.empty());
        const int rotacao = c->resultado.linhas.front().rotacao;
        QVERIFY(rotacao > 0);
        QCOMPARE(c->resultado.Rotacao_Digitada, rotacao);
        QCOMPARE(f->cbRotacao->currentText(), QString::number(rotacao));
        QCOMPARE(c->entrada.rotacao, QString::number(rotacao));
    }

    // A liquid too viscous for the correction charts: the candidate list stays empty and says which
    // limit of the charts was passed; no correction notice is given.
    void viscosoAlemDasCartasRecusado()
    {
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        f->RadioButton4->setChecked(true); // cSt
        f->Edit18->setText("2500");
        mensagens.clear();
        f->BitBtn3Click();
        QVERIFY(c->resultado.ok);
        QVERIFY(c->resultado.linhas.empty());
        QCOMPARE(c->resultado.limiteViscosidade, hidraulica::LimiteCartas::ViscosidadeAcima);
        QVERIFY(c->fselecaocurva->isVisible());
        const auto* grade = c->fselecaocurva->findChild<QTableWidget*>(QStringLiteral("dbgSelecao"));
        QVERIFY(grade);
        QCOMPARE(grade->rowCount(), 0);
        QCOMPARE(mensagens.size(), 1);
        const QString motivo = QStringLiteral("As cartas de correção de viscosidade vão até 2200 cSt (10000 SSU): a "
                                              "viscosidade de 2500 cSt está acima desse limite e a seleção não é feita.");
        QCOMPARE(mensagens[0].second, motivo);
        // The list of refused sizes, which has none, shows the reason instead.
        const auto* semTamanhos = c->fselecaocurva->findChild<QLabel*>(QStringLiteral("lblSemTamanhos"));
        QVERIFY(semTamanhos);
        QVERIFY(semTamanhos->isVisible());
        QCOMPARE(semTamanhos->text(), motivo);
        QVERIFY(!grade->isVisible());
        // So does the list of sizes refused for peripheral speed.
        c->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn6"))->click();
        QCOMPARE(semTamanhos->text(), QStringLiteral("Nenhum tamanho foi recusado pela velocidade periférica."));
        QVERIFY(!grade->isVisible());
    }

    void selecaoNoPadraoUS()
    {
        // The same pump in SI and in the "US" standard.
        QStringList tamanhosSI, tamanhosUS;
        for (const char* padrao : {"SI", "US"}) {
            TfSelecaoEquip* f = abre();
            ContextoSelecao* c = ContextoSelecao::atual();
            delete c->fselecaocurva.data();
            escolhe(f->cbNome_Padrao_Unitario, padrao);
            serie(f, "Saneamento", "WQB-ETA");
            liquido(f, "Água limpa", "FF");
            const bool us = QByteArray(padrao) == "US";
            pontoPadrao(f, us ? "440,29" : "100", us ? "164,04" : "50");
            f->Edit25->setText(us ? "32,81" : "10"); // NPSH available 10 m
            if (us) {
                QCOMPARE(f->Label38->text(), QString("gpm"));
                QVERIFY(qAbs(f->ponto.Vazao_Base - 100.0) < 0.001);
                QVERIFY(qAbs(f->ponto.Altura_Base - 50.0) < 0.001);
            }
            f->BitBtn3Click();
            QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto()));
            QCOMPARE(c->entrada.padraoUnitario, QString(padrao));
            QStringList& t = us ? tamanhosUS : tamanhosSI;
            for (const auto* a : c->resultado.aceitos())
                t << a->tamanho;
            c->liberaTodos();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!tamanhosSI.isEmpty());
        QCOMPARE(tamanhosUS, tamanhosSI);
    }

    // A duty typed in US and the same physical point typed in SI (440 gpm at 164 ft, 32,808 ft of
    // NPSH available) select the same sizes with the same figures, converted.
    void mesmoPontoEmUSeSISelecionaOMesmo()
    {
        const double gpm = 0.22712471, ft = 0.3048, hp = 1.0138697;
        std::vector<hidraulica::Candidato> aceitos[2];
        for (const bool us : {true, false}) {
            TfSelecaoEquip* f = abre();
            ContextoSelecao* c = ContextoSelecao::atual();
            delete c->fselecaocurva.data();
            escolhe(f->cbNome_Padrao_Unitario, us ? "US" : "SI");
            serie(f, "Indústria", "WQB-ETA");
            liquido(f, "Água limpa", "FF");
            digita(f->eVazao, us ? "440" : n(440 * gpm));
            f->eVazaoExit();
            digita(f->eAlt_Manom, us ? "164" : n(164 * ft));
            f->eAlt_ManomExit();
            digita(f->Edit25, us ? "32,808" : "10");
            f->Edit25Exit();
            f->Edit14Exit();
            f->Edit18Exit();
            f->cbRotacao->setEditText("3500");
            QCOMPARE(f->Label38->text(), QString(us ? "gpm" : "m³/h"));
            QCOMPARE(f->ePressao_Rec->text(), us ? n(71.099) : n(164 * ft / 10));
            f->BitBtn3Click();
            QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
            QVERIFY(qAbs(c->resultado.Vazao_Servico - 440 * gpm) < 0.0005);
            QVERIFY(qAbs(c->resultado.Altura_Servico - 164 * ft) < 0.0005);
            for (const auto* a : c->resultado.aceitos())
                aceitos[us ? 0 : 1].push_back(*a);
            c->liberaTodos();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const auto& emUS = aceitos[0];
        const auto& emSI = aceitos[1];
        QVERIFY(!emSI.empty());
        QCOMPARE(emUS.size(), emSI.size());
        for (size_t i = 0; i < emSI.size(); ++i) {
            const QByteArray tamanho = emSI[i].tamanho.toUtf8();
            QCOMPARE(emUS[i].tamanho, emSI[i].tamanho);
            QCOMPARE(emUS[i].diamInterno, emSI[i].diamInterno);
            QVERIFY2(qAbs(emUS[i].rendimento - emSI[i].rendimento) < 0.01, tamanho);
            // Power in hp and cv, NPSH required in ft and m: the same figures, converted.
            QVERIFY2(qAbs(emUS[i].potencia * hp - emSI[i].potencia) < 0.01, tamanho);
            QVERIFY2(qAbs(emUS[i].npsh * ft - emSI[i].npsh) < 0.005, tamanho);
            QVERIFY2(qAbs(emUS[i].velocidadePeriferica - emSI[i].velocidadePeriferica) < 0.01, tamanho);
        }
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));
    }

    // Entering the item box keeps the unit standard the user chose and the figures typed in it;
    // once the proposal has a line in another standard, that standard is taken, the figures are
    // converted and the form says so.
    void itemNaoTrocaOPadraoEscolhido()
    {
        if (!temPropostas())
            QSKIP("the proposal tables are not created by the migrations yet");
        const double gpm = 0.22712471, ft = 0.3048;
        proposta("612TS00001", 1, "SI");
        TfSelecaoEquip* f = abre(false, "612TS00001");
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("SI"));
        escolhe(f->cbNome_Padrao_Unitario, "US");
        serie(f, "Indústria", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        digita(f->eVazao, "440");
        f->eVazaoExit();
        digita(f->eAlt_Manom, "164");
        f->eAlt_ManomExit();
        QCOMPARE(f->eAlt_Manom->text(), n(164));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099));
        mensagens.clear();

        f->ComboBox2Enter(); // a click into the item box
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("US"));
        QCOMPARE(f->Label38->text(), QString("gpm"));
        QCOMPARE(f->Label39->text(), QString("ft"));
        QCOMPARE(f->Label7->text(), QString("psi"));
        QCOMPARE(f->eVazao->text(), QString("440"));
        QCOMPARE(f->eAlt_Manom->text(), n(164));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099));
        QVERIFY(qAbs(f->ponto.Vazao_Base - 440 * gpm) < 1e-9);
        QVERIFY(qAbs(f->ponto.Altura_Base - 164 * ft) < 1e-9);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));

        // Another workstation saves a line in "SI": the proposal's standard is taken and the duty
        // stays the same point, in m³/h, m and kgf/cm².
        db::exec(banco->db(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('612TS00001', '0', 1)");
        f->ComboBox2Enter();
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("SI"));
        QVERIFY(!f->cbNome_Padrao_Unitario->isEnabled());
        QCOMPARE(f->Label38->text(), QString("m³/h"));
        QCOMPARE(f->eVazao->text(), n(440 * gpm));
        QCOMPARE(f->eAlt_Manom->text(), n(164 * ft));
        QCOMPARE(f->ePressao_Rec->text(), n(164 * ft / 10));
        QCOMPARE(textos(), QStringList{"Os valores do ponto de trabalho foram convertidos do padrão unitário \"US\" "
                                       "para o padrão \"SI\"."});
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        mensagens.clear();
        f->Edit14Exit();
        f->Edit18Exit();
        f->Edit25Exit();
        f->cbRotacao->setEditText("3500");
        f->BitBtn3Click();
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QCOMPARE(c->entrada.padraoUnitario, QString("SI"));
        QVERIFY(qAbs(c->resultado.Vazao_Servico - 440 * gpm) < 0.0005);
        QVERIFY(qAbs(c->resultado.Altura_Servico - 164 * ft) < 0.0005);
    }

    // The density emptied and typed again, the liquid chosen after the head, "Cancelar": the head
    // typed stays, with the pressures that belong to it.
    void densidadeNaoTrocaAAlturaDigitada()
    {
        TfSelecaoEquip* f = abre();
        escolhe(f->cbNome_Padrao_Unitario, "US");
        serie(f, "Indústria", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        digita(f->eVazao, "440");
        f->eVazaoExit();
        digita(f->eAlt_Manom, "164");
        f->eAlt_ManomExit();
        // Emptied, Tab: the required-density message; the standard chosen again; the density typed.
        mensagens.clear();
        digita(f->eDensidade, "");
        f->eDensidadeExit();
        QCOMPARE(textos(), QStringList{"É obrigatório a informação da Densidade."});
        escolhe(f->cbNome_Padrao_Unitario, "SI l/s");
        escolhe(f->cbNome_Padrao_Unitario, "US");
        QCOMPARE(f->eAlt_Manom->text(), n(164));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099));
        for (const char* d : {"1", "1", "1,00"}) {
            digita(f->eDensidade, d);
            f->eDensidadeExit();
            QCOMPARE(f->eAlt_Manom->text(), n(164));
            QCOMPARE(f->ePressao_Rec->text(), n(71.099));
            QCOMPARE(f->Difer->text(), n(71.099));
        }

        // "Cancelar", then the same duty: no pressure of the cancelled duty comes back; the liquid
        // shown keeps its density, to which the new head's pressures belong.
        f->BitBtn4->click();
        QCOMPARE(f->ponto.Pressao_Dif_Base, 0.0);
        QVERIFY(f->ePressao_Rec->text().isEmpty());
        QCOMPARE(f->eDensidade->text(), formataNumero(1.0, 2));
        digita(f->eVazao, "440");
        f->eVazaoExit();
        digita(f->eAlt_Manom, "164");
        f->eAlt_ManomExit();
        QCOMPARE(f->ePressao_Rec->text(), n(71.099));
        digita(f->eDensidade, "1");
        f->eDensidadeExit();
        QCOMPARE(f->eAlt_Manom->text(), n(164));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099));

        // A fresh form whose density is emptied: the first liquid chosen after a head typed without
        // a density keeps the head, and its pressures follow; another liquid then is a density
        // change like a typed one: the pressures stay, the head follows at once and the form says so.
        f->BitBtn4->click();
        digita(f->eDensidade, "");
        mensagens.clear();
        digita(f->eVazao, "440");
        f->eVazaoExit();
        digita(f->eAlt_Manom, "164");
        f->eAlt_ManomExit();
        QCOMPARE(textos(), QStringList{"É obrigatório a informação da Densidade."});
        mensagens.clear();
        escolhe(f->DBLookupComboBox1, "Água quente");
        QCOMPARE(f->eAlt_Manom->text(), QString("164"));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099 * 0.97));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));
        escolhe(f->DBLookupComboBox1, "Água limpa");
        f->eDensidadeExit();
        QCOMPARE(f->eAlt_Manom->text(), n(164 * 0.97));
        QCOMPARE(f->ePressao_Rec->text(), n(71.099 * 0.97));
        QCOMPARE(f->Difer->text(), n(71.099 * 0.97));
        QCOMPARE(textos(), QStringList{"Com a densidade 1, a altura manométrica passou de 164,000 ft para 159,080 ft "
                                       "(as pressões foram mantidas)."});
    }

    // A liquid of another density chosen after the head (Soda cáustica 30 %, 1,33; Óleo diesel,
    // 0,85): the pressures stay, the head follows at once and the form says so in one line naming
    // both heads; a Tab through the density then changes nothing more, and the selection runs for
    // the head shown, with the line's density. In US and in SI.
    void liquidoDepoisDaAlturaEUmaMudancaDeDensidade_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<double>("altura");
        QTest::addColumn<double>("hFator");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<double>("densidade");
        QTest::newRow("US 1,33") << "US" << "440" << 164.0 << 0.3048 << "ft" << "Soda cáustica 30 %" << 1.33;
        QTest::newRow("SI 1,33") << "SI" << "100" << 50.0 << 1.0 << "m" << "Soda cáustica 30 %" << 1.33;
        QTest::newRow("US 0,85") << "US" << "440" << 164.0 << 0.3048 << "ft" << "Óleo diesel" << 0.85;
    }
    void liquidoDepoisDaAlturaEUmaMudancaDeDensidade()
    {
        QFETCH(QString, padrao);
        QFETCH(QString, vazao);
        QFETCH(double, altura);
        QFETCH(double, hFator);
        QFETCH(QString, unidade);
        QFETCH(QString, liquido);
        QFETCH(double, densidade);
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data();
        escolhe(f->cbNome_Padrao_Unitario, padrao);
        serie(f, "Indústria", "WQB-ETA");
        this->liquido(f, "Água limpa", "FF");
        digita(f->eVazao, vazao);
        f->eVazaoExit();
        digita(f->eAlt_Manom, formataNumero(altura, 0));
        f->eAlt_ManomExit();
        const QString recalque = f->ePressao_Rec->text();
        QCOMPARE(recalque, n(altura * hFator / 10 / (padrao == "US" ? 0.070306958 : 1.0)));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));

        escolhe(f->DBLookupComboBox1, liquido);
        QCOMPARE(f->eDensidade->text(), formataNumero(densidade, 2));
        const double nova = altura / densidade;
        QCOMPARE(f->eAlt_Manom->text(), n(nova));
        QCOMPARE(f->ePressao_Rec->text(), recalque); // held
        QCOMPARE(f->Difer->text(), recalque);
        QCOMPARE(textos(), QStringList{QStringLiteral("Com a densidade %1, a altura manométrica passou de %2 %4 para %3 %4 "
                                                      "(as pressões foram mantidas).")
                                           .arg(numeroMensagem(densidade), n(altura), n(nova), unidade)});
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        mensagens.clear();
        f->eDensidadeExit();
        QCOMPARE(f->eAlt_Manom->text(), n(nova));
        QVERIFY(mensagens.isEmpty());

        // The run: the head shown, at the liquid's density.
        if (f->dblcbComb_Matl->currentIndex() < 0)
            escolhe(f->dblcbComb_Matl, f->dblcbComb_Matl->itemText(0));
        digita(f->Edit25, formataNumero(10 / hFator));
        f->Edit25Exit();
        f->Edit14Exit();
        f->cbRotacao->setEditText("3500");
        f->BitBtn3Click();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QVERIFY(qAbs(c->resultado.Altura_Servico - nova * hFator) < 0.0005);
        QCOMPARE(lerNumero(c->entrada.densidade).value_or(0), densidade);
        QCOMPARE(c->entrada.altura, n(nova));
    }

    // The drainage and borehole forms show no pressure: a liquid chosen after the head never moves
    // the head typed, and says nothing; the run is made for that head at the liquid's density.
    void liquidoDepoisDaAlturaSemPressoes_data()
    {
        QTest::addColumn<QString>("aplicacao");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("comb");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<QString>("altura");
        QTest::addColumn<QString>("rotacao");
        QTest::newRow("drenagem") << "Drenagem" << "WQB-DRENO" << "FF" << "242" << "91,86" << "3500";
        QTest::newRow("poço") << "Poços" << "WQB-SUB" << "AI" << "88" << "394" << "3500";
    }
    void liquidoDepoisDaAlturaSemPressoes()
    {
        QFETCH(QString, aplicacao);
        QFETCH(QString, modelo);
        QFETCH(QString, comb);
        QFETCH(QString, vazao);
        QFETCH(QString, altura);
        QFETCH(QString, rotacao);
        TfSelecaoEquip* f = abre();
        ContextoSelecao* c = ContextoSelecao::atual();
        delete c->fselecaocurva.data();
        escolhe(f->cbNome_Padrao_Unitario, "US");
        serie(f, aplicacao, modelo);
        QVERIFY(f->ePressao_Rec->isHidden());
        liquido(f, "Água limpa", comb);
        digita(f->eVazao, vazao);
        f->eVazaoExit();
        digita(f->eAlt_Manom, altura);
        f->eAlt_ManomExit();
        const QString mostrada = f->eAlt_Manom->text();
        QCOMPARE(mostrada, n(paraNumero(altura)));
        mensagens.clear();
        escolhe(f->DBLookupComboBox1, "Soda cáustica 30 %");
        QCOMPARE(f->eDensidade->text(), formataNumero(1.33, 2));
        QCOMPARE(f->eAlt_Manom->text(), mostrada);
        f->eDensidadeExit();
        QCOMPARE(f->eAlt_Manom->text(), mostrada);
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join('|')));

        // The run: the head typed, at the liquid's density.
        if (f->dblcbComb_Matl->currentIndex() < 0)
            escolhe(f->dblcbComb_Matl, f->dblcbComb_Matl->itemText(0));
        f->Edit14Exit();
        f->Edit18Exit();
        f->cbRotacao->setEditText(rotacao);
        f->BitBtn3Click();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QCOMPARE(c->entrada.altura, mostrada);
        QVERIFY(qAbs(c->resultado.Altura_Servico - paraNumero(altura) * 0.3048) < 0.0005);
        QCOMPARE(lerNumero(c->entrada.densidade).value_or(0), 1.33);
    }

    // Enter runs the selection from the edit being typed in: what that edit gives follows first, and
    // the run is made for the duty shown.
    void enterNoCampoDigitadoSelecionaOQueSeVe()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        digita(f->ePressao_Rec, "4,5");
        QCOMPARE(f->eAlt_Manom->text(), n(45));
        QCOMPARE(f->Difer->text(), n(4.5));
        f->BitBtn3Click();
        ContextoSelecao* c = ContextoSelecao::atual();
        QVERIFY2(c->resultado.ok, qPrintable(c->resultado.mensagem.texto() + textos().join('|')));
        QCOMPARE(c->entrada.altura, n(45));
        QVERIFY(qAbs(c->resultado.Altura_Servico - 45) < 1e-9);
    }

    // ---- Closing, keyboard, translation ---------------------------------------------------------

    void sairLiberaTudo()
    {
        TfSelecaoEquip* f = abre();
        QPointer<TfSelecaoEquip> p(f);
        QVERIFY(!principal->isEnabled());
        f->BitBtn1->click();
        QVERIFY(principal->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
        QVERIFY(!ContextoSelecao::atual());
    }

    void fecharLiberaTudo()
    {
        TfSelecaoEquip* f = abre();
        QPointer<TfSelecaoEquip> p(f);
        f->close();
        QVERIFY(principal->isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
    }

    void rotulosNomeiamSeusCampos()
    {
        TfSelecaoEquip* f = abre();
        const QList<QPair<const char*, const char*>> pares = {
            {"lblLiquidos", "DBLookupComboBox1"}, {"lblCombMatl", "dblcbComb_Matl"}, {"lblDensidade", "eDensidade"},
            {"Label35", "eVazao"},                {"Label4", "eAlt_Manom"},          {"lblTemperatura", "Edit14"},
            {"Label20", "ePressao_Suc"},          {"Label21", "ePressao_Rec"},       {"Label22", "Difer"},
            {"lblViscosidade", "Edit18"},         {"Label36", "Edit25"},             {"lblRotacao", "cbRotacao"},
            {"Label18", "PROFU_POCO"},            {"lblItem", "ComboBox2"},          {"lblQtd", "Edit2"},
            {"lblTag", "Edit5"},                  {"lblAplicacao", "cbAplicacao"},   {"lblModelo", "cbModelo"},
            {"lblPadraoUnitario", "cbNome_Padrao_Unitario"}, {"lblNumBombasAssoc", "eQtdAssoc"}};
        for (const auto& [rotulo, campo] : pares) {
            auto* l = f->findChild<QLabel*>(rotulo);
            QVERIFY2(l, rotulo);
            QVERIFY2(l->buddy() && l->buddy()->objectName() == QLatin1String(campo), rotulo);
        }
        // Every component named in the layout exists under its name.
        for (const char* nome : {"GroupBox4", "GroupBox3", "GroupBox1", "GroupBox2", "Edit22", "Edit19", "Edit20", "Edit24", "Edit1",
                                 "Edit23", "UpDown1", "rgTipo_Linha_Proposta", "eLinha_Ref_Altern", "DBImage1", "Memo1", "Label25",
                                 "Label26", "rgTipoAssoc", "Label38", "Label39", "btnAmt", "BitBtn5", "Label6", "Label7", "Label8",
                                 "RadioButton3", "RadioButton4", "Label10", "rb50", "rb60", "Label11", "Label19", "RadioGroup2",
                                 "RadioGroup3", "pAssociacao", "chbCurvaSistema", "btnAssoc", "lblUnidPot", "pMateriais",
                                 "lblMatCorpo", "lblMatRotor", "lblMatEixo", "btnMatOk", "pAlerta", "btnOKAlterta", "BitBtn6",
                                 "BitBtn3", "BitBtn4", "BitBtn1"})
            QVERIFY2(f->findChild<QWidget*>(nome), nome);
        QVERIFY(f->RadioButton4->isChecked());
        QCOMPARE(f->Edit5->maxLength(), 15);
        // The numbers have no typing limit: the one reader takes them whole, or refuses them by name.
        QVERIFY(ui::ehCampoNumero(f->Edit18) && ui::ehCampoNumero(f->Edit25));
        QVERIFY(!f->Difer->isEnabled());
    }

    void escapeCancelaEnterSeleciona()
    {
        TfSelecaoEquip* f = abre();
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        pontoPadrao(f);
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->eVazao->text().isEmpty());
        QCOMPARE(f->eDensidade->text(), formataNumero(1.0, 2)); // the density of the liquid shown
        pontoPadrao(f);
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY2(!f->isVisible(), qPrintable(textos().join('|')));
        QVERIFY(ContextoSelecao::atual()->resultado.ok);
    }

    void traduzNaAtivacao()
    {
        TfSelecaoEquip* f = abre();
        escolhe(f->cbNome_Padrao_Unitario, "US");
        sessao().Idioma_Sistema = 2;
        f->FormActivate();
        QCOMPARE(f->windowTitle(), QString("Equipment Selection"));
        QCOMPARE(f->BitBtn4->text(), QString("&Cancel"));
        QCOMPARE(f->Label35->text(), QString("Flow"));
        QCOMPARE(f->GroupBox1->title(), QString("Operating Data"));
        QCOMPARE(f->rgTipoAssoc->botao(1)->text(), QString("Series"));
        QCOMPARE(f->Label38->text(), QString("gpm")); // unit captions stay those of the standard
        QCOMPARE(f->Label18->text(), QString("Well Depth"));
        f->Edit2->setText("3");
        f->rgTipoAssoc->setItemIndex(2);
        QCOMPARE(f->Label35->text(), QString("Flow per pump"));
        sessao().Idioma_Sistema = 1;
        f->FormActivate();
        QCOMPARE(f->Label35->text(), QString("Caudal p/ 1 bomba"));
        QCOMPARE(f->Label18->text(), QString("Profundidad del Pozo"));
        QCOMPARE(f->Label38->text(), QString("gpm"));
        sessao().Idioma_Sistema = 0;
        f->FormActivate();
        QCOMPARE(f->Label35->text(), QString("Vazão p/ 1 bomba"));
        QCOMPARE(f->BitBtn4->text(), QString("&Cancelar"));
        QCOMPARE(f->Label18->text(), QString("Profundidade do Poço"));
    }

    void calculadora()
    {
        TfSelecaoEquip* f = abre();
        const bool existe = !QStandardPaths::findExecutable("gnome-calculator").isEmpty() ||
                            !QStandardPaths::findExecutable("kcalc").isEmpty() ||
                            !QStandardPaths::findExecutable("galculator").isEmpty() ||
                            !QStandardPaths::findExecutable("xcalc").isEmpty();
        if (existe)
            QSKIP("a desktop calculator is installed: it would be started");
        f->BitBtn5->click();
        QCOMPARE(textos(), QStringList({"Nenhuma calculadora está instalada neste computador."}));
    }

    // ---- Screenshots ----------------------------------------------------------------------------

    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        if (temPropostas())
            proposta("503TS00001", 3, "SI");
        TfSelecaoEquip* f = abre();
        f->showNormal();
        f->resize(1280, 800);
        serie(f, "Saneamento", "WQB-ETA");
        liquido(f, "Água limpa", "FF");
        escolhe(f->dblcbComb_Matl, "FB");
        f->Edit2->setText("3");
        f->rgTipoAssoc->setItemIndex(2);
        pontoPadrao(f);
        QCoreApplication::processEvents();
        QVERIFY(f->grab().save(QDir(pasta).filePath("selecao_equip.png")));

        db::exec(banco->db(), "UPDATE MODELO_BOMBAS SET COM_CURVA = 'N' WHERE MODELO = 'WQB-VT'");
        serie(f, "Saneamento", "WQB-VT");
        QCoreApplication::processEvents();
        QVERIFY(f->grab().save(QDir(pasta).filePath("selecao_equip_alerta.png")));
        ContextoSelecao::atual()->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        TfSelecaoEquip* g = abre(true);
        g->showNormal();
        g->resize(1280, 800);
        serie(g, "Poços", "WQB-SUB");
        QCoreApplication::processEvents();
        QVERIFY(g->grab().save(QDir(pasta).filePath("selecao_equip_projeto.png")));

        // In English, with every panel open.
        sessao().Idioma_Sistema = 2;
        g->FormActivate();
        serie(g, "Drenagem", "WQB-VT");
        liquido(g, "Água limpa", "FB");
        escolhe(g->dblcbComb_Matl, "AI");
        g->Edit2->setText("2");
        g->rgTipoAssoc->setItemIndex(1);
        db::exec(banco->db(), "UPDATE MODELO_BOMBAS SET COM_CURVA = 'N' WHERE MODELO = 'WQB-ETA'");
        serie(g, "Saneamento", "WQB-ETA");
        QCoreApplication::processEvents();
        QVERIFY(g->grab().save(QDir(pasta).filePath("selecao_equip_ingles.png")));
        sessao().Idioma_Sistema = 0;
    }
};

QTEST_MAIN(TstSelecaoEquip)
#include "tst_selecao_equip.moc"
