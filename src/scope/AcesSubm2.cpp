/*
 * Edits the second half of a scope whose state belongs to the first page, and saves or deletes the
 * line as a whole. The fields are written to and read from that state through pagina1(), and
 * without a first page these methods do nothing. Each time the page is shown, ativada() gathers
 * both pages, lets the core adjust the state and copies the header. A save sends the combined
 * state with what was last read of the line, then leads to the prices, back to the first page or
 * out of the set, depending on the mode and the button.
 */
#include "scope/AcesSubm2.h"

#include "db/Connection.h"
#include "scope/AcesSubm1.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

namespace sub = submersivel;
using tela::habilita;
using tela::mostraLista;

namespace {

// A group with nothing chosen has index -1 and is therefore read as NaoIncluso, never as included.
int indice(sub::Fornec f) { return f == sub::Fornec::Incluso ? 0 : 1; }
sub::Fornec fornecDe(int i) { return i == 0 ? sub::Fornec::Incluso : sub::Fornec::NaoIncluso; }

} // namespace

// No values are shown yet: the state is on the first page, and ativada() fills the controls when
// this page is shown.
TfAcesSubm2::TfAcesSubm2(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesSubm2", QStringLiteral("Acessórios Submersíveis - 2"))
{
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1200, 560));
    declaraNumeros(submersivel::numeros(submersivel::Estado{}));
}

// The result is null without a set, or when its first page is missing or of another class, so each
// use has to test it.
TfAcesSubm1* TfAcesSubm2::pagina1() const
{
    return conjunto_ ? qobject_cast<TfAcesSubm1*>(conjunto_->pagina1.data()) : nullptr;
}

// Judged by the proposal in the session and not by the number shown on the page.
bool TfAcesSubm2::modoProjeto() const
{
    return modoProjetista(sessao().Num_Proposta_Atual);
}

void TfAcesSubm2::liga()
{
    // These five groups change which fields are available. Their handlers hand the change to the
    // first page's mudou(), which reads both pages before it applies the rule and redraws both.
    const std::pair<ui::RadioGroup*, sub::Mudanca> grupos[] = {{rgChavep, sub::Mudanca::ChavePartida},
                                                               {rgChaveb, sub::Mudanca::ChaveBoia},
                                                               {rgSen_Umi, sub::Mudanca::SensorUmidade},
                                                               {rgSen_Ter, sub::Mudanca::SensorTermico},
                                                               {rgSen_Niv, sub::Mudanca::SensorNivel}};
    for (const auto& [g, m] : grupos)
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this, m = m] {
            if (!preenchendo_)
                if (TfAcesSubm1* p1 = pagina1())
                    p1->mudou(m);
        });

    // Tests: "Com" enables "&PCQ"; "Sem" asks before deleting the line's programme.
    EscolhaSem opcoes;
    opcoes.pergunta = Mensagem("Confirma exclusão do PCQ já definido ?");
    // Looks up the key at the moment it is called, so it names the line loaded then and not the
    // one present when the page was built. With no line loaded it returns no key, and so there is
    // no programme to look for or delete.
    const auto linha = [this]() -> std::optional<ChaveLinha> {
        TfAcesSubm1* p1 = pagina1();
        if (!p1 || !p1->linhaCarregada())
            return std::nullopt;
        return p1->estado().linha.chave;
    };
    ligaEscolhaSem(rgTestes, btnPcq, linha, &temTestes, &apagaTestes, opcoes);

    connect(btnPcq, &QPushButton::clicked, this, &TfAcesSubm2::btnPcqClick);
    connect(btnDesenhos, &QPushButton::clicked, this, &TfAcesSubm2::btnDesenhosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfAcesSubm2::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesSubm2::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfAcesSubm2::BitBtn2Click);
    // Both buttons save through the same handler. The button is passed along because it decides
    // where the user goes afterwards.
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(btnGravar); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { btnGravarClick(BitBtn4); });
    connect(BitBtn6, &QPushButton::clicked, this, &TfAcesSubm2::BitBtn6Click);
    ligaAjuda(BitBtn5);
}

