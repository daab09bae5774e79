/*
 * Drives a chain of choices in which a proposal gives versions, a version gives lines and a line
 * loads its stored scope. Each step clears what hangs below it before it reads the next level from
 * the database. The single state kept here serves both pages: a change in a watched control makes
 * mudou() read both pages into it, apply the rules and show both again. While controls are being
 * filled, preenchendo_ silences their handlers, so a refill does not count as a change by the
 * user. A loaded line is also written to the session.
 */
#include "scope/AcesSubm1.h"

#include "db/Connection.h"
#include "scope/AcesSubm2.h"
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

namespace sub = submersivel;
using tela::habilita;
using tela::mostraLista;

namespace {

// Position 0 of a supply group is Incluso. The way back treats any other index as NaoIncluso,
// including -1 for a group with nothing chosen, so the order of the captions must not change.
int indice(sub::Fornec f) { return f == sub::Fornec::Incluso ? 0 : 1; }
sub::Fornec fornecDe(int i) { return i == 0 ? sub::Fornec::Incluso : sub::Fornec::NaoIncluso; }

} // namespace

// The order matters: the controls must exist before liga() connects them and before mostraTela()
// writes the initial state into them. Only this page is shown here, as the second one may not be
// in the set yet.
TfAcesSubm1::TfAcesSubm1(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesSubm1", QStringLiteral("Acessórios Bombas Submersíveis - 1"))
{
    estado_ = sub::estadoInicial();
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(1200, 560));
    declaraNumeros(submersivel::numeros(submersivel::Estado{}));
}

// Null when there is no set, when it has no second page or when that page is of another class.
// Callers test the result, so this page also works alone.
TfAcesSubm2* TfAcesSubm1::pagina2() const
{
    return conjunto_ ? qobject_cast<TfAcesSubm2*>(conjunto_->pagina2.data()) : nullptr;
}

void TfAcesSubm1::liga()
{
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex().
    // Code that selects an entry itself, as abre() does, must call the matching escolhe method as
    // well.
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { escolheProposta(ui::valorDaLista(DBLookupComboBox1)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(ui::valorDaLista(eVersao_Proposta)); });
    connect(DBLookupComboBox2, &QComboBox::activated, this, [this](int i) { escolheLinha(DBLookupComboBox2->itemData(i).toInt()); });

    // Without this test the writes in mostraTela() would call mudou() again, and that would read
    // controls which are only half filled.
    auto motor = [this] {
        if (!preenchendo_)
            mudou(sub::Mudanca::Motor);
    };
    connect(cbMotor_Recomendado, &QComboBox::activated, this, motor);
    // Both lists accept typed text, which raises no activated signal unless it is confirmed as an
    // entry. The end of editing is therefore watched too.
    connect(cbMotor_Recomendado->lineEdit(), &QLineEdit::editingFinished, this, motor);
    connect(cbTensao_Operacao, &QComboBox::activated, this, motor);
    connect(cbTensao_Operacao->lineEdit(), &QLineEdit::editingFinished, this, motor);
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, motor);
    // rgExec_Tipo has no entry here: choosing Fixa or Móvel applies no rule, and the value is
    // picked up by the next leTela().
    const std::pair<ui::RadioGroup*, sub::Mudanca> grupos[] = {
        {rgExec_Forn, sub::Mudanca::Kit}, {rgCabo, sub::Mudanca::Cabo}, {rgCorr, sub::Mudanca::Corrente}, {rgMang, sub::Mudanca::Mangueira}};
    for (const auto& [g, m] : grupos)
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this, m = m] {
            if (!preenchendo_)
                mudou(m);
        });

    connect(btnProxima, &QPushButton::clicked, this, &TfAcesSubm1::btnProximaClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesSubm1::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TfAcesSubm1::BitBtn1Click);
    ligaAjuda(BitBtn2);
}

