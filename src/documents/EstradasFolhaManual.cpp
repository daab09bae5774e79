// The one-page data sheets of manual lines.
#include "documents/Estradas.h"
#include "documents/EstradasComum.h"

#include "documents/FolhaManual.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

impressao::Resultado imprimeFolhaManual(QWidget* pai, const ChaveProposta& chave, int linha, quint8 idioma)
{
    // Filled inside the build, after the set-up and the rights check: why the line has no sheet.
    std::optional<FolhaDaLinha> semFolha;
    const impressao::Resultado r = imprimeDaProposta(
        pai, relatorio::Papel::A4, chave,
        [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) {
            const FolhaDaLinha f = folhaDaLinha(banco, chave, linha);
            if (f.letra.isNull()) {
                semFolha = f;
                return relatorio::Documento{};
            }
            ContextoImpressao c = contextoDoItem(banco, chave, linha, idioma, 1);
            c.familias = {};
            c.manuais = {linha};
            return folhaManual(banco, c, linha, &medidor);
        },
        [&] {
            if (semFolha)
                ui::informa(pai, mensagemSemFolhaManual(*semFolha, linha));
            else
                ui::informa(pai, Mensagem("A folha de dados não foi impressa: o item %1 não existe nesta proposta.")
                                     .arg(linha));
        },
        Mensagem("A folha de dados não foi impressa: %1"));
    if (r == impressao::Resultado::Impresso)
        ui::informa(pai, "Folha de Dados enviada à impressora.");
    return r;
}

} // namespace vortiga::documentos
