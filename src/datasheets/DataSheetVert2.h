#pragma once
// Page 2 of the vertical data sheet: nozzles, impeller diameters, dimensions of the bowl assembly
// and the column, weight and GD2.
#include "datasheets/DataSheetVert1.h"

namespace vortiga::folhas {

class TfDataSheetVert2 : public PaginaVertical {
    Q_OBJECT
public:
    explicit TfDataSheetVert2(ConjuntoFolhas* conjunto);

    void mostraValores(const vertical::Valores& v) override;
    void leValores(vertical::Valores& v) const override;

    // Leaving "Proj. Int.": "0" when empty, copied into "Proj. Ext" when that is empty or "0".
    void Edit11Change();

    QLineEdit *Edit5 = nullptr, *Edit40 = nullptr, *Edit42 = nullptr, *Edit44 = nullptr, *Edit6 = nullptr,
              *Edit41 = nullptr, *Edit43 = nullptr, *Edit45 = nullptr;
    QLineEdit *Edit7 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit21 = nullptr;
    QLineEdit *Edit16 = nullptr, *Edit12 = nullptr, *Edit17 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
              *Edit13 = nullptr, *Edit18 = nullptr, *Edit9 = nullptr, *Edit26 = nullptr, *Edit19 = nullptr,
              *Edit20 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;
};

} // namespace vortiga::folhas
