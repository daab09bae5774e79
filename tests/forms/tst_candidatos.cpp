// The candidate list and the selected-pump form on a selection run over the demo catalogue.
#include "catalogue/DadosBombaSelecionada.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace vortiga;
using namespace vortiga::selecao;
using hidraulica::Candidato;
using hidraulica::EntradaSelecao;

namespace {

// Used as the exact ratio between the two runs in padraoUSMostraAMesmaBombaEmHp: a power in cv
// divided by this gives hp, so 10 cv becomes 10 / 1.0138697 = 9.863 hp.
constexpr double kHpCv = 1.0138697; // P_FATOR of "US": hp -> cv

// Takes the lowest combination name listed for the model, so a duty point starts from a
// combination the catalogue really has. A model without rows gives NULL from MIN and so an empty
// string here. aceitarMostraOCandidatoNoEquipamento expects "AA" for WQB-ETA, so a demo row that
// sorts before it would change the materials that test sees.
QString combinacaoMinima(const QString& modelo)
{
    return db::scalar(db::database(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {modelo}).toString();
}

// 100 m³/h at 50 m, 3500 rpm, 60 Hz, NPSH 10 m, 20 °C, no suction pressure, density 1.
EntradaSelecao pontoWqbEta(const QString& padrao = "SI")
{
    // The numbers are text because the fields are strings, as typed on the duty-point form. The
    // login is read from the session at call time, so this must run after init() has logged in.
    EntradaSelecao e;
    e.login = sessao().Usuario_Logado;
    e.modelo = "WQB-ETA";
    e.combMatl = combinacaoMinima(e.modelo);
    e.padraoUnitario = padrao;
    e.vazao = "100";
    e.altura = "50";
    e.npshDisponivel = "10";
    e.temperatura = "20";
    e.pressaoSuccao = "0";
    e.densidade = "1";
    e.rotacao = "3500";
    e.frequencia = 60;
    // Only flow, head and NPSH are converted, so both standards describe the same physical duty:
    // 100 m³/h is about 440.287 gpm, 50 m about 164.042 ft and 10 m about 32.808 ft. Six decimals
    // keep the rounding small enough for the US run to be compared with the SI one. Temperature,
    // suction pressure and density keep the same text in both.
    if (padrao == "US") {
        e.vazao = QString::number(100 / 0.22712471, 'f', 6);  // gpm
        e.altura = QString::number(50 / 0.3048, 'f', 6);      // ft
        e.npshDisponivel = QString::number(10 / 0.3048, 'f', 6);
    }
    return e;
}

} // namespace

// Drives the two forms the way a user does and reads the results back from their widgets. A test
// fills an EntradaSelecao, executaSelecao turns it into a result stored in the context, the list
// form shows that result, and accepting a row sets ctx->candidato and opens the selected-pump
// form. Widgets are found by object name, so renaming one in a form breaks the tests here.
// Context, session and message log are shared by the helpers, and a test that needs a second
// context ends the first one before creating it.
class TstCandidatos : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Handed to teste::iniciaFormas, it collects what the forms tell the user: first is the kind
    // of message, second its text. Tests compare its size exactly, so they clear it before the
    // step they want to measure.
    teste::Mensagens mensagens;
    // Points at the context of the running test without owning it. libera() sets it back to null,
    // and sairEncerraASelecao does so by hand because there the forms themselves end the context.
    // The helpers below dereference it unchecked, so a context must exist before they are called.
    ContextoSelecao* ctx = nullptr;

    // A context holding the run of `e`, its candidate list shown.
    ContextoSelecao* seleciona(const EntradaSelecao& e)
    {
        // Input and result go into the context before the list is shown, because
        // mostraCandidatos() takes no arguments and works from what the context holds.
        ctx = ContextoSelecao::cria(nullptr);
        ctx->entrada = e;
        ctx->resultado = hidraulica::executaSelecao(banco->db(), e);
        // A failed run is logged but does not stop the test here; a test that depends on success
        // checks resultado.ok itself.
        if (!ctx->resultado.ok)
            qWarning() << ctx->resultado.mensagem.texto();
        ctx->fselecaocurva->mostraCandidatos();
        return ctx;
    }

    Tfselecaocurva* lista() const { return ctx->fselecaocurva.data(); }
    TfEquipSelecionado* equip() const { return ctx->fEquipSelecionado.data(); }
    // Looked up on each call instead of being cached, so it follows ctx when a test releases one
    // context and builds another.
    QTableWidget* grade() const { return lista()->findChild<QTableWidget*>("dbgSelecao"); }
    // Finds a child at any depth by object name and type; QLineEdit is the default because most
    // fields read here are edits. A missing widget aborts the whole program through qFatal, since
    // the callers dereference the returned pointer straight away and a plain test failure could
    // not stop them.
    template <typename T = QLineEdit>
    T* em(QWidget* form, const char* nome) const
    {
        T* w = form->findChild<T*>(QLatin1String(nome));
        if (!w)
            qFatal("component %s not found", nome);
        return w;
    }
    QString texto(QWidget* form, const char* nome) const { return em<QLineEdit>(form, nome)->text(); }
    QString combo(const char* nome) const { return em<QComboBox>(equip(), nome)->currentText(); }
    QString rotulo(QWidget* form, const char* nome) const { return em<QLabel>(form, nome)->text(); }
    QPushButton* botao(QWidget* form, const char* nome) const { return em<QPushButton>(form, nome); }
    QString titulo(int coluna) const { return grade()->horizontalHeaderItem(coluna)->text(); }

    // Accepts grid row `linha` and returns the candidate it stands for.
    const Candidato& aceita(int linha)
    {
        // The row is made current first because the accept button works on the current row. The
        // result is then read through ctx->candidato, an index into resultado.linhas and not a
        // grid row: the grid is ordered by power and leaves out refused sizes. Use it only for a
        // row that can be accepted. The returned reference lasts until linhas changes or the
        // context is released.
        grade()->setCurrentCell(linha, 0);
        botao(lista(), "BitBtn3")->click();
        return ctx->resultado.linhas[static_cast<size_t>(ctx->candidato)];
    }

    // A context whose run left the one candidate `c` (series given by hand, not run).
    ContextoSelecao* candidatoUnico(const Candidato& c, const QString& comb)
    {
        // Bypasses executaSelecao, for series whose candidate row is written by hand. What a run
        // would have filled in and the forms need is set here: ok, the one line, and a power
        // factor of 1 so that the powers stay in cv. The rest of the input is the usual WQB-ETA
        // point with the model and combination replaced.
        ctx = ContextoSelecao::cria(nullptr);
        ctx->entrada = pontoWqbEta();
        ctx->entrada.modelo = c.modelo;
        ctx->entrada.combMatl = comb;
        ctx->resultado.ok = true;
        ctx->resultado.Fatores_Unidade_.P_Fator = 1;
        ctx->resultado.linhas = {c};
        ctx->fselecaocurva->mostraCandidatos();
        return ctx;
    }

    // A hand-written candidate for the jet pump tests. Those tests also insert its series into
    // MODELO_BOMBAS before showing it. The 1.2 cv matters: jatoMostraAAlturaMaximaDeSuccao expects
    // it unchanged as motor power, because this series gets no reserve.
    static Candidato jato()
    {
        Candidato c;
        c.modelo = "TORVEGOLT JET";
        c.tamanho = "TJ-1";
        c.rotacao = 3500;
        c.diamInterno = c.diamExt = 120;
        c.rendimento = 40;
        c.potencia = 1.2;
        c.npsh = 3;
        c.estado = c.velPerif = "T";
        return c;
    }

