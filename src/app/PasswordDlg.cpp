/*
 * Asks for a user name and a password and only collects them; nothing is checked here. OK ends the
 * dialog as accepted and Cancelar as rejected, even with both fields empty, so a caller has to
 * look at the dialog's result before using the two texts.
 */
#include "app/PasswordDlg.h"

#include "ui/Traducao.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortiga::app {

TPasswordDlg1::TPasswordDlg1(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("PasswordDlg1"));
    setWindowTitle(QStringLiteral("Login"));
    auto* form = new QFormLayout(this);
    UserName = new QLineEdit(this);
    UserName->setObjectName(QStringLiteral("UserName"));
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password); // the password goes to the check exactly as typed
    auto* Label2 = new QLabel(QStringLiteral("&Nome de Usuário / User Name"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The "&" in a label works as a shortcut only through its buddy: Alt+N goes to the user name
    // and Alt+S to the password.
    Label2->setBuddy(UserName);
    auto* Label1 = new QLabel(QStringLiteral("&Senha / Password"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(Password);
    form->addRow(Label2, UserName);
    form->addRow(Label1, Password);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    QPushButton* cancela = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("CancelBtn"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(botoes);
    setMinimumWidth(320);
}

// Both texts are returned untrimmed, and they remain readable after Cancelar too.
QString TPasswordDlg1::usuario() const { return UserName->text(); }
QString TPasswordDlg1::senha() const { return Password->text(); }

} // namespace vortiga::app
