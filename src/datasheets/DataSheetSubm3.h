#pragma once
// Page 3 of the submersible data sheet: the driver data and the materials, the save (back to page 1
// or on to the scope of supply) and the delete of the line.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Submersivel.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::folhas {

class TfDataSheetSubm3 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetSubm3(ConjuntoFolhas* conjunto);

    void le(submersivel::Folha& f) const;
    void mostra(const submersivel::Folha& f);
    // The header, the poles of the rated speed and the temperature, each time the page is shown.
    void atualiza();

    // "&Gravar e Voltar" / "&Gravar e &Selec. Acessórios": true when the line was saved.
    bool grava(bool paraEscopo);
    // "&Excluir": asks first; true when the line was deleted.
    bool exclui();

    CabecalhoFolha cabecalho;
    QLineEdit *ePotencia_Nominal = nullptr, *eNum_Polos = nullptr, *eFrequencia = nullptr, *eTemperatura = nullptr,
              *eModelo_tipo = nullptr, *eVelocidade_Assincrona = nullptr, *eNum_Fases = nullptr, *eEnrolamento = nullptr,
              *eCorrente_Nominal_100 = nullptr, *eEficiencia_100 = nullptr, *ePotencia_100 = nullptr, *eClasse_Isolacao = nullptr,
              *eClasse_Protecao = nullptr, *eTipo_Cabo = nullptr, *eTipo_Partida = nullptr;
    QComboBox* cbTensao_Operacao = nullptr;
    QLineEdit *eMatl_Corpo_Subvel = nullptr, *eMatl_Rotor_Bomba_Subvel = nullptr, *eMatl_Rotor_Motor_Subvel = nullptr,
              *eMatl_Tampa_Succ_Pres_Subvel = nullptr, *eMatl_Eixo_Subvel = nullptr, *eMatl_Luva_Prot_Eixo_Subvel = nullptr,
              *eMatl_Anel_O_Subvel = nullptr;
    QPushButton *bbtnGravar = nullptr, *BitBtn1 = nullptr, *bbtnExcluir = nullptr, *bbtnVoltar = nullptr, *bbtnCancelar = nullptr,
                *bbtnSair = nullptr, *bbtnAjuda = nullptr;

protected:
    // Back from a dialog only the header is copied again: the poles typed stay.
    void ativada() override;
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
};

} // namespace vortiga::folhas
