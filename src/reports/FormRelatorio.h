#pragma once
// What the ten management report forms share: the window with its input panel and buttons
// ("&Imprimir", "&Ajuda", "&Sair"), the currency box, the division box, the coordinator picking,
// the message to a role that reaches no proposal or not those of the division or coordinator asked
// for, the required-input messages, the factor questions and the output (printer set-up, then the
// print or the preview), with the messages of an empty selection or a failure and the short-lived
// "Impressão Concluida!".
#include "print/Relatorios.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"
#include "text/Mensagem.h"
#include "ui/Dialogos.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::relatorios {

// The factor question: an input box captioned as the report form that asks it (in the interface
// language), asking the question in the interface language, with the default answer "1"; nothing when cancelled, or when `pai` was asked to close
// while it ran (donoSaiu: the run stops). Tests answer through definePerguntadorFator (nullptr
// restores the box).
ui::Escolha perguntaFator(QWidget* pai, const gerencial::PerguntaFator& p);
gerencial::Perguntador definePerguntadorFator(gerencial::Perguntador p);

// The two lists of coordinator picking: the coordinators of the chosen division (`lista`) and the
// chosen ones (`escolhidos`). Double-click or Enter on the first adds the code once; on the second
// removes the entry. Each item shows "code - name" and carries the code (Qt::UserRole).
class SeletorCoordenadores : public QWidget {
    Q_OBJECT
public:
    SeletorCoordenadores(QWidget* pai, const QString& nomeLista, const QString& nomeEscolhidos);
    // Fills the first list with the division's coordinators and empties the chosen list.
    void carrega(const std::vector<std::pair<QString, QString>>& coordenadores);
    void adiciona(int linha);  // the coordinator of that row of the first list
    void remove(int linha);    // that row of the chosen list
    QStringList escolhidos() const;
    QListWidget* lista = nullptr;
    QListWidget* listaEscolhidos = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class FormRelatorio : public QWidget {
    Q_OBJECT
public:
    // `objeto` the form's name ("TfRAPI"), `legenda` its window caption. Every report form is
    // translated into the interface language when shown: its captions and its tips (ui::defineDica).
    FormRelatorio(QWidget* pai, const QString& objeto, const QString& legenda);

    QPushButton* btnImprimir = nullptr; // "&Imprimir" (renamed by members that call it BitBtn1)
    QPushButton* btnAjuda = nullptr;    // "&Ajuda" (deleted by members without help: nullptr)
    QPushButton* btnSair = nullptr;     // "&Sair"
    // "Impressão Concluida!" once a print has ended, hidden again by a timer. It holds that text only
    // while it shows: before a print nobody reads it, not even through the accessibility interface
    // (which reads hidden labels too).
    QLabel* lblConcluido = nullptr;

    // The print button's work: a user whose role reaches no proposal is told so first, before any
    // input is asked for and before any question or printer dialog (the report would find none
    // whatever its conditions); otherwise the member's own run. A database failure of the run is
    // told by its sentence (ui::erro), and the form stays usable.
    void imprime();
    // The member's run: its inputs checked, its proposals read, the output.
    virtual void geraRelatorio() = 0;

protected:
    // Where members put their inputs (label with "&" + field rows).
    QFormLayout* painel() const { return painel_; }
    // A row of the panel: a label whose "&" names the field and is its buddy.
    void linha(const QString& rotulo, QWidget* campo, const QString& nomeRotulo = {});

    // The currency box: editable, filled with the default currency, "US$", "FPK".
    QComboBox* criaMoeda(const QString& nome);
    void carregaMoedas(QComboBox* cb);
    // The division box: "code - name" items carrying the code.
    QComboBox* criaDivisao(const QString& nome);
    void carregaDivisoes(QComboBox* cb);
    static QString codigoDivisao(const QComboBox* cb); // "" when none is chosen
    // The coordinators of the division chosen in `divisao` into `seletor` (none when no division
    // is chosen); a failure is shown.
    void preencheCoordenadores(SeletorCoordenadores* seletor, const QComboBox* divisao);
    // The choices of the proposal class ("Compra" … "Geral") and of the print language.
    static QStringList itensClasse();
    static QStringList itensIdioma();
    // The class chosen in a group of itensClasse(): "Geral" when none is.
    static gerencial::Classe classeEscolhida(const ui::RadioGroup* grupo);
    // The initial and final number prefixes (three characters each), as two rows of the panel.
    void criaPrefixos(QLineEdit*& inicial, QLineEdit*& final);
    // True when the two prefixes make a range; otherwise the message, and the focus on the faulty one.
    bool prefixosValidos(QLineEdit* inicial, QLineEdit* final);

    // An input whose text is empty: the message (single Cancel button), the focus on the input,
    // false. True when the text is there.
    bool exige(QWidget* campo, const QString& texto, const char* mensagem);

    // A read that found no proposal: true, after saying so, when the user's role reaches none of the
    // proposals of the division and coordinator asked for while some exist (the report would find
    // none whatever its other conditions), or when the check failed (shown); false when the report's
    // own conditions are the reason, which the member then gives.
    bool foraDoAlcance(const gerencial::EscopoRelatorio& escopo);
    // The one check of an empty read, before any factor question or printer dialog: false when
    // `semLinhas` is false; else true after saying why, the role (foraDoAlcance) or `motivo`.
    bool vazio(bool semLinhas, const gerencial::EscopoRelatorio& escopo, const Mensagem& motivo);

    // The heading line of a run over `escopo` in the print language `idioma`
    // (gerencial::textoAlcanceParcial): empty when the role reaches the whole scope; nothing, after
    // the failure is shown, when the count fails (the run stops).
    std::optional<QString> alcance(const gerencial::EscopoRelatorio& escopo, quint8 idioma);

    // The run's context for the print language `idioma`.
    gerencial::ContextoRelatorio contexto(quint8 idioma = 0) const;
    // A factor question over this form (perguntaFator). Once the form was asked to close while one
    // ran, `saiu` is set and nothing more is asked: the run stops.
    gerencial::Perguntador perguntadorFatores(bool& saiu);
    // The factor questions of a run, against the default currency of `ctx`; nothing when the form
    // was asked to close while one ran: the run stops.
    std::optional<gerencial::Fatores> pedeFatores(const QStringList& moedasDasLinhas, const QString& escolhida,
                                                  const gerencial::ContextoRelatorio& ctx);

    // Output: printer set-up then print (`previa` false) or preview (`previa` true). An empty
    // document shows `motivoVazio` (its pattern translated into the interface language before its
    // values are filled in); a failure its message; a direct print (and the preview too
    // when `concluidoAposPrevia`) shows "Impressão Concluida!" for a moment. Cancel changes nothing.
    impressao::Resultado saida(relatorio::Papel papel, bool paisagem, bool previa,
                               const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta,
                               const Mensagem& motivoVazio, bool concluidoAposPrevia = false);

    // "Impressão Concluida!" shown for a moment; hidden and emptied at once.
    void mostraConcluido();
    void escondeConcluido();

    // A widget the form shows for a while (a progress text, "Impressão Concluida!", a calendar):
    // showing and hiding it never leaves the buttons anywhere else. A text keeps its line while
    // hidden and never widens the form; any other widget gives the form back, once it hides, the
    // size the form had before it showed.
    void passageiro(QWidget* w);
    // Such a text as a row of its own of the input panel.
    void linhaPassageira(QLabel* texto);
    bool eventFilter(QObject* o, QEvent* e) override;

    void showEvent(QShowEvent* e) override;
    // Members fill their lists here (called at every show; the database is read once per show).
    virtual void carregaListas() {}

private:
    // False, after saying so, when the user's role reaches no proposal at all.
    bool cargoAlcancaPropostas();

    QFormLayout* painel_ = nullptr;
    QTimer* tempoConcluido_ = nullptr; // hides "Impressão Concluida!"
    QSize tamanhoSemPassageiro_;       // the form's size before a widget shown for a while showed
};

} // namespace vortiga::relatorios
