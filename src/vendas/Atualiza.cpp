/*
 * Moves a proposal to another status and shares its total value and pump count among the won,
 * open, cancelled and lost figures. A division and a selection fill the number list; choosing a
 * number reads the proposal, keeps its key and reading in `chave_` and `lida_`, and shows it. A
 * new status or a typed figure is worked out by the functions of `propostas` from what the edits
 * show, and the result is written back, so the screen itself holds the working figures. Saving
 * gathers the screen, checks it, writes it and clears the form; Limpar_Campos is what forgets the
 * proposal.
 */
#include "vendas/Atualiza.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "ui/FilaEntrada.h"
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

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::vendas {

using propostas::Bombas;
using propostas::Status;
using propostas::Valores;

namespace {

// The items of a status or reason list in the interface language; each is read back by its code,
// its first two characters, which every language keeps.
QStringList traduzidos(const QStringList& itens)
{
    // Order and length stay those of `itens`, because Mostra_Valores and preencheMotivos choose
    // entries by an index worked out without the translated texts.
    QStringList r;
    for (const QString& i : itens)
        r << ui::tr_(i);
    return r;
}

// QString::number writes no thousands separator: 1500 pumps show as "1500" in every interface
// language.
QString textoBombas(std::int64_t n)
{
    return QString::number(n);
}

// A right-aligned edit for a figure; `azul` sets the blue text of the two totals. The palette is a
// copy, so it has to be set back on the edit to have effect.
QLineEdit* campo(QWidget* pai, const char* nome, bool azul = false)
{
    auto* e = ui::novoEdit(pai, QString::fromLatin1(nome), 160);
    e->setAlignment(Qt::AlignRight);
    if (azul) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, Qt::blue);
        e->setPalette(p);
    }
    return e;
}

} // namespace

