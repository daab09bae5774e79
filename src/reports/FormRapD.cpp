/*
 * Previews the hit rate of one division between two months. geraRelatorio checks the boxes, reads
 * the proposals, asks the factors over their currencies, fetches the scope note, builds the
 * content and hands it to the output. Each step can end the run, and nothing is kept in the form
 * between two presses of the button.
 */
#include "reports/FormRapD.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/Gerencial.h"
#include "reports/RapD.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vortiga::relatorios {

TfRAPD::TfRAPD(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfRAPD"), QStringLiteral("Aproveitamento de Propostas - por Divisão"))
{
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));
    dblcbDivisao = criaDivisao(QStringLiteral("dblcbDivisao"));
    linha(QStringLiteral("&Divisão:"), dblcbDivisao);
    cbMoeda = criaMoeda(QStringLiteral("cbMoeda"));
    linha(QStringLiteral("&Valores em:"), cbMoeda);
    criaPrefixos(ePrefInic, ePrefFinal);
    rgTipo = ui::novoGrupo(this, "rgTipo", QStringLiteral("Tipo de Relatório"), itensClasse(), 5, 4);
    painel()->addRow(rgTipo);
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Idioma do Relat."), itensIdioma(), 3, 0);
    painel()->addRow(RadioGroup1);
    // Comes after the rows are added, since sizeHint() takes its height from them.
    resize(560, sizeHint().height());
}

void TfRAPD::carregaListas()
{
    carregaDivisoes(dblcbDivisao);
    carregaMoedas(cbMoeda);
    dblcbDivisao->setFocus();
}

void TfRAPD::geraRelatorio()
{
    // The || chain stops at the first field that fails, so one missing entry is reported at a
    // time, from the top of the form down.
    if (!exige(dblcbDivisao, codigoDivisao(dblcbDivisao), "Indique uma Divisão de Vendas.") ||
        !exige(cbMoeda, cbMoeda->currentText(), "Indique uma Moeda.") ||
        !exige(ePrefInic, ePrefInic->text(), "Indique um mês inicial.") ||
        !exige(ePrefFinal, ePrefFinal->text(), "Indique um mês final."))
        return;
    if (!prefixosValidos(ePrefInic, ePrefFinal))
        return;

    gerencial::EntradasRapD e;
    e.divisao = codigoDivisao(dblcbDivisao);
    e.moeda = cbMoeda->currentText().trimmed();
    e.prefixoInicial = ePrefInic->text().trimmed();
    e.prefixoFinal = ePrefFinal->text().trimmed();
    e.classe = classeEscolhida(rgTipo);
    // With nothing marked itemIndex() may be -1; qMax makes it 0, where the bare cast would give
    // 255.
    const quint8 idioma = quint8(qMax(0, RadioGroup1->itemIndex()));
    const gerencial::ContextoRelatorio ctx = contexto(idioma);

    std::vector<gerencial::PropostaRap> linhas;
    try {
        linhas = gerencial::leRapD(db::database(), e, ctx);
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
        return;
    }
    // The same scope serves the empty case here and the note further down, so both speak of the
    // same selection.
    const gerencial::EscopoRelatorio escopo{e.divisao, {}, gerencial::selecaoRapD(e)};
    if (vazio(linhas.empty(), escopo, Mensagem("Nenhuma proposta atende às condições escolhidas."))) {
        dblcbDivisao->setFocus();
        return;
    }
    // One entry per proposal, repeats included: proposals in USD, BRL and USD give three entries.
    QStringList moedas;
    for (const gerencial::PropostaRap& p : linhas)
        moedas << p.moeda;
    const std::optional<gerencial::Fatores> fatores = pedeFatores(moedas, e.moeda, ctx);
    if (!fatores)
        return; // the form is going
    const std::optional<QString> nota = alcance(escopo, idioma);
    if (!nota)
        return;
    gerencial::ConteudoRap conteudo = gerencial::conteudoRapD(e, linhas, *fatores, ctx);
    conteudo.alcance = *nota;
    // The lambda refers to the local conteudo, so the document has to be built before this method
    // returns.
    saida(relatorio::Papel::A4, true, true,
          [&conteudo](const relatorio::Medidor& m) { return gerencial::documentoRapD(db::database(), conteudo, &m); },
          QStringLiteral("Nenhuma proposta atende às condições escolhidas."));
    dblcbDivisao->setFocus();
}

} // namespace vortiga::relatorios
