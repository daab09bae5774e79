#pragma once
// The accessory catalogue register "Cadastro de Acessórios": choosing a code shows the item with its
// prices; the descriptive columns are saved; an item is deleted after a confirmation. Prices are
// shown, never typed; items are not created here.
#include "db/Retrato.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::vendas {

class TfAcessorios : public QWidget {
    Q_OBJECT
public:
    // A window of its own: the main window `principal` is disabled while it is open (abreFormTrabalho),
    // so the form is not its child.
    explicit TfAcessorios(QWidget* principal = nullptr);

    QComboBox* cbCod_Symix = nullptr;
    QPushButton* btnPesquisa = nullptr;
    QLineEdit* eDescricao_Acessorio = nullptr;
    QLineEdit* eNorma_Acessorio = nullptr;
    QLineEdit* eAcessorio_Peso = nullptr;
    QLineEdit* eDesc_Matl_Ace = nullptr;
    QLineEdit* ePreco_Unitario_Acessorio = nullptr;
    QLineEdit* ePreco_Unitario_Uss = nullptr;
    QLineEdit* ePreco_Unitario_Fpk = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void Carga_cbCod_Symix();
    void btnPesquisaClick();
    void btnGravarClick();
    void btnExcluirClick();
    void LimparCampos();

    // The code of the item on screen; empty when none is loaded.
    const QString& itemCarregado() const { return carregado_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void habilitaBotoes();

    bool mostrado_ = false;
    QString carregado_;
    std::optional<db::RegistroLido> lido_; // the item loaded, as read
};

} // namespace vortiga::vendas
