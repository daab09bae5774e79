// The manual fax cover and the commercial complement printed by itself.
#include "documents/CapaFax.h"
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

impressao::Resultado imprimeCapaFaxManual(QWidget* pai, const ChaveProposta& chave)
{
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::Carta, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave);
            if (recusa)
                return relatorio::Documento{};
            return capaFaxManual(banco, chave, QDate::currentDate(), &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
    case impressao::Resultado::Impresso:
        break;
    case impressao::Resultado::Vazio:
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, chave));
        else
            ui::informa(pai, Mensagem("A capa do fax não foi impressa: não há nada a imprimir para a proposta %1 "
                                      "revisão %2.")
                                 .arg(chave.numero)
                                 .arg(chave.versao));
        break;
    case impressao::Resultado::Falhou:
        ui::erro(pai, Mensagem("A capa do fax não foi impressa: %1").arg(s.erro));
        break;
    }
    return s.resultado;
}

impressao::Resultado imprimeComplementoComercial(QWidget* pai, const ChaveProposta& chave, quint8 idioma)
{
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    FalhaTexto falha = FalhaTexto::Nenhuma;
    const QString pasta = sessao().Pasta_Rtf;
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::A4, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave);
            if (recusa)
                return relatorio::Documento{};
            return complementoComercial(banco, pasta, chave, idioma, &medidor, &falha);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
    case impressao::Resultado::Impresso:
        break;
    case impressao::Resultado::Vazio:
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, chave));
        else if (falha != FalhaTexto::Nenhuma)
            ui::erro(pai, mensagemFalhaTexto(falha, TextoProposta::ComplCom, chave));
        else
            ui::informa(pai, Mensagem("O Complemento Comercial não foi impresso: não há nada a imprimir para a "
                                      "proposta %1 revisão %2.")
                                 .arg(chave.numero)
                                 .arg(chave.versao));
        break;
    case impressao::Resultado::Falhou:
        ui::erro(pai, Mensagem("O Complemento Comercial não foi impresso: %1").arg(s.erro));
        break;
    }
    return s.resultado;
}

} // namespace vortiga::documentos
