#include "documents/PropostaCompleta.h"

// Placeholder: the commercial part lands with its own change.

namespace vortiga::documentos {

std::vector<DocComercial> documentosComerciais(const PartesProposta& p)
{
    std::vector<DocComercial> d;
    if (p.capaCom) d.push_back(DocComercial::Capa);
    if (p.complCom) d.push_back(DocComercial::Complemento);
    if (p.escopoForn) d.push_back(DocComercial::Escopo);
    if (p.precos) d.push_back(DocComercial::Precos);
    if (p.anexosCom) d.push_back(DocComercial::Anexos);
    if (p.garantia) d.push_back(DocComercial::Garantia);
    if (p.comentarios) d.push_back(DocComercial::Comentarios);
    return d;
}

PlanilhaPrecos calculaPlanilha(const std::vector<LinhaPrecoEntrada>&, const QString&, const PercentuaisProposta&, bool,
                               const std::function<QString(const QString&)>&)
{
    return {};
}

relatorio::Documento parteComercial(const QSqlDatabase&, const EntradaParte&, const std::vector<DocComercial>&,
                                    const relatorio::Medidor*)
{
    return {};
}

} // namespace vortiga::documentos
