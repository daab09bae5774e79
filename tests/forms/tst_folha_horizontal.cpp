// The horizontal data sheet as a user goes through it: from the main menu's command, a proposal and
// a new line chosen, the line typed page by page (the key filters at work, the catalogue data of
// the size shown), saved, opened again and changed, handed over to the scope of supply on the saved
// proposal, and deleted answering No and then Yes; the pages in Portuguese and English on a
// 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/DataSheetHoriz2.h"
#include "datasheets/DataSheetHoriz3.h"
#include "db/Sql.h"
#include "scope/AcesHoriz1.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::escolhe;

namespace {

const QString kNum = QStringLiteral("409FH00002");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("TH-FOLHA");
const QString kTamanho = QStringLiteral("32-160");

// What the sheet needs of the catalogue and a registered proposal with three items in two versions.
void preenche(const QSqlDatabase& b)
{
    teste::insereSerie(b, kModelo, QStringLiteral("H"));
    db::exec(b,
             "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, GD2, FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_NORMA_CON, "
             "FLANGE_DESCARGA_DN2, NUM_ESTAGIOS_CON, CARCACA_TIPO, CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, "
             "ROTOR_MONTAGEM, ROTOR_FLUXO_CON, DIAM_ROTOR_INTERNO_MAX, DIAM_ROTOR_EXTERNO_MAX, MANCAIS_TIPO, "
             "MANCAIS_LUBRIFICACAO, COPO_DE_RESSUPRIMENTO, CONEXAO_AUX_RESPIRO, CONEXAO_AUX_DRENO, SENTIDO_ROTACAO) "
             "VALUES (?, ?, 0.125, '50', 'DIN', '32', 1, 'BIPARTIDA AXIALMENTE', 'EM PÉS', 'FECHADO', 'SIMPLES', "
             "'EM BALANÇO', 'RADIAL', '120', '169', 'ROLAMENTOS', 'ÓLEO', 'S', 'S', 'N', 'A')",
             {kModelo, kTamanho});
    teste::insereMateriais(b, kModelo, QStringLiteral("AI"),
                           {{"CORPO", "FERRO FUNDIDO"}, {"ROTOR", "BRONZE"}, {"EIXO", "AÇO 1045"}, {"LUVA", "AÇO INOX"}});
    for (const QString& versao : {QStringLiteral("0"), QStringLiteral("1")})
        teste::PropostaDeTeste{.numero = kNum, .versao = versao}.insere(b);
}

int linhas(const QString& versao, int linha)
{
    return teste::linhasDe(QStringLiteral("LINHA_PROPOSTA"), kNum, versao, linha);
}

QString coluna(const char* nome, const QString& versao = QStringLiteral("1"))
{
    return teste::colunaDaLinha(QLatin1String(nome), kNum, versao, 1).toString();
}

} // namespace

class TstFolhaHorizontal : public QObject {
    Q_OBJECT
    teste::TesteFolha t{Familia::Horizontal};
    std::unique_ptr<teste::BancoTeste>& banco = t.banco;
    teste::Mensagens& mensagens = t.mensagens;
    bool& respostaConfirmacao = t.resposta;

    ConjuntoFolhas* conjunto() const { return t.conjunto(); }
    TfDataSheetHoriz1* p1() const { return t.pagina<TfDataSheetHoriz1>(0); }
    TfDataSheetHoriz2* p2() const { return t.pagina<TfDataSheetHoriz2>(1); }
    TfDataSheetHoriz3* p3() const { return t.pagina<TfDataSheetHoriz3>(2); }

    // The sheet opened by the main menu's command, the proposal and line chosen.
    void abreNaLinha(app::TTela_Inicio& w, const QString& linha)
    {
        w.item(QStringLiteral("Horizontal1"))->trigger();
        QVERIFY(p1() && p1()->isVisible());
        QVERIFY(!w.isEnabled());
        escolhe(p1()->cbNum_Proposta, kNum);
        // The highest version is the default.
        QCOMPARE(p1()->eVersao_Proposta->currentText(), QStringLiteral("1"));
        QCOMPARE(p1()->eVersao_Proposta->count(), 2);
        QCOMPARE(p1()->eNome_Fantasia->text(), QStringLiteral("Águas do Norte"));
        QCOMPARE(p1()->cbLinha_Proposta->count(), 3);
        QVERIFY(!p1()->cbLinha_Proposta->isEditable());
        escolhe(p1()->cbLinha_Proposta, linha);
    }

private slots:
    void initTestCase() { t.inicia(); }
    void init() { t.prepara(); }
    void cleanup() { t.encerra(); }

