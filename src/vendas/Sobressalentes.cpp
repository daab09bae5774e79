/*
 * Form for choosing the spare parts of one proposal item: the user picks a proposal, then an item,
 * then the pump link or a model and size, then a part and its material, and each part added is
 * stored at once. Each choice fills the next list from the database and clears what depended on
 * the earlier one. chave_, item_, modelo_ and tamanho_ hold the choices, linhaExiste_ tells a
 * stored line from a new one, and lida_ keeps the state of the line as last read. While
 * carregando_ is set, the handlers wrapped in the constructor ignore changes that the code itself
 * makes. Database errors are caught in the handlers and shown, so the helpers that read data may
 * throw.
 */
#include "vendas/Sobressalentes.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "text/Texto.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"
#include "vendas/Listas.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

using namespace propostas;

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* edit(QWidget* pai, const char* nome, int largura = 0, bool leitura = false)
{
    auto* e = ui::novoEdit(pai, QLatin1String(nome), largura);
    e->setReadOnly(leitura);
    return e;
}

QComboBox* combo(QWidget* pai, const char* nome, int largura)
{
    auto* c = ui::novoCombo(pai, nome, false);
    c->setMinimumWidth(largura);
    return c;
}

// A caption above its field.
QVBoxLayout* campo(QLabel* rotulo, QWidget* w)
{
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    v->addWidget(rotulo);
    v->addWidget(w);
    return v;
}

// The first run of blanks in a caption: where the pump-line list stands.
std::pair<qsizetype, qsizetype> lacuna(const QString& texto)
{
    // At least three blanks in a row count as the gap, so the single spaces between words are
    // skipped. For "abc    de" the search stops at 3 and the loop runs to 7, giving {3, 4}; a
    // caption with no such run gives {-1, 0}.
    const qsizetype i = texto.indexOf(QLatin1String("   "));
    if (i < 0)
        return {-1, 0};
    qsizetype f = i;
    while (f < texto.size() && texto.at(f) == QLatin1Char(' '))
        ++f;
    return {i, f - i};
}

// The long run of blanks is the room in which posicionaComboBomba lays ComboBox3. Shortening it
// narrows the list, and with fewer than three blanks the list moves beside the group instead.
const QString kPrimeiroVinculo = QStringLiteral("Item vinculado à Bomba do item                   da Proposta.");

} // namespace

