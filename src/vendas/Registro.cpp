// The registration of enquiries.
#include "vendas/Registro.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "ui/FilaEntrada.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::vendas {

namespace {

// Position ties these letters to the buttons of rgClasse_Proposta: a stored "R" is at index 2,
// which selects "Concorrência", and that button gives "R" back on save. A change to the order of
// either list must be made in both. With no button chosen the index is -1 and value() yields an
// empty class.
const QStringList kClasses{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("R"), QStringLiteral("P")};
// The order follows the items of cbMotivo_Perda_Cancelamento. Code and choice are matched by index
// and never by text, because the combo shows its reasons in the interface language.
const QStringList kMotivos{QStringLiteral("00"), QStringLiteral("01")};

// A tamanho of 0 leaves the length at Qt's default, as the display fields and the counts do.
QLineEdit* campo(QWidget* pai, const char* nome, int tamanho)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

// An edit that takes a count, read by the one reader of typed numbers (`rotulo` names it).
QLineEdit* campoNumerico(QWidget* pai, const char* nome, const QString& rotulo)
{
    QLineEdit* e = campo(pai, nome, 0);
    // The declaration ties the reader and its caption to the edit itself, which is why
    // mostraPendencia can later ask each edit for its own reading and refusal text.
    ui::declaraNumero(e, propostas::campoQuantidadeItens(), rotulo);
    e->setMaximumWidth(80);
    return e;
}

// Every key typed in the combo's text turned into upper case.
void maiusculas(QComboBox* c, int tamanho)
{
    // The combo must be editable, since lineEdit() is null otherwise.
    QLineEdit* e = c->lineEdit();
    e->setMaxLength(tamanho);
    // textEdited comes from typing and not from setText, so the handler does not call itself and
    // names loaded from the database keep their case. setText sends the cursor to the end; putting
    // it back lets the user correct a letter in the middle of a name.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int cursor = e->cursorPosition();
            e->setText(m);
            e->setCursorPosition(cursor);
        }
    });
}

void preencheCombo(QComboBox* c, const QStringList& itens)
{
    // Clearing and filling change the current text, which on the client and contact combos would
    // start a lookup. Qt also selects the first item added to an empty combo, so the index is set
    // to -1 at the end to leave nothing chosen.
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
}

// Selects the item of that text; no selection when there is none.
void seleciona(QComboBox* c, const QString& texto)
{
    // Callers also pass an empty text to clear a choice while the items stay in the list.
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findText(texto));
}

// Chooses a stored state; one the list lacks is added to it, so that the state is kept as stored.
void selecionaEstado(QComboBox* c, const QString& uf)
{
    const QSignalBlocker b(c);
    // With "SP" and "RJ" listed, a stored "XX" is appended and selected; without that the combo
    // would be blank and consultaDaTela would send an empty state. An empty state adds nothing and
    // clears the choice. The added item lasts until the list is next refilled.
    if (!uf.isEmpty() && c->findText(uf) < 0)
        c->addItem(uf);
    c->setCurrentIndex(c->findText(uf));
}

// Sets the text of an editable combo without its change signal.
void textoCombo(QComboBox* c, const QString& texto)
{
    // The change signal of the client and contact combos leads to a lookup that overwrites the
    // fields below them. Blocking it lets a loaded enquiry show its own values, and it obliges
    // callers to clear or fill those dependent fields themselves.
    const QSignalBlocker b(c);
    const int i = c->findText(texto);
    c->setCurrentIndex(i);
    // setCurrentIndex(-1) has just emptied the edit, so a text outside the list has to be written
    // after it, not before.
    if (i < 0)
        c->setEditText(texto);
}

// The staff lists show a code, a space and then the rest: "17 Nome" gives "17". An item without a
// space is taken whole, so a code must not itself contain a space.
QString codigoDoItem(const QString& item)
{
    const qsizetype i = item.indexOf(QLatin1Char(' '));
    return i < 0 ? item : item.left(i);
}

} // namespace

