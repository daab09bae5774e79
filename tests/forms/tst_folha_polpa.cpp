// The slurry data sheet as a user goes through it: from the "&Folhas de Dados" menu to the first
// page, a proposal, version and line chosen, both pages typed, saved, reopened and changed, handed
// over to the scope forms on the saved proposal, and deleted answering No then Yes; the refusals;
// both pages in the three languages on a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetPolpa1.h"
#include "datasheets/DataSheetPolpa2.h"
#include "datasheets/Polpa.h"
#include "db/Sql.h"
#include "scope/AcesPolpa1.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Larguras.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDate>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::conta;
using teste::escolhe;

namespace {

// The queries filter on this number, most of them without a line, so they rely on the proposal
// having only the lines that the test itself stored.
const QString kNum = QStringLiteral("409SE00077");
const QString kSerie = QStringLiteral("TP-POLPA");
// Series and size together key the CONSTRUTIVOS row that preenche writes; choosing this pair on
// page 1 is what brings its defaults to page 2.
const QString kTamanho = QStringLiteral("100-400");

} // namespace

// The fixture t owns the database, the collected messages and the answer given to questions; the
// tests drive the real widgets and then check both what the pages show and what the tables hold.
// preenche must run before a sheet is opened, for the lists are filled from its rows. Messages
// pile up until cleared, so a test that expects one clears the list before the next step.
class TstFolhaPolpa : public QObject {
    Q_OBJECT
    teste::TesteFolha t{Familia::Polpa};
    // A reference into t, as are the two below, so assigning a new database here replaces the one
    // the fixture uses. Members are initialised in declaration order, hence t stands first.
    std::unique_ptr<teste::BancoTeste>& banco = t.banco;
    teste::Mensagens& mensagens = t.mensagens;
    bool& resposta = t.resposta; // the answer to every question

    // Looked up on each call and not kept, because the sheet is destroyed when it closes or hands
    // over to the scope forms; null then means that it is gone.
    ConjuntoFolhas* folha() const { return t.conjunto(); }
    TfDataSheetPolpa1* pagina1() const { return t.pagina<TfDataSheetPolpa1>(0); }
    TfDataSheetPolpa2* pagina2() const { return t.pagina<TfDataSheetPolpa2>(1); }

    // Writes the catalogue and the proposal but no line: the series, its size with flanges, rotor
    // and bearings, two material combinations, and a proposal of two items. Tests that need a
    // stored line add it afterwards.
    void preenche()
    {
        const QSqlDatabase d = banco->db();
        teste::insereSerie(d, kSerie, QStringLiteral("L"));
        // The values return as page 2 defaults in caminhoCompleto: suction flange "150m", rotor
        // "355" from DIAM_ROTOR_INTERNO_MIN, and lubrication "ÓLEO".
        db::exec(d,
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, FLANGE_SUCCAO_DN1, FLANGE_DESCARGA_DN2, FLANGE_SUCCAO_NORMA_CON, "
                 "FLANGE_DESCARGA_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, "
                 "FLANGE_DESCARGA_POSICAO_CON, ROTOR_TIPO_CON, DIAM_ROTOR_INTERNO_MIN, MANCAIS_LUBRIFICACAO) "
                 "VALUES (?, ?, '150m', '100m', 'ANSI', 'ANSI', '150#', '150#', 'HORIZONTAL', 'VERTICAL', 'FECHADO', '355', "
                 "'ÓLEO')",
                 {kSerie, kTamanho});
        // Two combinations, so that the list on page 2 has a count worth checking. Only A05 gets
        // part materials below; B12 serves where just some combination is needed.
        for (const char* comb : {"A05", "B12"})
            db::exec(d, "INSERT INTO COMB_MATERIAIS_DETALHE (MODELO, COD_LIQUIDO, COMB_MATL) VALUES (?, 1, ?)",
                     {kSerie, QLatin1String(comb)});
        teste::insereMateriais(d, kSerie, QStringLiteral("A05"),
                               {{"CARCAÇA", "FOFO"}, {"REVESTIMENTO", "BORRACHA"}, {"GAXETAS", "PTFE"}, {"BASE", "AÇO CARBONO"},
                                {"PEDESTAL", "FOFO N"}, {"EIXO", "AÇO 1045"}, {"ROTOR", "HI-CROMO"}, {"LUVA PROT. DO EIXO", "AISI 420"}});
        // Two items and no stored line make the line list read "1 _ " and "2 _ ", without a family
        // letter.
        teste::PropostaDeTeste{.numero = kNum, .cliente = QStringLiteral("MINERADORA SUL"), .itens = 2}.insere(d);
    }

