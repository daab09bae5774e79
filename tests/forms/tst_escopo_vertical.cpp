// The scope of supply of a vertical line, as a user goes through it: from the line save of the
// selection to the first screen with the proposal chosen, the line loaded, the second screen, the
// save and the price sheet; the refusals; the designer's road; both screens in the three languages
// and on a 1366 x 768 screen.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/Projeto.h"
#include "scope/AcesVert1.h"
#include "scope/AcesVert2.h"
#include "scope/Companheiros.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
#include "selection/ConstrVert.h"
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
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::chavesGravadas;
using teste::em;
using teste::escolhe;
using teste::grupo;
using teste::primeiroTamanho;

namespace {

// The tests that use an ordinary proposal share this number without clashing, because each test
// starts on a database of its own. The designer's test uses propostas::kNumProjeto instead, but
// its line is still written with kVer as the version.
const QString kNum = QStringLiteral("409SE00017");
const QString kVer = QStringLiteral("0");

} // namespace

// Drives the real screens against a test database. Qt Test runs init() and cleanup() around each
// test and each data row, so a test starts with a fresh database, an administrator session and no
// messages. The scope set, the session and the windows are global, so whatever a test leaves open
// has to be released in cleanup() before the database goes.
class TstEscopoVertical : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Handed to iniciaFormas() once, and from then on it collects the message boxes; the text is
    // in .second. Several tests compare the exact count, so they clear the list after each box
    // they have checked, or the next count would be off.
    teste::Mensagens mensagens;

    void insereProposta(const QString& numero) { teste::insereProposta(banco->db(), numero); }

    // Inserts a line as the selection would leave it: 2 pumps, 60 Hz, 1750 rpm, 38.2 absorbed and
    // 40 recommended power. Tests rely on these values: the quantity 2, for example, comes back as
    // "2 × 260,00 = 520,00" in the price message.
    void insereLinha(const QString& numero, int linha, const QString& tipo = QStringLiteral("V"),
                     const QString& modelo = QStringLiteral("ZOQ"))
    {
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                 "POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, MODELO, TAMANHO, ROSCADA_FLANGEADA, TIPO_LINHA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, 'FB', 2, 'A', '60', 'ÁGUA LIMPA', 20, 1750, ?, 38.2, 40, ?, ?, 'F', 'B')",
                 {numero, kVer, linha, QStringLiteral("V-%1").arg(linha), tipo, modelo, primeiroTamanho(modelo)});
    }

    // Looked up on each call and not kept, because the set ends during some tests; it is null once
    // the set has been destroyed, and tests check exactly that.
    static ConjuntoEscopo* conjunto() { return ConjuntoEscopo::atual(Conjunto::Vertical); }
    // The class numbers run against the screen order: the first screen is TfAcesVert2 and the
    // second is TfAcesVert1. Both helpers give null when there is no set or the page is of another
    // type.
    static TfAcesVert2* tela1() { return conjunto() ? qobject_cast<TfAcesVert2*>(conjunto()->pagina1.data()) : nullptr; }
    static TfAcesVert1* tela2() { return conjunto() ? qobject_cast<TfAcesVert1*>(conjunto()->pagina2.data()) : nullptr; }

    // Opens the set on a proposal and loads one of its lines. The returned pointer belongs to the
    // set, so it must not be used after a step that ends the set.
    TfAcesVert2* abreNaLinha(const QString& numero, const QString& linha, QWidget* principal = nullptr)
    {
        abreVertical(principal, numero, kVer);
        TfAcesVert2* t1 = tela1();
        // QVERIFY cannot be used here: on failure it executes a plain return, which does not
        // compile in a function that returns a pointer. qFatal stops the whole run instead.
        if (!t1)
            qFatal("no first screen");
        escolhe(t1->cbLinha_Proposta, linha);
        return t1;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        // A new database for each test, so rows saved by one are never seen by the next.
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        // The order matters: scope set, selection and price windows go first, while the database
        // they work on is still open, and banco.reset() comes last. This also runs after a failed
        // test, which may have stopped with any of them on screen.
        teste::liberaEscopo();
        teste::liberaSelecao();
        // deleteLater() only queues the deletion, so no window disappears while the list is being
        // walked.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfPrecos*>(w))
                w->deleteLater();
        // Carries out the queued deletions now. There is no return to an event loop before the
        // database is closed, so without this the windows would outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The language is session state that the translated tests change; the others compare
        // Portuguese texts and need it back at 0.
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    // "&Gravar e Selec. Acessórios" of a vertical line: the selection ends and the first screen
    // shows the saved proposal; the line loaded, the second screen, the save with prices: the price
    // sheet has the rows.
    void daGravacaoDaLinhaAoPrecoDasLinhas()
    {
        insereProposta(kNum);
        // Stands in for the main window. It is disabled while the scope set or the price sheet is
        // open and enabled again when the price sheet closes, which the test checks at both ends.
        QWidget principal;
        auto* ctx = selecao::ContextoSelecao::cria(&principal);
        ctx->fSelecaoEquip->abreParaProposta(kNum, kVer, QStringLiteral("1"), QStringLiteral("RE"), false);
        ctx->fSelecaoEquip->ComboBox2->setEditText("1");
        ctx->fSelecaoEquip->Edit2->setText("2");
        // The speed set below puts the line in the eight-pole class: at 60 Hz the synchronous
        // speed is 120 × 60 / 8 = 900 rpm, and 880 is that less the slip. The motor checks further
        // down depend on it.
        hidraulica::EntradaSelecao e = teste::pontoDeServico("ZOQ", QString(), "290", "16");
        e.rotacao = "880";
        ctx->fSelecaoEquip->hide();
        // Returns an empty string when a pump was accepted and shown, otherwise the reason, which
        // becomes the failure text.
        const QString semBomba = teste::mostraPrimeiroAceito(ctx, banco->db(), e);
        QVERIFY2(semBomba.isEmpty(), qPrintable(semBomba));
        // Must be queued before the click below, which does not return until the construction
        // window has been answered. The timer fires inside that window's event loop and looks the
        // window up among the top-level widgets, since it does not exist yet at this point.
        QTimer::singleShot(0, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<selecao::TfConstrVert*>(w); f && f->isVisible())
                    f->findChild<QPushButton*>("btnAvancar")->click();
        });
        botao(ctx->fEquipSelecionado, "btnGravarSelec")->click();
        // The message argument may be evaluated even when the check passes, so first() has to be
        // guarded against an empty list.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        // The selection is destroyed by a deferred delete, so it has to be flushed before atual()
        // can be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        QVERIFY(conjunto());
        QVERIFY(tela1()->isVisible());
        QVERIFY(tela2()->isHidden());
        // The companion windows are created along with the set but stay hidden until asked for.
        QVERIFY(conjunto()->fPCQAX && conjunto()->fPCQAX->isHidden());
        QVERIFY(conjunto()->fDesenhosa && conjunto()->fDesenhosa->isHidden());
        QVERIFY(!principal.isEnabled());
        TfAcesVert2* t1 = tela1();
        QCOMPARE(t1->windowTitle(), QString("Acessórios Bombas Verticais - Tela1"));
        QCOMPARE(t1->cbNum_Proposta->currentText(), kNum);
        QCOMPARE(t1->eVersao_Proposta->currentText(), kVer);
        QCOMPARE(t1->cbLinha_Proposta->count(), 1);
        QCOMPARE(t1->eNome_Fantasia->text(), QString("Águas do Norte"));

        // The line: its motor by the catalogue.
        escolhe(t1->cbLinha_Proposta, "1");
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(t1->eQtd_Bombas->text(), QString("2"));
        QCOMPARE(t1->cbFabr_Mot->currentText(), QString("SULMOTOR"));
        // Its maker has no eight-pole motors: no power listed, nothing looked up below it.
        QCOMPARE(t1->cbPotencia->count(), 0);
        QCOMPARE(t1->eFconstr->text(), QString());
        // Changing the maker refills the power list and selects an entry, and the fields that hang
        // on the motor follow from it.
        escolhe(t1->cbFabr_Mot, "WEG/STANDARD");
        QVERIFY(t1->cbPotencia->count() > 0);
        QVERIFY(!t1->cbPotencia->currentText().isEmpty());
        QCOMPARE(t1->ePolos->text(), QString("8"));
        // The frame of a vertical motor.
        for (int i = 0; i < t1->cbCarcaca->count(); ++i)
            if (t1->cbCarcaca->itemText(i).endsWith("TP"))
                escolhe(t1->cbCarcaca, t1->cbCarcaca->itemText(i));
        // The loop above has chosen a frame ending in "TP"; voltage, construction form and weight
        // are looked up from the motor and frame, so they must be filled by now without further
        // input.
        QVERIFY(!t1->cbVoltagem->currentText().isEmpty());
        QCOMPARE(t1->eFconstr->text(), QString("V1"));
        QVERIFY(!t1->ePesoMot->text().isEmpty());
        // Button 0 is the answer that includes the item. For the grease pump it also enables the
        // maker's field, which is checked before typing into it.
        grupo(t1, "rgColuna")->botao(0)->click();
        grupo(t1, "rgBombaGr")->botao(0)->click();
        QVERIFY(t1->eFabrBG->isEnabled());
        t1->eFabrBG->setText("LINCOLN");

        botao(t1, "btnProxima")->click();
        TfAcesVert1* t2 = tela2();
        QVERIFY(t2->isVisible());
        QCOMPARE(t2->eNum_Proposta->text(), kNum);
        QCOMPARE(t2->eLin_Prop->text(), QString("1"));
        // The coupling fields stay disabled until its supply is answered. The guard's material and
        // the strainer's type follow the same pattern below.
        QVERIFY(!t2->cbFabrLuva->isEnabled());
        grupo(t2, "rgFornLuva")->botao(0)->click();
        QVERIFY(t2->cbFabrLuva->isEnabled());
        escolhe(t2->cbFabrLuva, "FALK");
        // The models offered depend on the motor chosen on the first screen as well as on the
        // maker, so this only works after the motor steps above.
        QVERIFY(t2->cbModLuva->count() > 0);
        QVERIFY(!t2->ePesoLuva->text().isEmpty());
        grupo(t2, "rgProtetor")->botao(0)->click();
        QVERIFY(t2->cbMatProt->isEnabled());
        escolhe(t2->cbMatProt, "Aço Carbono");
        grupo(t2, "rgCrivo")->botao(0)->click();
        QVERIFY(t2->eTipoCrivo->isEnabled());

        // BitBtn3 saves, ends the set and opens the price sheet; BitBtn4, used in the other tests,
        // saves without opening it.
        botao(t2, "BitBtn3")->click();
        // One box names the prices the save added: pump, coupling and motor of the catalogue.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nLUVA ELÁSTICA: acrescentado, 2 × ")), qPrintable(mensagens.first().second));
        mensagens.clear();
        const QStringList chaves = chavesGravadas(kNum, 1);
        // The comparison is order-sensitive and the keys are in alphabetical order. BOMBA and
        // MOTOR come with the line itself; the other five each match a group answered above:
        // grease pump, column, strainer, coupling and guard.
        QCOMPARE(chaves, (QStringList{"BOMBA", "BOMBA DE GRAXA", "COLUNA", "CRIVO DE SUCCAO", "LUVA ELASTICA", "MOTOR", "PROTETOR"}));
        // The set goes by a deferred delete, so t1 and t2 are dangling from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        TfPrecos* precos = teste::janelaVisivel<TfPrecos>();
        QVERIFY(precos);
        QCOMPARE(em<QComboBox>(precos, "DBLookupComboBox1")->currentText(), kNum);
        // Keys are gathered over all the sheets, because the rows may be spread among them. The
        // check goes one way: each saved key must appear, while further rows on the sheet are
        // accepted.
        QStringList vistas;
        for (const auto& f : precos->planilha().folhas)
            for (const auto& i : f.itens)
                vistas << i.chave;
        for (const QString& c : chaves)
            QVERIFY2(vistas.contains(c), qPrintable(c + " not on the sheet: " + vistas.join(", ")));
        precos->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }

    // Saved and loaded again on both databases.
    void gravaEVoltaNosDoisBancos_data() { teste::linhasBanco(); }

    void gravaEVoltaNosDoisBancos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // init() has already opened a database. It is closed first because make_unique would
        // otherwise build the new one before the assignment destroyed the old.
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        // A second line without accessories, used later to show that the screens are cleared
        // between lines.
        insereLinha(kNum, 2, "V", "WQB-VT");
        TfAcesVert2* t1 = abreNaLinha(kNum, "1");
        escolhe(t1->cbFabr_Mot, "WEG/STANDARD");
        // Kept as whatever the list selected, so the test doesn't depend on a particular catalogue
        // power.
        const QString potencia = t1->cbPotencia->currentText();
        grupo(t1, "rgManifold")->botao(0)->click();
        escolhe(t1->cbEixoMot, "Sólido");
        // Free text typed into the first of the extra accessory boxes. The box index starts at 0
        // but the saved key at 1, so cbDesAc[0] becomes OUTROS1.
        t1->cbDesAc[0]->setEditText("VALVULA GAVETA");
        botao(t1, "btnProxima")->click();
        TfAcesVert1* t2 = tela2();
        grupo(t2, "rgPintura")->botao(1)->click();
        t2->eNormaPin->setText("N-2912");
        botao(t2, "BitBtn4")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        mensagens.clear();
        // Unlike the save with prices, this one keeps the set alive and goes back to the first
        // screen, so t1 and t2 remain valid.
        QVERIFY(t2->isHidden());
        QVERIFY(t1->isVisible());
        // No coupling row, since its supply was never answered; MANIFOLD, OUTROS1 and PINTURA come
        // from the three items filled in above.
        QCOMPARE(chavesGravadas(kNum, 1), (QStringList{"BOMBA", "MANIFOLD", "MOTOR", "OUTROS1", "PINTURA"}));
        // After the save no line is loaded: "&Próxima" asks for one.
        botao(t1, "btnProxima")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        mensagens.clear();

        // Another line, then back: everything as saved.
        escolhe(t1->cbLinha_Proposta, "2");
        QCOMPARE(grupo(t1, "rgManifold")->itemIndex(), 2);
        QCOMPARE(t1->cbDesAc[0]->currentText(), QString());
        escolhe(t1->cbLinha_Proposta, "1");
        QCOMPARE(t1->cbFabr_Mot->currentText(), QString("WEG/STANDARD"));
        QCOMPARE(t1->cbPotencia->currentText(), potencia);
        QCOMPARE(t1->cbEixoMot->currentText(), QString("Sólido"));
        QCOMPARE(grupo(t1, "rgManifold")->itemIndex(), 0);
        QCOMPARE(t1->cbDesAc[0]->currentText(), QString("VALVULA GAVETA"));
        botao(t1, "btnProxima")->click();
        // The second screen is filled from the line loaded on the first, so its painting answer
        // and standard come back without being touched.
        QCOMPARE(grupo(tela2(), "rgPintura")->itemIndex(), 1);
        QCOMPARE(tela2()->eNormaPin->text(), QString("N-2912"));

        // "&Excluir": the rows go, the first screen comes back.
        botao(tela2(), "btnExcluir")->click();
        // The list is wholly empty: the pump and motor rows go too, not just the optional items.
        QVERIFY(chavesGravadas(kNum, 1).isEmpty());
        QVERIFY(tela1()->isVisible());
    }

    // The power and coupling model lists say why they are empty, in the interface language; the
    // guard chosen takes the first material and is saved; a maker without motor at the line's class
    // takes the coupling of the motor before with it.
    void listasVaziasDizemPorque_data() { teste::linhasIdioma(); }

    void listasVaziasDizemPorque()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        // Set before the screens are opened so that they come up in this language.
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        // The Portuguese text is the dictionary key and the value lists the other languages, so
        // Spanish (1) is entry 0 and English (2) is entry 1. A missing phrase gives an empty
        // string.
        auto traduzido = [&](const char* pt) {
            const QString t = QString::fromUtf8(pt);
            return idioma == 0 ? t : dicionario.value(t).value(idioma - 1);
        };
        insereProposta(kNum);
        insereLinha(kNum, 1);
        // Moves the line from 1750 to 880 rpm, the eight-pole class at 60 Hz, where the maker
        // preset for the line has no motor.
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 880 WHERE NUM_PROPOSTA = ?", {kNum});
        TfAcesVert2* t1 = abreNaLinha(kNum, "1");
        QCOMPARE(t1->cbFabr_Mot->currentText(), QString("SULMOTOR"));
        QCOMPARE(t1->cbPotencia->count(), 0);
        const QString semMotor = traduzido("Nenhum motor deste fabricante para esta rotação, frequência e potência consumida");
        // A missing translation would be empty and could match an empty reason, so the comparison
        // below would prove nothing.
        QVERIFY(!semMotor.isEmpty());
        QCOMPARE(teste::motivoMostrado(t1->cbPotencia), semMotor);
        QCOMPARE(t1->cbPotencia->toolTip(), semMotor);
        escolhe(t1->cbFabr_Mot, "WEG/STANDARD");
        QVERIFY(t1->cbPotencia->count() > 0);
        // Once the list has entries the reason must be gone, or it would contradict them.
        QCOMPARE(t1->cbPotencia->placeholderText(), QString());

        botao(t1, "btnProxima")->click();
        TfAcesVert1* t2 = tela2();
        grupo(t2, "rgFornLuva")->botao(0)->click();
        QCOMPARE(t2->cbModLuva->count(), 0);
        QCOMPARE(teste::motivoMostrado(t2->cbModLuva), traduzido("Escolha o fabricante da luva"));
        escolhe(t2->cbFabrLuva, "FALK");
        QVERIFY(t2->cbModLuva->count() > 0);
        QCOMPARE(t2->cbModLuva->placeholderText(), QString());
        // Nothing is selected until the guard is included; the click below then takes the first
        // material by itself.
        QCOMPARE(t2->cbMatProt->currentIndex(), -1);
        grupo(t2, "rgProtetor")->botao(0)->click();
        // The expected value is Portuguese in all three languages: the list may show a
        // translation, but the value behind it, which is what gets saved, does not change with the
        // interface.
        QCOMPARE(ui::valorDaLista(t2->cbMatProt), QString("Aço Carbono"));
        botao(t2, "BitBtn4")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens.first().second));
        mensagens.clear();
        QCOMPARE(chavesGravadas(kNum, 1), (QStringList{"BOMBA", "LUVA ELASTICA", "MOTOR", "PROTETOR"}));
        // The guard's material is stored in CA3 of the coupling's row, not in the guard's own, and
        // in Portuguese whatever the interface language.
        QCOMPARE(db::scalar(banco->db(), "SELECT CA3 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA'", {kNum}).toString(),
                 QString("Aço Carbono"));

        // Loaded again, then a maker without motor at the class: no power, no coupling, no guard.
        escolhe(t1->cbLinha_Proposta, "1");
        // The save left no line loaded, so the line was chosen again first; otherwise this button
        // would only ask for one.
        botao(t1, "btnProxima")->click();
        QVERIFY(t2->cbModLuva->count() > 0);
        QVERIFY(!t2->ePesoLuva->text().isEmpty());
        // The motor is changed on the first screen and the effect is read on the second: losing
        // the power must also clear the coupling's models and weight there.
        escolhe(t1->cbFabr_Mot, "SULMOTOR");
        QCOMPARE(teste::motivoMostrado(t1->cbPotencia), semMotor);
        QCOMPARE(t2->cbModLuva->count(), 0);
        QCOMPARE(t2->ePesoLuva->text(), QString());
        QCOMPARE(teste::motivoMostrado(t2->cbModLuva), traduzido("Escolha a potência do motor"));
        botao(t2, "BitBtn4")->click();
        // The guard leaves with its coupling's code, and the save names the price the line lost.
        QCOMPARE(mensagens.size(), 1);
        // The row in the interface's language, with its quantity and total, in that language's format.
        const QString preco = idioma == 2   ? QStringLiteral("GUARD: removed, not included, 2 × 260.00 = 520.00 (-520.00)")
                              : idioma == 1 ? QStringLiteral("PROTECTOR: retirado, no incluido, 2 × 260,00 = 520,00 (-520,00)")
                                            : QStringLiteral("PROTETOR: retirado, não incluído, 2 × 260,00 = 520,00 (-520,00)");
        // The line has 2 pumps, so the guard was worth 2 × 260.00 = 520.00, and the line's price
        // changes by the whole -520.00 when it is removed. English writes the decimals with a
        // point, the other two with a comma.
        QVERIFY2(mensagens.first().second.contains(preco), qPrintable(mensagens.first().second));
        mensagens.clear();
        // The coupling row survives because its supply is still answered, but with no model it has
        // no code; the guard's row is gone.
        QCOMPARE(chavesGravadas(kNum, 1), (QStringList{"BOMBA", "LUVA ELASTICA", "MOTOR"}));
        QCOMPARE(db::scalar(banco->db(), "SELECT CODIGO_SYMIX FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA'", {kNum}).toString().trimmed(),
                 QString());
    }

    // "&Próxima" without a line (it says to choose the item first), and a line of another family.
    void proximaPedeUmaLinhaVertical()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        // Opened directly and not through abreNaLinha(), since that would load a line and the
        // refusal would not appear.
        abreVertical(nullptr, kNum, kVer);
        botao(tela1(), "btnProxima")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        QVERIFY(tela2()->isHidden());
        // Only the vertical lines of the version are listed.
        insereLinha(kNum, 2, "H", "WQB-ETA");
        // The second line was inserted after the screen was opened, so the proposal is chosen
        // again to read its lines anew. With "H" in TIPO_DATASHEET it must be left out;
        // unfiltered, the count would be 2.
        escolhe(tela1()->cbNum_Proposta, kNum);
        QCOMPARE(tela1()->cbLinha_Proposta->count(), 1);
    }

    // The designer's scratch proposal: "Finalizar" saves and ends the set, without prices.
    void modoProjetista()
    {
        propostas::Projeto projeto;
        projeto.nome = QStringLiteral("Estação");
        projeto.contato = QStringLiteral("Ana");
        projeto.data = relogio::hoje();
        // An empty message text means the project was saved.
        QVERIFY(propostas::gravaProjeto(banco->db(), "Vortiga", projeto).mensagem.texto().isEmpty());
        db::exec(banco->db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        insereLinha(propostas::kNumProjeto, 1);
        QWidget principal;
        TfAcesVert2* t1 = abreNaLinha(propostas::kNumProjeto, "1", &principal);
        botao(t1, "btnProxima")->click();
        TfAcesVert1* t2 = tela2();
        // The same button that returns to the first screen for an ordinary proposal ends the set
        // here, hence the other caption. The buttons for prices, deletion and leaving are hidden
        // in this mode.
        QCOMPARE(botao(t2, "BitBtn4")->text(), QString("Finalizar"));
        QVERIFY(!botao(t2, "BitBtn3")->isVisible());
        QVERIFY(!botao(t2, "btnExcluir")->isVisible());
        QVERIFY(!botao(t2, "btnSair")->isVisible());
        botao(t2, "BitBtn4")->click();
        // An ordinary save reports the prices it added in a box; here there must be none.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(chavesGravadas(propostas::kNumProjeto, 1).contains("BOMBA"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(principal.isEnabled());
        // The set is gone and the main window is free again, but no price sheet may have taken its
        // place.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<TfPrecos*>(w) && w->isVisible()));
    }

    // Every caption of both screens in the three languages; both fit a 1366 x 768 screen
    // (screenshots with VORTIGA_CAPTURAS).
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
        TfAcesVert2* t1 = abreNaLinha(kNum, "1");
        // Includes the grease pump so that the screen is measured with that item's fields in use.
        grupo(t1, "rgBombaGr")->botao(0)->click();
        // Lets pending layout and paint events run, so the measurement sees final positions and
        // not those from before the change.
        QCoreApplication::processEvents();
        // Gives an empty string when the screen fits, otherwise what falls outside, which becomes
        // the failure text. The name carries the language suffix, so captures of the three
        // languages do not overwrite each other.
        const QString fora1 = teste::foraDaTela(t1, "escopo_vertical_1_" + sufixo);
        QVERIFY2(fora1.isEmpty(), qPrintable(fora1));
        t1->showMaximized();
        botao(t1, "btnProxima")->click();
        TfAcesVert1* t2 = tela2();
        // Fills in coupling and guard so that their lists are populated when the size and the
        // captions are checked.
        grupo(t2, "rgFornLuva")->botao(0)->click();
        escolhe(t2->cbFabrLuva, "FALK");
        grupo(t2, "rgProtetor")->botao(0)->click();
        QCoreApplication::processEvents();
        const QString fora2 = teste::foraDaTela(t2, "escopo_vertical_2_" + sufixo);
        QVERIFY2(fora2.isEmpty(), qPrintable(fora2));

        // Captions with no dictionary row are returned through semLinha, apart from those with a
        // wrong translation, so a failure tells a missing entry from a wrong text.
        QStringList semLinha;
        const QStringList errados = teste::legendasErradas({t1, t2}, dicionario, idioma, semLinha);
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(errados.isEmpty(), qPrintable(errados.join(" | ")));
        // These texts appear only in particular situations, so the caption check above can't be
        // counted on to meet them. Here it is enough that each exists as a key; the lookup is
        // exact, so a text reworded in the program must be reworded here and in the dictionary
        // too.
        for (const char* m : {"DataSheet da Proposta Inexistente!", "Este item não foi feito no Vortiga.",
                              "TipoDataSheet não é Vertical.", "Os dados não estam Gravados.", "Confirma Exclusão?",
                              "A quantidade de \"%1\" deve ser um número: \"%2\".", "Finalizar",
                              "A potência recomendada %1 está acima das potências listadas", "Escolha o fabricante do motor",
                              "A linha não tem frequência", "A linha não tem rotação", "Nenhuma classe de motor para a rotação %1",
                              "Nenhum motor deste fabricante para esta rotação, frequência e potência consumida",
                              "Escolha o fabricante da luva", "Escolha a potência do motor",
                              "Nenhuma luva para um motor de %1 rpm: as luvas do catálogo têm classes de rotação de 960 a 3500 rpm, e "
                              "nenhuma serve a essa rotação",
                              "Nenhuma luva deste fabricante para a potência, a rotação e os eixos do motor e da bomba"})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstEscopoVertical)
#include "tst_escopo_vertical.moc"
