#pragma once
// The system-curve view "Visualização da curva": the system curve the total-head form stored for
// the line shown on the duty-point form, with the duty point A on it, in the units of the
// duty-point form's unit standard. The curve is read when the view is shown and drawn anew at
// every paint. Created with the total-head form and released with the selection; "&Voltar" hides it.
#include "curves/GraficoSistema.h"
#include "selection/ContextoSelecao.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace vortiga::selecao {

// The note of a curve extrapolated beyond the loss table: flow and flow unit.
extern const char* const kCurvaExtrapolada;

// What one reading of the view found.
struct CurvaSistemaLida {
    std::vector<hidraulica::Ponto> pontos;     // (flow m³/h, head m), in the order stored; empty: no curve
    std::optional<double> vazaoServico;        // duty flow of the total-head form, m³/h
    double qFator = 1, hFator = 1;             // the unit standard's factors
    QString unidadeVazao = QStringLiteral("m³/h");
    QString unidadeAltura = QStringLiteral("m");
    // The flow (m³/h) above which the curve was extrapolated beyond the maker's loss table.
    std::optional<double> limiteTabela;
};

class TfCurvaPerdaC : public QWidget {
    Q_OBJECT
public:
    explicit TfCurvaPerdaC(ContextoSelecao* contexto, QWidget* pai = nullptr);

    // Reads the line's curve, the duty flow and the unit standard, and repaints.
    void FormActivate();
    const CurvaSistemaLida& curva() const { return curva_; }
    // The drawing of the curve last read in the frame `quadro`; nothing when there is no curve.
    std::optional<curvas::DesenhoSistema> desenho(const curvas::QuadroTela& quadro = {}) const;

    void btnVoltarClick(); // hides the view

    QPushButton* btnVoltar = nullptr;
    QLabel* lblSemCurva = nullptr; // "Curva do sistema não calculada."
    QLabel* lblExtrapolada = nullptr; // shown when the curve runs beyond the maker's loss table

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPointer<ContextoSelecao> contexto_;
    CurvaSistemaLida curva_;
    QWidget* area_ = nullptr;
};

} // namespace vortiga::selecao
