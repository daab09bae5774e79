/*
 * Keeps radio buttons in a grid, each one's position in botoes_ being also its id in grupo_. The
 * constructor and setItens both build them through monta, which discards the earlier buttons.
 */
#include "ui/RadioGroup.h"

#include <QGridLayout>

namespace vortiga::ui {

RadioGroup::RadioGroup(const QString& titulo, const QStringList& itens, int colunas, QWidget* pai)
    : QGroupBox(titulo, pai), grupo_(new QButtonGroup(this)), colunas_(qMax(1, colunas))
{
    new QGridLayout(this);
    monta(itens);
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        // Moving the choice toggles the old button off and the new one on; only the latter is
        // reported.
        if (marcado)
            emit itemIndexChanged(id);
    });
}

void RadioGroup::monta(const QStringList& itens)
{
    for (QRadioButton* b : std::as_const(botoes_)) {
        grupo_->removeButton(b);
        delete b;
    }
    botoes_.clear();
    auto* grade = static_cast<QGridLayout*>(layout());
    // Rounds up: 5 items in 2 columns give 3 rows, filled downwards, so item 3 lands in row 0,
    // column 1.
    const int linhas = (static_cast<int>(itens.size()) + colunas_ - 1) / colunas_;
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
        grupo_->addButton(b, i);
        grade->addWidget(b, linhas == 0 ? 0 : i % linhas, linhas == 0 ? 0 : i / linhas);
        botoes_.append(b);
    }
}

int RadioGroup::itemIndex() const
{
    return grupo_->checkedId();
}

void RadioGroup::setItemIndex(int indice)
{
    if (indice < 0 || indice >= botoes_.size()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // clearing.
        grupo_->setExclusive(false);
        for (QRadioButton* b : std::as_const(botoes_))
            b->setChecked(false);
        grupo_->setExclusive(true);
        return;
    }
    botoes_[indice]->setChecked(true);
}

QStringList RadioGroup::itens() const
{
    QStringList l;
    for (QRadioButton* b : botoes_)
        l << b->text();
    return l;
}

void RadioGroup::setItens(const QStringList& itens)
{
    monta(itens);
}

} // namespace vortiga::ui
