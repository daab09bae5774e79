/*
 * Runs the first vertical screen and owns the state both screens work on. Choosing a proposal
 * leads to a version and then to a line, and each step clears what the one before had shown;
 * loading a line replaces the state. After that, a choice that affects other fields goes through
 * mudou: both screens are read, the change is applied with the database, and both are refilled.
 * While controls are being filled, preenchendo_ keeps their handlers from treating the fill as a
 * user's choice.
 */
#include "scope/AcesVert2.h"

#include "db/Connection.h"
#include "scope/AcesVert1.h"
#include "scope/Cabecalho.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

namespace vt = vertical;
using vt::EstadoVertical;
using vt::Fornec;
using vt::Tela1;
using vt::Tela2;
using tela::mostraLista;

namespace {

// These two helpers have twins in the second screen's code; a change to Fornec or to the order of
// the options has to be made for both.
int indice(Fornec f) { return static_cast<int>(f); }
Fornec fornecDe(const ui::RadioGroup* g) { return static_cast<Fornec>(std::clamp(g->itemIndex(), 0, 2)); }

} // namespace

// The order matters: mostraTela copies estado_ into controls that montaTela must have built. The
// signals are already connected by then, and preenchendo_ keeps that first fill silent.
TfAcesVert2::TfAcesVert2(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesVert2", QStringLiteral("Acessórios Bombas Verticais - Tela1"))
{
    estado_ = vt::estadoInicial();
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(vertical::numeros(vertical::EstadoVertical{}));
}

// Null while the second page does not exist, which the callers allow for: the first screen then
// works alone.
TfAcesVert1* TfAcesVert2::tela2() const
{
    return conjunto_ ? qobject_cast<TfAcesVert1*>(conjunto_->pagina2.data()) : nullptr;
}

void TfAcesVert2::liga()
{
    // QComboBox::activated comes only from the user, not from a selection made in code. That is
    // why abre calls the escolhe methods itself after setting the boxes.
    connect(cbNum_Proposta, &QComboBox::activated, this, [this] { escolheProposta(ui::valorDaLista(cbNum_Proposta)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(ui::valorDaLista(eVersao_Proposta)); });
    connect(cbLinha_Proposta, &QComboBox::activated, this, [this] { escolheLinha(ui::valorDaLista(cbLinha_Proposta)); });
    const std::pair<QComboBox*, vt::Mudanca> listas[] = {
        {cbFabr_Mot, vt::Mudanca::Fabricante}, {cbPotencia, vt::Mudanca::Potencia}, {cbProtecao, vt::Mudanca::Protecao},
        {cbCarcaca, vt::Mudanca::Carcaca},     {cbVoltagem, vt::Mudanca::Voltagem}, {cbEixoMot, vt::Mudanca::EixoMotor}};
    for (const auto& [c, m] : listas)
        connect(c, &QComboBox::activated, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });
    // The column, lift tube, lantern and manifold groups are not connected: no field depends on
    // them here, and their choice is picked up by the next leTela.
    for (ui::RadioGroup* g : {rgFornMot, rgBombaGr, rgDisLub, rgLubr})
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this] {
            if (!preenchendo_)
                mudou(vt::Mudanca::FornecMotor); // enabling only
        });
    connect(eTag, &QLineEdit::textChanged, this, [](const QString& t) { sessao().Tag_Atual = t; });
    connect(btnProxima, &QPushButton::clicked, this, &TfAcesVert2::btnProximaClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfAcesVert2::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesVert2::btnSairClick);
    ligaAjuda(btnAjuda);
}

