#pragma once
// Page 1 of the submersible data sheet: the proposal, its version and line, the service conditions
// and the operating data. It holds the line being worked on: the load fills every page, and the
// save and delete of page 3 read every page through it.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Submersivel.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetSubm2;
class TfDataSheetSubm3;

class TfDataSheetSubm1 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetSubm1(ConjuntoFolhas* conjunto);

    // Fills the proposals the user may open, the series and the liquids; opens on the session's
    // current line (its proposal and version when offered, and the line loaded when it is a
    // submersible one).
    void abre();

    // Every page's fields (the options keep the texts they were loaded from), and a value into them.
    submersivel::Folha leFolha() const;
    // The pages as the line was loaded (a save leaves the columns they still give as stored).
    const submersivel::Folha& original() const { return original_; }
    // After a save that leaves the pages as they are: the values saved, with the rows as the save
    // left them, are what the next save compares with.
    void gravada(const submersivel::Folha& v, const LeituraDaLinha& lida)
    {
        original_ = v;
        original_.lida = lida;
    }

    void mostraFolha(const submersivel::Folha& f);
    // "Cancelar": the line's fields emptied; the proposal, version, item and line kind stay.
    void limpa();
    // The proposal's lines again, none chosen, the fields emptied (after a save or a delete).
    void recarregaLinhas();

    ValoresCabecalho valoresCabecalho() const;
    // The key of the chosen line (line 0 when none).
    ChaveLinha chave() const;

    // The proposal chosen: its versions, `versao` chosen when listed (else the highest).
    void escolheProposta(const QString& numero, const QString& versao = QString());
    void escolheVersao(const QString& versao);
    void escolheLinha(int indice);

    TfDataSheetSubm2* pagina2() const;
    TfDataSheetSubm3* pagina3() const;

    QComboBox *DBLookupComboBox1 = nullptr, *eVersao_Proposta = nullptr, *DBLookupComboBox2 = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;
    QFrame* Panel5 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* lblPadrao_Unitario = nullptr;
    QLineEdit *eNome_Fantasia = nullptr, *eTag = nullptr, *eQtd_Bombas = nullptr;
    QComboBox *cbModelo = nullptr, *cbTamanho = nullptr, *cbLiquido_Bombear = nullptr;
    QLineEdit *eLargura_Solidos = nullptr, *eTemperatura_Operacao = nullptr, *ePeso_Especifico = nullptr, *eViscosidade = nullptr,
              *eVazao_Nominal = nullptr, *eAltura_Manometrica_Total = nullptr, *eSubmergencia_Min = nullptr;
    QLineEdit *eRotacao_Nominal = nullptr, *eRendimento_Nominal = nullptr, *ePotencia_Absorvida_Nominal = nullptr,
              *eMotor_Recomendado = nullptr, *eAmt_Shutoff = nullptr, *eVazao_Minima_Continua = nullptr;
    // Unit labels that follow the proposal's unit standard.
    QLabel* lblUn_Viscosidade = nullptr; // the line's stored unit ("cst" for a new line)
    QLabel *lblUn_Vazao_Nominal = nullptr, *lblUn_Altura = nullptr, *lblUn_Submergencia = nullptr, *lblUn_Potencia_Absorvida = nullptr,
           *lblUn_Motor_Recomendado = nullptr, *lblUn_Amt_Shutoff = nullptr, *lblUn_Vazao_Minima = nullptr;
    QPushButton *bbtnProxima = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr, *bbtnAjuda = nullptr;

private:
    void montaTela();
    void liga();
    void proxima();
    void mudaLinhaTipo(int indice);
    void escolheModelo();
    void escolheTamanho();
    void mostraUnidades(const QString& padrao);

    std::vector<ItemLinha> linhas_; // the line list of the chosen version
    submersivel::Folha carregada_; // the line as loaded: the stored texts of its options, its state
    submersivel::Folha original_;  // the line as its load gave it, before any change on the pages
};

} // namespace vortiga::folhas
