#pragma once
// Print jobs that share one printer set-up: a road that asks for the printer once and then prints
// more than one document on it (the designer's listing prints its curve sheet on the printer
// chosen in its first dialog, without a further dialog).
#include "documents/Paginas.h"
#include "print/Relatorios.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace vortiga::impressao {

// The shared printer set-up of a road (the further documents print with imprimePaginasNaImpressora,
// Relatorios.h): the printer prepared for the sheets (A4 portrait), then the
// set-up dialog. False when the user cancels: the road then prints nothing more.
bool configuraImpressoraCompartilhada(QWidget* pai, QPrinter& impressora);

} // namespace vortiga::impressao