// The window has no Qt parent and is deleted when it closes, so nothing else may delete it or keep
// a plain pointer to it. The main window is only remembered in principal_.
TfRegistro::TfRegistro(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fRegistro"));
    setWindowTitle(QStringLiteral("Registro de Consulta"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

// Widgets are created and filled first and the signals connected last, so no handler runs while
// some of the fields it uses are still null.
void TfRegistro::montaTela()
{
    // Header.
    rgAcao = ui::novoGrupo(this, "rgAcao", QStringLiteral("Ação"),
                           {QStringLiteral("Registrar consulta"), QStringLiteral("Alterar consulta")}, 2, 0);
    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(170);
    eVersao_Proposta = campo(this, "eVersao_Proposta", 0);
    eVersao_Proposta->setEnabled(false);
    eVersao_Proposta->setMaximumWidth(50);
    eStatus = campo(this, "eStatus", 0);
    eStatus->setEnabled(false);
    eStatus->setMaximumWidth(60);
    // Shares a grid cell with eStatus. Muda_Acao shows one of the two: the read-only text when
    // registering, this list when altering. The save reads the status from this combo in both
    // modes.
    cbStatus = ui::novoCombo(this, "cbStatus", false);
    cbStatus->addItems({QStringLiteral("DE"), QStringLiteral("EM"), QStringLiteral("RE")});
    cbStatus->setMaximumWidth(70);
    cbStatus->setVisible(false);
    btnFap = ui::novoBotao(this, QStringLiteral("Cadastro da FAP"), QStringLiteral("btnFap"));
    btnSair = ui::novoBotao(this, QStringLiteral("Sair"), QStringLiteral("btnSair"));

    auto* topo = new QGridLayout;
    topo->addWidget(rgAcao, 0, 0, 2, 1);
    topo->addWidget(ui::novoRotulo(this, QStringLiteral("Numero da proposta"), QStringLiteral("Label1"), cbNum_Proposta),
                    0, 1);
    topo->addWidget(ui::novoRotulo(this, QStringLiteral("Rev"), QStringLiteral("Label2"), eVersao_Proposta), 0, 2);
    topo->addWidget(ui::novoRotulo(this, QStringLiteral("Status"), QStringLiteral("Label3"), eStatus), 0, 3);
    topo->addWidget(cbNum_Proposta, 1, 1);
    topo->addWidget(eVersao_Proposta, 1, 2);
    auto* status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(eStatus);
    status->addWidget(cbStatus);
    topo->addLayout(status, 1, 3);
    topo->setColumnStretch(4, 1);
    topo->addWidget(btnFap, 1, 5);
    topo->addWidget(btnSair, 1, 6);

    pcRegistro = new QTabWidget(this);
    pcRegistro->setObjectName(QStringLiteral("pcRegistro"));
    titulosPaginas_ = {QStringLiteral("Cliente"), QStringLiteral("Contato"), QStringLiteral("Proposta"),
                       QStringLiteral("Declínio"), QStringLiteral("Itens")};
    // count() is taken before addTab adds the page, so the first call uses title 0, the second
    // title 1 and so on. Pages must be created in the order of titulosPaginas_, and the fixed page
    // numbers used for moving between them depend on that order too.
    auto novaPagina = [this](const char* nome) {
        auto* p = new QWidget(pcRegistro);
        p->setObjectName(QLatin1String(nome));
        pcRegistro->addTab(p, titulosPaginas_.at(pcRegistro->count()));
        return p;
    };
    // Rows of caption and field, two columns of them.
    auto linha = [this](QGridLayout* g, int l, int c, const QString& rotulo, const char* nomeRotulo, QWidget* w) {
        g->addWidget(ui::novoRotulo(this, rotulo, QLatin1String(nomeRotulo), w), l, c);
        g->addWidget(w, l, c + 1);
    };

    // Page 0: the client.
    QWidget* tsCliente = novaPagina("tsCliente");
    cbNome_Fantasia = ui::novoCombo(tsCliente, "cbNome_Fantasia", true);
    maiusculas(cbNome_Fantasia, 20);
    eRazao_Social = campo(tsCliente, "eRazao_Social", 40);
    eEndereco1 = campo(tsCliente, "eEndereco1", 40);
    eEndereco2 = campo(tsCliente, "eEndereco2", 40);
    eMunicipio = campo(tsCliente, "eMunicipio", 20);
    eCep = campo(tsCliente, "eCep", 10);
    cbUf = ui::novoCombo(tsCliente, "cbUf", false);
    ePais = campo(tsCliente, "ePais", 15);
    eFone = campo(tsCliente, "eFone", 18);
    auto* gc = new QGridLayout(tsCliente);
    linha(gc, 0, 0, QStringLiteral("Nome fantasia"), "Label4", cbNome_Fantasia);
    linha(gc, 1, 0, QStringLiteral("Razão Social"), "Label5", eRazao_Social);
    linha(gc, 2, 0, QStringLiteral("Endereço"), "Label6", eEndereco1);
    linha(gc, 3, 0, QStringLiteral("Complemento"), "Label7", eEndereco2);
    linha(gc, 4, 0, QStringLiteral("Cidade"), "Label8", eMunicipio);
    linha(gc, 5, 0, QStringLiteral("CEP"), "Label9", eCep);
    linha(gc, 6, 0, QStringLiteral("Estado"), "Label10", cbUf);
    linha(gc, 7, 0, QStringLiteral("Pais"), "Label11", ePais);
    linha(gc, 8, 0, QStringLiteral("Telefone"), "Label12", eFone);
    gc->setColumnStretch(2, 1);
    gc->setRowStretch(9, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{cbNome_Fantasia, eRazao_Social, eEndereco1, eEndereco2})
        w->setMinimumWidth(360);

    // Page 1: the contact.
    QWidget* tsContato = novaPagina("tsContato");
    cbContato = ui::novoCombo(tsContato, "cbContato", true);
    maiusculas(cbContato, 30);
    cbContato->setMinimumWidth(300);
    eDepto = campo(tsContato, "eDepto", 20);
    // The title as CONTATO keeps it; the proposal header keeps the first 15 characters of it.
    eCargo = campo(tsContato, "eCargo", propostas::kLarguraCargo);
    eFone_Contato = campo(tsContato, "eFone_Contato", 18);
    eFax_Contato = campo(tsContato, "eFax_Contato", 18);
    eEmail = campo(tsContato, "eEmail", 40);
    eEmail->setMinimumWidth(360);
    auto* gt = new QGridLayout(tsContato);
    linha(gt, 0, 0, QStringLiteral("Contato"), "Label13", cbContato);
    linha(gt, 1, 0, QStringLiteral("Departamento"), "Label14", eDepto);
    linha(gt, 2, 0, QStringLiteral("Cargo"), "Label15", eCargo);
    linha(gt, 3, 0, QStringLiteral("Telefone"), "Label16", eFone_Contato);
    linha(gt, 4, 0, QStringLiteral("Fax"), "Label17", eFax_Contato);
    linha(gt, 5, 0, QStringLiteral("E-mail"), "Label18", eEmail);
    gt->setColumnStretch(2, 1);
    gt->setRowStretch(6, 1);

    // Page 2: the proposal.
    QWidget* tsProposta = novaPagina("tsProposta");
    eNome_Projeto = campo(tsProposta, "eNome_Projeto", 30);
    eNome_Projeto->setMinimumWidth(280);
    eCidade_Projeto = campo(tsProposta, "eCidade_Projeto", 20);
    cbUf_Projeto = ui::novoCombo(tsProposta, "cbUf_Projeto", false);
    cbMoeda = ui::novoCombo(tsProposta, "cbMoeda", false);
    cbNome_Padrao_Unitario = ui::novoCombo(tsProposta, "cbNome_Padrao_Unitario", false);
    eNum_Solicitacao_Cliente = campo(tsProposta, "eNum_Solicitacao_Cliente", 20);
    meData_Vencimento = campo(tsProposta, "meData_Vencimento", 10);
    // This limits the characters and does not check the date: "99/99/99" can still be typed. An
    // invalid date comes back from the save as a Pendencia, and mostraPendencia then returns the
    // focus here. Ten characters leave room for a four-digit year.
    meData_Vencimento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), meData_Vencimento));
    ui::definePlaceholder(meData_Vencimento, QStringLiteral("dd/mm/aa"));
    meData_Vencimento->setMaximumWidth(110);
    eQuantidade_Itens = campoNumerico(tsProposta, "eQuantidade_Itens", QStringLiteral("Quantidade de ítens da proposta"));
    eQtd_Itens_Sobre =
        campoNumerico(tsProposta, "eQtd_Itens_Sobre", QStringLiteral("Quantidade de ítens sobressalentes"));
    rgClasse_Proposta = ui::novoGrupo(tsProposta, "rgClasse_Proposta", QStringLiteral("Tipo da Proposta"),
                                      {QStringLiteral("Compra"), QStringLiteral("Estimativa"),
                                       QStringLiteral("Concorrência"), QStringLiteral("Projeto")},
                                      4, 0);
    cbCoordenador = ui::novoCombo(tsProposta, "cbCoordenador", false);
    cbCoordenador->setMinimumWidth(260);
    // Created without a caption; Nome_Coordenador fills it with the person's label, or with the
    // bare code when no person is found.
    lblCoordenador = ui::novoRotulo(tsProposta, QString(), QStringLiteral("lblCoordenador"));
    cbOrcamentista = ui::novoCombo(tsProposta, "cbOrcamentista", false);
    cbOrcamentista->setMinimumWidth(260);
    lblOrcamentista = ui::novoRotulo(tsProposta, QString(), QStringLiteral("lblOrcamentista"));
    btnRegistrar = ui::novoBotao(tsProposta, QStringLiteral("Gravar"), QStringLiteral("btnRegistrar"));
    auto* gp = new QGridLayout(tsProposta);
    linha(gp, 0, 0, QStringLiteral("Projeto"), "Label19", eNome_Projeto);
    linha(gp, 1, 0, QStringLiteral("Cidade"), "Label20", eCidade_Projeto);
    linha(gp, 2, 0, QStringLiteral("Estado"), "Label21", cbUf_Projeto);
    linha(gp, 3, 0, QStringLiteral("Moeda"), "Label22", cbMoeda);
    linha(gp, 4, 0, QStringLiteral("Padr.unit."), "Label23", cbNome_Padrao_Unitario);
    linha(gp, 0, 2, QStringLiteral("Referência do cliente"), "Label24", eNum_Solicitacao_Cliente);
    linha(gp, 1, 2, QStringLiteral("Data de vencimento"), "Label25", meData_Vencimento);
    linha(gp, 2, 2, QStringLiteral("Quantidade de ítens da proposta"), "Label26", eQuantidade_Itens);
    linha(gp, 3, 2, QStringLiteral("Quantidade de ítens sobressalentes"), "Label27", eQtd_Itens_Sobre);
    gp->addWidget(rgClasse_Proposta, 5, 0, 1, 4);
    linha(gp, 6, 0, QStringLiteral("Coordenador de Vendas"), "Label28", cbCoordenador);
    gp->addWidget(lblCoordenador, 6, 2, 1, 2);
    linha(gp, 7, 0, QStringLiteral("Orçamentista"), "Label29", cbOrcamentista);
    gp->addWidget(lblOrcamentista, 7, 2, 1, 2);
    auto* gravar = new QHBoxLayout;
    gravar->addStretch(1);
    gravar->addWidget(btnRegistrar);
    gp->addLayout(gravar, 8, 0, 1, 5);
    gp->setColumnStretch(4, 1);
    gp->setRowStretch(9, 1);

    // Page 3: the decline.
    QWidget* tsDeclinio = novaPagina("tsDeclinio");
    cbMotivo_Perda_Cancelamento = ui::novoCombo(tsDeclinio, "cbMotivo_Perda_Cancelamento", false);
    // The reasons in the interface language; the choice is read by its place (the stored code).
    ui::defineItens(cbMotivo_Perda_Cancelamento,
                    {QStringLiteral("00 - Não possuimos equipamento adequado às condições propostas."),
                     QStringLiteral("01 - Não possuimos tempo hábil para a elaboração da proposta")});
    btnDeclinio = ui::novoBotao(tsDeclinio, QStringLiteral("Declinar"), QStringLiteral("btnDeclinio"));
    btnCarta_Dec = ui::novoBotao(tsDeclinio, QStringLiteral("&Impr. carta declinio "), QStringLiteral("btnCarta_Dec"));
    // The letter needs a declined proposal, so the button is enabled only after a proposal with a
    // known reason is loaded or a decline has succeeded.
    btnCarta_Dec->setEnabled(false);
    Button1 = ui::novoBotao(tsDeclinio, QStringLiteral("Sair"), QStringLiteral("Button1"));
    auto* gd = new QGridLayout(tsDeclinio);
    linha(gd, 0, 0, QStringLiteral("Motivo"), "Label30", cbMotivo_Perda_Cancelamento);
    auto* botoesDec = new QHBoxLayout;
    botoesDec->addWidget(btnDeclinio);
    botoesDec->addWidget(btnCarta_Dec);
    botoesDec->addWidget(Button1);
    botoesDec->addStretch(1);
    gd->addLayout(botoesDec, 1, 1);
    gd->setColumnStretch(2, 1);
    gd->setRowStretch(2, 1);

    // Page 4: the items.
    QWidget* tsItens = novaPagina("tsItens");
    dbgLinha_Proposta = new QTableWidget(0, 3, tsItens);
    dbgLinha_Proposta->setObjectName(QStringLiteral("dbgLinha_Proposta"));
    dbgLinha_Proposta->setHorizontalHeaderLabels(
        {QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("MODELO"), QStringLiteral("TAMANHO")});
    dbgLinha_Proposta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgLinha_Proposta->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, because btnExcluiItemClick deletes the current row alone.
    dbgLinha_Proposta->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgLinha_Proposta->horizontalHeader()->setStretchLastSection(true);
    dbgLinha_Proposta->verticalHeader()->setVisible(false);
    btnExcluiItem = ui::novoBotao(tsItens, QStringLiteral("Excluir Item selecionado"), QStringLiteral("btnExcluiItem"));
    auto* gi = new QVBoxLayout(tsItens);
    gi->addWidget(dbgLinha_Proposta, 1);
    auto* botoesItens = new QHBoxLayout;
    botoesItens->addWidget(btnExcluiItem);
    botoesItens->addStretch(1);
    gi->addLayout(botoesItens);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(pcRegistro, 1);

    connect(rgAcao, &ui::RadioGroup::itemIndexChanged, this, [this] { Muda_Acao(); });
    // activated is sent for a choice made by the user, not for changes made by code, so filling
    // this list or clearing its selection does not load a proposal.
    connect(cbNum_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbNum_PropostaClick(); });
    // The client's row with its contacts' names, and the contact's row, looked up as they are typed.
    connect(cbNome_Fantasia, &QComboBox::currentTextChanged, this,
            ui::consultaAoDigitar(cbNome_Fantasia, this, [this] { return cbNome_Fantasia->currentText(); },
                                  [this] { cbNome_FantasiaChange(); }));
    // The lookup text joins client and contact with a line break, which neither edit can hold. The
    // same contact name under another client is thus a different text, and two different pairs
    // cannot give the same one.
    connect(cbContato, &QComboBox::currentTextChanged, this,
            ui::consultaAoDigitar(cbContato, this, [this] { return cbNome_Fantasia->currentText() + QLatin1Char('\n') + cbContato->currentText(); },
                                  [this] { cbContatoChange(); }));
    connect(cbCoordenador, qOverload<int>(&QComboBox::activated), this, [this] { cbCoordenadorClick(); });
    connect(cbOrcamentista, qOverload<int>(&QComboBox::activated), this, [this] { cbOrcamentistaClick(); });
    connect(btnRegistrar, &QPushButton::clicked, this, [this] { btnRegistrarClick(); });
    connect(btnDeclinio, &QPushButton::clicked, this, [this] { btnDeclinioClick(); });
    connect(btnCarta_Dec, &QPushButton::clicked, this, [this] { btnCarta_DecClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnExcluiItem, &QPushButton::clicked, this, [this] { btnExcluiItemClick(); });
    connect(btnFap, &QPushButton::clicked, this, [this] { btnFapClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    // These are the fields after which eventFilter redirects Tab: the last of the client page, the
    // last of the contact page and the second count of the proposal page.
    for (QWidget* w : std::initializer_list<QWidget*>{eFone, eEmail, eQtd_Itens_Sobre})
        w->installEventFilter(this);
}

void TfRegistro::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window can receive more than one show event. FormShow clears every field through
    // Muda_Acao, so running it again would throw away what the user has typed.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfRegistro::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Both activation and deactivation send this event, and only the first translates. Tab titles
    // are redone separately because they are built from the titles kept in titulosPaginas_.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        ui::Traduz_Form(this);
        traduzPaginas();
    }
}

