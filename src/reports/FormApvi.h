#pragma once
// The form of APV-I (TfAPVI): division, currency, year, coordinators and print language; one
// report per chosen coordinator, each with its own factor questions and printer set-up.
#include "reports/FormRelatorio.h"

class QComboBox;
class QLabel;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfApvi : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfApvi(QWidget* pai = nullptr);

    QComboBox* DBLookupComboBox1 = nullptr; // division
    QComboBox* ComboBox1 = nullptr;         // currency
    QComboBox* ComboBox2 = nullptr;         // year
    SeletorCoordenadores* coordenadores = nullptr; // DBLookupListBox1 and ListBox1
    ui::RadioGroup* RadioGroup1 = nullptr;  // print language
    QLabel* Label5 = nullptr;               // progress text

protected:
    void geraRelatorio() override;
    void carregaListas() override;

private:
    void progresso(const QString& texto);
};

} // namespace vortiga::relatorios
