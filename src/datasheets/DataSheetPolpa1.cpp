/*
 * Runs the first page of the slurry pump sheet, where a proposal, its version and a line are
 * chosen in turn and the line is shown for editing. Each choice refills what depends on it: a
 * proposal leads on to its first version, a version resets the lines and header, and a line is
 * loaded into atual_, with a copy in original_. mostra writes a set of values to this page and
 * page 2; valores goes the other way, laying the fields of both over atual_. preenchendo_ is
 * raised while the program fills widgets, so that the guarded handlers do not take this for the
 * user's work.
 */
#include "datasheets/DataSheetPolpa1.h"

#include "datasheets/DataSheetPolpa2.h"
#include "db/Connection.h"
#include "scope/Cabecalho.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QVariant>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace vortiga::folhas {

using escopo::tela::escolhe;
using escopo::tela::recarrega;

namespace {

propostas::Autor autor()
{
    return propostas::autorDaSessao();
}

// The text of an editable or drop-down list.
QString texto(const QComboBox* c)
{
    return ui::valorDaLista(c).trimmed();
}

} // namespace

TfDataSheetPolpa1::TfDataSheetPolpa1(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "fDataSheetPolpa1", QStringLiteral("Folha de Dados - Bomba Polpa 1"))
{
    // Creates the widgets, so it precedes the filling of the lists and the connections in liga.
    montaTela();
    {
        const QScopedValueRollback<bool> r(preenchendo_, true);
        recarrega(cbViscosidade_Unidade, polpa::listaUnidadeViscosidade().itens());
        recarrega(cbServico, polpa::listaServico().itens());
        // The three reads share one try: a failure is shown and the page still opens, but the
        // lists after the failing one stay unfilled. If the unit standards cannot be read, the
        // models are not read either.
        try {
            const QSqlDatabase db = db::database();
            recarrega(cbLiquido_Bombear, polpa::liquidos(db));
            recarrega(cbNome_Padrao_Unitario, padroesUnitarios(db));
            recarrega(cbModelo, polpa::modelos(db));
        } catch (const db::DbError& e) {
            mostraFalha(e);
        }
    }
    // Connected after the fixed lists are filled, so that filling them sets off no handler.
    liga();
    carregaPropostas();
    mostra(atual_);
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(polpa::numeros(polpa::Valores{}));
}

// Null when there is no set of pages or its second page is of another class. valores and mostra
// then work with this page alone.
TfDataSheetPolpa2* TfDataSheetPolpa1::pagina2() const
{
    return conjunto_ ? qobject_cast<TfDataSheetPolpa2*>(conjunto_->pagina(1)) : nullptr;
}

void TfDataSheetPolpa1::liga()
{
    // activated answers to the user alone, not to setCurrentIndex. Code that selects an entry in
    // these lists must therefore call the matching method itself, as escolheProposta does.
    connect(dblcbNum_Proposta, &QComboBox::activated, this, [this] { escolheProposta(texto(dblcbNum_Proposta)); });
    connect(eVersao_Proposta, &QComboBox::activated, this, [this] { escolheVersao(texto(eVersao_Proposta)); });
    connect(dblcbLinha_Proposta, &QComboBox::activated, this, [this] { escolheLinha(ui::valorDaLista(dblcbLinha_Proposta)); });
    // currentTextChanged also fires when the program changes the list, hence the test of
    // preenchendo_.
    connect(cbNome_Padrao_Unitario, &QComboBox::currentTextChanged, this, [this] {
        if (!preenchendo_)
            mudaPadrao();
    });
    // No test of the flag here: the unit label has to follow the list whoever changes it.
    connect(cbViscosidade_Unidade, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { ui::defineValor(Label19, t.trimmed()); });
    connect(cbModelo, &QComboBox::activated, this, [this] { mudaModelo(); });
    connect(cbTamanho, &QComboBox::activated, this, [this] { mudaTamanho(); });
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this] {
        if (!preenchendo_)
            tipoLinhaMudou();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &TfDataSheetPolpa1::BitBtn2Click);
    connect(bbtnCancelar, &QPushButton::clicked, this, &TfDataSheetPolpa1::LimparCampos);
    ligaAjuda(bbtnAjuda);
    ligaSair(bbtnSair);
    // The second page belongs to a line: the proposal, its version and the item are chosen here first.
    ligaProxima(bbtnProxima, 1, {},
                [this] { return ui::exigeEscolha(this, dblcbNum_Proposta, eVersao_Proposta, dblcbLinha_Proposta); });
}

