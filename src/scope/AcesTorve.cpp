#include "scope/AcesTorve.h"

#include "db/Connection.h"
#include "proposals/Alteracao.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

using pacote::Apresentacao;
using pacote::Fases;

namespace {

int indice(Fases f) { return f == Fases::Monofasica ? 0 : f == Fases::Trifasica ? 1 : -1; }
Fases fasesDoIndice(int i) { return i == 0 ? Fases::Monofasica : i == 1 ? Fases::Trifasica : Fases::Nenhuma; }

// A caption that changes with the state, translated like the form's own.
void poeLegenda(QPushButton* b, const QString& texto)
{
    if (b->property("vortiga_pt").toString() == texto)
        return;
    b->setProperty("vortiga_pt", texto);
    b->setText(ui::tr_(texto));
}

} // namespace

TfAcesTorve::TfAcesTorve(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesTorve", QStringLiteral("Acessórios para Torvegolt"))
{
    montaTela();
    liga();
    mostraTela();
    ui::dimensionaJanela(this, QSize(760, 420));
    declaraNumeros(pacote::numeros(pacote::EstadoPacote{}));
}

void TfAcesTorve::liga()
{
    connect(rgFases, &ui::RadioGroup::itemIndexChanged, this, [this] {
        if (!preenchendo_)
            rgFasesClick();
    });
    connect(btnDesenhos, &QPushButton::clicked, this, &TfAcesTorve::btnDesenhosClick);
    connect(btnPCQ, &QPushButton::clicked, this, &TfAcesTorve::btnPCQClick);
    // Leaves the page as its close box does: nothing saved.
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(btnGravar); });
    connect(btnPrecos, &QPushButton::clicked, this, [this] { btnGravarClick(btnPrecos); });
}

void TfAcesTorve::abre(const QString& numero, const QString& versao, int linha)
{
    estado_ = pacote::estadoInicial();
    const QSqlDatabase db = db::database();
    const propostas::Autor autor = propostas::autorDaSessao();
    const QString pedida = versao.isEmpty() ? sessao().Versao_Proposta_Atual : versao;
    if (numero.trimmed().isEmpty() || linha <= 0) {
        // No line to load: the commands that need one say what is still to be chosen.
        estado_.linha.chave = {numero, pedida, linha, {}};
        mostraTela();
        return;
    }
    try {
        // The proposal's versions and the line's own rows in one round trip, kept while it opens.
        const db::Passo passo(db);
        preleAbertura(numero, pedida, QString(), linha);
        // The version chosen as on the other scope sets: the one asked for when the user may see
        // it, else the highest he may see.
        const QStringList versoes = versoesProposta(db, autor, numero, pedida);
        // A proposal the user may not see is refused by the load, with its reason.
        const pacote::Carga c = pacote::carregaLinha(db, autor, numero, versoes.value(0, pedida), linha);
        estado_ = c.estado;
        guardaLido(c.estado.lido);
        if (c.resultado != ResultadoCarga::Carregada)
            ui::informa(this, c.aviso);
        else
            pacote::gravaNaSessao(estado_.linha);
    } catch (const db::DbError& e) {
        // The line the page was opened on stays named: its commands refuse it, not a missing choice.
        estado_ = pacote::estadoInicial();
        estado_.linha.chave = {numero, pedida, linha, {}};
        ui::erro(this, e);
    }
    mostraTela();
}

