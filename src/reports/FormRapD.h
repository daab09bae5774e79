#pragma once
// The form of the hit-rate report per division (RAP-D): division, currency, first and last month,
// the class and the print language; one preview per press of the print button.
#include "reports/FormRelatorio.h"

class QLineEdit;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfRAPD : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfRAPD(QWidget* pai);

    QComboBox* dblcbDivisao = nullptr;
    QComboBox* cbMoeda = nullptr;
    QLineEdit* ePrefInic = nullptr;
    QLineEdit* ePrefFinal = nullptr;
    ui::RadioGroup* rgTipo = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr; // print language

protected:
    void geraRelatorio() override;
    void carregaListas() override;
};

} // namespace vortiga::relatorios
