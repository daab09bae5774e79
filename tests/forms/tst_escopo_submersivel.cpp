// The scope of supply of a submersible line, as a user goes through it: from the line save of the
// selection to the first page with the proposal chosen and the list narrowed to it, a line loaded,
// the motor found, the second page, the save and the reload; refused lines; the designer's road;
// the pages in the three languages and on a 1366 x 768 screen.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/Projeto.h"
#include "scope/AcesSubm1.h"
#include "scope/AcesSubm2.h"
#include "scope/Companheiros.h"
#include "scope/ConjuntoEscopo.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Motivo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::chavesGravadas;
using teste::conta;
using teste::em;
using teste::escolhe;
using teste::grupo;

namespace {

const QString kNum = QStringLiteral("409SE00011");
const QString kVer = QStringLiteral("0");
const QString kSerie = QStringLiteral("WQB-DRENO");

} // namespace

class TstEscopoSubmersivel : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    void insereProposta(const QString& numero) { teste::insereProposta(banco->db(), numero); }

    // A line as the selection writes it, with its family row.
    void insereLinha(const QString& numero, int linha, const QString& tipo = QStringLiteral("B"), const QString& modelo = kSerie,
                     const QString& tamanho = QStringLiteral("D65-140"))
    {
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                 "POTENCIA_ABSORVIDA_NOMINAL, MODELO, TAMANHO, ROSCADA_FLANGEADA, TIPO_LINHA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, 'FF', 2, 'A', '60', 'ESGOTO', 20, 3500, ?, 2.9, ?, ?, 'F', 'B')",
                 {numero, kVer, linha, QStringLiteral("EE-%1").arg(linha), tipo, modelo, tamanho});
        if (tipo == QLatin1String("B"))
            db::exec(banco->db(),
                     "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, ?, ?, 'B')",
                     {numero, kVer, linha});
    }

    static ConjuntoEscopo* conjunto() { return ConjuntoEscopo::atual(Conjunto::Submersivel); }
    static TfAcesSubm1* pagina1() { return conjunto() ? qobject_cast<TfAcesSubm1*>(conjunto()->pagina1.data()) : nullptr; }
    static TfAcesSubm2* pagina2() { return conjunto() ? qobject_cast<TfAcesSubm2*>(conjunto()->pagina2.data()) : nullptr; }

    TfAcesSubm1* abreNaLinha(const QString& numero, int linha, QWidget* principal = nullptr)
    {
        abreSubmersivel(principal, numero, kVer);
        TfAcesSubm1* p1 = pagina1();
        if (!p1)
            qFatal("no first page");
        escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(linha));
        return p1;
    }

    // The motor of the first power at "380T".
    static void escolheMotor(TfAcesSubm1* p1)
    {
        escolhe(p1->cbMotor_Recomendado, 0);
        escolhe(p1->cbTensao_Operacao, "380T");
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        teste::liberaEscopo();
        teste::liberaSelecao();
        banco.reset();
    }

    // "&Gravar e Selec. Acessórios" of a drainage line: the selection ends and the first submersible
    // page shows the saved proposal alone in its list, chosen; the line is loaded and saved.
    void daGravacaoDaLinhaAPrimeiraPagina()
    {
        insereProposta(kNum);
        insereProposta(QStringLiteral("409SE00012"));
        QWidget principal;
        auto* ctx = selecao::ContextoSelecao::cria(&principal);
        ctx->fSelecaoEquip->abreParaProposta(kNum, kVer, QStringLiteral("1"), QStringLiteral("RE"), false);
        ctx->fSelecaoEquip->Edit2->setText("2");
        hidraulica::EntradaSelecao e = teste::pontoDeServico(kSerie, QString(), "30", "18");
        const QString semBomba = teste::mostraPrimeiroAceito(ctx, banco->db(), e);
        QVERIFY2(semBomba.isEmpty(), qPrintable(semBomba));

        botao(ctx->fEquipSelecionado, "btnGravarSelec")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        QVERIFY(conjunto());
        TfAcesSubm1* p1 = pagina1();
        QVERIFY(p1->isVisible());
        QVERIFY(pagina2()->isHidden());
        QVERIFY(conjunto()->fPCQAX && conjunto()->fPCQAX->isHidden());
        QCOMPARE(p1->windowTitle(), QString("Acessórios Bombas Submersíveis - 1"));
        // Narrowed to the saved proposal, which is chosen with its version.
        QCOMPARE(p1->DBLookupComboBox1->count(), 1);
        QCOMPARE(p1->DBLookupComboBox1->currentText(), kNum);
        QCOMPARE(p1->eVersao_Proposta->currentText(), kVer);
        QCOMPARE(p1->DBLookupComboBox2->count(), 1);
        QCOMPARE(p1->DBLookupComboBox2->itemText(0), QString("1  B"));
        QCOMPARE(p1->lblCli->text(), QString("Águas do Norte"));
        QVERIFY(!principal.isEnabled());

        escolhe(p1->DBLookupComboBox2, 0);
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(p1->linhaCarregada());
        QCOMPARE(p1->lblMod->text(), kSerie);
        QCOMPARE(p1->eRotacao_Nominal->text(), QString("3500"));
        QVERIFY(p1->cbMotor_Recomendado->count() > 0);
        escolheMotor(p1);
        QVERIFY(!p1->eModelo_Tipo->text().isEmpty());
        botao(p1, "btnProxima")->click();
        TfAcesSubm2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        botao(p2, "btnGravar")->click();
        // One box names the price the save added: the pump with its motor, of the catalogue.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nBOMBA + MOTOR: acrescentado, 2 × ")), qPrintable(mensagens.first().second));
        mensagens.clear();
        QVERIFY(chavesGravadas(kNum).contains("BOMBA"));
        QVERIFY(chavesGravadas(kNum).contains("MOTOR"));
        QVERIFY(!db::scalar(banco->db(), "SELECT CODIGO_SYMIX FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "ACESSORIO_PARA_BOMBA = 'BOMBA'",
                            {kNum})
                     .toString()
                     .isEmpty());
        QVERIFY(p1->isVisible());
        QVERIFY(!p1->linhaCarregada());

        // "&Sair" releases the set and gives the main window back.
        botao(p1, "BitBtn1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(principal.isEnabled());
    }

    // A line loaded, the motor, chain and starter chosen, saved, reloaded as saved, deleted; on both
    // databases.
    void carregaGravaERecarrega_data() { teste::linhasBanco(); }

    void carregaGravaERecarrega()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        QWidget principal;
        TfAcesSubm1* p1 = abreNaLinha(kNum, 1, &principal);
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(p1->linhaCarregada());
        QVERIFY(!p1->eRotacao_Nominal->isEnabled() || p1->eRotacao_Nominal->isReadOnly());
        // No stored rows: every supply "Não incluso", its fields disabled.
        QCOMPARE(grupo(p1, "rgCorr")->itemIndex(), 1);
        QVERIFY(!p1->eCorr_Qtd->isEnabled());
        escolheMotor(p1);
        const QString codigo = p1->eModelo_Tipo->text();
        QVERIFY(!codigo.isEmpty());
        QVERIFY(!p1->eCabo_Bit->text().isEmpty());
        grupo(p1, "RadioGroup1")->botao(1)->click(); // "Explosão": another motor
        QVERIFY(p1->eModelo_Tipo->text() != codigo);
        QVERIFY(p1->eModelo_Tipo->placeholderText().isEmpty());
        // A voltage without motor data: the empty motor says why.
        p1->cbTensao_Operacao->setEditText("999T");
        emit p1->cbTensao_Operacao->lineEdit()->editingFinished();
        QVERIFY(p1->eModelo_Tipo->text().isEmpty());
        QCOMPARE(teste::motivoMostrado(p1->eModelo_Tipo), QString("Nenhum motor para esta potência, tensão e segurança"));
        QCOMPARE(teste::placeholderCortado(p1->eModelo_Tipo), QString()); // read whole or cut with an ellipsis
        escolhe(p1->cbTensao_Operacao, "380T");
        QVERIFY(!p1->eModelo_Tipo->text().isEmpty());
        grupo(p1, "rgCorr")->botao(0)->click();
        QVERIFY(p1->eCorr_Qtd->isEnabled());
        p1->eCorr_Qtd->setText("5");
        grupo(p1, "rgExec_Forn")->botao(0)->click();
        QCOMPARE(grupo(p1, "rgExec_Tipo")->itemIndex(), 0);
        QVERIFY(grupo(p1, "rgExec_Tipo")->isEnabled());

        botao(p1, "btnProxima")->click();
        TfAcesSubm2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        QCOMPARE(p2->eNum_Proposta->text(), kNum);
        QCOMPARE(p2->eLinha_Proposta->text(), QString("1"));
        QCOMPARE(p2->eChavep_Vol->text(), QString("380T"));
        QCOMPARE(p2->eChavep_Pot->text(), p1->cbMotor_Recomendado->currentText());
        QVERIFY(p2->BitBtn4->isVisible() && p2->BitBtn6->isVisible() && p2->BitBtn2->isVisible());
        QCOMPARE(p2->btnGravar->text(), QString("&Gravar e Voltar"));
        grupo(p2, "rgChavep")->botao(0)->click();
        QVERIFY(p2->eChavep_Mar->isEnabled());
        p2->eChavep_Mar->setText("WEG");
        grupo(p2, "rgPintura")->botao(1)->click();
        p2->cbOutro1->setEditText("Válvula d'água");
        p1->leTela();
        p2->leTela();
        QStringList esperadas;
        for (const Reg_Aces& r : submersivel::linhasAcessorio(db::database(), p1->estado()))
            esperadas << r.ACESSORIO_PARA_BOMBA;
        esperadas.sort();
        botao(p2, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nCORRENTE: acrescentado, 10 × 2,50 = 25,00 (+25,00)")),
                 qPrintable(mensagens.first().second));
        mensagens.clear();
        QCOMPARE(chavesGravadas(kNum), esperadas);
        for (const char* k : {"BOMBA", "MOTOR", "KIT", "CURVA DE SAIDA", "CABOS GUIA", "CORRENTE", "CHAVE DE PARTIDA", "PINTURA", "OUTROS1"})
            QVERIFY2(esperadas.contains(QLatin1String(k)), k);
        QCOMPARE(db::scalar(banco->db(), "SELECT QUANTIDADE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "ACESSORIO_PARA_BOMBA = 'CORRENTE'",
                            {kNum})
                     .toDouble(),
                 10.0);
        QVERIFY(p2->isHidden());
        QVERIFY(p1->isVisible());
        QVERIFY(p1->lblTag->text().isEmpty());

        // Reloaded: the choices come back.
        escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(1));
        QCOMPARE(grupo(p1, "rgCorr")->itemIndex(), 0);
        QCOMPARE(p1->eCorr_Qtd->text(), QString("5"));
        QCOMPARE(grupo(p1, "RadioGroup1")->itemIndex(), 1);
        QCOMPARE(p1->cbTensao_Operacao->currentText(), QString("380T"));
        QVERIFY(!p1->eModelo_Tipo->text().isEmpty());
        botao(p1, "btnProxima")->click();
        QCOMPARE(grupo(p2, "rgChavep")->itemIndex(), 0);
        QCOMPARE(p2->eChavep_Mar->text(), QString("WEG"));
        QCOMPARE(grupo(p2, "rgPintura")->itemIndex(), 1);
        QCOMPARE(p2->cbOutro1->currentText(), QString("Válvula d'água"));

        // "&Excluir" asks, deletes the rows, names the prices it took out of the line and goes back to
        // the number.
        mensagens.clear();
        botao(p2, "BitBtn6")->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QVERIFY2(mensagens[1].second.startsWith("Preços do item 1 mudados pela exclusão:\n"), qPrintable(mensagens[1].second));
        QVERIFY2(mensagens[1].second.contains("\nCORRENTE: retirado, não incluído, 10 × 2,50 = 25,00 (-25,00)"), qPrintable(mensagens[1].second));
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        QVERIFY(p2->isHidden());
        QVERIFY(p1->isVisible());
        QVERIFY(!p1->linhaCarregada());
    }

    // "Gravar e Definir Preços" saves, ends the set and leaves the price sheet of the proposal, for
    // which the main window waits.
    void gravarEDefinirPrecos()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        QWidget principal;
        TfAcesSubm1* p1 = abreNaLinha(kNum, 1, &principal);
        escolheMotor(p1);
        botao(p1, "btnProxima")->click();
        QVERIFY(pagina2()->isVisible());
        botao(pagina2(), "BitBtn4")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        mensagens.clear();
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'", {kNum}),
                 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        const QList<QWidget*> abertas = teste::janelasVisiveis(&principal);
        QCOMPARE(abertas.size(), 1);
        QVERIFY(!principal.isEnabled());
        for (QWidget* w : abertas)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }

    // From the "Escopo" menu the session's proposal is chosen in the full list; only the line save
    // narrows the list to its proposal.
    void menuEscolheAPropostaSemRestringirALista()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereProposta(QStringLiteral("409SE00099"));
        abreSubmersivel(nullptr, kNum, kVer);
        TfAcesSubm1* p1 = pagina1();
        QVERIFY(p1);
        QVERIFY(p1->DBLookupComboBox1->findText(QStringLiteral("409SE00099")) >= 0);
        QCOMPARE(p1->DBLookupComboBox1->currentText(), kNum);
        QCOMPARE(p1->eVersao_Proposta->currentText(), kVer);
        abreSubmersivel(nullptr, kNum, kVer, true);
        QCOMPARE(p1->DBLookupComboBox1->count(), 1);
        QCOMPARE(p1->DBLookupComboBox1->currentText(), kNum);
    }

    // The line save opens the set on the line it saved: proposal, version and item chosen, the
    // line loaded.
    void aberturaDaGravacaoEscolheALinhaGravada()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2);
        abreConjunto(Conjunto::Submersivel, nullptr, kNum, kVer, true, 2);
        TfAcesSubm1* p1 = pagina1();
        QVERIFY(p1);
        QCOMPARE(p1->DBLookupComboBox1->currentText(), kNum);
        QCOMPARE(p1->DBLookupComboBox2->currentData().toInt(), 2);
        QVERIFY(p1->linhaCarregada());
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens[0].second));
    }

    // A line of another family is refused with the family message, and "&Próxima" refuses too,
    // also right after a submersible line was loaded.
    void linhaDeOutraFamiliaRecusada()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2, "H", "WQB-ETA", "32-160");
        TfAcesSubm1* p1 = abreNaLinha(kNum, 1);
        QVERIFY(p1->linhaCarregada());
        escolheMotor(p1);
        escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(2));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("TipoDataSheet não é Submersível."));
        QVERIFY(!p1->linhaCarregada());
        QVERIFY(p1->eModelo_Tipo->text().isEmpty());
        QVERIFY(p1->cbTensao_Operacao->currentText().isEmpty());
        mensagens.clear();
        // The refused item is not kept: "&Próxima" asks for one.
        botao(p1, "btnProxima")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        QVERIFY(pagina2()->isHidden());
        // "&Cancelar" leaves no line either.
        escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(1));
        QVERIFY(p1->linhaCarregada());
        botao(p1, "BitBtn3")->click();
        QVERIFY(!p1->linhaCarregada());
        QCOMPARE(p1->DBLookupComboBox2->currentIndex(), -1);
    }

    // The designer's project: page 2 hides prices, delete and exit, reads "Finalizar", locks tests
    // and drawings; the save ends the set.
    void modoProjetista()
    {
        propostas::Projeto projeto;
        projeto.nome = "Drenagem";
        projeto.contato = "Ana";
        projeto.data = relogio::hoje();
        QVERIFY(propostas::gravaProjeto(banco->db(), "Vortiga", projeto).mensagem.texto().isEmpty());
        db::exec(banco->db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        const QString versao =
            db::scalar(banco->db(), "SELECT VERSAO_PROPOSTA FROM PROJETO_USUARIO WHERE LOGIN_USUARIO = 'Vortiga'").toString();
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, TIPO_SELECAO, "
                 "FREQUENCIA, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, POTENCIA_ABSORVIDA_NOMINAL, MODELO, TAMANHO, "
                 "ROSCADA_FLANGEADA) VALUES (?, ?, 1, 'P1', 'FF', 1, 'A', '60', 20, 3500, 'B', 2.9, ?, 'D65-140', 'F')",
                 {propostas::kNumProjeto, versao, kSerie});
        db::exec(banco->db(), "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, ?, 1, 'B')",
                 {propostas::kNumProjeto, versao});
        QWidget principal;
        abreSubmersivel(&principal, propostas::kNumProjeto, versao);
        TfAcesSubm1* p1 = pagina1();
        QCOMPARE(p1->DBLookupComboBox1->currentText(), propostas::kNumProjeto);
        escolhe(p1->DBLookupComboBox2, 0);
        QVERIFY(p1->linhaCarregada());
        botao(p1, "btnProxima")->click();
        TfAcesSubm2* p2 = pagina2();
        QCOMPARE(p2->btnGravar->text(), QString("Finalizar"));
        QVERIFY(!p2->BitBtn4->isVisible() && !p2->BitBtn6->isVisible() && !p2->BitBtn2->isVisible());
        QVERIFY(!p2->rgTestes->isEnabled() && !p2->rgDesenhos->isEnabled());
        QVERIFY(!p2->btnPcq->isVisible() && !p2->btnDesenhos->isVisible());
        botao(p2, "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(chavesGravadas(propostas::kNumProjeto).contains("BOMBA"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(principal.isEnabled());
    }

    // The tests programme deleted by the page's "Sem" or by its own "&Excluir": each names the tests
    // row it takes out of the line's price and that the page's "Cancelar" does not undo it; after the
    // programme's "&Excluir" the page shows the tests "Sem".
    void exclusoesDosTestesNomeiamOPreco_data() { teste::linhasBanco(); }
    void exclusoesDosTestesNomeiamOPreco()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        const ChaveLinha chave{kNum, kVer, 1, QStringLiteral("B")};
        ProgramaTestes programa;
        programa.itens[0].inspecao = Inspecao::Com;
        const auto gravaComTestes = [&] {
            TfAcesSubm1* p1 = abreNaLinha(kNum, 1);
            escolheMotor(p1);
            botao(p1, "btnProxima")->click();
            grupo(pagina2(), "rgTestes")->botao(0)->click();
            botao(pagina2(), "btnGravar")->click();
            // The programme saved for the line prices its tests row.
            QVERIFY(gravaProgramaTestes(banco->db(), teste::kAdministrador, chave, programa, escopo::leLidoDaLinha(banco->db(), chave)).total > Decimal());
            escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(1));
            botao(p1, "btnProxima")->click();
            QCOMPARE(grupo(pagina2(), "rgTestes")->itemIndex(), 0);
            mensagens.clear();
        };
        const auto testesNaLinha = [&] {
            return conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = "
                         "'TESTES E ENSAIOS' AND VALOR_UNITARIO > 0",
                         {kNum});
        };
        gravaComTestes();
        QCOMPARE(testesNaLinha(), 1);
        grupo(pagina2(), "rgTestes")->botao(1)->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].second, QString("Confirma exclusão do PCQ já definido ?"));
        QVERIFY2(mensagens[1].second.startsWith("Preços do item 1 mudados pela exclusão:\nTESTES E ENSAIOS: retirado, não incluído, 2 × "),
                 qPrintable(mensagens[1].second));
        QVERIFY2(mensagens[1].second.endsWith("Já gravado: o \"Cancelar\" da página de acessórios não o desfaz."), qPrintable(mensagens[1].second));
        QCOMPARE(testesNaLinha(), 0);

        teste::liberaEscopo();
        gravaComTestes();
        TfPCQAX* pcq = conjunto()->fPCQAX;
        pcq->show();
        botao(pcq, "btnExcluir")->click();
        QCOMPARE(mensagens.size(), 2);
        QVERIFY2(mensagens[1].second.startsWith("Preços do item 1 mudados pela exclusão:\nTESTES E ENSAIOS: retirado, não incluído, 2 × "),
                 qPrintable(mensagens[1].second));
        QCOMPARE(testesNaLinha(), 0);
        // The page shown again: the tests are no longer chosen.
        pagina2()->hide();
        pagina2()->show();
        QCOMPARE(grupo(pagina2(), "rgTestes")->itemIndex(), 1);
    }

    // Every caption of both pages has its dictionary row and shows in the language chosen; both
    // pages fit a 1366 x 768 screen (screenshots with VORTIGA_CAPTURAS).
    // In English the chain's default material reads "Galvanised Steel" (the page cleared after a
    // save shows it), and a stored chain material and an "other item" stored by its key word though
    // the box's list lacks it read "Galvanised Steel" and "ANCHOR BOLTS": each shown translated, each
    // saved back as stored by a save without typing.
    void valoresGuardadosNoIdioma()
    {
        sessao().Idioma_Sistema = 2;
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesSubm1* p1 = abreNaLinha(kNum, 1);
        escolheMotor(p1);
        grupo(p1, "rgCorr")->botao(0)->click();
        p1->eCorr_Qtd->setText("5");
        botao(p1, "btnProxima")->click();
        TfAcesSubm2* p2 = pagina2();
        p2->cbOutro1->setEditText(QStringLiteral("X"));
        botao(p2, "btnGravar")->click();
        // The first save names the prices it adds, and nothing else.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        mensagens.clear();
        QVERIFY(!p1->linhaCarregada());
        QCOMPARE(p1->eCorr_Mat->text(), QStringLiteral("Galvanised Steel"));
        db::exec(banco->db(), "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = 'CHUMBADORES' WHERE NUM_PROPOSTA = ? AND "
                              "ACESSORIO_PARA_BOMBA = 'OUTROS1'",
                 {kNum});
        db::exec(banco->db(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA3 = ? WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = "
                              "'CORRENTE'",
                 {QStringLiteral("Aço Galvanizado"), kNum});
        escolhe(p1->DBLookupComboBox2, p1->DBLookupComboBox2->findData(1));
        QCOMPARE(p1->eCorr_Mat->text(), QStringLiteral("Galvanised Steel"));
        botao(p1, "btnProxima")->click();
        QCOMPARE(p2->cbOutro1->currentText(), QStringLiteral("ANCHOR BOLTS"));
        botao(p2, "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto texto = [&](const char* tipo, const char* coluna) {
            return db::scalar(banco->db(),
                              QStringLiteral("SELECT %1 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                             "ACESSORIO_PARA_BOMBA = ?")
                                  .arg(QLatin1String(coluna)),
                              {kNum, QLatin1String(tipo)})
                .toString();
        };
        QCOMPARE(texto("CORRENTE", "CA3"), QStringLiteral("Aço Galvanizado"));
        QCOMPARE(texto("OUTROS1", "DESCRICAO"), QStringLiteral("CHUMBADORES"));
    }

    void tresIdiomas_data() { teste::linhasIdioma(); }

    void tresIdiomas()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        teste::Tela1366 tela;
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesSubm1* p1 = abreNaLinha(kNum, 1);
        escolheMotor(p1);
        grupo(p1, "rgExec_Forn")->botao(0)->click();
        grupo(p1, "rgCorr")->botao(0)->click();
        p1->eCorr_Qtd->setText("5");
        QCoreApplication::processEvents();
        const QString fora1 = teste::foraDaTela(p1, "escopo_submersivel_1_" + sufixo);
        QVERIFY2(fora1.isEmpty(), qPrintable(fora1));
        p1->showMaximized();
        botao(p1, "btnProxima")->click();
        TfAcesSubm2* p2 = pagina2();
        grupo(p2, "rgChavep")->botao(0)->click();
        QCoreApplication::processEvents();
        const QString fora2 = teste::foraDaTela(p2, "escopo_submersivel_2_" + sufixo);
        QVERIFY2(fora2.isEmpty(), qPrintable(fora2));

        // Values shown in the header are not captions.
        QStringList semLinha;
        const QStringList emPortugues = teste::legendasErradas({p1, p2}, dicionario, idioma, semLinha,
                                                               {"lblCli", "lblTag", "lblQtd", "lblMod", "lblTam"});
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(emPortugues.isEmpty(), qPrintable(emPortugues.join(" | ")));
        for (const char* m : {"DataSheet da Proposta Inexistente!", "Este item não foi feito no Vortiga.", "TipoDataSheet não é Submersível.",
                              "Os dados não estam Gravados.", "Confirma Exclusão?", "Confirma exclusão do PCQ já definido ?", "Finalizar",
                              "Comprimento (Cabo elétrico)", "Comprimento (Corrente de içamento)", "Comprimento (Mangueira)",
                              "A Tensão de operação tem no máximo 10 caracteres: nada foi gravado.",
                              "Nenhum motor para esta bomba, rotação e temperatura",
                              "Nenhum motor para esta potência, tensão e segurança"})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
        sessao().Idioma_Sistema = 0;
    }
};

QTEST_MAIN(TstEscopoSubmersivel)
#include "tst_escopo_submersivel.moc"
