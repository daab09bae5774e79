/*
 * Runs a companion window around one proposal line. Each show that the program itself makes fixes
 * the line's key from the session, empties the entries, gets a reading of the line and loads its
 * rows; saving and deleting are enabled after that. The reading lives in the set while the set
 * holds the same line, otherwise in the window, and lido() and adota() choose between them by the
 * same test. Derived windows supply the row-specific steps and must call poeProposta and poeBotoes
 * while being built, because FormShow uses the widgets made there.
 */
#include "scope/Companheiro.h"

#include "scope/ConjuntoEscopo.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "scope/AvisoPreco.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vortiga::escopo {

void avisaSemPreco(QWidget* form, const PrecoItens& p)
{
    // Both notices share one box, with a blank line between them. With no price changes to tell
    // and `semPreco` holding "A" and "B", the text is just the second notice, ending in "somados
    // como 0: A, B."
    Mensagem m = p.trocas.aviso();
    if (!p.semPreco.isEmpty()) {
        const Mensagem sem = Mensagem("Gravado. Itens sem preço no catálogo, somados como 0: %1.").arg(p.semPreco.join(QStringLiteral(", ")));
        m = m.vazia() ? sem : Mensagem("%1\n\n%2").parte(m).parte(sem);
    }
    if (!m.vazia())
        ui::avisa(form, m);
}

void avisaGravacao(QWidget* form, const Gravacao& g)
{
    if (const Mensagem m = g.mensagem(); !m.vazia())
        ui::avisa(form, m);
}

void avisaTrocas(QWidget* form, const TrocasDaLinha& t)
{
    if (const Mensagem m = t.aviso(); !m.vazia())
        ui::avisa(form, m);
}

Companheiro::Companheiro(QWidget* pai, const QString& nome, const QString& titulo) : QWidget(pai, Qt::Window)
{
    setObjectName(nome);
    setWindowTitle(titulo);
}

Companheiro::~Companheiro() = default;

void Companheiro::poeProposta(QVBoxLayout* raiz, const QString& grupo, const QString& rotulo)
{
    auto* g = new QGroupBox(grupo, this);
    g->setObjectName(QStringLiteral("GroupBox1"));
    auto* linha = new QHBoxLayout(g);
    eNum_Proposta = ui::novoEdit(g, QStringLiteral("eNum_Proposta"), 160);
    eNum_Proposta->setEnabled(false);
    eNum_Proposta->setReadOnly(true);
    linha->addWidget(ui::novoRotulo(g, rotulo, QStringLiteral("Label1"), eNum_Proposta));
    linha->addWidget(eNum_Proposta);
    linha->addStretch(1);
    raiz->addWidget(g);
}

void Companheiro::poeBotoes(QVBoxLayout* raiz, bool comCancelar)
{
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGravar = ui::novoBotao(this, QStringLiteral("&Gravar"), QStringLiteral("btnGravar"));
    btnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("btnExcluir"));
    btnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("btnVoltar"));
    if (comCancelar)
        btnCancelar = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    for (QPushButton* b : {btnGravar, btnExcluir, btnVoltar, btnCancelar, btnSair}) {
        // btnCancelar is still null when `comCancelar` is false, so the loop has to skip it.
        if (!b)
            continue;
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

// Spontaneous shows come from the window system, for instance on restoring a minimized window. A
// show after hide() is not spontaneous, so it reloads the line and drops unsaved entries.
void Companheiro::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window brought back from the task bar keeps what the user has entered.
    if (!e->spontaneous())
        FormShow();
}

// Needs m_chave already set, since the number shown comes from it. It leaves m_carregada alone:
// FormShow clears that flag separately before calling here.
void Companheiro::zera()
{
    esvazia();
    eNum_Proposta->setText(m_chave.numero);
}

void Companheiro::habilitaGravacao(bool sim)
{
    m_carregada = sim;
    btnGravar->setEnabled(sim);
    btnExcluir->setEnabled(sim);
}

void Companheiro::FormShow()
{
    ui::Traduz_Form(this);
    // The scope page may load another line while this window is open: the line is the one current
    // now, and nothing is saved or deleted until its rows are shown (empty boxes after a failed
    // load would delete them).
    m_chave = chaveLinhaAtual();
    habilitaGravacao(false);
    zera();
    // Without a current proposal the window stays open, emptied, with saving and deleting
    // disabled.
    if (m_chave.numero.isEmpty())
        return;
    // A DbError from the reading or from carrega skips habilitaGravacao(true), so the buttons stay
    // disabled. When the set's reading serves, the window's own is dropped so that one taken for
    // an earlier line cannot linger.
    try {
        // The set's reading serves when its page has this line loaded; else the window reads its own
        // before the rows it shows.
        if (const std::optional<LidoDaLinha> doConjunto = m_conjunto ? m_conjunto->lido() : std::nullopt;
            !doConjunto || !doConjunto->daLinha(m_chave))
            m_lido = leLidoDaLinha(db::database(), m_chave);
        else
            m_lido.reset();
        carrega(m_chave);
        habilitaGravacao(true);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void Companheiro::defineConjunto(ConjuntoEscopo* c)
{
    m_conjunto = c;
}

// Evaluated afresh at each call, because the set's page may load another line while this window
// stays open. The QPointer reads null once the set is destroyed, and the window then relies on its
// own reading.
bool Companheiro::lidoDoConjunto() const
{
    const std::optional<LidoDaLinha> l = m_conjunto ? m_conjunto->lido() : std::nullopt;
    return l && l->daLinha(m_chave);
}

LidoDaLinha Companheiro::lido() const
{
    return lidoDoConjunto() ? *m_conjunto->lido() : lidoDaPagina(m_lido);
}

void Companheiro::avisaConjunto(bool com)
{
    // The set's pages show the change when they hold this window's line.
    if (lidoDoConjunto())
        m_conjunto->companheiroMudou(tipo(), com);
}

void Companheiro::adota(const std::optional<LidoDaLinha>& lido)
{
    if (lidoDoConjunto())
        m_conjunto->defineLido(lido);
    else
        m_lido = lido;
}

// adota comes first, so the set already holds the new reading when its pages are told of the
// change. Hiding comes last, after the notices have been shown over the window.
void Companheiro::gravou(const PrecoItens& preco)
{
    adota(preco.trocas.lido);
    avisaSemPreco(this, preco);
    avisaConjunto(true);
    emit gravado();
    hide();
}

void Companheiro::btnExcluirClick()
{
    if (!m_carregada)
        return;
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?")))
        return;
    try {
        // If exclui throws, nothing after it runs: the old reading is kept, no signal is sent and
        // the window stays open with its entries.
        const TrocasDaLinha trocas = exclui();
        adota(trocas.lido);
        avisaTrocas(this, trocas);
        avisaConjunto(false);
        emit excluiu();
        hide();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void Companheiro::btnVoltarClick()
{
    hide();
}

void Companheiro::btnSairClick()
{
    hide();
}

} // namespace vortiga::escopo
