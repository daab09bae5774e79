// The simplified-proposal and fax-cover roads.
#include "documents/CapaFax.h"
#include "documents/EstradasComum.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "ui/Mensagens.h"

#include <algorithm>
#include <optional>

namespace vortiga::documentos {

namespace {

// Why a request prints nothing, decided while the job is built.
enum class SemImpressao {
    Nada,        // something was drawn
    Recusa,      // the user may not print the proposal
    SemLinhas,   // the version has no line of the request (none at all, or not the picked item)
    SemPagina,   // its lines have no simplified page (follow-up-only lines, other families)
};

Mensagem mensagemSemLinha(SemImpressao motivo, const PedidoFax& p)
{
    if (motivo == SemImpressao::SemLinhas) {
        if (p.linha)
            return Mensagem("A Proposta-Fax não foi impressa: a proposta %1 revisão %2 não tem o item %3.")
                .arg(p.chave.numero)
                .arg(p.chave.versao)
                .arg(QString::number(*p.linha));
        return Mensagem("A Proposta-Fax não foi impressa: a proposta %1 revisão %2 não tem itens.")
            .arg(p.chave.numero)
            .arg(p.chave.versao);
    }
    return Mensagem("A Proposta-Fax não foi impressa: nenhum item pedido tem página na Proposta-Fax. Só os itens "
                    "das famílias horizontal, submersível, submersa e polpa são impressos; os itens registrados "
                    "só na FAP não são.");
}

} // namespace

impressao::Resultado imprimePropostaFax(QWidget* pai, const PedidoFax& p)
{
    const QSqlDatabase banco = db::database();
    SemImpressao motivo = SemImpressao::Nada;
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first; then the rights, the lines and the pages, all in memory before the job.
    const impressao::SaidaImpressao s =
        impressao::imprimePaginas(pai, p.divisor, QStringLiteral("Proposta Fax"), [&](Paginador& paginas) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), p.chave);
            if (recusa) {
                motivo = SemImpressao::Recusa;
                return false;
            }
            if (linhasDoFax(banco, p).empty()) {
                const std::vector<int> itens = itensDaProposta(banco, p.chave);
                const bool tem = p.linha ? std::find(itens.begin(), itens.end(), *p.linha) != itens.end()
                                         : !itens.empty();
                motivo = tem ? SemImpressao::SemPagina : SemImpressao::SemLinhas;
                return false;
            }
            if (desenhaPropostaFax(paginas, banco, p) > 0)
                return true;
            motivo = SemImpressao::SemPagina;
            return false;
        });
    // `recusa` is set exactly when the motivo is Recusa.
    avisaSaida(pai, s, recusa, p.chave, [&] { ui::informa(pai, mensagemSemLinha(motivo, p)); },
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
