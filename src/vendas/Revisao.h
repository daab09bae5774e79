#pragma once
// The revision form: an issued proposal version becomes the next version, registered again.
#include "proposals/Versoes.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vortiga::vendas {

class TfRevisao : public QWidget {
    Q_OBJECT
public:
    explicit TfRevisao(QWidget* pai = nullptr);

    // Showing: the form translated, the list of the versions the user's role reaches.
    void FormShow();
    // The versions the user's role reaches, none chosen; an empty list says why.
    void Carga_cbNum_Proposta();
    // Another version chosen: the display emptied (not the two memos).
    void cbNum_PropostaEnter();
    // "Pesquisar": the chosen version shown; "&Revisão" only for an issued one, the others saying
    // which status can be revised. With no version chosen it says why (the list's reason when empty).
    void btnPesquisarClick();
    // "&Revisão": the version shown revised into the next one.
    void BitBtn2Click();

    QComboBox* cbNum_Proposta;
    QPushButton* btnPesquisar;
    QLineEdit* eVersao_Proposta;
    QLineEdit* eStatus;
    QProgressBar* Tempo;
    QGroupBox* gbDados;
    QLineEdit* eNome_Fantasia;
    QLineEdit* eContato;
    QLineEdit* eCargo;
    QLineEdit* eDepto;
    QLineEdit* eNome_Projeto;
    QLineEdit* eCidade_Projeto;
    QLineEdit* eUf_Projeto;
    QLineEdit* eNum_Solicitacao_Cliente;
    QLineEdit* eData_Proposta;
    QLineEdit* eData_Vencimento;
    QLineEdit* eCoordenador;
    QTableWidget* DBGrid1;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* BitBtn2;
    QLabel* lblSemRevisao; // why the version shown cannot be revised (beside the greyed "&Revisão")
    QPushButton* BitBtn3;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void limpaDados();
    std::optional<propostas::Chave> mostrada_; // the version on screen
    bool mostrou_ = false;
};

} // namespace vortiga::vendas
