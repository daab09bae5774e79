/*
 * Prints the yearly sales performance of each chosen coordinator in one of three report languages.
 * The constructor builds the fields and a hidden progress label; carregaListas fills the years,
 * currencies and divisions. geraRelatorio checks the input once, then reads, asks for factors and
 * prints coordinator by coordinator, showing progress around the slow steps. A coordinator without
 * proposals is passed over, whereas a database error, an abandoned question, failed output or a
 * closing form ends the run.
 */
#include "reports/FormApvi.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/Abertura.h"
#include "reports/Apvi.h"
#include "reports/Gerencial.h"
#include "session/Relogio.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vortiga::relatorios {

TfApvi::TfApvi(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfAPVI"), QStringLiteral("Análise de Performance de Vendas - Individual"))
{
    btnImprimir->setObjectName(QStringLiteral("BitBtn1"));
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));

    DBLookupComboBox1 = criaDivisao(QStringLiteral("DBLookupComboBox1"));
    linha(QStringLiteral("&Divisão:"), DBLookupComboBox1);
    ComboBox1 = criaMoeda(QStringLiteral("ComboBox1"));
    linha(QStringLiteral("&Valores em"), ComboBox1);
    ComboBox2 = ui::novoCombo(this, "ComboBox2", false);
    linha(QStringLiteral("&Propostas Registradas no ano de"), ComboBox2);
    // The two names given here also lead to the captions: the lookups below search for each name
    // with "Rotulo" added. If a label is not found, the selector keeps its own caption, so
    // renaming a list means changing its lookup too.
    coordenadores = new SeletorCoordenadores(this, QStringLiteral("DBLookupListBox1"), QStringLiteral("ListBox1"));
    painel()->addRow(coordenadores);
    // The picking lists' captions of this form.
    if (auto* r = coordenadores->findChild<QLabel*>(QStringLiteral("DBLookupListBox1Rotulo")))
        r->setText(QStringLiteral("C&oordenadores:"));
    if (auto* r = coordenadores->findChild<QLabel*>(QStringLiteral("ListBox1Rotulo")))
        r->setText(QStringLiteral("Se&lecionados"));
    RadioGroup1 = new ui::RadioGroup(QStringLiteral("Idioma do Relatório"),
                                     {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")},
                                     2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Item 0, Portuguese, is the starting language. geraRelatorio passes the index on as the
    // language number, so the order of the captions must not change by itself.
    RadioGroup1->setItemIndex(0);
    painel()->addRow(RadioGroup1);
    Label5 = ui::novoRotulo(this, QString(), QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    f.setItalic(true);
    Label5->setFont(f);
    Label5->setAlignment(Qt::AlignCenter);
    // Hidden until progresso gives it a text.
    Label5->hide();
    linhaPassageira(Label5);

    // Fires on a choice by the user only, so reloading the divisions does not refill the
    // coordinators.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            [this] { preencheCoordenadores(coordenadores, DBLookupComboBox1); });
    resize(620, 560);
}

void TfApvi::carregaListas()
{
    // The chosen year is read before clear() wipes it, so a reload can restore it. With 2022
    // chosen and a list of 2024, 2023, 2022 the index becomes 2; if 2022 is gone, findText gives
    // -1 and max turns that into 0, the first entry.
    const QString ano = ComboBox2->currentText();
    ComboBox2->clear();
    ComboBox2->addItems(gerencial::listaAnos(db::database(), relogio::hoje()));
    ComboBox2->setCurrentIndex(ano.isEmpty() ? 0 : std::max(0, ComboBox2->findText(ano)));
    carregaMoedas(ComboBox1);
    carregaDivisoes(DBLookupComboBox1);
    DBLookupComboBox1->setFocus();
}

void TfApvi::progresso(const QString& texto)
{
    Label5->setText(texto);
    Label5->setVisible(!texto.isEmpty());
    // repaint() draws at once. The callers go straight into work that holds up the event loop, so
    // a queued update() could appear only after that work is over.
    Label5->repaint();
}

void TfApvi::geraRelatorio()
{
    const QString divisao = codigoDivisao(DBLookupComboBox1);
    if (!exige(DBLookupComboBox1, divisao, "Indique uma Divisão de Vendas."))
        return;
    const QString moeda = ComboBox1->currentText().trimmed();
    if (!exige(ComboBox1, moeda, "Indique uma Moeda."))
        return;
    const QStringList escolhidos = coordenadores->escolhidos();
    if (!exige(coordenadores->lista, escolhidos.join(QLatin1Char(' ')), "Indique ao menos um coordenador."))
        return;
    // No selection gives index -1, which max raises to 0; cast directly to quint8 it would become
    // 255.
    const quint8 idioma = quint8(std::max(0, RadioGroup1->itemIndex()));
    const int ano = ComboBox2->currentText().toInt();
    const gerencial::ContextoRelatorio ctx = contexto(idioma);
    const QSqlDatabase db = db::database();
    // Set through the question object and tested after fatorPlanoApvi, whose plain Decimal result
    // has no way to say that the user left.
    bool saiu = false;
    const gerencial::Perguntador pergunta = perguntadorFatores(saiu);

    for (const QString& codigo : escolhidos) {
        const gerencial::EntradasApvi e{divisao, moeda, ano, codigo};
        // Read afresh in each turn, unlike the follow-up form, which reads once for the whole
        // choice. An error at the third coordinator therefore comes after the first two have been
        // handled.
        gerencial::DadosApvi dados;
        progresso(QStringLiteral("Atualizando Valores. Por Favor Aguarde ..."));
        try {
            dados = gerencial::leApvi(db, e, ctx);
        } catch (const db::DbError& erro) {
            // The progress text goes before the message opens, so the form does not claim to be
            // working behind it.
            progresso({});
            ui::erro(this, erro);
            return;
        }
        progresso({});
        // The pattern is the dictionary key: translated first, its values filled in afterwards.
        const Mensagem semPropostas = Mensagem("O coordenador %1 não tem propostas de compra na divisão %2 em %3.")
                                          .arg(codigo)
                                          .arg(divisao)
                                          .arg(QString::number(ano));
        const gerencial::EscopoRelatorio escopo{divisao, codigo, gerencial::selecaoApvi(e)};
        if (vazio(dados.propostas.empty(), escopo, semPropostas))
            continue;
        // Needs the currencies in this coordinator's data, so the question can come up again for
        // the next one.
        const std::optional<gerencial::Fatores> fatores = pedeFatores(gerencial::moedasApvi(dados), moeda, ctx);
        if (!fatores)
            return; // the form is going
        const Decimal fatorPlano = gerencial::fatorPlanoApvi(*fatores, moeda, pergunta);
        if (saiu)
            return;
        const std::optional<QString> nota = alcance(escopo, idioma);
        if (!nota)
            return;
        // Both factors must be settled by now; the language and the context's date go in with
        // them.
        gerencial::ConteudoApvi conteudo = gerencial::conteudoApvi(e, dados, *fatores, fatorPlano, idioma, ctx.hoje);
        conteudo.alcance = *nota;
        escondeConcluido(); // "Impressão Concluida!" stays for the last print only
        progresso(QStringLiteral("Imprimindo. Por Favor Aguarde ..."));
        // The callback takes db and conteudo by reference and runs within this turn of the loop.
        // Its result is kept because failed output must stop the remaining coordinators.
        const impressao::Resultado r = saida(
            relatorio::Papel::Carta, true, false,
            [&](const relatorio::Medidor& m) { return gerencial::documentoApvi(db, conteudo, &m); },
            semPropostas);
        // Cleared before the result is tested, so the label is hidden on the early return too.
        progresso({});
        if (r == impressao::Resultado::Falhou || ui::saindo(this))
            return;
    }
    DBLookupComboBox1->setFocus();
}

void abreApvi(QWidget* principal)
{
    ui::abreFormTrabalho(principal, new TfApvi(principal));
}

} // namespace vortiga::relatorios
