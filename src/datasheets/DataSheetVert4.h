#pragma once
// Page 4 of the vertical data sheet: discharge, sealing, auxiliary connections, sense of rotation
// and materials; the save, the hand-over to the scope forms and the delete.
#include "datasheets/DataSheetVert1.h"

#include <array>

class QCheckBox;

namespace vortiga::folhas {

class TfDataSheetVert4 : public PaginaVertical {
    Q_OBJECT
public:
    explicit TfDataSheetVert4(ConjuntoFolhas* conjunto);

    void mostraValores(const vertical::Valores& v) override;
    void leValores(vertical::Valores& v) const override;

    // The combination list of the model chosen on page 1 (the text typed stays).
    void carregaCombinacoes();
    void cbComb_MatlsChange();
    // Both save buttons; `escopo` hands the saved line over to the scope forms.
    void BitBtn4Click(bool escopo);
    void BitBtn6Click(); // "&Excluir"

    ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup3 = nullptr, *RadioGroup4 = nullptr, *rgSentido_Rotacao = nullptr;
    std::array<QCheckBox*, vertical::kConexoes> conexoes{};
    QComboBox* cbComb_Matls = nullptr;
    QLineEdit *eMatl_Corpo_Ver = nullptr, *eMatl_Rotor_Ver = nullptr, *eMatl_Eixo_Ver = nullptr, *eMatl_Luva_Ver = nullptr,
              *eMatl_Anel_Desg_Corpo_Ver = nullptr, *eMatl_Anel_Desg_Rotor_Ver = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr;

protected:
    void atualiza() override;

private:
    // The six material fields from the values.
    void mostraMateriais(const vertical::Valores& v);
};

} // namespace vortiga::folhas
