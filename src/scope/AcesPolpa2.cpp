/*
 * Shows and edits the second half of a slurry line's scope: tests, drawings and other accessories,
 * with the buttons that save or delete the line. It keeps no scope state of its own; leTela and
 * mostraTela work on the first page's state, and without that page they do nothing. Saving reads
 * both pages first, writes through the core, and then either goes on to the prices or unloads the
 * line and returns. Deleting also unloads the line, so it must be chosen again.
 */
#include "scope/AcesPolpa2.h"

#include "db/Connection.h"
#include "scope/AcesPolpa1.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

// Nothing is drawn here, as the state belongs to the first page; showEvent and ativada fill the
// controls later.
TfAcesPolpa2::TfAcesPolpa2(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesPolpa2", QStringLiteral("Acessórios Bomba de Polpa - 2"))
{
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1100, 560));
    declaraNumeros(polpa::numeros(polpa::EstadoPolpa{}));
}

TfAcesPolpa1* TfAcesPolpa2::pagina1() const
{
    return conjunto_ ? qobject_cast<TfAcesPolpa1*>(conjunto_->pagina1.data()) : nullptr;
}

void TfAcesPolpa2::liga()
{
    // Tests and drawings: "Com" enables the button; "Sem" asks before deleting what the line has.
    const auto linha = [this]() -> std::optional<ChaveLinha> {
        TfAcesPolpa1* p1 = pagina1();
        if (!p1 || !p1->linhaCarregada())
            return std::nullopt;
        return p1->estado().linha.chave;
    };
    ligaEscolhaSem(RadioGroup1, bPCQ, linha, &temTestes, &apagaTestes);
    ligaEscolhaSem(RadioGroup2, bDesenhos, linha, &temDesenhos, &apagaDesenhos);

    connect(bPCQ, &QPushButton::clicked, this, &TfAcesPolpa2::bPCQClick);
    connect(bDesenhos, &QPushButton::clicked, this, &TfAcesPolpa2::bDesenhosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn4Click);
    // Both buttons save through the same method; the argument decides where the user goes after a
    // successful save.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn2); });
    connect(BitBtn7, &QPushButton::clicked, this, &TfAcesPolpa2::BitBtn7Click);
    // "&Cancelar" does nothing on this page.
    ligaAjuda(BitBtn6);
}

void TfAcesPolpa2::leTela()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    polpa::Pagina2& p = p1->estado().p2;
    // Index 0 is "Com", as on the first page.
    p.testes = RadioGroup1->itemIndex() == 0;
    p.desenhos = RadioGroup2->itemIndex() == 0;
    tela::leOutros(outros_, p.outros);
}

void TfAcesPolpa2::mostraTela()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    // Marks the changes below as the page's own filling and puts the earlier value back on return.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const polpa::EstadoPolpa& e = p1->estado();
    const polpa::Pagina2& p = e.p2;
    RadioGroup1->setItemIndex(p.testes ? 0 : 1);
    RadioGroup2->setItemIndex(p.desenhos ? 0 : 1);
    tela::mostraOutros(outros_, p.outros, p.outrosOferecidos);
    const polpa::Habilitacao h = polpa::habilitacao(e);
    bPCQ->setEnabled(h.pcq);
    bDesenhos->setEnabled(h.botaoDesenhos);
}

void TfAcesPolpa2::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    // The two flags are handed over together with the means to read and redraw this page, so the
    // controls and the shared state can be kept in step around the change.
    aplicaCompanheiro(tipo, com, p1->estado().p2.testes, p1->estado().p2.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesPolpa2::ativada()
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    // Read before mostraTela below, or choices made since the last read would be overwritten from
    // the state.
    leTela();
    // The header is copied from the first page's controls, so it follows the line chosen there
    // without another read of the database.
    Edit22->setText(p1->numero());
    eVersao_Proposta->setText(p1->versao());
    Edit21->setText(p1->linha());
    tela::copiaRotulos({lblCli, lblTag, lblQtd, lblMod, lblTam}, {p1->lblCli, p1->lblTag, p1->lblQtd, p1->lblMod, p1->lblTam});
    mostraTela();
    ui::Traduz_Form(this);
}

void TfAcesPolpa2::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    if (TfAcesPolpa1* p1 = pagina1()) {
        // The choices are taken in before the list of accessories on offer is replaced, since the
        // redraw rebuilds them from the state.
        leTela();
        try {
            // Read on each showing. If it fails, the list from before stays and the page still
            // opens.
            p1->estado().p2.outrosOferecidos = outrosAcessorios(db::database());
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    }
    ativada();
}

void TfAcesPolpa2::volta()
{
    TfAcesPolpa1* p1 = pagina1();
    voltaPara(p1, p1 ? p1->dblcbLinha_Proposta : nullptr);
}

void TfAcesPolpa2::BitBtn1Click()
{
    // The page's choices go to the shared state before it is left, so they are still there on
    // coming back.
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
    // The session is set again from the first page before the tests open, as another proposal may
    // have been put there in the meantime.
    Sessao& s = sessao();
    s.Num_Proposta_Atual = p1->numero();
    s.Versao_Proposta_Atual = p1->versao();
    s.Linha_Proposta_Atual = p1->linha();
    s.Qtd_Bombas_Atual = p1->lblQtd->text();
    s.Tag_Atual = p1->lblTag->text();
    mostraTestes();
}

void TfAcesPolpa2::bDesenhosClick()
{
    mostraDesenhos();
}

void TfAcesPolpa2::BitBtn5Click(QObject* botao)
{
    TfAcesPolpa1* p1 = pagina1();
    if (!p1)
        return;
    // Checked before anything is read or written: without a loaded line the state has no valid key
    // to save under.
    if (!p1->linhaCarregada()) {
        ui::informa(this, Mensagem("DataSheet da Proposta Inexistente!"));
        return;
    }
    // The save takes the scope of both pages, so both are read, whichever was edited last.
    p1->leTela();
    leTela();
    polpa::Gravacao g;
    try {
        // What the set read of the line, as its last action left it.
        polpa::EstadoPolpa estado = p1->estado();
        estado.lido = lidoDoConjunto();
        g = polpa::grava(db::database(), propostas::autorDaSessao(), estado);
        // Replaces what was remembered of the line with what the save left, so a later save or
        // delete starts from the stored state.
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; the pages keep their choices
        return;
    }
    avisaGravacao(this, g);
    if (botao == BitBtn2) {
        // On the way to the prices the line stays loaded, and its key says which one to price.
        passaAosPrecos(p1->estado().linha.chave);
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
    // Asked after the check for a loaded line, so the user is not made to confirm a delete that
    // cannot run.
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    try {
        const TrocasDaLinha trocas = polpa::exclui(db::database(), propostas::autorDaSessao(), p1->estado().linha.chave, lidoDaPagina(lidoDoConjunto()));
        guardaLido(trocas.lido);
        avisaTrocas(this, trocas);
    } catch (const db::DbError& e) {
        // After a failed delete the method ends with the line still loaded, so the user can try
        // again.
        ui::erro(this, e);
        return;
    }
    p1->descarregaLinha();
    volta();
}

} // namespace vortiga::escopo
