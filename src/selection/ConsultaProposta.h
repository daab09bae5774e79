#pragma once
// The proposal search: the proposals of a status that the logged-in user may work on, the
// coordinator and estimator of the current one, and the duty-point form opened on a
// registered proposal.
#include "proposals/Consulta.h"
#include "text/Mensagem.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::selecao {

class ContextoSelecao;

class Tconsulta : public QWidget {
    Q_OBJECT
public:
    explicit Tconsulta(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // Lists the proposals the user may open and shows the form.
    void abre();

    // Handlers.
    void FormShow();
    void cbCodUsuarioChange();
    void rgStatusClick();
    void btnSelecaoClick();
    void btnSairClick();

    // Runs the search for the chosen code and status.
    void Pesquisa_Propostas();
    // Shows the coordinator and estimator of the current proposal.
    void CelulaClick();

    // The proposal of the current grid row, or nullptr.
    const propostas::ResumoProposta* propostaAtual() const;
    const std::vector<propostas::ResumoProposta>& propostas() const { return lista_; }

    QLabel* Label4 = nullptr;
    QComboBox* cbCodUsuario = nullptr;
    ui::RadioGroup* rgStatus = nullptr;
    QLabel* lblCoordenador = nullptr;
    QLabel* lblOrcamentista = nullptr;
    QTableWidget* dbgProposta = nullptr;
    QLabel* lblMotivo = nullptr; // why the list is empty
    QPushButton* btnSelecao = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Why the grid is empty (the role, the user's code, no code chosen, no proposal of the status).
    Mensagem motivoListaVazia() const;
    void mostraMotivo();

    QPointer<ContextoSelecao> contexto_;
    std::vector<propostas::ResumoProposta> lista_;
    bool carregando_ = false;
};

} // namespace vortiga::selecao
