#include "ui/FilaEntrada.h"

#include "db/Vigia.h"
#include "ui/Aplicacao.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
// The window system's input, given again to a window as it first came (exported by QtGui, as the
// test library declares them).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
// An event given again as the window system gave it (as the test library marks its own).
class QSpontaneKeyEvent {
public:
    static inline void setSpontaneous(QEvent* ev) { ev->setSpontaneous(); }
};
QT_END_NAMESPACE

namespace vortiga::ui {

namespace {

qint64 agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The button pressed or command triggered last, while the event that did it is handled.
QPointer<QObject>& acionado()
{
    static QPointer<QObject> a;
    return a;
}
bool acionadoRecente = false;

QString& nomeDoPrograma()
{
    static QString n;
    return n;
}

// Input of the user's own, held while the program is busy.
bool ehEntrada(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    case QEvent::MouseMove:
        // A drag; the pointer merely passing over a window is no input to carry out.
        return static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// The focus and activation the windows lose to the small window of a wait, and get back: no
// leaving of a field nor a window's coming back, whose work would run in the middle of the action.
bool ehFoco(QEvent::Type t)
{
    switch (t) {
    case QEvent::ActivationChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
        return true;
    default:
        return false;
    }
}

// The window an object belongs to.
QWindow* janelaDe(QObject* o)
{
    if (auto* j = qobject_cast<QWindow*>(o))
        return j;
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->window()->windowHandle();
    return nullptr;
}

// The widget of the program's window `j`.
QWidget* widgetDaJanela(QWindow* j)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == j)
            return w;
    return nullptr;
}

// The widget a mouse event to `o` lands on.
QWidget* widgetNoPonto(QObject* o, const QMouseEvent* m)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        return w;
    QWidget* janela = widgetDaJanela(qobject_cast<QWindow*>(o));
    if (!janela)
        return nullptr;
    QWidget* filho = janela->childAt(m->position().toPoint());
    return filho ? filho : janela;
}

// What a click aimed at: the widget under it and, on a list or table, the item under it, told by
// what it shows (its row's texts), not by its place; an empty text: no item there.
struct Alvo {
    QPointer<QWidget> widget;
    std::optional<QString> item;
};

Alvo alvoDoClique(QObject* o, const QMouseEvent* m)
{
    Alvo a;
    QWidget* w = widgetNoPonto(o, m);
    a.widget = w;
    if (!w)
        return a;
    auto* vista = qobject_cast<QAbstractItemView*>(w->parentWidget());
    if (!vista || vista->viewport() != w || !vista->model())
        return a;
    // The point in the viewport: the event's own for a widget's event, else the window's mapped.
    QPoint p = m->position().toPoint();
    if (!qobject_cast<QWidget*>(o))
        p = w->mapFrom(w->window(), p);
    const QModelIndex i = vista->indexAt(p);
    QString t;
    if (i.isValid()) {
        QStringList partes;
        for (QModelIndex pai = i.parent(); pai.isValid(); pai = pai.parent())
            partes.prepend(pai.data().toString());
        const QAbstractItemModel* modelo = vista->model();
        for (int c = 0; c < modelo->columnCount(i.parent()); ++c)
            partes << modelo->index(i.row(), c, i.parent()).data().toString();
        t = partes.join(QChar(0x1f)) + QChar(0x1e);
    }
    a.item = t;
    return a;
}

bool ehClique(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
}

bool teclaDeAperto(int k)
{
    return k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Select;
}

} // namespace

struct FilaEntrada::Entrada {
    QPointer<QObject> objeto;        // where it came: a window (daJanela) or an object
    bool daJanela = false;           // given by the window system to a window of the program
    std::unique_ptr<QEvent> evento;  // a copy of it
    // A click: what it aimed at when it was made.
    bool clique = false;
    Alvo alvo;
};

FilaEntrada& FilaEntrada::instancia()
{
    static FilaEntrada* f = new FilaEntrada; // goes with the application object
    return *f;
}

FilaEntrada::FilaEntrada() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

FilaEntrada::~FilaEntrada() = default;

void FilaEntrada::confereAcao()
{
    // Two actions one right after the other, with no events run between them (a program's own
    // steps, a test's): the second is told by what started it.
    QObject* a = acionadoEmCurso();
    if (inicio_ == 0 || (a && a != ocupado_) || (nome_.isEmpty() && !acaoEmCurso().isEmpty()))
        acaoComeca();
}

