#pragma once
// The parts the curve views have in common: the window set-up, the chart area painted anew at
// every paint event, and the side panel beside it (the header of the candidate, the legend of the
// curves, the print panel and the row of buttons).
#include "units/Unidades.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QVBoxLayout;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::hidraulica {
struct Candidato;
}

namespace vortiga::catalogo {
struct FigurasCandidato;
}

namespace vortiga::curvas {
struct ArgumentosFolhaSelecao;
}

namespace vortiga::selecao {

// Names the window of a curve view, titles it "Visualização da curva" and gives it a white
// background.
void preparaJanelaCurva(QWidget* janela, const char* nome);

// The chart area of a curve view ("areaGrafico"). At every paint event the area is cleared to
// white, the font is set to at least 10 points and `pinta` draws the chart into the area's
// rectangle; nothing drawn is kept.
class AreaGrafico : public QWidget {
    Q_OBJECT
public:
    using Pintura = std::function<void(QPainter& p, const QRect& area)>;
    AreaGrafico(QWidget* pai, QSize minimo, Pintura pinta);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Pintura pinta_;
};

// The chart area on the left of `vista`, taking the room left over, and an empty side panel on
// its right, whose layout is returned.
QVBoxLayout* divideVista(QWidget* vista, QWidget* area);

// The header of the candidate in the side panel: nine read-only fields in rows with their
// captions (Label5 to Label13) and, from the speed on, their unit captions (Label14 to Label20).
struct CabecalhoCurva {
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit8 = nullptr;
    QLineEdit* diametro = nullptr;  // impeller diameter, named by the view
    QLineEdit* npsh = nullptr;      // NPSHr, named by the view
    QLabel *Label10 = nullptr, *Label13 = nullptr; // captions of the efficiency and the NPSHr
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
           *Label19 = nullptr, *Label20 = nullptr;

    // Every field, top down.
    std::array<QLineEdit*, 9> campos() const;
    // Empties every field.
    void limpa() const;
    // The fields every view fills alike: model, size, flow (`vazao`, as typed), and the efficiency,
    // power and NPSHr of the candidate as `figuras` give them.
    void preenche(const hidraulica::Candidato& c, const QString& vazao, const catalogo::FigurasCandidato& figuras) const;
    // The unit captions: speed and flow as given, then those of `figuras` (head, "%", power and
    // NPSH, in the unit standard of the run) and "mm" for the impeller.
    void defineUnidades(const QString& rotacao, const QString& vazao, const catalogo::FigurasCandidato& figuras) const;
};

// The unit standard of that name, or nothing (also when the database cannot be read): the views
// then show their figures in base units.
std::optional<PadraoUnitario> padraoDasFiguras(const QString& nome);
// Builds the header at the top of the side panel `lado`; the impeller diameter and the NPSHr
// fields get the names `nomeDiametro` and `nomeNpsh`.
CabecalhoCurva montaCabecalhoCurva(QWidget* pai, QVBoxLayout* lado, const char* nomeDiametro, const char* nomeNpsh);

// One row of the legend: a bar of the curve's colour and its caption.
struct LinhaLegenda {
    const char* barra;   // the bar's name
    QColor cor;
    const char* rotulo;  // the caption's name
    const char* texto;   // the caption
};
// "Legenda:" (Label1) and a row per curve, after a gap in the side panel `lado`. The captions
// wrap; they are returned in the order of the rows.
std::vector<QLabel*> montaLegenda(QWidget* pai, QVBoxLayout* lado, std::initializer_list<LinhaLegenda> linhas);

// The print panel "PImpressao", hidden until "&Imprimir" shows it: the language (" &I&dioma ")
// and the printer kind (" Imp&ressora "), each with its first item chosen, and "&Ok".
struct PainelImpressao {
    QFrame* painel = nullptr;
    ui::RadioGroup* idioma = nullptr;
    ui::RadioGroup* impressora = nullptr;
    QPushButton* ok = nullptr;
};
PainelImpressao montaPainelImpressao(QWidget* pai, const char* nomeIdioma, const char* nomeImpressora,
                                     const char* nomeOk);

// Ends the side panel `lado`: the room left over, the print panel and a row of `botoes`.
void fechaPainelLateral(QVBoxLayout* lado, QWidget* painelImpressao, std::initializer_list<QPushButton*> botoes);

// Before the characteristic sheet is printed: the viscosity factors of `a` (of its viscosity in
// `unidadeVisc`) for the duty point `altura`/`vazao`, typed in the units of the unit standard
// `padrao` (in base units when there is none), and then the check that the sheet can be drawn.
// The reason it cannot; empty when it can. Throws db::DbError when the database fails: the caller
// shows it through ui::erro.
QString corrigeEVerificaFolha(curvas::ArgumentosFolhaSelecao& a, const QString& unidadeVisc, double altura,
                              double vazao, const std::optional<QString>& padrao = std::nullopt);

} // namespace vortiga::selecao
