#pragma once
// First page of the submersible scope of supply ("Acessórios Bombas Submersíveis - 1"): the
// proposal header (number, version, line with its family letter) and the motor, installation kit,
// power cable, lifting chain and hose of the chosen line. The state of both pages lives here; the
// look-ups, the load and the rules are the core's.
#include "scope/PaginaEscopo.h"
#include "scope/Submersivel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesSubm2;

class TfAcesSubm1 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesSubm2;

public:
    explicit TfAcesSubm1(ConjuntoEscopo* conjunto);

    TfAcesSubm2* pagina2() const;

    // Fills the proposal list by the user's role (narrowed to `numero` when `restringe`) and chooses
    // it with `versao` first among its versions.
    // `linha` > 0: that line of the version is chosen and loaded too.
    void abre(const QString& numero, const QString& versao, bool restringe, int linha = 0);

    void escolheProposta(const QString& numero);
    void escolheVersao(const QString& versao);
    void escolheLinha(int linha); // loads the line's stored scope into both pages

    void btnProximaClick(); // "&Próxima"
    void BitBtn3Click();    // "&Cancelar"
    void BitBtn1Click();    // "&Sair"

    bool linhaCarregada() const { return estado_.linhaCarregada; }
    QString numero() const;
    QString versao() const;
    QString linha() const; // the line number chosen, empty when none

    // Both pages reset; no line is chosen any more.
    void zeraCampos();

    submersivel::Estado& estado() { return estado_; }
    const submersivel::Estado& estado() const { return estado_; }
    void leTela();
    void mostraTela();
    void mudou(submersivel::Mudanca m); // a control of either page changed
    void mostraAmbas();

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;

private:
    void montaTela();
    void liga();
    void mostraCabecalho();

    submersivel::Estado estado_;

public:
    QComboBox *DBLookupComboBox1 = nullptr, *eVersao_Proposta = nullptr, *DBLookupComboBox2 = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    QLabel* lblUnPotencia_Absorvida = nullptr;
    QLineEdit *ePotencia_Absorvida_Nominal = nullptr, *eRotacao_Nominal = nullptr, *eTemperatura_Operacao = nullptr,
              *eNum_Polos = nullptr, *eFrequencia = nullptr, *eModelo_Tipo = nullptr;
    QComboBox *cbMotor_Recomendado = nullptr, *cbTensao_Operacao = nullptr;
    ui::RadioGroup *RadioGroup1 = nullptr, *rgExec_Forn = nullptr, *rgExec_Tipo = nullptr, *rgCabo = nullptr, *rgCorr = nullptr,
                   *rgMang = nullptr;
    QLineEdit *eCabo_Qtd = nullptr, *eCabo_Bit = nullptr, *eCabo_Cod = nullptr;
    QLineEdit *eCorr_Qtd = nullptr, *eCorr_Mat = nullptr, *eCorr_Cod = nullptr;
    QLineEdit *eMang_Qtd = nullptr, *eMang_Bit = nullptr, *eMang_Mat = nullptr, *eMang_Cod = nullptr;
    QList<QWidget*> rotulosCabo, rotulosCorrente, rotulosMangueira;
    QPushButton *BitBtn2 = nullptr, *btnProxima = nullptr, *BitBtn3 = nullptr, *BitBtn1 = nullptr;
};

} // namespace vortiga::escopo
