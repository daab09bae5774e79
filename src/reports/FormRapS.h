#pragma once
// The form of the hit rates per market segment: the segment, the currency, the last month of the
// twelve (read-only, written by the month calendar), the class and the print language; the print
// button checks the inputs, reads the rows, asks the conversion factors and shows the preview after
// the printer set-up.
#include "reports/FormRelatorio.h"

#include <QDate>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class TfRAPS : public FormRelatorio {
    Q_OBJECT
public:
    explicit TfRAPS(QWidget* pai = nullptr);

    QComboBox* DBLookupComboBox1 = nullptr; // market segment
    QComboBox* ComboBox1 = nullptr;         // currency
    QLineEdit* Edit1 = nullptr;             // "3/2005": the last month of the window
    QCalendarWidget* Calendar1 = nullptr;   // the month picker, hidden until Edit1 is entered
    ui::RadioGroup* RGTipo = nullptr;       // "Compra", "Projeto", "Geral"
    ui::RadioGroup* RadioGroup1 = nullptr;  // print language
    QLabel* Label5 = nullptr;               // status text during a run

    // The calendar was opened by the month box (Enter or a double click then writes the month).
    bool calendarioDoMes() const { return tag_ == 1; }
    // Enter or a double click on the calendar.
    void aceitaData();
    // The calendar's keys (PageUp, PageDown, with Ctrl alone; Enter): true when handled.
    bool teclaCalendario(int tecla, Qt::KeyboardModifiers mods);
    // The date a key moves the calendar to (PageUp / PageDown one month, with Ctrl one year).
    static QDate dataDaTecla(const QDate& d, int tecla, bool ctrl);

protected:
    void geraRelatorio() override;
    void carregaListas() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostraCalendario();
    void escondeCalendario();
    void status(const QString& texto);

    int tag_ = 0;
    bool mesIniciado_ = false;
};

} // namespace vortiga::relatorios
