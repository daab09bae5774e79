// The client register.
#include "vendas/CadClientes.h"

#include "cadastros/Clientes.h"
#include "cadastros/Transferencia.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/FilaEntrada.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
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

// Builds an edit with a fixed typing limit. These limits hold from construction on; FormShow later
// hands the same edits to ui::limitaPelasColunas with the names of their columns.
QLineEdit* campo(QWidget* pai, const char* nome, int largura)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setMaxLength(largura);
    return e;
}

// Replaces a combo's items and leaves nothing selected, with the combo's signals held back so that
// refilling a list does not look like a choice by the user.
void preenche(QComboBox* c, const QStringList& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    // Qt selects the first item when items are added to an empty combo, so the selection has to be
    // taken away after addItems; otherwise a list would open with a value nobody chose.
    c->setCurrentIndex(-1);
}

} // namespace

// A top-level window with no Qt parent; the main window passed in is ignored here. Since no parent
// will delete it, WA_DeleteOnClose makes closing the window free the object, so it must live on
// the heap and pointers to it are dead after the close.
TfCad_Clientes::TfCad_Clientes(QWidget* /*principal*/) : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fCad_Clientes"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

// Builds the widgets, lays them out and connects the signals. It reads nothing from the database:
// the lists are filled in FormShow, when the window is first shown.
void TfCad_Clientes::montaTela()
{
    cbNome_Fantasia = ui::novoCombo(this, "cbNome_Fantasia", true);
    cbNome_Fantasia->setCompleter(nullptr); // every key looks the client up; nothing is completed
    cbNome_Fantasia->lineEdit()->setMaxLength(20);
    cbNome_Fantasia->setMinimumWidth(220);
    eRazao_Social = campo(this, "eRazao_Social", 40);
    eEndereco1 = campo(this, "eEndereco1", 40);
    eEndereco2 = campo(this, "eEndereco2", 40);
    eCep = campo(this, "eCep", 10);
    eMunicipio = campo(this, "eMunicipio", 20);
    cbUf = ui::novoCombo(this, "cbUf", false);
    ePais = campo(this, "ePais", 15);
    cbSegmento_Mercado = ui::novoCombo(this, "cbSegmento_Mercado", false);
    eFone = campo(this, "eFone", 18);
    eFax = campo(this, "eFax", 18);
    rgInscrito = ui::novoGrupo(this, "rgInscrito", QStringLiteral("Inscrito no Estado ?"),
                               {QStringLiteral("Sim"), QStringLiteral("Não")}, 2, -1);
    eCod_Cliente = campo(this, "eCod_Cliente", 7);

    auto* g = new QGridLayout;
    // Row of the current caption. A field takes two grid rows, caption on linha and widget on
    // linha + 1, so linha advances by 2 per band: name at 0, CEP at 8, telephone at 12.
    int linha = 0;
    // Captures linha by reference, so the caller moves to the next band just by changing it. The
    // span widens the widget, not its caption. Captions go through fromUtf8 because they hold
    // accented letters.
    auto poe = [&](const char* legenda, const char* nome, QWidget* w, int col, int span = 1) {
        g->addWidget(ui::novoRotulo(this, QString::fromUtf8(legenda), QLatin1String(nome), w), linha, col);
        g->addWidget(w, linha + 1, col, 1, span);
    };
    poe("Nome fantasia", "lblNome_Fantasia", cbNome_Fantasia, 0);
    poe("Código cliente", "lblCod_Cliente", eCod_Cliente, 2);
    linha += 2;
    poe("Razão social", "lblRazao_Social", eRazao_Social, 0, 3);
    linha += 2;
    poe("Endereço", "lblEndereco1", eEndereco1, 0, 3);
    linha += 2;
    poe("Complemento", "lblEndereco2", eEndereco2, 0, 3);
    linha += 2;
    poe("CEP", "lblCep", eCep, 0);
    poe("Município", "lblMunicipio", eMunicipio, 1);
    poe("U.F.", "lblUf", cbUf, 2);
    linha += 2;
    poe("País", "lblPais", ePais, 0);
    poe("Segmento de mercado", "lblSegmento_Mercado", cbSegmento_Mercado, 1);
    linha += 2;
    poe("Telefone", "lblFone", eFone, 0);
    poe("Fax", "lblFax", eFax, 1);
    // Placed without poe because the group box carries its own title. With linha at 12 it spans
    // rows 12 and 13, level with both the caption and the edit of the telephone.
    g->addWidget(rgInscrito, linha, 2, 2, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 1);

    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir Cliente"), QStringLiteral("btnExcluir"));
    // Deleting needs a client found in the database, so the button stays off until
    // cbNome_FantasiaChange loads one.
    btnExcluir->setEnabled(false);
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnCancelar);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);

    // The transfer panel, hidden until a delete is confirmed.
    pExclusao = new QGroupBox(QStringLiteral("Exclusão de Cliente"), this);
    pExclusao->setObjectName(QStringLiteral("pExclusao"));
    cbNewCliente = ui::novoCombo(this, "cbNewCliente", false);
    cbNewContato = ui::novoCombo(this, "cbNewContato", false);
    cbNewContato->setMinimumWidth(260);
    btnProcessar = ui::novoBotao(this, QStringLiteral("Processar"), QStringLiteral("btnProcessar"));
    btnProcessar->setEnabled(false);
    btnCancelarExclusao = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelarExclusao"));
    // The panel's widgets were created as children of the form; adding them to this layout makes
    // them children of pExclusao, which is why one hide or show of the panel covers them all.
    auto* p = new QGridLayout(pExclusao);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("As propostas existentes em nome do Cliente Anterior"),
                                QStringLiteral("lblExclusao1")),
                 0, 0, 1, 3);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("serão transferidas para o Cliente/Contato abaixo:"),
                                QStringLiteral("lblExclusao2")),
                 1, 0, 1, 3);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("Cliente"), QStringLiteral("lblNewCliente"), cbNewCliente), 2, 0);
    p->addWidget(ui::novoRotulo(this, QStringLiteral("Contato"), QStringLiteral("lblNewContato"), cbNewContato), 2, 1);
    p->addWidget(cbNewCliente, 3, 0);
    p->addWidget(cbNewContato, 3, 1);
    auto* bp = new QVBoxLayout;
    bp->addWidget(btnProcessar);
    bp->addWidget(btnCancelarExclusao);
    p->addLayout(bp, 2, 2, 2, 1);
    p->setColumnStretch(0, 1);
    p->setColumnStretch(1, 2);
    pExclusao->hide();

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g);
    coluna->addLayout(botoes);
    coluna->addWidget(pExclusao);
    coluna->addStretch(1);

    // The client looked up as its name is typed.
    const std::function<void()> consulta = ui::consultaAoDigitar(
        cbNome_Fantasia, this, [this] { return cbNome_Fantasia->currentText(); }, [this] { cbNome_FantasiaChange(); });
    // textEdited fires for the user's typing and not for setText, so the upper-casing below does
    // not call this handler again. The lambda keeps its own copy of consulta, which must outlive
    // montaTela.
    connect(cbNome_Fantasia->lineEdit(), &QLineEdit::textEdited, this, [this, consulta](const QString& texto) {
        // Typed trade names are upper case.
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            QLineEdit* e = cbNome_Fantasia->lineEdit();
            // setText moves the cursor to the end, so its position is saved and put back. Without
            // this, a letter typed in the middle of a name would throw the cursor past the rest of
            // it.
            const int cursor = e->cursorPosition();
            e->setText(maiusculo);
            e->setCursorPosition(cursor);
        }
        consulta();
    });
    // A name picked from the list is looked up at once, without going through consulta. activated
    // answers to the user's choice, not to index changes made by code.
    connect(cbNome_Fantasia, qOverload<int>(&QComboBox::activated), this, [this] { cbNome_FantasiaChange(); });
    connect(btnGravar, &QPushButton::clicked, this, &TfCad_Clientes::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfCad_Clientes::btnExcluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfCad_Clientes::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(cbNewCliente, qOverload<int>(&QComboBox::activated), this, [this] { cbNewClienteChange(); });
    connect(cbNewContato, qOverload<int>(&QComboBox::activated), this, [this] { cbNewContatoChange(); });
    connect(btnProcessar, &QPushButton::clicked, this, &TfCad_Clientes::btnProcessarClick);
    connect(btnCancelarExclusao, &QPushButton::clicked, this, &TfCad_Clientes::btnCancelarExclusaoClick);
}

