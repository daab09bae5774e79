// The scope of supply of a borehole pump line, as a user goes through it: from the line save of the
// selection to the page with the proposal chosen (the list narrowed to it), a line loaded, the motor
// chosen, the save; a refused line leaves no price button; the designer's road; the page in the
// three languages and on a 1366 x 768 screen.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/Projeto.h"
#include "scope/AcesSubmersa1.h"
#include "scope/Companheiros.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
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
using teste::em;
using teste::escolhe;
using teste::grupo;

namespace {

const QString kNum = QStringLiteral("409SE00011");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("WQB-SUB");
const QString kTamanho = QStringLiteral("6S17-10");

QStringList palavrasGravadas(const QString& numero, int linha = 1)
{
    return teste::chavesGravadas(numero, linha, kVer);
}

} // namespace

class TstEscopoSubmersa : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    QString ultimas() const { return teste::textos(mensagens); }

    void insereProposta(const QString& numero) { teste::insereProposta(banco->db(), numero, kVer, "Poços do Agreste"); }

    // A line as the selection writes it, with its SUBMERSA row for a borehole line.
    void insereLinha(const QString& numero, int linha, const QString& tipo = QStringLiteral("S"),
                     const QString& modelo = kModelo, const QString& tamanho = kTamanho)
    {
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                 "POTENCIA_ABSORVIDA_NOMINAL, POTENCIA_FINAL_CURVA, MODELO, TAMANHO, ROSCADA_FLANGEADA, TIPO_LINHA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, 'AI', 2, 'A', '60', 'ÁGUA LIMPA', 25, 3500, ?, 13.7, 14.6, ?, ?, 'R', 'B')",
                 {numero, kVer, linha, QStringLiteral("P-%1").arg(linha), tipo, modelo, tamanho});
        if (tipo == QLatin1String("S"))
            db::exec(banco->db(),
                     "INSERT INTO SUBMERSA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, ?, ?, 'S')",
                     {numero, kVer, linha});
    }

    static ConjuntoEscopo* conjunto() { return ConjuntoEscopo::atual(Conjunto::Submersa); }
    static TfAcesSubmersa1* pagina() { return conjunto() ? qobject_cast<TfAcesSubmersa1*>(conjunto()->pagina1.data()) : nullptr; }

    // The set opened on the proposal, the line chosen.
    TfAcesSubmersa1* abreNaLinha(const QString& numero, const QString& linha, QWidget* principal = nullptr)
    {
        abreSubmersa(principal, numero, kVer);
        TfAcesSubmersa1* p = pagina();
        if (!p)
            qFatal("no borehole page");
        escolhe(p->DBLOOKUPCOMBOBOX2, linha);
        return p;
    }

    // The motor as the user picks it: power, starting method, voltage.
    static void escolheMotor(TfAcesSubmersa1* p, const QString& potencia = QStringLiteral("15"))
    {
        escolhe(p->cbPotencia_Nominal, potencia);
        escolhe(p->cbMetodo_Partida, QStringLiteral("ESTRELA/TRIANGULO"));
        escolhe(p->cbTensao, QStringLiteral("380T"));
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
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    // "&Gravar e Selec. Acessórios" of a WQB-SUB line: the selection ends and the borehole page shows
    // the saved proposal, its list narrowed to it; the line is loaded, the motor chosen and saved; in
    // the three languages, on both databases, the page fitting a 1366 x 768 screen.
    void daGravacaoDaLinhaAoEscopoGravado_data() { teste::linhasBancoEIdioma(); }
    void daGravacaoDaLinhaAoEscopoGravado()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        const teste::Tela1366 tela;
        insereProposta(kNum);
        insereProposta(QStringLiteral("409SE00012"));

        QWidget principal;
        auto* ctx = selecao::ContextoSelecao::cria(&principal);
        ctx->fSelecaoEquip->abreParaProposta(kNum, kVer, QStringLiteral("1"), QStringLiteral("RE"), false);
        ctx->fSelecaoEquip->Edit2->setText("2");
        hidraulica::EntradaSelecao e = teste::pontoDeServico(kModelo, QString(), "17", "150");
        e.temperatura = "25";
        const QString semBomba = teste::mostraPrimeiroAceito(ctx, banco->db(), e);
        QVERIFY2(semBomba.isEmpty(), qPrintable(semBomba));

        botao(ctx->fEquipSelecionado, "btnGravarSelec")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        QVERIFY(conjunto());
        TfAcesSubmersa1* p = pagina();
        QVERIFY(p && p->isVisible());
        QVERIFY(conjunto()->fPCQAX && conjunto()->fPCQAX->isHidden());
        QVERIFY(conjunto()->fDesenhosa && conjunto()->fDesenhosa->isHidden());
        QCOMPARE(p->windowTitle(), ui::tr_(QStringLiteral("Seleção de Acessórios para Bombas Submersas")));
        // The list narrowed to the saved proposal, which is chosen with its version.
        QCOMPARE(p->DBLookupComboBox1->count(), 1);
        QCOMPARE(p->DBLookupComboBox1->currentText(), kNum);
        QCOMPARE(p->eVersao_Proposta->currentText(), kVer);
        QCOMPARE(p->eNome_Fantasia->text(), QString("Poços do Agreste"));
        QCOMPARE(p->DBLOOKUPCOMBOBOX2->count(), 1);
        QCOMPARE(p->DBLOOKUPCOMBOBOX2->itemText(0), QString("1 - S"));
        QVERIFY(!principal.isEnabled());
        // The page opens on the line just saved, loaded and ready to be saved.
        QCOMPARE(p->DBLOOKUPCOMBOBOX2->currentText(), QString("1 - S"));
        QVERIFY(p->linhaCarregada());
        QVERIFY(p->btnGravar->isEnabled() && p->BitBtn1->isEnabled());

        // The line: its values and the motor powers of its size.
        escolhe(p->DBLOOKUPCOMBOBOX2, "1 - S");
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QVERIFY(p->linhaCarregada());
        QCOMPARE(p->eQtd_Bombas->text(), QString("2"));
        QCOMPARE(p->eRotacao_Nominal->text(), QString("3500"));
        QVERIFY(p->cbPotencia_Nominal->count() > 0);
        // Every power with its unit: the motor list's the catalogue's, the line's its proposal's.
        const QString unidadeLinha =
            db::scalar(banco->db(),
                       "SELECT P.P_ORIGEM FROM PROPOSTA R JOIN PADROES_UNITARIOS P ON P.NOME_PADRAO_UNITARIO = "
                       "R.NOME_PADRAO_UNITARIO WHERE R.NUM_PROPOSTA = ? AND R.VERSAO_PROPOSTA = ?",
                       {kNum, kVer})
                .toString()
                .trimmed();
        QVERIFY(!unidadeLinha.isEmpty());
        QCOMPARE(p->lblUnPotencia_Absorvida_Nominal->text(), unidadeLinha);
        QCOMPARE(p->lblUnPotencia_final_curva->text(), unidadeLinha);
        QCOMPARE(p->lblUnPotencia_Nominal->text(), QStringLiteral("cv"));
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("S"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QVERIFY(p->btnGravar->isEnabled() && p->BitBtn1->isEnabled() && p->BitBtn6->isEnabled());
        const QString tamanho = sessao().Tamanho_Atual;
        QVERIFY(tamanho.startsWith("6S") || tamanho.startsWith("4S") || tamanho.startsWith("8S"));

        // The motor, a splice and the additional cable with the motor cable's gauge.
        escolheMotor(p, p->cbPotencia_Nominal->itemText(0));
        QVERIFY(!p->eMotor_Modelo->text().isEmpty());
        QVERIFY(!p->eBitola_Cabos->text().isEmpty());
        QVERIFY(!p->eCab_Qtd->isEnabled());
        grupo(p, "rgCab_For")->botao(0)->click();
        QVERIFY(p->eCab_Qtd->isEnabled());
        QCOMPARE(p->eCab_Qtd->text(), QString("0"));
        QCOMPARE(p->eCab_Bit->text(), p->eBitola_Cabos->text());
        p->eCab_Qtd->setText("2");
        grupo(p, "rgEme_For")->botao(0)->click();
        p->eEme_Qtd->setText("1"); // an included supply counts at least one
        p->eEme_Tip->setText("3");
        grupo(p, "rgSupMont")->botao(0)->click();
        p->cbOutro1->setEditText("QUADRO");
        QCoreApplication::processEvents();
        const QString fora = teste::foraDaTela(p, "escopo_submersa_" + sufixo);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        if (p->isMaximized() == false)
            p->showMaximized();

        // Every caption reads as the dictionary says.
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        QStringList semLinha;
        const QStringList erradas = teste::legendasErradas({p}, dicionario, idioma, semLinha);
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(" | ")));
        for (const char* m : {"TipoDataSheet não é Submersa.", "Qtde (Cabo Adicional)", "Finalizar",
                              "O comprimento \"%1\" (%2) não é um número inteiro: nada foi gravado."})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);

        // "&Gravar e Voltar": the rows written, the page ready for the next line.
        mensagens.clear();
        botao(p, "btnGravar")->click();
        // One box names the prices the save added (pump and motor of the catalogue), in the
        // interface's language.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(ultimas()));
        mensagens.clear();
        const QStringList palavras = palavrasGravadas(kNum);
        for (const char* k : {"MOTOR", "BOMBA", "CABO", "EMENDA", "SUPMONTAGEM", "SERVICO CONJUGACAO", "OUTROS1"})
            QVERIFY2(palavras.contains(QLatin1String(k)), k);
        QCOMPARE(db::scalar(banco->db(), "SELECT ENROLAMENTO_SUBSA FROM SUBMERSA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString("380/660V"));
        QVERIFY(!p->linhaCarregada());
        QVERIFY(!p->btnGravar->isEnabled() && !p->BitBtn1->isEnabled());
        QVERIFY(p->cbPotencia_Nominal->currentText().isEmpty());
        QVERIFY(p->isVisible());

        // The line again: everything back.
        escolhe(p->DBLOOKUPCOMBOBOX2, "1 - S");
        QCOMPARE(ui::valorDaLista(p->cbMetodo_Partida), QString("ESTRELA/TRIANGULO"));
        QCOMPARE(p->cbTensao->currentText(), QString("380T"));
        QCOMPARE(grupo(p, "rgCab_For")->itemIndex(), 0);
        QCOMPARE(p->eCab_Qtd->text(), QString("2"));
        QCOMPARE(p->eEme_Tip->text(), QString("3"));
        QCOMPARE(ui::valorDaLista(p->cbOutro1), QString("QUADRO"));

        // "&Sair" releases the page with the companions and gives the main window back.
        QPointer<QWidget> pg = p, pcq = conjunto()->fPCQAX.data(), des = conjunto()->fDesenhosa.data();
        botao(p, "btnSair")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(!pg && !pcq && !des);
        QVERIFY(principal.isEnabled());
    }

    // From the "Escopo" menu the session's proposal is chosen in the full list; only the line save
    // narrows the list to its proposal.
    void menuEscolheAPropostaSemRestringirALista()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereProposta(QStringLiteral("409SE00099"));
        abreSubmersa(nullptr, kNum, kVer);
        TfAcesSubmersa1* p = pagina();
        QVERIFY(p);
        QVERIFY(p->DBLookupComboBox1->findText(QStringLiteral("409SE00099")) >= 0);
        QCOMPARE(p->DBLookupComboBox1->currentText(), kNum);
        abreSubmersa(nullptr, kNum, kVer, true);
        QCOMPARE(p->DBLookupComboBox1->count(), 1);
        QCOMPARE(p->DBLookupComboBox1->currentText(), kNum);
    }

    // A line of another family is refused with its message, and the price button waits for a
    // borehole line; the companions show on the line loaded.
    void linhaRecusadaNaoDeixaPrecos()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2, "H", "WQB-ETA", "65-200");
        TfAcesSubmersa1* p = abreNaLinha(kNum, "1 - S");
        QVERIFY(p->BitBtn1->isEnabled());
        escolhe(p->DBLOOKUPCOMBOBOX2, "2 - H");
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, ui::tr_(QStringLiteral("TipoDataSheet não é Submersa.")));
        QVERIFY(!p->linhaCarregada());
        QVERIFY(!p->BitBtn1->isEnabled());
        QVERIFY(!p->btnGravar->isEnabled());
        QVERIFY(palavrasGravadas(kNum, 2).isEmpty());

        // Tests "Com": "&PCQ" opens the tests programme on the line.
        escolhe(p->DBLOOKUPCOMBOBOX2, "1 - S");
        grupo(p, "rgTestes")->botao(0)->click();
        QVERIFY(p->btnPcq->isEnabled());
        botao(p, "btnPcq")->click();
        QVERIFY(conjunto()->fPCQAX->isVisible());
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("S"));
    }

    // "Gravar e Definir Preços" saves, ends the set and leaves the price sheet on the proposal, for
    // which the main window waits.
    void gravarEDefinirPrecos()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        QWidget principal;
        TfAcesSubmersa1* p = abreNaLinha(kNum, "1 - S", &principal);
        escolheMotor(p);
        botao(p, "BitBtn1")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(ultimas()));
        mensagens.clear();
        QVERIFY(palavrasGravadas(kNum).contains("MOTOR"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        TfPrecos* precos = teste::janelaVisivel<TfPrecos>();
        QVERIFY(precos);
        QCOMPARE(precos->findChild<QComboBox*>("DBLookupComboBox1")->currentText(), kNum);
        QVERIFY(!principal.isEnabled());
        precos->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }

    // An empty power list says why, in the interface language; a listed one says nothing.
    void listaDePotenciasVaziaDizPorque_data() { teste::linhasIdioma(); }
    void listaDePotenciasVaziaDizPorque()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2);
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 99 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
                 {kNum});
        TfAcesSubmersa1* p = abreNaLinha(kNum, "2 - S");
        const QString pt = QStringLiteral("Nenhuma potência de motor para esta bomba, rotação e potência absorvida");
        QVERIFY(dicionario.contains(pt));
        const QString esperado = idioma == 0 ? pt : dicionario.value(pt).value(idioma - 1);
        QCOMPARE(p->cbPotencia_Nominal->count(), 0);
        QCOMPARE(teste::motivoMostrado(p->cbPotencia_Nominal), esperado);
        QCOMPARE(p->cbPotencia_Nominal->toolTip(), esperado);
        escolhe(p->DBLOOKUPCOMBOBOX2, "1 - S");
        QVERIFY(p->cbPotencia_Nominal->count() > 0);
        QVERIFY(p->cbPotencia_Nominal->placeholderText().isEmpty());
        QVERIFY(p->cbPotencia_Nominal->toolTip().isEmpty());
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        sessao().Idioma_Sistema = 0;
    }

    // A pump at a speed of its own (2850 rpm at 50 Hz) is offered the size's motors of the catalogue
    // speed its curves have there (2900 rpm), from its power at the end of the curve up; its powers
    // show to the hundredth in its standard's unit (4,20 kW). A line whose speed has no catalogue
    // speed says why, whole, where its list is, on a 1366 × 768 screen.
    void motoresNaRotacaoDoCatalogoEMotivoInteiro()
    {
        teste::Tela1366 tela;
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2);
        db::exec(banco->db(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI l/s' WHERE NUM_PROPOSTA = ?", {kNum});
        db::exec(banco->db(),
                 "UPDATE LINHA_PROPOSTA SET FREQUENCIA = '50', ROTACAO_NOMINAL = 2850, POTENCIA_ABSORVIDA_NOMINAL = 3.25, "
                 "POTENCIA_FINAL_CURVA = 4.2 WHERE NUM_PROPOSTA = ?",
                 {kNum});
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 2990 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum});
        TfAcesSubmersa1* p = abreNaLinha(kNum, "1 - S");
        p->showMaximized();
        QCOMPARE(p->eRotacao_Nominal->text(), QStringLiteral("2850"));
        QCOMPARE(p->ePotencia_Absorvida_Nominal->text(), QStringLiteral("3,25"));
        QCOMPARE(p->ePotencia_final_curva->text(), QStringLiteral("4,20"));
        // 4,2 kW is 5,71 cv: the 2900 rpm motors of 6S17-10 from 7,5 cv.
        QStringList potencias;
        for (int i = 0; i < p->cbPotencia_Nominal->count(); ++i)
            potencias << p->cbPotencia_Nominal->itemText(i);
        QCOMPARE(potencias, (QStringList{"7,5", "10", "12,5", "15", "20", "25"}));
        QVERIFY(p->cbPotencia_Nominal->toolTip().isEmpty());

        escolhe(p->DBLOOKUPCOMBOBOX2, "2 - S");
        QCOMPARE(p->cbPotencia_Nominal->count(), 0);
        const QString motivo = QStringLiteral("O modelo WQB-SUB não tem curvas no catálogo para 2990 rpm a 50 Hz: os motores do "
                                              "tamanho são listados pela rotação do catálogo, e a linha não tem uma");
        QCOMPARE(p->cbPotencia_Nominal->toolTip(), motivo);
        QCOMPARE(teste::motivoInteiroNaTela(p->cbPotencia_Nominal), motivo);
        const QString fora = teste::foraDaTela(p, QStringLiteral("escopo_submersa_sem_rotacao_do_catalogo"));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
    }

    // A line without its SUBMERSA row: the price save says so and writes nothing.
    void linhaSemFolhaNaoGrava()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        db::exec(banco->db(), "DELETE FROM SUBMERSA WHERE NUM_PROPOSTA = ?", {kNum});
        TfAcesSubmersa1* p = abreNaLinha(kNum, "1 - S");
        QVERIFY(p->linhaCarregada());
        QVERIFY(!p->btnGravar->isEnabled());
        escolheMotor(p);
        botao(p, "BitBtn1")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, ui::tr_(QStringLiteral("DataSheet da Proposta Inexistente!")));
        QVERIFY(palavrasGravadas(kNum).isEmpty());
        QVERIFY(conjunto());
        QVERIFY(!teste::janelaVisivel<TfPrecos>());
    }

    // The designer's project: "Finalizar" saves and ends the set; no price or delete button, and the
    // page's way out, "&Sair", stays (the page is its set's only one).
    void projetistaFinaliza()
    {
        propostas::Projeto projeto;
        projeto.nome = "Poço 3";
        projeto.contato = "Ana";
        projeto.data = relogio::hoje();
        QVERIFY(propostas::gravaProjeto(banco->db(), "Vortiga", projeto).mensagem.texto().isEmpty());
        db::exec(banco->db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        insereLinha(propostas::kNumProjeto, 1);
        sessao().Num_Proposta_Atual = propostas::kNumProjeto;
        QWidget principal;
        abreSubmersa(&principal, propostas::kNumProjeto, kVer);
        TfAcesSubmersa1* p = pagina();
        QVERIFY(p);
        // Designer mode from the start: no price or delete button before a line is chosen; "&Sair".
        QVERIFY(p->btnSair->isVisible() && !p->BitBtn1->isVisible() && !p->BitBtn6->isVisible());
        escolhe(p->DBLOOKUPCOMBOBOX2, "1 - S");
        QVERIFY(p->linhaCarregada());
        QCOMPARE(p->btnGravar->text(), ui::tr_(QStringLiteral("Finalizar")));
        QVERIFY(!p->BitBtn1->isVisible() && !p->BitBtn6->isVisible() && p->btnSair->isVisible());
        QVERIFY(!p->btnPcq->isVisible() && !p->btnDesenhos->isVisible());
        QVERIFY(!grupo(p, "rgTestes")->isEnabled());
        escolheMotor(p);
        botao(p, "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(principal.isEnabled());
        QVERIFY(palavrasGravadas(propostas::kNumProjeto).contains("MOTOR"));
    }
};

QTEST_MAIN(TstEscopoSubmersa)
#include "tst_escopo_submersa.moc"