    void linhaDigitadaGravadaAlteradaEExcluida_data() { teste::linhasBancoEIdiomas({0, 2}); }
    void linhaDigitadaGravadaAlteradaEExcluida()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche(banco->db());
        const teste::Tela1366 tela;
        const QString sufixo = teste::kSufixosIdioma.value(idioma);

        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, banco->db(), idioma), QString());

        abreNaLinha(w, QStringLiteral("1"));
        TfDataSheetHoriz1* a = p1();
        QVERIFY(a->eTag->text().isEmpty());
        QCOMPARE(a->rgTipo_Linha_Proposta->itemIndex(), 0);

        // Page 1 typed as a user does: the key filters shape the numbers.
        QTest::keyClicks(a->eTag, QStringLiteral("p-101"));
        QCOMPARE(a->eTag->text(), QStringLiteral("P-101"));
        QTest::keyClicks(a->eQtd_Bombas, QStringLiteral("2a"));
        QCOMPARE(a->eQtd_Bombas->text(), QStringLiteral("2"));
        escolhe(a->cbModelo, kModelo);
        escolhe(a->cbTamanho, kTamanho);
        QCOMPARE(a->eGd2->text(), QStringLiteral("0,125"));
        QTest::keyClicks(a->ePeso_Especifico, QStringLiteral("1234"));
        QCOMPARE(a->ePeso_Especifico->text(), QStringLiteral("12,34"));
        QTest::keyClicks(a->eVazao_Nominal, QStringLiteral("12,5"));
        QTest::keyClicks(a->eAltura_Manometrica_Total, QStringLiteral("30"));
        QTest::keyClicks(a->ePressao_Succao, QStringLiteral("-0,5"));
        QTest::keyClicks(a->ePressao_Descarga, QStringLiteral("12345"));
        QCOMPARE(a->ePressao_Descarga->text(), QStringLiteral("123,4"));
        QCOMPARE(a->ePressao_Diferencial->text(), QStringLiteral("123,9"));
        QTest::keyClicks(a->eNpsh_Disponivel, QStringLiteral("8,5"));
        QTest::keyClicks(a->eRotacao_Nominal, QStringLiteral("3500"));
        QTest::keyClicks(a->Edit1, QStringLiteral("60"));
        QCOMPARE(teste::foraDaTela(a, QStringLiteral("folha_horizontal_1_") + sufixo), QString());

        // Page 2: the catalogue data of the size.
        a->bbtnProxima->click();
        TfDataSheetHoriz2* b = p2();
        QVERIFY(b->isVisible() && !a->isVisible());
        ui::Traduz_Form(b);
        QCOMPARE(b->cabecalho.numero->text(), kNum);
        QCOMPARE(b->cabecalho.tag->text(), QStringLiteral("P-101"));
        QCOMPARE(b->eFlange_Succao_Diam_Hor->text(), QStringLiteral("50"));
        QCOMPARE(b->rgCarcaca_Montagem->itemIndex(), 1);
        QCOMPARE(b->rgMancais_Lubrificacao->itemIndex(), 0);
        QTest::keyClicks(b->eRotor_Dia_Proj_Int_Hor, QStringLiteral("1525"));
        QCOMPARE(b->eRotor_Dia_Proj_Int_Hor->text(), QStringLiteral("152,5"));
        QCOMPARE(teste::foraDaTela(b, QStringLiteral("folha_horizontal_2_") + sufixo), QString());

        // Page 3: the combination fills the materials; the save goes back to page 1, cleared.
        b->bbtnProxima->click();
        TfDataSheetHoriz3* c = p3();
        QVERIFY(c->isVisible());
        ui::Traduz_Form(c);
        QVERIFY(c->cbxConexao_Aux_Respiro->isChecked());
        QCOMPARE(c->rgSentido_Rotacao->itemIndex(), 1);
        escolhe(c->cbComb_Matls, QStringLiteral("AI"));
        QCOMPARE(c->eMatl_Corpo_Hor->text(), QStringLiteral("FERRO FUNDIDO"));
        QCOMPARE(c->eMatl_Luva_Protetora_Eixo_Hor->text(), QStringLiteral("AÇO INOX"));
        c->cbxResf_Cx_Gax_Hor->setChecked(true);
        QCOMPARE(teste::foraDaTela(c, QStringLiteral("folha_horizontal_3_") + sufixo), QString());

        // The captions read as the dictionary says.
        QCOMPARE(teste::legendasDaFolha({a, b, c}, teste::dicionario(banco->db()), idioma, {QStringLiteral("lblPadrao_Unitario")},
                                        {"?", "C", "rpm", "%", "mm", "l/s"}),
                 QStringList());
        ui::Traduz_Form(c);

        c->bbtnGravar->click();
        QVERIFY2(!mensagens.size() || mensagens.last().first != ui::TipoMensagem::Erro, qPrintable(teste::textos(mensagens)));
        QVERIFY(a->isVisible() && !c->isVisible());
        QVERIFY(a->eTag->text().isEmpty());
        QCOMPARE(linhas(QStringLiteral("1"), 1), 1);
        QCOMPARE(linhas(QStringLiteral("0"), 1), 0); // the chosen version, not the first
        QCOMPARE(coluna("TAG"), QStringLiteral("P-101"));
        QCOMPARE(coluna("SENTIDO_ROTACAO"), QStringLiteral("A"));

        // Opened again: the values come back; changed and handed to the scope of supply.
        escolhe(a->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(a->eTag->text(), QStringLiteral("P-101"));
        QCOMPARE(a->ePeso_Especifico->text(), QStringLiteral("12,34"));
        QCOMPARE(a->ePressao_Descarga->text(), QStringLiteral("123,4"));
        QCOMPARE(b->eRotor_Dia_Proj_Int_Hor->text(), QStringLiteral("152,5"));
        QCOMPARE(c->cbComb_Matls->currentText(), QStringLiteral("AI"));
        QVERIFY(c->cbxResf_Cx_Gax_Hor->isChecked());
        a->eTag->clear();
        QTest::keyClicks(a->eTag, QStringLiteral("P-102"));
        a->bbtnProxima->click();
        b->bbtnProxima->click();
        c->rgSentido_Rotacao->setItemIndex(0);
        c->BitBtn1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QCOMPARE(coluna("TAG"), QStringLiteral("P-102"));
        QCOMPARE(coluna("SENTIDO_ROTACAO"), QStringLiteral("H"));
        escopo::ConjuntoEscopo* esc = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
        QVERIFY(esc);
        auto* aces = qobject_cast<escopo::TfAcesHoriz1*>(esc->pagina1.data());
        QVERIFY(aces && aces->isVisible());
        QCOMPARE(aces->cbNum_Proposta->currentText(), kNum);
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("1"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QStringLiteral("1"));
        QVERIFY(!w.isEnabled());
        teste::liberaEscopo();
        QVERIFY(w.isEnabled());

        // Deleted: "No" changes nothing and keeps the page; "Yes" deletes the line.
        abreNaLinha(w, QStringLiteral("1"));
        QCOMPARE(p1()->eTag->text(), QStringLiteral("P-102"));
        p1()->bbtnProxima->click();
        p2()->bbtnProxima->click();
        respostaConfirmacao = false;
        mensagens.clear();
        p3()->bbtnExcluir->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(linhas(QStringLiteral("1"), 1), 1);
        QVERIFY(p3()->isVisible());
        QCOMPARE(p1()->eTag->text(), QStringLiteral("P-102"));
        respostaConfirmacao = true;
        p3()->bbtnExcluir->click();
        QCOMPARE(linhas(QStringLiteral("1"), 1), 0);
        QCOMPARE(teste::conta(db::database(), "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        QVERIFY(p1()->isVisible());
        QVERIFY(p1()->eTag->text().isEmpty());

        // "&Sair" releases the sheet and enables the main window.
        p1()->bbtnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(w.isEnabled());
    }

    // A mandatory field left empty: its message and the cursor in it, on its page; nothing written.
    void obrigatorioLevaAoCampo()
    {
        banco = std::make_unique<teste::BancoTeste>();
        preenche(banco->db());
        QWidget principal;
        QVERIFY(abreFolhas(Familia::Horizontal, &principal));
        escolhe(p1()->cbNum_Proposta, kNum);
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("2"));
        escolhe(p1()->cbModelo, kModelo);
        escolhe(p1()->cbTamanho, kTamanho);
        p1()->eQtd_Bombas->setText(QStringLiteral("1"));
        p1()->eVazao_Nominal->setText(QStringLiteral("10"));
        p1()->bbtnProxima->click();
        p2()->bbtnProxima->click();
        mensagens.clear();
        p3()->bbtnGravar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("Altura Manométrica Total obrigatória."));
        QVERIFY(p1()->isVisible());
        QCOMPARE(linhas(QStringLiteral("1"), 2), 0);
        // "Voltar" warns and keeps what was typed.
        p1()->bbtnProxima->click();
        mensagens.clear();
        p2()->bbtnVoltar->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("Os dados não foram Gravados."));
        QCOMPARE(p1()->eVazao_Nominal->text(), QStringLiteral("10"));
    }
};

QTEST_MAIN(TstFolhaHorizontal)
#include "tst_folha_horizontal.moc"
