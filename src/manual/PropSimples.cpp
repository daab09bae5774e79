// The manual proposal header.
#include "manual/PropSimples.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::manual {

namespace {

// Runs the header window of a manual proposal, where the user picks a proposal, then an item, then
// a model and size, and the line editor opens for that choice. Each pick reads its data from the
// database and fills the controls that depend on it, and entering one of the first two lists
// clears what was shown before. Tela_Detalhe collects the controls and the remembered values into
// one CabecalhoLinha, opens the editor or says why it cannot, and then clears the item. The
// current number, version, line and datasheet type are also written to the session along the way.
// The function that opens the editor can be replaced.
AbridorEditor& abridor()
{
    static AbridorEditor a;
    return a;
}

SaidaEditor abreEditor(QWidget* pai, const CabecalhoLinha& cab)
{
    // An opener set through defineAbridorEditor takes precedence; while none is set, the real
    // editor is opened.
    if (abridor())
        return abridor()(pai, cab);
    return abreEditorManual(pai, cab);
}

QLineEdit* campoExibido(QWidget* pai, const char* nome)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setEnabled(false);
    return e;
}

void limpaCombo(QComboBox* c)
{
    const QSignalBlocker b(c);
    c->clear();
}

void preencheCombo(QComboBox* c, const QStringList& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    // Adding items to an empty combo box selects the first one. Going back to -1 keeps that entry
    // from being read as the user's choice.
    c->setCurrentIndex(-1);
}

} // namespace

AbridorEditor defineAbridorEditor(AbridorEditor a)
{
    // The previous opener is handed back so that the caller can put it in place again afterwards.
    AbridorEditor anterior = std::move(abridor());
    abridor() = std::move(a);
    return anterior;
}

