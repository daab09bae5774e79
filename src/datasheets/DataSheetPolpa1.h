#pragma once
// First page of the slurry pump data sheet ("Folha de Dados - Bomba Polpa 1"): the proposal, its
// version, unit standard and currency, the line and its kind, and the feed conditions, the
// particle-size analysis and the operating conditions of the line. The lists, the load and the
// rules are the core's; the page shows and reads them.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Polpa.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetPolpa2;

class TfDataSheetPolpa1 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetPolpa1(ConjuntoFolhas* conjunto);

    TfDataSheetPolpa2* pagina2() const;

    // The proposal chosen: its versions listed, the highest chosen.
    void escolheProposta(const QString& numero);
    // The version chosen: client, unit standard, currency and the line list of that version.
    void escolheVersao(const QString& versao);
    // The line chosen: both pages reset and loaded.
    void escolheLinha(const QString& item);

    // Both pages back to an empty line of the chosen proposal (Cancelar, after a save or a delete):
    // the line list read again, no line chosen.
    void LimparCampos();

    // Both pages into the values, and the values into both pages.
    polpa::Valores valores() const;
    // The values as the line was loaded (a save leaves the columns they still give as stored).
    const polpa::Valores& original() const { return original_; }
    // After a save that leaves the pages as they are: the values saved, with the rows as the save
    // left them, are what the next save compares with.
    void gravada(const polpa::Valores& v, const LeituraDaLinha& lida)
    {
        original_ = v;
        original_.lida = lida;
    }

    void mostra(const polpa::Valores& v);

    // The proposal, version and line as page 2's header shows them.
    QString numero() const;
    QString versao() const;
    QString item() const;

protected:
    void ativada() override;

private:
    void montaTela();
    void liga();
    void carregaPropostas();
    void mudaPadrao();
    void mudaModelo();
    void mudaTamanho();
    void tipoLinhaMudou();
    void BitBtn2Click(); // "&Ok" of the reference panel

    // What the last load or choice left: the line's own lists and the values behind them.
    polpa::Valores atual_;
    polpa::Valores original_; // the line as its load gave it (none after a clear)

public:
    // Proposal.
    QComboBox *dblcbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *dblcbLinha_Proposta = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;
    QFrame* Panel5 = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QComboBox *cbNome_Padrao_Unitario = nullptr, *cbMoeda = nullptr;
    QLineEdit *eNome_Fantasia = nullptr, *eTag = nullptr, *eQtd_Bombas = nullptr;
    QComboBox *cbModelo = nullptr, *cbTamanho = nullptr;
    // Feed conditions.
    QComboBox *cbLiquido_Bombear = nullptr, *cbViscosidade_Unidade = nullptr;
    QLineEdit *eD50 = nullptr, *eDensidade_Solidos = nullptr, *eTam_Max_Particula = nullptr, *ePeso_Especifico = nullptr,
              *eViscosidade = nullptr, *eDensidade_Polpa = nullptr, *eViscosidade_Polpa = nullptr,
              *eConc_Solidos_Peso = nullptr, *eConc_Solidos_Vol = nullptr, *eVazao_Nominal = nullptr,
              *eVazao_Solidos = nullptr;
    QLabel *Label19 = nullptr, *Label27 = nullptr;
    // Particle-size analysis.
    std::array<QLineEdit*, 6> eLb_Ret_Malha{}, eRet_Malha{};
    // Operating conditions.
    QComboBox* cbServico = nullptr;
    QLineEdit *eCiclo_Trab = nullptr, *eTemperatura_Operacao = nullptr, *ePotencia_Absorvida_Nominal = nullptr,
              *ePressao_Succao = nullptr, *ePressao_Descarga = nullptr, *eAltura_Manometrica_Total = nullptr,
              *eNpsh_Disponivel = nullptr, *eNpsh_Requerido = nullptr, *eVeloc_Succao = nullptr,
              *eVeloc_Recalque = nullptr, *eVeloc_Perif = nullptr, *ePress_Max_Carc = nullptr;
    // Buttons.
    QPushButton *bbtnAjuda = nullptr, *bbtnProxima = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr;
};

} // namespace vortiga::folhas
