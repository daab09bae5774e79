#pragma once
// The reason a list or field shows for being empty, as the user reads it.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace vortiga::teste {

// The reason `w` (a combo box or a line edit) shows: its placeholder when it is the whole reason of
// its tip, the tip when the placeholder is that reason's short form (a list too narrow for the
// reason); otherwise the placeholder as it is (a reason cut with an ellipsis reads cut).
inline QString motivoMostrado(const QWidget* w)
{
    QString mostrado;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        mostrado = c->lineEdit() ? c->lineEdit()->placeholderText() : c->placeholderText();
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        mostrado = e->placeholderText();
    const QString curto = w->property("vortiga_motivoCurto").toString();
    if (!curto.isEmpty() && mostrado == curto)
        return w->toolTip();
    return mostrado;
}

} // namespace vortiga::teste
