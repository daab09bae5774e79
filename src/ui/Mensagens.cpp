#include "ui/Mensagens.h"

#include "db/Sql.h"
#include "db/Vigia.h"
#include "ui/Aplicacao.h"
#include "ui/Dialogos.h"
#include "ui/EsperaServidor.h"
#include "ui/FilaEntrada.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace vortiga::ui {

namespace {
TratadorMensagem& tratador()
{
    static TratadorMensagem t;
    return t;
}
bool& pedido()
{
    static bool p = false;
    return p;
}

// What the user has done: every action the user starts, however it comes (a key or a mouse button
// pressed, a shortcut, a button pressed or a menu item triggered by a click, a key, a shortcut, an
// accessibility client or the program on the user's command), outside a message box, or a work
// form opened. A failed statement the same as the last one shown, with nothing done between, is not
// shown again: the lists of a form, read one after another and refused alike by the database, say
// it once.
struct UltimoErro {
    quint64 acoes = 0;
    std::optional<quint64> acoesAoMostrar;
    QString texto;
};
UltimoErro& ultimoErro()
{
    static UltimoErro u;
    return u;
}

bool emCaixa(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && qobject_cast<const QMessageBox*>(w->window());
}

// Counts the actions: the keys and mouse buttons pressed and the shortcuts as they come, and every
// button's press and menu item's trigger, which every road to a command goes through.
class ObservaAcoes : public QObject {
public:
    explicit ObservaAcoes(QObject* pai) : QObject(pai)
    {
        // The buttons and menu items already there; later ones as they are polished or added.
        for (QWidget* w : QApplication::allWidgets())
            liga(w);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (o->isWidgetType() && !emCaixa(o))
                ++ultimoErro().acoes;
            break;
        case QEvent::Shortcut: // to a widget, a menu item or a shortcut of the program's
            if (!emCaixa(o))
                ++ultimoErro().acoes;
            break;
        case QEvent::Polish:
            liga(o);
            break;
        case QEvent::ActionAdded:
            ligaAcao(static_cast<QActionEvent*>(e)->action());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void liga(QObject* o)
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            connect(b, &QAbstractButton::pressed, this, &ObservaAcoes::botaoPressionado, Qt::UniqueConnection);
        for (QAction* a : w->actions())
            ligaAcao(a);
    }

    void ligaAcao(QAction* a)
    {
        if (a)
            connect(a, &QAction::triggered, this, &ObservaAcoes::acaoDisparada, Qt::UniqueConnection);
    }

    // A press or a trigger that the key, mouse button or shortcut being handled made was counted
    // with it; any other (an accessibility client's, the program's on the user's command) is an
    // action of its own.
    void botaoPressionado()
    {
        marcaAcionado(sender());
        if (!emCaixa(sender()) && !entradaEmCurso())
            ++ultimoErro().acoes;
    }

    void acaoDisparada()
    {
        marcaAcionado(sender());
        if (!entradaEmCurso())
            ++ultimoErro().acoes;
    }
};

// Whether the failure `texto` (its kind, or its sentence) was the last one shown with nothing done
// since; else it is now.
bool repeteRecusa(const QString& texto)
{
    (void)acoesDoUsuario(); // watching from now on
    UltimoErro& u = ultimoErro();
    if (u.acoesAoMostrar == u.acoes && u.texto == texto)
        return true;
    u.acoesAoMostrar = u.acoes;
    u.texto = texto;
    return false;
}
} // namespace

namespace {
// What an error that came without a text reads.
// What a question adds when it dropped input held for after the action's wait.
Mensagem perguntaDescarta(int n)
{
    return Mensagem("O que foi digitado ou clicado enquanto o programa esperava (%1 ao todo) não foi levado adiante: "
                    "leia a pergunta antes de respondê-la.")
        .arg(n);
}

Mensagem semTexto()
{
    return Mensagem("A operação não foi concluída, e o motivo não pôde ser lido. Repita a operação; se esta mensagem "
                    "voltar, avise o suporte.");
}
} // namespace

bool podeDescartar(QWidget* form, bool alterado, const Mensagem& pergunta)
{
    return !alterado || confirma(form, pergunta, QStringLiteral("Atenção"));
}

QString traduzida(const Mensagem& m)
{
    return m.texto([](const QString& t) { return tr_(t); });
}

namespace {
enum class RespostaPadrao { Sim, Nao };
bool mostra(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda, RespostaPadrao padrao);
} // namespace

bool mensagem(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda)
{
    return mostra(pai, tipo, m, legenda, RespostaPadrao::Sim);
}

bool confirmaPadraoNao(QWidget* pai, const Mensagem& m, const QString& titulo)
{
    return mostra(pai, TipoMensagem::Confirmacao, m, titulo, RespostaPadrao::Nao);
}

