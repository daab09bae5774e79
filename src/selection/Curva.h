#pragma once
// The pump-curve view: the current candidate of the candidate list with its operating data and
// its performance chart (largest and smallest impellers, the trimmed impeller through the duty
// point, the duty point, the efficiency curve), drawn anew at every paint.
#include "curves/Grafico.h"
#include "selection/ContextoSelecao.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::selecao {

// What one drawing of the chart consists of, in the chart's own coordinates.
struct DesenhoCurva {
    std::optional<curvas::GraficoTela> grafico;   // nothing: no chart (no curves for the candidate)
    curvas::GradeTela grade;
    curvas::GradeRendimento gradeRendimento;
    std::vector<curvas::Polilinha> maior, menor, projeto, rendimento, agua;
    std::optional<curvas::Marcador> marcadorA, marcadorB;
    std::optional<curvas::Pixel> pontoA, pontoB;
    bool legendas = false;                        // the lines explaining "A" and "B"
};

// The curves of the current candidate at the typed speed (base units), as read at activation.
struct CurvasCandidato {
    std::vector<hidraulica::Ponto> menor, maior;  // smallest and largest impeller (head)
    std::vector<hidraulica::Ponto> projeto;       // trimmed impeller (head), cut at the chord
    std::vector<hidraulica::Ponto> rendimento;    // efficiency of the trimmed impeller (%)
    double Qc = 0, HA = 0;                        // point A: corrected flow, design head there
    double vazaoServico = 0, alturaServico = 0;   // point B (water duty)
    bool temB = false;
    double fimProjeto = 0;                        // end flow of the design curve
    int nU = 0;                                   // points of the upper bracketing curve
    double qFator = 1, hFator = 1;
};

class Tfcurva : public QWidget {
    Q_OBJECT
public:
    // The view of candidate `indice` of the context's run (-1: the context's current candidate).
    explicit Tfcurva(ContextoSelecao* contexto, int indice = -1, QWidget* pai = nullptr);
    // The candidate shown, or nullptr.
    const hidraulica::Candidato* candidato() const;
    ContextoSelecao* contexto() const { return contexto_; }

    // Reads the current candidate: fills the header and the curves, and repaints.
    void FormActivate();

    const CurvasCandidato& curvas() const { return curvas_; }
    // The chart of the curves last read in the frame `quadro` (computed anew at every call).
    DesenhoCurva desenho(const curvas::QuadroTela& quadro = {}) const;
    // The frame of the chart for a drawing area of that size: room is left for the head numbers
    // on the left, the efficiency numbers on the right, the flow numbers and legend lines below.
    static curvas::QuadroTela quadroPara(QSize area);

    void BitBtn1Click(); // "&Voltar": releases the view and shows the candidate list

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void leCurvas(const hidraulica::Candidato& c);

    QPointer<ContextoSelecao> contexto_;
    int indice_ = -1;
    CurvasCandidato curvas_;

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *eRotor_Projeto = nullptr, *Edit8 = nullptr, *eNpsh_Req = nullptr;
    QLabel *Label10 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn1 = nullptr;
    QWidget* area_ = nullptr;
};

} // namespace vortiga::selecao
