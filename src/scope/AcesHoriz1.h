#pragma once
// First page of the horizontal scope of supply ("Acessórios Bombas Horizontais - 1"): the proposal
// header (number, version, line) and the driver, coupling, base and painting of the chosen line.
// The look-ups, the load and the rules are the core's; the page shows and reads them.
#include "scope/Horizontal.h"
#include "scope/PaginaEscopo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesHoriz2;

class TfAcesHoriz1 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesHoriz2;

public:
    explicit TfAcesHoriz1(ConjuntoEscopo* conjunto);

    TfAcesHoriz2* pagina2() const;

    // Fills the proposal list by the user's role and preselects `numero` (and `versao`).
    // `linha` > 0: that line of the version is chosen and loaded too.
    void abre(const QString& numero, const QString& versao, int linha = 0);

    // The proposal chosen: its versions and lines, the header read; both pages reset.
    void escolheProposta(const QString& numero);
    // The version chosen: header and lines of that version.
    void escolheVersao(const QString& versao);
    // The line chosen (`cbLinha_PropostaClick`): loads its stored scope into both pages.
    void escolheLinha(const QString& linha);

    // Handlers as the buttons run them.
    void BitBtn2Click(); // "&Próxima"
    void BitBtn3Click(); // "&Cancelar"
    void btnSairClick(); // "&Sair"

    // True while the line last chosen is a horizontal line made by the selection.
    bool linhaCarregada() const { return linhaCarregada_; }

    // The proposal key of the header.
    QString numero() const;
    QString versao() const;
    QString linha() const;

    // Page-1 reset (also run when a proposal is chosen).
    void zeraCampos();
    // No line loaded any more (after the page-2 reset): the item box empty, "Próxima" waits for one.
    void descarregaLinha();

    // The state of both pages. The pages read their controls into it, the core changes it, and
    // both pages show it again.
    EstadoEscopo& estado() { return estado_; }
    const EstadoEscopo& estado() const { return estado_; }
    void leTela();     // page-1 controls into the state
    void mostraTela(); // the state into the page-1 controls, with their enabling and locks
    // A control of either page changed: both pages read, the change handled, both pages shown.
    void mudou(Mudanca m);
    // Both pages shown again from the state.
    void mostraAmbas();

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;

private:
    void montaTela();
    void liga();
    void limpaCabecalho();
    void travasDoProjeto();

    EstadoEscopo estado_;
    bool linhaCarregada_ = false;

public:
    // Components, by the names the rest of the program and the tests know them by.
    QComboBox *cbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *cbLinha_Proposta = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    ui::RadioGroup *rgFornecMotor = nullptr, *rgTipoAcionador = nullptr;
    QLineEdit *eMotor_Rotacao = nullptr, *ePotencia_Consumida = nullptr, *eMotor_Frequencia = nullptr;
    QComboBox *cbMotor_Fabricante = nullptr, *cbMotor_Potencia = nullptr, *cbMotor_Protecao = nullptr,
              *cbCarcaca = nullptr, *cbMotor_Voltagem = nullptr, *cbIsolacao = nullptr, *cbForma_Construtiva = nullptr;
    QLineEdit *eNum_Polos = nullptr, *ePeso_Motor = nullptr, *eMotor_Modelo = nullptr, *eClass_Area = nullptr;
    QLabel* lblKgMotor = nullptr;
    QLabel* lblUnPotencia_Consumida = nullptr;
    ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel *lblEspacador = nullptr, *lblMm = nullptr, *lblMaterialProtetor = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox *cbLuv_Fabr = nullptr, *ComboBox1 = nullptr;
    QLineEdit* ePesoLuva = nullptr;
    QLabel *lblLuvFabr = nullptr, *lblLuvModelo = nullptr, *lblLuvPeso = nullptr, *lblLuvKg = nullptr;
    ui::RadioGroup* rgBase = nullptr;
    QLineEdit *Edit9 = nullptr, *ePesoBase = nullptr;
    QLabel *lblBaseDescricao = nullptr, *lblBasePeso = nullptr, *lblBaseKg = nullptr;
    ui::RadioGroup* rgPintura = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLabel* lblNorma = nullptr;
    QPushButton *btnAjuda = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *btnSair = nullptr;
};

} // namespace vortiga::escopo
