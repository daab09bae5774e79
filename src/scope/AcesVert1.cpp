/*
 * Runs the second vertical screen as a view on a state that the first screen owns: leTela copies
 * the controls into that state's t2 and mostraTela fills them back from it. A choice that affects
 * other fields is passed to the first screen's mudou, which reads both screens, applies the change
 * and refills both. Saving reads both screens, writes the line in one call and then ends the set,
 * goes on to the prices, or clears the fields and returns to the first screen. Deleting ends like
 * the plain save.
 */
#include "scope/AcesVert1.h"

#include "db/Connection.h"
#include "scope/AcesVert2.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

namespace vt = vertical;
using vt::EstadoVertical;
using vt::Fornec;
using vt::Tela1;
using vt::Tela2;
using tela::mostraLista;

namespace {

// The enum's numeric value is used as the button's position, so the order of Fornec has to match
// the captions the layout gives these groups: WQB, Cliente, Não incluso.
int indice(Fornec f) { return static_cast<int>(f); }
// An index outside 0 to 2 is pulled to the nearest end, so the cast cannot make a value beyond the
// three: -1, no button chosen, reads as the first choice.
Fornec fornecDe(const ui::RadioGroup* g) { return static_cast<Fornec>(std::clamp(g->itemIndex(), 0, 2)); }

void habilitaTodos(const QList<QWidget*>& ws, bool sim)
{
    for (QWidget* w : ws)
        w->setEnabled(sim);
}

} // namespace

// The controls must exist before liga connects them. They are not filled here; that happens when
// the page is shown or when the first screen refills both.
TfAcesVert1::TfAcesVert1(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesVert1", QStringLiteral("Acessórios Bombas Verticais - Tela2"))
{
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(vertical::numeros(vertical::EstadoVertical{}));
}

// Null without a set, when the first page does not exist, or when it is of another class. The
// state lives there, so a caller has to test the result before reading or showing anything.
TfAcesVert2* TfAcesVert1::tela1() const
{
    return conjunto_ ? qobject_cast<TfAcesVert2*>(conjunto_->pagina1.data()) : nullptr;
}

// Goes by the number on the first screen; without that screen the session's current proposal
// decides.
bool TfAcesVert1::modoProjeto() const
{
    const TfAcesVert2* t1 = tela1();
    return modoProjetista(t1 ? t1->numero() : sessao().Num_Proposta_Atual);
}

void TfAcesVert1::liga()
{
    // Changes are dropped while mostraTela is filling the controls. Otherwise setting a radio
    // group could pass for a user's choice and read half-filled controls back into the state.
    auto muda = [this](vt::Mudanca m) {
        if (!preenchendo_)
            if (TfAcesVert2* t1 = tela1())
                t1->mudou(m);
    };
    connect(rgFornLuva, &ui::RadioGroup::itemIndexChanged, this, [muda] { muda(vt::Mudanca::FornecLuva); });
    connect(rgProtetor, &ui::RadioGroup::itemIndexChanged, this, [muda] { muda(vt::Mudanca::Protetor); });
    connect(rgPintura, &ui::RadioGroup::itemIndexChanged, this, [muda] { muda(vt::Mudanca::Pintura); });
    connect(cbFabrLuva, &QComboBox::activated, this, [muda] { muda(vt::Mudanca::LuvaFabricante); });
    connect(cbModLuva, &QComboBox::activated, this, [muda] { muda(vt::Mudanca::LuvaModelo); });
    // Choices that only enable their fields.
    for (ui::RadioGroup* g : {rgCrivo, rgCone, rgFornTri, rgMano})
        connect(g, &ui::RadioGroup::itemIndexChanged, this, [this] {
            if (preenchendo_)
                return;
            // The choice has to reach the state first, because mostraTela enables the fields from
            // that state. In the other order the old choice would be put back on the screen.
            leTela();
            mostraTela();
        });

    // Tests and drawings: "Com" enables the button; "Sem" asks before deleting what the line has.
    const auto linha = [this]() -> std::optional<ChaveLinha> {
        // The key alone does not prove that there is a line: the first screen sets its number and
        // version as soon as a version is chosen. Only linhaCarregada tells, so without it no key
        // is given.
        TfAcesVert2* t1 = tela1();
        if (!t1 || !t1->estado().linhaCarregada)
            return std::nullopt;
        return t1->estado().linha.chave;
    };
    ligaEscolhaSem(rgTestes, bPCQ, linha, &temTestes, &apagaTestes);
    ligaEscolhaSem(rgDesenhos, bDesenhos, linha, &temDesenhos, &apagaDesenhos);

    connect(bPCQ, &QPushButton::clicked, this, &TfAcesVert1::bPCQClick);
    connect(bDesenhos, &QPushButton::clicked, this, &TfAcesVert1::bDesenhosClick);
    connect(btnVoltar, &QPushButton::clicked, this, &TfAcesVert1::btnVoltarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesVert1::btnSairClick);
    // Both save buttons share one handler and pass themselves along, because only BitBtn3 goes on
    // to the prices. Called without a button, the handler acts as the plain save.
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(BitBtn4); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn4Click(BitBtn3); });
    connect(btnExcluir, &QPushButton::clicked, this, &TfAcesVert1::btnExcluirClick);
    ligaAjuda(btnAjuda);
}

