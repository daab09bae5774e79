#pragma once
// The reason a list or field shows for being empty, as the user reads it.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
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

// The reason `w` shows where it is, as the user reads it whole: its placeholder when that is the
// whole reason of its tip; else the line under the list that shows the reason whole (its label
// "<list>_Motivo", shown, as tall as its wrapped text needs); empty when the reason is shown
// nowhere whole.
inline QString motivoInteiroNaTela(const QWidget* w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QString inteiro = w->toolTip();
    QString mostrado;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        mostrado = c->lineEdit() ? c->lineEdit()->placeholderText() : c->placeholderText();
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        mostrado = e->placeholderText();
    if (!inteiro.isEmpty() && mostrado == inteiro)
        return inteiro;
    const QWidget* pai = w->parentWidget();
    const auto* r = pai ? pai->findChild<QLabel*>(w->objectName() + QStringLiteral("_Motivo")) : nullptr;
    if (r && r->isVisibleTo(w->window()) && r->text() == inteiro && r->width() > 0 &&
        r->height() >= r->heightForWidth(r->width()))
        return r->text();
    return {};
}

} // namespace vortiga::teste
