#pragma once
// The registration of enquiries: a new enquiry numbered from its division's counter with its client
// and contact, the change of a registered one, its decline and letter, the delete of an item, and
// the FAP items.
#include "proposals/Lista.h"
#include "proposals/Registro.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfRegistro : public QWidget {
    Q_OBJECT
public:
    explicit TfRegistro(QWidget* principal = nullptr);

    // Header.
    ui::RadioGroup* rgAcao = nullptr;
    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* eVersao_Proposta = nullptr;
    QLineEdit* eStatus = nullptr;
    QComboBox* cbStatus = nullptr;
    QPushButton* btnFap = nullptr;
    QPushButton* btnSair = nullptr;
    QTabWidget* pcRegistro = nullptr;
    // Page "Cliente".
    QComboBox* cbNome_Fantasia = nullptr;
    QLineEdit* eRazao_Social = nullptr;
    QLineEdit* eEndereco1 = nullptr;
    QLineEdit* eEndereco2 = nullptr;
    QLineEdit* eMunicipio = nullptr;
    QLineEdit* eCep = nullptr;
    QComboBox* cbUf = nullptr;
    QLineEdit* ePais = nullptr;
    QLineEdit* eFone = nullptr;
    // Page "Contato".
    QComboBox* cbContato = nullptr;
    QLineEdit* eDepto = nullptr;
    QLineEdit* eCargo = nullptr;
    QLineEdit* eFone_Contato = nullptr;
    QLineEdit* eFax_Contato = nullptr;
    QLineEdit* eEmail = nullptr;
    // Page "Proposta".
    QLineEdit* eNome_Projeto = nullptr;
    QLineEdit* eCidade_Projeto = nullptr;
    QComboBox* cbUf_Projeto = nullptr;
    QComboBox* cbMoeda = nullptr;
    QComboBox* cbNome_Padrao_Unitario = nullptr;
    QLineEdit* eNum_Solicitacao_Cliente = nullptr;
    QLineEdit* meData_Vencimento = nullptr;
    QLineEdit* eQuantidade_Itens = nullptr;
    QLineEdit* eQtd_Itens_Sobre = nullptr;
    ui::RadioGroup* rgClasse_Proposta = nullptr;
    QComboBox* cbCoordenador = nullptr;
    QLabel* lblCoordenador = nullptr;
    QComboBox* cbOrcamentista = nullptr;
    QLabel* lblOrcamentista = nullptr;
    QPushButton* btnRegistrar = nullptr;
    // Page "Declínio".
    QComboBox* cbMotivo_Perda_Cancelamento = nullptr;
    QPushButton* btnDeclinio = nullptr;
    QPushButton* btnCarta_Dec = nullptr;
    QPushButton* Button1 = nullptr;
    // Page "Itens".
    QTableWidget* dbgLinha_Proposta = nullptr;
    QPushButton* btnExcluiItem = nullptr;

    // The proposal loaded for a change; nothing in "Registrar consulta" or before one is chosen.
    const std::optional<propostas::Chave>& propostaCarregada() const { return chave_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void montaTela();
    void traduzPaginas();
    bool alterando() const;

    void FormShow();
    void Muda_Acao();
    void Limpar_Campos();
    void Limpa_Cliente();
    void Limpa_Contato();
    void Carga_cbNome_Fantasia();
    void Carga_Estados();
    // Both staff lists, from one read of the staff (nothing when it could not be read, said).
    std::optional<propostas::EquipeRegistro> Carga_Equipe();
    void Carga_Equipe(const propostas::EquipeRegistro& equipe);
    void Carga_cbMoeda();
    void Carga_cbNome_Padrao_Unitario();
    void Carga_Itens();
    void mostraItens(const std::vector<propostas::ItemRegistro>& itens);
    // The person of `codigo` under the list: from `equipe` when given, else read.
    void Nome_Coordenador(const QString& codigo, const propostas::EquipeRegistro* equipe = nullptr);
    void Nome_Orcamentista(const QString& codigo, const propostas::EquipeRegistro* equipe = nullptr);

    void cbNum_PropostaClick();
    void cbNome_FantasiaChange();
    void cbContatoChange();
    void cbCoordenadorClick();
    void cbOrcamentistaClick();
    void btnRegistrarClick();
    void btnDeclinioClick();
    void btnCarta_DecClick();
    void Button1Click();
    void btnExcluiItemClick();
    void btnFapClick();

    propostas::Consulta consultaDaTela() const;
    void mostraPendencia(propostas::Pendencia p);
    void recomeca();

    QWidget* principal_ = nullptr;
    bool mostrado_ = false;
    QStringList titulosPaginas_;
    std::optional<propostas::Chave> chave_;
    QString codCoordenador_, codOrcamentista_, deptoCarregado_;
    std::optional<db::RetratoLinhas> lida_; // the proposal's row as read for a change
    // The client's row and its contact rows as the look-ups read them (Consulta::clienteLido).
    db::RegistroLido clienteLido_, contatosLidos_;
};

} // namespace vortiga::vendas
