#pragma once
// The data sheet of a borehole pump line on one page ("Folha de Dados - Submersas 1"): the proposal,
// its version and line, the service conditions and well data, the speed and the materials of pump
// and motor, the saves (one goes on to the scope of supply, the sheet staying open behind it) and
// the delete. The lists, the load, the checks and the saves are the core's; the page shows and reads
// them.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Submersa.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetSubmersas1 : public PaginaFolha {
    Q_OBJECT

public:
    explicit TfDataSheetSubmersas1(ConjuntoFolhas* conjunto);

    // The proposals the user may choose (registered only), refilled.
    void carregaPropostas();
    // The proposal chosen: its versions listed, the highest chosen.
    void escolheProposta(const QString& numero);
    // The version chosen: client, unit standard, units and the line list; the line's values emptied.
    void escolheVersao(const QString& versao);
    // The line chosen (by its number): loaded, or refused with a message.
    void escolheLinha(int linha);

    // Handlers as the controls run them.
    void cbModeloChange();
    void cbLiquido_BombearChange(const QString& texto);
    void cbComb_MatlsChange();
    void RadioGroup1Click();
    void BitBtn2Click();                        // "&Ok" of the reference line
    void btnGravareAcessoriosClick(bool segue); // both saves; `segue`: "&Gravar e &Selec. Acessórios"
    void bbtnExcluirClick();
    void bbtnCancelarClick();

    // The controls into the values, and the values into the controls.
    submersa::Valores leTela() const;
    void mostraTela(const submersa::Valores& v);

    // Group "Proposta".
    QComboBox* cbNum_Proposta = nullptr;
    QComboBox* eVersao_Proposta = nullptr;
    QComboBox* cbLinha_Proposta = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;
    QWidget* Panel4 = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* lblPadrao_Unitario = nullptr;
    QLineEdit* eNome_Fantasia = nullptr;
    QLineEdit* eTag = nullptr;
    QLineEdit* eQtd_Bombas = nullptr;
    QComboBox* cbModelo = nullptr;
    QComboBox* cbTamanho = nullptr;

    // Service conditions and well data.
    QComboBox* cbLiquido_Bombear = nullptr;
    QLineEdit *ePeso_Especifico = nullptr, *eTemperatura_Operacao = nullptr, *eVazao_Nominal = nullptr,
              *eAltura_Manometrica_Total = nullptr, *eNPSH_Requerido = nullptr, *eNPSH_Disponivel = nullptr,
              *eRendimento_Nominal = nullptr, *ePotencia_Absorvida_Nominal = nullptr, *eDiam_Boca_Rosqueada = nullptr,
              *eDiam_Min_Poco = nullptr, *eDia_Max_Conjunto = nullptr, *eCompr_Tot_Grupo = nullptr,
              *eDiam_Rotor_Projeto = nullptr, *eDiam_Rotor_Projeto_ext = nullptr;
    QLabel *lblAltura = nullptr, *lblDiamMaxConjunto = nullptr; // captions with a hint
    QLabel *lblUnVazao = nullptr, *lblUnAltura = nullptr, *lblUnNPSH_Requerido = nullptr, *lblUnNPSH_Disponivel = nullptr,
           *lblUnPotencia = nullptr;

    // Speed and materials.
    QLineEdit *eRotacao_Nominal = nullptr, *eFrequencia = nullptr;
    QComboBox* cbComb_Matls = nullptr;
    std::array<QLineEdit*, submersa::kPecas> materiais{}; // by submersa::Peca

    QPushButton *btnAjuda = nullptr, *btnGravareAcessorios = nullptr, *btnGravareVoltar = nullptr, *bbtnExcluir = nullptr,
                *bbtnCancelar = nullptr, *btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;

private:
    void montaTela();
    void liga();
    void mostraUnidades();
    ChaveLinha chave() const;

    bool propostasCarregadas_ = false;
    submersa::Valores original_; // the line as its load gave it (none after a clear)
    Unidades unidades_;
};

} // namespace vortiga::folhas
