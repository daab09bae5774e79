#pragma once
// The preview of a proposal's lines ("Visualizar proposta" of the complete-proposal form and of
// the fax-proposal form): one page per line in the print preview, with its own print button.
#include "documents/Contexto.h"
#include "documents/Relatorio.h"

#include <functional>
#include <optional>

class QWidget;

namespace vortiga::documentos {

// The preview document of a proposal version (of one line when `linha` is not 0), after the
// rights check; nothing (the user was told) when it may not be shown or cannot be read.
std::optional<relatorio::Documento> TfConsulta_Prop(QWidget* pai, const ChaveProposta& chave, int linha,
                                                    quint8 idioma);

// Shows a preview document; the print preview by default. Tests replace it (nullptr restores the
// default); returns the previous one.
using Visualizador = std::function<void(QWidget* pai, const relatorio::Documento& doc)>;
Visualizador defineVisualizadorConsulta(Visualizador v);

} // namespace vortiga::documentos
