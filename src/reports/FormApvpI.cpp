/*
 * Prints sales against proposals for the coordinators chosen from a division, one after the other.
 * The division box drives the coordinator list, and geraRelatorio calls executa once per chosen
 * code, with new inputs each time, until the list ends or a run returns false.
 */
#include "reports/FormApvpI.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/ApvpI.h"
#include "ui/Mensagens.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>

namespace vortiga::relatorios {

TFAPVPI::TFAPVPI(QWidget* pai)
    : FormApvp(pai, QStringLiteral("TFAPVPI"), QStringLiteral("Análise de Perform. Vendas x Propostas - Individual"))
{
    cbDivisao = criaDivisao(QStringLiteral("DBLookupComboBox1"));
    linha(QStringLiteral("&Divisão:"), cbDivisao);
    linhasComuns(false);
    seletor = new SeletorCoordenadores(this, QStringLiteral("DBLookupListBox1"), QStringLiteral("ListBox1"));
    painel()->addRow(seletor);
    // Choosing a division lists its coordinators and empties the chosen list.
    connect(cbDivisao, &QComboBox::currentIndexChanged, this, [this] { carregaCoordenadores(); });
}

void TFAPVPI::carregaListas()
{
    carregaDivisoes(cbDivisao);
    carregaAnosEMoedas();
    cbDivisao->setFocus();
}

void TFAPVPI::carregaCoordenadores()
{
    preencheCoordenadores(seletor, cbDivisao);
}

void TFAPVPI::geraRelatorio()
{
    const QString divisao = codigoDivisao(cbDivisao);
    if (!exige(cbDivisao, divisao, "Indique uma Divisão de Vendas."))
        return;
    if (!exige(cbMoeda, cbMoeda->currentText(), "Indique uma Moeda."))
        return;
    const QStringList codigos = seletor->escolhidos();
    // Joining turns the list into one text for exige: no codes give an empty text, while "12" and
    // "15" give "1215".
    if (!exige(seletor->lista, codigos.join(QString()), "Indique ao menos um coordenador."))
        return;
    for (const QString& codigo : codigos) {
        const gerencial::EntradasApvpI e{divisao, codigo, ano(), cbMoeda->currentText().trimmed()};
        QString nome;
        // A coordinator without proposals also gives true while the form stays open, so the loop
        // goes on to the next one.
        const bool seguiu = executa(
            [&](const gerencial::ContextoRelatorio& ctx) {
                // The name is read here so that a database failure is caught by the try in
                // executa; the content function below can use it because the rows are read first.
                nome = gerencial::nomeCoordenador(db::database(), codigo);
                return gerencial::leApvpI(db::database(), e, ctx);
            },
            [&] { return gerencial::objetivoApvpI(db::database(), e); },
            [&](const auto& linhas, const auto& fatores, const auto& ctx, int alvo) {
                return gerencial::conteudoApvpI(linhas, fatores, e, ctx, alvo, nome);
            },
            QStringLiteral("Nenhuma proposta do coordenador na divisão e no ano escolhidos."),
            {divisao, codigo, gerencial::selecaoApvp(gerencial::entradasDeApvpI(e))});
        if (!seguiu)
            break; // a failure, or the form closed, ends the print: the coordinators after it are not printed
    }
    cbDivisao->setFocus();
}

} // namespace vortiga::relatorios
