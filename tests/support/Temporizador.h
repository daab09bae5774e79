#pragma once
// A timer of a form fired at once: a test sees what the form does when the timer runs out (a label
// hidden after a while) without waiting the user's seconds for it, and still pins how long the user
// sees it.
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

namespace vortiga::teste {

// Checks that `dono`'s timer named `nome` is running with `intervalo` ms and makes it run out now,
// as its own expiry would. Returns what was wrong, empty when it ran out.
inline QString venceTemporizador(QObject* dono, const char* nome, int intervalo)
{
    auto* t = dono ? dono->findChild<QTimer*>(QLatin1String(nome)) : nullptr;
    if (!t)
        return QStringLiteral("no timer %1").arg(QLatin1String(nome));
    if (!t->isActive())
        return QStringLiteral("timer %1 is not running").arg(QLatin1String(nome));
    if (t->interval() != intervalo)
        return QStringLiteral("timer %1 runs %2 ms, not %3").arg(QLatin1String(nome)).arg(t->interval()).arg(intervalo);
    const bool umaVez = t->isSingleShot();
    if (!QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection))
        return QStringLiteral("timer %1 could not be fired").arg(QLatin1String(nome));
    if (umaVez)
        t->stop();
    return {};
}

} // namespace vortiga::teste
