// The decline letter of a proposal version on the printer.
#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/CartaDeclinio.h"
#include "documents/Contexto.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"
#include "vendas/Abertura.h"

#include <QDate>

#include <optional>

namespace vortiga::vendas {

impressao::Resultado imprimeCartaDeclinio(QWidget* pai, const propostas::Chave& chave)
{
    const QSqlDatabase banco = db::database();
    const documentos::ChaveProposta k{chave.numero, chave.versao};
    std::optional<propostas::MotivoRecusa> recusa;
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::A4, [&](const relatorio::Medidor& medidor) {
            recusa = documentos::recusaImpressao(banco, propostas::autorDaSessao(), k);
            if (recusa)
                return relatorio::Documento{};
            return documentos::cartaDeclinio(banco, chave, sessao().Nome_Instalacao, relogio::hoje(), &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Impresso:
    case impressao::Resultado::Cancelado:
        break;
    case impressao::Resultado::Vazio:
        ui::avisa(pai, recusa ? documentos::mensagemRecusaImpressao(*recusa, k)
                              : Mensagem("A Carta de Declínio da proposta %1 revisão %2 não foi impressa.")
                                    .arg(chave.numero)
                                    .arg(chave.versao));
        break;
    case impressao::Resultado::Falhou:
        impressao::avisaFalha(pai, s, Mensagem("A Carta de Declínio não foi impressa: %1"));
        break;
    }
    return s.resultado;
}

} // namespace vortiga::vendas
