/*
 * Copies the items of one proposal into another, replacing the lines the destination has. Control
 * runs from the origin to the destination: choosing an origin refills the destination list,
 * refreshes the destination's data and then decides whether the copy button is enabled. Showing a
 * destination also stores its lines as read; the copy hands them back to be compared, so a change
 * made elsewhere meanwhile refuses it. Database errors are shown where they occur and leave the
 * form open.
 */
#include "vendas/CopiaProp.h"

#include "db/Connection.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RotuloInteiro.h"
#include "vendas/Abertura.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

// A label's font() is only a copy, so the bold one has to be set back on the label.
QLabel* negrito(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QString textoQuantidade(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Format 'g' drops trailing zeros: 3.0 is shown as "3" and 2.50 as "2.5". From 13 digits
    // before the decimal point on, it changes to exponent form. A value that is no number is shown
    // as its own text.
    return ok ? QString::number(d, 'g', 12) : v.toString();
}

// A group of a proposal: its list and the four value labels with their captions.
QGroupBox* grupo(QWidget* pai, const QString& titulo, const char* nome, QComboBox* lista, const QStringList& legendas,
                 const std::vector<QLabel*>& valores)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* l = new QGridLayout(g);
    // The lists and value labels are created with the form as parent and move into the group here,
    // so the group owns them from now on.
    lista->setParent(g);
    l->addWidget(ui::novoRotulo(g, QStringLiteral("Num. Proposta"), QString::fromLatin1(nome) + QStringLiteral("_Num"), lista),
                 0, 0);
    l->addWidget(lista, 0, 1, 1, 3);
    for (int i = 0; i < static_cast<int>(valores.size()); ++i) {
        valores[static_cast<size_t>(i)]->setParent(g);
        // Two caption and value pairs per row, below the list in row 0: i = 0 gives row 1, columns
        // 0 and 1; i = 1 row 1, columns 2 and 3; i = 2 row 2, columns 0 and 1. `legendas` needs at
        // least as many entries as `valores`, in the same order.
        l->addWidget(new QLabel(legendas[i], g), 1 + i / 2, (i % 2) * 2);
        l->addWidget(valores[static_cast<size_t>(i)], 1 + i / 2, (i % 2) * 2 + 1);
    }
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    // Room for the values before there are any; a value is never narrower than its text.
    l->setColumnMinimumWidth(1, 60);
    l->setColumnMinimumWidth(3, 60);
    return g;
}

} // namespace