// Only the reason for Tab moving forward is handled; Shift+Tab and mouse clicks carry other
// reasons and keep Qt's normal focus. The page is switched before the focus is set, as a field on
// a hidden page cannot take it. The event still goes on to the base class and the field.
bool TfRegistro::eventFilter(QObject* objeto, QEvent* e)
{
    // Leaving the last field of a page with Tab goes on to the next page.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason) {
        if (objeto == eFone) {
            pcRegistro->setCurrentIndex(1);
            cbContato->setFocus(Qt::TabFocusReason);
        } else if (objeto == eEmail) {
            pcRegistro->setCurrentIndex(2);
            eNome_Projeto->setFocus(Qt::TabFocusReason);
        } else if (objeto == eQtd_Itens_Sobre) {
            // With no class chosen itemIndex() is -1, and max(0, -1) leads to the first button;
            // otherwise the focus goes to the button already chosen.
            if (QRadioButton* b = rgClasse_Proposta->botao(std::max(0, rgClasse_Proposta->itemIndex())))
                b->setFocus(Qt::TabFocusReason);
        }
    }
    return QWidget::eventFilter(objeto, e);
}

void TfRegistro::traduzPaginas()
{
    // Titles are translated from the kept originals, not from the text on the tabs, so repeating
    // the call or changing the language never translates a translation.
    for (int i = 0; i < pcRegistro->count() && i < titulosPaginas_.size(); ++i)
        pcRegistro->setTabText(i, ui::tr_(titulosPaginas_.at(i)));
}

