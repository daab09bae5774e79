#pragma once
// The candidate list of a selection: the sizes of the series that met the duty point, with their
// operating data; the sizes refused for peripheral speed, or every refused size with its reason
// when none met the duty point; back to the duty point; acceptance of the current candidate.
#include "selection/ContextoSelecao.h"
#include "units/Unidades.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QGroupBox;

namespace vortiga::selecao {

class Tfselecaocurva : public QWidget {
    Q_OBJECT
public:
    explicit Tfselecaocurva(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // What the grid shows.
    enum class Vista {
        Candidatos,           // the accepted sizes, by power
        VelocidadePeriferica, // the sizes refused for peripheral speed, with the reason
        Recusados,            // every refused size, with its reason
    };

    // Lists the accepted candidates of the context's last run, by power, and shows the form; the
    // first row becomes the current candidate. When no size was accepted, the form lists the
    // refused sizes with their reasons and says why the list is empty.
    void mostraCandidatos();

    Vista vista() const { return vista_; }
    // True while the grid shows refused sizes.
    bool mostraRecusados() const { return vista_ != Vista::Candidatos; }

    // The index in the context's resultado.linhas of a grid row (-1: none).
    int indiceDaLinha(int linha) const;

    // Button handlers, as the buttons run them.
    void BitBtn6Click(); // "&Vel. Periférica": the sizes refused for peripheral speed
    void BitBtn4Click(); // "&Voltar": back to the duty point
    void BitBtn3Click(); // "&Aceitar": the current candidate to the selected-pump form

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void preencheCabecalho();
    void titulosGrade(const QString& unidadePotencia, const QString& unidadeAltura);
    void preencheGrade();
    void atualizaBotoes();
    void abreAjuda();

    QPointer<ContextoSelecao> contexto_;
    Vista vista_ = Vista::Candidatos;
    std::vector<int> indices_; // resultado.linhas index of each grid row (candidates only)
    std::optional<PadraoUnitario> padrao_; // the unit standard of the run, for the figures shown

    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
              *Edit5 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QGroupBox* gbTamanhos = nullptr;
    QTableWidget* dbgSelecao = nullptr;
    QLabel* lblSemTamanhos = nullptr; // why the list has no size, shown instead of the empty grid
    QPushButton *BitBtn7 = nullptr, *BitBtn6 = nullptr, *BitBtn4 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr,
                *BitBtn5 = nullptr;
};

} // namespace vortiga::selecao
