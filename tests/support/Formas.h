#pragma once
// Helpers of the form tests.
#include "selection/ContextoSelecao.h"
#include "support/BancoTeste.h"
#include "ui/Mensagens.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPair>

namespace vortiga::teste {

// Ends the selection in progress, if any, and deletes its forms at once.
inline void liberaSelecao()
{
    if (selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual())
        c->liberaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dialogs a test has seen: kind and text.
using Mensagens = QList<QPair<ui::TipoMensagem, QString>>;

// Records the dialogs in `destino` instead of showing them; every question is answered yes.
inline void gravaMensagens(Mensagens& destino)
{
    ui::defineTratadorMensagem([&destino](ui::TipoMensagem t, const QString& texto) {
        destino.append({t, texto});
        return true;
    });
}

} // namespace vortiga::teste

// In a Qt Test function: skips it (or the data row) when `backend` cannot be used in this run, or
// fails it when PostgreSQL is required.
#define EXIGE_BANCO(backend)                                                                                           \
    do {                                                                                                               \
        const vortiga::teste::Impedimento impedimento_ = vortiga::teste::impedimento(backend);                         \
        if (impedimento_.falha)                                                                                        \
            QFAIL(qPrintable(impedimento_.texto));                                                                     \
        if (!impedimento_.vazio())                                                                                     \
            QSKIP(qPrintable(impedimento_.texto));                                                                     \
    } while (false)
