#pragma once
// Second page of the horizontal scope of supply ("Acessórios Horizontal - 2"): sealing, gauges,
// supervision, cooling, tests and drawings, other items; the save, the delete and the way to the
// price sheet. In designer mode (the designer's scratch proposal) the save reads "Finalizar",
// ends the set and exports the proposal to the drawings database when the setting allows.
#include "scope/Cabecalho.h"
#include "scope/Horizontal.h"
#include "scope/PaginaEscopo.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesHoriz1;

class TfAcesHoriz2 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesHoriz1;

public:
    explicit TfAcesHoriz2(ConjuntoEscopo* conjunto);

    TfAcesHoriz1* pagina1() const;

    // Handlers as the buttons run them.
    void BitBtn1Click();                         // "&Voltar"
    void BitBtn3Click();                         // "&Cancelar"
    void btnSairClick();                         // "&Sair"
    void BitBtn5Click(QObject* botao = nullptr); // both save buttons ("&Gravar e Voltar"/"Finalizar", prices)
    void BitBtn7Click();                         // "&Excluir"
    void bPCQClick();
    void bDesenhosClick();

    // Page-2 reset (after a save, "&Cancelar" and "&Excluir").
    void zeraCampos();

    // True when the page runs for the designer's scratch proposal.
    bool modoProjeto() const;

    void leTela();     // page-2 controls into the set's state
    void mostraTela(); // the set's state into the page-2 controls, with their enabling and locks

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void aplicaModoProjeto();
    void volta(bool focoNoNumero);

public:
    tela::LinhasOutros outros_;

    // Components, by the names the rest of the program and the tests know them by.
    QLineEdit *Edit22 = nullptr, *Edit19 = nullptr, *Edit21 = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    ui::RadioGroup* rgVedacao = nullptr;
    QComboBox *cbMaterial_Gaxeta = nullptr, *cbExecucao_Gaxeta = nullptr;
    QLabel *lblMaterial_Gaxeta = nullptr, *lblExecucao_Gaxeta = nullptr;
    QPlainTextEdit* mTexto_Gaxeta = nullptr;
    QGroupBox* gbSelo = nullptr;
    ui::RadioGroup* rgTipo_Selo = nullptr;
    QComboBox* cbFicha_Tec_Selo = nullptr;
    QLineEdit *eFabricante_Selo = nullptr, *eTipo_Selo = nullptr, *eMaterial_Selo = nullptr, *eCod_Api_Selo = nullptr,
              *ePlano_Api_Selo = nullptr;
    QCheckBox* cbxLiqExtVed = nullptr;
    QLineEdit *eVedacao_Vazao_Hor = nullptr, *eVedacao_Pressao_Hor = nullptr;
    ui::RadioGroup *RadioGroup4 = nullptr, *RadioGroup5 = nullptr, *RadioGroup6 = nullptr;
    ui::RadioGroup *RadioGroup1 = nullptr, *rgDesenhos = nullptr;
    QPushButton *bPCQ = nullptr, *bDesenhos = nullptr;
    QLineEdit *eLiq_Refrig_Bomba_Vazao = nullptr, *eLiq_Refrig_Bomba_Pressao = nullptr;
    QPushButton *btnAjuda = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr, *btnSair = nullptr, *BitBtn5 = nullptr,
                *BitBtn7 = nullptr, *BitBtn2 = nullptr;
};

} // namespace vortiga::escopo
