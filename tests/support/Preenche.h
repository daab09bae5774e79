#pragma once
// What a user does on a form before pressing its buttons, through the keyboard (each choice an event
// the program delivers, as the user's): every list that offers entries shows its first one chosen,
// every date field a date, every three-character prefix field a number prefix, and every pick list
// its first entry taken into its chosen list; and a number of its own typed into a number field.
#include "ui/CampoNumero.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace vortiga::teste {

// Fills the empty inputs of `janela` that are shown and enabled, as said above; `hoje` gives the
// dates and the prefixes (its year's last digit and January).
inline void preencheEntradas(QWidget* janela, const QDate& hoje)
{
    const auto alcancavel = [janela](QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(janela); };
    QList<QPointer<QComboBox>> listas;
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        listas << c;
    for (const QPointer<QComboBox>& c : listas) {
        if (!alcancavel(c) || c->count() == 0)
            continue;
        if (c->isEditable() ? !c->currentText().isEmpty() : c->currentIndex() >= 0)
            continue;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    }
    const QString data = hoje.toString(QStringLiteral("ddMMyyyy"));
    const QString prefixo = QString::number(hoje.year() % 10) + QStringLiteral("01");
    QList<QPointer<QLineEdit>> campos;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        campos << e;
    for (const QPointer<QLineEdit>& e : campos) {
        if (!alcancavel(e) || e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        const bool campoData = e->inputMask().startsWith(QLatin1String("99/99/9999"));
        const bool vazio = campoData ? !e->text().contains(QRegularExpression(QStringLiteral("\\d"))) : e->text().isEmpty();
        if (!vazio)
            continue;
        e->setFocus();
        if (campoData) {
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, data);
        } else if (e->maxLength() == 3) {
            QTest::keyClicks(e, prefixo);
        }
    }
    // The pick lists as they stand now (the chosen lists are empty until an entry is taken).
    QList<QPointer<QListWidget>> escolhas;
    for (QListWidget* l : janela->findChildren<QListWidget*>())
        if (alcancavel(l) && l->count() > 0)
            escolhas << l;
    for (const QPointer<QListWidget>& l : escolhas) {
        if (!l)
            continue;
        l->setFocus();
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_Return);
    }
}

// Types into the number field `e`, over what it shows, the number `n` (then counts `n` on): whole in
// a whole-number field, with ",5" in one that takes decimals, so that each field of a form is given
// a value of its own. What was typed.
inline QString digitaNumeroProprio(QLineEdit* e, int& n)
{
    const numero::Campo k = ui::declaracaoNumero(e)->campo;
    const QString texto = k.casas == 0 ? QString::number(n) : QStringLiteral("%1,5").arg(n);
    ++n;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    return texto;
}

} // namespace vortiga::teste