bool TfRegistro::alterando() const
{
    // Index 1 is "Alterar consulta". Anything else, including no selection, counts as registering
    // a new enquiry.
    return rgAcao->itemIndex() == 1;
}

void TfRegistro::FormShow()
{
    ui::Traduz_Form(this);
    traduzPaginas();
    // Must come before the lists are loaded: it runs Limpar_Campos, which clears the currency
    // choice, while Carga_cbMoeda preselects the first currency. In the reverse order the form
    // would open with no currency chosen.
    Muda_Acao();
    Carga_Equipe();
    Carga_cbMoeda();
    Carga_cbNome_Padrao_Unitario();
    ui::defineValor(lblCoordenador, QString());
    ui::defineValor(lblOrcamentista, QString());
    pcRegistro->setCurrentIndex(0);
}

void TfRegistro::Muda_Acao()
{
    Limpar_Campos();
    const bool alterar = alterando();
    cbStatus->setVisible(alterar);
    eStatus->setVisible(!alterar);
    // The key and the record as read belong to the proposal chosen earlier. Dropping them on a
    // change of mode means that declining, altering or deleting an item asks for a new choice
    // instead of acting on a proposal no longer shown.
    chave_.reset();
    lida_.reset();
    if (!alterar) {
        preencheCombo(cbNum_Proposta, {});
        ui::mostraMotivo(cbNum_Proposta, QString());
        eVersao_Proposta->clear();
        eStatus->clear();
        seleciona(cbStatus, QString());
        dbgLinha_Proposta->setRowCount(0);
    } else {
        // Tells an empty list from a failed read. After a database error the list is empty as
        // well, and the flag lets the reason shown beside it differ from "no proposal within
        // reach".
        bool lida = true;
        try {
            carregaPropostas(cbNum_Proposta,
                             propostas::consultasRegistradas(db::database(), propostas::autorDaSessao()));
        } catch (const db::DbError& e) {
            lida = false;
            preencheCombo(cbNum_Proposta, {});
            ui::erro(this, e);
        }
        // An empty list says why: the role, or no enquiry of the statuses "Alterar" works on within
        // its reach.
        ui::mostraMotivoPropostas(
            cbNum_Proposta, lida,
            {Mensagem("Nenhuma proposta registrada, declinada ou emitida (status \"RE\", \"DE\" ou \"EM\") está ao "
                      "alcance do seu cargo."),
             Mensagem("Nenhuma proposta registrada, declinada ou emitida (status \"RE\", \"DE\" ou \"EM\").")});
    }
    cbNum_Proposta->setEnabled(alterar);
    // Declining and the FAP need a stored proposal, so they are open in alter mode only. The
    // letter button stays off in both modes until a proposal is loaded or declined.
    btnDeclinio->setEnabled(alterar);
    cbMotivo_Perda_Cancelamento->setEnabled(alterar);
    btnFap->setEnabled(alterar);
    btnCarta_Dec->setEnabled(false);
    if (alterar)
        cbNum_Proposta->setFocus();
}

