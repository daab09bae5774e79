#pragma once
// The spare-parts form: a registered proposal, an item, the line's tag, type and tie to a pump line,
// then parts of the pump's model and size priced in the proposal's currency, one "&Selecionar" at a
// time; the whole line can be deleted.
#include "proposals/Sobressalentes.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::vendas {

class TfSobressalentes : public QWidget {
    Q_OBJECT
public:
    explicit TfSobressalentes(QWidget* principal = nullptr);

    // Handlers, in the order of use.
    void FormShow();
    void cbNum_PropostaChange();
    void Edit19Change();
    void ComboBox2Change();
    void Edit15Exit();
    void RadioGroup2Click();
    void BitBtn2Click();
    void RadioGroup1Click();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void DBLookupListBox1Click();
    void ComboBox1Change();
    void Edit4Exit();
    void Edit5Exit();
    void Button2Click();
    void BitBtn3Click();
    void BitBtn7Click();

    // What the form holds for the line being made.
    int linhaReferencia() const { return referencia_; }
    bool linhaExiste() const { return linhaExiste_; }

    // " Proposta "
    QGroupBox* gbProposta = nullptr;
    QComboBox* cbNum_Proposta = nullptr;
    QLineEdit* Edit19 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit15 = nullptr;
    ui::RadioGroup* RadioGroup2 = nullptr;
    QFrame* Panel4 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    ui::RadioGroup* RadioGroup1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* lblMotivo = nullptr; // why a list is empty

    // "Seleção das Peças"
    QGroupBox* gbSelecao = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QListWidget* DBLookupListBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* eDescricao = nullptr;
    QLineEdit* eMaterial = nullptr;
    QLineEdit* eCod_Symix = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* Button2 = nullptr;

    // "Peças Selecionadas"
    QGroupBox* gbSelecionadas = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit6 = nullptr;

    QPushButton* BitBtn7 = nullptr; // "&Excluir Peças Selecionadas"
    QPushButton* BitBtn1 = nullptr; // "&Ajuda"
    QPushButton* BitBtn3 = nullptr; // "&Cancelar"
    QPushButton* BitBtn4 = nullptr; // "&Sair"

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::optional<propostas::Chave> chave() const;
    void mostraMotivo(const QString& texto);
    void limpaMateriais();
    void limpaEntradaPeca();
    void desmarcaPeca();
    void fechaGrade();
    void carregaGrade();
    void carregaPecas();
    void voltaAProposta();
    void posicionaComboBomba();
    void trava(QWidget* w);

    std::optional<propostas::Chave> chave_;
    QString moeda_;
    int item_ = 0;
    bool linhaExiste_ = false;
    int referencia_ = 0;
    // The item's row as read when the item was chosen (or as the last part left it): a part is
    // refused when another save changed it since.
    std::optional<db::RetratoLinhas> lida_;
    QString modelo_, tamanho_;
    std::vector<propostas::PecaCatalogo> pecas_;
    bool mostrado_ = false;
    bool carregando_ = false;
};

} // namespace vortiga::vendas