void TfAcesVert2::abre(const QString& numero, const QString& versao, int linha)
{
    // What the page reads as it opens on the proposal, in one round trip, kept while it opens.
    const db::Passo passo(db::database());
    QStringList numeros;
    bool lida = true;
    // A failure does not stop the opening: it is shown, the list stays empty, and the steps below
    // then have no proposal to choose.
    try {
        preleAbertura(numero, versao, QStringLiteral("V"), linha);
        numeros = listaPropostas(db::database(), propostas::autorDaSessao());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    numeros.sort();
    tela::recarrega(cbNum_Proposta, numeros);
    // An empty list says why.
    tela::mostraMotivoPropostas(cbNum_Proposta, numeros, lida);
    tela::recarrega(eVersao_Proposta, {});
    tela::recarrega(cbLinha_Proposta, {});
    // The version is not selected directly below. It is handed over here, before escolheProposta
    // asks listaVersoes and takes the first one.
    preferePropostas(numero, versao);
    if (!numero.isEmpty() && numeros.contains(numero)) {
        tela::escolhe(cbNum_Proposta, numero);
        escolheProposta(numero);
        const QString item = QString::number(linha);
        // Zero or a negative number selects no line. findText compares the whole text by default,
        // so item 3 does not match an entry "30"; an item the version lacks leaves the line to be
        // chosen.
        if (linha > 0 && cbLinha_Proposta->findText(item) >= 0) {
            tela::escolhe(cbLinha_Proposta, item);
            escolheLinha(item);
        }
    }
}

void TfAcesVert2::escolheProposta(const QString& numero)
{
    sessao().Num_Proposta_Atual = numero;
    // Clears the previous proposal's line before the version is known, so nothing of it remains
    // when the new proposal has no versions and the method stops early.
    zeraCampos();
    // The version saved last comes first for its proposal; any other proposal opens on its highest.
    const QStringList versoes = listaVersoes(eVersao_Proposta, numero);
    tela::recarrega(cbLinha_Proposta, {});
    if (versoes.isEmpty())
        return;
    tela::escolhe(eVersao_Proposta, versoes.first());
    escolheVersao(versoes.first());
}

void TfAcesVert2::escolheVersao(const QString& versao)
{
    Sessao& s = sessao();
    s.Versao_Proposta_Atual = versao;
    // The clearing comes before the key is filled, so the number and version set below belong to
    // the new choice. numero() reads the proposal box, which must therefore be set already.
    zeraCampos();
    estado_.linha.chave.numero = numero();
    estado_.linha.chave.versao = versao;
    tela::recarrega(cbLinha_Proposta, {});
    try {
        const CabecalhoProposta c = cabecalho(db::database(), propostas::autorDaSessao(), numero(), versao, QStringLiteral("V"));
        // Kept before mostraAmbas runs, because mostraTela shows the power unit for this same
        // proposal and version.
        guardaUnidadePotencia(numero(), versao, c.unidadePotencia);
        estado_.linha.cliente = c.cliente;
        s.Moeda_Proposta = c.moeda;
        QStringList linhas;
        for (int l : c.linhas)
            linhas << QString::number(l);
        tela::recarrega(cbLinha_Proposta, linhas);
    } catch (const db::DbError& e) {
        // The line list was emptied above and stays so, while the screens are still refilled
        // below, so they show no line from another version.
        ui::erro(this, e);
    }
    mostraAmbas();
}

void TfAcesVert2::escolheLinha(const QString& linhaTexto)
{
    bool ok = false;
    const int linha = linhaTexto.trimmed().toInt(&ok);
    if (!ok)
        return;
    // Loaded into a separate object, so a failed load does not leave the state half replaced. The
    // fields keep what they had, but the line is marked as not loaded.
    vt::Carga carga;
    try {
        carga = vt::carregaLinha(db::database(), propostas::autorDaSessao(), numero(), versao(), linha);
        guardaLido(carga.estado.lido);
    } catch (const db::DbError& e) {
        estado_.linhaCarregada = false;
        ui::erro(this, e);
        return;
    }
    if (carga.resultado != vt::ResultadoCarga::Carregada) {
        estado_.linhaCarregada = false;
        ui::informa(this, carga.aviso);
        return;
    }
    Sessao& s = sessao();
    // The currency from the version's header is set aside because gravaNaSessao may replace it. If
    // the header gave "EUR" and the line has none, the session ends with "EUR"; a line with its
    // own currency keeps that one.
    const QString moeda = s.Moeda_Proposta;
    gravaNaSessao(carga.estado.linha, s);
    if (carga.estado.linha.moeda.isEmpty())
        s.Moeda_Proposta = moeda;
    // The accessories on offer are read by showEvent and belong to the page, not to a line.
    // Replacing the whole state would lose them, so they are carried across.
    const QStringList oferecidos = estado_.t1.outrosOferecidos;
    estado_ = carga.estado;
    estado_.t1.outrosOferecidos = oferecidos;
    mostraAmbas();
}

void TfAcesVert2::zeraCampos()
{
    // The guard covers the clearing and both refills. mostraTela sets and restores the same flag,
    // but it restores the value it found, true, so the guard lasts until this method returns. The
    // proposal and version boxes keep their choice; only the line is deselected.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    vt::zera(estado_);
    tela::escolhe(cbLinha_Proposta, QString());
    mostraAmbas();
}

// These read the boxes, not estado_, so code that picks a proposal or version has to set the box
// before using them.
QString TfAcesVert2::numero() const { return ui::valorDaLista(cbNum_Proposta); }
QString TfAcesVert2::versao() const { return ui::valorDaLista(eVersao_Proposta); }
QString TfAcesVert2::linha() const { return ui::valorDaLista(cbLinha_Proposta); }

// Takes the choices and typed texts only. The lists on offer and the line's own data are not read
// back, and numbers stay as text, with outer spaces removed from speed and frequency alone.
void TfAcesVert2::leTela()
{
    Tela1& p = estado_.t1;
    p.fornecMotor = fornecDe(rgFornMot);
    p.potenciaConsumida = ePot_Abs->text();
    p.classArea = eClaArea->text();
    p.rotacao = eRotacao->text().trimmed();
    p.frequencia = eFrequencia->text().trimmed();
    p.fabricante = ui::valorDaLista(cbFabr_Mot);
    p.potencia = ui::valorDaLista(cbPotencia);
    p.protecao = ui::valorDaLista(cbProtecao);
    p.carcaca = ui::valorDaLista(cbCarcaca);
    p.voltagem = ui::valorDaLista(cbVoltagem);
    p.fases = eFases->text();
    p.polos = ePolos->text();
    p.isolacao = eIsolacao->text();
    p.forma = eFconstr->text();
    p.pesoMotor = ePesoMot->text();
    p.eixo = ui::valorDaLista(cbEixoMot);
    p.bombaGraxa = fornecDe(rgBombaGr);
    p.fabrBG = eFabrBG->text();
    p.tipoBG = eTipoBG->text();
    p.ptlBG = ePtlBG->text();
    p.vazBG = eVazBG->text();
    p.volBG = eVolBG->text();
    p.potBG = ePotBG->text();
    p.voltBG = eVoltBG->text();
    p.disLub = fornecDe(rgDisLub);
    p.pressLub = ePressLub->text();
    p.vazLub = eVazLub->text();
    p.lubrOleo = fornecDe(rgLubr);
    p.marcaLub = eMarcaLub->text();
    p.tipoLub = eTipoLub->text();
    p.volLub = eVolLub->text();
    p.gotej = eGotej->text();
    tela::leOutros(outros_, p.outros);
    p.coluna = fornecDe(rgColuna);
    p.tuboElevacao = fornecDe(rgTuboElevacao);
    p.lanterna = fornecDe(rgLanterna);
    p.manifold = fornecDe(rgManifold);
}

void TfAcesVert2::mostraCabecalho()
{
    const LinhaEscopo& l = estado_.linha;
    eQtd_Bombas->setText(l.qtdBombas);
    eNome_Fantasia->setText(l.cliente);
    // The tag's handler writes to the session without looking at preenchendo_, so its signal is
    // blocked here; otherwise showing a line would count as typing a tag.
    const QSignalBlocker b(eTag);
    eTag->setText(l.tag);
}

void TfAcesVert2::mostraTela()
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const Tela1& p = estado_.t1;
    mostraCabecalho();
    rgFornMot->setItemIndex(indice(p.fornecMotor));
    ePot_Abs->setText(p.potenciaConsumida);
    // The label is found by its object name, so renaming the field ePot_Abs or its unit label in
    // the layout has to be followed here.
    mostraUnidadePotencia(findChild<QLabel*>(QStringLiteral("lblUn_ePot_Abs")), numero(), versao());
    eClaArea->setText(p.classArea);
    eRotacao->setText(p.rotacao);
    eFrequencia->setText(p.frequencia);
    mostraLista(cbFabr_Mot, p.fabricantes, p.fabricante);
    mostraLista(cbPotencia, p.potencias, p.potencia);
    // An empty power list, or none chosen, says why (the whole reason also as the list's tip).
    const QString motivo = ui::traduzida(vt::motivoPotencias(estado_).aviso);
    tela::mostraMotivo(cbPotencia, motivo,
                       ui::tr_(p.potencias.isEmpty() ? QStringLiteral("Nenhuma") : QStringLiteral("Escolha")));
    mostraLista(cbProtecao, p.protecoes, p.protecao);
    mostraLista(cbCarcaca, p.carcacas, p.carcaca);
    // The voltage box keeps its own items until the first list is loaded.
    if (p.voltagens.isEmpty())
        tela::escolheGuardado(cbVoltagem, p.voltagem);
    else
        mostraLista(cbVoltagem, p.voltagens, p.voltagem);
    tela::escolheGuardado(cbEixoMot, p.eixo);
    eFases->setText(p.fases);
    ePolos->setText(p.polos);
    eIsolacao->setText(p.isolacao);
    eFconstr->setText(p.forma);
    ePesoMot->setText(p.pesoMotor);
    rgBombaGr->setItemIndex(indice(p.bombaGraxa));
    eFabrBG->setText(p.fabrBG);
    eTipoBG->setText(p.tipoBG);
    ePtlBG->setText(p.ptlBG);
    eVazBG->setText(p.vazBG);
    eVolBG->setText(p.volBG);
    ePotBG->setText(p.potBG);
    eVoltBG->setText(p.voltBG);
    rgDisLub->setItemIndex(indice(p.disLub));
    ePressLub->setText(p.pressLub);
    eVazLub->setText(p.vazLub);
    rgLubr->setItemIndex(indice(p.lubrOleo));
    eMarcaLub->setText(p.marcaLub);
    eTipoLub->setText(p.tipoLub);
    eVolLub->setText(p.volLub);
    eGotej->setText(p.gotej);
    tela::mostraOutros(outros_, p.outros, p.outrosOferecidos);
    rgColuna->setItemIndex(indice(p.coluna));
    rgTuboElevacao->setItemIndex(indice(p.tuboElevacao));
    rgLanterna->setItemIndex(indice(p.lanterna));
    rgManifold->setItemIndex(indice(p.manifold));

    // Follows from the state shown above, so a supply choice has to be read by leTela before it
    // can enable or grey its fields.
    const vt::Habilitacao h = vt::habilitacao(estado_);
    for (QWidget* w : std::as_const(camposMotor))
        w->setEnabled(h.motor);
    for (QWidget* w : std::as_const(camposBG))
        w->setEnabled(h.bombaGraxa);
    for (QWidget* w : std::as_const(camposDisLub))
        w->setEnabled(h.disLub);
    for (QWidget* w : std::as_const(camposLubr))
        w->setEnabled(h.lubrOleo);
}

