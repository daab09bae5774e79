#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class Tfselecaocurva : public QWidget {
    Q_OBJECT
public:
    explicit Tfselecaocurva(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // Lists the accepted candidates of the context's last run and shows the form.
    void mostraCandidatos();

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
