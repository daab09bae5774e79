#pragma once
// Second page of the slurry pump data sheet ("Folha de Dados - Polpa 2"): the header of page 1
// repeated, the nozzles, impeller, sealing with its gland water, materials and construction data,
// and the save, the hand-over to the scope forms and the delete of the line.
#include "datasheets/PaginaFolha.h"
#include "datasheets/Polpa.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vortiga::folhas {

class TfDataSheetPolpa1;

class TfDataSheetPolpa2 : public PaginaFolha {
    Q_OBJECT
public:
    explicit TfDataSheetPolpa2(ConjuntoFolhas* conjunto);

    TfDataSheetPolpa1* pagina1() const;

    // This page's fields into the values, and the values into this page.
    void le(polpa::Valores& v) const;
    void mostra(const polpa::Valores& v);
    // The header copied from page 1.
    void mostraCabecalho();

    // "&Gravar e Voltar" (false) and "&Gravar e &Selec. Acessórios" (true): true when saved.
    bool bbtnGravarClick(bool acessorios);
    void bbtnExcluirClick();

protected:
    void ativada() override;
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void liga();
    void cbTipo_SeloChange();
    void Le_Materiais();

public:
    CabecalhoFolha cabecalho;
    QLineEdit *eNome_Padrao_Unitario = nullptr, *eMoeda = nullptr;
    // Nozzles.
    QLineEdit *eFlange_Succao_Diam_Polp = nullptr, *eFlange_Succao_Norma_Polp = nullptr, *eFlange_Succao_Classe_Polp = nullptr;
    QLineEdit *eFlange_Descarga_Diam_Polp = nullptr, *eFlange_Descarga_Norma_Polp = nullptr,
              *eFlange_Descarga_Classe_Polp = nullptr;
    QComboBox *cbFlange_Succao_Posicao_Polp = nullptr, *cbFlange_Descarga_Posicao_Polp = nullptr;
    // Impeller and sealing.
    QLineEdit *eRotor_Tipo = nullptr, *eRotor_Diametro = nullptr;
    QComboBox *cbTipo_Vedacao = nullptr, *cbTipo_Selo = nullptr;
    QLineEdit *eVazao_Agua_Gaxeta = nullptr, *ePressao_Agua_Gaxeta = nullptr;
    // Materials, in the order of polpa::Peca.
    QComboBox* cbComb_Matls = nullptr;
    std::array<QLineEdit*, polpa::kPecas> materiais{};
    // Construction data.
    QComboBox *cbMancais_Lubrificacao = nullptr, *cbPosicao_Eixo = nullptr;
    QLineEdit *eRotacao_Nominal = nullptr, *eRendimento_Nominal = nullptr, *eFrequencia = nullptr,
              *eVazao_Minima_Continua = nullptr, *eAltura_Max_Proj = nullptr, *ePot_Max_Em_Agua = nullptr,
              *eRendimento_Em_Agua = nullptr;
    // Buttons.
    QPushButton *bbtnAjuda = nullptr, *BitBtn1 = nullptr, *bbtnGravar = nullptr, *bbtnExcluir = nullptr,
                *bbtnVoltar = nullptr, *bbtnCancelar = nullptr, *bbtnSair = nullptr;
};

} // namespace vortiga::folhas
