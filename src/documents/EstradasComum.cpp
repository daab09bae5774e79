/*
 * Takes one proposal document from printer set-up to its closing message. The build callback
 * either records a refusal and returns an empty document or calls the road's own builder; the
 * job's outcome then selects the message.
 */
#include "documents/EstradasComum.h"

#include "db/Connection.h"
#include "ui/Mensagens.h"

namespace vortiga::documentos {

void avisaSaida(QWidget* pai, const impressao::SaidaImpressao& s, const std::optional<propostas::MotivoRecusa>& recusa,
                const ChaveProposta& chave, const std::function<void()>& vazio, Mensagem falha)
{
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
    case impressao::Resultado::Impresso:
        break;
    case impressao::Resultado::Vazio:
        // A refused build also ends as Vazio, so the refusal is tested first; otherwise `vazio`
        // would report nothing to print.
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, chave));
        else
            vazio();
        break;
    case impressao::Resultado::Falhou:
        impressao::avisaFalha(pai, s, falha);
        break;
    }
}

impressao::Resultado imprimeDaProposta(QWidget* pai, relatorio::Papel papel, const ChaveProposta& chave,
                                       const MontaDocumento& monta, const std::function<void()>& vazio,
                                       const Mensagem& falha)
{
    const QSqlDatabase banco = db::database();
    // Filled by reference inside the build and read after the job, because the result alone cannot
    // tell a refusal from an empty document.
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first: a cancelled set-up reads, writes and prints nothing.
    const impressao::SaidaImpressao s = impressao::imprimeDocumento(pai, papel, [&](const relatorio::Medidor& medidor) {
        recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave);
        if (recusa)
            return relatorio::Documento{};
        return monta(banco, medidor);
    });
    avisaSaida(pai, s, recusa, chave, vazio, falha);
    return s.resultado;
}

} // namespace vortiga::documentos
