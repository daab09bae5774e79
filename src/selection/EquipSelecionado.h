#pragma once
// The selected-pump form: the candidate accepted in the candidate list with its proposal key,
// operating data, motor power with reserve, suggested materials and nozzle flanges.
#include "catalogue/DadosBombaSelecionada.h"
#include "proposals/GravaLinha.h"
#include "scope/Conjuntos.h"
#include "selection/ContextoSelecao.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class TfEquipSelecionado : public QWidget {
    Q_OBJECT
public:
    explicit TfEquipSelecionado(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // Shows the context's current candidate.
    void mostraSelecionado();

    // Flange norms, classes and nozzle sizes of the loaded size by the nozzle type chosen.
    void Carga_Flange();

    // Handlers, as the buttons run them.
    void BitBtn4Click();   // "Alterar": opens materials and flange ratings for editing
    void BitBtn1Click();   // "Voltar": back to the candidate list
    // Both save buttons: the line is saved with its family row (a vertical pump's construction
    // data asked first) and the totals, in one transaction; then the selection goes on at the
    // duty point with the next free item. `botao` is the button clicked.
    void btnGravarClick(QObject* botao = nullptr);

    // What the save would write for the current candidate, as the forms hold it now.
    propostas::LinhaSelecao linhaParaGravar(const hidraulica::Candidato& c) const;

    // The motor reserve (%) applied to the loaded candidate.
    double reservaAplicada() const { return reserva_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void montaTela();
    void restauraTela();
    void aplicaLarguras();
    void carrega(const hidraulica::Candidato& c);
    void materialAlterado();
    void abreAjuda();
    QString nomeLiquido() const;
    void retornaASelecao(const propostas::LinhaSelecao& gravada, bool acessorios, escopo::Conjunto conjunto);
    void abreEscopo(const propostas::LinhaSelecao& gravada, escopo::Conjunto conjunto);

    QPointer<ContextoSelecao> contexto_;
    catalogo::ConstrutivoBocais construtivo_;
    double reserva_ = 0;
    double pFator_ = 0; // power unit of the standard -> cv, of the loaded candidate
    bool carregando_ = false;
    QString liquido_; // the liquid's name as the duty-point form's list keeps it

    QLineEdit *eNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *eLinha_Proposta = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *eLiquido_Bombear = nullptr;
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit2 = nullptr, *Edit5 = nullptr, *Edit12 = nullptr;
    QLineEdit *eNpshReq = nullptr, *eRendimento = nullptr, *ePotCons = nullptr, *ePotRec = nullptr, *eDiamRot = nullptr,
              *eVelPer = nullptr, *Edit19 = nullptr, *eComb_Matl = nullptr;
    QLineEdit *eDiam_Suc = nullptr, *eDiam_Des = nullptr;
    QLabel *lblViscUnid = nullptr;
    QLabel *lblNpshReq = nullptr, *lblUnNpshReq = nullptr, *lblRendimento = nullptr, *lblUnRendimento = nullptr;
    QLabel *lblPotCons = nullptr, *lblUnPotCons = nullptr, *Label26 = nullptr, *lblVelPer = nullptr, *lblUnVelPer = nullptr;
    QLabel *lbCor = nullptr, *lbRot = nullptr, *lblEix = nullptr, *lblLuv = nullptr, *lblAdc = nullptr, *lblAdr = nullptr;
    QLabel *lbSuccao = nullptr, *lbDescarga = nullptr, *lbClasse_Pressao = nullptr;
    QComboBox *cbCor = nullptr, *cbRot = nullptr, *cbEix = nullptr, *cbLuv = nullptr, *cbAdc = nullptr, *cbAdr = nullptr;
    QComboBox *cbNorma_Suc = nullptr, *cbNorma_Des = nullptr, *cbClasse_Suc = nullptr, *cbClasse_Des = nullptr;
    QComboBox *cbPosicao_suc = nullptr, *cbPosicao_Des = nullptr;
    ui::RadioGroup* rgRoscada_Flangeada = nullptr;
    QGroupBox *gbFlange = nullptr, *pTorveJet = nullptr;
    QPushButton *BitBtn4 = nullptr, *btnGravarSelec = nullptr, *btnGravar = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr,
                *BitBtn2 = nullptr, *BitBtn7 = nullptr;
};

} // namespace vortiga::selecao
