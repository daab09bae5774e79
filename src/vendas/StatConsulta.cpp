/*
 * Drives the proposal inquiry window: a search on the left, the chosen version's header and items
 * on the right, and a button that deletes that version. A search fills resultados_ and the result
 * grid row for row, so the current grid row is the index of the version in hand. Moving to another
 * row clears the detail, reads that version again and keeps its row in lida_, which the delete
 * later hands over. While a search refills the grid, carregando_ silences the row-change signal,
 * and the detail is then loaded by one direct call. Database errors are caught in the handlers and
 * shown as messages.
 */
#include "vendas/StatConsulta.h"

#include "auth/Login.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Versoes.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

// Builds a read-only grid with whole-row, single selection. The column count comes from the
// titles, so an empty list gives a grid with no columns; the result grid starts that way and gets
// its columns in Pesquisa_Prop.
QTableWidget* novaGrade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Replaces the whole content of a grid; the table owns the new cells and deletes the old ones in
// clearContents. Cells beyond the column count are dropped, so columns must be set before this
// call, and a row shorter than the grid leaves its last cells blank. Changing the row count can
// move the current cell and so raise currentCellChanged.
void preencheGrade(QTableWidget* g, const std::vector<QStringList>& linhas)
{
    g->clearContents();
    g->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
        const QStringList& celulas = linhas[static_cast<size_t>(r)];
        for (int c = 0; c < celulas.size() && c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(celulas[c]));
    }
}

// An invalid date, such as a null one, becomes an empty text; 5 March 2024 becomes "05/03/2024".
QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The two captions of the toggle button, kept in the source language: they go through ui::tr_
// whenever the caption is set again.
const QString kTecnica = QStringLiteral("&Técnica");
const QString kComercial = QStringLiteral("&Comercial");

} // namespace

