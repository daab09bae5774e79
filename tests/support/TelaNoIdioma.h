#pragma once
// What of a form, as it shows itself, is not in the interface's language and number format: a
// number written in another language's format, a caption, placeholder, column title, tab or list
// item that has a dictionary row and is shown untranslated, a caption that went through the
// translation without a dictionary row, a widget that does not speak the interface's locale (the
// month and day names of a calendar), and a numeric field whose refusal names it by a word without
// a translation.
#include "support/FormasEscopo.h"
#include "ui/CampoNumero.h"
#include "translation/Dicionario.h"
#include "ui/Mensagens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace vortiga::teste {

// The numbers written in `texto` in the format of another language than `idioma` (0 Portuguese,
// 1 Spanish, 2 English): a figure whose decimal mark is the other language's ("3,99" or "fq= 1,000"
// in English, "3.99" or "40.000" in Spanish). The forms write no thousands separators; an amount
// with them and decimals in the language's own format ("1,234.50" in English) is the language's.
// Digits that belong to a word or a code ("A536G.60.40.18", "WQB-32.5") are not figures.
inline QStringList numerosEstrangeiros(const QString& texto, int idioma)
{
    static const QRegularExpression numero(QStringLiteral("(?<![\\w.,/-])\\d+(?:[.,]\\d+)+(?![\\w.,/-]*\\w)"));
    static const QRegularExpression milharIngles(QStringLiteral("^\\d{1,3}(,\\d{3})+\\.\\d+$"));
    static const QRegularExpression milharPortugues(QStringLiteral("^\\d{1,3}(\\.\\d{3})+,\\d+$"));
    QStringList r;
    for (auto it = numero.globalMatch(texto); it.hasNext();) {
        const QString n = it.next().captured(0);
        const bool ingles = idioma == 2;
        const QChar alheio = ingles ? QLatin1Char(',') : QLatin1Char('.');
        const QChar proprio = ingles ? QLatin1Char('.') : QLatin1Char(',');
        if (!n.contains(alheio))
            continue;
        if ((ingles ? milharIngles : milharPortugues).match(n).hasMatch())
            continue;
        // Groups that no language writes a figure in: a version ("1.0.5"), not a number.
        if (n.count(proprio) > 1 || (n.count(alheio) > 1 && !(ingles ? milharPortugues : milharIngles).match(n).hasMatch() &&
                                     !QRegularExpression(QStringLiteral("^\\d{1,3}(\\%1\\d{3})+$").arg(alheio)).match(n).hasMatch()))
            continue;
        r << n;
    }
    return r;
}

// Whether `t` has a letter.
inline bool temLetra(const QString& t)
{
    for (const QChar c : t)
        if (c.isLetter())
            return true;
    return false;
}

