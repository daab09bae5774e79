/*
 * Shows the price composition of a proposal version as one editable grid per line plus a read-only
 * summary, and saves, prints and rescales it. The form holds the figures in m_planilha, and each
 * tab's model keeps a grid of display cells cut from it, so a change to the figures must be
 * followed by atualiza. A typed value goes from setData through editaCelula into the sheet, and
 * the editada signal then refreshes all tabs. constroi is what loads another version, dropping the
 * tabs before it replaces the sheet. The user's choice of another proposal or version, and
 * closing, first pass podeDescartar; printing saves before its job starts.
 */
#include "scope/Precos.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "print/Impressao.h"
#include "print/PlanilhaImpressa.h"
#include "scope/AbrePrecos.h"
#include "scope/Cabecalho.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vortiga::escopo {

using namespace precos;

namespace {

// Also handed over by name as the translator that the grid and notice functions take.
QString tr_(const QString& t)
{
    return ui::tr_(t);
}

// Total is larger as well as bold; Normal comes out as plain 8 point, the font whose digits
// constroi measures for the column widths.
QFont fonteDe(Estilo e)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(e == Estilo::Total ? 10 : 8);
    f.setBold(e == Estilo::Negrito || e == Estilo::Total);
    f.setItalic(e == Estilo::Italico);
    return f;
}

TfPrecos::PerguntaItem& perguntaItem()
{
    // One hook for the whole process, empty until definePerguntaItem sets it; while it is empty,
    // imprimirClick asks with its own dialog.
    static TfPrecos::PerguntaItem p;
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------------

ModeloFolhaPrecos::ModeloFolhaPrecos(PlanilhaPrecos& planilha, int folha, QObject* pai)
    : QAbstractTableModel(pai), m_planilha(planilha), m_folha(folha)
{
    // A folha below 0 makes this the summary model, and the methods below branch on that sign. The
    // grid is filled here, so a view finds its rows as soon as the model is set.
    atualiza();
}

void ModeloFolhaPrecos::atualiza()
{
    // An edit is read back while its view still commits it: the cells are told they changed, for
    // a reset would take the editor away from the view in the middle of its commit (and the edit
    // of the cell the cursor moved to with it). Only a grid of another shape is reset.
    std::vector<LinhaGrade> nova = m_folha < 0 ? gradeResumo(m_planilha, tr_) : gradeFolha(m_planilha, m_folha, tr_);
    // Comparing rows is enough to compare shapes, as the column count depends only on m_folha. An
    // edit that turns 20 rows into 21 resets the view; one that keeps 20 only reports changed
    // cells.
    if (nova.size() != m_grade.size()) {
        beginResetModel();
        m_grade = std::move(nova);
        endResetModel();
        return;
    }
    m_grade = std::move(nova);
    // With no rows the last index would be row -1, so an empty grid emits nothing.
    if (!m_grade.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ModeloFolhaPrecos::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_grade.size());
}

int ModeloFolhaPrecos::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : (m_folha < 0 ? kColunasResumo : kColunasFolha);
}

QVariant ModeloFolhaPrecos::data(const QModelIndex& i, int papel) const
{
    // A row may hold fewer cells than columnCount reports; a place beyond its end answers with
    // nothing.
    if (!i.isValid() || i.row() >= int(m_grade.size()) || i.column() >= int(m_grade[size_t(i.row())].size()))
        return {};
    const Celula& c = m_grade[size_t(i.row())][size_t(i.column())];
    switch (papel) {
    case Qt::DisplayRole: return c.texto;
    case Qt::ToolTipRole: return c.numero ? QVariant() : QVariant(c.texto); // a description the column cuts
    // The text to edit is taken from the sheet, not from the formatted cell, and the summary
    // offers none.
    case Qt::EditRole: return m_folha < 0 ? QString() : textoEdicao(m_planilha, m_folha, i.row(), i.column());
    case Qt::FontRole: return fonteDe(c.estilo);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (c.numero ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // Cells that cannot be edited get the alternate shade, so the ones to type into stand out.
        return c.editavel ? QVariant() : QVariant(QApplication::palette().color(QPalette::AlternateBase));
    default: return {};
    }
}

QVariant ModeloFolhaPrecos::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, o, papel);
    if (o == Qt::Horizontal) {
        const QStringList t = m_folha < 0 ? titulosResumo() : titulosFolha();
        // A section beyond the titles gets an empty heading instead of reading past the list.
        return secao < t.size() ? tr_(t[secao]) : QString();
    }
    return secao + 1;
}

