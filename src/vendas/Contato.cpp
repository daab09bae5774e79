// The contact register.
#include "vendas/Contato.h"

#include "cadastros/Clientes.h"
#include "cadastros/Transferencia.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/FilaEntrada.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::vendas {

namespace {

// Replaces the items and leaves nothing chosen, unlike a refill that keeps the choice. Passing an
// empty list empties the box.
void preenche(QComboBox* c, const QStringList& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    // Needed because adding items to an empty combo box makes the first one current. In an
    // editable box the text is emptied as well, so nothing typed for the previous items remains.
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

QComboBox* comboEditavel(QWidget* pai, const char* nome, int largura)
{
    QComboBox* c = ui::novoCombo(pai, nome, true);
    // An editable combo box completes what is typed from its items by default, which could turn a
    // new name into an existing one. Without the completer, currentText() is exactly what the user
    // typed.
    c->setCompleter(nullptr);
    c->lineEdit()->setMaxLength(largura);
    return c;
}

} // namespace

TfContato::TfContato(QWidget* /*principal*/) : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fContato"));
    setWindowTitle(QStringLiteral("Cadastro de Contatos"));
    // Closing deletes the object, so it must be created with new, as abreContato does.
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

// Builds the contact fields, the buttons and the transfer panel, which starts hidden, and then
// connects them. The lists are filled later, by FormShow.
void TfContato::montaTela()
{
    cbNome_Fantasia = ui::novoCombo(this, "cbNome_Fantasia", false);
    cbNome_Fantasia->setMinimumWidth(220);
    cbContato = comboEditavel(this, "cbContato", 30);
    cbContato->setMinimumWidth(260);
    cbDepto = comboEditavel(this, "cbDepto", 20);
    eCargo = ui::novoEdit(this, QStringLiteral("eCargo"));
    eCargo->setMaxLength(30);
    eFone = ui::novoEdit(this, QStringLiteral("eFone"));
    eFone->setMaxLength(18);
    eFax = ui::novoEdit(this, QStringLiteral("eFax"));
    eFax->setMaxLength(18);
    eEmail = ui::novoEdit(this, QStringLiteral("eEmail"));
    eEmail->setMaxLength(40);
    cbCoordenador1 = ui::novoCombo(this, "cbCoordenador1", false);

    auto* g = new QGridLayout;
    // Caption on row linha, field on the row below, so callers advance by two: poe(2, 1, ...) puts
    // the caption of Cargo on row 2 and its field on row 3, both in column 1.
    auto poe = [&](int linha, int col, const char* legenda, const char* nome, QWidget* w, int span = 1) {
        g->addWidget(ui::novoRotulo(this, QString::fromUtf8(legenda), QLatin1String(nome), w), linha, col);
        g->addWidget(w, linha + 1, col, 1, span);
    };
    poe(0, 0, "Cliente", "lblNome_Fantasia", cbNome_Fantasia);
    poe(0, 1, "Contato", "lblContato", cbContato);
    poe(2, 0, "Departamento", "lblDepto", cbDepto);
    poe(2, 1, "Cargo", "lblCargo", eCargo);
    poe(4, 0, "Telefone", "lblFone", eFone);
    poe(4, 1, "Fax", "lblFax", eFax);
    poe(6, 0, "e-mail", "lblEmail", eEmail);
    poe(6, 1, "Coordenador", "lblCoordenador1", cbCoordenador1);

    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir Contato"), QStringLiteral("btnExcluir"));
    // Off until cbDeptoChange has read a stored row, as there is nothing to delete before that.
    btnExcluir->setEnabled(false);
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnCancelar);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);

    pExclusao = new QGroupBox(QStringLiteral("Exclusão de Contato"), this);
    pExclusao->setObjectName(QStringLiteral("pExclusao"));
    cbNewContato = ui::novoCombo(this, "cbNewContato", false);
    cbNewContato->setMinimumWidth(300);
    btnProcessar = ui::novoBotao(this, QStringLiteral("Processar"), QStringLiteral("btnProcessar"));
    btnProcessar->setEnabled(false);
    btnCancelarExclusao = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelarExclusao"));
    auto* p = new QGridLayout(pExclusao);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("As propostas existentes em nome do Contato Anterior"),
                                QStringLiteral("lblExclusao1")),
                 0, 0, 1, 2);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("serão transferidas para o Contato abaixo:"),
                                QStringLiteral("lblExclusao2")),
                 1, 0, 1, 2);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("Contato"), QStringLiteral("lblNewContato"), cbNewContato), 2, 0);
    p->addWidget(cbNewContato, 3, 0);
    auto* bp = new QVBoxLayout;
    bp->addWidget(btnProcessar);
    bp->addWidget(btnCancelarExclusao);
    // The two buttons span rows 2 and 3, beside the caption and the list of the destination
    // contact.
    p->addLayout(bp, 2, 1, 2, 1);
    p->setColumnStretch(0, 1);
    pExclusao->hide();

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g);
    coluna->addLayout(botoes);
    coluna->addWidget(pExclusao);
    coluna->addStretch(1);

    // The lookups form a chain: the client fills the contacts, the contact fills the departments,
    // and the department loads the row. activated and textEdited come only from the user, so
    // clearing or refilling the boxes from code does not start a lookup.
    connect(cbNome_Fantasia, qOverload<int>(&QComboBox::activated), this, [this] { cbNome_FantasiaChange(); });
    connect(cbContato, qOverload<int>(&QComboBox::activated), this, [this] { cbContatoChange(); });
    // The contact's departments, and the contact's row, looked up as they are typed.
    connect(cbContato->lineEdit(), &QLineEdit::textEdited, this,
            ui::consultaAoDigitar(cbContato, this, [this] { return cbContato->currentText(); }, [this] { cbContatoChange(); }));
    connect(cbDepto, qOverload<int>(&QComboBox::activated), this, [this] { cbDeptoChange(); });
    // The text handed over joins contact and department, because the row depends on both:
    // "Compras" under two different contacts gives two different texts.
    connect(cbDepto->lineEdit(), &QLineEdit::textEdited, this,
            ui::consultaAoDigitar(cbDepto, this, [this] { return cbContato->currentText() + QLatin1Char('\n') + cbDepto->currentText(); },
                                  [this] { cbDeptoChange(); }));
    connect(btnGravar, &QPushButton::clicked, this, &TfContato::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfContato::btnExcluirClick);
    // Here Cancel empties the form and keeps it open, ready for another contact; only Exit closes
    // it.
    connect(btnCancelar, &QPushButton::clicked, this, &TfContato::LimparTudo);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(cbNewContato, qOverload<int>(&QComboBox::activated), this, [this] { cbNewContatoChange(); });
    connect(btnProcessar, &QPushButton::clicked, this, &TfContato::btnProcessarClick);
    connect(btnCancelarExclusao, &QPushButton::clicked, this, &TfContato::btnCancelarExclusaoClick);
}

