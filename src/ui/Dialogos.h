#pragma once
// Dialogs that run their own event loop over a window: the window is kept while they run, and the
// question whose default answer is "Não".
#include "ui/Mensagens.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QEvent;

namespace vortiga::ui {

// While it lives (around a dialog's exec), the window `janela` and every widget above it are
// neither closed nor deleted: a close or a deletion asked meanwhile (by an owner, a timer or an
// accessibility client) is held back and carried out when the guard goes, once the dialog has
// ended and the code that opened it no longer runs inside it. Guards nest.
class GuardaJanela : public QObject {
public:
    explicit GuardaJanela(QWidget* janela);
    ~GuardaJanela() override;
    GuardaJanela(const GuardaJanela&) = delete;
    GuardaJanela& operator=(const GuardaJanela&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QPointer<QWidget>> guardadas_; // the window first, then the widgets above it
    QList<QObject*> fechar_, apagar_;
};

// A confirmation (as confirma) whose default button, the one Enter presses, is "Não": for the
// questions whose "Sim" destroys data.
bool confirmaPadraoNao(QWidget* pai, const Mensagem& m, const QString& titulo = {});

} // namespace vortiga::ui
