/*
 * Carries the run shared by the sales-versus-proposals forms: a derived form adds its own row,
 * calls linhasComuns, and later hands executa the functions that read the rows, read the objective
 * and build the content. Inside executa the rows lead to the factor questions, then to the scope
 * note, then to the content that is printed. carregaAnosEMoedas has to fill the boxes first,
 * because ano() and the currency are read from them.
 */
#include "reports/FormApvp.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace vortiga::relatorios {

FormApvp::FormApvp(QWidget* pai, const QString& objeto, const QString& legenda)
    : FormRelatorio(pai, objeto, legenda)
{
    btnImprimir->setObjectName(QStringLiteral("BitBtn1"));
    btnAjuda->setObjectName(QStringLiteral("BitBtn2"));
    cbMoeda = criaMoeda(QStringLiteral("ComboBox1"));
    cbAno = ui::novoCombo(this, "ComboBox2", false);
    lblProgresso = ui::novoRotulo(this, QString(), QStringLiteral("Label5"));
    lblProgresso->hide();
}

void FormApvp::linhasComuns(bool comIdioma)
{
    linha(QStringLiteral("Valores em"), cbMoeda);
    linha(QStringLiteral("Propostas Registradas no ano de"), cbAno);
    if (comIdioma) {
        rgIdioma = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Idioma do Relat."), itensIdioma(), 3, 0);
        painel()->addRow(rgIdioma);
    }
    linhaPassageira(lblProgresso);
}

void FormApvp::carregaAnosEMoedas()
{
    const QString atual = cbAno->currentText();
    cbAno->clear();
    cbAno->addItems(gerencial::listaAnos(db::database(), relogio::hoje()));
    // The year is found again by its text because its place can shift: if 2023 stood at 1 and a
    // new year comes in above it, findText gives 2. A year no longer listed falls back to the
    // first entry, an empty list to -1.
    const int i = cbAno->findText(atual);
    cbAno->setCurrentIndex(i >= 0 ? i : (cbAno->count() > 0 ? 0 : -1));
    carregaMoedas(cbMoeda);
}

quint8 FormApvp::idioma() const
{
    if (!rgIdioma)
        return 0;
    const int i = rgIdioma->itemIndex();
    // An index outside 0 to 2, such as -1 with nothing marked, becomes 0; cast straight to quint8,
    // -1 would be 255.
    return i >= 0 && i <= 2 ? quint8(i) : quint8(0);
}

int FormApvp::ano() const
{
    return cbAno->currentText().toInt();
}

void FormApvp::progresso(const QString& texto)
{
    lblProgresso->setText(texto.isEmpty() ? texto : ui::traduzida(Mensagem(texto)));
    lblProgresso->setVisible(!texto.isEmpty());
    // repaint() draws at once; update() would wait for the event loop, which the reading after
    // this call holds up.
    lblProgresso->repaint();
}

bool FormApvp::executa(
    const std::function<std::vector<gerencial::PropostaLida>(const gerencial::ContextoRelatorio&)>& le,
    const std::function<int()>& objetivo,
    const std::function<gerencial::ConteudoApvp(const std::vector<gerencial::PropostaLida>&, const gerencial::Fatores&,
                                                const gerencial::ContextoRelatorio&, int)>& conteudo,
    const QString& motivoVazio, const gerencial::EscopoRelatorio& escopo)
{
    std::vector<gerencial::PropostaLida> linhas;
    int alvo = 0;
    gerencial::ContextoRelatorio ctx;
    progresso(QStringLiteral("Atualizando Valores. Por Favor Aguarde ..."));
    try {
        ctx = contexto(idioma());
        // Runs before conteudo and inside the try: callers fill captured variables here that
        // conteudo uses later.
        linhas = le(ctx);
        alvo = objetivo();
    } catch (const db::DbError& e) {
        progresso({});
        ui::erro(this, e);
        return false;
    }
    progresso({});
    if (vazio(linhas.empty(), escopo, Mensagem(motivoVazio)))
        return !ui::saindo(this);
    const std::optional<gerencial::Fatores> fatores =
        pedeFatores(gerencial::moedasApvp(linhas), cbMoeda->currentText().trimmed(), ctx);
    if (!fatores)
        return false; // the form is going
    const std::optional<QString> nota = alcance(escopo, idioma());
    if (!nota)
        return false;
    gerencial::ConteudoApvp feito = conteudo(linhas, *fatores, ctx, alvo);
    feito.alcance = *nota;
    // The lambda below holds its own share of the content, which therefore lives as long as the
    // function that builds the document.
    auto c = std::make_shared<const gerencial::ConteudoApvp>(std::move(feito));
    if (c->vazio()) { // said before the printer dialog
        ui::informa(this, Mensagem(motivoVazio));
        return !ui::saindo(this);
    }
    progresso(QStringLiteral("Imprimindo. Por Favor Aguarde ..."));
    saida(relatorio::Papel::Carta, true, false,
          [c](const relatorio::Medidor& m) { return gerencial::documentoApvp(db::database(), c, &m); }, motivoVazio);
    progresso({});
    return !ui::saindo(this);
}

} // namespace vortiga::relatorios
