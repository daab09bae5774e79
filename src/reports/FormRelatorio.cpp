/*
 * Carries a report form from its first show to its output, leaving the reading and layout of a
 * report to the member class. Each show fills the lists through carregaListas and then translates
 * the window. The print button enters imprime, which checks the role and runs geraRelatorio inside
 * the outermost catch for database failures; from there a member can call the helpers here for
 * inputs, context, empty reads, factors and output. An empty read has to be settled before the
 * factor questions, so that nobody answers for a report without rows. The steps share little
 * state: one replaceable asker for the whole program, the notice's timer and the form size kept
 * while a passing widget shows.
 */
#include "reports/FormRelatorio.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "reports/Gerencial.h"
#include "reports/RapComum.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vortiga::relatorios {

namespace {

// Holds the one replacement asker of the program. It is returned by reference so that
// definePerguntadorFator can swap it in place; while it is empty, perguntaFator opens the input
// box.
gerencial::Perguntador& perguntador()
{
    static gerencial::Perguntador p;
    return p;
}

// How long "Impressão Concluida!" stays on the form.
constexpr int kMsConcluido = 2500;

} // namespace

ui::Escolha perguntaFator(QWidget* pai, const gerencial::PerguntaFator& p)
{
    // An answer refused is said, and asked again as it was typed.
    if (!p.recusa.vazia())
        ui::avisa(pai, p.recusa);
    // A replacement asker has no window that could be closed, so donoSaiu is false here and an
    // empty answer means no more than a cancelled question.
    if (perguntador())
        return {perguntador()(p), false};
    // Titled by the report that asks, as its form is captioned in the interface language.
    const QString titulo = pai ? pai->window()->windowTitle() : QString();
    // The first time the box offers "1"; after a refusal it offers the refused text, so that a
    // long factor can be corrected instead of typed again.
    return ui::textoDigitado(pai, titulo, ui::traduzida(p.mensagem),
                             p.recusa.vazia() ? QStringLiteral("1") : p.digitado);
}

gerencial::Perguntador definePerguntadorFator(gerencial::Perguntador p)
{
    // The previous asker goes back to the caller, who can install it again when done.
    return std::exchange(perguntador(), std::move(p));
}

SeletorCoordenadores::SeletorCoordenadores(QWidget* pai, const QString& nomeLista, const QString& nomeEscolhidos)
    : QWidget(pai)
{
    // Both lists exist before their labels because each label is given its list as the field it
    // belongs to.
    lista = new QListWidget(this);
    lista->setObjectName(nomeLista);
    lista->setCursor(Qt::PointingHandCursor);
    listaEscolhidos = new QListWidget(this);
    listaEscolhidos->setObjectName(nomeEscolhidos);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* c1 = new QVBoxLayout;
    c1->addWidget(ui::novoRotulo(this, QStringLiteral("C&oordenadores"), nomeLista + QStringLiteral("Rotulo"), lista));
    c1->addWidget(lista);
    auto* c2 = new QVBoxLayout;
    c2->addWidget(ui::novoRotulo(this, QStringLiteral("Esco&lhidos"), nomeEscolhidos + QStringLiteral("Rotulo"),
                                 listaEscolhidos));
    c2->addWidget(listaEscolhidos);
    l->addLayout(c1);
    l->addLayout(c2);
    // The clicked item is turned into its row because adiciona and remove work by row, which lets
    // the mouse and the Enter key share them.
    connect(lista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { adiciona(lista->row(i)); });
    connect(listaEscolhidos, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { remove(listaEscolhidos->row(i)); });
    lista->installEventFilter(this);
    listaEscolhidos->installEventFilter(this);
}

// Choices never survive a reload: the chosen codes belong to the earlier division, so both lists
// are emptied even when the new one has no coordinators.
void SeletorCoordenadores::carrega(const std::vector<std::pair<QString, QString>>& coordenadores)
{
    lista->clear();
    listaEscolhidos->clear();
    for (const auto& [codigo, nome] : coordenadores) {
        // Constructing the item with the list as parent appends it and makes the list its owner,
        // so clear() also frees it.
        auto* i = new QListWidgetItem(codigo + QStringLiteral(" - ") + nome, lista);
        i->setData(Qt::UserRole, codigo);
    }
}

