#pragma once
// What a form shows, control by control, as a user reads it: the text of every field and list, the
// state of every box, group and button, every cell of a table or list, whether each is shown and
// enabled. Two states of the same form compare control by control, the differences named.
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace vortiga::teste {

using EstadoDaForma = QMap<QString, QString>;

namespace detalhe {

// "gbMotor/cbTensao": the named ancestors of `w` under `raiz`, and its own name.
inline QString caminho(const QWidget* raiz, const QWidget* w)
{
    QStringList partes;
    for (const QWidget* p = w; p && p != raiz; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            partes.prepend(p->objectName());
    return partes.join(QLatin1Char('/'));
}

// Every cell of a list or table, its text and tick, row by row.
inline QString celulas(const QAbstractItemView* v)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return {};
    QStringList linhas;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList c;
        for (int k = 0; k < m->columnCount(); ++k) {
            const QModelIndex i = m->index(r, k);
            QString t = i.data(Qt::DisplayRole).toString();
            const QVariant marca = i.data(Qt::CheckStateRole);
            if (marca.isValid())
                t += marca.toInt() == Qt::Checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
            c << t;
        }
        linhas << c.join(QLatin1Char('|'));
    }
    return linhas.join(QLatin1Char('\n'));
}

// The part of a control inside another that the outer one reads (a list's field, a spin box's).
inline bool dentroDeOutro(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const ui::RadioGroup*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

} // namespace detalhe

// The state of `raiz` and the named controls under it.
inline EstadoDaForma estadoDaForma(const QWidget* raiz)
{
    EstadoDaForma e;
    QList<QWidget*> todos = raiz->findChildren<QWidget*>();
    for (const QWidget* w : todos) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || detalhe::dentroDeOutro(w))
            continue;
        QString valor;
        if (const auto* g = qobject_cast<const ui::RadioGroup*>(w))
            valor = QString::number(g->itemIndex());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            valor = c->currentText();
        else if (const auto* l = qobject_cast<const QLineEdit*>(w))
            valor = l->text();
        else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            valor = s->text();
        else if (const auto* t = qobject_cast<const QTextEdit*>(w))
            valor = t->toPlainText();
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
            valor = p->toPlainText();
        else if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
            valor = detalhe::celulas(v);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            valor = b->isCheckable() ? (b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]")) : QString();
        else if (const auto* r = qobject_cast<const QLabel*>(w))
            valor = r->text();
        else
            valor = QString();
        const QString como = QStringLiteral("%1%2").arg(w->isVisibleTo(raiz) ? QString() : QStringLiteral(" (hidden)"),
                                                        w->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        e.insert(detalhe::caminho(raiz, w), valor + como);
    }
    return e;
}

// The controls whose state differs: "name: 'before' / 'after'", one a line; empty when none.
inline QString diferencas(const EstadoDaForma& a, const EstadoDaForma& b)
{
    QStringList d;
    QStringList nomes = a.keys();
    for (const QString& k : b.keys())
        if (!a.contains(k))
            nomes << k;
    for (const QString& k : nomes)
        if (a.value(k, QStringLiteral("<none>")) != b.value(k, QStringLiteral("<none>")))
            d << QStringLiteral("%1: '%2' / '%3'")
                     .arg(k.isEmpty() ? QStringLiteral("<unnamed>") : k, a.value(k, QStringLiteral("<none>")),
                          b.value(k, QStringLiteral("<none>")))
                     .toHtmlEscaped();
    return d.join(QLatin1Char('\n'));
}

} // namespace vortiga::teste