// Builds the widgets first, then the layouts, then the signal connections. It reads nothing from
// the database: that waits for the first show and for a search.
TfStatConsulta::TfStatConsulta(QWidget* principal) : QWidget(principal, Qt::Window)
{
    setObjectName(QStringLiteral("fStatConsulta"));
    setWindowTitle(QStringLiteral("Status da Proposta"));

    // Search area.
    rgTipoPesq = ui::novoGrupo(this, "rgTipoPesq", QStringLiteral("Tipo de Pesquisa"),
                               {QStringLiteral("Número da proposta"), QStringLiteral("Cliente"),
                                QStringLiteral("Modelo da bomba"), QStringLiteral("Referencia do cliente"),
                                QStringLiteral("Projeto")},
                               1, 0);
    ePesquisa = ui::novoEdit(this, QStringLiteral("ePesquisa"), 260);
    lblPesquisa = ui::novoRotulo(this, QStringLiteral("Num.Prop"), QStringLiteral("lblPesquisa"), ePesquisa);
    rgPalavra = ui::novoGrupo(this, "rgPalavra", QStringLiteral("Palavra"),
                              {QStringLiteral("Exata"), QStringLiteral("Aproximada")}, 2, 0);
    btnPesquisar = ui::novoBotao(this, QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    dbgPesq = novaGrade(this, "dbgPesq", {});
    lblResultado = ui::novoRotulo(this, QString(), QStringLiteral("lblResultado"));
    dbeNum_Proposta = ui::novoEdit(this, QStringLiteral("dbeNum_Proposta"), 140);
    dbeVersao_Proposta = ui::novoEdit(this, QStringLiteral("dbeVersao_Proposta"), 50);
    // The key of the shown version is display only: the number and revision are filled by
    // dbeNum_PropostaChange, and the delete takes its key from the current result row instead.
    dbeNum_Proposta->setEnabled(false);
    dbeVersao_Proposta->setEnabled(false);

    auto* busca = new QVBoxLayout;
    busca->addWidget(rgTipoPesq);
    auto* linhaTexto = new QHBoxLayout;
    linhaTexto->addWidget(lblPesquisa);
    linhaTexto->addWidget(ePesquisa, 1);
    busca->addLayout(linhaTexto);
    auto* linhaPalavra = new QHBoxLayout;
    linhaPalavra->addWidget(rgPalavra);
    linhaPalavra->addWidget(btnPesquisar);
    busca->addLayout(linhaPalavra);
    busca->addWidget(dbgPesq, 1);
    busca->addWidget(lblResultado);
    auto* chave = new QHBoxLayout;
    chave->addWidget(ui::novoRotulo(this, QStringLiteral("Proposta"), QStringLiteral("Label1"), dbeNum_Proposta));
    chave->addWidget(dbeNum_Proposta);
    chave->addWidget(ui::novoRotulo(this, QStringLiteral("Revisão"), QStringLiteral("Label2"), dbeVersao_Proposta));
    chave->addWidget(dbeVersao_Proposta);
    chave->addStretch();
    busca->addLayout(chave);

    // Header area.
    auto* cabecalho = new QGroupBox(this);
    cabecalho->setObjectName(QStringLiteral("gbCabecalho"));
    auto* gc = new QGridLayout(cabecalho);
    // Each entry holds the address of a label member, so the loop below can create the label and
    // store it in the member. An entry left out here leaves its member null, and limpaDetalhe
    // would then dereference it.
    struct Campo {
        const char* rotulo;
        QLabel** valor;
        const char* nome;
    };
    const Campo campos[] = {
        {"Cliente:", &dbtNome_Fantasia, "dbtNome_Fantasia"},
        {"Contato:", &dbtContato, "dbtContato"},
        {"Cargo:", &dbtCargo_Contato, "dbtCargo_Contato"},
        {"Depto:", &dbtDepto, "dbtDepto"},
        {"Projeto:", &dbtNome_Projeto, "dbtNome_Projeto"},
        {"Cidade:", &dbtCidade_Projeto, "dbtCidade_Projeto"},
        {"Estado:", &dbtUf_Projeto, "dbtUf_Projeto"},
        {"Núm. solicitação do cliente:", &dbtNum_Solicitacao_Cliente, "dbtNum_Solicitacao_Cliente"},
        {"Data da consulta:", &dbtData_Consulta, "dbtData_Consulta"},
        {"Data de Vencimento:", &dbtData_Vencimento, "dbtData_Vencimento"},
        {"Data da proposta:", &dbtData_Proposta, "dbtData_Proposta"},
        {"Qtd de ítens:", &dbtQuantidade_Itens, "dbtQuantidade_Itens"},
        {"Valor Total:", &dbtValor_Total_Proposta, "dbtValor_Total_Proposta"},
        {"Status da Proposta:", &dbtStatus, "dbtStatus"},
    };
    int r = 0;
    int n = 0;
    for (const Campo& c : campos) {
        *c.valor = ui::novoRotulo(cabecalho, QString(), QString::fromLatin1(c.nome));
        (*c.valor)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Two fields share a grid row, each taking a caption column and a value column. The fourth
        // field has n = 3, so its caption goes to column 2 and its value to column 3 of row 1.
        const int coluna = (n % 2) * 2;
        // The caption's object name swaps the first three letters of the value's name for "lbl":
        // "dbtContato" gives "lblContato".
        gc->addWidget(ui::novoRotulo(cabecalho, QString::fromUtf8(c.rotulo), QStringLiteral("lbl") + QString::fromLatin1(c.nome).mid(3)),
                      r, coluna);
        gc->addWidget(*c.valor, r, coluna + 1);
        if (n % 2 == 1)
            ++r;
        ++n;
    }
    // Closes a half-filled row when the number of fields is odd. With the 14 fields above the loop
    // has already moved on, and r stays at 7.
    if (n % 2 == 1)
        ++r;
    lblCoordenador = ui::novoRotulo(cabecalho, QString(), QStringLiteral("lblCoordenador"));
    lblOrcamentista = ui::novoRotulo(cabecalho, QString(), QStringLiteral("lblOrcamentista"));
    lblClasse_Proposta = ui::novoRotulo(cabecalho, QString(), QStringLiteral("lblClasse_Proposta"));
    gc->addWidget(ui::novoRotulo(cabecalho, QStringLiteral("Coord. Vendas:"), QStringLiteral("Label20")), r, 0);
    gc->addWidget(lblCoordenador, r, 1);
    gc->addWidget(ui::novoRotulo(cabecalho, QStringLiteral("Orçamentista:"), QStringLiteral("Label21")), r, 2);
    gc->addWidget(lblOrcamentista, r, 3);
    ++r;
    gc->addWidget(ui::novoRotulo(cabecalho, QStringLiteral("Classe:"), QStringLiteral("Label22")), r, 0);
    gc->addWidget(lblClasse_Proposta, r, 1);
    ++r;
    dbmComentarios = new QPlainTextEdit(cabecalho);
    dbmComentarios->setObjectName(QStringLiteral("dbmComentarios"));
    dbmComentarios->setReadOnly(true);
    dbmComentarios->setMaximumHeight(90);
    gc->addWidget(ui::novoRotulo(cabecalho, QStringLiteral("Notas"), QStringLiteral("Label23"), dbmComentarios), r, 0);
    gc->addWidget(dbmComentarios, r, 1, 1, 3);
    gc->setColumnStretch(1, 1);
    gc->setColumnStretch(3, 1);

    // Items area.
    auto* itens = new QGroupBox(QStringLiteral("Itens da Proposta"), this);
    itens->setObjectName(QStringLiteral("gbItens"));
    dbgTec = novaGrade(itens, "dbgTec",
                       {QStringLiteral("Item"), QStringLiteral("Tag"), QStringLiteral("Qtde."), QStringLiteral("Modelo"),
                        QStringLiteral("Tamanho"), QStringLiteral("V. Total"), QStringLiteral("V. Unitário"),
                        QStringLiteral("Rotação")});
    dbgCom = novaGrade(itens, "dbgCom",
                       {QStringLiteral("Item"), QStringLiteral("DataSheet"), QStringLiteral("Seleção"),
                        QStringLiteral("Líquido"), QStringLiteral("Temperatura"), QStringLiteral("Vazão"),
                        QStringLiteral("Altura"), QStringLiteral("Rendimento"), QStringLiteral("Motor")});
    // Both item grids sit in the same layout and one is hidden, so the visible one takes the whole
    // space. The technical grid comes first, in step with the button's first caption.
    dbgCom->setVisible(false);
    auto* li = new QVBoxLayout(itens);
    li->addWidget(dbgTec);
    li->addWidget(dbgCom);

    btnTecCom = ui::novoBotao(this, kTecnica, QStringLiteral("btnTecCom"));
    btnExcProp = ui::novoBotao(this, QStringLiteral("Excluir Proposta"), QStringLiteral("btnExcProp"));
    // Stays disabled until FormShow has read the user's right.
    btnExcProp->setEnabled(false);
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn1"));
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnTecCom);
    botoes->addStretch();
    for (QPushButton* b : {btnExcProp, btnAjuda, BitBtn1}) {
        b->setMinimumWidth(110);
        botoes->addWidget(b);
    }

    auto* direita = new QVBoxLayout;
    direita->addWidget(cabecalho);
    direita->addWidget(itens, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(busca, 2);
    corpo->addLayout(direita, 3);
    auto* principalLayout = new QVBoxLayout(this);
    principalLayout->addLayout(corpo, 1);
    principalLayout->addLayout(botoes);
    ui::dimensionaJanela(this, QSize(1300, 700));

    connect(rgTipoPesq, &ui::RadioGroup::itemIndexChanged, this, &TfStatConsulta::rgTipoPesqClick);
    // Every typed key in capitals.
    connect(ePesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculas = t.toUpper();
        // setText raises textChanged but not textEdited, so this handler does not call itself. It
        // also sends the cursor to the end, hence the position saved and put back: typing in the
        // middle of a word keeps its place.
        if (maiusculas != t) {
            const int cursor = ePesquisa->cursorPosition();
            ePesquisa->setText(maiusculas);
            ePesquisa->setCursorPosition(cursor);
        }
    });
    connect(ePesquisa, &QLineEdit::returnPressed, this, &TfStatConsulta::btnPesquisarClick);
    connect(btnPesquisar, &QPushButton::clicked, this, &TfStatConsulta::btnPesquisarClick);
    // A move between cells of the same row keeps the same version, so the detail is read again
    // only when the row differs.
    connect(dbgPesq, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        if (!carregando_ && linha != anterior)
            dbeNum_PropostaChange();
    });
    connect(btnTecCom, &QPushButton::clicked, this, &TfStatConsulta::btnTecComClick);
    connect(btnExcProp, &QPushButton::clicked, this, &TfStatConsulta::btnExcPropClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
}

