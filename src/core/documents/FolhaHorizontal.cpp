// Placeholder: the Horizontal data sheet is laid out here.
#include "documents/FolhasDados.h"

namespace vortiga::documentos {

relatorio::Relatorio folhaHorizontal(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    (void)a;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_HP");
    r.titulo = QStringLiteral("Data Sheet Horizontal");
    r.linhas = int(linhas.size());
    r.detalhe = relatorio::Banda{QStringLiteral("DSheet_HPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    return r;
}

} // namespace vortiga::documentos