Qt::ItemFlags ModeloFolhaPrecos::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // The sign of m_folha is tested as well as the cell's own mark: a summary cell stays read-only
    // even if it is marked editable.
    if (i.isValid() && i.row() < int(m_grade.size()) && i.column() < int(m_grade[size_t(i.row())].size()) &&
        m_grade[size_t(i.row())][size_t(i.column())].editavel && m_folha >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloFolhaPrecos::setData(const QModelIndex& i, const QVariant& v, int papel)
{
    if (papel != Qt::EditRole || !i.isValid() || m_folha < 0)
        return false;
    // editaCelula gives a message when it refuses the text and nothing when it takes it. A refusal
    // goes out through recusada, and false tells the view that nothing was stored.
    if (const auto m = editaCelula(m_planilha, m_folha, i.row(), i.column(), v.toString())) {
        emit recusada(*m);
        return false;
    }
    // No dataChanged is emitted here: the form answers editada with atualizaTudo, and each model's
    // atualiza emits it once its grid is rebuilt.
    emit editada();
    return true;
}

// ---------------------------------------------------------------------------------------------

TfPrecos::TfPrecos(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fPrecos"));
    setWindowTitle(QStringLiteral("Composição de Preços"));

    auto* dados = new QGroupBox(QStringLiteral("Dados da Proposta"), this);
    dados->setObjectName(QStringLiteral("GroupBox1"));
    auto* gd = new QGridLayout(dados);
    DBLookupComboBox1 = ui::novoCombo(dados, "DBLookupComboBox1", false);
    DBLookupComboBox1->setMinimumContentsLength(12);
    Edit8 = ui::novoCombo(dados, "Edit8", false);
    Edit8->setMinimumContentsLength(3);
    // These fields only display: mostraCabecalho or constroi fills them, and the user cannot type
    // into them.
    auto campo = [&](const char* nome, int largura) {
        QLineEdit* e = ui::novoEdit(dados, QString::fromLatin1(nome), largura);
        e->setReadOnly(true);
        return e;
    };
    eMoeda = campo("eMoeda", 70);
    Edit3 = campo("Edit3", 0);
    Edit6 = campo("Edit6", 0);
    Edit5 = campo("Edit5", 0);
    Edit1 = campo("Edit1", 120);
    Edit4 = campo("Edit4", 80);
    Edit2 = campo("Edit2", 80);
    lblColuna = ui::novoRotulo(dados, QStringLiteral("Col:"), QStringLiteral("lblColuna"));
    struct Par {
        const char* rotulo;
        const char* nome;
        QWidget* campo;
        bool cabecalho;
    };
    // The order here is the order of the grid columns. The last member marks the pairs that show
    // only on an item's tab, so the two choosers stay visible on the summary while currency and
    // client go with the rest.
    const Par pares[] = {{"&Número", "Label1", DBLookupComboBox1, false}, {"&Versão", "Label2", Edit8, false},
                         {"Moeda", "Label3", eMoeda, true},               {"Cliente", "Label4", Edit3, true},
                         {"Tag", "Label5", Edit6, true},                  {"Modelo", "Label6", Edit5, true},
                         {"Tamanho", "Label7", Edit1, true},              {"Potência", "Label8", Edit4, true},
                         {"Rotação", "Label9", Edit2, true}};
    int col = 0;
    for (const Par& p : pares) {
        QLabel* l = ui::novoRotulo(dados, QString::fromUtf8(p.rotulo), QString::fromLatin1(p.nome), p.campo);
        gd->addWidget(l, 0, col);
        gd->addWidget(p.campo, 1, col);
        if (p.cabecalho) {
            m_cabecalho.push_back(l);
            m_cabecalho.push_back(p.campo);
        }
        ++col;
    }
    gd->addWidget(lblColuna, 1, col);
    // Columns 3, 4 and 5 hold Edit3, Edit6 and Edit5, the fields created with width 0; they share
    // the extra width 2 to 1 to 1.
    gd->setColumnStretch(3, 2);
    gd->setColumnStretch(4, 1);
    gd->setColumnStretch(5, 1);

    auto* grupoPrecos = new QGroupBox(QStringLiteral("Preços"), this);
    grupoPrecos->setObjectName(QStringLiteral("GroupBox2"));
    auto* lp = new QVBoxLayout(grupoPrecos);
    Planilha = new QTabWidget(grupoPrecos);
    Planilha->setObjectName(QStringLiteral("Planilha"));
    lp->addWidget(Planilha);
    // The rows that entered at price 0, named while they stay so.
    lblSemPreco = new QLabel(grupoPrecos);
    lblSemPreco->setObjectName(QStringLiteral("lblSemPreco"));
    lblSemPreco->setWordWrap(true);
    lblSemPreco->hide();
    lp->addWidget(lblSemPreco);

    auto* baixo = new QHBoxLayout;
    auto* lblIcmsTitulo = ui::novoRotulo(this, QStringLiteral("Fator de ICMS não incluso"), QStringLiteral("Label10"));
    lblIcms = ui::novoRotulo(this, QString(), QStringLiteral("lblIcms"));
    ui::defineValor(lblIcms, numero::mostra(0.0, 1));
    btnAplicaFator = ui::novoBotao(this, QStringLiteral("Aplicar Fatores"), QStringLiteral("btnAplicaFator"));
    eFator = ui::novoEdit(this, QStringLiteral("eFator"), 70);
    eFator->setText(QStringLiteral("1"));
    eDesconto = ui::novoEdit(this, QStringLiteral("eDesconto"), 70);
    eDesconto->setText(QStringLiteral("0"));
    // Declared with a kind and a name so that aplicaFatorClick can have each one checked by
    // ui::leNumero before it is applied.
    ui::declaraNumero(eFator, campoNumero(TipoNumero::FatorAplicado), QStringLiteral("Fator"));
    ui::declaraNumero(eDesconto, campoNumero(TipoNumero::Percentual), QStringLiteral("%Desc"));
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn4"));
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnImprimir = ui::novoBotao(this, QStringLiteral("&Imprimir"), QStringLiteral("btnImprimir"));
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn2"));
    baixo->addWidget(lblIcmsTitulo);
    baixo->addWidget(lblIcms);
    baixo->addSpacing(16);
    baixo->addWidget(btnAplicaFator);
    baixo->addWidget(ui::novoRotulo(this, QStringLiteral("F&ator"), QStringLiteral("Label11"), eFator));
    baixo->addWidget(eFator);
    baixo->addWidget(ui::novoRotulo(this, QStringLiteral("%&Desc"), QStringLiteral("Label12"), eDesconto));
    baixo->addWidget(eDesconto);
    baixo->addStretch();
    for (QPushButton* b : {BitBtn4, btnImprimir, btnGravar, BitBtn2})
        baixo->addWidget(b);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(dados);
    geral->addWidget(grupoPrecos, 1);
    geral->addLayout(baixo);

    // activated fires only for a choice by the user, so code may set the proposal without starting
    // a load. Edit8 uses currentIndexChanged, which fires for code as well; that is why
    // versaoEscolhida tests m_carregando and why the version is put back under a signal blocker.
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { propostaEscolhida(); });
    connect(Edit8, &QComboBox::currentIndexChanged, this, [this] { versaoEscolhida(); });
    connect(Planilha, &QTabWidget::currentChanged, this, [this] { mostraCabecalho(); });
    connect(btnGravar, &QPushButton::clicked, this, &TfPrecos::gravarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfPrecos::imprimirClick);
    connect(btnAplicaFator, &QPushButton::clicked, this, &TfPrecos::aplicaFatorClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TfPrecos::ajuda);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);

    carregaPropostas();
    // With no tab yet, this hides the item fields until a proposal is built.
    mostraCabecalho();
    ui::dimensionaJanela(this, QSize(1300, 700));
}

