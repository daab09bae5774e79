#pragma once
// The status update of a proposal: the proposals of a division, their status and reason, the split
// of value and pumps into open, won, lost and cancelled parts, and a comment appended to the
// proposal's running comments.
#include "proposals/Acesso.h"
#include "proposals/Lista.h"
#include "proposals/Status.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfAtualiza : public QWidget {
    Q_OBJECT
public:
    explicit TfAtualiza(QWidget* principal = nullptr);

    // Handlers.
    void FormShow();
    void cbDiv_VendasChange();
    void cbNum_PropostaClick();
    void cbStatusChange();
    void eVlToChange();
    void eQtToChange();
    void eVlGaChange();
    void eQtGaChange();
    void btnGravarClick();
    void btnCancelarClick();
    void Limpar_Campos();

    // The proposal loaded, if any.
    const std::optional<propostas::Chave>& propostaCarregada() const { return chave_; }

    QComboBox* cbDiv_Vendas = nullptr;
    ui::RadioGroup* rgSelecao = nullptr;
    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* eVersao_Proposta = nullptr;
    QComboBox* cbStatus = nullptr;
    QComboBox* cbMotivo = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit *eQtTo = nullptr, *eVlTo = nullptr, *eQtGa = nullptr, *eVlGa = nullptr, *eQtAb = nullptr,
              *eVlAb = nullptr, *eQtCa = nullptr, *eVlCa = nullptr, *eQtPe = nullptr, *eVlPe = nullptr;
    QLineEdit* eVlSobress = nullptr;
    QLineEdit* eVlAltern = nullptr;
    QPlainTextEdit* mComent_Ant = nullptr;
    QPlainTextEdit* mComent = nullptr;
    QPushButton* btnAjuda = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::optional<propostas::Status> statusEscolhido() const;
    void Altera_Valores(propostas::Status s);
    void Mostra_Valores(const propostas::SituacaoProposta& p);
    void preencheMotivos(propostas::Status s);
    void habilitaCampos(std::optional<propostas::Status> s);
    void mostraValores(const propostas::Valores& v);
    void mostraBombas(const propostas::Bombas& b);
    propostas::Valores valoresNaTela() const;
    propostas::Bombas bombasNaTela() const;
    // The proposals of the division chosen; an empty list says why (motivoSemNumeros).
    void carregaNumeros();
    // Why the number list is empty besides the role: no division chosen, or none of its proposals
    // (issued ones under "Em aberto") within reach (the division has none, for the role that reaches
    // every proposal).
    propostas::CondicaoVazia motivoSemNumeros() const;

    std::optional<propostas::Chave> chave_;
    std::optional<db::RetratoLinhas> lida_; // the proposal's row as the form read it
    bool mostrado_ = false;
};

} // namespace vortiga::vendas
