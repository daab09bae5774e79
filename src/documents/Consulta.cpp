// The preview of a proposal's lines.
#include "documents/Consulta.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "documents/Estradas.h"
#include "print/Relatorios.h"
#include "ui/Mensagens.h"

namespace vortiga::documentos {

namespace {

// Builds the preview document of a proposal and hands it to a replaceable viewer. TfConsulta_Prop
// checks the print rights before it reads the lines, and visualizaProposta shows the result
// through the function kept in this one static slot or, when the slot is empty, in the print
// preview.
Visualizador& visualizador()
{
    static Visualizador v;
    return v;
}

} // namespace

Visualizador defineVisualizadorConsulta(Visualizador v)
{
    Visualizador antes = visualizador();
    visualizador() = std::move(v);
    return antes;
}

std::optional<relatorio::Documento> TfConsulta_Prop(QWidget* pai, const ChaveProposta& chave, int linha,
                                                    quint8 idioma)
{
    const QSqlDatabase banco = db::database();
    try {
        // A refusal comes back as a value, a failed read as an exception; both are told and end in
        // the same empty result.
        if (const auto recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave)) {
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, chave));
            return std::nullopt;
        }
        return consultaProposta(banco, chave, linha, idioma, &impressao::medidorImpressao());
    } catch (const db::DbError& e) {
        ui::erro(pai, e);
        return std::nullopt;
    }
}

void visualizaProposta(QWidget* pai, const ChaveProposta& chave, int linha, quint8 idioma)
{
    // With no number there is nothing to look up, so the call ends without a message.
    if (chave.numero.isEmpty())
        return;
    const auto doc = TfConsulta_Prop(pai, chave, linha, idioma);
    if (!doc)
        return;
    if (visualizador())
        visualizador()(pai, *doc);
    else
        impressao::visualizaDocumento(pai, *doc);
}

} // namespace vortiga::documentos
