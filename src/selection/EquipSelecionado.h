#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class TfEquipSelecionado : public QWidget {
    Q_OBJECT
public:
    explicit TfEquipSelecionado(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // Shows the context's current candidate.
    void mostraSelecionado();

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
