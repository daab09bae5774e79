#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class Tconsulta : public QWidget {
    Q_OBJECT
public:
    explicit Tconsulta(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // Lists the proposals the user may open and shows the form.
    void abre();

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
