#pragma once
// The characteristic-curve form "Curva Característica": prints the characteristic-curve sheet of any
// catalogue pump outside a proposal. The user picks model, size, frequency and curve speed, types
// the duty point, the impeller diameters, the print speed and the texts of the sheet's header, and
// chooses the unit standard, the print language and the printer kind. Opened by the main form's
// command, which it keeps disabled until the form is closed and released.
#include "selection/Curva.h"
#include "units/Unidades.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::app {

class TfCurvaCaracteristica : public QWidget {
    Q_OBJECT
public:
    explicit TfCurvaCaracteristica(QWidget* pai = nullptr);

    // ---- Components ------------------------------------------------------------------------------
    QComboBox* cbModelo = nullptr;      // models with curve points, sorted
    QComboBox* cbTamanho = nullptr;     // sizes of the model
    QComboBox* cbRotacao = nullptr;     // curve speed (editable)
    QComboBox* cbFrequencia = nullptr;  // "50", "60"
    QLineEdit* eRotacaoImpressao = nullptr;
    QLineEdit* eVazao = nullptr;
    QLabel* lblQ1 = nullptr;
    QLineEdit* eAltura = nullptr;
    QLabel* lblH1 = nullptr;
    QLineEdit* eVisc = nullptr;
    ui::RadioGroup* rgUnid_Visc = nullptr; // "SSU", "cSt"
    QLineEdit* eNPSHr = nullptr;
    QLabel* lblH2 = nullptr;
    QLineEdit* eDiametro_ext = nullptr;
    QLineEdit* ediametro = nullptr;
    QLineEdit* eTag = nullptr;
    QLineEdit* eItem = nullptr;
    QLineEdit* eProjeto = nullptr;
    QLineEdit* eNref = nullptr;
    QLineEdit* eSref = nullptr;
    QComboBox* cbNome_Padrao_Unitario = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr; // print language
    ui::RadioGroup* RadioGroup2 = nullptr; // printer kind: "Laser", "Jato de Tinta"
    QPushButton* Imprimir = nullptr;
    QPushButton* BitBtn2 = nullptr; // "&Cancelar"
    QPushButton* BitBtn3 = nullptr; // "&Sair"
    QPushButton* BitBtn1 = nullptr; // "&Ajuda"

    // The form's own print language: 0 Portuguese, 1 Spanish, 2 English.
    int Idioma_Impressao = 0;

    // ---- Handlers --------------------------------------------------------------------------------
    void FormShow();              // also "&Cancelar": translation, model and unit standard lists
    void cbModeloChange();        // the sizes of the model
    void cbTamanhoChange();       // the speeds of the size at the frequency chosen
    void cbFrequenciaChange();    // with a size chosen, its speeds at the new frequency
    void cbNome_Padrao_UnitarioChange();
    void Muda_Padrao_Unitario();  // unit captions of the standard chosen
    void RadioGroup1Click();
    void ImprimirClick();         // checks, then the printer set-up and the sheet
    void BitBtn1Click();          // help

    // The sheet the form would print: the fields checked in order (required fields, defaults, then
    // every number). Nothing, after a message naming the field, when a check fails.
    std::optional<selecao::FolhaCurva> folhaImpressao();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    void conecta();
    void preencheRotacoes(const QStringList& itens);
    bool falha(QWidget* campo, const QString& mensagem);

    bool carregando_ = false; // lists being refilled: their change rules do not run
    QString padrao_;          // the unit standard the figures typed are shown in
    Fatores_Unidade fatores_{};
};

} // namespace vortiga::app