void FilaEntrada::acaoComeca()
{
    inicio_ = agoraMs();
    QObject* a = acionadoEmCurso();
    ocupado_ = a;
    nome_ = acaoEmCurso();
    if (nome_.isEmpty() && a)
        nome_ = ui::nomeDaAcao(a);
    // Named as a statement is about to be sent: from the dictionary in memory, never by a statement
    // of its own.
    if (nome_.isEmpty())
        nome_ = trDaMemoria(acaoDoPrograma());
}

void FilaEntrada::acaoTermina()
{
    avisaDescartadasSemFalha();
    inicio_ = 0;
    nome_.clear();
    ocupado_ = nullptr;
    agenda();
}

QString FilaEntrada::nomeDaAcao() const
{
    if (!nome_.isEmpty())
        return nome_;
    // A wait outside an action begun (a connection attempt before the first statement).
    const QString n = acaoEmCurso();
    return n.isEmpty() ? trDaMemoria(acaoDoPrograma()) : n;
}

void FilaEntrada::comecaEspera()
{
    ++esperas_;
}

void FilaEntrada::terminaEspera()
{
    if (esperas_ > 0 && --esperas_ == 0) {
        permitida_ = nullptr;
        desiste_ = nullptr;
        atalhoDesistir_ = QKeySequence();
        agenda();
    }
}

void FilaEntrada::permite(QWidget* janela, std::function<void()> desiste, const QKeySequence& atalho)
{
    permitida_ = janela;
    desiste_ = std::move(desiste);
    atalhoDesistir_ = atalho;
}

int FilaEntrada::descartaAntesDaPergunta()
{
    const int n = int(fila_.size());
    fila_.clear();
    return n;
}

bool FilaEntrada::noMesmoAlvo(const Entrada& e) const
{
    if (!e.clique)
        return true;
    QWindow* j = janelaDe(e.objeto);
    if (!e.objeto || (j && !j->isVisible()) || !e.alvo.widget)
        return false;
    const Alvo agora = alvoDoClique(e.objeto, static_cast<const QMouseEvent*>(e.evento.get()));
    return agora.widget == e.alvo.widget && agora.item == e.alvo.item;
}

void FilaEntrada::descartaDesde()
{
    // The click and what came after it, meant for what the user saw then.
    const int n = 1 + int(fila_.size());
    fila_.clear();
    avisaDescarte(n, Mensagem("Um clique feito enquanto o programa esperava não foi levado adiante, nem o que veio "
                              "depois dele (%1 ao todo): o que estava sob ele mudou ou saiu da tela. Confira a tela e "
                              "repita o que ainda quiser fazer.")
                         .arg(n));
}

void FilaEntrada::avisaDescartadasSemFalha()
{
    // A give-up whose wait ended without a failure (the statement answered first): the failure's box
    // would have said it; this one does.
    const int n = std::exchange(descartadas_, 0);
    if (n <= 0)
        return;
    avisaDescarte(n, Mensagem("O que foi digitado ou clicado enquanto o programa esperava (%1 ao todo) foi descartado "
                              "com a desistência. Confira a tela e repita o que ainda quiser fazer.")
                         .arg(n));
}

void FilaEntrada::avisaDescarte(int n, const Mensagem& aviso)
{
    if (avisoDescarte_) {
        avisoDescarte_(n);
        return;
    }
    QTimer::singleShot(0, qApp, [aviso] { mensagem(QApplication::activeWindow(), TipoMensagem::Aviso, aviso); });
}

int FilaEntrada::descarta()
{
    const int n = int(fila_.size());
    fila_.clear();
    descartadas_ += n;
    return n;
}

bool FilaEntrada::naJanelaPermitida(QObject* objeto) const
{
    if (!permitida_)
        return false;
    if (auto* w = qobject_cast<QWidget*>(objeto))
        return w->window() == permitida_;
    if (auto* j = qobject_cast<QWindow*>(objeto))
        return j == permitida_->windowHandle();
    return false;
}