// A window of its own that still belongs to `pai`, and so is deleted with it at the latest. Only
// widgets are built here; the database is first read in FormShow, when the form is shown.
TfCopiaProp::TfCopiaProp(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fCopiaProp"));
    setWindowTitle(QStringLiteral("Cópia de Propostas"));

    cbNum_Proposta_Orig = ui::novoCombo(this, "cbNum_Proposta_Orig", false);
    lblRev_Orig = negrito(this, QStringLiteral("lblRev_Orig"));
    lblCliente_Orig = negrito(this, QStringLiteral("lblCliente_Orig"));
    lblRef_Orig = negrito(this, QStringLiteral("lblRef_Orig"));
    lblQtd_Orig = negrito(this, QStringLiteral("lblQtd_Orig"));
    cbNum_Proposta_Dest = ui::novoCombo(this, "cbNum_Proposta_Dest", false);
    lblRev_Dest = negrito(this, QStringLiteral("lblRev_Dest"));
    lblCliente_Dest = negrito(this, QStringLiteral("lblCliente_Dest"));
    lblRef_Dest = negrito(this, QStringLiteral("lblRef_Dest"));
    lblQtd_Dest = negrito(this, QStringLiteral("lblQtd_Dest"));
    for (QComboBox* c : {cbNum_Proposta_Orig, cbNum_Proposta_Dest})
        c->setMinimumWidth(200);

    auto* origem = grupo(this, QStringLiteral("Proposta Origem"), "gbOrigem", cbNum_Proposta_Orig,
                         {QStringLiteral("Rev:"), QStringLiteral("Cliente"), QStringLiteral("Referencia"),
                          QStringLiteral("Qtd itens:")},
                         {lblRev_Orig, lblCliente_Orig, lblRef_Orig, lblQtd_Orig});
    auto* destino = grupo(this, QStringLiteral("Proposta Destino"), "gbDestino", cbNum_Proposta_Dest,
                          {QStringLiteral("Rev"), QStringLiteral("Cliente"), QStringLiteral("Referencia"),
                           QStringLiteral("Qtd itens:")},
                          {lblRev_Dest, lblCliente_Dest, lblRef_Dest, lblQtd_Dest});

    lblAtencao = negrito(this, QStringLiteral("lblAtencao"));
    lblAtencao->setStyleSheet(QStringLiteral("color: red;"));
    // The completion names the lines that kept their price: it wraps within the form, read whole.
    lblAtencao->setWordWrap(true);
    Tempo = new QProgressBar(this);
    Tempo->setObjectName(QStringLiteral("Tempo"));
    // The range is a percentage, matching the value btnCopiaClick works out from the lines done.
    Tempo->setRange(0, 100);
    Tempo->setTextVisible(false);
    Tempo->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: red; }"));
    Tempo->hide();

    btnCopia = ui::novoBotao(this, QStringLiteral("Copiar"), QStringLiteral("btnCopia"));
    btnCopia->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btnOk = ui::novoBotao(this, QStringLiteral("OK"), QStringLiteral("btnOk"));
    btnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOk->hide();
    btnSair = ui::novoBotao(this, QStringLiteral("Sair"), QStringLiteral("btnSair"));
    btnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    for (QPushButton* b : {btnCopia, btnOk, btnSair})
        b->setMinimumWidth(110);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCopia);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(origem);
    principal->addWidget(destino);
    principal->addWidget(lblAtencao);
    principal->addWidget(Tempo);
    principal->addStretch();
    principal->addLayout(botoes);

    // currentIndexChanged is sent for a change made by code as well as by the user, unless signals
    // are blocked, so these slots must cope with a list that is being emptied or refilled.
    connect(cbNum_Proposta_Orig, &QComboBox::currentIndexChanged, this, &TfCopiaProp::cbNum_Proposta_OrigChange);
    connect(cbNum_Proposta_Dest, &QComboBox::currentIndexChanged, this, &TfCopiaProp::cbNum_Proposta_DestChange);
    connect(btnCopia, &QPushButton::clicked, this, &TfCopiaProp::btnCopiaClick);
    connect(btnOk, &QPushButton::clicked, this, &TfCopiaProp::btnOkClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);

    ui::dimensionaJanela(this, QSize(620, 420));
}

void TfCopiaProp::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show loads the lists; a later one would otherwise throw away the proposals
    // chosen.
    if (!mostrou_) {
        mostrou_ = true;
        FormShow();
    }
}

void TfCopiaProp::FormShow()
{
    for (QLabel* l : {lblRev_Orig, lblCliente_Orig, lblRef_Orig, lblQtd_Orig, lblRev_Dest, lblCliente_Dest, lblRef_Dest,
                      lblQtd_Dest, lblAtencao})
        l->clear();
    // The origin list comes first because CargaDest looks at its choice, and the button last
    // because it depends on both.
    CargaOrig();
    CargaDest();
    habilitaCopia();
    cbNum_Proposta_Orig->setFocus();
}

void TfCopiaProp::CargaOrig()
{
    // Tells a failed read from a list that is truly empty, so the reason shown for the empty list
    // fits. After a failure the list is emptied too, and no proposal from an earlier read can be
    // chosen.
    bool lida = true;
    try {
        carregaPropostas(cbNum_Proposta_Orig, propostas::listaOrigensCopia(db::database(), propostas::autorDaSessao()));
    } catch (const db::DbError& e) {
        lida = false;
        carregaPropostas(cbNum_Proposta_Orig, {});
        ui::erro(this, e);
    }
    ui::mostraMotivoPropostas(cbNum_Proposta_Orig, lida);
}