// In the Com/Sem groups only index 0 counts as yes, so index 1 and no choice (-1) both store
// false. Likewise only index 1 of the painting group means special. The lists of makers and models
// offered are left as they are, since the screen does not change them.
void TfAcesVert1::leTela()
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    Tela2& q = t1->estado().t2;
    q.crivo = fornecDe(rgCrivo);
    q.tipoCrivo = ui::valorDoCampo(eTipoCrivo);
    q.cone = fornecDe(rgCone);
    q.tipoCone = eTipoCone->text();
    q.trilho = fornecDe(rgFornTri);
    q.tipoTrilho = eTipoTri->text();
    q.manometro = fornecDe(rgMano);
    q.tipoManometro = eTipoMano->text();
    q.anel = fornecDe(rgFornAnel);
    q.testes = rgTestes->itemIndex() == 0;
    q.desenhos = rgDesenhos->itemIndex() == 0;
    q.supMontagem = rgSupMon->itemIndex() == 0;
    q.conjugacao = rgConjugacao->itemIndex() == 0;
    q.luva = fornecDe(rgFornLuva);
    q.comProtetor = rgProtetor->itemIndex() == 0;
    q.materialProtetor = ui::valorDaLista(cbMatProt);
    q.luvaFabricante = ui::valorDaLista(cbFabrLuva);
    q.luvaModelo = ui::valorDaLista(cbModLuva);
    q.pesoLuva = ePesoLuva->text();
    q.pintura = rgPintura->itemIndex() == 1 ? Pintura::Especial : Pintura::Padrao;
    q.normaPintura = eNormaPin->text();
}

