#pragma once
// The viscosity-correction calculator: the correction factors of the charts for a typed flow,
// head and viscosity; a value beyond the charts is named with the limit, and the grid is then empty.
#include "hydraulics/CartasViscosidade.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class TCor_Visc : public QWidget {
    Q_OBJECT
public:
    explicit TCor_Visc(QWidget* pai = nullptr);

    // Handlers.
    void FormShow();
    void FormActivate();
    void BitBtn1Click();

    QLabel* Vazao = nullptr;
    QLineEdit* eVazao = nullptr;
    ui::RadioGroup* rgUnidVaz = nullptr;
    QLabel* Altura = nullptr;
    QLineEdit* eAltura = nullptr;
    ui::RadioGroup* rgUnidAlt = nullptr;
    QLabel* Viscosidade = nullptr;
    QLineEdit* eViscosidade = nullptr;
    ui::RadioGroup* rgUnidVisc = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QTableWidget* Resultados = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The field whose value lies beyond the named limit of the charts.
    QLineEdit* campoDoLimite(hidraulica::LimiteCartas limite) const;

    bool ativando_ = false;
};

} // namespace vortiga::selecao
