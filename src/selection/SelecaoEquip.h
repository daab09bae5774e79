#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class TfSelecaoEquip : public QWidget {
    Q_OBJECT
public:
    explicit TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
