#pragma once
// Helpers of the form tests.
#include "selection/ContextoSelecao.h"

#include <QCoreApplication>
#include <QEvent>

namespace vortiga::teste {

// Ends the selection in progress, if any, and deletes its forms at once.
inline void liberaSelecao()
{
    if (selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual())
        c->liberaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vortiga::teste
