#pragma once
// The login dialog: user name and password, both returned exactly as typed.
#include <QDialog>

class QLineEdit;

namespace vortiga::app {

class TPasswordDlg1 : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg1(QWidget* pai = nullptr);
    QString usuario() const;
    QString senha() const;
    QLineEdit* UserName = nullptr;
    QLineEdit* Password = nullptr;
};

} // namespace vortiga::app
