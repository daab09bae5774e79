#pragma once
// The price sheet of a manual line on screen: eight columns ("Qtde.", "Descrição", "UPK",
// "Vl. Unitário", "Fator", "% Desc.", "Vl. c/ Desc.", "Vl. Total") over the item rows, the
// sub-total, the charges, the rounding value and the total. Formula cells are computed and
// cannot be edited; a typed value that is not a number is refused with a message.
#include "manual/Planilha.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

namespace vortiga::manual {

// The grid of a manual line's sheet over the sheet itself: edits go through editaCelula.
class ModeloPlanilhaManual : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloPlanilhaManual(QObject* pai = nullptr);
    // The sheet shown (nullptr: no rows).
    void definePlanilha(PlanilhaManual* p);
    PlanilhaManual* planilha() const { return p_; }
    // Reads the sheet again (after a change from outside or an edit).
    void atualiza();

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int papel) override;

signals:
    void editada();
    void recusada(const vortiga::Mensagem& motivo);

private:
    PlanilhaManual* p_ = nullptr;
    std::vector<precos::LinhaGrade> grade_;
};

class VisaoPlanilha : public QTableView {
    Q_OBJECT
public:
    explicit VisaoPlanilha(QWidget* pai = nullptr);
    // Shows (and edits in place) the sheet; nullptr shows nothing. Call again after the sheet
    // was changed from outside.
    void mostra(PlanilhaManual* p);
    // The sheet's name ("Item 3").
    void defineNome(const QString& nome);
    QString nome() const;

    ModeloPlanilhaManual* modelo() const { return modelo_; }
    // Width the eight columns take (without frame).
    int larguraColunas() const;

signals:
    // A cell was edited by the user.
    void alterada();

private:
    void aplicaLarguras();

    PlanilhaManual* p_ = nullptr;
    QString nome_;
    ModeloPlanilhaManual* modelo_ = nullptr;
};

} // namespace vortiga::manual
