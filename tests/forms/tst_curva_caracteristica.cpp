// The characteristic-curve form: opened by the main form's command, its lists (models with curve
// points, sizes of a model, speeds of a size at a frequency), the unit captions, the checks before
// printing in their order with their defaults, the numbers read before the job, the sheet's values,
// the printer set-up (cancelled: nothing printed) and a PDF, translation, and a screenshot.
#include "app/CurvaCaracteristica.h"
#include "app/TelaInicio.h"
#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "print/Impressao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using app::TfCurvaCaracteristica;

namespace {

// Texts come back in display order, so comparing the result with a QStringList checks the order of
// the entries as well as their content.
QStringList itens(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Chooses an entry through setCurrentIndex, so the form reacts as it does to a change of
// selection. The match is exact and case sensitive. If the text is missing, the failure is
// recorded, the combo keeps its index and control goes back to the caller, because QVERIFY2
// returns from this helper alone.
void escolhe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
    c->setCurrentIndex(i);
}

// Finds an open window by object name, for windows the form or the main form creates and the test
// holds no pointer to. Hidden ones are passed over, so a closed window still waiting for deletion
// does not count. Returns null when none matches.
QWidget* janela(const char* nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome) && !w->testAttribute(Qt::WA_WState_Hidden))
            return w;
    return nullptr;
}

} // namespace

