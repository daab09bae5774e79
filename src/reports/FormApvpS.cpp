/*
 * Prints one market segment's year of sales against proposals. carregaListas refills the segment
 * box without losing the choice, and geraRelatorio passes the checked inputs to executa, along
 * with a text on absent data that travels beside the rows.
 */
#include "reports/FormApvpS.h"

#include "db/Connection.h"
#include "reports/ApvpS.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"

#include <QComboBox>

namespace vortiga::relatorios {

TfAPVPS::TfAPVPS(QWidget* pai)
    : FormApvp(pai, QStringLiteral("TfAPVPS"), QStringLiteral("Análise de Perform. Vendas x Propostas - Segmento"))
{
    cbSegmento = ui::novoCombo(this, "DBLookupComboBox1", false);
    linha(QStringLiteral("&Segmento de Mercado"), cbSegmento);
    linhasComuns(true);
}

void TfAPVPS::carregaListas()
{
    // Holds back the box's signals until the function ends, so that clearing and refilling do not
    // look like choices of the user.
    const QSignalBlocker bloqueio(cbSegmento);
    const QString atual = cbSegmento->currentText();
    cbSegmento->clear();
    cbSegmento->addItems(gerencial::listaSegmentos(db::database()));
    // addItems on an emptied box selects its first entry; this puts the former segment back, or -1
    // when its text is not found, so that no segment is chosen unasked.
    cbSegmento->setCurrentIndex(cbSegmento->findText(atual));
    carregaAnosEMoedas();
    cbSegmento->setFocus();
}

void TfAPVPS::geraRelatorio()
{
    const QString segmento = cbSegmento->currentIndex() < 0 ? QString() : cbSegmento->currentText();
    if (!exige(cbSegmento, segmento, "Indique um Segmento de Mercado."))
        return;
    if (!exige(cbMoeda, cbMoeda->currentText(), "Indique uma Moeda."))
        return;
    const gerencial::EntradasApvpS e{segmento, ano(), cbMoeda->currentText().trimmed()};
    QString ausentes;
    executa(
        [&](const gerencial::ContextoRelatorio& ctx) {
            // Filled during the reading, where executa catches a DbError, and copied into the
            // content afterwards; the order of the calls in executa makes this work.
            ausentes = gerencial::textoAusentesApvpS(db::database(), e, ctx);
            return gerencial::leApvpS(db::database(), e, ctx);
        },
        [&] { return gerencial::objetivoApvpS(db::database(), e); },
        [&](const auto& linhas, const auto& fatores, const auto& ctx, int alvo) {
            gerencial::ConteudoApvp c = gerencial::conteudoApvpS(linhas, fatores, e, ctx, alvo);
            c.ausentes = ausentes;
            return c;
        },
        QStringLiteral("Nenhuma proposta do segmento no ano escolhido."),
        {{}, {}, gerencial::selecaoApvp(gerencial::entradasDeApvpS(e))});
    cbSegmento->setFocus();
}

} // namespace vortiga::relatorios