namespace {
bool mostra(QWidget* pai, TipoMensagem tipo, const Mensagem& m, const QString& legenda, RespostaPadrao padrao)
{
    QString t = traduzida(m);
    // No box says nothing.
    if (tipo == TipoMensagem::Erro && t.trimmed().isEmpty())
        t = traduzida(semTexto());
    // A question is read before it is answered: what was typed or clicked while the action waited
    // is not carried out after it, and the question says so.
    if (tipo == TipoMensagem::Confirmacao)
        if (const int n = FilaEntrada::instancia().descartaAntesDaPergunta(); n > 0)
            t += QStringLiteral("\n\n") + traduzida(perguntaDescarta(n));
    // The small window of a wait gives way to the box.
    escondeJanelaEspera();
    if (tratador())
        return tratador()(tipo, t);
    const QString titulo = tr_(legenda.isEmpty() ? QStringLiteral("Vortiga") : legenda);
    QMessageBox::Icon icone = QMessageBox::Information;
    switch (tipo) {
    case TipoMensagem::Informacao: icone = QMessageBox::Information; break;
    case TipoMensagem::Aviso: icone = QMessageBox::Warning; break;
    case TipoMensagem::Erro: icone = QMessageBox::Critical; break;
    case TipoMensagem::Confirmacao: icone = QMessageBox::Question; break;
    }
    // The box lives on the heap and the window under it is kept while it runs (DialogoModal).
    DialogoModal<QMessageBox> caixa(icone, titulo, t, QMessageBox::NoButton, pai);
    // A message of several lines (the rows a save names, one a line) is read one line a row.
    if (t.count(QLatin1Char('\n')) >= 2)
        caixa->setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 40em; }"));
    QAbstractButton* sim = nullptr;
    if (tipo == TipoMensagem::Confirmacao) {
        QPushButton* botaoSim = caixa->addButton(tr_(QStringLiteral("&Sim")), QMessageBox::YesRole);
        QPushButton* botaoNao = caixa->addButton(tr_(QStringLiteral("&Não")), QMessageBox::NoRole);
        caixa->setDefaultButton(padrao == RespostaPadrao::Nao ? botaoNao : botaoSim);
        caixa->setEscapeButton(botaoNao);
        sim = botaoSim;
    } else {
        caixa->setDefaultButton(caixa->addButton(QMessageBox::Ok));
    }
    // A question whose window was asked to go meanwhile is answered "Não".
    const FimDialogo fim = caixa.executa();
    if (tipo != TipoMensagem::Confirmacao)
        return true;
    return !fim.donoSaiu && caixa.get() && sim && caixa->clickedButton() == sim;
}
} // namespace

void erro(QWidget* pai, const db::DbError& e)
{
    // A lookup made as the user types, given up because he typed on: nothing failed.
    if (e.falha() == db::Falha::Desistencia && FilaEntrada::instancia().abandonada())
        return;
    const Mensagem aviso = e.aviso().vazia() ? semTexto() : e.aviso();
    // A failure of the database itself is told once by its kind, whatever code each statement met
    // (a lost connection reads 57P01 on the first statement, no code on the next); any other
    // refusal by its sentence, which names its code.
    const QString chave = e.falhaDoBanco() ? QStringLiteral("falha %1").arg(int(e.falha())) : traduzida(aviso);
    // A wait given up dropped what the user typed or clicked meanwhile: said with it.
    const int descartadas = FilaEntrada::instancia().descartadas();
    if (e.falha() != db::Falha::Nenhuma && repeteRecusa(chave))
        return;
    if (descartadas > 0) {
        mensagem(pai, TipoMensagem::Erro,
                 Mensagem("%1 O que foi digitado ou clicado enquanto ela esperava foi descartado.").parte(aviso));
        return;
    }
    mensagem(pai, TipoMensagem::Erro, aviso);
}

quint64 acoesDoUsuario()
{
    static bool observando = false;
    if (!observando && qApp) {
        qApp->installEventFilter(new ObservaAcoes(qApp));
        observando = true;
    }
    return ultimoErro().acoes;
}

void erro(QWidget* pai, const db::DbError& e, const Mensagem& quadro)
{
    erro(pai, e.noPasso(quadro));
}

QString textoFalha(const db::DbError& e)
{
    return traduzida(e.aviso());
}

TratadorMensagem defineTratadorMensagem(TratadorMensagem novo)
{
    TratadorMensagem antigo = tratador();
    tratador() = std::move(novo);
    return antigo;
}

void encerraPrograma()
{
    pedido() = true;
    QCoreApplication::quit();
}

bool encerramentoPedido() { return pedido(); }
void limpaEncerramento() { pedido() = false; }

void instalaCursorDeEspera()
{
    static bool instalado = false;
    if (instalado)
        return;
    instalado = true;
    db::defineEsperaInterface(esperaNaInterface);
    // From its first statement to its end an action shows the busy pointer; what it started from
    // names its waits, and what the user did meanwhile is carried out once it is done.
    (void)FilaEntrada::instancia();
    db::defineAvisoEspera([](bool esperando) {
        if (esperando) {
            FilaEntrada::instancia().acaoComeca();
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
            fimDaEsperaDaAcao();
            FilaEntrada::instancia().acaoTermina();
        }
    });
}

void abreFormTrabalho(QWidget* principal, QWidget* form)
{
    ++ultimoErro().acoes;
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Every work form opens in the interface's language, whether or not it translates itself again
    // as it shows.
    Traduz_Form(form);
    if (principal) {
        principal->setEnabled(false);
        // Disabling the main window disables its child windows too; the work form is the one
        // window the user works in meanwhile.
        form->setEnabled(true);
        QPointer<QWidget> p(principal);
        QObject::connect(form, &QObject::destroyed, principal, [p] {
            if (p) {
                p->setEnabled(true);
                p->activateWindow();
            }
        });
    }
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace vortiga::ui