// The window has no Qt parent: it stands on its own and is deleted when closed. The main window is
// only remembered, for the destructor.
TfPropSimples::TfPropSimples(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fPropSimples"));
    setWindowTitle(QStringLiteral("Proposta Manual Simplificada"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

TfPropSimples::~TfPropSimples()
{
    // The main window is enabled before it is activated, so that it can take input again as soon
    // as it comes to the front.
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

void TfPropSimples::montaTela()
{
    // The proposal.
    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(150);
    eVersao_Proposta = campoExibido(this, "eVersao_Proposta");
    eVersao_Proposta->setMaximumWidth(70);
    eStatus = campoExibido(this, "eStatus");
    eStatus->setMaximumWidth(70);
    rgStatProp = ui::novoGrupo(this, "rgStatProp", QStringLiteral("Status da Proposta"),
                               {QStringLiteral("Em aberto"), QStringLiteral("Todas")}, 2, 0);
    eNome_Fantasia = campoExibido(this, "eNome_Fantasia");
    eNum_Solicitacao_Cliente = campoExibido(this, "eNum_Solicitacao_Cliente");
    lblPadrao_Unitario = ui::novoRotulo(this, QString(), QStringLiteral("lblPadrao_Unitario"));
    // A question mark stands for no proposal read; LimpaProp puts it back.
    ui::defineValor(lblPadrao_Unitario, QStringLiteral("?"));

    auto* gbProposta = new QGroupBox(QStringLiteral("Proposta"), this);
    gbProposta->setObjectName(QStringLiteral("gbProposta"));
    auto* gp = new QGridLayout(gbProposta);
    gp->addWidget(ui::novoRotulo(this, QStringLiteral("&Número da proposta"), QStringLiteral("Label1"), cbNum_Proposta), 0, 0);
    gp->addWidget(ui::novoRotulo(this, QStringLiteral("Revisão"), QStringLiteral("Label2"), eVersao_Proposta), 0, 1);
    gp->addWidget(ui::novoRotulo(this, QStringLiteral("Status"), QStringLiteral("Label3"), eStatus), 0, 2);
    gp->addWidget(cbNum_Proposta, 1, 0);
    gp->addWidget(eVersao_Proposta, 1, 1);
    gp->addWidget(eStatus, 1, 2);
    gp->addWidget(rgStatProp, 0, 3, 2, 1);
    gp->addWidget(ui::novoRotulo(this, QStringLiteral("Cliente"), QStringLiteral("Label4"), eNome_Fantasia), 2, 0);
    gp->addWidget(ui::novoRotulo(this, QStringLiteral("Referência"), QStringLiteral("Label5"), eNum_Solicitacao_Cliente),
                  2, 1, 1, 2);
    gp->addWidget(eNome_Fantasia, 3, 0);
    gp->addWidget(eNum_Solicitacao_Cliente, 3, 1, 1, 3);
    auto* padrao = new QHBoxLayout;
    padrao->addWidget(ui::novoRotulo(this, QStringLiteral("Padrão unitário:"), QStringLiteral("Label6")));
    padrao->addWidget(lblPadrao_Unitario);
    padrao->addStretch(1);
    gp->addLayout(padrao, 4, 0, 1, 4);
    gp->setColumnStretch(0, 2);
    gp->setColumnStretch(3, 2);

    // The item.
    cbLinha_Proposta = ui::novoCombo(this, "cbLinha_Proposta", false);
    cbLinha_Proposta->setMinimumWidth(80);
    rgTipo_Linha_Proposta = ui::novoGrupo(this, "rgTipo_Linha_Proposta", QString(),
                                          {QStringLiteral("Básica"), QStringLiteral("Alternativa")}, 2, 0);
    eLinha_Ref_Altern = ui::novoEdit(this, QStringLiteral("eLinha_Ref_Altern"), 90);
    // Matches the initial choice Básica: reference 0 and locked, the same state
    // rgTipo_Linha_PropostaClick sets.
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    eLinha_Ref_Altern->setEnabled(false);
    eTag = ui::novoEdit(this, QStringLiteral("eTag"));
    eTag->setMaxLength(15);
    eQtd_Bombas = ui::novoEdit(this, QStringLiteral("eQtd_Bombas"), 90);
    // Whole numbers, read by the editor's save through the one reader.
    ui::declaraNumero(eQtd_Bombas, numero::Campo::inteiro(), QStringLiteral("Quantidade"));
    ui::declaraNumero(eLinha_Ref_Altern, numero::Campo::inteiro(), QStringLiteral("Alternativa do ítem"));
    cbModelo = ui::novoCombo(this, "cbModelo", false);
    cbModelo->setMinimumWidth(200);
    cbTamanho = ui::novoCombo(this, "cbTamanho", false);
    cbTamanho->setMinimumWidth(140);
    // Made after the combo box because it takes it as its buddy. It is kept as a member because
    // eventFilter reacts to clicks on it.
    lblModelo = ui::novoRotulo(this, QStringLiteral("&Modelo"), QStringLiteral("Label11"), cbModelo);

    auto* gbItem = new QGroupBox(QStringLiteral("Item"), this);
    gbItem->setObjectName(QStringLiteral("gbItem"));
    auto* gi = new QGridLayout(gbItem);
    gi->addWidget(ui::novoRotulo(this, QStringLiteral("&Item"), QStringLiteral("Label7"), cbLinha_Proposta), 0, 0);
    gi->addWidget(ui::novoRotulo(this, QStringLiteral("&Alternativa do ítem"), QStringLiteral("Label8"), eLinha_Ref_Altern),
                  0, 2);
    gi->addWidget(cbLinha_Proposta, 1, 0);
    gi->addWidget(rgTipo_Linha_Proposta, 0, 1, 2, 1);
    gi->addWidget(eLinha_Ref_Altern, 1, 2);
    gi->addWidget(ui::novoRotulo(this, QStringLiteral("&Tag"), QStringLiteral("Label9"), eTag), 2, 0);
    gi->addWidget(ui::novoRotulo(this, QStringLiteral("&Quantidade"), QStringLiteral("Label10"), eQtd_Bombas), 2, 2);
    gi->addWidget(eTag, 3, 0, 1, 2);
    gi->addWidget(eQtd_Bombas, 3, 2);
    gi->addWidget(lblModelo, 4, 0);
    gi->addWidget(ui::novoRotulo(this, QStringLiteral("T&amanho"), QStringLiteral("Label12"), cbTamanho), 4, 2);
    gi->addWidget(cbModelo, 5, 0, 1, 2);
    gi->addWidget(cbTamanho, 5, 2);
    gi->setColumnStretch(0, 1);
    gi->setColumnStretch(1, 1);

    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSair);

    // A dialog-sized block kept at the top left of the maximized window.
    auto* corpo = new QVBoxLayout;
    corpo->addWidget(gbProposta);
    corpo->addWidget(gbItem);
    corpo->addLayout(botoes);
    auto* linha = new QHBoxLayout;
    linha->addLayout(corpo, 0);
    linha->addStretch(1);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(linha);
    coluna->addStretch(1);

    // Each call links two neighbours, and together they form one chain in this order. A new
    // control has to be linked to both the one before it and the one after it.
    setTabOrder(cbNum_Proposta, rgStatProp);
    setTabOrder(rgStatProp, cbLinha_Proposta);
    setTabOrder(cbLinha_Proposta, rgTipo_Linha_Proposta);
    setTabOrder(rgTipo_Linha_Proposta, eLinha_Ref_Altern);
    setTabOrder(eLinha_Ref_Altern, eTag);
    setTabOrder(eTag, eQtd_Bombas);
    setTabOrder(eQtd_Bombas, cbModelo);
    setTabOrder(cbModelo, cbTamanho);
    setTabOrder(cbTamanho, btnSair);

    cbNum_Proposta->installEventFilter(this);
    cbLinha_Proposta->installEventFilter(this);
    lblModelo->installEventFilter(this);
    // activated is sent only for a choice by the user, even when the same entry is picked again.
    // Setting an index from code does not run these reactions, so that code calls the follow-up
    // steps itself.
    connect(cbNum_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbNum_PropostaChange(); });
    connect(cbLinha_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbLinha_PropostaChange(); });
    connect(cbModelo, qOverload<int>(&QComboBox::activated), this, [this] { cbModeloChange(); });
    connect(cbTamanho, qOverload<int>(&QComboBox::activated), this, [this] { cbTamanhoChange(); });
    connect(rgTipo_Linha_Proposta, &ui::RadioGroup::itemIndexChanged, this, [this] { rgTipo_Linha_PropostaClick(); });
    connect(rgStatProp, &ui::RadioGroup::itemIndexChanged, this, [this] { rgStatPropClick(); });
    connect(btnSair, &QPushButton::clicked, this, &TfPropSimples::btnSairClick);
}

void TfPropSimples::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window can receive more than one show event, for instance after being hidden. Loading
    // again would empty the proposal list's selection, so it is done only the first time.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfPropSimples::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The texts are translated on each activation, so the window also picks up a language changed
    // while another window was in front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        ui::Traduz_Form(this);
}

