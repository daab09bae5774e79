#include "scope/AcesPolpa2.h"

#include "db/Connection.h"
#include "scope/AbrePrecos.h"
#include "scope/AcesPolpa1.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {


TfAcesPolpa2::TfAcesPolpa2(ConjuntoEscopo* conjunto) : QWidget(nullptr, Qt::Window), conjunto_(conjunto)
{
    setObjectName(QStringLiteral("fAcesPolpa2"));
    setWindowTitle(QStringLiteral("Acessórios Bomba de Polpa - 2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1100, 560));
}

TfAcesPolpa1* TfAcesPolpa2::pagina1() const
{
    return conjunto_ ? qobject_cast<TfAcesPolpa1*>(conjunto_->pagina1.data()) : nullptr;
}

void TfAcesPolpa2::liga()
{
    // Tests and drawings: "Com" enables the button; "Sem" asks before deleting what the line has.
    auto escolhaSem = [this](ui::RadioGroup* grupo, QPushButton* botao, auto tem, auto apaga) {
        connect(grupo, &ui::RadioGroup::itemIndexChanged, this, [this, grupo, botao, tem, apaga](int i) {
            if (preenchendo_)
                return;
            botao->setEnabled(i == 0);
            if (i != 1)
                return;
            TfAcesPolpa1* p1 = pagina1();
            if (!p1 || !p1->linhaCarregada())
                return;
            const ChaveLinha chave = p1->estado().linha.chave;
            try {
                if (!tem(db::database(), chave))
                    return;
                if (ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção"))) {
                    apaga(db::database(), propostas::autorDaSessao(), chave);
                } else {
                    const QScopedValueRollback<bool> r(preenchendo_, true);
                    grupo->setItemIndex(0);
                    botao->setEnabled(true);
                }
            } catch (const db::DbError& e) {
                ui::erro(this, e.aviso());
            }
        });
    };
    escolhaSem(RadioGroup1, bPCQ, &temTestes, &apagaTestes);
    escolhaSem(RadioGroup2, bDesenhos, &temDesenhos, &apagaDesenhos);

    connect(bPCQ, &QPushButton::clicked, this, &TfAcesPolpa2::bPCQClick);
    connect(bDesenhos, &QPushButton::clicked, this, &TfAcesPolpa2::bDesenhosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn2); });
    connect(BitBtn7, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn7Click);
    // "&Cancelar" does nothing on this page.
    connect(BitBtn6, &QPushButton::clicked, this, [this] {
        if (conjunto_)
            conjunto_->abreAjuda();
    });
}

void TfAcesPolpa2::leTela()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    polpa::Pagina2& p = p1->estado().p2;
    p.testes = RadioGroup1->itemIndex() == 0;
    p.desenhos = RadioGroup2->itemIndex() == 0;
    for (size_t i = 0; i < outros_.size(); ++i) {
        p.outros[i].quantidade = outros_[i].quantidade->text();
        p.outros[i].descricao = outros_[i].descricao->currentText();
        p.outros[i].codigo = outros_[i].codigo->text();
    }
}

void TfAcesPolpa2::mostraTela()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const polpa::EstadoPolpa& e = p1->estado();
    const polpa::Pagina2& p = e.p2;
    RadioGroup1->setItemIndex(p.testes ? 0 : 1);
    RadioGroup2->setItemIndex(p.desenhos ? 0 : 1);
    for (size_t i = 0; i < outros_.size(); ++i) {
        tela::mostraLista(outros_[i].descricao, p.outrosOferecidos, p.outros[i].descricao);
        outros_[i].quantidade->setText(p.outros[i].quantidade);
        outros_[i].codigo->setText(p.outros[i].codigo);
    }
    const polpa::Habilitacao h = polpa::habilitacao(e);
    bPCQ->setEnabled(h.pcq);
    bDesenhos->setEnabled(h.botaoDesenhos);
}

