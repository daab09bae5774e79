#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class TfEquipSelecionado : public QWidget {
    Q_OBJECT
public:
    explicit TfEquipSelecionado(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
