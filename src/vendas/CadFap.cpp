/*
 * Edits the hand-entered items of a proposal and prints its FAP. Choosing a proposal fills the
 * header and the item numbers; choosing a number reads that line into the fields, and saving or
 * deleting sends it back together with what was read. lido_, totalCarregado_ and familia_ hold
 * what the fields cannot show: the line as read, its exact total and the model's family.
 * Limpa_Item resets all three and runs before each load and after each successful save or delete,
 * so nothing of one item reaches the next. Field values set by code must follow the calls that
 * switch the item type or the model, because those calls clear fields.
 */
#include "vendas/CadFap.h"

#include <algorithm>

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Estradas.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Alteracao.h"
#include "proposals/Linhas.h"
#include "session/Sessao.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "vendas/Abertura.h"
#include "ui/ListaPropostas.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include <algorithm>

namespace vortiga::vendas {

using propostas::Chave;
using propostas::FalhaItem;
using propostas::ItemManual;

namespace {

// A value as the form shows it: two places, the interface language's decimal mark, no thousands
// separator (so that it reads back as typed).
QString textoValor(const Decimal& v)
{
    return numero::mostra(v, 2);
}

// A whole number typed in a field, as the one reader reads it; nothing for an empty or unreadable
// text (the save names it).
std::optional<int> inteiro(const QLineEdit* e)
{
    // The bound is tested before the cast, because converting a double outside the range of int is
    // undefined in C++. The cast drops any fraction towards zero, so 12.7 would give 12.
    const std::optional<double> n = ui::leituraNumero(e).valor;
    return n && std::fabs(*n) <= 1e9 ? std::optional<int>(int(*n)) : std::nullopt;
}

// An amount shown or typed in a field, as the one reader reads it; nothing otherwise.
std::optional<Decimal> valor(const QLineEdit* e)
{
    return ui::leituraNumero(e).decimal;
}

// An edit that code can fill but the user cannot: it serves the proposal's header data and the
// computed total.
QLineEdit* campoInativo(QWidget* pai, const char* nome)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setEnabled(false);
    return e;
}

} // namespace