TfPrecos::~TfPrecos()
{
    // The cell still being edited ends before the sheet it writes into goes, and the views go
    // before the sheet.
    ui::encerraEdicoes(this);
    descartaAbas();
}

TfPrecos::PerguntaItem TfPrecos::definePerguntaItem(PerguntaItem p)
{
    // The previous hook is returned so that the caller can put it back afterwards.
    PerguntaItem antiga = perguntaItem();
    perguntaItem() = std::move(p);
    return antiga;
}

// Returns true when the sheets may be dropped. The focused widget is held in a QPointer because a
// cell editor may be deleted once it has committed; in that case a refusal gives the focus to the
// current tab instead.
bool TfPrecos::podeDescartar()
{
    // A cell still being edited hands its value to the sheet as it loses the focus.
    const QPointer<QWidget> foco = focusWidget();
    // This has to precede the digitada() test: a value still in its editor has not reached the
    // sheet and would not count as a change.
    if (foco)
        foco->clearFocus();
    if (ui::podeDescartar(this, m_planilha.digitada(),
                          Mensagem("Os preços desta proposta foram alterados e não foram gravados. Sair sem gravar?")))
        return true;
    // The user stays where he was (on the sheet, when it was a cell he was typing into).
    if (foco && foco->isVisible())
        foco->setFocus(Qt::OtherFocusReason);
    else if (QWidget* folha = Planilha->currentWidget())
        folha->setFocus(Qt::OtherFocusReason);
    return false;
}

