#pragma once
// The inquiry of proposals: five searches (by number when the form opens), the header and items of the version found, and, for a
// user who holds the right "EXCLUIR PROPOSTAS", the delete of that version.
#include "proposals/Pesquisa.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfStatConsulta : public QWidget {
    Q_OBJECT
public:
    explicit TfStatConsulta(QWidget* principal = nullptr);

    // Handlers.
    void FormShow();
    void rgTipoPesqClick();
    void btnPesquisarClick();
    void Pesquisa_Prop();
    void dbeNum_PropostaChange();
    void btnTecComClick();
    void btnExcPropClick();

    // The version of the current result row, if any.
    std::optional<propostas::Chave> propostaAtual() const;
    const std::vector<propostas::ResultadoPesquisa>& resultados() const { return resultados_; }

    ui::RadioGroup* rgTipoPesq = nullptr;
    QLabel* lblPesquisa = nullptr;
    QLineEdit* ePesquisa = nullptr;
    ui::RadioGroup* rgPalavra = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableWidget* dbgPesq = nullptr;
    QLabel* lblResultado = nullptr;
    QLineEdit* dbeNum_Proposta = nullptr;
    QLineEdit* dbeVersao_Proposta = nullptr;

    // Header values.
    QLabel *dbtNome_Fantasia = nullptr, *dbtContato = nullptr, *dbtCargo_Contato = nullptr, *dbtDepto = nullptr,
           *dbtNome_Projeto = nullptr, *dbtCidade_Projeto = nullptr, *dbtUf_Projeto = nullptr,
           *dbtNum_Solicitacao_Cliente = nullptr, *dbtData_Consulta = nullptr, *dbtData_Vencimento = nullptr,
           *dbtData_Proposta = nullptr, *dbtQuantidade_Itens = nullptr, *dbtValor_Total_Proposta = nullptr,
           *dbtStatus = nullptr;
    QPlainTextEdit* dbmComentarios = nullptr;
    QLabel* lblCoordenador = nullptr;
    QLabel* lblOrcamentista = nullptr;
    QLabel* lblClasse_Proposta = nullptr;

    QTableWidget* dbgTec = nullptr;
    QTableWidget* dbgCom = nullptr;
    QPushButton* btnTecCom = nullptr;
    QPushButton* btnExcProp = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Sair"
    QPushButton* btnAjuda = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void limpaDetalhe();
    QString motivoSemResultado() const;
    void mostraDetalhe(const propostas::DetalheConsulta& d);

    std::vector<propostas::ResultadoPesquisa> resultados_;
    // The version shown and its PROPOSTA row as read: the delete is given it.
    std::optional<std::pair<propostas::Chave, db::RetratoLinhas>> lida_;
    bool mostrado_ = false;
    bool carregando_ = false;
};

} // namespace vortiga::vendas
