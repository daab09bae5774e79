#pragma once
// The messages of the registers that name a field by its caption, as the form shows it.
#include "text/Mensagem.h"

#include <QString>

namespace vortiga::cadastros {

// A required field left empty: "O campo "<caption>" é obrigatório.", the caption translated too.
inline Mensagem mensagemObrigatorio(const QString& legenda)
{
    return Mensagem("O campo \"%1\" é obrigatório.").termo(legenda);
}

} // namespace vortiga::cadastros
