/*
 * Shows one version of a proposal with its items and turns it into a new revision for which the
 * user has typed a reason. The first show of the window fills the proposal list, and a search then
 * reads the chosen version and remembers its key in mostrada_. That key and the state of BitBtn2
 * decide whether a revision can start, so clearing the form resets both, and a change of the
 * listed proposal clears the form. After a revision the list is read again, the new version is
 * selected and the same search displays it. The small text helpers turn dates, amounts and numbers
 * into the strings shown, giving an empty string for a missing value.
 */
#include "vendas/Revisao.h"

#include "db/Connection.h"
#include "pricing/Decimal.h"
#include "proposals/Status.h"
#include "session/Relogio.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

// The slashes in the pattern are literal, so the regional settings do not alter the order or the
// separator: the fifth of March starts "05/03/". An invalid date gives an empty field.
QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// An amount as every sales form shows it (the machine's regional settings decide nothing).
QString textoValor(const QVariant& v)
{
    // Nulls leave before the conversion, because a null of a numeric type converts to 0 and would
    // show as a real zero.
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Two failures end in the same fallback: a value that is not a number, and a double for which
    // Decimal gives no result. Both show the variant's own text rather than an empty cell.
    const std::optional<Decimal> valor = ok ? Decimal::deDouble(d) : std::nullopt;
    return valor ? propostas::textoValor(*valor) : v.toString();
}

// Twelve significant digits hide the noise of binary fractions and drop trailing zeros: 2.50 gives
// "2.5" and 0.1 + 0.2 gives "0.3". From thirteen integer digits on, the format changes to an
// exponent, so 1000000000000 gives "1e+12". Text that is not a number is returned as it came.
QString textoNumero(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'g', 12) : v.toString();
}

// Read-only still lets the user select and copy the text; the version and status fields are
// disabled as well, which takes that away.
QLineEdit* somenteLeitura(QWidget* pai, const QString& nome)
{
    QLineEdit* e = ui::novoEdit(pai, nome);
    e->setReadOnly(true);
    return e;
}

// The red gauge of a long operation, hidden until it runs.
QProgressBar* novoTempo(QWidget* pai)
{
    auto* t = new QProgressBar(pai);
    t->setObjectName(QStringLiteral("Tempo"));
    // The range is a percentage, matching what the progress callback in BitBtn2Click computes.
    t->setRange(0, 100);
    t->setTextVisible(false);
    t->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: red; }"));
    // An explicit hide is needed: a child that was never hidden appears together with its window.
    t->hide();
    return t;
}

} // namespace