    void libera()
    {
        // Ends the current context together with its forms, then drops the pointer so that nothing
        // reaches the old one. Pointers and references into ctx->resultado end here too; tests
        // that need the data later copy it first.
        teste::liberaSelecao();
        ctx = nullptr;
    }

private slots:
    // Qt Test runs this once, before the first test, so the message log is in place for every form
    // opened later.
    void initTestCase() { teste::iniciaFormas(mensagens); }

    // Runs before each test. The database is built anew, so the rows some tests insert or update
    // in MODELO_BOMBAS do not reach the next test. The proposal number set here has no record in
    // the database, which voltarEGravar relies on. The log is cleared last, so that nothing
    // reported during the setup is counted.
    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kLoginEmbutido);
        sessao().Num_Proposta_Atual = "40512SP00007";
        sessao().Versao_Proposta_Atual = "0";
        sessao().Linha_Proposta_Atual = "1";
        sessao().Qtd_Bombas_Atual = "2";
        sessao().Frequencia_Atual = "60";
        mensagens.clear();
    }

    // Qt Test calls this even when a check failed and left the test early, so the context is
    // released in that case too. The forms go before the database they were filled from.
    void cleanup()
    {
        libera();
        banco.reset();
    }

    void listaOsAceitosPorPotenciaComOsTitulosCertos()
    {
        seleciona(pontoWqbEta());
        QVERIFY(ctx->resultado.ok);
        const auto aceitos = ctx->resultado.aceitos();
        // With fewer rows the check of the ordering by power below would prove little.
        QVERIFY(aceitos.size() >= 3);
        QVERIFY(lista()->isVisible());
        QCOMPARE(lista()->windowTitle(), QString("Seleção da curva"));
        QCOMPARE(grade()->rowCount(), int(aceitos.size()));
        // Nine columns of operating data; the tenth, the reason, belongs to the refused sizes.
        QCOMPARE(grade()->columnCount(), 10);
        QVERIFY(grade()->isColumnHidden(9));
        const QStringList titulos{"Modelo", "Tamanho", "Rendimento (%)", "Rotação (rpm)", "Potencia (cv)", "NPSH Req.(m)",
                                  "Diam.Rotor Int(mm)", "Diam.Rotor Ext(mm)", "H ajustado (m)"};
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(titulo(c), titulos[c]);
            QVERIFY2(!grade()->isColumnHidden(c), qPrintable(titulos[c]));
            // No title is cut off.
            QVERIFY2(grade()->columnWidth(c) >= grade()->horizontalHeader()->sectionSizeHint(c), qPrintable(titulos[c]));
        }
        // Lower than any power, so the first row passes; from then on each row must need at least
        // as much power as the one before, equal powers being allowed.
        double anterior = -1;
        for (int l = 0; l < grade()->rowCount(); ++l) {
            // aceitos() gives pointers to the accepted lines in the order of the grid rows, so row
            // l and aceitos[l] must be the same size.
            const Candidato* c = aceitos[static_cast<size_t>(l)];
            QCOMPARE(grade()->item(l, 0)->text(), c->modelo);
            QCOMPARE(grade()->item(l, 1)->text(), c->tamanho);
            QCOMPARE(grade()->item(l, 2)->text(), formataNumero(c->rendimento, 2));
            QCOMPARE(grade()->item(l, 3)->text(), QString::number(c->rotacao));
            QCOMPARE(grade()->item(l, 4)->text(), formataNumero(c->potencia, 2));
            QCOMPARE(grade()->item(l, 5)->text(), formataNumero(c->npsh, 2));
            QCOMPARE(grade()->item(l, 6)->text(), QString::number(c->diamInterno));
            QCOMPARE(grade()->item(l, 7)->text(), QString::number(c->diamExt));
            QCOMPARE(grade()->item(l, 8)->text(), formataNumero(c->hcalc, 2));
            QVERIFY(c->diamExt >= c->diamInterno);
            QVERIFY(c->potencia >= anterior);
            anterior = c->potencia;
            // The pointers lead into resultado.linhas itself, so subtracting the start of its
            // storage gives the index. If the first grid row stands for linhas[3],
            // indiceDaLinha(0) must return 3. This holds only while linhas is neither changed nor
            // copied after aceitos() was taken.
            QCOMPARE(lista()->indiceDaLinha(l), int(c - ctx->resultado.linhas.data()));
        }
        // Header of the duty point.
        QCOMPARE(texto(lista(), "Edit6"), QString("40512SP00007"));
        QCOMPARE(texto(lista(), "Edit7"), QString("1"));
        QCOMPARE(texto(lista(), "Edit1"), QString("WQB-ETA"));
        QCOMPARE(texto(lista(), "Edit2"), QString("100"));
        QCOMPARE(texto(lista(), "Edit3"), QString("50"));
        QCOMPARE(texto(lista(), "Edit4"), QString("10"));
        QCOMPARE(texto(lista(), "Edit5"), QString("3500"));
        QCOMPARE(rotulo(lista(), "Label6"), QString("m³/h"));
        QCOMPARE(rotulo(lista(), "Label7"), QString("m"));
        QCOMPARE(rotulo(lista(), "Label8"), QString("m"));
        for (const char* e : {"Edit6", "Edit7", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"})
            QVERIFY2(!em(lista(), e)->isEnabled(), e);
        // The curve view of the current candidate.
        QVERIFY(botao(lista(), "BitBtn2")->isVisible());
        QVERIFY(botao(lista(), "BitBtn2")->isEnabled());
        QCOMPARE(botao(lista(), "BitBtn2")->text(), QString("C&urva"));
        QCOMPARE(ctx->candidato, lista()->indiceDaLinha(0)); // the first row is current
        QVERIFY(mensagens.isEmpty());
    }

    void aceitarSoComLinhaCorrenteENuncaNosRecusados()
    {
        seleciona(pontoWqbEta());
        QPushButton* aceitar = botao(lista(), "BitBtn3");
        QVERIFY(grade()->rowCount() >= 2);
        QCOMPARE(grade()->currentRow(), 0);
        QVERIFY(aceitar->isEnabled());
        const int primeiro = ctx->candidato;
        // Row and column -1 leave the table without a current cell, the state in which there is
        // nothing to accept.
        grade()->setCurrentCell(-1, -1);
        QVERIFY(!aceitar->isEnabled());
        aceitar->click(); // disabled: nothing happens
        QVERIFY(equip()->isHidden());
        lista()->BitBtn3Click(); // even called directly, it asks for a row
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(mensagens[0].second, QString("Escolha na lista o tamanho a aceitar."));
        QVERIFY(equip()->isHidden());
        // Losing the current row does not clear the stored candidate, and a refused accept does
        // not change it either.
        QCOMPARE(ctx->candidato, primeiro);
        grade()->setCurrentCell(1, 0);
        QVERIFY(aceitar->isEnabled());
        libera();

        // 100 m³/h at 90 m with cast-iron impellers: the only size that reaches it runs above 40 m/s.
        EntradaSelecao e = pontoWqbEta();
        e.combMatl = "FF";
        e.altura = "90";
        mensagens.clear();
        seleciona(e);
        // No candidate: the list says why and shows every refused size with its reason.
        QCOMPARE(lista()->vista(), Tfselecaocurva::Vista::Recusados);
        // resultado.linhas keeps every size the run looked at, refused ones included. As none was
        // accepted here, the grid has exactly as many rows as linhas.
        QCOMPARE(grade()->rowCount(), static_cast<int>(ctx->resultado.linhas.size()));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QVERIFY(mensagens[0].second.startsWith("Nenhum tamanho do modelo WQB-ETA"));
        aceitar = botao(lista(), "BitBtn3");
        QVERIFY(!aceitar->isEnabled());
        QStringList recusados;
        for (const Candidato& c : ctx->resultado.linhas)
            if (c.velPerif == "F")
                recusados << c.tamanho;
        QCOMPARE(recusados, QStringList{"100-250"});
        // A copy by value, because the context holding the original is released before these lines
        // are used again further down.
        const hidraulica::ResultadoSelecao recusa = ctx->resultado;
        // Narrows the list from all the refused sizes to those refused for peripheral speed, the
        // ones marked "F" in velPerif; here that leaves the one row, 100-250.
        botao(lista(), "BitBtn6")->click();
        QVERIFY(lista()->mostraRecusados());
        QCOMPARE(lista()->vista(), Tfselecaocurva::Vista::VelocidadePeriferica);
        QCOMPARE(grade()->rowCount(), 1);
        QCOMPARE(grade()->item(0, 0)->text(), QString("WQB-ETA"));
        QCOMPARE(grade()->item(0, 1)->text(), QString("100-250"));
        QCOMPARE(grade()->item(0, 3)->text(), QString("3500"));
        QCOMPARE(grade()->item(0, 9)->text(), QString("Velocidade periférica acima do limite do material"));
        // The operating data of a refused size has no table item at all, so item() returns null
        // instead of an item with empty text. Code that reads this view has to test the pointer
        // first.
        for (int c : {2, 4, 5, 6, 7, 8})
            QVERIFY(!grade()->item(0, c));
        grade()->setCurrentCell(0, 0);
        QVERIFY(!aceitar->isEnabled());
        mensagens.clear();
        lista()->BitBtn3Click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(equip()->isHidden());
        // -1 is the value for no candidate. It stays so after the direct call, which only adds its
        // message.
        QCOMPARE(ctx->candidato, -1);
        libera();

        // Candidates and refused sizes in one list: the refused view never accepts, and showing
        // the candidates again lets the user accept.
        seleciona(pontoWqbEta());
        // Puts the earlier refused sizes into a run that does have candidates, to get both kinds
        // in one result. push_back may move the storage of linhas, so pointers from aceitos()
        // taken before it are no longer valid, and the list has to be shown again to take the new
        // lines in.
        for (const Candidato& c : recusa.linhas)
            if (c.velPerif == "F")
                ctx->resultado.linhas.push_back(c);
        lista()->mostraCandidatos();
        aceitar = botao(lista(), "BitBtn3");
        const int candidatos = grade()->rowCount();
        QVERIFY(aceitar->isEnabled());
        botao(lista(), "BitBtn6")->click();
        QCOMPARE(grade()->rowCount(), 1);
        grade()->setCurrentCell(0, 1);
        QVERIFY(!aceitar->isEnabled());
        // A row of the refused view maps to no candidate, so the button stays off although the row
        // is current and the result does hold candidates.
        QCOMPARE(lista()->indiceDaLinha(0), -1);
        lista()->mostraCandidatos();
        QVERIFY(!lista()->mostraRecusados());
        QCOMPARE(grade()->rowCount(), candidatos);
        QVERIFY(aceitar->isEnabled());
    }

    // A run whose candidates follow a run that found none (or the refused sizes shown by
    // "&Vel. Periférica") in the same list: no title of the operating data is cut.
    void titulosInteirosDepoisDosRecusados()
    {
        EntradaSelecao e = pontoWqbEta();
        e.combMatl = "FF";
        e.altura = "90"; // no candidate: the refused sizes are listed
        seleciona(e);
        QCOMPARE(lista()->vista(), Tfselecaocurva::Vista::Recusados);
        const hidraulica::ResultadoSelecao recusa = ctx->resultado;
        // Shared by both checks below. A failing QCOMPARE or QVERIFY2 returns from the lambda
        // only: the test is marked as failed, but the code after the call still runs. Each cell
        // text must be strictly narrower than its column, while a title may fill its column
        // exactly; cells without an item are passed over.
        auto titulosInteiros = [this] {
            QCOMPARE(lista()->vista(), Tfselecaocurva::Vista::Candidatos);
            for (int c = 0; c < 9; ++c) {
                QVERIFY2(!grade()->isColumnHidden(c), qPrintable(titulo(c)));
                QVERIFY2(grade()->columnWidth(c) >= grade()->horizontalHeader()->sectionSizeHint(c), qPrintable(titulo(c)));
                for (int l = 0; l < grade()->rowCount(); ++l)
                    if (const QTableWidgetItem* i = grade()->item(l, c))
                        QVERIFY2(grade()->columnWidth(c) > grade()->fontMetrics().horizontalAdvance(i->text()),
                                 qPrintable(titulo(c) + ": " + i->text()));
            }
        };
        // "&Voltar", a duty point that has candidates, "&Seleção" again: the same list shows them.
        ctx->entrada = pontoWqbEta();
        // Replaces the result in the same context instead of calling seleciona(), which would
        // build a new list. The point is the column widths this list keeps after it has shown the
        // refused sizes.
        ctx->resultado = hidraulica::executaSelecao(banco->db(), ctx->entrada);
        QVERIFY(ctx->resultado.ok);
        lista()->mostraCandidatos();
        titulosInteiros();
        // The sizes refused for peripheral speed, then the candidates again.
        for (const Candidato& c : recusa.linhas)
            if (c.velPerif == "F")
                ctx->resultado.linhas.push_back(c);
        lista()->mostraCandidatos();
        botao(lista(), "BitBtn6")->click();
        QVERIFY(lista()->mostraRecusados());
        lista()->mostraCandidatos();
        titulosInteiros();
        QCOMPARE(titulo(8), QString("H ajustado (m)"));
    }

    void listaVaziaNaoAceita()
    {
        EntradaSelecao e = pontoWqbEta();
        e.altura = "500"; // no size reaches it
        seleciona(e);
        // ok tells that the calculation ran, not that a size was found. A head of 500 m is a valid
        // run with no accepted size.
        QVERIFY(ctx->resultado.ok);
        QVERIFY(lista()->mostraRecusados());
        QCOMPARE(mensagens.size(), 1); // why the list is empty
        QVERIFY(!botao(lista(), "BitBtn3")->isEnabled());
        mensagens.clear();
        lista()->BitBtn3Click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(equip()->isHidden());
        // Nor does the selected-pump form show without a candidate.
        mensagens.clear();
        equip()->mostraSelecionado();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(equip()->isHidden());
    }

    // A flow no size reaches: the user is told why, in the interface language, and sees each
    // refused size with its reason.
    void listaVaziaDizPorque_data()
    {
        // Each row gives the language number of the session and the texts expected in it: 0 is
        // Portuguese and 2 is English.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("pt") << 0 << "Nenhum tamanho do modelo WQB-ETA atende ao ponto de trabalho."
                            << "Vazão ou altura fora das curvas dos rotores" << "Tamanhos recusados";
        QTest::newRow("en") << 2 << "No size of the model WQB-ETA meets the duty point."
                            << "Flow or head outside the impeller curves" << "Refused sizes";
    }
    void listaVaziaDizPorque()
    {
        QFETCH(int, idioma);
        QFETCH(QString, aviso);
        QFETCH(QString, motivo);
        QFETCH(QString, titulo);
        // Set before the run and the showing, because the message, the reasons and the group title
        // are written at that moment.
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        EntradaSelecao e = pontoWqbEta();
        e.vazao = "5000";
        seleciona(e);
        // Put back before the first check, so a failing one cannot leave the other language in the
        // session. The checks below still see the texts in the tested language, since the list was
        // filled before this.
        sessao().Idioma_Sistema = 0;
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QVERIFY2(mensagens[0].second.startsWith(aviso), qPrintable(mensagens[0].second));
        QCOMPARE(lista()->vista(), Tfselecaocurva::Vista::Recusados);
        // Without this check an empty grid would let the loop over the reasons pass without
        // comparing anything.
        QVERIFY(grade()->rowCount() > 0);
        QCOMPARE(grade()->rowCount(), static_cast<int>(ctx->resultado.linhas.size()));
        // The refused view turns the columns round: the reason, hidden for candidates, is shown,
        // and the power, which a refused size lacks, is hidden.
        QVERIFY(!grade()->isColumnHidden(9));
        QVERIFY(grade()->isColumnHidden(4));
        for (int l = 0; l < grade()->rowCount(); ++l)
            QCOMPARE(grade()->item(l, 9)->text(), motivo);
        QCOMPARE(em<QGroupBox>(lista(), "gbTamanhos")->title(), titulo);
        // The refused sizes are listed: no reason stands in for the list.
        QVERIFY(grade()->isVisible());
        QVERIFY(!em<QLabel>(lista(), "lblSemTamanhos")->isVisible());
        QVERIFY(!botao(lista(), "BitBtn3")->isEnabled());
        QVERIFY(!botao(lista(), "BitBtn2")->isEnabled());
    }

    void aceitarMostraOCandidatoNoEquipamento()
    {
        seleciona(pontoWqbEta());
        // A candidate other than the last size evaluated: its own peripheral speed is shown.
        int linha = -1;
        // The run keeps one peripheral speed of its own besides the one of each candidate. Only a
        // row where the two differ by more than 0.01 can show which of them the form uses; with
        // equal values the check of eVelPer below would pass either way.
        for (int l = 0; l < grade()->rowCount(); ++l) {
            const Candidato& c = ctx->resultado.linhas[static_cast<size_t>(lista()->indiceDaLinha(l))];
            if (std::abs(c.velocidadePeriferica - ctx->resultado.Velocidade_Periferica) > 0.01) {
                linha = l;
                break;
            }
        }
        QVERIFY(linha >= 0);
        const Candidato& c = aceita(linha);
        QCOMPARE(ctx->candidato, lista()->indiceDaLinha(linha));
        QVERIFY(equip()->isVisible());
        QVERIFY2(lista()->isVisible(), "the list stays behind");
        QCOMPARE(equip()->windowTitle(), QString("Equipamento Selecionado"));

        QCOMPARE(texto(equip(), "eNum_Proposta"), QString("40512SP00007"));
        QCOMPARE(texto(equip(), "eVersao_Proposta"), QString("0"));
        QCOMPARE(texto(equip(), "eLinha_Proposta"), QString("1"));
        QCOMPARE(texto(equip(), "Edit8"), QString("2"));
        QCOMPARE(texto(equip(), "Edit21"), QString("WQB-ETA"));
        QCOMPARE(texto(equip(), "Edit22"), c.tamanho);
        QCOMPARE(texto(equip(), "Edit9"), QString("1"));
        QCOMPARE(texto(equip(), "Edit12"), QString("3500"));
        QCOMPARE(texto(equip(), "Edit19"), QString("1"));
        QCOMPARE(texto(equip(), "eDiamRot"), QString::number(c.diamInterno));
        // nearbyint rounds halves to the even number in the default rounding mode, so 72.5 gives
        // 72 and 73.5 gives 74. Rounding halves up would differ from the form on such values.
        QCOMPARE(texto(equip(), "eRendimento"), QString::number(int(std::nearbyint(c.rendimento)))); // halves to even
        QCOMPARE(texto(equip(), "eNpshReq"), formataNumero(c.npsh, 2));
        QCOMPARE(texto(equip(), "ePotCons"), formataNumero(c.potencia, 2)); // as the candidate list and the line keep it
        // Rim speed in m/s from a diameter in mm and a speed in rpm: 60000 joins 60 s per minute
        // and 1000 mm per m. A 200 mm impeller gives 200 * 3.1416 * 3500 / 60000 = 36.65 m/s. The
        // constant is the short 3.1416, as a longer pi could change the last decimal shown.
        QCOMPARE(texto(equip(), "eVelPer"), formataNumero(c.diamInterno * 3.1416 * 3500 / 60000.0, 2));
        QVERIFY(texto(equip(), "eVelPer") != formataNumero(ctx->resultado.Velocidade_Periferica, 2));
        QCOMPARE(rotulo(equip(), "lblUnVelPer"), QString("m/s"));
        // 18 to 40 cv: the band up to 50 cv, 15 %.
        QVERIFY(c.potencia > 10 && c.potencia <= 50);
        // The reserve is added to the power of the candidate: 20 cv with 15 % gives a motor power
        // of 23 cv.
        QCOMPARE(texto(equip(), "ePotRec"), formataNumero(c.potencia * 1.15, 2));
        QCOMPARE(equip()->reservaAplicada(), 15.0);
        QCOMPARE(rotulo(equip(), "lblUnPotCons"), QString("cv"));
        QCOMPARE(rotulo(equip(), "Label26"), QString("cv"));
        QCOMPARE(rotulo(equip(), "lblUnNpshReq"), QString("m"));
        for (const char* f : {"Edit11", "Edit2", "Edit5"})
            QCOMPARE(texto(equip(), f), QString("1,000"));

        // Materials of the combination (stainless steel "AA") and its steel flanges.
        QCOMPARE(texto(equip(), "eComb_Matl"), QString("AA"));
        QCOMPARE(combo("cbCor"), QString("A743CF8M"));
        QCOMPARE(combo("cbRot"), QString("A743CF8M"));
        QCOMPARE(combo("cbEix"), QString("AISI 316"));
        QCOMPARE(combo("cbLuv"), QString("AISI 316"));
        QCOMPARE(combo("cbAdc"), QString("AISI316 HARD"));
        QCOMPARE(combo("cbAdr"), QString("AISI316 HARD"));
        // The flange diameters depend on which size the search above picked, so they are read from
        // the catalogue for that size instead of being written as constants.
        const catalogo::ConstrutivoBocais k = catalogo::carregaConstrutivo(banco->db(), "WQB-ETA", c.tamanho);
        QCOMPARE(texto(equip(), "eDiam_Suc"), k.flangeSuccaoDn1);
        QCOMPARE(texto(equip(), "eDiam_Des"), k.flangeDescargaDn2);
        QCOMPARE(combo("cbNorma_Suc"), QString("ANSI B16.5"));
        QCOMPARE(combo("cbClasse_Suc"), QString("150#"));
        QCOMPARE(combo("cbNorma_Des"), QString("ANSI B16.5"));
        QCOMPARE(combo("cbClasse_Des"), QString("150#"));
        QCOMPARE(combo("cbPosicao_suc"), QString("Horiz. a Direita"));
        QCOMPARE(combo("cbPosicao_Des"), QString("Vertical"));
        auto* rg = em<ui::RadioGroup>(equip(), "rgRoscada_Flangeada");
        // Index 0 is flanged and 1 is threaded. The group is disabled because this series fixes
        // the type; serieRoscadaEmbaladaEBocaisAEscolha covers a series that leaves it open.
        QCOMPARE(rg->itemIndex(), 0);
        QVERIFY(!rg->isEnabled());

        // Read-only but the liquid.
        for (QLineEdit* e : equip()->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parent()))
                QCOMPARE(e->isEnabled(), e->objectName() == "eLiquido_Bombear");
        // The combo boxes are checked by themselves: an editable one contains its own QLineEdit,
        // which the loop above leaves out by looking at the parent.
        for (QComboBox* cb : equip()->findChildren<QComboBox*>())
            QVERIFY2(!cb->isEnabled(), qPrintable(cb->objectName()));
        QVERIFY(!botao(equip(), "btnGravar")->isHidden());
        QVERIFY(!botao(equip(), "BitBtn2")->isHidden());
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("&Gravar e Selec. Acessórios"));
        QVERIFY(em<QGroupBox>(equip(), "pTorveJet")->isHidden());
        QCOMPARE(rotulo(equip(), "lbCor"), QString("Corpo"));
        QCOMPARE(rotulo(equip(), "lblAdc"), QString("Anel de desgaste corpo"));
        QCOMPARE(rotulo(equip(), "lbClasse_Pressao"), QString("Classe pressão"));

        // Accepting also writes the model, the size and the data sheet type to the session, so
        // code that runs later can read them there.
        QCOMPARE(sessao().Modelo_Atual, QString("WQB-ETA"));
        QCOMPARE(sessao().Tamanho_Atual, c.tamanho);
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("H"));
        QVERIFY(mensagens.isEmpty());
    }

    void liquidoDoFormularioDoPontoDeServico()
    {
        ctx = ContextoSelecao::cria(nullptr);
        auto* liquido = ctx->fSelecaoEquip->findChild<QComboBox*>("DBLookupComboBox1");
        if (!liquido) {
            // Stands in when the duty-point form has no such combo yet. Making the form its parent
            // lets a search by name find it and lets Qt delete it with the form.
            liquido = new QComboBox(ctx->fSelecaoEquip);
            liquido->setObjectName("DBLookupComboBox1");
        }
        liquido->addItem(QStringLiteral("Água limpa"));
        liquido->setCurrentIndex(liquido->count() - 1);
        ctx->entrada = pontoWqbEta();
        // The steps of seleciona() are done by hand because that helper would create a new context
        // and lose the liquid just chosen on this one.
        ctx->resultado = hidraulica::executaSelecao(banco->db(), ctx->entrada);
        ctx->fselecaocurva->mostraCandidatos();
        aceita(0);
        QCOMPARE(texto(equip(), "eLiquido_Bombear"), QStringLiteral("Água limpa"));
    }

    void reservaDoMotorPorFaixa_data()
    {
        // The upper limit belongs to its band: 2 cv still gets 50 %, 5 cv 30 %, 10 cv 20 %, 50 cv
        // 15 % and 300 cv 10 %. Larger powers keep 10 %. The fraction is cut before the band is
        // chosen, so 2.9 cv counts as 2 and gets 50 %, not 30 %.
        QTest::addColumn<double>("potencia");
        QTest::addColumn<double>("reserva");
        QTest::newRow("1 cv, up to 2") << 1.0 << 50.0;
        QTest::newRow("2 cv, the limit") << 2.0 << 50.0;
        QTest::newRow("2.9 cv, cut to 2") << 2.9 << 50.0;
        QTest::newRow("3 cv, up to 5") << 3.0 << 30.0;
        QTest::newRow("5 cv, the limit") << 5.0 << 30.0;
        QTest::newRow("7.5 cv, up to 10") << 7.5 << 20.0;
        QTest::newRow("10 cv, the limit") << 10.0 << 20.0;
        QTest::newRow("30 cv, up to 50") << 30.0 << 15.0;
        QTest::newRow("50 cv, the limit") << 50.0 << 15.0;
        QTest::newRow("120 cv, up to 300") << 120.0 << 10.0;
        QTest::newRow("300 cv, the limit") << 300.0 << 10.0;
        QTest::newRow("350 cv, above the highest band") << 350.0 << 10.0;
        QTest::newRow("2000 cv, above the highest band") << 2000.0 << 10.0;
    }

    void reservaDoMotorPorFaixa()
    {
        QFETCH(double, potencia);
        QFETCH(double, reserva);
        seleciona(pontoWqbEta());
        const int indice = lista()->indiceDaLinha(0);
        // Changes the power in the stored result after the list was shown. The index is taken
        // first and the list is not shown again, so row 0 still stands for this line; the form
        // reads the power from the result when the row is accepted.
        ctx->resultado.linhas[static_cast<size_t>(indice)].potencia = potencia;
        aceita(0);
        QCOMPARE(equip()->reservaAplicada(), reserva);
        QCOMPARE(texto(equip(), "ePotCons"), formataNumero(potencia, 2));
        // The fraction is cut only to choose the band, not in the sum: 2.9 cv with 50 % gives 4.35
        // cv, and 350 cv with 10 % gives 385 cv.
        QCOMPARE(texto(equip(), "ePotRec"), formataNumero(potencia * (100 + reserva) / 100, 2));
    }

    // NPSH available below every size's NPSH required as the list shows it: no size is offered, and
    // the list of refused sizes gives both figures in the standard's head unit.
    void npshAcimaDoDisponivelDizAsDuasFiguras()
    {
        EntradaSelecao e = pontoWqbEta("US");
        e.npshDisponivel = "3";
        seleciona(e);
        QVERIFY(ctx->resultado.aceitos().empty());
        QVERIFY(lista()->mostraRecusados());
        int vistos = 0;
        for (int l = 0; l < grade()->rowCount(); ++l) {
            // Row l of the refused view follows the order of recusados(), which returns pointers
            // into linhas; the reference therefore outlives the temporary list it is taken from.
            const Candidato& c = *ctx->resultado.recusados()[static_cast<size_t>(l)];
            if (c.recusa != hidraulica::Recusa::NPSHAcimaDisponivel)
                continue;
            // Rows refused for another reason are skipped, so the count proves that enough rows
            // really had their text compared. The candidate keeps its NPSH in metres even in a US
            // run: 3.048 m must read 10,00 ft.
            ++vistos;
            QCOMPARE(grade()->item(l, 1)->text(), c.tamanho);
            QCOMPARE(grade()->item(l, 9)->text(), "NPSH requerido de " + formataNumero(c.npsh / 0.3048, 2) +
                                                      " ft acima do disponível de 3,00 ft");
        }
        QVERIFY(vistos >= 3);
    }

    void padraoUSMostraAMesmaBombaEmHp()
    {
        seleciona(pontoWqbEta("SI"));
        QStringList tamanhosSI;
        std::vector<std::pair<int, double>> si; // diameter, power (cv)
        // Sizes, diameters and powers are copied because aceitos() points into a result that goes
        // away with the context released just below.
        for (const Candidato* c : ctx->resultado.aceitos()) {
            tamanhosSI << c->tamanho;
            si.emplace_back(c->diamInterno, c->potencia);
        }
        libera();

        seleciona(pontoWqbEta("US"));
        QVERIFY(ctx->resultado.ok);
        const auto aceitos = ctx->resultado.aceitos();
        QCOMPARE(int(aceitos.size()), tamanhosSI.size());
        for (size_t i = 0; i < aceitos.size(); ++i) {
            QCOMPARE(aceitos[i]->tamanho, tamanhosSI[int(i)]);
            QCOMPARE(aceitos[i]->diamInterno, si[i].first);
            // The power of a candidate is held in the unit of the standard, here hp, so it is
            // compared without further conversion. Head, NPSH and peripheral speed stay in m and
            // m/s, which is why the checks below divide those by 0.3048.
            QVERIFY(std::abs(aceitos[i]->potencia - si[i].second / kHpCv) < 1e-6);
        }
        QCOMPARE(titulo(4), QString("Potencia (hp)"));
        QCOMPARE(titulo(5), QString("NPSH Req.(ft)"));
        // Every column in the standard's units: the head the size works against in ft.
        QCOMPARE(titulo(8), QString("H ajustado (ft)"));
        for (int l = 0; l < grade()->rowCount(); ++l)
            QCOMPARE(grade()->item(l, 8)->text(), formataNumero(aceitos[static_cast<size_t>(l)]->hcalc / 0.3048, 2));
        // The first row works exactly at the head asked for: 50 m is shown as 164,04 ft.
        QCOMPARE(grade()->item(0, 8)->text(), formataNumero(50 / 0.3048, 2));
        QCOMPARE(rotulo(lista(), "Label6"), QString("gpm"));
        QCOMPARE(rotulo(lista(), "Label7"), QString("ft"));

        const Candidato& c = aceita(0);
        QCOMPARE(c.tamanho, tamanhosSI[0]);
        QCOMPARE(texto(equip(), "Edit22"), tamanhosSI[0]);
        QCOMPARE(texto(equip(), "eDiamRot"), QString::number(si[0].first));
        QCOMPARE(texto(equip(), "ePotCons"), formataNumero(si[0].second / kHpCv, 2));
        QCOMPARE(rotulo(equip(), "lblUnPotCons"), QString("hp"));
        QCOMPARE(rotulo(equip(), "Label26"), QString("hp"));
        QCOMPARE(rotulo(equip(), "lblUnNpshReq"), QString("ft"));
        QCOMPARE(equip()->reservaAplicada(), 15.0);
        QCOMPARE(texto(equip(), "ePotRec"), formataNumero(c.potencia * 1.15, 2));
        QCOMPARE(rotulo(equip(), "lblUnVelPer"), QString("ft/s"));
        QCOMPARE(texto(equip(), "eVelPer"), formataNumero(c.velocidadePeriferica / 0.3048, 2));
    }

    void serieRoscadaEmbaladaEBocaisAEscolha()
    {
        // A threaded package series, given as its candidate row.
        Candidato c;
        c.modelo = "TORVEGOLT";
        c.tamanho = "TV-30";
        c.rotacao = 3500;
        c.diamInterno = c.diamExt = 150;
        c.rendimento = 72.5;
        c.potencia = 6.2;
        c.npsh = 2.5;
        c.estado = c.velPerif = "T";
        // Matches the other data of the row: 150 * 3.1416 * 3500 / 60000 = 27.49 m/s.
        c.velocidadePeriferica = 27.49;
        candidatoUnico(c, "FF");
        QVERIFY2(grade()->isColumnHidden(2), "no efficiency");
        QVERIFY2(grade()->isColumnHidden(5), "no NPSH");
        QVERIFY(!grade()->isColumnHidden(4));
        aceita(0);
        auto* rg = em<ui::RadioGroup>(equip(), "rgRoscada_Flangeada");
        QCOMPARE(rg->itemIndex(), 1);
        QVERIFY(!rg->isEnabled());
        QCOMPARE(texto(equip(), "eDiam_Suc"), QString("2\""));
        QCOMPARE(texto(equip(), "eDiam_Des"), QString("1 1/2\""));
        QCOMPARE(combo("cbNorma_Suc"), QString("NBR NM ISO 7-1"));
        QCOMPARE(combo("cbClasse_Des"), QString("BSP"));
        QCOMPARE(texto(equip(), "eRendimento"), QString("72")); // halves to even
        // 6.2 cv falls in the band up to 10 cv, so 20 % is added: 7.44 cv.
        QCOMPARE(texto(equip(), "ePotRec"), formataNumero(6.2 * 1.2, 2));
        // Package: fewer fields, the save goes to the motor.
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("Gravar e Selec. Motor"));
        // isHidden() asks whether the widget itself was hidden, whatever the state of the window
        // around it, so it tells a field removed for this series from one that is merely not on
        // the screen.
        for (const char* w : {"btnGravar", "eNpshReq", "eRendimento", "ePotCons", "eVelPer", "cbEix", "cbLuv", "cbAdc", "cbAdr"})
            QVERIFY2(equip()->findChild<QWidget*>(w)->isHidden(), w);
        for (const char* w : {"lblUnNpshReq", "lblUnPotCons", "lblUnVelPer", "lblEix", "lblLuv", "lblAdc", "lblAdr"})
            QVERIFY2(equip()->findChild<QWidget*>(w)->isHidden(), w);
        QVERIFY(!equip()->findChild<QWidget*>("ePotRec")->isHidden());
        QVERIFY(!equip()->findChild<QWidget*>("cbCor")->isHidden());
        QCOMPARE(combo("cbCor"), QString("A48CL30"));

        // A series that leaves the nozzle type to the user, steel body included.
        db::exec(banco->db(), "UPDATE MODELO_BOMBAS SET ROSCADA_FLANGEADA = ? WHERE MODELO = ?", {"A", "WQB-ETA"});
        // The nozzle setting of the series was changed just above; a new context and a new run
        // make the form read the changed row.
        libera();
        seleciona(pontoWqbEta());
        const Candidato& k = aceita(0);
        // Every showing reloads the form: what the package series hid is back.
        QVERIFY(!equip()->findChild<QWidget*>("btnGravar")->isHidden());
        QVERIFY(!equip()->findChild<QWidget*>("cbEix")->isHidden());
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("&Gravar e Selec. Acessórios"));
        rg = em<ui::RadioGroup>(equip(), "rgRoscada_Flangeada");
        QCOMPARE(rg->itemIndex(), 0);
        QVERIFY(rg->isEnabled());
        QCOMPARE(combo("cbNorma_Suc"), QString("ANSI B16.5")); // steel body
        const catalogo::ConstrutivoBocais cons = catalogo::carregaConstrutivo(banco->db(), "WQB-ETA", k.tamanho);
        // Choosing threaded turns the flange diameter into the matching thread size, which ends in
        // an inch mark, and takes the norm from the catalogue row of this size.
        rg->botao(1)->click();
        QCOMPARE(texto(equip(), "eDiam_Suc"), catalogo::tamanhoRosca(cons.flangeSuccaoDn1));
        QVERIFY(texto(equip(), "eDiam_Suc").endsWith('"'));
        QCOMPARE(combo("cbNorma_Suc"), cons.normaSuccaoAco);
        rg->botao(0)->click();
        QCOMPARE(texto(equip(), "eDiam_Suc"), cons.flangeSuccaoDn1);
        QCOMPARE(combo("cbNorma_Suc"), QString("ANSI B16.1")); // the steel rule runs only when the form is shown
        QCOMPARE(combo("cbClasse_Suc"), QString("125#"));
    }

    void alterarAbreMateriaisEMarcaCombinacaoPropria()
    {
        seleciona(pontoWqbEta());
        aceita(0);
        QLineEdit* comb = em(equip(), "eComb_Matl");
        QCOMPARE(comb->text(), QString("AA"));
        botao(equip(), "BitBtn4")->click();
        // The warning comes when the fields are unlocked, before anything has changed. The nozzle
        // positions are not among the fields it opens.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second,
                 QString("O Material do Corpo/Rotor da Bomba e Classe de Pressão dos Flanges, foram utilizados para a correta "
                         "Seleção da Bomba. Qualquer Alteração será de Responsabilidade do USUÁRIO."));
        for (const char* c : {"cbCor", "cbRot", "cbEix", "cbLuv", "cbAdc", "cbAdr", "cbNorma_Suc", "cbClasse_Suc", "cbNorma_Des",
                              "cbClasse_Des"})
            QVERIFY2(em<QComboBox>(equip(), c)->isEnabled(), c);
        QVERIFY(!em<QComboBox>(equip(), "cbPosicao_suc")->isEnabled());
        QVERIFY(!em<QComboBox>(equip(), "cbPosicao_Des")->isEnabled());

        // A norm typed by the user leaves the combination.
        QTest::keyClicks(em<QComboBox>(equip(), "cbNorma_Suc")->lineEdit(), "X");
        QCOMPARE(comb->text(), QString("AA"));
        // A material typed or chosen makes it the user's own.
        QTest::keyClicks(em<QComboBox>(equip(), "cbRot")->lineEdit(), "X");
        // "99" is the mark of a combination put together by the user. Only materials lead to it;
        // the norm edited just before did not.
        QCOMPARE(comb->text(), QString("99"));
        QVERIFY(!comb->isEnabled());
        // Showing it again reloads the candidate.
        equip()->mostraSelecionado();
        QCOMPARE(comb->text(), QString("AA"));
        QCOMPARE(combo("cbRot"), QString("A743CF8M"));
        QVERIFY(!em<QComboBox>(equip(), "cbRot")->isEnabled());
        em<QComboBox>(equip(), "cbAdr")->setEnabled(true);
        // Emits the signal by hand, as if an entry had been chosen from the list, so the handler
        // is tested without "MONEL" having to be in the combo. The combo was enabled by hand
        // because the reload had locked it again.
        emit em<QComboBox>(equip(), "cbAdr")->textActivated("MONEL");
        QCOMPARE(comb->text(), QString("99"));
    }

    void voltarEGravar()
    {
        seleciona(pontoWqbEta());
        aceita(0);
        // The session's proposal does not exist here: each save says so and nothing is written.
        botao(equip(), "btnGravar")->click();
        botao(equip(), "btnGravarSelec")->click();
        // One message for each of the two saves. After a failed save the form stays open, so the
        // user loses nothing.
        QCOMPARE(mensagens.size(), 2);
        for (const auto& m : mensagens) {
            QCOMPARE(m.first, ui::TipoMensagem::Erro);
            QVERIFY2(m.second.contains("não foi encontrada"), qPrintable(m.second));
        }
        QVERIFY(equip()->isVisible());
        mensagens.clear();
        botao(equip(), "BitBtn3")->click(); // "Cancelar" does nothing
        QVERIFY(mensagens.isEmpty());
        QVERIFY(equip()->isVisible());

        // Going back takes one form at a time, each step with its own warning: from the selected
        // pump to the list, then from the list to the duty-point form.
        botao(equip(), "BitBtn1")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(mensagens[0].second, QString("Os dados não foram Gravados"));
        QVERIFY(equip()->isHidden());
        QVERIFY(lista()->isVisible());

        mensagens.clear();
        botao(lista(), "BitBtn4")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Os dados não foram Gravados"));
        QVERIFY(lista()->isHidden());
        QVERIFY(ctx->fSelecaoEquip->isVisible());
    }

    void projetistaSoSegueAdiante()
    {
        // Set before the forms are shown, since the buttons are chosen from the proposal number at
        // that moment. With this value both the plain save and the exit button disappear.
        sessao().Num_Proposta_Atual = "PROJETISTA";
        seleciona(pontoWqbEta());
        aceita(0);
        QVERIFY(botao(equip(), "btnGravar")->isHidden());
        QVERIFY(botao(equip(), "BitBtn2")->isHidden());
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("Próxima >>"));
        QVERIFY(!botao(equip(), "BitBtn7")->isHidden());
        QVERIFY(!botao(equip(), "BitBtn1")->isHidden());
        QVERIFY(!botao(equip(), "BitBtn3")->isHidden());
    }

    void verticalAceitoGuardaOsDadosDaColuna()
    {
        EntradaSelecao e = pontoWqbEta();
        e.modelo = "WQB-VT";
        e.combMatl = combinacaoMinima("WQB-VT");
        e.vazao = "40";
        e.altura = "70";
        seleciona(e);
        QVERIFY(grade()->rowCount() >= 1);
        const Candidato& c = aceita(0);
        // coluna is filled for a vertical pump and may be empty for others, so this check must
        // come before the values are read through it.
        QVERIFY(c.coluna.has_value());
        QCOMPARE(c.coluna->Potencia_Bombeador, c.potencia);
        QCOMPARE(c.coluna->Potencia_Dissip_Mancais, c.potenciaDissipMancais);
        const catalogo::DimensoesColuna d = catalogo::carregaDimensoesColuna(banco->db(), "WQB-VT", c.tamanho);
        // The dimensions are dereferenced unchecked, so the demo catalogue must give both of them
        // for the size accepted here.
        QCOMPARE(c.coluna->Comprimento_Crivo, *d.comprimentoCrivo);
        QCOMPARE(c.coluna->Diametro_Coluna, *d.diametroColuna);
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("V"));
        QCOMPARE(combo("cbPosicao_suc"), QString("Vertical"));
    }

    void sairEncerraASelecao()
    {
        QWidget principal;
        ctx = ContextoSelecao::cria(&principal);
        // Creating a context disables the window it is given, and ending the selection enables it
        // again. Without the second step the user would be left with a main window that takes no
        // input.
        QVERIFY(!principal.isEnabled());
        ctx->entrada = pontoWqbEta();
        ctx->resultado = hidraulica::executaSelecao(banco->db(), ctx->entrada);
        ctx->fselecaocurva->mostraCandidatos();
        aceita(0);
        // A QPointer turns null when its object is destroyed, so these two show that the forms are
        // really gone and not only hidden.
        QPointer<Tfselecaocurva> l = lista();
        QPointer<TfEquipSelecionado> q = equip();
        botao(equip(), "BitBtn2")->click();
        // Objects given to deleteLater() are destroyed when their delete event is delivered. The
        // test does not return to the event loop here, so the event is sent by hand before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(!l);
        QVERIFY(!q);
        QVERIFY(principal.isEnabled());
        // The context is gone already, so the pointer is cleared before a new one is created.
        ctx = nullptr;

        ctx = ContextoSelecao::cria(&principal);
        ctx->fselecaocurva->mostraCandidatos();
        // Closing the list window has to end the selection just as the exit button of the other
        // form does. No run is needed for that, so the list is shown on an empty result.
        lista()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(principal.isEnabled());
        ctx = nullptr;
    }

    void emIngles()
    {
        sessao().Idioma_Sistema = 2;
        seleciona(pontoWqbEta());
        QCOMPARE(lista()->windowTitle(), QString("Curve Selection"));
        // The unit comes from the standard of the run and not from the language, so an English
        // title still says cv.
        QCOMPARE(titulo(4), QString("Power (cv)"));
        QCOMPARE(titulo(6), QString("Impeller Inner Dia.(mm)"));
        QCOMPARE(titulo(7), QString("Impeller Outer Dia.(mm)"));
        QCOMPARE(botao(lista(), "BitBtn3")->text(), QString("&Accept"));
        aceita(0);
        QCOMPARE(equip()->windowTitle(), QString("Selected Equipment"));
        QCOMPARE(botao(equip(), "BitBtn4")->text(), QString("Change"));
        QCOMPARE(rotulo(equip(), "lblPotRec"), QString("Motor power"));
    }

    void jatoMostraAAlturaMaximaDeSuccao()
    {
        // Adds the series the hand-written candidate names, without any construction row for it,
        // which is what leaves the nozzle fields empty below.
        db::exec(banco->db(), "INSERT INTO MODELO_BOMBAS (MODELO, DESCRICAO, TIPO_DATASHEET, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?)",
                 {"TORVEGOLT JET", "Bomba injetora", "H", "R"});
        candidatoUnico(jato(), "FF");
        aceita(0);
        QVERIFY(!em<QGroupBox>(equip(), "pTorveJet")->isHidden());
        // The number at the end of each label name is its table row. The first and the ninth rows
        // are checked: the range starting at 0 gives a height of 9, the one starting at 3 gives 1.
        QCOMPARE(rotulo(equip(), "lblJetDe1"), QString("0 a"));
        QCOMPARE(rotulo(equip(), "lblJetAte1"), QString("0,9"));
        QCOMPARE(rotulo(equip(), "lblJetAltura1"), QString("9"));
        QCOMPARE(rotulo(equip(), "lblJetDe9"), QString("3"));
        QCOMPARE(rotulo(equip(), "lblJetAltura9"), QString("1"));
        // Without a construction row the construction fields stay empty.
        QCOMPARE(texto(equip(), "Edit19"), QString());
        QCOMPARE(texto(equip(), "eDiam_Suc"), QString());
        QCOMPARE(combo("cbNorma_Suc"), QString());
        // A series without reserve bands: the motor power is the shaft power.
        QCOMPARE(texto(equip(), "ePotRec"), formataNumero(1.2, 2));
    }

    // At 1366 x 768 the whole selected-pump form, its row of buttons included, stays on the screen:
    // in the three languages, with the jet pump's table and for the designer's proposal.
    void formularioSelecionadoCabeNaTela()
    {
        // Stays in scope for the whole method, so every form below is shown and measured while it
        // exists.
        const teste::Tela1366 tela;
        for (int idioma : {0, 1, 2}) {
            sessao().Idioma_Sistema = static_cast<quint8>(idioma);
            seleciona(pontoWqbEta());
            aceita(0);
            QVERIFY(equip()->isVisible());
            QVERIFY(botao(equip(), "btnGravar")->isVisible());
            // An empty text means that nothing lies off the screen; otherwise the text becomes the
            // failure message. The name passed along differs for each language.
            const QString fora = teste::foraDaTela(equip(), QStringLiteral("equip_selecionado_1366_%1").arg(idioma));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            const QString foraLista = teste::foraDaTela(lista());
            QVERIFY2(foraLista.isEmpty(), qPrintable(foraLista));
            // Each language gets new forms, so sizes left from the texts of the previous one
            // cannot influence the measurement.
            libera();
        }
        sessao().Idioma_Sistema = 0;
        db::exec(banco->db(), "INSERT INTO MODELO_BOMBAS (MODELO, DESCRICAO, TIPO_DATASHEET, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?)",
                 {"TORVEGOLT JET", "Bomba injetora", "H", "R"});
        // The series is inserted once, before the loop, because both proposals use the same
        // database.
        for (const char* proposta : {"40512SP00007", "PROJETISTA"}) {
            sessao().Num_Proposta_Atual = proposta;
            candidatoUnico(jato(), "FF");
            aceita(0);
            QVERIFY(!em<QGroupBox>(equip(), "pTorveJet")->isHidden());
            const QString fora = teste::foraDaTela(equip(), QStringLiteral("equip_selecionado_jato_1366_%1").arg(proposta));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            libera();
        }
    }

    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        // Writes screenshots only when the variable names a folder, so an ordinary run reports
        // this test as skipped.
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        seleciona(pontoWqbEta());
        lista()->resize(1280, 800);
        // Lets Qt carry out the layout and painting that the new size calls for, so the picture
        // shows the form at that size.
        QCoreApplication::processEvents();
        QVERIFY(lista()->grab().save(QDir(pasta).filePath("selecao_curva.png")));
        aceita(0);
        equip()->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(equip()->grab().save(QDir(pasta).filePath("equip_selecionado.png")));
        sessao().Idioma_Sistema = 2;
        // A form already open keeps its old texts; showing the selection again is what brings in
        // the new language.
        equip()->mostraSelecionado();
        QCoreApplication::processEvents();
        QVERIFY(equip()->grab().save(QDir(pasta).filePath("equip_selecionado_en.png")));
        sessao().Idioma_Sistema = 0;
        libera();

        EntradaSelecao e = pontoWqbEta();
        e.combMatl = "FF";
        e.altura = "90";
        seleciona(e);
        lista()->resize(1280, 800);
        // Switches from all the refused sizes to the peripheral speed view, so that is the one in
        // the picture.
        botao(lista(), "BitBtn6")->click();
        QCoreApplication::processEvents();
        QVERIFY(lista()->grab().save(QDir(pasta).filePath("selecao_curva_recusados.png")));
        libera();

        db::exec(banco->db(), "INSERT INTO MODELO_BOMBAS (MODELO, DESCRICAO, TIPO_DATASHEET, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?)",
                 {"TORVEGOLT JET", "Bomba injetora", "H", "R"});
        candidatoUnico(jato(), "FF");
        aceita(0);
        equip()->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(equip()->grab().save(QDir(pasta).filePath("equip_selecionado_jato.png")));
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests. The generated moc
// code is included after it because the class with Q_OBJECT is defined in a source file and not in
// a header.
QTEST_MAIN(TstCandidatos)
#include "tst_candidatos.moc"
