#pragma once
// The data sheet of a vertical line in four pages: page 1 holds the proposal, the line and its
// service data and runs the load; pages 2 to 4 hold the nozzles and dimensions, the construction
// options, and the sealing, connections, rotation and materials with the save and the delete.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Vertical.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetVert1;

// What the four pages share: each shows its part of the values and reads it back.
class PaginaVertical : public PaginaFolha {
    Q_OBJECT
public:
    virtual void mostraValores(const vertical::Valores& v) = 0;
    virtual void leValores(vertical::Valores& v) const = 0;

protected:
    PaginaVertical(ConjuntoFolhas* conjunto, const char* nome, const QString& titulo);

    TfDataSheetVert1* primeira() const;
    // "Cancelar" of a later page: clears every page and shows page 1.
    void ligaCancelar(QPushButton* b);
    // The disabled header of a later page, refreshed from page 1 on activation.
    QWidget* cabecalho();
    // Each showing (and activation) of a later page: the header from page 1.
    virtual void atualiza();
    void ativada() override;
    void showEvent(QShowEvent* e) override;

    CabecalhoFolha cab_;
};

class TfDataSheetVert1 : public PaginaVertical {
    Q_OBJECT
public:
    explicit TfDataSheetVert1(ConjuntoFolhas* conjunto);

    void mostraValores(const vertical::Valores& v) override;
    void leValores(vertical::Valores& v) const override;

    // Every page's values (the stored texts of the options kept from the load).
    vertical::Valores coleta() const;
    // The values as the line was loaded (a save leaves the columns they still give as stored).
    const vertical::Valores& original() const { return original_; }
    // Shows `v` on every page.
    void mostraTodos(const vertical::Valores& v);
    // Clears every page but the proposal.
    void limpaTodos();
    // After a save that leaves the pages as they are: the values saved, with the rows as the save
    // left them, are what the next save compares with.
    void gravada(const vertical::Valores& v, const LeituraDaLinha& lida)
    {
        original_ = v;
        original_.lida = lida;
    }

    ValoresCabecalho valoresCabecalho() const;
    // The material combinations of the chosen model.
    QStringList combinacoes() const;

    // Handlers.
    void FormShow();
    // The proposal chosen: its versions, `versao` chosen when listed (else the highest), and read.
    void cbNum_PropostaClick(const QString& versao = QString());
    void eVersao_PropostaClick();
    void cbLinha_PropostaClick();
    void cbModeloClick();
    void cbTamanhoChange();
    void RadioGroup1Click();
    void BitBtn4Click(); // "&Ok" of the reference panel
    void BitBtn2Click(); // "Próxima"
    // After a save or a delete: the line list again (a new line now exists, or one is gone).
    void recarregaLinhas();

    QComboBox *cbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *cbLinha_Proposta = nullptr, *cbModelo = nullptr,
              *cbTamanho = nullptr, *cbLiquido_Bombear = nullptr, *cbfreq = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;
    QWidget* pnlLinha_Ref = nullptr;
    QLineEdit *eLinha_Ref_Altern = nullptr, *eNome_Fantasia = nullptr, *Edit17 = nullptr, *Edit8 = nullptr;
    QLabel* lblPadrao_Unitario = nullptr;
    QLineEdit *eSolido_Suspensao = nullptr, *eTemperatura_Operacao = nullptr, *ePeso_Especifico = nullptr,
              *eViscosidade = nullptr, *eVazao_Nominal = nullptr, *eAltura_Manom_Nominal = nullptr,
              *ePerda_Coluna_Crivo = nullptr, *eAltura_Manometrica_Total = nullptr, *eNpsh_Requerido = nullptr,
              *eNpsh_Disponivel = nullptr, *eRotacao_Nominal = nullptr, *eRendimento_Nominal = nullptr,
              *ePotencia_Absorvida_Nominal = nullptr, *ePotencia_Dissip_Mancais_Ver = nullptr,
              *ePotencia_Absorvida_Total = nullptr, *eMotor_Recomendado = nullptr, *eAmt_Shutoff = nullptr,
              *eSubmergencia_Min_Ver = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    void mostraUnidades(const Unidades& u);
    void leProposta(); // header, line list and units of the chosen proposal and version

    bool mostrada_ = false;
    vertical::Valores atual_; // the values loaded or shown last (stored texts of the options)
    vertical::Valores original_; // the line as its load gave it (none after a clear)
    Cabecalho cabecalho_;
    std::vector<ItemLinha> linhas_; // the line list of the chosen version
    QList<QLabel*> unidadesH_, unidadesP_;
    QLabel *lblUn_Peso_Especifico = nullptr, *lblUn_Vazao = nullptr;
    QLabel* lblUn_Viscosidade = nullptr; // the line's stored unit ("cst" for a new line)
};

} // namespace vortiga::folhas