// Unlike TfAcessorios this form takes `principal` as its parent, and Qt::Window still makes it a
// window of its own.
TfAtualiza::TfAtualiza(QWidget* principal) : QWidget(principal, Qt::Window)
{
    setObjectName(QStringLiteral("fAtualiza"));
    setWindowTitle(QStringLiteral("Atualização do Status da Proposta"));

    // Selection panel.
    auto* pSelecao = new QGroupBox(this);
    pSelecao->setObjectName(QStringLiteral("pSelecao"));
    cbDiv_Vendas = ui::novoCombo(pSelecao, "cbDiv_Vendas", true);
    cbDiv_Vendas->setMinimumWidth(90);
    auto* lDiv = ui::novoRotulo(pSelecao, QStringLiteral("Div.Vendas"), QStringLiteral("Label14"), cbDiv_Vendas);
    // The position of the items matters: carregaNumeros and motivoSemNumeros take index 0 as "Em
    // aberto" and any other as "Todas".
    rgSelecao = ui::novoGrupo(pSelecao, "rgSelecao", QStringLiteral("Seleção"),
                              {QStringLiteral("Em aberto"), QStringLiteral("Todas")}, 2, 0);
    auto* ls = new QHBoxLayout(pSelecao);
    ls->addWidget(lDiv);
    ls->addWidget(cbDiv_Vendas);
    ls->addSpacing(24);
    ls->addWidget(rgSelecao);
    ls->addStretch();

    // Proposal panel.
    auto* pProposta = new QGroupBox(this);
    pProposta->setObjectName(QStringLiteral("pProposta"));
    cbNum_Proposta = ui::novoCombo(pProposta, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(180);
    eVersao_Proposta = ui::novoEdit(pProposta, QStringLiteral("eVersao_Proposta"), 60);
    eVersao_Proposta->setEnabled(false);
    cbStatus = ui::novoCombo(pProposta, "cbStatus", false);
    cbStatus->addItems(traduzidos(propostas::itensStatus()));
    // Filling a list can choose its first item by itself; -1 keeps a status from looking chosen
    // before there is a proposal.
    cbStatus->setCurrentIndex(-1);
    cbMotivo = ui::novoCombo(pProposta, "cbMotivo", false);
    // The reasons change with the status, so the width is held at 40 characters instead of
    // following the longest item; otherwise the form would shift at each change of status.
    cbMotivo->setMinimumContentsLength(40);
    cbMotivo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label11 = ui::novoRotulo(pProposta, QStringLiteral("Valores em: "), QStringLiteral("Label11"));

    eQtTo = campo(pProposta, "eQtTo", true);
    eVlTo = campo(pProposta, "eVlTo", true);
    eQtGa = campo(pProposta, "eQtGa");
    eVlGa = campo(pProposta, "eVlGa");
    eQtAb = campo(pProposta, "eQtAb");
    eVlAb = campo(pProposta, "eVlAb");
    eQtCa = campo(pProposta, "eQtCa");
    eVlCa = campo(pProposta, "eVlCa");
    eQtPe = campo(pProposta, "eQtPe");
    eVlPe = campo(pProposta, "eVlPe");
    eVlSobress = campo(pProposta, "eVlSobress");
    eVlAltern = campo(pProposta, "eVlAltern");
    // These two totals are not typed here, but a save reads them back from their edits, so they
    // must keep a text that reads as a value.
    eVlSobress->setReadOnly(true);
    eVlAltern->setReadOnly(true);
    // The typed figures are read by the one reader of typed numbers.
    // A total, a won value or a count is never negative.
    ui::declaraNumero(eVlTo, propostas::campoValorDigitado(), QStringLiteral("Valor Total"));
    ui::declaraNumero(eVlGa, propostas::campoValorDigitado(), QStringLiteral("Valor Ganho"));
    ui::declaraNumero(eQtTo, numero::Campo::inteiro().exigido(), QStringLiteral("Qtd. Bombas Total"));
    ui::declaraNumero(eQtGa, numero::Campo::inteiro().exigido(), QStringLiteral("Qtd. Bombas Ganho"));

    mComent_Ant = new QPlainTextEdit(pProposta);
    mComent_Ant->setObjectName(QStringLiteral("mComent_Ant"));
    mComent_Ant->setReadOnly(true);
    {
        QPalette p = mComent_Ant->palette();
        p.setColor(QPalette::Text, Qt::blue);
        mComent_Ant->setPalette(p);
    }
    mComent = new QPlainTextEdit(pProposta);
    mComent->setObjectName(QStringLiteral("mComent"));
    mComent->setLineWrapMode(QPlainTextEdit::NoWrap);
    mComent->setTabChangesFocus(true);
    mComent->installEventFilter(this); // takes no line breaks
    mComent->setMaximumHeight(60);

    auto* g = new QGridLayout(pProposta);
    int r = 0;
    g->addWidget(ui::novoRotulo(pProposta, QStringLiteral("&Proposta:"), QStringLiteral("Label1"), cbNum_Proposta), r, 0);
    {
        // The list and its version in one row across the columns: a list that shows why it is empty
        // widens into the row's free room.
        auto* proposta = new QHBoxLayout;
        proposta->addWidget(cbNum_Proposta);
        // horizontalSpacing can be negative when the layout has no single spacing of its own; 6
        // pixels then separate the list from the version's caption.
        proposta->addSpacing(g->horizontalSpacing() > 0 ? g->horizontalSpacing() : 6);
        proposta->addWidget(
            ui::novoRotulo(pProposta, QStringLiteral("&Versão:"), QStringLiteral("Label2"), eVersao_Proposta));
        proposta->addWidget(eVersao_Proposta);
        proposta->addStretch();
        g->addLayout(proposta, r, 1, 1, 5);
    }
    ++r;
    g->addWidget(ui::novoRotulo(pProposta, QStringLiteral("&Status:"), QStringLiteral("Label3"), cbStatus), r, 0);
    g->addWidget(cbStatus, r, 1);
    g->addWidget(ui::novoRotulo(pProposta, QStringLiteral("&Motivo:"), QStringLiteral("Label4"), cbMotivo), r, 2);
    g->addWidget(cbMotivo, r, 3, 1, 3);
    ++r;
    g->addWidget(Label11, r, 0, 1, 2);
    ++r;
    struct Par {
        const char *rotuloQt, *nomeQt;
        QLineEdit* qt;
        const char *rotuloVl, *nomeVl;
        QLineEdit* vl;
    };
    // One row per pair, the pump count on the left and the value on the right. `r` is 3 when the
    // loop starts, so the five pairs fill rows 3 to 7 and the two totals below take rows 8 and 9.
    const Par pares[] = {
        {"Qtd. Bombas Total:", "Label5", eQtTo, "&Valor Total:", "Label6", eVlTo},
        {"Qtd. Bombas Ganho:", "Label7", eQtGa, "Valor &Ganho:", "Label8", eVlGa},
        {"Qtd. Bombas Aberto:", "Label9", eQtAb, "Valor &Aberto:", "Label10", eVlAb},
        {"Qtd. Bombas Cancelado:", "Label12", eQtCa, "Valor Canc&elado:", "Label13", eVlCa},
        {"Qtd. Bombas Perdido:", "Label15", eQtPe, "Valor Per&dido:", "Label16", eVlPe},
    };
    for (const Par& p : pares) {
        g->addWidget(ui::novoRotulo(pProposta, QString::fromUtf8(p.rotuloQt), QString::fromLatin1(p.nomeQt), p.qt), r, 0);
        g->addWidget(p.qt, r, 1);
        g->addWidget(ui::novoRotulo(pProposta, QString::fromUtf8(p.rotuloVl), QString::fromLatin1(p.nomeVl), p.vl), r, 2);
        g->addWidget(p.vl, r, 3);
        ++r;
    }
    g->addWidget(ui::novoRotulo(pProposta, QStringLiteral("Valor Total de Sobressalentes:"), QStringLiteral("Label17"),
                                eVlSobress),
                 r, 2);
    g->addWidget(eVlSobress, r, 3);
    ++r;
    g->addWidget(ui::novoRotulo(pProposta, QStringLiteral("Valor Total da(s) Alternativa(s)"), QStringLiteral("Label18"),
                                eVlAltern),
                 r, 2);
    g->addWidget(eVlAltern, r, 3);
    ++r;
    auto* rotulosAnt = new QVBoxLayout;
    rotulosAnt->addWidget(ui::novoRotulo(pProposta, QStringLiteral("Comentarios"), QStringLiteral("Label19")));
    rotulosAnt->addWidget(ui::novoRotulo(pProposta, QStringLiteral("Anteriores"), QStringLiteral("Label20")));
    rotulosAnt->addStretch();
    g->addLayout(rotulosAnt, r, 0);
    g->addWidget(mComent_Ant, r, 1, 1, 5);
    // The earlier comments take the height left over when the window grows; the box for the new
    // comment is held at 60 pixels.
    g->setRowStretch(r, 1);
    ++r;
    auto* rotulosNovo = new QVBoxLayout;
    rotulosNovo->addWidget(ui::novoRotulo(pProposta, QStringLiteral("&Comentários:"), QStringLiteral("Label21"), mComent));
    rotulosNovo->addWidget(ui::novoRotulo(pProposta, QStringLiteral("a Anexar"), QStringLiteral("Label22")));
    rotulosNovo->addStretch();
    g->addLayout(rotulosNovo, r, 0);
    g->addWidget(mComent, r, 1, 1, 5);
    g->setColumnStretch(5, 1);

    // Button panel.
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnAjuda, btnGravar, btnCancelar, btnSair}) {
        b->setMinimumWidth(110);
        botoes->addWidget(b);
    }

    auto* principalLayout = new QVBoxLayout(this);
    principalLayout->addWidget(pSelecao);
    principalLayout->addWidget(pProposta, 1);
    principalLayout->addLayout(botoes);
    ui::dimensionaJanela(this, QSize(1100, 700));

    // The division's proposals listed as its code is typed.
    connect(cbDiv_Vendas, &QComboBox::editTextChanged, this,
            ui::consultaAoDigitar(cbDiv_Vendas, this, [this] { return cbDiv_Vendas->currentText(); }, [this] { cbDiv_VendasChange(); }));
    // Moving the focus to the number list also clears the fields, since eventFilter calls
    // Limpar_Campos when that list is entered.
    connect(cbDiv_Vendas, &QComboBox::activated, this, [this] { cbNum_Proposta->setFocus(); });
    connect(rgSelecao, &ui::RadioGroup::itemIndexChanged, this, &TfAtualiza::carregaNumeros);
    // `activated` is sent for a choice by the user and not for setCurrentIndex, so refilling the
    // list or cancelling reads no proposal.
    connect(cbNum_Proposta, &QComboBox::activated, this, &TfAtualiza::cbNum_PropostaClick);
    cbNum_Proposta->installEventFilter(this);
    connect(cbStatus, &QComboBox::activated, this, &TfAtualiza::cbStatusChange);
    // `textEdited` answers typing alone. The handlers write other figures with setText, which does
    // not send it, so one recalculation cannot set off another.
    connect(eVlTo, &QLineEdit::textEdited, this, &TfAtualiza::eVlToChange);
    connect(eQtTo, &QLineEdit::textEdited, this, &TfAtualiza::eQtToChange);
    connect(eVlGa, &QLineEdit::textEdited, this, &TfAtualiza::eVlGaChange);
    connect(eQtGa, &QLineEdit::textEdited, this, &TfAtualiza::eQtGaChange);
    // A value left shows as it was read ("1.200,5" becomes "1200,50"); one that does not read is
    // named when the form is saved.
    for (QLineEdit* e : {eVlTo, eVlGa})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            if (const auto v = propostas::valorDigitado(e->text()))
                e->setText(propostas::textoValor(*v));
        });
    connect(btnGravar, &QPushButton::clicked, this, &TfAtualiza::btnGravarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfAtualiza::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });

    // Comes last because it writes to the edits and lists made above; it also gives the figures
    // their first readable values.
    Limpar_Campos();
}

