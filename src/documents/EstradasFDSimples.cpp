// The manual fax cover and the commercial complement printed by itself.
#include "documents/CapaFax.h"
#include "documents/EstradasComum.h"

#include "session/Relogio.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

namespace vortiga::documentos {

impressao::Resultado imprimeCapaFaxManual(QWidget* pai, const ChaveProposta& chave)
{
    // The date is asked for inside the build, so it is taken after the set-up dialog, not when the
    // road is called.
    return imprimeCapaDaProposta(pai, chave, [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
        return capaFaxManual(banco, chave, relogio::hoje(), &medidor);
    });
}

impressao::Resultado imprimeComplementoComercial(QWidget* pai, const ChaveProposta& chave, quint8 idioma)
{
    // The build writes it through the pointer and the empty-result message reads it. Both lambdas
    // hold it by reference, which works because imprimeDaProposta calls them before it returns.
    FalhaTexto falha = FalhaTexto::Nenhuma;
    const QString pasta = sessao().Pasta_Rtf;
    return imprimeDaProposta(
        pai, relatorio::Papel::A4, chave,
        [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
            return complementoComercial(banco, pasta, chave, idioma, &medidor, &falha);
        },
        [&] {
            // A refusal does not reach this point, since avisaSaida reports it itself. What
            // remains is a text failure, shown as an error, or a version with nothing to print,
            // shown as information.
            if (falha != FalhaTexto::Nenhuma)
                ui::erro(pai, mensagemFalhaTexto(falha, TextoProposta::ComplCom, chave));
            else
                ui::informa(pai, Mensagem("O Complemento Comercial não foi impresso: não há nada a imprimir para a "
                                          "proposta %1 revisão %2.")
                                     .arg(chave.numero)
                                     .arg(chave.versao));
        },
        Mensagem("O Complemento Comercial não foi impresso: %1"));
}

} // namespace vortiga::documentos