void TfContato::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again when the window is restored, and loading a second time would wipe the
    // client and coordinator already chosen.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfContato::FormShow()
{
    ui::Traduz_Form(this);
    // Typing stops at the width of each field's column.
    ui::limitaPelasColunas(db::database(), QStringLiteral("CONTATO"),
                           {{cbContato, "CONTATO"}, {cbDepto, "DEPTO"}, {eCargo, "CARGO"},
                            {eFone, "FONE"},        {eFax, "FAX"},       {eEmail, "EMAIL"}});
    // Each query ends before its box is touched. If the client names cannot be read, the
    // coordinators are not tried either, and both boxes stay empty.
    try {
        preenche(cbNome_Fantasia, cadastros::nomesClientes(db::database()));
        preenche(cbCoordenador1, cadastros::coordenadoresContato(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfContato::LimparCampos()
{
    for (QLineEdit* e : {eCargo, eFone, eFax, eEmail})
        ui::mostraTextoInteiro(e, QString()); // the column's width again for new typing
}

// Returns the form to its opening state. Used by Cancel and after a successful save or delete.
void TfContato::LimparTudo()
{
    for (QComboBox* c : {cbNome_Fantasia, cbContato, cbDepto, cbCoordenador1}) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    // Contacts and departments belong to the client that was chosen, so their items go too.
    // Clients and coordinators do not depend on a choice and keep their items, only losing the
    // selection.
    preenche(cbContato, {});
    preenche(cbDepto, {});
    LimparCampos();
    // Marks that no stored row is on screen, which makes btnExcluirClick and btnProcessarClick
    // return at once.
    existe_ = false;
    btnExcluir->setEnabled(false);
}

// Lists the contacts of the chosen client. After a failed read the list is empty, so contacts of
// the previous client are not offered under the new one.
void TfContato::CargaContato()
{
    QStringList nomes;
    try {
        for (const cadastros::Contato& c : cadastros::contatosDoCliente(db::database(), cbNome_Fantasia->currentText()))
            nomes << c.contato; // one item per row: a person of two departments is listed twice
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    preenche(cbContato, nomes);
    ui::admiteItensInteiros(cbContato);
    // No contact is chosen yet, so the departments of the former one must go.
    preenche(cbDepto, {});
}

// Lists the departments under which the contact now in the box is stored. The name must match
// exactly, so a half-typed or new name gives an empty list. A row without a department adds a
// blank item.
void TfContato::CargaDepto()
{
    QStringList deptos;
    try {
        for (const cadastros::Contato& c : cadastros::contatosDoCliente(db::database(), cbNome_Fantasia->currentText()))
            if (c.contato == cbContato->currentText())
                deptos << c.depto;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // The refill also clears the department text, so after a change of contact the department has
    // to be given again.
    preenche(cbDepto, deptos);
    ui::admiteItensInteiros(cbDepto);
}

// A new client invalidates everything below it: the fields, the right to delete and an open
// transfer panel are withdrawn before the contacts are read.
void TfContato::cbNome_FantasiaChange()
{
    LimparCampos();
    existe_ = false;
    btnExcluir->setEnabled(false);
    pExclusao->hide();
    CargaContato();
}

// Only the departments are loaded here. The fields stay blank until cbDeptoChange reads a row,
// since the same contact may have one row per department.
void TfContato::cbContatoChange()
{
    LimparCampos();
    existe_ = false;
    btnExcluir->setEnabled(false);
    pExclusao->hide();
    CargaDepto();
}

// Loads the row for client, contact and department. The form is reset first, so each early return
// below leaves blank fields and no row to delete, which is also the state for entering a new
// contact.
void TfContato::cbDeptoChange()
{
    btnExcluir->setEnabled(false);
    pExclusao->hide();
    LimparCampos();
    existe_ = false;
    const QString cliente = cbNome_Fantasia->currentText();
    const QString contato = cbContato->currentText();
    const QString depto = cbDepto->currentText();
    // The department is not required: a contact may be stored with an empty one.
    if (cliente.isEmpty() || contato.isEmpty())
        return;
    std::optional<cadastros::Contato> c;
    try {
        cadastros::ContatoLido l = cadastros::leContatoLido(db::database(), cliente, contato, depto);
        c = std::move(l.contato);
        lido_ = std::move(l.lido);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (!c)
        return;
    existe_ = true;
    // The key is kept as it was read. The delete uses these copies and not the boxes, so it works
    // on the row that was loaded.
    cliente_ = cliente;
    contato_ = contato;
    depto_ = depto;
    // Stored texts are shown whole, whatever the column's width.
    ui::mostraTextoInteiro(eCargo, c->cargo);
    ui::mostraTextoInteiro(eFone, c->fone);
    ui::mostraTextoInteiro(eFax, c->fax);
    ui::mostraTextoInteiro(eEmail, c->email);
    {
        const QSignalBlocker b(cbCoordenador1);
        cbCoordenador1->setCurrentIndex(
            cbCoordenador1->findText(c->coordenador1, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    btnExcluir->setEnabled(true);
}

// Saves under the key now in the boxes. Both kinds of failure return early, so what was typed
// stays on screen to be corrected; the form is cleared only after success.
void TfContato::btnGravarClick()
{
    cadastros::EdicaoContato e;
    e.nomeFantasia = cbNome_Fantasia->currentText();
    e.contato = cbContato->currentText();
    e.depto = cbDepto->currentText();
    e.cargo = eCargo->text();
    e.fone = eFone->text();
    e.fax = eFax->text();
    e.email = eEmail->text();
    e.coordenador = cbCoordenador1->currentText();
    try {
        // What the form read of this row, compared by the save; a row it did not read is a new one
        // to it.
        cadastros::salvaContato(db::database(), e,
                                db::lidoOuNovo(lido_, cadastros::contatoNaoLido(e.nomeFantasia, e.contato, e.depto)));
    } catch (const cadastros::CadastroRecusado& r) {
        ui::avisa(this, r.aviso());
        // Ties each column name to its widget, so a refusal that names "FONE" puts the focus on
        // eFone. A column that is not listed leaves the focus where it is. A new field that can be
        // refused needs an entry here.
        const std::pair<const char*, QWidget*> campos[] = {
            {"NOME_FANTASIA", cbNome_Fantasia}, {"CONTATO", cbContato}, {"DEPTO", cbDepto},
            {"CARGO", eCargo},                  {"FONE", eFone},        {"FAX", eFax},
            {"EMAIL", eEmail},                  {"COORDENADOR1", cbCoordenador1}};
        for (const auto& [coluna, w] : campos)
            if (r.coluna == QLatin1String(coluna))
                w->setFocus();
        return;
    } catch (const db::DbError& r) {
        ui::erro(this, r);
        return;
    }
    // The contact list is emptied with the rest; choosing the client again reads it with the saved
    // row in it.
    LimparTudo();
}

// Deletes nothing yet. After the confirmation it lists the contacts that can receive the proposals
// and opens the panel; btnProcessarClick does the work.
void TfContato::btnExcluirClick()
{
    if (!existe_)
        return;
    if (!ui::confirma(this, Mensagem("Confirma Exclusão ?"), QStringLiteral("Atenção")))
        return;
    const QSignalBlocker b(cbNewContato);
    cbNewContato->clear();
    try {
        // Each item carries contact and department separately, so the visible text never has to be
        // taken apart. Contact "X" of "Compras" reads "X (Compras)" and carries both; without a
        // department only "X" is shown.
        for (const cadastros::Contato& c : cadastros::contatosDestino(db::database(), cliente_, contato_))
            cbNewContato->addItem(c.depto.isEmpty() ? c.contato
                                                    : QStringLiteral("%1 (%2)").arg(c.contato, c.depto),
                                  QStringList{c.contato, c.depto});
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    cbNewContato->setCurrentIndex(-1);
    // Set by hand because choosing index -1 from code does not reach cbNewContatoChange, and a
    // button left enabled by an earlier choice would stay so.
    btnProcessar->setEnabled(false);
    pExclusao->show();
}

void TfContato::cbNewContatoChange()
{
    btnProcessar->setEnabled(cbNewContato->currentIndex() >= 0);
}

void TfContato::btnProcessarClick()
{
    // Both are needed: a loaded row to delete and a contact to receive its proposals.
    if (!existe_ || cbNewContato->currentIndex() < 0)
        return;
    // The pair stored with the item when the list was built. The destination always has the same
    // client as the deleted contact.
    const QStringList destino = cbNewContato->currentData().toStringList();
    try {
        // The row as the form read it, compared by the delete: another workstation's change
        // meanwhile refuses it with one sentence, and nothing is changed.
        cadastros::excluiContatoTransferindo(db::database(), {cliente_, contato_, depto_},
                                             {cliente_, destino.value(0), destino.value(1)},
                                             db::lidoOuNovo(lido_, cadastros::contatoNaoLido(cliente_, contato_, depto_)));
    } catch (const db::DbError& e) {
        // The panel and the chosen destination stay as they are, so the user can try again or
        // cancel.
        ui::erro(this, e);
        return;
    }
    {
        const QSignalBlocker b(cbNewContato);
        cbNewContato->clear();
    }
    btnProcessar->setEnabled(false);
    pExclusao->hide();
    // The deleted row must not remain on screen as a stored one, so the whole form is cleared.
    LimparTudo();
}

// Leaves the loaded contact on screen. The delete button is enabled again when cbDeptoChange next
// finds a row.
void TfContato::btnCancelarExclusaoClick()
{
    pExclusao->hide();
    btnExcluir->setEnabled(false);
}

// Nothing here keeps the pointer, as the form deletes itself when closed.
void abreContato(QWidget* principal)
{
    auto* f = new TfContato(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
