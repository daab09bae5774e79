#pragma once
// Sales versus proposals per coordinator: division, currency, year and the chosen coordinators;
// one run (factor questions, printer set-up, print) per chosen coordinator, always in Portuguese.
#include "reports/FormApvp.h"

namespace vortiga::relatorios {

class TFAPVPI : public FormApvp {
    Q_OBJECT
public:
    explicit TFAPVPI(QWidget* pai = nullptr);
    QComboBox* cbDivisao = nullptr;               // DBLookupComboBox1
    SeletorCoordenadores* seletor = nullptr;      // DBLookupListBox1 and ListBox1

protected:
    void geraRelatorio() override;
    void carregaListas() override;

private:
    void carregaCoordenadores();
};

} // namespace vortiga::relatorios
