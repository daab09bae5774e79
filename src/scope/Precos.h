#pragma once
// "Composição de Preços": the price build-up of a proposal version, one tab per line and the
// summary, written back with "&Gravar" and printed with "&Imprimir".
#include "pricing/PlanilhaPrecos.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace vortiga::escopo {

// The grid of one sheet (or of the summary, sheet -1) of a price build-up.
class ModeloFolhaPrecos : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloFolhaPrecos(precos::PlanilhaPrecos& planilha, int folha, QObject* pai = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int papel) override;
    // Reads the sheet again (after an edit of any sheet).
    void atualiza();
    int folha() const { return m_folha; }

signals:
    void editada();
    void recusada(const vortiga::Mensagem& motivo);

private:
    precos::PlanilhaPrecos& m_planilha;
    int m_folha;
    std::vector<precos::LinhaGrade> m_grade;
};

class TfPrecos : public QWidget {
    Q_OBJECT
public:
    explicit TfPrecos(QWidget* pai = nullptr);
    ~TfPrecos() override;

    // Chooses the proposal (and the version, when given and listed) and builds its sheets.
    void escolheProposta(const QString& numero, const QString& versao = QString());
    // The tab of the line `linha` in front (nothing changes when the sheet has no such tab).
    void escolheLinha(int linha);

    const precos::PlanilhaPrecos& planilha() const { return m_planilha; }
    QTabWidget* abas() const { return Planilha; }

    // Answer of the partial print question ("Digite o Item a ser Impresso"); tests replace it.
    using PerguntaItem = std::function<std::optional<QString>(QWidget*)>;
    static PerguntaItem definePerguntaItem(PerguntaItem p);

protected:
    void showEvent(QShowEvent* e) override;
    // "&Sair", Escape and the close box: prices typed and not saved are not dropped without asking.
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Whether the sheets shown may go (closed, or rebuilt for another proposal or version): a value
    // still being typed in a cell ends first; values typed and not saved are asked about
    // (ui::podeDescartar).
    bool podeDescartar();
    void carregaPropostas();
    void propostaEscolhida();
    void versaoEscolhida();
    void constroi();
    void limpaFolhas();
    void descartaAbas(); // the tabs' views and their models deleted
    void atualizaTudo();
    void mostraCabecalho();
    // The notice naming the rows priced 0, under the sheets; hidden when there are none.
    void mostraSemPreco();
    // Writes the sheets back; false when refused. `gravou` says whether anything was written (sheets
    // nobody changed write nothing).
    bool grava(bool* gravou = nullptr);
    void gravarClick();
    void imprimirClick();
    void aplicaFatorClick();
    void ajuda();

    precos::PlanilhaPrecos m_planilha;
    std::vector<ModeloFolhaPrecos*> m_modelos;
    bool m_carregando = false;

    QComboBox* DBLookupComboBox1 = nullptr;
    QComboBox* Edit8 = nullptr;
    QLineEdit *eMoeda = nullptr, *Edit3 = nullptr, *Edit6 = nullptr, *Edit5 = nullptr, *Edit1 = nullptr,
              *Edit4 = nullptr, *Edit2 = nullptr;
    std::vector<QWidget*> m_cabecalho; // header fields and their captions, hidden on the summary
    QLabel *lblColuna = nullptr, *lblIcms = nullptr, *lblSemPreco = nullptr;
    QTabWidget* Planilha = nullptr;
    QLineEdit *eFator = nullptr, *eDesconto = nullptr;
    QPushButton *btnAplicaFator = nullptr, *BitBtn4 = nullptr, *btnImprimir = nullptr, *btnGravar = nullptr,
                *BitBtn2 = nullptr;
};

} // namespace vortiga::escopo
