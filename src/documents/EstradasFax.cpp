// The simplified-proposal and fax-cover roads.
#include "documents/CapaFax.h"
#include "documents/EstradasComum.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

namespace {

// Why a request that the user may print prints nothing: the version has no line of the request
// (none at all, or not the picked item). Every line it has gets a page (linhasDoFax).
Mensagem mensagemSemLinha(const PedidoFax& p)
{
    if (p.linha)
        return Mensagem("A Proposta-Fax não foi impressa: a proposta %1 revisão %2 não tem o item %3.")
            .arg(p.chave.numero)
            .arg(p.chave.versao)
            .arg(QString::number(*p.linha));
    return Mensagem("A Proposta-Fax não foi impressa: a proposta %1 revisão %2 não tem itens.")
        .arg(p.chave.numero)
        .arg(p.chave.versao);
}

} // namespace

impressao::Resultado imprimePropostaFax(QWidget* pai, const PedidoFax& p)
{
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first; then the rights, the lines and the pages, all in memory before the job.
    const impressao::SaidaImpressao s =
        impressao::imprimePaginas(pai, p.divisor, QStringLiteral("Proposta Fax"), [&](Paginador& paginas) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), p.chave);
            if (recusa)
                return false;
            // Every line of the request has a page; none drawn: the version has none (or lost them
            // since the request was read).
            return !linhasDoFax(banco, p).empty() && desenhaPropostaFax(paginas, banco, p) > 0;
        });
    // Without a refusal, nothing drawn means no line of the request.
    avisaSaida(pai, s, recusa, p.chave, [&] { ui::informa(pai, mensagemSemLinha(p)); },
               Mensagem("A Proposta-Fax não foi impressa: %1"));
    return s.resultado;
}

impressao::Resultado imprimeCapaDaProposta(QWidget* pai, const ChaveProposta& chave, const MontaDocumento& monta)
{
    return imprimeDaProposta(
        pai, relatorio::Papel::Carta, chave, monta,
        [&] {
            ui::informa(pai, Mensagem("A capa do fax não foi impressa: não há nada a imprimir para a proposta %1 "
                                      "revisão %2.")
                                 .arg(chave.numero)
                                 .arg(chave.versao));
        },
        Mensagem("A capa do fax não foi impressa: %1"));
}

impressao::Resultado imprimeCapaFax(QWidget* pai, const ChaveProposta& chave, quint8 idioma)
{
    // The cover is read and laid out anew at each print, in the language chosen for it.
    return imprimeCapaDaProposta(pai, chave, [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
        return capaFax(banco, chave, idioma, relogio::hoje(), &medidor);
    });
}

} // namespace vortiga::documentos
