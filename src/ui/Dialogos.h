#pragma once
// The modal dialogs of the forms. Every dialog a form runs with its own event loop (message boxes,
// file, folder, printer, print preview and input dialogs, the program's own dialogs) runs through
// here: while it runs, the window it was opened for is kept, so that a close or a deletion asked
// meanwhile (by the user, a timer, another window or an accessibility client) can neither delete
// the dialog under its own event loop nor leave the code that opened it on a window that is gone.
// What was asked is carried out once the dialog has ended, and the code that opened the dialog is
// told, so that it leaves what the dialog was for. A window that went so opens no further dialog.
#include "ui/Mensagens.h"

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class QEvent;

namespace vortiga::ui {

// While it lives (around a dialog's exec), the window `janela` and every widget above it are
// neither closed nor deleted: a close or a deletion asked meanwhile is held back and carried out
// when the guard goes, once the dialog has ended. Guards nest.
class GuardaJanela : public QObject {
public:
    explicit GuardaJanela(QWidget* janela);
    ~GuardaJanela() override;
    GuardaJanela(const GuardaJanela&) = delete;
    GuardaJanela& operator=(const GuardaJanela&) = delete;

    // A close or a deletion of the window or of a widget above it was held back.
    bool pedido() const { return !fechar_.isEmpty() || !apagar_.isEmpty(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QPointer<QWidget>> guardadas_; // the window first, then the widgets above it
    QList<QObject*> fechar_, apagar_;
};

// The window `janela`, or a widget above it, was asked to close or to go while a dialog of its own
// ran, and went once the dialog ended (closed and not shown since, or waiting for its deletion):
// nothing more is to be asked of the user over it.
bool saindo(const QWidget* janela);

// How a modal dialog ended, for the code that opened it.
struct FimDialogo {
    int resultado = QDialog::Rejected; // the dialog's result; Rejected when it never ran or went first
    // The window the dialog was opened for, or a widget above it, was asked to close or to go while
    // the dialog ran (or had gone before it): it goes, and the caller leaves what the dialog was for.
    bool donoSaiu = false;
    // Accepted, with the window still there: what the dialog was for goes on.
    bool aceito() const { return !donoSaiu && resultado == QDialog::Accepted; }
};

// Runs `dialogo` modally (with the modality it has; application-modal when it has none) for the
// window `dono` (its parent, as a rule; nullptr keeps nothing), holding the closes and deletions of
// `dono` and of every widget above it until it ends (GuardaJanela). Over a window that is going
// (saindo) the dialog is not shown. Reached through DialogoModal, which keeps the dialog on the heap.
FimDialogo executa(QDialog& dialogo, QWidget* dono);

// A modal dialog made on the heap with the arguments given (the window it is opened for as its
// parent among them) and run by executa. It is deleted with this holder, or earlier by whatever
// deleted it meanwhile, never twice; get() is nullptr once it is gone.
template <class D>
class DialogoModal {
public:
    template <class... Argumentos>
    explicit DialogoModal(Argumentos&&... argumentos) : dialogo_(new D(std::forward<Argumentos>(argumentos)...))
    {
        dono_ = dialogo_->parentWidget();
        temDono_ = dono_ != nullptr;
        // Released by this holder only, never by its own close under the code that reads it.
        dialogo_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~DialogoModal() { delete dialogo_.data(); }
    DialogoModal(const DialogoModal&) = delete;
    DialogoModal& operator=(const DialogoModal&) = delete;

    D* get() const { return dialogo_.data(); }
    D* operator->() const { return dialogo_.data(); }

    // Runs it for the window it was made for (see executa).
    FimDialogo executa()
    {
        if (temDono_ && !dono_)
            return {QDialog::Rejected, true};
        if (!dialogo_)
            return {};
        return ui::executa(*dialogo_, dono_);
    }

private:
    QPointer<D> dialogo_;
    QPointer<QWidget> dono_;
    bool temDono_ = false;
};

// What a file, folder or input dialog gave: the text chosen or typed, or nothing when it was
// cancelled or when its window was asked to go meanwhile (donoSaiu: the caller leaves).
struct Escolha {
    std::optional<QString> texto;
    bool donoSaiu = false;
};

// The folder chosen in a folder dialog over `dono` that starts at `inicial`.
Escolha pastaEscolhida(QWidget* dono, const QString& titulo, const QString& inicial);

// The existing file chosen in an open-file dialog over `dono` that starts at `inicial` (a folder, or
// a file of it, which is then proposed), showing the files of `filtro` ("Rich Text (*.rtf)").
Escolha arquivoAberto(QWidget* dono, const QString& titulo, const QString& inicial, const QString& filtro);

// The text typed in an input box over `dono`: `rotulo` above a line that starts with `inicial`,
// whose typing `eco` may hide (a password).
Escolha textoDigitado(QWidget* dono, const QString& titulo, const QString& rotulo, const QString& inicial = {},
                      QLineEdit::EchoMode eco = QLineEdit::Normal);

// True while a modal dialog runs (a message box, a file, folder, printer, preview or input dialog,
// a dialog of the program's own), or while an action waits for the server (ui/EsperaServidor.h):
// the window it blocks takes no command meanwhile, not even one an accessibility client triggers,
// which reaches a menu item whatever the window's state.
bool dialogoModalEmCurso();

// A confirmation (as confirma) whose default button, the one Enter presses, is "Não": for the
// questions whose "Sim" destroys data.
bool confirmaPadraoNao(QWidget* pai, const Mensagem& m, const QString& titulo = {});

} // namespace vortiga::ui
