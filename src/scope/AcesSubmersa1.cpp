/*
 * Lets the user pick a proposal, a version and a line, in that order, and then edit, save or
 * delete the accessories of that line. The entries live in estado_: leTela copies the widgets into
 * it, the submersa functions compute, load and store it, and mostraTela writes it back to the
 * widgets. A handler that changes the state must therefore read the screen first and show it last,
 * or typed values are lost. preenchendo_ is set while the widgets are being filled, so that their
 * signals are not taken for the user's choices. Failed database calls are caught in the handlers
 * and reported there.
 */
#include "scope/AcesSubmersa1.h"

#include "db/Connection.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

using tela::habilita;
using tela::mostraLista;

namespace {

// Index of a supply choice: "Incluso" 0, "Não incluso" 1.
int indice(bool incluso) { return incluso ? 0 : 1; }
// Index of a "Com"/"Sem" choice.
int indiceCom(bool com) { return com ? 0 : 1; }

} // namespace

// The order matters: the state must exist before mostraTela reads it, and the widgets before liga
// connects them and mostraTela fills them. The number fields are declared from a blank state, so
// the declaration does not depend on any loaded line.
TfAcesSubmersa1::TfAcesSubmersa1(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesSubmersa1", QStringLiteral("Seleção de Acessórios para Bombas Submersas"))
{
    estado_ = submersa::estadoInicial();
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(submersa::numeros(submersa::EstadoSubmersa{}));
}

// Judges by the session's current proposal, whereas the save and the button rule in liga judge by
// the number held in estado_.
bool TfAcesSubmersa1::modoProjeto() const
{
    return modoProjetista(sessao().Num_Proposta_Atual);
}

void TfAcesSubmersa1::liga()
{
    // `activated` comes only from a choice by the user, not from setCurrentIndex. Code that
    // selects an entry itself must call the matching escolhe method too, as abre and
    // escolheProposta do.
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { escolheProposta(ui::valorDaLista(DBLookupComboBox1)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(ui::valorDaLista(eVersao_Proposta)); });
    connect(DBLOOKUPCOMBOBOX2, &QComboBox::activated, this, [this](int i) {
        // The line number is the item's data; the visible text also carries the family and is not
        // parsed.
        const QVariant linha = DBLOOKUPCOMBOBOX2->itemData(i);
        if (linha.isValid())
            escolheLinha(linha.toInt());
    });

    const std::pair<QComboBox*, submersa::Mudanca> listas[] = {
        {cbPotencia_Nominal, submersa::Mudanca::Potencia}, {cbMetodo_Partida, submersa::Mudanca::Partida}, {cbTensao, submersa::Mudanca::Tensao}};
    // `m` is copied into the lambda because the loop variable is gone when the signal arrives.
    for (const auto& [c, m] : listas)
        connect(c, &QComboBox::activated, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });
    const std::pair<ui::RadioGroup*, submersa::Mudanca> grupos[] = {
        {rgBra_For, submersa::Mudanca::Abracadeiras}, {rgPre_For, submersa::Mudanca::Presilhas}, {rgCab_For, submersa::Mudanca::Cabo},
        {rgEme_For, submersa::Mudanca::Emenda},       {rgRel_For, submersa::Mudanca::Rele},      {rgEle_For, submersa::Mudanca::Eletrodos},
        {rgFio_For, submersa::Mudanca::Fio}};
    // mostraTela sets these groups by code, which can raise itemIndexChanged as a user's click
    // does. Without the check, filling the page would run mudou, and with it another read and
    // redraw, from inside the redraw.
    for (const auto& [g, m] : grupos)
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });

    // Tests and drawings: "Com" enables the button; "Sem" asks before deleting what the line has.
    const auto linha = [this]() -> std::optional<ChaveLinha> {
        // The key is looked up when it is asked for, not when the page is wired, so it follows the
        // line loaded at that moment; with no line loaded there is no key to ask about or delete
        // under.
        if (!estado_.linhaCarregada)
            return std::nullopt;
        return estado_.linha.chave;
    };
    EscolhaSem opcoes;
    opcoes.le = [this] { leTela(); };
    opcoes.botaoPermitido = [this] { return !modoProjetista(estado_.linha.chave.numero); };
    ligaEscolhaSem(rgTestes, btnPcq, linha, &temTestes, &apagaTestes, opcoes);
    ligaEscolhaSem(rgDesenhos, btnDesenhos, linha, &temDesenhos, &apagaDesenhos, opcoes);

    connect(btnPcq, &QPushButton::clicked, this, &TfAcesSubmersa1::btnPcqClick);
    connect(btnDesenhos, &QPushButton::clicked, this, &TfAcesSubmersa1::btnDesenhosClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesSubmersa1::BitBtn3Click);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesSubmersa1::btnSairClick);
    // Both save buttons share one handler, which tells them apart by the pointer passed here.
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(btnGravar); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { btnGravarClick(BitBtn1); });
    connect(BitBtn6, &QPushButton::clicked, this, &TfAcesSubmersa1::BitBtn6Click);
    ligaAjuda(BitBtn2);
}

