/*
 * Drives a proposal selection that narrows from number to version to line, then loads the chosen
 * line's scope into one state object that both slurry pages share. Edits go round a fixed loop:
 * the controls of both pages are read into estado_, the core's rule for the change is applied, and
 * both pages are drawn again from the result. The preenchendo_ flag is up while the code fills
 * controls, so its own writes are not taken for user edits. Reading must come before drawing,
 * since drawing overwrites what the controls hold.
 */
#include "scope/AcesPolpa1.h"

#include "db/Connection.h"
#include "scope/AcesPolpa2.h"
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

TfAcesPolpa1::TfAcesPolpa1(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesPolpa1", QStringLiteral("Acessórios Bomba de Polpa - 1"))
{
    // The state comes first because mostraTela draws from it, and montaTela must run before liga
    // and mostraTela because both use the widgets it creates.
    estado_ = polpa::estadoInicial();
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(polpa::numeros(polpa::EstadoPolpa{}));
}

// Null when the page has no set, or when the set's second page is absent or of another type.
// Callers check the result and carry on with this page alone.
TfAcesPolpa2* TfAcesPolpa1::pagina2() const
{
    return conjunto_ ? qobject_cast<TfAcesPolpa2*>(conjunto_->pagina2.data()) : nullptr;
}

void TfAcesPolpa1::liga()
{
    connect(dblcbNum_Proposta, &QComboBox::activated, this, [this] { escolheProposta(ui::valorDaLista(dblcbNum_Proposta)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(ui::valorDaLista(eVersao_Proposta)); });
    connect(dblcbLinha_Proposta, &QComboBox::activated, this, [this] { escolheLinha(ui::valorDaLista(dblcbLinha_Proposta)); });

    // Pairs each control with the kind of change it stands for, so a new control that triggers a
    // rule needs just a row here and its lines in leTela and mostraTela.
    const std::pair<ui::RadioGroup*, polpa::Mudanca> grupos[] = {
        {RadioGroup8, polpa::Mudanca::Fornecimento}, {RadioGroup5, polpa::Mudanca::Acionador}, {RadioGroup1, polpa::Mudanca::Transmissao},
        {RadioGroup2, polpa::Mudanca::Espacador},    {RadioGroup3, polpa::Mudanca::Protetor}};
    for (const auto& [g, m] : grupos)
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this, m = m] {
            // mostraTela sets these same groups while drawing. Without this test the redraw at the
            // end of mudou could start another mudou.
            if (!preenchendo_)
                mudou(m);
        });
    const std::pair<QComboBox*, polpa::Mudanca> listas[] = {
        {ComboBox4, polpa::Mudanca::Fabricante}, {ComboBox3, polpa::Mudanca::Potencia},       {ComboBox6, polpa::Mudanca::Protecao},
        {ComboBox8, polpa::Mudanca::Carcaca},    {ComboBox7, polpa::Mudanca::Voltagem},       {ComboBox9, polpa::Mudanca::LuvaFabricante},
        {ComboBox1, polpa::Mudanca::LuvaModelo}};
    for (const auto& [c, m] : listas)
        connect(c, &QComboBox::activated, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });
    // Typed values are taken when the field is left.
    const std::pair<QLineEdit*, polpa::Mudanca> campos[] = {
        {Edit14, polpa::Mudanca::Frequencia}, {Edit3, polpa::Mudanca::TamanhoEspacador}, {ePol_Mot_Can, polpa::Mudanca::PoliaMotora},
        {ePol_Mot_Perf, polpa::Mudanca::PoliaMotora}};
    for (const auto& [c, m] : campos)
        connect(c, &QLineEdit::editingFinished, this, [this, c = c, m = m] {
            // editingFinished comes on Return as well as on leaving the field, even if nothing was
            // typed. The modified mark, set by typing and cleared by setText, keeps untouched
            // fields from running the rules. It is cleared before mudou, so a message box that
            // takes the focus does not handle the same edit twice.
            if (!preenchendo_ && c->isModified()) {
                c->setModified(false);
                mudou(m);
            }
        });
    // The driven pulley follows the driving one as it is typed.
    for (QLineEdit* c : {ePol_Mot_Can, ePol_Mot_Perf})
        connect(c, &QLineEdit::textEdited, this, [this] {
            // Both values are copied whichever field was typed in. setText does not emit
            // textEdited, so the copy starts nothing further, and the driven fields already match
            // when mudou reads them.
            ePol_Mov_Can->setText(ePol_Mot_Can->text());
            ePol_Mov_Perf->setText(ePol_Mot_Perf->text());
        });

    connect(BitBtn2, &QPushButton::clicked, this, &TfAcesPolpa1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesPolpa1::BitBtn3Click);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesPolpa1::btnSairClick);
    ligaAjuda(BitBtn1);
}