// The window has no parent, so principal_ is kept only to give control back in the destructor. The
// form deletes itself on closing and therefore has to be created with new, as abreCadFap does; a
// pointer to it must not be used after close().
TfCadFap::TfCadFap(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fCadFap"));
    setWindowTitle(QStringLiteral("Cadastro da FAP"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
    ui::dimensionaJanela(this, QSize(640, 560));
}

TfCadFap::~TfCadFap()
{
    // Runs however the window was closed, by the button or by the title bar, so the main window
    // does not stay disabled. Without a main window there is nothing to give back.
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

// Creates the widgets, lays them out, connects the signals and ends with the blank state. Fields
// come before their labels, because novoRotulo receives the field each label belongs to.
void TfCadFap::montaTela()
{
    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(170);
    eVersao_Proposta = campoInativo(this, "eVersao_Proposta");
    eVersao_Proposta->setMaximumWidth(60);
    eNome_Fantasia = campoInativo(this, "eNome_Fantasia");
    eNum_Solicitacao_Cliente = campoInativo(this, "eNum_Solicitacao_Cliente");

    auto* cabecalho = new QGridLayout;
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("&Número da Proposta"), QStringLiteral("Label1"),
                                        cbNum_Proposta), 0, 0);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Revisão"), QStringLiteral("Label2"), eVersao_Proposta), 0, 1);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Cliente"), QStringLiteral("Label3"), eNome_Fantasia), 0, 2);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Referência"), QStringLiteral("Label4"),
                                        eNum_Solicitacao_Cliente), 0, 3);
    cabecalho->addWidget(cbNum_Proposta, 1, 0);
    cabecalho->addWidget(eVersao_Proposta, 1, 1);
    cabecalho->addWidget(eNome_Fantasia, 1, 2);
    cabecalho->addWidget(eNum_Solicitacao_Cliente, 1, 3);
    cabecalho->setColumnStretch(2, 2);
    cabecalho->setColumnStretch(3, 2);

    gbItens = new QGroupBox(QStringLiteral("Itens da Proposta"), this);
    gbItens->setObjectName(QStringLiteral("gbItens"));
    cbLinha_Proposta = ui::novoCombo(gbItens, "cbLinha_Proposta", false);
    cbLinha_Proposta->setMinimumWidth(70);
    rgTipo_Linha_Proposta = ui::novoGrupo(gbItens, "rgTipo_Linha_Proposta", QString(),
                                          {QStringLiteral("Básica"), QStringLiteral("Alternativa")}, 2, 0);
    eLinha_Ref_Altern = ui::novoEdit(gbItens, QStringLiteral("eLinha_Ref_Altern"), 80);
    ui::declaraNumero(eLinha_Ref_Altern, numero::Campo::comSinal(0), QStringLiteral("Alternativa do Ítem"));
    rgTipoDatasheet = ui::novoGrupo(gbItens, "rgTipoDatasheet", QStringLiteral("Tipo DataSheet"),
                                    {QStringLiteral("Bombas"), QStringLiteral("Sobressalentes")}, 2, 0);
    cbModelo = ui::novoCombo(gbItens, "cbModelo", false);
    cbModelo->setMinimumWidth(180);
    eObs9 = ui::novoEdit(gbItens, QStringLiteral("eObs9"));
    eObs9->setMaxLength(propostas::kLarguraObs9);
    cbTamanho = ui::novoCombo(gbItens, "cbTamanho", false);
    cbTamanho->setMinimumWidth(180);
    eObs10 = ui::novoEdit(gbItens, QStringLiteral("eObs10"));
    eObs10->setMaxLength(propostas::kLarguraObs10);
    eQtd_Bombas = ui::novoEdit(gbItens, QStringLiteral("eQtd_Bombas"), 100);
    ui::declaraNumero(eQtd_Bombas, numero::Campo::inteiro().entre(0, 999999), QStringLiteral("Quantidade de Bombas"));
    eLinha_Vinculo = ui::novoEdit(gbItens, QStringLiteral("eLinha_Vinculo"), 80);
    ui::declaraNumero(eLinha_Vinculo, numero::Campo::inteiro().entre(0, 99999), QStringLiteral("Sobressalentes do ítem"));
    eValor_Unit = ui::novoEdit(gbItens, QStringLiteral("eValor_Unit"), 160);
    // Money: the cents it shows, within the money limit (a negative value is refused by the save, by name).
    ui::declaraNumero(eValor_Unit, precos::campoDinheiro(true), QStringLiteral("Valor Unitário"));
    eValor_Tot = campoInativo(gbItens, "eValor_Tot");
    eValor_Tot->setMaximumWidth(160);
    lblMoeda_Unit = ui::novoRotulo(gbItens, QString(), QStringLiteral("lblMoeda_Unit"));
    lblMoeda_Tot = ui::novoRotulo(gbItens, QString(), QStringLiteral("lblMoeda_Tot"));

    lblModelo = ui::novoRotulo(gbItens, QStringLiteral("Modelo"), QStringLiteral("lblModelo"), cbModelo);
    lblTamanho = ui::novoRotulo(gbItens, QStringLiteral("Tamanho"), QStringLiteral("lblTamanho"), cbTamanho);
    lblObs9 = ui::novoRotulo(gbItens, QStringLiteral("Observação 9"), QStringLiteral("lblObs9"), eObs9);
    lblObs10 = ui::novoRotulo(gbItens, QStringLiteral("Observação 10"), QStringLiteral("lblObs10"), eObs10);
    lblQtd_Bombas = ui::novoRotulo(gbItens, QStringLiteral("Quantidade de Bombas"), QStringLiteral("lblQtd_Bombas"),
                                   eQtd_Bombas);
    lblLinha_Vinculo = ui::novoRotulo(gbItens, QStringLiteral("Sobressalentes do ítem"),
                                      QStringLiteral("lblLinha_Vinculo"), eLinha_Vinculo);

    btnGravar = ui::novoBotao(gbItens, QStringLiteral("&Gravar Item"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(gbItens, QStringLiteral("&Excluir Item"), QStringLiteral("btnExcluir"));

    auto* g = new QGridLayout(gbItens);
    // l is the grid row being filled; a row is added or moved together with its own ++l, and the
    // rows below follow.
    int l = 0;
    g->addWidget(ui::novoRotulo(gbItens, QStringLiteral("Item"), QStringLiteral("Label5"), cbLinha_Proposta), l, 0);
    g->addWidget(cbLinha_Proposta, l, 1, Qt::AlignLeft);
    ++l;
    g->addWidget(rgTipo_Linha_Proposta, l, 0, 1, 2);
    g->addWidget(ui::novoRotulo(gbItens, QStringLiteral("Alternativa do ítem"), QStringLiteral("Label6"),
                                eLinha_Ref_Altern), l, 2, Qt::AlignRight);
    g->addWidget(eLinha_Ref_Altern, l, 3, Qt::AlignLeft);
    ++l;
    g->addWidget(rgTipoDatasheet, l, 0, 1, 2);
    ++l;
    g->addWidget(lblModelo, l, 0);
    g->addWidget(cbModelo, l, 1);
    g->addWidget(lblObs9, l, 2, Qt::AlignRight);
    g->addWidget(eObs9, l, 3);
    ++l;
    g->addWidget(lblTamanho, l, 0);
    g->addWidget(cbTamanho, l, 1);
    g->addWidget(lblObs10, l, 2, Qt::AlignRight);
    g->addWidget(eObs10, l, 3);
    ++l;
    // Quantity and linked item can share this row because Muda_Tipo_Datasheet shows one pair and
    // hides the other.
    g->addWidget(lblQtd_Bombas, l, 0);
    g->addWidget(eQtd_Bombas, l, 1, Qt::AlignLeft);
    g->addWidget(lblLinha_Vinculo, l, 2, Qt::AlignRight);
    g->addWidget(eLinha_Vinculo, l, 3, Qt::AlignLeft);
    ++l;
    g->addWidget(ui::novoRotulo(gbItens, QStringLiteral("Valor Unitário"), QStringLiteral("Label7"), eValor_Unit), l, 0);
    auto* unit = new QHBoxLayout;
    unit->addWidget(lblMoeda_Unit);
    unit->addWidget(eValor_Unit);
    unit->addStretch(1);
    g->addLayout(unit, l, 1);
    ++l;
    g->addWidget(ui::novoRotulo(gbItens, QStringLiteral("Valor Total do Item"), QStringLiteral("Label8"), eValor_Tot), l, 0);
    auto* tot = new QHBoxLayout;
    tot->addWidget(lblMoeda_Tot);
    tot->addWidget(eValor_Tot);
    tot->addStretch(1);
    g->addLayout(tot, l, 1);
    ++l;
    auto* botoesItem = new QHBoxLayout;
    botoesItem->addStretch(1);
    botoesItem->addWidget(btnGravar);
    botoesItem->addWidget(btnExcluir);
    g->addLayout(botoesItem, l, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    btnImprimir = ui::novoBotao(this, QStringLiteral("Imprimir FAP"), QStringLiteral("btnImprimir"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(cabecalho);
    coluna->addWidget(gbItens);
    coluna->addLayout(botoes);
    coluna->addStretch(1);

    connect(cbNum_Proposta, &QComboBox::currentIndexChanged, this, [this] { cbNum_PropostaChange(); });
    // activated comes only from the user's choice, and also when the same number is picked again,
    // so picking it again rereads the item. Filling the list in code does not trigger a read.
    connect(cbLinha_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbLinha_PropostaChange(); });
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] { cbModeloChange(); });
    connect(cbTamanho, &QComboBox::currentIndexChanged, this, [this] { cbTamanhoChange(); });
    connect(rgTipo_Linha_Proposta, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipo_Linha_PropostaClick(); });
    connect(rgTipoDatasheet, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipoDatasheetClick(); });
    // textEdited, unlike textChanged, is not emitted by setText. mostraItem can therefore fill the
    // link, the unit value and the quantity without a look-up of the linked item and without
    // overwriting the stored total with a recomputed one.
    connect(eLinha_Vinculo, &QLineEdit::textEdited, this, [this] { eLinha_VinculoChange(); });
    connect(eValor_Unit, &QLineEdit::textEdited, this, [this] { eValor_UnitChange(); });
    connect(eQtd_Bombas, &QLineEdit::textEdited, this, [this] { eQtd_BombasChange(); });
    connect(btnGravar, &QPushButton::clicked, this, &TfCadFap::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfCadFap::btnExcluirClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfCadFap::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &TfCadFap::btnSairClick);

    // Has to come last: it touches nearly every item widget created above and decides which of
    // them start hidden.
    Limpa_Item();
}

