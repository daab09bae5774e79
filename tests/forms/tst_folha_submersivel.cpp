// The submersible data sheet as a user goes through it: from the main menu to the three pages, a
// line typed, saved, reopened and changed, the hand-over to the scope of supply on the saved
// proposal, the delete answered No and then Yes; refused lines; the pages in the three languages
// and on a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetSubm1.h"
#include "datasheets/DataSheetSubm2.h"
#include "datasheets/DataSheetSubm3.h"
#include "datasheets/Submersivel.h"
#include "db/Sql.h"
#include "scope/AcesSubm1.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDate>
#include <QLabel>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::botao;
using teste::escolhe;

namespace {

// Proposal key under which preenche() stores its rows. The tests use it to choose in the lists and
// to query the tables, so the typed text and the stored key cannot drift apart.
const QString kNum = QStringLiteral("509SE00021");
const QString kSerie = QStringLiteral("FB-SUB");

} // namespace

// Each test creates its own database, fills it with preenche(), works the real pages through their
// widgets and then reads the tables to see what was stored. Messages gather in mensagens, so a
// test that expects one has to clear the list before its next check that nothing was reported.
class TstFolhaSubmersivel : public QObject {
    Q_OBJECT
    teste::TesteFolha t{Familia::Submersivel};
    // References into t, not copies: a database assigned here is the one t.d() hands out. They
    // must stay declared after t, because members are initialised in declaration order.
    std::unique_ptr<teste::BancoTeste>& banco = t.banco;
    teste::Mensagens& mensagens = t.mensagens;

    // Usable once the test has assigned banco, which is why each test does that before calling
    // preenche().
    QSqlDatabase d() const { return t.d(); }

    // The catalogue of a test series and a proposal in two versions whose version 0 has a
    // horizontal line 1 and room for three lines.
    void preenche()
    {
        // "B" is the family letter of this sheet. The same letter is in the line keys passed to
        // carrega and in the text of a stored item, "2 _ B".
        teste::insereSerie(d(), kSerie, QStringLiteral("B"));
        // The checks depend on these values: 35 and 1200 appear on page 1, while the casing,
        // mounting and rotor texts decide the radio buttons of page 2. Suction and discharge have
        // different standards (ANSI B16.5 and DIN 2576), so a mix-up of the two would show. The
        // rotor of 230 typed later lies between the limits 180 and 250.
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, LARGURA_SOLIDOS, SUBMERGENCIA_MIN, FLANGE_SUCCAO_DN1, "
                 "FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_DN2, "
                 "FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_POSICAO_CON, NUM_ESTAGIOS_CON, "
                 "CARCACA_TIPO, CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, ROTOR_FLUXO_CON, DIAM_ROTOR_INTERNO_MAX, "
                 "DIAM_ROTOR_INTERNO_MIN) VALUES (?, 'S100', 35, 1200, '100', 'ANSI B16.5', '150#', 'Vertical', '100m', "
                 "'DIN 2576', 'PN10', 'Horizontal', 1, 'BIPARTIDA RADIALMENTE', 'MOVEL', 'VORTEX', 'SIMPLES', 'RADIAL', '250', "
                 "'180')",
                 {kSerie});
        // Two versions are needed because choosing a proposal selects the highest one. The lines
        // are all in version 0, so a test reaches them only if the sheet really honours the
        // version asked for.
        for (const char* versao : {"0", "1"})
            teste::PropostaDeTeste{.numero = kNum, .versao = QLatin1String(versao), .cliente = QStringLiteral("SANEAMENTO SUL")}
                .insere(d());
        // Version and line number are left to the defaults of the struct. The row shows up as item
        // "1 _ H" of version 0 and serves as the line of another family that this sheet must
        // refuse.
        teste::LinhaDeTeste{.numero = kNum, .modelo = QStringLiteral("HX")}.insere(d());
    }

    ConjuntoFolhas* conjunto() const { return t.conjunto(); }
    // The three pages belong to one set and are looked up anew at each call. After the sheet has
    // been released, pointers taken earlier are dead, so a reopened sheet has to be reached
    // through these functions again.
    TfDataSheetSubm1* p1() const { return t.pagina<TfDataSheetSubm1>(0); }
    TfDataSheetSubm2* p2() const { return t.pagina<TfDataSheetSubm2>(1); }
    TfDataSheetSubm3* p3() const { return t.pagina<TfDataSheetSubm3>(2); }

    // The menu command, then the proposal, version 0 and the item `item` chosen.
    void abreNaLinha(app::TTela_Inicio& w, const QString& item)
    {
        w.item(QStringLiteral("Submersvel1"))->trigger();
        QVERIFY(p1() && p1()->isVisible());
        // The order matters. Choosing the proposal selects version 1, and the item list depends on
        // the version, so version 0 has to be chosen before a stored item such as "2 _ B" can be
        // found.
        escolhe(p1()->DBLookupComboBox1, kNum);
        escolhe(p1()->eVersao_Proposta, QStringLiteral("0"));
        escolhe(p1()->DBLookupComboBox2, item);
    }

    // Counts the stored rows of one line in version 0: 0 means that nothing was written, 1 that
    // the line was saved.
    int linhas(int linha) const { return teste::linhasDe(QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), linha); }