// Fills the proposal list and then takes the same steps as a user would: proposal, version, line.
// An empty `numero`, or one that is not in the list, leaves the page with nothing chosen, and a
// `linha` of 0 or less stops before the line.
void TfAcesSubmersa1::abre(const QString& numero, const QString& versao, bool restringe, int linha)
{
    // What the page reads as it opens on the proposal, in one round trip, kept while it opens.
    const db::Passo passo(db::database());
    QStringList numeros;
    // A failed read and a proposal list with no entries both leave `numeros` empty; this flag
    // keeps them apart for the reason shown to the user.
    bool lida = true;
    try {
        preleAbertura(numero, versao, QStringLiteral("S"), linha);
        numeros = submersa::listaPropostas(db::database(), propostas::autorDaSessao(), restringe ? numero : QString());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    tela::recarrega(DBLookupComboBox1, numeros);
    // An empty list says why.
    tela::mostraMotivoPropostas(DBLookupComboBox1, numeros, lida, restringe ? numero : QString());
    tela::recarrega(eVersao_Proposta, {});
    tela::recarrega(DBLOOKUPCOMBOBOX2, {});
    preferePropostas(numero, versao);
    zeraCampos();
    limpaCabecalhoDaLinha();
    if (!numero.isEmpty() && numeros.contains(numero)) {
        tela::escolhe(DBLookupComboBox1, numero);
        escolheProposta(numero);
        // findData gives -1 when the version opened does not have the line, the same value used
        // when no line was asked for, so one test covers both.
        const int i = linha > 0 ? DBLOOKUPCOMBOBOX2->findData(linha) : -1;
        if (i >= 0) {
            DBLOOKUPCOMBOBOX2->setCurrentIndex(i);
            escolheLinha(linha);
        }
    }
}

// mostraTela does not write these four fields, so clearing the state alone would leave the
// previous line's tag, quantity, client and power on screen.
void TfAcesSubmersa1::limpaCabecalhoDaLinha()
{
    for (QLineEdit* e : {eQtd_Bombas, eNome_Fantasia, eTag, ePotencia_final_curva})
        e->clear();
}

// Everything of the previous proposal is cleared before the new versions are listed, so a proposal
// without versions ends as an empty page. Otherwise the first version is opened at once and the
// focus waits on the line list.
void TfAcesSubmersa1::escolheProposta(const QString& numero)
{
    zeraCampos();
    limpaCabecalhoDaLinha();
    // The version saved last comes first for its proposal; any other proposal opens on its highest.
    const QStringList versoes = listaVersoes(eVersao_Proposta, numero);
    tela::recarrega(DBLOOKUPCOMBOBOX2, {});
    if (versoes.isEmpty())
        return;
    tela::escolhe(eVersao_Proposta, versoes.first());
    escolheVersao(versoes.first());
    DBLOOKUPCOMBOBOX2->setFocus();
}

// Drops the loaded line and keeps only number and version in its key, then offers the lines of
// that version. The line list is emptied before the database is read, so after a failure no line
// of the earlier version can be picked.
void TfAcesSubmersa1::escolheVersao(const QString& versao)
{
    zeraCampos();
    limpaCabecalhoDaLinha();
    // The proposal of the header, whose designer mode the page shows before a line is chosen.
    estado_.linha = {};
    estado_.linha.chave.numero = numero();
    estado_.linha.chave.versao = versao;
    mostraTela();
    tela::recarrega(DBLOOKUPCOMBOBOX2, {});
    try {
        const submersa::CabecalhoSubmersa c = submersa::cabecalho(db::database(), propostas::autorDaSessao(), numero(), versao);
        guardaUnidadePotencia(numero(), versao, c.unidadePotencia);
        eNome_Fantasia->setText(c.cliente);
        sessao().Moeda_Proposta = c.moeda;
        // Adding the first item to an empty combo makes it current. Signals are blocked during the
        // fill and the index then goes back to -1, so no line counts as chosen until the user
        // picks one.
        const QSignalBlocker b(DBLOOKUPCOMBOBOX2);
        for (const submersa::ItemLinha& l : c.linhas)
            DBLOOKUPCOMBOBOX2->addItem(QStringLiteral("%1 - %2").arg(l.linha).arg(l.familia), l.linha);
        DBLOOKUPCOMBOBOX2->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// Loads into a local result, and estado_ is replaced only when the line was really loaded. A
// database error or a refused line clears the entries instead, so the page never mixes two lines.
void TfAcesSubmersa1::escolheLinha(int linha)
{
    submersa::Carga carga;
    try {
        carga = submersa::carregaLinha(db::database(), propostas::autorDaSessao(), numero(), versao(), linha);
        guardaLido(carga.estado.lido);
    } catch (const db::DbError& e) {
        zeraCampos();
        ui::erro(this, e);
        return;
    }
    if (carga.resultado != submersa::ResultadoCarga::Carregada) {
        // Nothing of the refused line is loaded; the page waits for another.
        const QString n = numero(), v = versao();
        zeraCampos();
        // A line that belongs to a package is handed to the package's page with its full key; any
        // other refusal is explained by the text the load returned.
        if (carga.resultado == submersa::ResultadoCarga::Pacote)
            passaAoPacote(n, v, linha);
        else
            ui::informa(this, carga.aviso);
        return;
    }
    // The references below point into estado_, so the replacement has to come first.
    estado_ = carga.estado;
    const submersa::LinhaSubmersa& l = estado_.linha;
    eTag->setText(l.tag);
    eQtd_Bombas->setText(l.qtdBombas);
    eNome_Fantasia->setText(l.cliente);
    ePotencia_final_curva->setText(estado_.potenciaFinalCurva);
    // The session's current line, where the tests programme and the drawings list find it.
    submersa::gravaNaSessao(l);
    mostraTela();
}

// Reads the screen before clearing, so that whatever submersa::zeraCampos leaves alone keeps its
// value on screen instead of falling back to an older one.
void TfAcesSubmersa1::zeraCampos()
{
    leTela();
    submersa::zeraCampos(estado_);
    mostraTela();
}

// This is what the list shows now; the loaded line's own number is in estado_.linha.chave, and the
// save and the delete use that one.
QString TfAcesSubmersa1::numero() const
{
    return ui::valorDaLista(DBLookupComboBox1);
}

QString TfAcesSubmersa1::versao() const
{
    return ui::valorDaLista(eVersao_Proposta);
}

// Takes in only what the user can enter. Motor data, rotation, frequency, offered lists and the
// line's key have no counterpart here and keep their values in estado_. The groups are assigned by
// position, so the order in the braces must match the members: quantity before diameter for
// abracadeiras, for instance.
void TfAcesSubmersa1::leTela()
{
    submersa::EstadoSubmersa& e = estado_;
    e.potencia = ui::valorDaLista(cbPotencia_Nominal);
    e.partida = submersa::partidaDe(ui::valorDaLista(cbMetodo_Partida));
    e.tensao = ui::valorDaLista(cbTensao);
    // Index 0 counts as included and any other index as not included, the reverse of `indice`:
    // true is shown as 0 and read back as true.
    auto incluso = [](const ui::RadioGroup* g) { return g->itemIndex() == 0; };
    e.abracadeiras = {incluso(rgBra_For), eBra_Qtd->text(), eBra_Dia->text()};
    e.presilhas = {incluso(rgPre_For), ePre_Qtd->text()};
    e.cabo = {incluso(rgCab_For), eCab_Qtd->text(), eCab_Bit->text(), eCab_Compr->text()};
    // The type of the splice is read with valorDoCampo because mostraTela writes it with
    // mostraValor; the two must stay paired.
    e.emenda = {incluso(rgEme_For), eEme_Qtd->text(), ui::valorDoCampo(eEme_Tip)};
    e.rele = {incluso(rgRel_For), eRel_Qtd->text(), eRel_Vol->text(), eRel_Fre->text()};
    e.eletrodos = {incluso(rgEle_For), eEle_Qtd->text()};
    e.fio = {incluso(rgFio_For), eFio_Qtd->text(), eFio_Bit->text()};
    e.supervisao = rgSupMont->itemIndex() == 0;
    e.testes = rgTestes->itemIndex() == 0;
    e.desenhos = rgDesenhos->itemIndex() == 0;
    e.outros[0] = {ui::valorDaLista(cbOutro1), eCod_Outro1->text()};
    e.outros[1] = {ui::valorDaLista(cbOutro2), eCod_Outro2->text()};
}

void TfAcesSubmersa1::mostraTela()
{
    // The guard puts back the earlier value rather than a plain false, so a nested call does not
    // lift the protection of the outer one.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const submersa::EstadoSubmersa& e = estado_;
    eRotacao_Nominal->setText(e.rotacao);
    eFrequencia->setText(e.frequencia);
    ePotencia_Absorvida_Nominal->setText(e.potenciaAbsorvida);
    mostraUnidadePotencia(lblUnPotencia_Absorvida_Nominal, numero(), versao());
    mostraUnidadePotencia(lblUnPotencia_final_curva, numero(), versao());
    mostraLista(cbPotencia_Nominal, e.potencias, e.potencia);
    // With no powers on offer the list reads "Nenhuma" together with the reason; with some on
    // offer it reads "Escolha".
    tela::mostraMotivo(cbPotencia_Nominal, ui::traduzida(submersa::motivoSemPotencias(e)),
                       ui::tr_(e.potencias.isEmpty() ? QStringLiteral("Nenhuma") : QStringLiteral("Escolha")));
    tela::escolheGuardado(cbMetodo_Partida, submersa::textoPartida(e));
    mostraLista(cbTensao, e.tensoes, e.tensao);
    eMotor_Modelo->setText(e.motor.modelo);
    eMotor_Tamanho->setText(e.motor.tamanho);
    eQuant_Cabos->setText(e.motor.quantCabos);
    eBitola_Cabos->setText(e.motor.bitolaCabos);
    eCompr_Cabos->setText(e.motor.comprCabos);

    rgBra_For->setItemIndex(indice(e.abracadeiras.incluso));
    eBra_Qtd->setText(e.abracadeiras.quantidade);
    eBra_Dia->setText(e.abracadeiras.diametro);
    rgPre_For->setItemIndex(indice(e.presilhas.incluso));
    ePre_Qtd->setText(e.presilhas.quantidade);
    rgCab_For->setItemIndex(indice(e.cabo.incluso));
    eCab_Qtd->setText(e.cabo.quantidade);
    eCab_Bit->setText(e.cabo.bitola);
    eCab_Compr->setText(e.cabo.comprimento);
    rgEme_For->setItemIndex(indice(e.emenda.incluso));
    eEme_Qtd->setText(e.emenda.quantidade);
    ui::mostraValor(eEme_Tip, e.emenda.tipo);
    rgRel_For->setItemIndex(indice(e.rele.incluso));
    eRel_Qtd->setText(e.rele.quantidade);
    eRel_Vol->setText(e.rele.voltagem);
    eRel_Fre->setText(e.rele.frequencia);
    rgEle_For->setItemIndex(indice(e.eletrodos.incluso));
    eEle_Qtd->setText(e.eletrodos.quantidade);
    rgFio_For->setItemIndex(indice(e.fio.incluso));
    eFio_Qtd->setText(e.fio.quantidade);
    eFio_Bit->setText(e.fio.bitola);
    rgSupMont->setItemIndex(indiceCom(e.supervisao));
    rgTestes->setItemIndex(indiceCom(e.testes));
    rgDesenhos->setItemIndex(indiceCom(e.desenhos));
    mostraLista(cbOutro1, e.outrosOferecidos, e.outros[0].descricao);
    mostraLista(cbOutro2, e.outrosOferecidos, e.outros[1].descricao);
    eCod_Outro1->setText(e.outros[0].codigo);
    eCod_Outro2->setText(e.outros[1].codigo);

    // What is enabled or visible is worked out afresh from the state at each redraw, so it need
    // not be kept up to date elsewhere. Disabling a group's fields leaves their text in place, and
    // leTela still reads it.
    const submersa::Habilitacao h = submersa::habilitacao(e);
    const std::pair<const Grupo*, bool> grupos[] = {{&gBra, h.abracadeiras}, {&gPre, h.presilhas}, {&gCab, h.cabo},
                                                    {&gEme, h.emenda},       {&gRel, h.rele},      {&gEle, h.eletrodos},
                                                    {&gFio, h.fio}};
    for (const auto& [g, sim] : grupos)
        for (QWidget* w : g->campos)
            w->setEnabled(sim);
    rgTestes->setEnabled(h.testesDesenhos);
    rgDesenhos->setEnabled(h.testesDesenhos);
    btnPcq->setEnabled(h.pcq);
    btnDesenhos->setEnabled(h.botaoDesenhos);
    btnPcq->setVisible(!h.ocultaPcqDesenhos);
    btnDesenhos->setVisible(!h.ocultaPcqDesenhos);
    // "&Sair" stays in designer mode too: the page is its set's only one, and its way out.
    for (QPushButton* b : {BitBtn1, BitBtn6})
        b->setVisible(!h.ocultaPrecoExcluir);
    btnGravar->setEnabled(h.gravar);
    BitBtn6->setEnabled(h.gravar);
    BitBtn1->setEnabled(h.definirPrecos);
    const QString salvar = h.ocultaPrecoExcluir ? QStringLiteral("Finalizar") : QStringLiteral("&Gravar e Voltar");
    // The Portuguese text is kept in a property because the visible caption may be translated and
    // cannot be compared with it. The caption is rewritten only when the mode has changed.
    if (btnGravar->property("vortiga_pt").toString() != salvar) {
        btnGravar->setProperty("vortiga_pt", salvar);
        btnGravar->setText(ui::tr_(salvar));
    }
}

// Takes the typed values in before the change is applied, since the redraw at the end overwrites
// the widgets. The redraw also runs after a database error, so that screen and state agree.
void TfAcesSubmersa1::mudou(submersa::Mudanca m)
{
    leTela();
    try {
        submersa::aplica(db::database(), estado_, m);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    mostraTela();
}

// Clears the entries and the chosen line without touching the database; proposal and version stay
// selected.
void TfAcesSubmersa1::BitBtn3Click()
{
    zeraCampos();
    tela::escolhe(DBLOOKUPCOMBOBOX2, QString());
}

void TfAcesSubmersa1::btnSairClick()
{
    close();
}

void TfAcesSubmersa1::btnPcqClick()
{
    if (!conjunto_ || !conjunto_->fPCQAX)
        return;
    // The tests programme works on the session's current line, so that is set again from this
    // page's line before it is shown.
    if (estado_.linhaCarregada)
        submersa::gravaNaSessao(estado_.linha);
    mostraTestes();
}

void TfAcesSubmersa1::btnDesenhosClick()
{
    if (!conjunto_ || !conjunto_->fDesenhosa)
        return;
    // The same hand-over as for the tests: the drawings list finds its line in the session.
    if (estado_.linhaCarregada)
        submersa::gravaNaSessao(estado_.linha);
    mostraDesenhos();
}

// Saves the loaded line and then goes one of three ways: release the set in designer mode, pass to
// the prices when the button is BitBtn1, or clear the page for the next line. A null or any other
// button takes the last way.
void TfAcesSubmersa1::btnGravarClick(QObject* botao)
{
    // The save belongs to a line: what is still to be chosen is said first.
    if (!ui::exigeLinha(this, estado_.linhaCarregada, DBLookupComboBox1, eVersao_Proposta, DBLOOKUPCOMBOBOX2))
        return;
    leTela();
    // These locals hide the methods of the same name, so the test below uses the number of the
    // saved line and not what the list shows.
    const QString numero = estado_.linha.chave.numero;
    const QString versao = estado_.linha.chave.versao;
    Gravacao g;
    try {
        // What the set read of the line, as its last action left it.
        estado_.lido = lidoDoConjunto();
        g = submersa::grava(db::database(), propostas::autorDaSessao(), estado_);
        // The save changes what counts as read, so the new reading replaces the old one for the
        // next save or delete.
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; the page keeps its choices
        return;
    }
    avisaGravacao(this, g);

    if (g.projetista || modoProjetista(numero)) {
        // The designer's road ends here.
        if (QPointer<ConjuntoEscopo> conjunto = conjunto_)
            conjunto->liberaTodos();
        return;
    }
    if (botao == BitBtn1) {
        passaAosPrecos(estado_.linha.chave);
        return;
    }
    // Ready for the next line of the proposal.
    zeraCampos();
    // Proposal and version stay chosen, so the next line takes a single choice.
    tela::escolhe(DBLOOKUPCOMBOBOX2, QString());
    DBLookupComboBox1->setFocus();
}

void TfAcesSubmersa1::BitBtn6Click()
{
    if (!ui::exigeLinha(this, estado_.linhaCarregada, DBLookupComboBox1, eVersao_Proposta, DBLOOKUPCOMBOBOX2))
        return;
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    try {
        // The key is that of the loaded line, not of the lists.
        const TrocasDaLinha trocas = submersa::exclui(db::database(), propostas::autorDaSessao(), estado_.linha.chave, lidoDaPagina(lidoDoConjunto()));
        guardaLido(trocas.lido);
        avisaTrocas(this, trocas);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The version is deselected and the line list emptied, so the deleted line is no longer on
    // offer; choosing a version again reads its lines anew.
    zeraCampos();
    limpaCabecalhoDaLinha();
    tela::escolhe(eVersao_Proposta, QString());
    tela::recarrega(DBLOOKUPCOMBOBOX2, {});
    DBLookupComboBox1->setFocus();
}

// The state is shown before the translation runs, so that texts written by mostraTela are in place
// when the form is translated.
void TfAcesSubmersa1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    mostraTela();
    ui::Traduz_Form(this);
}

// The two flags go in by reference and are changed in estado_ directly. The read and the redraw go
// along as callbacks because a redraw without a read before it would drop what was typed and not
// yet saved.
void TfAcesSubmersa1::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    aplicaCompanheiro(tipo, com, estado_.testes, estado_.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesSubmersa1::ativada()
{
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
