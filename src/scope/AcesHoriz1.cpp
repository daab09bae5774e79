/*
 * Runs the first horizontal page: a proposal leads to its versions, a version to its lines, and a
 * loaded line replaces estado_, the state both pages display. When a wired control changes, mudou
 * reads both pages into that state, applies the rule and shows both again. While the page writes
 * its own controls preenchendo_ is set, so those handlers do nothing. The flag linhaCarregada_ and
 * its copy inside estado_ change together and decide whether the second page may open.
 */
#include "scope/AcesHoriz1.h"

#include "db/Connection.h"
#include "scope/AcesHoriz2.h"
#include "scope/Cabecalho.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

using tela::habilita;
using tela::mostraLista;

namespace {

QString texto(const QComboBox* c)
{
    return ui::valorDaLista(c);
}

// The index of a choice in its radio group, and back.
int indice(FornecMotor f) { return static_cast<int>(f); }
int indice(FornecLuva f) { return static_cast<int>(f); }
int indice(TipoBase b) { return static_cast<int>(b); }
int indice(Pintura p) { return static_cast<int>(p); }
// The radio group has no button for Nenhum, so indexes sit one below the enum: value 1 is button
// 0, value 4 is button 3, and Nenhum gives -1, no button. acionadorDe reverses this and turns an
// index outside 0 to 3 into Nenhum.
int indice(TipoAcionador t) { return t == TipoAcionador::Nenhum ? -1 : static_cast<int>(t) - 1; }
TipoAcionador acionadorDe(int i) { return i < 0 || i > 3 ? TipoAcionador::Nenhum : static_cast<TipoAcionador>(i + 1); }

} // namespace

TfAcesHoriz1::TfAcesHoriz1(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesHoriz1", QStringLiteral("Acessórios Bombas Horizontais - 1"))
{
    // The order matters: liga and mostraTela use the control pointers that montaTela fills, and
    // mostraTela displays the state set here.
    estado_ = estadoInicial();
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(numeros(EstadoEscopo{}));
}

// Gives null when there is no set or its second page is missing or of another class, so callers
// test the result before using it.
TfAcesHoriz2* TfAcesHoriz1::pagina2() const
{
    return conjunto_ ? qobject_cast<TfAcesHoriz2*>(conjunto_->pagina2.data()) : nullptr;
}

void TfAcesHoriz1::liga()
{
    // QComboBox::activated comes only from a choice by the user, not from a selection made in
    // code. That is why abre calls escolheProposta and escolheLinha itself after selecting an
    // entry.
    connect(cbNum_Proposta, &QComboBox::activated, this, [this] { escolheProposta(texto(cbNum_Proposta)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(texto(eVersao_Proposta)); });
    connect(cbLinha_Proposta, &QComboBox::activated, this, [this] { escolheLinha(texto(cbLinha_Proposta)); });

    const std::pair<ui::RadioGroup*, Mudanca> grupos[] = {
        {rgFornecMotor, Mudanca::FornecMotor}, {rgTipoAcionador, Mudanca::TipoAcionador},
        {RadioGroup1, Mudanca::FornecLuva},    {RadioGroup2, Mudanca::Espacador},
        {RadioGroup3, Mudanca::Protetor},      {rgBase, Mudanca::Base},
        {rgPintura, Mudanca::Pintura}};
    // Each handler keeps its own copy of m, since the loop variable is gone by the time the signal
    // arrives. Controls in neither table, such as ComboBox2 or Edit16, trigger no rule; their
    // contents enter the state at the next leTela.
    for (const auto& [g, m] : grupos)
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });
    const std::pair<QComboBox*, Mudanca> listas[] = {
        {cbMotor_Fabricante, Mudanca::FabricanteMotor}, {cbMotor_Potencia, Mudanca::Potencia},
        {cbMotor_Protecao, Mudanca::Protecao},          {cbCarcaca, Mudanca::Carcaca},
        {cbMotor_Voltagem, Mudanca::Voltagem},          {cbIsolacao, Mudanca::Isolacao},
        {cbForma_Construtiva, Mudanca::Forma},          {cbLuv_Fabr, Mudanca::LuvaFabricante},
        {ComboBox1, Mudanca::LuvaModelo}};
    for (const auto& [c, m] : listas)
        connect(c, &QComboBox::activated, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { // typed: taken when the field is left
        if (!preenchendo_)
            mudou(Mudanca::TamanhoEspacador);
    });

    connect(BitBtn2, &QPushButton::clicked, this, &TfAcesHoriz1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesHoriz1::BitBtn3Click);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesHoriz1::btnSairClick);
    ligaAjuda(btnAjuda);
}

