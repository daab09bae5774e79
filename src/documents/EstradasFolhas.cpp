// The data-sheet road and the designer's listing.
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Listagem.h"
#include "print/Trabalhos.h"
#include "proposals/Projeto.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

#include <QPrinter>

#include <optional>

namespace vortiga::documentos {

namespace {

const char* const kSemFolha = "Não há folha de dados a imprimir: nenhuma linha escolhida é de uma família com folha "
                              "de dados completa (horizontal, vertical, submersa, submersível ou polpa).";
const char* const kFolhaEnviada = "Folha de Dados enviada à impressora.";

} // namespace

impressao::Resultado imprimeFolhasDados(QWidget* pai, const ContextoImpressao& c)
{
    if (c.familias.vazio()) {
        ui::informa(pai, kSemFolha);
        return impressao::Resultado::Vazio;
    }
    const QSqlDatabase banco = db::database();
    std::optional<propostas::MotivoRecusa> recusa;
    // Set-up first; then the user's right to the proposal and the sheets, all before the job.
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::A4, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), c.chave);
            if (recusa)
                return relatorio::Documento{};
            return folhasDeDados(banco, c, &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
        break;
    case impressao::Resultado::Vazio:
        if (recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, c.chave));
        else
            ui::informa(pai, kSemFolha);
        break;
    case impressao::Resultado::Falhou:
        ui::erro(pai, Mensagem("A folha de dados não foi impressa: %1").arg(s.erro));
        break;
    case impressao::Resultado::Impresso:
        ui::informa(pai, kFolhaEnviada);
        break;
    }
    return s.resultado;
}

void imprimeListagem(QWidget* pai, bool completa, int divisor)
{
    const Sessao& sessaoAtual = sessao();
    const quint8 idioma = sessaoAtual.Idioma_Impressao;
    // The printer set-up shared by the whole listing: Cancel ends it, with nothing printed.
    QPrinter impressora(QPrinter::HighResolution);
    if (!impressao::configuraImpressoraCompartilhada(pai, impressora))
        return;

    const QSqlDatabase banco = db::database();
    ChaveProposta chave{propostas::kNumProjeto, {}};
    const int linha = propostas::kLinhaProjeto.toInt();
    try {
        chave.versao = propostas::versaoProjeto(banco, sessaoAtual.Usuario_Logado).value_or(QString());
    } catch (const db::DbError& e) {
        ui::erro(pai, Mensagem("A listagem não foi impressa: %1").arg(e.aviso().texto()));
        return;
    }

    if (chave.versao.isEmpty()) {
        ui::informa(pai, Mensagem("A listagem não foi impressa: este login não tem projeto gravado."));
        return;
    }

    if (!completa) {
        // A login without a project has no version: the request then prints nothing and says so.
        imprimePropostaFax(pai, pedidoProjetista(divisor, idioma, chave.versao));
        return;
    }

    ContextoImpressao contexto;
    try {
        contexto = contextoDoItem(banco, chave, linha, idioma, divisor);
    } catch (const db::DbError& e) {
        ui::erro(pai, Mensagem("A folha de dados não foi impressa: %1").arg(e.aviso().texto()));
        return;
    }
    const impressao::Resultado folha = imprimeFolhasDados(pai, contexto);
    if (folha == impressao::Resultado::Cancelado || folha == impressao::Resultado::Falhou)
        return;

    // The curve sheet, on the printer of the first dialog.
    const impressao::SaidaImpressao s = impressao::imprimePaginasNaImpressora(
        impressora, divisor, QStringLiteral("Curva Característica"), [&](Paginador& paginas) {
            return desenhaCurvaListagem(paginas, banco, chave, linha, idioma, divisor);
        });
    if (s.resultado == impressao::Resultado::Falhou)
        ui::erro(pai, Mensagem("A folha de curvas não foi impressa: %1").arg(s.erro));
}

} // namespace vortiga::documentos
