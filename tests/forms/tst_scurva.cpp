// The association view on the designer's road: project, a duty point for 2 pumps in parallel,
// the run, the first candidate's pump-curve view, the line's system curve, then the association
// view with its operating point and the association sheet printed to a PDF file.
#include "app/TelaInicio.h"
#include "db/Sql.h"
#include "hydraulics/Expressao.h"
#include "hydraulics/PerdaCarga.h"
#include "hydraulics/Spline.h"
#include "print/Impressao.h"
#include "selection/ContextoSelecao.h"
#include "selection/Curva.h"
#include "selection/RegPropCliente.h"
#include "selection/SCurva.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::selecao;

// Clicks through the application's own forms, using a new database, session and main window for
// each test, and checks the association view by its labels, chart data and collected messages.
// percorre leads from the main menu to the pump-curve view, gravaSistema stores a system curve
// under the line the duty-point form shows, and abre opens the association view on top. The view
// reads the stored curve and the typed pump count when it is activated, so a test that changes
// either afterwards calls FormActivate again. Views are released through deferred deletion, which
// the tests flush by hand before checking that a view is gone.
class TstSCurva : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    std::unique_ptr<app::TTela_Inicio> principal;
    // Pairs of message type and text, in order of arrival. Tests clear the list just before the
    // step they judge, so that counts and emptiness speak of that step alone.
    teste::Mensagens mensagens;
    // One folder serves the whole run, so tests that write to it need distinct file names. It is
    // removed when the test object is destroyed.
    QTemporaryDir pasta;

    // The match is exact and case-sensitive. A failed check returns from this helper alone: the
    // combo keeps its old entry and the caller goes on.
    static void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = c->findText(texto);
        QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
        c->setCurrentIndex(i);
    }

    ContextoSelecao* ctx() const { return ContextoSelecao::atual(); }
    // Needs a live selection context, so call it after percorre has passed its own check of ctx().
    TfSelecaoEquip* duty() const { return ctx()->fSelecaoEquip; }
    // Gives null when no child has both this type and this name; callers use the result unchecked,
    // so the name must exist on the form.
    template <class T> static T* filho(QWidget* f, const char* nome) { return f->findChild<T*>(QLatin1String(nome)); }
    static QString rotulo(QWidget* f, const char* nome) { return filho<QLabel>(f, nome)->text(); }

    // The key of the proposal line: number, version and item as the duty-point form shows them. An
    // empty or non-numeric item becomes 0 through toInt, which would file the curve under another
    // line.
    hidraulica::ChaveLinha linha() const
    {
        return {duty()->Edit22->text(), duty()->Edit19->text(), duty()->ComboBox2->currentText().toInt()};
    }

    // From the main window to the pump-curve view of the first candidate, 2 pumps in parallel,
    // each for `vazao` at `altura` in the unit standard `padrao`.
    Tfcurva* percorre(const QString& padrao, const QString& vazao, const QString& altura, const QString& npsh)
    {
        principal->item("Seleo1")->trigger();
        TfRegPropCliente* projeto = principal->formProjeto();
        if (!projeto)
            return nullptr;
        projeto->eNome_Fantasia->setText("Adutora D'Oeste");
        projeto->eContato->setText("Eng. Marta");
        projeto->btnAvancar->click();
        // The context appears when the project form is accepted; without one, duty() below would
        // dereference null.
        if (!ctx())
            return nullptr;
        TfSelecaoEquip* f = duty();
        // The order matters from here: the series depends on the application, the liquids on the
        // series, and the material combinations on the liquid.
        escolhe(f->cbNome_Padrao_Unitario, padrao);
        escolhe(f->cbAplicacao, "Saneamento");
        escolhe(f->cbModelo, "WQB-ETA");
        // Setting an index in code moves no focus, so the exit handler is called directly. On the
        // project road it is what enables BitBtn3, and click() on a disabled button does nothing.
        f->cbModeloExit();
        escolhe(f->DBLookupComboBox1, "Água limpa");
        escolhe(f->dblcbComb_Matl, "FF");
        f->btnMatOkClick();
        // The quantity precedes the association: at 1 the association group is disabled, and the
        // number associated may not exceed the quantity.
        f->Edit2->setText("2");
        // Index 2 is parallel; 1 is series.
        f->rgTipoAssoc->setItemIndex(2);
        f->eQtdAssoc->setText("2");
        f->eQtdAssocExit();
        f->btnAssocClick();
        f->eVazao->setText(vazao);
        f->eVazaoExit();
        f->eAlt_Manom->setText(altura);
        // Leaving the head is what derives the discharge and differential pressures from it, using
        // the density of the liquid chosen above.
        f->eAlt_ManomExit();
        f->Edit14->setText("25");
        f->Edit25->setText(npsh);
        // The frequency goes before the speed, because changing it empties the speed box.
        f->rb60->click();
        f->cbRotacao->setEditText("3500");
        f->BitBtn3->click();
        Tfselecaocurva* lista = ctx()->fselecaocurva;
        // A refused run leaves the list hidden. The null result then fails the caller's check, and
        // the reason is the last collected message.
        if (!lista->isVisible())
            return nullptr;
        filho<QTableWidget>(lista, "dbgSelecao")->setCurrentCell(0, 0);
        filho<QPushButton>(lista, "BitBtn2")->click(); // "C&urva"
        // The curve view is a child of the candidate list, so it is destroyed along with it.
        return lista->findChild<Tfcurva*>();
    }

    // The system curve 10 + 0.003 q² (m, m³/h): below the duty point of one pump (100 m³/h, 50 m),
    // it meets the single-pump curve at a larger flow.
    void gravaSistema(const char* formula = "10+0,003*q*q")
    {
        // Formulas take a decimal comma. At 100 m³/h the default gives 10 + 0.003 × 10000 = 40 m,
        // 10 m below the duty head.
        const auto curva = hidraulica::curvaFormula(hidraulica::Expressao::compila(formula), 100);
        QVERIFY(curva);
        hidraulica::gravaCurva(banco->db(), propostas::autorDaSessao(), linha(), *curva);
    }

    // Null when nothing opened or the window is of another class. Pending events are processed
    // first so that the view is shown and laid out before it is examined.
    Tfscurva* abre(Tfcurva* vista)
    {
        auto* s = qobject_cast<Tfscurva*>(abreAssociacao(vista));
        if (s)
            QCoreApplication::processEvents();
        return s;
    }

    // Replaces the printer set-up: a PDF file, or a cancelled dialog when `arquivo` is empty.
    static void impressoraPdf(const QString& arquivo)
    {
        // The name is captured by value because the handler runs long after this function has
        // returned. It stays installed until replaced or removed in cleanup.
        impressao::defineTratadorConfiguracao([arquivo](QWidget*, QPrinter& p) {
            if (arquivo.isEmpty())
                return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        // The session is global; without this, the language and current proposal of one test would
        // carry into the next.
        sessao() = Sessao{};
        mensagens.clear();
        ui::limpaEncerramento();
        principal = std::make_unique<app::TTela_Inicio>();
        QVERIFY(principal->FormShow());
        principal->FormActivate();
    }

    void cleanup()
    {
        // A test's handler may capture its local variables by reference, so it must not outlast
        // the test, even one that a failed check ended early.
        impressao::defineTratadorConfiguracao(nullptr);
        // Taken down in the reverse order of creation: selection forms, main window, then the
        // database beneath them.
        teste::liberaSelecao();
        principal.reset();
        banco.reset();
    }

    void mostraAAssociacaoEmParaleloComOPontoD()
    {
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY2(vista, qPrintable(mensagens.isEmpty() ? QString() : mensagens.last().second));
        gravaSistema();
        // Drops what the road here produced, so the emptiness check below covers the opening
        // alone.
        mensagens.clear();
        Tfscurva* s = abre(vista);
        QVERIFY(s);
        QVERIFY(s->isVisible());
        QVERIFY(!vista->isVisible());
        QCOMPARE(s->objectName(), QString("fscurva"));
        QCOMPARE(s->windowTitle(), QString("Visualização da curva"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.isEmpty() ? QString() : mensagens.first().second));

        // Header from the candidate and the duty point, units from the duty-point form.
        const hidraulica::Candidato* c = vista->candidato();
        QVERIFY(c);
        QCOMPARE(filho<QLineEdit>(s, "Edit1")->text(), c->modelo);
        QCOMPARE(filho<QLineEdit>(s, "Edit2")->text(), c->tamanho);
        QCOMPARE(filho<QLineEdit>(s, "Edit4")->text(), duty()->eVazao->text());
        QCOMPARE(filho<QLineEdit>(s, "Edit5")->text(), duty()->eAlt_Manom->text());
        QCOMPARE(filho<QLineEdit>(s, "Edit7")->text(), QString::number(c->diamInterno));
        QCOMPARE(rotulo(s, "Label14"), QString("rpm"));
        QCOMPARE(rotulo(s, "Label15"), QString("m³/h"));
        QCOMPARE(rotulo(s, "Label16"), QString("m"));
        QCOMPARE(rotulo(s, "Label2"), QString("Curva da Associação de 2 Bombas em Paralelo"));

        // The chart: A on the single-pump curve at the corrected flow, C at twice its flow, D on
        // the system curve near the duty point of one pump.
        QVERIFY(s->dados());
        const curvas::DesenhoAssociacao d = s->desenho();
        const curvas::PontosAssociacao& p = d.pontos;
        QCOMPARE(p.A.x, ctx()->resultado.Vazao_Corrigida);
        // A is read off the chart's curve, so it may differ from the candidate's head by 5 %: 2.5
        // m for a head of 50 m.
        QVERIFY2(std::abs(p.A.y - c->hcalc) < 0.05 * c->hcalc, qPrintable(QString::number(p.A.y)));
        QVERIFY(p.C);
        // Equal pumps in parallel add their flows at the same head: A at 100 m³/h puts C at 200.
        QCOMPARE(p.C->x, 2 * p.A.x);
        QVERIFY(p.D);
        // The system needs 40 m at 100 m³/h, below the pump's 50 m, and 10 + 0.003 × 15625 = 56.9
        // m at 125, above it, so the crossing lies between.
        QVERIFY2(p.D->Q > 100 && p.D->Q < 125, qPrintable(QString::number(p.D->Q)));
        QVERIFY(std::abs(p.D->H - (10 + 0.003 * p.D->Q * p.D->Q)) < 0.1);
        // The single pump meets the system where its curve gives the system's head.
        QVERIFY(std::abs(p.D->H - hidraulica::valorSpline(s->dados()->bomba.data(), int(s->dados()->bomba.size()),
                                                          p.D->Q)) < 0.05);
        QVERIFY(d.marcadorA && d.marcadorC && d.marcadorD);
        QVERIFY(!d.marcadorB);
        QVERIFY(!d.bomba.empty() && !d.associacao.empty() && !d.sistema.empty());
        for (const auto* pedacos : {&d.bomba, &d.associacao, &d.sistema})
            for (const auto& l : *pedacos)
                for (const curvas::Pixel& px : l)
                    QVERIFY(d.escala.dentro(px));
        // The casts cut the decimals instead of rounding: a D at 112.9 m³/h and 47.6 m reads (112
        // m³/h, 47 m).
        const QString esperado = QString("Ponto D = (%1 m³/h, %2 m)")
                                     .arg(static_cast<long long>(p.D->Q))
                                     .arg(static_cast<long long>(p.D->H));
        QCOMPARE(rotulo(s, "Label21"), esperado);

        // The full-window frame is covered as well, and painting works.
        s->resize(1280, 800);
        // A frame for a size other than the window's, which shows that the drawing follows the
        // frame passed in.
        const curvas::QuadroTela q = Tfscurva::quadroPara(QSize(900, 700));
        const curvas::DesenhoAssociacao grande = s->desenho(q);
        QVERIFY(grande.marcadorD);
        QCOMPARE(grande.escala.quadro.w, q.w);
        // grab() renders the widget into a pixmap, so the painting code runs here without waiting
        // for a screen update.
        QCOMPARE(s->grab().size(), QSize(1280, 800));
    }

    void imprimeAFolhaEVolta()
    {
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        gravaSistema();
        // A QPointer turns null when its object is destroyed, which is how the release of the view
        // is observed below.
        QPointer<Tfscurva> s = abre(vista);
        QVERIFY(s);
        auto* painel = filho<QFrame>(s, "PImpressao");
        QVERIFY(!painel->isVisible());
        filho<QPushButton>(s, "BitBtn2")->click();
        QVERIFY(painel->isVisible());
        QCOMPARE(filho<ui::RadioGroup>(s, "RadioGroup1")->itemIndex(), 0);
        QCOMPARE(filho<ui::RadioGroup>(s, "RadioGroup2")->itemIndex(), 0);

        // Cancelling the printer set-up prints nothing; the view stays.
        const QString cancelado = pasta.filePath("cancelado.pdf");
        impressoraPdf(QString());
        filho<QPushButton>(s, "BitBtn3")->click();
        // deleteLater acts when its event is delivered. Without this flush the view would still
        // exist even if its deletion had been requested, and the next check would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.isNull());
        QVERIFY(s->isVisible());
        QVERIFY(!QFileInfo::exists(cancelado));

        // A non-number count of pumps is refused before the printer is asked for.
        duty()->eQtdAssoc->setText("dois");
        bool perguntou = false;
        // The comma expression records the call and then yields false, the answer of a cancelled
        // dialog.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) { return perguntou = true, false; });
        mensagens.clear();
        filho<QPushButton>(s, "BitBtn3")->click();
        QVERIFY(!perguntou);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QString("\"dois\" não é um número inteiro válido."));
        // Restores a valid count; the print below would otherwise be refused like the last one.
        duty()->eQtdAssoc->setText("2");

        // Printed: the sheet is in the file, the view is released and the pump-curve view is back.
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        const QString arquivo = capturas.isEmpty() ? pasta.filePath("associacao.pdf")
                                                   : QDir(capturas).filePath("scurva-folha.pdf");
        if (!capturas.isEmpty())
            QDir().mkpath(capturas);
        // A sheet left by an earlier run would satisfy the size check below.
        QFile::remove(arquivo);
        impressoraPdf(arquivo);
        filho<QPushButton>(s, "BitBtn3")->click();
        // size() is 0 for a missing file, so this covers existence as well as content.
        QVERIFY(QFileInfo(arquivo).size() > 1000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull());
        QVERIFY(vista->isVisible());
    }

    // The count of pumps typed on the duty-point form is read as that form reads it, in the
    // interface language's format, by the view and by its sheet alike.
    void numeroDeBombasLidoNoIdioma()
    {
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        gravaSistema();
        Tfscurva* s = abre(vista);
        QVERIFY(s);
        // Language 0 is Portuguese and 2 English, so "2,0" is 2 in the first and refused in the
        // second. In Portuguese the dot groups thousands, which "1.5" does not fit; "2,5" is read
        // but is not whole, and exponents are refused.
        const struct {
            int idioma;
            const char* texto;
            int n; // 0: refused
        } casos[] = {{0, "2,0", 2}, {2, "2.0", 2}, {0, " 3 ", 3}, {2, "3", 3},
                     {0, "1e1", 0}, {2, "2,0", 0}, {0, "1.5", 0}, {0, "2,5", 0}};
        for (const auto& c : casos) {
            const QString caso = QStringLiteral("%1 \"%2\"").arg(c.idioma).arg(QLatin1String(c.texto));
            sessao().Idioma_Sistema = quint8(c.idioma);
            duty()->eQtdAssoc->setText(QLatin1String(c.texto));
            mensagens.clear();
            // Typing in the duty-point form does not refresh the open view; activation reads the
            // count again.
            s->FormActivate();
            curvas::FalhaAssociacao falha;
            const std::optional<curvas::EntradaFolhaSistema> e = s->entradaFolha(&falha);
            if (c.n) {
                QVERIFY2(s->dados(), qPrintable(caso));
                QCOMPARE(s->dados()->n, c.n);
                QVERIFY2(mensagens.isEmpty(), qPrintable(caso));
                QVERIFY2(e, qPrintable(caso));
                QCOMPARE(e->n, c.n);
            } else {
                // A refused count must clear the chart data, not leave that of the previous
                // accepted case.
                QVERIFY2(!s->dados(), qPrintable(caso));
                QCOMPARE(mensagens.size(), 1);
                // The expected text is translated in the case's language, so it has to be built
                // while that language is still set.
                QCOMPARE(mensagens.first().second, ui::tr_(curvas::textos::kNaoInteiro).arg(QLatin1String(c.texto)));
                QVERIFY2(!e, qPrintable(caso));
            }
        }
        sessao().Idioma_Sistema = 0;
    }

    void voltarLiberaEMostraAVistaDaCurva()
    {
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        gravaSistema();
        QPointer<Tfscurva> s = abre(vista);
        QVERIFY(s);
        filho<QPushButton>(s, "BitBtn1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull());
        QVERIFY(vista->isVisible());
        // Closing the window goes back as well.
        s = abre(vista);
        QVERIFY(s);
        // Closing has to follow the same route as the button: view released, pump-curve view shown
        // again.
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.isNull());
        QVERIFY(vista->isVisible());
    }

    void semCurvaDoSistemaOuSemNumeroNaoHaGrafico()
    {
        // gravaSistema is left out on purpose here: the view opens all the same, but without data.
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        mensagens.clear();
        Tfscurva* s = abre(vista);
        QVERIFY(s);
        QVERIFY(!s->dados());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().second, QString("A curva do sistema desta linha não foi calculada."));
        QCOMPARE(s->aviso(), mensagens.first().second);
        // Painting must also cope with having no chart data.
        QCOMPARE(s->grab().isNull(), false);

        gravaSistema();
        // The system curve now exists, so the bad count is the one remaining cause of failure.
        duty()->eQtdAssoc->setText("x");
        mensagens.clear();
        s->FormActivate();
        QVERIFY(!s->dados());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens.first().second, QString("\"x\" não é um número inteiro válido."));

        // A system curve above the pump: the chart without D, and the label says why.
        duty()->eQtdAssoc->setText("2");
        // Six points from 0 to 125 m³/h at 500 to 505 m, ten times the duty head, so no crossing
        // is possible.
        hidraulica::CurvaSistema alta{};
        for (int i = 0; i < 6; ++i)
            alta[i] = {i, 25 * i, 500.0 + i};
        // Stored under the same line as the earlier curve, and it is the one the next activation
        // uses.
        hidraulica::gravaCurva(banco->db(), propostas::autorDaSessao(), linha(), alta);
        mensagens.clear();
        s->FormActivate();
        QVERIFY(s->dados());
        QVERIFY(!s->desenho().pontos.D);
        QVERIFY(!s->desenho().marcadorD);
        QCOMPARE(rotulo(s, "Label21"), QString("Sem ponto D: uma bomba sozinha não cruza a curva do sistema."));
        // A missing D is explained by the label alone; the chart is still valid, so no message is
        // raised.
        QVERIFY(mensagens.isEmpty());
    }

    void numerosNoPadraoUS()
    {
        // The SI duty in US units: 440.29 gpm × 0.22712471 = 100.0 m³/h, 164.04 ft × 0.3048 = 50.0
        // m, and 32.81 ft = 10.0 m. The system curve is still stored in m³/h and m.
        Tfcurva* vista = percorre("US", "440,29", "164,04", "32,81");
        QVERIFY(vista);
        gravaSistema();
        Tfscurva* s = abre(vista);
        QVERIFY(s && s->dados());
        QCOMPARE(rotulo(s, "Label15"), QString("gpm"));
        QCOMPARE(rotulo(s, "Label16"), QString("ft"));
        const curvas::DesenhoAssociacao d = s->desenho();
        const curvas::LimitesGrafico& l = s->dados()->limites;
        // m³/h per gpm and m per ft; chart data stay in the base units and are divided by these
        // for display.
        const double qf = 0.22712471, hf = 0.3048;
        // The second axis number is the rounded start plus the rounded step, a tenth of the flow
        // range or a fifth of the head range. Rounding their sum instead could give another value.
        QCOMPARE(d.grade.numerosVazao[1].valor,
                 double(curvas::arredondaPar(l.Qmin / qf) + curvas::arredondaPar((l.Qmax - l.Qmin) / qf / 10)));
        QCOMPARE(d.grade.numerosAltura[1].valor,
                 double(curvas::arredondaPar(l.Hmin / hf) + curvas::arredondaPar((l.Hmax - l.Hmin) / hf / 5)));
        QVERIFY(d.pontos.D);
        // Converted first, then cut: 110 m³/h is 484.3 gpm and reads 484.
        const QString esperado = QString("Ponto D = (%1 gpm, %2 ft)")
                                     .arg(static_cast<long long>(d.pontos.D->Q / qf))
                                     .arg(static_cast<long long>(d.pontos.D->H / hf));
        QCOMPARE(rotulo(s, "Label21"), esperado);
    }

    // At 1366 x 768 every button of the association view, those of its print panel included, and of
    // the pump-curve view it came from stays on the screen.
    void cabeNaTela()
    {
        // Declared before the forms so that they open with it in place, and it lasts until the
        // test ends.
        const teste::Tela1366 tela;
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        gravaSistema();
        filho<QPushButton>(vista, "BitBtn3")->click();
        QString fora = teste::foraDaTela(vista, "curva_associacao_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        Tfscurva* s = abre(vista);
        QVERIFY(s);
        // Opens the print panel, whose buttons would otherwise be hidden when the screen check
        // runs.
        filho<QPushButton>(s, "BitBtn2")->click();
        QVERIFY(filho<QPushButton>(s, "BitBtn3")->isVisible());
        fora = teste::foraDaTela(s, "scurva_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        // The selection run hid this form, so it is shown again to be measured.
        duty()->show();
        fora = teste::foraDaTela(duty(), "selecao_equip_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    void capturas()
    {
        const QString destino = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (destino.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(destino);
        Tfcurva* vista = percorre("SI", "100", "50", "10");
        QVERIFY(vista);
        gravaSistema();
        Tfscurva* s = abre(vista);
        QVERIFY(s);
        s->resize(1280, 800);
        filho<QPushButton>(s, "BitBtn2")->click();
        // Lets the resize and the opened panel take effect before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(s->grab().save(QDir(destino).filePath("scurva.png")));
    }
};

// Generates main() with the application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TstSCurva)
#include "tst_scurva.moc"
