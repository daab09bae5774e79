#pragma once
// The association view: n identical pumps in series or parallel against the line's system curve,
// with the operating point of the association.
#include "catalogue/DadosBombaSelecionada.h"
#include "curves/Associacao.h"
#include "selection/PainelCurva.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace vortiga::hidraulica {
struct Candidato;
}

namespace vortiga::selecao {

class ContextoSelecao;
class Tfcurva;

// "Visualização da curva" of an association: the single-pump curve (lime), the curve of the
// association (red), the line's system curve (blue) and the points A, C, D (and B), drawn anew at
// every paint from what the last activation read. "&Imprimir" prints the association sheet.
class Tfscurva : public QWidget {
    Q_OBJECT
public:
    // The view of the candidate that `vista` shows; a window of its own, released with `vista`.
    explicit Tfscurva(Tfcurva* vista);

    Tfcurva* vista() const { return vista_.data(); }
    const hidraulica::Candidato* candidato() const;

    // Fills the header, reads the curves of the candidate and the line, and repaints.
    void FormActivate();

    // What the chart is drawn from; nothing when there is no chart (`aviso()` says why).
    const std::optional<curvas::DadosAssociacao>& dados() const { return dados_; }
    QString aviso() const { return aviso_; }
    // The chart in the frame `quadro` (computed anew at every call); requires `dados()`.
    curvas::DesenhoAssociacao desenho(const curvas::QuadroTela& quadro = {}) const;
    // The frame of the chart for a drawing area of that size.
    static curvas::QuadroTela quadroPara(QSize area);

    // The sheet's inputs from this view and the duty-point form; nothing, with the reason, when a
    // number of the screens does not read.
    std::optional<curvas::EntradaFolhaSistema> entradaFolha(curvas::FalhaAssociacao* falha) const;

    void BitBtn1Click(); // "&Voltar": releases the view and shows the pump-curve view
    void BitBtn2Click(); // "&Imprimir": shows the print panel
    void BitBtn3Click(); // "&Ok": prints the sheet; once printed, releases the view as "&Voltar"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void preencheCabecalho(const hidraulica::Candidato* c);
    bool leAssociacao(curvas::TipoAssociacao& tipo, int& n);
    void semGrafico(const QString& motivo);
    ContextoSelecao* contexto() const;

    QPointer<Tfcurva> vista_;
    std::optional<curvas::DadosAssociacao> dados_;
    QString aviso_;
    bool liberada_ = false;

    CabecalhoCurva cab_;          // the impeller diameter is Edit7, the NPSHr Edit9
    catalogo::FigurasCandidato figuras_; // the candidate's figures of the last activation
    QLabel *Label2 = nullptr, *Label21 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    PainelImpressao impressao_;   // RadioGroup1, RadioGroup2 and BitBtn3 ("&Ok")
    QWidget* area_ = nullptr;
};

// Opens the association view of the candidate shown by the pump-curve view `vista`: creates it,
// hides `vista` and shows the new view. Returns the new view.
QWidget* abreAssociacao(Tfcurva* vista);

} // namespace vortiga::selecao