void TfCopiaProp::CargaDest()
{
    // The destinations follow the origin: before one is chosen the list says so (or why the role
    // reaches none); after, why no other registered proposal is offered.
    const std::optional<propostas::Chave> origem = propostaEscolhida(cbNum_Proposta_Orig);
    if (!origem) {
        carregaPropostas(cbNum_Proposta_Dest, {});
        ui::mostraMotivoPropostas(cbNum_Proposta_Dest, true, Mensagem("Escolha primeiro a proposta de origem."));
        return;
    }
    bool lida = true;
    try {
        // Only the origin's number goes to the search, not its revision.
        carregaPropostas(cbNum_Proposta_Dest,
                         propostas::listaDestinosCopia(db::database(), propostas::autorDaSessao(), origem->numero));
    } catch (const db::DbError& e) {
        lida = false;
        carregaPropostas(cbNum_Proposta_Dest, {});
        ui::erro(this, e);
    }
    ui::mostraMotivoPropostas(
        cbNum_Proposta_Dest, lida,
        {Mensagem("Nenhuma outra proposta registrada (status \"RE\") está ao alcance do seu cargo: só uma proposta "
                  "registrada recebe itens copiados."),
         Mensagem("Não há outra proposta registrada (status \"RE\"): só uma proposta registrada recebe itens "
                  "copiados.")});
}

// The copy needs both choices; each handler that changes a list or a choice ends by calling this.
void TfCopiaProp::habilitaCopia()
{
    btnCopia->setEnabled(propostaEscolhida(cbNum_Proposta_Orig) && propostaEscolhida(cbNum_Proposta_Dest));
}

