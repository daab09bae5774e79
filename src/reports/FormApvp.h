#pragma once
// What the three sales-versus-proposals forms share: the currency box, the year list, the
// progress text, and a run from the year's proposals to the printed report (factor questions,
// objective, printer set-up, direct print of Letter landscape pages).
#include "reports/Apvp.h"
#include "reports/FormRelatorio.h"

#include <functional>

class QComboBox;
class QLabel;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

class FormApvp : public FormRelatorio {
    Q_OBJECT
public:
    FormApvp(QWidget* pai, const QString& objeto, const QString& legenda);

    QComboBox* cbMoeda = nullptr;      // ComboBox1 "Valores em"
    QComboBox* cbAno = nullptr;        // ComboBox2 "Propostas Registradas no ano de"
    ui::RadioGroup* rgIdioma = nullptr; // RadioGroup1 "Idioma do Relat." (not on every member)
    QLabel* lblProgresso = nullptr;    // Label5

protected:
    // The rows the panel puts before the currency box (the division or segment box) come first;
    // then these: currency, year and, with `comIdioma`, the language group.
    void linhasComuns(bool comIdioma);
    // The year list and the currency box.
    void carregaAnosEMoedas();
    // The print language chosen (0 when the form has no language group).
    quint8 idioma() const;
    int ano() const;
    void progresso(const QString& texto);

    // One run: the rows read by `le`, the factors asked over their currencies, the objective, the
    // content made by `conteudo`, then the printer set-up and the print. Nothing read only because
    // the user's role does not reach the proposals of `escopo`: that message, nothing printed, true.
    // A database failure: its message, false. True when the run went on to the output (printed,
    // cancelled or empty); false too when the form was asked to close while a question or the
    // set-up ran.
    bool executa(const std::function<std::vector<gerencial::PropostaLida>(const gerencial::ContextoRelatorio&)>& le,
                 const std::function<int()>& objetivo,
                 const std::function<gerencial::ConteudoApvp(const std::vector<gerencial::PropostaLida>&,
                                                             const gerencial::Fatores&,
                                                             const gerencial::ContextoRelatorio&, int)>& conteudo,
                 const QString& motivoVazio, const gerencial::EscopoRelatorio& escopo);
};

} // namespace vortiga::relatorios
