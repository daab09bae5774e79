// The commercial part's road: one document or the composite, in one job after one set-up.
#include "documents/EstradasComum.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "ui/Mensagens.h"

namespace vortiga::documentos {

impressao::Resultado imprimeParteComercial(QWidget* pai, const EntradaParte& e, const std::vector<DocComercial>& docs)
{
    if (docs.empty())
        return impressao::Resultado::Vazio;
    // A cancelled set-up reads, writes and prints nothing (the scope's file included); the scope
    // is saved only once the job is written.
    const impressao::Resultado r = imprimeDaProposta(
        pai, relatorio::Papel::A4, e.ctx.chave,
        [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
            return parteComercial(banco, e, docs, &medidor);
        },
        [&] {
            // Only the price sheet can come out empty: every other document prints a page.
            ui::informa(pai, Mensagem("A planilha de preços não foi impressa: a proposta %1 revisão %2 não tem itens "
                                      "além dos de peças sobressalentes.")
                                 .arg(e.ctx.chave.numero)
                                 .arg(e.ctx.chave.versao));
        },
        Mensagem("A proposta comercial não foi impressa: %1"));
    if (r == impressao::Resultado::Impresso) {
        try {
            if (const FalhaTexto f = gravaEscopoImpresso(db::database(), e, docs); f != FalhaTexto::Nenhuma)
                ui::erro(pai, mensagemFalhaTexto(f, TextoProposta::EscopoFor, e.ctx.chave));
        } catch (const db::DbError& x) {
            ui::erro(pai, x);
        }
    }
    return r;
}

} // namespace vortiga::documentos
