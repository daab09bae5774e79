/*
 * Draws the stored system curve of the current line and marks the duty point on it. Showing the
 * window triggers one reading, which gathers the duty flow, the curve points and the unit standard
 * into a single record and then chooses between chart and message. Painting works from that record
 * alone, so resizing costs no database access. Points, duty flow and table limit stay in m³/h and
 * m; the unit factors are applied only for display.
 */
#include "selection/CurvaPerdaC.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/PerdaCarga.h"
#include "selection/Amt.h"
#include "selection/Curva.h"
#include "selection/PainelCurva.h"
#include "selection/SelecaoEquip.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/PintorGrafico.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::selecao {

const char* const kCurvaExtrapolada = "Acima de %1 %2 a curva é extrapolada: a tabela de perdas de carga termina nessa "
                                      "vazão e, acima dela, a perda cresce com o quadrado da vazão.";

namespace {

// One drawing of the curve `c`; nothing without a drawing.
void pintaSistema(QPainter& p, const std::optional<curvas::DesenhoSistema>& d, const CurvaSistemaLida& c)
{
    if (!d)
        return;
    const QColor preto = ui::PintorGrafico::preto();
    ui::PintorGrafico pintor(p);
    p.setPen(QPen(ui::PintorGrafico::oliva(), 1));
    for (const auto* tracos : {&d->eixos, &d->verticais, &d->horizontais})
        for (const curvas::Traco& t : *tracos)
            pintor.traco(t);
    // Head numbers end just left of the head lines, so that long numbers stay readable.
    const QFontMetrics fm(p.font());
    for (const curvas::Rotulo& r : d->numerosAltura) {
        const QString s = QString::fromStdString(r.texto);
        // A number wider than 15 pixels moves left by the excess: at x = 40 a width of 30 gives 40
        // + 15 - 30 = 25, while a width of 10 gives 45 and min keeps 40.
        pintor.texto({std::min(r.pos.x, r.pos.x + 15 - fm.horizontalAdvance(s)), r.pos.y}, s, preto);
    }
    for (const curvas::Rotulo& r : d->numerosVazao)
        pintor.texto(r.pos, QString::fromStdString(r.texto), preto);
    pintor.texto(d->rotuloVazao, QStringLiteral("Q = ") + c.unidadeVazao, preto);
    pintor.texto(d->rotuloAltura, QStringLiteral("H = ") + c.unidadeAltura, preto);
    // Painted after the grid and its numbers, and before the marker, because later strokes cover
    // earlier ones.
    pintor.curva(d->curva, ui::PintorGrafico::vermelho());
    if (d->marcadorA) {
        pintor.marcador(*d->marcadorA, QStringLiteral("A"));
        pintor.texto(d->legendaA, QStringLiteral("A = Ponto corrigido"), preto);
    }
}

} // namespace

TfCurvaPerdaC::TfCurvaPerdaC(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    preparaJanelaCurva(this, "fCurvaPerdaC");

    auto* raiz = new QVBoxLayout(this);
    lblSemCurva = ui::novoRotulo(this, QStringLiteral("Curva do sistema não calculada."), QStringLiteral("lblSemCurva"));
    lblSemCurva->setAlignment(Qt::AlignCenter);
    QFont f = lblSemCurva->font();
    // pointSize() is -1 for a font sized in pixels; the maximum then gives 12, a size setPointSize
    // accepts.
    f.setPointSize(std::max(f.pointSize(), 12));
    lblSemCurva->setFont(f);
    lblSemCurva->setVisible(false);
    raiz->addWidget(lblSemCurva, 1);
    // The callback reads curva_ at paint time, so after a new reading FormActivate only has to ask
    // for an update.
    area_ = new AreaGrafico(this, QSize(640, 360), [this](QPainter& p, const QRect& r) {
        pintaSistema(p, desenho(Tfcurva::quadroPara(r.size())), curva_);
    });
    raiz->addWidget(area_, 1);
    lblExtrapolada = ui::novoRotulo(this, QString(), QStringLiteral("lblExtrapolada"));
    lblExtrapolada->setWordWrap(true);
    lblExtrapolada->setVisible(false);
    raiz->addWidget(lblExtrapolada);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("btnVoltar"));
    btnVoltar->setMinimumWidth(100);
    botoes->addWidget(btnVoltar);
    raiz->addLayout(botoes);
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });

    ui::dimensionaJanela(this, QSize(1024, 700));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfCurvaPerdaC::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events are not filtered out, so restoring a minimized window reads the
    // curve again too.
    FormActivate();
}

void TfCurvaPerdaC::btnVoltarClick()
{
    hide();
}

void TfCurvaPerdaC::FormActivate()
{
    ui::Traduz_Form(this);
    // Starting from the defaults keeps the previous line's points and limit out of this reading,
    // and leaves both factors at 1 when no unit standard is found.
    curva_ = CurvaSistemaLida{};
    TfSelecaoEquip* s = contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
    if (s) {
        if (auto* amt = qobject_cast<TfAmt*>(contexto_->fAmt.data()))
            curva_.vazaoServico = hidraulica::lerVazao(amt->eVazao->text());
        const hidraulica::ChaveLinha chave = s->chaveLinha();
        try {
            const QSqlDatabase banco = db::database();
            if (chave.valida()) {
                const std::vector<hidraulica::PontoSistema> lidos = hidraulica::carregaCurva(banco, chave);
                for (const hidraulica::PontoSistema& p : lidos)
                    curva_.pontos.push_back({static_cast<double>(p.vazao), p.altura});
                curva_.limiteTabela = hidraulica::extrapolacaoCurva(banco, chave, lidos);
            }
            if (const auto padrao = Carga_Padrao_Unitario(banco, s->cbNome_Padrao_Unitario->currentText())) {
                // Factors and unit names are taken together or not at all, so the captions match
                // the scale. A zero flow factor would also break the division in the note below.
                if (padrao->fatores.Q_Fator > 0 && padrao->fatores.H_Fator > 0) {
                    curva_.qFator = padrao->fatores.Q_Fator;
                    curva_.hFator = padrao->fatores.H_Fator;
                    curva_.unidadeVazao = padrao->Q_ORIGEM;
                    curva_.unidadeAltura = padrao->H_ORIGEM;
                }
            }
        } catch (const db::DbError& e) {
            // A failure in a later read, such as that of the unit standard, drops points already
            // loaded, so the message replaces a chart with incomplete data.
            curva_.pontos.clear();
            ui::erro(this, e);
        }
    }
    // Without a curve the message takes the chart's place.
    lblSemCurva->setVisible(curva_.pontos.empty());
    area_->setVisible(!curva_.pontos.empty());
    // A curve beyond the loss table says from which flow it is extrapolated (in the shown unit).
    const bool extrapolada = !curva_.pontos.empty() && curva_.limiteTabela.has_value();
    // The limit is divided by the flow factor: 120 m³/h with a factor of 2 reads 60. Four
    // significant digits are kept, so 1234.56 reads 1235.
    lblExtrapolada->setText(extrapolada ? ui::traduzida(Mensagem(kCurvaExtrapolada)
                                                            .arg(*curva_.limiteTabela / curva_.qFator, 'g', 4)
                                                            .arg(curva_.unidadeVazao))
                                        : QString());
    lblExtrapolada->setVisible(extrapolada);
    area_->update();
}

std::optional<curvas::DesenhoSistema> TfCurvaPerdaC::desenho(const curvas::QuadroTela& quadro) const
{
    return curvas::desenhoSistema(curva_.pontos, curva_.vazaoServico, curva_.qFator, curva_.hFator, quadro);
}

} // namespace vortiga::selecao
