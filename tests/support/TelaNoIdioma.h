#pragma once
// What of a form, as it shows itself, is not in the interface's language and number format: a
// number written in another language's format; a caption, placeholder, column title, tab, tip,
// accessible name, list item or value shown (a stored key word in a field, a cell) that the
// dictionary translates and that is shown untranslated (a value also by its capitals' row); a text
// shown as the dictionary gave it back for want of a row; a word shown that neither a translation
// looked up in the language nor what reads as typed gave (the words of the registers the user types,
// names, codes, numbers, units); a caption that went through the translation without a dictionary
// row; a control a screen reader names with a shortcut mark; a widget that does not speak the
// interface's locale (the month and day names of a calendar), and a numeric field whose refusal
// names it by a word without a translation or by another name than its caption.
#include "support/FormasEscopo.h"
#include "documents/Valor.h"
#include "support/Motivo.h"
#include "support/Palavras.h"
#include "ui/CampoNumero.h"
#include "translation/Dicionario.h"
#include "ui/Mensagens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QCoreApplication>
#include <QDir>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTextEdit>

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

// What a form may show untranslated: what reads as the user typed it. Read from the database once.
struct ComoDigitado {
    // Whole texts: the registers' values the user types (a project, a service, a client, a contact,
    // a tag, an observation, an "other item" described in his words), the series and sizes of the
    // catalogue and the lines, the makers and trade names of kNeutros.
    QSet<QString> textos;
    // Their words, and the month and day names of the language's locale (a calendar's).
    QSet<QString> palavras;
};

inline ComoDigitado comoDigitado(const QSqlDatabase& d, int idioma)
{
    ComoDigitado r;
    const char* const tabelas[] = {"PROPOSTA", "LINHA_PROPOSTA", "CLIENTES", "CONTATO", "COORDENADOR", "DIV_VENDAS",
                                   "INSTALACAO", "USUARIO", "ESTADO", "PADROES_UNITARIOS", "PROGRAMAS"};
    for (const char* tabela : tabelas) {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                if (q.value(i).typeId() == QMetaType::QString && temLetra(q.value(i).toString()))
                    r.textos.insert(q.value(i).toString().trimmed());
    }
    for (const char* sql : {"SELECT MODELO FROM CURVA_BOMBA", "SELECT TAMANHO FROM CURVA_BOMBA", "SELECT MODELO FROM MODELO_BOMBAS",
                            "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA LIKE 'OUTROS%'"}) {
        QSqlQuery q = db::exec(d, QLatin1String(sql));
        while (q.next())
            r.textos.insert(q.value(0).toString().trimmed());
    }
    for (const char* n : kNeutros)
        r.textos.insert(QString::fromUtf8(n));
    for (const QString& t : std::as_const(r.textos))
        for (const QString& w : palavras(t))
            r.palavras.insert(w);
    const QLocale l = ui::localeDoIdioma(quint8(idioma));
    for (int m = 1; m <= 12; ++m)
        for (const QString& t : {l.monthName(m), l.standaloneMonthName(m), l.monthName(m, QLocale::ShortFormat)})
            for (const QString& w : palavras(t))
                r.palavras.insert(w);
    for (int dia = 1; dia <= 7; ++dia)
        for (const QString& t : {l.dayName(dia), l.dayName(dia, QLocale::ShortFormat), l.dayName(dia, QLocale::NarrowFormat)})
            for (const QString& w : palavras(t))
                r.palavras.insert(w);
    return r;
}

// What the program looked up in the dictionary in the language while the forms were open: the
// translations it found and their words, and the texts it found no row for (or an empty column).
struct Consultado {
    QSet<QString> traducoes;
    QSet<QString> traduzidas;
    QSet<QString> semLinha;
    std::size_t lidas = 0; // the notes read so far

