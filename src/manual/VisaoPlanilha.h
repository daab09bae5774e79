#pragma once
// The price sheet of a manual line on screen: eight columns ("Qtde.", "Descrição", "UPK",
// "Vl. Unitário", "Fator", "% Desc.", "Vl. c/ Desc.", "Vl. Total") over the item rows, the
// sub-total, the charges, the rounding value and the total. Formula cells are computed and
// cannot be edited; a typed value that is not a number is refused with a message.
#include "manual/Planilha.h"

#include <QTableView>

namespace vortiga::manual {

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

signals:
    // A cell was edited by the user.
    void alterada();

private:
    PlanilhaManual* p_ = nullptr;
    QString nome_;
};

} // namespace vortiga::manual
