#pragma once
// Page 2 of the submersible data sheet: the construction data (discharge nozzles, casing, bearings,
// impeller, sealing), most of it from the catalogue and shown disabled; the design impeller and the
// sealings are the user's.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Submersivel.h"

class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetSubm2 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetSubm2(ConjuntoFolhas* conjunto);

    // The page's fields into `f`, and `f` into them.
    void le(submersivel::Folha& f) const;
    void mostra(const submersivel::Folha& f);
    // The header and the fixed choices, each time the page is shown.
    void atualiza();

    CabecalhoFolha cabecalho;
    QLineEdit *eFlange_Bomba_Diam_Subvel = nullptr, *eFlange_Bomba_Norma_Subvel = nullptr, *eFlange_Bomba_Classe_Subvel = nullptr,
              *eFlange_Bomba_Posicao_Subvel = nullptr;
    QLineEdit *eFlange_Curva_Diam_Subvel = nullptr, *eFlange_Curva_Norma_Subvel = nullptr, *eFlange_Curva_Classe_Subvel = nullptr,
              *eFlange_Curva_Posicao_Subvel = nullptr;
    QLineEdit *eNum_Estagios_Con = nullptr, *eRotor_Diam_Interno_Max = nullptr, *eRotor_Diam_Interno_Min = nullptr,
              *eRotor_Projeto_Subvel = nullptr;
    ui::RadioGroup *rgTipo = nullptr, *rgCarcaca_Subvel = nullptr, *rgCarcaca_Montagem_Subvel = nullptr, *rgMancais = nullptr,
                   *rgRotor_Tipo_Subvel = nullptr, *rgRotor_Entrada_Subvel = nullptr, *rgRotor_Fluxo_Radial_Subvel = nullptr,
                   *rgVedacao_Superior_Subvel = nullptr, *rgVedacao_Inferior_Subvel = nullptr;
    QPushButton *bbtnVoltar = nullptr, *bbtnProxima = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr, *bbtnAjuda = nullptr;

protected:
    void ativada() override { atualiza(); }
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
};

} // namespace vortiga::folhas