    // Takes the notes taken since the last call.
    void le(const ConsultasDicionario& notas, int idioma)
    {
        for (; lidas < notas.consultas().size(); ++lidas) {
            const ConsultasDicionario::Consulta& c = notas.consultas()[lidas];
            if (c.idioma != idioma)
                continue;
            if (c.resultado == ConsultasDicionario::Resultado::SemLinha ||
                c.resultado == ConsultasDicionario::Resultado::ColunaVazia)
                semLinha.insert(c.texto);
            else if (!traducoes.contains(c.traducao)) {
                traducoes.insert(c.traducao);
                for (const QString& w : palavras(c.traducao))
                    traduzidas.insert(w);
            }
        }
    }
};

// The shortcut marks of a name as a screen reader says it: each "&" not doubled.
inline int marcasDeAtalho(const QString& t)
{
    int n = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i) == QLatin1Char('&')) {
            if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('&'))
                ++i;
            else
                ++n;
        }
    return n;
}

// The controls of `janela` a screen reader names with a shortcut mark ("Gravar e &Definir Preços") or
// starting with the blanks a caption is spaced with ("     Calcula").
inline QStringList nomesComAtalho(QWidget* janela)
{
    QStringList r;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela))
            continue;
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) {
            const QString nome = i->text(QAccessible::Name);
            if (marcasDeAtalho(nome) > 0 || (!nome.isEmpty() && nome.front().isSpace()))
                r << QStringLiteral("%1/%2: a screen reader hears \"%3\"").arg(janela->objectName(), w->objectName(), nome);
        }
    }
    return r;
}

// The faults of a text shown at `onde` in `idioma` (1 Spanish, 2 English): a text the dictionary
// translates shown untranslated (`valor`: a stored value, also by its capitals' row); a text shown as
// the dictionary gave it back for want of a row; a word that neither a translation the program looked
// up (`consultado`) nor what reads as typed (`digitado`) gave; a number in another language's format.
// `dic` is the dictionary the program ships.
inline QStringList textoForaDoIdioma(const QString& onde, const QString& t, bool valor, const Dicionario& dic, int idioma,
                                     const ComoDigitado& digitado, const Consultado& consultado)
{
    QStringList r;
    if (!temLetra(t))
        return r;
    // Shown where the dictionary has a translation for it that is another text (a value: or for its
    // capitals, as the forms show a stored value).
    for (const QString& chave : {t, valor ? t.toUpper() : t}) {
        if (!dic.contains(chave))
            continue;
        const QString traducao = dic.value(chave).value(idioma - 1);
        if (!traducao.isEmpty() && traducao != t && traducao != chave)
            r << QStringLiteral("%1: \"%2\" untranslated (\"%3\")").arg(onde, t, traducao);
        break;
    }
    for (const QString& n : numerosEstrangeiros(t, idioma))
        r << QStringLiteral("%1: %2 in another language's format (\"%3\")").arg(onde, n, t);
    // What reads alike in every language or as the user typed it: a code, a number, a unit, a name,
    // a folder.
    if (neutro(t) || digitado.textos.contains(t.trimmed()) || documentos::ehUnidade(t) || QDir::isAbsolutePath(t))
        return r;
    // Shown as the dictionary gave it back for want of a row.
    if (consultado.semLinha.contains(t) && !consultado.traducoes.contains(t))
        r << QStringLiteral("%1: \"%2\" has no dictionary row").arg(onde, t);
    // Each word shown that came neither from a translation nor from what reads as typed. The names that
    // read alike in every language are left out wherever the text shows them.
    static const QList<QPair<QString, QRegularExpression>> nomes = [] {
        QList<QPair<QString, QRegularExpression>> l;
        for (const char* n : kNeutros) {
            const QString nome = QString::fromUtf8(n);
            l.append({nome, QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(nome)))});
        }
        return l;
    }();
    QString resto = t;
    for (const auto& [nome, palavra] : nomes)
        if (resto.contains(nome))
            resto.replace(palavra, QStringLiteral(" "));
    // A code of capitals in runs of one or two ("AC", "E-MA", "W-OM").
    auto ehCodigo = [](const QString& pedaco) {
        for (const QString& w : pedaco.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            if (w.size() > 2 || w != w.toUpper())
                return false;
        return temLetra(pedaco);
    };
    const QString lingua = idioma == 2 ? QStringLiteral("English") : QStringLiteral("Spanish");
    for (const QString& pedaco : resto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (temDigito(pedaco) || digitado.textos.contains(pedaco) || ehCodigo(pedaco) || documentos::ehUnidade(pedaco))
            continue; // a code, a number, a unit
        for (const QString& w : palavras(pedaco))
            if (!consultado.traduzidas.contains(w) && !digitado.palavras.contains(w) && !semVogal(w)) {
                r << QStringLiteral("%1: \"%2\" in \"%3\" is no %4 word").arg(onde, w, t, lingua);
                break;
            }
    }
    return r;
}