void SeletorCoordenadores::adiciona(int linha)
{
    // item() gives null for a row outside the list, including the -1 of currentRow() when nothing
    // is current, so Enter on an empty list does nothing.
    QListWidgetItem* i = lista->item(linha);
    if (!i)
        return;
    const QString codigo = i->data(Qt::UserRole).toString();
    // Duplicates are judged by code and not by the text shown: a second double click on the same
    // coordinator leaves the chosen list as it was.
    if (escolhidos().contains(codigo))
        return;
    auto* n = new QListWidgetItem(i->text(), listaEscolhidos);
    n->setData(Qt::UserRole, codigo);
}

void SeletorCoordenadores::remove(int linha)
{
    // takeItem hands over ownership, hence the delete. For a row out of range it returns null, and
    // deleting null has no effect.
    delete listaEscolhidos->takeItem(linha);
}

// The codes come in the order in which they were added, not in that of the first list.
QStringList SeletorCoordenadores::escolhidos() const
{
    QStringList l;
    for (int i = 0; i < listaEscolhidos->count(); ++i)
        l << listaEscolhidos->item(i)->data(Qt::UserRole).toString();
    return l;
}

bool SeletorCoordenadores::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (o == lista)
                adiciona(lista->currentRow());
            else if (o == listaEscolhidos)
                remove(listaEscolhidos->currentRow());
            // The key is consumed even when no row was added or removed, so Enter in these lists
            // goes no further.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

