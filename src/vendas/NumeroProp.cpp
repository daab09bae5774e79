#include "vendas/NumeroProp.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Alteracao.h"
#include "proposals/ItensManuais.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "vendas/Listas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vortiga::vendas {

TfNumero_Prop::TfNumero_Prop(QWidget* principal)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      principal_(principal)
{
    setObjectName(QStringLiteral("fNumero_Prop"));
    setWindowTitle(QStringLiteral("Número da Proposta"));

    cbNum_Proposta = ui::novoCombo(this, "cbNum_Proposta", false);
    cbNum_Proposta->setMinimumWidth(170);
    eVersao_Proposta = ui::novoEdit(this, QStringLiteral("eVersao_Proposta"), 60);
    eVersao_Proposta->setReadOnly(true);
    eVersao_Proposta->setEnabled(false);
    cbLinha_Proposta = ui::novoCombo(this, "cbLinha_Proposta", false);
    cbLinha_Proposta->setMinimumWidth(70);
    btnOK = ui::novoBotao(this, QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* g = new QGridLayout;
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Numero"), QStringLiteral("Label1"), cbNum_Proposta), 0, 0);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Revisão"), QStringLiteral("Label2"), eVersao_Proposta), 0, 1);
    g->addWidget(ui::novoRotulo(this, QStringLiteral("Item"), QStringLiteral("Label3"), cbLinha_Proposta), 0, 2);
    g->addWidget(cbNum_Proposta, 1, 0);
    g->addWidget(eVersao_Proposta, 1, 1);
    g->addWidget(cbLinha_Proposta, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(g);
    coluna->addLayout(botoes);

    connect(cbNum_Proposta, &QComboBox::currentIndexChanged, this, [this] { cbNum_PropostaChange(); });
    connect(cbLinha_Proposta, qOverload<int>(&QComboBox::activated), this, [this] { cbLinha_PropostaClick(); });
    connect(btnOK, &QPushButton::clicked, this, &TfNumero_Prop::btnOKClick);
}

TfNumero_Prop::~TfNumero_Prop()
{
    if (principal_)
        principal_->setEnabled(true);
}

void TfNumero_Prop::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TfNumero_Prop::FormShow()
{
    eVersao_Proposta->clear();
    Carga_cbNum_Proposta();
    const Sessao& s = sessao();
    if (s.Num_Proposta_Atual.isEmpty()) {
        cbNum_Proposta->setFocus();
        return;
    }
    // The current version when it is listed, else the highest listed version of the number.
    propostas::Chave atual{s.Num_Proposta_Atual, s.Versao_Proposta_Atual};
    int i = cbNum_Proposta->findText(propostas::textoChave(atual));
    for (int j = 0; i < 0 && j < cbNum_Proposta->count(); ++j) {
        const std::optional<propostas::Chave> c = propostas::chaveDoTexto(cbNum_Proposta->itemText(j));
        if (c && c->numero == s.Num_Proposta_Atual)
            i = j;
    }
    if (i < 0) {
        cbNum_Proposta->setFocus();
        return;
    }
    const QString linha = s.Linha_Proposta_Atual;
    cbNum_Proposta->setCurrentIndex(i); // fills the items
    if (!linha.isEmpty()) {
        const QSignalBlocker b(cbLinha_Proposta);
        cbLinha_Proposta->setCurrentIndex(cbLinha_Proposta->findText(linha));
    }
}

void TfNumero_Prop::Carga_cbNum_Proposta()
{
    std::vector<propostas::Chave> chaves;
    const propostas::Autor autor = propostas::autorDaSessao();
    bool lida = true;
    try {
        chaves = propostas::listaPropostas(db::database(), autor);
    } catch (const db::DbError& e) {
        lida = false;
        ui::erro(this, e);
    }
    carregaPropostas(cbNum_Proposta, chaves);
    // An empty list says why (a failed read has said it already).
    ui::mostraMotivoPropostas(cbNum_Proposta, lida);
}

void TfNumero_Prop::cbNum_PropostaChange()
{
    const std::optional<propostas::Chave> c = propostaEscolhida(cbNum_Proposta);
    if (!c)
        return;
    sessao().Num_Proposta_Atual = c->numero;
    Carga_cbLinha_Proposta();
}

void TfNumero_Prop::Carga_cbLinha_Proposta()
{
    {
        const QSignalBlocker b(cbLinha_Proposta);
        cbLinha_Proposta->clear();
    }
    const std::optional<propostas::Chave> c = propostaEscolhida(cbNum_Proposta);
    if (!c)
        return;
    eVersao_Proposta->setText(c->versao);
    sessao().Versao_Proposta_Atual = c->versao;
    try {
        const propostas::CabecalhoItens cab =
            propostas::leCabecalhoItens(db::database(), propostas::autorDaSessao(), *c);
        const QSignalBlocker b(cbLinha_Proposta);
        for (int i : propostas::itensAnunciados(cab))
            cbLinha_Proposta->addItem(QString::number(i));
        cbLinha_Proposta->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    cbLinha_Proposta->setFocus();
}

void TfNumero_Prop::cbLinha_PropostaClick()
{
    if (cbLinha_Proposta->currentIndex() >= 0)
        sessao().Linha_Proposta_Atual = cbLinha_Proposta->currentText();
}

void TfNumero_Prop::btnOKClick()
{
    if (principal_)
        principal_->setEnabled(true);
    close();
}

} // namespace vortiga::vendas