void TfPrecos::closeEvent(QCloseEvent* e)
{
    // An ignored event keeps the window open; in a form made by abrePrecos, deletion on close then
    // does not happen either.
    if (!podeDescartar()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfPrecos::keyPressEvent(QKeyEvent* e)
{
    // Escape leaves the form as "&Sair" does (a cell being edited takes its own Escape first).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // close() goes through closeEvent, so unsaved prices are asked about on this way out too.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfPrecos::showEvent(QShowEvent* e)
{
    ui::Traduz_Form(this);
    QWidget::showEvent(e);
    DBLookupComboBox1->setFocus();
}

void TfPrecos::carregaPropostas()
{
    QStringList numeros;
    // Keeps a failed read apart from a user who has no proposal to see; both end with an empty
    // list.
    bool lida = true;
    try {
        numeros = propostasVisiveis(db::database(), propostas::autorDaSessao());
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    m_carregando = true;
    DBLookupComboBox1->clear();
    DBLookupComboBox1->addItems(numeros);
    // Adding items to an empty combo box selects the first one. Setting -1 keeps a proposal from
    // appearing chosen when nothing has been built for it.
    DBLookupComboBox1->setCurrentIndex(-1);
    m_carregando = false;
    // An empty list says why.
    escopo::tela::mostraMotivoPropostas(DBLookupComboBox1, numeros, lida);
}

// Replaces the shown sheets without asking, so a caller with a form in use must have passed
// podeDescartar first, as propostaEscolhida does.
void TfPrecos::escolheProposta(const QString& numero, const QString& versao)
{
    const int i = DBLookupComboBox1->findText(numero);
    if (i < 0) {
        if (!numero.isEmpty())
            ui::avisa(this, Mensagem("A proposta %1 não está entre as que você pode ver.").arg(numero));
        return;
    }
    DBLookupComboBox1->setCurrentIndex(i);
    // Clearing and filling Edit8 and choosing its first entry would each run versaoEscolhida; with
    // the flag up they do not, and constroi below runs once.
    m_carregando = true;
    Edit8->clear();
    try {
        Edit8->addItems(versoesProposta(db::database(), propostas::autorDaSessao(), numero, versao));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // The first version is taken. After a failed read the list is empty, the index is -1 and
    // constroi stops with the sheets cleared.
    Edit8->setCurrentIndex(Edit8->count() > 0 ? 0 : -1);
    m_carregando = false;
    constroi();
}

void TfPrecos::escolheLinha(int linha)
{
    // A sheet's index is also its tab's index, because constroi adds the tabs in the order of
    // folhas. A line without a sheet gives a negative index and leaves the current tab alone.
    const int folha = m_planilha.folhaDaLinha(linha);
    if (folha >= 0)
        Planilha->setCurrentIndex(folha);
}

void TfPrecos::propostaEscolhida()
{
    if (!podeDescartar()) {
        // The sheets stay, and the proposal they show stays chosen.
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(m_planilha.numero));
        return;
    }
    escolheProposta(DBLookupComboBox1->currentText());
    if (Planilha->count() > 0)
        Planilha->setFocus();
}

void TfPrecos::versaoEscolhida()
{
    if (m_carregando)
        return;
    if (!podeDescartar()) {
        // Without the blocker, putting the old version back would emit currentIndexChanged and ask
        // the user the same question again.
        const QSignalBlocker bloqueio(Edit8);
        Edit8->setCurrentIndex(Edit8->findText(m_planilha.versao));
        return;
    }
    constroi();
}

void TfPrecos::descartaAbas()
{
    // removeTab leaves the page alive, so the view is deleted by hand. Taking out the current tab
    // also emits currentChanged and runs mostraCabecalho, which checks its index against the
    // sheet.
    while (Planilha->count() > 0) {
        QWidget* w = Planilha->widget(0);
        Planilha->removeTab(0);
        delete w;
    }
    m_modelos.clear();
}

void TfPrecos::limpaFolhas()
{
    // The tabs go first: their models read m_planilha, which the next line replaces.
    descartaAbas();
    m_planilha = PlanilhaPrecos();
    for (QLineEdit* e : {eMoeda, Edit3, Edit6, Edit5, Edit1, Edit4, Edit2})
        e->clear();
    ui::defineValor(lblIcms, numero::mostra(0.0, 1));
    mostraSemPreco();
}

void TfPrecos::constroi()
{
    // Cleared before anything is checked or read, so each early return below leaves an empty form
    // and not the previous proposal's prices.
    limpaFolhas();
    const QString numero = DBLookupComboBox1->currentText();
    const QString versao = Edit8->currentText();
    // A chosen proposal without a version gets a notice; no proposal at all is the state before
    // the first choice and passes silently.
    if (numero.isEmpty() || versao.isEmpty()) {
        if (!numero.isEmpty())
            ui::avisa(this, Mensagem("A proposta %1 não tem versão que você possa ver.").arg(numero));
        return;
    }
    try {
        m_planilha = montaPlanilha(db::database(), propostas::autorDaSessao(), numero, versao);
    } catch (const db::DbError& e) {
        m_planilha = PlanilhaPrecos();
        ui::erro(this, e);
        mostraCabecalho();
        return;
    }
    if (m_planilha.folhas.empty()) {
        ui::avisa(this, Mensagem("A proposta %1 versão %2 não tem linhas.").arg(numero).arg(versao));
        mostraCabecalho();
        return;
    }
    eMoeda->setText(m_planilha.moeda);
    Edit3->setText(m_planilha.cliente);
    // Without a factor the label keeps the zero that limpaFolhas put there.
    if (m_planilha.fatorIcms)
        ui::defineValor(lblIcms, numero::mostra(*m_planilha.fatorIcms, 5));

    const QFontMetrics fm(fonteDe(Estilo::Normal));
    // Measured over ten zeros and divided, so that the fraction of a pixel in a digit's width is
    // not lost before it is multiplied.
    const double caractere = fm.horizontalAdvance(QStringLiteral("0000000000")) / 10.0;
    auto novaAba = [&](int folha, const QString& nome) {
        auto* modelo = new ModeloFolhaPrecos(m_planilha, folha, this);
        auto* v = new QTableView(Planilha);
        v->setObjectName(folha < 0 ? QStringLiteral("Resumo") : QStringLiteral("Folha%1").arg(m_planilha.folhas[size_t(folha)].linha));
        v->setModel(modelo);
        // Its numeric cells read what is typed through the one reader, refusing by name.
        if (folha >= 0)
            v->setItemDelegate(new ui::DelegadoNumero(
                [this, folha](const QModelIndex& i) -> std::optional<ui::CampoNumero> {
                    // Looked up for the cell in hand, as its kind depends on row and column;
                    // nullopt tells the delegate that the cell is not numeric. folha is captured
                    // by value because the delegate outlives this function.
                    const std::optional<CelulaNumerica> c = celulaNumerica(m_planilha, folha, i.row(), i.column());
                    if (!c)
                        return std::nullopt;
                    return ui::CampoNumero{campoNumero(c->tipo), c->rotulo};
                },
                v));
        v->setFont(fonteDe(Estilo::Normal));
        v->verticalHeader()->hide();
        v->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        // A single click only selects; typing on a selected cell starts the edit at once.
        v->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
        const std::vector<int>& larguras = folha < 0 ? largurasResumo() : largurasFolha();
        // Widths are kept in 1/256 of a character: 2560 is 10 characters, which at 6 pixels a
        // digit gives 60, plus 10 pixels of margin, so 70.
        for (size_t c = 0; c < larguras.size(); ++c)
            v->setColumnWidth(int(c), int(larguras[c] / 256.0 * caractere) + 10);
        // An edit on one tab refreshes all of them, so the summary follows the item that was typed
        // into.
        connect(modelo, &ModeloFolhaPrecos::editada, this, &TfPrecos::atualizaTudo);
        connect(modelo, &ModeloFolhaPrecos::recusada, this, [this](const Mensagem& m) { ui::erro(this, m); });
        m_modelos.push_back(modelo);
        Planilha->addTab(v, nome);
    };
    // Tab i shows folhas[i] and the summary comes last: three sheets give tabs 0 to 2 and the
    // summary as 3. escolheLinha and mostraCabecalho rely on this order.
    for (size_t i = 0; i < m_planilha.folhas.size(); ++i)
        novaAba(int(i), tr_(QStringLiteral("Item %1")).arg(m_planilha.folhas[i].linha));
    novaAba(-1, tr_(QStringLiteral("Resumo")));
    Planilha->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when tab 0 is already the current one.
    mostraCabecalho();
    mostraSemPreco();
}

void TfPrecos::mostraSemPreco()
{
    // What the sheets show that is not stored: the defaults of a proposal without charges; the
    // rows that entered at price 0, named so that their prices are typed before the save; and the
    // lines whose stored price the save will bring in line with their sheet.
    QStringList avisos;
    if (const std::optional<Mensagem> padrao = avisoPercentuaisPadrao(m_planilha))
        avisos << ui::traduzida(*padrao);
    if (const std::optional<Mensagem> aviso = avisoSemPreco(m_planilha, tr_))
        avisos << ui::traduzida(*aviso);
    if (const std::optional<Mensagem> diferente = avisoPrecoDiferente(m_planilha))
        avisos << ui::traduzida(*diferente);
    ui::defineValor(lblSemPreco, avisos.join(QLatin1Char('\n')));
    lblSemPreco->setVisible(!avisos.isEmpty());
}

void TfPrecos::atualizaTudo()
{
    // Every grid is cut from the same m_planilha, so none may keep its old cells; the notices are
    // worked out again for the same reason.
    for (ModeloFolhaPrecos* m : m_modelos)
        m->atualiza();
    mostraSemPreco();
}

void TfPrecos::mostraCabecalho()
{
    const int i = Planilha->currentIndex();
    // False both without a tab, where the index is -1, and on the summary, whose index equals the
    // number of sheets. It also guards the access to folhas below.
    const bool item = i >= 0 && i < int(m_planilha.folhas.size());
    for (QWidget* w : m_cabecalho)
        w->setVisible(item);
    if (!item)
        return;
    const FolhaPrecos& f = m_planilha.folhas[size_t(i)];
    Edit5->setText(f.modelo);
    Edit6->setText(f.tag);
    Edit1->setText(f.tamanho);
    // Figures kept as text, shown in the interface language's format.
    Edit4->setText(numero::mostraGuardado(f.potencia));
    Edit2->setText(numero::mostraGuardado(f.rotacao));
    // Power and speed show for a driver that has a power; lines of the families without a driver
    // row keep them shown and empty.
    const bool familiaComAcionador = QStringList{"H", "S", "B", "V", "L"}.contains(f.tipoDatasheet);
    // Type "H" without a power hides both fields, and "H" with one shows them. A type outside the
    // list shows them even when they are empty.
    const bool mostraAcionador = !familiaComAcionador || !f.potencia.isEmpty();
    // These two labels are among those the loop above has just made visible, so this has to come
    // after it.
    for (const char* nome : {"Label8", "Label9"})
        if (auto* l = findChild<QLabel*>(QLatin1String(nome)))
            l->setVisible(mostraAcionador);
    Edit4->setVisible(mostraAcionador);
    Edit2->setVisible(mostraAcionador);
    // "Col:" and "Var:" in the interface's language, the column and variation as stored.
    if (!f.coluna.isEmpty() || !f.variacao.isEmpty())
        ui::defineValor(lblColuna, tr_(QStringLiteral("Col:")) + f.coluna + QLatin1Char(' ') + tr_(QStringLiteral("Var:")) +
                                       f.variacao);
    else
        ui::defineLegenda(lblColuna, QStringLiteral("Col:"));
}

// True means that nothing failed, not that something was written: *gravou, when given, tells the
// two apart. After a failure it is left as it was, and the message has already been shown.
bool TfPrecos::grava(bool* gravou)
{
    if (m_planilha.folhas.empty()) {
        ui::avisa(this, QStringLiteral("Escolha a proposta e a versão cujos preços serão gravados."));
        return false;
    }
    try {
        const bool escrita = gravaPlanilha(db::database(), propostas::autorDaSessao(), m_planilha);
        if (gravou)
            *gravou = escrita;
        // The notices compare the sheet with what is stored, and the save may have settled some of
        // them.
        mostraSemPreco();
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::erro(this, e.aviso());
        return false;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return false;
    }
    return true;
}

void TfPrecos::gravarClick()
{
    // The user stays on the sheet he was on, the keys back in it: what he types next goes into the
    // cell he left, never into another sheet.
    const QPointer<QAbstractItemView> vista = qobject_cast<QAbstractItemView*>(Planilha->currentWidget());
    const QModelIndex celula = vista ? vista->currentIndex() : QModelIndex();
    // Kept as numbers, because a model index does not survive a reset of its model. Without a view
    // both are -1, and the guard below leaves the current cell alone.
    const int linha = celula.row(), coluna = celula.column();
    // A scope guard, so the focus goes back on each way out: after a refused save, after a good
    // one and after the notice that nothing changed.
    const auto volta = qScopeGuard([this, vista, linha, coluna] {
        if (QWidget* folha = Planilha->currentWidget())
            folha->setFocus(Qt::OtherFocusReason);
        // The save shows the sheets again: the cell he left is the current one again.
        if (vista && vista == Planilha->currentWidget() && !vista->currentIndex().isValid() && linha >= 0 &&
            vista->model() && linha < vista->model()->rowCount() && coluna < vista->model()->columnCount())
            vista->setCurrentIndex(vista->model()->index(linha, coluna));
    });
    // Three outcomes: a failure, already reported by grava; a save that wrote; and one that found
    // nothing to write, which is the one reported here.
    bool gravou = false;
    if (!grava(&gravou))
        return;
    if (!gravou)
        ui::informa(this, Mensagem("Nenhum valor da planilha foi alterado: nada foi gravado."));
}

void TfPrecos::aplicaFatorClick()
{
    // Both fields are checked before either is used, so a bad discount does not leave the factor
    // applied on its own.
    for (QLineEdit* e : {eFator, eDesconto})
        if (!ui::leNumero(e))
            return;
    // A message means that the factors were refused; the grids are then not redrawn.
    if (const auto m = aplicaFatores(m_planilha, eFator->text(), eDesconto->text())) {
        ui::erro(this, *m);
        return;
    }
    atualizaTudo();
    if (Planilha->count() > 0)
        Planilha->setCurrentIndex(0);
}

void TfPrecos::imprimirClick()
{
    if (m_planilha.folhas.empty()) {
        ui::avisa(this, QStringLiteral("Escolha a proposta e a versão cujos preços serão impressos."));
        return;
    }
    std::vector<int> folhas; // -1: the summary
    // Every print writes the sheets back first: the question says so.
    if (ui::confirma(this, QStringLiteral("A impressão grava antes as folhas na proposta. Confirma Impressão completa?"),
                     QStringLiteral("Atenção"))) {
        // A complete print passes over empty sheets and ends with the summary: of sheets 0, 1 and
        // 2 with 1 empty, the list becomes 0, 2, -1.
        for (size_t i = 0; i < m_planilha.folhas.size(); ++i)
            if (!m_planilha.folhas[i].vazia())
                folhas.push_back(int(i));
        folhas.push_back(-1);
    } else {
        std::optional<QString> resposta;
        // A hook set through definePerguntaItem answers in place of the dialog. In both cases an
        // empty optional stops the print.
        if (perguntaItem()) {
            resposta = perguntaItem()(this);
        } else {
            resposta = ui::textoDigitado(this, tr_(QStringLiteral("Impressão Parcial")),
                                         tr_(QStringLiteral("Digite o Item a ser Impresso")), QStringLiteral("-"))
                           .texto;
        }
        if (!resposta)
            return; // cancelled, or the sheet is going
        // Turns the typed answer into nothing, an invalid item, the summary or one sheet. An empty
        // sheet asked for by name gets a notice, where the complete print skips it silently.
        const EscolhaImpressao e = escolheImpressao(m_planilha, *resposta);
        switch (e.tipo) {
        case EscolhaImpressao::Tipo::Nada: return;
        case EscolhaImpressao::Tipo::Invalido: ui::erro(this, QStringLiteral("Item inválido.")); return;
        case EscolhaImpressao::Tipo::Resumo: folhas.push_back(-1); break;
        case EscolhaImpressao::Tipo::Folha:
            if (m_planilha.folhas[size_t(e.folha)].vazia()) {
                ui::avisa(this, Mensagem("O item %1 não tem preços a imprimir.").arg(m_planilha.folhas[size_t(e.folha)].linha));
                return;
            }
            folhas.push_back(e.folha);
            break;
        }
    }

    // The sheets as printed: laid out before the job starts.
    std::vector<impressao::FolhaImpressa> documentos;
    // The four texts go into a single arg call, which replaces in one pass, so a percent sign
    // inside a proposal number is not taken for a marker.
    const QString cabecalho = QStringLiteral("&L&14&B %1 &14%2        &14&B %3 &14%4        &14&B&A&R&09&I&D - &09&I&T")
                                  .arg(tr_(QStringLiteral("Proposta:")), m_planilha.numero, tr_(QStringLiteral("Versão:")),
                                       m_planilha.versao);
    // Uses the same titles, widths and grid functions as the tabs, so the paper shows the cells as
    // the screen does. The summary's footer counts the pages, while an item's names its model and
    // size.
    for (int f : folhas) {
        impressao::FolhaImpressa d;
        d.cabecalho = cabecalho;
        if (f < 0) {
            d.nome = tr_(QStringLiteral("Resumo"));
            for (const QString& t : titulosResumo())
                d.titulos << tr_(t);
            d.larguras = largurasResumo();
            d.linhas = gradeResumo(m_planilha, tr_);
            d.rodape = QStringLiteral("&C") + tr_(QStringLiteral("Página &P/&N"));
        } else {
            const FolhaPrecos& fp = m_planilha.folhas[size_t(f)];
            d.nome = tr_(QStringLiteral("Item %1")).arg(fp.linha);
            for (const QString& t : titulosFolha())
                d.titulos << tr_(t);
            d.larguras = largurasFolha();
            d.linhas = gradeFolha(m_planilha, f, tr_);
            d.rodape = QStringLiteral("&C&14&B %1 &14%2        &14&B %3 &14%4")
                           .arg(tr_(QStringLiteral("Modelo:")), fp.modelo, tr_(QStringLiteral("Tamanho:")), fp.tamanho);
        }
        documentos.push_back(std::move(d));
    }
    // Runs parallel to documentos: paginas[i] holds the pages of documentos[i], and the painting
    // loop uses both with one index.
    std::vector<std::vector<impressao::PaginaImpressa>> paginas;
    for (const auto& d : documentos)
        paginas.push_back(impressao::montaPaginas(d));

    QPrinter impressora(QPrinter::HighResolution);
    impressao::preparaImpressora(impressora);
    if (!impressao::configuraImpressora(this, impressora))
        return; // cancelled: nothing written, nothing printed
    // Only a confirmed print writes the sheets back first.
    if (!grava())
        return;
    // Read once, so that all pages of a job carry the same date and time, however long it takes.
    const QDateTime quando = relogio::agora();
    impressao::Trabalho trabalho(impressora);
    // The prices are already stored by now, and a job that cannot start does not undo that.
    if (!trabalho.ativo()) {
        ui::erro(this, QStringLiteral("Não foi possível iniciar a impressão."));
        return;
    }
    bool impresso = true;
    for (size_t i = 0; i < documentos.size(); ++i) {
        // A new page is asked for between documents, not before the first: three documents make
        // two calls. The call stands to the left of &&, so it is still made after an earlier
        // failure.
        if (i > 0)
            impresso = trabalho.novaPagina() && impresso;
        impressao::pintaPaginas(trabalho, documentos[i], paginas[i], quando);
    }
    // The same order matters here: the job is ended even when a page has failed, and one failure
    // is enough for the message below.
    impresso = trabalho.encerra() && impresso;
    if (!impresso)
        ui::erro(this, QStringLiteral("A impressão não pôde ser concluída; os preços já estão gravados."));
}

void TfPrecos::ajuda()
{
    ui::abreAjudaDoFormulario(this);
}

// ---------------------------------------------------------------------------------------------

QWidget* abrePrecos(const QString& numero, const QString& versao, int linha)
{
    auto* f = new TfPrecos;
    // The form deletes itself when it closes, so the returned pointer is good only until then.
    f->setAttribute(Qt::WA_DeleteOnClose);
    // Shown before the proposal is loaded, so that messages raised by the load have a visible
    // window behind them.
    f->show();
    f->raise();
    f->activateWindow();
    if (!numero.isEmpty()) {
        // The proposal comes first, because escolheLinha needs the sheets and tabs it builds. A
        // linha of 0 or less stays on the first tab.
        f->escolheProposta(numero, versao);
        if (linha > 0)
            f->escolheLinha(linha);
    }
    return f;
}

} // namespace vortiga::escopo
