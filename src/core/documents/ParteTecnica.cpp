#include "documents/PropostaCompleta.h"

// Placeholder: the technical part lands with its own change.

namespace vortiga::documentos {

std::vector<DocTecnico> documentosTecnicos(const PartesProposta& p)
{
    std::vector<DocTecnico> d;
    if (p.capaTec) d.push_back(DocTecnico::Capa);
    if (p.complTec) d.push_back(DocTecnico::Complemento);
    if (p.dsheet) d.push_back(DocTecnico::Sobressalentes);
    if (p.pintura)
        for (DocTecnico t : {DocTecnico::PlanoPinB, DocTecnico::PlanoPinHV1, DocTecnico::PlanoPinHV2, DocTecnico::PlanoPinS})
            d.push_back(t);
    if (p.anexosTec) d.push_back(DocTecnico::Anexos);
    if (p.desenhos) d.push_back(DocTecnico::Desenhos);
    if (p.pcq) d.push_back(DocTecnico::Pcq);
    return d;
}

ListaSobressalentes calculaSobressalentes(const std::vector<PecaEntrada>&, const PercentuaisProposta&)
{
    return {};
}

relatorio::Documento parteTecnica(const QSqlDatabase&, const EntradaParte&, const std::vector<DocTecnico>&,
                                  const relatorio::Medidor*)
{
    return {};
}

} // namespace vortiga::documentos