// The faults of `janela` as it shows itself in `idioma` (1 Spanish, 2 English), each "where: what".
// `dic` is the dictionary the program ships; `digitado`, what reads as typed; `consultado`, what the
// program looked up while the form was open.
inline QStringList foraDoIdiomaNaAba(QWidget* janela, const Dicionario& dic, int idioma, const ComoDigitado& digitado,
                                     const ConsultasDicionario& notas, Consultado& consultado)
{
    QStringList r;
    const QString nomeJanela = janela->objectName();
    // Every text shown, checked once all are read: what the program looks up while it shows them (a
    // grid's cells as it paints them) counts among its translations.
    struct Mostrado {
        QString onde, texto;
        bool valor;
    };
    QList<Mostrado> mostrados;
    auto confere = [&](const QString& onde, const QString& t, bool valor = false) {
        if (!t.isEmpty())
            mostrados.append({onde, t, valor});
    };
    // A caption that went through the translation: its original has a row.
    auto temLinha = [&](const QString& onde, const QObject* o) {
        const QString original = o->property("vortiga_pt").toString();
        if (temLetra(original) && !dic.contains(original))
            r << QStringLiteral("%1: \"%2\" has no dictionary row").arg(onde, original);
    };
    const QLocale::Language linguaLocal = idioma == 2 ? QLocale::English : idioma == 1 ? QLocale::Spanish : QLocale::Portuguese;

    confere(nomeJanela + QStringLiteral(" (title)"), janela->windowTitle());
    if (janela->locale().language() != linguaLocal)
        r << QStringLiteral("%1: speaks the locale %2").arg(nomeJanela, QLocale::languageToString(janela->locale().language()));
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela))
            continue;
        const QString onde = nomeJanela + QLatin1Char('/') + w->objectName();
        if (w->locale().language() != linguaLocal && w->locale() != janela->locale())
            r << QStringLiteral("%1: speaks the locale %2").arg(onde, QLocale::languageToString(w->locale().language()));
        // A tip that changes as the form is used (a description the column cuts) shows a value.
        if (temLetra(w->toolTip()))
            confere(onde + QStringLiteral(" (tip)"), w->toolTip(), true);
        if (temLetra(w->accessibleName()))
            confere(onde + QStringLiteral(" (name)"), w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const bool valor = l->property("vortiga_valor").toBool();
            if (!valor)
                temLinha(onde, l);
            confere(onde, l->text(), valor);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            temLinha(onde, g);
            confere(onde, g->title());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            temLinha(onde, b);
            confere(onde, b->text());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            confere(onde + QStringLiteral(" (placeholder)"), e->placeholderText());
            if (!qobject_cast<QComboBox*>(e->parentWidget()))
                confere(onde, e->text(), true);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            confere(onde + QStringLiteral(" (placeholder)"), c->placeholderText());
            confere(onde, c->currentText(), true);
            for (int i = 0; i < c->count(); ++i)
                confere(onde + QStringLiteral(" (item)"), c->itemText(i), true);
        } else if (auto* caixa = qobject_cast<QPlainTextEdit*>(w)) {
            // A box that only shows a text (a series' description, a packing's execution): each line a
            // value. What the user types in a box he may edit reads as he typed it.
            if (caixa->isReadOnly())
                for (const QString& linha : caixa->toPlainText().split(QLatin1Char('\n')))
                    confere(onde + QStringLiteral(" (text)"), linha, true);
        } else if (auto* rico = qobject_cast<QTextEdit*>(w)) {
            if (rico->isReadOnly())
                for (const QString& linha : rico->toPlainText().split(QLatin1Char('\n')))
                    confere(onde + QStringLiteral(" (text)"), linha, true);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                confere(onde + QStringLiteral(" (tab)"), t->tabText(i));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* m = v->model();
            if (!m)
                continue;
            for (int c = 0; c < m->columnCount(); ++c)
                confere(onde + QStringLiteral(" (column title)"), m->headerData(c, Qt::Horizontal).toString());
            for (int l = 0; l < std::min(m->rowCount(), 60); ++l)
                for (int c = 0; c < m->columnCount(); ++c)
                    confere(onde + QStringLiteral(" (cell %1,%2)").arg(l).arg(c), m->data(m->index(l, c)).toString(), true);
        }
    }
    consultado.le(notas, idioma);
    for (const Mostrado& m : std::as_const(mostrados))
        r << textoForaDoIdioma(m.onde, m.texto, m.valor, dic, idioma, digitado, consultado);
    r << nomesComAtalho(janela);
    // A numeric field's refusal names it in the interface's language, by the caption it shows: every
    // word of it has a dictionary row.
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
        // The refusal names it by the caption that labels it: every word the caption shows (without
        // its unit) is a word of the name the refusal quotes. A caption of one letter (a symbol, "Q")
        // is named in full.
        const QString nome = recusa.section(QLatin1Char('"'), 1, 1);
        for (const QLabel* l : janela->findChildren<QLabel*>()) {
            if (l->buddy() != e && (!l->buddy() || l->buddy() != e->parentWidget()))
                continue;
            static const QRegularExpression unidade(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
            const QString legenda = ui::semAtalhos(l->text()).remove(unidade);
            const QStringList doNome = palavras(nome);
            for (const QString& w : palavras(legenda))
                if (w.size() > 1 && !doNome.contains(w)) {
                    r << QStringLiteral("%1/%2: refused as \"%3\", not by its caption \"%4\"")
                             .arg(nomeJanela, e->objectName(), nome, ui::semAtalhos(l->text()));
                    break;
                }
        }
    }
    r.removeDuplicates();
    return r;
}

