// The commercial part's road: one document or the composite, in one job after one set-up.
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

impressao::Resultado imprimeParteComercial(QWidget* pai, const EntradaParte& e, const std::vector<DocComercial>& docs)
{
    if (docs.empty())
        return impressao::Resultado::Vazio;
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first: a cancelled set-up reads, writes and prints nothing (the scope's file included).
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::A4, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), e.ctx.chave);
            if (recusa)
                return relatorio::Documento{};
            return parteComercial(banco, e, docs, &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
    case impressao::Resultado::Impresso:
        break;
    case impressao::Resultado::Vazio:
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, e.ctx.chave));
        else
            // Only the price sheet can come out empty: every other document prints a page.
            ui::informa(pai, Mensagem("A planilha de preços não foi impressa: a proposta %1 revisão %2 não tem itens "
                                      "além dos de peças sobressalentes.")
                                 .arg(e.ctx.chave.numero)
                                 .arg(e.ctx.chave.versao));
        break;
    case impressao::Resultado::Falhou:
        ui::erro(pai, Mensagem("A proposta comercial não foi impressa: %1").arg(s.erro));
        break;
    }
    return s.resultado;
}

} // namespace vortiga::documentos
