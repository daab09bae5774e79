#pragma once
// The manual proposal header "Proposta Manual Simplificada": the user picks a proposal his role
// reaches, one of its items, and for a new item its model and size; the family editor of the item
// then opens modally.
#include "manual/Cabecalho.h"
#include "manual/EditorManual.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::manual {

class TfPropSimples : public QWidget {
    Q_OBJECT
public:
    explicit TfPropSimples(QWidget* principal = nullptr);
    ~TfPropSimples() override;

    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* eVersao_Proposta = nullptr;
    QLineEdit* eStatus = nullptr;
    ui::RadioGroup* rgStatProp = nullptr;
    QLineEdit* eNome_Fantasia = nullptr;
    QLineEdit* eNum_Solicitacao_Cliente = nullptr;
    QComboBox* cbLinha_Proposta = nullptr;
    ui::RadioGroup* rgTipo_Linha_Proposta = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    QLabel* lblPadrao_Unitario = nullptr;
    QLineEdit* eTag = nullptr;
    QLineEdit* eQtd_Bombas = nullptr;
    QLabel* lblModelo = nullptr; // "Modelo": a click loads the item again
    QComboBox* cbModelo = nullptr;
    QComboBox* cbTamanho = nullptr;
    QPushButton* btnSair = nullptr;

    void FormShow();
    void CargaNumProposta();
    void cbNum_PropostaChange();
    void cbLinha_PropostaChange();
    void CargaModelo();
    void TipoDatasheet();
    void CargaTamanho();
    void cbModeloChange();
    void cbTamanhoChange();
    void Tela_Detalhe();
    void rgTipo_Linha_PropostaClick();
    void rgStatPropClick();
    void cbNum_PropostaEnter();
    void cbLinha_PropostaEnter();
    void LimpaProp();
    void LimpaLinha();
    void btnSairClick();

    // The line as the editor gets it: the picked proposal and item and the header's fields.
    CabecalhoLinha cabecalho() const;
    // Whether the picked item has its LINHA_PROPOSTA row (as last read).
    bool itemExiste() const { return itemExiste_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void montaTela();
    void releItem();
    StatusCabecalho statusEscolhido() const;

    QWidget* principal_;
    bool mostrado_ = false;
    bool itemExiste_ = false;
    QString padraoUnitario_;
    QString tipoDatasheet_;
    QChar letraEditor_;
    QStringList oferecidos_;
};

// The editor the header opens; tests put a recorder in its place. Returns the previous one;
// an empty function restores abreEditorManual.
using AbridorEditor = std::function<SaidaEditor(QWidget*, const CabecalhoLinha&)>;
AbridorEditor defineAbridorEditor(AbridorEditor abridor);

// Disables the main window, shows the header maximized without waiting; the main window is
// enabled again when the header is left.
void abrePropSimples(QWidget* principal);

} // namespace vortiga::manual
