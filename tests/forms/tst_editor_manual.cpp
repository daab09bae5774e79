// The manual line editor built from a family's descriptor: the controls with their names,
// captions, buddies, units and enabled states; the reactions of the fields on the other fields and
// the price sheet; the page flow; the save (print commands enabled only by a good save, a refused
// entry focused, a failure kept on screen); the delete; the print commands and their session
// variables; the captions in another language; each page on a 1366 x 768 screen.
#include "db/Sql.h"
#include "manual/EditorManual.h"
#include "manual/VisaoPlanilha.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/FamiliaTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using manual::EditorManual;
using manual::SaidaEditor;
using teste::FamiliaTeste;

namespace {

const QString kNumero = QStringLiteral("T970");

manual::CabecalhoLinha cabecalho(bool existe = false)
{
    manual::CabecalhoLinha c;
    c.numero = kNumero;
    c.versao = QStringLiteral("0");
    c.linha = 1;
    c.tag = QStringLiteral("B-101");
    c.qtdBombas = QStringLiteral("2");
    c.modelo = QStringLiteral("OXRATESTE");
    c.tamanho = QStringLiteral("40-250");
    c.padraoUnitario = QStringLiteral("SI");
    c.tipoDatasheet = QStringLiteral("H");
    c.letraEditor = QLatin1Char('T');
    c.linhaExiste = existe;
    return c;
}

// The caption in front of `campo`: the label whose buddy it is.
QLabel* rotuloDe(QWidget* janela, QWidget* campo)
{
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy() == campo)
            return l;
    return nullptr;
}

