#pragma once
// The scope of supply of a package pump line ("Acessórios para Torvegolt"): one page on which the
// motor's phases and voltage are chosen and drawings, tests, power cable and float switch ticked,
// for the line the selection has just saved. No price is shown. It belongs to a scope set with the
// tests programme and the drawings list; saving (or closing the window) ends the set. In designer
// mode the save reads "Finalizar" and the way to the price sheet is hidden.
#include "scope/Pacote.h"
#include "scope/PaginaEscopo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesTorve : public PaginaEscopo {
    Q_OBJECT
public:
    explicit TfAcesTorve(ConjuntoEscopo* conjunto);

    // Loads line `linha` of the proposal `numero`, in version `versao` when the user may see it
    // (else the highest he may see); the form starts from its opening state. Without a proposal or a
    // line nothing is loaded, and the commands say which is still to be chosen.
    void abre(const QString& numero, const QString& versao, int linha);

    // Handlers as the controls run them.
    void rgFasesClick();                          // the voltage list of the phases chosen
    void btnDesenhosClick();                      // the drawings list
    void btnPCQClick();                           // the tests programme
    void btnGravarClick(QObject* botao = nullptr); // both save buttons

    bool linhaCarregada() const { return estado_.linhaCarregada; }
    pacote::EstadoPacote& estado() { return estado_; }
    const pacote::EstadoPacote& estado() const { return estado_; }
    void leTela();     // the controls into the state
    void mostraTela(); // the state into the controls, with what the line's series shows

protected:
    void showEvent(QShowEvent* e) override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void mostraCompanheiro(QWidget* companheiro);
    // True when the page's line is loaded; otherwise says what is missing (the page has no lists:
    // the line it was opened on lacks its proposal, version or item, or is not a package line).
    bool exigeLinha();

    pacote::EstadoPacote estado_;

public:
    // Components, by the names the rest of the program and the tests know them by.
    ui::RadioGroup* rgFases = nullptr;
    QComboBox* cbTensao = nullptr;
    QLabel* lblTensao = nullptr;
    QCheckBox *cbxDesenhos = nullptr, *cbxTestes = nullptr, *cbxCabo = nullptr, *cbxChaveBoia = nullptr;
    QPushButton *btnDesenhos = nullptr, *btnPCQ = nullptr;
    QLineEdit *eCaboComp = nullptr, *eChaveBTen = nullptr, *eChaveBAmp = nullptr;
    QLabel *lblCaboComp = nullptr, *lblChaveBTen = nullptr, *lblChaveBAmp = nullptr;
    QPushButton *btnSair = nullptr, *btnGravar = nullptr, *btnPrecos = nullptr;
};

} // namespace vortiga::escopo
