#pragma once
// The form of the hit-rate report by pump model (RAP-M): first and last number prefix, the
// beginning of a model name and the class; no currency, no help and no translation of the form.
#include "reports/FormRelatorio.h"

class QLineEdit;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfRAPM : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfRAPM(QWidget* pai);

    QLineEdit* ePrefInic = nullptr;
    QLineEdit* ePrefFinal = nullptr;
    QLineEdit* eModelo = nullptr;
    ui::RadioGroup* rgTipo = nullptr;

protected:
    void geraRelatorio() override;
};

} // namespace vortiga::relatorios
