// The register of the sales divisions per year.
#include "vendas/DivVendas.h"

#include "cadastros/Equipe.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/FilaEntrada.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/CampoNumero.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"
#include "vendas/Abertura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::vendas {

namespace {

// Every key typed into the line turned into upper case.
void maiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& texto) {
        const QString m = texto.toUpper();
        if (m != texto) {
            const int pos = e->cursorPosition();
            e->setText(m);
            e->setCursorPosition(pos);
        }
    });
}

// The year typed, when it is one the register keeps (2000 or later); 0 otherwise.
int anoDigitado(const QLineEdit* e)
{
    const std::optional<double> ano = ui::leituraNumero(e).valor;
    return ano && *ano >= 2000 && *ano <= 9999 ? int(*ano) : 0;
}

} // namespace

TfDiv_Vendas::TfDiv_Vendas(QWidget* principal) : QWidget(nullptr, Qt::Window), principal_(principal)
{
    setObjectName(QStringLiteral("fDiv_Vendas"));
    setWindowTitle(QStringLiteral("Cadastro de Divisões de Vendas"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
    ui::dimensionaJanela(this, QSize(560, 360));
}

TfDiv_Vendas::~TfDiv_Vendas()
{
    if (principal_) {
        principal_->setEnabled(true);
        principal_->activateWindow();
    }
}

void TfDiv_Vendas::montaTela()
{
    eAno = ui::novoEdit(this, QStringLiteral("eAno"), 80);
    ui::declaraNumero(eAno, numero::Campo::inteiro(), QStringLiteral("Ano"));
    cbCod_Div_Vendas = ui::novoCombo(this, "cbCod_Div_Vendas", true);
    cbCod_Div_Vendas->lineEdit()->setMaxLength(3);
    maiusculas(cbCod_Div_Vendas->lineEdit());
    cbCod_Div_Vendas->setMaximumWidth(110);
    eDiv_Vendas = ui::novoEdit(this, QStringLiteral("eDiv_Vendas"));
    eDiv_Vendas->setMaxLength(40);
    maiusculas(eDiv_Vendas);
    eUltimo_Num_Proposta = ui::novoEdit(this, QStringLiteral("eUltimo_Num_Proposta"), 120);
    // Typing stops at the five digits of the proposal number; a longer stored counter is shown whole.
    ui::declaraNumero(eUltimo_Num_Proposta, numero::Campo::inteiro(), QStringLiteral("Num. de proposta inicial"));
    eGerente = ui::novoEdit(this, QStringLiteral("eGerente"));
    eGerente->setMaxLength(41);
    eCargo = ui::novoEdit(this, QStringLiteral("eCargo"));
    eCargo->setMaxLength(30);
    eEmail = ui::novoEdit(this, QStringLiteral("eEmail"));
    eEmail->setMaxLength(40);

    auto* g = new QGridLayout;
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Ano"), QStringLiteral("Label1"), eAno), 0, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Sigla da Divisão"), QStringLiteral("Label2"), cbCod_Div_Vendas), 0, 1);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Num. de proposta inicial"), QStringLiteral("Label4"),
                                eUltimo_Num_Proposta),
                 0, 2);
    g->addWidget(eAno, 1, 0);
    g->addWidget(cbCod_Div_Vendas, 1, 1);
    g->addWidget(eUltimo_Num_Proposta, 1, 2);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Descrição da Divisão"), QStringLiteral("Label3"), eDiv_Vendas), 2, 0);
    g->addWidget(eDiv_Vendas, 3, 0, 1, 3);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Responsável"), QStringLiteral("Label5"), eGerente), 4, 0);
    g->addWidget(eGerente, 5, 0, 1, 3);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Cargo"), QStringLiteral("Label6"), eCargo), 6, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("e-mail"), QStringLiteral("Label7"), eEmail), 6, 1);
    g->addWidget(eCargo, 7, 0);
    g->addWidget(eEmail, 7, 1, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);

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

    setTabOrder(eAno, cbCod_Div_Vendas);
    setTabOrder(cbCod_Div_Vendas, eDiv_Vendas);
    setTabOrder(eDiv_Vendas, eUltimo_Num_Proposta);
    setTabOrder(eUltimo_Num_Proposta, eGerente);
    setTabOrder(eGerente, eCargo);
    setTabOrder(eCargo, eEmail);
    setTabOrder(eEmail, btnGravar);

    // Every typed key and every choice looks the division up again.
    connect(cbCod_Div_Vendas, &QComboBox::editTextChanged, this,
            ui::consultaAoDigitar(cbCod_Div_Vendas, this, [this] { return cbCod_Div_Vendas->currentText(); },
                                  [this] { cbCod_Div_VendasChange(); }));
    connect(btnGravar, &QPushButton::clicked, this, &TfDiv_Vendas::btnGravarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfDiv_Vendas::btnExcluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfDiv_Vendas::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TfDiv_Vendas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfDiv_Vendas::FormShow()
{
    ui::Traduz_Form(this);
    // Typing stops at the width of each field's column.
    ui::limitaPelasColunas(db::database(), QStringLiteral("DIV_VENDAS"),
                           {{cbCod_Div_Vendas, "COD_DIV_VENDAS"}, {eDiv_Vendas, "DIV_VENDAS"}, {eGerente, "GERENTE"},
                            {eCargo, "CARGO"},                     {eEmail, "EMAIL"}});
    Carga_Div_Vendas();
    eAno->setFocus();
}

void TfDiv_Vendas::Carga_Div_Vendas()
{
    QStringList divisoes;
    try {
        divisoes = cadastros::divisoesComEquipe(db::database());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    const QSignalBlocker b(cbCod_Div_Vendas);
    cbCod_Div_Vendas->clear();
    cbCod_Div_Vendas->addItems(divisoes);
    ui::admiteItensInteiros(cbCod_Div_Vendas);
    cbCod_Div_Vendas->setCurrentIndex(-1);
    cbCod_Div_Vendas->setEditText(QString());
}

void TfDiv_Vendas::cbCod_Div_VendasChange()
{
    const QString codigo = cbCod_Div_Vendas->currentText().trimmed().toUpper();
    const int ano = anoDigitado(eAno);
    std::optional<cadastros::Responsavel> gerente;
    std::optional<cadastros::Divisao> divisao;
    lido_.reset();
    try {
        if (!codigo.isEmpty()) {
            gerente = cadastros::gerenteDaDivisao(db::database(), codigo);
            if (ano > 0) {
                cadastros::DivisaoLida l = cadastros::leDivisaoLida(db::database(), ano, codigo);
                divisao = std::move(l.divisao);
                lido_ = std::move(l.lido);
            }
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The manager proposed as the person in charge of a new row.
    // Stored texts are shown whole, whatever the column's width.
    ui::mostraTextoInteiro(eGerente, gerente ? gerente->gerente : QString());
    ui::mostraTextoInteiro(eCargo, gerente ? gerente->cargo : QString());
    ui::mostraTextoInteiro(eEmail, gerente ? gerente->email : QString());
    existe_ = divisao.has_value();
    if (!divisao) {
        ui::mostraTextoInteiro(eUltimo_Num_Proposta, QStringLiteral("1"));
        return;
    }
    ui::mostraTextoInteiro(eDiv_Vendas, divisao->nome);
    ui::mostraTextoInteiro(eUltimo_Num_Proposta, QString::number(divisao->contador));
    ui::mostraTextoInteiro(eGerente, divisao->gerente);
    ui::mostraTextoInteiro(eCargo, divisao->cargo);
    ui::mostraTextoInteiro(eEmail, divisao->email);
}

void TfDiv_Vendas::btnGravarClick()
{
    cadastros::EntradaDivisao e{eAno->text(),         cbCod_Div_Vendas->currentText(),
                                eDiv_Vendas->text(),  eUltimo_Num_Proposta->text(),
                                eGerente->text(),     eCargo->text(),
                                eEmail->text()};
    cadastros::ResultadoDivisao r;
    try {
        // What the form read of this year and division, compared by the save; a row it did not
        // read is a new one to it.
        const int ano = anoDigitado(eAno);
        const db::RegistroLido naoLido = cadastros::divisaoNaoLida(ano, e.codigo);
        const bool leu = lido_ && lido_->leitura.valores.size() == naoLido.leitura.valores.size() &&
                         std::equal(naoLido.leitura.valores.begin(), naoLido.leitura.valores.end(),
                                    lido_->leitura.valores.begin(),
                                    [](const QVariant& a, const QVariant& b) { return a.toString() == b.toString(); });
        r = cadastros::gravaDivisao(db::database(), e, leu ? *lido_ : naoLido);
    } catch (const db::DbError& falha) {
        ui::erro(this, falha);
        return;
    }
    if (r.situacao != cadastros::ResultadoDivisao::Situacao::Gravada) {
        ui::avisa(this, r.mensagem());
        QWidget* campo = eDiv_Vendas;
        switch (r.campo.value_or(cadastros::CampoDivisao::Nome)) {
        case cadastros::CampoDivisao::Ano:
            campo = eAno;
            break;
        case cadastros::CampoDivisao::Codigo:
            campo = cbCod_Div_Vendas;
            break;
        case cadastros::CampoDivisao::Nome:
            break;
        case cadastros::CampoDivisao::Contador:
            campo = eUltimo_Num_Proposta;
            break;
        case cadastros::CampoDivisao::Gerente:
            campo = eGerente;
            break;
        case cadastros::CampoDivisao::Cargo:
            campo = eCargo;
            break;
        case cadastros::CampoDivisao::Email:
            campo = eEmail;
            break;
        }
        campo->setFocus();
        return;
    }
    LimparCampos();
}

void TfDiv_Vendas::btnExcluirClick()
{
    const int ano = anoDigitado(eAno);
    const QString codigo = cbCod_Div_Vendas->currentText().trimmed();
    if (ui::confirma(this, Mensagem("Confirma Exclusão ?"), QStringLiteral("Atenção")) && ano > 0 && !codigo.isEmpty()) {
        try {
            // The row as the form read it, compared by the delete; a row it did not read is a new
            // one to it, and the delete is refused.
            cadastros::excluiDivisao(db::database(), ano, codigo,
                                     db::lidoOuNovo(lido_, cadastros::divisaoNaoLida(ano, codigo)));
        } catch (const db::DbError& e) {
            ui::erro(this, e);
            return;
        }
    }
    LimparCampos();
}

void TfDiv_Vendas::btnCancelarClick()
{
    LimparCampos();
}

void TfDiv_Vendas::LimparCampos()
{
    for (QLineEdit* e : {eAno, eDiv_Vendas, eUltimo_Num_Proposta, eGerente, eCargo, eEmail})
        ui::mostraTextoInteiro(e, QString()); // the column's width again for new typing
    {
        const QSignalBlocker b(cbCod_Div_Vendas);
        cbCod_Div_Vendas->setCurrentIndex(-1);
        cbCod_Div_Vendas->setEditText(QString());
    }
    existe_ = false;
    lido_.reset();
    eAno->setFocus();
}

void abreDivVendas(QWidget* principal)
{
    auto* f = new TfDiv_Vendas(principal);
    ui::abreFormTrabalho(principal, f);
}

} // namespace vortiga::vendas
