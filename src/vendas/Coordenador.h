#pragma once
// "Cadastro de Coordenadores": the sales staff (managers, coordinators, cost estimators). A person
// chosen by code is shown with kind and division fixed; "Novo" starts a new person, who receives
// his code on "&Gravar".
#include "db/Retrato.h"

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfCoordenador : public QWidget {
    Q_OBJECT
public:
    explicit TfCoordenador(QWidget* principal = nullptr);
    ~TfCoordenador() override;

    QComboBox* cbCod_Coordenador = nullptr;
    QPushButton* btnNovo = nullptr;
    QComboBox* cbCod_Div_Vendas = nullptr;
    ui::RadioGroup* rgTipo = nullptr;
    QLineEdit* eNome = nullptr;
    QLineEdit* eSobrenome = nullptr;
    QLineEdit* eCargo = nullptr;
    QLineEdit* eFone = nullptr;
    QLineEdit* eEmail = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void Carga_Div_Vendas();
    void cbCod_CoordenadorEnter();
    void cbCod_CoordenadorClick();
    void Pesquisa();
    void btnNovoClick();
    void btnCancelarClick();
    void btnGravarClick();
    void btnExcluirClick();
    void LimparCampos();

    // Whether the person on screen is stored (the code chosen was found).
    bool existe() const { return existe_; }
    // The code of the person on screen; empty for a new one.
    const QString& codigo() const { return codigo_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void montaTela();
    void fimDaGravacao();

    QWidget* principal_;
    bool mostrado_ = false;
    bool existe_ = false;
    QString codigo_;
    std::optional<db::RegistroLido> lido_; // the person's row as read when his code was chosen
};

} // namespace vortiga::vendas
