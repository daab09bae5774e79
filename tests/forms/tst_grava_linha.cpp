// The save of the selected pump from its two buttons: a run over the demo catalogue, the candidate
// accepted, the line written with its family row and the totals, the selection going on at the duty
// point with the next free item; the vertical construction form; a slurry line; a failure in the
// middle of the save; the designer's proposal.
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "hydraulics/Selecao.h"
#include "proposals/Projeto.h"
#include "scope/ConjuntoEscopo.h"
#include "selection/ConstrVert.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vortiga;
using namespace vortiga::selecao;
using hidraulica::Candidato;
using hidraulica::EntradaSelecao;

namespace {

// Nearly every test works on this one proposal at revision "0", which insereProposta writes. The
// helpers below take both as defaults, so only the designer's test passes another number.
const QString kNum = QStringLiteral("409SE00001");
const QString kVer = QStringLiteral("0");

// MIN makes the choice of material combination repeatable without tying the tests to a code of the
// demo catalogue. A model without rows gives NULL, which becomes an empty string here and would
// surface later as a run without candidates. It reads db::database(), so the test database must
// already be open.
QString combinacaoMinima(const QString& modelo)
{
    return db::scalar(db::database(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {modelo}).toString();
}

// 100 m³/h at 50 m, 3500 rpm, 60 Hz, NPSH 10 m, 20 °C, no suction pressure, density 1.
EntradaSelecao pontoWqbEta()
{
    // The duty figures are strings because EntradaSelecao carries them as typed in the form; only
    // the frequency is a number. The login comes from the session, so a user must have entered
    // before this is called, which init sees to.
    EntradaSelecao e;
    e.login = sessao().Usuario_Logado;
    e.modelo = "WQB-ETA";
    e.combMatl = combinacaoMinima(e.modelo);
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

EntradaSelecao pontoVertical()
{
    // Starts from the horizontal point and changes only what differs: 40 m³/h at 70 m. The
    // material combination has to be looked up again after the model changes, because the one
    // copied from pontoWqbEta was read for another model.
    EntradaSelecao e = pontoWqbEta();
    e.modelo = "WQB-VT";
    e.combMatl = combinacaoMinima(e.modelo);
    e.vazao = "40";
    e.altura = "70";
    return e;
}

EntradaSelecao pontoPolpa()
{
    // The slurry point is 80 m³/h at 30 m and turns at 1750 rpm instead of 3500. That speed is
    // what polpaGravaSuaLinhaEmPolpa later expects in ROTACAO_NOMINAL, so the two must change
    // together.
    EntradaSelecao e = pontoWqbEta();
    e.modelo = "WQB-POLPA";
    e.combMatl = combinacaoMinima(e.modelo);
    e.vazao = "80";
    e.altura = "30";
    e.rotacao = "1750";
    return e;
}

// Returns the first column of the first row as an integer. A NULL or a text that is not a number
// counts as 0, so the helper suits COUNT queries and not values where a missing row matters.
int conta(const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(db::database(), sql, valores).toInt();
}

// Lines of the new database less those of its demo proposals.
int linhasDemo = 0;
// The result is right only while linhasDemo belongs to the database now open. Whoever replaces the
// database must count again, as init does and as the test that runs per backend repeats. With 12
// demo lines and 13 in the table, the answer is 1.
int novasLinhas()
{
    return conta("SELECT COUNT(*) FROM LINHA_PROPOSTA") - linhasDemo;
}

// Works for LINHA_PROPOSTA and for each family table because they share the same three key
// columns. The table name goes into the text through arg, since SQL cannot bind an identifier,
// while the key values are bound. An empty optional means there is no such row, and the tests use
// that to prove that nothing was written.
std::optional<QSqlRecord> linhaDe(const QString& tabela, int item, const QString& numero = kNum,
                                  const QString& versao = kVer)
{
    return db::first(db::database(),
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(tabela),
                     {numero, versao, item});
}

// Reads the total stored in PROPOSTA, not a sum made here over the lines, so it shows whether the
// save updated the header too. It filters by number alone, which is enough while a test keeps one
// revision per number.
double totalBombas(const QString& numero = kNum)
{
    return db::scalar(db::database(), "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toDouble();
}

} // namespace

// The usual order in a test is insereProposta, abre, selecionaEAceita and then a click on one of
// the save buttons, followed by reads of the rows, the totals and the forms. Each step relies on
// the one before: abre creates the context that selecionaEAceita fills, and the save works from
// the candidate chosen there. A vertical pump needs naConstrucao called before the click.
class TstGravaLinha : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Collects the messages the program would show, so a test can compare their number, type and
    // text. It is handed over once in initTestCase and serves the whole run; init empties it, and
    // tests with several saves clear it between them so that sizes and index 0 refer to the latest
    // step.
    teste::Mensagens mensagens;
    // A plain pointer that does not own the context. When a save moves on to the scope of supply
    // the selection ends, and the test must set this to null itself, because nothing here notices
    // that the object is gone.
    ContextoSelecao* ctx = nullptr;
    // Counts the construction forms that naConstrucao really found and answered. Without it, a
    // save that skipped the form would look the same as one whose form was answered.
    int construcoesVistas = 0;

    // Both accessors go through ctx on each call, so they may be used only after abre and not
    // after the selection has ended.
    TfSelecaoEquip* duty() const { return ctx->fSelecaoEquip.data(); }
    TfEquipSelecionado* equip() const { return ctx->fEquipSelecionado.data(); }
    template <typename T = QLineEdit>
    T* em(QWidget* form, const char* nome) const
    {
        // The lookup needs both the object name and the type T to match, so a combo box asked for
        // as the default QLineEdit is not found. A miss stops the program with the name, because
        // QVERIFY expands to a bare return and cannot be used in a function that returns a value.
        T* w = form->findChild<T*>(QLatin1String(nome));
        if (!w)
            qFatal("component %s not found", nome);
        return w;
    }
    QPushButton* botao(QWidget* form, const char* nome) const { return em<QPushButton>(form, nome); }

    void insereProposta(const QString& numero, int itens)
    {
        // The totals start at 0, so what totalBombas reads later comes only from the lines the
        // test saves. The unit standard starts as SI, which lets the tests tell an unchanged
        // header from one rewritten as US.
        db::exec(banco->db(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
                 "NOME_PADRAO_UNITARIO, QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA) VALUES (?, ?, 'RE', '1', 'R$', ?, 'SI', 0, 0)",
                 {numero, kVer, itens});
    }

    // The selection of a proposal opened on the duty-point form, the user on item `item`.
    void abre(const QString& numero, const QString& item, bool projeto = false)
    {
        // Item, quantity and tag are typed only for a common proposal: 2 pumps and "B-101", the
        // values later looked for in the line. For a designer's project the item argument is
        // ignored in favour of "1" and nothing is typed, so the line must get its quantity of 1
        // and its tag from elsewhere.
        ctx = ContextoSelecao::cria(nullptr);
        duty()->abreParaProposta(numero, kVer, projeto ? QStringLiteral("1") : item, QStringLiteral("RE"), projeto);
        if (!projeto) {
            duty()->ComboBox2->setEditText(item);
            duty()->Edit2->setText(QStringLiteral("2"));
            duty()->Edit5->setText(QStringLiteral("B-101"));
        }
    }

    // A run of `e` as the duty-point form makes it, and its first candidate accepted.
    const Candidato& selecionaEAceita(const EntradaSelecao& e, int aceito = 0)
    {
        // The argument aceito is a position among the accepted candidates, 0 being the first. The
        // reference returned points into ctx->resultado, which the next run overwrites and which
        // goes away with the selection. Callers that compare after a save or a second run
        // therefore keep a copy of the Candidato.
        ctx->entrada = e;
        ctx->resultado = hidraulica::executaSelecao(banco->db(), e);
        if (!ctx->resultado.ok)
            qWarning() << ctx->resultado.mensagem.texto();
        // The run is made by a direct call and not by the duty-point form's button, so the
        // session's frequency, model and material combination are set here to agree with the input
        // before the selected-pump form opens.
        sessao().Frequencia_Atual = QString::number(e.frequencia);
        sessao().Modelo_Atual = e.modelo;
        sessao().Comb_Matl_Atual = e.combMatl;
        const auto aceitos = ctx->resultado.aceitos();
        // Stops before an index past the end: with one accepted candidate and aceito 1, the test 1
        // <= 1 holds and the message names the model. A warning with the run's own message has
        // already been printed if the run failed.
        if (aceitos.size() <= static_cast<size_t>(aceito))
            qFatal("no candidate %d for %s", aceito, qPrintable(e.modelo));
        // The context wants the row number in linhas, which holds rejected rows as well, and not
        // the position among the accepted. Since aceitos holds pointers into linhas, subtracting
        // its start gives that number: if rows 1 and 3 are the accepted ones, aceito 1 gives
        // candidate 3.
        ctx->candidato = static_cast<int>(aceitos[static_cast<size_t>(aceito)] - ctx->resultado.linhas.data());
        duty()->hide();
        equip()->mostraSelecionado();
        return ctx->resultado.linhas[static_cast<size_t>(ctx->candidato)];
    }

    // Answers the construction form when the save shows it.
    void naConstrucao(std::function<void(TfConstrVert*)> resposta)
    {
        // Must be called before the click that saves. The construction form is modal, so the click
        // does not return until it closes, and this zero-delay timer is what runs inside the
        // form's own event loop. Each call answers one form; if none is visible when the timer
        // fires, nothing is done and the count stays as it was.
        QTimer::singleShot(0, this, [this, resposta] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<TfConstrVert*>(w); f && f->isVisible()) {
                    ++construcoesVistas;
                    resposta(f);
                    return;
                }
        });
    }

    // Frees the scope forms as well as the selection, since a test may end in either of them. The
    // pointer is cleared last because the context it named no longer exists.
    void libera()
    {
        teste::liberaEscopo();
        teste::liberaSelecao();
        ctx = nullptr;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        // The database comes first because the count and the login that follow work on it. A new
        // one for each test also means that a table dropped to provoke a failure is back for the
        // next test.
        banco = std::make_unique<teste::BancoTeste>();
        linhasDemo = conta("SELECT COUNT(*) FROM LINHA_PROPOSTA");
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        construcoesVistas = 0;
    }

    // The forms go before the database, so none of them is left holding on to a connection that
    // has been closed. This also runs when a check has failed halfway through a test.
    void cleanup()
    {
        libera();
        banco.reset();
    }

    void tabelasDasFamiliasExistem()
    {
        // Checks the tables the saves write into on their own, so a schema without one of them is
        // reported here by name instead of as a failed save in a later test.
        for (const char* t : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA", "PERDA_CARGA"})
            QVERIFY2(db::tableExists(banco->db(), QLatin1String(t)), t);
    }

    // A user whose role does not reach the proposal, or a proposal issued meanwhile: the save says
    // why and writes nothing; the form stays.
    void gravacaoRecusadaDizPorqueENaoGrava()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        selecionaEAceita(pontoWqbEta());
        // The role is changed after the pump was accepted, so the refusal has to come from a check
        // made at the moment of saving and not from one made when the proposal was opened.
        sessao().Cargo_Usuario = "O";
        sessao().Cod_Usuario = "7";
        botao(equip(), "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("O seu cargo não permite alterar a proposta %1 revisão %2: nada foi gravado.")
                                          .arg(kNum, kVer));
        sessao().Cargo_Usuario = "A";
        // With the role restored, only the status stands in the way: it goes from 'RE' to 'EM'
        // behind the open form. The second message must therefore be about the proposal's state,
        // and the count of 2 shows that each click gave exactly one message.
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
        botao(equip(), "btnGravar")->click();
        QCOMPARE(mensagens.size(), 2);
        QVERIFY2(mensagens[1].second.contains("não está mais registrada"), qPrintable(mensagens[1].second));
        QVERIFY(!linhaDe("LINHA_PROPOSTA", 1));
        QCOMPARE(db::scalar(banco->db(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum})
                     .toString(),
                 QString("SI"));
        QVERIFY(equip()->isVisible());
    }

    void gravarERetornarEDepoisUmSegundoItem()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        // A copy, not a reference: the row values are compared after the save, and a second run
        // later in this test replaces the results the reference would point into.
        const Candidato primeiro = selecionaEAceita(pontoWqbEta());
        QVERIFY(equip()->isVisible());
        QCOMPARE(em(equip(), "eLinha_Proposta")->text(), QString("1"));
        em(equip(), "eLiquido_Bombear")->setText("ÁGUA BRUTA");

        botao(equip(), "btnGravar")->click();
        // The text of QVERIFY2 can be evaluated even when the check passes, so the conditional
        // keeps first() from being called on an empty list. When the check fails, the text of the
        // unexpected message is printed.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto r = linhaDe("LINHA_PROPOSTA", 1);
        QVERIFY(r);
        QCOMPARE(r->value("MODELO").toString(), QString("WQB-ETA"));
        QCOMPARE(r->value("TAMANHO").toString(), primeiro.tamanho);
        QCOMPARE(r->value("TAG").toString(), QString("B-101"));
        QCOMPARE(r->value("QTD_BOMBAS").toInt(), 2);
        QCOMPARE(r->value("LIQUIDO_BOMBEAR").toString(), QString("ÁGUA BRUTA"));
        QCOMPARE(r->value("TIPO_SELECAO").toString(), QString("A"));
        QCOMPARE(r->value("TIPO_DATASHEET").toString(), QString("H"));
        QCOMPARE(r->value("TIPO_LINHA_PROPOSTA").toString(), QString("B"));
        QCOMPARE(r->value("VAZAO_NOMINAL").toDouble(), 100.0);
        QCOMPARE(r->value("ALTURA_MANOMETRICA_TOTAL").toDouble(), 50.0);
        QCOMPARE(r->value("ROTACAO_NOMINAL").toDouble(), 3500.0);
        QCOMPARE(r->value("COMB_MATLS").toString(), pontoWqbEta().combMatl);
        QCOMPARE(r->value("RENDIMENTO_NOMINAL").toDouble(), primeiro.rendimento);
        // The tolerance is half a unit of the first decimal, so a stored power may be rounded to
        // one place: 21.37 kept as 21.4 is 0.03 away and passes, while 21.5 does not.
        QVERIFY(qAbs(r->value("POTENCIA_ABSORVIDA_NOMINAL").toDouble() - primeiro.potencia) <= 0.05);
        const auto h = linhaDe("HORIZONTAL", 1);
        QVERIFY(h);
        QCOMPARE(h->value("VEDACAO_GAXETA_HOR").toString(), QString("G"));
        // The projected external diameter is the larger of the candidate's two diameters,
        // whichever field holds it. With 209 inside and 215 outside the row must say 215.
        QCOMPARE(h->value("ROTOR_DIA_PROJ_EXT_HOR").toInt(), std::max(primeiro.diamInterno, primeiro.diamExt));
        QCOMPARE(h->value("MATL_CORPO_HOR").toString(), em<QComboBox>(equip(), "cbCor")->currentText());
        QCOMPARE(h->value("FLANGE_SUCCAO_DIAM_HOR").toString(), em(equip(), "eDiam_Suc")->text());
        QCOMPARE(totalBombas(), 2.0);

        // Back at the duty point, on the next item without a line; the other forms hidden.
        QVERIFY(equip()->isHidden());
        QVERIFY(ctx->fselecaocurva->isHidden());
        QVERIFY(duty()->isVisible());
        QCOMPARE(duty()->ComboBox2->currentText(), QString("2"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("2"));
        // The value -1 means that no candidate is chosen. It has to be reset after a save, or the
        // same pump could be saved again on the next item without a new selection.
        QCOMPARE(ctx->candidato, -1);
        // The standard of a proposal with lines is fixed.
        QVERIFY(!duty()->cbNome_Padrao_Unitario->isEnabled());

        // A second item on the same proposal.
        const Candidato segundo = selecionaEAceita(pontoWqbEta(), 1);
        QCOMPARE(em(equip(), "eLinha_Proposta")->text(), QString("2"));
        botao(equip(), "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(conta("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 2);
        QCOMPARE(linhaDe("LINHA_PROPOSTA", 2)->value("TAMANHO").toString(), segundo.tamanho);
        QVERIFY(linhaDe("HORIZONTAL", 2));
        // The save adds to the header instead of replacing it: 2 pumps from the first line and 2
        // from the second give 4.
        QCOMPARE(totalBombas(), 4.0);
        // Every item has its line: the next one is offered.
        QCOMPARE(duty()->ComboBox2->currentText(), QString("3"));

        // Saving again without a candidate is refused.
        mensagens.clear();
        // The handler is called directly, so the refusal is proved in the save itself and does not
        // depend on the button or the form being hidden. It is a warning and not an error, and the
        // number of lines stays at 2.
        equip()->btnGravarClick(nullptr);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(novasLinhas(), 2);
    }

    // A water duty whose viscosity field was never left: the run takes water's viscosity in the unit
    // chosen and the duty-point form shows it; the line stores 1 cSt (never 0), or 31 SSU (never
    // 1 SSU), and its curve page prints "1,00 cSt" or "31,00 SSU".
    void viscosidadeNuncaDeixadaGravaAgua_data()
    {
        QTest::addColumn<bool>("ssu");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<double>("guardada");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("impressa");
        // The second row is the telling one. A save that fell back on a fixed 1 whatever the unit
        // would pass for cSt and fail for SSU, where the same water reads 31.
        QTest::newRow("cSt") << false << QString("1") << 1.0 << QString("cSt") << QString("1,00 cSt");
        QTest::newRow("SSU") << true << QString("31") << 31.0 << QString("SSU") << QString("31,00 SSU");
    }
    void viscosidadeNuncaDeixadaGravaAgua()
    {
        QFETCH(bool, ssu);
        QFETCH(QString, mostrada);
        QFETCH(double, guardada);
        QFETCH(QString, unidade);
        QFETCH(QString, impressa);
        insereProposta(kNum, 1);
        abre(kNum, "1");
        TfSelecaoEquip* f = duty();
        f->cbAplicacao->setCurrentIndex(f->cbAplicacao->findText("Saneamento"));
        f->cbModelo->setCurrentIndex(f->cbModelo->findText("WQB-ETA"));
        // Setting an index or a text from code does not produce the events of a user leaving a
        // field, so the exit handlers are called by hand, in the order in which the fields would
        // be filled.
        f->cbModeloExit();
        f->DBLookupComboBox1->setCurrentIndex(f->DBLookupComboBox1->findText("Água limpa"));
        f->dblcbComb_Matl->setCurrentIndex(f->dblcbComb_Matl->findText(pontoWqbEta().combMatl));
        f->eVazao->setText("100");
        f->eVazaoExit();
        f->eAlt_Manom->setText("50");
        f->eAlt_ManomExit();
        f->Edit14Exit();
        f->Edit18Exit();
        f->Edit25Exit();
        f->cbRotacao->setEditText("3500");
        (ssu ? f->RadioButton3 : f->RadioButton4)->setChecked(true);
        // The field is still empty after its exit handler has run, so the value compared two
        // checks below can only have been filled in by the run started on the next line.
        QVERIFY(f->Edit18->text().isEmpty()); // left empty
        f->BitBtn3Click();
        QVERIFY2(ctx->resultado.ok, qPrintable(ctx->resultado.mensagem.texto()));
        QCOMPARE(f->Edit18->text(), mostrada);
        QCOMPARE(ctx->entrada.viscosidade, mostrada);
        // Does by hand what selecionaEAceita does with the row number. The helper cannot be used
        // here because it would replace the input and results that the form has just produced, and
        // the viscosity under test comes from the form.
        ctx->candidato = static_cast<int>(ctx->resultado.aceitos().front() - ctx->resultado.linhas.data());
        equip()->mostraSelecionado();
        mensagens.clear();
        botao(equip(), "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto r = linhaDe("LINHA_PROPOSTA", 1);
        QVERIFY(r);
        QCOMPARE(r->value("VISCOSIDADE").toDouble(), guardada);
        QCOMPARE(r->value("VISCOSIDADE_UNIDADE").toString(), unidade);
        // Reads the printed page back from the database by proposal, revision and line, so the
        // check covers what was stored and its formatting together. The number is trimmed because
        // only its figures matter, not any padding around them.
        const documentos::PaginaCurva pagina = documentos::lePaginaCurva(banco->db(), {kNum, kVer}, 1, 0);
        QCOMPARE(pagina.cabecalho.viscosidade.trimmed() + " " + pagina.cabecalho.unidadeViscosidade, impressa);
    }

    // A drainage line (family "B"): the two rows of "Bocal de Descarga" are captioned after the
    // columns the save writes them into, so what the form shows under "Bomba" is what the data
    // sheet and the fax page print as the pump's nozzle, and the same for "Curva".
    void bocaisDaSubmersivelLegendadosPelasColunasGravadas_data()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }
    void bocaisDaSubmersivelLegendadosPelasColunasGravadas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // The first database is released before the second is opened. The login and the demo count
        // made in init belonged to that one, so both are repeated below; an old count would make
        // novasLinhas wrong.
        banco.reset(); // the one init opened
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        linhasDemo = conta("SELECT COUNT(*) FROM LINHA_PROPOSTA");
        insereProposta(kNum, 1);
        abre(kNum, "1");
        EntradaSelecao e = pontoWqbEta();
        e.modelo = "WQB-DRENO";
        e.combMatl = combinacaoMinima(e.modelo);
        e.vazao = "55";
        e.altura = "24";
        e.npshDisponivel = "0";
        e.temperatura = "25";
        const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(banco->db(), e);
        const auto aceitos = r.aceitos();
        // The size wanted is found by a first run, and its position among the accepted is what
        // selecionaEAceita takes. The helper runs the same input again, so the position still
        // holds. D80-160 is required by name because the test needs a pump whose two nozzles
        // differ.
        int indice = -1;
        for (size_t i = 0; i < aceitos.size(); ++i)
            if (aceitos[i]->tamanho == QLatin1String("D80-160"))
                indice = static_cast<int>(i);
        QVERIFY2(indice >= 0, "D80-160 is a candidate");
        const Candidato& c = selecionaEAceita(e, indice);
        QCOMPARE(c.tamanho, QString("D80-160"));
        QCOMPARE(em<QGroupBox>(equip(), "gbFlange")->title(), QString("Bocal de Descarga"));

        struct Linha {
            const char* rotulo;
            const char* diametro;
            const char* norma;
            const char* classe;
            const char* posicao;
        };
        // Each entry ties a caption to the four fields beside it. The object names speak of
        // suction and discharge, but for this family the first row is captioned "Bomba" and the
        // second "Curva", so the pairing must be read from the labels.
        const Linha linhas[] = {{"lbSuccao", "eDiam_Suc", "cbNorma_Suc", "cbClasse_Suc", "cbPosicao_suc"},
                                {"lbDescarga", "eDiam_Des", "cbNorma_Des", "cbClasse_Des", "cbPosicao_Des"}};
        struct Mostrado {
            QString legenda, diametro, norma, classe, posicao;
        };
        // Captions and values are copied before the save, because afterwards the form is no longer
        // showing this pump.
        std::vector<Mostrado> mostrados;
        for (const Linha& l : linhas)
            mostrados.push_back({em<QLabel>(equip(), l.rotulo)->text(), em(equip(), l.diametro)->text(),
                                 em<QComboBox>(equip(), l.norma)->currentText(),
                                 em<QComboBox>(equip(), l.classe)->currentText(),
                                 em<QComboBox>(equip(), l.posicao)->currentText()});
        QCOMPARE(mostrados[0].legenda, QString("Bomba"));
        QCOMPARE(mostrados[1].legenda, QString("Curva"));
        // The two nozzles differ, so a row under the other caption would show.
        QVERIFY(mostrados[0].diametro != mostrados[1].diametro);
        // The picture is taken only when the environment variable names a folder, and on one
        // backend alone, so the runs on the others do not write over the same file.
        if (const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS"); !pasta.isEmpty() && backend == "sqlite") {
            QDir().mkpath(pasta);
            QVERIFY(equip()->grab().save(QDir(pasta).filePath("equip_selecionado_drenagem.png")));
        }

        botao(equip(), "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto s = linhaDe("SUBMERSIVEL", 1);
        QVERIFY(s);
        for (const Mostrado& m : mostrados) {
            // "Bomba" names the FLANGE_BOMBA_* columns, "Curva" the FLANGE_CURVA_* ones.
            const QString grupo = m.legenda.toUpper();
            // Builds the column name from the caption: "Bomba" with "DIAM" gives
            // FLANGE_BOMBA_DIAM_SUBVEL. A name that is not in the record reads as an empty string,
            // so a caption that matches no column fails against a filled field.
            auto coluna = [&](const char* parte) {
                return s->value(QStringLiteral("FLANGE_%1_%2_SUBVEL").arg(grupo, QLatin1String(parte))).toString();
            };
            QCOMPARE(coluna("DIAM"), m.diametro);
            QCOMPARE(coluna("NORMA"), m.norma);
            QCOMPARE(coluna("CLASSE"), m.classe);
            QCOMPARE(coluna("POSICAO"), m.posicao);
        }
    }

    void gravarESelecAcessoriosVoltaAoProximoItem()
    {
        insereProposta(kNum, 3);
        abre(kNum, "2");
        selecionaEAceita(pontoWqbEta());
        // The total head of the selection's total-head form.
        if (!ctx->fAmt) {
            ctx->fAmt = new QWidget;
            (new QLineEdit(ctx->fAmt))->setObjectName("eAmt");
        }
        // The head is typed with a decimal comma and expected in the table as the number 55.5, so
        // the save has to read it in the Portuguese format. The widget above only provides a field
        // of that name when the selection has none.
        em(ctx->fAmt, "eAmt")->setText("55,5");
        // The head-loss row exists beforehand with nothing but its key, for item 2, the item being
        // saved. The save has to fill AMT_CALCULADA in this row.
        db::exec(banco->db(), "INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES (?, ?, 2)",
                 {kNum, kVer});
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("&Gravar e Selec. Acessórios"));
        botao(equip(), "btnGravarSelec")->click();
        QVERIFY(linhaDe("LINHA_PROPOSTA", 2));
        QCOMPARE(linhaDe("PERDA_CARGA", 2)->value("AMT_CALCULADA").toDouble(), 55.5);
        // A horizontal line goes on to its scope of supply: the selection is over.
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(!ContextoSelecao::atual());
        escopo::ConjuntoEscopo* conjunto = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
        QVERIFY(conjunto);
        QVERIFY(conjunto->pagina1 && conjunto->pagina1->isVisible());
        // The selection has ended, so the pointer no longer names a live object. Clearing it keeps
        // later code from reaching the old forms through it.
        ctx = nullptr;
    }

