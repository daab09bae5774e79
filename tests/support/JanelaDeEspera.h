// What the wait tests look at of a form while the program waits for the server: the small window
// of the wait while it shows, and the form's paint events meanwhile.
#pragma once

#include "ui/EsperaServidor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>

namespace vortiga::teste {

// A bound of time the wait tests hold the program to, in ms: as given, times VORTIGA_TEST_FOLGA
// where it is set (scripts/test-sanitize: the sanitizers slow every step of the program several
// times, the interface's own work between the statements included).
inline qint64 prazo(qint64 ms)
{
    static const int folga = qMax(1, qEnvironmentVariableIntValue("VORTIGA_TEST_FOLGA"));
    return ms * folga;
}

// Counts the paint events of a widget.
class ContaPinturas : public QObject {
public:
    explicit ContaPinturas(QWidget* w) { w->installEventFilter(this); }
    int pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

// The small window of the wait, while it shows.
inline ui::JanelaEspera* janelaEspera()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<ui::JanelaEspera*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

// What a stopped exchange shows: looking every 20 ms from the interface's own events while the
// action waits, it notes when the small window showed and what it said, has the form painted once
// more and then gives up by the window's button.
class Desistente : public QObject {
public:
    explicit Desistente(QWidget* form) : pintura_(form), form_(form)
    {
        relogio_.start();
        olho_.setInterval(20);
        connect(&olho_, &QTimer::timeout, this, [this] { olha(); });
        olho_.start();
    }
    qint64 agora() const { return relogio_.elapsed(); }

    qint64 apareceu = -1; // when the small window showed (ms since this began)
    qint64 desistiu = -1; // when its button was clicked
    QString texto;        // what it said then
    bool pintado = false; // the form was painted while the window showed

private:
    void olha()
    {
        ui::JanelaEspera* j = janelaEspera();
        if (!j || desistiu >= 0)
            return;
        if (apareceu < 0) {
            apareceu = agora();
            texto = j->texto();
            pinturasAoAparecer_ = pintura_.pinturas;
            if (form_)
                form_->update();
            return;
        }
        if (pintura_.pinturas == pinturasAoAparecer_ && agora() - apareceu < 2000)
            return;
        pintado = pintura_.pinturas > pinturasAoAparecer_;
        desistiu = agora();
        QTest::mouseClick(j->botaoDesistir(), Qt::LeftButton);
    }

    ContaPinturas pintura_;
    QPointer<QWidget> form_;
    QElapsedTimer relogio_;
    QTimer olho_;
    int pinturasAoAparecer_ = 0;
};

} // namespace vortiga::teste