// Builds the three boxes from top to bottom in the order the user works through them, then
// connects the handlers. No data is read here; that waits for the first showEvent.
TfSobressalentes::TfSobressalentes(QWidget* principal) : QWidget(principal, Qt::Window)
{
    setObjectName(QStringLiteral("fSobressalentes"));
    setWindowTitle(QStringLiteral("Seleção de Peças Sobressalentes"));

    // " Proposta "
    gbProposta = new QGroupBox(QStringLiteral("Proposta"), this);
    gbProposta->setObjectName(QStringLiteral("gbProposta"));
    cbNum_Proposta = combo(gbProposta, "cbNum_Proposta", 190);
    // Read-only because the version comes with the proposal chosen in cbNum_Proposta;
    // cbNum_PropostaChange writes it.
    Edit19 = edit(gbProposta, "Edit19", 50, true);
    ComboBox2 = combo(gbProposta, "ComboBox2", 70);
    Edit15 = edit(gbProposta, "Edit15", 220, true);
    Edit15->setMaxLength(30);
    RadioGroup2 = ui::novoGrupo(gbProposta, "RadioGroup2", QString(), {QStringLiteral("Básica"), QStringLiteral("Altern.")}, 2);
    Panel4 = new QFrame(gbProposta);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::StyledPanel);
    Edit9 = edit(Panel4, "Edit9", 60);
    // The upper limit of 1e9 still fits in the 32-bit int that BitBtn2Click reads into
    // referencia_.
    ui::declaraNumero(Edit9, numero::Campo::inteiro().entre(1, 1e9), QStringLiteral("Linha de Referência"));
    BitBtn2 = ui::novoBotao(Panel4, QStringLiteral("&OK"), QStringLiteral("BitBtn2"));
    auto* painel = new QHBoxLayout(Panel4);
    painel->setContentsMargins(6, 2, 6, 2);
    painel->addWidget(ui::novoRotulo(Panel4, QStringLiteral("Linha de Referência:"), QStringLiteral("Label9"), Edit9));
    painel->addWidget(Edit9);
    painel->addWidget(BitBtn2);
    // Shown only by RadioGroup2Click, when the alternative type is picked.
    Panel4->hide();
    RadioGroup1 = ui::novoGrupo(gbProposta, "RadioGroup1", QStringLiteral("Referência Cruzada"),
                                {kPrimeiroVinculo, QStringLiteral("Sem vínculo.")});
    RadioGroup1->setEnabled(false);
    RadioGroup1->setMinimumWidth(460);
    // Belongs to gbProposta but is added to no layout, since it lies over the caption of the first
    // radio button. posicionaComboBomba must therefore place it again whenever the geometry or the
    // caption changes.
    ComboBox3 = combo(gbProposta, "ComboBox3", 60);
    ComboBox3->setEnabled(false);
    lblMotivo = new QLabel(gbProposta);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    lblMotivo->setWordWrap(true);
    lblMotivo->setStyleSheet(QStringLiteral("color: #a00000;"));

    auto* topo = new QHBoxLayout;
    topo->addLayout(campo(ui::novoRotulo(gbProposta, QStringLiteral("Numero"), QStringLiteral("Label1"), cbNum_Proposta),
                          cbNum_Proposta));
    topo->addLayout(campo(ui::novoRotulo(gbProposta, QStringLiteral("Revisão"), QStringLiteral("Label2"), Edit19), Edit19));
    topo->addLayout(campo(ui::novoRotulo(gbProposta, QStringLiteral("Item"), QStringLiteral("Label3"), ComboBox2),
                          ComboBox2));
    topo->addLayout(campo(ui::novoRotulo(gbProposta, QStringLiteral("Tag"), QStringLiteral("Label4"), Edit15), Edit15));
    topo->addWidget(RadioGroup2);
    topo->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addWidget(Panel4);
    meio->addWidget(RadioGroup1);
    meio->addStretch();
    auto* proposta = new QVBoxLayout(gbProposta);
    proposta->addLayout(topo);
    proposta->addLayout(meio);
    proposta->addWidget(lblMotivo);

    // "Seleção das Peças"
    gbSelecao = new QGroupBox(QStringLiteral("Seleção das Peças"), this);
    gbSelecao->setObjectName(QStringLiteral("gbSelecao"));
    ComboBox4 = combo(gbSelecao, "ComboBox4", 160);
    ComboBox5 = combo(gbSelecao, "ComboBox5", 110);
    DBLookupListBox1 = new QListWidget(gbSelecao);
    DBLookupListBox1->setObjectName(QStringLiteral("DBLookupListBox1"));
    DBLookupListBox1->setMinimumHeight(90);
    ComboBox1 = combo(gbSelecao, "ComboBox1", 180);
    eDescricao = edit(gbSelecao, "eDescricao");
    eDescricao->setMaxLength(60);
    eMaterial = edit(gbSelecao, "eMaterial");
    eMaterial->setMaxLength(30);
    eCod_Symix = edit(gbSelecao, "eCod_Symix", 160);
    // Disabled so that a code cannot be typed: it is filled by ComboBox1Change from the part and
    // its material, and emptied by limpaEntradaPeca.
    eCod_Symix->setEnabled(false);
    Edit4 = edit(gbSelecao, "Edit4", 60);
    Edit4->setText(QStringLiteral("1"));
    Edit5 = edit(gbSelecao, "Edit5", 110);
    Edit5->setText(textoValor({}));
    ui::declaraNumero(Edit4, campoQuantidadePeca(), QStringLiteral("Qtd."));
    ui::declaraNumero(Edit5, campoValorPeca(), QStringLiteral("Valor"));
    Button2 = ui::novoBotao(gbSelecao, QStringLiteral("&Selecionar"), QStringLiteral("Button2"));
    auto* grade = new QGridLayout(gbSelecao);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Modelo da bomba"), QStringLiteral("Label5"), ComboBox4),
                           ComboBox4),
                     0, 0);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Tamanho"), QStringLiteral("Label6"), ComboBox5),
                           ComboBox5),
                     0, 1);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Material da peça"), QStringLiteral("Label8"), ComboBox1),
                           ComboBox1),
                     0, 2);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Peça"), QStringLiteral("Label7"), DBLookupListBox1),
                           DBLookupListBox1),
                     1, 0, 3, 2);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Descrição"), QStringLiteral("Label10"), eDescricao),
                           eDescricao),
                     1, 2, 1, 2);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Material"), QStringLiteral("Label11"), eMaterial),
                           eMaterial),
                     2, 2);
    grade->addLayout(campo(ui::novoRotulo(gbSelecao, QStringLiteral("Codigo"), QStringLiteral("Label12"), eCod_Symix),
                           eCod_Symix),
                     2, 3);
    auto* valores = new QHBoxLayout;
    valores->addWidget(ui::novoRotulo(gbSelecao, QStringLiteral("Qtd.:"), QStringLiteral("Label13"), Edit4));
    valores->addWidget(Edit4);
    valores->addSpacing(12);
    valores->addWidget(ui::novoRotulo(gbSelecao, QStringLiteral("Valor:"), QStringLiteral("Label14"), Edit5));
    valores->addWidget(Edit5);
    valores->addStretch();
    valores->addWidget(Button2);
    grade->addLayout(valores, 3, 2, 1, 2);
    grade->setColumnStretch(2, 1);
    grade->setColumnStretch(3, 1);
    // Stays closed until ComboBox2Change has an item to work on.
    gbSelecao->setEnabled(false);

    // "Peças Selecionadas"
    gbSelecionadas = new QGroupBox(QStringLiteral("Peças Selecionadas"), this);
    gbSelecionadas->setObjectName(QStringLiteral("gbSelecionadas"));
    DBGrid1 = new QTableWidget(0, 6, gbSelecionadas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Cod Symix"), QStringLiteral("Descrição"),
                                        QStringLiteral("Material"), QStringLiteral("Qtde."),
                                        QStringLiteral("Val. Unitário")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(0, 50);
    DBGrid1->setColumnWidth(1, 130);
    DBGrid1->setColumnWidth(3, 170);
    DBGrid1->setColumnWidth(4, 60);
    DBGrid1->setColumnWidth(5, 110);
    Edit6 = edit(gbSelecionadas, "Edit6");
    Edit6->setMaxLength(255);
    auto* selecionadas = new QVBoxLayout(gbSelecionadas);
    selecionadas->addWidget(DBGrid1, 1);
    auto* obs = new QHBoxLayout;
    obs->addWidget(ui::novoRotulo(gbSelecionadas, QStringLiteral("Observação:"), QStringLiteral("Label15"), Edit6));
    obs->addWidget(Edit6, 1);
    selecionadas->addLayout(obs);

    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Excluir Peças Selecionadas"), QStringLiteral("BitBtn7"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn1"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn4"));
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn7);
    botoes->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }

    auto* principalLayout = new QVBoxLayout(this);
    principalLayout->addWidget(gbProposta);
    principalLayout->addWidget(gbSelecao, 2);
    principalLayout->addWidget(gbSelecionadas, 2);
    principalLayout->addLayout(botoes);

    // Wraps a handler so that it runs only when carregando_ is false. The flag is tested when the
    // signal arrives, not when the connection is made, so a method can fill several widgets
    // between setting and clearing it without setting off the chain of handlers.
    auto quandoLivre = [this](auto&& f) {
        return [this, f] {
            if (!carregando_)
                f();
        };
    };
    connect(cbNum_Proposta, &QComboBox::currentIndexChanged, this, quandoLivre([this] { cbNum_PropostaChange(); }));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, quandoLivre([this] { ComboBox2Change(); }));
    connect(Edit15, &QLineEdit::editingFinished, this, quandoLivre([this] { Edit15Exit(); }));
    connect(RadioGroup2, &ui::RadioGroup::itemIndexChanged, this, quandoLivre([this] { RadioGroup2Click(); }));
    // Connected without the carregando_ test, as a click or the Enter key comes from the user and
    // not from a list being filled.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Edit9, &QLineEdit::returnPressed, this, [this] { BitBtn2Click(); });
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, quandoLivre([this] { RadioGroup1Click(); }));
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, quandoLivre([this] { ComboBox3Change(); }));
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, quandoLivre([this] { ComboBox4Change(); }));
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, quandoLivre([this] { ComboBox5Change(); }));
    connect(DBLookupListBox1, &QListWidget::currentRowChanged, this, quandoLivre([this] { DBLookupListBox1Click(); }));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, quandoLivre([this] { ComboBox1Change(); }));
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Exit(); });
    connect(Edit5, &QLineEdit::editingFinished, this, [this] { Edit5Exit(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });

    // Cross reference, pump line, model and size are chosen once: each locks when left after a choice.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        RadioGroup1->botao(i)->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4),
                       static_cast<QWidget*>(ComboBox5)})
        w->installEventFilter(this);

    // Comes last, when the layouts and all the widgets they measure are in place.
    ui::dimensionaJanela(this, QSize(1000, 700));
}