    // A family whose scope forms are not in this version goes back to the duty point, as before.
    void gravarESelecAcessoriosDeOutraFamiliaVoltaAoProximoItem()
    {
        insereProposta(kNum, 3);
        abre(kNum, "2");
        selecionaEAceita(pontoPolpa());
        botao(equip(), "btnGravarSelec")->click();
        QVERIFY(linhaDe("LINHA_PROPOSTA", 2));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QVERIFY2(mensagens[0].second.contains("acessórios"), qPrintable(mensagens[0].second));
        QVERIFY(!escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal));
        QVERIFY(equip()->isHidden());
        QVERIFY(duty()->isVisible());
        // Item 2 of 3 was saved and item 1 is offered: the search takes the first item without a
        // line and not simply the one after the line just saved.
        QCOMPARE(duty()->ComboBox2->currentText(), QString("1"));
    }

    void falhaNoMeioNaoDeixaLinhaNemTotais()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        selecionaEAceita(pontoWqbEta());
        // The family table is removed only after the candidate was accepted, so everything up to
        // the save works and the failure falls between its writes.
        db::exec(banco->db(), "DROP TABLE HORIZONTAL");
        botao(equip(), "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.contains("Os dados não foram Gravados"), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.contains("HORIZONTAL"), qPrintable(mensagens[0].second));
        // No line and no change in the totals: the line, its family row and the header are kept
        // together or not at all. A line left without its HORIZONTAL row would also block a second
        // attempt on the same item.
        QCOMPARE(novasLinhas(), 0);
        QCOMPARE(totalBombas(), 0.0);
        QCOMPARE(db::scalar(banco->db(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString("SI"));
        // The form stays with its candidate; the duty point stays hidden.
        QVERIFY(equip()->isVisible());
        QVERIFY(duty()->isHidden());
        QVERIFY(ctx->candidatoAtual());
    }

    void entradaRuimDizOQueEstaErrado()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        selecionaEAceita(pontoWqbEta());
        // What is typed stops at the width of the column.
        QLineEdit* liquido = em(equip(), "eLiquido_Bombear");
        QCOMPARE(liquido->maxLength(), 60);
        liquido->setText(QString(60, 'L'));
        // Typed keys obey maxLength, so the three extra letters are dropped and the 60 remain.
        QTest::keyClicks(liquido, "XYZ");
        QCOMPARE(liquido->text(), QString(60, 'L'));
        // A longer text that reached the field otherwise is refused by the save.
        liquido->setMaxLength(100);
        liquido->setText(QString(61, 'L'));
        botao(equip(), "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, QString("O Líquido tem no máximo 60 caracteres."));
        QCOMPARE(novasLinhas(), 0);
        QVERIFY(equip()->isVisible());

        // An item that already has a line.
        mensagens.clear();
        em(equip(), "eLiquido_Bombear")->setText("ÁGUA");
        // Another line takes item 1 while the form is open, as a second user could do. The save
        // has to look at the table again and not rely on the item having been free at the start.
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TIPO_SELECAO) "
                 "VALUES (?, ?, 1, 'ZOQ', 'M')",
                 {kNum, kVer});
        botao(equip(), "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains("já está gravado"), qPrintable(mensagens[0].second));
        // The single new line is the one inserted by the test above, so the refused save added
        // none; HORIZONTAL has no row either.
        QCOMPARE(novasLinhas(), 1);
        QCOMPARE(teste::contaForaDaDemo(db::database(), "HORIZONTAL"), 0);
    }

    void verticalPedeOsDadosConstrutivosEGravaTudoJunto()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        const Candidato c = selecionaEAceita(pontoVertical());
        // The column data is optional and is dereferenced further down, so its presence is checked
        // first.
        QVERIFY(c.coluna.has_value());
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("V"));

        naConstrucao([](TfConstrVert* f) {
            // A new line: empty lists, no box ticked, anticlockwise.
            QCOMPARE(f->windowTitle(), QString("Dados Construtivos para Bombas Verticais"));
            QVERIFY(f->isModal());
            for (QComboBox* cb : f->findChildren<QComboBox*>())
                if (cb->objectName() != "cbSentido_Rotac_Ver")
                    QCOMPARE(cb->currentIndex(), -1);
            QCOMPARE(f->findChild<QComboBox*>("cbSentido_Rotac_Ver")->currentText(), QString("ANTI-HORÁRIO"));
            for (QCheckBox* x : f->findChildren<QCheckBox*>())
                QVERIFY(!x->isChecked());
            // The lists take only their items.
            QVERIFY(!f->findChild<QComboBox*>("cbBomba_Tipo_Ver")->isEditable());
            f->findChild<QComboBox*>("cbBomba_Tipo_Ver")->setCurrentIndex(0);
            f->findChild<QComboBox*>("cbVedacao_Ver")->setCurrentIndex(2);
            f->findChild<QComboBox*>("cbSentido_Rotac_Ver")->setCurrentIndex(1);
            f->findChild<QCheckBox*>("cbxDreno")->setChecked(true);
            f->findChild<QPushButton*>("btnAvancar")->click();
        });
        botao(equip(), "btnGravar")->click();
        QCOMPARE(construcoesVistas, 1);
        const auto v = linhaDe("VERTICAIS", 1);
        QVERIFY(v);
        // Lists are stored by their text and the boxes as "SIM" or "NÃO". The rotation is reduced
        // to a letter: index 1, "HORÁRIO", is kept as "H". A list left without a choice is stored
        // as an empty string, as ROTOR_TIPO_VER shows.
        QCOMPARE(v->value("BOMBA_TIPO_VER").toString(), QString("VERTICAL TIPO TURBINA"));
        QCOMPARE(v->value("VEDACAO_VER").toString(), QString("SELO MECÂNICO"));
        QCOMPARE(v->value("ROTOR_TIPO_VER").toString(), QString(""));
        QCOMPARE(v->value("CONEXAO_AUX_VER_DRENO").toString(), QString("SIM"));
        QCOMPARE(v->value("CONEXAO_AUX_VER_AGUA").toString(), QString("NÃO"));
        QCOMPARE(v->value("SENTIDO_ROTAC_VER").toString(), QString("H"));
        // The column data and powers of the accepted size; the bearings counted once.
        QCOMPARE(v->value("COLUNA").toString(), c.coluna->Tipo_Coluna);
        QCOMPARE(v->value("DIA_TUBO_COL_VER").toDouble(), c.coluna->Diametro_Coluna.toDouble());
        QCOMPARE(v->value("TOTAL_HASTE_COMPR_VER").toDouble(), c.coluna->Compr_Total_Haste.toDouble());
        QCOMPARE(v->value("POTENCIA_ABSORVIDA_TOTAL").toDouble(), c.potencia);
        QCOMPARE(v->value("POTENCIA_DISSIP_MANCAIS_VER").toDouble(), c.potenciaDissipMancais);
        // The total already includes the bearing losses, so the pumping part is the total less
        // those losses: 15.0 with 0.4 lost leaves 14.6. Adding the losses to the total again would
        // break this sum.
        QVERIFY(qAbs(v->value("POTENCIA_ABSORVIDA_BOMBEADOR").toDouble() + c.potenciaDissipMancais - c.potencia) < 1e-9);
        QCOMPARE(v->value("DIA_ROTOR_PROJ_VER").toInt(), c.diamInterno);
        const auto l = linhaDe("LINHA_PROPOSTA", 1);
        QCOMPARE(l->value("TIPO_DATASHEET").toString(), QString("V"));
        QCOMPARE(l->value("PERDA_COLUNA_CRIVO").toDouble(), c.perdaSobreServico);
        QCOMPARE(totalBombas(), 2.0);
        QVERIFY(duty()->isVisible());
        QCOMPARE(duty()->ComboBox2->currentText(), QString("2"));

        // Closed with its close box: the line is saved without construction options.
        mensagens.clear();
        selecionaEAceita(pontoVertical());
        // Closing the form does not cancel the save. The row is still written, but its
        // construction fields are NULL, unlike the empty strings of a form that was confirmed with
        // nothing chosen.
        naConstrucao([](TfConstrVert* f) { f->reject(); });
        botao(equip(), "btnGravar")->click();
        QCOMPARE(construcoesVistas, 2);
        const auto v2 = linhaDe("VERTICAIS", 2);
        QVERIFY(v2);
        QVERIFY(v2->isNull("BOMBA_TIPO_VER"));
        QVERIFY(linhaDe("LINHA_PROPOSTA", 2));
    }

    void verticalNoPadraoUSGravaAsPotenciasNumaSoUnidade()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        EntradaSelecao e = pontoVertical();
        e.padraoUnitario = "US";
        // The same duty as in the metric test, expressed in US units: 40 m³/h is about 176.115
        // gpm, 70 m about 229.659 ft and 10 m about 32.808 ft.
        e.vazao = QString::number(40 / 0.22712471, 'f', 6); // gpm
        e.altura = QString::number(70 / 0.3048, 'f', 6);    // ft
        e.npshDisponivel = QString::number(10 / 0.3048, 'f', 6);
        const Candidato c = selecionaEAceita(e);
        // The factor is the number of cv in one hp. In this standard the candidate's total is
        // already in hp while its bearing loss is still in cv, so the loss must be divided by the
        // factor: 1 cv becomes about 0.9863 hp.
        const double hpCv = ctx->resultado.Fatores_Unidade_.P_Fator;
        QVERIFY(qAbs(hpCv - 1.0138697) < 1e-6);
        // A loss of zero would satisfy the checks below in any unit, so the test insists on a real
        // one.
        QVERIFY(c.potenciaDissipMancais > 0);
        naConstrucao([](TfConstrVert* f) { f->findChild<QPushButton*>("btnAvancar")->click(); });
        botao(equip(), "btnGravar")->click();
        const auto v = linhaDe("VERTICAIS", 1);
        QVERIFY2(v, mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        // Everything in hp, the unit of the standard; the bearing losses once.
        const double total = v->value("POTENCIA_ABSORVIDA_TOTAL").toDouble();
        const double mancais = v->value("POTENCIA_DISSIP_MANCAIS_VER").toDouble();
        const double bombeador = v->value("POTENCIA_ABSORVIDA_BOMBEADOR").toDouble();
        QCOMPARE(total, c.potencia);
        QVERIFY(qAbs(mancais - c.potenciaDissipMancais / hpCv) < 1e-9);
        // The sum closes only if all three powers are in the same unit. With the loss left in cv
        // the difference would be about 1.4 % of it, far above the tolerance.
        QVERIFY(qAbs(bombeador + mancais - total) < 1e-9);
        QVERIFY(qAbs(linhaDe("LINHA_PROPOSTA", 1)->value("POTENCIA_ABSORVIDA_NOMINAL").toDouble() - total) <= 0.05);
        QCOMPARE(db::scalar(banco->db(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString("US"));
    }

    // The duty point typed under one unit standard and another chosen afterwards: the figures are
    // converted into the new units (the form says so), the pressures stay those of the head, and the
    // line holds the discharge pressure in the standard it is saved in (100 m³/h at 50 m: 440,287 gpm
    // at 164,042 ft and 5 kgf/cm² = 71,117 psi).
    void padraoMudadoDepoisDoPontoGravaAPressaoNoPadrao()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        TfSelecaoEquip* f = duty();
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("SI"));
        f->eDensidade->setText(formataNumero(1.0, 2));
        f->eVazao->setText("100");
        f->eVazaoExit();
        f->eAlt_Manom->setText("50");
        f->eAlt_ManomExit();
        // 50 m of a liquid of density 1 is 50 × 1 / 10 = 5 kgf/cm². No suction pressure has been
        // typed, so the discharge pressure and the differential are equal.
        QCOMPARE(f->ePressao_Rec->text(), formataNumero(5.0));
        f->ComboBox2Enter(); // the proposal has no line: the standard may be chosen again
        QVERIFY(f->cbNome_Padrao_Unitario->isEnabled());
        f->cbNome_Padrao_Unitario->setCurrentIndex(f->cbNome_Padrao_Unitario->findText("US"));
        QCOMPARE(f->Label7->text(), QString("psi"));
        QCOMPARE(f->eVazao->text(), formataNumero(440.287));
        QCOMPARE(f->eAlt_Manom->text(), formataNumero(164.042));
        QCOMPARE(f->ePressao_Rec->text(), formataNumero(71.117));
        QCOMPARE(f->Difer->text(), formataNumero(71.117));
        // The form also keeps the point in its base units, still 100 m³/h and 50 m after the
        // change of standard. Conversions start from these and not from the rounded 440.287 on the
        // screen, so changing standards back and forth does not wear the figures away.
        QVERIFY(qAbs(f->ponto.Vazao_Base - 100) < 1e-9);
        QVERIFY(qAbs(f->ponto.Altura_Base - 50) < 1e-9);
        QCOMPARE(mensagens.size(), 1); // the conversion is said
        mensagens.clear();

        EntradaSelecao e = pontoWqbEta();
        e.padraoUnitario = "US";
        // The input takes the converted texts from the form itself, so the run and the save work
        // on the same rounded figures that the user sees.
        e.vazao = f->eVazao->text();
        e.altura = f->eAlt_Manom->text();
        e.npshDisponivel = "32,8";
        selecionaEAceita(e);
        botao(equip(), "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto r = linhaDe("LINHA_PROPOSTA", 1);
        QVERIFY(r);
        // The pressure must be stored in psi along with the US standard in the header. A 5 here
        // would be the kgf/cm² value under the wrong unit.
        QCOMPARE(r->value("PRESSAO_DESCARGA").toDouble(), 71.117);
        QCOMPARE(r->value("ALTURA_MANOMETRICA_TOTAL").toDouble(), 164.042);
        QCOMPARE(db::scalar(banco->db(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                 QString("US"));
    }

    void verticalComFalhaNaoGravaNadaDepoisDosDadosConstrutivos()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        selecionaEAceita(pontoVertical());
        db::exec(banco->db(), "DROP TABLE VERTICAIS");
        // The form is confirmed normally, so the failure comes after the user has given the
        // construction data. The count of 1 proves it was shown, and the missing table must still
        // leave no line and no totals.
        naConstrucao([](TfConstrVert* f) { f->findChild<QPushButton*>("btnAvancar")->click(); });
        botao(equip(), "btnGravar")->click();
        QCOMPARE(construcoesVistas, 1);
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains("VERTICAIS"), qPrintable(mensagens[0].second));
        QCOMPARE(novasLinhas(), 0);
        QCOMPARE(totalBombas(), 0.0);
        QVERIFY(equip()->isVisible());
    }

    void polpaGravaSuaLinhaEmPolpa()
    {
        insereProposta(kNum, 2);
        abre(kNum, "1");
        const Candidato c = selecionaEAceita(pontoPolpa());
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("L"));
        // Slurry has no construction form and no scope of supply to go on to, so even this button
        // ends back at the duty point, with the line and its POLPA row saved.
        botao(equip(), "btnGravarSelec")->click();
        const auto l = linhaDe("LINHA_PROPOSTA", 1);
        QVERIFY2(l, mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(l->value("TIPO_DATASHEET").toString(), QString("L"));
        QCOMPARE(l->value("ROTACAO_NOMINAL").toDouble(), 1750.0);
        const auto p = linhaDe("POLPA", 1);
        QVERIFY(p);
        QCOMPARE(p->value("TIPO_DATASHEET").toString(), QString("L"));
        QCOMPARE(p->value("ROTOR_DIAMETRO").toInt(), c.diamInterno);
        QCOMPARE(p->value("VELOC_PERIF").toDouble(), c.velocidadePeriferica);
        QCOMPARE(p->value("LB_RET_MALHA_M200").toString(), QString(">#200"));
        QCOMPARE(totalBombas(), 2.0);
        QVERIFY(duty()->isVisible());
    }

    void projetistaGravaComOTagDoProjeto()
    {
        propostas::Projeto p;
        p.nome = "Adutora Norte";
        p.contato = "Eng. Marta";
        p.data = relogio::hoje();
        // An empty message text is how gravaProjeto reports success. The project has to exist
        // before abre can open it under kNumProjeto.
        QCOMPARE(propostas::gravaProjeto(banco->db(), "Vortiga", p).mensagem.texto(), QString());
        // The designer types no tag on the duty-point form, so the session's one must end up in
        // the line. It is set before the form opens.
        sessao().Tag_Atual = "TAG-PROJ";
        abre(propostas::kNumProjeto, "1", true);
        selecionaEAceita(pontoWqbEta());
        QVERIFY(botao(equip(), "btnGravar")->isHidden());
        QCOMPARE(botao(equip(), "btnGravarSelec")->text(), QString("Próxima >>"));
        botao(equip(), "btnGravarSelec")->click();
        const auto l = linhaDe("LINHA_PROPOSTA", 1, propostas::kNumProjeto);
        QVERIFY2(l, mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCOMPARE(l->value("TAG").toString(), QString("TAG-PROJ"));
        QCOMPARE(l->value("QTD_BOMBAS").toInt(), 1);
        QVERIFY(linhaDe("HORIZONTAL", 1, propostas::kNumProjeto));
        QCOMPARE(totalBombas(propostas::kNumProjeto), 1.0);
        // The designer goes on to the scope of supply of the line.
        QVERIFY(!ContextoSelecao::atual());
        QVERIFY(escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal));
        // Unlike the return to the duty point, which moves on to the next item, the way to the
        // scope of supply keeps the session on the line just saved.
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        ctx = nullptr;
    }

    void dadosConstrutivosDeUmaLinhaGravada()
    {
        // The form on its own, for the line named by the session.
        insereProposta(kNum, 2);
        // Opened by itself, the form finds its row through these three session values, so they
        // must be set before it is created.
        sessao().Num_Proposta_Atual = kNum;
        sessao().Versao_Proposta_Atual = kVer;
        sessao().Linha_Proposta_Atual = "1";
        db::exec(banco->db(),
                 "INSERT INTO VERTICAIS (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, BOMBA_TIPO_VER, "
                 "CONEXAO_AUX_VER_DRENO, SENTIDO_ROTAC_VER, ROTOR_TIPO_VER, VEDACAO_VER, CONEXAO_AUX_VER_AGUA, COLUNA) "
                 "VALUES (?, ?, 1, 'V', 'VERTICAL TUBULAR', 'SIM', 'H', 'Fechado', 'GAXETA ESPECIAL', 'Sim', 'V40')",
                 {kNum, kVer});
        {
            TfConstrVert f;
            f.show();
            // The inner block destroys the form before the session moves to another line, so no
            // two of these forms are open at once.
            QVERIFY(f.linhaExiste());
            QCOMPARE(f.findChild<QComboBox*>("cbBomba_Tipo_Ver")->currentText(), QString("VERTICAL TUBULAR"));
            QVERIFY(f.findChild<QCheckBox*>("cbxDreno")->isChecked());
            QCOMPARE(f.findChild<QComboBox*>("cbSentido_Rotac_Ver")->currentText(), QString("HORÁRIO"));
            // The data sheet's texts are recognised: "Fechado" is FECHADO, "Sim" ticks the box.
            QCOMPARE(f.findChild<QComboBox*>("cbRotor_Tipo_Ver")->currentText(), QString("FECHADO"));
            QVERIFY(f.findChild<QCheckBox*>("cbxAgua")->isChecked());
            // A stored text that is none of the items shows no choice and is kept.
            QCOMPARE(f.findChild<QComboBox*>("cbVedacao_Ver")->currentIndex(), -1);
            f.findChild<QComboBox*>("cbEixo_Tubo_Ver")->setCurrentIndex(1);
            f.findChild<QPushButton*>("btnAvancar")->click();
            QVERIFY(f.avancou());
            QVERIFY(!f.isVisible());
        }
        auto v = linhaDe("VERTICAIS", 1);
        QCOMPARE(v->value("EIXO_TUBO_VER").toString(), QString("SEM"));
        // Confirming the form rewrites recognised texts in the form's own spelling: "Fechado"
        // becomes "FECHADO" and "Sim" becomes "SIM". "GAXETA ESPECIAL" matches no item and is left
        // as it was instead of being emptied. COLUNA has no field on the form and is untouched.
        QCOMPARE(v->value("ROTOR_TIPO_VER").toString(), QString("FECHADO"));
        QCOMPARE(v->value("VEDACAO_VER").toString(), QString("GAXETA ESPECIAL"));
        QCOMPARE(v->value("CONEXAO_AUX_VER_AGUA").toString(), QString("SIM"));
        QCOMPARE(v->value("CONEXAO_AUX_VER_DRENO").toString(), QString("SIM"));
        QCOMPARE(v->value("SENTIDO_ROTAC_VER").toString(), QString("H"));
        QCOMPARE(v->value("COLUNA").toString(), QString("V40"));

        // A line without a row: nothing chosen; "&Avançar" inserts one.
        sessao().Linha_Proposta_Atual = "2";
        {
            TfConstrVert f;
            f.show();
            QVERIFY(!f.linhaExiste());
            // Here the rotation shows no choice, whereas the form opened by a save starts on
            // anticlockwise. Confirmed without a choice, it is still stored as "A", so the column
            // gets a valid letter either way.
            QCOMPARE(f.findChild<QComboBox*>("cbSentido_Rotac_Ver")->currentIndex(), -1);
            f.findChild<QPushButton*>("btnAvancar")->click();
        }
        v = linhaDe("VERTICAIS", 2);
        QVERIFY(v);
        QCOMPARE(v->value("SENTIDO_ROTAC_VER").toString(), QString("A"));
        QCOMPARE(v->value("CONEXAO_AUX_VER_LUB").toString(), QString("NÃO"));

        // No line chosen: a message, nothing written, the form stays.
        mensagens.clear();
        sessao().Linha_Proposta_Atual = "";
        {
            TfConstrVert f;
            f.show();
            f.findChild<QPushButton*>("btnAvancar")->click();
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
            QVERIFY(f.isVisible());
            QVERIFY(!f.avancou());
        }
        // One row was inserted by the test and one by the form for item 2; the attempt without a
        // line added none.
        QCOMPARE(teste::contaForaDaDemo(db::database(), "VERTICAIS"), 2);
    }

    // At 1366 x 768 the duty-point form of a proposal, with its header, keeps every button on the
    // screen, as the selected-pump form does.
    void pontoDeTrabalhoCabeNaTela()
    {
        // Kept in a local variable so that the screen size holds until the test returns, whichever
        // check ends it.
        const teste::Tela1366 tela;
        insereProposta(kNum, 1);
        abre(kNum, "1");
        QVERIFY(duty()->isVisible());
        // The helper returns what lies outside the screen as text, empty when everything fits, so
        // the failure message names the widgets at fault.
        QString fora = teste::foraDaTela(duty(), "selecao_equip_proposta_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        selecionaEAceita(pontoVertical());
        QVERIFY(equip()->isVisible());
        fora = teste::foraDaTela(equip(), "equip_selecionado_vertical_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    // In English the duty point's liquids, the selected pump's liquid and its part captions are
    // English, its figures in the English format; the line keeps the liquid's name as the catalogue
    // stores it.
    void liquidoNoIdiomaGravadoComoGuardado()
    {
        sessao().Idioma_Sistema = 2;
        // A failed check returns from the function at once, so the language is put back by a
        // guard. Otherwise the next tests would compare Portuguese texts with an English
        // interface.
        auto volta = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        insereProposta(kNum, 1);
        abre(kNum, "1");
        TfSelecaoEquip* f = duty();
        // Tries the applications in turn until the list of models offers WQB-ETA, without
        // depending on a translated application name. The signal is emitted by hand because
        // setCurrentIndex does not send activated, which is reserved for a choice made by the
        // user.
        for (int i = 0; i < f->cbAplicacao->count() && f->cbModelo->findText("WQB-ETA") < 0; ++i) {
            f->cbAplicacao->setCurrentIndex(i);
            emit f->cbAplicacao->activated(i);
        }
        const int serie = f->cbModelo->findText("WQB-ETA");
        QVERIFY(serie >= 0);
        f->cbModelo->setCurrentIndex(serie);
        emit f->cbModelo->activated(serie);
        f->cbModeloExit();
        // Looks the liquid up by its stored value and not by the text shown. The item reads "Clean
        // water", so findText with the Portuguese name would give -1.
        const int agua = ui::indiceDoValor(f->DBLookupComboBox1, QStringLiteral("Água limpa"));
        QVERIFY(agua >= 0);
        QCOMPARE(f->DBLookupComboBox1->itemText(agua), QString("Clean water"));
        f->DBLookupComboBox1->setCurrentIndex(agua);
        selecionaEAceita(pontoWqbEta());
        QVERIFY(equip()->isVisible());
        QCOMPARE(em(equip(), "eLiquido_Bombear")->text(), QString("Clean water"));
        QCOMPARE(em<QLabel>(equip(), "lbCor")->text(), QString("Casing"));
        QCOMPARE(em<QLabel>(equip(), "lbClasse_Pressao")->text(), QString("Pressure class"));
        QVERIFY2(!em(equip(), "ePotCons")->text().contains(','), qPrintable(em(equip(), "ePotCons")->text()));
        QVERIFY2(em(equip(), "Edit11")->text() == QString("1.000"), qPrintable(em(equip(), "Edit11")->text()));
        botao(equip(), "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        const auto r = linhaDe("LINHA_PROPOSTA", 1);
        QVERIFY(r);
        // The field showed "Clean water", yet the table holds "Água limpa": the save turns the
        // shown text back into the catalogue's name, so the line does not depend on the language
        // it was saved in.
        QCOMPARE(r->value("LIQUIDO_BOMBEAR").toString(), QString("Água limpa"));
    }

    // In English the construction form's captions and lists are English; what is chosen there is
    // kept as stored and reopens in English.
    void construcaoEmIngles()
    {
        sessao().Idioma_Sistema = 2;
        auto volta = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        // In this mode the form hands its choices over through escolhas instead of writing a row,
        // so the test needs no proposal and no line in the session.
        TfConstrVert f(TfConstrVert::Modo::Escolhe);
        f.show();
        QCOMPARE(f.windowTitle(), QString("Vertical Pump Construction Data"));
        QCOMPARE(f.findChild<QPushButton*>("btnAvancar")->text(), QString("&Next"));
        QCOMPARE(f.findChild<QLabel*>("lblSentido_Rotac_Ver")->text(), QString("Direction of Rotation"));
        QCOMPARE(f.findChild<QGroupBox*>("gbConexoes")->title(), QString("Auxiliary Connections"));
        QCOMPARE(f.findChild<QCheckBox*>("cbxMano")->text(), QString("Pressure Gauge"));
        auto* tipo = f.findChild<QComboBox*>("cbBomba_Tipo_Ver");
        auto* rotor = f.findChild<QComboBox*>("cbRotor_Tipo_Ver");
        auto* lubrificacao = f.findChild<QComboBox*>("cbManc_Escora_Lubrif_Ver");
        auto* vedacao = f.findChild<QComboBox*>("cbVedacao_Ver");
        auto* sentido = f.findChild<QComboBox*>("cbSentido_Rotac_Ver");
        QCOMPARE(tipo->itemText(0), QString("VERTICAL TURBINE"));
        QCOMPARE(f.findChild<QComboBox*>("cbAcionamento_Ver")->itemText(0), QString("VERTICAL ELECTRIC MOTOR, SOLID SHAFT"));
        QCOMPARE(rotor->itemText(0), QString("CLOSED"));
        QCOMPARE(lubrificacao->itemText(0), QString("GREASE"));
        QCOMPARE(vedacao->itemText(0), QString("ASBESTOS PACKING"));
        QCOMPARE(sentido->itemText(0), QString("COUNTERCLOCKWISE"));
        QCOMPARE(sentido->itemText(1), QString("CLOCKWISE"));
        tipo->setCurrentIndex(0);
        rotor->setCurrentIndex(0);
        lubrificacao->setCurrentIndex(0);
        sentido->setCurrentIndex(1);
        // The choices come back as the Portuguese texts that are stored, whatever the lists show,
        // and the rotation as a flag: index 1, "CLOCKWISE", makes horario true.
        const propostas::ConstrucaoVertical c = f.escolhas();
        QCOMPARE(c.bombaTipo, QString("VERTICAL TIPO TURBINA"));
        QCOMPARE(c.rotorTipo, QString("FECHADO"));
        QCOMPARE(c.mancEscoraLubrif, QString("GRAXA"));
        QVERIFY(c.horario);
        TfConstrVert outra(TfConstrVert::Modo::Escolhe);
        // A second form receives the stored texts and must find the English items that stand for
        // them, which proves the translation in both directions.
        outra.defineEscolhas(c);
        outra.show();
        QCOMPARE(outra.findChild<QComboBox*>("cbBomba_Tipo_Ver")->currentText(), QString("VERTICAL TURBINE"));
        QCOMPARE(outra.findChild<QComboBox*>("cbSentido_Rotac_Ver")->currentText(), QString("CLOCKWISE"));
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots in the
// order declared. The moc file is included after it because the Q_OBJECT class is declared in this
// source and not in a header.
QTEST_MAIN(TstGravaLinha)
#include "tst_grava_linha.moc"
