#pragma once
// Administration of users, of the programs that carry rights and of the rights of each login, in
// three modes chosen at the top: "Permissão", "Programa", "Usuário". The moves between the two
// program lists are held here until "&Gravar" writes them.
#include "cadastros/Usuarios.h"

#include "db/Retrato.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfPassWord : public QWidget {
    Q_OBJECT
public:
    enum Modo { Permissao = 0, Programa = 1, Usuario = 2 };

    explicit TfPassWord(QWidget* principal = nullptr);

    void FormShow();
    void RadioGroup1Click();
    void cbLoginChange();
    void ListBox1Click();
    void Inclui_Programa();
    void Retira_Programa();
    void btnGravarClick();
    void BitBtn6Click();

    Modo modo() const;

    ui::RadioGroup* RadioGroup1 = nullptr;
    QLineEdit* Edit1 = nullptr; // user name
    QComboBox* cbLogin = nullptr;
    QLineEdit* Edit3 = nullptr; // department
    QLineEdit* Edit4 = nullptr; // discount
    QLineEdit* Edit7 = nullptr; // code
    QComboBox* ComboBox1 = nullptr; // role
    QLineEdit* eSenha = nullptr;
    QLineEdit* Edit5 = nullptr; // program name
    QLineEdit* Edit6 = nullptr; // program description
    QListWidget* ListBox1 = nullptr; // programs not granted
    QListWidget* ListBox2 = nullptr; // programs granted
    QPushButton* btnGravar = nullptr;
    QPushButton* BitBtn6 = nullptr; // "&Excluir"
    QPushButton* btnAjuda = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Habilita_Campos();
    void Carga_Permissoes();
    void carregaLogins();
    void limpaCampos();
    void preparaModo();
    void leUsuarioNaTela();
    void leProgramaNaTela();
    bool gravaPermissoes();
    bool gravaPrograma();
    bool gravaUsuario();
    // The control of a field that a refusal names (nullptr for none).
    QWidget* campoDe(cadastros::CampoUsuario c) const;

    QPointer<QWidget> principal_;
    bool mostrado_ = false;
    bool carregando_ = false;
    // What the form read of the record each mode saves, as read; the save compares it with the rows
    // stored then. A key the form did not read is a new record to it.
    std::optional<db::RegistroLido> permissoesLidas_; // the login's rights, read with the lists
    std::optional<db::RegistroLido> usuarioLido_;     // the user's row, read when the login was typed
    std::optional<db::RegistroLido> programaLido_;    // the program's row, read when its name was typed
};

} // namespace vortiga::vendas