// The data is loaded on the first showing only, so hiding the window and showing it again keeps
// the work in progress. The flag is set before FormShow, which may open an error dialog, so
// another show event arriving meanwhile does not load twice. The pump list is placed on every
// showing.
void TfSobressalentes::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
    posicionaComboBomba();
}

// The base class goes first; the pump list is outside the layouts and would otherwise stay where
// it was while the radio group moves.
void TfSobressalentes::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    posicionaComboBomba();
}

// Locks a choice once the focus really leaves it. It watches the single radio buttons, not their
// group, because the buttons are what receive the focus.
bool TfSobressalentes::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(e)->reason();
        // Opening a combo's own drop-down list or switching to another window also takes the focus
        // away, but the user has not left the field, so neither may lock it.
        if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) {
            // Qt has already recorded the new focus widget when FocusOut is delivered, so this is
            // where the focus is going, or null when it goes nowhere.
            QWidget* novo = QApplication::focusWidget();
            // Moving from one button to the other inside RadioGroup1 is still the same choice; it
            // locks only with something chosen and the new focus outside the group.
            if (auto* b = qobject_cast<QRadioButton*>(o); b && b->parentWidget() == RadioGroup1) {
                if (RadioGroup1->itemIndex() >= 0 && !(novo && RadioGroup1->isAncestorOf(novo)))
                    trava(RadioGroup1);
            } else if (auto* c = qobject_cast<QComboBox*>(o); c && c->currentIndex() >= 0 && novo != c) {
                trava(c);
            }
        }
    }
    // The event is observed, not consumed: the widget still needs it to redraw itself without
    // focus.
    return QWidget::eventFilter(o, e);
}

// The call is queued with w as its context, so Qt drops it if the widget is destroyed first.
// ComboBox2Change, RadioGroup1Click and ComboBox4Change are the places that enable these fields
// again.
void TfSobressalentes::trava(QWidget* w)
{
    // Disabled after the current event, so that the focus moves on undisturbed.
    QMetaObject::invokeMethod(w, [w] { w->setEnabled(false); }, Qt::QueuedConnection);
}

