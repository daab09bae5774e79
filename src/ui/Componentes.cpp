#include "ui/Componentes.h"

#include "ui/RadioGroup.h"

#include <QComboBox>

namespace vortiga::ui {

QComboBox* novoCombo(QWidget* pai, const char* nome, bool editavel)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(editavel);
    if (editavel)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

RadioGroup* novoGrupo(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int colunas,
                      int indice)
{
    auto* g = new RadioGroup(titulo, itens, colunas, pai);
    g->setObjectName(QLatin1String(nome));
    g->setItens(g->itens()); // the items are named after the group only once it has its name
    g->setItemIndex(indice);
    return g;
}

} // namespace vortiga::ui