void TfRegistro::Limpar_Campos()
{
    // Client names and states are read again on each clearing, so a client added by the save just
    // made is in the list for the next enquiry.
    Carga_cbNome_Fantasia();
    Carga_Estados();
    textoCombo(cbNome_Fantasia, QString());
    // Needed because textoCombo clears the name without a signal, so cbNome_FantasiaChange does
    // not run to empty the client's fields. The same holds for the contact.
    Limpa_Cliente();
    preencheCombo(cbContato, {});
    textoCombo(cbContato, QString());
    Limpa_Contato();
    for (QLineEdit* e : {eNome_Projeto, eCidade_Projeto, eNum_Solicitacao_Cliente, meData_Vencimento, eQuantidade_Itens,
                         eQtd_Itens_Sobre})
        e->clear();
    // Only the choices are cleared. The lists of currencies, unit standards, staff and reasons
    // stay loaded, since this method does not refill them.
    for (QComboBox* c : {cbUf_Projeto, cbMoeda, cbNome_Padrao_Unitario, cbCoordenador, cbOrcamentista,
                         cbMotivo_Perda_Cancelamento})
        seleciona(c, QString());
    // The save takes the staff codes from these members, not from the combos, so clearing the
    // combos alone would carry the previous proposal's staff into the next one.
    codCoordenador_.clear();
    codOrcamentista_.clear();
    ui::defineValor(lblCoordenador, QString());
    ui::defineValor(lblOrcamentista, QString());
}

void TfRegistro::Limpa_Cliente()
{
    for (QLineEdit* e : {eRazao_Social, eEndereco1, eEndereco2, eMunicipio, eCep, ePais, eFone})
        e->clear();
    seleciona(cbUf, QString());
    // The records as read must describe the client now on the form. Left in place, they would be
    // sent with the next client's data as though they had been read for it.
    clienteLido_ = {};
    contatosLidos_ = {};
}

void TfRegistro::Limpa_Contato()
{
    for (QLineEdit* e : {eDepto, eCargo, eFone_Contato, eFax_Contato, eEmail})
        e->clear();
    // Holds the department as it was loaded, while eDepto may be edited; consultaDaTela sends
    // both.
    deptoCarregado_.clear();
}

