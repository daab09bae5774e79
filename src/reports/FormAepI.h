#pragma once
// The proposal preparation follow-up per coordinator: division, currency, consultation dates,
// analytic or synthetic, chosen coordinators; one Letter landscape print job per coordinator.
#include "reports/FormRelatorio.h"

class QComboBox;
class QLineEdit;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfAEPI : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfAEPI(QWidget* pai);

    QComboBox* DBLookupComboBox1 = nullptr; // division
    QComboBox* ComboBox1 = nullptr;         // currency
    QLineEdit* meData_Inic = nullptr;
    QLineEdit* meData_Fim = nullptr;
    ui::RadioGroup* RGTipo = nullptr;       // "&Analítico", "&Sintético"
    SeletorCoordenadores* coordenadores = nullptr; // DBLookupListBox1, ListBox1

protected:
    void geraRelatorio() override;
    void carregaListas() override;

private:
    void carregaCoordenadores();
};

} // namespace vortiga::relatorios
