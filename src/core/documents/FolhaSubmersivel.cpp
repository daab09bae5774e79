// Placeholder: the Submersivel data sheet is laid out here.
#include "documents/FolhasDados.h"

namespace vortiga::documentos {

relatorio::Relatorio folhaSubmersivel(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    (void)a;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_BP");
    r.titulo = QStringLiteral("Data Sheet Submersível");
    r.linhas = int(linhas.size());
    r.detalhe = relatorio::Banda{QStringLiteral("DSheet_BPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    return r;
}

} // namespace vortiga::documentos