QStringList itensDe(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The vertical middle of a widget in the window: controls on one row share it.
int meio(QWidget* janela, QWidget* w)
{
    return w->mapTo(janela, QPoint(0, w->height() / 2)).y();
}

bool focado(QWidget* w)
{
    QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace

class TstEditorManual : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    FamiliaTeste familia;

    void abreBanco(const std::string& backend = "sqlite")
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        p.itens = 1;
        p.insere(banco->db());
    }

    int conta(const char* tabela) const
    {
        return teste::conta(banco->db(),
                            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1")
                                .arg(QLatin1String(tabela)),
                            {kNumero});
    }

    QString status() const
    {
        return db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}).toString();
    }

    template <class T>
    static T* filho(QWidget* janela, const char* nome)
    {
        T* w = janela->findChild<T*>(QLatin1String(nome));
        if (!w)
            qWarning() << "no widget" << nome;
        return w;
    }

    static QStringList botoesImpressao() { return {"btnImprFD", "btnImprCapa", "btnMemoPrecos", "btnComplCom", "btnFap"}; }

    static bool impressaoHabilitada(QWidget* ed, bool habilitada)
    {
        for (const QString& nome : botoesImpressao()) {
            auto* b = ed->findChild<QPushButton*>(nome);
            if (!b || b->isEnabled() != habilitada) {
                qWarning() << nome << (b ? b->isEnabled() : false);
                return false;
            }
        }
        return true;
    }

    // The editor shown and active, as the user sees it.
    static void mostra(EditorManual& ed)
    {
        ed.show();
        ed.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ed));
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        familia.falha = FamiliaTeste::Falha::Nenhuma;
        familia.reacoes.clear();
        familia.gravacoes = 0;
    }

    void cleanup()
    {
        teste::gravaMensagens(mensagens);
        impressao::defineTratadorConfiguracao(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    // The pages, names and captions of the descriptor, then "Preços" and "Impressão".
    void paginasDoDescritor()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        QCOMPARE(ed.objectName(), QStringLiteral("TfPropSimplesT"));
        QVERIFY(ed.windowTitle().startsWith(QStringLiteral("Linha Manual de Teste")));
        QVERIFY(ed.windowTitle().contains(QStringLiteral("OXRATESTE 40-250")));
        QTabWidget* pc = filho<QTabWidget>(&ed, "pcTeste");
        QVERIFY(pc);
        QStringList nomes, titulos;
        for (int i = 0; i < pc->count(); ++i) {
            nomes << pc->widget(i)->objectName();
            titulos << pc->tabText(i);
        }
        QCOMPARE(nomes, (QStringList{"tsPerformance", "tsMateriais", "tsConstrutivos", "tsEscopo", "TabSheet5", "TabSheet6"}));
        QCOMPARE(titulos, (QStringList{"Performance", "Materiais", "Construtivos", "Escopo de Fornecimento", "Preços",
                                       "Impressão"}));
        QCOMPARE(pc->currentIndex(), 0);
        QVERIFY(mensagens.isEmpty());
    }

    // The editor deleted while a price is being typed into a cell of its sheet: the cell's editor
    // goes with what it holds, without writing into the sheet going with the editor nor a message
    // about it.
    void apagadoComCelulaEmEdicao_data() { teste::linhasCelulaEmEdicao(); }
    void apagadoComCelulaEmEdicao()
    {
        QFETCH(QString, digitado);
        abreBanco();
        auto ed = std::make_unique<EditorManual>(nullptr, familia, cabecalho());
        QVERIFY(ed->carrega());
        mostra(*ed);
        ed->paginas()->setCurrentIndex(ed->paginas()->indexOf(filho<QWidget>(ed.get(), "TabSheet5")));
        auto* v = filho<manual::VisaoPlanilha>(ed.get(), "plPrecos");
        QVERIFY(v && v->isVisible());
        QModelIndex celula;
        for (int r = 0; r < v->model()->rowCount() && !celula.isValid(); ++r)
            for (int c = 0; c < v->model()->columnCount() && !celula.isValid(); ++c)
                if (v->model()->flags(v->model()->index(r, c)) & Qt::ItemIsEditable)
                    celula = v->model()->index(r, c);
        QVERIFY(celula.isValid());
        const QPointer<QWidget> editor = teste::digitaNaCelula(v, celula, digitado);
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        mensagens.clear(); // what entering the page said
        ed.reset();
        QVERIFY(editor.isNull());
        QVERIFY(mensagens.isEmpty());
    }

    // Each kind of control with its caption (buddy), unit, list, limits and enabled state.
    void controlesDoDescritor()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());

        auto* vazao = filho<QLineEdit>(&ed, "eVazao_Nominal");
        QVERIFY(vazao);
        QVERIFY(ui::ehCampoNumero(vazao)); // a number: read by the one reader, no typing limit
        QVERIFY(rotuloDe(&ed, vazao));
        QCOMPARE(rotuloDe(&ed, vazao)->text(), QStringLiteral("&Vazão"));
        // The unit label named by the descriptor shows the state's unit, or else its stored caption.
        QCOMPARE(filho<QLabel>(&ed, "lblQ1")->text(), QStringLiteral("l/s"));
        QCOMPARE(filho<QLabel>(&ed, "lblL1")->text(), QStringLiteral("mm"));

        // "/" and the second diameter on the row of the first.
        auto* interno = filho<QLineEdit>(&ed, "eRotor_Dia_Int");
        auto* externo = filho<QLineEdit>(&ed, "eRotor_Dia_Ext");
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QCOMPARE(meio(&ed, externo), meio(&ed, interno));
        QVERIFY(externo->mapTo(&ed, QPoint()).x() > interno->mapTo(&ed, QPoint()).x());
        QCOMPARE(rotuloDe(&ed, externo)->text(), QStringLiteral("/"));

        // Combo boxes: editable with its list sorted; the run-time list replaces the fixed one;
        // a pick-only list shows its item.
        auto* liquido = filho<QComboBox>(&ed, "cbLiquido_Bombear");
        QVERIFY(liquido->isEditable());
        QCOMPARE(itensDe(liquido), (QStringList{"ÁGUA", "esgoto", "ÓLEO"}));
        QCOMPARE(liquido->currentText(), QString());
        // The frequency is a numeric field: nothing typed is cut, the reader refuses by name.
        QVERIFY(ui::ehCampoNumero(filho<QComboBox>(&ed, "cbFrequencia")->lineEdit()));
        QCOMPARE(itensDe(filho<QComboBox>(&ed, "cbComb_Matls")), (QStringList{"A1", "B2"}));
        auto* posicao = filho<QComboBox>(&ed, "cbFlange_Posicao");
        QVERIFY(!posicao->isEditable());
        QCOMPARE(posicao->currentText(), QStringLiteral("VERTICAL"));
        ed.paginas()->setCurrentIndex(2);
        QCOMPARE(meio(&ed, posicao), meio(&ed, filho<QLineEdit>(&ed, "eFlange_Norma")));

        // Fixed and state-disabled fields; the always-ticked box.
        QVERIFY(!filho<QLineEdit>(&ed, "eCarcaca_Tipo")->isEnabled());
        QCOMPARE(filho<QLineEdit>(&ed, "eCarcaca_Tipo")->text(), QStringLiteral("RADIAL"));
        QVERIFY(!filho<QComboBox>(&ed, "cbMotMarca")->isEnabled());
        QVERIFY(filho<QComboBox>(&ed, "cbLuvFabr")->isEnabled());
        auto* bomba = filho<QCheckBox>(&ed, "cbxBomba");
        QVERIFY(bomba->isChecked());
        QVERIFY(!bomba->isEnabled());
        QCOMPARE(bomba->text(), QStringLiteral("Bomba"));

        // The radio group: items named after it, the state's choice.
        auto* rosca = filho<ui::RadioGroup>(&ed, "rgRoscada_Flangeada");
        QCOMPARE(rosca->itemIndex(), 0);
        QVERIFY(filho<QRadioButton>(&ed, "rgRoscada_Flangeada_item1"));

        // "Preços" and "Impressão".
        QVERIFY(filho<manual::VisaoPlanilha>(&ed, "plPrecos"));
        QCOMPARE(filho<manual::VisaoPlanilha>(&ed, "plPrecos")->nome(), QStringLiteral("Item 1"));
        QCOMPARE(filho<QPushButton>(&ed, "btnPesqUPK")->text(), QStringLiteral("Pesquisa preços em UPK"));
        QCOMPARE(filho<QLineEdit>(&ed, "eValorUPK")->text(), QStringLiteral("10,50"));
        QCOMPARE(rotuloDe(&ed, filho<QLineEdit>(&ed, "eValorUPK"))->text(), QStringLiteral("Valor do UPK"));
        QCOMPARE(filho<QLineEdit>(&ed, "eFator")->text(), QStringLiteral("1"));
        QCOMPARE(filho<QLineEdit>(&ed, "eDesconto")->text(), QStringLiteral("0"));
        QCOMPARE(rotuloDe(&ed, filho<QLineEdit>(&ed, "eDesconto"))->text(), QStringLiteral("%Desc"));
        QCOMPARE(filho<QPushButton>(&ed, "Button2")->text(), QStringLiteral("Aplica Fator/Desc"));
        QVERIFY(!ed.findChild<QPushButton*>(QStringLiteral("Button1")));
        QVERIFY(impressaoHabilitada(&ed, false));
        for (const char* nome : {"btnGravar", "btnSair", "btnExcluir"})
            QVERIFY2(filho<QPushButton>(&ed, nome)->isEnabled(), nome);
        auto* idioma = filho<ui::RadioGroup>(&ed, "rgIdioma");
        QCOMPARE(idioma->itens(), (QStringList{QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}));
        QCOMPARE(idioma->itemIndex(), 0);
    }

    // A reaction changes other fields, the lists and the sheet; typing runs none.
    void reacoesDosCampos()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        QCOMPARE(ed.estado().planilha.itens[0].descricao, QStringLiteral("BOMBA OXRATESTE"));

        QTest::keyClicks(filho<QLineEdit>(&ed, "eVazao_Nominal"), QStringLiteral("12,5"));
        QCOMPARE(ed.estado().texto(QStringLiteral("eVazao_Nominal")), QStringLiteral("12,5"));
        QTest::keyClicks(filho<QComboBox>(&ed, "cbMotMarca")->lineEdit(), QStringLiteral("X"));
        QVERIFY(familia.reacoes.isEmpty());

        filho<QComboBox>(&ed, "cbComb_Matls")->setCurrentIndex(0); // "A1", as a pick of the user
        QCOMPARE(familia.reacoes, QStringList{"cbComb_Matls"});
        QCOMPARE(filho<QLineEdit>(&ed, "eMatl_Corpo")->text(), QStringLiteral("FERRO FUNDIDO"));
        QCOMPARE(filho<QLabel>(&ed, "lblPeso")->text(), QStringLiteral("7,2 kg"));

        // A box: its detail field enabled and the sheet's row in use.
        auto* marca = filho<QComboBox>(&ed, "cbMotMarca");
        filho<QCheckBox>(&ed, "cbxMotor")->click();
        QVERIFY(ed.estado().marcado(QStringLiteral("cbxMotor")));
        QVERIFY(marca->isEnabled());
        QCOMPARE(ed.estado().planilha.itens[1].quantidade, Decimal(1));
        QCOMPARE(ed.estado().planilha.itens[1].descricao, QStringLiteral("MOTOR "));
        filho<QCheckBox>(&ed, "cbxMotor")->click();
        QVERIFY(!marca->isEnabled());
        QCOMPARE(ed.estado().planilha.itens[1].quantidade, Decimal(0));

        // A radio item.
        filho<QRadioButton>(&ed, "rgRoscada_Flangeada_item1")->click();
        QCOMPARE(ed.estado().escolha(QStringLiteral("rgRoscada_Flangeada")), 1);
        QCOMPARE(filho<QLineEdit>(&ed, "eFlange_Norma")->text(), QStringLiteral("BSP"));

        // A combo typed into: the list of another combo filled; the text being typed is left alone.
        auto* fabr = filho<QComboBox>(&ed, "cbLuvFabr");
        QTest::keyClicks(fabr->lineEdit(), QStringLiteral("FA"));
        QCOMPARE(fabr->currentText(), QStringLiteral("FA"));
        QCOMPARE(fabr->lineEdit()->cursorPosition(), 2);
        QCOMPARE(itensDe(filho<QComboBox>(&ed, "cbLuvMod")), (QStringList{"FA-10", "FA-20"}));
        QCOMPARE(familia.reacoes.count(QStringLiteral("cbLuvFabr")), 2);

        // "Pesquisa preços em UPK" and "Aplica UPK": D = 10,50 x 20.
        filho<QPushButton>(&ed, "btnPesqUPK")->click();
        QCOMPARE(ed.estado().planilha.itens[0].upk, Decimal(20));
        filho<QPushButton>(&ed, "btnAplicaUPK")->click();
        QCOMPARE(ed.estado().planilha.itens[0].valor, Decimal(210));
        // "Aplica Fator/Desc" with a factor that is not a number: a message, nothing changed.
        filho<QLineEdit>(&ed, "eFator")->setText(QStringLiteral("x"));
        filho<QPushButton>(&ed, "Button2")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(ed.estado().planilha.itens[0].fator, Decimal(1));
        filho<QLineEdit>(&ed, "eFator")->setText(QStringLiteral("1,5"));
        filho<QPushButton>(&ed, "Button2")->click();
        QCOMPARE(ed.estado().planilha.itens[2].fator, Decimal::deMicros(1500000));
    }

    // A reaction that fails: a message, the user's choice kept, nothing of the reaction applied.
    void reacaoQueFalha()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        familia.falha = FamiliaTeste::Falha::Reacao;
        filho<QComboBox>(&ed, "cbComb_Matls")->setCurrentIndex(1);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[0].second.contains(QStringLiteral("MATERIAIS")));
        QCOMPARE(ed.estado().texto(QStringLiteral("cbComb_Matls")), QStringLiteral("B2"));
        QCOMPARE(filho<QComboBox>(&ed, "cbComb_Matls")->currentText(), QStringLiteral("B2"));
        QCOMPARE(filho<QLineEdit>(&ed, "eMatl_Corpo")->text(), QString());
    }

    // Leaving the last field of a page (key or mouse) shows the next page with the focus on its
    // first field; a tab picked stays; entering "Preços" runs the reaction of the sheet.
    void fluxoDePaginas()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        mostra(ed);
        QTabWidget* pc = ed.paginas();
        QVERIFY(focado(filho<QComboBox>(&ed, "cbLiquido_Bombear")));

        auto* obs = filho<QLineEdit>(&ed, "eObs1");
        obs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(obs, Qt::Key_Tab);
        QTRY_COMPARE(pc->currentIndex(), 1);
        QTRY_VERIFY(focado(filho<QComboBox>(&ed, "cbComb_Matls")));

        // By the mouse, onto a field of the same page.
        auto* corpo = filho<QLineEdit>(&ed, "eMatl_Corpo");
        corpo->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(filho<QComboBox>(&ed, "cbComb_Matls")->lineEdit(), Qt::LeftButton);
        QTRY_COMPARE(pc->currentIndex(), 2);
        QTRY_VERIFY(focado(filho<QLineEdit>(&ed, "eFlange_Norma")));

        // A pick-only combo as the last field: on to the scope page.
        auto* posicao = filho<QComboBox>(&ed, "cbFlange_Posicao");
        posicao->setFocus(Qt::TabFocusReason);
        QTest::keyClick(posicao, Qt::Key_Tab);
        QTRY_COMPARE(pc->currentIndex(), 3);

        // A page picked by its tab while in the last field of another stays shown.
        pc->setCurrentIndex(0);
        QTRY_VERIFY(focado(filho<QComboBox>(&ed, "cbLiquido_Bombear")));
        obs->setFocus(Qt::TabFocusReason);
        QVERIFY(familia.reacoes.isEmpty());
        pc->setCurrentIndex(pc->indexOf(filho<QWidget>(&ed, "TabSheet5")));
        QTest::qWait(20);
        QCOMPARE(pc->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
        QCOMPARE(familia.reacoes, QStringList{"TabSheet5"});
    }

    // Print commands only after a good save; a second save writes each row once.
    void gravaHabilitaImpressao_data() { teste::linhasBanco(); }
    void gravaHabilitaImpressao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        QTest::keyClicks(filho<QLineEdit>(&ed, "eObs1"), QStringLiteral("primeira"));
        QVERIFY(impressaoHabilitada(&ed, false));
        filho<QPushButton>(&ed, "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        QVERIFY(impressaoHabilitada(&ed, true));
        QCOMPARE(ed.saida(), SaidaEditor::Gravado);
        QVERIFY(ed.estado().cab.linhaExiste);
        QVERIFY(ed.estado().familiaExiste);
        filho<QPushButton>(&ed, "btnGravar")->click();
        QVERIFY(mensagens.isEmpty());
        QCOMPARE(familia.gravacoes, 2);
        QCOMPARE(conta("LINHA_PROPOSTA"), 1);
        QCOMPARE(conta("HORIZONTAL"), 1);
        QCOMPARE(conta("ACESSORIO_LIN_PROPOSTA"), 1);

        // The stored line reopens with its text; its prints wait for a save again.
        EditorManual outro(nullptr, familia, cabecalho(true));
        QVERIFY(outro.carrega());
        QCOMPARE(filho<QLineEdit>(&outro, "eObs1")->text(), QStringLiteral("primeira"));
        QVERIFY(impressaoHabilitada(&outro, false));
    }

    // Escape, the close box and "Sair" close an editor whose values are as loaded or saved at once;
    // with values typed and not saved they ask first, and "Não" keeps the editor open with them.
    void sairComAlteracoesPergunta_data() { teste::linhasBanco(); }
    void sairComAlteracoesPergunta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pergunta =
            ui::traduzida(Mensagem("Os dados desta linha foram alterados e não foram gravados. Sair sem gravar?"));
        bool resposta = false;
        ui::defineTratadorMensagem([&](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return resposta;
        });
        const auto escape = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
        const auto sair = [&](QWidget* w) { filho<QPushButton>(w, "btnSair")->click(); };
        const auto fechar = [](QWidget* w) { w->close(); };
        const std::pair<const char*, std::function<void(QWidget*)>> modos[] = {
            {"Escape", escape}, {"Sair", sair}, {"close box", fechar}};
        for (const auto& [modo, sai] : modos) {
            // Untouched: it closes without a question.
            {
                EditorManual ed(nullptr, familia, cabecalho());
                QVERIFY(ed.carrega());
                mostra(ed);
                mensagens.clear();
                sai(&ed);
                QVERIFY2(mensagens.isEmpty(), modo);
                QVERIFY2(!ed.isVisible(), modo);
            }
            // Typed: asked; "Não" keeps the editor and what was typed, "Sim" closes it.
            EditorManual ed(nullptr, familia, cabecalho());
            QVERIFY(ed.carrega());
            mostra(ed);
            QTest::keyClicks(filho<QLineEdit>(&ed, "eObs1"), QStringLiteral("digitado"));
            mensagens.clear();
            resposta = false;
            sai(&ed);
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
            QCOMPARE(mensagens[0].second, pergunta);
            QVERIFY2(ed.isVisible(), modo);
            QCOMPARE(filho<QLineEdit>(&ed, "eObs1")->text(), QStringLiteral("digitado"));
            resposta = true;
            mensagens.clear();
            sai(&ed);
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(!ed.isVisible(), modo);
            QCOMPARE(conta("LINHA_PROPOSTA"), 0);
        }
        // Saved: nothing left to lose, it closes without a question.
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        mostra(ed);
        QTest::keyClicks(filho<QLineEdit>(&ed, "eObs1"), QStringLiteral("gravado"));
        filho<QPushButton>(&ed, "btnGravar")->click();
        mensagens.clear();
        escape(&ed);
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!ed.isVisible());
        teste::gravaMensagens(mensagens);
    }

    // A typed value refused by the save: a message naming the field, its page shown and the field
    // focused, nothing written, the editor open. A header field: only the message.
    void entradaRecusada()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        mostra(ed);
        QTest::keyClicks(filho<QLineEdit>(&ed, "eVazao_Nominal"), QStringLiteral("doze"));
        ed.paginas()->setCurrentIndex(5);
        familia.falha = FamiliaTeste::Falha::Entrada;
        filho<QPushButton>(&ed, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[0].second.contains(QStringLiteral("Vazão")));
        QCOMPARE(ed.paginas()->currentIndex(), 0);
        QTRY_VERIFY(focado(filho<QLineEdit>(&ed, "eVazao_Nominal")));
        QVERIFY(ed.isVisible());
        QVERIFY(impressaoHabilitada(&ed, false));
        QCOMPARE(ed.saida(), SaidaEditor::Fechado);
        QCOMPARE(conta("LINHA_PROPOSTA"), 0);

        mensagens.clear();
        ed.paginas()->setCurrentIndex(5);
        familia.falha = FamiliaTeste::Falha::EntradaCabecalho;
        filho<QPushButton>(&ed, "btnGravar")->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Modelo Obrigatório!"});
        QCOMPARE(ed.paginas()->currentIndex(), 5);
        QVERIFY(ed.isVisible());
    }

    // A save the database refuses: the message says what was not saved, nothing changes on screen
    // or in the tables.
    void gravacaoQueFalha_data() { teste::linhasBanco(); }
    void gravacaoQueFalha()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        teste::recusa(*banco, QStringLiteral("HORIZONTAL"), QStringLiteral("INSERT"));
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        filho<QPushButton>(&ed, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("não foi gravado")), qPrintable(mensagens[0].second));
        QVERIFY(impressaoHabilitada(&ed, false));
        QCOMPARE(ed.saida(), SaidaEditor::Fechado);
        QVERIFY(!ed.estado().cab.linhaExiste);
        QCOMPARE(conta("LINHA_PROPOSTA"), 0);
        QCOMPARE(conta("ACESSORIO_LIN_PROPOSTA"), 0);
    }

    // "Excluir Item": No changes nothing; a refusal says why and keeps the line; Yes deletes the
    // stored line and closes the editor with Excluido.
    void excluiItem_data() { teste::linhasBanco(); }
    void excluiItem()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        {
            EditorManual ed(nullptr, familia, cabecalho());
            QVERIFY(ed.carrega());
            ed.grava();
        }
        QCOMPARE(conta("LINHA_PROPOSTA"), 1);
        EditorManual ed(nullptr, familia, cabecalho(true));
        QVERIFY(ed.carrega());
        mostra(ed);

        QList<QPair<ui::TipoMensagem, QString>> vistas;
        ui::defineTratadorMensagem([&vistas](ui::TipoMensagem t, const QString& texto) {
            vistas.append({t, texto});
            return false;
        });
        filho<QPushButton>(&ed, "btnExcluir")->click();
        QCOMPARE(vistas.size(), 1);
        QCOMPARE(vistas[0].first, ui::TipoMensagem::Confirmacao);
        // The question names the price the item is stored at, which the proposal's total loses.
        QCOMPARE(vistas[0].second, QStringLiteral("Confirma Exclusão do item 1 (OXRATESTE 40-250) da proposta %1 revisão 0 ? O item está "
                                                  "gravado a 0,00; o total da proposta perde esse valor.")
                                       .arg(kNumero));
        QCOMPARE(conta("LINHA_PROPOSTA"), 1);
        QVERIFY(ed.isVisible());
        QCOMPARE(ed.saida(), SaidaEditor::Fechado);

        teste::gravaMensagens(mensagens);
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNumero});
        filho<QPushButton>(&ed, "btnExcluir")->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].first, ui::TipoMensagem::Erro);
        QCOMPARE(conta("LINHA_PROPOSTA"), 1);
        QVERIFY(ed.isVisible());

        mensagens.clear();
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {kNumero});
        filho<QPushButton>(&ed, "btnExcluir")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(ed.saida(), SaidaEditor::Excluido);
        QVERIFY(!ed.isVisible());
        QCOMPARE(ed.result(), int(QDialog::Accepted));
        QCOMPARE(conta("LINHA_PROPOSTA"), 0);
        QCOMPARE(conta("HORIZONTAL"), 0);
        QCOMPARE(conta("ACESSORIO_LIN_PROPOSTA"), 0);
    }

    // The print commands in the editor's language, with the session variables they hand over;
    // "FAP" issues the proposal only after its output, and a cancelled set-up changes nothing.
    void comandosDeImpressao()
    {
        abreBanco();
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        mostra(ed);
        ed.grava();
        QVERIFY(impressaoHabilitada(&ed, true));
        filho<QRadioButton>(&ed, "rgIdioma_item2")->click();

        Sessao& s = sessao();
        s.Linha_Proposta_Atual = QStringLiteral("9");
        // The data sheet's set-up is cancelled: nothing printed, the variables handed over.
        int dialogosFolha = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("folha.pdf")), false, &dialogosFolha);
        filho<QPushButton>(&ed, "btnImprFD")->click();
        QCOMPARE(dialogosFolha, 1);
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("folha.pdf"))));
        QCOMPARE(s.Num_Proposta_Atual, kNumero);
        QCOMPARE(s.Versao_Proposta_Atual, QStringLiteral("0"));
        QCOMPARE(s.Linha_Proposta_Atual, QStringLiteral("1"));
        QCOMPARE(int(s.Idioma_Impressao), 2);

        // "FAP" cancelled: nothing printed, the proposal as it was; accepted: printed, then issued.
        s = Sessao{};
        teste::entraComo(teste::kAdministrador);
        const QString pdf = pasta.filePath(QStringLiteral("fap.pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, false, &dialogos);
        filho<QPushButton>(&ed, "btnFap")->click();
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(status(), QStringLiteral("RE"));
        QCOMPARE(s.Num_Proposta_Atual, kNumero);
        QCOMPARE(s.Versao_Proposta_Atual, QStringLiteral("0"));
        QVERIFY(s.Linha_Proposta_Atual.isEmpty());
        QCOMPARE(int(s.Idioma_Impressao), 2);
        teste::imprimeEmPdf(pdf, true, &dialogos);
        filho<QPushButton>(&ed, "btnFap")->click();
        QCOMPARE(dialogos, 2);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(status(), QStringLiteral("EM"));
        teste::capturaPdf(pdf, QStringLiteral("editor_manual_fap"), 60);

        // "Capa Fax" through its set-up; "Compl.Comercial" opens beside the editor.
        const QString capa = pasta.filePath(QStringLiteral("capa.pdf"));
        teste::imprimeEmPdf(capa, true, &dialogos);
        filho<QPushButton>(&ed, "btnImprCapa")->click();
        QCOMPARE(dialogos, 3);
        s.Num_Proposta_Atual.clear();
        const int janelas = QApplication::topLevelWidgets().size();
        filho<QPushButton>(&ed, "btnComplCom")->click();
        QCOMPARE(s.Num_Proposta_Atual, kNumero);
        QVERIFY(QApplication::topLevelWidgets().size() > janelas);
        QVERIFY(ed.isVisible());
    }

    // A line that cannot be read: a message, no editor. A letter without a family: nothing.
    void cargaQueFalha()
    {
        abreBanco();
        familia.falha = FamiliaTeste::Falha::Carga;
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(!ed.carrega());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens[0].second.contains(QStringLiteral("CONSTRUTIVOS")));

        mensagens.clear();
        manual::CabecalhoLinha c = cabecalho();
        c.letraEditor = QLatin1Char('V');
        QCOMPARE(manual::abreEditorManual(nullptr, c), SaidaEditor::Fechado);
        QVERIFY(mensagens.isEmpty());
    }

    // The shared editor opened for a family letter runs modally and "Sair" leaves it closed.
    void abreESai()
    {
        abreBanco();
        manual::CabecalhoLinha c = cabecalho();
        c.letraEditor = QLatin1Char('H');
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* ed = qobject_cast<EditorManual*>(w); ed && ed->isVisible())
                    if (auto* sair = ed->findChild<QPushButton*>(QStringLiteral("btnSair")))
                        sair->click();
        });
        QCOMPARE(manual::abreEditorManual(nullptr, c), SaidaEditor::Fechado);
    }

    // The captions in the interface language; the values as they are.
    void legendasTraduzidas()
    {
        abreBanco();
        sessao().Idioma_Sistema = 2;
        EditorManual ed(nullptr, familia, cabecalho());
        sessao().Idioma_Sistema = 0;
        QVERIFY(ed.carrega());
        QCOMPARE(filho<QPushButton>(&ed, "btnGravar")->text(), QStringLiteral("Save"));
        QCOMPARE(filho<QPushButton>(&ed, "btnExcluir")->text(), QStringLiteral("Delete Item"));
        QCOMPARE(filho<QPushButton>(&ed, "Button2")->text(), QStringLiteral("Apply Factor/Disc"));
        QCOMPARE(filho<ui::RadioGroup>(&ed, "rgIdioma")->itens(), (QStringList{"Portuguese", "Spanish", "English"}));
        QCOMPARE(ed.paginas()->tabText(5), QStringLiteral("Printing"));
        QVERIFY(ed.windowTitle().contains(QStringLiteral("OXRATESTE 40-250")));
    }

    // Every page fits a 1366 x 768 screen; with VORTIGA_CAPTURAS each page is saved as a picture.
    void paginasNaTela()
    {
        abreBanco();
        teste::Tela1366 tela;
        EditorManual ed(nullptr, familia, cabecalho());
        QVERIFY(ed.carrega());
        mostra(ed);
        QVERIFY(ed.width() <= teste::kTela1366.width() && ed.height() <= teste::kTela1366.height());
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        for (int i = 0; i < ed.paginas()->count(); ++i) {
            ed.paginas()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            if (!capturas.isEmpty()) {
                QDir().mkpath(capturas);
                ed.grab().save(QDir(capturas).filePath(QStringLiteral("editor_manual_%1_%2.png")
                                                           .arg(i)
                                                           .arg(ed.paginas()->widget(i)->objectName())));
            }
        }
        QCOMPARE(teste::foraDaTela(&ed), QString());
    }
};

QTEST_MAIN(TstEditorManual)
#include "tst_editor_manual.moc"
