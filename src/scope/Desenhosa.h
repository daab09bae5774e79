#pragma once
// "Lista de Desenhos e Documentos": the kinds of drawings and documents ordered for the session's
// current line and the number of copies of each. Modeless; closing it only hides it, and each show
// reloads the line's stored list.
#include "scope/Companheiro.h"
#include "scope/ListaDesenhos.h"

#include <array>

class QListWidget;

namespace vortiga::escopo {

// "Lista de Desenhos e Documentos" (objectName "fDesenhosa").
class TfDesenhosa : public Companheiro {
    Q_OBJECT
public:
    explicit TfDesenhosa(QWidget* pai = nullptr);
    ~TfDesenhosa() override;
    TipoCompanheiro tipo() const override { return TipoCompanheiro::Desenhos; }

    // The list as the entries and edits hold it, and the entries and edits set from a list.
    ListaDesenhos lista() const;
    void mostra(const ListaDesenhos& l);

    void btnGravarClick() override; // checks the quantities, saves in place of the stored list, hides
    void btnCancelarClick();        // empties the entries; nothing is stored or deleted

protected:
    void esvazia() override;
    void carrega(const ChaveLinha& linha) override;
    TrocasDaLinha exclui() override;

private:
    QListWidget* CheckListBox1 = nullptr;
    std::array<QLineEdit*, kNumDesenhos> quantidade_{};
};

} // namespace vortiga::escopo