void TfStatConsulta::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event again when a hidden window reappears, so the flag limits FormShow to
    // the first one. It is set before the call, so that a show event arriving while FormShow runs
    // cannot start it a second time.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfStatConsulta::FormShow()
{
    ui::Traduz_Form(this);
    lblCoordenador->clear();
    lblOrcamentista->clear();
    lblClasse_Proposta->clear();
    // The button follows the right as read now; the delete reads it again when pressed.
    btnExcProp->setEnabled(false);
    // The button was disabled just before, so a failed read of the right leaves it disabled.
    try {
        btnExcProp->setEnabled(
            auth::temDireito(db::database(), sessao().Usuario_Logado, propostas::kDireitoExcluir));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// The radio index is cast straight to TipoPesquisa, here and in Pesquisa_Prop: the order of the
// options in the constructor must follow the order of that enum. An index of -1 means no option is
// chosen and leaves the caption alone.
void TfStatConsulta::rgTipoPesqClick()
{
    const int i = rgTipoPesq->itemIndex();
    if (i < 0)
        return;
    ui::defineLegenda(lblPesquisa, propostas::rotuloPesquisa(static_cast<propostas::TipoPesquisa>(i)));
    ePesquisa->setFocus();
}

void TfStatConsulta::btnPesquisarClick()
{
    // The form opens on the search by number; a search without a kind says which to choose.
    if (rgTipoPesq->itemIndex() < 0) {
        ui::informa(this, Mensagem("Escolha o tipo de pesquisa."));
        rgTipoPesq->setFocus();
        return;
    }
    Pesquisa_Prop();
}

// Runs the search with the options and text as they stand now, refills the result grid, selects
// the first row and loads its detail. It is called by the search button and again after a delete.
void TfStatConsulta::Pesquisa_Prop()
{
    const int i = rgTipoPesq->itemIndex();
    if (i < 0)
        return;
    const auto tipo = static_cast<propostas::TipoPesquisa>(i);
    // Only index 1 asks for the approximate match; no choice at all (-1) counts as exact.
    const auto palavra = rgPalavra->itemIndex() == 1 ? propostas::Palavra::Aproximada : propostas::Palavra::Exata;
    // Raised before resultados_ is emptied, because the grid still shows the old rows until it is
    // refilled: a row change in between would look up a version in a list that no longer matches
    // the grid.
    carregando_ = true;
    // Emptied before the query, so a failed search ends with an empty grid rather than the
    // previous results.
    resultados_.clear();
    bool falhou = false;
    try {
        resultados_ = propostas::pesquisaConsulta(db::database(), propostas::autorDaSessao(), tipo, palavra,
                                                  ePesquisa->text());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        falhou = true;
    }
    QStringList titulos;
    for (const QString& t : propostas::titulosPesquisa(tipo))
        titulos << ui::tr_(t);
    // The columns depend on the kind of search, and they must be set before preencheGrade, which
    // cuts rows to the column count.
    dbgPesq->setColumnCount(static_cast<int>(titulos.size()));
    dbgPesq->setHorizontalHeaderLabels(titulos);
    std::vector<QStringList> linhas;
    for (const propostas::ResultadoPesquisa& r : resultados_)
        linhas.push_back(r.celulas);
    preencheGrade(dbgPesq, linhas);
    // After an error the user has already been told what happened; a reason for an empty list
    // would wrongly suggest that the search ran and matched nothing.
    if (falhou)
        lblResultado->clear();
    else
        ui::defineLegenda(lblResultado, resultados_.empty() ? motivoSemResultado() : QString());
    if (!resultados_.empty())
        dbgPesq->setCurrentCell(0, 0);
    carregando_ = false;
    // Called directly because the signal cannot be relied on here: it was silenced above, and it
    // is not raised when row 0 was current before and still is. With no results, this call clears
    // the detail of the previous version.
    dbeNum_PropostaChange();
}

// Why the search found nothing: the user's role reaches no proposal, or none that it reaches
// matches the text.
QString TfStatConsulta::motivoSemResultado() const
{
    // A role that reaches no proposal is answered first, since changing the search text would not
    // help that user. Otherwise the role and code are passed on with the two texts that
    // mensagemListaVazia works from.
    const propostas::Autor autor = propostas::autorDaSessao();
    if (propostas::motivoListaVazia(autor.cargo, autor.codigo) == propostas::MotivoListaVazia::Cargo)
        return QStringLiteral("O seu cargo não dá acesso a propostas: a pesquisa não mostra nenhuma.");
    return propostas::mensagemListaVazia(autor.cargo, autor.codigo,
                                         {Mensagem("Nenhuma proposta ao alcance do seu cargo atende à pesquisa."),
                                          Mensagem("Nenhuma proposta atende à pesquisa.")})
        .modelo();
}

// The grid row is used directly as the index in resultados_, which holds as long as the grid keeps
// the order of the search; sorting it on screen would break the link. No current row (-1) or an
// index past the end gives no version.
std::optional<propostas::Chave> TfStatConsulta::propostaAtual() const
{
    const int r = dbgPesq->currentRow();
    if (r < 0 || r >= static_cast<int>(resultados_.size()))
        return std::nullopt;
    return resultados_[static_cast<size_t>(r)].chave;
}

// Empties the header, both item grids and lida_. Dropping lida_ matters most: if the next read
// fails, the delete must not be given the row of the version shown before.
void TfStatConsulta::limpaDetalhe()
{
    dbeNum_Proposta->clear();
    dbeVersao_Proposta->clear();
    for (QLabel* l : {dbtNome_Fantasia, dbtContato, dbtCargo_Contato, dbtDepto, dbtNome_Projeto, dbtCidade_Projeto,
                      dbtUf_Projeto, dbtNum_Solicitacao_Cliente, dbtData_Consulta, dbtData_Vencimento, dbtData_Proposta,
                      dbtQuantidade_Itens, dbtValor_Total_Proposta, dbtStatus, lblCoordenador, lblOrcamentista,
                      lblClasse_Proposta})
        l->clear();
    dbmComentarios->clear();
    dbgTec->setRowCount(0);
    dbgCom->setRowCount(0);
    lida_.reset();
}

void TfStatConsulta::dbeNum_PropostaChange()
{
    // The technical grid whenever another proposal is shown.
    btnTecCom->setText(ui::tr_(kTecnica));
    dbgTec->setVisible(true);
    dbgCom->setVisible(false);
    limpaDetalhe();
    const std::optional<propostas::Chave> c = propostaAtual();
    if (!c)
        return;
    // The key is shown before the detail is read, so after a failed read the user still sees which
    // version the row stands for, with the rest blank.
    dbeNum_Proposta->setText(c->numero);
    dbeVersao_Proposta->setText(c->versao);
    try {
        mostraDetalhe(propostas::leConsulta(db::database(), propostas::autorDaSessao(), *c));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfStatConsulta::mostraDetalhe(const propostas::DetalheConsulta& d)
{
    // The key is stored along with the row read, so the delete can check that the row belongs to
    // the version it is about to remove.
    lida_.emplace(d.chave, d.lida);
    ui::defineValor(dbtNome_Fantasia, d.cliente);
    ui::defineValor(dbtContato, d.contato);
    // The contact's job title in the proposal comes first; the registered one fills in when that
    // is empty.
    ui::defineValor(dbtCargo_Contato, d.cargo.isEmpty() ? d.cargoCadastro : d.cargo);
    ui::defineValor(dbtDepto, d.depto);
    ui::defineValor(dbtNome_Projeto, d.projeto);
    ui::defineValor(dbtCidade_Projeto, d.cidade);
    ui::defineValor(dbtUf_Projeto, d.estado);
    ui::defineValor(dbtNum_Solicitacao_Cliente, d.solicitacao);
    ui::defineValor(dbtData_Consulta, textoData(d.dataConsulta));
    ui::defineValor(dbtData_Vencimento, textoData(d.dataVencimento));
    ui::defineValor(dbtData_Proposta, textoData(d.dataProposta));
    ui::defineValor(dbtQuantidade_Itens, d.quantidadeItens);
    ui::defineValor(dbtValor_Total_Proposta, d.valorTotal);
    ui::defineValor(dbtStatus, d.status);
    dbmComentarios->setPlainText(d.comentarios);
    ui::defineValor(lblCoordenador, d.coordenador);
    ui::defineValor(lblOrcamentista, d.orcamentista);
    if (d.classe.isEmpty())
        lblClasse_Proposta->clear();
    else
        ui::defineLegenda(lblClasse_Proposta, d.classe);
    // Both grids are built from the same items in one pass, so switching between them needs no new
    // read and row n is the same item in both. The order of the values must follow the column
    // titles given in the constructor.
    std::vector<QStringList> tec, com;
    for (const propostas::ItemConsulta& i : d.itens) {
        tec.push_back({i.linha, i.tag, i.quantidade, i.modelo, i.tamanho, i.valorTotal, i.valorUnitario, i.rotacao});
        com.push_back({i.linha, i.datasheet, i.selecao, i.liquido, i.temperatura, i.vazao, i.altura, i.rendimento, i.motor});
    }
    preencheGrade(dbgTec, tec);
    preencheGrade(dbgCom, com);
}

// Swaps the item grids; the caption names the grid on show, not the one a click would bring. With
// the technical grid visible, paraComercial is true, so the commercial grid appears under
// "&Comercial", and the next click goes back. If neither grid is visible, as when the window
// itself is hidden, the commercial one is chosen.
void TfStatConsulta::btnTecComClick()
{
    const bool paraComercial = dbgTec->isVisible() || !dbgCom->isVisible();
    btnTecCom->setText(ui::tr_(paraComercial ? kComercial : kTecnica));
    dbgTec->setVisible(!paraComercial);
    dbgCom->setVisible(paraComercial);
}

void TfStatConsulta::btnExcPropClick()
{
    // Copied before the question is asked, so the version named in the question is the one passed
    // to the delete.
    const std::optional<propostas::Chave> c = propostaAtual();
    if (!c) {
        ui::informa(this, Mensagem("Escolha uma proposta da lista."));
        return;
    }
    // Only an explicit yes deletes: the question names the version and Enter answers "Não".
    if (!ui::confirmaPadraoNao(this, Mensagem("Confirma Exclusão da proposta %1 revisão %2 ?").arg(c->numero).arg(c->versao),
                               QStringLiteral("Atenção")))
        return;
    // The delete is given the version's row as this form showed it: another save's change since
    // refuses it. A version whose detail could not be read is given no row, and is refused too.
    const db::RetratoLinhas lida = lida_ && lida_->first.numero == c->numero && lida_->first.versao == c->versao
                                       ? lida_->second
                                       : db::RetratoLinhas{};
    try {
        propostas::excluiVersao(db::database(), propostas::autorDaSessao(), *c, lida);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        // A refused or failed delete leaves the list and the detail as they were.
        return;
    }
    // Searches again so the list reflects the delete. It takes the kind and text now in the
    // controls, which may differ from those that produced the old list, and the first row becomes
    // current.
    Pesquisa_Prop();
}

// Creates a new form on each call. Qt deletes it along with principal, its parent, if it still
// exists then; with a null principal it has no parent to do so.
void abreStatConsulta(QWidget* principal)
{
    auto* f = new TfStatConsulta(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
