// The accessory catalogue register.
#include "vendas/Acessorios.h"

#include "cadastros/AcessoriosCadastro.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::vendas {

TfAcessorios::TfAcessorios(QWidget* /*principal*/) : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fAcessorios"));
    setWindowTitle(QStringLiteral("Cadastro de Acessórios"));
    // The form has no parent that would delete it, so it deletes itself when closed; a pointer
    // kept to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
}

void TfAcessorios::montaTela()
{
    cbCod_Symix = ui::novoCombo(this, "cbCod_Symix", false);
    cbCod_Symix->setMinimumWidth(200);
    btnPesquisa = ui::novoBotao(this, QStringLiteral("Pesquisa"), QStringLiteral("btnPesquisa"));
    eDescricao_Acessorio = ui::novoEdit(this, QStringLiteral("eDescricao_Acessorio"));
    eDescricao_Acessorio->setMaxLength(60);
    eDescricao_Acessorio->setMinimumWidth(420);
    eNorma_Acessorio = ui::novoEdit(this, QStringLiteral("eNorma_Acessorio"));
    eNorma_Acessorio->setMaxLength(30);
    eAcessorio_Peso = ui::novoEdit(this, QStringLiteral("eAcessorio_Peso"), 120);
    // Read by the register's save through the one reader; its limits are the register's.
    ui::declaraNumero(eAcessorio_Peso, numero::Campo::comSinal(), QStringLiteral("Peso"));
    eDesc_Matl_Ace = ui::novoEdit(this, QStringLiteral("eDesc_Matl_Ace"));
    eDesc_Matl_Ace->setMaxLength(30);
    ePreco_Unitario_Acessorio = ui::novoEdit(this, QStringLiteral("ePreco_Unitario_Acessorio"), 160);
    ePreco_Unitario_Uss = ui::novoEdit(this, QStringLiteral("ePreco_Unitario_Uss"), 160);
    ePreco_Unitario_Fpk = ui::novoEdit(this, QStringLiteral("ePreco_Unitario_Fpk"), 160);
    for (QLineEdit* e : {ePreco_Unitario_Acessorio, ePreco_Unitario_Uss, ePreco_Unitario_Fpk})
        e->setEnabled(false); // prices are shown, never typed

    auto* g = new QGridLayout;
    // Each call takes two grid rows: the caption goes into `linha` and the control into the row
    // below, so the callers count in twos (poe(4, 0, ...) fills rows 4 and 5). That is why
    // btnPesquisa stands in row 1, beside the code list captioned in row 0.
    auto poe = [&](int linha, int col, const char* legenda, const char* nome, QWidget* w, int span = 1) {
        g->addWidget(ui::novoRotulo(this, QString::fromUtf8(legenda), QLatin1String(nome), w), linha, col);
        g->addWidget(w, linha + 1, col, 1, span);
    };
    poe(0, 0, "Código", "lblCod_Symix", cbCod_Symix);
    g->addWidget(btnPesquisa, 1, 1, Qt::AlignLeft);
    poe(2, 0, "Descrição", "lblDescricao_Acessorio", eDescricao_Acessorio, 3);
    poe(4, 0, "Norma", "lblNorma_Acessorio", eNorma_Acessorio);
    poe(4, 1, "Material", "lblDesc_Matl_Ace", eDesc_Matl_Ace);
    poe(4, 2, "Peso", "lblAcessorio_Peso", eAcessorio_Peso);
    poe(6, 0, "Preço unitário", "lblPreco_Unitario_Acessorio", ePreco_Unitario_Acessorio);
    poe(6, 1, "Preço unitário US$", "lblPreco_Unitario_Uss", ePreco_Unitario_Uss);
    poe(6, 2, "Preço unitário FPK", "lblPreco_Unitario_Fpk", ePreco_Unitario_Fpk);

    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnCancelar);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g);
    coluna->addLayout(botoes);
    coluna->addStretch(1);
    // No item is loaded yet, so the form opens with btnGravar and btnExcluir disabled.
    habilitaBotoes();

    // Choosing a code shows its item at once, so that the fields on screen always belong to the
    // code on screen.
    connect(cbCod_Symix, qOverload<int>(&QComboBox::activated), this, [this] { btnPesquisaClick(); });
    connect(btnPesquisa, &QPushButton::clicked, this, &TfAcessorios::btnPesquisaClick);
    connect(btnGravar, &QPushButton::clicked, this, &TfAcessorios::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfAcessorios::btnExcluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfAcessorios::LimparCampos);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TfAcessorios::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window can receive more than one show event, for instance when it is hidden and shown
    // again; the flag keeps a later one from reloading the codes and dropping the choice on
    // screen.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfAcessorios::FormShow()
{
    // Typing stops at the width the columns have on the database, where the save checks it.
    ui::limitaPelasColunas(db::database(), QStringLiteral("ACESSORIOS"),
                           {{eDescricao_Acessorio, "DESCRICAO_ACESSORIO"},
                            {eNorma_Acessorio, "NORMA_ACESSORIO"},
                            {eDesc_Matl_Ace, "DESC_MATL_ACE"}});
    ui::Traduz_Form(this);
    Carga_cbCod_Symix();
}

