#pragma once
// Helpers of the form tests for modal dialogs: what a user, a screen reader or the program does
// to a form while one of the form's own dialogs runs.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace vortiga::teste {

// Presses `botao` as a screen reader does, through its accessibility interface: the button goes
// down at once and its click lands a moment later, from a timer. False when it offers no press.
inline bool pressionaPelaAcessibilidade(QAbstractButton* botao)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(botao);
    if (!i || !i->actionInterface())
        return false;
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Watches, while alive, for the first modal dialog whose class is (or derives from) `classe`
// ("QPrintDialog", "QFileDialog", "vortiga::manual::EditorManual", ...). While that dialog runs it
// presses `sair`, the exit button of the dialog's owner `dono`, through the accessibility
// interface, waits until the click went through, lets the deletions posted meanwhile run as the
// dialog's own event loop would, notes whether the owner is still there, and then ends the dialog
// (rejected), as the user who answers it last would. Without `sair` it only notes that the dialog
// ran and ends it.
class SaidaDuranteDialogo : public QObject {
public:
    SaidaDuranteDialogo(QWidget* dono, QAbstractButton* sair, const char* classe)
        : dono_(dono), sair_(sair), classe_(classe)
    {
        vigia_.setInterval(10);
        connect(&vigia_, &QTimer::timeout, this, &SaidaDuranteDialogo::verifica);
        vigia_.start();
    }

    // The dialog ran.
    bool visto() const { return visto_; }
    // The exit button's click went through while it ran.
    bool clicado() const { return clicado_; }
    // The owner was still there after its exit was pressed, while the dialog ran.
    bool donoDurante() const { return donoDurante_; }

private:
    void verifica()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->inherits(classe_))
            return;
        vigia_.stop();
        visto_ = true;
        const QPointer<QWidget> dialogo(w);
        if (sair_) {
            connect(sair_, &QAbstractButton::clicked, this, [this] { clicado_ = true; });
            if (pressionaPelaAcessibilidade(sair_))
                static_cast<void>(QTest::qWaitFor([this] { return clicado_; }, 5000));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
        donoDurante_ = !dono_.isNull();
        if (auto* d = qobject_cast<QDialog*>(dialogo.data()))
            d->reject();
    }

    QPointer<QWidget> dono_;
    QPointer<QAbstractButton> sair_;
    const char* classe_;
    QTimer vigia_;
    bool visto_ = false;
    bool clicado_ = false;
    bool donoDurante_ = false;
};

} // namespace vortiga::teste
