#pragma once
// A titled group of mutually exclusive choices, addressed by index.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace vortiga::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& titulo, const QStringList& itens, int colunas = 1, QWidget* pai = nullptr);

    int itemIndex() const;           // -1 when nothing is chosen
    void setItemIndex(int indice);   // -1 clears the choice
    QStringList itens() const;
    void setItens(const QStringList& itens);
    int count() const { return static_cast<int>(botoes_.size()); }
    QRadioButton* botao(int i) const { return botoes_.value(i); }

signals:
    void itemIndexChanged(int indice);

private:
    void monta(const QStringList& itens);
    QButtonGroup* grupo_;
    QList<QRadioButton*> botoes_;
    int colunas_;
};

} // namespace vortiga::ui
