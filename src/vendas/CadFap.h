#pragma once
// "Cadastro da FAP": the manual items of a proposal version (pump items and spare-parts items
// quoted without technical data) and the print of its follow-up sheet. The form reads what the
// user typed into a plain item and hands it to the core (propostas::gravaItem / excluiItemManual), which
// checks the user's role, writes and recomputes the totals in one transaction.
#include "proposals/ItensManuais.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfCadFap : public QWidget {
    Q_OBJECT
public:
    // `principal` is the main window: enabled again when the form is left.
    explicit TfCadFap(QWidget* principal = nullptr);
    ~TfCadFap() override;

    // Handlers.
    void FormShow();
    void cbNum_PropostaChange();
    void cbLinha_PropostaChange();
    void cbModeloChange();
    void cbTamanhoChange();
    void rgTipo_Linha_PropostaClick();
    void rgTipoDatasheetClick();
    void eLinha_VinculoChange();
    void eValor_UnitChange();
    void eQtd_BombasChange();
    void btnGravarClick();
    void btnExcluirClick();
    void btnImprimirClick();
    void btnSairClick();
    void Limpa_Item();

    // The version chosen; nothing when none is.
    std::optional<propostas::Chave> chave() const;
    // The item chosen (0: none).
    int item() const;

    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* eVersao_Proposta = nullptr;
    QLineEdit* eNome_Fantasia = nullptr;
    QLineEdit* eNum_Solicitacao_Cliente = nullptr;
    QGroupBox* gbItens = nullptr;
    QComboBox* cbLinha_Proposta = nullptr;
    ui::RadioGroup* rgTipo_Linha_Proposta = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    ui::RadioGroup* rgTipoDatasheet = nullptr;
    QLabel* lblModelo = nullptr;
    QComboBox* cbModelo = nullptr;
    QLabel* lblObs9 = nullptr;
    QLineEdit* eObs9 = nullptr;
    QLabel* lblTamanho = nullptr;
    QComboBox* cbTamanho = nullptr;
    QLabel* lblObs10 = nullptr;
    QLineEdit* eObs10 = nullptr;
    QLabel* lblQtd_Bombas = nullptr;
    QLineEdit* eQtd_Bombas = nullptr;
    QLabel* lblLinha_Vinculo = nullptr;
    QLineEdit* eLinha_Vinculo = nullptr;
    QLineEdit* eValor_Unit = nullptr;
    QLineEdit* eValor_Tot = nullptr;
    QLabel* lblMoeda_Unit = nullptr;
    QLabel* lblMoeda_Tot = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    db::RegistroLido lidoDoItem(const propostas::Chave& c, int linha) const;
    void ClickModelo(const QString& tamanho = {});
    void Ativa_Obs9();
    void Ativa_Obs10();
    void Muda_Tipo_Linha();
    void Muda_Tipo_Datasheet();
    void mostraItem(const propostas::ItemManual& item);
    void recalculaTotal();
    void escolheModelo(const QString& modelo);
    void escolheTamanho(const QString& tamanho);
    bool recusa(QWidget* campo, const Mensagem& m);
    void focaFalha(propostas::FalhaItem f);

    QPointer<QWidget> principal_;
    bool mostrado_ = false;
    QString familia_;       // family letter of the item (the loaded line's, or the chosen model's)
    // The loaded item's value as stored (it may have more decimals than the field shows); saved
    // as it is while the field still shows it.
    std::optional<Decimal> totalCarregado_;
    std::optional<db::RegistroLido> lido_; // the item's line as read when the item was chosen
};

} // namespace vortiga::vendas
