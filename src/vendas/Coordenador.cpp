// The staff register.
#include "vendas/Coordenador.h"

#include "cadastros/Clientes.h"
#include "cadastros/Equipe.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

using cadastros::TipoPessoa;

// Button position to person kind, in the order of the captions montaTela gives rgTipo: 0 is
// Gerente, 1 Coordenador, 2 Orcamentista. indiceTipo reads it one way and btnGravarClick the
// other, so a new order here needs the same order in the captions, or a save stores another kind
// than the one marked.
constexpr TipoPessoa kTipos[] = {TipoPessoa::Gerente, TipoPessoa::Coordenador, TipoPessoa::Orcamentista};

// The way back from a stored kind to its button: Orcamentista is met at i = 2 and gives 2. An
// empty optional equals no entry of kTipos and falls through to -1, the same value LimparCampos
// uses for no button marked.
int indiceTipo(std::optional<TipoPessoa> t)
{
    for (int i = 0; i < 3; ++i)
        if (t == kTipos[i])
            return i;
    // Both loops over positions, here and in btnGravarClick, count to 3, the length of kTipos; a
    // fourth kind has to raise both limits.
    return -1;
}

// Every key typed into the line turned into upper case.
void maiusculas(QLineEdit* e)
{
    // textEdited comes from the user's typing and not from setText, so the setText below does not
    // call this lambda again. The line is also the context object, which ends the connection
    // together with it.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& texto) {
        const QString m = texto.toUpper();
        if (m != texto) {
            // setText sends the cursor to the end, so the position is kept and put back. With "b"
            // typed between A and C the text is "AbC" and the cursor at 2; after "ABC" is set the
            // cursor returns from 3 to 2 and typing goes on in the middle.
            const int pos = e->cursorPosition();
            e->setText(m);
            e->setCursorPosition(pos);
        }
    });
}

} // namespace

// The form has no Qt parent; the main window is held only as a plain pointer for the destructor,
// so it must outlive the form or be null.
TfCoordenador::TfCoordenador(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fCoordenador"));
    setWindowTitle(QStringLiteral("Cadastro de Coordenadores"));
    // Closing deletes the object, and that deletion is what gives the main window back. The form
    // must therefore be created with new, as abreCoordenador does.
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
    ui::dimensionaJanela(this, QSize(560, 400));
}

