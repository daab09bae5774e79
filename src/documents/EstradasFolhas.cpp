// The data-sheet road and the designer's listing.
#include "documents/Estradas.h"
#include "documents/EstradasComum.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Listagem.h"
#include "proposals/Projeto.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

#include <algorithm>
#include <optional>

namespace vortiga::documentos {

namespace {

const char* const kSemFolha = "Não há folha de dados a imprimir: nenhuma linha escolhida é de uma família com folha "
                              "de dados completa (horizontal, vertical, submersa, submersível ou polpa).";
const char* const kFolhaEnviada = "Folha de Dados enviada à impressora.";

} // namespace

namespace {

// A set of full data sheets in one job: set-up, the user's right to the proposal, the sheets,
// then "Folha de Dados enviada à impressora." once the job is written.
impressao::Resultado imprimeFolhas(QWidget* pai, const ContextoImpressao& c,
                                   relatorio::Documento (*folhas)(const QSqlDatabase&, const ContextoImpressao&,
                                                                  const relatorio::Medidor*),
                                   const std::function<void()>& vazio)
{
    const impressao::Resultado r = imprimeDaProposta(
        pai, relatorio::Papel::A4, c.chave,
        [&](const QSqlDatabase& banco, const relatorio::Medidor& medidor) { return folhas(banco, c, &medidor); },
        vazio, Mensagem("A folha de dados não foi impressa: %1"));
    if (r == impressao::Resultado::Impresso)
        ui::informa(pai, kFolhaEnviada);
    return r;
}

} // namespace

impressao::Resultado imprimeFolhasDados(QWidget* pai, const ContextoImpressao& c)
{
    if (c.familias.vazio() && c.manuais.empty()) {
        ui::informa(pai, kSemFolha);
        return impressao::Resultado::Vazio;
    }
    return imprimeFolhas(pai, c, folhasDeDados, [pai] { ui::informa(pai, kSemFolha); });
}

impressao::Resultado imprimeCompostoFolhas(QWidget* pai, const ContextoImpressao& c)
{
    if (!c.partes.dsheet || (c.familias.vazio() && c.manuais.empty()))
        return impressao::Resultado::Vazio;
    return imprimeFolhas(pai, c, compostoFolhas, [] {});
}

void imprimeListagem(QWidget* pai, bool completa, int divisor)
{
    const Sessao& sessaoAtual = sessao();
    const quint8 idioma = sessaoAtual.Idioma_Impressao;
    const QSqlDatabase banco = db::database();
    ChaveProposta chave{propostas::kNumProjeto, {}};
    const int linha = propostas::kLinhaProjeto.toInt();

    // What the listing would print is checked before the printer is asked for: a listing that has
    // nothing to print says why and shows no dialog.
    ContextoImpressao contexto;
    bool temLinha = false;
    try {
        chave.versao = propostas::versaoProjeto(banco, sessaoAtual.Usuario_Logado).value_or(QString());
        if (!chave.versao.isEmpty()) {
            const std::vector<int> itens = itensDaProposta(banco, chave);
            temLinha = std::find(itens.begin(), itens.end(), linha) != itens.end();
            if (temLinha && completa)
                contexto = contextoDoItem(banco, chave, linha, idioma, divisor);
        }
    } catch (const db::DbError& e) {
        ui::erro(pai, e, Mensagem("A listagem não foi impressa: %1"));
        return;
    }
    if (chave.versao.isEmpty()) {
        ui::informa(pai, Mensagem("A listagem não foi impressa: este login não tem projeto gravado."));
        return;
    }
    if (!temLinha) {
        ui::informa(pai, Mensagem("A listagem não foi impressa: o projeto não tem item gravado."));
        return;
    }

    if (!completa) {
        // The simplified page: one set-up, one job.
        imprimePropostaFax(pai, pedidoProjetista(divisor, idioma, chave.versao));
        return;
    }

    if (contexto.familias.vazio()) {
        ui::informa(pai, kSemFolha);
        return;
    }
    // The data sheet and, when the model has curves, the curve sheet: one set-up, one job.
    std::optional<propostas::MotivoRecusa> recusa;
    const impressao::SaidaImpressao s = impressao::imprimeDocumentoComPaginas(
        pai, relatorio::Papel::A4,
        [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave);
            if (recusa)
                return relatorio::Documento{};
            return folhasDeDados(banco, contexto, &medidor);
        },
        divisor,
        [&](Paginador& paginas) { return desenhaCurvaListagem(paginas, banco, chave, linha, idioma, divisor); });
    avisaSaida(pai, s, recusa, chave, [pai] { ui::informa(pai, kSemFolha); },
               Mensagem("A folha de dados não foi impressa: %1"));
    if (s.resultado == impressao::Resultado::Impresso)
        ui::informa(pai, kFolhaEnviada);
}

} // namespace vortiga::documentos
