// The technical part's road: the chosen documents in one job after one set-up.
#include "documents/EstradasComum.h"

#include "ui/Mensagens.h"

namespace vortiga::documentos {

impressao::Resultado imprimeParteTecnica(QWidget* pai, const EntradaParte& e, const std::vector<DocTecnico>& docs)
{
    if (docs.empty())
        return impressao::Resultado::Vazio;
    return imprimeDaProposta(
        pai, relatorio::Papel::A4, e.ctx.chave,
        [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
            return parteTecnica(banco, e, docs, &medidor);
        },
        [&] {
            ui::informa(pai, Mensagem("A proposta técnica não foi impressa: os documentos escolhidos não têm o que "
                                      "imprimir nesta revisão da proposta."));
        },
        Mensagem("A proposta técnica não foi impressa: %1"));
}

} // namespace vortiga::documentos
