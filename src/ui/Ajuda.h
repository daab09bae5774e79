#pragma once
// The program's help: one window on the help pages, opened at a topic. The pages are those shipped
// with the program, or the help file the settings name with the topic pages beside it. Each form's
// "&Ajuda" opens the help at the form's own topic (the table of contexts in "ajuda/Contextos.h");
// tests replace the window to see which topic was asked for.
#include <QUrl>
#include <QWidget>

#include <functional>

namespace vortiga::ui {

// Opens the help window at the topic of `contexto` (ajuda::kConteudo: the contents).
void abreAjuda(QWidget* pai, int contexto);

// Opens the help at the topic of the form `formulario` belongs to: the first of it and its parents
// whose class has a topic (the main window's topic is the main window's alone); the contents when
// none has.
void abreAjudaDoFormulario(QWidget* formulario);

// The topic of the form `formulario` belongs to, as abreAjudaDoFormulario finds it.
int contextoAjuda(const QWidget* formulario);

// The address of a topic's page: beside the help file of the settings when that folder holds it,
// else the help file itself; with no help file set, the page shipped with the program.
QUrl enderecoAjuda(int contexto);

// F1, pressed anywhere in a window of the program, opens the help of the form that window belongs
// to (abreAjudaDoFormulario), as the form's "&Ajuda" does; the contents for a form without a topic
// of its own. Installed once for the whole program.
void instalaTeclaAjuda();

using TratadorAjuda = std::function<void(QWidget* pai, int contexto)>;
// Replaces the help window (nullptr restores it). Returns the previous handler.
TratadorAjuda defineTratadorAjuda(TratadorAjuda tratador);

} // namespace vortiga::ui