// Lays ComboBox3 over the blanks in the first radio button's caption, measured in that button's
// own font and style, so it follows the translated text as well as the window size.
void TfSobressalentes::posicionaComboBomba()
{
    QRadioButton* b = RadioGroup1->botao(0);
    if (!b)
        return;
    const QString texto = b->text();
    const auto [inicio, tamanho] = lacuna(texto);
    if (inicio < 0) {
        // The caption has no gap, so the list goes to the right of the group. Both are children of
        // gbProposta, so geometry() is already in the coordinates that move() expects.
        ComboBox3->move(RadioGroup1->geometry().topRight() + QPoint(8, 20));
        return;
    }
    const QFontMetrics fm(b->font());
    const int indicador = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                          b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    // The text starts after the round indicator and its spacing. One blank of the gap is included,
    // so the list does not touch the word before it.
    const int x = indicador + fm.horizontalAdvance(texto.left(inicio + 1));
    // One blank is left free at each end, with a floor of 48 pixels. With blanks 4 pixels wide, a
    // gap of 19 gives 76 - 8 = 68, while a gap of 12 gives 40 and is raised to 48.
    const int largura = qMax(48, fm.horizontalAdvance(texto.mid(inicio, tamanho)) - 2 * fm.horizontalAdvance(QLatin1Char(' ')));
    // The button sits inside the radio group, while the list is placed relative to gbProposta,
    // hence the mapping between the two.
    const QPoint p = b->mapTo(gbProposta, QPoint(x, 0));
    ComboBox3->setGeometry(p.x(), p.y() + (b->height() - ComboBox3->sizeHint().height()) / 2, largura,
                           ComboBox3->sizeHint().height());
    ComboBox3->raise();
}

// Empty until a proposal is chosen, and again after voltaAProposta.
std::optional<Chave> TfSobressalentes::chave() const
{
    return chave_;
}

void TfSobressalentes::mostraMotivo(const QString& texto)
{
    ui::defineLegenda(lblMotivo, texto);
}