void TfCadFap::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window is shown again, but the lists are loaded once.
    // The flag is set before FormShow, so a show event arriving during the load cannot start a
    // second one.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfCadFap::FormShow()
{
    const QSqlDatabase banco = db::database();
    bool lida = true;
    try {
        // lida stays false until the proposals have arrived, so the placeholder can tell a failed
        // read from an empty list. A failure in the models afterwards leaves it true, since the
        // proposals were read by then.
        lida = false;
        carregaPropostas(cbNum_Proposta, propostas::listaPropostas(banco, propostas::autorDaSessao()));
        lida = true;
        // Adding entries to an empty combo selects the first one. Unblocked, that would run
        // cbModeloChange and query the sizes of a model nobody chose; the index -1 then leaves the
        // choice open.
        const QSignalBlocker b(cbModelo);
        cbModelo->clear();
        cbModelo->addItems(propostas::modelosItens(banco));
        cbModelo->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // An empty list says why in its placeholder, as every list of proposals does.
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
}

std::optional<Chave> TfCadFap::chave() const
{
    return propostaEscolhida(cbNum_Proposta);
}

int TfCadFap::item() const
{
    // 0 stands for no item chosen, and the load, the save and the delete all test for it with <=
    // 0.
    return cbLinha_Proposta->currentIndex() < 0 ? 0 : cbLinha_Proposta->currentText().toInt();
}

void TfCadFap::cbNum_PropostaChange()
{
    // Everything of the previous proposal goes before the new one is read, so an empty choice or a
    // failed read leaves blanks and not another client's data.
    Limpa_Item();
    eVersao_Proposta->clear();
    eNome_Fantasia->clear();
    eNum_Solicitacao_Cliente->clear();
    lblMoeda_Unit->clear();
    lblMoeda_Tot->clear();
    {
        const QSignalBlocker b(cbLinha_Proposta);
        cbLinha_Proposta->clear();
    }
    const std::optional<Chave> c = chave();
    if (!c)
        return;
    try {
        const propostas::CabecalhoItens cab = propostas::leCabecalhoItens(db::database(), propostas::autorDaSessao(), *c);
        eVersao_Proposta->setText(c->versao);
        eNome_Fantasia->setText(cab.cliente);
        eNum_Solicitacao_Cliente->setText(cab.referencia);
        lblMoeda_Unit->setText(cab.moeda);
        lblMoeda_Tot->setText(cab.moeda);
        const QSignalBlocker b(cbLinha_Proposta);
        for (int i : propostas::itensOferecidos(cab))
            cbLinha_Proposta->addItem(QString::number(i));
        // The first addItem selected an entry by itself. With -1, item() answers 0 until the user
        // picks a number, and that pick is what loads the line.
        cbLinha_Proposta->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfCadFap::cbLinha_PropostaChange()
{
    // Limpa_Item leaves both the proposal and the item number chosen, so item() below still gives
    // the number just picked.
    Limpa_Item();
    const std::optional<Chave> c = chave();
    if (!c || item() <= 0)
        return;
    try {
        propostas::ItemLido lido = propostas::leItemLido(db::database(), propostas::autorDaSessao(), *c, item());
        // Kept even when no item comes back: the fields then stay blank for a new item under this
        // number, and lidoDoItem still has the result of this read for the save.
        lido_ = std::move(lido.lido);
        if (lido.item)
            mostraItem(*lido.item);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    rgTipo_Linha_Proposta->setFocus();
}

// Fills the form from a stored item. The order matters: type first, then model and size, then
// remarks, quantity, link and values, since each earlier step clears or presets fields of the
// later ones.
void TfCadFap::mostraItem(const ItemManual& it)
{
    rgTipoDatasheet->setItemIndex(it.sobressalentes ? 1 : 0);
    // Called directly so that labels and visibility are right even when the index was already the
    // wanted one. It clears the link and, for spare parts, sets the quantity to 0, so both are
    // written further down.
    Muda_Tipo_Datasheet();
    rgTipo_Linha_Proposta->setItemIndex(it.alternativa ? 1 : 0);
    Muda_Tipo_Linha();
    if (it.alternativa)
        eLinha_Ref_Altern->setText(QString::number(it.referencia));
    escolheModelo(it.modelo);
    ClickModelo(it.tamanho);
    // ClickModelo has just set the family from the catalogue; the stored one replaces it, so
    // saving an item whose model was not touched keeps its family.
    familia_ = it.familia;
    // The remarks are written after the calls that clear them. A stored remark thus stays in its
    // field, and goes back with the save, even when the model or size on screen keeps the field
    // hidden.
    ui::mostraTextoInteiro(eObs9, it.obs9);
    Ativa_Obs10();
    ui::mostraTextoInteiro(eObs10, it.obs10);
    eQtd_Bombas->setText(QString::number(it.quantidade));
    if (it.sobressalentes) {
        // The link is filled without looking up the linked item, whose model and size would
        // replace the ones stored for this item.
        const QSignalBlocker b(eLinha_Vinculo);
        eLinha_Vinculo->setText(QString::number(it.vinculo));
    }
    eValor_Tot->setText(it.total ? textoValor(*it.total) : QString());
    // The field shows two places only; the exact total is kept for the save to compare with. The
    // unit value below is derived from the item and is not kept apart.
    totalCarregado_ = it.total;
    const std::optional<Decimal> unitario = propostas::valorUnitarioItem(it);
    eValor_Unit->setText(unitario ? textoValor(*unitario) : QString());
}

// Selects a model without running cbModeloChange, so the caller has to call ClickModelo next, as
// both callers do. An empty name leaves nothing selected. A name added here stays in the list for
// as long as the form is open.
void TfCadFap::escolheModelo(const QString& modelo)
{
    const QSignalBlocker b(cbModelo);
    int i = cbModelo->findText(modelo);
    if (i < 0 && !modelo.isEmpty()) {
        // A line made elsewhere may name a model the construction catalogue lacks: shown as stored.
        cbModelo->addItem(modelo);
        i = cbModelo->count() - 1;
    }
    cbModelo->setCurrentIndex(i);
}

// Works as escolheModelo does, except that an added size lasts only until the size list is next
// cleared.
void TfCadFap::escolheTamanho(const QString& tamanho)
{
    const QSignalBlocker b(cbTamanho);
    int i = cbTamanho->findText(tamanho);
    if (i < 0 && !tamanho.isEmpty()) {
        cbTamanho->addItem(tamanho);
        i = cbTamanho->count() - 1;
    }
    cbTamanho->setCurrentIndex(i);
}

void TfCadFap::cbModeloChange()
{
    // A model chosen by the user comes without a size, so the size chosen before is dropped and
    // has to be picked again.
    ClickModelo();
}

// Brings the family, the size list and the remark fields into line with the selected model, then
// selects the given size. The family is emptied first, so a failed read cannot leave the previous
// model's family to be saved with this one.
void TfCadFap::ClickModelo(const QString& tamanho)
{
    const QString modelo = cbModelo->currentIndex() < 0 ? QString() : cbModelo->currentText();
    {
        const QSignalBlocker b(cbTamanho);
        cbTamanho->clear();
    }
    familia_.clear();
    if (!modelo.isEmpty()) {
        try {
            const QSqlDatabase banco = db::database();
            familia_ = propostas::familiaDoModelo(banco, modelo);
            const QSignalBlocker b(cbTamanho);
            cbTamanho->addItems(propostas::tamanhosItens(banco, modelo));
            cbTamanho->setCurrentIndex(-1);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    // Comes after the list is filled, or the size would not be found and would be added a second
    // time. It stands outside the try, so a stored size still shows when the list could not be
    // read. It sends no signal, hence the direct call of Ativa_Obs10 below.
    escolheTamanho(tamanho);
    Ativa_Obs9();
    Ativa_Obs10();
}

void TfCadFap::cbTamanhoChange()
{
    Ativa_Obs10();
}

// Remark 9 goes with the kVariosModelos entry alone. Choosing another model erases the text as
// well as hiding it, so that a remark typed for several models is not saved with a single one.
void TfCadFap::Ativa_Obs9()
{
    const bool varios = cbModelo->currentIndex() >= 0 && cbModelo->currentText() == propostas::kVariosModelos;
    lblObs9->setVisible(varios);
    eObs9->setVisible(varios);
    if (!varios)
        eObs9->clear();
}

void TfCadFap::Ativa_Obs10()
{
    // The same rule for remark 10, decided by the size: any entry other than kVariosTamanhos, or
    // none, empties the field.
    const bool varios = cbTamanho->currentIndex() >= 0 && cbTamanho->currentText() == propostas::kVariosTamanhos;
    lblObs10->setVisible(varios);
    eObs10->setVisible(varios);
    if (!varios)
        eObs10->clear();
}

void TfCadFap::rgTipo_Linha_PropostaClick()
{
    Muda_Tipo_Linha();
}

void TfCadFap::Muda_Tipo_Linha()
{
    const bool alternativa = rgTipo_Linha_Proposta->itemIndex() == 1;
    eLinha_Ref_Altern->setEnabled(alternativa);
    // A basic line refers to no other item: with the field empty, the save stores the reference as
    // 0.
    if (!alternativa)
        eLinha_Ref_Altern->clear();
}

void TfCadFap::rgTipoDatasheetClick()
{
    // The type decides how the total is computed, so the fields are switched first and the total
    // follows from the new type and quantity.
    Muda_Tipo_Datasheet();
    recalculaTotal();
}

// Shows the fields of the chosen type: pumps have a quantity, spare parts a linked item. The link
// is cleared for either type, so a caller restoring one must set it after this call.
void TfCadFap::Muda_Tipo_Datasheet()
{
    const bool pecas = rgTipoDatasheet->itemIndex() == 1;
    ui::defineLegenda(lblModelo, pecas ? QStringLiteral("Para Modelo") : QStringLiteral("Modelo"));
    ui::defineLegenda(lblTamanho, pecas ? QStringLiteral("Para Tamanho") : QStringLiteral("Tamanho"));
    lblLinha_Vinculo->setVisible(pecas);
    eLinha_Vinculo->setVisible(pecas);
    lblQtd_Bombas->setVisible(!pecas);
    eQtd_Bombas->setVisible(!pecas);
    if (pecas)
        eQtd_Bombas->setText(QStringLiteral("0"));
    eLinha_Vinculo->clear();
}

void TfCadFap::eLinha_VinculoChange()
{
    const std::optional<Chave> c = chave();
    const std::optional<int> vinculo = inteiro(eLinha_Vinculo);
    // Runs at each keystroke: typing 12 looks up item 1 and then item 12, and the last one found
    // gives the model and size. Empty text, 0 or a number without an item leaves both as they are.
    if (!c || !vinculo || *vinculo == 0)
        return;
    try {
        const std::optional<propostas::ModeloTamanho> mt =
            propostas::modeloTamanhoDoItem(db::database(), *c, *vinculo);
        if (!mt)
            return;
        escolheModelo(mt->modelo);
        ClickModelo(mt->tamanho);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// For spare parts the unit value is already the total; for pumps it is multiplied by the quantity.
// With 150.00 typed, parts give 150.00 and 3 pumps give 450.00.
void TfCadFap::recalculaTotal()
{
    const std::optional<Decimal> unitario = valor(eValor_Unit);
    if (!unitario)
        return;
    if (rgTipoDatasheet->itemIndex() == 1) {
        eValor_Tot->setText(textoValor(*unitario));
        return;
    }
    const std::optional<int> qtd = inteiro(eQtd_Bombas);
    if (!qtd)
        return;
    try {
        eValor_Tot->setText(textoValor(*unitario * Decimal::deInteiro(*qtd)));
    } catch (const Decimal::ForaDoAlcance&) {
        // A product too large for Decimal empties the total, and btnGravarClick then refuses the
        // item for lacking a value.
        eValor_Tot->clear();
    }
}

void TfCadFap::eValor_UnitChange()
{
    recalculaTotal();
}

void TfCadFap::eQtd_BombasChange()
{
    // A new quantity gives a new total, as a new unit value does.
    recalculaTotal();
}

// Blanks the item but not the choice of proposal and item number. With lido_ empty, a save or
// delete that follows treats the line as one the form has not read.
void TfCadFap::Limpa_Item()
{
    totalCarregado_.reset();
    lido_.reset();
    {
        // Unblocked, each reset would run its handler on a half-cleared form. Since the handlers
        // are silenced, the family is emptied by hand and the two Muda calls at the end bring the
        // fields into line with the reset types.
        const QSignalBlocker a(rgTipo_Linha_Proposta), b(rgTipoDatasheet), c(cbModelo), d(cbTamanho);
        rgTipo_Linha_Proposta->setItemIndex(0);
        eLinha_Ref_Altern->clear();
        rgTipoDatasheet->setItemIndex(0);
        cbModelo->setCurrentIndex(-1);
        cbTamanho->clear();
    }
    familia_.clear();
    eObs9->clear();
    eObs10->clear();
    lblObs9->hide();
    eObs9->hide();
    lblObs10->hide();
    eObs10->hide();
    eQtd_Bombas->clear();
    eLinha_Vinculo->clear();
    eValor_Tot->clear();
    eValor_Unit->clear();
    lblLinha_Vinculo->hide();
    Muda_Tipo_Linha();
    Muda_Tipo_Datasheet();
}

// Shows the message, then puts the cursor in the field to correct; a null field skips the second
// step. The result is false in every case, and the callers here discard it.
bool TfCadFap::recusa(QWidget* campo, const Mensagem& m)
{
    ui::erro(this, m);
    if (campo)
        campo->setFocus();
    return false;
}

// Takes the user to the field behind a refusal by gravaItem. Both value failures lead to the unit
// value, because the total is computed and its field is disabled.
void TfCadFap::focaFalha(FalhaItem f)
{
    switch (f) {
    case FalhaItem::Item: cbLinha_Proposta->setFocus(); break;
    case FalhaItem::Modelo: cbModelo->setFocus(); break;
    case FalhaItem::Tamanho: cbTamanho->setFocus(); break;
    case FalhaItem::Quantidade: eQtd_Bombas->setFocus(); break;
    case FalhaItem::Valor:
    case FalhaItem::ValorNegativo: eValor_Unit->setFocus(); break;
    case FalhaItem::Referencia: eLinha_Ref_Altern->setFocus(); break;
    case FalhaItem::Obs9: eObs9->setFocus(); break;
    case FalhaItem::Obs10: eObs10->setFocus(); break;
    }
}

db::RegistroLido TfCadFap::lidoDoItem(const Chave& c, int linha) const
{
    // What the form read of this item's line; a line it did not read is a new item to it.
    return db::lidoOuNovo(lido_, propostas::itemNaoLido(c, linha));
}

// Checks the form, gathers an ItemManual and hands it to gravaItem along with the line as read.
// Each refusal returns early with the fields as typed; only a completed save reaches Limpa_Item.
void TfCadFap::btnGravarClick()
{
    const std::optional<Chave> c = chave();
    if (!c) {
        recusa(cbNum_Proposta, ui::faltaProposta(cbNum_Proposta, Mensagem("Escolha uma proposta.")));
        return;
    }
    if (rgTipo_Linha_Proposta->itemIndex() < 0) {
        recusa(rgTipo_Linha_Proposta, Mensagem("Tipo da Linha obrigatório."));
        return;
    }
    if (rgTipoDatasheet->itemIndex() < 0) {
        recusa(rgTipoDatasheet, Mensagem("Tipo do DataSheet obrigatório."));
        return;
    }
    ItemManual it;
    it.linha = item();
    it.alternativa = rgTipo_Linha_Proposta->itemIndex() == 1;
    it.sobressalentes = rgTipoDatasheet->itemIndex() == 1;
    // The family has no field on screen: it comes from the catalogue when a model was chosen, or
    // from the stored item when that was loaded.
    it.familia = familia_;
    it.modelo = cbModelo->currentIndex() < 0 ? QString() : cbModelo->currentText();
    it.tamanho = cbTamanho->currentIndex() < 0 ? QString() : cbTamanho->currentText();
    it.obs9 = eObs9->text();
    it.obs10 = eObs10->text();
    // Every number typed is read first; one the reader refuses is named.
    for (QLineEdit* e : {eLinha_Ref_Altern, eQtd_Bombas, eLinha_Vinculo, eValor_Unit})
        if (!ui::leNumero(e))
            return;
    it.total = valor(eValor_Tot);
    // If the shown total is unchanged, the exact stored one is saved in place of its two-place
    // text. A stored 10.004 shows as 10.00; read back from the field it would become 10.00 and the
    // item would change without being edited.
    if (totalCarregado_ && eValor_Tot->text() == textoValor(*totalCarregado_))
        it.total = totalCarregado_;
    // An empty link or reference becomes 0. Text that is no number has already ended the save in
    // the loop above.
    it.vinculo = inteiro(eLinha_Vinculo).value_or(0);
    it.referencia = inteiro(eLinha_Ref_Altern).value_or(0);
    if (it.linha <= 0)
        return (void)recusa(cbLinha_Proposta, propostas::mensagemFalha(FalhaItem::Item));
    if (it.modelo.isEmpty())
        return (void)recusa(cbModelo, Mensagem("Modelo obrigatório."));
    if (it.tamanho.isEmpty())
        return (void)recusa(cbTamanho, Mensagem("Tamanho obrigatório."));
    // For spare parts it.quantidade keeps its initial value, since the quantity field is hidden
    // and holds only the preset 0. For pumps just an empty field is refused here; a typed 0 goes
    // on to gravaItem.
    if (!it.sobressalentes) {
        if (eQtd_Bombas->text().trimmed().isEmpty())
            return (void)recusa(eQtd_Bombas, Mensagem("Quantidade obrigatória."));
        it.quantidade = inteiro(eQtd_Bombas).value_or(0);
    }
    // The total is what gets stored, so it is the one tested, but the focus goes to the unit
    // value, the field the user can fill.
    if (eValor_Tot->text().trimmed().isEmpty())
        return (void)recusa(eValor_Unit, Mensagem("Valor obrigatório."));
    if (it.alternativa && eLinha_Ref_Altern->text().trimmed().isEmpty())
        return (void)recusa(eLinha_Ref_Altern, Mensagem("Obrigatorio: Alternativa do Ítem"));
    try {
        propostas::gravaItem(db::database(), propostas::autorDaSessao(), *c, it, lidoDoItem(*c, it.linha));
    } catch (const propostas::ItemRecusado& e) {
        ui::erro(this, e.aviso());
        focaFalha(e.falha);
        return;
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::avisa(this, e.aviso());
        return;
    } catch (const StatusDesatualizado& e) {
        // The item stays as typed: the status is updated first, then the item saved again.
        ui::avisa(this, e.aviso());
        eValor_Unit->setFocus();
        return;
    } catch (const ValorAlemDoLimite& e) {
        // The item's value (or the proposal's total with it) would pass the money limit.
        ui::avisa(this, e.aviso());
        eValor_Unit->setFocus();
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e, Mensagem("O item não foi gravado: %1"));
        return;
    }
    Limpa_Item();
}

void TfCadFap::btnExcluirClick()
{
    const std::optional<Chave> c = chave();
    if (!c || item() <= 0) {
        // The focus goes to the choice that is missing: the proposal first, and the item once a
        // proposal is chosen.
        recusa(c ? static_cast<QWidget*>(cbLinha_Proposta) : cbNum_Proposta,
               Mensagem("Escolha a proposta e o item a excluir."));
        return;
    }
    const QString modelo = cbModelo->currentIndex() < 0 ? QString() : cbModelo->currentText();
    const QString tamanho = cbTamanho->currentIndex() < 0 ? QString() : cbTamanho->currentText();
    // The question names the price the item is stored at, as the form read it.
    const db::RegistroLido lido = lidoDoItem(*c, item());
    // The read may hold no rows, and begin() of an empty container must not be dereferenced; the
    // question then gets an empty text for the stored line.
    const QString linhaLida = lido.linhas.empty() ? QString() : lido.linhas.begin()->second;
    if (!ui::confirma(this, propostas::perguntaExclusaoItem(*c, item(), modelo, tamanho, linhaLida, lblMoeda_Unit->text()),
                      QStringLiteral("Atenção")))
        return;
    // A refused deletion keeps the item on the form as it stands, to be saved or deleted again.
    try {
        propostas::excluiItemManual(db::database(), propostas::autorDaSessao(), *c, item(), lidoDoItem(*c, item()));
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::avisa(this, e.aviso());
        return;
    } catch (const StatusDesatualizado& e) {
        ui::avisa(this, e.aviso());
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The number stays in the list and selected, so a new item can be typed under it straight
    // away.
    Limpa_Item();
}

void TfCadFap::btnImprimirClick()
{
    const std::optional<Chave> c = chave();
    if (!c) {
        recusa(cbNum_Proposta, ui::faltaProposta(cbNum_Proposta, Mensagem("Escolha uma proposta.")));
        return;
    }
    Sessao& s = sessao();
    // The session receives the same proposal and the same 0 that imprimeFap gets as arguments; a
    // change to one has to be made to the other.
    s.Num_Proposta_Atual = c->numero;
    s.Versao_Proposta_Atual = c->versao;
    s.Idioma_Impressao = 0;
    documentos::imprimeFap(this, documentos::ChaveProposta{c->numero, c->versao}, 0);
}

void TfCadFap::btnSairClick()
{
    // Closing is enough: WA_DeleteOnClose destroys the form, and its destructor enables the main
    // window again.
    close();
}

void abreCadFap(QWidget* principal)
{
    // No owner is kept for the form, because it frees itself when closed.
    auto* f = new TfCadFap(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
