#pragma once
// First page of the slurry scope of supply ("Acessórios Bomba de Polpa - 1"): the proposal header
// (number, version, line) and the driver, the coupling or pulley drive and the base of the chosen
// line. The look-ups, the load and the rules are the core's; the page shows and reads them.
#include "scope/PaginaEscopo.h"
#include "scope/Polpa.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesPolpa2;

class TfAcesPolpa1 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesPolpa2;

public:
    explicit TfAcesPolpa1(ConjuntoEscopo* conjunto);

    TfAcesPolpa2* pagina2() const;

    // Fills the proposal list by the user's role and preselects `numero` (and `versao`).
    void abre(const QString& numero, const QString& versao);

    // The proposal chosen: both pages reset, its versions listed, the first chosen.
    void escolheProposta(const QString& numero);
    // The version chosen: the client, the currency and the lines of that version.
    void escolheVersao(const QString& versao);
    // The line chosen: loads its stored scope into both pages.
    void escolheLinha(const QString& linha);

    void BitBtn2Click(); // "&Próxima"
    void BitBtn3Click(); // "&Cancelar"
    void btnSairClick(); // "&Sair"

    // True while the line last chosen is a slurry line made by the selection.
    bool linhaCarregada() const { return estado_.linhaCarregada; }
    // No line is loaded any more (after a save or a delete of the second page): the line must be
    // chosen again, and the header of the line is emptied.
    void descarregaLinha();

    QString numero() const;
    QString versao() const;
    QString linha() const;

    polpa::EstadoPolpa& estado() { return estado_; }
    const polpa::EstadoPolpa& estado() const { return estado_; }
    void leTela();     // page-1 controls into the state
    void mostraTela(); // the state into the page-1 controls, with their enabling
    // A control of either page changed: both pages read, the change handled, both pages shown.
    void mudou(polpa::Mudanca m);
    void mostraAmbas();

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;

private:
    void montaTela();
    void liga();
    void limpaCabecalho();
    void zeraCampos();

    polpa::EstadoPolpa estado_;

public:
    QComboBox *dblcbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *dblcbLinha_Proposta = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    // Driver
    ui::RadioGroup *RadioGroup8 = nullptr, *RadioGroup5 = nullptr;
    QComboBox *ComboBox4 = nullptr, *ComboBox3 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox6 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit2 = nullptr, *Edit7 = nullptr, *Edit11 = nullptr, *Edit1 = nullptr, *Edit4 = nullptr,
              *Edit14 = nullptr, *Edit5 = nullptr, *Edit17 = nullptr, *Edit12 = nullptr;
    QList<QLabel*> rotulosMotor, rotulosEletrico;
    QLabel* lblModelo = nullptr;
    QLabel* lblUnPotCons = nullptr;
    // Coupling or pulleys
    ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel *lblEspacador = nullptr, *lblMm = nullptr, *lblMaterialProtetor = nullptr;
    QGroupBox *gbLuva = nullptr, *gbPolias = nullptr;
    QComboBox *ComboBox9 = nullptr, *ComboBox1 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit *ePol_Mot_Diam = nullptr, *ePol_Mot_Can = nullptr, *ePol_Mot_Perf = nullptr, *ePol_Mov_Diam = nullptr,
              *ePol_Mov_Can = nullptr, *ePol_Mov_Perf = nullptr;
    // Base
    ui::RadioGroup* RadioGroup4 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *btnSair = nullptr;
};

} // namespace vortiga::escopo
