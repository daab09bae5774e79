// The data-sheet road and the designer's listing.
#include "documents/Estradas.h"
#include "documents/EstradasComum.h"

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
    if (!c.partes.dsheet || c.familias.vazio())
        return impressao::Resultado::Vazio;
    return imprimeFolhas(pai, c, compostoFolhas, [] {});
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
