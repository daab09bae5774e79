#pragma once
// The complete-proposal form "Impressão da Proposta": the user picks a proposal number, one of its
// versions (the highest by default; the session's proposal opens chosen with the session's version)
// and, when needed, one of its items, the print language and the
// printer kind, and prints the documents of that version from the menu. The picks become a plain
// print context (documentos::ContextoImpressao); no document reads this form's widgets.
#include "documents/Contexto.h"
#include "documents/PropostaCompleta.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QSpacerItem;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::documentos {

class CadeiaCompleta;

class TfCompleta : public QMainWindow {
    Q_OBJECT
public:
    // `principal` is the main window: disabled while the form is open, enabled when it is left.
    explicit TfCompleta(QWidget* principal = nullptr);
    ~TfCompleta() override;

    // Handlers.
    void FormShow();
    void cbNum_PropostaClick();    // a proposal number picked: its versions, the highest chosen
    void versaoClick();            // a version picked: its items and lines
    void cbLinha_PropostaClick();
    void rgIdiomaClick();
    void dbClick();                // "&Proposta Completa": the part panel
    void btnOKCompClick();
    void BitBtn1Click();           // "Cancelar" of the part panel
    void btnVisualizarClick();
    void Ajuda1Click();
    void sair1Click();
    void DatasheetItem1Click();
    void DatasheetProposta1Click();

    // The commands of the commercial and technical menus and the follow-up sheet.
    void Modelo31Click();                  // commercial cover
    void PlanilhadePreos2Click();          // price sheet
    void Capa1Click();                     // technical cover
    void CurvaCaracterstica1Click();
    void RelaodePeasSobressalentes1Click();
    void ListadeDesenhos1Click();
    void PCQ1Click();
    void ExportaDadosFUCOLP1Click();
    void PlanodePintura1Click();
    void CurvadoSistema1Click();
    void FAP1Click();
    // The commands that show one text editor.
    void ComplementoComercial1Click();
    void EscopodeFornecimento1Click();
    void RelaodeAnexos1Click();
    void TermodeGarantia1Click();
    void Comentrios1Click();
    void ComplementoTcnico1Click();
    void RelaodeAnexos2Click();

    // The last answer to "Imprimir preço de motor separado?" (No until asked), asked by the part
    // panel's OK when "Preços" is ticked and by the price-sheet command.
    bool Preco_Motor_Separado = false;

    // True while the complete-proposal chain of editors runs; the commands that would print a part
    // of the proposal meanwhile are disabled.
    bool cadeiaAtiva() const;
    CadeiaCompleta* cadeia() const { return cadeia_; }

    // What the printed parts read of the picks, after the rights check: the print context, the
    // texts folder, today and the translator of the print language. Nothing (the user was told)
    // when the proposal may not be printed or cannot be read.
    std::optional<EntradaParte> entradaDeImpressao(bool doItem);
    // The same for another version of a proposal (an editor open on it): no item.
    std::optional<EntradaParte> entradaDeImpressao(const ChaveProposta& chave);

    // The picks as a print context: key, item, language, printer divisor, part choices (the unit
    // standard and the line sets are added by contextoDaProposta / contextoDoItem).
    ChaveProposta chave() const;
    int item() const;               // 0 when no item is picked
    quint8 idioma() const;
    int divisor() const;            // 1 laser, 2 ink-jet
    PartesProposta partes() const;

    // Controls, by the names the rest of the program and the tests look them up by.
    QComboBox* cbNum_Proposta = nullptr;
    QComboBox* Edit1 = nullptr;     // the versions of the picked number
    QComboBox* cbLinha_Proposta = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* btnVisualizar = nullptr;
    ui::RadioGroup* rgIdioma = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPlainTextEdit* MemoIngles = nullptr;
    QFrame* pCompleta = nullptr;
    QCheckBox *cbxCapaCom = nullptr, *cbxComplCom = nullptr, *cbxEscopoForn = nullptr, *cbxPrecos = nullptr,
              *cbxAnexosCom = nullptr, *cbxGarantia = nullptr, *cbxComentarios = nullptr;
    QCheckBox *cbxCapaTec = nullptr, *cbxComplTec = nullptr, *cbxDsheet = nullptr, *cbxPintura = nullptr,
              *cbxAnexosTec = nullptr, *cbxDesenhos = nullptr, *cbxPcq = nullptr;
    QPushButton* btnOKComp = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The menu items by their names ("Relatrios1", "DatasheetItem1", "sair1" ...).
    QAction* acaoMenu(const QString& nome) const;
    QMenu* Relatrios1 = nullptr;
    QMenu* PropostaTcnica1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    // The part panel as large as its captions read in the interface's language, and the form never
    // smaller than the panel where it is shown.
    void dimensionaPainel();
    // The versions of the chosen number, `preferida` chosen when it is one of them, else the
    // highest; then its items and lines.
    void carregaVersoes(const QString& preferida);
    // True when a proposal and its version are chosen; otherwise tells the user which to choose
    // first (why the proposal list is empty, when it is) and puts the cursor in that list.
    bool versaoEscolhida();
    void montaMenu();
    void criaCadeia();                      // the chain's state object (with the editors)
    void closeEvent(QCloseEvent* e) override;
    QAction* acao(QMenu* menu, const char* nome, const char* texto);
    QList<QCheckBox*> caixasPartes() const;
    void indisponivel();
    // The print context of the picks after the rights check; nothing (the user was told) when the
    // proposal may not be printed or cannot be read.
    std::optional<ContextoImpressao> contextoDeImpressao(bool doItem);
    std::optional<ContextoImpressao> contextoDeImpressao(const ChaveProposta& c, int linha);
    std::optional<EntradaParte> entradaDeImpressao(const ChaveProposta& c, int linha);
    // The print context of the picked item; nothing (the user was told) when no item is picked.
    std::optional<ContextoImpressao> contextoDoItemEscolhido();
    // One document of the technical part by itself.
    void imprimeTecnico(DocTecnico doc, bool doItem);

    QPointer<QWidget> principal_;
    CadeiaCompleta* cadeia_ = nullptr;     // created with the form; owned by it
    QList<QAction*> acoes_;
    QAction* acaoComercial_ = nullptr;
    QAction* acaoTecnica_ = nullptr;
    QSpacerItem* espacoPainel_ = nullptr; // the room the part panel takes over the form
    bool mostrado_ = false;
};

} // namespace vortiga::documentos
