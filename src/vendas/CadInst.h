#pragma once
// "Cadastro da Instalação": the installation rows (company data, language, currency, unit
// standard, price settings, document folders and the footer of letters).
#include "db/Retrato.h"

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfCad_Inst : public QWidget {
    Q_OBJECT
public:
    explicit TfCad_Inst(QWidget* principal = nullptr);
    ~TfCad_Inst() override;

    QComboBox* cbNome_Fantasia = nullptr;
    QLineEdit* eRazao_Social = nullptr;
    QLineEdit* eEndereco1 = nullptr;
    QLineEdit* eEndereco2 = nullptr;
    QLineEdit* eCep = nullptr;
    QLineEdit* eMunicipio = nullptr;
    QComboBox* cbUf = nullptr;
    QLineEdit* ePais = nullptr;
    QLineEdit* eFone = nullptr;
    QLineEdit* eFax = nullptr;
    QLineEdit* eHome_Page = nullptr;
    QLineEdit* eEmail = nullptr;
    ui::RadioGroup* rgIdioma = nullptr;
    QLineEdit* eMoeda_Padrao = nullptr;
    QComboBox* cbPadrao_Unitario = nullptr;
    QComboBox* cbTipo_Preco = nullptr;
    QLineEdit* eFator = nullptr;
    QLineEdit* ePasta_Rtf = nullptr;
    QLineEdit* ePasta_Rtf_Est = nullptr;
    QPlainTextEdit* mRodape = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    QPushButton* btnAjuda = nullptr;

    void FormShow();
    void FormActivate();
    void Carga_cbNome_Fantasia();
    void cbNome_FantasiaChange();
    void Alt_Tipo_Preco();
    void btnGravarClick();

    // Whether the row on screen is stored.
    bool existe() const { return existe_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void montaTela();

    QWidget* principal_;
    bool mostrado_ = false;
    bool existe_ = false;
    QString tipoPrecoGravado_;
    std::optional<db::RegistroLido> lido_; // the row as read when its trade name was chosen, or saved
};

} // namespace vortiga::vendas
