// The borehole data sheet as a user goes through it: from the main menu to the page, a proposal,
// its version and a line chosen, the line typed and saved, reopened and changed, handed over to the
// scope of supply with the sheet staying open, then deleted answering No and then Yes; in Portuguese
// and English, on both databases, the page fitting a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetSubmersas1.h"
#include "datasheets/Submersa.h"
#include "db/Sql.h"
#include "scope/AcesSubmersa1.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/GravaLendo.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDate>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::botao;
using teste::escolhe;

namespace {

const QString kNum = QStringLiteral("T6001");
const QString kModelo = QStringLiteral("TS-POCO");

QVariant coluna(const char* col, int linha = 1)
{
    return teste::colunaDaLinha(QLatin1String(col), kNum, QStringLiteral("1"), linha);
}

int linhas(const char* tabela)
{
    return teste::linhasDe(QLatin1String(tabela), kNum, QStringLiteral("1"));
}

} // namespace

class TstFolhaSubmersa : public QObject {
    Q_OBJECT
    teste::TesteFolha t{Familia::Submersa};
    std::unique_ptr<teste::BancoTeste>& banco = t.banco;
    teste::Mensagens& mensagens = t.mensagens;

    QString ultimas() const { return teste::textos(mensagens); }

    // The series of family "S" with its sizes and combination "AI", a liquid, and proposal T6001 in
    // two versions (the second with three items, line 2 horizontal).
    void preenche()
    {
        const QSqlDatabase d = banco->db();
        teste::insereSerie(d, kModelo, QStringLiteral("S"));
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, SENTIDO_ROTACAO) VALUES (?, '4P-10', 'H')", {kModelo});
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, SENTIDO_ROTACAO) VALUES (?, '4P-12', 'A')", {kModelo});
        teste::insereMateriais(d, kModelo, QStringLiteral("AI"),
                               {{"CORPO BOMBA", "FERRO FUNDIDO"}, {"ROTOR", "BRONZE"}, {"DIFUSOR", "NORYL"},
                                {"EIXO BOMBA", "AÇO INOX 420"}, {"BUCHA MANCAL", "BORRACHA"}, {"LUVA MANCAL", "AÇO INOX 304"},
                                {"CORPO DO MOTOR", "AÇO INOX"}, {"CAMISA ESTATOR", "AÇO INOX 316"}, {"EIXO MOTOR", "AÇO 1045"},
                                {"BUCHA M MOTOR", "GRAFITE"}, {"MANCAL AXIAL", "CARBETO"}});
        db::exec(d, "INSERT INTO LIQUIDO (COD_LIQUIDO, DESC_LIQUIDO_PORT, DENSIDADE) VALUES (9901, 'SALMOURA DE TESTE', 1.18)");
        for (const char* versao : {"0", "1"})
            teste::PropostaDeTeste{.numero = kNum, .versao = QLatin1String(versao), .cliente = QStringLiteral("Poços do Agreste")}
                .insere(d);
        teste::LinhaDeTeste{.numero = kNum, .versao = QStringLiteral("1"), .linha = 2}.insere(d);
    }

    TfDataSheetSubmersas1* pagina() const { return t.pagina<TfDataSheetSubmersas1>(0); }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init() { t.prepara(); }

    void cleanup()
    {
        teste::gravaMensagens(mensagens);
        t.encerra();
    }

    void daMenuAExclusao_data() { teste::linhasBancoEIdiomas({0, 2}); }
    void daMenuAExclusao()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        const teste::Tela1366 tela;

        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, banco->db(), idioma), QString());

        // The menu command opens the one page, the main window waiting.
        w.item(QStringLiteral("Submersa1"))->trigger();
        TfDataSheetSubmersas1* p = pagina();
        QVERIFY2(p && p->isVisible(), qPrintable(ultimas()));
        QVERIFY(!w.isEnabled());
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));

        // In the interface language, every caption as the dictionary has it.
        const teste::Dicionario dic = teste::dicionario(banco->db());
        const QStringList erradas = teste::legendasDaFolha({p}, dic, idioma,
                                                           {"lblPadrao_Unitario", "lblUnVazao", "lblUnAltura",
                                                            "lblUnNPSH_Requerido", "lblUnNPSH_Disponivel", "lblUnPotencia"});
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(" | ")));
        if (idioma == 2) {
            QCOMPARE(p->windowTitle(), dic.value(QStringLiteral("Folha de Dados - Submersas 1")).value(1));
            QCOMPARE(p->lblAltura->toolTip(),
                     dic.value(QStringLiteral("Nível Dinâmico + Desnível fora do Poço + Perdas de Carga em toda linha")).value(1));
        }

        // The proposal: its versions, the highest chosen; the items free or of the family.
        QVERIFY(p->cbNum_Proposta->findText(kNum) >= 0);
        escolhe(p->cbNum_Proposta, kNum);
        QCOMPARE(p->eVersao_Proposta->count(), 2);
        QCOMPARE(p->eVersao_Proposta->currentText(), QStringLiteral("1"));
        QCOMPARE(p->eNome_Fantasia->text(), QStringLiteral("Poços do Agreste"));
        QStringList itens;
        for (int i = 0; i < p->cbLinha_Proposta->count(); ++i)
            itens << p->cbLinha_Proposta->itemText(i);
        QCOMPARE(itens, (QStringList{"1", "3"}));

        // A new line typed.
        escolhe(p->cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(p->eCompr_Tot_Grupo->text(), QStringLiteral("0"));
        QTest::keyClicks(p->eTag, QStringLiteral("bp-1"));
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1"));
        p->eQtd_Bombas->setText(QStringLiteral("2"));
        escolhe(p->cbModelo, kModelo);
        QCOMPARE(p->cbTamanho->count(), 2);
        escolhe(p->cbTamanho, QStringLiteral("4P-12"));
        p->cbLiquido_Bombear->setEditText(QStringLiteral("SALMOURA DE TESTE"));
        // Numbers shown and typed in the interface language's format.
        const auto n = [idioma](const char* portugues) {
            QString t = QString::fromUtf8(portugues);
            return idioma == 2 ? t.replace(QLatin1Char(','), QLatin1Char('.')) : t;
        };
        QCOMPARE(p->ePeso_Especifico->text(), n("1,18"));
        p->eVazao_Nominal->setText(n("42,5"));
        p->eAltura_Manometrica_Total->setText(QStringLiteral("118"));
        p->eNPSH_Disponivel->setText(QStringLiteral("9"));
        p->eDiam_Rotor_Projeto->setText(QStringLiteral("98"));
        p->eFrequencia->setText(QStringLiteral("60"));
        escolhe(p->cbComb_Matls, QStringLiteral("AI"));
        QCOMPARE(p->findChild<QLineEdit*>("eMatl_Rotor_Bomba_Subsa")->text(), QStringLiteral("BRONZE"));
        QCOMPARE(p->findChild<QLineEdit*>("eMatl_Mancal_Axial_Motor_Subsa")->text(), QStringLiteral("CARBETO"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        const QString fora = teste::foraDaTela(p, QStringLiteral("folha_submersa_%1").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // "&Gravar e Voltar": saved, the page cleared, the proposal and item kept.
        botao(p, "btnGravareVoltar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(coluna("TAG").toString(), QStringLiteral("BP-1"));
        QCOMPARE(coluna("SENTIDO_ROTACAO").toString(), QStringLiteral("A"));
        QCOMPARE(coluna("TIPO_SELECAO").toString(), QStringLiteral("M"));
        QVERIFY(p->eTag->text().isEmpty());
        QCOMPARE(p->cbNum_Proposta->currentText(), kNum);

        // Reopened: the values come back; changed and handed over to the scope of supply.
        escolhe(p->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1"));
        QCOMPARE(p->cbTamanho->currentText(), QStringLiteral("4P-12"));
        QCOMPARE(p->findChild<QLineEdit*>("eMatl_Difusor_Subsa")->text(), QStringLiteral("NORYL"));
        QCOMPARE(p->eVazao_Nominal->text(), n("42,5"));
        p->eTag->setText(QStringLiteral("BP-1A"));
        escolhe(p->cbTamanho, QStringLiteral("4P-10"));
        botao(p, "btnGravareAcessorios")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(linhas("LINHA_PROPOSTA"), 2);
        QCOMPARE(linhas("SUBMERSA"), 1);
        QCOMPARE(coluna("TAG").toString(), QStringLiteral("BP-1A"));
        QCOMPARE(coluna("SENTIDO_ROTACAO").toString(), QStringLiteral("H"));
        escopo::ConjuntoEscopo* escopo = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Submersa);
        QVERIFY(escopo);
        auto* aces = qobject_cast<escopo::TfAcesSubmersa1*>(escopo->pagina1.data());
        QVERIFY(aces && aces->isVisible());
        QCOMPARE(aces->numero(), kNum);
        QCOMPARE(aces->versao(), QStringLiteral("1"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("1"));
        // The sheet stays open with its values.
        QCOMPARE(pagina(), p);
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1A"));
        teste::liberaEscopo();
        QVERIFY(pagina());
        QVERIFY(!w.isEnabled());

        // The sheet's own next save, from what its save left: through.
        p->eTag->setText(QStringLiteral("BP-1B"));
        botao(p, "btnGravareVoltar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(coluna("TAG").toString(), QStringLiteral("BP-1B"));

        // Another workstation changes the tag after the sheet read the line: the sheet's change of the
        // tag is refused, what the user typed stays on the page, the other's tag stays stored.
        escolhe(p->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1B"));
        {
            const ChaveLinha k{kNum, QStringLiteral("1"), 1, QStringLiteral("S")};
            submersa::Valores outra = submersa::carrega(banco->db(), teste::kAdministrador, k).valores;
            outra.tag = QStringLiteral("OUTRA-1");
            teste::gravaLendo(banco->db(), teste::kAdministrador, outra);
        }
        p->eTag->setText(QStringLiteral("BP-1C"));
        botao(p, "btnGravareVoltar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(coluna("TAG").toString(), QStringLiteral("OUTRA-1"));
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1C"));
        mensagens.clear();
        // Chosen again: the stored tag, and the sheet saves again.
        escolhe(p->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(p->eTag->text(), QStringLiteral("OUTRA-1"));
        p->eTag->setText(QStringLiteral("BP-1A"));
        botao(p, "btnGravareAcessorios")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(coluna("TAG").toString(), QStringLiteral("BP-1A"));
        teste::liberaEscopo();

        // "&Excluir" answered No: nothing changes.
        {
            teste::RespondeNao nao(mensagens);
            botao(p, "bbtnExcluir")->click();
        }
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(linhas("SUBMERSA"), 1);
        QCOMPARE(p->eTag->text(), QStringLiteral("BP-1A"));

        // And Yes: the line is gone from its tables, the page cleared, the proposal kept.
        mensagens.clear();
        botao(p, "bbtnExcluir")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(linhas("SUBMERSA"), 0);
        QCOMPARE(linhas("LINHA_PROPOSTA"), 1);
        QVERIFY(p->eTag->text().isEmpty());
        QCOMPARE(p->cbNum_Proposta->currentText(), kNum);
        QCOMPARE(p->cbLinha_Proposta->currentText(), QStringLiteral("1"));

        // "&Sair": the page released, the main window usable.
        botao(p, "btnSair")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pagina());
        QVERIFY(w.isEnabled());
    }

    // A stored line with texts longer than the fields and numbers with many decimals, opened and
    // saved with "&Gravar e Voltar" without typing: every row of the sheet's tables stays, the
    // figures the selection works out shown as the printed sheet shows them.
    void gravarSemDigitarNaoMudaNada_data() { teste::linhasBanco(); }
    void gravarSemDigitarNaoMudaNada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        const QSqlDatabase d = banco->db();
        const QString ver = QStringLiteral("1");
        submersa::Valores v;
        v.numero = kNum;
        v.versao = ver;
        v.item = 1;
        v.qtd = QStringLiteral("1");
        v.modelo = kModelo;
        v.tamanho = QStringLiteral("4P-10");
        v.vazao = QStringLiteral("12");
        v.altura = QStringLiteral("140");
        v.npshDisponivel = QStringLiteral("9");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("AI");
        teste::gravaLendo(d, teste::kAdministrador, v);
        const std::pair<const char*, QVariant> linhaGuardada[] = {
            {"TAG", QStringLiteral("POCO PROFUNDO FAZENDA B. VISTA")}, {"RENDIMENTO_NOMINAL", 21.157089},
            {"POTENCIA_ABSORVIDA_NOMINAL", 9.87654},                   {"NPSH_REQUERIDO", 9.0816624},
            {"DATA_LINHA", QDate(2024, 3, 5)}};
        for (const auto& [c, valor] : linhaGuardada)
            teste::guarda(d, "LINHA_PROPOSTA", c, valor, kNum, ver, 1);
        teste::guarda(d, "SUBMERSA", "MATL_CORPO_BOMBA_SUBSA", QStringLiteral("ACO INOX AISI 304 FUNDIDO"), kNum, ver, 1);
        teste::guarda(d, "SUBMERSA", "COMPR_TOT_GRUPO_SUBSA", 2345.678, kNum, ver, 1);
        // Every text of the line at its column's full width (the liquid of 60 where the field takes 30).
        teste::guardaTextosNaLargura(d, {"LINHA_PROPOSTA", "SUBMERSA"}, kNum, ver, 1);
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "SUBMERSA"};
        const QStringList antes = teste::fotografa(d, kNum, ver, tabelas);

        QWidget principal;
        QVERIFY(abreFolhas(Familia::Submersa, &principal));
        TfDataSheetSubmersas1* p = pagina();
        QVERIFY(p);
        escolhe(p->cbNum_Proposta, kNum);
        escolhe(p->cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(p->eTag->text(), teste::textoNaLargura("TAG", 30));
        QCOMPARE(p->cbLiquido_Bombear->currentText(), teste::textoNaLargura("LIQUIDO_BOMBEAR", 60));
        // The figures the selection works out show with the decimals the printed sheet gives them.
        QCOMPARE(p->eNPSH_Requerido->text(), QStringLiteral("9,08"));
        QCOMPARE(p->eRendimento_Nominal->text(), QStringLiteral("21,16"));
        QCOMPARE(p->ePotencia_Absorvida_Nominal->text(), QStringLiteral("9,88"));
        botao(p, "btnGravareVoltar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(teste::fotografa(d, kNum, ver, tabelas), antes);
    }

    // Refusals: a horizontal line is refused at load, a save without its mandatory fields says which.
    void recusas()
    {
        banco = std::make_unique<teste::BancoTeste>();
        preenche();
        teste::LinhaDeTeste{.numero = kNum, .versao = QStringLiteral("1"), .linha = 5}.insere(banco->db());
        QWidget principal;
        QVERIFY(abreFolhas(Familia::Submersa, &principal));
        TfDataSheetSubmersas1* p = pagina();
        QVERIFY(p);
        escolhe(p->cbNum_Proposta, kNum);
        QVERIFY(p->cbLinha_Proposta->findText(QStringLiteral("5")) < 0);
        p->escolheLinha(5);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("TipoDataSheet não é Submersa."));
        QCOMPARE(p->cbLinha_Proposta->currentIndex(), -1);

        mensagens.clear();
        escolhe(p->cbLinha_Proposta, QStringLiteral("3"));
        p->eQtd_Bombas->setText(QStringLiteral("1"));
        botao(p, "btnGravareVoltar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("Modelo da Bomba obrigatório."));
        QCOMPARE(linhas("LINHA_PROPOSTA"), 2); // lines 2 and 5 only

        // An alternative without its reference line.
        mensagens.clear();
        escolhe(p->cbModelo, kModelo);
        escolhe(p->cbTamanho, QStringLiteral("4P-10"));
        p->eVazao_Nominal->setText(QStringLiteral("10"));
        p->eAltura_Manometrica_Total->setText(QStringLiteral("20"));
        p->eNPSH_Disponivel->setText(QStringLiteral("5"));
        p->RadioGroup1->setItemIndex(1);
        QVERIFY(p->Panel4->isVisibleTo(p));
        p->eLinha_Ref_Altern->clear();
        p->BitBtn2Click();
        QVERIFY(p->Panel4->isVisibleTo(p));
        botao(p, "btnGravareVoltar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("Linha de Referência obrigatória."));
        QCOMPARE(linhas("LINHA_PROPOSTA"), 2);
        // With it, saved as an alternative of line 1.
        mensagens.clear();
        p->eLinha_Ref_Altern->setText(QStringLiteral("1"));
        p->BitBtn2Click();
        QVERIFY(!p->Panel4->isVisibleTo(p));
        botao(p, "btnGravareVoltar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(coluna("TIPO_LINHA_PROPOSTA", 3).toString(), QStringLiteral("A"));
        QCOMPARE(coluna("LINHA_REF_ALTERN", 3).toInt(), 1);
        QCOMPARE(coluna("COMB_MATLS", 3).toString(), QStringLiteral("XX"));
    }
};

QTEST_MAIN(TstFolhaSubmersa)
#include "tst_folha_submersa.moc"
