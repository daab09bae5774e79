#pragma once
// Page 3 of the vertical data sheet: nine construction options.
#include "datasheets/DataSheetVert1.h"

#include <array>

namespace vortiga::folhas {

class TfDataSheetVert3 : public PaginaVertical {
    Q_OBJECT
public:
    explicit TfDataSheetVert3(ConjuntoFolhas* conjunto);

    void mostraValores(const vertical::Valores& v) override;
    void leValores(vertical::Valores& v) const override;

    // RadioGroup1 … RadioGroup9, in the order of the options.
    std::array<ui::RadioGroup*, 9> grupos{};
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn7 = nullptr;
};

} // namespace vortiga::folhas
