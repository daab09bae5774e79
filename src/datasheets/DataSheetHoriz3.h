#pragma once
// Third page of the horizontal data sheet ("Folha de Dados - Horizontal 3"): cooling, auxiliary
// connections, materials and the sense of rotation; the save (back to page 1, or on to the scope
// of supply) and the delete of the line.
#include "datasheets/PaginaFolha.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetHoriz1;

class TfDataSheetHoriz3 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetHoriz3(ConjuntoFolhas* conjunto);

    TfDataSheetHoriz1* pagina1() const;

    // "&Gravar e Voltar" (`acessorios` false) and "Gravar e &Selec. Acessórios" (true).
    void bbtnGravarClick(bool acessorios);
    // "&Excluir": asks first; "No" changes nothing and keeps the page.
    void bbtnExcluirClick();
    // A combination chosen: its materials.
    void cbComb_MatlsChange(const QString& combinacao);

    CabecalhoFolha cabecalho;
    QCheckBox *cbxResf_Cx_Gax_Hor = nullptr, *cbxResf_Ap_Gax = nullptr, *cbxResf_Suporte_Hor = nullptr,
              *cbxResf_Pedestal_Hor = nullptr;
    QLineEdit* eResfriamento_Consumo_Agua_Hor = nullptr;
    // Respiro, Dreno, Gotejamento, Refrigeração, Manômetro, Selagem.
    QCheckBox *cbxConexao_Aux_Respiro = nullptr, *cbxConexao_Aux_Dreno = nullptr, *cbxConexao_Aux_Gotejamento = nullptr,
              *cbxConexao_Aux_Refrig = nullptr, *cbxConexao_Aux_Manometro = nullptr, *cbxConexao_Aux_Selagem = nullptr;
    std::array<QCheckBox*, 6> conexoes() const;
    QComboBox* cbComb_Matls = nullptr;
    QLineEdit *eMatl_Corpo_Hor = nullptr, *eMatl_Rotor_Hor = nullptr, *eMatl_Anel_Desgaste_Corpo_Hor = nullptr,
              *eMatl_Anel_Desgaste_Rotor_Hor = nullptr, *eMatl_Eixo_Hor = nullptr, *eMatl_Luva_Protetora_Eixo_Hor = nullptr,
              *eMatl_Sobreposta_Hor = nullptr;
    ui::RadioGroup* rgSentido_Rotacao = nullptr;
    QPushButton *bbtnGravar = nullptr, *BitBtn1 = nullptr, *bbtnExcluir = nullptr, *bbtnVoltar = nullptr,
                *bbtnCancelar = nullptr, *bbtnSair = nullptr, *bbtnAjuda = nullptr;

protected:
    // The header copied from page 1 each time the page is shown or activated.
    void ativada() override;
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
};

} // namespace vortiga::folhas
