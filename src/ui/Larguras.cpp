#include "ui/Larguras.h"

#include "ui/ListaPropostas.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace vortiga::ui {

namespace {

const char* const kBase = "vortiga_largura_base";       // the least width the control was built with
const char* const kSegue = "vortiga_largura_segue";     // the control follows its texts
const char* const kAgendada = "vortiga_largura_agendada"; // a new width is on its way

// The control's least width: what its text needs, never below what it was built with; a control
// built narrower than its text (a column of fields of one width) widens past its width as needed.
void minimo(QWidget* w, int largura)
{
    largura = std::max(larguraConstruida(w), largura);
    if (w->maximumWidth() < largura)
        w->setMaximumWidth(largura);
    if (w->minimumWidth() != largura)
        w->setMinimumWidth(largura);
}

void ajusta(QComboBox* c)
{
    int texto = 0;
    for (int i = 0; i < c->count(); ++i)
        texto = std::max(texto, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    if (c->isEditable())
        texto = std::max(texto, c->fontMetrics().horizontalAdvance(c->currentText()));
    // The short form of the reason it shows, as an entry.
    texto = std::max(texto, c->fontMetrics().horizontalAdvance(resumoDoMotivo(c)));
    minimo(c, texto > 0 ? larguraDaLista(c, texto) : 0);
}

void ajusta(QLineEdit* e)
{
    const QMargins m = e->textMargins();
    const int quadro = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    auto largura = [&](const QString& t) {
        return t.isEmpty() ? 0 : e->fontMetrics().horizontalAdvance(t) + 2 * quadro + m.left() + m.right() + 10;
    };
    // The short form of the reason it shows, whole.
    const int motivo = largura(resumoDoMotivo(e));
    if ((e->isEnabled() && !e->isReadOnly()) || e->text().isEmpty()) {
        minimo(e, motivo);
        return;
    }
    minimo(e, std::max(motivo, largura(e->text())));
    e->setCursorPosition(0);
}

// Each column at least as wide as its title; a column that stretches gets its room from the grid,
// which is then at least as wide as every column's least width. A header that highlights the
// sections of the selection draws their titles in bold (a row selected highlights every column):
// the titles are measured so, and read whole with or without a selection.
void ajusta(QTableView* grade)
{
    QHeaderView* h = grade->horizontalHeader();
    QAbstractItemModel* m = grade->model();
    if (!h || !m)
        return;
    int total = 0;
    bool estica = false;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        QStyleOptionHeader opcao;
        opcao.initFrom(h);
        opcao.section = c;
        opcao.text = m->headerData(c, Qt::Horizontal).toString();
        const QVariant fonte = m->headerData(c, Qt::Horizontal, Qt::FontRole);
        QFont f = fonte.canConvert<QFont>() ? fonte.value<QFont>() : h->font();
        f.setBold(f.bold() || h->highlightSections());
        opcao.fontMetrics = QFontMetrics(f);
        const int titulo = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcao, QSize(), h).width();
        const QHeaderView::ResizeMode modo = h->sectionResizeMode(c);
        if (modo == QHeaderView::Stretch) {
            estica = true;
            total += titulo;
            continue;
        }
        if (modo == QHeaderView::Interactive && h->sectionSize(c) < titulo)
            h->resizeSection(c, titulo);
        total += std::max(h->sectionSize(c), titulo);
    }
    if (estica) {
        const int vertical = grade->verticalHeader() && grade->verticalHeader()->isVisible() ? grade->verticalHeader()->width() : 0;
        minimo(grade, total + vertical + 2 * grade->frameWidth() + 2);
    }
}

void ajustaAgora(QWidget* w)
{
    w->setProperty(kAgendada, false);
    const int antes = w->minimumWidth();
    if (auto* c = qobject_cast<QComboBox*>(w))
        ajusta(c);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        ajusta(e);
    else if (auto* g = qobject_cast<QTableView*>(w))
        ajusta(g);
    // The window takes the new width at once, as the change that asked for it is seen: not at the
    // next thing that lays it out (a notice shown under its buttons).
    if (w->minimumWidth() != antes && w->window()->isVisible())
        if (QLayout* l = w->window()->layout()) {
            if (w->minimumWidth() > antes)
                devolveFolgaDosMotivos(w->window());
            l->activate();
        }
}

// Once the changes of the moment are made (a list filled item by item), the control's width.
void agenda(QWidget* w)
{
    if (w->property(kAgendada).toBool())
        return;
    w->setProperty(kAgendada, true);
    QMetaObject::invokeMethod(
        w, [p = QPointer<QWidget>(w)] {
            if (p)
                ajustaAgora(p);
        },
        Qt::QueuedConnection);
}

// A field enabled, disabled or made read-only, or a font changed, is sized again.
class Vigia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ReadOnlyChange || e->type() == QEvent::FontChange)
            if (auto* w = qobject_cast<QWidget*>(o))
                agenda(w);
        return false;
    }
};

Vigia* vigia()
{
    static QPointer<Vigia> v;
    if (!v)
        v = new Vigia(QCoreApplication::instance());
    return v;
}

} // namespace

int larguraConstruida(QWidget* controle)
{
    const QVariant v = controle->property(kBase);
    if (v.isValid())
        return v.toInt();
    controle->setProperty(kBase, controle->minimumWidth());
    return controle->minimumWidth();
}

void ajustaLargura(QWidget* controle)
{
    if (controle && qobject_cast<QComboBox*>(controle->parentWidget()))
        controle = controle->parentWidget();
    if (controle && controle->property(kSegue).toBool())
        agenda(controle);
}

int larguraDaLista(const QComboBox* lista, int larguraDoTexto)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(lista);
    opcao.editable = lista->isEditable();
    opcao.rect = QRect(0, 0, 1000, std::max(lista->height(), 20));
    const int campo = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, lista).width();
    // The field's own margins inside the list (an editable list's edit).
    return larguraDoTexto + (1000 - campo) + 8;
}

void acompanhaLargura(QWidget* controle)
{
    if (!controle || controle->property(kSegue).toBool())
        return;
    if (qobject_cast<QLineEdit*>(controle) && qobject_cast<QComboBox*>(controle->parentWidget()))
        return; // a list's own edit: the list follows its text
    if (qobject_cast<QComboBox*>(controle) || qobject_cast<QLineEdit*>(controle) || qobject_cast<QTableView*>(controle))
        controle->setProperty(kSegue, true);
    if (auto* c = qobject_cast<QComboBox*>(controle)) {
        larguraConstruida(c);
        QAbstractItemModel* m = c->model();
        const auto reage = [c] { agenda(c); };
        QObject::connect(m, &QAbstractItemModel::rowsInserted, c, reage);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, c, reage);
        QObject::connect(m, &QAbstractItemModel::modelReset, c, reage);
        QObject::connect(m, &QAbstractItemModel::dataChanged, c, reage);
        QObject::connect(c, &QComboBox::currentTextChanged, c, reage);
        c->installEventFilter(vigia());
        ajusta(c);
    } else if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        larguraConstruida(e);
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { agenda(e); });
        e->installEventFilter(vigia());
        ajusta(e);
    } else if (auto* g = qobject_cast<QTableView*>(controle)) {
        larguraConstruida(g);
        if (QHeaderView* h = g->horizontalHeader()) {
            QObject::connect(h, &QHeaderView::sectionCountChanged, g, [g] { agenda(g); });
            QObject::connect(h, &QHeaderView::geometriesChanged, g, [g] { agenda(g); });
        }
        ajusta(g);
    }
}

} // namespace vortiga::ui