bool FilaEntrada::pressaoDoOcupado(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(evento);
        if (botoesDescartados_ & m->button()) {
            botoesDescartados_ &= ~m->button();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (teclasDescartadas_.erase(static_cast<QKeyEvent*>(evento)->key()) > 0)
            return true;
        break;
    default:
        break;
    }
    QObject* ocupado = ocupado_;
    if (!ocupado)
        return false;
    auto* botao = qobject_cast<QAbstractButton*>(ocupado);
    auto* comando = qobject_cast<QAction*>(ocupado);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(evento);
        QWidget* w = widgetNoPonto(objeto, m);
        bool dele = false;
        if (botao)
            dele = w && (w == botao || botao->isAncestorOf(w));
        else if (auto* menu = qobject_cast<QMenu*>(w); menu && comando)
            dele = menu->actionAt(menu->mapFromGlobal(m->globalPosition().toPoint())) == comando;
        else if (auto* tb = qobject_cast<QToolButton*>(w); tb && comando)
            dele = tb->defaultAction() == comando;
        if (dele)
            botoesDescartados_ |= m->button();
        return dele;
    }
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const QKeySequence tecla(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
        bool dele = false;
        if (botao) {
            const QWidget* foco = QApplication::focusWidget();
            auto* padrao = qobject_cast<QPushButton*>(botao);
            dele = (!botao->shortcut().isEmpty() && tecla == botao->shortcut()) ||
                   (foco == botao && teclaDeAperto(k->key())) ||
                   (padrao && padrao->isDefault() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                    foco && foco->window() == padrao->window() && !qobject_cast<const QAbstractButton*>(foco));
        } else if (comando) {
            dele = comando->shortcuts().contains(tecla);
        }
        if (dele)
            teclasDescartadas_.insert(k->key());
        return dele;
    }
    case QEvent::Shortcut:
        return objeto == ocupado;
    default:
        return false;
    }
}

