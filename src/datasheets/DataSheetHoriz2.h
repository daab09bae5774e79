#pragma once
// Second page of the horizontal data sheet ("Folha de Dados - Horizontais 2"): the nozzles, and the
// casing, impeller and bearings of the size as the catalogue gives them, with the design impeller
// diameters.
#include "datasheets/PaginaFolha.h"

class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetHoriz1;

class TfDataSheetHoriz2 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetHoriz2(ConjuntoFolhas* conjunto);

    TfDataSheetHoriz1* pagina1() const;

    CabecalhoFolha cabecalho;
    QLineEdit *eFlange_Succao_Diam_Hor = nullptr, *eFlange_Succao_Norma_Hor = nullptr, *eFlange_Succao_Classe_Hor = nullptr,
              *eFlange_Succao_Posicao_Hor = nullptr, *eFlange_Descarga_Diam_Hor = nullptr,
              *eFlange_Descarga_Norma_Hor = nullptr, *eFlange_Descarga_Classe_Hor = nullptr,
              *eFlange_Descarga_Posicao_Hor = nullptr;
    QLineEdit* eNum_Estagios_Con = nullptr;
    ui::RadioGroup *rgCarcaca_Tipo = nullptr, *rgCarcaca_Montagem = nullptr;
    ui::RadioGroup *rgRotor_Tipo_Con = nullptr, *rgRotor_Entrada = nullptr, *rgRotor_Montagem = nullptr,
                   *rgRotor_Fluxo_Con = nullptr;
    QLineEdit *eRotor_Dia_Max_Int_Hor = nullptr, *eRotor_Dia_Max_Ext_Hor = nullptr, *eRotor_Dia_Min_Int_Hor = nullptr,
              *eRotor_Dia_Min_Ext_Hor = nullptr, *eRotor_Dia_Proj_Int_Hor = nullptr, *eRotor_Dia_Proj_Ext_Hor = nullptr;
    ui::RadioGroup *rgMancais_Tipo = nullptr, *rgMancais_Lubrificacao = nullptr, *rgCopo_de_Ressuprimento = nullptr;
    QPushButton *bbtnProxima = nullptr, *bbtnVoltar = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr,
                *bbtnAjuda = nullptr;

protected:
    // The header copied from page 1 each time the page is shown or activated.
    void ativada() override;
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
};

} // namespace vortiga::folhas
