#pragma once
// The proposal preparation follow-up per division: division, currency and the consultation dates
// typed as dd/mm/yyyy; prints one A4 page.
#include "reports/FormRelatorio.h"

#include <QDate>

#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;

namespace vortiga::relatorios {

// A date box of the follow-up forms: "dd/mm/yyyy" typed over a mask.
QLineEdit* criaDataAep(QWidget* pai, const QString& nome);
// True when no digit of the box has been typed.
bool dataVaziaAep(const QLineEdit* campo);
// The typed date; nothing when it is not a real date.
std::optional<QDate> dataAep(const QLineEdit* campo);
// The typed date of `campo`, or the message of an invalid date and the focus on it.
std::optional<QDate> leDataAep(QWidget* form, QLineEdit* campo);
// The period typed in `inicio` and `fim`: two real dates in order; otherwise the message (an invalid
// date, or a period that runs backwards) with the focus on the faulty box, and nothing. Every follow-up
// form reads its period here, before any question or printer dialog.
std::optional<std::pair<QDate, QDate>> lePeriodoAep(QWidget* form, QLineEdit* inicio, QLineEdit* fim);

class TfAEPD : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfAEPD(QWidget* pai);

    QComboBox* DBLookupComboBox1 = nullptr; // division
    QComboBox* ComboBox1 = nullptr;         // currency
    QLineEdit* meData_Inic = nullptr;
    QLineEdit* meData_Fim = nullptr;

protected:
    void geraRelatorio() override;
    void carregaListas() override;
};

} // namespace vortiga::relatorios