void TfAcesVert1::mostraTela()
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    // Restored to its earlier value on leaving, even by an exception, so the handlers in liga stay
    // quiet for the whole fill.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const EstadoVertical& e = t1->estado();
    const Tela2& q = e.t2;
    // The header of the first screen.
    eNum_Proposta->setText(t1->numero());
    eVersao_Proposta->setText(t1->versao());
    eLin_Prop->setText(e.linhaCarregada ? QString::number(e.linha.chave.linha) : QString());
    eQtd_Bombas->setText(e.linha.qtdBombas);
    eNome_Fantasia->setText(e.linha.cliente);
    eTag->setText(e.linha.tag);

    rgCrivo->setItemIndex(indice(q.crivo));
    ui::mostraValor(eTipoCrivo, q.tipoCrivo);
    rgCone->setItemIndex(indice(q.cone));
    eTipoCone->setText(q.tipoCone);
    rgFornTri->setItemIndex(indice(q.trilho));
    eTipoTri->setText(q.tipoTrilho);
    rgMano->setItemIndex(indice(q.manometro));
    eTipoMano->setText(q.tipoManometro);
    rgFornAnel->setItemIndex(indice(q.anel));
    rgTestes->setItemIndex(q.testes ? 0 : 1);
    rgDesenhos->setItemIndex(q.desenhos ? 0 : 1);
    rgSupMon->setItemIndex(q.supMontagem ? 0 : 1);
    rgConjugacao->setItemIndex(q.conjugacao ? 0 : 1);
    rgFornLuva->setItemIndex(indice(q.luva));
    rgProtetor->setItemIndex(q.comProtetor ? 0 : 1);
    tela::escolheGuardado(cbMatProt, q.materialProtetor);
    mostraLista(cbFabrLuva, q.luvaFabricantes, q.luvaFabricante);
    QStringList modelos;
    for (const ModeloLuva& m : q.luvaModelos)
        modelos << m.modelo;
    mostraLista(cbModLuva, modelos, q.luvaModelo);
    // An empty model list says why (the whole reason also as the list's tip).
    const QString motivo = ui::traduzida(vt::motivoModelosLuva(e).aviso);
    tela::mostraMotivo(cbModLuva, motivo, ui::tr_(modelos.isEmpty() ? QStringLiteral("Nenhum") : QStringLiteral("Escolha")));
    ePesoLuva->setText(q.pesoLuva);
    rgPintura->setItemIndex(q.pintura == Pintura::Especial ? 1 : 0);
    eNormaPin->setText(q.normaPintura);

    // Worked out from the state and not from the controls, so it is right only if the state was
    // brought up to date before this call.
    const vt::Habilitacao h = vt::habilitacao(e);
    habilitaTodos(camposTipoCrivo, h.tipoCrivo);
    habilitaTodos(camposTipoCone, h.tipoCone);
    habilitaTodos(camposTipoTri, h.tipoTrilho);
    habilitaTodos(camposTipoMano, h.tipoManometro);
    habilitaTodos(camposLuva, h.luva);
    habilitaTodos(camposMatProt, h.materialProtetor);
    habilitaTodos(camposNorma, h.normaPintura);
    bPCQ->setEnabled(h.pcq);
    bDesenhos->setEnabled(h.botaoDesenhos);

    // Designer mode: the set ends with "Finalizar", without prices, delete or exit.
    const bool projeto = modoProjeto();
    for (QPushButton* b : {BitBtn3, btnExcluir, btnSair})
        b->setVisible(!projeto);
    const QString salvar = projeto ? QStringLiteral("Finalizar") : QStringLiteral("&Gravar e Voltar");
    // Compared with the Portuguese caption kept in the property, since the visible text may be a
    // translation. The button is rewritten only when the caption wanted differs.
    if (BitBtn4->property("vortiga_pt").toString() != salvar) {
        BitBtn4->setProperty("vortiga_pt", salvar);
        BitBtn4->setText(ui::tr_(salvar));
    }
}

void TfAcesVert1::ativada()
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    // Reading first keeps what the controls hold through the refill. This relies on the first
    // screen's mostraAmbas having refilled them also while this page was hidden; with stale
    // controls it would carry old values into the state.
    leTela();
    mostraTela();
    ui::Traduz_Form(this);
}

void TfAcesVert1::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    // The tests and drawings flags handed over are those of the first screen's state, with this
    // page's reading and refilling as callbacks.
    aplicaCompanheiro(tipo, com, t1->estado().t2.testes, t1->estado().t2.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesVert1::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    ativada();
}

void TfAcesVert1::volta()
{
    TfAcesVert2* t1 = tela1();
    voltaPara(t1, t1 ? t1->cbNum_Proposta : nullptr);
}

