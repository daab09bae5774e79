// Placeholder: the Polpa data sheet is laid out here.
#include "documents/FolhasDados.h"

namespace vortiga::documentos {

relatorio::Relatorio folhaPolpa(const AmbienteFolhas& a, const std::vector<int>& linhas)
{
    (void)a;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("DSheet_LP");
    r.titulo = QStringLiteral("FDPolpa");
    r.linhas = int(linhas.size());
    r.detalhe = relatorio::Banda{QStringLiteral("DSheet_LPD"), relatorio::TipoBanda::Detalhe, 265.0, {}};
    return r;
}

} // namespace vortiga::documentos
