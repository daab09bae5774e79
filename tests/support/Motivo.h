#pragma once
// The reason a list or field shows for being empty, as the user reads it.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace vortiga::teste {

// The reason `w` (a combo box or a line edit) shows: its placeholder when it is the whole reason of
// its tip, the tip when the placeholder is that reason cut with an ellipsis to the room the field
// has; otherwise the placeholder as it is (a text that is neither).
inline QString motivoMostrado(const QWidget* w)
{
    QString mostrado;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        mostrado = c->lineEdit() ? c->lineEdit()->placeholderText() : c->placeholderText();
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        mostrado = e->placeholderText();
    const QString inteiro = w->toolTip();
    if (mostrado != inteiro && mostrado.endsWith(QChar(0x2026)) && inteiro.startsWith(mostrado.chopped(1)))
        return inteiro;
    return mostrado;
}

} // namespace vortiga::teste
