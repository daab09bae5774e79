/*
 * Prints the follow-up of one division and period separately for each chosen coordinator. Picking
 * a division refills the coordinator lists, and the dates go through the helpers of the division
 * form. geraRelatorio checks the fields, reads the data once for the whole choice, then loops over
 * the codes and takes out the rows of each. A coordinator without rows is passed over, while
 * missing factors, a missing scope note or a closing form ends the loop. Output already produced
 * in earlier turns is not taken back.
 */
#include "reports/FormAepI.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/AepI.h"
#include "reports/Abertura.h"
#include "reports/FormAepD.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace vortiga::relatorios {

TfAEPI::TfAEPI(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfAEPI"), QStringLiteral("Acompanhamento Elaboração Propostas - Individual"))
{
    btnImprimir->setObjectName(QStringLiteral("BitBtn1"));
    // Its picture beside its caption, which the keyboard and a screen reader take, as its siblings'.
    btnImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));

    DBLookupComboBox1 = criaDivisao(QStringLiteral("DBLookupComboBox1"));
    ComboBox1 = criaMoeda(QStringLiteral("ComboBox1"));
    meData_Inic = criaDataAep(this, QStringLiteral("meData_Inic"));
    meData_Fim = criaDataAep(this, QStringLiteral("meData_Fim"));
    // The order of the captions matters: geraRelatorio reads item 1 as the synthetic report.
    RGTipo = ui::novoGrupo(this, "RGTipo", QStringLiteral("Tipo de Relatório"),
                           {QStringLiteral("&Analítico"), QStringLiteral("&Sintético")}, 2, 0);
    coordenadores = new SeletorCoordenadores(this, QStringLiteral("DBLookupListBox1"), QStringLiteral("ListBox1"));
    linha(QStringLiteral("&Divisão:"), DBLookupComboBox1);
    linha(QStringLiteral("&Valores em"), ComboBox1);
    linha(QStringLiteral("Propostas &Registradas de"), meData_Inic);
    linha(QStringLiteral("a&té"), meData_Fim);
    painel()->addRow(RGTipo);
    painel()->addRow(coordenadores);
    // activated is emitted when the user picks an entry, not when code changes the index, so
    // filling the divisions in carregaListas does not trigger this refill.
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this] { carregaCoordenadores(); });

    // The chain starts at btnSair and btnImprimir and ends at btnAjuda. A field added in between
    // must replace one pair with two, or Tab will reach it out of turn.
    setTabOrder(btnSair, btnImprimir);
    setTabOrder(btnImprimir, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, ComboBox1);
    setTabOrder(ComboBox1, meData_Inic);
    setTabOrder(meData_Inic, meData_Fim);
    setTabOrder(meData_Fim, RGTipo);
    // The selector holds two lists of its own, so the chain names those lists and not the selector
    // around them.
    setTabOrder(RGTipo, coordenadores->lista);
    setTabOrder(coordenadores->lista, coordenadores->listaEscolhidos);
    setTabOrder(coordenadores->listaEscolhidos, btnAjuda);
    resize(560, 520);
}

void TfAEPI::carregaListas()
{
    carregaDivisoes(DBLookupComboBox1);
    carregaMoedas(ComboBox1);
    DBLookupComboBox1->setFocus();
}

// Reads the division from the combo box at the moment of the call, so it has to run after the new
// choice is in place.
void TfAEPI::carregaCoordenadores()
{
    preencheCoordenadores(coordenadores, DBLookupComboBox1);
}

// The input is copied into e before the read, and the loop works from that copy, not from the
// widgets.
void TfAEPI::geraRelatorio()
{
    if (!exige(DBLookupComboBox1, codigoDivisao(DBLookupComboBox1), "Indique uma Divisão de Vendas.") ||
        !exige(ComboBox1, ComboBox1->currentText(), "Indique uma Moeda.") ||
        !exige(meData_Inic, dataVaziaAep(meData_Inic) ? QString() : meData_Inic->text(), "Indique uma Data Inicial.") ||
        !exige(meData_Fim, dataVaziaAep(meData_Fim) ? QString() : meData_Fim->text(), "Indique uma Data Final.") ||
        !exige(coordenadores->lista, coordenadores->escolhidos().join(u' '), "Indique ao menos um coordenador."))
        return;
    const auto periodo = lePeriodoAep(this, meData_Inic, meData_Fim);
    if (!periodo)
        return;

    gerencial::EntradasAepI e;
    e.divisao = codigoDivisao(DBLookupComboBox1);
    e.moeda = ComboBox1->currentText().trimmed();
    e.inicio = periodo->first;
    e.fim = periodo->second;
    e.coordenadores = coordenadores->escolhidos();
    // With the captions in the constructor's order, index 1 is "&Sintético"; any other index gives
    // the analytic report.
    e.sintetico = RGTipo->itemIndex() == 1;
    const gerencial::ContextoRelatorio c = contexto();
    gerencial::DadosAepI dados;
    // One read covers the chosen coordinators, so a database error here stops the run before any
    // of them is printed.
    try {
        dados = gerencial::leAepI(db::database(), e, c);
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
        return;
    }
    // One report and one print job per chosen coordinator, each with its own factors.
    for (const QString& codigo : e.coordenadores) {
        // Narrows the shared data to this coordinator; the emptiness test, the currencies and the
        // content below all work on these rows.
        const auto linhas = gerencial::propostasDoCoordenador(dados, codigo);
        const Mensagem semPropostas =
            Mensagem("O coordenador %1 não tem propostas de compra nem de projeto no período.").arg(codigo);
        // The selection is built for this code alone, not for the whole list in e, so the scope
        // describes the report being printed.
        const gerencial::EscopoRelatorio escopo{e.divisao, codigo, gerencial::selecaoAepI(e, {codigo})};
        // With codes 12, 15 and 20 and no rows for 15, this goes on to 20. The returns further
        // down differ: missing factors at 15 would leave 20 unprinted too, with 12 already done.
        if (vazio(linhas.empty(), escopo, semPropostas))
            continue;
        const std::optional<gerencial::Fatores> fatores = pedeFatores(gerencial::moedasAepI(linhas), e.moeda, c);
        if (!fatores)
            return; // the form is going
        const std::optional<QString> nota = alcance(escopo, 0);
        if (!nota)
            return;
        gerencial::ConteudoAepI conteudo =
            gerencial::conteudoAepI(e, codigo, dados.nomes.value(codigo), linhas, *fatores, c);
        conteudo.alcance = *nota;
        // conteudo belongs to this turn of the loop and the callback refers to it, so the callback
        // must finish before the next turn. The message for no proposals is passed on here as
        // well.
        saida(relatorio::Papel::Carta, true, false,
              [&conteudo](const relatorio::Medidor& m) {
                  relatorio::Relatorio r = gerencial::layoutAepI(conteudo);
                  return relatorio::monta(r, gerencial::opcoesRelatorio(db::database(), 0, &m));
              },
              semPropostas);
        if (ui::saindo(this))
            return; // closed during the set-up: the coordinators after it are not printed
    }
    // Reached when the loop has run to its end, even if coordinators were passed over; the early
    // returns leave the focus where it was.
    DBLookupComboBox1->setFocus();
}

void abreAepI(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfAEPI(principal));
}

} // namespace vortiga::relatorios
