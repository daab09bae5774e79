// The pump-curve view of the first accepted candidate of a selection run over the demo catalogue,
// its print panel (the sheet's values, the checks before the job, cancelling the printer set-up,
// a PDF) and the association button.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "print/Impressao.h"
#include "selection/ContextoSelecao.h"
#include "selection/Curva.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/NumerosImpressos.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::selecao;
using hidraulica::EntradaSelecao;
using hidraulica::Ponto;

namespace {

// 100 m³/h at 50 m, 3500 rpm, 60 Hz, NPSH 10 m, 20 °C, no suction pressure, density 1.
EntradaSelecao pontoWqbEta()
{
    // The numbers are texts, as a user types them into the form, and are read later in the format
    // of the interface language. Frequency alone is given as a number. The tests take this entry
    // and change only the fields they are about.
    EntradaSelecao e;
    e.login = sessao().Usuario_Logado;
    e.modelo = "WQB-ETA";
    // Any material of the series would serve; MIN makes the choice the same in each run without
    // writing a material name into the test.
    e.combMatl =
        db::scalar(db::database(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO='WQB-ETA'", {}).toString();
    e.padraoUnitario = "SI";
    e.vazao = "100";
    e.altura = "50";
    e.npshDisponivel = "10";
    e.temperatura = "20";
    e.pressaoSuccao = "0";
    e.densidade = "1";
    e.rotacao = "3500";
    e.frequencia = 60;
    return e;
}

// Screen coordinates grow downwards and y0 is the lower edge of the frame, so its height is taken
// off: the frame covers y0 - h to y0. Points on the border count as inside.
bool dentro(const curvas::QuadroTela& q, curvas::Pixel p)
{
    return p.x >= q.x0 && p.x <= q.x0 + q.w && p.y >= q.y0 - q.h && p.y <= q.y0;
}

} // namespace

// init opens a database and logs in, abreVista runs a selection and opens the view, and cleanup
// takes it all down in the opposite order. A test that opens several views calls liberaSelecao
// between them, because ctx points at one selection at a time.
class TstCurva : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Messages shown during a test, in order. An empty list is part of the expected result in many
    // tests, and its first text is printed when a sheet was unexpectedly refused.
    teste::Mensagens mensagens;
    // Set by abreVista and put back to null by cleanup. It is a plain pointer, so after
    // liberaSelecao it must not be used until abreVista has set it again.
    ContextoSelecao* ctx = nullptr;

    Tfselecaocurva* lista() const { return ctx->fselecaocurva.data(); }
    // Null when the form has no button of that name; texto below goes straight through the pointer
    // and needs the field to exist.
    QPushButton* botao(QWidget* f, const char* nome) const { return f->findChild<QPushButton*>(QLatin1String(nome)); }
    QString texto(QWidget* f, const char* nome) const { return f->findChild<QLineEdit*>(QLatin1String(nome))->text(); }

    // Runs the selection, lists the candidates and opens the view of the first one.
    Tfcurva* abreVista(const EntradaSelecao& entrada = pontoWqbEta(), int associacao = 0)
    {
        // The selection is executed directly on the entry instead of through the input fields; the
        // list and the view then work on ctx as they would after a run by the user.
        ctx = ContextoSelecao::cria(nullptr);
        // The association type is set before the view opens: associacaoSoComAssociacao expects it
        // to decide whether the view's BitBtn2 is enabled.
        ctx->fSelecaoEquip->rgTipoAssoc->setItemIndex(associacao);
        ctx->entrada = entrada;
        ctx->resultado = hidraulica::executaSelecao(banco->db(), ctx->entrada);
        // A failed selection is only logged here. Without a candidate there is no view to return,
        // and the QVERIFY(v) of the caller then fails with this text in the log.
        if (!ctx->resultado.ok)
            qWarning() << ctx->resultado.mensagem.texto();
        lista()->mostraCandidatos();
        // BitBtn2 of the list opens the curve. The view has a button of the same name that opens
        // the association, so the form handed to botao matters.
        QPushButton* curva = botao(lista(), "BitBtn2");
        if (!curva || !curva->isEnabled())
            return nullptr;
        // The click runs to its end before returning, and the view is created as a child of the
        // list, which is where the search below finds it.
        curva->click();
        return lista()->findChild<Tfcurva*>();
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        // A fresh database for each test and each data row, opened before the login.
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kLoginEmbutido, false);
        mensagens.clear();
    }

    void cleanup()
    {
        // Several tests switch the interface language. It is put back here, and not at their end,
        // so that it also happens when a check fails halfway.
        sessao().Idioma_Sistema = 0;
        // The handlers capture locals of the test by reference, such as the counter and the PDF
        // path. They must be dropped, since a later call would reach variables that no longer
        // exist.
        impressao::defineTratadorConfiguracao(nullptr);
        // Forms and results of the selection go first, while the database they were read from is
        // still open.
        teste::liberaSelecao();
        ctx = nullptr;
        banco.reset();
    }