void TfAtualiza::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // FormShow empties the division and its list, so running it at a later show event would lose
    // the user's selection.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

bool TfAtualiza::eventFilter(QObject* o, QEvent* e)
{
    if (o == mComent && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Returning true ends the key press here, so the edit never sees Return or Enter. Other
        // keys go on to the base class and reach the edit as usual.
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    // Entering the number list (not coming back from its own popup) clears the fields.
    if (o == cbNum_Proposta && e->type() == QEvent::FocusIn) {
        // The popup reason comes when the list's own popup closes and the active window reason
        // when the user returns from another window; clearing then would wipe the proposal just
        // chosen or the figures being typed. Entering by Tab, by mouse or by setFocus does clear.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason)
            Limpar_Campos();
    }
    return QWidget::eventFilter(o, e);
}

void TfAtualiza::FormShow()
{
    ui::Traduz_Form(this);
    // Without this, emptying the division's text would send editTextChanged and start the query
    // made for typing. The numbers are loaded once instead, by the direct call at the end, which
    // with an empty division runs no query and just shows why the list is empty.
    const QSignalBlocker bloqueio(cbDiv_Vendas);
    cbDiv_Vendas->clear();
    try {
        cbDiv_Vendas->addItems(propostas::divisoesVendas(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    cbDiv_Vendas->setCurrentIndex(-1);
    cbDiv_Vendas->setEditText(QString());
    cbDiv_Vendas->setFocus();
    carregaNumeros();
}

void TfAtualiza::cbDiv_VendasChange()
{
    carregaNumeros();
}

// Fills the number list for the division typed and the selection chosen. The list is replaced in
// every case: an empty division or a failed read gives an empty one, so numbers of the division
// before do not stay on offer. `lida` tells a failed read from a read that found nothing, so that
// the reason shown can differ.
void TfAtualiza::carregaNumeros()
{
    const QString divisao = cbDiv_Vendas->currentText().trimmed();
    const bool emAberto = rgSelecao->itemIndex() == 0;
    std::vector<propostas::Chave> chaves;
    bool lida = true;
    if (!divisao.isEmpty()) {
        try {
            chaves = propostas::propostasDaDivisao(db::database(), propostas::autorDaSessao(), divisao, emAberto);
        } catch (const db::DbError& e) {
            lida = false;
            ui::erro(this, e);
        }
    }
    carregaPropostas(cbNum_Proposta, chaves);
    ui::mostraMotivoPropostas(cbNum_Proposta, lida, motivoSemNumeros());
}

// Builds the wording for an empty number list from the same division and selection that
// carregaNumeros uses, without a query of its own. With a division given it returns two sentences,
// one for proposals beyond the reach of the user's position and one for a division that has none.
// btnGravarClick uses it as well, so the two must agree on the index of "Em aberto".
propostas::CondicaoVazia TfAtualiza::motivoSemNumeros() const
{
    const QString divisao = cbDiv_Vendas->currentText().trimmed();
    if (divisao.isEmpty())
        return Mensagem("Escolha primeiro a divisão de vendas.");
    if (rgSelecao->itemIndex() == 0)
        return {Mensagem("Nenhuma proposta emitida (status \"EM\") da divisão %1 está ao alcance do seu cargo.")
                    .arg(divisao),
                Mensagem("A divisão %1 não tem proposta emitida (status \"EM\").").arg(divisao)};
    return {Mensagem("Nenhuma proposta da divisão %1 está ao alcance do seu cargo.").arg(divisao),
            Mensagem("A divisão %1 não tem propostas.").arg(divisao)};
}

// Forgets the proposal and returns the fields to their start. The number list is left alone, so
// cbNum_PropostaClick can call this without losing the choice just made.
void TfAtualiza::Limpar_Campos()
{
    chave_.reset();
    lida_.reset();
    // The counts go back to "0" and not to an empty text, because a save demands that each figure
    // reads as a number.
    for (QLineEdit* e : {eQtTo, eQtGa, eQtAb, eQtCa, eQtPe})
        e->setText(textoBombas(0));
    for (QLineEdit* e : {eVlTo, eVlGa, eVlAb, eVlCa, eVlPe, eVlSobress, eVlAltern})
        e->setText(propostas::textoValor(Decimal()));
    mComent_Ant->clear();
    mComent->clear();
    cbMotivo->clear();
    cbMotivo->setCurrentIndex(-1);
    cbStatus->setCurrentIndex(-1);
    eVersao_Proposta->clear();
    // The caption had been set through defineValor, which is never translated; defineLegenda makes
    // it a translated caption again.
    ui::defineLegenda(Label11, QStringLiteral("Valores em: "));
    habilitaCampos(std::nullopt);
}

std::optional<Status> TfAtualiza::statusEscolhido() const
{
    if (cbStatus->currentIndex() < 0)
        return std::nullopt;
    // The shown text may be in another language, but its leading code is the same in each, so the
    // text is enough to find the status.
    return propostas::statusDoCodigo(cbStatus->currentText());
}

// Replaces the reasons by those of the status and chooses its initial one. A caller that wants a
// stored reason has to choose it after this call, as Mostra_Valores does; a status that demands no
// reason leaves the list disabled.
void TfAtualiza::preencheMotivos(Status s)
{
    cbMotivo->clear();
    cbMotivo->addItems(traduzidos(propostas::motivosDoStatus(s)));
    cbMotivo->setCurrentIndex(propostas::motivoInicial(s));
    cbMotivo->setEnabled(propostas::exigeMotivo(s));
}

// Without a status the totals are open and the won figures closed. The open, cancelled and lost
// figures stay closed for every status, since they are worked out and not typed.
void TfAtualiza::habilitaCampos(std::optional<Status> s)
{
    const bool totais = !s || propostas::totaisEditaveis(*s);
    const bool ganho = s && propostas::ganhoEditavel(*s);
    eQtTo->setEnabled(totais);
    eVlTo->setEnabled(totais);
    eQtGa->setEnabled(ganho);
    eVlGa->setEnabled(ganho);
    for (QLineEdit* e : {eQtAb, eVlAb, eQtCa, eVlCa, eQtPe, eVlPe})
        e->setEnabled(false);
}

// Writes the figures as given, without sharing them out: the caller passes them through
// `propostas` first where the status asks for it.
void TfAtualiza::mostraValores(const Valores& v)
{
    eVlTo->setText(propostas::textoValor(v.total));
    eVlGa->setText(propostas::textoValor(v.ganho));
    eVlAb->setText(propostas::textoValor(v.aberto));
    eVlCa->setText(propostas::textoValor(v.cancelado));
    eVlPe->setText(propostas::textoValor(v.perdido));
}

void TfAtualiza::mostraBombas(const Bombas& b)
{
    eQtTo->setText(textoBombas(b.total));
    eQtGa->setText(textoBombas(b.ganho));
    eQtAb->setText(textoBombas(b.aberto));
    eQtCa->setText(textoBombas(b.cancelado));
    eQtPe->setText(textoBombas(b.perdido));
}

// Text that does not read counts as a default Decimal, which lets the recalculation go on while a
// figure is half typed. A save must therefore check each edit first, or a damaged text would be
// stored as if it were a figure.
Valores TfAtualiza::valoresNaTela() const
{
    const auto le = [](const QLineEdit* e) { return propostas::valorDigitado(e->text()).value_or(Decimal()); };
    Valores v;
    v.total = le(eVlTo);
    v.ganho = le(eVlGa);
    v.aberto = le(eVlAb);
    v.cancelado = le(eVlCa);
    v.perdido = le(eVlPe);
    return v;
}

// The same reading for the pump counts, where text that does not read counts as 0.
Bombas TfAtualiza::bombasNaTela() const
{
    const auto le = [](const QLineEdit* e) { return propostas::bombasDigitadas(e->text()).value_or(0); };
    Bombas b;
    b.total = le(eQtTo);
    b.ganho = le(eQtGa);
    b.aberto = le(eQtAb);
    b.cancelado = le(eQtCa);
    b.perdido = le(eQtPe);
    return b;
}

void TfAtualiza::cbNum_PropostaClick()
{
    // The key is copied out before Limpar_Campos resets `chave_`, and a list without a choice
    // changes nothing.
    const std::optional<propostas::Chave> c = propostaEscolhida(cbNum_Proposta);
    if (!c)
        return;
    Limpar_Campos();
    propostas::SituacaoProposta p;
    try {
        p = propostas::leSituacao(db::database(), propostas::autorDaSessao(), *c);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // Set only once the read has succeeded: after an error the fields stay cleared and `chave_`
    // empty, so btnGravarClick has no proposal to write.
    chave_ = c;
    lida_ = p.lida;
    Mostra_Valores(p);
}

void TfAtualiza::Mostra_Valores(const propostas::SituacaoProposta& p)
{
    eVersao_Proposta->setText(p.chave.versao);
    const std::optional<Status> s = propostas::statusDoCodigo(p.status);
    // The position is looked up in the untranslated items and used in the translated list, which
    // has the same order. A stored code that is no known status gives -1, so nothing is chosen.
    cbStatus->setCurrentIndex(s ? static_cast<int>(propostas::itensStatus().indexOf(propostas::itemStatus(*s))) : -1);
    ui::defineValor(Label11, ui::tr_(QStringLiteral("Valores em =>  ")) + p.moeda);
    eVlSobress->setText(propostas::textoValor(p.sobressalentes));
    eVlAltern->setText(propostas::textoValor(p.alternativas));
    mComent_Ant->setPlainText(p.comentarios);
    // With an unknown status there is no rule for sharing the figures, so they are shown as stored
    // and no reasons are listed.
    if (!s) {
        mostraValores(p.valores);
        mostraBombas(p.bombas);
        habilitaCampos(std::nullopt);
        return;
    }
    // The function of `propostas` adapts the stored figures to the status; the member with the
    // same name writes them into the edits.
    mostraValores(propostas::mostraValores(*s, p.valores));
    mostraBombas(propostas::mostraValores(*s, p.bombas));
    preencheMotivos(*s);
    habilitaCampos(s);
    // After preencheMotivos, which fills the list and chooses the initial reason; the stored one
    // would be lost in the other order.
    cbMotivo->setCurrentIndex(propostas::indiceMotivo(*s, p.motivo));
}

void TfAtualiza::cbStatusChange()
{
    if (const std::optional<Status> s = statusEscolhido())
        Altera_Valores(*s);
}

// Starts from the figures on screen, not from the stored ones, so a second change of status works
// on the result of the first. Only choosing the proposal again brings the stored figures back.
void TfAtualiza::Altera_Valores(Status s)
{
    preencheMotivos(s);
    mostraValores(propostas::alteraValores(s, valoresNaTela()));
    mostraBombas(propostas::alteraValores(s, bombasNaTela()));
    habilitaCampos(s);
    // For a lost or cancelled proposal the focus goes straight to the new comment.
    if (s == Status::Perdida || s == Status::Cancelada)
        mComent->setFocus();
}

void TfAtualiza::eVlToChange()
{
    const std::optional<Status> s = statusEscolhido();
    const std::optional<Decimal> t = propostas::valorDigitado(eVlTo->text());
    // Without a status, or while the text does not read as a value, the other figures keep what
    // they show.
    if (!s || !t)
        return;
    // The last argument tells whether the won edit holds any text, which valoresNaTela cannot
    // tell, as it reads an unreadable edit as a default value.
    const Valores v = propostas::mudaTotal(*s, valoresNaTela(), *t, !eVlGa->text().isEmpty());
    // In a partly won proposal the won value is the user's own entry and is not overwritten. The
    // total is not written back either, since setText would move the cursor while the user types.
    if (*s != Status::GanhaParcial)
        eVlGa->setText(propostas::textoValor(v.ganho));
    eVlAb->setText(propostas::textoValor(v.aberto));
    eVlCa->setText(propostas::textoValor(v.cancelado));
    eVlPe->setText(propostas::textoValor(v.perdido));
}

// The same steps as eVlToChange, for the pump counts; values and counts are shared out separately
// and do not change each other.
void TfAtualiza::eQtToChange()
{
    const std::optional<Status> s = statusEscolhido();
    const std::optional<std::int64_t> t = propostas::bombasDigitadas(eQtTo->text());
    if (!s || !t)
        return;
    const Bombas b = propostas::mudaTotal(*s, bombasNaTela(), *t, !eQtGa->text().isEmpty());
    if (*s != Status::GanhaParcial)
        eQtGa->setText(textoBombas(b.ganho));
    eQtAb->setText(textoBombas(b.aberto));
    eQtCa->setText(textoBombas(b.cancelado));
    eQtPe->setText(textoBombas(b.perdido));
}

void TfAtualiza::eVlGaChange()
{
    const std::optional<Status> s = statusEscolhido();
    const std::optional<Decimal> g = propostas::valorDigitado(eVlGa->text());
    // An empty optional compares unequal to any status, so this also covers the case of none
    // chosen, and `*s` below has a value.
    if (s != Status::GanhaParcial || !g)
        return;
    // Just the lost value is taken from the result; the total, open and cancelled edits keep their
    // text.
    eVlPe->setText(propostas::textoValor(propostas::mudaGanho(*s, valoresNaTela(), *g).perdido));
}

void TfAtualiza::eQtGaChange()
{
    const std::optional<Status> s = statusEscolhido();
    const std::optional<std::int64_t> g = propostas::bombasDigitadas(eQtGa->text());
    if (s != Status::GanhaParcial || !g)
        return;
    // The count of lost pumps follows the won ones as the lost value does in eVlGaChange.
    eQtPe->setText(textoBombas(propostas::mudaGanho(*s, bombasNaTela(), *g).perdido));
}

// Checks from the general to the particular and returns at the first refusal, leaving the screen
// as typed: an empty list, the typed figures, the figures worked out, the rules of confereSituacao
// and last a missing choice. Only then does it write.
void TfAtualiza::btnGravarClick()
{
    // An empty list has no proposal to save: it says why before any field is checked.
    if (!chave_ && cbNum_Proposta->count() == 0) {
        ui::informa(this, ui::faltaProposta(cbNum_Proposta, Mensagem("Escolha uma proposta da lista."),
                                            motivoSemNumeros()));
        (cbDiv_Vendas->currentText().trimmed().isEmpty() ? static_cast<QWidget*>(cbDiv_Vendas) : cbNum_Proposta)
            ->setFocus();
        return;
    }
    propostas::NovaSituacao n;
    if (chave_)
        n.chave = *chave_;
    n.lida = lida_;
    n.status = cbStatus->currentIndex() >= 0 ? cbStatus->currentText() : QString();
    n.motivo = cbMotivo->currentIndex() >= 0 ? cbMotivo->currentText() : QString();
    // Every figure must read as a number: a typed one is refused by name, an emptied or damaged one
    // stops the save.
    for (QLineEdit* e : {eVlTo, eVlGa, eQtTo, eQtGa})
        if (!ui::leNumero(e))
            return;
    // Covers the edits the user cannot type into as well, because their text goes into the save
    // too.
    for (QLineEdit* e : {eVlTo, eVlGa, eVlAb, eVlCa, eVlPe, eVlSobress, eVlAltern})
        if (!propostas::valorDigitado(e->text())) {
            ui::informa(this, Mensagem("\"%1\" não é um valor válido: nada foi gravado.").arg(e->text()));
            e->setFocus();
            return;
        }
    for (QLineEdit* e : {eQtTo, eQtGa, eQtAb, eQtCa, eQtPe})
        if (!propostas::bombasDigitadas(e->text())) {
            ui::informa(this, Mensagem("\"%1\" não é uma quantidade válida de bombas: nada foi gravado.").arg(e->text()));
            e->setFocus();
            return;
        }
    // Read only after the checks above: from here on text that does not read would silently become
    // a default figure.
    n.valores = valoresNaTela();
    n.bombas = bombasNaTela();
    n.sobressalentes = propostas::valorDigitado(eVlSobress->text()).value_or(Decimal());
    n.alternativas = propostas::valorDigitado(eVlAltern->text()).value_or(Decimal());
    n.comentariosAnteriores = mComent_Ant->toPlainText();
    n.comentarioNovo = mComent->toPlainText();
    // `n` may still have no proposal key here; that is refused just below, after the status,
    // reason and figures have been checked.
    if (const std::optional<propostas::RecusaSituacao> r = propostas::confereSituacao(n)) {
        ui::informa(this, propostas::mensagemRecusa(*r));
        if (*r == propostas::RecusaSituacao::SemMotivo)
            cbMotivo->setFocus();
        return;
    }
    if (!chave_) {
        ui::informa(this, Mensagem("Escolha uma proposta da lista."));
        cbNum_Proposta->setFocus();
        return;
    }
    try {
        propostas::gravaSituacao(db::database(), propostas::autorDaSessao(), n);
    } catch (const db::DbError& e) {
        // After a failed write the key, the figures and the new comment stay on the form, so the
        // user can try again without typing them anew.
        ui::erro(this, e);
        return;
    }
    // The proposal is chosen again before it can be changed again.
    carregaNumeros();
    // The list was read again first, because the new status may take the proposal out of "Em
    // aberto".
    Limpar_Campos();
    cbNum_Proposta->setFocus();
}

void TfAtualiza::btnCancelarClick()
{
    // Nothing chosen any more: the list shows no proposal, as the cleared fields do.
    cbNum_Proposta->setCurrentIndex(-1);
    // The numbers stay listed and nothing is written; the proposal's key and the typed figures are
    // dropped.
    Limpar_Campos();
    cbNum_Proposta->setFocus();
}

void abreAtualiza(QWidget* principal)
{
    auto* f = new TfAtualiza(principal);
    ui::abreFormTrabalho(principal, f);
    // Comes after abreFormTrabalho, so the maximised state is the last one asked for and replaces
    // the size set in the constructor.
    f->showMaximized();
}

} // namespace vortiga::vendas
