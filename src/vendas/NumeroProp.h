#pragma once
// "Número da Proposta": picks the proposal version and the item that the rest of the program works
// on, and writes them into the session (Num_Proposta_Atual, Versao_Proposta_Atual,
// Linha_Proposta_Atual). No menu command shows it; a caller disables the main window first and
// "&OK" enables it again.
#include "proposals/Lista.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::vendas {

class TfNumero_Prop : public QWidget {
    Q_OBJECT
public:
    explicit TfNumero_Prop(QWidget* principal = nullptr);
    ~TfNumero_Prop() override;

    // Handlers.
    void FormShow();
    void Carga_cbNum_Proposta();
    void Carga_cbLinha_Proposta();
    void cbNum_PropostaChange();
    void cbLinha_PropostaClick();
    void btnOKClick();

    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* eVersao_Proposta = nullptr;
    QComboBox* cbLinha_Proposta = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPointer<QWidget> principal_;
};

} // namespace vortiga::vendas
