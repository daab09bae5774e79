/*
 * Asks for a division, a currency and a period, then prints one follow-up report for them. The
 * date helpers at the top are free functions, and the per-coordinator form reads its dates through
 * them too. Printing runs in a fixed order: required fields, period, database read, empty-result
 * checks, currency factors, scope note, output. A step that fails ends the run, so output starts
 * only after the earlier ones have passed.
 */
#include "reports/FormAepD.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/AepD.h"
#include "reports/Abertura.h"
#include "reports/Gerencial.h"
#include "ui/Mensagens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vortiga::relatorios {

QLineEdit* criaDataAep(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    // Each 9 accepts a digit without requiring one, so a half-typed date is possible and dataAep
    // has to judge it. The underscore only marks blanks and is not part of text().
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    // Room for eleven characters, one more than a full date has, plus 16 pixels.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

// An untouched box still returns the mask's slashes, "//", so testing for empty text would not
// work; looking for a digit tells blank from typed.
bool dataVaziaAep(const QLineEdit* campo)
{
    for (const QChar c : campo->text())
        if (c.isDigit())
            return false;
    return true;
}

// 31/02/2024 fits the mask but is no calendar day: the parse gives an invalid QDate and the result
// is nullopt.
std::optional<QDate> dataAep(const QLineEdit* campo)
{
    const QDate d = QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QDate> leDataAep(QWidget* form, QLineEdit* campo)
{
    if (const auto d = dataAep(campo))
        return d;
    ui::informa(form, Mensagem("Data inválida: %1. Digite a data como dd/mm/aaaa.").arg(campo->text()));
    campo->setFocus();
    return std::nullopt;
}

// A bad start date returns at once, so the user gets one message at a time and the end date is not
// yet looked at. When both are real but reversed, the end box takes the focus.
std::optional<std::pair<QDate, QDate>> lePeriodoAep(QWidget* form, QLineEdit* inicio, QLineEdit* fim)
{
    const auto de = leDataAep(form, inicio);
    if (!de)
        return std::nullopt;
    const auto ate = leDataAep(form, fim);
    if (!ate)
        return std::nullopt;
    if (const std::optional<Mensagem> invertido = gerencial::motivoPeriodoInvertido(*de, *ate)) {
        ui::informa(form, *invertido);
        fim->setFocus();
        return std::nullopt;
    }
    return std::pair{*de, *ate};
}

TfAEPD::TfAEPD(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfAEPD"), QStringLiteral("Acompanhamento Elaboração Propostas - Divisão"))
{
    btnImprimir->setObjectName(QStringLiteral("BitBtn1"));
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));
    DBLookupComboBox1 = criaDivisao(QStringLiteral("DBLookupComboBox1"));
    ComboBox1 = criaMoeda(QStringLiteral("ComboBox1"));
    meData_Inic = criaDataAep(this, QStringLiteral("meData_Inic"));
    meData_Fim = criaDataAep(this, QStringLiteral("meData_Fim"));
    linha(QStringLiteral("&Divisão:"), DBLookupComboBox1);
    linha(QStringLiteral("&Valores em"), ComboBox1);
    linha(QStringLiteral("Propostas &Registradas de"), meData_Inic);
    linha(QStringLiteral("a&té"), meData_Fim);
    // Each call puts its second widget right after its first, so the pairs must run from the front
    // of the chain to its end.
    setTabOrder(DBLookupComboBox1, ComboBox1);
    setTabOrder(ComboBox1, meData_Inic);
    setTabOrder(meData_Inic, meData_Fim);
    setTabOrder(meData_Fim, btnImprimir);
    resize(460, 230);
}

void TfAEPD::carregaListas()
{
    carregaDivisoes(DBLookupComboBox1);
    carregaMoedas(ComboBox1);
    DBLookupComboBox1->setFocus();
}

void TfAEPD::geraRelatorio()
{
    // The || stops at the first field that fails, so later fields are not checked. A date box with
    // no digit is passed as an empty string, because its raw text "//" is not empty.
    if (!exige(DBLookupComboBox1, codigoDivisao(DBLookupComboBox1), "Indique uma Divisão de Vendas.") ||
        !exige(ComboBox1, ComboBox1->currentText(), "Indique uma Moeda.") ||
        !exige(meData_Inic, dataVaziaAep(meData_Inic) ? QString() : meData_Inic->text(), "Indique uma Data Inicial.") ||
        !exige(meData_Fim, dataVaziaAep(meData_Fim) ? QString() : meData_Fim->text(), "Indique uma Data Final."))
        return;
    const auto periodo = lePeriodoAep(this, meData_Inic, meData_Fim);
    if (!periodo)
        return;

    gerencial::EntradasAepD e;
    e.divisao = codigoDivisao(DBLookupComboBox1);
    e.moeda = ComboBox1->currentText().trimmed();
    e.inicio = periodo->first;
    e.fim = periodo->second;
    const gerencial::ContextoRelatorio c = contexto();
    gerencial::DadosAepD dados;
    try {
        dados = gerencial::leAepD(db::database(), e, c);
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
        return;
    }
    // No proposal read: said (the role's reason, or the period's) instead of a page of zeros, before any
    // question or printer dialog.
    const gerencial::EscopoRelatorio escopo{e.divisao, {}, gerencial::selecaoAepD(e)};
    if (vazio(dados.propostas.empty(), escopo,
              Mensagem("Nenhuma proposta da divisão %1 no período escolhido.").arg(e.divisao))) {
        DBLookupComboBox1->setFocus();
        return;
    }
    // Reached only when vazio has let the run go on, so a period without proposals is dealt with
    // before this check.
    if (dados.orcamentistas == 0) {
        ui::erro(this, Mensagem("Não existem orçamentistas cadastrados nesta Divisão."));
        DBLookupComboBox1->setFocus();
        return;
    }
    // Takes the currencies found in the data, so it has to follow the read.
    const std::optional<gerencial::Fatores> fatores = pedeFatores(gerencial::moedasAepD(dados), e.moeda, c);
    if (!fatores)
        return; // the form is going
    const std::optional<QString> nota = alcance(escopo, 0);
    if (!nota)
        return;
    gerencial::ConteudoAepD conteudo = gerencial::conteudoAepD(e, dados, *fatores, c);
    conteudo.alcance = *nota;
    // The callback builds a new Relatorio on each call and lays it out with the measurer it is
    // given. It holds conteudo by reference, so it must not be kept beyond this method.
    saida(relatorio::Papel::A4, false, false,
          [&conteudo](const relatorio::Medidor& m) {
              relatorio::Relatorio r = gerencial::layoutAepD(conteudo);
              return relatorio::monta(r, gerencial::opcoesRelatorio(db::database(), 0, &m));
          },
          QStringLiteral("Nada a imprimir."));
    DBLookupComboBox1->setFocus();
}

void abreAepD(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfAEPD(principal));
}

} // namespace vortiga::relatorios
