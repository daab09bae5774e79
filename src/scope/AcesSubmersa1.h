#pragma once
// The scope of supply of a borehole pump line on one page ("Seleção de Acessórios para Bombas
// Submersas"): the proposal header (number, version, line), the motor by power, starting method and
// voltage, the cable clamps, fixing clips, additional cable, splice, level relay, electrodes and
// their wire, supervision, tests, drawings and two other items; the save, the delete and the way to
// the price sheet. The look-ups, the load and the rules are the core's; the page shows and reads
// them. In designer mode (the designer's scratch proposal) the save reads "Finalizar" and ends the
// set; "&Sair", the page's way out, stays.
#include "scope/PaginaEscopo.h"
#include "scope/Submersa.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

class TfAcesSubmersa1 : public PaginaEscopo {
    Q_OBJECT

public:
    explicit TfAcesSubmersa1(ConjuntoEscopo* conjunto);

    // Fills the proposal list by the user's role (narrowed to `numero` when `restringe`) and chooses
    // `numero` (with `versao` first among its versions).
    // `linha` > 0: that line of the version is chosen and loaded too.
    void abre(const QString& numero, const QString& versao, bool restringe, int linha = 0);

    // The proposal chosen: the page reset, its versions listed and the first chosen.
    void escolheProposta(const QString& numero);
    // The version chosen: the client, the currency and the lines of that version.
    void escolheVersao(const QString& versao);
    // The line chosen (by its number): its stored scope loaded.
    void escolheLinha(int linha);

    // Handlers as the buttons run them.
    void BitBtn3Click();                           // "Cancelar"
    void btnSairClick();                           // "&Sair"
    void btnGravarClick(QObject* botao = nullptr); // "&Gravar e Voltar" / "Finalizar", "Gravar e &Definir Preços"
    void BitBtn6Click();                           // "&Excluir"
    void btnPcqClick();
    void btnDesenhosClick();

    // True while the line last chosen is a borehole line made by the selection.
    bool linhaCarregada() const { return estado_.linhaCarregada; }
    bool modoProjeto() const;

    // The proposal key of the header.
    QString numero() const;
    QString versao() const;

    const submersa::EstadoSubmersa& estado() const { return estado_; }
    void leTela();     // the controls into the state
    void mostraTela(); // the state into the controls, with their enabling and locks

protected:
    void showEvent(QShowEvent* e) override;
    void ativada() override;
    void companheiroMudou(TipoCompanheiro tipo, bool com) override;

private:
    void montaTela();
    void liga();
    void mudou(submersa::Mudanca m);
    void zeraCampos();
    void limpaCabecalhoDaLinha();

    submersa::EstadoSubmersa estado_;

public:
    // A supply group: its choice and fields with their captions.
    struct Grupo {
        ui::RadioGroup* fornecimento = nullptr;
        QList<QWidget*> campos; // edits and their labels, enabled with "Incluso"
    };

    // Components, by the names the rest of the program and the tests know them by.
    QComboBox *DBLookupComboBox1 = nullptr, *eVersao_Proposta = nullptr, *DBLOOKUPCOMBOBOX2 = nullptr;
    QLineEdit *eQtd_Bombas = nullptr, *eNome_Fantasia = nullptr, *eTag = nullptr;
    QComboBox *cbPotencia_Nominal = nullptr, *cbMetodo_Partida = nullptr, *cbTensao = nullptr;
    QLabel *lblUnPotencia_Nominal = nullptr, *lblUnPotencia_Absorvida_Nominal = nullptr, *lblUnPotencia_final_curva = nullptr;
    QLineEdit *eRotacao_Nominal = nullptr, *eFrequencia = nullptr, *ePotencia_Absorvida_Nominal = nullptr,
              *ePotencia_final_curva = nullptr, *eMotor_Modelo = nullptr, *eMotor_Tamanho = nullptr, *eQuant_Cabos = nullptr,
              *eBitola_Cabos = nullptr, *eCompr_Cabos = nullptr;
    ui::RadioGroup *rgBra_For = nullptr, *rgPre_For = nullptr, *rgCab_For = nullptr, *rgEme_For = nullptr, *rgRel_For = nullptr,
                   *rgEle_For = nullptr, *rgFio_For = nullptr;
    QLineEdit *eBra_Qtd = nullptr, *eBra_Dia = nullptr, *ePre_Qtd = nullptr, *eCab_Qtd = nullptr, *eCab_Bit = nullptr,
              *eCab_Compr = nullptr, *eEme_Qtd = nullptr, *eEme_Tip = nullptr, *eRel_Qtd = nullptr, *eRel_Vol = nullptr,
              *eRel_Fre = nullptr, *eEle_Qtd = nullptr, *eFio_Qtd = nullptr, *eFio_Bit = nullptr;
    Grupo gBra, gPre, gCab, gEme, gRel, gEle, gFio;
    ui::RadioGroup *rgSupMont = nullptr, *rgTestes = nullptr, *rgDesenhos = nullptr;
    QComboBox *cbOutro1 = nullptr, *cbOutro2 = nullptr;
    QLineEdit *eCod_Outro1 = nullptr, *eCod_Outro2 = nullptr;
    QPushButton *btnPcq = nullptr, *btnDesenhos = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *btnSair = nullptr, *btnGravar = nullptr, *BitBtn6 = nullptr,
                *BitBtn1 = nullptr;
};

} // namespace vortiga::escopo
