// The horizontal data sheet as a user goes through it: from the main menu's command, a proposal and
// a new line chosen, the line typed page by page (numbers in the interface language's format, kept
// as typed, the catalogue data of the size shown), saved, opened again and changed, handed over to the scope of supply on the saved
// proposal, and deleted answering No and then Yes; the pages in Portuguese and English on a
// 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/DataSheetHoriz2.h"
#include "datasheets/DataSheetHoriz3.h"
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"
#include "ui/CampoNumero.h"
#include "db/Sql.h"
#include "scope/AcesHoriz1.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/Preenche.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAbstractSpinBox>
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

// Text fields of the pages besides the common ones (by objectName).
const QStringList kTextosDasFolhas{
    // The vertical nozzles' standard, pressure class and position.
    QStringLiteral("Edit40"), QStringLiteral("Edit41"), QStringLiteral("Edit42"), QStringLiteral("Edit43"),
    QStringLiteral("Edit44"), QStringLiteral("Edit45"),
    // The borehole set's threaded outlet ("3\"", "1 1/2\"").
    QStringLiteral("eDiam_Boca_Rosqueada"),
    // The slurry sheet: the unit standard, currency and viscosity unit lists, the sieve labels, the
    // duty cycle, the service, the sealing, seal and lubrication lists and the materials.
    QStringLiteral("cbNome_Padrao_Unitario"), QStringLiteral("cbMoeda"), QStringLiteral("cbViscosidade_Unidade"),
    QStringLiteral("eLb_Ret_Malha_20"), QStringLiteral("eLb_Ret_Malha_35"), QStringLiteral("eLb_Ret_Malha_48"),
    QStringLiteral("eLb_Ret_Malha_100"), QStringLiteral("eLb_Ret_Malha_200"), QStringLiteral("eLb_Ret_Malha_M200"),
    QStringLiteral("eCiclo_Trab"), QStringLiteral("cbServico"), QStringLiteral("cbTipo_Vedacao"), QStringLiteral("cbTipo_Selo"),
    QStringLiteral("cbMancais_Lubrificacao"), QStringLiteral("eCarcaca"), QStringLiteral("eEixo"), QStringLiteral("eRevestimento"),
    QStringLiteral("eRotor"), QStringLiteral("ePedestal"), QStringLiteral("eLuva"), QStringLiteral("eBase"),
    QStringLiteral("eGaxetas"),
};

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
    // A stored line holding texts longer than the fields let one type and numbers with more decimals
    // than they show, opened and saved with "&Gravar e Voltar" without typing: every row of the
    // sheet's tables stays as it was; a new line of a series shows the catalogue's nozzle position whole.
    void gravarSemDigitarNaoMudaNada_data() { teste::linhasBancoEIdiomas({0}); }
    void gravarSemDigitarNaoMudaNada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase b = banco->db();
        preenche(b);
        db::exec(b, "UPDATE CONSTRUTIVOS SET FLANGE_SUCCAO_POSICAO_CON = 'Horiz. a Direita' WHERE MODELO = ?", {kModelo});
        const QString ver = QStringLiteral("1");
        horizontal::Valores v;
        v.numero = kNum;
        v.versao = ver;
        v.linha = QStringLiteral("1");
        v.tag = QStringLiteral("P-1");
        v.qtdBombas = QStringLiteral("2");
        v.modelo = kModelo;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("120,5");
        v.altura = QStringLiteral("45,5");
        v.npshDisponivel = QStringLiteral("8");
        v.rotacao = QStringLiteral("1750");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("AI");
        horizontal::grava(b, teste::kAdministrador, v,
                          horizontal::carrega(b, teste::kAdministrador, ChaveLinha{v.numero, v.versao, 1, QStringLiteral("H")}));
        const std::pair<const char*, const char*> textos[] = {
            {"TAG", "TAG DE CAMPO 0042-A/B"}, {"SERVICO", "CAPTACAO DE AGUA BRUTA DO RIO"}, {"VISCOSIDADE_UNIDADE", "SSU"}};
        for (const auto& [c, valor] : textos)
            teste::guarda(b, "LINHA_PROPOSTA", c, QString::fromUtf8(valor), kNum, ver, 1);
        const std::pair<const char*, double> numeros[] = {{"RENDIMENTO_NOMINAL", 71.8376}, {"POTENCIA_ABSORVIDA_NOMINAL", 123.4567},
                                                          {"NPSH_REQUERIDO", 4.581585316583696}, {"PRESSAO_SUCCAO", -1.2345},
                                                          {"VAZAO_MINIMA_CONTINUA", 30.366000000000003}, {"AMT_SHUTOFF", 62.294011955148804}};
        for (const auto& [c, valor] : numeros)
            teste::guarda(b, "LINHA_PROPOSTA", c, valor, kNum, ver, 1);
        const std::pair<const char*, QVariant> familia[] = {
            {"FLANGE_SUCCAO_DIAM_HOR", QStringLiteral("1 1/4\"")},
            {"FLANGE_SUCCAO_NORMA_HOR", QStringLiteral("NBR NM ISO 7-1")},
            {"FLANGE_SUCCAO_CLASSE_HOR", QStringLiteral("PN 16 / 150 LBS")},
            {"FLANGE_SUCCAO_POSICAO_HOR", QStringLiteral("Horiz. a Direita")},
            {"MATL_CORPO_HOR", QStringLiteral("ACO INOX ASTM A743 CF8M-XY")},
            {"ROTOR_DIA_PROJ_INT_HOR", 245.75},
            {"RESFRIAMENTO_CONSUMO_AGUA_HOR", 0.5}};
        for (const auto& [c, valor] : familia)
            teste::guarda(b, "HORIZONTAL", c, valor, kNum, ver, 1);
        db::exec(b, "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ?", {QDate(2024, 3, 5), kNum});
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL"};
        const QStringList antes = teste::fotografa(b, kNum, ver, tabelas);

        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, b, 0), QString());
        abreNaLinha(w, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->eTag->text(), QStringLiteral("TAG DE CAMPO 0042-A/B"));
        // The efficiency, the required NPSH and the shut-off head show as the printed sheet shows
        // them (71,8376 % as 71,84 %); saved untouched they keep every digit stored.
        QCOMPARE(p1()->eRendimento_Nominal->text(), QStringLiteral("71,84"));
        QCOMPARE(p1()->eNpsh_Requerido->text(), QStringLiteral("4,58"));
        QCOMPARE(p1()->eAmt_Shutoff->text(), QStringLiteral("62,3"));
        // The minimum flow the selection worked out, a flow with the one decimal of the rated flow
        // and of the printed sheet, never the binary noise of the stored double.
        QCOMPARE(p1()->eVazao_Minima_Continua->text(), QStringLiteral("30,4"));
        QCOMPARE(p1()->eVazao_Minima_Continua->toolTip(), p1()->eVazao_Nominal->toolTip());
        QCOMPARE(p2()->eFlange_Succao_Diam_Hor->text(), QStringLiteral("1 1/4\""));
        QCOMPARE(p2()->eFlange_Succao_Norma_Hor->text(), QStringLiteral("NBR NM ISO 7-1"));
        QCOMPARE(p2()->eFlange_Succao_Posicao_Hor->text(), QStringLiteral("Horiz. a Direita"));
        QCOMPARE(p3()->eMatl_Corpo_Hor->text(), QStringLiteral("ACO INOX ASTM A743 CF8M-XY"));
        QCOMPARE(p3()->eResfriamento_Consumo_Agua_Hor->text(), QStringLiteral("0,5"));
        teste::botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        const QStringList depois = teste::fotografa(b, kNum, ver, tabelas);
        QCOMPARE(depois, antes);

        // A value typed over the rounded one is what the save writes.
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(p1()->eNpsh_Requerido->text(), QStringLiteral("4,58"));
        p1()->eNpsh_Requerido->setText(QStringLiteral("4,6"));
        teste::botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(db::scalar(b, "SELECT NPSH_REQUERIDO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum})
                     .toDouble(),
                 4.6);
        QCOMPARE(db::scalar(b, "SELECT AMT_SHUTOFF FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum})
                     .toDouble(),
                 62.294011955148804);

        // A fraction typed in a whole-number field is kept as typed and refused by name at the save,
        // the cursor back in it; nothing is written.
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("1"));
        mensagens.clear();
        const QStringList antesDaRecusa = teste::fotografa(b, kNum, ver, tabelas);
        p3()->eResfriamento_Consumo_Agua_Hor->clear();
        QTest::keyClicks(p3()->eResfriamento_Consumo_Agua_Hor, QStringLiteral("1,5"));
        QCOMPARE(p3()->eResfriamento_Consumo_Agua_Hor->text(), QStringLiteral("1,5"));
        QVERIFY(mensagens.isEmpty());
        teste::botao(p3(), "bbtnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.first().second.contains(QStringLiteral("inteiros")), qPrintable(t.textos()));
        QVERIFY2(mensagens.first().second.contains(QStringLiteral("\"1,5\"")), qPrintable(t.textos()));
        QCOMPARE(p3()->focusWidget(), p3()->eResfriamento_Consumo_Agua_Hor);
        QCOMPARE(teste::fotografa(b, kNum, ver, tabelas), antesDaRecusa);

        // A new line of the series shows the catalogue's nozzle position whole.
        mensagens.clear();
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("2"));
        escolhe(p1()->cbModelo, kModelo);
        escolhe(p1()->cbTamanho, kTamanho);
        QCOMPARE(p2()->eFlange_Succao_Posicao_Hor->text(), QStringLiteral("Horiz. a Direita"));

        // Every text of the line at its column's full width: shown whole, saved back unchanged.
        teste::guardaTextosNaLargura(b, {"LINHA_PROPOSTA", "HORIZONTAL"}, kNum, ver, 1);
        const QStringList largos = teste::fotografa(b, kNum, ver, tabelas);
        mensagens.clear();
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->eTag->text(), teste::textoNaLargura("TAG", 30));
        QCOMPARE(p1()->cbLiquido_Bombear->currentText(), teste::textoNaLargura("LIQUIDO_BOMBEAR", 60));
        teste::botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(teste::fotografa(b, kNum, ver, tabelas), largos);
    }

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

        // Page 1 typed as a user does, numbers in the interface language's format (Portuguese
        // "1.200,5", English "1,200.5"): nothing typed is dropped.
        const auto n = [idioma](const char* portugues) {
            QString t = QString::fromUtf8(portugues);
            if (idioma == 2)
                for (QChar& c : t)
                    c = c == QLatin1Char(',') ? QLatin1Char('.') : c == QLatin1Char('.') ? QLatin1Char(',') : c;
            return t;
        };
        QTest::keyClicks(a->eTag, QStringLiteral("p-101"));
        QCOMPARE(a->eTag->text(), QStringLiteral("P-101"));
        QTest::keyClicks(a->eQtd_Bombas, QStringLiteral("2"));
        escolhe(a->cbModelo, kModelo);
        escolhe(a->cbTamanho, kTamanho);
        QCOMPARE(a->eGd2->text(), n("0,125"));
        QTest::keyClicks(a->ePeso_Especifico, n("1,045"));
        QCOMPARE(a->ePeso_Especifico->text(), n("1,045"));
        QTest::keyClicks(a->eVazao_Nominal, n("1.200,5"));
        QCOMPARE(a->eVazao_Nominal->text(), n("1.200,5"));
        QTest::keyClicks(a->eAltura_Manometrica_Total, n("68,2"));
        QTest::keyClicks(a->ePressao_Succao, n("-0,5"));
        QTest::keyClicks(a->ePressao_Descarga, n("123,4"));
        QCOMPARE(a->ePressao_Descarga->text(), n("123,4"));
        QCOMPARE(a->ePressao_Diferencial->text(), n("123,9"));
        QTest::keyClicks(a->eNpsh_Disponivel, n("1.200,5"));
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
        QTest::keyClicks(b->eRotor_Dia_Proj_Int_Hor, n("152,5"));
        QCOMPARE(b->eRotor_Dia_Proj_Int_Hor->text(), n("152,5"));
        QCOMPARE(teste::foraDaTela(b, QStringLiteral("folha_horizontal_2_") + sufixo), QString());

        // Page 3: the combination fills the materials; the save goes back to page 1, cleared.
        b->bbtnProxima->click();
        TfDataSheetHoriz3* c = p3();
        QVERIFY(c->isVisible());
        ui::Traduz_Form(c);
        QVERIFY(c->cbxConexao_Aux_Respiro->isChecked());
        QCOMPARE(c->rgSentido_Rotacao->itemIndex(), 1);
        escolhe(c->cbComb_Matls, QStringLiteral("AI"));
        // The materials shown in the interface's language, kept as the catalogue names them.
        QCOMPARE(ui::valorDoCampo(c->eMatl_Corpo_Hor), QStringLiteral("FERRO FUNDIDO"));
        QCOMPARE(ui::valorDoCampo(c->eMatl_Luva_Protetora_Eixo_Hor), QStringLiteral("AÇO INOX"));
        QCOMPARE(c->eMatl_Corpo_Hor->text(), ui::valorMostrado(QStringLiteral("FERRO FUNDIDO")));
        QCOMPARE(c->eMatl_Luva_Protetora_Eixo_Hor->text(), ui::valorMostrado(QStringLiteral("AÇO INOX")));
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
        // The numbers as typed, never a thousands separator read as a decimal mark.
        QCOMPARE(teste::colunaDaLinha(QStringLiteral("VAZAO_NOMINAL"), kNum, QStringLiteral("1"), 1).toDouble(), 1200.5);
        QCOMPARE(teste::colunaDaLinha(QStringLiteral("NPSH_DISPONIVEL"), kNum, QStringLiteral("1"), 1).toDouble(), 1200.5);
        QCOMPARE(teste::colunaDaLinha(QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), kNum, QStringLiteral("1"), 1).toDouble(), 68.2);
        QCOMPARE(teste::colunaDaLinha(QStringLiteral("PESO_ESPECIFICO"), kNum, QStringLiteral("1"), 1).toDouble(), 1.045);

        // Opened again: the values come back; changed and handed to the scope of supply.
        escolhe(a->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(a->eTag->text(), QStringLiteral("P-101"));
        QCOMPARE(a->ePeso_Especifico->text(), n("1,045"));
        QCOMPARE(a->eVazao_Nominal->text(), n("1200,5"));
        QCOMPARE(a->ePressao_Descarga->text(), n("123,4"));
        QCOMPARE(b->eRotor_Dia_Proj_Int_Hor->text(), n("152,5"));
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

    // "Próxima" of the first page before a line is chosen stays there and says what to choose first:
    // a role that reaches no proposal is told that (its list says it too), the administrator the
    // proposal, then the item; with the item chosen the second page shows.
    void proximaDizOQueEscolher_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void proximaDizOQueEscolher()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche(banco->db());
        if (consulta)
            teste::entraComo({QStringLiteral("consulta"), QStringLiteral("S"), QString()});
        QWidget principal;
        QVERIFY(abreFolhas(Familia::Horizontal, &principal));
        const QString cargo = QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
        QCOMPARE(p1()->cbNum_Proposta->toolTip(), consulta ? cargo : QString());
        p1()->bbtnProxima->click();
        QCOMPARE(t.textos(), consulta ? cargo : QStringLiteral("Escolha primeiro a proposta."));
        QVERIFY(p1()->isVisible());
        QVERIFY(!p2()->isVisible());
        if (consulta)
            return;
        mensagens.clear();
        escolhe(p1()->cbNum_Proposta, kNum);
        p1()->bbtnProxima->click();
        QCOMPARE(t.textos(), QStringLiteral("Escolha primeiro o item da proposta %1 versão 1.").arg(kNum));
        QVERIFY(!p2()->isVisible());
        mensagens.clear();
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("1"));
        p1()->bbtnProxima->click();
        QCOMPARE(t.textos(), QString());
        QVERIFY(p2()->isVisible());
    }

    // A stored figure wider than the field's hint (an NPSH of 400 m converted to 1312,34 ft) shows
    // whole; a text the field cannot read ("1e3", a thousands point out of place) is kept as typed
    // and refused at the save naming the field, the cursor back in it, and nothing is written.
    void numeroDigitadoRecusadoPeloNome()
    {
        banco = std::make_unique<teste::BancoTeste>();
        const QSqlDatabase b = banco->db();
        preenche(b);
        horizontal::Valores v;
        v.numero = kNum;
        v.versao = QStringLiteral("1");
        v.linha = QStringLiteral("1");
        v.qtdBombas = QStringLiteral("1");
        v.modelo = kModelo;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("440");
        v.altura = QStringLiteral("164");
        v.npshDisponivel = QStringLiteral("1312,34");
        v.combinacao = QStringLiteral("AI");
        horizontal::grava(b, teste::kAdministrador, v,
                          horizontal::carrega(b, teste::kAdministrador, ChaveLinha{v.numero, v.versao, 1, QStringLiteral("H")}));
        teste::guarda(b, "LINHA_PROPOSTA", "NPSH_REQUERIDO", 1312.34, kNum, QStringLiteral("1"), 1);
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL"};
        const QStringList antes = teste::fotografa(b, kNum, QStringLiteral("1"), tabelas);

        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, b, 0), QString());
        abreNaLinha(w, QStringLiteral("1"));
        QCOMPARE(p1()->eNpsh_Requerido->text(), QStringLiteral("1312,34"));
        QCOMPARE(p1()->eNpsh_Disponivel->text(), QStringLiteral("1312,34"));
        for (const char* texto : {"1e3", "1.5", "-3"}) {
            mensagens.clear();
            p1()->eNpsh_Disponivel->clear();
            QTest::keyClicks(p1()->eNpsh_Disponivel, QString::fromLatin1(texto));
            QCOMPARE(p1()->eNpsh_Disponivel->text(), QString::fromLatin1(texto));
            p1()->bbtnProxima->click();
            p2()->bbtnProxima->click();
            p3()->bbtnGravar->click();
            QCOMPARE(mensagens.size(), 1);
            QVERIFY2(mensagens.first().second.contains(QStringLiteral("NPSH disponível")), qPrintable(t.textos()));
            QVERIFY2(mensagens.first().second.contains(QLatin1String(texto)), qPrintable(t.textos()));
            QVERIFY(p1()->isVisible());
            QCOMPARE(p1()->focusWidget(), p1()->eNpsh_Disponivel);
            QCOMPARE(teste::fotografa(b, kNum, QStringLiteral("1"), tabelas), antes);
        }
    }

    // Every number field of every family's data sheet (the core's one list of each family) stands
    // on a page declared numeric with its caption and kind, its format hint as its tip: what is typed
    // stays whole (no key filter, no typing limit), "1.200,25" as "1,200.25".
    void camposNumericosDeCadaFolha()
    {
        banco = std::make_unique<teste::BancoTeste>();
        QWidget principal;
        struct Lista {
            Familia familia;
            std::vector<CampoNumero> campos;
        };
        const Lista listas[] = {
            {Familia::Horizontal, horizontal::numeros(horizontal::Valores{})},
            {Familia::Vertical, vertical::numeros(vertical::Valores{})},
            {Familia::Submersivel, submersivel::numeros(submersivel::Folha{})},
            {Familia::Submersa, submersa::numeros(submersa::Valores{})},
            {Familia::Polpa, polpa::numeros(polpa::Valores{})},
        };
        int campos = 0;
        for (const Lista& l : listas) {
            QVERIFY(abreFolhas(l.familia, &principal));
            ConjuntoFolhas* c = ConjuntoFolhas::atual(l.familia);
            QVERIFY(c);
            for (const CampoNumero& n : l.campos) {
                // A field another page has a namesake of is that page's ("page/name").
                const QString campo = QString::fromUtf8(n.campo);
                const QString pagina = campo.contains(QLatin1Char('/')) ? campo.section(QLatin1Char('/'), 0, 0) : QString();
                QLineEdit* e = nullptr;
                for (const QPointer<QWidget>& p : c->paginas) {
                    if (!p || (!pagina.isEmpty() && p->objectName() != pagina))
                        continue;
                    if (!e)
                        e = p->findChild<QLineEdit*>(nomeDoCampo(n.campo));
                    if (auto* lista = !e ? p->findChild<QComboBox*>(nomeDoCampo(n.campo)) : nullptr)
                        e = lista->lineEdit();
                }
                QVERIFY2(e, n.campo);
                QVERIFY2(ui::ehCampoNumero(e), n.campo);
                QCOMPARE(ui::declaracaoNumero(e)->rotulo, QString::fromUtf8(n.rotulo));
                // The form reads the field as the save's check does: the same kind.
                const numero::Campo k = ui::declaracaoNumero(e)->campo;
                QVERIFY2(k.sinal == n.tipo.sinal && k.casas == n.tipo.casas && k.obrigatorio == n.tipo.obrigatorio &&
                             k.minimo == n.tipo.minimo && k.maximo == n.tipo.maximo,
                         n.campo);
                // Its tip says what it takes, in the interface's language.
                if (n.dica)
                    QCOMPARE(e->toolTip(), ui::traduzida(dicaDoFormato(QLatin1String(n.dica))));
                for (const char* texto : {"1.200,25", "1,200.25", "-1e3"}) {
                    e->clear();
                    // Typed key by key (through any key filter), or inserted through the field's
                    // validator and typing limit where the field waits for a choice to enable it
                    // (or only shows a value of the line).
                    if (e->isEnabled() && !e->isReadOnly())
                        QTest::keyClicks(e, QLatin1String(texto));
                    else
                        e->insert(QLatin1String(texto));
                    QVERIFY2(e->text() == QLatin1String(texto), qPrintable(QLatin1String(n.campo) + QLatin1Char(' ') + e->text()));
                }
                ++campos;
            }
            teste::liberaFolha(l.familia);
        }
        QVERIFY(campos > 100);
    }

    // Every field of every family's pages that takes typing is a declared number field (of its
    // family's one list) or one of the text fields below; a number typed into each declared field
    // that takes typing on a line of the demo database is what the line shows when it is opened
    // again (type, save, reopen), page 3 of the submersible sheet included. A field added later is
    // found by itself: declared, it joins the round trip; undeclared, it fails until it is.
    void cadaNumeroDaFolhaGuardaOQueMostra_data() { teste::linhasBanco(); }
    void cadaNumeroDaFolhaGuardaOQueMostra()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        t.prepara();
        const QSqlDatabase b = banco->db();
        // The text fields of each family (objectNames): what may take typing undeclared.
        const QStringList textosComuns{
            QStringLiteral("eTag"), QStringLiteral("Edit17"), QStringLiteral("cbLiquido_Bombear"), QStringLiteral("eServico"),
            QStringLiteral("eViscosidade_Unidade"), QStringLiteral("cbComb_Matls"), QStringLiteral("cbTensao_Operacao"),
            QStringLiteral("eTipo_Partida")};
        const auto ehTexto = [&](const QLineEdit* e) {
            QString nome = e->objectName();
            if (auto* lista = qobject_cast<QComboBox*>(e->parentWidget()); lista && lista->lineEdit() == e)
                nome = lista->objectName();
            return textosComuns.contains(nome) || nome.startsWith(QLatin1String("eMatl_")) ||
                   nome.contains(QLatin1String("Norma")) || nome.contains(QLatin1String("Classe")) ||
                   nome.contains(QLatin1String("Posicao")) || nome.startsWith(QLatin1String("eVedacao")) ||
                   kTextosDasFolhas.contains(nome);
        };
        QStringList falhas;
        int guardados = 0;
        for (const Familia f : {Familia::Horizontal, Familia::Vertical, Familia::Submersivel, Familia::Submersa, Familia::Polpa}) {
            const QString nomeFamilia = letra(f);
            const auto linha = db::first(b,
                                         QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM "
                                                        "LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                                                        "P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA JOIN %1 F ON F.NUM_PROPOSTA = "
                                                        "L.NUM_PROPOSTA AND F.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND "
                                                        "F.LINHA_PROPOSTA = L.LINHA_PROPOSTA WHERE L.TIPO_DATASHEET = ? AND "
                                                        "P.STATUS = 'RE' AND L.TIPO_SELECAO <> 'F' AND L.NUM_PROPOSTA <> "
                                                        "'PROJETISTA' ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA")
                                             .arg(tabela(f)),
                                         {nomeFamilia});
            QVERIFY2(linha, qPrintable(nomeFamilia));
            const auto abre = [&](QWidget* principal) {
                const QString numero = linha->value(0).toString();
                const QString versao = linha->value(1).toString();
                const QString item = linha->value(2).toString();
                sessao().Num_Proposta_Atual = numero;
                sessao().Versao_Proposta_Atual = versao;
                sessao().Linha_Proposta_Atual = item;
                ConjuntoFolhas* c = abreFolhas(f, principal);
                // A sheet that does not open on the session's line is given it as the user gives it.
                QWidget* p1 = c ? c->pagina(0) : nullptr;
                const auto lista = [&](std::initializer_list<const char*> nomes) -> QComboBox* {
                    for (const char* n : nomes)
                        if (auto* l = p1 ? p1->findChild<QComboBox*>(QLatin1String(n)) : nullptr)
                            return l;
                    return nullptr;
                };
                if (QComboBox* l = lista({"cbNum_Proposta", "dblcbNum_Proposta", "DBLookupComboBox1"}); l && l->currentText() != numero)
                    escolhe(l, numero);
                if (QComboBox* l = lista({"eVersao_Proposta"}); l && l->currentText() != versao)
                    escolhe(l, versao);
                if (QComboBox* l = lista({"cbLinha_Proposta", "dblcbLinha_Proposta", "DBLookupComboBox2"})) {
                    int i = -1;
                    for (int k = 0; k < l->count() && i < 0; ++k)
                        if (l->itemText(k) == item || l->itemText(k).startsWith(item + QStringLiteral(" _")))
                            i = k;
                    if (i >= 0 && l->currentIndex() != i)
                        escolhe(l, i);
                }
                return c;
            };
            const auto campos = [](ConjuntoFolhas* c) {
                QList<QLineEdit*> l;
                for (const QPointer<QWidget>& p : c->paginas)
                    if (p)
                        for (QLineEdit* e : p->findChildren<QLineEdit*>())
                            if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                                l << e;
                return l;
            };
            const auto pagina = [](const QLineEdit* e) { return e->window(); };
            QMap<QString, QString> digitados; // page/objectName -> text typed
            {
                QWidget principal;
                ConjuntoFolhas* c = abre(&principal);
                QVERIFY2(c, qPrintable(nomeFamilia));
                int n = 10;
                for (QLineEdit* e : campos(c)) {
                    const QString nome = pagina(e)->objectName() + QLatin1Char('/') +
                                         (qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget()->objectName()
                                                                                     : e->objectName());
                    const bool digitavel = e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(pagina(e));
                    if (!ui::ehCampoNumero(e)) {
                        if (digitavel && !ehTexto(e))
                            falhas << nomeFamilia + QStringLiteral(": %1 takes typing and is no declared number").arg(nome);
                        continue;
                    }
                    if (!digitavel)
                        continue;
                    const QString texto = teste::digitaNumeroProprio(e, n);
                    QTest::keyClick(e, Qt::Key_Tab);
                    digitados.insert(nome, texto);
                }
                mensagens.clear();
                QPushButton* grava = nullptr;
                for (const QPointer<QWidget>& p : c->paginas)
                    if (p && !grava)
                        for (QPushButton* bt : p->findChildren<QPushButton*>())
                            if (bt->property("vortiga_pt").toString() == QLatin1String("&Gravar e Voltar") ||
                                bt->text() == QLatin1String("&Gravar e Voltar"))
                                grava = bt;
                QVERIFY2(grava, qPrintable(nomeFamilia));
                grava->click();
                for (const auto& m : mensagens)
                    if (m.first != ui::TipoMensagem::Informacao)
                        falhas << nomeFamilia + QStringLiteral(": the save said \"%1\"").arg(m.second);
                teste::liberaFolha(f);
            }
            QWidget principal;
            ConjuntoFolhas* c = abre(&principal);
            QVERIFY2(c, qPrintable(nomeFamilia));
            for (QLineEdit* e : campos(c)) {
                const QString nome = pagina(e)->objectName() + QLatin1Char('/') +
                                     (qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget()->objectName()
                                                                                 : e->objectName());
                if (!digitados.contains(nome))
                    continue;
                const numero::Leitura lido = ui::leituraNumero(e);
                const numero::Leitura typed = numero::le(digitados.value(nome), ui::declaracaoNumero(e)->campo);
                if (lido.valor != typed.valor)
                    falhas << nomeFamilia + QStringLiteral(": %1 typed \"%2\", shows \"%3\" when reopened")
                                                .arg(nome, digitados.value(nome), e->text());
                else
                    ++guardados;
            }
            teste::liberaFolha(f);
        }
        sessao() = Sessao{};
        teste::entraComo(teste::kAdministrador);
        for (const QString& f : falhas)
            qWarning().noquote() << f;
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY(guardados > 60);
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