private slots:
    // A stored line whose nozzles and mounting differ from its catalogue row, with texts longer than
    // the fields and numbers with many decimals, opened and saved with "&Gravar e Voltar" without
    // typing: the pages show what the line holds and every row of the sheet's tables stays.
    void gravarSemDigitarNaoMudaNada_data() { teste::linhasBanco(); }
    // The line is first created through the normal save, then some columns are overwritten
    // directly with values the pages round or the catalogue contradicts. A snapshot before opening
    // and another after saving must be equal.
    void gravarSemDigitarNaoMudaNada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        const QString ver = QStringLiteral("0");
        submersivel::Folha f;
        f.p1.numero = kNum;
        f.p1.versao = ver;
        f.p1.item = QStringLiteral("2 _ ");
        f.p1.qtd = QStringLiteral("2");
        f.p1.modelo = kSerie;
        f.p1.tamanho = QStringLiteral("S100");
        f.p1.vazao = QStringLiteral("80");
        f.p1.altura = QStringLiteral("22");
        f.p1.rotacao = QStringLiteral("1750");
        f.p3.numPolos = QStringLiteral("4");
        f.p3.frequencia = QStringLiteral("60");
        submersivel::grava(d(), teste::kAdministrador, f,
                           submersivel::carrega(d(), teste::kAdministrador,
                                                ChaveLinha{f.p1.numero, f.p1.versao, 2, QStringLiteral("B")}, f.p1.item));
        // The decimals exceed what the page shows: 64.3219 appears as 64,32, and a save that took
        // the field's text would store the shorter number. The old line date would likewise expose
        // a save that stamps the current day.
        const std::pair<const char*, QVariant> linhaGuardada[] = {
            {"TAG", QStringLiteral("ELEVATORIA DE ESGOTO EE-03")}, {"RENDIMENTO_NOMINAL", 64.3219},
            {"POTENCIA_ABSORVIDA_NOMINAL", 18.7654},               {"DATA_LINHA", QDate(2024, 3, 5)},
            {"VISCOSIDADE", 250.0},                                {"VISCOSIDADE_UNIDADE", QStringLiteral("SSU")}};
        for (const auto& [c, valor] : linhaGuardada)
            teste::guarda(d(), "LINHA_PROPOSTA", c, valor, kNum, ver, 2);
        // The mounting, flange and submergence values contradict the catalogue row: FIXA against
        // MOVEL, 80m against 100, 850.75 against 1200. If loading the line filled these fields
        // from the catalogue again, both the page checks and the final comparison would fail.
        const std::pair<const char*, QVariant> familia[] = {{"CARCACA_MONTAGEM_SUBVEL", QStringLiteral("FIXA")},
                                                            {"FLANGE_BOMBA_DIAM_SUBVEL", QStringLiteral("80m")},
                                                            {"FLANGE_BOMBA_NORMA_SUBVEL", QStringLiteral("NBR NM ISO 7-1")},
                                                            {"SUBMERGENCIA_MINIMA", 850.75},
                                                            {"MATL_CORPO_SUBVEL", QStringLiteral("FERRO FUNDIDO CINZENTO FC-25")}};
        for (const auto& [c, valor] : familia)
            teste::guarda(d(), "SUBMERSIVEL", c, valor, kNum, ver, 2);
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "SUBMERSIVEL"};
        // Taken after the last direct write and before the sheet opens, so any difference found
        // later comes from opening or saving. PROPOSTA is included because a line save must not
        // alter the proposal's own row either.
        const QStringList antes = teste::fotografa(d(), kNum, ver, tabelas);

        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, d(), 0), QString());
        abreNaLinha(w, QStringLiteral("2 _ B"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->eTag->text(), QStringLiteral("ELEVATORIA DE ESGOTO EE-03"));
        QCOMPARE(p1()->eRendimento_Nominal->text(), QStringLiteral("64,32"));
        // The viscosity is shown in the unit the line keeps, which the save keeps too.
        const auto* unidade = p1()->findChild<QLabel*>("lblUn_Viscosidade");
        QVERIFY(unidade);
        QCOMPARE(unidade->text(), QStringLiteral("SSU"));
        QCOMPARE(p1()->eSubmergencia_Min->text(), QStringLiteral("850,75"));
        // Pages 2 and 3 are read without being brought to the front: choosing the line on page 1
        // fills all three.
        QCOMPARE(p2()->eFlange_Bomba_Diam_Subvel->text(), QStringLiteral("80m"));
        QCOMPARE(p2()->eFlange_Bomba_Norma_Subvel->text(), QStringLiteral("NBR NM ISO 7-1"));
        QCOMPARE(p2()->rgCarcaca_Montagem_Subvel->itemIndex(), 0); // "Fixa", not the catalogue's "Móvel"
        QCOMPARE(p3()->eMatl_Corpo_Subvel->text(), QStringLiteral("FERRO FUNDIDO CINZENTO FC-25"));
        // The button is clicked while page 3 is hidden. The save gathers the values of all the
        // pages, so it does not depend on paging through them first.
        botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(teste::fotografa(d(), kNum, ver, tabelas), antes);

        // Every text of the line at its column's full width: shown whole, saved back unchanged.
        teste::guardaTextosNaLargura(d(), {"LINHA_PROPOSTA", "SUBMERSIVEL"}, kNum, ver, 2);
        const QStringList largos = teste::fotografa(d(), kNum, ver, tabelas);
        // The save cleared the pages, so the line has to be chosen again to load the widened
        // texts. They also need a snapshot of their own, since the first one no longer matches the
        // tables.
        escolhe(p1()->DBLookupComboBox2, QStringLiteral("2 _ B"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->eTag->text(), teste::textoNaLargura("TAG", 30));
        QCOMPARE(p1()->cbLiquido_Bombear->currentText(), teste::textoNaLargura("LIQUIDO_BOMBEAR", 60));
        botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(teste::fotografa(d(), kNum, ver, tabelas), largos);
    }

    // QtTest runs this once before the first test, wherever it is declared. From then on the
    // messages go to the list that the tests inspect.
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        // Runs before each test and again before each of its data rows, so no row starts with what
        // the previous one left behind.
        t.prepara();
        ui::limpaEncerramento();
    }

    // QtTest calls this even when a check has failed. A failed QVERIFY leaves the test at once, so
    // the closing work has to be here and not at the end of each test.
    void cleanup() { t.encerra(); }

    // Opened after the scope forms or the price sheet of a line, the sheet opens on that line (the
    // session's current one): its proposal, its version (not the highest) and the line loaded. On a
    // line of another family it opens on the proposal and version and leaves the line to the user.
    void abreNaLinhaDaSessao_data() { teste::linhasBanco(); }
    // Unlike the other tests, nothing is chosen by hand here: the three session fields alone
    // decide what the sheet shows when it opens. Version 0 is asked for while version 1 exists, so
    // falling back to the highest version would be noticed.
    void abreNaLinhaDaSessao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        submersivel::Folha f;
        f.p1.numero = kNum;
        f.p1.versao = QStringLiteral("0");
        f.p1.item = QStringLiteral("2 _ ");
        f.p1.qtd = QStringLiteral("2");
        f.p1.modelo = kSerie;
        f.p1.tamanho = QStringLiteral("S100");
        f.p1.vazao = QStringLiteral("80");
        f.p1.altura = QStringLiteral("22");
        f.p1.rotacao = QStringLiteral("1750");
        f.p3.numPolos = QStringLiteral("4");
        f.p3.frequencia = QStringLiteral("60");
        submersivel::grava(d(), teste::kAdministrador, f,
                           submersivel::carrega(d(), teste::kAdministrador,
                                                ChaveLinha{f.p1.numero, f.p1.versao, 2, QStringLiteral("B")}, f.p1.item));

        // Line "2" belongs to this family, so the list stands on "2 _ B" with the model and the
        // flow of 80 loaded. Line "1" is horizontal, so the choice, the model and the flow stay
        // empty.
        struct Caso {
            QString linha;
            QString escolhida; // the line list's choice; empty: none
        } casos[] = {{QStringLiteral("2"), QStringLiteral("2 _ B")}, {QStringLiteral("1"), QString()}};
        for (const Caso& c : casos) {
            // Set before the sheet opens, because it takes its starting proposal, version and line
            // from the session at that moment.
            sessao().Num_Proposta_Atual = kNum;
            sessao().Versao_Proposta_Atual = QStringLiteral("0");
            sessao().Linha_Proposta_Atual = c.linha; // line 1 is horizontal
            QWidget principal;
            QVERIFY(abreFolhaSubmersivel(&principal));
            QCOMPARE(p1()->DBLookupComboBox1->currentText(), kNum);
            QCOMPARE(p1()->eVersao_Proposta->currentText(), QStringLiteral("0"));
            QCOMPARE(p1()->DBLookupComboBox2->currentText(), c.escolhida);
            QCOMPARE(p1()->cbModelo->currentText(), c.escolhida.isEmpty() ? QString() : kSerie);
            QCOMPARE(p1()->eVazao_Nominal->text(), c.escolhida.isEmpty() ? QString() : QStringLiteral("80"));
            // Opening on the horizontal line is silent, whereas choosing that same line in the
            // list brings a refusal message.
            QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
            // The sheet is released before principal goes out of scope, and the next round then
            // opens a new one instead of meeting the old.
            teste::liberaFolha(Familia::Submersivel);
        }
    }

    void doMenuAoEscopo_data() { teste::linhasBanco(); }

    // One continuous run in which each step relies on the previous one: the line typed here is
    // saved, reopened, handed over and finally deleted. Moving a block means checking the state it
    // expects, above all the messages cleared and the page in front.
    void doMenuAoEscopo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        preenche();
        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, d(), 0), QString());

        // The menu command opens page 1; the main window waits.
        w.item(QStringLiteral("Submersvel1"))->trigger();
        // This pointer, like f2 and f3 below, holds until the hand-over to the scope releases the
        // sheet. After that the test goes back to p1(), p2() and p3().
        TfDataSheetSubm1* f1 = p1();
        QVERIFY(f1 && f1->isVisible());
        QVERIFY(!w.isEnabled());
        QCOMPARE(f1->windowTitle(), QStringLiteral("Folha de Dados - Submersíveis 1"));
        QVERIFY(f1->DBLookupComboBox1->findText(kNum) >= 0);

        // The proposal opens on its highest version; the items carry their family letter.
        escolhe(f1->DBLookupComboBox1, kNum);
        QCOMPARE(f1->eVersao_Proposta->currentText(), QStringLiteral("1"));
        QCOMPARE(f1->eNome_Fantasia->text(), QStringLiteral("SANEAMENTO SUL"));
        escolhe(f1->eVersao_Proposta, QStringLiteral("0"));
        QStringList itens;
        for (int i = 0; i < f1->DBLookupComboBox2->count(); ++i)
            itens << f1->DBLookupComboBox2->itemText(i);
        // A stored line carries its family letter, while the free numbers 2 and 3 end after the
        // underscore. The trailing blank is part of the text and has to be given when choosing
        // them.
        QCOMPARE(itens, (QStringList{"1 _ H", "2 _ ", "3 _ "}));
        QVERIFY(!f1->DBLookupComboBox2->isEditable());

        // A line of another family is refused and not kept.
        escolhe(f1->DBLookupComboBox2, QStringLiteral("1 _ H"));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("TipoDataSheet não é Submersivel."));
        QCOMPARE(f1->DBLookupComboBox2->currentIndex(), -1);
        mensagens.clear();

        // A new line typed on page 1; the catalogue fills what the size gives.
        escolhe(f1->DBLookupComboBox2, QStringLiteral("2 _ "));
        QVERIFY(mensagens.isEmpty());
        QTest::keyClicks(f1->eTag, QStringLiteral("b-101"));
        QCOMPARE(f1->eTag->text(), QStringLiteral("B-101"));
        QTest::keyClicks(f1->eQtd_Bombas, QStringLiteral("2"));
        escolhe(f1->cbModelo, kSerie);
        escolhe(f1->cbTamanho, QStringLiteral("S100"));
        QCOMPARE(f1->eSubmergencia_Min->text(), QStringLiteral("1200"));
        QCOMPARE(f1->eLargura_Solidos->text(), QStringLiteral("35"));
        // Numbers are kept as typed (no key dropped) and read at the save.
        QTest::keyClicks(f1->ePeso_Especifico, QStringLiteral("1,05"));
        QCOMPARE(f1->ePeso_Especifico->text(), QStringLiteral("1,05"));
        f1->eTemperatura_Operacao->setText(QStringLiteral("40"));
        // The dot is the Portuguese thousands separator, so this is 1205 and not 1.205. The field
        // keeps the typed text, and the number is checked in the table after the save.
        QTest::keyClicks(f1->eVazao_Nominal, QStringLiteral("1.205"));
        QCOMPARE(f1->eVazao_Nominal->text(), QStringLiteral("1.205"));
        QTest::keyClicks(f1->eAltura_Manometrica_Total, QStringLiteral("35"));

        // "Próxima" with the rated speed empty stays on page 1, names the field and puts the cursor
        // in it.
        botao(f1, "bbtnProxima")->click();
        QCOMPARE(t.textos(), QStringLiteral("O campo \"Rotação nominal\" é obrigatório."));
        // focusWidget() gives the child that last received focus within this window, so the check
        // does not need the window to be active on the desktop.
        QCOMPARE(f1->focusWidget(), f1->eRotacao_Nominal);
        QVERIFY(f1->isVisible());
        QVERIFY(!p2()->isVisible());
        mensagens.clear();
        QTest::keyClicks(f1->eRotacao_Nominal, QStringLiteral("1750"));
        botao(f1, "bbtnProxima")->click();
        TfDataSheetSubm2* f2 = p2();
        QVERIFY(f2->isVisible());
        QVERIFY(!f1->isVisible());
        QCOMPARE(f2->cabecalho.numero->text(), kNum);
        QCOMPARE(f2->cabecalho.item->text(), QStringLiteral("2"));
        QCOMPARE(f2->cabecalho.tag->text(), QStringLiteral("B-101"));
        // These indexes come from the catalogue row of size S100: BIPARTIDA RADIALMENTE is button
        // 0, MOVEL button 1 and VORTEX button 2. The flange standard shown is that of the suction
        // side.
        QCOMPARE(f2->rgCarcaca_Subvel->itemIndex(), 0);
        QCOMPARE(f2->rgCarcaca_Montagem_Subvel->itemIndex(), 1);
        QCOMPARE(f2->rgRotor_Tipo_Subvel->itemIndex(), 2);
        QCOMPARE(f2->eFlange_Bomba_Norma_Subvel->text(), QStringLiteral("ANSI B16.5"));
        QVERIFY(!f2->rgCarcaca_Subvel->isEnabled());
        QCOMPARE(f2->rgTipo->itemIndex(), 0);
        f2->eRotor_Projeto_Subvel->setText(QStringLiteral("230"));
        // A click goes the way of the user. Button 1 is stored as the text "SELO MECÂNICO
        // AÇO/CARVÃO", which is checked in the table after the save.
        f2->rgVedacao_Superior_Subvel->botao(1)->click();

        botao(f2, "bbtnProxima")->click();
        TfDataSheetSubm3* f3 = p3();
        QVERIFY(f3->isVisible());
        // The poles follow from the rated speed on page 1 and are there before the test types a
        // frequency. 1750 rpm gives 4, just under the 1800 of a four-pole motor at 60 Hz; the
        // alternative line below gives 2 for 3500 rpm.
        QCOMPARE(f3->eNum_Polos->text(), QStringLiteral("4"));
        QCOMPARE(f3->eTemperatura->text(), QStringLiteral("40"));
        f3->cbTensao_Operacao->setEditText(QStringLiteral("380"));
        f3->eFrequencia->setText(QStringLiteral("60"));
        f3->eTipo_Partida->setText(QStringLiteral("DIRETA"));
        f3->eMatl_Corpo_Subvel->setText(QStringLiteral("FERRO FUNDIDO"));

        // A refused check writes nothing and puts the cursor's page in front.
        f3->eNum_Polos->setText(QStringLiteral("100"));
        botao(f3, "bbtnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        QCOMPARE(linhas(2), 0);
        mensagens.clear();
        f3->eNum_Polos->setText(QStringLiteral("4"));

        // "&Gravar e Voltar": saved, back on page 1, the item now "2 _ B".
        botao(f3, "bbtnGravar")->click();
        // The description may be evaluated even when the condition holds, and first() must not be
        // called on an empty list, hence the test for emptiness inside it.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(linhas(2), 1);
        QVERIFY(f1->isVisible());
        // findText compares the whole text by default, so "2 _ " does not count as "2 _ B". The
        // list must really have been refreshed with the family letter.
        QVERIFY(f1->DBLookupComboBox2->findText(QStringLiteral("2 _ B")) >= 0);
        QVERIFY(f1->eTag->text().isEmpty());
        QCOMPARE(db::scalar(d(), "SELECT VAZAO_NOMINAL FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}).toDouble(),
                 1205.0);
        QCOMPARE(db::scalar(d(), "SELECT VEDACAO_SUPERIOR_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum})
                     .toString(),
                 QStringLiteral("SELO MECÂNICO AÇO/CARVÃO"));

        // Reopened: the values come back; changed and handed over to the scope of supply.
        escolhe(f1->DBLookupComboBox2, QStringLiteral("2 _ B"));
        QCOMPARE(f1->eTag->text(), QStringLiteral("B-101"));
        QCOMPARE(f1->cbModelo->currentText(), kSerie);
        QCOMPARE(f1->cbTamanho->currentText(), QStringLiteral("S100"));
        QCOMPARE(f1->ePeso_Especifico->text(), QStringLiteral("1,05"));
        // The values of pages 2 and 3 must come back as well, although page 1 is the one in front.
        QCOMPARE(f2->eRotor_Projeto_Subvel->text(), QStringLiteral("230"));
        QCOMPARE(f2->rgVedacao_Superior_Subvel->itemIndex(), 1);
        QCOMPARE(f3->cbTensao_Operacao->currentText(), QStringLiteral("380"));
        QCOMPARE(f3->eTipo_Partida->text(), QStringLiteral("DIRETA"));
        f1->eVazao_Nominal->setText(QStringLiteral("150"));
        botao(f1, "bbtnProxima")->click();
        botao(f2, "bbtnProxima")->click();
        botao(f3, "BitBtn1")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        // deleteLater() takes effect in an event loop, and none is running inside the test. The
        // pending deletions are carried out by hand, otherwise the set would still appear to
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QCOMPARE(db::scalar(d(), "SELECT VAZAO_NOMINAL FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}).toDouble(),
                 150.0);
        escopo::ConjuntoEscopo* escopoAberto = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Submersivel);
        QVERIFY(escopoAberto);
        auto* aces = qobject_cast<escopo::TfAcesSubm1*>(escopoAberto->pagina1.data());
        QVERIFY(aces && aces->isVisible());
        QCOMPARE(aces->DBLookupComboBox1->count(), 1);
        QCOMPARE(aces->DBLookupComboBox1->currentText(), kNum);
        QCOMPARE(sessao().Num_Proposta_Atual, kNum);
        QCOMPARE(sessao().Versao_Proposta_Atual, QStringLiteral("0"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("2"));
        // The main window keeps waiting across the change from sheet to scope, and becomes usable
        // when the scope is released.
        QVERIFY(!w.isEnabled());
        teste::liberaEscopo();
        QVERIFY(w.isEnabled());

        // The delete asks first: No changes nothing and keeps page 3; Yes deletes the line.
        abreNaLinha(w, QStringLiteral("2 _ B"));
        botao(p1(), "bbtnProxima")->click();
        botao(p2(), "bbtnProxima")->click();
        QVERIFY(p3()->isVisible());
        {
            // The answer No lasts as long as this object. Outside the block the same question is
            // answered Yes, which the second click relies on.
            teste::RespondeNao nao(mensagens);
            botao(p3(), "bbtnExcluir")->click();
        }
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(mensagens.first().second, QStringLiteral("Confirma Exclusão?"));
        QCOMPARE(linhas(2), 1);
        QVERIFY(p3()->isVisible());
        QCOMPARE(p3()->eTipo_Partida->text(), QStringLiteral("DIRETA"));
        mensagens.clear();
        botao(p3(), "bbtnExcluir")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(linhas(2), 0);
        QCOMPARE(db::scalar(d(), "SELECT COUNT(*) FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum}).toInt(), 0);
        QVERIFY(p1()->isVisible());
        QVERIFY(p1()->DBLookupComboBox2->findText(QStringLiteral("2 _ ")) >= 0);

        // "&Sair" releases the pages and the main window.
        botao(p1(), "bbtnSair")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(w.isEnabled());
    }

    // An alternative line without its reference line is refused with a message, nothing written;
    // with it, saved and shown again.
    void alternativaPedeReferencia()
    {
        banco = std::make_unique<teste::BancoTeste>();
        preenche();
        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, d(), 0), QString());
        abreNaLinha(w, QStringLiteral("3 _ "));
        TfDataSheetSubm1* f1 = p1();
        f1->eQtd_Bombas->setText(QStringLiteral("1"));
        escolhe(f1->cbModelo, kSerie);
        escolhe(f1->cbTamanho, QStringLiteral("S100"));
        f1->eVazao_Nominal->setText(QStringLiteral("80"));
        f1->eAltura_Manometrica_Total->setText(QStringLiteral("20"));
        f1->eRotacao_Nominal->setText(QStringLiteral("3500"));
        // Choosing the alternative opens the panel that asks for the reference line. The click is
        // used instead of setting the index so that the group reacts as it does for a user.
        f1->RadioGroup1->botao(1)->click();
        QVERIFY(f1->Panel5->isVisible());
        botao(f1, "BitBtn2")->click(); // empty: the panel stays
        QVERIFY(f1->Panel5->isVisible());
        // An empty reference does not stop the paging. It is detected at the save, which writes no
        // row and brings page 1 back, where the panel is.
        botao(f1, "bbtnProxima")->click();
        botao(p2(), "bbtnProxima")->click();
        botao(p3(), "bbtnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QStringLiteral("Linha de Referência obrigatória para a linha alternativa."));
        QCOMPARE(linhas(3), 0);
        QVERIFY(f1->isVisible());
        mensagens.clear();
        f1->Edit3->setText(QStringLiteral("2"));
        botao(f1, "BitBtn2")->click();
        QVERIFY(!f1->Panel5->isVisible());
        botao(f1, "bbtnProxima")->click();
        botao(p2(), "bbtnProxima")->click();
        QCOMPARE(p3()->eNum_Polos->text(), QStringLiteral("2"));
        botao(p3(), "bbtnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(db::scalar(d(), "SELECT LINHA_REF_ALTERN FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3", {kNum}).toInt(),
                 2);
        // Loaded again from the tables: the alternative button and its reference must both return,
        // otherwise saving the reopened line would change its kind.
        escolhe(f1->DBLookupComboBox2, QStringLiteral("3 _ B"));
        QCOMPARE(f1->RadioGroup1->itemIndex(), 1);
        QCOMPARE(f1->Edit3->text(), QStringLiteral("2"));
    }

    // Every caption of the three pages has its dictionary row and shows in the language chosen;
    // the pages fit a 1366 x 768 screen (screenshots with VORTIGA_CAPTURAS).
    void tresIdiomas_data() { teste::linhasIdioma(); }

    void tresIdiomas()
    {
        QFETCH(int, idioma);
        banco = std::make_unique<teste::BancoTeste>();
        preenche();
        const teste::Dicionario dicionario = teste::dicionario(d());
        // Stays alive to the end of the test, so the pages are opened and measured under the small
        // screen.
        const teste::Tela1366 tela;
        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, d(), idioma), QString());
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        abreNaLinha(w, QStringLiteral("2 _ "));
        TfDataSheetSubm1* f1 = p1();
        escolhe(f1->cbModelo, kSerie);
        escolhe(f1->cbTamanho, QStringLiteral("S100"));
        f1->eQtd_Bombas->setText(QStringLiteral("2"));
        f1->eVazao_Nominal->setText(QStringLiteral("120"));
        f1->eAltura_Manometrica_Total->setText(QStringLiteral("35"));
        f1->eRotacao_Nominal->setText(QStringLiteral("1750"));
        // Opens the reference panel, so page 1 is measured with it showing.
        f1->RadioGroup1->botao(1)->click();
        QList<QWidget*> paginas{f1, p2(), p3()};
        for (int i = 0; i < 3; ++i) {
            // Shows the page directly, without the checks made by "Próxima". The page is then
            // translated and pending events are processed, so its layout has settled before it is
            // measured.
            conjunto()->mostra(i);
            QWidget* p = paginas[i];
            ui::Traduz_Form(p);
            QCoreApplication::processEvents();
            const QString fora = teste::foraDaTela(p, QStringLiteral("folha_submersivel_%1_%2").arg(i + 1).arg(sufixo));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        }
        const QStringList erradas = teste::legendasDaFolha(paginas, dicionario, idioma);
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(" | ")));
        // Messages are not captions of a page, so the check above does not reach them. They are
        // looked up exactly as written in the code, with "%1" still in place, since the text is
        // translated before the value is inserted.
        for (const char* m : {"Temperatura de operação inválida. (3 dig)", "Peso específico inválido. (2 dig)",
                              "Viscosidade inválida. (5,2 dig)", "Rotação inválida. (4 dig)", "Rendimento inválido. (2,2 dig)",
                              "Potencia absorvida inválida. (5,2 dig)", "Motor recomendado inválido. (5,2 dig)",
                              "Alt. man. shut-off inválida. (4,2 dig)", "Vazao min. contínua inválida. (5,2 dig)",
                              "Número de pólos inválida. (2 dig)", "Submergencia mínima inválida. (4 dig)",
                              "Rotor de Projeto inválido. (4 dig)", "Linha de Referência obrigatória para a linha alternativa.",
                              "A linha foi gravada, mas o escopo de fornecimento desta bomba não pôde ser aberto.",
                              "Confirma Exclusão?", "Atenção", "TipoDataSheet não é Submersivel.", "Os dados não foram Gravados.",
                              "A Tensão de operação tem no máximo 10 caracteres: nada foi gravado.",
                              "O ítem de referência da alternativa \"%1\" não é um número inteiro."})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
        // The session outlives the test object's pages, so the language goes back to Portuguese
        // for whatever runs next.
        sessao().Idioma_Sistema = 0;
    }
};

// Supplies main() with the application object that widgets need. The generated moc file is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstFolhaSubmersivel)
#include "tst_folha_submersivel.moc"
