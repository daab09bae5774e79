#pragma once
// The form of the hit-rate report per coordinator (RAP-I): division, currency, first and last
// number prefix, open proposals only, the coordinators chosen from the division's, an optional
// market segment, the class and the print language; one preview per chosen coordinator.
#include "reports/FormRelatorio.h"

class QCheckBox;
class QLineEdit;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfRAPI : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfRAPI(QWidget* pai);

    QComboBox* dblcbDivisao = nullptr;
    QComboBox* cbMoeda = nullptr;
    QLineEdit* ePrefInic = nullptr;
    QLineEdit* ePrefFinal = nullptr;
    QCheckBox* cbxAberto = nullptr;
    SeletorCoordenadores* seletor = nullptr; // DBLookupListBox1 and ListBox1
    QLineEdit* eSeg = nullptr;
    ui::RadioGroup* rgTipo = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;   // print language

protected:
    void geraRelatorio() override;
    void carregaListas() override;
};

} // namespace vortiga::relatorios