void TfSobressalentes::FormShow()
{
    // Filling the proposal list would otherwise run cbNum_PropostaChange before the user has
    // chosen anything.
    carregando_ = true;
    mostraMotivo({});
    // Tells a failed read from an empty result: after an error the list is also empty, but saying
    // that there is no proposal would be wrong.
    bool lida = false;
    try {
        const PropostasSobressalentes l = propostasSobressalentes(db::database(), autorDaSessao());
        carregaPropostas(cbNum_Proposta, l.chaves);
        lida = true;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // An empty list says why, as every proposal list does (the role, or no registered proposal
    // within its reach), and the form's line says the same.
    const propostas::CondicaoVazia condicao{Mensagem("Não há proposta registrada ao alcance do seu cargo."),
                                            Mensagem("Não há proposta registrada.")};
    ui::mostraMotivoPropostas(cbNum_Proposta, lida, condicao);
    if (lida && cbNum_Proposta->count() == 0)
        mostraMotivo(ui::motivoListaPropostas(condicao).modelo());
    Edit19->clear();
    carregando_ = false;
    // The translation may change the caption that holds the gap, so the pump list is placed again
    // after it.
    ui::Traduz_Form(this);
    posicionaComboBomba();
    cbNum_Proposta->setFocus();
}

// Blocks the signals itself instead of relying on carregando_, since callers such as
// cbNum_PropostaChange run with that flag off.
void TfSobressalentes::limpaMateriais()
{
    const QSignalBlocker b(ComboBox1);
    ComboBox1->clear();
}

// With no current row, clicking the same part again counts as a change and reloads its materials.
// If the row stayed current, that click would give no signal and the emptied material list would
// stay empty.
void TfSobressalentes::desmarcaPeca()
{
    const QSignalBlocker b(DBLookupListBox1);
    DBLookupListBox1->setCurrentRow(-1);
}

// Resets only the part being entered: material, description, code, a quantity of 1 and the default
// value. The item, model, size, observation and the list of parts are left alone.
void TfSobressalentes::limpaEntradaPeca()
{
    limpaMateriais();
    eDescricao->clear();
    eCod_Symix->clear();
    eMaterial->clear();
    Edit4->setText(QStringLiteral("1"));
    Edit5->setText(textoValor({}));
}

void TfSobressalentes::fechaGrade()
{
    DBGrid1->setRowCount(0);
}

// First link of the chain. Everything that belonged to the former proposal is cleared, then chave_
// and the version are set before Edit19Change is called, because it reads both. With nothing
// chosen, chave_ is empty and the item list ends up empty too.
void TfSobressalentes::cbNum_PropostaChange()
{
    Edit15->clear();
    Edit19->clear();
    fechaGrade();
    limpaMateriais();
    gbSelecao->setEnabled(false);
    chave_ = propostaEscolhida(cbNum_Proposta);
    if (chave_)
        Edit19->setText(chave_->versao);
    Edit19Change();
}

// Called directly by cbNum_PropostaChange rather than by a signal of Edit19. It lists the items of
// the chosen version that can take spare parts and leaves none selected.
void TfSobressalentes::Edit19Change()
{
    carregando_ = true;
    ComboBox2->clear();
    item_ = 0;
    mostraMotivo({});
    if (chave_ && !Edit19->text().isEmpty()) {
        try {
            const std::vector<int> itens = itensSobressalentes(db::database(), *chave_);
            for (int i : itens)
                ComboBox2->addItem(QString::number(i));
            // Said only after a successful read; a failure jumps to the catch and shows the error
            // instead.
            if (itens.empty())
                mostraMotivo(QStringLiteral("A proposta não tem item livre nem linha de peças sobressalentes."));
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    // A combo selects its first entry by itself when filled from empty. Undoing that while
    // carregando_ is still set leaves nothing chosen, so picking the first item also counts as a
    // change.
    ComboBox2->setCurrentIndex(-1);
    carregando_ = false;
    Edit15->clear();
    fechaGrade();
    limpaMateriais();
    gbSelecao->setEnabled(false);
}

// Empties all that depends on the item, then takes one of two paths. A stored line is shown with
// its type, link, model and size, the last three locked, and the user goes straight to the parts;
// a new line opens the tag, the link and the model for choosing.
void TfSobressalentes::ComboBox2Change()
{
    carregando_ = true;
    item_ = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText().toInt() : 0;
    // An item refers to itself until a stored line, a linked pump or the reference panel says
    // otherwise.
    referencia_ = item_;
    linhaExiste_ = false;
    lida_.reset();
    Edit6->clear();
    limpaEntradaPeca();
    Edit15->clear();
    Edit15->setReadOnly(true);
    DBLookupListBox1->clear();
    pecas_.clear();
    ComboBox3->clear();
    ComboBox4->clear();
    ComboBox5->clear();
    modelo_.clear();
    tamanho_.clear();
    gbSelecao->setEnabled(false);
    RadioGroup1->setItemIndex(-1);
    RadioGroup1->setEnabled(false);
    ComboBox3->setEnabled(false);
    Panel4->hide();
    mostraMotivo({});
    // carregando_ must be cleared on this early exit as well, or the wrapped handlers would stay
    // silent from then on.
    if (!chave_ || item_ <= 0) {
        carregando_ = false;
        return;
    }
    const QSqlDatabase d = db::database();
    try {
        carregaGrade();
        gbSelecao->setEnabled(true);
        // Kept for the whole item: part prices are looked up in this currency, and the messages
        // about added and deleted parts use it too.
        moeda_ = vortiga::moedaProposta(d, chave_->numero, chave_->versao);
        for (int l : linhasDeBombas(d, *chave_))
            ComboBox3->addItem(QString::number(l));
        ComboBox3->setCurrentIndex(-1);
        RadioGroup2->setItemIndex(-1);
        // Kept before the line is read: a change that comes after refuses the next part.
        lida_ = retrataItemSobressalentes(d, *chave_, item_);
        const std::optional<LinhaSobressalentes> l = leLinhaSobressalentes(d, *chave_, item_);
        if (l) {
            linhaExiste_ = true;
            Edit15->setText(l->tag);
            Edit6->setText(l->observacao);
            referencia_ = l->referencia;
            modelo_ = l->modelo;
            tamanho_ = l->tamanho;
            // Any stored type other than Basica shows as the alternative. As carregando_ is set,
            // RadioGroup2Click does not run: the reference panel stays hidden and the stored
            // referencia_ read above is not overwritten with item_.
            RadioGroup2->setItemIndex(l->tipo == TipoLinha::Basica ? 0 : 1);
            if (l->vinculo) {
                RadioGroup1->setItemIndex(0);
                // If the linked line is no longer among the pump lines listed, findText gives -1
                // and the list simply shows blank.
                ComboBox3->setCurrentIndex(ComboBox3->findText(QString::number(*l->vinculo)));
            } else {
                RadioGroup1->setItemIndex(1);
            }
            RadioGroup1->setEnabled(false);
            ComboBox3->setEnabled(false);
            // The stored model and size are the single entries of their lists, as they can only be
            // displayed here, not changed.
            ComboBox4->addItem(modelo_);
            ComboBox4->setCurrentIndex(0);
            ComboBox5->addItem(tamanho_);
            ComboBox5->setCurrentIndex(0);
            ComboBox4->setEnabled(false);
            ComboBox5->setEnabled(false);
            carregaPecas();
            DBLookupListBox1->setFocus();
        } else {
            // Only the model opens at first; the size waits for ComboBox4Change, because the sizes
            // offered depend on the model.
            ComboBox4->addItems(modelosSobressalentes(d));
            ComboBox4->setCurrentIndex(-1);
            ComboBox4->setEnabled(true);
            ComboBox5->setEnabled(false);
            Edit15->setReadOnly(false);
            RadioGroup1->setEnabled(true);
            Edit15->setFocus();
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // Reached after success and after a caught error alike, so a failed read does not leave the
    // handlers switched off.
    carregando_ = false;
}

void TfSobressalentes::carregaGrade()
{
    // Emptied before the query: if the read throws, the grid is blank instead of showing the parts
    // of another item. The exception goes on to the caller, which reports it.
    fechaGrade();
    if (!chave_ || item_ <= 0)
        return;
    const std::vector<PecaGravada> g = pecasDaLinha(db::database(), *chave_, item_);
    DBGrid1->setRowCount(static_cast<int>(g.size()));
    for (int r = 0; r < static_cast<int>(g.size()); ++r) {
        const PecaGravada& p = g[static_cast<size_t>(r)];
        const QStringList celulas{QString::number(p.sequencia), p.codSymix, p.descricao, p.material,
                                  QString::number(p.quantidade), textoValor(p.valorUnitario)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* it = new QTableWidgetItem(celulas[c]);
            // The sequence, quantity and unit value are numbers and align right; the code,
            // description and material keep the default.
            if (c == 0 || c >= 4)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, it);
        }
    }
}

// Needs modelo_ and tamanho_ already set. Row i of the list is pecas_[i], and the click, material
// and add handlers rely on that, so the list must not be sorted or filtered apart from the vector.
void TfSobressalentes::carregaPecas()
{
    const QSignalBlocker b(DBLookupListBox1);
    DBLookupListBox1->clear();
    pecas_ = pecasDoTamanho(db::database(), modelo_, tamanho_);
    for (const PecaCatalogo& p : pecas_)
        DBLookupListBox1->addItem(p.codigo + QStringLiteral(" - ") + p.descricao);
    DBLookupListBox1->setCurrentRow(-1);
    if (pecas_.empty())
        ui::defineLegenda(lblMotivo, ui::traduzida(Mensagem("O catálogo não tem peças sobressalentes do modelo %1 "
                                                            "tamanho %2.")
                                                       .arg(modelo_)
                                                       .arg(tamanho_)),
                          false);
}

// The tag is accepted once: a blank one stays open for typing, any other becomes read-only and the
// focus moves on to the type. The read-only test keeps a later visit to the field from pulling the
// focus away again.
void TfSobressalentes::Edit15Exit()
{
    if (Edit15->isReadOnly() || Edit15->text().trimmed().isEmpty())
        return;
    Edit15->setReadOnly(true);
    RadioGroup2->setFocus();
}

// The alternative type asks for a reference line, offering the current one; the basic type refers
// to its own item. On item 3, choosing the alternative and confirming 1 sets referencia_ to 1, and
// going back to basic makes it 3 again.
void TfSobressalentes::RadioGroup2Click()
{
    if (RadioGroup2->itemIndex() == 1) {
        Edit9->setText(QString::number(referencia_));
        Panel4->show();
        Edit9->setFocus();
    } else if (RadioGroup2->itemIndex() == 0) {
        referencia_ = item_;
        Panel4->hide();
    }
}

void TfSobressalentes::BitBtn2Click()
{
    const QString texto = Edit9->text().trimmed();
    if (texto.isEmpty()) {
        Edit9->setFocus();
        return;
    }
    // When the text does not read as a whole number the panel stays open and referencia_ keeps its
    // former value.
    const std::optional<int> n = ui::leInteiro(Edit9);
    if (!n)
        return;
    referencia_ = *n;
    Panel4->hide();
    // The link can still be chosen only on a new line where it has not been locked; otherwise the
    // next step is the part itself.
    if (RadioGroup1->isEnabled())
        RadioGroup1->setFocus();
    else
        DBLookupListBox1->setFocus();
}

// The link and the model exclude each other: a linked item takes model and size from the pump
// line, an unlinked one has them chosen here. Without a link, an empty modelo_ opens the model
// list; with a model but no size, only the size list opens.
void TfSobressalentes::RadioGroup1Click()
{
    if (linhaExiste_)
        return;
    const bool vinculo = RadioGroup1->itemIndex() == 0;
    ComboBox3->setEnabled(vinculo);
    ComboBox4->setEnabled(!vinculo && modelo_.isEmpty());
    ComboBox5->setEnabled(!vinculo && !modelo_.isEmpty() && tamanho_.isEmpty());
    if (vinculo)
        ComboBox3->setFocus();
    else
        ComboBox4->setFocus();
}

void TfSobressalentes::ComboBox3Change()
{
    if (!chave_ || ComboBox3->currentIndex() < 0)
        return;
    // Read before anything is changed, so after a database error the form still holds the earlier
    // model, size and reference.
    std::optional<LinhaBomba> b;
    try {
        b = leLinhaBomba(db::database(), *chave_, ComboBox3->currentText().toInt());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // Filling ComboBox4 would otherwise run ComboBox4Change, which clears tamanho_ and the parts
    // just as they are being set from the pump.
    carregando_ = true;
    if (b && b->selecionada()) {
        modelo_ = b->modelo;
        tamanho_ = b->tamanho;
        // The pump line's own reference, when it has one, replaces the one held so far.
        if (b->referencia)
            referencia_ = *b->referencia;
        ComboBox4->clear();
        ComboBox4->addItem(modelo_);
        ComboBox4->setCurrentIndex(0);
        ComboBox5->clear();
        ComboBox5->addItem(tamanho_);
        ComboBox5->setCurrentIndex(0);
        ComboBox4->setEnabled(false);
        ComboBox5->setEnabled(false);
        // Caught here so that a failed catalogue read still reaches the lines that clear
        // carregando_ and move the focus.
        try {
            carregaPecas();
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
        carregando_ = false;
        DBLookupListBox1->setFocus();
        return;
    }
    // Reached when the line was not found or its pump is not selected yet. There is then no model
    // to copy, so the pump list is emptied and the focus goes to the exit button; ComboBox2Change
    // fills the list again.
    carregando_ = false;
    ui::informa(this, Mensagem("A Bomba ainda não foi selecionada!"));
    {
        const QSignalBlocker s(ComboBox3);
        ComboBox3->clear();
    }
    BitBtn4->setFocus();
}

// A new model makes the former size, parts and typed entry meaningless, so they are dropped before
// the sizes are read. The index test skips the moment when the list is left with no choice.
void TfSobressalentes::ComboBox4Change()
{
    if (linhaExiste_ || ComboBox4->currentIndex() < 0)
        return;
    modelo_ = ComboBox4->currentText();
    tamanho_.clear();
    carregando_ = true;
    ComboBox5->clear();
    DBLookupListBox1->clear();
    pecas_.clear();
    limpaEntradaPeca();
    try {
        ComboBox5->addItems(tamanhosSobressalentes(db::database(), modelo_));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    ComboBox5->setCurrentIndex(-1);
    carregando_ = false;
    ComboBox5->setEnabled(true);
    ComboBox5->setFocus();
}

void TfSobressalentes::ComboBox5Change()
{
    if (linhaExiste_ || ComboBox5->currentIndex() < 0)
        return;
    tamanho_ = ComboBox5->currentText();
    limpaEntradaPeca();
    // Removes the reason that carregaPecas may have shown for a size without parts, before the new
    // size is tried.
    mostraMotivo({});
    try {
        carregaPecas();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// Choosing a part offers its materials and copies its catalogue description, which the user may
// then edit. Code and price wait for the material, because both depend on it.
void TfSobressalentes::DBLookupListBox1Click()
{
    const int i = DBLookupListBox1->currentRow();
    if (i < 0 || i >= static_cast<int>(pecas_.size()))
        return;
    const PecaCatalogo& p = pecas_[static_cast<size_t>(i)];
    carregando_ = true;
    limpaEntradaPeca();
    try {
        ComboBox1->addItems(materiaisDaPeca(db::database(), modelo_, tamanho_, p.codigo));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // No material is preselected, even when there is just one: the user's pick is what makes
    // ComboBox1Change look up the code and the price.
    ComboBox1->setCurrentIndex(-1);
    eDescricao->setText(p.descricao);
    carregando_ = false;
}

void TfSobressalentes::ComboBox1Change()
{
    const int i = DBLookupListBox1->currentRow();
    if (i < 0 || i >= static_cast<int>(pecas_.size()) || ComboBox1->currentIndex() < 0)
        return;
    const QString material = ComboBox1->currentText();
    try {
        const QSqlDatabase d = db::database();
        // Model, size, part and material together determine the code, and the price is then looked
        // up by that code in the proposal's currency, so the two queries must keep this order.
        const QString codigo = codigoDaPeca(d, modelo_, tamanho_, pecas_[static_cast<size_t>(i)].codigo, material);
        eCod_Symix->setText(codigo);
        eMaterial->setText(material);
        Edit5->setText(textoValor(precoDaPeca(d, codigo, moeda_)));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// A quantity or value that does not read is named when the field is left, and stays as typed.
void TfSobressalentes::Edit4Exit()
{
    ui::leNumero(Edit4);
}

void TfSobressalentes::Edit5Exit()
{
    ui::leNumero(Edit5);
}

// Gathers the form into a NovaPeca, lets adicionaPeca check and store it, then refreshes the grid
// and clears the entry for the next part. Any refusal or error returns early with the typed entry
// intact, so it can be corrected and sent again.
void TfSobressalentes::Button2Click()
{
    if (!chave_ || item_ <= 0) {
        ui::avisa(this, Mensagem("Escolha a proposta e o item."));
        return;
    }
    NovaPeca p;
    p.chave = *chave_;
    p.linha = item_;
    p.tag = Edit15->text();
    // With neither button chosen the type is passed on as Nenhum instead of being assumed to be
    // basic.
    p.tipo = RadioGroup2->itemIndex() == 0   ? TipoLinha::Basica
             : RadioGroup2->itemIndex() == 1 ? TipoLinha::Alternativa
                                             : TipoLinha::Nenhum;
    p.referencia = referencia_;
    if (!linhaExiste_ && RadioGroup1->itemIndex() == 0 && ComboBox3->currentIndex() >= 0)
        p.linhaBomba = ComboBox3->currentText().toInt();
    p.modelo = modelo_;
    p.tamanho = tamanho_;
    p.observacao = Edit6->text();
    // With no part selected codigoZn is left unset; a row is used only when it has a matching
    // entry in pecas_.
    const int i = DBLookupListBox1->currentRow();
    if (i >= 0 && i < static_cast<int>(pecas_.size()))
        p.codigoZn = pecas_[static_cast<size_t>(i)].codigo;
    p.descricao = eDescricao->text();
    p.material = eMaterial->text();
    p.codSymix = eCod_Symix->text();
    // Both numbers must read before the database is touched. The loop stops at the first one that
    // does not, so one field is reported at a time.
    for (QLineEdit* e : {Edit4, Edit5})
        if (!ui::leNumero(e))
            return;
    // The texts go on as typed, not as the numbers just checked.
    p.quantidade = Edit4->text();
    p.valor = Edit5->text();
    // The snapshot of the line as this form last saw it, which lets a change made elsewhere in the
    // meantime be noticed.
    p.lida = lida_;
    PecaAdicionada adicionada;
    try {
        // The question is handed over as a callback, so adicionaPeca decides whether it needs
        // asking; the answer says whether the same code is kept.
        adicionada = adicionaPeca(db::database(), autorDaSessao(), p, [this] {
            return ui::confirma(this, Mensagem("Você alterou a Descrição ou o Material da Peça. Deseja manter o mesmo "
                                               "Código Symix?"));
        });
        // The part just added changed the line, so the snapshot is renewed. With the old one, the
        // next part would be refused because of this form's own change.
        lida_ = adicionada.lida;
    } catch (const PecaRecusada& e) {
        // A quantity or value refused (its total beyond the largest amount) names its field.
        if (e.motivo == RecusaPeca::Quantidade || e.motivo == RecusaPeca::Valor)
            ui::recusaCampo(e.motivo == RecusaPeca::Quantidade ? Edit4 : Edit5, e.aviso());
        else
            ui::erro(this, e);
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // From the first part on the line is stored, so its tag, link, model and size are fixed and
    // later parts join the same line.
    linhaExiste_ = true;
    Edit15->setReadOnly(true);
    RadioGroup1->setEnabled(false);
    ComboBox3->setEnabled(false);
    ComboBox4->setEnabled(false);
    ComboBox5->setEnabled(false);
    // The part is already stored at this point, so a failure to reread the grid is reported
    // without abandoning the steps that follow.
    try {
        carregaGrade();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // The line's price changed: the part and the item's price before and after are named.
    ui::informa(this, avisoPecaAdicionada(p, adicionada, moeda_));
    // The materials are emptied: the part is chosen again for the next one.
    limpaEntradaPeca();
    desmarcaPeca();
    DBLookupListBox1->setFocus();
}

// Drops only what is being entered, including the observation and the reference text. Parts
// already stored, the item and its model and size stay, and the database is not touched.
void TfSobressalentes::BitBtn3Click()
{
    limpaEntradaPeca();
    desmarcaPeca();
    Edit6->clear();
    Edit9->clear();
    Panel4->hide();
    DBLookupListBox1->setFocus();
}

// Deletes the whole spare-parts line of the item, not just the row selected in the grid, after a
// confirmation that gives the number of parts listed.
void TfSobressalentes::BitBtn7Click()
{
    if (!chave_ || item_ <= 0) {
        ui::avisa(this, Mensagem("Escolha a proposta e o item."));
        return;
    }
    if (!linhaExiste_) {
        ui::informa(this, Mensagem("O item %1 não tem peças sobressalentes.").arg(item_));
        return;
    }
    if (ui::confirma(this, perguntaExclusaoSobressalentes(item_, DBGrid1->rowCount(), lida_.value_or(db::RetratoLinhas{}), moeda_))) {
        try {
            // The snapshot goes with the request, as it does when a part is added; an empty one
            // stands in if none was kept.
            excluiLinhaSobressalentes(db::database(), autorDaSessao(), *chave_, item_, lida_.value_or(db::RetratoLinhas{}));
        } catch (const db::DbError& e) {
            ui::erro(this, e);
            // After an error the form keeps the item on screen, so the user can see it and try
            // again.
            return;
        }
        fechaGrade();
        limpaMateriais();
        gbSelecao->setEnabled(false);
    }
    // Also reached when the user declines the confirmation: nothing is deleted, but the form still
    // goes back to choosing a proposal.
    voltaAProposta();
}

// Returns the form to the state before any proposal was chosen. The list of proposals stays filled
// and only its selection is removed. carregando_ covers the whole reset, as clearing the lists one
// by one would run handlers on half-emptied state.
void TfSobressalentes::voltaAProposta()
{
    carregando_ = true;
    DBLookupListBox1->clear();
    pecas_.clear();
    limpaEntradaPeca();
    ComboBox3->clear();
    ComboBox4->clear();
    ComboBox5->clear();
    modelo_.clear();
    tamanho_.clear();
    Edit19->clear();
    ComboBox2->clear();
    item_ = 0;
    linhaExiste_ = false;
    // The snapshot belongs to the item being left and must not be used for the next one.
    lida_.reset();
    Edit15->clear();
    Edit15->setReadOnly(true);
    Edit6->clear();
    RadioGroup1->setItemIndex(-1);
    RadioGroup1->setEnabled(false);
    RadioGroup2->setItemIndex(-1);
    Panel4->hide();
    fechaGrade();
    gbSelecao->setEnabled(false);
    chave_.reset();
    {
        const QSignalBlocker b(cbNum_Proposta);
        cbNum_Proposta->setCurrentIndex(-1);
    }
    carregando_ = false;
    cbNum_Proposta->setFocus();
}

void abreSobressalentes(QWidget* principal)
{
    // The main window is passed as Qt parent, so it deletes the form with itself if the form still
    // exists then.
    auto* f = new TfSobressalentes(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
