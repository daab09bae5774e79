#pragma once
// Second screen of the vertical scope of supply ("Acessórios Bombas Verticais - Tela2"): strainer,
// inlet cone, foundation rails and ring, gauge, coupling with its guard, painting, assembly
// supervision, coupling service, tests and drawings; the save of both screens, the delete and the
// way to the price sheet. With the designer's scratch proposal the save reads "Finalizar" and ends
// the set.
#include "scope/PaginaEscopo.h"
#include "scope/Vertical.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesVert2;

class TfAcesVert1 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesVert2;

public:
    explicit TfAcesVert1(ConjuntoEscopo* conjunto);

    TfAcesVert2* tela1() const;

    void btnVoltarClick();                       // "&Voltar"
    void btnSairClick();                         // "&Sair"
    void BitBtn4Click(QObject* botao = nullptr); // both save buttons ("&Gravar e Voltar"/"Finalizar", prices)
    void btnExcluirClick();                      // "&Excluir"
    void bPCQClick();
    void bDesenhosClick();

    bool modoProjeto() const;
    void leTela();     // this screen's controls into the set's state
    void mostraTela(); // the set's state into this screen's controls

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void volta();

public:
    QLineEdit *eNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *eLin_Prop = nullptr, *eQtd_Bombas = nullptr,
              *eNome_Fantasia = nullptr, *eTag = nullptr;
    ui::RadioGroup* rgCrivo = nullptr;
    QLineEdit* eTipoCrivo = nullptr;
    ui::RadioGroup* rgCone = nullptr;
    QLineEdit* eTipoCone = nullptr;
    ui::RadioGroup* rgTestes = nullptr;
    QPushButton* bPCQ = nullptr;
    ui::RadioGroup* rgFornTri = nullptr;
    QLineEdit* eTipoTri = nullptr;
    ui::RadioGroup* rgMano = nullptr;
    QLineEdit* eTipoMano = nullptr;
    ui::RadioGroup* rgDesenhos = nullptr;
    QPushButton* bDesenhos = nullptr;
    ui::RadioGroup *rgSupMon = nullptr, *rgFornAnel = nullptr, *rgConjugacao = nullptr;
    ui::RadioGroup *rgFornLuva = nullptr, *rgProtetor = nullptr;
    QComboBox* cbMatProt = nullptr;
    QGroupBox* gbLuvaModelo = nullptr;
    QComboBox *cbFabrLuva = nullptr, *cbModLuva = nullptr;
    QLineEdit* ePesoLuva = nullptr;
    QList<QWidget*> camposLuva, camposMatProt, camposTipoCrivo, camposTipoCone, camposTipoTri, camposTipoMano, camposNorma;
    ui::RadioGroup* rgPintura = nullptr;
    QLineEdit* eNormaPin = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn3 = nullptr, *btnExcluir = nullptr, *btnVoltar = nullptr, *btnSair = nullptr,
                *btnAjuda = nullptr;
};

} // namespace vortiga::escopo