// Writes straight into the first page's state, which is why a caller that needs the complete scope
// has to run leTela() on both pages.
void TfAcesSubm2::leTela()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    sub::Pagina2& q = p1->estado().p2;
    q.chavePartida = fornecDe(rgChavep->itemIndex());
    q.chavePartidaMarca = eChavep_Mar->text();
    q.chavePartidaPotencia = eChavep_Pot->text();
    q.chavePartidaCorrente = eChavep_Amp->text();
    q.chavePartidaTensao = eChavep_Vol->text();
    q.chavePartidaCodigo = eChavep_Cod->text();
    q.chaveBoia = fornecDe(rgChaveb->itemIndex());
    q.chaveBoiaMarca = eChaveb_Mar->text();
    q.chaveBoiaCorrente = eChaveb_Amp->text();
    q.chaveBoiaTensao = eChaveb_Vol->text();
    q.chaveBoiaTemperatura = eChaveb_Tem->text();
    q.chaveBoiaCodigo = eChaveb_Cod->text();
    q.sensorUmidade = fornecDe(rgSen_Umi->itemIndex());
    q.sensorUmidadeCodigo = eSen_Umi_Cod->text();
    q.sensorTermico = fornecDe(rgSen_Ter->itemIndex());
    q.sensorTermicoCodigo = eSen_Ter_Cod->text();
    q.sensorNivel = fornecDe(rgSen_Niv->itemIndex());
    q.sensorNivelCodigo = eSen_Niv_Cod->text();
    q.outros[0] = {ui::valorDaLista(cbOutro1), eCod_Outro1->text()};
    q.outros[1] = {ui::valorDaLista(cbOutro2), eCod_Outro2->text()};
    q.pintura = rgPintura->itemIndex() == 1 ? Pintura::Especial : Pintura::Padrao;
    // For these three flags index 0 means yes. No selection reads as no, just as the second option
    // does.
    q.supervisao = RadioGroup1->itemIndex() == 0;
    q.testes = rgTestes->itemIndex() == 0;
    q.desenhos = rgDesenhos->itemIndex() == 0;
}