namespace {

// A key that changes a text field's text (not one that leaves it, nor a shortcut).
bool editaOTexto(const QKeyEvent* k)
{
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
        return true;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = k->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// A key press that edits a text.
bool teclaQueEdita(const QEvent* e)
{
    return e && e->type() == QEvent::KeyPress && editaOTexto(static_cast<const QKeyEvent*>(e));
}

// The focus is in `campo` (or a part of it, a combo box's line).
bool focoEm(const QWidget* campo)
{
    const QWidget* foco = QApplication::focusWidget();
    return campo && foco && (foco == campo || campo->isAncestorOf(foco));
}

} // namespace

bool FilaEntrada::teclaRetida() const
{
    // The keys next in line that edit: one that does not (a Tab), or a click, may send the keys
    // behind it elsewhere.
    for (const std::unique_ptr<Entrada>& e : fila_)
        if (!e->evento || e->evento->type() != QEvent::KeyRelease)
            return teclaQueEdita(e->evento.get());
    return false;
}

void FilaEntrada::consultaAoDigitar(QWidget* campo)
{
    campoDaConsulta_ = campo;
    abandonada_ = false;
}

void FilaEntrada::retem(QObject* objeto, QEvent* evento)
{
    if (pressaoDoOcupado(objeto, evento))
        return;
    // A key that edits the field a lookup waits for: its answer is no longer wanted. (Behind a held
    // key that does not edit, or a click, a key may land elsewhere.)
    const auto soEdicao = [this] {
        return std::all_of(fila_.begin(), fila_.end(), [](const std::unique_ptr<Entrada>& e) {
            return (e->evento && e->evento->type() == QEvent::KeyRelease) || teclaQueEdita(e->evento.get());
        });
    };
    if (abandono_ && !abandonada_ && teclaQueEdita(evento) && focoEm(campoDaConsulta_) && soEdicao()) {
        abandonada_ = true;
        std::exchange(abandono_, {})();
    }
    auto e = std::make_unique<Entrada>();
    e->objeto = objeto;
    e->daJanela = evento->spontaneous() && qobject_cast<QWindow*>(objeto);
    // A double click the window system made of two presses is made again of them.
    if (e->daJanela && evento->type() == QEvent::MouseButtonDblClick)
        return;
    e->evento.reset(evento->clone());
    if (ehClique(evento->type())) {
        e->clique = true;
        e->alvo = alvoDoClique(objeto, static_cast<QMouseEvent*>(evento));
    }
    fila_.push_back(std::move(e));
}

void FilaEntrada::agenda(int depoisMs)
{
    if (fila_.empty() || agendada_)
        return;
    agendada_ = true;
    QTimer::singleShot(depoisMs, this, [this] { reproduz(); });
}

bool FilaEntrada::bloqueada(const Entrada& e) const
{
    QWindow* j = janelaDe(e.objeto);
    if (!j && e.evento && (e.evento->type() == QEvent::KeyPress || e.evento->type() == QEvent::KeyRelease))
        j = QGuiApplication::focusWindow();
    QWindow* modal = QGuiApplication::modalWindow();
    if (!j || !modal || modal == j)
        return false;
    for (QWindow* p = j->transientParent(); p; p = p->transientParent())
        if (p == modal)
            return false;
    return true;
}

void FilaEntrada::reproduz()
{
    agendada_ = false;
    // A wait in progress carries it on when it ends.
    if (fila_.empty() || esperas_ > 0 || db::esperaEmCurso())
        return;
    // A dialog the action opened blocks the window: it takes its own input meanwhile.
    pausada_ = bloqueada(*fila_.front());
    if (pausada_) {
        agenda(50);
        return;
    }
    std::unique_ptr<Entrada> e = std::move(fila_.front());
    fila_.pop_front();
    // A click lands only on what it was aimed at; otherwise it and what came after it go, said.
    if (!noMesmoAlvo(*e)) {
        descartaDesde();
        return;
    }
    ++reproduzindo_;
    try {
        entrega(*e);
    } catch (...) {
        // The application object tells what fails in an action; nothing is left here.
    }
    --reproduzindo_;
    agenda();
}

void FilaEntrada::entrega(Entrada& e)
{
    QEvent* ev = e.evento.get();
    const QEvent::Type t = ev->type();
    const bool tecla = t == QEvent::KeyPress || t == QEvent::KeyRelease;
    if (t == QEvent::Close) {
        // A close box clicked meanwhile: the window is closed as the close box closes it (its own
        // close handling asked), not by the copy of an event the window never took.
        if (auto* j = qobject_cast<QWindow*>(e.objeto.data()); j && j->isVisible())
            j->close();
        else if (auto* w = qobject_cast<QWidget*>(e.objeto.data()); w && w->isVisible())
            w->close();
        return;
    }
    if (e.daJanela) {
        auto* j = qobject_cast<QWindow*>(e.objeto.data());
        if (tecla) {
            // In the window it was typed in; where that went, in the window that has the focus.
            if (!j || !j->isVisible())
                j = QGuiApplication::focusWindow();
            if (!j)
                return;
            const auto* k = static_cast<QKeyEvent*>(ev);
            qt_handleKeyEvent(j, t, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
            return;
        }
        // A click where it was made, as long as the window is there.
        if (!j || !j->isVisible())
            return;
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
            const auto* m = static_cast<QMouseEvent*>(ev);
            qt_handleMouseEvent(j, m->position(), m->globalPosition(), m->buttons(), m->button(), t, m->modifiers(),
                                int(m->timestamp()));
            return;
        }
        QSpontaneKeyEvent::setSpontaneous(ev);
        QCoreApplication::instance()->notify(j, ev);
        return;
    }
    QObject* alvo = e.objeto;
    if (!alvo && tecla)
        alvo = QApplication::focusWidget();
    if (!alvo)
        return;
    if (auto* w = qobject_cast<QWidget*>(alvo); w && !w->isVisible() && !tecla)
        return;
    QSpontaneKeyEvent::setSpontaneous(ev);
    QCoreApplication::instance()->notify(alvo, ev);
}

bool FilaEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type t = evento->type();
    const bool entrada = ehEntrada(evento);
    const bool fecho = t == QEvent::Close && evento->spontaneous();
    const bool atalho = t == QEvent::ShortcutOverride;
    const bool temporizador = t == QEvent::Timer && qobject_cast<QAbstractButton*>(objeto);
    if (!entrada && !fecho && !atalho && !temporizador && !ehFoco(t))
        return false;
    if (esperas_ == 0) {
        // A screen reader's press of the busy button, held while it waited: its click comes now, the
        // action it would run again does not.
        if (temporizador && engolir_ && objeto == engolir_) {
            auto* b = static_cast<QAbstractButton*>(objeto);
            engolir_ = nullptr;
            const bool antes = b->blockSignals(true);
            QTimer::singleShot(0, b, [b, antes] { b->blockSignals(antes); });
            return false;
        }
        // Nothing held, or what is held being carried out (and what it brings with it).
        if (fila_.empty() || reproduzindo_ > 0 || (!entrada && !fecho && !atalho))
            return false;
        // The dialog that blocks the window of what is held takes its own input.
        if (pausada_ && janelaDe(objeto) && janelaDe(objeto) == QGuiApplication::modalWindow())
            return false;
    } else {
        if (naJanelaPermitida(objeto))
            return false;
        if (temporizador) {
            // An accessibility client's press on a button is a click its timer ends: it waits until
            // the action is over (the timer fires again).
            if (objeto == ocupado_)
                engolir_ = objeto;
            return true;
        }
        if (ehFoco(t))
            return objeto->isWidgetType();
        // Escape, or the small window's own shortcut, typed in any window gives up.
        if (t == QEvent::KeyPress && permitida_ && permitida_->isVisible() && desiste_) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            const QKeySequence tecla(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
            if (k->key() == Qt::Key_Escape || (!atalhoDesistir_.isEmpty() && tecla == atalhoDesistir_)) {
                teclasDescartadas_.insert(k->key());
                const std::function<void()> desiste = desiste_;
                desiste();
                return true;
            }
        }
    }
    if (atalho) {
        // The window system asks whether a key is a shortcut before it gives the key: it is not
        // now, the key is held (and asked again as it is carried out).
        if (evento->spontaneous() && qobject_cast<QWindow*>(objeto)) {
            evento->accept();
            return true;
        }
        return false;
    }
    if (fecho) {
        evento->ignore();
        retem(objeto, evento);
        return true;
    }
    retem(objeto, evento);
    return true;
}

