#pragma once
// First screen of the vertical scope of supply ("Acessórios Bombas Verticais - Tela1"): the proposal
// header (number, version, line), the motor chosen from the motor catalogue, the grease pump, the
// lubrication, the column, lifting tube, lantern, manifold and other items. The state of both
// screens lives here; the look-ups, the load and the rules are the core's.
#include "scope/Cabecalho.h"
#include "scope/PaginaEscopo.h"
#include "scope/Vertical.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesVert1;

class TfAcesVert2 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesVert1;

public:
    explicit TfAcesVert2(ConjuntoEscopo* conjunto);

    TfAcesVert1* tela2() const;

    // Fills the proposal list by the user's role and preselects `numero` (and `versao`).
    // `linha` > 0: that line of the version is chosen and loaded too.
    void abre(const QString& numero, const QString& versao, int linha = 0);
    // The proposal chosen: its versions; the version chosen: its vertical lines; the line chosen: loaded.
    void escolheProposta(const QString& numero);
    void escolheVersao(const QString& versao);
    void escolheLinha(const QString& linha);

    void btnProximaClick();  // "&Próxima"
    void btnCancelarClick(); // "Cancelar"
    void btnSairClick();     // "&Sair"

    QString numero() const;
    QString versao() const;
    QString linha() const;

    // Both screens cleared; the line has to be chosen again.
    void zeraCampos();

    vertical::EstadoVertical& estado() { return estado_; }
    const vertical::EstadoVertical& estado() const { return estado_; }
    void leTela();     // this screen's controls into the state
    void mostraTela(); // the state into this screen's controls, with their enabling
    void mostraAmbas();
    // A control of either screen changed: both read, the change handled, both shown.
    void mudou(vertical::Mudanca m);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void liga();
    void mostraCabecalho();

    vertical::EstadoVertical estado_;

public:
    // Components, by the names the rest of the program and the tests know them by.
    QComboBox *cbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *cbLinha_Proposta = nullptr;
    QLineEdit *eQtd_Bombas = nullptr, *eNome_Fantasia = nullptr, *eTag = nullptr;
    ui::RadioGroup* rgFornMot = nullptr;
    QLineEdit *ePot_Abs = nullptr, *eClaArea = nullptr, *eRotacao = nullptr, *eFrequencia = nullptr, *eFases = nullptr,
              *ePolos = nullptr, *eIsolacao = nullptr, *eFconstr = nullptr, *ePesoMot = nullptr;
    QComboBox *cbFabr_Mot = nullptr, *cbPotencia = nullptr, *cbCarcaca = nullptr, *cbProtecao = nullptr,
              *cbVoltagem = nullptr, *cbEixoMot = nullptr;
    QList<QWidget*> camposMotor; // the motor fields and their captions enabled with "WQB"
    ui::RadioGroup* rgBombaGr = nullptr;
    QLineEdit *eFabrBG = nullptr, *eTipoBG = nullptr, *ePtlBG = nullptr, *eVazBG = nullptr, *eVolBG = nullptr,
              *ePotBG = nullptr, *eVoltBG = nullptr;
    QList<QWidget*> camposBG;
    ui::RadioGroup* rgDisLub = nullptr;
    QLineEdit *ePressLub = nullptr, *eVazLub = nullptr;
    QList<QWidget*> camposDisLub;
    ui::RadioGroup* rgLubr = nullptr;
    QLineEdit *eMarcaLub = nullptr, *eTipoLub = nullptr, *eVolLub = nullptr, *eGotej = nullptr;
    QList<QWidget*> camposLubr;
    tela::LinhasOutros outros_;
    std::array<QComboBox*, 3> cbDesAc{}; // the description lists of outros_
    ui::RadioGroup *rgColuna = nullptr, *rgTuboElevacao = nullptr, *rgLanterna = nullptr, *rgManifold = nullptr;
    QPushButton *btnAjuda = nullptr, *btnProxima = nullptr, *btnCancelar = nullptr, *btnSair = nullptr;
};

} // namespace vortiga::escopo
