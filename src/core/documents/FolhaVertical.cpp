// Placeholder: the Vertical data sheet is laid out here.
#include "documents/FolhasDados.h"

namespace vortiga::documentos {

relatorio::Relatorio folhaVertical(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    (void)a;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_VP");
    r.titulo = QStringLiteral("Data Sheet Vertical");
    r.linhas = int(linhas.size());
    r.detalhe = relatorio::Banda{QStringLiteral("DSheet_VPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    return r;
}

} // namespace vortiga::documentos