void TfAcesSubm2::mostraTela()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    // Keeps the writes below from reaching mudou(), which would read this page back before all its
    // fields are filled.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const sub::Estado& e = p1->estado();
    const sub::Pagina2& q = e.p2;
    rgChavep->setItemIndex(indice(q.chavePartida));
    eChavep_Mar->setText(q.chavePartidaMarca);
    eChavep_Pot->setText(q.chavePartidaPotencia);
    eChavep_Amp->setText(q.chavePartidaCorrente);
    eChavep_Vol->setText(q.chavePartidaTensao);
    eChavep_Cod->setText(q.chavePartidaCodigo);
    rgChaveb->setItemIndex(indice(q.chaveBoia));
    eChaveb_Mar->setText(q.chaveBoiaMarca);
    eChaveb_Amp->setText(q.chaveBoiaCorrente);
    eChaveb_Vol->setText(q.chaveBoiaTensao);
    eChaveb_Tem->setText(q.chaveBoiaTemperatura);
    eChaveb_Cod->setText(q.chaveBoiaCodigo);
    rgSen_Umi->setItemIndex(indice(q.sensorUmidade));
    eSen_Umi_Cod->setText(q.sensorUmidadeCodigo);
    rgSen_Ter->setItemIndex(indice(q.sensorTermico));
    eSen_Ter_Cod->setText(q.sensorTermicoCodigo);
    rgSen_Niv->setItemIndex(indice(q.sensorNivel));
    eSen_Niv_Cod->setText(q.sensorNivelCodigo);
    // The key words offered; what the line stored stays even when it is not one of them.
    mostraLista(cbOutro1, q.outrosOferecidos, q.outros[0].descricao);
    mostraLista(cbOutro2, q.outrosOferecidos, q.outros[1].descricao);
    eCod_Outro1->setText(q.outros[0].codigo);
    eCod_Outro2->setText(q.outros[1].codigo);
    rgPintura->setItemIndex(q.pintura == Pintura::Especial ? 1 : 0);
    RadioGroup1->setItemIndex(q.supervisao ? 0 : 1);
    rgTestes->setItemIndex(q.testes ? 0 : 1);
    rgDesenhos->setItemIndex(q.desenhos ? 0 : 1);

    const sub::Habilitacao h = sub::habilitacao(e);
    habilita({eChavep_Mar, eChavep_Pot, eChavep_Amp, eChavep_Vol, eChavep_Cod}, h.chavePartida);
    for (QWidget* w : std::as_const(rotulosChavep))
        w->setEnabled(h.chavePartida);
    habilita({eChaveb_Mar, eChaveb_Amp, eChaveb_Vol, eChaveb_Tem, eChaveb_Cod}, h.chaveBoia);
    for (QWidget* w : std::as_const(rotulosChaveb))
        w->setEnabled(h.chaveBoia);
    // The three sensors have only a code field each, so one loop switches the field and its
    // captions together.
    const std::tuple<QLineEdit*, QList<QWidget*>*, bool> sensores[] = {
        {eSen_Umi_Cod, &rotulosUmi, h.sensorUmidade}, {eSen_Ter_Cod, &rotulosTer, h.sensorTermico}, {eSen_Niv_Cod, &rotulosNiv, h.sensorNivel}};
    for (const auto& [campo, rotulos, sim] : sensores) {
        campo->setEnabled(sim);
        for (QWidget* w : std::as_const(*rotulos))
            w->setEnabled(sim);
    }

    // The locks depend on the proposal number. Before a line is loaded its key has none, and the
    // number in the session stands in for it.
    const sub::Travas t = sub::travas(e.linha.chave.numero.isEmpty() ? sessao().Num_Proposta_Atual : e.linha.chave.numero);
    rgTestes->setEnabled(!t.testesDesenhos);
    rgDesenhos->setEnabled(!t.testesDesenhos);
    // Needs both conditions: the rules must allow the programme for this state, and the proposal
    // must not lock tests and drawings. The lock alone also hides the button.
    btnPcq->setEnabled(h.pcq && !t.testesDesenhos);
    btnPcq->setVisible(!t.testesDesenhos);
    btnDesenhos->setVisible(!t.testesDesenhos);
    for (QPushButton* b : {BitBtn4, BitBtn6, BitBtn2})
        b->setVisible(!t.ocultaPrecoExcluirSair);
    const QString salvar = t.ocultaPrecoExcluirSair ? QStringLiteral("Finalizar") : QStringLiteral("&Gravar e Voltar");
    // The untranslated caption is kept in a property and compared there, as the text on the button
    // may be in another language. The caption is thus set again only when the mode changes, not on
    // each redraw.
    if (btnGravar->property("vortiga_pt").toString() != salvar) {
        btnGravar->setProperty("vortiga_pt", salvar);
        btnGravar->setText(ui::tr_(salvar));
    }
}

void TfAcesSubm2::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    // The two flags live in the first page's state, so the helper gets them from there together
    // with the means to read this page and to show it again.
    aplicaCompanheiro(tipo, com, p1->estado().p2.testes, p1->estado().p2.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesSubm2::ativada()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    // Both pages are read before the core adjusts the state. In the reverse order the reading
    // would put the old control values back over its changes.
    leTela();
    p1->leTela();
    sub::ativaPagina2(p1->estado());
    // The header is a copy of what the first page displays, so it has to be taken again at each
    // activation.
    eNum_Proposta->setText(p1->numero());
    eVersao_Proposta->setText(p1->versao());
    eLinha_Proposta->setText(p1->linha());
    tela::copiaRotulos({lblCli, lblTag, lblQtd, lblMod, lblTam}, {p1->lblCli, p1->lblTag, p1->lblQtd, p1->lblMod, p1->lblTam});
    mostraTela();
    ui::Traduz_Form(this);
}

void TfAcesSubm2::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    ativada();
    rgChavep->setFocus();
}

// Returns to the first page with the focus on the proposal list or on the line list. Without a
// first page both arguments of voltaPara() are null.
void TfAcesSubm2::volta(bool focoNoNumero)
{
    TfAcesSubm1* p1 = pagina1();
    voltaPara(p1, p1 ? (focoNoNumero ? p1->DBLookupComboBox1 : p1->DBLookupComboBox2) : nullptr);
}