// The faults of `janela` as it shows itself in `idioma` (1 Spanish, 2 English), each "where: what".
// `dic` is the dictionary the program ships.
inline QStringList foraDoIdiomaNaAba(QWidget* janela, const Dicionario& dic, int idioma)
{
    QStringList r;
    const QString nomeJanela = janela->objectName();
    // A text shown where the dictionary has a translation for it that is another text.
    auto naoTraduzido = [&](const QString& onde, const QString& mostrado) {
        const QString t = mostrado;
        if (!temLetra(t) || !dic.contains(t))
            return;
        const QString traducao = dic.value(t).value(idioma - 1);
        if (!traducao.isEmpty() && traducao != t)
            r << QStringLiteral("%1: \"%2\" untranslated (\"%3\")").arg(onde, t, traducao);
    };
    auto numeros = [&](const QString& onde, const QString& mostrado) {
        for (const QString& n : numerosEstrangeiros(mostrado, idioma))
            r << QStringLiteral("%1: %2 in another language's format (\"%3\")").arg(onde, n, mostrado);
    };
    // A caption that went through the translation: its original has a row.
    auto temLinha = [&](const QString& onde, const QObject* o) {
        const QString original = o->property("vortiga_pt").toString();
        if (temLetra(original) && !dic.contains(original))
            r << QStringLiteral("%1: \"%2\" has no dictionary row").arg(onde, original);
    };
    const QLocale::Language lingua = idioma == 2 ? QLocale::English : idioma == 1 ? QLocale::Spanish : QLocale::Portuguese;

    naoTraduzido(nomeJanela + QStringLiteral(" (title)"), janela->windowTitle());
    numeros(nomeJanela + QStringLiteral(" (title)"), janela->windowTitle());
    if (janela->locale().language() != lingua)
        r << QStringLiteral("%1: speaks the locale %2").arg(nomeJanela, QLocale::languageToString(janela->locale().language()));
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela))
            continue;
        const QString onde = nomeJanela + QLatin1Char('/') + w->objectName();
        if (w->locale().language() != lingua && w->locale() != janela->locale())
            r << QStringLiteral("%1: speaks the locale %2").arg(onde, QLocale::languageToString(w->locale().language()));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const bool valor = l->property("vortiga_valor").toBool();
            if (!valor) {
                naoTraduzido(onde, l->text());
                temLinha(onde, l);
            }
            numeros(onde, l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            naoTraduzido(onde, g->title());
            temLinha(onde, g);
            numeros(onde, g->title());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            naoTraduzido(onde, b->text());
            temLinha(onde, b);
            numeros(onde, b->text());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            naoTraduzido(onde + QStringLiteral(" (placeholder)"), e->placeholderText());
            if (!qobject_cast<QComboBox*>(e->parentWidget()))
                numeros(onde, e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            naoTraduzido(onde + QStringLiteral(" (placeholder)"), c->placeholderText());
            numeros(onde, c->currentText());
            for (int i = 0; i < c->count(); ++i) {
                naoTraduzido(onde + QStringLiteral(" (item)"), c->itemText(i));
                numeros(onde + QStringLiteral(" (item)"), c->itemText(i));
            }
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                naoTraduzido(onde + QStringLiteral(" (tab)"), t->tabText(i));
                numeros(onde + QStringLiteral(" (tab)"), t->tabText(i));
            }
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* m = v->model();
            if (!m)
                continue;
            if (auto* lista = qobject_cast<QListWidget*>(v))
                for (int i = 0; i < lista->count(); ++i)
                    naoTraduzido(onde + QStringLiteral(" (item)"), lista->item(i)->text());
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString titulo = m->headerData(c, Qt::Horizontal).toString();
                naoTraduzido(onde + QStringLiteral(" (column title)"), titulo);
                numeros(onde + QStringLiteral(" (column title)"), titulo);
            }
            for (int l = 0; l < std::min(m->rowCount(), 60); ++l)
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QString celula = m->data(m->index(l, c)).toString();
                    naoTraduzido(onde + QStringLiteral(" (cell %1,%2)").arg(l).arg(c), celula);
                    numeros(onde + QStringLiteral(" (cell %1,%2)").arg(l).arg(c), celula);
                }
        }
    }
    // A numeric field's refusal names it in the interface's language: every word of it has a
    // dictionary row.
    for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
        if (!ui::ehCampoNumero(e) || !e->isVisibleTo(janela))
            continue;
        const QString antes = e->text();
        const bool bloqueado = e->blockSignals(true);
        e->setText(QStringLiteral("x"));
        ConsultasDicionario consultas;
        const QString recusa = ui::traduzida(ui::recusaNumero(e));
        e->setText(antes);
        e->blockSignals(bloqueado);
        for (const ConsultasDicionario::Consulta& c : consultas.consultas())
            if (c.idioma == idioma && c.resultado != ConsultasDicionario::Resultado::Traduzido)
                r << QStringLiteral("%1/%2: refused as \"%3\", \"%4\" untranslated").arg(nomeJanela, e->objectName(), recusa, c.texto);
    }
    r.removeDuplicates();
    return r;
}

// The captions and values of `janela`, as it is laid out now, shown narrower than their text: cut,
// or overlapping a neighbour. Each "where: text cut".
inline QStringList rotulosCortados(QWidget* janela)
{
    QStringList r;
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->isVisibleTo(janela) && !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull() &&
            l->width() < l->minimumSizeHint().width())
            r << QStringLiteral("%1/%2: \"%3\" cut (%4 of %5 pixels)")
                     .arg(janela->objectName(), l->objectName(), l->text())
                     .arg(l->width())
                     .arg(l->minimumSizeHint().width());
    return r;
}

// The same on every tab of the window, each shown as the user shows it, the tab shown first shown
// again at the end.
inline QStringList foraDoIdioma(QWidget* janela, const Dicionario& dic, int idioma)
{
    QStringList r = foraDoIdiomaNaAba(janela, dic, idioma);
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisibleTo(janela))
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i))
                continue;
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            r << foraDoIdiomaNaAba(janela, dic, idioma);
        }
        abas->setCurrentIndex(atual);
        QCoreApplication::processEvents();
    }
    r.removeDuplicates();
    return r;
}

} // namespace vortiga::teste