void TfAcesPolpa1::abre(const QString& numero, const QString& versao)
{
    // What the page reads as it opens on the proposal, in one round trip, kept while it opens.
    const db::Passo passo(db::database());
    // Emptied before the read, so a failure does not leave the previous proposal's client and tag
    // on show.
    limpaCabecalho();
    QStringList numeros;
    // Tells a failed read from a list that is truly empty; both leave numeros empty, but the
    // reason shown beside the list depends on which it was.
    bool lida = true;
    try {
        preleAbertura(numero, versao);
        numeros = listaPropostas(db::database(), propostas::autorDaSessao());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    // The order is that of text, not of numbers: "10" comes before "9".
    numeros.sort();
    tela::recarrega(dblcbNum_Proposta, numeros);
    // An empty list says why.
    tela::mostraMotivoPropostas(dblcbNum_Proposta, numeros, lida);
    tela::recarrega(eVersao_Proposta, {});
    tela::recarrega(dblcbLinha_Proposta, {});
    // Comes before escolheProposta, which is given just the number and opens on the first version
    // listed.
    preferePropostas(numero, versao);
    // A number that is not in the user's list is not selected, and the page stays open with no
    // proposal chosen. The list is set before escolheProposta because escolheVersao reads the
    // number back from it through numero().
    if (!numero.isEmpty() && numeros.contains(numero)) {
        tela::escolhe(dblcbNum_Proposta, numero);
        escolheProposta(numero);
    }
}

void TfAcesPolpa1::limpaCabecalho()
{
    for (QLabel* l : {lblCli, lblTag, lblQtd, lblMod, lblTam})
        ui::defineValor(l, QString());
}

void TfAcesPolpa1::escolheProposta(const QString& numero)
{
    sessao().Num_Proposta_Atual = numero;
    // The reset runs before the new versions are read, so nothing of the previous proposal's line
    // stays on either page if that read finds none.
    zeraCampos();
    estado_.linhaCarregada = false;
    limpaCabecalho();
    // The version saved last comes first for its proposal; any other proposal opens on its highest.
    const QStringList versoes = listaVersoes(eVersao_Proposta, numero);
    tela::recarrega(dblcbLinha_Proposta, {});
    if (versoes.isEmpty())
        return;
    // Selecting in the list first matters: escolheLinha later takes the version from the control
    // through versao(), not from an argument.
    tela::escolhe(eVersao_Proposta, versoes.first());
    escolheVersao(versoes.first());
}

void TfAcesPolpa1::escolheVersao(const QString& versao)
{
    Sessao& s = sessao();
    s.Versao_Proposta_Atual = versao;
    estado_.linha.chave = {numero(), versao, 0, {}};
    estado_.linhaCarregada = false;
    tela::recarrega(dblcbLinha_Proposta, {});
    try {
        const CabecalhoProposta c = cabecalho(db::database(), propostas::autorDaSessao(), numero(), versao);
        // Kept under number and version, the same pair mostraTela passes when it shows the unit of
        // the absorbed power.
        guardaUnidadePotencia(numero(), versao, c.unidadePotencia);
        ui::defineValor(lblCli, c.cliente);
        // A version without a currency leaves the session's currency as it was.
        if (!c.moeda.isEmpty())
            s.Moeda_Proposta = c.moeda;
        QStringList linhas;
        for (int l : c.linhas)
            linhas << QString::number(l);
        tela::recarrega(dblcbLinha_Proposta, linhas);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfAcesPolpa1::escolheLinha(const QString& linhaTexto)
{
    bool ok = false;
    // Text that is not a whole number ends here, before the session or the state is touched. " 12
    // " is accepted and goes to the session as "12".
    const int linha = linhaTexto.trimmed().toInt(&ok);
    if (!ok)
        return;
    Sessao& s = sessao();
    s.Linha_Proposta_Atual = QString::number(linha);
    polpa::Carga carga;
    try {
        carga = polpa::carregaLinha(db::database(), propostas::autorDaSessao(), numero(), versao(), linha);
        // Remembers what was read of the line; the second page hands it back to the core when it
        // saves or deletes.
        guardaLido(carga.estado.lido);
    } catch (const db::DbError& e) {
        // The old fields stay on the screen after a failed load, but clearing the flag stops the
        // second page from saving or deleting with them.
        estado_.linhaCarregada = false;
        ui::erro(this, e);
        return;
    }
    // Whatever the line, the pages start again from their reset.
    estado_ = carga.estado;
    const polpa::LinhaPolpa& l = estado_.linha;
    ui::defineValor(lblCli, l.cliente);
    // For a line of the ForaDoVortiga kind just the client, and the currency if there is one, are
    // taken over. The other results fill the rest of the header and the session from the line.
    if (carga.resultado != polpa::ResultadoCarga::ForaDoVortiga) {
        ui::defineValor(lblTag, l.tag);
        ui::defineValor(lblQtd, l.qtdBombas);
        ui::defineValor(lblMod, l.modelo);
        ui::defineValor(lblTam, l.tamanho);
        polpa::gravaNaSessao(l, s);
    } else if (!l.moeda.isEmpty()) {
        s.Moeda_Proposta = l.moeda;
    }
    // Drawn before the notice, so the user reads the message with the new line's state already
    // behind it.
    mostraAmbas();
    if (carga.resultado != polpa::ResultadoCarga::Carregada)
        ui::informa(this, carga.aviso);
}

// Clears the loaded flag but leaves the choices in estado_ and on both pages. With the flag down,
// the second page refuses to save or delete until a line is chosen again.
void TfAcesPolpa1::descarregaLinha()
{
    estado_.linhaCarregada = false;
    for (QLabel* l : {lblQtd, lblCli, lblTag})
        ui::defineValor(l, QString());
    tela::escolhe(dblcbLinha_Proposta, QString());
}

void TfAcesPolpa1::zeraCampos()
{
    // Held for the whole reset. The guard inside mostraTela puts back the value it found, which is
    // true here, so signals stay ignored until this method returns.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    // Both pages are read first, so whatever polpa::zera leaves alone keeps what the user had on
    // the screen.
    leTela();
    if (TfAcesPolpa2* p2 = pagina2())
        p2->leTela();
    polpa::zera(estado_);
    // No line is loaded any more: the item is chosen again.
    tela::escolhe(dblcbLinha_Proposta, QString());
    mostraAmbas();
}

// These three read the controls and not the session, so they give what is selected now.
QString TfAcesPolpa1::numero() const { return ui::valorDaLista(dblcbNum_Proposta); }
QString TfAcesPolpa1::versao() const { return ui::valorDaLista(eVersao_Proposta); }
QString TfAcesPolpa1::linha() const { return ui::valorDaLista(dblcbLinha_Proposta); }

// Copies the choices but not the option lists (makers, powers, coupling models), which come from
// the core and stay in the state. Must run before any mostraTela that follows user edits, or those
// edits are lost.
void TfAcesPolpa1::leTela()
{
    polpa::Pagina1& p = estado_.p1;
    // The button's position is cast straight to the enum, so the order of the captions in
    // montaTela must match the order of the enum's values. The clamp keeps an index outside the
    // group in range: -1 becomes 0.
    p.fornecimento = static_cast<polpa::Fornecimento>(std::clamp(RadioGroup8->itemIndex(), 0, 3));
    p.acionador = static_cast<polpa::Acionador>(std::clamp(RadioGroup5->itemIndex(), 0, 3));
    p.modeloAcionador = Edit6->text();
    p.rotacao = Edit2->text();
    p.potenciaConsumida = Edit7->text();
    p.frequencia = Edit14->text();
    p.fabricante = ui::valorDaLista(ComboBox4);
    p.potencia = ui::valorDaLista(ComboBox3);
    p.protecao = ui::valorDaLista(ComboBox6);
    p.carcaca = ui::valorDaLista(ComboBox8);
    p.voltagem = ui::valorDaLista(ComboBox7);
    p.fases = Edit11->text();
    p.polos = Edit1->text();
    p.isolacao = Edit4->text();
    p.forma = Edit5->text();
    p.classArea = Edit17->text();
    p.pesoMotor = Edit12->text();
    p.transmissao = static_cast<polpa::Transmissao>(std::clamp(RadioGroup1->itemIndex(), 0, 2));
    // "Com" is the first button, so index 0 means with a spacer and any other index means without;
    // the guard below works alike.
    p.comEspacador = RadioGroup2->itemIndex() == 0;
    p.comProtetor = RadioGroup3->itemIndex() == 0;
    p.tamanhoEspacador = Edit3->text();
    p.materialProtetor = ui::valorDaLista(ComboBox2);
    p.luvaFabricante = ui::valorDaLista(ComboBox9);
    p.luvaModelo = ui::valorDaLista(ComboBox1);
    p.pesoLuva = Edit13->text();
    p.polias = {ePol_Mot_Diam->text(), ePol_Mot_Can->text(), ePol_Mot_Perf->text(),
                ePol_Mov_Diam->text(), ePol_Mov_Can->text(), ePol_Mov_Perf->text()};
    p.base = static_cast<polpa::Base>(std::clamp(RadioGroup4->itemIndex(), 0, 4));
}

void TfAcesPolpa1::mostraTela()
{
    // Up for the whole redraw, since setting the groups and lists below can emit the signals that
    // liga connected to mudou.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const polpa::Pagina1& p = estado_.p1;
    RadioGroup8->setItemIndex(static_cast<int>(p.fornecimento));
    RadioGroup5->setItemIndex(static_cast<int>(p.acionador));
    Edit6->setText(p.modeloAcionador);
    Edit2->setText(p.rotacao);
    Edit7->setText(p.potenciaConsumida);
    mostraUnidadePotencia(lblUnPotCons, numero(), versao());
    Edit14->setText(p.frequencia);
    mostraLista(ComboBox4, p.fabricantes, p.fabricante);
    mostraLista(ComboBox3, p.potencias, p.potencia);
    // Follows the filling of the list because the hint depends on its count: an empty list shows
    // "Nenhuma", a filled one "Escolha".
    tela::mostraMotivo(ComboBox3, ui::traduzida(polpa::motivoSemPotencias(estado_)),
                       ui::tr_(ComboBox3->count() == 0 ? QStringLiteral("Nenhuma") : QStringLiteral("Escolha")));
    mostraLista(ComboBox6, p.protecoes, p.protecao);
    mostraLista(ComboBox8, p.carcacas, p.carcaca);
    mostraLista(ComboBox7, p.voltagens, p.voltagem);
    Edit11->setText(p.fases);
    Edit1->setText(p.polos);
    Edit4->setText(p.isolacao);
    Edit5->setText(p.forma);
    Edit17->setText(p.classArea);
    Edit12->setText(p.pesoMotor);
    RadioGroup1->setItemIndex(static_cast<int>(p.transmissao));
    RadioGroup2->setItemIndex(p.comEspacador ? 0 : 1);
    RadioGroup3->setItemIndex(p.comProtetor ? 0 : 1);
    Edit3->setText(p.tamanhoEspacador);
    tela::escolheGuardado(ComboBox2, p.materialProtetor);
    mostraLista(ComboBox9, p.luvaFabricantes, p.luvaFabricante);
    // The state holds coupling models as records, and the list needs just their names.
    QStringList modelos;
    for (const ModeloLuva& m : p.luvaModelos)
        modelos << m.modelo;
    mostraLista(ComboBox1, modelos, p.luvaModelo);
    tela::mostraMotivo(ComboBox1, ui::traduzida(polpa::motivoSemModelosLuva(estado_)),
                       ui::tr_(ComboBox1->count() == 0 ? QStringLiteral("Nenhum") : QStringLiteral("Escolha")));
    Edit13->setText(p.pesoLuva);
    ePol_Mot_Diam->setText(p.polias.motoraDiametro);
    ePol_Mot_Can->setText(p.polias.motoraCanais);
    ePol_Mot_Perf->setText(p.polias.motoraPerfil);
    ePol_Mov_Diam->setText(p.polias.movidaDiametro);
    ePol_Mov_Can->setText(p.polias.movidaCanais);
    ePol_Mov_Perf->setText(p.polias.movidaPerfil);
    RadioGroup4->setItemIndex(static_cast<int>(p.base));

    // Enabling is worked out afresh from the state on each redraw, so it does not depend on which
    // control changed or on what was enabled before.
    const polpa::Habilitacao h = polpa::habilitacao(estado_);
    RadioGroup5->setEnabled(h.acionador);
    habilita({ComboBox4, ComboBox3, Edit2, Edit7, Edit12}, h.motor);
    for (QLabel* l : std::as_const(rotulosMotor))
        l->setEnabled(h.motor);
    habilita({Edit14, Edit11, Edit1, Edit4, Edit5, ComboBox7, ComboBox8, ComboBox6}, h.eletrico);
    for (QLabel* l : std::as_const(rotulosEletrico))
        l->setEnabled(h.eletrico);
    habilita({Edit6, lblModelo}, h.modeloAcionador);
    RadioGroup2->setEnabled(h.espacador);
    RadioGroup3->setEnabled(h.protetor);
    gbLuva->setEnabled(h.luva);
    habilita({Edit3, lblEspacador, lblMm}, h.tamanhoEspacador);
    habilita({ComboBox2, lblMaterialProtetor}, h.materialProtetor);
    // Enabling the group does not wake children that were disabled by name, so the two driven
    // fields below stay locked while the rest opens.
    gbPolias->setEnabled(h.polias);
    // The driven pulley's grooves and profile are those of the driving one.
    habilita({ePol_Mov_Can, ePol_Mov_Perf}, false);
}

void TfAcesPolpa1::mostraAmbas()
{
    mostraTela();
    if (TfAcesPolpa2* p2 = pagina2())
        p2->mostraTela();
}

void TfAcesPolpa1::mudou(polpa::Mudanca m)
{
    leTela();
    // The second page is read too because a rule may depend on it, and because the redraw below
    // would overwrite choices not yet in the state.
    if (TfAcesPolpa2* p2 = pagina2())
        p2->leTela();
    std::optional<Mensagem> aviso;
    // The error is kept and shown after the redraw, so both pages match the state before a message
    // box stops the user. An error takes precedence over a notice.
    std::optional<db::DbError> erro;
    try {
        aviso = polpa::aplica(db::database(), estado_, m);
    } catch (const db::DbError& e) {
        erro = e;
    }
    mostraAmbas();
    if (erro)
        ui::erro(this, *erro);
    else if (aviso && !aviso->vazia())
        ui::informa(this, *aviso);
}

void TfAcesPolpa1::BitBtn2Click()
{
    // The second page belongs to a line: what is still to be chosen is said here first.
    if (!ui::exigeLinha(this, estado_.linhaCarregada, dblcbNum_Proposta, eVersao_Proposta, dblcbLinha_Proposta))
        return;
    // Brings estado_ up to date before the second page opens, as that page works on this same
    // state.
    leTela();
    TfAcesPolpa2* p2 = pagina2();
    if (!p2)
        return;
    p2->showMaximized();
    // Raising and activating bring the page forward when it was already open behind another
    // window.
    p2->raise();
    p2->activateWindow();
}

void TfAcesPolpa1::BitBtn3Click() { zeraCampos(); }

void TfAcesPolpa1::btnSairClick() { close(); }

void TfAcesPolpa1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ui::Traduz_Form(this);
}

void TfAcesPolpa1::ativada()
{
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