void TfAcesTorve::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    aplicaCompanheiro(tipo, com, estado_.testes, estado_.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesTorve::leTela()
{
    estado_.fases = fasesDoIndice(rgFases->itemIndex());
    estado_.tensao = ui::valorDaLista(cbTensao);
    estado_.desenhos = cbxDesenhos->isChecked();
    estado_.testes = cbxTestes->isChecked();
    estado_.cabo = cbxCabo->isChecked();
    estado_.comprimentoCabo = eCaboComp->text();
    estado_.chaveBoia = cbxChaveBoia->isChecked();
    estado_.tensaoChaveBoia = eChaveBTen->text();
    estado_.correnteChaveBoia = eChaveBAmp->text();
}

void TfAcesTorve::mostraTela()
{
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const Apresentacao a = pacote::apresentacao(estado_.linha);
    // What the line's series does not offer is unticked and hidden.
    if (!a.caboEChaveBoia)
        estado_.cabo = estado_.chaveBoia = false;
    if (!a.testes)
        estado_.testes = false;

    rgFases->setItemIndex(indice(estado_.fases));
    tela::mostraLista(cbTensao, estado_.tensoes, estado_.tensao);
    cbxDesenhos->setChecked(estado_.desenhos);
    cbxTestes->setChecked(estado_.testes);
    cbxCabo->setChecked(estado_.cabo);
    eCaboComp->setText(estado_.comprimentoCabo);
    cbxChaveBoia->setChecked(estado_.chaveBoia);
    eChaveBTen->setText(estado_.tensaoChaveBoia);
    eChaveBAmp->setText(estado_.correnteChaveBoia);

    for (QWidget* w : std::initializer_list<QWidget*>{cbxCabo, lblCaboComp, eCaboComp, cbxChaveBoia, lblChaveBTen, eChaveBTen,
                                                       lblChaveBAmp, eChaveBAmp})
        w->setVisible(a.caboEChaveBoia);
    cbxTestes->setVisible(a.testes);
    btnPCQ->setVisible(a.testes);
    btnPrecos->setVisible(a.precos);
    poeLegenda(btnGravar, a.finalizar ? QStringLiteral("Finalizar") : QStringLiteral("&Gravar e Voltar"));
}

void TfAcesTorve::rgFasesClick()
{
    leTela();
    std::optional<Mensagem> motivo;
    try {
        motivo = pacote::escolheFases(db::database(), estado_, estado_.fases);
    } catch (const db::DbError& e) {
        estado_.tensoes.clear();
        ui::erro(this, e);
    }
    mostraTela();
    if (motivo)
        ui::informa(this, *motivo);
}

bool TfAcesTorve::exigeLinha()
{
    const ChaveLinha& k = estado_.linha.chave;
    return ui::exigeLinha(this, estado_.linhaCarregada, k.numero, k.versao,
                          k.linha > 0 ? QString::number(k.linha) : QString());
}

void TfAcesTorve::mostraCompanheiro(QWidget* companheiro)
{
    if (!exigeLinha())
        return;
    if (!companheiro)
        return;
    // The companions work on the session's line: this page's.
    pacote::gravaNaSessao(estado_.linha);
    PaginaEscopo::mostraCompanheiro(companheiro);
}

void TfAcesTorve::btnDesenhosClick()
{
    mostraCompanheiro(conjunto_ ? conjunto_->fDesenhosa.data() : nullptr);
}

void TfAcesTorve::btnPCQClick()
{
    mostraCompanheiro(conjunto_ ? conjunto_->fPCQAX.data() : nullptr);
}

void TfAcesTorve::btnGravarClick(QObject* botao)
{
    if (!exigeLinha())
        return;
    leTela();
    const QString numero = estado_.linha.chave.numero;
    const QString versao = estado_.linha.chave.versao;
    Gravacao g;
    try {
        // What the set read of the line, as its last action left it.
        estado_.lido = lidoDoConjunto();
        g = pacote::grava(db::database(), propostas::autorDaSessao(), estado_);
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; the page keeps its choices
        return;
    }
    avisaGravacao(this, g);
    if (botao == btnPrecos && !g.projetista) {
        passaAosPrecos(estado_.linha.chave);
        return;
    }
    // The form closes after its save, and the set with it.
    if (conjunto_)
        conjunto_->liberaTodos();
    else
        close();
}

void TfAcesTorve::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    ui::Traduz_Form(this);
}

} // namespace vortiga::escopo