void TfDataSheetPolpa1::ativada()
{
    // The unit standards read again, the one shown kept.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    // Remembered before the reload, which replaces the entries, and chosen again at the end even
    // if the read failed. The raised flag keeps this from running mudaPadrao.
    const QString padrao = ui::valorDaLista(cbNome_Padrao_Unitario);
    try {
        recarrega(cbNome_Padrao_Unitario, padroesUnitarios(db::database()));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    escolhe(cbNome_Padrao_Unitario, padrao);
}

void TfDataSheetPolpa1::carregaPropostas()
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    QStringList numeros;
    // Tells a failed read from a user without proposals: numeros is empty in both cases, and the
    // reason shown for the empty list depends on it.
    bool lida = true;
    try {
        numeros = propostasDaFolha(db::database(), autor(), Familia::Polpa);
    } catch (const db::DbError& e) {
        lida = false;
        mostraFalha(e);
    }
    recarrega(dblcbNum_Proposta, numeros);
    // An empty list of proposals says why.
    ui::mostraMotivoPropostas(dblcbNum_Proposta, lida);
    // Versions and lines belong to a chosen proposal, so both lists are emptied along with the
    // reload.
    recarrega(eVersao_Proposta, {});
    recarrega(dblcbLinha_Proposta, {});
}

