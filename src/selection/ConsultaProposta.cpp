/*
 * Lets the user pick a user code and a status, lists the proposals found for them and opens a
 * registered one in the duty-point form. FormShow resets everything and fills the codes; choosing
 * a code or a status runs Pesquisa_Propostas, which rebuilds lista_ and the grid together. Grid
 * row r always shows lista_[r], and propostaAtual relies on that to turn the current row into a
 * proposal. The chosen status travels through the session, not through a parameter. While
 * carregando_ is true the widget signals are ignored, so code that fills the widgets does not
 * start searches.
 */
#include "selection/ConsultaProposta.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace vortiga::selecao {

namespace {

// An invalid date gives an empty text, so a proposal without one shows a blank cell; 5 March 2024
// gives "05/03/2024".
QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Only builds and connects the widgets; no data is read until FormShow. The context is held
// through a QPointer, so it reads as null once the context has been destroyed.
Tconsulta::Tconsulta(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("consulta"));
    setWindowTitle(QStringLiteral("Consulta"));
    resize(1000, 640);

    Label4 = new QLabel(QStringLiteral("Código do Usuário:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    cbCodUsuario = new QComboBox(this);
    cbCodUsuario->setObjectName(QStringLiteral("cbCodUsuario"));
    cbCodUsuario->setEditable(false);
    cbCodUsuario->setMinimumWidth(140);
    Label4->setBuddy(cbCodUsuario);

    // The order of the items must match propostas::statusConsulta(), because rgStatusClick uses
    // the item index directly as an index into that list.
    rgStatus = new ui::RadioGroup(QStringLiteral("Status"),
                                  {QStringLiteral("Registrada"), QStringLiteral("Declinada"), QStringLiteral("Emitida")}, 3,
                                  this);
    rgStatus->setObjectName(QStringLiteral("rgStatus"));
    rgStatus->setItens(rgStatus->itens()); // item names follow the group's name

    lblCoordenador = new QLabel(this);
    lblCoordenador->setObjectName(QStringLiteral("lblCoordenador"));
    lblOrcamentista = new QLabel(this);
    lblOrcamentista->setObjectName(QStringLiteral("lblOrcamentista"));
    lblMotivo = new QLabel(this);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    lblMotivo->setWordWrap(true);

    // The columns must stay in the order of the cells built in Pesquisa_Propostas. Single-row
    // selection without editing keeps the grid a plain view of lista_.
    dbgProposta = new QTableWidget(0, 6, this);
    dbgProposta->setObjectName(QStringLiteral("dbgProposta"));
    dbgProposta->setHorizontalHeaderLabels({QStringLiteral("Nome Fantasia"), QStringLiteral("Dt da Proposta"),
                                            QStringLiteral("Dt Vencimento"), QStringLiteral("Num. Proposta"),
                                            QStringLiteral("Rev"), QStringLiteral("Motivo Cancelamento")});
    dbgProposta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgProposta->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgProposta->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgProposta->verticalHeader()->setVisible(false);
    dbgProposta->horizontalHeader()->setStretchLastSection(true);
    dbgProposta->setColumnWidth(0, 220);
    dbgProposta->setColumnWidth(1, 120);
    dbgProposta->setColumnWidth(2, 120);
    dbgProposta->setColumnWidth(3, 140);
    dbgProposta->setColumnWidth(4, 60);

    btnSelecao = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Seleção"), this);
    btnSelecao->setObjectName(QStringLiteral("btnSelecao"));
    BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Ajuda"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    btnSair = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sai&r"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnSelecao, BitBtn4, btnSair})
        b->setMinimumWidth(110);

    auto* topo = new QHBoxLayout;
    auto* codigo = new QVBoxLayout;
    codigo->addWidget(Label4);
    codigo->addWidget(cbCodUsuario);
    codigo->addStretch();
    topo->addLayout(codigo);
    topo->addSpacing(24);
    topo->addWidget(rgStatus);
    topo->addStretch();

    auto* nomes = new QHBoxLayout;
    nomes->addWidget(lblCoordenador, 1);
    nomes->addWidget(lblOrcamentista, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSelecao);
    botoes->addWidget(BitBtn4);
    botoes->addWidget(btnSair);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addLayout(nomes);
    principal->addWidget(dbgProposta, 1);
    principal->addWidget(lblMotivo);
    principal->addLayout(botoes);