    void abreComOCabecalhoDoPrimeiroCandidato()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), QString("Visualização da curva"));
        // aceitos() gives pointers into ctx->resultado, so the comparison below checks that the
        // view shows the very same candidate, not an equal copy.
        const auto aceitos = ctx->resultado.aceitos();
        QVERIFY(!aceitos.empty());
        const hidraulica::Candidato* c = aceitos.front();
        QCOMPARE(v->candidato(), c);
        QCOMPARE(texto(v, "Edit1"), c->modelo);
        QCOMPARE(texto(v, "Edit2"), c->tamanho);
        // Speed and flow appear as they were typed, while head, efficiency, power and NPSH come
        // from the candidate and are written with two decimals.
        QCOMPARE(texto(v, "Edit3"), QString("3500"));
        QCOMPARE(texto(v, "Edit4"), QString("100"));
        QCOMPARE(texto(v, "Edit5"), formataNumero(c->hcalc, 2));
        QCOMPARE(texto(v, "Edit6"), formataNumero(c->rendimento, 2));
        QCOMPARE(texto(v, "Edit8"), formataNumero(c->potencia, 2));
        QCOMPARE(texto(v, "eNpsh_Req"), formataNumero(c->npsh, 2));
        // One number when the two diameters are equal, otherwise the outer one, a slash and the
        // inner one: 210 and 200 would read "210/200".
        const QString rotor = c->diamInterno == c->diamExt
                                  ? QString::number(c->diamInterno)
                                  : QString::number(c->diamExt) + "/" + QString::number(c->diamInterno);
        QCOMPARE(texto(v, "eRotor_Projeto"), rotor);
        QCOMPARE(v->findChild<QLabel*>("Label15")->text(), QString("m³/h"));
        QCOMPARE(v->findChild<QLabel*>("Label16")->text(), QString("m"));
        // Printing is offered; the association view only with an association.
        QVERIFY(botao(v, "BitBtn3")->isEnabled());
        // abreVista was called with association type 0, so there is no association to show.
        QVERIFY(!botao(v, "BitBtn2")->isEnabled());
        QVERIFY(botao(v, "BitBtn1")->isEnabled());
        QVERIFY(mensagens.isEmpty());
    }

    // Unit standard US: every caption of the view and of its association view names the unit of the
    // value beside it (power in hp, head and NPSH in ft), whatever the base units.
    void padraoUSLegendasNaUnidadeDeCadaValor()
    {
        // The same duty as pontoWqbEta in other units: 100 m³/h / 0.22712471 is 440,287 gpm and 50
        // m / 0.3048 is 164,042 ft. The decimals are written with a comma, as the default
        // interface language reads them.
        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = "US";
        e.vazao = "440,287";
        e.altura = "164,042";
        e.npshDisponivel = "32,8";
        // Type 1 enables the button of the association view, which is checked at the end.
        Tfcurva* v = abreVista(e, 1);
        QVERIFY(v);
        const hidraulica::Candidato* c = v->candidato();
        QVERIFY(c);
        auto rotulo = [](QWidget* w, const char* nome) { return w->findChild<QLabel*>(QLatin1String(nome))->text(); };
        // Used for both views, whose captions have the same names; only the NPSH field is named
        // differently, hence the parameter. A failed comparison leaves just the lambda, but the
        // test is marked as failed all the same.
        auto confere = [&](QWidget* w, const char* npsh) {
            QCOMPARE(rotulo(w, "Label15"), QString("gpm"));
            QCOMPARE(rotulo(w, "Label16"), QString("ft"));
            QCOMPARE(rotulo(w, "Label17"), QString("%"));
            QCOMPARE(rotulo(w, "Label18"), QString("mm"));
            QCOMPARE(rotulo(w, "Label19"), QString("hp"));
            QCOMPARE(rotulo(w, "Label20"), QString("ft"));
            QCOMPARE(texto(w, "Edit8"), formataNumero(c->potencia, 2));
            QCOMPARE(texto(w, npsh), formataNumero(c->npsh, 2));
        };
        confere(v, "eNpsh_Req");
        // hcalc is kept in metres even for this unit standard and is divided by 0.3048 to be
        // shown. Power and NPSH are shown as the candidate holds them, so dividing those again
        // would be an error.
        QCOMPARE(texto(v, "Edit5"), formataNumero(c->hcalc / 0.3048, 2));

        // The quantity is read when the association view opens, so it is typed before the click.
        ctx->fSelecaoEquip->eQtdAssoc->setText("2");
        // Opens the association view as a child named fscurva, found by that name below.
        botao(v, "BitBtn2")->click();
        QWidget* s = v->findChild<QWidget*>("fscurva");
        QVERIFY(s);
        confere(s, "Edit9");
    }

    void graficoCobreAsCurvasEOPontoFicaDentro()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        // Curves of the largest, the smallest and the design impeller, and the efficiency curve.
        // Each needs two points at least, or there is no line to draw.
        const CurvasCandidato& k = v->curvas();
        QVERIFY(k.maior.size() >= 2);
        QVERIFY(k.menor.size() >= 2);
        QVERIFY(k.projeto.size() >= 2);
        QVERIFY(k.rendimento.size() >= 2);
        const DesenhoCurva d = v->desenho();
        // The chart is optional and is dereferenced right below, so its presence is checked first.
        QVERIFY(d.grafico);
        const curvas::GraficoTela& g = *d.grafico;
        // The axis maxima cover every head curve.
        for (const auto* curva : {&k.maior, &k.menor, &k.projeto})
            for (const Ponto& p : *curva) {
                // The 1e-9 absorbs floating-point rounding when a curve touches the top of the
                // axis exactly; the text shows the head that went over.
                QVERIFY2(p.y <= g.alturaTopo() + 1e-9, qPrintable(QString::number(p.y)));
                QVERIFY(p.y >= g.alturaInicio());
                QVERIFY(g.dxVazao(p.x) <= g.quadro.w + 1e-9);
                QVERIFY(p.x >= g.vazaoInicio());
            }
        // The largest impeller lies above the design impeller, which lies above the smallest.
        QVERIFY(k.maior.front().y >= k.projeto.front().y - 1e-6);
        // Equality is accepted, because the design impeller may be the smallest or the largest one
        // of the series.
        QVERIFY(k.projeto.front().y >= k.menor.front().y - 1e-6);
        // The duty point: inside the chart, on the design curve near the required head.
        QVERIFY(d.pontoA);
        // pontoA is in pixels while the curves checked above are in flow and head, so this also
        // covers the conversion to the screen.
        QVERIFY(dentro(g.quadro, *d.pontoA));
        QCOMPARE(k.Qc, ctx->resultado.Vazao_Corrigida);
        // HA is the head read at the duty point and may differ from the candidate's by less than
        // 5%, which for a head of 50 m is 2.5 m.
        QVERIFY(std::abs(k.HA - v->candidato()->hcalc) < 0.05 * v->candidato()->hcalc);
        // No viscosity correction: point A alone, no legend lines.
        QVERIFY(!d.pontoB);
        // The captions explain how A and B differ, so with a single point there is nothing to
        // explain.
        QVERIFY(!d.legendas);
        // Every polyline stays inside the frame.
        for (const auto* pedacos : {&d.maior, &d.menor, &d.projeto, &d.rendimento}) {
            // An empty set of pieces would pass the loop below without one point being tested.
            QVERIFY(!pedacos->empty());
            for (const auto& l : *pedacos)
                for (const curvas::Pixel& p : l)
                    QVERIFY(dentro(g.quadro, p));
        }
        // Axis numbers in the unit standard: one per division.
        QCOMPARE(int(d.grade.numerosAltura.size()), g.altura.nH + 1);
        // Divisions are the spaces between the marks, so there is one number more: 5 divisions
        // carry 6 numbers.
        QCOMPARE(int(d.grade.numerosVazao.size()), g.vazao.nQ + 1);
        // Compared with nH of the head axis, because the efficiency scale is divided by the same
        // horizontal lines.
        QCOMPARE(int(d.gradeRendimento.numeros.size()), g.altura.nH + 1);
    }

    void quadroDaTelaCheiaTambemCobre()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        // The frame for a large area, passed explicitly to desenho. The comparisons below make
        // sure it really is larger than the default one, otherwise the test would repeat the
        // former.
        const curvas::QuadroTela q = Tfcurva::quadroPara(QSize(900, 700));
        QVERIFY(q.w > curvas::QuadroTela{}.w);
        QVERIFY(q.h > curvas::QuadroTela{}.h);
        const DesenhoCurva d = v->desenho(q);
        QVERIFY(d.grafico);
        QCOMPARE(d.grafico->quadro.w, q.w);
        // The point is placed anew for the frame given; pixels computed for the default frame
        // would not belong here.
        QVERIFY(d.pontoA && dentro(q, *d.pontoA));
        // The axis limits have to cover the curve in this frame too, and the flow, turned into
        // pixels, must end within the greater width.
        for (const Ponto& p : v->curvas().maior)
            QVERIFY(p.y <= d.grafico->alturaTopo() + 1e-9 && d.grafico->dxVazao(p.x) <= q.w + 1e-9);
        for (const auto& l : d.projeto)
            for (const curvas::Pixel& p : l)
                QVERIFY(dentro(q, p));
    }

    void unidadesDoPadraoNosNumeros()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        const DesenhoCurva d = v->desenho();
        QVERIFY(d.grafico);
        // Base values divided by the factors: SI keeps them.
        QCOMPARE(d.grade.numerosAltura.front().valor, double(d.grafico->altura.Hmin));
        // With SI the first number on each axis is the axis minimum itself, with no factor to see.
        QCOMPARE(d.grade.numerosVazao.front().valor, double(d.grafico->vazao.Qmin));
    }

    // A US duty (440 gpm at 164 ft) and an SI l/s duty: every number of the view's axes is the
    // value of the line it stands on (the head numbers in ft are the heads of their lines, never
    // metres rounded into feet), and the duty point lies between the numbers around its head.
    void cadaNumeroDosEixosEOValorDaSuaLinha_data()
    {
        // The two factors turn a shown figure into base units: 440 gpm * 0.22712471 is 99.93 m³/h
        // and 27,778 l/s * 3.6 is 100 m³/h. For SI l/s the head is already in metres, so its
        // factor is 1.
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<QString>("altura");
        QTest::addColumn<QString>("npsh");
        QTest::addColumn<double>("qFator");
        QTest::addColumn<double>("hFator");
        QTest::newRow("US") << "US" << "440" << "164" << "32,8" << 0.22712471 << 0.3048;
        QTest::newRow("SI l/s") << "SI l/s" << "27,778" << "50" << "10" << 3.6 << 1.0;
    }
    void cadaNumeroDosEixosEOValorDaSuaLinha()
    {
        QFETCH(QString, padrao);
        QFETCH(QString, vazao);
        QFETCH(QString, altura);
        QFETCH(QString, npsh);
        QFETCH(double, qFator);
        QFETCH(double, hFator);
        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = padrao;
        e.vazao = vazao;
        e.altura = altura;
        e.npshDisponivel = npsh;
        Tfcurva* v = abreVista(e);
        QVERIFY(v);
        // Both the default frame and a larger one are tried, because positions are whole pixels
        // and rounding falls differently at each size.
        for (const curvas::QuadroTela& q : {curvas::QuadroTela{}, Tfcurva::quadroPara(QSize(900, 700))}) {
            const DesenhoCurva d = v->desenho(q);
            QVERIFY(d.grafico);
            const curvas::GraficoTela& g = *d.grafico;
            // The same index is used below for a number and for its line, which holds only while
            // there is one of each.
            QCOMPARE(d.grade.numerosAltura.size(), d.grade.horizontais.size());
            for (size_t i = 0; i < d.grade.numerosAltura.size(); ++i) {
                const curvas::Rotulo& r = d.grade.numerosAltura[i];
                // The text must be the complete value. A number rounded only for display would no
                // longer match the line it stands on.
                QCOMPARE(QString::fromStdString(r.texto), QString::number(r.valor));
                // The number is taken back to base units and placed again with the chart's own
                // scale; it has to land on the very pixel row of its line. A head in metres
                // rounded into feet would miss it.
                QCOMPARE(g.yAltura(r.valor * hFator), d.grade.horizontais[i].de.y);
            }
            for (size_t i = 0; i < d.grade.numerosVazao.size(); ++i) {
                const curvas::Rotulo& r = d.grade.numerosVazao[i];
                QCOMPARE(QString::fromStdString(r.texto), QString::number(r.valor));
                // The same round trip for the flow, against the marks on the horizontal axis.
                QCOMPARE(g.x(r.valor * qFator), d.grade.marcasVazao[i].de.x);
            }
            // Point A: its head, in the unit shown, between the numbers of the lines around it.
            QVERIFY(d.pontoA);
            // Brought into the unit of the axis numbers, since it is compared with them and not
            // with the base heads.
            const double HA = v->curvas().HA / hFator;
            for (size_t i = 0; i + 1 < d.grade.horizontais.size(); ++i) {
                const int yAbaixo = d.grade.horizontais[i].de.y, yAcima = d.grade.horizontais[i + 1].de.y;
                // Line i + 1 stands above line i and so has the smaller y. Both limits are
                // included, so a point exactly on a line is checked against the interval below it
                // and the one above.
                if (d.pontoA->y <= yAbaixo && d.pontoA->y >= yAcima) {
                    // Half a unit of slack on each side, because the interval was found from whole
                    // pixels while HA is an exact head.
                    QVERIFY2(HA >= d.grade.numerosAltura[i].valor - 0.5 && HA <= d.grade.numerosAltura[i + 1].valor + 0.5,
                             qPrintable(QStringLiteral("%1 between %2 and %3")
                                            .arg(HA)
                                            .arg(d.grade.numerosAltura[i].valor)
                                            .arg(d.grade.numerosAltura[i + 1].valor)));
                }
            }
        }
    }

    void voltarLiberaAVistaEMostraALista()
    {
        // A QPointer turns null by itself when the object is deleted, which is what the test asks
        // about; a plain pointer would dangle.
        QPointer<Tfcurva> v = abreVista();
        QVERIFY(v);
        botao(v, "BitBtn1")->click();
        // The view is deleted by a posted request that would otherwise wait for the event loop.
        // This call delivers it at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(v.isNull());
        QVERIFY(lista()->isVisible());
    }

    void fecharSoEsconde()
    {
        QPointer<Tfcurva> v = abreVista();
        QVERIFY(v);
        // Closing the window is not the same as the BitBtn1 of the test above: the view is only
        // hidden and stays allocated, even after pending deletions have been carried out.
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v.isNull());
        QVERIFY(!v->isVisible());
    }

    void pintaSemErro()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        v->resize(1280, 800);
        // Grabbing the widget forces a complete paint at the new size, so the painting code runs
        // even where no screen shows it.
        const QImage img = v->grab().toImage();
        QCOMPARE(img.size(), QSize(1280, 800));
    }

    // ---- Printing ---------------------------------------------------------------------------------

    void painelDeImpressao()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        auto* painel = v->findChild<QFrame*>("PImpressao");
        // isHidden tells the panel's own state, whereas isVisible would also depend on the window
        // that holds it.
        QVERIFY(painel && painel->isHidden());
        // BitBtn3 only unfolds the panel; the job starts with its BitBtn4.
        botao(v, "BitBtn3")->click();
        QVERIFY(!painel->isHidden());
        auto* idioma = v->findChild<ui::RadioGroup*>("rgIdioma");
        auto* impressora = v->findChild<ui::RadioGroup*>("RadioGroup2");
        QCOMPARE(idioma->title(), QString(" &I&dioma "));
        // The position is the language number used elsewhere: 0 Portuguese, 1 Spanish, 2 English.
        QCOMPARE(idioma->itens(), QStringList({"&Português", "&Espanhol", "&Inglês"}));
        QCOMPARE(idioma->itemIndex(), 0);
        QCOMPARE(impressora->title(), QString(" Imp&ressora "));
        QCOMPARE(impressora->itens(), QStringList({"Laser", "DeskJet"}));
        QCOMPARE(impressora->itemIndex(), 0);
        QCOMPARE(botao(v, "BitBtn4")->text(), QString("&Ok"));
    }

    // A duty typed in US units with the interface in Portuguese, the sheet printed in English: every
    // figure of its header and of its charts in the English number format (the head and NPSHR as the
    // stored line's sheet prints them, "164.00"; never "164,00" beside "1.00 cSt"), every unit
    // beside a figure.
    void folhaEmInglesNoFormatoDaPagina()
    {
        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = "US";
        e.vazao = "440,3";    // 100 m³/h
        e.altura = "164,04";  // 50 m
        e.npshDisponivel = "32,81";
        Tfcurva* v = abreVista(e);
        QVERIFY(v);
        // Only the language of the sheet changes. The interface stays Portuguese, so the typed
        // commas are still read as decimals while the page writes points.
        v->findChild<ui::RadioGroup*>("rgIdioma")->setItemIndex(2);
        // Empty when a field was refused; the reason is then the first recorded message, printed
        // by the check below.
        const auto f = v->folhaImpressao();
        QVERIFY2(f, qPrintable(mensagens.value(0).second));
        // The canvas records the texts instead of printing them. It needs a text measure before
        // the sheet is drawn, and the same measure is used again when the printed texts are
        // collected.
        curvas::CanvasGravador g;
        g.defineMedida(teste::medidaAproximada);
        desenhaFolhaCurva(g, banco->db(), *f);
        // Goes through the recorded texts looking for figures that break the format of language 2
        // or lack their unit, and returns one entry for each. An empty list is the good result.
        const QStringList faltas =
            teste::faltasDeNumeros(teste::textosImpressos(g, teste::medidaAproximada, {curvas::kAreaPadrao}), 2,
                                   QStringLiteral("curve sheet"));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
        QVERIFY(g.textoIgual("440.3 gpm"));
        QVERIFY(g.textoIgual("1.00 cSt"));
        const hidraulica::Candidato* c = v->candidato();
        // The candidate's NPSH is already in feet here and goes to the sheet unconverted, with a
        // point and two blanks before the unit.
        QVERIFY(g.textoIgual(QString::number(c->npsh, 'f', 2) + "  ft"));
    }

    void valoresDaFolha()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        // Proposal number, revision, project and tag come from the fields of the duty-point form,
        // not from the view, so they are typed there before the sheet is put together.
        TfSelecaoEquip* s = ctx->fSelecaoEquip;
        s->Edit22->setText("1234");
        s->Edit19->setText("2");
        s->Edit23->setText("Estação Norte");
        s->Edit5->setText("B-101");
        // Index 1 in both groups gives language 1, Spanish, and divisor 2 for the second printer,
        // both compared below.
        v->findChild<ui::RadioGroup*>("rgIdioma")->setItemIndex(1);
        v->findChild<ui::RadioGroup*>("RadioGroup2")->setItemIndex(1);
        const auto f = v->folhaImpressao();
        QVERIFY2(f, qPrintable(mensagens.value(0).second));
        const hidraulica::Candidato* c = v->candidato();
        const curvas::CabecalhoFolhaCurva& h = f->cabecalho;
        QCOMPARE(h.origem, curvas::CabecalhoFolhaCurva::Origem::VistaCurva);
        QCOMPARE(h.nRef, QString("1234"));
        QCOMPARE(h.sRef, QString("2"));
        QCOMPARE(h.item, QString("0")); // no line on the duty-point form
        QCOMPARE(h.projeto, QString("Estação Norte"));
        QCOMPARE(h.tag, QString("B-101"));
        QCOMPARE(h.bomba, c->modelo + " " + c->tamanho);
        QCOMPARE(h.vazao, 100.0);
        QCOMPARE(h.unidadeVazao, QString("m³/h"));
        // The head at the design flow, which without a viscosity correction is hcalc as it stands.
        QCOMPARE(h.altura, c->hcalc);
        QVERIFY(h.npsh);
        QCOMPARE(*h.npsh, c->npsh);
        QCOMPARE(h.rotacao, QString("3500"));
        // The same text as in the view, including the form with a slash when the diameters differ.
        QCOMPARE(h.diametro, texto(v, "eRotor_Projeto"));
        QCOMPARE(h.viscosidade, 1.0); // none typed: water
        QCOMPARE(h.unidadeViscosidade, QString("cSt"));
        QCOMPARE(h.idioma, 1);
        QCOMPARE(h.divisor, 2);
        // The arguments that draw the charts repeat much of the header, but as numbers and with
        // the two diameters apart. Checking both keeps the heading and the curves of one sheet
        // from disagreeing.
        const curvas::ArgumentosFolhaSelecao& a = f->argumentos;
        QCOMPARE(a.numProposta, QString("1234"));
        QCOMPARE(a.versao, QString("2"));
        QCOMPARE(a.linha, 0);
        QCOMPARE(a.modelo, c->modelo);
        QCOMPARE(a.tamanho, c->tamanho);
        QVERIFY(a.area == curvas::kAreaPadrao);
        QCOMPARE(a.diamInterno, c->diamInterno);
        QCOMPARE(a.diamExterno, c->diamExt);
        // Two speeds are kept apart: the one of the candidate's curve and the 3500 to be printed.
        QCOMPARE(a.rotacaoCurva, c->rotacao);
        QCOMPARE(a.rotacaoImpressao, 3500);
        QCOMPARE(a.vazao, 100.0);
        QCOMPARE(a.altura, c->hcalc);
        QCOMPARE(a.viscosidade, 1.0);
        QCOMPARE(a.idioma, 1);
        QCOMPARE(a.divisor, 2);
        QCOMPARE(a.padraoUnitario, QString("SI"));
        QCOMPARE(a.frequencia, QString("60"));
        QVERIFY(mensagens.isEmpty());
    }

    // The item, speed and flow the sheet is printed with, and the viscosity of the duty point, are
    // read as the interface language writes them; a text that does not read is refused by name and
    // nothing is printed.
    void numerosDaFolhaNoIdioma_data()
    {
        // Each row has the interface language, four texts and, last, the text expected to be
        // refused. An empty last column means that all four are read.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("rotacao");
        QTest::addColumn<QString>("vazao");
        QTest::addColumn<QString>("viscosidade");
        QTest::addColumn<QString>("recusado"); // empty: read
        QTest::newRow("pt thousands") << 0 << "1.000" << "3.500" << "100,5" << "" << "";
        // The same item, speed and flow as the Portuguese row with comma and point exchanged, so
        // both rows expect 1000, 3500 and 100.5.
        QTest::newRow("en thousands") << 2 << "1,000" << "3,500" << "100.5" << "100" << "";
        // A comma before a single digit is no thousands separator in English, so the flow is
        // refused instead of being taken for 1005.
        QTest::newRow("en decimal comma flow") << 2 << "1" << "3500" << "100,5" << "" << "100,5";
        QTest::newRow("pt decimal point viscosity") << 0 << "1" << "3500" << "100" << "1.5" << "1.5";
        QTest::newRow("en decimal comma viscosity") << 2 << "1" << "3500" << "100" << "1,5" << "1,5";
        // An exponent would be a valid number for a general conversion, but not for an item typed
        // by hand.
        QTest::newRow("pt exponent item") << 0 << "1e1" << "3500" << "100" << "" << "1e1";
        QTest::newRow("pt speed zero") << 0 << "1" << "0" << "100" << "" << "0";
        QTest::newRow("pt speed fraction") << 0 << "1" << "3500,5" << "100" << "" << "3500,5";
    }
    void numerosDaFolhaNoIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, item);
        QFETCH(QString, rotacao);
        QFETCH(QString, vazao);
        QFETCH(QString, viscosidade);
        QFETCH(QString, recusado);
        Tfcurva* v = abreVista();
        QVERIFY(v);
        // Changed only after the view is open, so the selection itself still read its entry in the
        // default language. From here on the sheet's texts are read by the new one.
        sessao().Idioma_Sistema = quint8(idioma);
        ctx->fSelecaoEquip->ComboBox2->setEditText(item);
        v->findChild<QLineEdit*>("Edit3")->setText(rotacao);
        v->findChild<QLineEdit*>("Edit4")->setText(vazao);
        // Changed in the entry without running the selection again: the sheet reads the viscosity
        // from there when it is put together.
        ctx->entrada.viscosidade = viscosidade;
        int configuracoes = 0;
        // Counts the requests for the printer set-up and cancels each, so no row of this test
        // prints.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        mensagens.clear();
        const auto f = v->folhaImpressao();
        if (recusado.isEmpty()) {
            QVERIFY2(f, qPrintable(mensagens.value(0).second));
            // "1.000" in Portuguese and "1,000" in English are both one thousand. Read with the
            // other language's rule they would give item 1.
            QCOMPARE(f->argumentos.linha, 1000);
            QCOMPARE(f->cabecalho.item, QString("1000"));
            QCOMPARE(f->argumentos.rotacaoImpressao, 3500);
            QCOMPARE(f->argumentos.vazao, 100.5);
            // No viscosity typed means water, 1.0. The only text given in an accepted row, "100",
            // has no separator, so a plain conversion suffices.
            QCOMPARE(f->argumentos.viscosidade, viscosidade.isEmpty() ? 1.0 : viscosidade.toDouble());
            QVERIFY(mensagens.isEmpty());
        } else {
            QVERIFY(!f);
            QCOMPARE(mensagens.size(), 1);
            // The message quotes the refused text as it was typed, which shows that the right one
            // of the four fields was blamed.
            QVERIFY2(mensagens[0].second.contains("\"" + recusado + "\""), qPrintable(mensagens[0].second));
            // The same refusal by way of the buttons: the texts are checked before the set-up is
            // asked for, so the counter stays at zero.
            botao(v, "BitBtn3")->click();
            botao(v, "BitBtn4")->click();
            QCOMPARE(configuracoes, 0); // nothing printed
        }
    }

    void folhaNoPadraoUSDivideAAltura()
    {
        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = "US";
        e.vazao = "440";  // gpm, about 100 m³/h
        e.altura = "164"; // ft, about 50 m
        e.npshDisponivel = "33";
        e.pressaoSuccao = "0";
        // 100 SSU, a viscosity in another unit than the cSt of the other tests; it also turns the
        // correction on, so the factors matter for the head below.
        e.viscosidade = "100";
        e.viscosidadeSSU = true;
        Tfcurva* v = abreVista(e);
        QVERIFY(v);
        const auto f = v->folhaImpressao();
        QVERIFY2(f, qPrintable(mensagens.value(0).second));
        const hidraulica::Candidato* c = v->candidato();
        QCOMPARE(f->cabecalho.vazao, 440.0);
        QCOMPARE(f->cabecalho.unidadeVazao, QString("gpm"));
        QCOMPARE(f->cabecalho.unidadeAltura, QString("ft"));
        // The head in the liquid pumped: the water head HCALC times the head factor.
        const double FH = ctx->resultado.Fatores_Viscosidade[2];
        // With the factor FH the water head becomes that of the liquid, and dividing by 0.3048
        // gives feet. For example 50 m with a factor of 0.95 would be 47.5 m, or 155.84 ft.
        QVERIFY(std::abs(f->cabecalho.altura - c->hcalc * FH / 0.3048) < 1e-9);
        QCOMPARE(texto(v, "Edit5"), formataNumero(f->cabecalho.altura, 2)); // screen and paper agree
        QVERIFY(std::abs(f->argumentos.altura - c->hcalc * FH / 0.3048) < 1e-9);
        QCOMPARE(f->argumentos.vazao, 440.0);
        QCOMPARE(f->argumentos.padraoUnitario, QString("US"));
        QCOMPARE(f->cabecalho.viscosidade, 100.0);
        QCOMPARE(f->cabecalho.unidadeViscosidade, QString("SSU"));
        // The viscosity goes to the sheet as typed, 100, with its unit beside it, and is not
        // converted to cSt.
        QCOMPARE(f->argumentos.viscosidade, 100.0);
        // The correction of the run: the factors of its base flow and head.
        const auto esperado = hidraulica::Correcao_Viscosidade(banco->db(), "SSU", ctx->resultado.Altura_Servico,
                                                               ctx->resultado.Vazao_Servico, 100);
        // The factors are worked out here again from the base head and flow of the service point,
        // in that order of arguments. Using 440 and 164, the figures typed, would give other
        // factors.
        QVERIFY(f->argumentos.fatores == esperado);
    }

    // A viscous liquid (200 cSt, density 0,9): the header shows one duty, the flow and head in the
    // liquid pumped with the candidate's efficiency and power, which those figures give; point B,
    // the duty, is captioned as the liquid pumped's, in the interface language; the sheet prints
    // the same duty and draws A at the corrected (water) point. On both databases, in the three
    // languages.
    void viscosoMostraUmSoPontoDeServico_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("idioma");
        const char* sufixos[] = {"pt", "es", "en"};
        // One row for each database and language, named for instance with the database followed by
        // "-pt", so that a failure tells which pair it was.
        for (const std::string& b : teste::backends())
            for (int idioma = 0; idioma < 3; ++idioma)
                QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), QLatin1String(sufixos[idioma]))
                                  .toUtf8()
                                  .constData())
                    << b << idioma;
    }
    void viscosoMostraUmSoPontoDeServico()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        // Closed before the next line opens the other one; a plain assignment would build the new
        // database while the old one was still open.
        banco.reset(); // the one init opened
        banco = std::make_unique<teste::BancoTeste>(backend);
        // The login made in init belonged to the database just closed, so it is repeated on this
        // one.
        teste::entraComo(teste::kLoginEmbutido, false);
        // Set before the entry is read, so the density "0,9" is typed with a comma in all three
        // languages and the view is built with its captions in the language tested.
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        EntradaSelecao e = pontoWqbEta();
        e.viscosidade = "200";
        e.densidade = "0,9";
        Tfcurva* v = abreVista(e);
        QVERIFY(v);
        const hidraulica::Candidato* c = v->candidato();
        QVERIFY(c);
        const hidraulica::ResultadoSelecao& r = ctx->resultado;
        // More than 1 m³/h apart, so that points A and B are clearly two points and the checks
        // below can tell them from each other.
        QVERIFY(r.Vazao_Corrigida > r.Vazao_Servico + 1); // the correction moved the duty point
        const double FH = r.Fatores_Viscosidade[2];
        // The factor lowers the head: the liquid gets less than the water head hcalc.
        QVERIFY(FH < 1);

        // The figures are read back from the fields, so the relation below is tested on what the
        // user sees and not on the values behind it.
        const double Q = paraNumero(texto(v, "Edit4")), H = paraNumero(texto(v, "Edit5"));
        const double eta = paraNumero(texto(v, "Edit6")), P = paraNumero(texto(v, "Edit8"));
        QCOMPARE(Q, 100.0);
        QCOMPARE(texto(v, "Edit5"), numero::mostra(c->hcalc * FH, 2)); // as the interface writes numbers
        // ρ·Q·H / (2,7·η), in cv, is the power shown (within the rounding of the figures shown).
        const double dada = 0.9 * Q * H / (2.7 * eta);
        // The efficiency is in percent, hence 2.7 and not 270. With 50 m and 60% the sum would be
        // 0.9 * 100 * 50 / (2.7 * 60) = 27.8 cv. The water head in place of the liquid's would not
        // give the power shown.
        QVERIFY2(qAbs(dada - P) < 0.02, qPrintable(QStringLiteral("%1 against %2").arg(dada).arg(P)));

        const char* const legendas[3][2] = {
            {"A = Ponto corrigido em função da viscosidade", "B = Ponto de operação para o líquido bombeado"},
            {"A = Punto corregido en función de la viscosidad", "B = Punto de operación para el líquido bombeado"},
            {"A = Point corrected for viscosity", "B = Operating point for the liquid pumped"},
        };
        const DesenhoCurva d = v->desenho();
        // The three go together: with a correction there are two points, and two points need their
        // captions.
        QVERIFY(d.pontoA && d.pontoB && d.legendas);
        QCOMPARE(d.textosLegenda.size(), size_t(2));
        QCOMPARE(d.textosLegenda[0], QString::fromUtf8(legendas[idioma][0]));
        QCOMPARE(d.textosLegenda[1], QString::fromUtf8(legendas[idioma][1]));
        // B at the duty (100 m³/h, 50 m), A at the corrected flow on the design curve.
        QCOMPARE(v->curvas().vazaoServico, 100.0);
        // B stands at the head required, 50 m, while Edit5 shows the head the candidate delivers,
        // hcalc times FH. The two are close but not the same figure.
        QCOMPARE(v->curvas().alturaServico, 50.0);
        QCOMPARE(v->curvas().Qc, r.Vazao_Corrigida);

        // The sheet: the same duty in its header and as B, A at the corrected point.
        const auto f = v->folhaImpressao();
        QVERIFY2(f, qPrintable(mensagens.value(0).second));
        QCOMPARE(f->cabecalho.vazao, Q);
        // The same head figure: the view writes it as the interface does, the sheet as it prints.
        QVERIFY(qAbs(f->cabecalho.altura - c->hcalc * FH) < 1e-9);
        QCOMPARE(numero::le(texto(v, "Edit5")).valor, numero::le(numero::mostra(c->hcalc * FH, 2)).valor);
        QCOMPARE(f->argumentos.vazao, 100.0);
        QVERIFY(qAbs(f->argumentos.altura - c->hcalc * FH) < 1e-9);
        // Present because a correction was made; it is dereferenced in the next two checks.
        QVERIFY(f->argumentos.pontoCorrigido);
        QCOMPARE(f->argumentos.pontoCorrigido->x, r.Vazao_Corrigida);
        // A belongs to the water curve, so its head is hcalc without the factor FH, at the
        // corrected flow.
        QCOMPARE(f->argumentos.pontoCorrigido->y, c->hcalc);
    }

    void numeroInvalidoNaoComecaATarefa()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        // Stays at zero as long as the job is given up before the printer set-up is asked for.
        int configuracoes = 0;
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter&) {
            ++configuracoes;
            return false;
        });
        // Starts with a digit but is no number: reading it as far as the 2 and printing item 2
        // would be wrong.
        ctx->fSelecaoEquip->ComboBox2->setEditText("2a");
        botao(v, "BitBtn3")->click();
        botao(v, "BitBtn4")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("O valor de \"Item\" não é um número: \"2a\"."));
        QCOMPARE(configuracoes, 0);
        // The panel stays open after a refusal, so the user can correct the item and press Ok
        // again. After a cancelled set-up it is closed.
        QVERIFY(!v->findChild<QFrame*>("PImpressao")->isHidden());
    }

    void cancelarAConfiguracaoNaoImprimeNemMuda()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("cancelada.pdf");
        int configuracoes = 0;
        // The printer is directed to a PDF file before the set-up is cancelled, so a job that
        // started in spite of the answer would leave a file to be found.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            ++configuracoes;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return false;
        });
        // A known starting value: English is chosen below, and the session must still hold 0 after
        // the cancelling.
        sessao().Idioma_Impressao = 0;
        botao(v, "BitBtn3")->click();
        v->findChild<ui::RadioGroup*>("rgIdioma")->setItemIndex(2);
        botao(v, "BitBtn4")->click();
        QCOMPARE(configuracoes, 1);
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(int(sessao().Idioma_Impressao), 0);
        // The item field stays empty, whereas a finished print writes "0" into it, as imprimeEmPdf
        // shows.
        QCOMPARE(ctx->fSelecaoEquip->ComboBox2->currentText(), QString());
        QVERIFY(v->findChild<QFrame*>("PImpressao")->isHidden());
    }

    void imprimeEmPdf()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("curva.pdf");
        // Directs the job to a file in a temporary folder and accepts the set-up, so the whole way
        // to the finished document runs with no printer.
        impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        botao(v, "BitBtn3")->click();
        v->findChild<ui::RadioGroup*>("rgIdioma")->setItemIndex(2);
        botao(v, "BitBtn4")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        // A missing file has size 0, so this covers both a file that was not made and an empty
        // one.
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS"); !capturas.isEmpty()) {
            QDir().mkpath(capturas);
            // QFile::copy does not overwrite, so the sheet of an earlier run has to be removed or
            // it would stay in place of the new one.
            QFile::remove(QDir(capturas).filePath("curva-folha.pdf"));
            QFile::copy(pdf, QDir(capturas).filePath("curva-folha.pdf"));
        }
        // The language chosen in the panel is kept in the session once the job is done.
        QCOMPARE(int(sessao().Idioma_Impressao), 2);
        QCOMPARE(ctx->fSelecaoEquip->ComboBox2->currentText(), QString("0"));
        QVERIFY(v->findChild<QFrame*>("PImpressao")->isHidden());
        // The view was read again and still shows its chart.
        QVERIFY(v->desenho().grafico);
    }

    void serieSemNpshNaoImprimeNpsh()
    {
        // A series without published NPSH: the sheet's header leaves it out.
        Tfcurva* v = nullptr;
        // Which duty finds an accepted pump of this series depends on the catalogue, so four are
        // tried in turn and the first one that opens a view is used.
        for (const auto& [vazao, altura] : {std::pair{"10", "20"}, {"20", "30"}, {"5", "15"}, {"30", "25"}}) {
            EntradaSelecao e = pontoWqbEta();
            e.modelo = "TORVEGOLT";
            e.combMatl = db::scalar(db::database(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO='TORVEGOLT'", {})
                             .toString();
            e.vazao = vazao;
            e.altura = altura;
            v = abreVista(e);
            if (v)
                break;
            // A try without a candidate still created a selection; it is released before abreVista
            // makes the next one.
            teste::liberaSelecao();
        }
        QVERIFY(v);
        // Makes sure the sheet below is that of the series meant, as the check on the missing NPSH
        // would say nothing about another.
        QCOMPARE(v->candidato()->modelo, QString("TORVEGOLT"));
        const auto f = v->folhaImpressao();
        QVERIFY2(f, qPrintable(mensagens.value(0).second));
        // The value is absent, not zero: a zero would be printed as if it had been published.
        QVERIFY(!f->cabecalho.npsh);
    }

    void associacaoSoComAssociacao()
    {
        Tfcurva* v = abreVista(pontoWqbEta(), 0);
        QVERIFY(v);
        QVERIFY(!botao(v, "BitBtn2")->isEnabled());
        // The button is the default one even while it is disabled.
        QVERIFY(botao(v, "BitBtn2")->isDefault());
        // Releases the first selection, and v with it, before abreVista creates another; v is
        // assigned again in the loop.
        teste::liberaSelecao();
        for (int tipo : {1, 2}) {
            v = abreVista(pontoWqbEta(), tipo);
            QVERIFY(v);
            QVERIFY2(botao(v, "BitBtn2")->isEnabled(), qPrintable(QString::number(tipo)));
            teste::liberaSelecao();
        }
    }

    // A window asks for its size and gets at most the room the screen leaves free, never less than
    // its smallest size, and stands inside that room.
    void janelaDoTamanhoDaTela()
    {
        const QRect livre = teste::kTela1366;
        // The room for the window's contents: the free rectangle less the margins taken by the
        // window's frame.
        const QSize espaco = livre.size().shrunkBy(ui::kMolduraJanela);
        // In turn: only the height is cut, as 1280 fits across but 800 does not fit down; nothing
        // is cut; both sides are cut to the room; and the smallest size wins over the 800 x 500
        // asked for.
        const struct { QSize desejado, minimo, esperado; } casos[] = {
            {{1280, 800}, {920, 555}, {1280, espaco.height()}},
            {{1000, 600}, {600, 400}, {1000, 600}},
            {{1600, 900}, {600, 400}, espaco},
            {{800, 500}, {900, 700}, {900, 700}}, // a window that cannot be smaller
        };
        for (const auto& c : casos)
            QCOMPARE(ui::tamanhoNaTela(c.desejado, c.minimo, livre), c.esperado);
        // On a larger screen the same request is granted in full, so the cut in the first case
        // comes from the screen and not from a fixed limit.
        QCOMPARE(ui::tamanhoNaTela({1280, 800}, {100, 100}, {0, 0, 1920, 1040}), QSize(1280, 800));

        Tfcurva* v = abreVista();
        QVERIFY(v);
        ui::dimensionaJanela(v, QSize(1280, 800), livre);
        QVERIFY(v->width() <= espaco.width() && v->height() <= espaco.height());
        // The frame is added back to the size, because the window with its border must lie in the
        // free area, not merely its contents.
        QVERIFY(livre.contains(QRect(v->pos(), v->size().grownBy(ui::kMolduraJanela))));
    }

    // At 1366 x 768 every button of the view, those of the print panel included, stays on the screen.
    void cabeNaTela()
    {
        // Kept for the whole test, so each of the three views is opened and measured on the
        // simulated screen.
        const teste::Tela1366 tela;
        // Captions differ in length from one language to another, and a button that fits in
        // Portuguese may be pushed out in another.
        for (int idioma : {0, 1, 2}) {
            sessao().Idioma_Sistema = static_cast<quint8>(idioma);
            Tfcurva* v = abreVista(pontoWqbEta(), 1);
            QVERIFY(v);
            // With the print panel unfolded the view needs the most room, so it is measured in
            // this state.
            botao(v, "BitBtn3")->click();
            QVERIFY(v->findChild<QFrame*>("PImpressao")->isVisible());
            QVERIFY(botao(v, "BitBtn4")->isVisible());
            const QString fora = teste::foraDaTela(v, QStringLiteral("curva_1366_%1").arg(idioma));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            teste::liberaSelecao();
        }
        sessao().Idioma_Sistema = 0;
    }

    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        // Only makes pictures to be looked at, so without a folder the test is skipped and not
        // passed.
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        Tfcurva* v = abreVista();
        QVERIFY(v);
        v->resize(1280, 800);
        // Lets the resizing and the layout take effect before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva.png")));
        botao(v, "BitBtn3")->click();
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_impressao.png")));
        teste::liberaSelecao();

        // A viscous liquid: points A and B with their captions.
        EntradaSelecao viscoso = pontoWqbEta();
        // Viscosity makes the correction, and with it point B and the two captions, appear in the
        // picture.
        viscoso.viscosidade = "200";
        viscoso.densidade = "0,9";
        v = abreVista(viscoso);
        QVERIFY(v);
        v->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_viscosa.png")));
        teste::liberaSelecao();

        // The unit standard US, and its association view.
        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = "US";
        e.vazao = "440,287";
        e.altura = "164,042";
        e.npshDisponivel = "32,8";
        v = abreVista(e, 1);
        QVERIFY(v);
        v->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_us.png")));
        // Typed before the click, as the association view is built for that number of pumps.
        ctx->fSelecaoEquip->eQtdAssoc->setText("2");
        botao(v, "BitBtn2")->click();
        QWidget* s = v->findChild<QWidget*>("fscurva");
        QVERIFY(s);
        s->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(s->grab().save(QDir(pasta).filePath("scurva_us.png")));
        teste::liberaSelecao();

        // US and SI l/s duties of a viscous liquid: the view and its sheet printed to PDF.
        const struct {
            const char* nome;
            const char* padrao;
            const char* vazao;
            const char* altura;
            const char* npsh;
        } casos[] = {{"us", "US", "440", "164", "32,8"}, {"ls", "SI l/s", "27,778", "50", "10"}};
        // Each round has a selection of its own and ends by releasing it, so the second view owes
        // nothing to the first.
        for (const auto& c : casos) {
            EntradaSelecao d = pontoWqbEta();
            d.padraoUnitario = c.padrao;
            d.vazao = c.vazao;
            d.altura = c.altura;
            d.npshDisponivel = c.npsh;
            d.viscosidade = "100";
            v = abreVista(d);
            QVERIFY(v);
            v->resize(1280, 800);
            QCoreApplication::processEvents();
            QVERIFY(v->grab().save(QDir(pasta).filePath(QStringLiteral("curva_viscosa_%1.png").arg(c.nome))));
            const QString pdf = QDir(pasta).filePath(QStringLiteral("curva_viscosa_%1.pdf").arg(c.nome));
            // Removes the sheet of an earlier run; otherwise the size check below could pass on
            // the old file.
            QFile::remove(pdf);
            impressao::defineTratadorConfiguracao([&](QWidget*, QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                return true;
            });
            botao(v, "BitBtn3")->click();
            botao(v, "BitBtn4")->click();
            QVERIFY(QFileInfo(pdf).size() > 0);
            // The handler refers to pdf, which ends with this round of the loop, so it is removed
            // before that.
            impressao::defineTratadorConfiguracao(nullptr);
            teste::liberaSelecao();
        }
    }
};

QTEST_MAIN(TstCurva)
#include "tst_curva.moc"
