/*
 * Sets a label's minimum height from its wrapped text, at once and again on each resize through an
 * event filter the label owns.
 */
#include "ui/RotuloInteiro.h"

#include <QEvent>
#include <QLabel>

namespace vortiga::ui {

namespace {

void ajusta(QLabel* l)
{
    // Zero lifts the minimum when there is nothing to wrap.
    const int altura = l->text().isEmpty() || !l->wordWrap() ? 0 : l->heightForWidth(l->width());
    if (l->minimumHeight() != altura)
        l->setMinimumHeight(altura);
}

// Follows the label's width.
class Acompanha : public QObject {
public:
    explicit Acompanha(QLabel* l) : QObject(l) { setObjectName(QStringLiteral("rotuloInteiro")); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            ajusta(static_cast<QLabel*>(o));
        return false;
    }
};

} // namespace

void rotuloInteiro(QLabel* rotulo)
{
    // The object name marks a label already followed, so repeated calls add no second filter.
    if (!rotulo->findChild<Acompanha*>(QStringLiteral("rotuloInteiro"), Qt::FindDirectChildrenOnly))
        rotulo->installEventFilter(new Acompanha(rotulo));
    ajusta(rotulo);
}

} // namespace vortiga::ui
