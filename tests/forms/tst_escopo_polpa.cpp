// The scope of supply of a slurry line, as a user goes through it: from the "Escopo" menu to the
// first page, a WQB-POLPA line loaded, the driver and the coupling chosen, the second page, the
// save and the price sheet that reads its rows; the refusals of the first page; the pages in the
// three languages and on a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "scope/AcesPolpa1.h"
#include "scope/AcesPolpa2.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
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
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::conta;
using teste::em;
using teste::escolhe;
using teste::grupo;

namespace {

const QString kNum = QStringLiteral("409SE00021");
const QString kVer = QStringLiteral("0");
const QString kSerie = QStringLiteral("WQB-POLPA");

QStringList palavras(int linha = 1)
{
    return teste::chavesGravadas(kNum, linha, kVer);
}

} // namespace

class TstEscopoPolpa : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    void insereProposta()
    {
        db::exec(banco->db(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
                 "NOME_PADRAO_UNITARIO, NOME_FANTASIA, QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA) "
                 "VALUES (?, ?, 'RE', '1', 'R$', 2, 'SI', 'Mineração Serra Azul', 0, 0)",
                 {kNum, kVer});
    }

    void insereLinha(int linha, const QString& tipo = QStringLiteral("L"), const QString& modelo = kSerie)
    {
        const QString tamanho =
            db::scalar(banco->db(), "SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?", {modelo}).toString();
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                 "POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, MODELO, TAMANHO, ROSCADA_FLANGEADA, TIPO_LINHA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, 'HC', 2, 'A', '60', 30, 1750, ?, 11.2, 15, ?, ?, 'F', 'B')",
                 {kNum, kVer, linha, QStringLiteral("P-%1").arg(linha), tipo, modelo, tamanho});
    }

    static ConjuntoEscopo* conjunto() { return ConjuntoEscopo::atual(Conjunto::Polpa); }
    static TfAcesPolpa1* pagina1() { return conjunto() ? qobject_cast<TfAcesPolpa1*>(conjunto()->pagina1.data()) : nullptr; }
    static TfAcesPolpa2* pagina2() { return conjunto() ? qobject_cast<TfAcesPolpa2*>(conjunto()->pagina2.data()) : nullptr; }

    TfAcesPolpa1* abreNaLinha(const QString& linha, QWidget* principal = nullptr)
    {
        abrePolpa(principal, kNum, kVer);
        TfAcesPolpa1* p1 = pagina1();
        if (!p1)
            qFatal("no first page");
        escolhe(p1->dblcbLinha_Proposta, linha);
        return p1;
    }

    QString primeiraMensagem() const { return mensagens.isEmpty() ? QString() : mensagens.first().second; }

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
        banco.reset();
    }

    // The "Escopo" menu's slurry command opens the first page on the session's proposal; the main
    // window waits until the set is released.
    void menuEscopoAbreAPrimeiraPagina()
    {
        insereProposta();
        insereLinha(1);
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(w.item("Polpa2"));
        QVERIFY(w.item("Polpa2")->isEnabled());
        sessao().Num_Proposta_Atual = kNum;
        sessao().Versao_Proposta_Atual = kVer;
        w.item("Polpa2")->trigger();
        QVERIFY(conjunto());
        QVERIFY(pagina1()->isVisible());
        QVERIFY(pagina2()->isHidden());
        QCOMPARE(pagina1()->windowTitle(), QString("Acessórios Bomba de Polpa - 1"));
        QCOMPARE(pagina1()->dblcbNum_Proposta->currentText(), kNum);
        QCOMPARE(pagina1()->eVersao_Proposta->currentText(), kVer);
        QCOMPARE(pagina1()->dblcbLinha_Proposta->count(), 1);
        QVERIFY(!w.isEnabled());
        QVERIFY(mensagens.isEmpty());
        pagina1()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(w.isEnabled());
    }

    // "&Próxima" needs a loaded slurry line: none chosen (it says to choose the item first), a line
    // of another family, and after a save no line is loaded any more.
    void proximaPedeUmaLinhaDePolpa()
    {
        insereProposta();
        insereLinha(1);
        insereLinha(2, "H", "WQB-ETA");
        abrePolpa(nullptr, kNum, kVer);
        TfAcesPolpa1* p1 = pagina1();
        botao(p1, "BitBtn2")->click();
        QCOMPARE(primeiraMensagem(), QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        QVERIFY(pagina2()->isHidden());
        // The slurry line, then the horizontal one: refused, and its rows never loaded.
        escolhe(p1->dblcbLinha_Proposta, "1");
        QVERIFY(p1->linhaCarregada());
        mensagens.clear();
        escolhe(p1->dblcbLinha_Proposta, "2");
        QCOMPARE(primeiraMensagem(), QString("TipoDataSheet não é Polpa."));
        QVERIFY(!p1->linhaCarregada());
        QCOMPARE(p1->lblMod->text(), QString("WQB-ETA"));
        mensagens.clear();
        botao(p1, "BitBtn2")->click();
        QCOMPARE(primeiraMensagem(), QString("DataSheet da Proposta Inexistente!"));
        QVERIFY(pagina2()->isHidden());
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    }

    // A WQB-POLPA line loaded, a coupling chosen, page 2, saved: the rows are the core's for the
    // pages' state, and the price sheet of the proposal reads them; on both databases.
    void carregaGravaEPlanilhaDePrecos_data() { teste::linhasBanco(); }

    void carregaGravaEPlanilhaDePrecos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereProposta();
        insereLinha(1);
        QWidget principal;
        TfAcesPolpa1* p1 = abreNaLinha("1", &principal);
        QVERIFY2(mensagens.isEmpty(), qPrintable(primeiraMensagem()));
        QVERIFY(p1->linhaCarregada());
        QCOMPARE(p1->Edit2->text(), QString("1750"));
        QCOMPARE(p1->Edit14->text(), QString("60"));
        QCOMPARE(p1->lblMod->text(), kSerie);
        QVERIFY(p1->ComboBox4->count() > 0);
        QCOMPARE(p1->ComboBox3->currentText(), QString("15"));
        QVERIFY(!p1->ComboBox8->currentText().isEmpty());
        QCOMPARE(p1->Edit1->text(), QString("4"));

        // The coupling: enabled only with "Luva Elástica"; the makers, the first model and weight.
        QVERIFY(!p1->ComboBox9->isEnabled());
        grupo(p1, "RadioGroup1")->botao(1)->click();
        QVERIFY(p1->ComboBox9->isEnabled());
        QVERIFY(!p1->ePol_Mot_Diam->isEnabled());
        QCOMPARE(p1->ComboBox9->count(), 5);
        escolhe(p1->ComboBox9, "VULKAN NOR-MEX");
        QVERIFY(p1->ComboBox1->count() > 0);
        QVERIFY(!p1->Edit13->text().isEmpty());
        // The guard kept from the opening state takes the first material: it is not left out of the save.
        QCOMPARE(p1->ComboBox2->currentText(), QString("Aço Carbono"));
        grupo(p1, "RadioGroup3")->botao(1)->click();
        QCOMPARE(p1->ComboBox2->currentText(), QString());
        grupo(p1, "RadioGroup3")->botao(0)->click();
        QCOMPARE(p1->ComboBox2->currentText(), QString("Aço Carbono"));
        grupo(p1, "RadioGroup4")->botao(1)->click();

        botao(p1, "BitBtn2")->click();
        TfAcesPolpa2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        QCOMPARE(p2->Edit22->text(), kNum);
        QCOMPARE(p2->Edit21->text(), QString("1"));
        QCOMPARE(p2->lblTag->text(), QString("P-1"));
        QVERIFY(!p2->bPCQ->isEnabled());
        // No designer mode: price, delete and exit stay.
        QVERIFY(p2->BitBtn2->isVisible() && p2->BitBtn7->isVisible() && p2->BitBtn4->isVisible());
        p2->outros_[0].quantidade->setText("3");
        p2->outros_[0].descricao->setEditText("Válvula d'água");
        grupo(p2, "RadioGroup2")->botao(0)->click();
        QVERIFY(p2->bDesenhos->isEnabled());
        p1->leTela();
        p2->leTela();
        QStringList esperadas;
        for (const Reg_Aces& r : polpa::linhasAcessorio(db::database(), p1->estado()))
            esperadas << r.ACESSORIO_PARA_BOMBA;
        esperadas.sort();
        mensagens.clear();
        botao(p2, "BitBtn5")->click();
        // One box names the prices the save added, with the line's new price.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(primeiraMensagem()));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nMOTOR: acrescentado, 2 × ")), qPrintable(primeiraMensagem()));
        mensagens.clear();
        QCOMPARE(palavras(), esperadas);
        for (const char* p : {"BOMBA", "ACIONADOR", "LUVA ELASTICA", "PROTETOR", "BASE", "DESENHOS", "OUTROS1"})
            QVERIFY2(esperadas.contains(QLatin1String(p)), p);

        // Back on page 1 with no line loaded: "&Próxima" asks for the item, the saves wait for a line.
        QVERIFY(p2->isHidden());
        QVERIFY(!p1->linhaCarregada());
        QVERIFY(p1->lblQtd->text().isEmpty());
        botao(p1, "BitBtn2")->click();
        QCOMPARE(primeiraMensagem(), QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        mensagens.clear();
        p2->BitBtn5Click(p2->BitBtn5);
        QCOMPARE(primeiraMensagem(), QString("DataSheet da Proposta Inexistente!"));
        mensagens.clear();

        // The line again: the choices come back.
        escolhe(p1->dblcbLinha_Proposta, "1");
        QCOMPARE(grupo(p1, "RadioGroup1")->itemIndex(), 1);
        QCOMPARE(p1->ComboBox9->currentText(), QString("VULKAN NOR-MEX"));
        QCOMPARE(grupo(p1, "RadioGroup4")->itemIndex(), 1);
        QCOMPARE(p1->estado().p2.outros[0].descricao, QString("Válvula d'água"));

        // The price sheet of the proposal reads the rows of the line.
        const precos::PlanilhaPrecos planilha = precos::montaPlanilha(db::database(), propostas::autorDaSessao(), kNum, kVer);
        const int f = planilha.folhaDaLinha(1);
        QVERIFY(f >= 0);
        QStringList itens;
        for (const precos::ItemPreco& i : planilha.folhas[size_t(f)].itens)
            itens << i.chave;
        for (const char* p : {"BOMBA", "ACIONADOR", "LUVA ELASTICA", "PROTETOR"})
            QVERIFY2(itens.contains(QLatin1String(p)), p);
        QVERIFY(planilha.totais(f).total.paraDouble() > 0);

        // "Gravar e Definir Preços" saves, ends the set and leaves the price sheet on the saved
        // line, as every family's does: its proposal and version chosen, its sheets built, the
        // line's tab in front.
        botao(p1, "BitBtn2")->click();
        botao(pagina2(), "BitBtn2")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(primeiraMensagem()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        TfPrecos* precos = teste::janelaVisivel<TfPrecos>();
        QVERIFY(precos);
        QCOMPARE(precos->findChild<QComboBox*>("DBLookupComboBox1")->currentText(), kNum);
        QCOMPARE(precos->findChild<QComboBox*>("Edit8")->currentText(), kVer);
        QCOMPARE(precos->planilha().numero, kNum);
        QCOMPARE(precos->planilha().versao, kVer);
        QVERIFY(precos->planilha().folhaDaLinha(1) >= 0);
        QCOMPARE(precos->abas()->currentIndex(), precos->planilha().folhaDaLinha(1));
        QCOMPARE(precos->findChild<QLineEdit*>("eMoeda")->text(), precos->planilha().moeda);
        const QList<QWidget*> abertas = teste::janelasVisiveis(&principal);
        QVERIFY(!abertas.isEmpty());
        QVERIFY(!principal.isEnabled());
        for (QWidget* w : abertas)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'", {kNum}), 1);
    }

    // "&Excluir" asks, deletes the slurry rows and leaves no line loaded.
    void excluir()
    {
        insereProposta();
        insereLinha(1);
        TfAcesPolpa1* p1 = abreNaLinha("1");
        botao(p1, "BitBtn2")->click();
        botao(pagina2(), "BitBtn5")->click();
        QVERIFY(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}) > 0);
        escolhe(p1->dblcbLinha_Proposta, "1");
        botao(p1, "BitBtn2")->click();
        mensagens.clear();
        botao(pagina2(), "BitBtn7")->click();
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        QVERIFY(!p1->linhaCarregada());
        QVERIFY(pagina2()->isHidden());
    }

    // Every caption of both pages has its dictionary row and shows translated; the pages fit a
    // 1366 x 768 screen (screenshots with VORTIGA_CAPTURAS).
    // The empty power and coupling model lists say why, in the interface language; a filled one
    // says nothing.
    void listasVaziasDizemPorque_data() { teste::linhasIdioma(); }
    void listasVaziasDizemPorque()
    {
        QFETCH(int, idioma);
        teste::Tela1366 tela;
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        auto traduzido = [&](const char* pt) {
            const QString t = QString::fromUtf8(pt);
            if (!dicionario.contains(t))
                qFatal("no dictionary row: %s", pt);
            return idioma == 0 ? t : dicionario.value(t).value(idioma - 1);
        };
        insereProposta();
        insereLinha(1);
        insereLinha(2);
        insereLinha(3);
        // Above the two-pole speed: no synchronous speed, no motor class.
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 3700 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum});
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 720 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3", {kNum});
        TfAcesPolpa1* p1 = abreNaLinha("2");
        QCOMPARE(p1->ComboBox3->count(), 0);
        QCOMPARE(teste::motivoMostrado(p1->ComboBox3), traduzido("Nenhum motor do catálogo para esta rotação"));
        QCOMPARE(p1->ComboBox3->toolTip(), traduzido("Nenhum motor do catálogo para esta rotação"));
        QVERIFY(p1->ComboBox1->placeholderText().isEmpty()); // no elastic coupling yet

        escolhe(p1->dblcbLinha_Proposta, "1");
        QVERIFY(p1->ComboBox3->count() > 0);
        QVERIFY(p1->ComboBox3->placeholderText().isEmpty());
        QVERIFY(p1->ComboBox3->toolTip().isEmpty());
        grupo(p1, "RadioGroup1")->botao(1)->click();
        QCOMPARE(teste::motivoMostrado(p1->ComboBox1), traduzido("Escolha o fabricante da luva"));
        escolhe(p1->ComboBox9, "OUTROS");
        QCOMPARE(p1->ComboBox1->count(), 0);
        QCOMPARE(teste::motivoMostrado(p1->ComboBox1),
                 traduzido("Nenhuma luva deste fabricante para esta potência, rotação, espaçador e eixos"));
        escolhe(p1->ComboBox9, "VULKAN NOR-MEX");
        QVERIFY(p1->ComboBox1->count() > 0);
        QVERIFY(p1->ComboBox1->placeholderText().isEmpty());
        QVERIFY(p1->ComboBox1->toolTip().isEmpty());

        // 720 rpm, a ten-pole motor at 60 Hz: no coupling class takes it (they start at 960 rpm),
        // said whatever maker is chosen, whole where the list is on a 1366 × 768 screen.
        escolhe(p1->dblcbLinha_Proposta, "3");
        p1->showMaximized();
        grupo(p1, "RadioGroup1")->botao(1)->click();
        const QString semClasse =
            traduzido("Nenhuma luva para um motor de %1 rpm: as luvas do catálogo têm classes de rotação de 960 a 3500 rpm, e "
                      "nenhuma serve a essa rotação")
                .replace(QStringLiteral("%1"), QStringLiteral("720"));
        QCOMPARE(p1->ComboBox1->toolTip(), semClasse);
        for (const char* fabricante : {"VULKAN NOR-MEX", "FALK"}) {
            escolhe(p1->ComboBox9, fabricante);
            QCOMPARE(p1->ComboBox1->count(), 0);
            QCOMPARE(teste::motivoInteiroNaTela(p1->ComboBox1), semClasse);
        }
        QVERIFY2(mensagens.isEmpty(), qPrintable(primeiraMensagem()));
        sessao().Idioma_Sistema = 0;
    }

    void tresIdiomasECabemNaTela_data() { teste::linhasIdioma(); }

    void tresIdiomasECabemNaTela()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        teste::Tela1366 tela;
        insereProposta();
        insereLinha(1);
        TfAcesPolpa1* p1 = abreNaLinha("1");
        grupo(p1, "RadioGroup1")->botao(1)->click();
        escolhe(p1->ComboBox9, "FALK");
        QCoreApplication::processEvents();
        const QString fora1 = teste::foraDaTela(p1, "escopo_polpa_1_" + sufixo);
        QVERIFY2(fora1.isEmpty(), qPrintable(fora1));
        botao(p1, "BitBtn2")->click();
        TfAcesPolpa2* p2 = pagina2();
        QCoreApplication::processEvents();
        const QString fora2 = teste::foraDaTela(p2, "escopo_polpa_2_" + sufixo);
        QVERIFY2(fora2.isEmpty(), qPrintable(fora2));

        // Values shown in the header are not captions.
        QStringList semLinha;
        const QStringList errados = teste::legendasErradas({p1, p2}, dicionario, idioma, semLinha,
                                                           {"lblCli", "lblTag", "lblQtd", "lblMod", "lblTam"});
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(errados.isEmpty(), qPrintable(errados.join(" | ")));
        for (const char* m : {"DataSheet da Proposta Inexistente!", "Este item não foi feito no Vortiga.", "TipoDataSheet não é Polpa.",
                              "Os dados não estam Gravados.", "Confirma Exclusão?", "Esta opção não está disponível no momento!"})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
        sessao().Idioma_Sistema = 0;
    }
};

QTEST_MAIN(TstEscopoPolpa)
#include "tst_escopo_polpa.moc"