bool TfPropSimples::eventFilter(QObject* objeto, QEvent* e)
{
    // Entering a list, not the window's return to the front (a dialog or an editor closed over it).
    if (e->type() == QEvent::FocusIn && (objeto == cbNum_Proposta || objeto == cbLinha_Proposta)) {
        // Entering a list clears the data below it. Focus that merely returns when a popup closes
        // or the window becomes active is left out, otherwise picking an entry could wipe what
        // that pick had just loaded.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == cbNum_Proposta)
                cbNum_PropostaEnter();
            else
                cbLinha_PropostaEnter();
        }
    } else if (e->type() == QEvent::FocusOut && objeto == cbLinha_Proposta) {
        rgTipo_Linha_PropostaClick();
    } else if (e->type() == QEvent::MouseButtonRelease && objeto == lblModelo) {
        // A click on the model caption repeats the item choice. After the editor closes, the
        // fields are cleared but the item stays selected, so this opens the same item again
        // without picking it from the list.
        cbLinha_PropostaChange();
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

StatusCabecalho TfPropSimples::statusEscolhido() const
{
    // Anything but the second button, including no choice at all, counts as open proposals only.
    return rgStatProp->itemIndex() == 1 ? StatusCabecalho::Todas : StatusCabecalho::EmAberto;
}

void TfPropSimples::FormShow()
{
    ui::Traduz_Form(this);
    CargaNumProposta();
}

void TfPropSimples::CargaNumProposta()
{
    QStringList numeros;
    // Tells a failed read from one that found nothing, since both leave an empty list but do not
    // call for the same explanation.
    bool lida = true;
    try {
        numeros = propostasCabecalho(db::database(), propostas::autorDaSessao(), statusEscolhido());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    // Also runs after a failure, so numbers from an earlier status do not stay in the list.
    preencheCombo(cbNum_Proposta, numeros);
    // An empty list says why: the role, or no registered proposal within its reach ("Em aberto").
    ui::mostraMotivoPropostas(cbNum_Proposta, lida,
                              statusEscolhido() == StatusCabecalho::EmAberto
                                  ? propostas::CondicaoVazia{Mensagem("Não há proposta registrada ao alcance do seu cargo."),
                                                             Mensagem("Não há proposta registrada.")}
                                  : propostas::CondicaoVazia{});
}

void TfPropSimples::cbNum_PropostaChange()
{
    const QString numero = cbNum_Proposta->currentText();
    if (numero.isEmpty())
        return;
    sessao().Num_Proposta_Atual = numero;
    // Cleared before the read: if that fails, no data of the previous proposal stands beside the
    // new number, and the empty version stops cbLinha_PropostaChange.
    LimpaProp();
    LimpaLinha();
    PropostaCabecalho p;
    try {
        p = abrePropostaCabecalho(db::database(), propostas::autorDaSessao(), numero, statusEscolhido());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    sessao().Versao_Proposta_Atual = p.versao;
    eVersao_Proposta->setText(p.versao);
    eStatus->setText(p.status);
    eNome_Fantasia->setText(p.cliente);
    eNum_Solicitacao_Cliente->setText(p.referencia);
    // Kept apart from the label, whose text may be the question mark, so that cabecalho() passes
    // on the real value.
    padraoUnitario_ = p.padraoUnitario;
    ui::defineValor(lblPadrao_Unitario, p.padraoUnitario);
    preencheCombo(cbLinha_Proposta, p.itens);
}

void TfPropSimples::cbLinha_PropostaChange()
{
    const QString numero = cbNum_Proposta->currentText();
    const QString versao = eVersao_Proposta->text();
    bool ok = false;
    const int linha = cbLinha_Proposta->currentText().toInt(&ok);
    // The version is empty until a proposal has been read, and the conversion fails when no item
    // is selected. In both cases there is nothing to look up.
    if (numero.isEmpty() || versao.isEmpty() || !ok)
        return;
    sessao().Linha_Proposta_Atual = cbLinha_Proposta->currentText();
    ItemCabecalho item;
    try {
        // The right to read is checked on every item pick and not just when the proposal was
        // opened. When the check throws, the item is not read.
        exigeLeitura(db::database(), propostas::autorDaSessao(), numero, versao);
        item = leItem(db::database(), numero, versao, linha);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // cabecalho() passes this on as linhaExiste, which decides whether the editor starts a new
    // line or loads the stored one.
    itemExiste_ = item.existe;
    if (itemRecusado(item)) {
        ui::erro(this, mensagemItemRecusado());
        return;
    }

    // "Básica" first (its reaction resets the reference), then the stored choice.
    {
        // The signal is blocked and the reaction called by hand, so it runs exactly once, whether
        // or not the index really changed.
        const QSignalBlocker b(rgTipo_Linha_Proposta);
        rgTipo_Linha_Proposta->setItemIndex(0);
    }
    rgTipo_Linha_PropostaClick();
    if (item.alternativa) {
        {
            const QSignalBlocker b(rgTipo_Linha_Proposta);
            rgTipo_Linha_Proposta->setItemIndex(1);
        }
        rgTipo_Linha_PropostaClick();
    }
    if (item.existe)
        eLinha_Ref_Altern->setText(item.refAltern);
    eTag->setText(item.tag);
    eQtd_Bombas->setText(item.qtdBombas);
    CargaModelo();
    {
        const QSignalBlocker b(cbModelo);
        // An item whose model is not in the list gives -1, that is, no selection; the check
        // further down relies on this.
        cbModelo->setCurrentIndex(cbModelo->findText(item.modelo, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // Both steps read the model selected just above. They are called here because setting the
    // index from code does not run cbModeloChange.
    TipoDatasheet();
    CargaTamanho();
    {
        const QSignalBlocker b(cbTamanho);
        cbTamanho->setCurrentIndex(cbTamanho->findText(item.tamanho, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // A stored item whose model is not offered to manual lines is said so, not left in silence.
    if (item.existe && cbModelo->currentIndex() < 0) {
        // With nothing selected, cabecalho() returns an empty model, so the stored one is put in
        // for the message to name it.
        CabecalhoLinha c = cabecalho();
        c.modelo = item.modelo;
        ui::erro(this, mensagemDestino(DestinoItem::NaoOferecido, c));
        LimpaLinha();
        return;
    }
    // A stored item with its model and size goes straight to the editor. For an item without a
    // model this only clears the fields, and the model list stays filled for the user to choose
    // from.
    Tela_Detalhe();
}

void TfPropSimples::CargaModelo()
{
    try {
        oferecidos_ = modelosOferecidos(db::database());
    } catch (const db::DbError& e) {
        // Emptied on failure so that the combo box and the test in Tela_Detalhe work from the same
        // list.
        oferecidos_.clear();
        ui::erro(this, e);
    }
    preencheCombo(cbModelo, oferecidos_);
}

void TfPropSimples::TipoDatasheet()
{
    // A fresh header that carries nothing but the model. If the lookup fails, the letters of the
    // previously chosen model are not kept.
    CabecalhoLinha c;
    c.modelo = cbModelo->currentText();
    try {
        completaLetras(db::database(), c);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    tipoDatasheet_ = c.tipoDatasheet;
    letraEditor_ = c.letraEditor;
    sessao().Tipo_Datasheet_Atual = tipoDatasheet_;
}

void TfPropSimples::CargaTamanho()
{
    QStringList tamanhos;
    const QString modelo = cbModelo->currentText();
    // Without a model no query is made, and the size list is simply emptied.
    if (!modelo.isEmpty()) {
        try {
            tamanhos = tamanhosDoModelo(db::database(), modelo);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    preencheCombo(cbTamanho, tamanhos);
}

void TfPropSimples::cbModeloChange()
{
    // A new item starts with quantity 1; a quantity already typed or loaded is kept when the model
    // changes.
    if (eQtd_Bombas->text().isEmpty())
        eQtd_Bombas->setText(QStringLiteral("1"));
    CargaTamanho();
    TipoDatasheet();
}

void TfPropSimples::cbTamanhoChange()
{
    Tela_Detalhe();
}

void TfPropSimples::Tela_Detalhe()
{
    // Taken as a copy before the editor runs, so the editor works with the values as they were at
    // the moment of the pick.
    const CabecalhoLinha cab = cabecalho();
    const DestinoItem destino = destinoDoItem(oferecidos_, cab);
    if (destino == DestinoItem::Editor) {
        const SaidaEditor saida = abreEditor(this, cab);
        if (ui::saindo(this))
            return; // closed while the editor ran: the header is going
        // A save makes a new item stored, a delete makes a stored one new again.
        if (saida == SaidaEditor::Gravado || saida == SaidaEditor::Excluido)
            releItem();
    } else if (destino != DestinoItem::SemModelo) {
        // A missing model is an ordinary stage of filling in the form and brings no message; each
        // other obstacle is explained.
        ui::erro(this, mensagemDestino(destino, cab));
    }
    // Runs after the editor as well as after a message, so the next item starts from empty fields.
    // The selected item number is not touched.
    LimpaLinha();
}

void TfPropSimples::releItem()
{
    const CabecalhoLinha cab = cabecalho();
    try {
        // Asks the database instead of deriving the answer from how the editor closed. If the read
        // fails, the earlier value is kept.
        itemExiste_ = leItem(db::database(), cab.numero, cab.versao, cab.linha).existe;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

CabecalhoLinha TfPropSimples::cabecalho() const
{
    CabecalhoLinha c;
    c.numero = cbNum_Proposta->currentText();
    c.versao = eVersao_Proposta->text();
    // Gives 0 when no item is selected.
    c.linha = cbLinha_Proposta->currentText().toInt();
    c.tag = eTag->text();
    c.qtdBombas = eQtd_Bombas->text();
    c.modelo = cbModelo->currentText();
    c.tamanho = cbTamanho->currentText();
    c.alternativa = rgTipo_Linha_Proposta->itemIndex() == 1;
    c.refAltern = eLinha_Ref_Altern->text();
    // This value, the two letters and the existence flag come from members, because no control
    // holds them in a form that can be read back.
    c.padraoUnitario = padraoUnitario_;
    c.tipoDatasheet = tipoDatasheet_;
    c.letraEditor = letraEditor_;
    c.linhaExiste = itemExiste_;
    return c;
}

void TfPropSimples::rgTipo_Linha_PropostaClick()
{
    if (rgTipo_Linha_Proposta->itemIndex() == 1) {
        eLinha_Ref_Altern->setEnabled(true);
    } else {
        // A basic item refers to no other, so whatever was typed is replaced by 0. Switching to
        // Alternativa only unlocks the field and leaves its text.
        eLinha_Ref_Altern->setText(QStringLiteral("0"));
        eLinha_Ref_Altern->setEnabled(false);
    }
}

void TfPropSimples::rgStatPropClick()
{
    // The refilled list has no selection, so the fields of the proposal shown until now have to be
    // cleared as well.
    CargaNumProposta();
    LimpaProp();
    LimpaLinha();
}

void TfPropSimples::cbNum_PropostaEnter()
{
    // The number may stay selected while its data is gone. Picking the same entry again loads it,
    // because activated is also sent for an unchanged choice.
    LimpaProp();
    LimpaLinha();
}

void TfPropSimples::cbLinha_PropostaEnter()
{
    LimpaLinha();
}

void TfPropSimples::LimpaProp()
{
    eVersao_Proposta->clear();
    eStatus->clear();
    eNome_Fantasia->clear();
    eNum_Solicitacao_Cliente->clear();
    // Without a version no item of the proposal is picked.
    padraoUnitario_.clear();
    ui::defineValor(lblPadrao_Unitario, QStringLiteral("?"));
    limpaCombo(cbLinha_Proposta);
    // Reset here and not in LimpaLinha: that one also runs after the editor closes, while the item
    // is still selected and the answer from releItem must hold for the next pick of model and
    // size.
    itemExiste_ = false;
}

void TfPropSimples::LimpaLinha()
{
    // A cleared item is a basic one: no alternative shows a reference it does not have.
    {
        const QSignalBlocker b(rgTipo_Linha_Proposta);
        rgTipo_Linha_Proposta->setItemIndex(0);
    }
    // The blocked signal does not run the reaction, so the reference is locked and set to 0 by
    // hand.
    eLinha_Ref_Altern->setEnabled(false);
    eLinha_Ref_Altern->setText(QStringLiteral("0"));
    eTag->clear();
    eQtd_Bombas->clear();
    {
        const QSignalBlocker b(cbModelo);
        // Only the selection is dropped. The models stay in the list, so one can be picked for a
        // new item without reading them again.
        cbModelo->setCurrentIndex(-1);
    }
    // The letters belong to the model and go with it; kept, they would reach the editor with a
    // header that names another model.
    tipoDatasheet_.clear();
    letraEditor_ = QChar();
    const QSignalBlocker b(cbTamanho);
    cbTamanho->setCurrentIndex(-1);
}

void TfPropSimples::btnSairClick()
{
    close();
}

void abrePropSimples(QWidget* principal)
{
    // No owner has to delete the form: it deletes itself on closing. The maximized state is set
    // before the form is handed over to be opened.
    auto* f = new TfPropSimples(principal);
    f->setWindowState(Qt::WindowMaximized);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::manual