// The second screen is refilled even while hidden. mudou reads its controls back into the state,
// so values left old there would overwrite the new ones.
void TfAcesVert2::mostraAmbas()
{
    mostraTela();
    if (TfAcesVert1* t2 = tela2())
        t2->mostraTela();
}

void TfAcesVert2::mudou(vt::Mudanca m)
{
    // Both screens are read before anything is applied, because text fields do not announce their
    // edits. A coupling weight of 12 just typed on the second screen would otherwise be lost when
    // a motor choice here refills both.
    leTela();
    if (TfAcesVert1* t2 = tela2())
        t2->leTela();
    try {
        vt::aplica(db::database(), estado_, m);
    } catch (const db::DbError& e) {
        // The screens are refilled before the message, so that they agree with the state, whatever
        // the failed step left in it, while the user reads the error.
        mostraAmbas();
        ui::erro(this, e);
        return;
    }
    mostraAmbas();
}

void TfAcesVert2::btnProximaClick()
{
    leTela();
    // The second screen belongs to a line: what is still to be chosen is said here first.
    if (!ui::exigeLinha(this, !vt::exigeLinha(estado_), cbNum_Proposta, eVersao_Proposta, cbLinha_Proposta))
        return;
    TfAcesVert1* t2 = tela2();
    if (!t2)
        return;
    // Showing the hidden page runs its ativada, which refills it from the state read above. If it
    // is already visible behind this one, raise and activateWindow bring it forward.
    t2->showMaximized();
    t2->raise();
    t2->activateWindow();
}

void TfAcesVert2::btnCancelarClick()
{
    // Clears both screens without asking and writes nothing to the database; the proposal and
    // version stay chosen, so another line can be picked at once.
    zeraCampos();
}

void TfAcesVert2::btnSairClick()
{
    close();
}

void TfAcesVert2::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // An empty list is the sign that the accessories were not read yet. After a failure it is
    // still empty, so the next showing tries again; once filled, later showings skip both the
    // query and this refill.
    if (estado_.t1.outrosOferecidos.isEmpty()) {
        try {
            estado_.t1.outrosOferecidos = outrosAcessorios(db::database(), QStringLiteral("V"));
        } catch (const db::DbError& erro) {
            ui::erro(this, erro);
        }
        mostraTela();
    }
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