void TfAcesSubm2::BitBtn1Click()
{
    // Going back keeps the choices in the shared state, so they are still there when the page is
    // opened again. The warning reminds the user that they are not in the database.
    leTela();
    ui::avisa(this, Mensagem("Os dados não estam Gravados."));
    volta(false);
}

void TfAcesSubm2::BitBtn3Click()
{
    // Unlike going back, cancelling throws away the choices of both pages, so no warning about
    // unsaved data is needed.
    if (TfAcesSubm1* p1 = pagina1())
        p1->zeraCampos();
    volta(false);
}

void TfAcesSubm2::BitBtn2Click()
{
    close();
}

void TfAcesSubm2::btnPcqClick()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1 || !conjunto_ || !conjunto_->fPCQAX)
        return;
    // The session must describe the loaded line before the tests are opened. Unsaved choices go to
    // the session only as far as they are already in the state, since leTela() is not called here.
    sub::gravaNaSessao(p1->estado());
    mostraTestes();
}

void TfAcesSubm2::btnDesenhosClick()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1 || !conjunto_ || !conjunto_->fDesenhosa)
        return;
    sub::gravaNaSessao(p1->estado());
    mostraDesenhos();
}

void TfAcesSubm2::btnGravarClick(QObject* botao)
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    // Reads both pages first, because either may hold text typed since the last rule ran.
    p1->leTela();
    leTela();
    // A copy, so the key is still available for the steps after the save even when the first
    // page's state is reset.
    const sub::Estado estado = p1->estado();
    const QString numero = estado.linha.chave.numero;
    const QString versao = estado.linha.chave.versao;
    sub::Gravacao g;
    try {
        // What the set read of the line, as its last action left it.
        sub::Estado lendo = estado;
        lendo.lido = lidoDoConjunto();
        g = sub::grava(db::database(), propostas::autorDaSessao(), lendo);
        // Replaces what was read before with what this save left, so that a further save or delete
        // in the set starts from the current data.
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; the pages keep their choices
        return;
    }
    avisaGravacao(this, g);

    // In designer mode the work ends here: the whole set is released, and the method returns at
    // once without using the pages again.
    if (g.projetista || modoProjetista(numero)) {
        if (conjunto_)
            conjunto_->liberaTodos();
        return;
    }
    // On the way to the prices the pages are not reset; the key from the copy tells which line to
    // price.
    if (botao == BitBtn4) {
        passaAosPrecos(estado.linha.chave);
        return;
    }
    // A plain save clears both pages and puts the focus on the line list, ready for another line
    // of the same version.
    p1->zeraCampos();
    volta(false);
}

void TfAcesSubm2::BitBtn6Click()
{
    TfAcesSubm1* p1 = pagina1();
    if (!p1)
        return;
    // Without a loaded line there is no key to delete by, so this is settled before the user is
    // asked to confirm.
    if (!p1->linhaCarregada()) {
        ui::informa(this, Mensagem("DataSheet da Proposta Inexistente!"));
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    try {
        const TrocasDaLinha trocas = sub::exclui(db::database(), propostas::autorDaSessao(), p1->estado().linha.chave, lidoDaPagina(lidoDoConjunto()));
        guardaLido(trocas.lido);
        avisaTrocas(this, trocas);
    } catch (const db::DbError& e) {
        // After a failed delete the pages keep their contents and the user stays here, able to try
        // again.
        ui::erro(this, e);
        return;
    }
    p1->zeraCampos();
    // These are copies made by ativada(). The reset of the first page redraws this page's fields
    // but not its header, so they are emptied separately.
    for (QLineEdit* e : {eVersao_Proposta, eLinha_Proposta})
        e->clear();
    for (QLabel* l : {lblQtd, lblCli, lblTag})
        ui::defineValor(l, QString());
    // The line is gone, so the focus goes to the proposal list and not to the line list as after a
    // save.
    volta(true);
}

} // namespace vortiga::escopo