// Chooses the proposal's first version as well, so the user gets to the lines in one step.
void TfDataSheetPolpa1::escolheProposta(const QString& numero)
{
    QStringList versoes;
    try {
        versoes = versoesDaFolha(db::database(), autor(), numero);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    {
        const QScopedValueRollback<bool> r(preenchendo_, true);
        recarrega(eVersao_Proposta, versoes);
    }
    // No versions, or a failed read: the empty version makes escolheVersao clear the lines and the
    // fields of the proposal shown before.
    if (versoes.isEmpty()) {
        escolheVersao(QString());
        return;
    }
    // Setting the index does not emit activated, so the version is passed on by the direct call
    // that follows.
    eVersao_Proposta->setCurrentIndex(0);
    escolheVersao(versoes.first());
}

// Shows a version's header and line list with no line loaded. An empty version, a refusal or a
// database error takes the same path to the end with empty lists, so nothing of the previous
// version stays on the pages.
void TfDataSheetPolpa1::escolheVersao(const QString& versao)
{
    // Starts from fresh values, not from atual_, so that figures of the line shown before are not
    // carried over.
    polpa::Valores v;
    v.numero = texto(dblcbNum_Proposta);
    v.versao = versao;
    QStringList linhas;
    // Stays true when nothing could be read, which leaves the unit standard and the currency open
    // to choice.
    bool livres = true;
    QStringList moedas;
    if (!versao.isEmpty()) {
        try {
            const polpa::PropostaFolha p =
                polpa::leProposta(db::database(), autor(), v.numero, versao, sessao().Nome_Instalacao);
            v.cliente = p.cabecalho.nomeFantasia;
            v.padraoUnitario = p.cabecalho.padraoUnitario;
            v.moeda = p.cabecalho.moeda;
            for (const ItemLinha& i : p.linhas)
                linhas << i.texto;
            livres = p.listasLivres;
            moedas = p.moedas;
        } catch (const FolhaRecusada& e) {
            mostraRecusa(e.recusa());
        } catch (const db::DbError& e) {
            mostraFalha(e);
        }
    }
    {
        // Choosing the standard here would set off mudaPadrao through the signal; the flag holds
        // it back and the method is called once below.
        const QScopedValueRollback<bool> r(preenchendo_, true);
        recarrega(dblcbLinha_Proposta, linhas);
        recarrega(cbMoeda, moedas);
        escolhe(cbMoeda, v.moeda);
        escolhe(cbNome_Padrao_Unitario, v.padraoUnitario);
    }
    cbNome_Padrao_Unitario->setEnabled(livres);
    cbMoeda->setEnabled(livres);
    atual_ = v;
    // No line is loaded at this point, so there is no earlier state to keep.
    original_ = polpa::Valores{};
    mostra(atual_);
    // Needed because the flag suppressed the handler: the unit labels would otherwise still show
    // the previous standard.
    mudaPadrao();
    dblcbLinha_Proposta->setFocus();
}

void TfDataSheetPolpa1::escolheLinha(const QString& item)
{
    const std::optional<int> n = numeroDoItem(item);
    // Taken from the pages before the load, so carregaLinha starts from the proposal, version,
    // standard and currency on screen.
    polpa::Valores base = valores();
    // A text without an item number changes nothing.
    if (!n)
        return;
    try {
        // If carregaLinha throws, neither member has been assigned yet. After a good load both
        // hold the same values, and edits in the fields reach neither until valores is called and
        // its result stored.
        atual_ = polpa::carregaLinha(db::database(), autor(), base, *n);
        original_ = atual_;
    } catch (const FolhaRecusada& e) {
        original_ = polpa::Valores{};
        // Nothing of the line before stays on the pages.
        polpa::limpaLinha(base);
        atual_ = base;
        mostra(atual_);
        mostraRecusa(e.recusa());
        dblcbLinha_Proposta->setFocus();
        return;
    } catch (const db::DbError& e) {
        // Unlike a refusal, a database error leaves atual_, original_ and the fields as they were.
        mostraFalha(e);
        return;
    }
    mostra(atual_);
    RadioGroup1->setFocus();
}

// Clearing means choosing the current version again: typed figures are dropped, the header and
// lines are read anew, and no line is loaded.
void TfDataSheetPolpa1::LimparCampos()
{
    polpa::Valores v = valores();
    const QString versao = v.versao;
    escolheVersao(versao);
}

void TfDataSheetPolpa1::mudaPadrao()
{
    // Keeps its default content if the read fails, and the labels below are still written from it.
    Unidades u;
    try {
        u = unidadesDoPadrao(db::database(), texto(cbNome_Padrao_Unitario));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    // The line's figures in the units of the standard the proposal keeps them in (as every page
    // prints them); the slurry's own figures in the fixed units they are typed in.
    ui::defineValor(Label27, u.q);
    // Labels are paired with units by object name: both pressures share u.pr, while the head and
    // both NPSH labels share u.h. A name not found on the page is skipped, so a renamed label
    // would silently stop following the standard.
    const std::pair<const char*, QString> unidades[] = {{"lblPotencia_Un", u.p},         {"lblPressao_Succao_Un", u.pr},
                                                        {"lblPressao_Descarga_Un", u.pr}, {"lblAltura_Un", u.h},
                                                        {"lblNpsh_Un", u.h},             {"lblNpsh2_Un", u.h}};
    for (const auto& [nome, unidade] : unidades)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome)))
            ui::defineValor(l, unidade);
}