// Qt sends a show event again when a hidden or minimised window comes back. mostrado_ limits
// FormShow to the first one, as a second run would reload the lists and wipe the name being worked
// on.
void TfCad_Clientes::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

// Loads the lists the form needs. A failure to read the states is reported and the form still goes
// on to load the client names.
void TfCad_Clientes::FormShow()
{
    ui::Traduz_Form(this);
    // Typing stops at the width of each field's column.
    ui::limitaPelasColunas(db::database(), QStringLiteral("CLIENTES"),
                           {{cbNome_Fantasia, "NOME_FANTASIA"}, {eRazao_Social, "RAZAO_SOCIAL"},
                            {eEndereco1, "ENDERECO1"},          {eEndereco2, "ENDERECO2"},
                            {eCep, "CEP"},                      {eMunicipio, "MUNICIPIO"},
                            {ePais, "PAIS"},                    {eFone, "FONE"},
                            {eFax, "FAX"},                      {eCod_Cliente, "COD_CLIENTE"}});
    preenche(cbSegmento_Mercado, cadastros::segmentosMercado());
    try {
        preenche(cbUf, cadastros::unidadesFederacao(db::database()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    Carga_NomeFant();
}

// Reloads the names offered in the combo and empties its text. If the read fails, the error is
// shown and the list ends up empty rather than keeping old names.
void TfCad_Clientes::Carga_NomeFant()
{
    QStringList nomes;
    try {
        nomes = cadastros::nomesClientes(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    preenche(cbNome_Fantasia, nomes);
    ui::admiteItensInteiros(cbNome_Fantasia);
    cbNome_Fantasia->setEditText(QString());
}

// Clears the fields but leaves cbNome_Fantasia alone, because the lookup calls this while the user
// is still typing the name there. Callers that want the name gone clear it themselves.
void TfCad_Clientes::LimparCampos()
{
    for (QLineEdit* e : {eRazao_Social, eEndereco1, eEndereco2, eCep, eMunicipio, ePais, eFone, eFax, eCod_Cliente})
        ui::mostraTextoInteiro(e, QString()); // the column's width again for new typing
    for (QComboBox* c : {cbUf, cbSegmento_Mercado}) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(-1);
    }
    rgInscrito->setItemIndex(-1);
}

// Looks up the name now in the combo and shows the client. All state of the previous client is
// dropped first, so each early return below (empty name, read error, name not found) leaves blank
// fields, no loaded client and Excluir disabled.
void TfCad_Clientes::cbNome_FantasiaChange()
{
    LimparCampos();
    btnExcluir->setEnabled(false);
    existe_ = false;
    clienteCarregado_.clear();
    lido_.reset();
    // The transfer panel belongs to the client that was loaded before, so it may not stay open
    // once the name changes.
    pExclusao->hide();
    const QString nome = cbNome_Fantasia->currentText();
    if (nome.isEmpty())
        return;
    std::optional<cadastros::Cliente> c;
    try {
        cadastros::ClienteLido l = cadastros::leClienteLido(db::database(), nome);
        c = std::move(l.cliente);
        // Kept even when no client was found, since it records what the database gave for this
        // name; btnGravarClick passes it to the save for comparison.
        lido_ = std::move(l.lido);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (!c)
        return;
    existe_ = true;
    // The name as the database returned it, not the text of the combo. The delete works on this
    // copy.
    clienteCarregado_ = c->nomeFantasia;
    // Stored texts are shown whole, whatever the column's width.
    ui::mostraTextoInteiro(eRazao_Social, c->razaoSocial);
    ui::mostraTextoInteiro(eEndereco1, c->endereco1);
    ui::mostraTextoInteiro(eEndereco2, c->endereco2);
    ui::mostraTextoInteiro(eCep, c->cep);
    ui::mostraTextoInteiro(eMunicipio, c->municipio);
    ui::mostraTextoInteiro(ePais, c->pais);
    ui::mostraTextoInteiro(eFone, c->fone);
    ui::mostraTextoInteiro(eFax, c->fax);
    ui::mostraTextoInteiro(eCod_Cliente, c->codCliente);
    {
        // findText gives -1 for a value that is not in the list, and the combo then shows blank.
        // The inner block ends the signal blocking as soon as both combos are set.
        const QSignalBlocker b1(cbUf), b2(cbSegmento_Mercado);
        cbUf->setCurrentIndex(cbUf->findText(c->uf, Qt::MatchExactly | Qt::MatchCaseSensitive));
        cbSegmento_Mercado->setCurrentIndex(
            cbSegmento_Mercado->findText(c->segmentoMercado, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    if (c->inscritoNoEstado == QLatin1String("S"))
        rgInscrito->setItemIndex(0);
    else if (c->inscritoNoEstado == QLatin1String("N"))
        rgInscrito->setItemIndex(1);
    btnExcluir->setEnabled(true);
}

// Maps a column name to the widget that edits it, so that a refused save can put the focus on the
// field at fault.
QWidget* TfCad_Clientes::campoDaColuna(const QString& coluna) const
{
    const std::pair<const char*, QWidget*> campos[] = {
        {"NOME_FANTASIA", cbNome_Fantasia}, {"RAZAO_SOCIAL", eRazao_Social}, {"ENDERECO1", eEndereco1},
        {"ENDERECO2", eEndereco2},          {"CEP", eCep},                   {"MUNICIPIO", eMunicipio},
        {"UF", cbUf},                       {"PAIS", ePais},                 {"SEGMENTO_MERCADO", cbSegmento_Mercado},
        {"FONE", eFone},                    {"FAX", eFax},                   {"COD_CLIENTE", eCod_Cliente}};
    for (const auto& [nome, w] : campos)
        if (coluna == QLatin1String(nome))
            return w;
    // A column outside the table has no widget here; the caller tests for null and then shows the
    // message without moving the focus.
    return nullptr;
}

// Saves what is on screen. When the save is refused or fails, the fields are left as typed for
// another try; when it succeeds, the form is cleared for the next client.
void TfCad_Clientes::btnGravarClick()
{
    // An unanswered registration question counts as "Não": index -1 becomes 1, which is stored
    // below as "N". The answer is visible on the form even if the save then fails.
    if (rgInscrito->itemIndex() < 0)
        rgInscrito->setItemIndex(1);
    cadastros::Cliente c;
    c.nomeFantasia = cbNome_Fantasia->currentText();
    c.razaoSocial = eRazao_Social->text();
    c.endereco1 = eEndereco1->text();
    c.endereco2 = eEndereco2->text();
    c.cep = eCep->text();
    c.municipio = eMunicipio->text();
    c.uf = cbUf->currentText();
    c.pais = ePais->text();
    c.segmentoMercado = cbSegmento_Mercado->currentText();
    c.fone = eFone->text();
    c.fax = eFax->text();
    c.inscritoNoEstado = rgInscrito->itemIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N");
    c.codCliente = eCod_Cliente->text();
    bool inseriu = false;
    try {
        // What the form read of this client, compared by the save; a name it did not read is a new
        // client to it.
        inseriu = cadastros::salvaCliente(db::database(), c, db::lidoOuNovo(lido_, cadastros::clienteNaoLido(c.nomeFantasia)));
    } catch (const cadastros::CadastroRecusado& e) {
        ui::avisa(this, e.aviso());
        if (QWidget* w = campoDaColuna(e.coluna))
            w->setFocus();
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // salvaCliente returns true for a new client, whose name the combo does not offer yet. An
    // update keeps the list as it is and saves the reload.
    if (inseriu)
        Carga_NomeFant();
    btnCancelarClick();
}

// First half of a delete: it confirms, loads the possible target clients and opens the panel. The
// deletion itself waits for btnProcessarClick, once a client and a contact have been chosen.
void TfCad_Clientes::btnExcluirClick()
{
    if (!existe_ || clienteCarregado_.isEmpty())
        return;
    if (!ui::confirma(this, Mensagem("Confirma Exclusão ?"), QStringLiteral("Atenção")))
        return;
    QStringList clientes;
    try {
        clientes = cadastros::clientesDestino(db::database(), clienteCarregado_);
        const db::RegistroLido contatos = cadastros::contatosNaoLidos(clienteCarregado_);
        // The client's contacts as they stand when the panel opens. btnProcessarClick hands this
        // reading to the delete together with lido_, the reading of the client's own row.
        contatosLidos_ = db::leRegistro(db::database(), contatos.leitura, contatos.chave);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    preenche(cbNewCliente, clientes);
    // The contact list stays empty until a target client is picked, since its contents depend on
    // that choice.
    preenche(cbNewContato, {});
    btnProcessar->setEnabled(false);
    pExclusao->show();
}

// Refills the contacts for the chosen target client. Processar is switched off first because the
// earlier contact choice disappears with the old list.
void TfCad_Clientes::cbNewClienteChange()
{
    btnProcessar->setEnabled(false);
    const QSignalBlocker b(cbNewContato);
    cbNewContato->clear();
    if (cbNewCliente->currentIndex() < 0)
        return;
    try {
        // The item shows contact and department together, for example "Ana (Compras)", or just
        // "Ana" without a department. The two parts are also stored as item data, so the key never
        // has to be cut back out of the text.
        for (const cadastros::Contato& c : cadastros::contatosDoCliente(db::database(), cbNewCliente->currentText()))
            cbNewContato->addItem(c.depto.isEmpty() ? c.contato
                                                    : QStringLiteral("%1 (%2)").arg(c.contato, c.depto),
                                  QStringList{c.contato, c.depto});
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // The first item added became the current one; removing the selection makes the user choose a
    // contact explicitly before Processar is enabled.
    cbNewContato->setCurrentIndex(-1);
}

void TfCad_Clientes::cbNewContatoChange()
{
    btnProcessar->setEnabled(cbNewCliente->currentIndex() >= 0 && cbNewContato->currentIndex() >= 0);
}

// Second half of a delete: transfers the proposals to the chosen client and contact and removes
// the loaded client. On an error the panel and the choices stay as they are.
void TfCad_Clientes::btnProcessarClick()
{
    if (cbNewCliente->currentIndex() < 0 || cbNewContato->currentIndex() < 0)
        return;
    // Item data written by cbNewClienteChange: name at position 0, department at 1. value() gives
    // an empty string for a missing position instead of failing.
    const QStringList contato = cbNewContato->currentData().toStringList();
    const cadastros::ChaveContato destino{cbNewCliente->currentText(), contato.value(0), contato.value(1)};
    try {
        // The client's row as the form read it, compared by the delete: another workstation's change
        // meanwhile refuses it with one sentence, and nothing is changed.
        cadastros::excluiClienteTransferindo(db::database(), clienteCarregado_, destino,
                                             db::lidoOuNovo(lido_, cadastros::clienteNaoLido(clienteCarregado_)),
                                             db::lidoOuNovo(contatosLidos_, cadastros::contatosNaoLidos(clienteCarregado_)));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    preenche(cbNewCliente, {});
    preenche(cbNewContato, {});
    btnProcessar->setEnabled(false);
    pExclusao->hide();
    LimparCampos();
    existe_ = false;
    clienteCarregado_.clear();
    btnExcluir->setEnabled(false);
    // Run last, because it takes the deleted name out of the list and also empties the name box,
    // which LimparCampos does not touch.
    Carga_NomeFant();
}

// Closes the panel without calling the delete, which is issued from btnProcessarClick. Excluir is
// enabled again by the next successful lookup.
void TfCad_Clientes::btnCancelarExclusaoClick()
{
    pExclusao->hide();
    btnExcluir->setEnabled(false);
}

// Returns the form to its state without a client. It serves both the Cancelar button and the end
// of a successful save.
void TfCad_Clientes::btnCancelarClick()
{
    LimparCampos();
    {
        // Covers both the selection and the typed text, so that emptying the combo raises no
        // signals of its own.
        const QSignalBlocker b(cbNome_Fantasia);
        cbNome_Fantasia->setCurrentIndex(-1);
        cbNome_Fantasia->setEditText(QString());
    }
    existe_ = false;
    clienteCarregado_.clear();
    btnExcluir->setEnabled(false);
}

void abreCadClientes(QWidget* principal)
{
    // Not deleted here: the window frees itself when it is closed, as set in its constructor.
    auto* f = new TfCad_Clientes(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