void TfAcesPolpa2::ativada()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    // What the companions deleted through their own "&Excluir" is no longer chosen.
    leTela();
    if (conjunto_) {
        if (conjunto_->tomaPcqExcluido())
            p1->estado().p2.testes = false;
        if (conjunto_->tomaDesenhosExcluidos())
            p1->estado().p2.desenhos = false;
    }
    Edit22->setText(p1->numero());
    eVersao_Proposta->setText(p1->versao());
    Edit21->setText(p1->linha());
    ui::defineValor(lblQtd, p1->lblQtd->text());
    ui::defineValor(lblTag, p1->lblTag->text());
    ui::defineValor(lblCli, p1->lblCli->text());
    ui::defineValor(lblMod, p1->lblMod->text());
    ui::defineValor(lblTam, p1->lblTam->text());
    mostraTela();
    ui::Traduz_Form(this);
}

void TfAcesPolpa2::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    if (TfAcesPolpa1* p1 = pagina1()) {
        leTela();
        try {
            p1->estado().p2.outrosOferecidos = outrosAcessorios(db::database());
        } catch (const db::DbError& e) {
            ui::erro(this, e.aviso());
        }
    }
    ativada();
}

void TfAcesPolpa2::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        ativada();
}

void TfAcesPolpa2::volta()
{
    TfAcesPolpa1* p1 = pagina1();
    hide();
    if (!p1)
        return;
    p1->showMaximized();
    p1->raise();
    p1->activateWindow();
    p1->dblcbLinha_Proposta->setFocus();
}

void TfAcesPolpa2::BitBtn1Click()
{
    leTela();
    ui::avisa(this, Mensagem("Os dados não estam Gravados."));
    volta();
}

void TfAcesPolpa2::BitBtn4Click() { close(); }

void TfAcesPolpa2::bPCQClick()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1 || !conjunto_ || !conjunto_->fPCQAX)
        return;
    Sessao& s = sessao();
    s.Num_Proposta_Atual = p1->numero();
    s.Versao_Proposta_Atual = p1->versao();
    s.Linha_Proposta_Atual = p1->linha();
    s.Qtd_Bombas_Atual = p1->lblQtd->text();
    s.Tag_Atual = p1->lblTag->text();
    conjunto_->fPCQAX->show();
    conjunto_->fPCQAX->raise();
    conjunto_->fPCQAX->activateWindow();
}

void TfAcesPolpa2::bDesenhosClick()
{
    if (!conjunto_ || !conjunto_->fDesenhosa)
        return;
    conjunto_->fDesenhosa->show();
    conjunto_->fDesenhosa->raise();
    conjunto_->fDesenhosa->activateWindow();
}

void TfAcesPolpa2::BitBtn5Click(QObject* botao)
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    if (!p1->linhaCarregada()) {
        ui::informa(this, Mensagem("DataSheet da Proposta Inexistente!"));
        return;
    }
    p1->leTela();
    leTela();
    polpa::Gravacao g;
    try {
        g = polpa::grava(db::database(), propostas::autorDaSessao(), p1->estado());
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso()); // nothing was written; the pages keep their choices
        return;
    }
    if (!g.aviso.vazia())
        ui::avisa(this, g.aviso);
    if (botao == BitBtn2) {
        // The price sheet takes over, on no proposal in particular; the set ends.
        QPointer<ConjuntoEscopo> conjunto = conjunto_;
        QWidget* principal = conjunto ? conjunto->principal.data() : nullptr;
        QWidget* precos = abrePrecos();
        if (conjunto)
            conjunto->liberaTodos();
        if (precos && principal)
            ui::abreFormTrabalho(principal, precos);
        return;
    }
    // The choices stay on both pages; the line must be chosen again.
    p1->descarregaLinha();
    volta();
}

void TfAcesPolpa2::BitBtn7Click()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    if (!p1->linhaCarregada()) {
        ui::informa(this, Mensagem("DataSheet da Proposta Inexistente!"));
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    try {
        polpa::exclui(db::database(), propostas::autorDaSessao(), p1->estado().linha.chave);
    } catch (const db::DbError& e) {
        ui::erro(this, e.aviso());
        return;
    }
    p1->descarregaLinha();
    volta();
}

void TfAcesPolpa2::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (conjunto_ && !conjunto_->liberando())
        conjunto_->liberaTodos();
}

} // namespace vortiga::escopo
