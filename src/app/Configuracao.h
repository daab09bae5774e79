#pragma once
// Settings of the installation: interface language and default unit standard.
#include "install/Instalacao.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace vortiga::ui { class RadioGroup; }

namespace vortiga::app {

class TfConfiguracao : public QWidget {
    Q_OBJECT
public:
    explicit TfConfiguracao(QWidget* pai = nullptr);
    void FormShow();
    void btnSalvarClick();

    ui::RadioGroup* rgIdioma = nullptr;
    QLabel* Label16 = nullptr;
    QComboBox* cbPadrao_Unitario = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool carregado_ = false;
    Instalacao antes_; // the row as the form showed it: a save says what it changed
    std::optional<db::RegistroLido> lido_; // that row as read, compared by the save
};

} // namespace vortiga::app