// Refreshes just the list of sizes; a failed read leaves it empty. The new model reaches atual_
// later, through valores.
void TfDataSheetPolpa1::mudaModelo()
{
    QStringList t;
    try {
        t = polpa::tamanhos(db::database(), texto(cbModelo));
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
    const QScopedValueRollback<bool> r(preenchendo_, true);
    recarrega(cbTamanho, t);
}

void TfDataSheetPolpa1::mudaTamanho()
{
    // The catalogue defaults of the size on page 2; its combinations listed.
    polpa::Valores v = valores();
    try {
        polpa::leConstrutivos(db::database(), v);
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return;
    }
    // Stored before showing because the next valores call starts from atual_. On a failed read the
    // method has already returned and nothing changes.
    atual_ = v;
    mostra(atual_);
}

// Index 1 is the alternative line, the same meaning it has in valores and mostra; the reference
// panel depends on it.
void TfDataSheetPolpa1::tipoLinhaMudou()
{
    mostraReferencia(Panel5, eLinha_Ref_Altern, RadioGroup1->itemIndex() == 1);
}

void TfDataSheetPolpa1::BitBtn2Click()
{
    confirmaReferencia(Panel5, eLinha_Ref_Altern, cbModelo);
}

QString TfDataSheetPolpa1::numero() const
{
    return texto(dblcbNum_Proposta);
}

QString TfDataSheetPolpa1::versao() const
{
    return texto(eVersao_Proposta);
}

// Gives the bare item number taken out of the list text, or an empty string when there is none.
QString TfDataSheetPolpa1::item() const
{
    const std::optional<int> n = numeroDoItem(ui::valorDaLista(dblcbLinha_Proposta));
    return n ? QString::number(*n) : QString();
}

polpa::Valores TfDataSheetPolpa1::valores() const
{
    // Starts from atual_ so that members without a field on the pages keep their loaded value. The
    // result is a copy; atual_ itself is not changed.
    polpa::Valores v = atual_;
    v.numero = numero();
    v.versao = versao();
    // Zero stands for no line chosen.
    v.linha = numeroDoItem(ui::valorDaLista(dblcbLinha_Proposta)).value_or(0);
    v.padraoUnitario = texto(cbNome_Padrao_Unitario);
    v.moeda = texto(cbMoeda);
    v.cliente = ui::valorDoCampo(eNome_Fantasia);
    v.alternativa = RadioGroup1->itemIndex() == 1;
    v.referencia = ui::valorDoCampo(eLinha_Ref_Altern).trimmed();
    v.tag = ui::valorDoCampo(eTag);
    v.qtd = ui::valorDoCampo(eQtd_Bombas);
    v.modelo = texto(cbModelo);
    v.tamanho = texto(cbTamanho);
    v.liquido = texto(cbLiquido_Bombear);
    v.viscosidadeUnidade = texto(cbViscosidade_Unidade);
    v.servico = texto(cbServico);
    // Pairs each edit with the member it fills. mostra has the matching table for the way back: a
    // field added to one alone would be shown but not read, or read but not shown.
    const std::pair<QLineEdit*, QString polpa::Valores::*> campos[] = {
        {eD50, &polpa::Valores::d50},
        {eDensidade_Solidos, &polpa::Valores::densidadeSolidos},
        {eTam_Max_Particula, &polpa::Valores::tamMaxParticula},
        {ePeso_Especifico, &polpa::Valores::pesoEspecifico},
        {eViscosidade, &polpa::Valores::viscosidade},
        {eDensidade_Polpa, &polpa::Valores::densidadePolpa},
        {eViscosidade_Polpa, &polpa::Valores::viscosidadePolpa},
        {eConc_Solidos_Peso, &polpa::Valores::concSolidosPeso},
        {eConc_Solidos_Vol, &polpa::Valores::concSolidosVol},
        {eVazao_Nominal, &polpa::Valores::vazao},
        {eVazao_Solidos, &polpa::Valores::vazaoSolidos},
        {eCiclo_Trab, &polpa::Valores::cicloTrab},
        {eTemperatura_Operacao, &polpa::Valores::temperatura},
        {ePotencia_Absorvida_Nominal, &polpa::Valores::potenciaAbsorvida},
        {ePressao_Succao, &polpa::Valores::pressaoSuccao},
        {ePressao_Descarga, &polpa::Valores::pressaoDescarga},
        {eAltura_Manometrica_Total, &polpa::Valores::altura},
        {eNpsh_Disponivel, &polpa::Valores::npshDisponivel},
        {eNpsh_Requerido, &polpa::Valores::npshRequerido},
        {eVeloc_Succao, &polpa::Valores::velocSuccao},
        {eVeloc_Recalque, &polpa::Valores::velocRecalque},
        {eVeloc_Perif, &polpa::Valores::velocPerif},
        {ePress_Max_Carc, &polpa::Valores::pressMaxCarc},
    };
    for (const auto& [e, campo] : campos)
        v.*campo = ui::valorDoCampo(e);
    // The edit arrays cross over by name: eLb_Ret_Malha goes with malhas and eRet_Malha with
    // retidas. mostra uses the same pairing.
    for (size_t i = 0; i < 6; ++i) {
        v.malhas[i] = ui::valorDoCampo(eLb_Ret_Malha[i]);
        v.retidas[i] = ui::valorDoCampo(eRet_Malha[i]);
    }
    // Page 2 adds its own fields to the same values. Without it, those members keep what atual_
    // held.
    if (const TfDataSheetPolpa2* p2 = pagina2())
        p2->le(v);
    return v;
}

// Leaves the proposal, version, line, unit standard and currency lists alone; the methods that
// load them set those. Callers store the values in atual_ first, so that a later valores starts
// from what is shown.
void TfDataSheetPolpa1::mostra(const polpa::Valores& v)
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    ui::mostraValor(eNome_Fantasia, v.cliente);
    RadioGroup1->setItemIndex(v.alternativa ? 1 : 0);
    ui::mostraValor(eLinha_Ref_Altern, v.referencia);
    // Set directly, because the raised flag stops tipoLinhaMudou from answering the change of
    // RadioGroup1.
    Panel5->setVisible(v.alternativa);
    ui::mostraValor(eTag, v.tag);
    ui::mostraValor(eQtd_Bombas, v.qtd);
    if (cbModelo->findText(v.modelo) < 0 && !v.modelo.isEmpty()) {
        // A series no longer in the catalogue list is still shown.
        cbModelo->addItem(v.modelo);
    }
    escolhe(cbModelo, v.modelo);
    // The sizes depend on the model, so they are listed again before one is chosen. An empty model
    // gives no catalogue sizes.
    QStringList t;
    if (!v.modelo.isEmpty()) {
        try {
            t = polpa::tamanhos(db::database(), v.modelo);
        } catch (const db::DbError& e) {
            mostraFalha(e);
        }
    }
    // A size the catalogue does not list is added so that it can still be chosen. After a failed
    // read the line's own size is then the single entry.
    if (!v.tamanho.isEmpty() && !t.contains(v.tamanho))
        t << v.tamanho;
    recarrega(cbTamanho, t);
    escolhe(cbTamanho, v.tamanho);
    escolhe(cbLiquido_Bombear, v.liquido);
    escolhe(cbViscosidade_Unidade, v.viscosidadeUnidade);
    // Written here as well, since the list signals only a change of text and the label must match
    // even when the unit stays the same.
    ui::defineValor(Label19, v.viscosidadeUnidade);
    escolhe(cbServico, v.servico);
    // Points into v instead of copying its strings, so the table is good only for the length of
    // this call.
    const std::pair<QLineEdit*, const QString*> campos[] = {
        {eD50, &v.d50},
        {eDensidade_Solidos, &v.densidadeSolidos},
        {eTam_Max_Particula, &v.tamMaxParticula},
        {ePeso_Especifico, &v.pesoEspecifico},
        {eViscosidade, &v.viscosidade},
        {eDensidade_Polpa, &v.densidadePolpa},
        {eViscosidade_Polpa, &v.viscosidadePolpa},
        {eConc_Solidos_Peso, &v.concSolidosPeso},
        {eConc_Solidos_Vol, &v.concSolidosVol},
        {eVazao_Nominal, &v.vazao},
        {eVazao_Solidos, &v.vazaoSolidos},
        {eCiclo_Trab, &v.cicloTrab},
        {eTemperatura_Operacao, &v.temperatura},
        {ePotencia_Absorvida_Nominal, &v.potenciaAbsorvida},
        {ePressao_Succao, &v.pressaoSuccao},
        {ePressao_Descarga, &v.pressaoDescarga},
        {eAltura_Manometrica_Total, &v.altura},
        {eNpsh_Disponivel, &v.npshDisponivel},
        {eNpsh_Requerido, &v.npshRequerido},
        {eVeloc_Succao, &v.velocSuccao},
        {eVeloc_Recalque, &v.velocRecalque},
        {eVeloc_Perif, &v.velocPerif},
        {ePress_Max_Carc, &v.pressMaxCarc},
    };
    for (const auto& [e, valor] : campos)
        ui::mostraValor(e, *valor);
    for (size_t i = 0; i < 6; ++i) {
        ui::mostraValor(eLb_Ret_Malha[i], v.malhas[i]);
        ui::mostraValor(eRet_Malha[i], v.retidas[i]);
    }
    // Page 2 gets the same values, which keeps both pages on one line.
    if (TfDataSheetPolpa2* p2 = pagina2())
        p2->mostra(v);
}

} // namespace vortiga::folhas