// Refills the code list and leaves nothing chosen. After a failed read `codigos` is still empty,
// so the error message is followed by an empty list and not by the codes of an earlier load.
void TfAcessorios::Carga_cbCod_Symix()
{
    QStringList codigos;
    try {
        codigos = cadastros::codigosCatalogo(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    // Clearing and filling a combo box moves its current index and sends change signals; they are
    // held back until the list has reached its final state.
    const QSignalBlocker b(cbCod_Symix);
    cbCod_Symix->clear();
    cbCod_Symix->addItems(codigos);
    cbCod_Symix->setCurrentIndex(-1);
}

// Both buttons follow `carregado_`, not the code shown in the list, so this has to be called after
// each change of that field.
void TfAcessorios::habilitaBotoes()
{
    btnGravar->setEnabled(!carregado_.isEmpty());
    btnExcluir->setEnabled(!carregado_.isEmpty());
}

// Also the slot of btnCancelar: what was typed is dropped without a question and nothing is
// written. The list keeps its codes and loses only its choice.
void TfAcessorios::LimparCampos()
{
    {
        const QSignalBlocker b(cbCod_Symix);
        cbCod_Symix->setCurrentIndex(-1);
    }
    for (QLineEdit* e : {eDescricao_Acessorio, eNorma_Acessorio, eAcessorio_Peso, eDesc_Matl_Ace,
                         ePreco_Unitario_Acessorio, ePreco_Unitario_Uss, ePreco_Unitario_Fpk})
        e->clear();
    // The code and the item as read are dropped together, since save and delete use them as a
    // pair.
    carregado_.clear();
    lido_.reset();
    habilitaBotoes();
    cbCod_Symix->setFocus();
}

// Runs for a code chosen in the list and for the button alike, so pressing the button reads the
// same item again and drops unsaved typing.
void TfAcessorios::btnPesquisaClick()
{
    const QString codigo = cbCod_Symix->currentText();
    for (QLineEdit* e : {eDescricao_Acessorio, eNorma_Acessorio, eAcessorio_Peso, eDesc_Matl_Ace,
                         ePreco_Unitario_Acessorio, ePreco_Unitario_Uss, ePreco_Unitario_Fpk})
        e->clear();
    // The old item is forgotten before the new one is read. When the code is empty, the read fails
    // or no item has that code, the function returns with blank fields and both buttons disabled,
    // so the old item cannot be saved while another code is shown.
    carregado_.clear();
    lido_.reset();
    habilitaBotoes();
    if (codigo.isEmpty())
        return;
    cadastros::ItemCatalogoLido l;
    try {
        l = cadastros::leItemCatalogoLido(db::database(), codigo);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    const std::optional<cadastros::ItemCatalogo>& item = l.item;
    if (!item)
        return;
    carregado_ = item->codigo;
    // Only `lido` is moved out; `item` refers to l.item, which the lines below still read.
    lido_ = std::move(l.lido);
    ui::mostraTextoInteiro(eDescricao_Acessorio, item->descricao);
    ui::mostraTextoInteiro(eNorma_Acessorio, item->norma);
    ui::mostraTextoInteiro(eAcessorio_Peso, cadastros::textoPeso(item->peso));
    ui::mostraTextoInteiro(eDesc_Matl_Ace, item->material);
    ePreco_Unitario_Acessorio->setText(cadastros::textoPreco(item->precoLocal));
    ePreco_Unitario_Uss->setText(cadastros::textoPreco(item->precoUss));
    ePreco_Unitario_Fpk->setText(cadastros::textoPreco(item->precoFpk));
    habilitaBotoes();
}

void TfAcessorios::btnGravarClick()
{
    // The slot can also be called directly, not just through the button, and `*lido_` below needs
    // a value.
    if (carregado_.isEmpty() || !lido_)
        return;
    cadastros::EdicaoItemCatalogo e;
    e.codigo = carregado_;
    e.descricao = eDescricao_Acessorio->text();
    e.norma = eNorma_Acessorio->text();
    e.peso = eAcessorio_Peso->text();
    e.material = eDesc_Matl_Ace->text();
    try {
        // The item as the form read it, compared by the save: another workstation's change
        // meanwhile refuses it with one sentence, and what was typed stays on the form.
        cadastros::gravaItemCatalogo(db::database(), e, *lido_);
    } catch (const cadastros::CadastroRecusado& r) {
        // A refused weight is shown on its own field by recusaCampo; for the other columns the
        // message comes first and then the focus goes to the field to correct. Each refusal
        // returns before LimparCampos.
        if (r.coluna == QLatin1String("ACESSORIO_PESO")) {
            ui::recusaCampo(eAcessorio_Peso, r.aviso());
            return;
        }
        ui::avisa(this, r.aviso());
        if (r.coluna == QLatin1String("DESCRICAO_ACESSORIO"))
            eDescricao_Acessorio->setFocus();
        else if (r.coluna == QLatin1String("NORMA_ACESSORIO"))
            eNorma_Acessorio->setFocus();
        else if (r.coluna == QLatin1String("DESC_MATL_ACE"))
            eDesc_Matl_Ace->setFocus();
        return;
    } catch (const db::DbError& r) {
        ui::erro(this, r);
        return;
    }
    // After a save the reading in `lido_` is out of date, so the item must be chosen, and thereby
    // read, again before another change.
    LimparCampos();
}

void TfAcessorios::btnExcluirClick()
{
    if (carregado_.isEmpty() || !lido_)
        return;
    if (!ui::confirma(this, Mensagem("Confirma Exclusão ?"), QStringLiteral("Atenção")))
        return;
    try {
        // The item as the form read it, compared by the delete: another workstation's change
        // meanwhile refuses it with one sentence, and nothing is deleted.
        cadastros::excluiItemCatalogo(db::database(), carregado_, *lido_);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The deleted code has to leave the list as well. The list is refilled before LimparCampos,
    // which ends by putting the focus on it.
    Carga_cbCod_Symix();
    LimparCampos();
}

void abreAcessorios(QWidget* principal)
{
    // The form takes no parent from `principal`; it is abreFormTrabalho that needs the main
    // window.
    auto* f = new TfAcessorios(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
