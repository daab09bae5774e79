#pragma once
// "Lista de Desenhos e Documentos": the kinds of drawings and documents ordered for the session's
// current line and the number of copies of each. Modeless; closing it only hides it, and each show
// reloads the line's stored list.
#include "scope/ListaDesenhos.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vortiga::escopo {

// "Lista de Desenhos e Documentos" (objectName "fDesenhosa").
class TfDesenhosa : public QWidget {
    Q_OBJECT
public:
    explicit TfDesenhosa(QWidget* pai = nullptr);
    ~TfDesenhosa() override;

    // Set when the user deleted the list; the second scope page reads and clears it.
    bool excluido() const { return m_excluido; }
    void limpaExcluido() { m_excluido = false; }

    // The list as the entries and edits hold it, and the entries and edits set from a list.
    ListaDesenhos lista() const;
    void mostra(const ListaDesenhos& l);

    // Handlers, as the form runs them.
    void FormShow();         // loads the session's current line
    void btnGravarClick();   // checks the quantities, saves in place of the stored list, hides
    void btnExcluirClick();  // deletes the stored list after a confirmation, hides
    void btnCancelarClick(); // empties the entries; nothing is stored or deleted
    void btnVoltarClick();   // hides; nothing is stored
    void btnSairClick();     // hides; nothing is stored

signals:
    void gravado();
    void excluiu();

protected:
    void showEvent(QShowEvent* e) override;

    bool m_excluido = false;

private:
    void Zera_Campos();

    QLineEdit* eNum_Proposta = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    std::array<QLineEdit*, kNumDesenhos> quantidade_{};
    QPushButton *btnGravar = nullptr, *btnExcluir = nullptr, *btnVoltar = nullptr, *btnCancelar = nullptr,
                *btnSair = nullptr;
};

} // namespace vortiga::escopo