QObject* acionadoEmCurso()
{
    if (acionadoRecente && acionado())
        return acionado();
    const QList<QObject*> d = destinosEmCurso();
    for (auto i = d.crbegin(); i != d.crend(); ++i) {
        if (auto* b = qobject_cast<QAbstractButton*>(*i))
            return b;
        if (auto* m = qobject_cast<QMenu*>(*i); m && m->activeAction())
            return m->activeAction();
        if (auto* a = qobject_cast<QAction*>(*i))
            return a;
    }
    return nullptr;
}

void marcaAcionado(QObject* objeto)
{
    acionado() = objeto;
    if (!acionadoRecente && qApp) {
        acionadoRecente = true;
        QTimer::singleShot(0, qApp, [] { acionadoRecente = false; });
    }
}

ConsultaAoDigitar::ConsultaAoDigitar(QWidget* campo)
{
    FilaEntrada& f = FilaEntrada::instancia();
    dispensada_ = f.teclaRetida() && focoEm(campo);
    f.consultaAoDigitar(campo);
}

ConsultaAoDigitar::~ConsultaAoDigitar()
{
    FilaEntrada::instancia().consultaAoDigitar(nullptr);
}

bool ConsultaAoDigitar::abandonada() const
{
    return FilaEntrada::instancia().abandonada();
}

std::function<void()> consultaAoDigitar(QWidget* campo, QObject* dono, std::function<QString()> texto,
                                        std::function<void()> consulta)
{
    // What the last lookup made was made of; none when it was not made or given up.
    auto feita = std::make_shared<std::optional<QString>>();
    auto faz = std::make_shared<std::function<void()>>();
    QPointer<QWidget> c(campo);
    QPointer<QObject> d(dono);
    *faz = [c, d, texto, consulta, feita, fazFraco = std::weak_ptr<std::function<void()>>(faz)] {
        if (!c || !d)
            return;
        const auto depois = [&] {
            feita->reset();
            QTimer::singleShot(0, d, [texto, feita, fazFraco] {
                if (const auto f = fazFraco.lock(); f && (!*feita || **feita != texto()))
                    (*f)();
            });
        };
        const ConsultaAoDigitar esta(c);
        if (esta.dispensada()) {
            depois();
            return;
        }
        *feita = texto();
        consulta();
        if (esta.abandonada())
            depois();
    };
    return [faz] { (*faz)(); };
}

AcaoDoPrograma::AcaoDoPrograma(QString nome) : anterior_(std::exchange(nomeDoPrograma(), std::move(nome))) {}

AcaoDoPrograma::~AcaoDoPrograma()
{
    nomeDoPrograma() = anterior_;
}

QString acaoDoPrograma()
{
    return nomeDoPrograma();
}

} // namespace vortiga::ui
