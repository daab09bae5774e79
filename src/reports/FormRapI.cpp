/*
 * Previews the hit rate of each chosen coordinator of a division. The inputs are checked and
 * packed once, then each code goes through its own reading, factor questions, scope note and
 * preview. The division box drives the coordinator list, both when its choice changes and when the
 * lists are loaded. An empty result skips one coordinator, whereas a database failure or a closing
 * form ends the whole run.
 */
#include "reports/FormRapI.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/Gerencial.h"
#include "reports/RapI.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>

namespace vortiga::relatorios {

TfRAPI::TfRAPI(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfRAPI"), QStringLiteral("Aproveitamento de Propostas - Individual"))
{
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));
    dblcbDivisao = criaDivisao(QStringLiteral("dblcbDivisao"));
    linha(QStringLiteral("&Divisão:"), dblcbDivisao);
    cbMoeda = criaMoeda(QStringLiteral("cbMoeda"));
    linha(QStringLiteral("&Valores em:"), cbMoeda);
    criaPrefixos(ePrefInic, ePrefFinal);
    cbxAberto = ui::novaCaixa(this, QStringLiteral("Somente Propostas em &aberto"), QStringLiteral("cbxAberto"));
    painel()->addRow(cbxAberto);
    seletor = new SeletorCoordenadores(this, QStringLiteral("DBLookupListBox1"), QStringLiteral("ListBox1"));
    painel()->addRow(seletor);
    eSeg = ui::novoEdit(this, QStringLiteral("eSeg"), 80);
    linha(QStringLiteral("Seg.&Merc:"), eSeg);
    rgTipo = ui::novoGrupo(this, "rgTipo", QStringLiteral("Tipo de Relatório"), itensClasse(), 5, 4);
    painel()->addRow(rgTipo);
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Idioma do Relatório"), itensIdioma(), 3, 0);
    painel()->addRow(RadioGroup1);

    // Height is taken once the rows are in place; an earlier call would measure a shorter form.
    resize(640, sizeHint().height());

    // Choosing a division lists its coordinators and empties the chosen ones.
    connect(dblcbDivisao, &QComboBox::currentIndexChanged, this,
            [this] { preencheCoordenadores(seletor, dblcbDivisao); });
}

void TfRAPI::carregaListas()
{
    carregaDivisoes(dblcbDivisao);
    carregaMoedas(cbMoeda);
    // Called outright because the connection made in the constructor runs only when the current
    // index changes, and a reload may leave it as it was.
    preencheCoordenadores(seletor, dblcbDivisao);
    dblcbDivisao->setFocus();
}

void TfRAPI::geraRelatorio()
{
    if (!exige(dblcbDivisao, codigoDivisao(dblcbDivisao), "Indique uma Divisão de Vendas.") ||
        !exige(cbMoeda, cbMoeda->currentText(), "Indique uma Moeda.") ||
        !exige(ePrefInic, ePrefInic->text(), "Indique um prefixo inicial.") ||
        !exige(ePrefFinal, ePrefFinal->text(), "Indique um prefixo final.") ||
        !exige(seletor->lista, seletor->escolhidos().join(QString()), "Indique ao menos um coordenador."))
        return;
    if (!prefixosValidos(ePrefInic, ePrefFinal))
        return;

    // These inputs serve the whole loop; the coordinator is not part of them and is passed beside
    // them as codigo.
    gerencial::EntradasRapI e;
    e.divisao = codigoDivisao(dblcbDivisao);
    e.moeda = cbMoeda->currentText().trimmed();
    e.prefixoInicial = ePrefInic->text().trimmed();
    e.prefixoFinal = ePrefFinal->text().trimmed();
    e.somenteAberto = cbxAberto->isChecked();
    // No check asks for a segment, so a blank box goes through as an empty text.
    e.segmento = eSeg->text().trimmed();
    e.classe = classeEscolhida(rgTipo);
    // -1, for no mark, becomes 0 instead of wrapping to 255.
    const quint8 idioma = quint8(qMax(0, RadioGroup1->itemIndex()));
    const gerencial::ContextoRelatorio ctx = contexto(idioma);

    // One report per chosen coordinator, in list order, each with its own factors and preview.
    for (const QString& codigo : seletor->escolhidos()) {
        std::vector<gerencial::PropostaRap> linhas;
        QString nome;
        // A failure here ends the run. With A, B and C chosen and B failing, A has had its preview
        // and C is not tried; were B merely without proposals, the continue below would lead on to
        // C.
        try {
            nome = gerencial::nomeCoordenador(db::database(), codigo);
            linhas = gerencial::leRapI(db::database(), e, codigo, ctx);
        } catch (const db::DbError& erro) {
            ui::erro(this, erro);
            return;
        }
        // The first field stays empty and the coordinator fills the second; the division still
        // reaches the selection through e.
        const gerencial::EscopoRelatorio escopo{{}, codigo, gerencial::selecaoRapI(e, codigo)};
        if (vazio(linhas.empty(), escopo,
                  Mensagem("Nenhuma proposta do coordenador %1 atende às condições escolhidas.")
                      .arg(nome.isEmpty() ? codigo : nome)))
            continue;
        // Collected anew for each coordinator, so the factors asked for one do not depend on the
        // currencies of another.
        QStringList moedas;
        for (const gerencial::PropostaRap& p : linhas)
            moedas << p.moeda;
        const std::optional<gerencial::Fatores> fatores = pedeFatores(moedas, e.moeda, ctx);
        if (!fatores)
            return; // the form is going
        const std::optional<QString> nota = alcance(escopo, idioma);
        if (!nota)
            return;
        gerencial::ConteudoRap conteudo = gerencial::conteudoRapI(e, nome, linhas, *fatores, ctx);
        conteudo.alcance = *nota;
        // conteudo belongs to this pass of the loop and is captured by reference, so its document
        // must be built before the pass ends.
        saida(relatorio::Papel::A4, true, true,
              [&conteudo](const relatorio::Medidor& m) { return gerencial::documentoRapI(db::database(), conteudo, &m); },
              QStringLiteral("Nenhuma proposta atende às condições escolhidas."));
        if (ui::saindo(this))
            return; // closed during the set-up or the preview: the coordinators after it are not printed
    }
    // Reached only when the loop runs to its end; the early returns leave the focus alone.
    dblcbDivisao->setFocus();
}

} // namespace vortiga::relatorios
