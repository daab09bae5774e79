#pragma once
#include <QWidget>

namespace vortiga::selecao {

class ContextoSelecao;

class TfSelecaoEquip : public QWidget {
    Q_OBJECT
public:
    explicit TfSelecaoEquip(ContextoSelecao* contexto, QWidget* pai = nullptr);
    ContextoSelecao* contexto() const { return contexto_; }

    // What an opener does: the proposal header (number, version, status), the item, the form shown
    // with its duty-point edits reset. `projeto` is the designer's road (one item, header hidden).
    void abreParaProposta(const QString& numero, const QString& versao, const QString& linha, const QString& status,
                          bool projeto);

private:
    ContextoSelecao* contexto_;
};

} // namespace vortiga::selecao
