// What the wait tests look at of a form while the program waits for the server: the small window
// of the wait while it shows, and the form's paint events meanwhile.
#pragma once

#include "ui/EsperaServidor.h"

#include <QApplication>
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

} // namespace vortiga::teste
