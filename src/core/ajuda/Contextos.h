#pragma once
// The topics of the program's help. Every form with an "&Ajuda" button opens the help at a topic
// of its own, named by a context number; the forms of one road (the pages of a scope set, of a
// data sheet, the forms of a selection) share theirs. The page of a topic is the file of the help
// folder named by its number ("contexto38.html"); the contents are "vortiga.html".
#include <QList>
#include <QString>

namespace vortiga::ajuda {

// The contents of the help: the main window's "&Conteúdo" and any form without a topic.
constexpr int kConteudo = 0;
// The main window's own topic (F1 on it); the forms it owns do not share it.
constexpr int kJanelaPrincipal = 1;

// The help context of a form by its class name ("TfAcesHoriz1", or with its namespaces
// "vortiga::escopo::TfAcesHoriz1"); kConteudo for a form without a topic of its own.
int contextoDoFormulario(const QString& classe);

// The page of a context in the help folder: "contexto38.html"; "vortiga.html" for the contents.
QString paginaDoContexto(int contexto);

// Every context of the forms, ascending, each once: the help folder holds a page for each.
QList<int> contextosUsados();

} // namespace vortiga::ajuda
