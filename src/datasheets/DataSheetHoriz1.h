#pragma once
// First page of the horizontal data sheet ("Folha de dados - Bomba Horizontal 1"): the proposal,
// version and line, the line kind, model and size, and the service conditions and operating data.
// It owns the values of the whole sheet: it loads a line into the three pages, reads them back for
// the save and clears them.
#include "datasheets/Horizontal.h"
#include "datasheets/PaginaFolha.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::folhas {

class TfDataSheetHoriz2;
class TfDataSheetHoriz3;

class TfDataSheetHoriz1 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetHoriz1(ConjuntoFolhas* conjunto);

    TfDataSheetHoriz2* pagina2() const;
    TfDataSheetHoriz3* pagina3() const;

    // Fills the liquids and the proposals the user may open; opens on the session's current line
    // (its proposal and version, and the line loaded when it is a horizontal one).
    void abre();
    // The proposal chosen: its versions (`versao` chosen when listed, else the highest), then that
    // version.
    void escolheProposta(const QString& numero, const QString& versao = QString());
    // The version chosen: header, units, line list; the pages cleared.
    void escolheVersao(const QString& versao);
    // The line chosen: loaded into the three pages (or the refusal shown).
    void escolheLinha(const QString& item);
    // The model chosen: its sizes and combinations.
    void escolheModelo(const QString& modelo);
    // The size chosen: the catalogue data of the size into the later pages.
    void escolheTamanho(const QString& tamanho);

    // The values of the three pages, and the values shown in them.
    horizontal::Valores valores() const;
    // The values as the line was loaded (a save leaves the columns they still give as stored).
    const horizontal::Valores& carregados() const { return original_; }
    void mostraValores(const horizontal::Valores& v);
    // The clear routine: every value of the line reset; proposal, version and line stay. The next
    // save compares with `lida`, the rows as the save before left them, else with the line's rows as
    // they are stored now.
    void limpaCampos(const std::optional<LeituraDaLinha>& lida = std::nullopt);
    // After a save that leaves the pages as they are: the values saved, with the rows as the save
    // left them, are what the next save compares with.
    void gravada(const horizontal::Valores& v, const LeituraDaLinha& lida)
    {
        original_ = v;
        original_.lida = lida;
    }

    // The header the later pages repeat.
    ValoresCabecalho cabecalho() const;

    // "Cancelar".
    void bbtnCancelarClick();

    // Components, by the names the rest of the program and the tests know them by.
    QComboBox *cbNum_Proposta = nullptr, *eVersao_Proposta = nullptr, *cbLinha_Proposta = nullptr;
    ui::RadioGroup* rgTipo_Linha_Proposta = nullptr;
    QWidget* pnlLinha_Ref_Altern = nullptr;
    QLineEdit* eLinha_Ref_Altern = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit *eNome_Fantasia = nullptr, *eTag = nullptr, *eQtd_Bombas = nullptr;
    QComboBox *cbModelo = nullptr, *cbTamanho = nullptr, *cbLiquido_Bombear = nullptr;
    QLabel* lblPadrao_Unitario = nullptr;
    QLineEdit *eServico = nullptr, *eTemperatura_Operacao = nullptr, *ePeso_Especifico = nullptr, *eViscosidade = nullptr,
              *eViscosidade_Unidade = nullptr, *eVazao_Nominal = nullptr, *eAltura_Manometrica_Total = nullptr,
              *ePressao_Succao = nullptr, *ePressao_Descarga = nullptr, *ePressao_Diferencial = nullptr,
              *eNpsh_Requerido = nullptr, *eNpsh_Disponivel = nullptr, *eRotacao_Nominal = nullptr,
              *eRendimento_Nominal = nullptr, *ePotencia_Absorvida_Nominal = nullptr, *eMotor_Recomendado = nullptr,
              *eAmt_Shutoff = nullptr, *eGd2 = nullptr, *eVazao_Minima_Continua = nullptr, *Edit1 = nullptr;
    QPushButton *bbtnProxima = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr, *bbtnAjuda = nullptr;

    // The unit labels by the caption of the proposal's unit standard they show.
    QList<QLabel*> unidadesPE, unidadesQ, unidadesH, unidadesPR, unidadesP;

protected:
    void ativada() override;
    // Translated each time it is shown.
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void liga();
    void mostraUnidades(const Unidades& u);
    void mostraPainelReferencia(bool alternativa);
    void recarregaCombinacoes(const QString& modelo, const QString& escolhida);

    // The stored texts of the options of the line loaded (written back when no item is chosen).
    horizontal::Valores carregados_;
    horizontal::Valores original_; // the line as its load gave it (none after a clear)
    Cabecalho cabecalho_;
    std::vector<ItemLinha> linhas_; // the line list of the chosen version
};

} // namespace vortiga::folhas
