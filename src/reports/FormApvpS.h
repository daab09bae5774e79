#pragma once
// Sales versus proposals per market segment: segment, currency, year and print language; one
// direct print of the segment's year.
#include "reports/FormApvp.h"

namespace vortiga::relatorios {

class TfAPVPS : public FormApvp {
    Q_OBJECT
public:
    explicit TfAPVPS(QWidget* pai = nullptr);
    QComboBox* cbSegmento = nullptr; // DBLookupComboBox1

protected:
    void geraRelatorio() override;
    void carregaListas() override;
};

} // namespace vortiga::relatorios
