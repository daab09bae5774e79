/*
 * Prints one division's year of sales against proposals. The form checks its boxes, packs them
 * into one set of inputs and leaves the run to executa, which calls back for the rows, the
 * objective and the content in that order.
 */
#include "reports/FormApvpD.h"

#include "db/Connection.h"
#include "reports/ApvpD.h"
#include "ui/Mensagens.h"

#include <QComboBox>

namespace vortiga::relatorios {

TfAPVPD::TfAPVPD(QWidget* pai)
    : FormApvp(pai, QStringLiteral("TfAPVPD"), QStringLiteral("Análise de Perform. Vendas x Propostas - Divisão"))
{
    cbDivisao = criaDivisao(QStringLiteral("DBLookupComboBox1"));
    linha(QStringLiteral("&Divisão:"), cbDivisao);
    linhasComuns(true);
}

void TfAPVPD::carregaListas()
{
    carregaDivisoes(cbDivisao);
    carregaAnosEMoedas();
    cbDivisao->setFocus();
}

void TfAPVPD::geraRelatorio()
{
    const QString divisao = codigoDivisao(cbDivisao);
    if (!exige(cbDivisao, divisao, "Indique uma Divisão de Vendas."))
        return;
    if (!exige(cbMoeda, cbMoeda->currentText(), "Indique uma Moeda."))
        return;
    const gerencial::EntradasApvpD e{divisao, ano(), cbMoeda->currentText().trimmed()};
    // The lambdas capture by reference, which holds because executa calls them before it returns.
    // Its result is not needed: there is a single run, and the focus goes back to the division
    // either way.
    executa([&](const gerencial::ContextoRelatorio& ctx) { return gerencial::leApvpD(db::database(), e, ctx); },
            [&] { return gerencial::objetivoApvpD(db::database(), e); },
            [&](const auto& linhas, const auto& fatores, const auto& ctx, int alvo) {
                return gerencial::conteudoApvpD(linhas, fatores, e, ctx, alvo);
            },
            QStringLiteral("Nenhuma proposta da divisão no ano escolhido."),
            {divisao, {}, gerencial::selecaoApvp(gerencial::entradasDeApvpD(e))});
    cbDivisao->setFocus();
}

} // namespace vortiga::relatorios
