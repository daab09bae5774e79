// Placeholder: the Submersa data sheet is laid out here.
#include "documents/FolhasDados.h"

namespace vortiga::documentos {

relatorio::Relatorio folhaSubmersa(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    (void)a;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_SP");
    r.titulo = QStringLiteral("Data Sheet Submersa");
    r.linhas = int(linhas.size());
    r.detalhe = relatorio::Banda{QStringLiteral("DSheet_SPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    return r;
}

} // namespace vortiga::documentos
