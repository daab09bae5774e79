#pragma once
// The project form: the designer's project name and contact, written as the scratch proposal
// "PROJETISTA", and then the selection opened on it (entry layout); or the choice of the
// project's data-sheet listing (listing layout).
#include "proposals/Projeto.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class TfRegPropCliente : public QWidget {
    Q_OBJECT
public:
    // `principal` is the main window, handed to the selection that "&Próxima >>" opens.
    explicit TfRegPropCliente(QWidget* principal, QWidget* pai = nullptr);

    // The layouts the main window sets before showing the form.
    void layoutEntrada();
    void layoutListagem();

    // Handlers.
    void FormShow();
    void btnAvancarClick();
    void btnSairClick();
    void btnImprimirClick();

    QLabel* lblNome = nullptr;
    QLineEdit* eNome_Fantasia = nullptr;
    QLabel* lblContato = nullptr;
    QLineEdit* eContato = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* eFax = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* eNum_Solicitacao_Cliente = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* eTag = nullptr;
    QPushButton* btnAvancar = nullptr;
    QLineEdit* eData = nullptr;
    ui::RadioGroup* rgImpressora = nullptr;
    ui::RadioGroup* rgTipo = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The field of the form that a project field is typed in.
    QLineEdit* campo(propostas::CampoProjeto c) const;

    QPointer<QWidget> principal_;
};

} // namespace vortiga::selecao
