#pragma once
// The fax-proposal emission form "Emissão de Proposta-Fax": the user picks a proposal number, one
// of its versions (the highest by default) and, when needed, one of its items, the printer kind,
// the report language and whether the motor and test prices go apart, and prints the fax cover
// letter or the simplified proposal of that version. The picks become a plain request
// (documentos::PedidoFax); no document reads this form's widgets.
#include "documents/Contexto.h"
#include "documents/PropostaFax.h"
#include "session/Relogio.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::documentos {

class TfImprimePropSimples : public QWidget {
    Q_OBJECT
public:
    // `principal` is the main window: disabled while the form is open, enabled when it is left.
    explicit TfImprimePropSimples(QWidget* principal = nullptr);
    ~TfImprimePropSimples() override;

    // Handlers.
    void FormShow();
    void FormActivate();
    void cbNum_PropostaEnter();    // entering the proposal box empties the versions and the items
    void cbNum_PropostaClick();    // a number picked: its versions, the highest chosen, and its items
    void versaoClick();            // a version picked: its items
    void cbLinha_PropostaChange();
    void rgIdiomaClick();
    void btnCapaFaxClick();
    void btnFolhaDadosClick();
    void btnFapClick();
    void btnComplComClick();
    void btnVisualizarClick();
    void BitBtn3Click();
    void bbtnSairClick();

    // The picks.
    ChaveProposta chave() const;
    std::optional<int> item() const; // none: every item of the version
    quint8 idioma() const;           // index of "Idioma do Relatório"
    int divisor() const;             // 1 laser, 2 ink-jet
    // The simplified-proposal request of the picks, dated `hoje`.
    PedidoFax pedido(const QDate& hoje = relogio::hoje()) const;

    // Controls, by the names the rest of the program and the tests look them up by.
    QComboBox* cbNum_Proposta = nullptr;
    QComboBox* eVersao_Proposta = nullptr; // the versions of the picked number
    QComboBox* cbLinha_Proposta = nullptr; // its first, empty item stands for every item
    QCheckBox* cbxPrec_Mot = nullptr;
    QCheckBox* cbxPrec_Tes = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Laser"
    QRadioButton* RadioButton2 = nullptr;  // "Deskjet"
    ui::RadioGroup* rgIdioma = nullptr;
    QPushButton* btnCapaFax = nullptr;
    QPushButton* btnFolhaDados = nullptr;
    QPushButton* btnVisualizar = nullptr;
    QPushButton* btnFap = nullptr;
    QPushButton* btnComplCom = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* bbtnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void montaTela();
    void preencheItens();
    // True when a proposal and its version are chosen; otherwise says what is missing (why the list
    // is empty, when it is) and puts the focus there.
    bool propostaEscolhida();
    void indisponivel();

    QPointer<QWidget> principal_;
    bool mostrado_ = false;
};

} // namespace vortiga::documentos
