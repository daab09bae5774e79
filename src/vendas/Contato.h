#pragma once
// The contact register "Cadastro de Contatos": client, contact name and department pick the row;
// save; and the delete that first hands the contact's proposals over to another contact of the
// same client.
#include "db/Retrato.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vortiga::vendas {

class TfContato : public QWidget {
    Q_OBJECT
public:
    // A window of its own: the main window `principal` is disabled while it is open (abreFormTrabalho),
    // so the form is not its child.
    explicit TfContato(QWidget* principal = nullptr);

    QComboBox* cbNome_Fantasia = nullptr;
    QComboBox* cbContato = nullptr;
    QComboBox* cbDepto = nullptr;
    QLineEdit* eCargo = nullptr;
    QLineEdit* eFone = nullptr;
    QLineEdit* eFax = nullptr;
    QLineEdit* eEmail = nullptr;
    QComboBox* cbCoordenador1 = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    // The transfer panel of the delete.
    QGroupBox* pExclusao = nullptr;
    QComboBox* cbNewContato = nullptr; // "contact (department)" items
    QPushButton* btnProcessar = nullptr;
    QPushButton* btnCancelarExclusao = nullptr;

    void FormShow();
    void cbNome_FantasiaChange();
    void cbContatoChange();
    void cbDeptoChange();
    void CargaContato();
    void CargaDepto();
    void LimparCampos();
    void LimparTudo();
    void btnGravarClick();
    void btnExcluirClick();
    void cbNewContatoChange();
    void btnProcessarClick();
    void btnCancelarExclusaoClick();

    // Whether the contact row on screen is stored (as last looked up).
    bool contatoExiste() const { return existe_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();

    bool mostrado_ = false;
    bool existe_ = false;
    QString cliente_, contato_, depto_; // the row loaded by the department step
    std::optional<db::RegistroLido> lido_; // the last row read by the department step, as read
};

} // namespace vortiga::vendas