void TfCopiaProp::mostraOrigem()
{
    // Emptied before the read: with no origin, or after an error, the labels stay blank instead of
    // describing the previous proposal.
    for (QLabel* l : {lblRev_Orig, lblCliente_Orig, lblRef_Orig, lblQtd_Orig})
        l->clear();
    const std::optional<propostas::Chave> origem = propostaEscolhida(cbNum_Proposta_Orig);
    if (!origem)
        return;
    try {
        const propostas::DadosVersao v = propostas::leVersao(db::database(), propostas::autorDaSessao(), *origem);
        lblRev_Orig->setText(v.chave.versao);
        lblCliente_Orig->setText(v.nomeFantasia);
        lblRef_Orig->setText(v.numSolicitacaoCliente);
        lblQtd_Orig->setText(textoQuantidade(v.quantidadeItens));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// Besides the labels this renews the state the copy relies on: the stored lines and their number.
// It therefore runs again after a copy and after a refused one, not just on a new choice.
void TfCopiaProp::mostraDestino()
{
    for (QLabel* l : {lblRev_Dest, lblCliente_Dest, lblRef_Dest, lblQtd_Dest, lblAtencao})
        l->clear();
    linhasDestino_ = 0;
    linhasLidas_.clear();
    const std::optional<propostas::Chave> destino = propostaEscolhida(cbNum_Proposta_Dest);
    if (!destino)
        return;
    try {
        const QSqlDatabase d = db::database();
        const propostas::DadosVersao v = propostas::leVersao(d, propostas::autorDaSessao(), *destino);
        lblRev_Dest->setText(v.chave.versao);
        lblCliente_Dest->setText(v.nomeFantasia);
        lblRef_Dest->setText(v.numSolicitacaoCliente);
        lblQtd_Dest->setText(textoQuantidade(v.quantidadeItens));
        // These rows go to copiaItens later as the state the user saw. The count comes from the
        // same rows, so the warning, the question and the comparison all speak of one reading: 12
        // rows give a warning of 12 lines and a question about 12.
        linhasLidas_ = propostas::linhasLidas(d, *destino);
        linhasDestino_ = int(linhasLidas_.size());
        if (linhasDestino_ > 0)
            mostraAtencao(Mensagem("ATENÇÃO: EXISTEM %1 LINHAS NA PROPOSTA!").arg(linhasDestino_), true);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfCopiaProp::mostraAtencao(const Mensagem& m, bool aviso)
{
    // The colour is set on every call, because the label serves both the red warning and the green
    // completion and would otherwise keep the last one.
    lblAtencao->setStyleSheet(aviso ? QStringLiteral("color: red;") : QStringLiteral("color: darkgreen;"));
    lblAtencao->setText(ui::traduzida(m));
    ui::rotuloInteiro(lblAtencao);
}

void TfCopiaProp::cbNum_Proposta_OrigChange()
{
    // The order matters: CargaDest rebuilds the destination list from the new origin, and only
    // then can mostraDestino tell which destination is chosen, if any. Calling it here does not
    // depend on the refill sending a signal.
    mostraOrigem();
    CargaDest();
    mostraDestino();
    habilitaCopia();
}

void TfCopiaProp::cbNum_Proposta_DestChange()
{
    mostraDestino();
    habilitaCopia();
}

void TfCopiaProp::btnCopiaClick()
{
    const std::optional<propostas::Chave> origem = propostaEscolhida(cbNum_Proposta_Orig);
    const std::optional<propostas::Chave> destino = propostaEscolhida(cbNum_Proposta_Dest);
    // Everything below dereferences both keys, so the choice is checked here as well as through
    // the button's state.
    if (!origem || !destino) {
        ui::avisa(this, Mensagem("Escolha a proposta de origem e a de destino."));
        return;
    }
    // A copy that would be refused (another currency, a destination no longer registered) is told
    // before the question.
    try {
        propostas::verificaCopia(db::database(), propostas::autorDaSessao(), origem, destino);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The two texts number their places differently. With lines to replace, %1 is the count, %2
    // and %3 the destination, %4 and %5 the origin; without lines the origin comes first as %1 and
    // %2, then the destination. The arguments must follow the order of their own text.
    const Mensagem pergunta =
        linhasDestino_ > 0
            ? Mensagem("As %1 linhas da proposta %2 revisão %3 serão substituídas pelos itens da proposta %4 revisão %5. "
                       "Confirma a cópia?")
                  .arg(linhasDestino_)
                  .arg(destino->numero)
                  .arg(destino->versao)
                  .arg(origem->numero)
                  .arg(origem->versao)
            : Mensagem("Os itens da proposta %1 revisão %2 serão copiados para a proposta %3 revisão %4, que não tem "
                       "linhas. Confirma a cópia?")
                  .arg(origem->numero)
                  .arg(origem->versao)
                  .arg(destino->numero)
                  .arg(destino->versao);
    // The prices are worked out again under the destination's charges: the question says so when
    // the two proposals carry different ones.
    std::optional<Mensagem> encargos;
    try {
        // An empty result means there is nothing to say about charges, and the question below is
        // asked alone; otherwise the notice is placed in front of it.
        encargos = propostas::avisoEncargosDaCopia(db::database(), *origem, *destino);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (!ui::confirma(this, encargos ? Mensagem("%1 %2").parte(*encargos).parte(pergunta) : pergunta, QStringLiteral("Atenção")))
        return;
    // A small first value makes the bar visible before any line is done. The copy runs inside this
    // click, so no ordinary repaint comes until it ends; the direct repaint calls, here and in the
    // progress function, draw the bar meanwhile.
    Tempo->setValue(4);
    Tempo->show();
    repaint();
    propostas::CopiaFeita feita;
    try {
        feita = propostas::copiaItens(db::database(), propostas::autorDaSessao(), origem, destino, linhasLidas_,
                                      [this](int feitas, int total) {
                                          // Whole-number percentage: 3 of 8 lines gives 300 / 8 =
                                          // 37. A total of 0 counts as finished and avoids a
                                          // division by zero.
                                          Tempo->setValue(total > 0 ? feitas * 100 / total : 100);
                                          Tempo->repaint();
                                      });
    } catch (const db::RegistroDesatualizado& e) {
        // Another save changed the destination's lines after they were shown: nothing was copied,
        // and the form shows the lines it has now.
        Tempo->hide();
        ui::erro(this, e);
        // Also replaces the stored lines, so a second attempt is asked about and compared with the
        // current rows; with the old ones it would be refused again.
        mostraDestino();
        habilitaCopia();
        return;
    } catch (const db::DbError& e) {
        // Any other failure leaves both choices and the stored lines as they were, so the button
        // can be pressed again.
        Tempo->hide();
        ui::erro(this, e);
        return;
    }
    // Done: the gauge goes (no red bar stays after a copy that succeeded).
    Tempo->setValue(100);
    Tempo->hide();
    // Must come before the completion text: mostraDestino clears that label and writes the red
    // warning when the destination has lines, which would overwrite it. It also stores the lines
    // just copied, so another copy into the same destination is compared with them.
    mostraDestino();
    // The lines the destination now has are the copy's, not a warning: the line says the copy was
    // made, and names the lines that kept the origin's price.
    mostraAtencao(propostas::conclusaoDaCopia(*origem, *destino, feita), false);
}

void TfCopiaProp::btnOkClick()
{
    Tempo->hide();
    btnOk->hide();
    repaint();
}

void abreCopiaProp(QWidget* principal)
{
    // The main window becomes the parent here, unlike TfCoordenador, which takes none.
    auto* f = new TfCopiaProp(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