    // The menu command of the main window `w` opens the first page.
    TfDataSheetPolpa1* abrePeloMenu(app::TTela_Inicio& w)
    {
        w.item("Polpa1")->trigger();
        TfDataSheetPolpa1* p1 = pagina1();
        // Stops the program at once, because the callers use the pointer without checking it.
        if (!p1)
            qFatal("no first page");
        return p1;
    }

    // The proposal and line chosen as the user does.
    void escolheLinha(TfDataSheetPolpa1* p1, const QString& item)
    {
        // The proposal comes first: choosing it fills the list from which the line is then taken.
        escolhe(p1->dblcbNum_Proposta, kNum);
        escolhe(p1->dblcbLinha_Proposta, item);
    }

    QString textos() const { return t.textos(); }

private slots:
    void initTestCase() { t.inicia(); }

    // Gives each test a default database. Tests with a backend column drop it and build their own
    // before anything is opened.
    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        t.prepara();
    }

    void cleanup() { t.encerra(); }

    // A stored line whose recommended motor is not its absorbed power, with texts longer than the
    // fields and numbers with many decimals, opened and saved with "&Gravar e Voltar" without
    // typing: every row of the sheet's tables stays, the motor included.
    void gravarSemDigitarNaoMudaNada_data() { teste::linhasBanco(); }
    // The line is saved once through the sheet's own module, then some columns are overwritten
    // directly with values that typing would not leave there. Photos of the three tables before
    // and after a save without typing must be equal, first with those values and then with texts
    // that fill their columns.
    void gravarSemDigitarNaoMudaNada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // Dropped before the new one is built; a plain assignment would construct the second
        // database while the first was still open.
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        const QSqlDatabase d = banco->db();
        const QString ver = QStringLiteral("0");
        // Figures are given as the fields hold them, as text with a decimal comma: "23,34".
        polpa::Valores v;
        v.numero = kNum;
        v.versao = ver;
        v.padraoUnitario = QStringLiteral("SI");
        v.moeda = QStringLiteral("R$");
        v.linha = 1;
        v.qtd = QStringLiteral("1");
        v.modelo = kSerie;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("250");
        v.altura = QStringLiteral("35");
        v.npshDisponivel = QStringLiteral("7");
        v.potenciaAbsorvida = QStringLiteral("23,34");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("A05");
        // The last argument is the line as loaded from the database just before, so the save works
        // from the stored state of that same line.
        polpa::grava(d, teste::kAdministrador, v, polpa::carregaLinha(d, teste::kAdministrador, v, v.linha));
        // The motor is 30 while the absorbed power is 23,34, so a save that worked the motor out
        // again would show. The efficiency has four decimals, which rounding to the field would
        // lose, and the fixed date would betray a save that stamps the current day.
        const std::pair<const char*, QVariant> linhaGuardada[] = {
            {"TAG", QStringLiteral("BOMBA DE POLPA MOINHO BOLAS 2")}, {"MOTOR_RECOMENDADO", 30.0},
            {"RENDIMENTO_NOMINAL", 58.7654},                          {"DATA_LINHA", QDate(2024, 3, 5)}};
        for (const auto& [c, valor] : linhaGuardada)
            teste::guarda(d, "LINHA_PROPOSTA", c, valor, kNum, ver, 1);
        const std::pair<const char*, QVariant> familia[] = {{"MATL_CARCACA", QStringLiteral("FERRO BRANCO ALTO CROMO 27%")},
                                                            {"CICLO_TRAB", QStringLiteral("CONTINUO 24H/DIA")},
                                                            {"D50", 0.1234}};
        for (const auto& [c, valor] : familia)
            teste::guarda(d, "POLPA", c, valor, kNum, ver, 1);
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "POLPA"};
        // Taken after the direct writes, so that it holds them, and before the window opens, so
        // that anything the forms write shows as a difference.
        const QStringList antes = teste::fotografa(d, kNum, ver, tabelas);

        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        TfDataSheetPolpa1* p1 = abrePeloMenu(w);
        escolheLinha(p1, QStringLiteral("1 _ L"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        // The button is pressed while page 1 is still the one shown. Choosing the line must
        // therefore have filled page 2 already, or the save would blank its columns.
        teste::botao(pagina2(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QCOMPARE(teste::fotografa(d, kNum, ver, tabelas), antes);

        // Every text of the line at its column's full width: shown whole, saved back unchanged.
        teste::guardaTextosNaLargura(d, {"LINHA_PROPOSTA", "POLPA"}, kNum, ver, 1);
        // A new photo is needed because the texts have just been changed in the tables; the
        // earlier one no longer describes them.
        const QStringList largos = teste::fotografa(d, kNum, ver, tabelas);
        // Chosen again to load the new texts, since the save before it went back to an empty page
        // 1.
        escolheLinha(p1, QStringLiteral("1 _ L"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QCOMPARE(p1->eTag->text(), teste::textoNaLargura("TAG", 30));
        QCOMPARE(p1->cbLiquido_Bombear->currentText(), teste::textoNaLargura("LIQUIDO_BOMBEAR", 60));
        teste::botao(pagina2(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QCOMPARE(teste::fotografa(d, kNum, ver, tabelas), largos);
    }

    // Menu, both pages typed, saved, reopened and changed, handed over to the scope forms on the
    // saved proposal, then deleted answering No and Yes; on both databases.
    void caminhoCompleto_data() { teste::linhasBanco(); }

    // One line is followed through its whole life, and each stage starts from the row the previous
    // one left. The page pointers hold only while the sheet lives: after the scope forms take
    // over, both are fetched again.
    void caminhoCompleto()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(w.item("Polpa1") && w.item("Polpa1")->isEnabled());
        TfDataSheetPolpa1* p1 = abrePeloMenu(w);
        QVERIFY(p1->isVisible());
        // Page 2 exists from the start, hidden, which is why its title can be read before anyone
        // goes there.
        QVERIFY(pagina2()->isHidden());
        QCOMPARE(p1->windowTitle(), QString("Folha de Dados - Bomba Polpa 1"));
        QCOMPARE(pagina2()->windowTitle(), QString("Folha de Dados - Polpa 2"));
        // The main window stays disabled while a sheet or the scope forms are open; the later
        // checks expect it back once each is released.
        QVERIFY(!w.isEnabled());

        // The proposal: its highest version, client, lines "n _ letter", lists free (no line yet).
        escolhe(p1->dblcbNum_Proposta, kNum);
        QCOMPARE(p1->eVersao_Proposta->currentText(), QString("0"));
        QCOMPARE(p1->eNome_Fantasia->text(), QString("MINERADORA SUL"));
        QCOMPARE(p1->dblcbLinha_Proposta->count(), 2);
        // The letter after the underscore appears only when a line is stored: "1 _ " here, "1 _ L"
        // after the save, and "1 _ " again after the delete.
        QCOMPARE(p1->dblcbLinha_Proposta->itemText(0), QString("1 _ "));
        QVERIFY(!p1->dblcbLinha_Proposta->isEditable());
        // Unit standard and currency can be chosen while the proposal has no stored line; both are
        // found disabled after the save, and the currency free again once the line is deleted.
        QVERIFY(p1->cbNome_Padrao_Unitario->isEnabled());
        QCOMPARE(p1->cbMoeda->count(), 3);
        QCOMPARE(p1->cbMoeda->currentText(), QString("R$"));

        // A new line typed on both pages; the sieve labels start whole.
        escolhe(p1->dblcbLinha_Proposta, "1 _ ");
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QCOMPARE(p1->eLb_Ret_Malha[5]->text(), QString(">#200"));
        escolhe(p1->cbNome_Padrao_Unitario, "SI l/s");
        QCOMPARE(p1->Label27->text(), QString("l/s"));
        // Every figure of the line in the units of that standard, as every page prints it; the
        // slurry's own figures in the fixed units they are typed in.
        const auto unidade = [](QWidget* w, const char* nome) {
            const QLabel* l = w->findChild<QLabel*>(QLatin1String(nome));
            return l ? l->text() : QStringLiteral("<nenhum>");
        };
        QCOMPARE(unidade(p1, "lblAltura_Un"), QString("mca"));
        QCOMPARE(unidade(p1, "lblNpsh_Un"), QString("mca"));
        QCOMPARE(unidade(p1, "lblNpsh2_Un"), QString("mca"));
        QCOMPARE(unidade(p1, "lblPressao_Succao_Un"), QString("bar"));
        QCOMPARE(unidade(p1, "lblPressao_Descarga_Un"), QString("bar"));
        QCOMPARE(unidade(p1, "lblPotencia_Un"), QString("kW"));
        QCOMPARE(unidade(p1, "lblPress_Max_Un"), QString("kgf/cm2"));
        escolhe(p1->cbMoeda, "US$");
        p1->eTag->setText("BP-101");
        p1->eQtd_Bombas->setText("2");
        escolhe(p1->cbModelo, kSerie);
        escolhe(p1->cbTamanho, kTamanho);
        // Typed in l/s under the standard chosen above; the check on QC after the save depends on
        // that unit.
        p1->eVazao_Nominal->setText("10");
        p1->eAltura_Manometrica_Total->setText("32");
        p1->eNpsh_Disponivel->setText("8");
        p1->ePressao_Descarga->setText("2,5");
        p1->ePotencia_Absorvida_Nominal->setText("88,5");
        p1->eD50->setText("150");
        p1->eRet_Malha[0]->setText("5");
        escolhe(p1->cbViscosidade_Unidade, "SSU");
        QCOMPARE(p1->Label19->text(), QString("SSU"));
        // Going to the next page checks no mandatory field; recusas shows that the refusal comes
        // with the save.
        p1->bbtnProxima->click();
        TfDataSheetPolpa2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        QVERIFY(p1->isHidden());
        // Two flows in two units: the pump's minimum flow follows the chosen standard, while the
        // gland water keeps m3/h.
        QCOMPARE(unidade(p2, "lblVazao_Minima_Un"), QString("l/s"));
        QCOMPARE(unidade(p2, "lblVazao_Agua_Un"), QString("m3/h"));
        QCOMPARE(unidade(p2, "lblPressao_Agua_Un"), QString("bar")); // the discharge pressure's unit
        QCOMPARE(p2->cabecalho.numero->text(), kNum);
        QCOMPARE(p2->cabecalho.item->text(), QString("1"));
        QCOMPARE(p2->cabecalho.tag->text(), QString("BP-101"));
        QCOMPARE(p2->eMoeda->text(), QString("US$"));
        // The catalogue defaults of the size.
        QCOMPARE(p2->eFlange_Succao_Diam_Polp->text(), QString("150m"));
        QCOMPARE(p2->eRotor_Diametro->text(), QString("355"));
        QCOMPARE(p2->cbMancais_Lubrificacao->currentText(), QString("ÓLEO"));
        QCOMPARE(p2->cbComb_Matls->count(), 2);
        // The choice fills the part materials from the rows preenche stored for A05. The boxes are
        // an array indexed by polpa::Peca, hence the casts.
        escolhe(p2->cbComb_Matls, "A05");
        QCOMPARE(p2->materiais[static_cast<size_t>(polpa::Peca::Luva)]->text(), QString("AISI 420"));
        QCOMPARE(p2->materiais[static_cast<size_t>(polpa::Peca::Gaxetas)]->text(), QString("PTFE"));
        // The gland water 1 kgf/cm² above the discharge pressure: 2,5 bar + 0,981 bar.
        escolhe(p2->cbTipo_Selo, "GAXETAS");
        // One kgf/cm² is 0,980665 bar, so the sum 3,480665 is shown with three decimals as 3,481.
        QCOMPARE(p2->ePressao_Agua_Gaxeta->text(), QString("3,481"));
        // Another sealing disables the gland water pressure but keeps its value.
        escolhe(p2->cbTipo_Selo, "EXPELIDOR");
        QVERIFY(!p2->ePressao_Agua_Gaxeta->isEnabled());
        QCOMPARE(p2->ePressao_Agua_Gaxeta->text(), QString("3,481"));
        p2->eFrequencia->setText("60");
        p2->bbtnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QVERIFY(p1->isVisible());
        const auto linha = db::first(banco->db(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        // Checked before the row is read, since the lines below dereference it.
        QVERIFY(linha);
        QCOMPARE(db::text(*linha, "TIPO_SELECAO"), QString("M"));
        QCOMPARE(db::text(*linha, "TAG"), QString("BP-101"));
        // The flow was typed as 10 l/s and QC holds it in m3/h: 10 × 3,6 = 36.
        QCOMPARE(linha->value("QC").toDouble(), 36.0);
        QCOMPARE(db::scalar(banco->db(), "SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), QString("US$"));
        QCOMPARE(conta("SELECT COUNT(*) FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
        // Nobody typed this label; the default shown on page 1 is saved along with the line.
        QCOMPARE(db::scalar(banco->db(), "SELECT LB_RET_MALHA_M200 FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString(">#200"));
        // Back on page 1 with nothing of the line; the lists now fixed.
        QVERIFY(p1->eTag->text().isEmpty());
        QCOMPARE(p1->dblcbLinha_Proposta->itemText(0), QString("1 _ L"));
        QVERIFY(!p1->cbNome_Padrao_Unitario->isEnabled());
        QVERIFY(!p1->cbMoeda->isEnabled());

        // Reopened: the values typed; changed and saved again.
        escolhe(p1->dblcbLinha_Proposta, "1 _ L");
        QCOMPARE(p1->eTag->text(), QString("BP-101"));
        QCOMPARE(p1->eD50->text(), QString("150"));
        QCOMPARE(p1->cbTamanho->currentText(), kTamanho);
        QCOMPARE(p1->cbNome_Padrao_Unitario->currentText(), QString("SI l/s"));
        QCOMPARE(p2->cbTipo_Selo->currentText(), QString("EXPELIDOR"));
        QCOMPARE(p2->materiais[static_cast<size_t>(polpa::Peca::Luva)]->text(), QString("AISI 420"));
        p1->eTag->setText("BP-102");
        p1->bbtnProxima->click();
        // Saves over the stored line. The count before the delete still finds one row, which shows
        // that the change added none.
        p2->bbtnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        QCOMPARE(db::scalar(banco->db(), "SELECT TAG FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString("BP-102"));

        // "Gravar e Selec. Acessórios": the slurry scope forms open on the saved proposal; the sheet is released.
        escolhe(p1->dblcbLinha_Proposta, "1 _ L");
        p1->bbtnProxima->click();
        p2->BitBtn1->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        // Deletions asked for with deleteLater wait for the event loop, which does not run here,
        // so they are delivered by hand before the sheet is checked to be gone. From here on p1
        // and p2 point to destroyed pages.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!folha());
        escopo::ConjuntoEscopo* escopoAberto = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Polpa);
        QVERIFY(escopoAberto);
        // The cast gives null if the first scope page is of another class, which the next line
        // catches.
        auto* aces = qobject_cast<escopo::TfAcesPolpa1*>(escopoAberto->pagina1.data());
        QVERIFY(aces && aces->isVisible());
        QCOMPARE(aces->numero(), kNum);
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QVERIFY(!w.isEnabled());
        // Releases the scope forms so that the main window can be used again; the menu command
        // below needs it enabled.
        teste::liberaEscopo();
        QVERIFY(w.isEnabled());

        // The delete asks first: No changes nothing, Yes removes the line.
        p1 = abrePeloMenu(w);
        escolheLinha(p1, "1 _ L");
        p1->bbtnProxima->click();
        p2 = pagina2();
        // Sets the answer before the click, because the question is answered while the click is
        // still running.
        resposta = false;
        p2->bbtnExcluir->click();
        QCOMPARE(textos(), QString("Confirma exclusão?"));
        QVERIFY(p2->isVisible());
        QCOMPARE(p2->cabecalho.tag->text(), QString("BP-102"));
        QCOMPARE(conta("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
        // textos() joins what has been collected, so the first question must go before the second
        // is compared.
        mensagens.clear();
        resposta = true;
        p2->bbtnExcluir->click();
        QCOMPARE(textos(), QString("Confirma exclusão?"));
        QCOMPARE(conta("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        // The line lives in two tables and the delete has to empty both.
        QCOMPARE(conta("SELECT COUNT(*) FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        QVERIFY(p1->isVisible());
        QVERIFY(p1->eTag->text().isEmpty());
        QCOMPARE(p1->dblcbLinha_Proposta->itemText(0), QString("1 _ "));
        QVERIFY(p1->cbMoeda->isEnabled());
        // Closing only schedules the deletion, so the posted events are delivered before the sheet
        // is looked up.
        p1->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!folha());
        QVERIFY(w.isEnabled());
    }

    // The refusals: a line of another family, the first empty mandatory field (its page shown), an
    // alternative without a reference, a discharge pressure that is no number for the gland water.
    void recusas()
    {
        preenche();
        // Stored beside the free item 1 with the letter H, so the list offers "2 _ H", a line this
        // sheet must refuse.
        teste::LinhaDeTeste{.numero = kNum, .linha = 2, .modelo = QVariant(), .bombas = QVariant(), .tag = QStringLiteral("H-1")}
            .insere(banco->db());
        // Opened without the main window; if the opening fails the pointer is null and the next
        // check ends the test.
        TfDataSheetPolpa1* p1 = abreFolhas(Familia::Polpa, nullptr) ? pagina1() : nullptr;
        QVERIFY(p1);
        escolheLinha(p1, "2 _ H");
        QCOMPARE(textos(), QString("TipoDataSheet não é Polpa."));
        // The refused line must leave nothing on the page, or a later save could mix it with
        // another.
        QVERIFY(p1->eTag->text().isEmpty());
        mensagens.clear();

        escolhe(p1->dblcbLinha_Proposta, "1 _ ");
        p1->bbtnProxima->click();
        TfDataSheetPolpa2* p2 = pagina2();
        p2->bbtnGravar->click();
        // Nothing was typed, so several mandatory fields are empty; the model is the one reported,
        // and page 1, where it is, comes back.
        QCOMPARE(textos(), QString("Modelo da Bomba obrigatório."));
        QVERIFY(p1->isVisible());
        mensagens.clear();

        // Fills the other mandatory fields, so that the missing reference is the only thing left
        // to refuse.
        escolhe(p1->cbModelo, kSerie);
        escolhe(p1->cbTamanho, kTamanho);
        p1->eQtd_Bombas->setText("1");
        p1->eVazao_Nominal->setText("10");
        p1->eAltura_Manometrica_Total->setText("30");
        p1->eNpsh_Disponivel->setText("5");
        // The second button marks the line as an alternative and brings up Panel5.
        teste::grupo(p1, "RadioGroup1")->botao(1)->click();
        QVERIFY(p1->Panel5->isVisible());
        p1->bbtnProxima->click();
        escolhe(p2->cbComb_Matls, "B12");
        p2->bbtnGravar->click();
        QCOMPARE(textos(), QString("Linha de referência obrigatória para uma linha alternativa."));
        QCOMPARE(conta("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}), 0);
        mensagens.clear();

        p1->ePressao_Descarga->setText("abc");
        p1->bbtnProxima->click();
        // Typed before the sealing is chosen, because that choice starts the calculation. With
        // "abc" as discharge pressure there is nothing to add to, and the 4 has to stay.
        p2->ePressao_Agua_Gaxeta->setText("4");
        escolhe(p2->cbTipo_Selo, "GAXETAS");
        QVERIFY(textos().startsWith("A pressão de descarga \"abc\" não é um número"));
        QCOMPARE(p2->ePressao_Agua_Gaxeta->text(), QString("4"));
    }

    // Values stored by another form, longer than the typing limits of their fields, are shown
    // whole and saved back unchanged.
    void valoresGuardadosInteiros()
    {
        preenche();
        const QString tag = QStringLiteral("TAG-DE-VINTE-CARACT");
        // Written straight into the tables, past the limits that the form's fields set on typing.
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, TAG, "
                 "MODELO, TAMANHO, QTD_BOMBAS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, COMB_MATLS) "
                 "VALUES (?, '0', 1, 'L', 'A', ?, ?, ?, 3, 123.456, 40, 6, 'A05')",
                 {kNum, tag, kSerie, kTamanho});
        db::exec(banco->db(),
                 "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, D50, LB_RET_MALHA_20) "
                 "VALUES (?, '0', 1, 'L', 123456.5, '#20/28')",
                 {kNum});
        TfDataSheetPolpa1* p1 = abreFolhas(Familia::Polpa, nullptr) ? pagina1() : nullptr;
        QVERIFY(p1);
        escolheLinha(p1, "1 _ L");
        QCOMPARE(p1->eTag->text(), tag);
        // The stored 123.456 is shown with a decimal comma; it is a number with three decimals,
        // not a thousand separator.
        QCOMPARE(p1->eVazao_Nominal->text(), QString("123,456"));
        QCOMPARE(p1->eD50->text(), QString("123456,5"));
        // A stored sieve label takes the place of the default one.
        QCOMPARE(p1->eLb_Ret_Malha[0]->text(), QString("#20/28"));
        p1->bbtnProxima->click();
        pagina2()->bbtnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        const auto linha = db::first(banco->db(), "SELECT TAG, VAZAO_NOMINAL FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        QCOMPARE(db::text(*linha, "TAG"), tag);
        // Compared as a number with all its decimals, so a save that rounded the flow to fewer
        // digits would fail.
        QCOMPARE(linha->value("VAZAO_NOMINAL").toDouble(), 123.456);
        QCOMPARE(db::scalar(banco->db(), "SELECT D50 FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 123456.5);
    }

    // Stored key words in Spanish: the service the dictionary translates though it is none of its
    // list's ("REJEITO" reads "RELAVE"), a sealing outside its list ("HIDRODINÂMICA") and the seal
    // of its list show translated and whole, each box as wide as the text it shows; a save without
    // typing keeps them as stored.
    void valoresGuardadosNoIdioma()
    {
        preenche();
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, SERVICO, "
                 "MODELO, TAMANHO, QTD_BOMBAS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, COMB_MATLS) "
                 "VALUES (?, '0', 1, 'L', 'A', 'REJEITO', ?, ?, 1, 120, 40, 6, 'A05')",
                 {kNum, kSerie, kTamanho});
        db::exec(banco->db(),
                 "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_VEDACAO, TIPO_SELO) "
                 "VALUES (?, '0', 1, 'L', ?, 'GAXETAS')",
                 {kNum, QStringLiteral("HIDRODINÂMICA")});
        // Set before the sheet opens, so that the pages are built and the line is loaded in
        // Spanish.
        sessao().Idioma_Sistema = 1;
        TfDataSheetPolpa1* p1 = abreFolhas(Familia::Polpa, nullptr) ? pagina1() : nullptr;
        QVERIFY(p1);
        escolheLinha(p1, "1 _ L");
        QCOMPARE(p1->cbServico->currentText(), QStringLiteral("RELAVE"));
        p1->bbtnProxima->click();
        TfDataSheetPolpa2* p2 = pagina2();
        // Lets pending layout work finish, since the widths of the boxes are measured below.
        QCoreApplication::processEvents();
        QCOMPARE(p2->cbTipo_Vedacao->currentText(), QStringLiteral("HIDRODINÁMICA"));
        QCOMPARE(p2->cbTipo_Selo->currentText(), QStringLiteral("EMPAQUES"));
        // The width asked for is worked out from the text each box shows now, so the translated
        // word is what must fit, not the stored one.
        for (QComboBox* c : {p1->cbServico, p2->cbTipo_Vedacao, p2->cbTipo_Selo})
            QVERIFY2(c->width() >= ui::larguraDaLista(c, c->fontMetrics().horizontalAdvance(c->currentText())),
                     qPrintable(c->objectName()));
        p2->bbtnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos()));
        // The page showed "RELAVE", but the table must keep "REJEITO": the translation belongs to
        // the screen and must not reach the database.
        QCOMPARE(db::scalar(banco->db(), "SELECT SERVICO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QStringLiteral("REJEITO"));
        const auto polpa = db::first(banco->db(), "SELECT TIPO_VEDACAO, TIPO_SELO FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum});
        QVERIFY(polpa);
        QCOMPARE(db::text(*polpa, "TIPO_VEDACAO"), QStringLiteral("HIDRODINÂMICA"));
        QCOMPARE(db::text(*polpa, "TIPO_SELO"), QStringLiteral("GAXETAS"));
    }

    // Both pages in every interface language: every caption read from the dictionary, nothing
    // outside a 1366 x 768 screen; screenshots when asked for.
    void tresIdiomasECabemNaTela_data() { teste::linhasIdioma(); }

    // The pages are brought to a state with much to show before they are measured: a size chosen,
    // the alternative's panel open, and the materials filled in on page 2.
    void tresIdiomasECabemNaTela()
    {
        QFETCH(int, idioma);
        preenche();
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        // Set before the sheet opens, so that its captions are built in the language of this data
        // row.
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        // Stands before the opening and lives to the end of the test, so both pages are laid out
        // and measured on the small screen.
        teste::Tela1366 tela;
        TfDataSheetPolpa1* p1 = abreFolhas(Familia::Polpa, nullptr) ? pagina1() : nullptr;
        QVERIFY(p1);
        escolheLinha(p1, "1 _ ");
        escolhe(p1->cbModelo, kSerie);
        escolhe(p1->cbTamanho, kTamanho);
        // Shows Panel5, hidden otherwise, so that it is measured and its captions are checked too.
        teste::grupo(p1, "RadioGroup1")->botao(1)->click();
        QCoreApplication::processEvents();
        // The result names what lies outside the screen; an empty text means that the page fits.
        const QString fora1 = teste::foraDaTela(p1, "folha_polpa_1_" + sufixo);
        QVERIFY2(fora1.isEmpty(), qPrintable(fora1));
        p1->bbtnProxima->click();
        TfDataSheetPolpa2* p2 = pagina2();
        escolhe(p2->cbComb_Matls, "A05");
        QCoreApplication::processEvents();
        const QString fora2 = teste::foraDaTela(p2, "folha_polpa_2_" + sufixo);
        QVERIFY2(fora2.isEmpty(), qPrintable(fora2));

        // Values shown in labels are not captions; "# Tag" reads alike in every language.
        const QStringList errados = teste::legendasDaFolha({p1, p2}, dicionario, idioma, {"Label19", "Label27"}, {"# Tag"});
        QVERIFY2(errados.isEmpty(), qPrintable(errados.join(" | ")));
        // These texts appear only when something is refused or asked, so the captions of the pages
        // cannot cover them; each is looked up by its Portuguese text, the key of the dictionary.
        for (const char* m : {"Vazão de polpa obrigatória.", "Npsh Disponível obrigatório.", "Combinação de materiais obrigatória.",
                              "Confirma exclusão?", "TipoDataSheet não é Polpa.", "Os dados não foram Gravados.",
                              "Linha de referência obrigatória para uma linha alternativa."})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
    }
};

QTEST_MAIN(TstFolhaPolpa)
#include "tst_folha_polpa.moc"