void TfAcesVert1::btnVoltarClick()
{
    // The choices go into the state before leaving, so they are still there when the user comes
    // forward again. Nothing is written to the database, which is what the message says.
    leTela();
    ui::avisa(this, Mensagem("Os dados não estam Gravados."));
    volta();
}

void TfAcesVert1::btnSairClick()
{
    close();
}

void TfAcesVert1::bPCQClick()
{
    TfAcesVert2* t1 = tela1();
    if (!t1 || !conjunto_ || !conjunto_->fPCQAX)
        return;
    const LinhaEscopo& l = t1->estado().linha;
    Sessao& s = sessao();
    // The session is pointed at this line, with type "V", before the tests are shown, so that the
    // line on screen is the current one by then.
    s.Num_Proposta_Atual = t1->numero();
    s.Versao_Proposta_Atual = t1->versao();
    s.Linha_Proposta_Atual = QString::number(l.chave.linha);
    s.Tag_Atual = l.tag;
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Temperatura_Atual = QString::number(l.temperatura);
    s.Tipo_Datasheet_Atual = QStringLiteral("V");
    mostraTestes();
}

void TfAcesVert1::bDesenhosClick()
{
    mostraDesenhos();
}

void TfAcesVert1::BitBtn4Click(QObject* botao)
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    // Both screens are read because one write covers both, and most text fields send no signal
    // when edited: what was typed since the last reading is only in the controls.
    t1->leTela();
    leTela();
    // The rest works from a copy, so the key put in the session and passed to the prices is that
    // of the line written, whatever happens to the screens meanwhile.
    const EstadoVertical estado = t1->estado();
    if (const auto m = vt::exigeLinha(estado)) {
        ui::informa(this, *m);
        return;
    }
    const QString numero = estado.linha.chave.numero;
    const QString versao = estado.linha.chave.versao;
    Gravacao g;
    try {
        // What the set read of the line, as its last action left it.
        vt::EstadoVertical lendo = estado;
        lendo.lido = lidoDoConjunto();
        g = vt::grava(db::database(), propostas::autorDaSessao(), lendo);
        // The write returns a new record of what was read of the line; it replaces the one sent
        // with this save. When the write throws, this is skipped and the earlier record stays.
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; both screens keep their choices
        return;
    }
    avisaGravacao(this, g);
    Sessao& s = sessao();
    s.Num_Proposta_Atual = numero;
    s.Versao_Proposta_Atual = versao;
    s.Linha_Proposta_Atual = QString::number(estado.linha.chave.linha);
    s.Tipo_Datasheet_Atual = QStringLiteral("V");

    // Tested before the button, so designer mode ends the set even if the handler was called for
    // BitBtn3. The page belongs to the set being released, so nothing of it is used after that
    // call.
    if (g.projetista || modoProjetista(numero)) {
        if (conjunto_)
            conjunto_->liberaTodos();
        return;
    }
    // This way out leaves the fields filled; only the plain save below clears them.
    if (botao == BitBtn3) {
        passaAosPrecos(estado.linha.chave);
        return;
    }
    t1->zeraCampos();
    volta();
}

void TfAcesVert1::btnExcluirClick()
{
    TfAcesVert2* t1 = tela1();
    if (!t1)
        return;
    if (const auto m = vt::exigeLinha(t1->estado())) {
        ui::informa(this, *m);
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    // Reached only with a loaded line and a confirmed question. On an error the return keeps both
    // screens filled; the clearing and the way back follow only a successful delete.
    try {
        const TrocasDaLinha trocas = exclui(db::database(), propostas::autorDaSessao(), t1->estado().linha.chave, lidoDaPagina(lidoDoConjunto()));
        guardaLido(trocas.lido);
        avisaTrocas(this, trocas);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    t1->zeraCampos();
    volta();
}

} // namespace vortiga::escopo
