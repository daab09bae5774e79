#pragma once
// "Cadastro de Divisões de Vendas": a sales division's row of one year, with its person in charge
// and the proposal counter of that year.
#include "db/Retrato.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::vendas {

class TfDiv_Vendas : public QWidget {
    Q_OBJECT
public:
    explicit TfDiv_Vendas(QWidget* principal = nullptr);
    ~TfDiv_Vendas() override;

    QLineEdit* eAno = nullptr;
    QComboBox* cbCod_Div_Vendas = nullptr;
    QLineEdit* eDiv_Vendas = nullptr;
    QLineEdit* eUltimo_Num_Proposta = nullptr;
    QLineEdit* eGerente = nullptr;
    QLineEdit* eCargo = nullptr;
    QLineEdit* eEmail = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void Carga_Div_Vendas();
    void cbCod_Div_VendasChange();
    void btnGravarClick();
    void btnExcluirClick();
    void btnCancelarClick();
    void LimparCampos();

    // Whether the row on screen is stored (found by the last look-up).
    bool existe() const { return existe_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();

    QWidget* principal_;
    bool mostrado_ = false;
    bool existe_ = false;
    std::optional<db::RegistroLido> lido_; // the row of year and division as read when the division was chosen
};

} // namespace vortiga::vendas
