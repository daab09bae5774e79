#pragma once
// The program's application object. Every event of every window is delivered through it, and so
// every action of every form: a button pressed, a list's choice, a menu command, a key, a timer's or
// a queued call's work. A failure that leaves an action ends there and the program goes on: a
// database failure is told by its sentence (ui::erro: a lost connection, a right refused …), any
// other by a sentence that names the action. The program and the form tests run under it.
#include <QApplication>
#include <QList>
#include <QString>

#include <exception>
#include <functional>

namespace vortiga::ui {

class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* destino, QEvent* evento) override;
};

// The action an event on `destino` stands for, in the words the user sees: a button's or a menu
// command's caption, a list's or a field's name (its label or accessible name), else its window's
// title. Empty when nothing names it.
QString nomeDaAcao(QObject* destino);

// The action whose event is being handled, named as nomeDaAcao names it: the innermost key, mouse
// button, shortcut or button's click being handled whose destination names an action. Empty when
// none does (a call of the program's own).
QString acaoEmCurso();

// The destinations of the user's events being handled (a key, a mouse button, a shortcut, a button's
// click its timer ends), innermost last.
QList<QObject*> destinosEmCurso();

// The innermost event being handled is the user's own input: a key, a mouse button, a touch, a
// shortcut (what it starts, a button's press or a menu item's trigger, is part of it).
bool entradaEmCurso();

// Tells the failure `falha` that left the action on `destino` (what Aplicacao does with it): a
// database failure by its sentence, any other by the sentence naming the action; for the developer
// the failure's own text goes to the log. Never throws.
void contaFalha(QObject* destino, const std::exception_ptr& falha);

// What Aplicacao is told of each failure that left an action, besides telling the user (tests count
// them); nothing by default. Returns the previous one.
using ObservadorFalhas = std::function<void(const QString& acao)>;
ObservadorFalhas defineObservadorFalhas(ObservadorFalhas observador);

} // namespace vortiga::ui