// The captions and values of `janela`, as it is laid out now, shown narrower than their text: a
// label cut or overlapping a neighbour, a list's entry wider than the list, a column title wider than
// its column, a value wider than the field that only shows it (which cannot be scrolled to read it).
// Each "where: text cut".
inline QStringList rotulosCortados(QWidget* janela)
{
    QStringList r;
    auto cortado = [&](const QWidget* w, const QString& texto, int largura, int precisa) {
        r << QStringLiteral("%1/%2: \"%3\" cut (%4 of %5 pixels)")
                 .arg(janela->objectName(), w->objectName(), texto)
                 .arg(largura)
                 .arg(precisa);
    };
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->isVisibleTo(janela) && !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull() &&
            l->width() < l->minimumSizeHint().width())
            cortado(l, l->text(), l->width(), l->minimumSizeHint().width());
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(janela) || c->window() != janela)
            continue;
        QStyleOptionComboBox opcao;
        opcao.initFrom(c);
        opcao.editable = c->isEditable();
        const int largura = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width();
        QStringList textos{c->currentText()};
        for (int i = 0; i < c->count(); ++i)
            textos << c->itemText(i);
        for (const QString& t : std::as_const(textos))
            if (const int precisa = c->fontMetrics().horizontalAdvance(t); precisa > largura) {
                cortado(c, t, largura, precisa);
                break;
            }
    }
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        auto* tabela = qobject_cast<QTableView*>(v);
        if (!tabela || !v->isVisibleTo(janela) || !v->model() || !tabela->horizontalHeader()->isVisibleTo(janela))
            continue;
        QHeaderView* h = tabela->horizontalHeader();
        const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        // A header that highlights the sections of the selection paints their titles in bold.
        QFont fonte = h->font();
        fonte.setBold(fonte.bold() || h->highlightSections());
        const QFontMetrics medida(fonte);
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
            const int precisa = medida.horizontalAdvance(titulo) + margem;
            if (h->sectionSize(c) < precisa)
                cortado(v, titulo, h->sectionSize(c), precisa);
        }
    }
    // A caption of a check box, a radio button or a button in less room than its text needs: beside a
    // box's indicator, or within a button's margins and picture.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(janela) || b->text().isEmpty() || qobject_cast<QToolButton*>(b) || b->window() != janela)
            continue;
        const int texto = b->fontMetrics().horizontalAdvance(ui::semAtalhos(b->text()));
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        int sala = 0;
        if (qobject_cast<QCheckBox*>(b))
            sala = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, b).width();
        else if (qobject_cast<QRadioButton*>(b))
            sala = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcao, b).width();
        else
            sala = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, b).width() -
                   (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        if (sala < texto)
            cortado(b, b->text(), sala, texto);
    }
    // A placeholder cut: a fixed one wider than its field; a reason a list or field shows (its whole
    // text in its tip) shown neither whole nor as its short form, but cut with an ellipsis.
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela) || w->window() != janela ||
            (!qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w)) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const QString motivo = w->property("vortiga_motivoInteiro").toString();
        const auto* lista = qobject_cast<const QComboBox*>(w);
        if (!motivo.isEmpty()) {
            if (const QString mostrado = motivoMostrado(w); mostrado != motivo)
                r << QStringLiteral("%1/%2: reason \"%3\" shown cut as \"%4\"").arg(janela->objectName(), w->objectName(),
                                                                                      motivo, mostrado);
            // Whole or short, what the field paints fits the room it paints it in (a list shows it
            // while nothing is chosen).
            else if (const QString f = lista && lista->currentIndex() >= 0 ? QString() : placeholderCortado(w); !f.isEmpty())
                r << janela->objectName() + QLatin1Char('/') + f;
        } else if (const QString f = placeholderCortado(w); !f.isEmpty()) {
            r << janela->objectName() + QLatin1Char('/') + f;
        }
    }
    for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(janela) || qobject_cast<QComboBox*>(e->parentWidget()) || e->text().isEmpty() ||
            (e->isEnabled() && !e->isReadOnly()))
            continue;
        const QMargins m = e->textMargins();
        const int quadro = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const int largura = e->width() - 2 * quadro - 4 - m.left() - m.right();
        if (const int precisa = e->fontMetrics().horizontalAdvance(e->text()); precisa > largura)
            cortado(e, e->text(), largura, precisa);
    }
    return r;
}

// The same on every tab of the window, each shown as the user shows it, the tab shown first shown
// again at the end.
inline QStringList foraDoIdioma(QWidget* janela, const Dicionario& dic, int idioma, const ComoDigitado& digitado,
                                const ConsultasDicionario& notas, Consultado& consultado)
{
    QStringList r = foraDoIdiomaNaAba(janela, dic, idioma, digitado, notas, consultado);
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisibleTo(janela))
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i))
                continue;
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            r << foraDoIdiomaNaAba(janela, dic, idioma, digitado, notas, consultado);
        }
        abas->setCurrentIndex(atual);
        QCoreApplication::processEvents();
    }
    r.removeDuplicates();
    return r;
}

} // namespace vortiga::teste
