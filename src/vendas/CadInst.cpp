// The installation register.
#include "vendas/CadInst.h"

#include "cadastros/Instalacoes.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace vortiga::vendas {

namespace {

// Refills a list, keeping the entry chosen when it is still there.
void recarrega(QComboBox* c, const QStringList& itens)
{
    // Blocking signals for the whole refill keeps slots connected to this box from running on the
    // half-built list; the blocker restores them when the function returns.
    const QSignalBlocker b(c);
    // Taken before clear(), which would lose it. If the text is no longer among the new items,
    // findText() gives -1 and the box ends with nothing chosen rather than with another entry.
    const QString atual = c->currentText();
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(c->findText(atual, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Chooses an entry by its text without emitting signals. The text is trimmed first, so "SP  "
// still finds "SP", but letter case must match; a text outside the list leaves the box with no
// choice.
void seleciona(QComboBox* c, const QString& texto)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findText(texto.trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QLineEdit* novoCampo(QWidget* pai, const char* nome, int largura)
{
    QLineEdit* e = ui::novoEdit(pai, QLatin1String(nome));
    e->setMaxLength(largura);
    return e;
}

} // namespace

// Created without a Qt parent, so it is a window of its own and nothing else deletes it.
TfCad_Inst::TfCad_Inst(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fCad_Inst"));
    setWindowTitle(QStringLiteral("Cadastro da Instalação"));
    // Closing deletes the object, so it has to be created with new, as abreCadInst does, and no
    // pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
    ui::dimensionaJanela(this, QSize(780, 640));
}

// Gives the main window back to the user. Because closing deletes the form, every way of closing
// it passes through here, whichever button was used.
TfCad_Inst::~TfCad_Inst()
{
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

// Builds the widgets, then the grid, the button row, the tab order and the connections. Nothing is
// read from the database here; the lists are filled at the first show.
void TfCad_Inst::montaTela()
{
    cbNome_Fantasia = ui::novoCombo(this, "cbNome_Fantasia", false);
    eRazao_Social = novoCampo(this, "eRazao_Social", 60);
    eEndereco1 = novoCampo(this, "eEndereco1", 60);
    eEndereco2 = novoCampo(this, "eEndereco2", 60);
    eCep = novoCampo(this, "eCep", 10);
    eMunicipio = novoCampo(this, "eMunicipio", 40);
    cbUf = ui::novoCombo(this, "cbUf", false);
    ePais = novoCampo(this, "ePais", 30);
    eFone = novoCampo(this, "eFone", 30);
    eFax = novoCampo(this, "eFax", 30);
    eHome_Page = novoCampo(this, "eHome_Page", 40);
    eEmail = novoCampo(this, "eEmail", 40);
    rgIdioma = ui::novoGrupo(this, "rgIdioma", QStringLiteral("Idioma"),
                             {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 3, 0);
    eMoeda_Padrao = novoCampo(this, "eMoeda_Padrao", 5);
    cbPadrao_Unitario = ui::novoCombo(this, "cbPadrao_Unitario", false);
    cbTipo_Preco = ui::novoCombo(this, "cbTipo_Preco", false);
    eFator = novoCampo(this, "eFator", 12);
    ui::declaraNumero(eFator, cadastros::campoFator(), QStringLiteral("Fator de preço"));
    ePasta_Rtf = novoCampo(this, "ePasta_Rtf", 255);
    ePasta_Rtf_Est = novoCampo(this, "ePasta_Rtf_Est", 255);
    mRodape = new QPlainTextEdit(this);
    mRodape->setObjectName(QStringLiteral("mRodape"));
    mRodape->setTabChangesFocus(true);
    mRodape->setMinimumHeight(60);

    auto* g = new QGridLayout;
    int linha = 0;
    // Puts a caption on row linha and its field on the row below, so each line of the form takes
    // two grid rows. It captures linha by reference, which is why the calls between two "linha +=
    // 2" share a line: with linha at 4, CEP has its caption on row 4 and its field on row 5.
    auto par = [&](const char* rotulo, const char* nomeRotulo, QWidget* campo, int coluna, int largura = 1) {
        g->addWidget(ui::novoRotulo(this, QString::fromUtf8(rotulo), QLatin1String(nomeRotulo), campo), linha, coluna,
                     1, largura);
        g->addWidget(campo, linha + 1, coluna, 1, largura);
    };
    par("Nome Fantasia", "Label1", cbNome_Fantasia, 0);
    par("Razão social", "Label2", eRazao_Social, 1, 3);
    linha += 2;
    par("Endereço", "Label3", eEndereco1, 0, 2);
    par("Complemento", "Label4", eEndereco2, 2, 2);
    linha += 2;
    par("CEP", "Label5", eCep, 0);
    par("Município", "Label6", eMunicipio, 1);
    par("Estado", "Label7", cbUf, 2);
    par("País", "Label8", ePais, 3);
    linha += 2;
    par("Fone", "Label9", eFone, 0);
    par("Fax", "Label10", eFax, 1);
    par("Home Page", "Label11", eHome_Page, 2);
    par("e-mail", "Label12", eEmail, 3);
    linha += 2;
    // The group draws its own title, so it gets no separate caption and spans both rows, 8 and 9,
    // level with the caption and field of the currency beside it.
    g->addWidget(rgIdioma, linha, 0, 2, 2);
    par("Símbolo monetário", "Label13", eMoeda_Padrao, 2);
    par("Padrão unitário", "Label14", cbPadrao_Unitario, 3);
    linha += 2;
    par("Tipo de Preço", "Label15", cbTipo_Preco, 0);
    par("Fator de preço", "Label16", eFator, 1);
    linha += 2;
    par("Pasta dos padrões de documentos servidor", "Label17", ePasta_Rtf, 0, 2);
    par("Buscar padrões de documentos no drive", "Label18", ePasta_Rtf_Est, 2, 2);
    linha += 2;
    par("Rodapé da carta", "Label19", mRodape, 0, 4);
    for (int c = 0; c < 4; ++c)
        g->setColumnStretch(c, 1);
    // By now linha is 14, so row 15, the one with the letter footer, takes the spare height while
    // the single-line fields keep theirs.
    g->setRowStretch(linha + 1, 1);

    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnGravar, btnCancelar, btnSair, btnAjuda})
        botoes->addWidget(b);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g, 1);
    coluna->addLayout(botoes);

    QWidget* ordem[] = {cbNome_Fantasia, eRazao_Social, eEndereco1, eEndereco2, eCep, eMunicipio, cbUf, ePais,
                        eFone, eFax, eHome_Page, eEmail, rgIdioma, eMoeda_Padrao, cbPadrao_Unitario, cbTipo_Preco,
                        eFator, ePasta_Rtf, ePasta_Rtf_Est, mRodape, btnGravar};
    // setTabOrder() links two widgets at a time, so the array is walked in neighbouring pairs
    // starting from the second entry. A new field must be put in the array at its visual place to
    // be reached in order.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // activated is emitted only when the user picks an entry, so filling the list or setting its
    // index from code does not load a row.
    connect(cbNome_Fantasia, qOverload<int>(&QComboBox::activated), this, [this] { cbNome_FantasiaChange(); });
    // The price types offered depend on the currency, so they are worked out again once the
    // currency has been typed, not at each key.
    connect(eMoeda_Padrao, &QLineEdit::editingFinished, this, [this] { Alt_Tipo_Preco(); });
    connect(btnGravar, &QPushButton::clicked, this, &TfCad_Inst::btnGravarClick);
    // Cancel and Exit do the same: they close the form, and whatever was not saved is dropped
    // without a question.
    connect(btnCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
}

// Qt sends a show event each time the window becomes visible again, for instance after being
// minimised; the flag lets the loading run only the first time, so a row being edited is not
// disturbed.
void TfCad_Inst::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        // The names come first, then the state and unit lists. Both lists must be filled before a
        // row is chosen, since seleciona can only pick entries that are already there.
        FormShow();
        FormActivate();
        cbNome_Fantasia->setFocus();
    }
}

void TfCad_Inst::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The event arrives both when the window gains and when it loses activation; isActiveWindow()
    // keeps only the first case. Before the first show there is nothing to refresh, as showEvent
    // calls FormActivate itself.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && mostrado_)
        FormActivate();
}


void TfCad_Inst::FormShow()
{
    // Typing stops at the width of each field's column.
    ui::limitaPelasColunas(db::database(), QStringLiteral("INSTALACAO"),
                           {{eRazao_Social, "RAZAO_SOCIAL"}, {eEndereco1, "ENDERECO1"},     {eEndereco2, "ENDERECO2"},
                            {eCep, "CEP"},                   {eMunicipio, "MUNICIPIO"},     {ePais, "PAIS"},
                            {eFone, "FONE"},                 {eFax, "FAX"},                 {eHome_Page, "HOME_PAGE"},
                            {eEmail, "EMAIL"},               {eMoeda_Padrao, "MOEDA_PADRAO"}, {ePasta_Rtf, "PASTA_RTF"},
                            {ePasta_Rtf_Est, "PASTA_RTF_EST"}});
    Carga_cbNome_Fantasia();
}

// Runs at the first show and each time the window is activated again, so the state and unit lists
// follow changes made in the database meanwhile. The entries chosen survive, because recarrega
// puts them back.
void TfCad_Inst::FormActivate()
{
    ui::Traduz_Form(this);
    try {
        const QSqlDatabase banco = db::database();
        // The query finishes before recarrega touches the box, so a failed read leaves the old
        // list and choice in place. If only the second query fails, the states are already
        // renewed.
        recarrega(cbUf, cadastros::estados(banco));
        recarrega(cbPadrao_Unitario, nomesPadroesUnitarios(banco));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// Fills the list of trade names and leaves none chosen. If the read fails, the error is shown and
// the list ends up empty.
void TfCad_Inst::Carga_cbNome_Fantasia()
{
    QStringList nomes;
    try {
        nomes = cadastros::nomesInstalacoes(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    const QSignalBlocker b(cbNome_Fantasia);
    cbNome_Fantasia->clear();
    cbNome_Fantasia->addItems(nomes);
    // Adding items to an empty combo box makes the first one current, which would look like a
    // chosen installation whose fields were not loaded.
    cbNome_Fantasia->setCurrentIndex(-1);
}

// Loads the installation chosen into the fields, along with the snapshot that btnGravarClick later
// hands to the save for comparison.
void TfCad_Inst::cbNome_FantasiaChange()
{
    // Both are dropped before the read. If it fails, the form holds no snapshot of the previous
    // row, and a save then goes through as one of a row that was not read.
    existe_ = false;
    lido_.reset();
    std::optional<cadastros::RegistroInstalacao> r;
    try {
        cadastros::InstalacaoLida l = cadastros::leInstalacaoLida(db::database(), cbNome_Fantasia->currentText());
        r = std::move(l.instalacao);
        lido_ = std::move(l.lido);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (!r)
        return;
    existe_ = true;
    // Stored texts are shown whole, whatever the column's width.
    ui::mostraTextoInteiro(eRazao_Social, r->razaoSocial);
    ui::mostraTextoInteiro(eEndereco1, r->endereco1);
    ui::mostraTextoInteiro(eEndereco2, r->endereco2);
    ui::mostraTextoInteiro(eCep, r->cep);
    ui::mostraTextoInteiro(eMunicipio, r->municipio);
    seleciona(cbUf, r->uf);
    ui::mostraTextoInteiro(ePais, r->pais);
    ui::mostraTextoInteiro(eFone, r->fone);
    ui::mostraTextoInteiro(eFax, r->fax);
    ui::mostraTextoInteiro(eHome_Page, r->homePage);
    ui::mostraTextoInteiro(eEmail, r->email);
    rgIdioma->setItemIndex(r->idioma);
    ui::mostraTextoInteiro(eMoeda_Padrao, r->moedaPadrao);
    seleciona(cbPadrao_Unitario, r->padraoUnitario);
    ui::mostraTextoInteiro(eFator, r->fator);
    ui::mostraTextoInteiro(ePasta_Rtf, r->pastaRtf);
    ui::mostraTextoInteiro(ePasta_Rtf_Est, r->pastaRtfEst);
    mRodape->setPlainText(r->rodapeCarta);
    // Must be set after the currency field and before the call below, because Alt_Tipo_Preco reads
    // both: the currency to build the list, and this value to choose in it.
    tipoPrecoGravado_ = r->tipoPreco;
    Alt_Tipo_Preco();
}

// Rebuilds the price types for the currency on screen and chooses the last stored type again,
// since clearing the list loses the choice.
void TfCad_Inst::Alt_Tipo_Preco()
{
    const QStringList tipos = cadastros::tiposPreco(eMoeda_Padrao->text());
    // A currency that yields no types leaves the earlier list as it is instead of emptying the
    // box.
    if (!tipos.isEmpty()) {
        const QSignalBlocker b(cbTipo_Preco);
        cbTipo_Preco->clear();
        cbTipo_Preco->addItems(tipos);
    }
    seleciona(cbTipo_Preco, tipoPrecoGravado_);
}

// Collects the fields into a plain record and leaves the checks to gravaInstalacao. There are two
// kinds of failure: a database error arrives as an exception, a refusal as a result with a message
// and perhaps the field to correct.
void TfCad_Inst::btnGravarClick()
{
    cadastros::RegistroInstalacao r;
    r.nomeFantasia = cbNome_Fantasia->currentText();
    r.razaoSocial = eRazao_Social->text();
    r.endereco1 = eEndereco1->text();
    r.endereco2 = eEndereco2->text();
    r.cep = eCep->text();
    r.municipio = eMunicipio->text();
    r.uf = cbUf->currentText();
    r.pais = ePais->text();
    r.fone = eFone->text();
    r.fax = eFax->text();
    r.homePage = eHome_Page->text();
    r.email = eEmail->text();
    // itemIndex() is negative when no language is marked; that is stored as 0, the first option.
    r.idioma = std::max(0, rgIdioma->itemIndex());
    r.moedaPadrao = eMoeda_Padrao->text();
    r.padraoUnitario = cbPadrao_Unitario->currentText();
    r.tipoPreco = cbTipo_Preco->currentText();
    r.fator = eFator->text();
    r.pastaRtf = ePasta_Rtf->text();
    r.pastaRtfEst = ePasta_Rtf_Est->text();
    r.rodapeCarta = mRodape->toPlainText();

    cadastros::ResultadoInstalacao res;
    try {
        const QSqlDatabase banco = db::database();
        // What the form read of this row, compared by the save; a name it did not read is a row it
        // did not read.
        const bool leu = lido_ && !lido_->leitura.valores.isEmpty() &&
                         lido_->leitura.valores.first().toString() == r.nomeFantasia;
        res = cadastros::gravaInstalacao(banco, r, leu ? *lido_ : cadastros::instalacaoNaoLida(r.nomeFantasia));
        if (res.situacao == cadastros::ResultadoInstalacao::Situacao::Gravada) {
            // The form stays on the row: its next save compares the row as this one left it.
            lido_ = cadastros::leInstalacaoLida(banco, r.nomeFantasia).lido;
            // The session keeps the document folder in memory, so it is renewed right after the
            // save and takes effect without a new login.
            sessao().Pasta_Rtf =
                cadastros::pastaRtfDaInstalacao(banco, r.nomeFantasia, carregaConfiguracaoLocal().arquivoBaseLocal);
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    if (res.situacao == cadastros::ResultadoInstalacao::Situacao::Gravada) {
        // From now on this is the stored type, so a later currency change chooses it again and not
        // the one read when the row was loaded.
        tipoPrecoGravado_ = r.tipoPreco.trimmed();
        return;
    }
    ui::avisa(this, res.mensagem());
    // Stays null when the refusal names no field; the message is then shown and the focus is not
    // moved.
    QWidget* campo = nullptr;
    if (res.campo) {
        switch (*res.campo) {
        case cadastros::CampoInstalacao::NomeFantasia:
            campo = cbNome_Fantasia;
            break;
        case cadastros::CampoInstalacao::RazaoSocial:
            campo = eRazao_Social;
            break;
        case cadastros::CampoInstalacao::Rodape:
            campo = mRodape;
            break;
        case cadastros::CampoInstalacao::MoedaPadrao:
            campo = eMoeda_Padrao;
            break;
        case cadastros::CampoInstalacao::TipoPreco:
            campo = cbTipo_Preco;
            break;
        case cadastros::CampoInstalacao::Fator:
            campo = eFator;
            break;
        case cadastros::CampoInstalacao::PadraoUnitario:
            campo = cbPadrao_Unitario;
            break;
        }
    }
    if (campo)
        campo->setFocus();
}

// The form is not kept anywhere here: it deletes itself when closed.
void abreCadInst(QWidget* principal)
{
    auto* f = new TfCad_Inst(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