TfCoordenador::~TfCoordenador()
{
    // Enabled first, then brought forward, because a disabled window takes no input. A form opened
    // without a main window has nothing to restore.
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

// The fields are created before the grid because each caption is tied to its field, and the
// signals are connected last, once every widget they name exists.
void TfCoordenador::montaTela()
{
    cbCod_Coordenador = ui::novoCombo(this, "cbCod_Coordenador", false);
    cbCod_Coordenador->setMinimumWidth(220);
    btnNovo = ui::novoBotao(this, QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    cbCod_Div_Vendas = ui::novoCombo(this, "cbCod_Div_Vendas", true);
    // lineEdit() is null on a combo that is not editable, so this line and the next depend on the
    // `true` passed to novoCombo above.
    cbCod_Div_Vendas->lineEdit()->setMaxLength(3);
    maiusculas(cbCod_Div_Vendas->lineEdit());
    cbCod_Div_Vendas->setMaximumWidth(110);
    rgTipo = ui::novoGrupo(this, "rgTipo", QStringLiteral("Tipo"),
                           {QStringLiteral("Gerente"), QStringLiteral("Coordenador"), QStringLiteral("Orçamentista")}, 1);
    eNome = ui::novoEdit(this, QStringLiteral("eNome"));
    eNome->setMaxLength(20);
    eSobrenome = ui::novoEdit(this, QStringLiteral("eSobrenome"));
    eSobrenome->setMaxLength(20);
    eCargo = ui::novoEdit(this, QStringLiteral("eCargo"));
    eCargo->setMaxLength(30);
    eFone = ui::novoEdit(this, QStringLiteral("eFone"));
    eFone->setMaxLength(18);
    eEmail = ui::novoEdit(this, QStringLiteral("eEmail"));
    eEmail->setMaxLength(40);

    auto* g = new QGridLayout;
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Código"), QStringLiteral("Label1"), cbCod_Coordenador), 0, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Divisão de Vendas"), QStringLiteral("Label2"), cbCod_Div_Vendas),
                 0, 2);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(cbCod_Coordenador, 1);
    codigo->addWidget(btnNovo);
    g->addLayout(codigo, 1, 0, 1, 2);
    g->addWidget(cbCod_Div_Vendas, 1, 2);
    // The group spans rows 2 to 5 of the third column, beside the captions and fields from Nome to
    // Fone; a row added among those needs a longer span.
    g->addWidget(rgTipo, 2, 2, 4, 1, Qt::AlignTop);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Nome"), QStringLiteral("Label3"), eNome), 2, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Sobrenome"), QStringLiteral("Label4"), eSobrenome), 2, 1);
    g->addWidget(eNome, 3, 0);
    g->addWidget(eSobrenome, 3, 1);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Cargo"), QStringLiteral("Label5"), eCargo), 4, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Fone"), QStringLiteral("Label6"), eFone), 4, 1);
    g->addWidget(eCargo, 5, 0);
    g->addWidget(eFone, 5, 1);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("e-mail"), QStringLiteral("Label7"), eEmail), 6, 0);
    g->addWidget(eEmail, 7, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnGravar, btnExcluir, btnCancelar, btnSair})
        botoes->addWidget(b);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g);
    coluna->addStretch(1);
    coluna->addLayout(botoes);

    // Each call places its second widget right after its first, so the pairs form a chain: the
    // second of one is the first of the next. A field put in between needs both neighbouring pairs
    // changed.
    setTabOrder(cbCod_Coordenador, btnNovo);
    setTabOrder(btnNovo, cbCod_Div_Vendas);
    setTabOrder(cbCod_Div_Vendas, rgTipo);
    setTabOrder(rgTipo, eNome);
    setTabOrder(eNome, eSobrenome);
    setTabOrder(eSobrenome, eCargo);
    setTabOrder(eCargo, eFone);
    setTabOrder(eFone, eEmail);
    setTabOrder(eEmail, btnGravar);

    // The form watches the list's events from outside; eventFilter uses this to refill it on
    // entry.
    cbCod_Coordenador->installEventFilter(this);
    // activated is sent only for a user's choice, and also when the same item is chosen again.
    // Filling the list from code thus starts no search, while choosing the same person again reads
    // the row afresh.
    connect(cbCod_Coordenador, qOverload<int>(&QComboBox::activated), this, [this] { cbCod_CoordenadorClick(); });
    connect(btnNovo, &QPushButton::clicked, this, &TfCoordenador::btnNovoClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfCoordenador::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfCoordenador::btnExcluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfCoordenador::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TfCoordenador::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window gets further show events, for example when shown again after being hidden. The flag
    // keeps the first filling from running twice and wiping what is on the form.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

bool TfCoordenador::eventFilter(QObject* objeto, QEvent* e)
{
    // Entering the list, not the window's return to the front.
    if (objeto == cbCod_Coordenador && e->type() == QEvent::FocusIn) {
        // A popup that closes, such as the combo's own list, hands focus back with
        // PopupFocusReason; refilling then would replace the items around the choice just made.
        // Tab and mouse entry do refill. The event goes on to the combo in either case.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            cbCod_CoordenadorEnter();
    }
    return QWidget::eventFilter(objeto, e);
}

void TfCoordenador::FormShow()
{
    ui::Traduz_Form(this);
    // Typing stops at the width of each field's column.
    ui::limitaPelasColunas(db::database(), QStringLiteral("COORDENADOR"),
                           {{cbCod_Div_Vendas, "COD_DIV_VENDAS"}, {eNome, "NOME"}, {eSobrenome, "SOBRENOME"},
                            {eCargo, "CARGO"},                     {eFone, "FONE"}, {eEmail, "EMAIL"}});
    Carga_Div_Vendas();
    // Fills the staff list at once, without waiting for the list to receive focus.
    cbCod_CoordenadorEnter();
}

// A failed read does not stop the method: the list is emptied, but the division already typed is
// kept.
void TfCoordenador::Carga_Div_Vendas()
{
    QStringList divisoes;
    try {
        divisoes = cadastros::divisoesComEquipe(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    const QSignalBlocker b(cbCod_Div_Vendas);
    // The text is taken before clear(), which wipes it. Adding items to an empty combo selects the
    // first, so the index goes back to -1 before the typed text is restored; otherwise the first
    // division would look chosen.
    const QString digitado = cbCod_Div_Vendas->currentText();
    cbCod_Div_Vendas->clear();
    cbCod_Div_Vendas->addItems(divisoes);
    ui::admiteItensInteiros(cbCod_Div_Vendas);
    cbCod_Div_Vendas->setCurrentIndex(-1);
    cbCod_Div_Vendas->setEditText(digitado);
}

void TfCoordenador::cbCod_CoordenadorEnter()
{
    std::vector<cadastros::Pessoa> pessoas;
    try {
        // Read before the list is touched: on an error the old items and the choice stay.
        pessoas = cadastros::equipe(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    const QSignalBlocker b(cbCod_Coordenador);
    cbCod_Coordenador->clear();
    for (const cadastros::Pessoa& p : pessoas)
        cbCod_Coordenador->addItem(p.codigo + QLatin1Char(' ') + p.nome, p.codigo);
    // Rebuilding loses the selection, so it is found again by the code kept as item data, not by
    // the visible text. A code no longer in the staff gives -1, as does a new person, whose code
    // is empty.
    cbCod_Coordenador->setCurrentIndex(codigo_.isEmpty() ? -1 : cbCod_Coordenador->findData(codigo_));
}

void TfCoordenador::cbCod_CoordenadorClick()
{
    codigo_ = cbCod_Coordenador->currentData().toString();
    Pesquisa();
}

void TfCoordenador::Pesquisa()
{
    // Dropped before the read, so that a failed or fruitless search cannot leave the previous
    // person's row in place; btnExcluirClick then does nothing.
    existe_ = false;
    lido_.reset();
    std::optional<cadastros::Pessoa> p;
    try {
        if (!codigo_.isEmpty()) {
            // The person shown and the row kept for later comparison come from one read, so a save
            // or delete is checked against exactly what was on screen.
            cadastros::PessoaLida l = cadastros::lePessoaLida(db::database(), codigo_);
            p = std::move(l.pessoa);
            lido_ = std::move(l.lido);
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (!p) {
        LimparCampos();
        return;
    }
    existe_ = true;
    // Stored texts are shown whole, whatever the column's width.
    ui::mostraTextoInteiro(eNome, p->nome);
    ui::mostraTextoInteiro(eSobrenome, p->sobrenome);
    ui::mostraTextoInteiro(eCargo, p->cargo);
    ui::mostraTextoInteiro(eFone, p->fone);
    ui::mostraTextoInteiro(eEmail, p->email);
    rgTipo->setItemIndex(indiceTipo(p->tipo));
    {
        const QSignalBlocker b(cbCod_Div_Vendas);
        // A division missing from the list gives -1, which empties the edit line. Its text is
        // therefore set last, and is shown whether or not the list offers it.
        const int i = cbCod_Div_Vendas->findText(p->divisao, Qt::MatchExactly | Qt::MatchCaseSensitive);
        cbCod_Div_Vendas->setCurrentIndex(i);
        ui::admiteTextoInteiro(cbCod_Div_Vendas, p->divisao);
        cbCod_Div_Vendas->setEditText(p->divisao);
    }
    // An existing person's kind and division stay as they are.
    rgTipo->setEnabled(false);
    cbCod_Div_Vendas->setEnabled(false);
}

void TfCoordenador::btnNovoClick()
{
    rgTipo->setEnabled(true);
    // Both are enabled again in case an existing person was on screen, and before setFocus below,
    // since a disabled widget does not take focus.
    cbCod_Div_Vendas->setEnabled(true);
    cbCod_Coordenador->setEnabled(false);
    {
        const QSignalBlocker b(cbCod_Coordenador);
        cbCod_Coordenador->setCurrentIndex(-1);
    }
    // An empty code with existe_ false marks a new person: btnGravarClick then inserts instead of
    // updating, and btnExcluirClick returns at once.
    codigo_.clear();
    lido_.reset();
    LimparCampos();
    cbCod_Div_Vendas->setFocus();
    existe_ = false;
}

void TfCoordenador::btnCancelarClick()
{
    LimparCampos();
    cbCod_Coordenador->setEnabled(true);
    cbCod_Div_Vendas->setEnabled(true);
    rgTipo->setEnabled(true);
}

// Empties the five texts and the kind only. Division, chosen code and the stored state are left to
// the callers.
void TfCoordenador::LimparCampos()
{
    for (QLineEdit* e : {eNome, eSobrenome, eCargo, eFone, eEmail})
        ui::mostraTextoInteiro(e, QString()); // the column's width again for new typing
    rgTipo->setItemIndex(-1);
}

// Shared end of a successful save and a successful delete: the form forgets the person and unlocks
// whatever Pesquisa or btnNovoClick had locked.
void TfCoordenador::fimDaGravacao()
{
    LimparCampos();
    {
        const QSignalBlocker b(cbCod_Coordenador);
        cbCod_Coordenador->setCurrentIndex(-1);
    }
    codigo_.clear();
    lido_.reset();
    existe_ = false;
    cbCod_Coordenador->setEnabled(true);
    cbCod_Div_Vendas->setEnabled(true);
    rgTipo->setEnabled(true);
}

void TfCoordenador::btnGravarClick()
{
    cadastros::Pessoa p;
    p.codigo = codigo_;
    p.divisao = cbCod_Div_Vendas->currentText();
    const int tipo = rgTipo->itemIndex();
    // With no button marked the index is -1 and p.tipo stays as constructed, never an index
    // outside kTipos.
    if (tipo >= 0 && tipo < 3)
        p.tipo = kTipos[tipo];
    p.nome = eNome->text();
    p.sobrenome = eSobrenome->text();
    p.cargo = eCargo->text();
    p.fone = eFone->text();
    p.email = eEmail->text();

    cadastros::ResultadoPessoa r;
    try {
        // The person's row as the form read it, compared by the save: another workstation's change
        // meanwhile refuses it with one sentence, and what was typed stays on the form.
        r = existe_ ? cadastros::alteraPessoa(db::database(), p, lido_ ? *lido_ : cadastros::pessoaNaoLida(codigo_))
                    : cadastros::inserePessoa(db::database(), p);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    using S = cadastros::ResultadoPessoa::Situacao;
    // On a refusal the form keeps its contents, and the cursor goes to the field that was found
    // empty. r.campo is read only for CampoVazio, the one case that has to carry it.
    if (r.situacao != S::Gravada) {
        ui::avisa(this, r.mensagem());
        if (r.situacao == S::CampoVazio) {
            switch (*r.campo) {
            case cadastros::CampoPessoa::Divisao:
                cbCod_Div_Vendas->setFocus();
                break;
            case cadastros::CampoPessoa::Tipo:
                rgTipo->botao(0)->setFocus();
                break;
            case cadastros::CampoPessoa::Nome:
                eNome->setFocus();
                break;
            }
        } else if (r.situacao == S::CodigoRecusado) {
            // "Novo" locked the code list; a refused code unlocks it so that one can be chosen.
            cbCod_Coordenador->setEnabled(true);
        }
        return;
    }
    // Taken before fimDaGravacao resets existe_. Only a new person can bring in a new division,
    // since Pesquisa locks it for an existing one, so only then is the division list read again.
    const bool novo = !existe_;
    fimDaGravacao();
    if (novo)
        Carga_Div_Vendas();
}

void TfCoordenador::btnExcluirClick()
{
    if (codigo_.isEmpty() || !existe_)
        return;
    // A person that proposals name is not deleted: told before the question.
    try {
        // Throws CadastroRecusado when the deletion is not allowed, which skips the question and
        // goes to the first catch below.
        cadastros::exigePessoaSemPropostas(db::database(), codigo_);
        if (!ui::confirma(this, Mensagem("Confirma Exclusão ?"), QStringLiteral("Atenção")))
            return;
        // The person's row as the form read it, compared by the delete: another workstation's change
        // meanwhile refuses it with one sentence, and nothing is deleted.
        cadastros::excluiPessoa(db::database(), codigo_, lido_ ? *lido_ : cadastros::pessoaNaoLida(codigo_));
    } catch (const cadastros::CadastroRecusado& e) {
        ui::avisa(this, e.aviso());
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    fimDaGravacao();
}

void abreCoordenador(QWidget* principal)
{
    // No owner is kept: the form deletes itself on closing.
    auto* f = new TfCoordenador(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