void TfAcesHoriz1::abre(const QString& numero, const QString& versao, int linha)
{
    // What the page reads as it opens on the proposal, in one round trip, kept while it opens.
    const db::Passo passo(db::database());
    limpaCabecalho();
    QStringList numeros;
    // Tells a failed read from a user with no proposals, since both leave the list empty.
    bool lida = true;
    try {
        preleAbertura(numero, versao, QStringLiteral("H"), linha);
        numeros = listaPropostas(db::database(), propostas::autorDaSessao());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    // Sorted as text, so "100" comes before "99".
    numeros.sort();
    tela::recarrega(cbNum_Proposta, numeros);
    // An empty list says why.
    tela::mostraMotivoPropostas(cbNum_Proposta, numeros, lida);
    tela::recarrega(eVersao_Proposta, {});
    tela::recarrega(cbLinha_Proposta, {});
    preferePropostas(numero, versao);
    // A number not in the list, or a failed read, leaves the page open with no proposal chosen.
    // The number is selected in the box before escolheProposta runs, because the later steps read
    // it back through numero().
    if (!numero.isEmpty() && numeros.contains(numero)) {
        tela::escolhe(cbNum_Proposta, numero);
        escolheProposta(numero);
        const QString item = QString::number(linha);
        // By now escolheProposta has filled the line box for the version it picked. A line of 0,
        // or one that version does not have, is skipped and the user chooses.
        if (linha > 0 && cbLinha_Proposta->findText(item) >= 0) {
            tela::escolhe(cbLinha_Proposta, item);
            escolheLinha(item);
        }
    }
}

void TfAcesHoriz1::limpaCabecalho()
{
    for (QLabel* l : {lblCli, lblTag, lblQtd, lblMod, lblTam})
        ui::defineValor(l, QString());
}

void TfAcesHoriz1::escolheProposta(const QString& numero)
{
    Sessao& s = sessao();
    s.Num_Proposta_Atual = numero;
    // The fields are reset and the old line dropped before the new versions are listed, so a
    // proposal without versions shows no line of the previous one.
    zeraCampos();
    // The version saved last comes first for its proposal; any other proposal opens on its highest.
    const QStringList versoes = listaVersoes(eVersao_Proposta, numero);
    tela::recarrega(cbLinha_Proposta, {});
    if (versoes.isEmpty())
        return;
    tela::escolhe(eVersao_Proposta, versoes.first());
    escolheVersao(versoes.first());
}

void TfAcesHoriz1::escolheVersao(const QString& versao)
{
    Sessao& s = sessao();
    s.Versao_Proposta_Atual = versao;
    estado_.linha.chave.numero = numero();
    estado_.linha.chave.versao = versao;
    // The line is dropped and its list emptied before the query, so a failed read cannot leave
    // lines of another version on offer.
    linhaCarregada_ = false;
    estado_.linhaCarregada = false;
    tela::recarrega(cbLinha_Proposta, {});
    try {
        const CabecalhoProposta c = cabecalho(db::database(), propostas::autorDaSessao(), numero(), versao);
        guardaUnidadePotencia(numero(), versao, c.unidadePotencia);
        ui::defineValor(lblCli, c.cliente);
        s.Moeda_Proposta = c.moeda;
        QStringList linhas;
        // Written as plain decimals, the form in which abre looks a line up with findText.
        for (int l : c.linhas)
            linhas << QString::number(l);
        tela::recarrega(cbLinha_Proposta, linhas);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfAcesHoriz1::escolheLinha(const QString& linhaTexto)
{
    Sessao& s = sessao();
    bool ok = false;
    const int linha = linhaTexto.trimmed().toInt(&ok);
    // Text that is not a number changes nothing: the line loaded before stays loaded.
    if (!ok)
        return;
    s.Linha_Proposta_Atual = QString::number(linha);
    Carga carga;
    try {
        // Loaded into a local Carga, so estado_ keeps its fields until the outcome is known. On
        // failure only the loaded flags are cleared, which closes the way to the second page.
        carga = carregaLinha(db::database(), propostas::autorDaSessao(), numero(), versao(), linha);
        guardaLido(carga.estado.lido);
    } catch (const db::DbError& e) {
        linhaCarregada_ = false;
        estado_.linhaCarregada = false;
        ui::erro(this, e);
        return;
    }
    if (carga.resultado == ResultadoCarga::ForaDoVortiga) {
        linhaCarregada_ = false;
        estado_.linhaCarregada = false;
        ui::informa(this, carga.aviso);
        return;
    }
    if (carga.resultado == ResultadoCarga::Pacote) {
        // Its scope is the package page's: that page opens on it, this one waits for another line.
        descarregaLinha();
        passaAoPacote(numero(), versao(), linha);
        return;
    }

    // The line's header and the session's current line.
    const LinhaEscopo& l = carga.estado.linha;
    ui::defineValor(lblTag, l.tag);
    ui::defineValor(lblQtd, l.qtdBombas);
    ui::defineValor(lblMod, l.modelo);
    ui::defineValor(lblTam, l.tamanho);
    // The client read with the version stays on show when the line names none.
    if (!l.cliente.isEmpty())
        ui::defineValor(lblCli, l.cliente);
    // The currency is kept aside because gravaNaSessao writes the line into the session. If the
    // line has no currency, the one escolheVersao took from the proposal header is put back.
    const QString moeda = s.Moeda_Proposta;
    gravaNaSessao(l, s);
    if (l.moeda.isEmpty())
        s.Moeda_Proposta = moeda;

    // A line of another family still fills the header and the session, but only its linha part
    // enters estado_. The scope fields keep their values and the line does not count as loaded.
    if (carga.resultado == ResultadoCarga::OutraFamilia) {
        linhaCarregada_ = false;
        estado_.linhaCarregada = false;
        estado_.linha = l;
        ui::informa(this, carga.aviso);
        return;
    }
    estado_ = carga.estado;
    // Set after the copy above, which replaces the flag inside estado_ as well.
    linhaCarregada_ = estado_.linhaCarregada = true;
    mostraAmbas();
}

void TfAcesHoriz1::zeraCampos()
{
    // Both pages are read first, so the reset starts from what is on the screen and the second
    // page's entries are not lost when mostraAmbas rewrites its controls.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    leTela();
    if (TfAcesHoriz2* p2 = pagina2())
        p2->leTela();
    try {
        zeraPagina1(db::database(), estado_);
    } catch (const db::DbError& e) {
        // Without the database the reset falls back on the overload that needs none, so the page
        // is still cleared and the error is then shown.
        zeraPagina1(estado_);
        ui::erro(this, e);
    }
    // No line is chosen any more: "Próxima" and the deletes of the second page wait for one.
    descarregaLinha();
    mostraAmbas();
}

// Clears both flags together and empties the line box. The fields stay as they are; zeraCampos is
// the method that resets them.
void TfAcesHoriz1::descarregaLinha()
{
    linhaCarregada_ = estado_.linhaCarregada = false;
    tela::escolhe(cbLinha_Proposta, QString());
}

QString TfAcesHoriz1::numero() const
{
    return ui::valorDaLista(cbNum_Proposta);
}

QString TfAcesHoriz1::versao() const
{
    return ui::valorDaLista(eVersao_Proposta);
}

QString TfAcesHoriz1::linha() const
{
    return ui::valorDaLista(cbLinha_Proposta);
}

// Values that are only displayed, such as speed, poles and the motor and coupling weights, are not
// read back; the state keeps them from the load or the rules.
void TfAcesHoriz1::leTela()
{
    Pagina1& p = estado_.p1;
    // Clamping keeps the cast inside the enum: with no button chosen, index -1 becomes 0, the
    // first choice.
    p.fornecMotor = static_cast<FornecMotor>(std::clamp(rgFornecMotor->itemIndex(), 0, 3));
    p.tipoAcionador = acionadorDe(rgTipoAcionador->itemIndex());
    p.fabricante = texto(cbMotor_Fabricante);
    p.potencia = texto(cbMotor_Potencia);
    p.protecao = texto(cbMotor_Protecao);
    p.carcaca = texto(cbCarcaca);
    p.voltagem = texto(cbMotor_Voltagem);
    p.isolacao = texto(cbIsolacao);
    p.forma = texto(cbForma_Construtiva);
    p.motorModelo = eMotor_Modelo->text();
    p.classArea = eClass_Area->text();
    p.fornecLuva = static_cast<FornecLuva>(std::clamp(RadioGroup1->itemIndex(), 0, 2));
    // Button 0 is "Com", so any other index, including -1, reads as without a spacer. The
    // protector below works the same way.
    p.comEspacador = RadioGroup2->itemIndex() == 0;
    p.tamanhoEspacador = Edit3->text();
    p.comProtetor = RadioGroup3->itemIndex() == 0;
    p.materialProtetor = texto(ComboBox2);
    p.luvaFabricante = texto(cbLuv_Fabr);
    p.luvaModelo = texto(ComboBox1);
    p.base = static_cast<TipoBase>(std::clamp(rgBase->itemIndex(), 0, 3));
    p.baseDescricao = ui::valorDoCampo(Edit9);
    p.pesoBase = ePesoBase->text();
    p.pintura = rgPintura->itemIndex() == 1 ? Pintura::Especial : Pintura::Padrao;
    p.normaPintura = Edit16->text();
}

void TfAcesHoriz1::mostraTela()
{
    // Without this guard, the signals of controls filled here could call mudou while the page is
    // half written, and leTela would read a mix of old and new values back into the state.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const Pagina1& p = estado_.p1;
    rgFornecMotor->setItemIndex(indice(p.fornecMotor));
    rgTipoAcionador->setItemIndex(indice(p.tipoAcionador));
    eMotor_Rotacao->setText(p.rotacao);
    ePotencia_Consumida->setText(p.potenciaConsumida);
    mostraUnidadePotencia(lblUnPotencia_Consumida, numero(), versao());
    eMotor_Frequencia->setText(p.frequencia);
    mostraLista(cbMotor_Fabricante, p.fabricantes, p.fabricante);
    mostraLista(cbMotor_Potencia, p.potencias, p.potencia);
    // A motor left to choose says why: beside its power, and beside its maker when that is missing;
    // the narrow lists show a few words of it, whole, the whole reason in their tips. The power list
    // says that it lists no power, and why.
    const bool semFabricante = p.fabricante.trimmed().isEmpty();
    const QString motivo = ui::traduzida(motivoSemPotencias(estado_));
    const QString motivoPotencia =
        motivo.isEmpty() || !semFabricante ? motivo : ui::tr_(QStringLiteral("Sem potências: escolha primeiro o fabricante do motor"));
    // With no maker chosen, the power box asks for the maker and shows "Nenhuma", while the maker
    // box carries the original reason. With a maker and a list of powers, the reason stands beside
    // the power alone, with "Escolha".
    tela::mostraMotivo(cbMotor_Potencia, motivoPotencia,
                       ui::tr_(semFabricante || p.potencias.isEmpty() ? QStringLiteral("Nenhuma") : QStringLiteral("Escolha")));
    tela::mostraMotivo(cbMotor_Fabricante, semFabricante ? motivo : QString(),
                       ui::tr_(QStringLiteral("Escolha")));
    mostraLista(cbMotor_Protecao, p.protecoes, p.protecao);
    mostraLista(cbCarcaca, p.carcacas, p.carcaca);
    // The voltage box keeps its own items until the first list is loaded.
    if (p.voltagens.isEmpty())
        tela::escolheGuardado(cbMotor_Voltagem, p.voltagem);
    else
        mostraLista(cbMotor_Voltagem, p.voltagens, p.voltagem);
    mostraLista(cbIsolacao, p.isolacoes, p.isolacao);
    mostraLista(cbForma_Construtiva, p.formas, p.forma);
    eNum_Polos->setText(p.numPolos);
    ePeso_Motor->setText(p.pesoMotor);
    eMotor_Modelo->setText(p.motorModelo);
    eClass_Area->setText(p.classArea);

    RadioGroup1->setItemIndex(indice(p.fornecLuva));
    RadioGroup2->setItemIndex(p.comEspacador ? 0 : 1);
    Edit3->setText(p.tamanhoEspacador);
    RadioGroup3->setItemIndex(p.comProtetor ? 0 : 1);
    tela::escolheGuardado(ComboBox2, p.materialProtetor);
    mostraLista(cbLuv_Fabr, p.luvaFabricantes, p.luvaFabricante);
    QStringList modelos;
    for (const ModeloLuva& m : p.luvaModelos)
        modelos << m.modelo;
    mostraLista(ComboBox1, modelos, p.luvaModelo);
    // The count is taken after mostraLista has filled the box, so it tells a maker without models
    // from a model still to be chosen.
    tela::mostraMotivo(ComboBox1, ui::traduzida(motivoSemModelosLuva(estado_)),
                       ui::tr_(ComboBox1->count() == 0 ? QStringLiteral("Nenhum") : QStringLiteral("Escolha")));
    ePesoLuva->setText(p.pesoLuva);

    rgBase->setItemIndex(indice(p.base));
    ui::mostraValor(Edit9, p.baseDescricao);
    ePesoBase->setText(p.pesoBase);
    rgPintura->setItemIndex(indice(p.pintura));
    Edit16->setText(p.normaPintura);

    // Enabling by the choices, then the locks of the designer's road.
    const Habilitacao h = habilitacao(estado_);
    const Travas t = travas(estado_);
    rgFornecMotor->setEnabled(h.fornecMotor && !t.fornecMotor);
    rgTipoAcionador->setEnabled(h.tipoAcionador && !t.tipoAcionador);
    habilita({cbMotor_Fabricante, cbMotor_Potencia, cbMotor_Protecao, cbCarcaca, cbMotor_Voltagem, cbIsolacao,
              cbForma_Construtiva},
             h.listasMotor);
    eMotor_Modelo->setEnabled(h.motorModelo);
    RadioGroup1->setEnabled(h.fornecLuva);
    habilita({RadioGroup2, RadioGroup3, GroupBox3, cbLuv_Fabr, ComboBox1, ePesoLuva, lblLuvFabr, lblLuvModelo,
              lblLuvPeso, lblLuvKg},
             h.luva);
    habilita({Edit3, lblEspacador, lblMm}, h.tamanhoEspacador);
    habilita({ComboBox2, lblMaterialProtetor}, h.materialProtetor);
    rgBase->setEnabled(h.base && !t.base);
    habilita({Edit9, ePesoBase, lblBaseDescricao, lblBasePeso, lblBaseKg}, h.baseCampos);
    habilita({Edit16, lblNorma}, h.normaPintura);
}

void TfAcesHoriz1::mostraAmbas()
{
    mostraTela();
    if (TfAcesHoriz2* p2 = pagina2())
        p2->mostraTela();
}

void TfAcesHoriz1::mudou(Mudanca m)
{
    // Both pages are read before the rule runs, because mostraAmbas rewrites all their fields from
    // the state and would otherwise undo entries not yet read.
    leTela();
    if (TfAcesHoriz2* p2 = pagina2())
        p2->leTela();
    std::optional<Mensagem> aviso;
    // A copy of the error outlives the catch block, so both pages show the resulting state before
    // the message appears.
    std::optional<db::DbError> erro;
    try {
        aviso = aplica(db::database(), estado_, m);
    } catch (const db::DbError& e) {
        erro = e;
    }
    mostraAmbas();
    if (erro)
        ui::erro(this, *erro);
    else if (aviso && !aviso->vazia())
        ui::erro(this, *aviso);
}

void TfAcesHoriz1::BitBtn2Click()
{
    // The second page belongs to a line: what is still to be chosen is said here first.
    if (!ui::exigeLinha(this, linhaCarregada_, cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta))
        return;
    // Takes in the fields that trigger no rule, such as the paint norm, before the page is hidden.
    // When it is shown again, showEvent rewrites the controls from estado_, and entries not read
    // here would be lost.
    leTela();
    TfAcesHoriz2* p2 = pagina2();
    // Checked before hide(), so this page does not vanish with nothing to take its place.
    if (!p2)
        return;
    hide();
    p2->showMaximized();
    p2->raise();
    p2->activateWindow();
}

void TfAcesHoriz1::BitBtn3Click()
{
    // Cancelling resets the fields and drops the line, but the number and version stay selected,
    // so another line can be picked at once.
    zeraCampos();
}

void TfAcesHoriz1::btnSairClick()
{
    close();
}

void TfAcesHoriz1::travasDoProjeto()
{
    mostraTela();
}

void TfAcesHoriz1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Shows the state again so that enabling and locks follow whatever changed while the page was
    // hidden. The translation comes last, over the texts just written.
    travasDoProjeto();
    ui::Traduz_Form(this);
}

void TfAcesHoriz1::ativada()
{
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
