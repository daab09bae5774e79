#pragma once
// What the print roads of one proposal version share: the rights check inside the build, and the
// messages of the finished job.
#include "documents/Estradas.h"

#include <functional>
#include <optional>

namespace vortiga::documentos {

// The messages of a finished job: none for Cancelado and Impresso; for Vazio the refusal when the
// user may not print the proposal, otherwise `vazio` tells why there was nothing; for Falhou
// `falha` (a pattern whose %1 is the error).
void avisaSaida(QWidget* pai, const impressao::SaidaImpressao& s, const std::optional<propostas::MotivoRecusa>& recusa,
                const ChaveProposta& chave, const std::function<void()>& vazio, Mensagem falha);

// Builds a document of the proposal in memory on the database with the printer's measure.
using MontaDocumento = std::function<relatorio::Documento(const QSqlDatabase&, const relatorio::Medidor&)>;

// One document of a proposal version in one job after one set-up on `papel`: the session author's
// right to print it is checked first (a refusal builds nothing), then `monta` builds it in memory;
// the messages as avisaSaida.
impressao::Resultado imprimeDaProposta(QWidget* pai, relatorio::Papel papel, const ChaveProposta& chave,
                                       const MontaDocumento& monta, const std::function<void()>& vazio,
                                       const Mensagem& falha);

// A fax cover of a proposal version (US Letter) built by `monta`; an empty cover says that there
// was nothing to print.
impressao::Resultado imprimeCapaDaProposta(QWidget* pai, const ChaveProposta& chave, const MontaDocumento& monta);

} // namespace vortiga::documentos
