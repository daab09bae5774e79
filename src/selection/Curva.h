#pragma once
// The pump-curve view: the current candidate of the candidate list with its operating data and
// its performance chart (largest and smallest impellers, the trimmed impeller through the duty
// point, the duty point, the efficiency curve), drawn anew at every paint. From here the
// characteristic-curve sheet of the candidate is printed and the association view opened.
#include "curves/FolhaCaracteristica.h"
#include "curves/Grafico.h"
#include "selection/ContextoSelecao.h"
#include "selection/PainelCurva.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;

namespace vortiga::selecao {

// One characteristic-curve sheet as printed from the screens: the identification block above the
// chart area, then the sheet itself.
struct FolhaCurva {
    curvas::CabecalhoFolhaCurva cabecalho;
    curvas::ArgumentosFolhaSelecao argumentos;
};

// Draws the identification block and the sheet on a page the caller opened.
void desenhaFolhaCurva(curvas::Canvas& tela, const QSqlDatabase& db, const FolhaCurva& folha);

// The printer set-up, then one page with the sheet on the chosen printer, with the sheet's printer
// divisor. `aoIniciar` runs once the job has begun, before anything is drawn. False when the set-up
// was cancelled (nothing printed, `aoIniciar` not run) or the job failed (the user has been told).
bool imprimeFolhaCurva(QWidget* pai, const FolhaCurva& folha, const std::function<void()>& aoIniciar = {});

// What one drawing of the chart consists of, in the chart's own coordinates.
struct DesenhoCurva {
    std::optional<curvas::GraficoTela> grafico;   // nothing: no chart (no curves for the candidate)
    curvas::GradeTela grade;
    curvas::GradeRendimento gradeRendimento;
    std::vector<curvas::Polilinha> maior, menor, projeto, rendimento, agua;
    std::optional<curvas::Marcador> marcadorA, marcadorB;
    std::optional<curvas::Pixel> pontoA, pontoB;
    bool legendas = false;                        // the lines explaining "A" and "B"
    std::vector<QString> textosLegenda;           // those lines, in the interface language
};

// The curves of the current candidate at the typed speed (base units), as read at activation.
struct CurvasCandidato {
    std::vector<hidraulica::Ponto> menor, maior;  // smallest and largest impeller (head)
    std::vector<hidraulica::Ponto> projeto;       // trimmed impeller (head), cut at the chord
    std::vector<hidraulica::Ponto> rendimento;    // efficiency of the trimmed impeller (%)
    double Qc = 0, HA = 0;                        // point A: corrected flow, design head there
    double vazaoServico = 0, alturaServico = 0;   // point B (the duty in the liquid pumped)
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
    void BitBtn2Click(); // "&Associação": the association view of the candidate
    void BitBtn3Click(); // "&Imprimir": shows the print panel
    void BitBtn4Click(); // "&Ok" of the print panel: prints the sheet of the candidate, then repaints

    // The sheet of the candidate shown, in the print panel's language and printer kind, from the
    // selection run and the duty-point form. Nothing, after a message naming the value, when a
    // value does not read as a number or the sheet cannot be drawn; nothing without a candidate.
    std::optional<FolhaCurva> folhaImpressao();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void leCurvas(const hidraulica::Candidato& c);

    QPointer<ContextoSelecao> contexto_;
    int indice_ = -1;
    CurvasCandidato curvas_;

    CabecalhoCurva cab_;          // the impeller diameter is eRotor_Projeto, the NPSHr eNpsh_Req
    QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn1 = nullptr;
    PainelImpressao impressao_;   // rgIdioma, RadioGroup2 and BitBtn4 ("&Ok")
    QWidget* area_ = nullptr;
};

} // namespace vortiga::selecao