FormRelatorio::FormRelatorio(QWidget* pai, const QString& objeto, const QString& legenda)
    : QWidget(pai, Qt::Window)
{
    setObjectName(objeto);
    setWindowTitle(legenda);
    // The form destroys itself once closed, so it must be created with new, and a pointer kept
    // elsewhere is dangling after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* raiz = new QVBoxLayout(this);
    painel_ = new QFormLayout;
    raiz->addLayout(painel_);
    raiz->addStretch(1);

    lblConcluido = ui::novoRotulo(this, QString(), QStringLiteral("lblConcluido"));
    // Hidden explicitly, because a child that is not would appear together with the form.
    lblConcluido->hide();
    passageiro(lblConcluido);
    raiz->addWidget(lblConcluido);
    tempoConcluido_ = new QTimer(this);
    tempoConcluido_->setObjectName(QStringLiteral("tempoConcluido"));
    tempoConcluido_->setSingleShot(true);
    tempoConcluido_->setInterval(kMsConcluido);
    connect(tempoConcluido_, &QTimer::timeout, this, &FormRelatorio::escondeConcluido);

    auto* botoes = new QHBoxLayout;
    btnImprimir = ui::novoBotao(this, QStringLiteral("&Imprimir"), QStringLiteral("btnImprimir"));
    btnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("btnAjuda"));
    btnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("btnSair"));
    botoes->addStretch(1);
    for (QPushButton* b : {btnImprimir, btnAjuda, btnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(btnImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
}

// Without a nomeRotulo the label's name is built from the field's, so the field must be named
// before this call: "ePrefInic" gives "ePrefInicRotulo".
void FormRelatorio::linha(const QString& rotulo, QWidget* campo, const QString& nomeRotulo)
{
    painel_->addRow(ui::novoRotulo(this, rotulo, nomeRotulo.isEmpty() ? campo->objectName() + QStringLiteral("Rotulo")
                                                                        : nomeRotulo,
                                   campo),
                    campo);
}

QComboBox* FormRelatorio::criaMoeda(const QString& nome)
{
    return ui::novoCombo(this, nome.toLatin1().constData(), true);
}

void FormRelatorio::carregaMoedas(QComboBox* cb)
{
    // The lists are refilled at every show, so the text is saved and put back as free text. Index
    // -1 first drops the item that filling selects, and a currency typed by hand survives although
    // no item matches it.
    const QString atual = cb->currentText();
    cb->clear();
    cb->addItems(gerencial::moedasOferecidas(gerencial::moedaPadrao(db::database(), sessao().Nome_Instalacao)));
    cb->setCurrentIndex(-1);
    cb->setEditText(atual);
}

QComboBox* FormRelatorio::criaDivisao(const QString& nome)
{
    return ui::novoCombo(this, nome.toLatin1().constData(), false);
}

void FormRelatorio::carregaDivisoes(QComboBox* cb)
{
    // Clearing and refilling would otherwise signal passing selections, such as the first item
    // added. The box's listeners hear nothing of the refill, not even when the earlier division is
    // no longer there.
    const QSignalBlocker bloqueio(cb);
    const QString atual = codigoDivisao(cb);
    cb->clear();
    for (const auto& [codigo, nome] : gerencial::listaDivisoes(db::database()))
        cb->addItem(codigo + QStringLiteral(" - ") + nome, codigo);
    // The division is found again by its code, so a changed name does not lose it. A code no
    // longer listed gives -1, which leaves nothing chosen.
    cb->setCurrentIndex(cb->findData(atual));
}

void FormRelatorio::preencheCoordenadores(SeletorCoordenadores* seletor, const QComboBox* divisao)
{
    const QString codigo = codigoDivisao(divisao);
    try {
        // The read ends before carrega is entered, so a database failure leaves both lists as they
        // were, while an empty code empties them.
        seletor->carrega(codigo.isEmpty() ? std::vector<std::pair<QString, QString>>{}
                                          : gerencial::listaCoordenadores(db::database(), codigo));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

QStringList FormRelatorio::itensClasse()
{
    // The order is part of the contract: classeEscolhida casts the button's index straight to
    // gerencial::Classe. A group with other items cannot use that cast; in one of "Compra",
    // "Projeto", "Geral", index 2 is "Geral", but here it is "Estatística".
    return {QStringLiteral("Compra"), QStringLiteral("Projeto"), QStringLiteral("Estatística"),
            QStringLiteral("Concorrência"), QStringLiteral("Geral")};
}

QStringList FormRelatorio::itensIdioma()
{
    return {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")};
}

gerencial::Classe FormRelatorio::classeEscolhida(const ui::RadioGroup* grupo)
{
    const int tipo = grupo->itemIndex();
    return tipo < 0 ? gerencial::Classe::Geral : static_cast<gerencial::Classe>(tipo);
}

void FormRelatorio::criaPrefixos(QLineEdit*& inicial, QLineEdit*& final)
{
    // The pointers are taken by reference so that the member's own fields receive the new edits.
    // The object names are fixed, so a form should call this once.
    inicial = ui::novoEdit(this, QStringLiteral("ePrefInic"), 80);
    inicial->setMaxLength(3);
    linha(QStringLiteral("Prefixo da Proposta &Inicial:"), inicial);
    final = ui::novoEdit(this, QStringLiteral("ePrefFinal"), 80);
    final->setMaxLength(3);
    linha(QStringLiteral("Prefixo da Proposta &Final:"), final);
}

bool FormRelatorio::prefixosValidos(QLineEdit* inicial, QLineEdit* final)
{
    const QString motivo = gerencial::motivoPrefixosRap(inicial->text(), final->text());
    if (motivo.isEmpty())
        return true;
    // When the first prefix is valid by itself, the trouble lies in the second or in the two as a
    // pair, and the focus goes to the second; otherwise it goes to the first.
    ui::informa(this, Mensagem(motivo));
    (gerencial::prefixoValido(inicial->text().trimmed()) ? final : inicial)->setFocus();
    return false;
}

QString FormRelatorio::codigoDivisao(const QComboBox* cb)
{
    return cb->currentIndex() < 0 ? QString() : cb->currentData().toString();
}

bool FormRelatorio::exige(QWidget* campo, const QString& texto, const char* mensagem)
{
    // Blanks alone count as empty. The text is passed apart from the widget because combos and
    // edits give it through different calls.
    if (!texto.trimmed().isEmpty())
        return true;
    ui::informa(this, Mensagem(mensagem));
    campo->setFocus();
    return false;
}

void FormRelatorio::imprime()
{
    // A database failure met anywhere in the run (the installation's default currency, a count, a
    // read) is told by its sentence; nothing is printed and the form stays as the user left it.
    try {
        if (cargoAlcancaPropostas())
            geraRelatorio();
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

bool FormRelatorio::cargoAlcancaPropostas()
{
    const propostas::Autor autor = propostas::autorDaSessao();
    // Only the reason Cargo stops the run here; any other reason for an empty list passes and is
    // left to the report's own checks.
    if (propostas::motivoListaVazia(autor.cargo, autor.codigo) != propostas::MotivoListaVazia::Cargo)
        return true;
    ui::informa(this, Mensagem("O seu cargo não dá acesso a propostas: o relatório não mostra nenhuma."));
    return false;
}

// Meant for after an empty read. The true returned after a database failure tells the caller that
// a message has been shown, so that vazio does not add the report's own reason to it.
bool FormRelatorio::foraDoAlcance(const gerencial::EscopoRelatorio& escopo)
{
    try {
        const QSqlDatabase banco = db::database();
        const gerencial::AlcanceEscopo alcance = gerencial::alcanceEscopo(banco, propostas::autorDaSessao(), escopo);
        if (alcance == gerencial::AlcanceEscopo::Alcanca)
            return false;
        // The name is needed only for the message, so it is looked up once the scope is known to
        // be out of reach, and only when a coordinator was asked for.
        const QString nome =
            escopo.coordenador.isEmpty() ? QString() : gerencial::nomeCoordenador(banco, escopo.coordenador);
        ui::informa(this, gerencial::mensagemForaDoAlcance(escopo, nome, alcance));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    return true;
}

bool FormRelatorio::vazio(bool semLinhas, const gerencial::EscopoRelatorio& escopo, const Mensagem& motivo)
{
    if (!semLinhas)
        return false;
    if (!foraDoAlcance(escopo))
        ui::informa(this, motivo);
    return true;
}

// Callers must test the optional itself and not the text: an empty string means print without a
// heading line, while nullopt means stop.
std::optional<QString> FormRelatorio::alcance(const gerencial::EscopoRelatorio& escopo, quint8 idioma)
{
    try {
        return gerencial::textoAlcanceParcial(db::database(), propostas::autorDaSessao(), escopo, idioma);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return std::nullopt;
    }
}

gerencial::ContextoRelatorio FormRelatorio::contexto(quint8 idioma) const
{
    gerencial::ContextoRelatorio c;
    c.autor = propostas::autorDaSessao();
    // This reads the database and catches nothing: a failure travels up to imprime, so a caller
    // outside a run needs its own catch.
    c.moedaPadrao = gerencial::moedaPadrao(db::database(), sessao().Nome_Instalacao);
    c.hoje = relogio::hoje();
    c.idioma = idioma;
    return c;
}

gerencial::Perguntador FormRelatorio::perguntadorFatores(bool& saiu)
{
    // The flag is captured by reference, so the returned asker must not outlive the caller's
    // variable, nor the form.
    return [this, &saiu](const gerencial::PerguntaFator& p) -> std::optional<QString> {
        if (saiu)
            return std::nullopt;
        const ui::Escolha r = perguntaFator(this, p);
        saiu = r.donoSaiu;
        return r.texto;
    };
}

std::optional<gerencial::Fatores> FormRelatorio::pedeFatores(const QStringList& moedasDasLinhas,
                                                             const QString& escolhida,
                                                             const gerencial::ContextoRelatorio& ctx)
{
    bool saiu = false;
    gerencial::Fatores f = gerencial::pedeFatores(moedasDasLinhas, escolhida, ctx.moedaPadrao, perguntadorFatores(saiu));
    // A question cancelled with the form still open does not set the flag and is left to
    // gerencial::pedeFatores. A close does set it: if it comes at the second of three questions,
    // the third gets no answer without a box opening, and the whole set is dropped as incomplete.
    if (saiu)
        return std::nullopt;
    return f;
}

// The result is returned after its message was shown, so a member must not report it again. A
// preview that ends as Impresso shows no notice unless concluidoAposPrevia is set.
impressao::Resultado FormRelatorio::saida(relatorio::Papel papel, bool paisagem, bool previa,
                                          const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta,
                                          const Mensagem& motivoVazio, bool concluidoAposPrevia)
{
    const impressao::SaidaImpressao s = previa ? impressao::visualizaComConfiguracao(this, papel, paisagem, monta)
                                               : impressao::imprimeDocumento(this, papel, paisagem, monta);
    switch (s.resultado) {
    case impressao::Resultado::Impresso:
        if (!previa || concluidoAposPrevia)
            mostraConcluido();
        break;
    case impressao::Resultado::Cancelado:
        break;
    case impressao::Resultado::Vazio:
        ui::informa(this, motivoVazio);
        break;
    case impressao::Resultado::Falhou:
        impressao::avisaFalha(this, s, Mensagem("O relatório não foi impresso: %1"));
        break;
    }
    return s.resultado;
}

void FormRelatorio::mostraConcluido()
{
    ui::defineLegenda(lblConcluido, QStringLiteral("Impressão Concluida!"));
    lblConcluido->show();
    // Starting a running timer restarts it: a second print 2000 ms after the first keeps the
    // notice until 4500 ms, not 2500.
    tempoConcluido_->start();
}

void FormRelatorio::escondeConcluido()
{
    // Needed when the notice is hidden before its time, or the old timeout would still fire.
    tempoConcluido_->stop();
    lblConcluido->hide();
    ui::defineLegenda(lblConcluido, QString(), false);
}

void FormRelatorio::passageiro(QWidget* w)
{
    if (auto* texto = qobject_cast<QLabel*>(w)) {
        // Ignored makes the layout disregard the text's width, so a long status cannot widen the
        // form. The height is set as a minimum because the label may be empty while hidden, and an
        // empty text would not reserve a full line.
        QSizePolicy p(QSizePolicy::Ignored, QSizePolicy::Fixed);
        p.setRetainSizeWhenHidden(true);
        texto->setSizePolicy(p);
        texto->setMinimumHeight(texto->fontMetrics().height());
    }
    w->installEventFilter(this);
}

void FormRelatorio::linhaPassageira(QLabel* texto)
{
    // In a box of its own: a form layout's row gives no room to a hidden widget, a box keeps it.
    auto* caixa = new QVBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(texto);
    painel_->addRow(caixa);
    passageiro(texto);
}

// A member that overrides this must pass its events on to it, or the form keeps the larger size
// after its calendar hides.
bool FormRelatorio::eventFilter(QObject* o, QEvent* e)
{
    if (o != this && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
        const bool livre = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        // Only the first Show records a size, so a second passing widget does not overwrite it. A
        // maximized or full-screen form records none, since its size is not one to return to.
        if (e->type() == QEvent::Show && livre && !tamanhoSemPassageiro_.isValid()) {
            tamanhoSemPassageiro_ = size();
        } else if (e->type() == QEvent::Hide && tamanhoSemPassageiro_.isValid()) {
            // The size is taken out even when the form has since been maximized; it is then
            // dropped without a resize, and the next Show can record afresh.
            const QSize antes = std::exchange(tamanhoSemPassageiro_, QSize());
            // Once the layout has let the widget go, the form takes its size back.
            if (livre)
                QTimer::singleShot(0, this, [this, antes] {
                    // Forces the layout to recompute now, so that minimumSizeHint no longer counts
                    // the hidden widget.
                    if (layout())
                        layout()->activate();
                    // The larger value wins in each direction: a recorded 400x300 with a minimum
                    // hint of 420x250 gives 420x300, so no content is cut.
                    resize(antes.expandedTo(minimumSizeHint()));
                });
        }
    }
    return QWidget::eventFilter(o, e);
}

void FormRelatorio::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    try {
        carregaListas();
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
    }
    // Runs after the catch, so the form is translated even when its lists could not be read.
    ui::Traduz_Form(this);
}

} // namespace vortiga::relatorios