// Opens the page on a proposal, or empty if the number is blank or not in the user's list. The
// steps run from the outer choice to the inner one, each filling the list the next one selects
// from.
void TfAcesSubm1::abre(const QString& numero, const QString& versao, bool restringe, int linha)
{
    // What the page reads as it opens on the proposal, in one round trip, kept while it opens.
    const db::Passo passo(db::database());
    QStringList numeros;
    // Tells a list that is empty because the reading failed from one that is truly empty, so that
    // the reason shown beside it fits. After a failure the method goes on with no numbers and
    // still resets the page.
    bool lida = true;
    try {
        preleAbertura(numero, versao, QStringLiteral("B"), linha);
        numeros = sub::listaPropostas(db::database(), propostas::autorDaSessao(), restringe ? numero : QString());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    tela::recarrega(DBLookupComboBox1, numeros);
    // An empty list says why.
    tela::mostraMotivoPropostas(DBLookupComboBox1, numeros, lida);
    tela::recarrega(eVersao_Proposta, {});
    DBLookupComboBox2->clear();
    // Must come before escolheProposta(), which opens whichever version is first in the list.
    preferePropostas(numero, versao);
    zeraCampos();
    mostraCabecalho();
    if (!numero.isEmpty() && numeros.contains(numero)) {
        tela::escolhe(DBLookupComboBox1, numero);
        escolheProposta(numero);
        // With linha 0, or a line the opened version does not have, i is -1 and the page stops at
        // the version with no line chosen.
        const int i = linha > 0 ? DBLookupComboBox2->findData(linha) : -1;
        if (i >= 0) {
            DBLookupComboBox2->setCurrentIndex(i);
            escolheLinha(linha);
        }
    }
}

void TfAcesSubm1::escolheProposta(const QString& numero)
{
    zeraCampos();
    // Replaces the whole line record, so the customer of the previous proposal does not stay in
    // the header while the new version is read, or when there is none.
    estado_.linha = {};
    mostraCabecalho();
    // The version saved last comes first for its proposal; any other proposal opens on its highest.
    const QStringList versoes = listaVersoes(eVersao_Proposta, numero);
    DBLookupComboBox2->clear();
    if (versoes.isEmpty())
        return;
    tela::escolhe(eVersao_Proposta, versoes.first());
    escolheVersao(versoes.first());
}

// The proposal number comes from the list and not from an argument, so it must already be selected
// there. If the reading fails, the line list stays empty and no line can be chosen.
void TfAcesSubm1::escolheVersao(const QString& versao)
{
    zeraCampos();
    DBLookupComboBox2->clear();
    try {
        const sub::CabecalhoSub c = sub::cabecalho(db::database(), propostas::autorDaSessao(), numero(), versao);
        guardaUnidadePotencia(numero(), versao, c.unidadePotencia);
        estado_.linha = {};
        estado_.linha.cliente = c.cliente;
        estado_.linha.moeda = c.moeda;
        sessao().Moeda_Proposta = c.moeda;
        const QSignalBlocker b(DBLookupComboBox2);
        for (const sub::LinhaDaProposta& l : c.linhas)
            DBLookupComboBox2->addItem(QStringLiteral("%1  %2").arg(l.linha).arg(l.familia), l.linha);
        DBLookupComboBox2->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    mostraCabecalho();
}

// Loads into a local result first and replaces the shared state only when the line was really
// loaded. Any other outcome resets both pages.
void TfAcesSubm1::escolheLinha(int linha)
{
    if (linha <= 0)
        return;
    sub::Carga carga;
    try {
        carga = sub::carregaLinha(db::database(), propostas::autorDaSessao(), numero(), versao(), linha);
        guardaLido(carga.estado.lido);
    } catch (const db::DbError& e) {
        zeraCampos();
        ui::erro(this, e);
        return;
    }
    if (carga.resultado != ResultadoCarga::Carregada) {
        // The pages stay reset, the session keeps its line.
        zeraCampos();
        mostraCabecalho();
        // The line number is taken from the argument because zeraCampos() has just removed the
        // selection, and linha() would now return an empty text. Number and version are still
        // selected.
        if (carga.resultado == ResultadoCarga::Pacote)
            passaAoPacote(numero(), versao(), linha);
        else
            ui::informa(this, carga.aviso);
        return;
    }
    estado_ = carga.estado;
    sub::gravaNaSessao(estado_);
    mostraCabecalho();
    mostraAmbas();
}

void TfAcesSubm1::mostraCabecalho()
{
    const sub::Linha& l = estado_.linha;
    // An empty datasheet type marks that no line is loaded. The customer belongs to the version
    // and is shown even then; the other four labels stay blank.
    const bool linhaLida = !l.chave.tipoDatasheet.isEmpty();
    ui::defineValor(lblCli, l.cliente);
    ui::defineValor(lblTag, linhaLida ? l.tag : QString());
    ui::defineValor(lblQtd, linhaLida ? l.qtdBombas : QString());
    ui::defineValor(lblMod, linhaLida ? l.modelo : QString());
    ui::defineValor(lblTam, linhaLida ? l.tamanho : QString());
}

// Both pages are read first, so whatever the core's reset leaves alone keeps what the controls
// show and not an older value. The guard covers the whole reset; the inner one in mostraTela()
// restores it to true, not false.
void TfAcesSubm1::zeraCampos()
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    leTela();
    if (TfAcesSubm2* p2 = pagina2())
        p2->leTela();
    submersivel::zeraCampos(estado_);
    estado_.linha.chave.tipoDatasheet.clear();
    DBLookupComboBox2->setCurrentIndex(-1);
    mostraCabecalho();
    mostraAmbas();
}

QString TfAcesSubm1::numero() const { return ui::valorDaLista(DBLookupComboBox1); }
QString TfAcesSubm1::versao() const { return ui::valorDaLista(eVersao_Proposta); }
QString TfAcesSubm1::linha() const
{
    return DBLookupComboBox2->currentIndex() < 0 ? QString() : DBLookupComboBox2->currentData().toString();
}

// Takes over only what the user can edit. Absorbed power, speed, temperature and motor code are
// display fields, and their values in the state are left untouched.
void TfAcesSubm1::leTela()
{
    sub::Pagina1& p = estado_.p1;
    p.potencia = ui::valorDaLista(cbMotor_Recomendado);
    p.tensao = ui::valorDaLista(cbTensao_Operacao);
    p.seguranca = RadioGroup1->itemIndex() == 1 ? sub::Seguranca::Explosao : sub::Seguranca::Standard;
    p.kit = fornecDe(rgExec_Forn->itemIndex());
    // Three outcomes: index 0 is Fixa, 1 is Movel and -1 is Nenhum. mostraTela() uses the same
    // mapping backwards, so a line without a kit type shows neither option chosen.
    p.tipoKit = rgExec_Tipo->itemIndex() == 0 ? sub::TipoKit::Fixa : rgExec_Tipo->itemIndex() == 1 ? sub::TipoKit::Movel : sub::TipoKit::Nenhum;
    p.cabo = fornecDe(rgCabo->itemIndex());
    p.caboComprimento = eCabo_Qtd->text();
    p.caboBitola = eCabo_Bit->text();
    p.caboCodigo = eCabo_Cod->text();
    p.corrente = fornecDe(rgCorr->itemIndex());
    p.correnteComprimento = eCorr_Qtd->text();
    p.correnteMaterial = ui::valorDoCampo(eCorr_Mat);
    p.correnteCodigo = eCorr_Cod->text();
    p.mangueira = fornecDe(rgMang->itemIndex());
    p.mangueiraComprimento = eMang_Qtd->text();
    p.mangueiraDiametro = eMang_Bit->text();
    p.mangueiraMaterial = ui::valorDoCampo(eMang_Mat);
    p.mangueiraCodigo = eMang_Cod->text();
}

void TfAcesSubm1::mostraTela()
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const sub::Pagina1& p = estado_.p1;
    ePotencia_Absorvida_Nominal->setText(p.potenciaAbsorvida);
    mostraUnidadePotencia(lblUnPotencia_Absorvida, numero(), versao());
    eRotacao_Nominal->setText(p.rotacao);
    eTemperatura_Operacao->setText(p.temperatura);
    eNum_Polos->setText(p.numPolos);
    eFrequencia->setText(p.frequencia);
    mostraLista(cbMotor_Recomendado, p.potencias, p.potencia);
    tela::escolheGuardado(cbTensao_Operacao, p.tensao);
    eModelo_Tipo->setText(p.motor.codigo);
    // An empty list or motor says why.
    const bool linha = estado_.linhaCarregada;
    tela::mostraMotivo(cbMotor_Recomendado, ui::traduzida(sub::motivoSemPotencias(estado_)), ui::tr_(QStringLiteral("Nenhum")));
    // A missing motor is explained only once power, voltage and speed are all filled. With power
    // 10 and a blank voltage, for example, the search is still incomplete and no reason is shown.
    const bool escolhido = !p.potencia.trimmed().isEmpty() && !p.tensao.trimmed().isEmpty() && !p.rotacao.trimmed().isEmpty();
    ui::mostraMotivo(eModelo_Tipo, linha && escolhido && p.motor.codigo.isEmpty()
                                       ? ui::tr_(QStringLiteral("Nenhum motor para esta potência, tensão e segurança"))
                                       : QString(),
                   ui::tr_(QStringLiteral("Nenhum")));
    RadioGroup1->setItemIndex(p.seguranca == sub::Seguranca::Explosao ? 1 : 0);
    rgExec_Forn->setItemIndex(indice(p.kit));
    rgExec_Tipo->setItemIndex(p.tipoKit == sub::TipoKit::Fixa ? 0 : p.tipoKit == sub::TipoKit::Movel ? 1 : -1);
    rgCabo->setItemIndex(indice(p.cabo));
    eCabo_Qtd->setText(p.caboComprimento);
    eCabo_Bit->setText(p.caboBitola);
    eCabo_Cod->setText(p.caboCodigo);
    rgCorr->setItemIndex(indice(p.corrente));
    eCorr_Qtd->setText(p.correnteComprimento);
    ui::mostraValor(eCorr_Mat, p.correnteMaterial);
    eCorr_Cod->setText(p.correnteCodigo);
    rgMang->setItemIndex(indice(p.mangueira));
    eMang_Qtd->setText(p.mangueiraComprimento);
    eMang_Bit->setText(p.mangueiraDiametro);
    ui::mostraValor(eMang_Mat, p.mangueiraMaterial);
    eMang_Cod->setText(p.mangueiraCodigo);

    // Worked out from the state after the values are in place. Fields that are switched off keep
    // their text, and their captions are greyed with them.
    const sub::Habilitacao h = sub::habilitacao(estado_);
    rgExec_Tipo->setEnabled(h.tipoKit);
    habilita({eCabo_Qtd, eCabo_Bit, eCabo_Cod}, h.cabo);
    for (QWidget* w : std::as_const(rotulosCabo))
        w->setEnabled(h.cabo);
    habilita({eCorr_Qtd, eCorr_Mat, eCorr_Cod}, h.corrente);
    for (QWidget* w : std::as_const(rotulosCorrente))
        w->setEnabled(h.corrente);
    habilita({eMang_Qtd, eMang_Bit, eMang_Mat, eMang_Cod}, h.mangueira);
    for (QWidget* w : std::as_const(rotulosMangueira))
        w->setEnabled(h.mangueira);
}

