#pragma once
// The client register "Cadastro de Clientes": look-up at every change of the trade name, save, and
// the delete that first hands the client's proposals over to another client's contact.
#include "db/Retrato.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfCad_Clientes : public QWidget {
    Q_OBJECT
public:
    // A window of its own: the main window `principal` is disabled while it is open (abreFormTrabalho),
    // so the form is not its child.
    explicit TfCad_Clientes(QWidget* principal = nullptr);

    QComboBox* cbNome_Fantasia = nullptr;
    QLineEdit* eRazao_Social = nullptr;
    QLineEdit* eEndereco1 = nullptr;
    QLineEdit* eEndereco2 = nullptr;
    QLineEdit* eCep = nullptr;
    QLineEdit* eMunicipio = nullptr;
    QComboBox* cbUf = nullptr;
    QLineEdit* ePais = nullptr;
    QComboBox* cbSegmento_Mercado = nullptr;
    QLineEdit* eFone = nullptr;
    QLineEdit* eFax = nullptr;
    ui::RadioGroup* rgInscrito = nullptr;
    QLineEdit* eCod_Cliente = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    // The transfer panel of the delete.
    QGroupBox* pExclusao = nullptr;
    QComboBox* cbNewCliente = nullptr;
    QComboBox* cbNewContato = nullptr; // "contact — department" items
    QPushButton* btnProcessar = nullptr;
    QPushButton* btnCancelarExclusao = nullptr;

    void FormShow();
    void Carga_NomeFant();
    void cbNome_FantasiaChange();
    void LimparCampos();
    void btnGravarClick();
    void btnExcluirClick();
    void cbNewClienteChange();
    void cbNewContatoChange();
    void btnProcessarClick();
    void btnCancelarExclusaoClick();
    void btnCancelarClick();

    // Whether the client on screen is stored (as last looked up).
    bool clienteExiste() const { return existe_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    QWidget* campoDaColuna(const QString& coluna) const;

    bool mostrado_ = false;
    bool existe_ = false;
    QString clienteCarregado_;
    std::optional<db::RegistroLido> lido_; // the client's row as read when its name was chosen
    // The client's contacts as read when the delete was confirmed: the delete removes them.
    std::optional<db::RegistroLido> contatosLidos_;
};

} // namespace vortiga::vendas
