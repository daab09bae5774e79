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

// The shared printer set-up of a road: the printer prepared for the sheets (A4 portrait), then the
// set-up dialog. False when the user cancels: the road then prints nothing more.
bool configuraImpressoraCompartilhada(QWidget* pai, QPrinter& impressora);

// Records the canvas document drawn by `desenha` at `divisor`, then replays it on `impressora` as
// it was set up before (no dialog). As imprimePaginas: `desenha` returns false when it drew nothing
// (Vazio); a db::DbError or std::exception while drawing gives Falhou with its message and prints
// nothing; a job that cannot be written gives Falhou and leaves no output file.
SaidaImpressao imprimePaginasNaImpressora(QPrinter& impressora, int divisor, const QString& nomeTrabalho,
                                          const std::function<bool(documentos::Paginador&)>& desenha);

} // namespace vortiga::impressao
