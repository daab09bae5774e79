// The follow-up sheet road: the sheet of a proposal version in one job, then the issue.
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Fap.h"
#include "session/Relogio.h"
#include "translation/Dicionario.h"
#include "ui/Mensagens.h"

#include <optional>

namespace vortiga::documentos {

namespace {

// Why a request prints nothing, decided while the job is built.
enum class SemFap {
    Nada,        // the sheet was laid out
    Recusa,      // the proposal does not exist or the user's role does not reach it
    Inexistente, // no PROPOSTA row of that number and version
    SemLinhas,   // the version has no line
};

} // namespace

impressao::Resultado imprimeFap(QWidget* pai, const ChaveProposta& chave, quint8 idioma)
{
    const QSqlDatabase banco = db::database();
    SemFap motivo = SemFap::Nada;
    std::optional<propostas::MotivoRecusa> recusa;
    // One set-up for the whole sheet; then the rights, the values and the pages, all in memory.
    const impressao::SaidaImpressao s =
        impressao::imprimeDocumento(pai, relatorio::Papel::Carta, [&](const relatorio::Medidor& medidor) {
            recusa = recusaImpressao(banco, propostas::autorDaSessao(), chave);
            if (recusa) {
                motivo = SemFap::Recusa;
                return relatorio::Documento{};
            }
            std::optional<DadosFap> dados = leDadosFap(banco, chave);
            if (!dados) {
                motivo = SemFap::Inexistente;
                return relatorio::Documento{};
            }
            if (dados->linhas.empty()) {
                motivo = SemFap::SemLinhas;
                return relatorio::Documento{};
            }
            dados->idioma = idioma;
            const std::shared_ptr<const Dicionario> dic = Dicionario::le(banco);
            return montaFap(*dados, relogio::hoje(),
                            [dic, idioma](const QString& t) { return dic->traduz(t, idioma); }, &medidor);
        });
    switch (s.resultado) {
    case impressao::Resultado::Cancelado:
        return s.resultado;
    case impressao::Resultado::Vazio:
        if (motivo == SemFap::Recusa && recusa)
            ui::avisa(pai, mensagemRecusaImpressao(*recusa, chave));
        else if (motivo == SemFap::Inexistente)
            ui::avisa(pai, mensagemRecusaImpressao(propostas::MotivoRecusa::PropostaInexistente, chave));
        else
            ui::informa(pai, Mensagem("A FAP não foi impressa: a proposta %1 revisão %2 não tem itens.")
                                 .arg(chave.numero)
                                 .arg(chave.versao));
        return s.resultado;
    case impressao::Resultado::Falhou:
        impressao::avisaFalha(pai, s, Mensagem("A FAP não foi impressa: %1"));
        return s.resultado;
    case impressao::Resultado::Impresso:
        break;
    }

    // Only a whole sheet issues the proposal: a page range printed part of it.
    if (!s.inteiro()) {
        ui::informa(pai, Mensagem("A FAP foi impressa só em parte (%1 de %2 páginas): a proposta %3 revisão %4 não "
                                  "foi emitida.")
                             .arg(s.impressas)
                             .arg(s.paginas)
                             .arg(chave.numero)
                             .arg(chave.versao));
        return s.resultado;
    }
    // The job is written: only now is the proposal issued.
    try {
        emiteProposta(banco, propostas::autorDaSessao(), chave, relogio::hoje());
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::avisa(pai, Mensagem("A FAP foi impressa, mas a proposta %1 revisão %2 não foi emitida: %3")
                           .arg(chave.numero)
                           .arg(chave.versao)
                           .arg(ui::traduzida(e.aviso())));
        return impressao::Resultado::Falhou;
    } catch (const db::DbError& e) {
        // What was printed is said with the failure, whatever failed.
        ui::erro(pai, Mensagem("A FAP foi impressa, mas a proposta %1 revisão %2 não foi emitida: %3")
                          .arg(chave.numero)
                          .arg(chave.versao)
                          .parte(e.aviso()));
        return impressao::Resultado::Falhou;
    }
    ui::informa(pai, Mensagem("FAP enviada à impressora."));
    return s.resultado;
}

} // namespace vortiga::documentos