// Each test starts with its own database and an empty message list, opens the form, works its
// widgets directly and compares the collected messages and the values folhaImpressao returns. The
// tests share nothing but these members, which init and cleanup renew around each test and each
// data row.
class TstCurvaCaracteristica : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // One list serves the whole run: it is handed over once in initTestCase and must live as long
    // as the fixture. Each entry is a pair whose second part is the message text.
    teste::Mensagens mensagens;
    // Becomes null by itself when the form is destroyed. That lets a test check that the form is
    // gone, and lets cleanup delete it whether or not the test already did.
    QPointer<TfCurvaCaracteristica> f;

    // Keeps the texts alone, in the order they were raised, so a comparison with a one-element
    // list also proves that no second message followed.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : mensagens)
            r << m.second;
        return r;
    }

    // The form has no parent and f is its one owner here. A test that opens several forms must
    // delete the current one first, since this overwrites the pointer and cleanup deletes just the
    // last. Pending events are run so that the form is shown before the test touches it.
    TfCurvaCaracteristica* abre()
    {
        f = new TfCurvaCaracteristica;
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    // WQB-ETA 32-160 at 60 Hz and 3500 rpm, 20 m³/h at 30 m, impeller 160 mm: every field valid.
    void preenche()
    {
        // The order matters. The model fills the list of sizes, a size chosen without a frequency
        // raises a message, and choosing the size or the frequency reads the speeds again and
        // leaves none selected. So the speed comes last.
        escolhe(f->cbModelo, "WQB-ETA");
        escolhe(f->cbFrequencia, "60");
        escolhe(f->cbTamanho, "32-160");
        escolhe(f->cbRotacao, "3500");
        // The print speed differs from the curve speed (3450 against 3500) and the outer diameter
        // from the inner one (165 against 160), so a sheet that mixed up either pair would fail
        // the comparisons in valoresDaFolha.
        f->eRotacaoImpressao->setText("3450");
        f->eVazao->setText("20");
        f->eAltura->setText("30");
        f->eVisc->setText("1");
        f->eNPSHr->setText("3");
        f->ediametro->setText("160");
        f->eDiametro_ext->setText("165");
        f->eTag->setText("B-201");
        f->eItem->setText("3");
        f->eProjeto->setText("Adutora Sul");
        f->eNref->setText("P-77");
        f->eSref->setText("C-12");
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    // Messages are cleared last, so that nothing raised while the database and the login are set
    // up is counted against the test.
    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kLoginEmbutido, false);
        mensagens.clear();
    }

    // Runs after a failed test too. The print handler goes first because the lambdas the tests
    // install hold references to their finished local variables. The form and pending deferred
    // deletions follow while the database still exists, and the database is released last.
    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        delete f.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco.reset();
    }

    // ---- Opening -----------------------------------------------------------------------------------

    void abertoPelaTelaPrincipal()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        // Messages from the main form's own start are dropped here, so the check below concerns
        // the command alone.
        mensagens.clear();
        w.item("CurvaCaracteristica1")->trigger();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        // This form was created by the main form and not by abre, so it is looked up by name.
        // Keeping it in f lets the test watch its destruction and lets cleanup delete it if a
        // check fails before that.
        f = qobject_cast<TfCurvaCaracteristica*>(janela("fCurvaCaracteristica"));
        QVERIFY(f);
        QVERIFY(!w.isEnabled());
        QCOMPARE(f->windowTitle(), QString("Curva Característica"));
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QVERIFY(f->Imprimir->isDefault());
        QCOMPARE(f->Imprimir->text(), QString("&Imprimir"));
        QCOMPARE(f->BitBtn2->text(), QString("&Cancelar"));
        QCOMPARE(f->BitBtn3->text(), QString("&Sair"));
        QCOMPARE(f->BitBtn1->text(), QString("&Ajuda"));
        // "&Sair" releases the form and enables the main form again.
        f->BitBtn3->click();
        // No event loop is running in the test, so the deletion requested by the button has to be
        // delivered explicitly before f can be checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QVERIFY(w.isEnabled());
    }

    // At 1366 x 768 the form keeps every button on the screen.
    void cabeNaTela()
    {
        // Must be declared before the form opens and stay in scope until the measurement, so that
        // the form is laid out and checked under the same screen conditions.
        const teste::Tela1366 tela;
        abre();
        const QString fora = teste::foraDaTela(f, "curva_caracteristica_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    void estadoInicial()
    {
        abre();
        QCOMPARE(f->cbModelo->currentIndex(), -1);
        QCOMPARE(f->cbTamanho->count(), 0);
        // These general speeds are offered until a size and a frequency are both chosen; the list
        // is then replaced by the speeds of that size.
        QCOMPARE(itens(f->cbRotacao), QStringList({"3600", "1750", "1160", "880", "710", "560"}));
        QVERIFY(f->cbRotacao->isEditable());
        QCOMPARE(itens(f->cbFrequencia), QStringList({"50", "60"}));
        QCOMPARE(f->cbFrequencia->currentIndex(), -1);
        QVERIFY(ui::ehCampoNumero(f->eVisc)); // read by the one reader, with no typing limit
        QCOMPARE(f->rgUnid_Visc->itens(), QStringList({"SSU", "cSt"}));
        QCOMPARE(f->rgUnid_Visc->itemIndex(), 0);
        QCOMPARE(f->RadioGroup1->title(), QString("Idioma para Impressão"));
        QCOMPARE(f->RadioGroup1->itens(), QStringList({"Português", "Espanhol", "Inglês"}));
        QCOMPARE(f->RadioGroup1->itemIndex(), 0);
        QCOMPARE(f->RadioGroup2->title(), QString("Tipo de Impressora"));
        QCOMPARE(f->RadioGroup2->itens(), QStringList({"Laser", "Jato de Tinta"}));
        QCOMPARE(f->RadioGroup2->itemIndex(), 0);
        // The first unit standard, with its captions.
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("SI"));
        QCOMPARE(f->lblQ1->text(), QString("m³/h"));
        QCOMPARE(f->lblH1->text(), QString("m"));
        QCOMPARE(f->lblH2->text(), QString("m"));
        escolhe(f->cbNome_Padrao_Unitario, "US");
        QCOMPARE(f->lblQ1->text(), QString("gpm"));
        QCOMPARE(f->lblH1->text(), QString("ft"));
        QCOMPARE(f->lblH2->text(), QString("ft"));
        // Changing the standard above raised no notice, because the flow, head and NPSH fields
        // were still empty and there was nothing to convert.
        QVERIFY(mensagens.isEmpty());
    }

    // ---- Lists -------------------------------------------------------------------------------------

    void listas_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }

    void listas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // Released before the new one is built: a plain assignment would construct the second
        // database while the first was still open.
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        // A model with a curve header but no points is not offered.
        db::exec(banco->db(), "INSERT INTO CURVA_BOMBA (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                              "DIAM_ROTOR_EXTERNO_CUR_BOM) VALUES ('AAA SEM PONTOS', '10-100', 3500, 60, 100, 100)");
        abre();
        const QStringList modelos = itens(f->cbModelo);
        QVERIFY(modelos.contains("WQB-ETA"));
        QVERIFY(modelos.contains("TORVEGOLT"));
        QVERIFY(!modelos.contains("AAA SEM PONTOS"));
        // removeDuplicates works on a copy and returns how many entries it removed, so 0 means
        // that each model is listed once.
        QCOMPARE(QStringList(modelos).removeDuplicates(), 0);
        QCOMPARE(catalogo::ordenada(modelos), modelos);
        QCOMPARE(f->cbModelo->currentIndex(), -1);

        escolhe(f->cbModelo, "WQB-ETA");
        const QStringList tamanhos = itens(f->cbTamanho);
        // The sizes follow text order, not numeric order: "100-200" comes before "32-160" because
        // '1' sorts before '3'.
        QCOMPARE(tamanhos.first(), QString("100-200"));
        QVERIFY(tamanhos.contains("32-160") && tamanhos.contains("125-250"));
        QCOMPARE(f->cbTamanho->currentIndex(), -1);

        struct Caso {
            const char* frequencia;
            const char* tamanho;
            QStringList rotacoes;
        };
        // The second case keeps the size of the first, so choosing it again changes no index and
        // its speeds must come from the change of frequency: 32-160 goes from 1750 and 3500 at 60
        // Hz to 1450 and 2900 at 50 Hz.
        const Caso casos[] = {{"60", "32-160", {"1750", "3500"}},
                              {"50", "32-160", {"1450", "2900"}},
                              {"60", "125-250", {"1160", "1750"}}};
        for (const Caso& c : casos) {
            escolhe(f->cbFrequencia, c.frequencia);
            escolhe(f->cbTamanho, c.tamanho);
            QCOMPARE(itens(f->cbRotacao), c.rotacoes);
            QCOMPARE(f->cbRotacao->currentIndex(), -1);
            // The combo is editable, so an empty selection alone is not enough: a speed left in
            // its edit field from the previous size could still be read for printing.
            QCOMPARE(f->cbRotacao->currentText(), QString());
        }
        // A new frequency with a size chosen reads that size's speeds again.
        escolhe(f->cbFrequencia, "50");
        QCOMPARE(itens(f->cbRotacao), QStringList({"960", "1450"}));
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        // The form is deleted before the database it reads from, and a default database then takes
        // the place of the one for this backend, as init had left it.
        delete f.data();
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>();
    }

    void tamanhoSemFrequenciaPedeAFrequencia()
    {
        abre();
        escolhe(f->cbModelo, "WQB-ETA");
        escolhe(f->cbTamanho, "32-160");
        // The message is given once, and the general list of speeds stays because nothing could be
        // looked up without a frequency.
        QCOMPARE(textos(), QStringList{"Frequência obrigatória"});
        QCOMPARE(itens(f->cbRotacao), QStringList({"3600", "1750", "1160", "880", "710", "560"}));
    }

    void cancelarRefazAsListasEMantemOsTextos()
    {
        abre();
        // Chosen before the fields are filled, so 20 and 30 are typed as gpm and ft. Cancelling
        // goes back to SI and converts them: 20 gpm becomes about 4.54 m³/h and 30 ft becomes
        // 9.144 m.
        escolhe(f->cbNome_Padrao_Unitario, "US");
        preenche();
        f->BitBtn2->click();
        QCOMPARE(f->cbModelo->currentIndex(), -1);
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("SI"));
        QCOMPARE(f->lblQ1->text(), QString("m³/h"));
        // The figures typed in gpm and ft stay the same point, shown in m³/h and m.
        QCOMPARE(f->eVazao->text(), formataNumero(20 * 0.22712471));
        QCOMPARE(f->eAltura->text(), formataNumero(30 * 0.3048));
        QCOMPARE(f->eNref->text(), QString("P-77"));
    }

    // Another unit standard converts the flow, head and NPSH typed into its units and says so; the
    // same digits are never read in other units.
    void padraoNovoConverteOsValoresDigitados()
    {
        abre();
        preenche();
        QVERIFY(mensagens.isEmpty());
        escolhe(f->cbNome_Padrao_Unitario, "US");
        QCOMPARE(f->lblQ1->text(), QString("gpm"));
        // Going from SI to US divides by the base factor: 20 m³/h becomes about 88.06 gpm, 30 m
        // about 98.43 ft and 3 m of NPSH about 9.84 ft.
        QCOMPARE(f->eVazao->text(), formataNumero(20 / 0.22712471));
        QCOMPARE(f->eAltura->text(), formataNumero(30 / 0.3048));
        QCOMPARE(f->eNPSHr->text(), formataNumero(3 / 0.3048));
        QCOMPARE(f->eVisc->text(), QString("1")); // not a figure of the standard
        QCOMPARE(textos(), QStringList{"Os valores do ponto de trabalho foram convertidos do padrão unitário \"SI\" para o "
                                       "padrão \"US\"."});
        const auto folha = f->folhaImpressao();
        QVERIFY2(folha, qPrintable(textos().join(" | ")));
        // The sheet reads its numbers back from the text shown in the fields, so the converted
        // point is compared within a tolerance and not for equality.
        QVERIFY(qAbs(folha->argumentos.vazao * 0.22712471 - 20) < 0.0005);
        QVERIFY(qAbs(folha->argumentos.altura * 0.3048 - 30) < 0.0005);
        mensagens.clear();
        escolhe(f->cbNome_Padrao_Unitario, "SI");
        // The way back must show a plain 20 again, with no rounding left over from the trip
        // through gpm. The list was cleared before it, so the single message counted below is the
        // notice for this second change.
        QCOMPARE(f->eVazao->text(), formataNumero(20));
        QCOMPARE(textos().size(), 1);
    }

    // A standard the list offers but the database no longer holds converts nothing: the figures stay
    // in the standard they were typed in, and the next standard's notice converts from that one.
    void padraoQueFaltaNaoTrocaOPadraoDosValores()
    {
        abre();
        preenche();
        // Renamed after the form has filled its combo, so the entry can still be chosen although
        // the database no longer has a row under that name.
        db::exec(banco->db(), "UPDATE PADROES_UNITARIOS SET NOME_PADRAO_UNITARIO = 'SI l/s apagado' WHERE "
                              "NOME_PADRAO_UNITARIO = 'SI l/s'");
        escolhe(f->cbNome_Padrao_Unitario, "SI l/s");
        QCOMPARE(f->eVazao->text(), QString("20"));
        QCOMPARE(textos(), QStringList{});
        escolhe(f->cbNome_Padrao_Unitario, "US");
        // The figure is still 20 m³/h, so the result is about 88.06 gpm. Had the missing standard
        // been taken as the current one, both this value and the name in the notice would differ.
        QCOMPARE(f->eVazao->text(), formataNumero(20 / 0.22712471));
        QCOMPARE(textos(), QStringList{"Os valores do ponto de trabalho foram convertidos do padrão unitário \"SI\" para o "
                                       "padrão \"US\"."});
    }

    // ---- Checks ------------------------------------------------------------------------------------

    void verificacoesNaOrdem()
    {
        abre();
        int configuracoes = 0;
        // Counts how often the printer set-up is reached and returns false, so the last click,
        // which does reach it, prints nothing.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        // Each step fills what the previous message asked for.
        const std::pair<QString, std::function<void()>> passos[] = {
            {"Modelo de bomba obrigatório", [&] { escolhe(f->cbModelo, "WQB-ETA"); }},
            {"Tamanho da bomba obrigatório", [&] { f->cbTamanho->setCurrentIndex(f->cbTamanho->findText("32-160")); }},
            {"Rotação obrigatória", [&] { f->cbRotacao->setEditText("3500"); }},
            {"Frequência obrigatória",
             [&] {
                 escolhe(f->cbFrequencia, "60"); // the size's speeds are read: none chosen
                 f->cbRotacao->setEditText("3500");
             }},
            {"Diametro obrigatório", [&] { f->ediametro->setText("160"); }},
            {"Vazão obrigatória", [&] { f->eVazao->setText("20"); }},
            {"Rotação Impres. obrigatória", [&] { f->eRotacaoImpressao->setText("3500"); }},
        };
        for (const auto& [mensagem, corrige] : passos) {
            // Also drops messages raised by the previous correction: choosing the size while no
            // frequency is set asks for the frequency at once, and that text must not mix with the
            // one from the next click.
            mensagens.clear();
            f->Imprimir->click();
            // Exactly one message is expected for each click: checking stops at the first missing
            // value, so the texts appear one at a time and in this order.
            QCOMPARE(textos(), QStringList{mensagem});
            corrige();
        }
        // No step above asks for the head. An empty one is caught later, when the numbers are
        // read, with the message of the "altura vazia" row below, so it has to be filled before
        // the last click.
        f->eAltura->setText("30");
        mensagens.clear();
        f->Imprimir->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        QCOMPARE(configuracoes, 1); // the set-up is reached only when every check passed
    }

    void valoresPadrao()
    {
        struct Caso {
            const char* externo;
            const char* esperadoExterno;
        };
        // An outer diameter that is empty or zero takes the inner one, so both cases give 160 and
        // the header shows "160/160". A value given is kept: 170 gives "170/160".
        for (const Caso& c : {Caso{"", "160"}, Caso{"0", "160"}, Caso{"170", "170"}}) {
            abre();
            preenche();
            f->eDiametro_ext->setText(c.externo);
            for (QLineEdit* e : {f->eTag, f->eItem, f->eVisc, f->eNPSHr})
                e->clear();
            const auto folha = f->folhaImpressao();
            QVERIFY2(folha, qPrintable(textos().join(" | ")));
            QCOMPARE(f->eDiametro_ext->text(), QString(c.esperadoExterno));
            // A tag and an item left empty stay so and print nothing: never a "1" nobody typed.
            QCOMPARE(f->eTag->text(), QString());
            QCOMPARE(f->eItem->text(), QString());
            QCOMPARE(folha->cabecalho.tag, QString());
            QCOMPARE(folha->cabecalho.item, QString());
            // Defaults are written back into the form's fields as well as into the sheet, so the
            // user sees what will be used: viscosity 1 and NPSH 10.
            QCOMPARE(f->eVisc->text(), QString("1"));
            QCOMPARE(f->eNPSHr->text(), QString("10"));
            QCOMPARE(folha->cabecalho.diametro, QString(c.esperadoExterno) + "/160");
            QCOMPARE(folha->argumentos.diamExterno, QString(c.esperadoExterno).toInt());
            // The empty item becomes line number 0 in the drawing arguments while its header text
            // stays empty.
            QCOMPARE(folha->argumentos.linha, 0);
            QCOMPARE(folha->argumentos.viscosidade, 1.0);
            // The next turn opens a new form and overwrites f, so this one has to go now.
            delete f.data();
        }
        // A check that fails afterwards keeps the defaults already given.
        abre();
        preenche();
        f->eVisc->clear();
        f->eRotacaoImpressao->clear();
        // The missing print speed stops the sheet, so no value is returned, but the viscosity had
        // already received its default by then.
        QVERIFY(!f->folhaImpressao());
        QCOMPARE(f->eVisc->text(), QString("1"));
    }

    void numeroInvalidoNomeadoAntesDaImpressao_data()
    {
        // Each row spoils one field of an otherwise valid form. The first column is the widget's
        // object name and the last is the whole expected message, which names the field by its
        // caption and quotes the text as typed.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("interno") << "ediametro" << "16o" << "O valor de \"Rotor Diam. Int.\" não é um número: \"16o\".";
        QTest::newRow("externo") << "eDiametro_ext" << "-5" << "\"Rotor Diam. Ext.\" não aceita valor negativo: \"-5\" não foi lido.";
        QTest::newRow("curva") << "cbRotacao" << "3500,5" << "\"Rotação Curva\" aceita só números inteiros: \"3500,5\" não foi lido.";
        QTest::newRow("impressao") << "eRotacaoImpressao" << "0" << "\"Rotação Impres.\" aceita valores a partir de 1: \"0\" não foi lido.";
        QTest::newRow("vazao") << "eVazao" << "2O" << "O valor de \"Vazão\" não é um número: \"2O\".";
        QTest::newRow("altura vazia") << "eAltura" << "" << "\"Altura\" precisa de um valor.";
        QTest::newRow("viscosidade") << "eVisc" << "1.2.3" << "O valor de \"Viscosidade\" não foi lido: em \"1.2.3\", o ponto separa os milhares (1.200) e a vírgula os decimais (1,5).";
        QTest::newRow("item") << "eItem" << "x" << "O valor de \"Item\" não é um número: \"x\".";
        QTest::newRow("vazao exponente") << "eVazao" << "1e3" << "O valor de \"Vazão\" não foi lido: \"1e3\" tem expoente; escreva o número por extenso (1000, não 1e3).";
    }

    void numeroInvalidoNomeadoAntesDaImpressao()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        abre();
        preenche();
        int configuracoes = 0;
        // Returns true, so nothing but the failed reading keeps the job from going ahead; the
        // count must stay at 0.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return true;
        });
        // The curve speed is an editable combo and not a line edit, so its row goes to the other
        // branch and types into the combo's edit field.
        if (auto* e = f->findChild<QLineEdit*>(campo); e && campo != "cbRotacao")
            e->setText(texto);
        else
            f->cbRotacao->setEditText(texto);
        f->Imprimir->click();
        QCOMPARE(textos(), QStringList{mensagem});
        QCOMPARE(configuracoes, 0);
    }

    // ---- The sheet ---------------------------------------------------------------------------------

    void valoresDaFolha_data()
    {
        QTest::addColumn<int>("impressora");
        QTest::addColumn<int>("divisor");
        // The choice of printer is passed on as a divisor: index 0 gives 1 and index 1 gives 2.
        // The header and the drawing arguments must carry the same one.
        QTest::newRow("laser") << 0 << 1;
        QTest::newRow("jato de tinta") << 1 << 2;
    }

    void valoresDaFolha()
    {
        QFETCH(int, impressora);
        QFETCH(int, divisor);
        abre();
        // Set before the fields are filled, so the digits are taken as gpm and ft and reach the
        // sheet as 20 and 30, with no conversion and no notice.
        escolhe(f->cbNome_Padrao_Unitario, "US");
        preenche();
        f->rgUnid_Visc->setItemIndex(1);
        f->RadioGroup1->setItemIndex(2);
        f->RadioGroup2->setItemIndex(impressora);
        const auto folha = f->folhaImpressao();
        QVERIFY2(folha, qPrintable(textos().join(" | ")));
        const curvas::CabecalhoFolhaCurva& h = folha->cabecalho;
        QCOMPARE(h.origem, curvas::CabecalhoFolhaCurva::Origem::FormularioCaracteristica);
        QCOMPARE(h.nRef, QString("P-77"));
        QCOMPARE(h.sRef, QString("C-12"));
        QCOMPARE(h.item, QString("3"));
        QCOMPARE(h.tag, QString("B-201"));
        QCOMPARE(h.projeto, QString("Adutora Sul"));
        QCOMPARE(h.bomba, QString("WQB-ETA 32-160"));
        QCOMPARE(h.vazao, 20.0);
        QCOMPARE(h.unidadeVazao, QString("gpm"));
        QCOMPARE(h.altura, 30.0);
        QCOMPARE(h.unidadeAltura, QString("ft"));
        QCOMPARE(h.npsh, std::optional<double>(3.0));
        // The header carries the speed typed for printing, 3450, while the curve itself is looked
        // up with 3500; the arguments below hold both.
        QCOMPARE(h.rotacao, QString("3450"));
        QCOMPARE(h.diametro, QString("165/160"));
        QCOMPARE(h.viscosidade, 1.0);
        QCOMPARE(h.unidadeViscosidade, QString("cSt"));
        QCOMPARE(h.idioma, 2);
        QCOMPARE(h.divisor, divisor);
        const curvas::ArgumentosFolhaSelecao& a = folha->argumentos;
        // The proposal number comes from the same field as the header's reference, and the line
        // number from the item: "3" becomes 3.
        QCOMPARE(a.numProposta, QString("P-77"));
        QCOMPARE(a.versao, QString("0"));
        QCOMPARE(a.linha, 3);
        QCOMPARE(a.tamanho, QString("32-160"));
        QCOMPARE(a.modelo, QString("WQB-ETA"));
        QVERIFY(a.area == curvas::kAreaPadrao);
        QCOMPARE(a.diamInterno, 160);
        QCOMPARE(a.diamExterno, 165);
        QCOMPARE(a.rotacaoCurva, 3500);
        QCOMPARE(a.rotacaoImpressao, 3450);
        QCOMPARE(a.vazao, 20.0);
        QCOMPARE(a.altura, 30.0);
        QCOMPARE(a.viscosidade, 1.0);
        QCOMPARE(a.idioma, 2);
        QCOMPARE(a.divisor, divisor);
        QCOMPARE(a.padraoUnitario, QString("US"));
        QCOMPARE(a.frequencia, QString("60"));
        QVERIFY(mensagens.isEmpty());
    }

    // A flow typed with a thousands separator is the flow the sheet draws and its header prints:
    // "1.200" in a Portuguese interface is 1200, printed "1200" on a Portuguese page and the same on an
    // English one; "1.200,5" prints "1200,5" or "1200.5" in the page's own format.
    void vazaoComMilharNoCabecalhoENoPonto_data()
    {
        // The two languages are separate on purpose: the interface's decides how the typed text is
        // read, the page's how the number is printed. In the row "en-pt", "1,200.5" is read as
        // 1200.5 and printed as "1200,5".
        QTest::addColumn<int>("interface");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<double>("lida");
        QTest::addColumn<QString>("impressa");
        QTest::newRow("pt-pt") << 0 << 0 << "1.200" << 1200.0 << "1200";
        QTest::newRow("pt-en") << 0 << 2 << "1.200,5" << 1200.5 << "1200.5";
        QTest::newRow("en-pt") << 2 << 0 << "1,200.5" << 1200.5 << "1200,5";
    }
    void vazaoComMilharNoCabecalhoENoPonto()
    {
        QFETCH(int, interface);
        QFETCH(int, pagina);
        QFETCH(QString, vazao);
        QFETCH(double, lida);
        QFETCH(QString, impressa);
        abre();
        preenche();
        // Changed just for the reading, after the form has been opened and filled in language 0.
        sessao().Idioma_Sistema = quint8(interface);
        f->eVazao->setText(vazao);
        f->RadioGroup1->setItemIndex(pagina);
        const auto folha = f->folhaImpressao();
        // Restored before the checks, because a failing one returns from the test at once and
        // would leave the language changed.
        sessao().Idioma_Sistema = 0;
        QVERIFY2(folha, qPrintable(textos().join(" | ")));
        QCOMPARE(folha->argumentos.vazao, lida);
        QCOMPARE(folha->cabecalho.vazao, lida);
        // The header prints it in the page's format, followed by its unit.
        curvas::CanvasGravador g;
        curvas::imprimeCabecalhoFolhaCurva(g, db::database(), folha->cabecalho);
        QVERIFY2(g.textoIgual(impressa + "  " + folha->cabecalho.unidadeVazao), qPrintable(impressa));
    }

    void viscosidadeCorrigidaNoPontoEmUnidadesBase()
    {
        abre();
        preenche();
        escolhe(f->cbNome_Padrao_Unitario, "US");
        // Typed after the change of standard, so these replace the converted figures and count as
        // US units. The correction must be worked out in base units: 440 gpm is about 99.93 m³/h
        // and 164 ft about 49.99 m. Passing the raw digits would give other factors.
        f->eVazao->setText("440");  // gpm
        f->eAltura->setText("164"); // ft
        f->eVisc->setText("500");
        f->rgUnid_Visc->setItemIndex(0);
        const auto folha = f->folhaImpressao();
        QVERIFY(folha);
        const auto esperado =
            hidraulica::Correcao_Viscosidade(banco->db(), "SSU", 164 * 0.3048, 440 * 0.22712471, 500);
        QVERIFY(folha->argumentos.fatores == esperado);
        QVERIFY(esperado[0] < 1); // a real correction, not the neutral factors
    }

    void cancelarAConfiguracaoNaoImprime()
    {
        abre();
        preenche();
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("cancelada.pdf");
        // The printer is fully directed to a file before the handler refuses. A job that started
        // in spite of the refusal would therefore leave a PDF behind for the last check to find.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return false;
        });
        f->Imprimir->click();
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void imprimeEmPdf()
    {
        abre();
        preenche();
        f->RadioGroup2->setItemIndex(1);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("caracteristica.pdf");
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        f->Imprimir->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(textos().join(" | ")));
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing and an empty PDF.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // ---- Language and help -------------------------------------------------------------------------

    void idiomaDaInterfaceEIdiomaDeImpressao()
    {
        // Set before the form opens, so that its captions are built in Spanish.
        sessao().Idioma_Sistema = 1;
        abre();
        QCOMPARE(f->RadioGroup2->title(), QString("Tipo de Impresora"));
        QCOMPARE(f->RadioGroup2->botao(1)->text(), QString("Chorro de Tinta"));
        QCOMPARE(f->findChild<QLabel*>("lblRotacao")->text(), QString("Rotación Curva"));
        QCOMPARE(f->Imprimir->text(), QString("&Imprimir"));
        QCOMPARE(f->lblQ1->text(), QString("m³/h"));
        // The print language is the form's own choice, not the interface's.
        QCOMPARE(f->Idioma_Impressao, 0);
        f->RadioGroup1->setItemIndex(2);
        // Changing the group updates the form's print language at once, without a print job.
        QCOMPARE(f->Idioma_Impressao, 2);
    }

    void ajudaAbreAJanelaDeAjuda()
    {
        abre();
        f->BitBtn1->click();
        // The help is a separate top-level window, found by name among the visible ones, and is
        // closed at the end so that it does not stay open for the tests that follow.
        QWidget* ajuda = janela("Ajuda");
        QVERIFY(ajuda);
        ajuda->close();
    }

    void capturas()
    {
        // Screenshots are made on request alone: without this variable the test is reported as
        // skipped, not as passed.
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        abre();
        // Leaves the maximized state first, so that the fixed size below takes effect and the
        // picture does not depend on the screen.
        f->showNormal();
        f->resize(1280, 800);
        preenche();
        // Lets the pending layout and paint events run, so the picture shows the filled fields at
        // the new size.
        QCoreApplication::processEvents();
        QVERIFY(f->grab().save(QDir(pasta).filePath("curva_caracteristica.png")));
    }
};

// Supplies main with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TstCurvaCaracteristica)
#include "tst_curva_caracteristica.moc"
