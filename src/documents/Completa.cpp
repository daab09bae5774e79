/*
 * Lets the user pick a proposal, a version and an item, and turns those picks into the contexts
 * that the printing functions take. The picks cascade: a number loads its versions, a version
 * loads its items and the grid and unlocks the menus. The data sheet commands go through
 * contextoDeImpressao, which checks the rights first and then reads the proposal;
 * entradaDeImpressao adds the session's folder, the date and the motor price answer. The
 * constructor builds widgets and menus, but the lists are filled by FormShow on the first show.
 * The main window, disabled by abreCompleta, is enabled again by the destructor.
 */
#include "documents/Completa.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Abertura.h"
#include "documents/Estradas.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortiga::documentos {

namespace {

// The English body of the cover letters.
const char* const kTextoIngles = "Answering your inquiry mentioned above, we are glad to submit our offer.\n"
                                 "\n"
                                 "Should you need any additional information do not hesitate in contact us.\n"
                                 "\n"
                                 "\n"
                                 "\n"
                                 "Best Regards";


} // namespace

// The font is set before montaTela because the part panel is measured there and its size depends
// on the font. The form has no Qt parent, so WA_DeleteOnClose is what frees it once a close is
// accepted, and that in turn runs the destructor which gives the main window back.
TfCompleta::TfCompleta(QWidget* principal) : QMainWindow(nullptr), principal_(principal)
{
    setObjectName(QStringLiteral("fCompleta"));
    setWindowTitle(QStringLiteral("Impressão da Proposta"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);
    montaTela();
    montaMenu();
    criaCadeia();
}

// principal_ is a QPointer, so it reads as null if the main window was destroyed first. Enabling
// comes before activating, because a disabled window cannot take the user's input.
TfCompleta::~TfCompleta()
{
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

void TfCompleta::montaTela()
{
    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("pCentro"));
    setCentralWidget(centro);

    cbNum_Proposta = ui::novoCombo(centro, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(160);
    Edit1 = ui::novoCombo(centro, "Edit1", false);
    Edit1->setMinimumWidth(80);
    cbLinha_Proposta = ui::novoCombo(centro, "cbLinha_Proposta", false);
    cbLinha_Proposta->setMinimumWidth(80);
    auto* topo = new QHBoxLayout;
    topo->addWidget(ui::novoRotulo(centro, QStringLiteral("PROPOSTA:"), QStringLiteral("lblProposta"), cbNum_Proposta));
    topo->addWidget(cbNum_Proposta);
    topo->addSpacing(16);
    topo->addWidget(ui::novoRotulo(centro, QStringLiteral("VERSÃO:"), QStringLiteral("lblVersao"), Edit1));
    topo->addWidget(Edit1);
    topo->addSpacing(16);
    topo->addWidget(ui::novoRotulo(centro, QStringLiteral("ITENS:"), QStringLiteral("lblItens"), cbLinha_Proposta));
    topo->addWidget(cbLinha_Proposta);
    topo->addStretch(1);

    DBGrid1 = new QTableWidget(0, 4, centro);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Número da Proposta"),
                                        QStringLiteral("Versão da Proposta"), QStringLiteral("Tipo de Data Sheet")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    btnVisualizar = ui::novoBotao(centro, QStringLiteral("Visualizar proposta"), QStringLiteral("btnVisualizar"));
    rgIdioma = ui::novoGrupo(centro, "rgIdioma", QStringLiteral("Idioma para Impressão"),
                             {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 3, 0);
    // The two printer buttons exclude each other because they share the parent centro; moving one
    // to another parent would let both be checked. Laser starts checked, so divisor() gives 1
    // until the user changes it.
    RadioButton1 = new QRadioButton(QStringLiteral("Laser"), centro);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Deskjet"), centro);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* impressora = new QHBoxLayout;
    impressora->addWidget(ui::novoRotulo(centro, QStringLiteral("Impressora:"), QStringLiteral("lblImpressora")));
    impressora->addWidget(RadioButton1);
    impressora->addWidget(RadioButton2);
    impressora->addStretch(1);
    auto* escolhas = new QHBoxLayout;
    escolhas->addWidget(rgIdioma);
    escolhas->addSpacing(16);
    escolhas->addLayout(impressora);
    escolhas->addStretch(1);
    escolhas->addWidget(btnVisualizar);

    MemoIngles = new QPlainTextEdit(QString::fromUtf8(kTextoIngles), centro);
    MemoIngles->setObjectName(QStringLiteral("MemoIngles"));
    MemoIngles->setVisible(false);

    // The part panel, shown over the form by "&Proposta Completa".
    pCompleta = new QFrame(centro);
    pCompleta->setObjectName(QStringLiteral("pCompleta"));
    pCompleta->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pCompleta->setLineWidth(2);
    pCompleta->setAutoFillBackground(true);
    cbxCapaCom = ui::novaCaixa(pCompleta, QStringLiteral("Capa"), QStringLiteral("cbxCapaCom"));
    cbxComplCom = ui::novaCaixa(pCompleta, QStringLiteral("Compl.Comercial"), QStringLiteral("cbxComplCom"));
    cbxEscopoForn = ui::novaCaixa(pCompleta, QStringLiteral("Escopo Forn."), QStringLiteral("cbxEscopoForn"));
    cbxPrecos = ui::novaCaixa(pCompleta, QStringLiteral("Preços"), QStringLiteral("cbxPrecos"));
    cbxAnexosCom = ui::novaCaixa(pCompleta, QStringLiteral("Anexos"), QStringLiteral("cbxAnexosCom"));
    cbxGarantia = ui::novaCaixa(pCompleta, QStringLiteral("Termo Garantia"), QStringLiteral("cbxGarantia"));
    cbxComentarios = ui::novaCaixa(pCompleta, QStringLiteral("Comentários"), QStringLiteral("cbxComentarios"));
    cbxCapaTec = ui::novaCaixa(pCompleta, QStringLiteral("Capa"), QStringLiteral("cbxCapaTec"));
    cbxComplTec = ui::novaCaixa(pCompleta, QStringLiteral("Compl.Técnico"), QStringLiteral("cbxComplTec"));
    cbxDsheet = ui::novaCaixa(pCompleta, QStringLiteral("Folha de Dados"), QStringLiteral("cbxDsheet"));
    cbxPintura = ui::novaCaixa(pCompleta, QStringLiteral("Plano Pintura"), QStringLiteral("cbxPintura"));
    cbxAnexosTec = ui::novaCaixa(pCompleta, QStringLiteral("Anexos"), QStringLiteral("cbxAnexosTec"));
    cbxDesenhos = ui::novaCaixa(pCompleta, QStringLiteral("Desenhos"), QStringLiteral("cbxDesenhos"));
    cbxPcq = ui::novaCaixa(pCompleta, QStringLiteral("PCQ"), QStringLiteral("cbxPcq"));
    btnOKComp = ui::novoBotao(pCompleta, QStringLiteral("OK"), QStringLiteral("btnOKComp"));
    BitBtn1 = ui::novoBotao(pCompleta, QStringLiteral("Cancelar"), QStringLiteral("BitBtn1"));
    auto* painel = new QGridLayout(pCompleta);
    painel->addWidget(ui::novoRotulo(pCompleta, QStringLiteral("Comercial"), QStringLiteral("lblComercial")), 0, 0);
    painel->addWidget(ui::novoRotulo(pCompleta, QStringLiteral("Técnica"), QStringLiteral("lblTecnica")), 0, 1);
    const QList<QCheckBox*> comercial{cbxCapaCom, cbxComplCom, cbxEscopoForn, cbxPrecos, cbxAnexosCom, cbxGarantia,
                                      cbxComentarios};
    const QList<QCheckBox*> tecnica{cbxCapaTec, cbxComplTec, cbxDsheet, cbxPintura, cbxAnexosTec, cbxDesenhos, cbxPcq};
    // One index walks both lists, so they must keep the same length, seven boxes each. Row 0 holds
    // the captions, the boxes fill rows 1 to 7 and the buttons go in row 8; another part in either
    // list means moving the buttons down and keeping the lists level.
    for (int i = 0; i < comercial.size(); ++i) {
        painel->addWidget(comercial[i], i + 1, 0);
        painel->addWidget(tecnica[i], i + 1, 1);
    }
    painel->addWidget(btnOKComp, 8, 0);
    painel->addWidget(BitBtn1, 8, 1);
    pCompleta->setVisible(false);

    // The form's column, and in the same cell the room of the panel shown over it at (140, 14): the
    // form never gets smaller than that, nor than its captions and lists need.
    auto* grade = new QGridLayout(centro);
    auto* coluna = new QVBoxLayout;
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addLayout(topo);
    coluna->addWidget(DBGrid1, 1);
    coluna->addLayout(escolhas);
    grade->addLayout(coluna, 0, 0);
    // The spacer starts empty and gets its size from dimensionaPainel, which uses both the spacer
    // and the central layout without checking them. It must therefore be created and added to the
    // grid before that call.
    espacoPainel_ = new QSpacerItem(0, 0);
    grade->addItem(espacoPainel_, 0, 0);
    dimensionaPainel();

    // QComboBox emits activated only when the user picks an entry, not when code sets the index.
    // That is why carregaVersoes calls versaoClick itself after choosing a version.
    connect(cbNum_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbNum_PropostaClick(); });
    connect(Edit1, qOverload<int>(&QComboBox::activated), this, [this] { versaoClick(); });
    connect(cbLinha_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbLinha_PropostaClick(); });
    connect(rgIdioma, &ui::RadioGroup::itemIndexChanged, this, [this] { rgIdiomaClick(); });
    connect(btnVisualizar, &QPushButton::clicked, this, &TfCompleta::btnVisualizarClick);
    connect(btnOKComp, &QPushButton::clicked, this, &TfCompleta::btnOKCompClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfCompleta::BitBtn1Click);
}

// Called again whenever the captions may have changed, since adjustSize fits the panel to its
// current texts. The spacer takes the panel's offset plus its size plus a margin of 8: a panel of
// 300 by 260 asks for 448 by 282. The offsets 140 and 14 must match the position used by dbClick
// and BitBtn1Click.
void TfCompleta::dimensionaPainel()
{
    pCompleta->adjustSize();
    espacoPainel_->changeSize(140 + pCompleta->width() + 8, 14 + pCompleta->height() + 8, QSizePolicy::Minimum,
                              QSizePolicy::Minimum);
    // A layout does not notice changeSize on a spacer it already holds, so without this the old
    // minimum size would stay in force.
    centralWidget()->layout()->invalidate();
}

// A null menu puts the action directly on the menu bar. Each action is also recorded in acoes_,
// because acaoMenu finds items by object name in that list; an action added some other way would
// not be found.
QAction* TfCompleta::acao(QMenu* menu, const char* nome, const char* texto)
{
    QAction* a = menu ? menu->addAction(QString::fromUtf8(texto)) : menuBar()->addAction(QString::fromUtf8(texto));
    a->setObjectName(QLatin1String(nome));
    acoes_ << a;
    return a;
}

void TfCompleta::montaMenu()
{
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu1"));
    // The menu and its action get the same name, and the action goes into acoes_, so acaoMenu
    // finds submenus as well as plain commands.
    auto submenu = [this](QMenu* pai, const char* nome, const char* texto) {
        QMenu* m = pai ? pai->addMenu(QString::fromUtf8(texto)) : menuBar()->addMenu(QString::fromUtf8(texto));
        m->setObjectName(QLatin1String(nome));
        m->menuAction()->setObjectName(QLatin1String(nome));
        acoes_ << m->menuAction();
        return m;
    };

    // Handlers take no arguments; Qt drops the checked flag that triggered carries.
    auto liga = [this](QAction* a, void (TfCompleta::*h)()) { connect(a, &QAction::triggered, this, h); };

    // 0: the commercial proposal.
    Relatrios1 = submenu(nullptr, "Relatrios1", "Proposta &Comercial");
    acaoComercial_ = Relatrios1->menuAction();
    liga(acao(Relatrios1, "Modelo31", "&Capa"), &TfCompleta::Modelo31Click);
    liga(acao(Relatrios1, "ComplementoComercial1", "C&omplemento Comercial"), &TfCompleta::ComplementoComercial1Click);
    liga(acao(Relatrios1, "EscopodeFornecimento1", "&Escopo de Fornecimento"), &TfCompleta::EscopodeFornecimento1Click);
    liga(acao(Relatrios1, "PlanilhadePreos2", "&Planilha de Preços"), &TfCompleta::PlanilhadePreos2Click);
    liga(acao(Relatrios1, "RelaodeAnexos1", "&Relação de Anexos"), &TfCompleta::RelaodeAnexos1Click);
    liga(acao(Relatrios1, "TermodeGarantia1", "&Termo de Garantia"), &TfCompleta::TermodeGarantia1Click);
    liga(acao(Relatrios1, "Comentrios1", "Co&mentários"), &TfCompleta::Comentrios1Click);

    // 1: the technical proposal.
    PropostaTcnica1 = submenu(nullptr, "PropostaTcnica1", "Proposta &Técnica");
    acaoTecnica_ = PropostaTcnica1->menuAction();
    liga(acao(PropostaTcnica1, "Capa1", "&Capa"), &TfCompleta::Capa1Click);
    liga(acao(PropostaTcnica1, "ComplementoTcnico1", "C&omplemento Técnico"), &TfCompleta::ComplementoTcnico1Click);
    QMenu* datasheet = submenu(PropostaTcnica1, "Datasheet1", "&Datasheet");
    liga(acao(datasheet, "DatasheetItem1", "Datasheet &Item"), &TfCompleta::DatasheetItem1Click);
    liga(acao(datasheet, "DatasheetProposta1", "Datasheet &Proposta"), &TfCompleta::DatasheetProposta1Click);
    liga(acao(datasheet, "CurvaCaracterstica1", "Curva Característica"), &TfCompleta::CurvaCaracterstica1Click);
    liga(acao(datasheet, "RelaodePeasSobressalentes1", "Relação de Peças &Sobressalentes"),
         &TfCompleta::RelaodePeasSobressalentes1Click);
    QAction* desenhos = acao(PropostaTcnica1, "ListadeDesenhos1", "&Lista de Desenhos");
    // The drawing list stays disabled until an item is picked, and cbLinha_PropostaClick enables
    // it.
    desenhos->setEnabled(false);
    liga(desenhos, &TfCompleta::ListadeDesenhos1Click);
    liga(acao(PropostaTcnica1, "PCQ1", "&PCQ"), &TfCompleta::PCQ1Click);
    QMenu* fundacao = submenu(PropostaTcnica1, "PlanodeFundao1", "Plano de &Fundação");
    liga(acao(fundacao, "ExportaDadosFUCOLP1", "Exporta Dados FU/CO/LP"), &TfCompleta::ExportaDadosFUCOLP1Click);
    liga(acao(PropostaTcnica1, "PlanodePintura1", "Pl&ano de Pintura"), &TfCompleta::PlanodePintura1Click);
    liga(acao(PropostaTcnica1, "RelaodeAnexos2", "&Relação de Anexos"), &TfCompleta::RelaodeAnexos2Click);
    liga(acao(PropostaTcnica1, "CurvadoSistema1", "C&urva do Sistema"), &TfCompleta::CurvadoSistema1Click);

    // 2 to 5: the complete proposal, the follow-up sheet, help and the way out.
    liga(acao(nullptr, "db", "&Proposta Completa"), &TfCompleta::dbClick);
    liga(acao(nullptr, "FAP1", "FAP"), &TfCompleta::FAP1Click);
    liga(acao(nullptr, "Ajuda1", "&Ajuda"), &TfCompleta::Ajuda1Click);
    liga(acao(nullptr, "sair1", "&Sair"), &TfCompleta::sair1Click);

    // Nothing can be printed from these menus before a version is known, so they start disabled
    // and versaoClick enables them. The actions must already exist here, since the result of
    // acaoMenu is used without a null check.
    acaoComercial_->setEnabled(false);
    acaoTecnica_->setEnabled(false);
    acaoMenu(QStringLiteral("db"))->setEnabled(false);
}

// Returns null for an unknown name. The callers in this class use the result directly, so renaming
// an item in montaMenu means changing each name passed here too.
QAction* TfCompleta::acaoMenu(const QString& nome) const
{
    for (QAction* a : acoes_)
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

// The commercial boxes come first, then the technical ones. dbClick and BitBtn1Click tick and
// untick through this list, so a new part box has to be added here as well as in partes().
QList<QCheckBox*> TfCompleta::caixasPartes() const
{
    return {cbxCapaCom, cbxComplCom, cbxEscopoForn, cbxPrecos,    cbxAnexosCom, cbxGarantia, cbxComentarios,
            cbxCapaTec, cbxComplTec, cbxDsheet,     cbxPintura,   cbxAnexosTec, cbxDesenhos, cbxPcq};
}

// Qt also sends show events later, for instance when a minimized window is restored. The flag
// limits FormShow to the first one, otherwise the lists would be reloaded and the user's picks
// lost. It is set before the call, so a show event arriving while FormShow is still running does
// not start it again.
void TfCompleta::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfCompleta::FormShow()
{
    sessao().Idioma_Impressao = idioma();
    ui::Traduz_Form(this);
    // Translation can change the length of the captions, so the panel is measured again after
    // Traduz_Form and not before.
    dimensionaPainel();
    acaoMenu(QStringLiteral("FAP1"))->setEnabled(false);
    QStringList numeros;
    // Tells a failed read from a list that is really empty; both leave numeros empty, but the
    // message under the combo depends on which it was.
    bool lida = true;
    try {
        numeros = propostasParaImpressao(db::database(), propostas::autorDaSessao(), ListaImpressao::Completa);
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    const QString atual = sessao().Num_Proposta_Atual;
    // Gives -1 both when the session has no current proposal and when its proposal is not in the
    // list. In either case nothing is chosen, no versions are loaded and the print menus stay
    // disabled.
    const int escolhida = atual.isEmpty() ? -1 : int(numeros.indexOf(atual));
    {
        // QComboBox selects the first row by itself when items enter an empty list, so the index
        // is set explicitly after filling, even when it is -1. The blocker keeps these
        // intermediate states from being signalled.
        const QSignalBlocker b(cbNum_Proposta);
        cbNum_Proposta->clear();
        cbNum_Proposta->addItems(numeros);
        cbNum_Proposta->setCurrentIndex(escolhida);
    }
    // An empty list says why, as every list of proposals does.
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
    // The session's proposal comes chosen with its version (the session's one when it is listed),
    // its items and lines.
    if (escolhida >= 0)
        carregaVersoes(sessao().Versao_Proposta_Atual);
}

void TfCompleta::cbNum_PropostaClick()
{
    // An empty preference makes carregaVersoes fall back to the first version listed.
    carregaVersoes({});
}

// A failed read is reported and then treated as an empty list, so versaoClick still runs and
// clears the items of the previous proposal.
void TfCompleta::carregaVersoes(const QString& preferida)
{
    QStringList versoes;
    try {
        versoes = propostas::versoesProposta(db::database(), propostas::autorDaSessao(), cbNum_Proposta->currentText());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    {
        const QSignalBlocker b(Edit1);
        Edit1->clear();
        Edit1->addItems(versoes);
        // With versions 3, 2, 1 a preference of 2 gives row 1; an empty or unlisted preference
        // gives row 0, and an empty list gives -1. Row 0 stands for the highest version, so this
        // relies on versoesProposta returning the highest first.
        const int i = preferida.isEmpty() ? -1 : int(versoes.indexOf(preferida));
        Edit1->setCurrentIndex(i >= 0 ? i : (versoes.isEmpty() ? -1 : 0));
    }
    versaoClick();
}

// Rebuilds the item combo and the grid from one read, so both show the same lines. Without a
// number or version, or after a failed read, linhas stays empty and both are cleared.
void TfCompleta::versaoClick()
{
    const ChaveProposta c = chave();
    std::vector<LinhaDaVersao> linhas;
    if (!c.numero.isEmpty() && !c.versao.isEmpty()) {
        try {
            linhas = linhasDaVersao(db::database(), c);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    {
        const QSignalBlocker b(cbLinha_Proposta);
        cbLinha_Proposta->clear();
        for (const LinhaDaVersao& l : linhas)
            cbLinha_Proposta->addItem(QString::number(l.linha));
        // No item is chosen after a version change, so item() gives 0 until the user picks one; an
        // item number from the former version cannot carry over.
        cbLinha_Proposta->setCurrentIndex(-1);
    }
    DBGrid1->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaDaVersao& l = linhas[size_t(r)];
        const QStringList valores{QString::number(l.linha), l.numero, l.versao, l.tipoDatasheet};
        // The table takes ownership of each new cell and deletes the one it replaces, so refilling
        // the grid leaks nothing. Rows beyond the new count were already dropped by setRowCount.
        for (int col = 0; col < valores.size(); ++col)
            DBGrid1->setItem(r, col, new QTableWidgetItem(valores[col]));
    }
    if (!c.versao.isEmpty()) {
        acaoComercial_->setEnabled(true);
        acaoTecnica_->setEnabled(true);
        acaoMenu(QStringLiteral("db"))->setEnabled(true);
    }
    acaoMenu(QStringLiteral("FAP1"))->setEnabled(true);
}

void TfCompleta::cbLinha_PropostaClick()
{
    acaoMenu(QStringLiteral("ListadeDesenhos1"))->setEnabled(true);
    acaoMenu(QStringLiteral("db"))->setEnabled(true);
}

// The session holds a copy of the print language; FormShow sets it at the start and this keeps it
// equal to the radio group afterwards.
void TfCompleta::rgIdiomaClick()
{
    sessao().Idioma_Impressao = idioma();
}

// Each opening starts with every part ticked, whatever was chosen the time before. The panel
// overlaps the form's other widgets, so it has to be raised above them before it is shown.
void TfCompleta::dbClick()
{
    for (QCheckBox* c : caixasPartes())
        c->setChecked(true);
    dimensionaPainel();
    pCompleta->move(140, 14);
    pCompleta->raise();
    pCompleta->show();
}

// Cancelling also unticks the boxes, so a context built afterwards through partes() carries no
// chosen part.
void TfCompleta::BitBtn1Click()
{
    for (QCheckBox* c : caixasPartes())
        c->setChecked(false);
    pCompleta->move(140, 14);
    pCompleta->hide();
}

void TfCompleta::Ajuda1Click()
{
    ui::abreAjudaDoFormulario(this);
}

// Goes through close() rather than deleting the form, so closeEvent is still consulted before the
// window goes away.
void TfCompleta::sair1Click()
{
    close();
}

void TfCompleta::indisponivel()
{
    ui::informaIndisponivel(this);
}

ChaveProposta TfCompleta::chave() const
{
    return {cbNum_Proposta->currentText(), Edit1->currentText()};
}

// An empty combo text converts to 0, which the context builders read as "no item". Item numbers
// must therefore be different from zero.
int TfCompleta::item() const
{
    return cbLinha_Proposta->currentText().toInt();
}

// The result is the position in the radio group: 0 Portuguese, 1 Spanish, 2 English. No selection,
// which is -1, becomes 0, because a cast to quint8 would turn it into 255.
quint8 TfCompleta::idioma() const
{
    const int i = rgIdioma->itemIndex();
    return quint8(i < 0 ? 0 : i);
}

int TfCompleta::divisor() const
{
    return RadioButton1->isChecked() ? 1 : 2;
}

// Copies the ticks by value, so a context already built does not change when the user alters the
// boxes later.
PartesProposta TfCompleta::partes() const
{
    PartesProposta p;
    p.capaCom = cbxCapaCom->isChecked();
    p.complCom = cbxComplCom->isChecked();
    p.escopoForn = cbxEscopoForn->isChecked();
    p.precos = cbxPrecos->isChecked();
    p.anexosCom = cbxAnexosCom->isChecked();
    p.garantia = cbxGarantia->isChecked();
    p.comentarios = cbxComentarios->isChecked();
    p.capaTec = cbxCapaTec->isChecked();
    p.complTec = cbxComplTec->isChecked();
    p.dsheet = cbxDsheet->isChecked();
    p.pintura = cbxPintura->isChecked();
    p.anexosTec = cbxAnexosTec->isChecked();
    p.desenhos = cbxDesenhos->isChecked();
    p.pcq = cbxPcq->isChecked();
    return p;
}

// With doItem true and no item picked, the line is 0 and the context covers the whole proposal
// without any warning. A command that needs an item has to check the pick first, as
// DatasheetItem1Click does.
std::optional<ContextoImpressao> TfCompleta::contextoDeImpressao(bool doItem)
{
    return contextoDeImpressao(chave(), doItem ? item() : 0);
}

// The key and line come from the caller, but language, printer divisor and part choices are read
// from the form at the time of the call, even for a version other than the one picked. Every path
// that returns nothing has already shown a message, so callers just stop.
std::optional<ContextoImpressao> TfCompleta::contextoDeImpressao(const ChaveProposta& c, int linha)
{
    const QSqlDatabase banco = db::database();
    try {
        // The rights check comes before the proposal is read, and inside the try, so a database
        // error during the check also ends without a context.
        if (const auto recusa = recusaImpressao(banco, propostas::autorDaSessao(), c)) {
            ui::avisa(this, mensagemRecusaImpressao(*recusa, c));
            return std::nullopt;
        }
        ContextoImpressao ctx = linha != 0 ? contextoDoItem(banco, c, linha, idioma(), divisor())
                                           : contextoDaProposta(banco, c, idioma(), divisor());
        // The builders are not given the part choices, so they are filled in here, once the
        // context exists.
        ctx.partes = partes();
        return ctx;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return std::nullopt;
    }
}

void TfCompleta::DatasheetItem1Click()
{
    // Without this check item() would give 0 and the command would print the sheets of the whole
    // proposal instead of one item.
    if (cbLinha_Proposta->currentIndex() < 0) {
        ui::avisa(this, "Escolha o item a imprimir.");
        return;
    }
    if (const auto ctx = contextoDeImpressao(true))
        imprimeFolhasDados(this, *ctx);
}

void TfCompleta::DatasheetProposta1Click()
{
    if (const auto ctx = contextoDeImpressao(false))
        imprimeFolhasDados(this, *ctx);
}

std::optional<EntradaParte> TfCompleta::entradaDeImpressao(bool doItem)
{
    return entradaDeImpressao(chave(), doItem ? item() : 0);
}

std::optional<EntradaParte> TfCompleta::entradaDeImpressao(const ChaveProposta& c)
{
    return entradaDeImpressao(c, 0);
}

// Both public overloads end here. The rights check and the messages are those of
// contextoDeImpressao, so an empty result needs no further notice to the user.
std::optional<EntradaParte> TfCompleta::entradaDeImpressao(const ChaveProposta& c, int linha)
{
    auto ctx = contextoDeImpressao(c, linha);
    if (!ctx)
        return std::nullopt;
    EntradaParte e;
    e.ctx = std::move(*ctx);
    // The motor price answer is added only on this path; a context taken straight from
    // contextoDeImpressao does not receive it. Whoever asks the question must store the answer
    // before calling this.
    e.ctx.precoMotorSeparado = Preco_Motor_Separado;
    e.pasta = sessao().Pasta_Rtf;
    e.hoje = relogio::hoje();
    return e;
}

void TfCompleta::FAP1Click()
{
    imprimeFap(this, chave(), idioma());
}

// The pointer is not kept: the form frees itself on closing, and its destructor enables the main
// window disabled here. Showing it maximized triggers the first show event, and with it FormShow,
// so the lists are loaded by that route and not by this function.
void abreCompleta(QWidget* principal)
{
    auto* f = new TfCompleta(principal);
    if (principal)
        principal->setEnabled(false);
    ui::dimensionaJanela(f, QSize(1000, 640));
    f->showMaximized();
    f->raise();
    f->activateWindow();
}

} // namespace vortiga::documentos
