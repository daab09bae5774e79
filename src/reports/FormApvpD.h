#pragma once
// Sales versus proposals per division: division, currency, year and print language; one direct
// print of the division's year.
#include "reports/FormApvp.h"

namespace vortiga::relatorios {

class TfAPVPD : public FormApvp {
    Q_OBJECT
public:
    explicit TfAPVPD(QWidget* pai = nullptr);
    QComboBox* cbDivisao = nullptr; // DBLookupComboBox1

protected:
    void geraRelatorio() override;
    void carregaListas() override;
};

} // namespace vortiga::relatorios