void TfRegistro::Carga_cbNome_Fantasia()
{
    // The query runs before the combo is touched, so a database error leaves the old names in
    // place. Carga_Estados and Carga_cbMoeda instead go on with an empty list.
    try {
        preencheCombo(cbNome_Fantasia, cadastros::nomesClientes(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfRegistro::Carga_Estados()
{
    QStringList ufs;
    try {
        ufs = propostas::estadosRegistro(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    preencheCombo(cbUf, ufs);
    preencheCombo(cbUf_Projeto, ufs);
}

std::optional<propostas::EquipeRegistro> TfRegistro::Carga_Equipe()
{
    std::optional<propostas::EquipeRegistro> equipe;
    try {
        equipe = propostas::equipeRegistro(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // After a failed read the combos are emptied, and the caller receives nullopt, which differs
    // from a team that was read and has no members.
    Carga_Equipe(equipe.value_or(propostas::EquipeRegistro{}));
    return equipe;
}

void TfRegistro::Carga_Equipe(const propostas::EquipeRegistro& equipe)
{
    // Refilling leaves both combos without a selection and does not touch the stored codes or the
    // name labels.
    QStringList coordenadores, orcamentistas;
    for (const propostas::Pessoa& p : equipe.coordenadores)
        coordenadores << p.item();
    for (const propostas::Pessoa& p : equipe.orcamentistas)
        orcamentistas << p.item();
    preencheCombo(cbCoordenador, coordenadores);
    preencheCombo(cbOrcamentista, orcamentistas);
}

void TfRegistro::Carga_cbMoeda()
{
    QStringList moedas;
    try {
        moedas = propostas::moedasRegistro(db::database(), sessao().Nome_Instalacao);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    preencheCombo(cbMoeda, moedas);
    const QSignalBlocker b(cbMoeda);
    // The first currency is preselected; an empty list needs -1.
    cbMoeda->setCurrentIndex(moedas.isEmpty() ? -1 : 0);
}

void TfRegistro::Carga_cbNome_Padrao_Unitario()
{
    try {
        preencheCombo(cbNome_Padrao_Unitario, propostas::padroesRegistro(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfRegistro::Carga_Itens()
{
    // Emptied before the read, so that with no proposal chosen or after a database error the table
    // does not keep another proposal's items.
    dbgLinha_Proposta->setRowCount(0);
    if (!chave_)
        return;
    try {
        mostraItens(propostas::itensConsulta(db::database(), *chave_));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfRegistro::mostraItens(const std::vector<propostas::ItemRegistro>& itens)
{
    dbgLinha_Proposta->setRowCount(static_cast<int>(itens.size()));
    for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
        const propostas::ItemRegistro& it = itens[static_cast<size_t>(i)];
        // btnExcluiItemClick reads this text back with toInt() as the item's line number, so the
        // first column must stay a plain integer. The table owns the cells and frees those it
        // replaces.
        dbgLinha_Proposta->setItem(i, 0, new QTableWidgetItem(QString::number(it.linha)));
        dbgLinha_Proposta->setItem(i, 1, new QTableWidgetItem(it.modelo));
        dbgLinha_Proposta->setItem(i, 2, new QTableWidgetItem(it.tamanho));
    }
    if (!itens.empty())
        dbgLinha_Proposta->selectRow(0);
}

void TfRegistro::Nome_Coordenador(const QString& codigo, const propostas::EquipeRegistro* equipe)
{
    // The code is stored before the person is looked up, so it survives a database error or an
    // unknown person; the label then shows the code itself. A team already read answers without a
    // query, and a null one means the person is read from the database.
    codCoordenador_ = codigo;
    std::optional<propostas::Pessoa> p;
    try {
        p = equipe ? equipe->pessoa(codigo) : propostas::lePessoa(db::database(), codigo);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    ui::defineValor(lblCoordenador, p ? p->rotulo() : codigo);
}

void TfRegistro::Nome_Orcamentista(const QString& codigo, const propostas::EquipeRegistro* equipe)
{
    // Works as Nome_Coordenador does: the code is kept first, and the label falls back to it.
    codOrcamentista_ = codigo;
    std::optional<propostas::Pessoa> p;
    try {
        p = equipe ? equipe->pessoa(codigo) : propostas::lePessoa(db::database(), codigo);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    ui::defineValor(lblOrcamentista, p ? p->rotulo() : codigo);
}

void TfRegistro::cbCoordenadorClick()
{
    if (cbCoordenador->currentIndex() >= 0)
        Nome_Coordenador(codigoDoItem(cbCoordenador->currentText()));
}

void TfRegistro::cbOrcamentistaClick()
{
    if (cbOrcamentista->currentIndex() >= 0)
        Nome_Orcamentista(codigoDoItem(cbOrcamentista->currentText()));
}

void TfRegistro::cbNome_FantasiaChange()
{
    // Cleared before the read, so an unknown name or a database error leaves blank fields, not the
    // address of the client typed before.
    Limpa_Cliente();
    const QString nome = cbNome_Fantasia->currentText();
    QStringList contatos;
    try {
        propostas::CadastroDaConsulta k = propostas::leCadastroDaConsulta(db::database(), nome);
        // Kept even when no client has this name, so that a later save sends what was read for the
        // name now typed.
        clienteLido_ = std::move(k.clienteLido);
        contatosLidos_ = std::move(k.contatosLidos);
        if (const auto& c = k.cliente) {
            eRazao_Social->setText(c->razaoSocial);
            eEndereco1->setText(c->endereco1);
            eEndereco2->setText(c->endereco2);
            eMunicipio->setText(c->municipio);
            eCep->setText(c->cep);
            // Spaces stored around the state would keep it from matching the list: "SP " is looked
            // up as "SP".
            selecionaEstado(cbUf, c->uf.trimmed());
            eFone->setText(c->fone);
            ePais->setText(c->pais);
        }
        contatos = k.nomesContatos;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // Contacts belong to a client, so a new client name always empties the contact too. The
    // explicit call is needed because textoCombo below sends no signal that would run
    // cbContatoChange.
    Limpa_Contato();
    preencheCombo(cbContato, contatos);
    textoCombo(cbContato, QString());
}

void TfRegistro::cbContatoChange()
{
    // A contact not found for this client leaves these fields blank, ready for a new one to be
    // typed. If the read fails, contatosLidos_ keeps the rows from the previous read.
    Limpa_Contato();
    try {
        // The client's contact rows read again, kept as read; the contact's first row shown.
        propostas::ContatosDaConsulta k = propostas::leContatosDaConsulta(db::database(), cbNome_Fantasia->currentText());
        contatosLidos_ = std::move(k.lido);
        if (const auto c = cadastros::contatoDaLista(k.contatos, cbContato->currentText(), QString())) {
            deptoCarregado_ = c->depto;
            eDepto->setText(c->depto);
            eCargo->setText(c->cargo);
            eFone_Contato->setText(c->fone);
            eFax_Contato->setText(c->fax);
            eEmail->setText(c->email);
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfRegistro::cbNum_PropostaClick()
{
    const auto k = propostaEscolhida(cbNum_Proposta);
    if (!k)
        return;
    propostas::ConsultaCarregada l;
    // Everything is read into a local value before the form changes. On a database error the
    // fields, the key and the session all stay with the proposal loaded before, and still agree
    // with each other.
    try {
        l = propostas::carregaConsulta(db::database(), propostas::autorDaSessao(), *k);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    chave_ = k;
    Sessao& s = sessao();
    // The session's current proposal follows the choice made here, as it follows a newly
    // registered one in btnRegistrarClick.
    s.Num_Proposta_Atual = k->numero;
    s.Versao_Proposta_Atual = k->versao;
    const propostas::Consulta& c = l.consulta;
    eVersao_Proposta->setText(k->versao);
    eStatus->setText(l.status);
    seleciona(cbStatus, l.status);

    // The lists came with the enquiry: its client's names, contact names, staff and items.
    preencheCombo(cbNome_Fantasia, l.clientes);
    textoCombo(cbNome_Fantasia, c.nomeFantasia);
    // Clearing also resets clienteLido_ and contatosLidos_, so it must precede both the field
    // texts and the assignment of the records read with this enquiry.
    Limpa_Cliente();
    eRazao_Social->setText(c.razaoSocial);
    eEndereco1->setText(c.endereco1);
    eEndereco2->setText(c.endereco2);
    eMunicipio->setText(c.municipio);
    eCep->setText(c.cep);
    selecionaEstado(cbUf, c.uf);
    ePais->setText(c.pais);
    eFone->setText(c.fone);
    preencheCombo(cbContato, l.contatos);
    textoCombo(cbContato, c.contato);
    Limpa_Contato();
    // Set after Limpa_Contato, which empties it. The three records that follow go back with the
    // save through consultaDaTela.
    deptoCarregado_ = c.deptoCarregado;
    lida_ = c.lida;
    clienteLido_ = c.clienteLido;
    contatosLidos_ = c.contatosLidos;
    eDepto->setText(c.depto);
    eCargo->setText(c.cargo);
    eFone_Contato->setText(c.foneContato);
    eFax_Contato->setText(c.faxContato);
    eEmail->setText(c.email);

    eNome_Projeto->setText(c.nomeProjeto);
    eCidade_Projeto->setText(c.cidadeProjeto);
    selecionaEstado(cbUf_Projeto, c.ufProjeto);
    seleciona(cbMoeda, c.moeda);
    seleciona(cbNome_Padrao_Unitario, c.padraoUnitario);
    eNum_Solicitacao_Cliente->setText(c.referenciaCliente);
    meData_Vencimento->setText(c.dataVencimento);
    eQuantidade_Itens->setText(c.quantidadeItens);
    eQtd_Itens_Sobre->setText(c.quantidadeSobressalentes);
    if (const int i = static_cast<int>(kClasses.indexOf(c.classe)); i >= 0)
        rgClasse_Proposta->setItemIndex(i);

    // Both lists and both names from the staff read with the enquiry.
    Carga_Equipe(l.equipe);
    // The combos stay unselected after the refill; the staff of the loaded enquiry appear in the
    // labels, and the codes kept here are what the save sends unless the user picks someone else.
    Nome_Coordenador(c.codCoordenador, &l.equipe);
    Nome_Orcamentista(c.codOrcamentista, &l.equipe);

    // A stored "01" gives index 1, the second reason. An empty or unknown code gives -1, which
    // leaves the combo without a choice and the letter button disabled.
    const int motivo = static_cast<int>(kMotivos.indexOf(l.motivo));
    seleciona(cbMotivo_Perda_Cancelamento, QString());
    {
        const QSignalBlocker b(cbMotivo_Perda_Cancelamento);
        cbMotivo_Perda_Cancelamento->setCurrentIndex(motivo);
    }
    btnCarta_Dec->setEnabled(motivo >= 0);
    mostraItens(l.itens);
}

// Collects the texts as typed, without checking or converting them, together with the records read
// earlier. What is missing or invalid comes back from the save as a refusal.
propostas::Consulta TfRegistro::consultaDaTela() const
{
    propostas::Consulta c;
    c.nomeFantasia = cbNome_Fantasia->currentText();
    c.razaoSocial = eRazao_Social->text();
    c.endereco1 = eEndereco1->text();
    c.endereco2 = eEndereco2->text();
    c.municipio = eMunicipio->text();
    c.cep = eCep->text();
    c.uf = cbUf->currentText();
    c.pais = ePais->text();
    c.fone = eFone->text();
    c.contato = cbContato->currentText();
    c.depto = eDepto->text();
    c.cargo = eCargo->text();
    c.foneContato = eFone_Contato->text();
    c.faxContato = eFax_Contato->text();
    c.email = eEmail->text();
    c.deptoCarregado = deptoCarregado_;
    c.lida = lida_;
    c.clienteLido = clienteLido_;
    c.contatosLidos = contatosLidos_;
    c.nomeProjeto = eNome_Projeto->text();
    c.cidadeProjeto = eCidade_Projeto->text();
    c.ufProjeto = cbUf_Projeto->currentText();
    c.moeda = cbMoeda->currentText();
    c.padraoUnitario = cbNome_Padrao_Unitario->currentText();
    c.referenciaCliente = eNum_Solicitacao_Cliente->text();
    c.dataVencimento = meData_Vencimento->text();
    c.quantidadeItens = eQuantidade_Itens->text();
    c.quantidadeSobressalentes = eQtd_Itens_Sobre->text();
    c.classe = kClasses.value(rgClasse_Proposta->itemIndex());
    c.codCoordenador = codCoordenador_;
    c.codOrcamentista = codOrcamentista_;
    // When registering, this is empty, because Muda_Acao clears the hidden combo on entering that
    // mode.
    c.status = cbStatus->currentText();
    return c;
}

void TfRegistro::mostraPendencia(propostas::Pendencia p)
{
    using propostas::Pendencia;
    // A count the reader refuses is named by its field, as every numeric field names it.
    if (p == Pendencia::QuantidadeInvalida)
        for (QLineEdit* e : {eQuantidade_Itens, eQtd_Itens_Sobre})
            if (!ui::leituraNumero(e).lido()) {
                pcRegistro->setCurrentIndex(propostas::paginaDa(p));
                ui::recusaCampo(e, ui::recusaNumero(e));
                return;
            }
    ui::erro(this, propostas::mensagemDa(p));
    // The page comes before the focus, because a field on a hidden page cannot take it. Each
    // refusal that belongs to a field needs a case below; one without a case shows its message and
    // page but moves no focus.
    pcRegistro->setCurrentIndex(propostas::paginaDa(p));
    QWidget* w = nullptr;
    switch (p) {
    case Pendencia::NomeFantasia: w = cbNome_Fantasia; break;
    case Pendencia::RazaoSocial: w = eRazao_Social; break;
    case Pendencia::Endereco: w = eEndereco1; break;
    case Pendencia::Cidade: w = eMunicipio; break;
    case Pendencia::Cep: w = eCep; break;
    case Pendencia::Pais: w = ePais; break;
    case Pendencia::Estado: w = cbUf; break;
    case Pendencia::Contato: w = cbContato; break;
    case Pendencia::Departamento: w = eDepto; break;
    case Pendencia::Cargo: w = eCargo; break;
    case Pendencia::EstadoProjeto: w = cbUf_Projeto; break;
    case Pendencia::DataVencimento:
    case Pendencia::DataVencimentoInvalida: w = meData_Vencimento; break;
    case Pendencia::QuantidadeItens:
    case Pendencia::QuantidadeInvalida: w = eQuantidade_Itens; break;
    case Pendencia::Coordenador: w = cbCoordenador; break;
    case Pendencia::Orcamentista: w = cbOrcamentista; break;
    case Pendencia::Moeda: w = cbMoeda; break;
    case Pendencia::PadraoUnitario: w = cbNome_Padrao_Unitario; break;
    case Pendencia::Classe: w = rgClasse_Proposta; break;
    case Pendencia::Status: w = cbStatus; break;
    }
    if (w)
        w->setFocus();
}

// After a save or a printed letter: every field cleared, the client page, the client name focused.
void TfRegistro::recomeca()
{
    Limpar_Campos();
    pcRegistro->setCurrentIndex(0);
    cbNome_Fantasia->setFocus();
}

void TfRegistro::btnRegistrarClick()
{
    const propostas::Consulta c = consultaDaTela();
    const QSqlDatabase d = db::database();
    try {
        if (alterando()) {
            if (!chave_) {
                ui::erro(this, Mensagem("Escolha a proposta."));
                cbNum_Proposta->setFocus();
                return;
            }
            // A refusal or a database error throws past the two lines that follow, so the form is
            // cleared only after a successful save and the user keeps what was typed.
            propostas::alteraConsulta(d, propostas::autorDaSessao(), *chave_, c);
            eStatus->setText(c.status);
            recomeca();
            return;
        }
        const QString numero = propostas::registraConsulta(d, c);
        Sessao& s = sessao();
        // A new enquiry starts at version "0", and the session points to it at once. The number is
        // known only from the return value, so the message has to come after the save.
        s.Num_Proposta_Atual = numero;
        s.Versao_Proposta_Atual = QStringLiteral("0");
        ui::informa(this, Mensagem("Proposta gravada:  Nº %1").arg(numero));
        recomeca();
    } catch (const propostas::RegistroRecusado& e) {
        // With a pendencia the refusal concerns a field, and the form goes to it; without one
        // there is just a notice to show.
        if (e.pendencia)
            mostraPendencia(*e.pendencia);
        else
            ui::erro(this, e.aviso());
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::erro(this, e.aviso());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfRegistro::btnDeclinioClick()
{
    // Both checks come before the database is touched: a decline needs a chosen proposal and a
    // reason, and index 0 is a valid reason.
    if (!chave_) {
        ui::erro(this, Mensagem("Escolha a proposta."));
        cbNum_Proposta->setFocus();
        return;
    }
    const int i = cbMotivo_Perda_Cancelamento->currentIndex();
    if (i < 0) {
        ui::erro(this, Mensagem("Informe o motivo do declínio."));
        cbMotivo_Perda_Cancelamento->setFocus();
        return;
    }
    try {
        // The reason goes as its code, so the second item sends "01". lida_ is passed by pointer,
        // so the call can change it in place, and a later save sends that same record.
        propostas::declinaConsulta(db::database(), propostas::autorDaSessao(), *chave_, kMotivos.value(i), &lida_);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The status on the form follows, so that a later save does not bring the old one back.
    eStatus->setText(QStringLiteral("DE"));
    seleciona(cbStatus, QStringLiteral("DE"));
    btnCarta_Dec->setEnabled(true);
}

void TfRegistro::btnCarta_DecClick()
{
    if (!chave_)
        return;
    const impressao::Resultado r = imprimeCartaDeclinio(this, *chave_);
    // Any result other than Impresso leaves the fields and the button as they are; only a printed
    // letter clears the form for the next enquiry.
    if (r != impressao::Resultado::Impresso)
        return; // nothing printed: the letter can still be printed
    btnCarta_Dec->setEnabled(false);
    recomeca();
}

void TfRegistro::Button1Click()
{
    recomeca();
}

void TfRegistro::btnExcluiItemClick()
{
    const int linha = dbgLinha_Proposta->currentRow();
    // currentRow() is -1 when no row is current, and item() is null for an empty cell, so both are
    // ruled out before the line number is read below.
    if (!chave_ || linha < 0 || !dbgLinha_Proposta->item(linha, 0)) {
        ui::erro(this, Mensagem("Escolha o item a excluir."));
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma exclusão?")))
        return;
    try {
        propostas::excluiItem(db::database(), propostas::autorDaSessao(), *chave_,
                              dbgLinha_Proposta->item(linha, 0)->text().toInt(), &lida_);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // Runs after a failure as well, so the table shows the rows stored now whether or not the item
    // was deleted.
    Carga_Itens();
}

void TfRegistro::btnFapClick()
{
    abreCadFap(this);
}

void abreRegistro(QWidget* principal)
{
    // No pointer is kept here, because the window deletes itself when it is closed.
    auto* f = new TfRegistro(principal);
    f->setWindowState(Qt::WindowMaximized);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