// Qt::Window makes this a separate window even when it has a parent, which still owns it. The
// constructor builds widgets and connections only; nothing is read from the database until the
// first show.
TfRevisao::TfRevisao(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fRevisao"));
    setWindowTitle(QStringLiteral("Revisão da Proposta"));

    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(200);
    auto* lProposta = ui::novoRotulo(this, QStringLiteral("Proposta"), QStringLiteral("lblNum_Proposta"), cbNum_Proposta);
    btnPesquisar = ui::novoBotao(this, QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    eVersao_Proposta = somenteLeitura(this, QStringLiteral("eVersao_Proposta"));
    eVersao_Proposta->setEnabled(false);
    eVersao_Proposta->setMaximumWidth(50);
    auto* lVersao = ui::novoRotulo(this, QStringLiteral("Rv"), QStringLiteral("lblVersao_Proposta"), eVersao_Proposta);
    eStatus = somenteLeitura(this, QStringLiteral("eStatus"));
    eStatus->setEnabled(false);
    eStatus->setMaximumWidth(50);
    auto* lStatus = ui::novoRotulo(this, QStringLiteral("Status"), QStringLiteral("lblStatus"), eStatus);
    Tempo = novoTempo(this);

    gbDados = new QGroupBox(QStringLiteral("Dados da Proposta"), this);
    gbDados->setObjectName(QStringLiteral("gbDados"));
    eNome_Fantasia = somenteLeitura(gbDados, QStringLiteral("eNome_Fantasia"));
    eContato = somenteLeitura(gbDados, QStringLiteral("eContato"));
    eCargo = somenteLeitura(gbDados, QStringLiteral("eCargo"));
    eDepto = somenteLeitura(gbDados, QStringLiteral("eDepto"));
    eNome_Projeto = somenteLeitura(gbDados, QStringLiteral("eNome_Projeto"));
    eCidade_Projeto = somenteLeitura(gbDados, QStringLiteral("eCidade_Projeto"));
    eUf_Projeto = somenteLeitura(gbDados, QStringLiteral("eUf_Projeto"));
    eUf_Projeto->setMaximumWidth(50);
    eNum_Solicitacao_Cliente = somenteLeitura(gbDados, QStringLiteral("eNum_Solicitacao_Cliente"));
    eData_Proposta = somenteLeitura(gbDados, QStringLiteral("eData_Proposta"));
    eData_Vencimento = somenteLeitura(gbDados, QStringLiteral("eData_Vencimento"));
    for (QLineEdit* e : {eData_Proposta, eData_Vencimento})
        e->setMaximumWidth(110);
    eCoordenador = somenteLeitura(gbDados, QStringLiteral("eCoordenador"));

    auto* dados = new QGridLayout(gbDados);
    // Places a label at `coluna` and its field in the next column, so each pair takes two grid
    // columns. `largura` widens the field alone: the coordinator, at column 0 with a width of 3,
    // has its label in column 0 and its field across columns 1 to 3.
    const auto campo = [&](int linha, int coluna, const QString& texto, const char* nome, QLineEdit* e, int largura = 1) {
        dados->addWidget(ui::novoRotulo(gbDados, texto, QString::fromLatin1(nome), e), linha, coluna);
        dados->addWidget(e, linha, coluna + 1, 1, largura);
    };
    campo(0, 0, QStringLiteral("Cliente"), "lblNome_Fantasia", eNome_Fantasia);
    campo(0, 2, QStringLiteral("Contato"), "lblContato", eContato);
    campo(1, 0, QStringLiteral("Cargo"), "lblCargo", eCargo);
    campo(1, 2, QStringLiteral("Depto"), "lblDepto", eDepto);
    campo(2, 0, QStringLiteral("Projeto"), "lblNome_Projeto", eNome_Projeto);
    campo(2, 2, QStringLiteral("Cidade"), "lblCidade_Projeto", eCidade_Projeto);
    campo(3, 0, QStringLiteral("Estado"), "lblUf_Projeto", eUf_Projeto);
    campo(3, 2, QStringLiteral("Núm. solicitação do cliente"), "lblNum_Solicitacao_Cliente", eNum_Solicitacao_Cliente);
    campo(4, 0, QStringLiteral("Data da proposta"), "lblData_Proposta", eData_Proposta);
    campo(4, 2, QStringLiteral("Data de Vencimento"), "lblData_Vencimento", eData_Vencimento);
    campo(5, 0, QStringLiteral("Coord. Vendas"), "lblCoordenador", eCoordenador, 3);
    // Columns 1 and 3 hold the fields, so they share the extra width while the label columns keep
    // their size.
    dados->setColumnStretch(1, 1);
    dados->setColumnStretch(3, 1);

    DBGrid1 = new QTableWidget(0, 8, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The order of these headers is tied to btnPesquisarClick, which fills the cells and picks the
    // right-aligned columns by position. A column moved here must be moved there too.
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Tag"), QStringLiteral("Qtde."),
                                        QStringLiteral("Modelo"), QStringLiteral("Tamanho"), QStringLiteral("V. Total"),
                                        QStringLiteral("V. Unitário"), QStringLiteral("Rotação")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setEnabled(false);
    auto* lItens = ui::novoRotulo(this, QStringLiteral("Itens da Proposta"), QStringLiteral("lblItens"), DBGrid1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto* lMemo1 = ui::novoRotulo(this, QStringLiteral("Comentários"), QStringLiteral("lblComentarios"), Memo1);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // Tab moves on to the next widget instead of entering a tab character in the reason.
    Memo2->setTabChangesFocus(true);
    auto* lMemo2 = ui::novoRotulo(this, QStringLiteral("Motivo da Revisão:"), QStringLiteral("lblMotivo"), Memo2);
    for (QPlainTextEdit* m : {Memo1, Memo2})
        m->setMaximumHeight(110);

    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Revisão"), QStringLiteral("BitBtn2"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Starts disabled like the grid, because no version has been read yet; a successful search
    // decides whether it opens.
    BitBtn2->setEnabled(false);
    lblSemRevisao = ui::novoRotulo(this, QString(), QStringLiteral("lblSemRevisao"));
    lblSemRevisao->setWordWrap(true);
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn3"));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn1})
        b->setMinimumWidth(110);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lProposta);
    topo->addWidget(cbNum_Proposta);
    topo->addWidget(btnPesquisar);
    topo->addSpacing(16);
    topo->addWidget(lVersao);
    topo->addWidget(eVersao_Proposta);
    topo->addWidget(lStatus);
    topo->addWidget(eStatus);
    topo->addSpacing(16);
    topo->addWidget(Tempo, 1);

    auto* memos = new QGridLayout;
    memos->addWidget(lMemo1, 0, 0);
    memos->addWidget(lMemo2, 0, 1);
    memos->addWidget(Memo1, 1, 0);
    memos->addWidget(Memo2, 1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblSemRevisao, 1);
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    botoes->addWidget(BitBtn1);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addWidget(gbDados);
    principal->addWidget(lItens);
    // The grid alone has a stretch factor and both memos are capped in height, so a taller window
    // shows more items.
    principal->addWidget(DBGrid1, 1);
    principal->addLayout(memos);
    principal->addLayout(botoes);

    // Bound to the change of the current entry, not to focus entering the list as the slot's name
    // suggests.
    connect(cbNum_Proposta, &QComboBox::currentIndexChanged, this, &TfRevisao::cbNum_PropostaEnter);
    connect(btnPesquisar, &QPushButton::clicked, this, &TfRevisao::btnPesquisarClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TfRevisao::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    ui::dimensionaJanela(this, QSize(960, 660));
}

// Qt sends a show event each time the window is shown again, so mostrou_ limits the loading to the
// first. It is set before FormShow, so a show event arriving while that runs does not start it a
// second time.
void TfRevisao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrou_) {
        mostrou_ = true;
        FormShow();
    }
}

void TfRevisao::FormShow()
{
    ui::Traduz_Form(this);
    Carga_cbNum_Proposta();
    limpaDados();
    cbNum_Proposta->setFocus();
}

// The list is read before carregaPropostas is entered, so a failed read would leave the old
// entries in place; the handler empties them. `lida` lets mostraMotivoPropostas tell a list that
// could not be read from one that was read.
void TfRevisao::Carga_cbNum_Proposta()
{
    bool lida = true;
    try {
        carregaPropostas(cbNum_Proposta, propostas::listaRevisao(db::database(), propostas::autorDaSessao()));
    } catch (const db::DbError& e) {
        lida = false;
        carregaPropostas(cbNum_Proposta, {});
        ui::erro(this, e);
    }
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
}

// Returns the form to "no version read": with mostrada_ empty and BitBtn2 disabled, no revision
// can start. Memo2 is left alone, so a reason already typed survives a new search.
void TfRevisao::limpaDados()
{
    mostrada_.reset();
    for (QLineEdit* e : {eVersao_Proposta, eStatus, eNome_Fantasia, eContato, eCargo, eDepto, eNome_Projeto, eCidade_Projeto,
                         eUf_Projeto, eNum_Solicitacao_Cliente, eData_Proposta, eData_Vencimento, eCoordenador})
        e->clear();
    DBGrid1->setRowCount(0);
    DBGrid1->setEnabled(false);
    BitBtn2->setEnabled(false);
    ui::defineValor(lblSemRevisao, QString());
}

// Without this, the fields of the former proposal would stay on screen, and open to revision,
// beside a different number in the list.
void TfRevisao::cbNum_PropostaEnter()
{
    limpaDados();
}

void TfRevisao::btnPesquisarClick()
{
    // Clearing comes first so that both early returns below, no choice and a failed read, leave
    // nothing of the former version behind.
    limpaDados();
    const std::optional<propostas::Chave> chave = propostaEscolhida(cbNum_Proposta);
    if (!chave) {
        ui::avisa(this, ui::faltaProposta(cbNum_Proposta, Mensagem("Escolha uma proposta da lista.")));
        cbNum_Proposta->setFocus();
        return;
    }
    propostas::DadosVersao v;
    try {
        v = propostas::leVersao(db::database(), propostas::autorDaSessao(), *chave);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // Set only once the read has succeeded, and from the key that came back with the data, so a
    // revision acts on the version displayed.
    mostrada_ = v.chave;
    eVersao_Proposta->setText(v.chave.versao);
    eStatus->setText(v.status);
    eNome_Fantasia->setText(v.nomeFantasia);
    eContato->setText(v.contato);
    eCargo->setText(v.cargoContato);
    eDepto->setText(v.depto);
    eNome_Projeto->setText(v.nomeProjeto);
    eCidade_Projeto->setText(v.cidadeProjeto);
    eUf_Projeto->setText(v.ufProjeto);
    eNum_Solicitacao_Cliente->setText(v.numSolicitacaoCliente);
    eData_Proposta->setText(textoData(v.dataProposta));
    eData_Vencimento->setText(textoData(v.dataVencimento));
    eCoordenador->setText(v.coordenador);
    Memo1->setPlainText(v.comentarios);
    // Only an issued version is revised: any other says so beside the greyed button.
    const std::optional<Mensagem> semRevisao = propostas::motivoSemRevisao(v.chave, v.status);
    // One optional drives both widgets: no reason means an enabled button and an empty label, a
    // reason means the opposite.
    BitBtn2->setEnabled(!semRevisao);
    ui::defineValor(lblSemRevisao, semRevisao ? ui::traduzida(*semRevisao) : QString());

    DBGrid1->setRowCount(static_cast<int>(v.itens.size()));
    for (int r = 0; r < static_cast<int>(v.itens.size()); ++r) {
        const propostas::ItemVersao& i = v.itens[static_cast<size_t>(r)];
        const QStringList celulas{QString::number(i.linha), i.tag,          textoNumero(i.qtdBombas),
                                  i.modelo,                 i.tamanho,      textoValor(i.valorTotal),
                                  textoValor(i.valorUnitario), textoNumero(i.rotacao)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            // Right-aligns the item number, the quantity, both amounts and the rotation (columns
            // 0, 2, 5, 6 and 7); the tag, model and size stay on the left.
            if (c == 0 || c == 2 || c >= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell and deletes any item it replaces, so nothing
            // is freed here.
            DBGrid1->setItem(r, c, item);
        }
    }
    // Widths come from the contents, so this has to follow the filling of the rows.
    DBGrid1->resizeColumnsToContents();
    DBGrid1->setEnabled(true);
}

void TfRevisao::BitBtn2Click()
{
    if (!mostrada_)
        return;
    const QString motivo = Memo2->toPlainText();
    // Trimming serves the test only: a reason of blanks and line breaks is refused, while an
    // accepted one is passed on exactly as typed.
    if (motivo.trimmed().isEmpty()) {
        ui::avisa(this, Mensagem("Informe o motivo da Revisão!"));
        Memo2->setFocus();
        return;
    }
    Tempo->setValue(1);
    Tempo->show();
    // The revision runs in this same thread and keeps the event loop waiting, so the gauge has to
    // be painted at once; a queued update would appear only after the work ended.
    repaint();
    // Declared outside the try because the result is needed after it. Both handlers return, so
    // past them it holds a key.
    std::optional<propostas::Chave> nova;
    try {
        nova = propostas::revisaProposta(db::database(), propostas::autorDaSessao(), *mostrada_, motivo,
                                         relogio::hoje(), [this](int feitas, int total) {
                                             // Integer percentage: 3 of 8 steps give 300 / 8 = 37.
                                             // A total of zero counts as finished, which also
                                             // avoids a division by zero.
                                             Tempo->setValue(total > 0 ? feitas * 100 / total : 100);
                                             Tempo->repaint();
                                         });
    } catch (const propostas::VersaoRecusada& e) {
        Tempo->hide();
        ui::erro(this, e.aviso());
        // The refusal for an empty reason can also come from revisaProposta itself, and the user
        // is then sent back to the memo. Its text is still there, since Memo2 is cleared only
        // after a success.
        if (e.motivo == propostas::RecusaVersao::MotivoVazio)
            Memo2->setFocus();
        return;
    } catch (const db::DbError& e) {
        Tempo->hide();
        ui::erro(this, e);
        return;
    }
    Tempo->hide();
    Memo1->clear();
    Memo2->clear();
    Carga_cbNum_Proposta();
    // The new version, registered again, is what the form shows now; the user is told what was made.
    const propostas::Chave revisada = *mostrada_;
    // The selection must precede the search, because btnPesquisarClick takes its key from the
    // current entry of the list.
    selecionaProposta(cbNum_Proposta, *nova);
    btnPesquisarClick();
    ui::informa(this, Mensagem("A proposta %1 foi revisada: a revisão %2 passou a ser a revisão %3, registrada (status "
                               "\"RE\"), sem data de emissão.")
                          .arg(nova->numero)
                          .arg(revisada.versao)
                          .arg(nova->versao));
}

// The parent owns the window, so no pointer is kept here; each call creates a new form and hands
// it to abreFormTrabalho.
void abreRevisao(QWidget* principal)
{
    auto* f = new TfRevisao(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
