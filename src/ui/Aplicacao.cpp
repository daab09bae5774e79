#include "ui/Aplicacao.h"

#include "db/Sql.h"
#include "ui/Mensagens.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <cxxabi.h>

#include <utility>

namespace vortiga::ui {

namespace {

ObservadorFalhas& observador()
{
    static ObservadorFalhas o;
    return o;
}

// A caption as the user reads it: without the "&" of its shortcut.
QString semAtalho(QString texto)
{
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto.trimmed();
}

// The label whose buddy `w` is, in its window.
QLabel* rotuloDe(QWidget* w)
{
    for (QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

// What names `o` itself; empty when nothing does.
QString nomeProprio(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return semAtalho(a->text());
    if (auto* m = qobject_cast<QMenu*>(o))
        return semAtalho(m->activeAction() ? m->activeAction()->text() : m->title());
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return {};
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = semAtalho(b->text());
        if (!t.isEmpty())
            return t;
    }
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) {
        if (QLabel* l = rotuloDe(w))
            return semAtalho(l->text()).remove(QRegularExpression(QStringLiteral("[:\\s]+$")));
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->toolTip().isEmpty())
            return b->toolTip();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return semAtalho(g->title());
    return {};
}

// Only one box for failures at a time: a failure met while one is told (a window repainted under
// the box that fails again) goes to the log only.
int contando = 0;

// The destinations of the user's events being handled, innermost last (acaoEmCurso). Each thread
// keeps its own: events are handled on other threads too (the bus of the accessibility interface),
// and a user's action is the interface thread's.
QList<QPointer<QObject>>& destinosDoUsuario()
{
    thread_local QList<QPointer<QObject>> d;
    return d;
}

// The kinds of the events being handled, innermost last, each thread its own.
QList<QEvent::Type>& tiposEmCurso()
{
    thread_local QList<QEvent::Type> t;
    return t;
}

// Whether an event of type `t` is input of the user's own: a press or release of a mouse button, a
// key, a shortcut, a touch or a pen.
bool ehEntrada(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool eventoDoUsuario(QObject* destino, const QEvent* evento)
{
    // Besides input, a button's click that its timer ends: a shortcut's or an accessibility client's
    // press.
    return ehEntrada(evento->type()) ||
           (evento->type() == QEvent::Timer && qobject_cast<QAbstractButton*>(destino) != nullptr);
}

} // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    // What the user does is watched from the start (ui::acoesDoUsuario).
    (void)acoesDoUsuario();
}

bool Aplicacao::notify(QObject* destino, QEvent* evento)
{
    const bool doUsuario = eventoDoUsuario(destino, evento);
    if (doUsuario)
        destinosDoUsuario().append(destino);
    tiposEmCurso().append(evento->type());
    struct Sai {
        bool doUsuario;
        ~Sai()
        {
            tiposEmCurso().removeLast();
            if (doUsuario)
                destinosDoUsuario().removeLast();
        }
    } sai{doUsuario};
    try {
        return QApplication::notify(destino, evento);
    } catch (const abi::__forced_unwind&) {
        throw; // a thread being ended goes on ending
    } catch (...) {
        contaFalha(destino, std::current_exception());
        return true;
    }
}

bool entradaEmCurso()
{
    return !tiposEmCurso().isEmpty() && ehEntrada(tiposEmCurso().constLast());
}

QList<QObject*> destinosEmCurso()
{
    QList<QObject*> l;
    for (const QPointer<QObject>& o : std::as_const(destinosDoUsuario()))
        if (o)
            l << o.data();
    return l;
}

QString acaoEmCurso()
{
    const QList<QPointer<QObject>>& d = destinosDoUsuario();
    for (auto i = d.crbegin(); i != d.crend(); ++i)
        if (*i)
            if (const QString n = nomeDaAcao(i->data()); !n.isEmpty())
                return n;
    return {};
}

QString nomeDaAcao(QObject* destino)
{
    for (QObject* o = destino; o; o = o->parent()) {
        const QString n = nomeProprio(o);
        if (!n.isEmpty())
            return n;
    }
    if (auto* w = qobject_cast<QWidget*>(destino))
        return w->window()->windowTitle();
    return {};
}

void contaFalha(QObject* destino, const std::exception_ptr& falha)
{
    try {
        const QString acao = nomeDaAcao(destino);
        if (observador())
            observador()(acao);
        // The window the action was in (a list's drop-down belongs to the list's window).
        QWidget* pai = nullptr;
        if (auto* w = qobject_cast<QWidget*>(destino)) {
            pai = w->window();
            while (pai && pai->windowType() == Qt::Popup && pai->parentWidget())
                pai = pai->parentWidget()->window();
        }
        if (!pai || !pai->isVisible())
            pai = QApplication::activeWindow();
        ++contando;
        struct Fim {
            ~Fim() { --contando; }
        } fim;
        const Mensagem interna =
            acao.isEmpty()
                ? Mensagem("Uma ação foi interrompida por uma falha interna do programa e pode não ter sido "
                           "concluída. Confira o resultado; se esta mensagem voltar, avise o suporte.")
                : Mensagem("A ação \"%1\" foi interrompida por uma falha interna do programa e pode não ter sido "
                           "concluída. Confira o resultado; se esta mensagem voltar, avise o suporte.")
                      .arg(acao);
        try {
            std::rethrow_exception(falha);
        } catch (const db::DbError& e) {
            if (contando == 1)
                erro(pai, e);
        } catch (const std::exception& e) {
            // For the developer: what failed, never shown.
            qWarning("the action \"%s\" ended by a failure of the program: %s", qPrintable(acao), e.what());
            if (contando == 1)
                erro(pai, interna);
        } catch (...) {
            qWarning("the action \"%s\" ended by a failure of the program", qPrintable(acao));
            if (contando == 1)
                erro(pai, interna);
        }
    } catch (...) {
        // Telling it failed too: the program still goes on.
    }
}

ObservadorFalhas defineObservadorFalhas(ObservadorFalhas novo)
{
    return std::exchange(observador(), std::move(novo));
}

} // namespace vortiga::ui
