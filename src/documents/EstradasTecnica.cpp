// The technical part's road: the chosen documents in one job after one set-up.
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

impressao::Resultado imprimeParteTecnica(QWidget* pai, const EntradaParte& e, const std::vector<DocTecnico>& docs)
{
    if (docs.empty())
        return impressao::Resultado::Vazio;
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first; then the user's right to the proposal and the documents, all before the job.
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::A4, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), e.ctx.chave);
            if (recusa)
                return relatorio::Documento{};
            return parteTecnica(banco, e, docs, &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
    case impressao::Resultado::Impresso:
        break;
    case impressao::Resultado::Vazio:
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, e.ctx.chave));
        else
            ui::informa(pai, Mensagem("A proposta técnica não foi impressa: os documentos escolhidos não têm o que "
                                      "imprimir nesta revisão da proposta."));
        break;
    case impressao::Resultado::Falhou:
        ui::erro(pai, Mensagem("A proposta técnica não foi impressa: %1").arg(s.erro));
        break;
    }
    return s.resultado;
}

} // namespace vortiga::documentos
