#pragma once
// Second page of the submersible scope of supply ("Acessórios Submersíveis - 2"): starter, float
// switch, motor sensors, other items, painting, assembly supervision, tests and drawings; the save
// of both pages, the delete and the way to the price sheet. In designer mode (the designer's
// scratch proposal) the save reads "Finalizar" and ends the set.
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

class TfAcesSubm1;

class TfAcesSubm2 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesSubm1;

public:
    explicit TfAcesSubm2(ConjuntoEscopo* conjunto);

    TfAcesSubm1* pagina1() const;

    void BitBtn1Click();                           // "&Voltar"
    void BitBtn3Click();                           // "&Cancelar"
    void BitBtn2Click();                           // "&Sair"
    void btnGravarClick(QObject* botao = nullptr); // both save buttons
    void BitBtn6Click();                           // "&Excluir"
    void btnPcqClick();
    void btnDesenhosClick();

    bool modoProjeto() const;
    void leTela();
    void mostraTela();

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void volta(bool focoNoNumero);

public:
    QLineEdit *eNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *eLinha_Proposta = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    ui::RadioGroup *rgChavep = nullptr, *rgChaveb = nullptr, *rgSen_Umi = nullptr, *rgSen_Ter = nullptr, *rgSen_Niv = nullptr;
    QLineEdit *eChavep_Mar = nullptr, *eChavep_Pot = nullptr, *eChavep_Amp = nullptr, *eChavep_Vol = nullptr, *eChavep_Cod = nullptr;
    QLineEdit *eChaveb_Mar = nullptr, *eChaveb_Amp = nullptr, *eChaveb_Vol = nullptr, *eChaveb_Tem = nullptr, *eChaveb_Cod = nullptr;
    QLineEdit *eSen_Umi_Cod = nullptr, *eSen_Ter_Cod = nullptr, *eSen_Niv_Cod = nullptr;
    QList<QWidget*> rotulosChavep, rotulosChaveb, rotulosUmi, rotulosTer, rotulosNiv;
    QComboBox *cbOutro1 = nullptr, *cbOutro2 = nullptr;
    QLineEdit *eCod_Outro1 = nullptr, *eCod_Outro2 = nullptr;
    ui::RadioGroup *rgPintura = nullptr, *RadioGroup1 = nullptr, *rgTestes = nullptr, *rgDesenhos = nullptr;
    QPushButton *btnPcq = nullptr, *btnDesenhos = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr, *BitBtn2 = nullptr, *btnGravar = nullptr,
                *BitBtn6 = nullptr, *BitBtn4 = nullptr;
};

} // namespace vortiga::escopo
