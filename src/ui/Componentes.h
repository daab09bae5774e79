#pragma once
// Small factories for the widgets of the forms: each gets its object name (the component name the
// rest of the program and the tests look it up by).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QComboBox;

namespace vortiga::ui {

class RadioGroup;

// A caption; with a field, the caption is its buddy ("&" shortcut, and its name for screen readers).
inline QLabel* novoRotulo(QWidget* pai, const QString& texto, const QString& nome, QWidget* parceiro = nullptr)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    if (parceiro)
        l->setBuddy(parceiro);
    return l;
}

// A push button that Enter does not press unless it is the form's default button.
inline QPushButton* novoBotao(QWidget* pai, const QString& texto, const QString& nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// A check box.
inline QCheckBox* novaCaixa(QWidget* pai, const QString& texto, const QString& nome)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

// An edit no wider than `larguraMaxima` pixels (0: no limit).
inline QLineEdit* novoEdit(QWidget* pai, const QString& nome, int larguraMaxima = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (larguraMaxima > 0)
        e->setMaximumWidth(larguraMaxima);
    return e;
}

// A combo box; an editable one never adds what is typed to its list.
QComboBox* novoCombo(QWidget* pai, const char* nome, bool editavel);

// A radio group whose items are named after it (`nome`_item0, _item1 ...), with item `indice`
// chosen (-1: none).
RadioGroup* novoGrupo(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens, int colunas = 1,
                      int indice = -1);

} // namespace vortiga::ui
