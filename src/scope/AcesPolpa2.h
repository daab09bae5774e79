#pragma once
// Second page of the slurry scope of supply ("Acessórios Bomba de Polpa - 2"): drawings, tests and
// three other items; the save, the delete and the way to the price sheet.
#include "scope/Cabecalho.h"
#include "scope/PaginaEscopo.h"
#include "scope/Polpa.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesPolpa1;

class TfAcesPolpa2 : public PaginaEscopo {
    Q_OBJECT
    friend class TfAcesPolpa1;

public:
    explicit TfAcesPolpa2(ConjuntoEscopo* conjunto);

    TfAcesPolpa1* pagina1() const;

    void BitBtn1Click();                         // "&Voltar"
    void BitBtn4Click();                         // "&Sair"
    void BitBtn5Click(QObject* botao = nullptr); // both save buttons ("&Gravar e Voltar", prices)
    void BitBtn7Click();                         // "&Excluir"
    void bPCQClick();
    void bDesenhosClick();

    void leTela();     // page-2 controls into the set's state
    void mostraTela(); // the set's state into the page-2 controls

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void volta();

public:
    tela::LinhasOutros outros_;

    QLineEdit *Edit22 = nullptr, *eVersao_Proposta = nullptr, *Edit21 = nullptr;
    QLabel *lblCli = nullptr, *lblTag = nullptr, *lblQtd = nullptr, *lblMod = nullptr, *lblTam = nullptr;
    ui::RadioGroup *RadioGroup2 = nullptr, *RadioGroup1 = nullptr;
    QPushButton *bDesenhos = nullptr, *bPCQ = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn7 = nullptr, *BitBtn2 = nullptr;
};

} // namespace vortiga::escopo