    // The combo also emits this signal when FormShow clears and refills it; without the test each
    // of those steps would run a search.
    connect(cbCodUsuario, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbCodUsuarioChange();
    });
    connect(rgStatus, &ui::RadioGroup::itemIndexChanged, this, [this] {
        if (!carregando_)
            rgStatusClick();
    });
    // A row made current (by a click or the keys) shows its coordinator and estimator.
    connect(dbgProposta, &QTableWidget::currentCellChanged, this, [this] {
        if (!carregando_)
            CelulaClick();
    });
    // A double click does not pass through the button, so its enabled state is tested here;
    // otherwise a declined or issued proposal would go on to btnSelecaoClick.
    connect(dbgProposta, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnSelecao->isEnabled())
            btnSelecaoClick();
    });
    connect(btnSelecao, &QPushButton::clicked, this, &Tconsulta::btnSelecaoClick);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
    connect(btnSair, &QPushButton::clicked, this, &Tconsulta::btnSairClick);
}

// Each call starts the form afresh: FormShow runs before the window appears, so the user does not
// see the previous search. The focus is set again at the end, once the window is visible and
// active.
void Tconsulta::abre()
{
    FormShow();
    showMaximized();
    raise();
    activateWindow();
    cbCodUsuario->setFocus();
}

void Tconsulta::FormShow()
{
    Sessao& s = sessao();
    // Raised before the first widget is touched and lowered only after the grid is emptied, since
    // each of these changes can emit a signal connected to a search or a name lookup.
    carregando_ = true;
    rgStatus->setItemIndex(0);
    // Written here because rgStatusClick, which normally stores the status, is muted by
    // carregando_ at this point.
    s.Status_Proposta_Atual = propostas::statusConsulta().at(0);
    btnSelecao->setEnabled(true);
    cbCodUsuario->clear();
    bool lida = true;
    try {
        // The role and the code of the logged-in user decide which codes are offered. A failed
        // read is reported and remembered in lida, and the form still opens with an empty code
        // list.
        cbCodUsuario->addItems(propostas::codigosConsulta(db::database(), s.Cargo_Usuario, s.Cod_Usuario));
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    // Adding items to an empty combo makes the first one current. Going back to -1 forces a
    // deliberate choice, and makes choosing even the first code a change that runs the search.
    cbCodUsuario->setCurrentIndex(-1);
    // An empty code list says why, as every list of proposals does.
    ui::mostraMotivoPropostas(cbCodUsuario, lida);
    lista_.clear();
    dbgProposta->setRowCount(0);
    lblCoordenador->clear();
    lblOrcamentista->clear();
    carregando_ = false;
    ui::Traduz_Form(this);
    mostraMotivo();
    cbCodUsuario->setFocus();
}

void Tconsulta::cbCodUsuarioChange()
{
    Pesquisa_Propostas();
}

void Tconsulta::rgStatusClick()
{
    // The index is checked against the status list before at(i), which must not be called outside
    // its range; -1 means that no item is checked.
    const int i = rgStatus->itemIndex();
    if (i < 0 || i >= propostas::statusConsulta().size())
        return;
    // Must come before the search, which reads the status from the session and not from the radio
    // group.
    sessao().Status_Proposta_Atual = propostas::statusConsulta().at(i);
    // Only item 0, the registered proposals, can be opened for selection; the other two statuses
    // are for viewing.
    btnSelecao->setEnabled(i == 0);
    Pesquisa_Propostas();
}

// Replaces the list and the grid in one go, using the code in the combo and the status in the
// session. It invalidates any pointer obtained earlier from propostaAtual.
void Tconsulta::Pesquisa_Propostas()
{
    const Sessao& s = sessao();
    carregando_ = true;
    // Cleared before the query so that a database error leaves an empty list and grid instead of
    // rows from the previous search.
    lista_.clear();
    try {
        lista_ = propostas::pesquisaPropostas(db::database(), s.Cargo_Usuario, s.Cod_Usuario, cbCodUsuario->currentText(),
                                              s.Status_Proposta_Atual);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    dbgProposta->clearContents();
    dbgProposta->setRowCount(static_cast<int>(lista_.size()));
    for (int r = 0; r < static_cast<int>(lista_.size()); ++r) {
        const propostas::ResumoProposta& p = lista_[static_cast<size_t>(r)];
        const QStringList celulas{p.nomeFantasia, textoData(p.data()), textoData(p.dataVencimento), p.numero, p.versao,
                                  p.motivo};
        for (int c = 0; c < celulas.size(); ++c)
            dbgProposta->setItem(r, c, new QTableWidgetItem(celulas[c]));
    }
    // The first row is made current while signals are still ignored; the single CelulaClick below
    // then looks the names up once. That call is also needed for an empty list, to remove the
    // names of the proposal shown before.
    if (!lista_.empty())
        dbgProposta->setCurrentCell(0, 0);
    carregando_ = false;
    CelulaClick();
    mostraMotivo();
}

// An empty list says why: the role reaches no proposal, the user's code reaches none, no code is
// chosen yet, or the chosen code has no proposal of the chosen status.
Mensagem Tconsulta::motivoListaVazia() const
{
    // An empty combo also has a current index of -1, so this test must come first; otherwise the
    // user would be told to choose a code from a list that has none.
    if (cbCodUsuario->count() == 0)
        return ui::motivoListaPropostas();
    if (cbCodUsuario->currentIndex() < 0)
        return ui::motivoListaPropostas(
            Mensagem("Escolha o código do usuário: a lista mostra as propostas ao alcance dele."));
    return ui::motivoListaPropostas(Mensagem("Nenhuma proposta com este status ao alcance do código escolhido."));
}

// Depends on lista_ alone, so it has to be called after every change to the list.
void Tconsulta::mostraMotivo()
{
    if (lista_.empty())
        ui::defineLegenda(lblMotivo, motivoListaVazia().texto());
    else
        lblMotivo->clear();
}

// The pointer refers to an element of lista_ and is valid only until the next search or FormShow.
// With no current row the grid gives -1, and the result is nullptr.
const propostas::ResumoProposta* Tconsulta::propostaAtual() const
{
    const int r = dbgProposta->currentRow();
    if (r < 0 || r >= static_cast<int>(lista_.size()))
        return nullptr;
    return &lista_[static_cast<size_t>(r)];
}

// Queries the names for each row made current. With no current proposal, or after a database
// error, both names stay empty and the labels show only their captions.
void Tconsulta::CelulaClick()
{
    QString coordenador, orcamentista;
    if (const propostas::ResumoProposta* p = propostaAtual()) {
        try {
            std::tie(coordenador, orcamentista) =
                propostas::nomesCoordenadores(db::database(), p->codCoordenador, p->codOrcamentista);
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    lblCoordenador->setText(ui::tr_(QStringLiteral("Coordenador:")) + QLatin1Char(' ') + coordenador);
    lblOrcamentista->setText(ui::tr_(QStringLiteral("Orçamentista:")) + QLatin1Char(' ') + orcamentista);
}

// Opens the current proposal in the duty-point form. The session is changed only after every check
// has passed, so a refusal leaves the proposal it names as it was.
void Tconsulta::btnSelecaoClick()
{
    const propostas::ResumoProposta* atual = propostaAtual();
    if (!atual) {
        // An empty list says why it is empty, not that a proposal of it is to be chosen.
        ui::avisa(this, lista_.empty() ? motivoListaVazia() : Mensagem("Escolha uma proposta da lista."));
        return;
    }
    Sessao& s = sessao();
    std::optional<propostas::ResumoProposta> p;
    try {
        // The proposal is read again instead of trusting the listed row, whose status may have
        // changed since the search. From here on the values come from this fresh result.
        p = propostas::abreProposta(db::database(), s.Cargo_Usuario, s.Cod_Usuario, atual->numero, atual->versao);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The button state reflects only the chosen filter; this test looks at the status the proposal
    // has now.
    if (!p || p->status != propostas::statusConsulta().at(0)) {
        ui::erro(this, QStringLiteral("Esta proposta não pode ser aberta para seleção."));
        return;
    }
    // Tested before the session is written: without the context or its duty-point form there is
    // nothing to open.
    ContextoSelecao* c = contexto_.data();
    if (!c || !c->fSelecaoEquip)
        return;
    s.Num_Proposta_Atual = p->numero;
    s.Versao_Proposta_Atual = p->versao;
    s.Status_Proposta_Atual = p->status;
    c->fSelecaoEquip->abreParaProposta(p->numero, p->versao, QString(), p->status, false);
    // Hidden, not closed: closeEvent would release all the forms of the selection, including the
    // one just opened.
    hide();
}

void Tconsulta::btnSairClick()
{
    close();
}

// Closing this window, by the button or the title bar, ends the whole selection and enables the
// main window again. The forms are released with deleteLater, so this object still exists while
// the event finishes.
void Tconsulta::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (ContextoSelecao* c = contexto_.data())
        c->liberaTodos();
}

} // namespace vortiga::selecao