void TfAcesSubm1::mostraAmbas()
{
    mostraTela();
    if (TfAcesSubm2* p2 = pagina2())
        p2->mostraTela();
}

// Called for changes on either page. Both are read before the rule runs, as it works on the whole
// state and the redraw afterwards would otherwise wipe out unsaved typing. After a database error
// the pages are redrawn before the message, so they agree with the state behind them.
void TfAcesSubm1::mudou(sub::Mudanca m)
{
    leTela();
    if (TfAcesSubm2* p2 = pagina2())
        p2->leTela();
    try {
        sub::aplica(db::database(), estado_, m);
    } catch (const db::DbError& e) {
        mostraAmbas();
        ui::erro(this, e);
        return;
    }
    mostraAmbas();
}

void TfAcesSubm1::btnProximaClick()
{
    // The second page belongs to a line: what is still to be chosen is said here first.
    if (!ui::exigeLinha(this, estado_.linhaCarregada, DBLookupComboBox1, eVersao_Proposta, DBLookupComboBox2))
        return;
    leTela();
    TfAcesSubm2* p2 = pagina2();
    if (!p2)
        return;
    // Hidden and not closed, because the second page keeps reading and writing the state held
    // here.
    hide();
    p2->showMaximized();
    p2->raise();
    p2->activateWindow();
}

void TfAcesSubm1::BitBtn3Click()
{
    // Clears the line and the fields of both pages but leaves proposal and version selected.
    // Nothing is written to the database.
    zeraCampos();
}

void TfAcesSubm1::BitBtn1Click()
{
    close();
}

void TfAcesSubm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ui::Traduz_Form(this);
    DBLookupComboBox1->setFocus();
}

void TfAcesSubm1::ativada()
{
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
