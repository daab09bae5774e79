#pragma once
// The utilities form ("Utilitários"): the usage statistics of the selection tool for everybody, and
// for the administrators of the exchange the panel with the export, the delete of what was exported
// and the import of one proposal; to anyone else, in its place, who may exchange data and where that
// is set. Its captions stay in Portuguese; its messages read in the interface's language.
#include "documents/Relatorio.h"
#include "exchange/Estatisticas.h"
#include "exchange/Troca.h"

#include <QSqlDatabase>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortiga::troca {

class TfUtilitarios : public QWidget {
    Q_OBJECT
public:
    explicit TfUtilitarios(QWidget* pai = nullptr);

    QGroupBox* gbEstatistica = nullptr;
    QComboBox* cbMes = nullptr;
    QComboBox* cbAno = nullptr;
    QComboBox* cbDivisao = nullptr;
    QComboBox* cbOrcamentista = nullptr;
    QLabel* lblOrc = nullptr;
    QPushButton* btnEstatOrc = nullptr; // "Relatório sintético"
    QPushButton* Button2 = nullptr;     // "Relatório analítico propostas"
    QPushButton* Button3 = nullptr;     // "Relatório analítico itens"
    QPushButton* btnSair = nullptr;
    QWidget* pAdministrador = nullptr;
    QLabel* lblSemTroca = nullptr;      // why the panel is hidden: who may exchange data, where it is set
    QPushButton* Button1 = nullptr;     // "Contatos (*)"
    QLineEdit* ePasta = nullptr;        // folder of the exchange files
    QPushButton* btnPasta = nullptr;
    QLineEdit* ePrefixo = nullptr;
    QPushButton* btnExporta = nullptr;
    QPushButton* btnExclui = nullptr;
    QLineEdit* eNum_Prop = nullptr;
    QPushButton* btnImportacao = nullptr;

    // The choices of the statistics group.
    EscolhaEstatistica escolha() const;
    void Carga_Orc();

    void btnEstatOrcClick();
    void Button2Click();
    void Button3Click();
    void Button1Click();
    void btnExportaClick();
    void btnExcluiClick();
    void btnImportacaoClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Operador operador() const;
    // The folder shown in "Pasta dos arquivos" ('/' separators, blanks trimmed), kept as the setting
    // when it is another; empty, after saying so, when none is shown.
    QString pastaMostrada();
    void mostraRelatorio(const relatorio::Relatorio& r);
    // An estimator's listing of the chosen month: asks for the missing choices, shows a failure.
    void listagemDoOrcamentista(
        const std::function<relatorio::Relatorio(const QSqlDatabase&, const EscolhaEstatistica&)>& monta);

    bool administrador_ = false;
    ResultadoExportacao exportada_; // what the last export wrote (what the delete may remove)
};

// Opens the form from the main menu.
void abreUtilitarios(QWidget* principal);

} // namespace vortiga::troca
